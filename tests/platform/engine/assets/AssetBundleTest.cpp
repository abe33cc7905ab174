/*
 * Packs one entry of each asset kind into container bytes, opens them as a bundle from memory or
 * from a file, and checks what the bundle hands out. The tests follow an asset from typed lookup
 * to release, and the differences they pin down are about ownership: what the bundle holds, what a
 * caller holds, and which unload call overrides a caller's pointer. Refused input is expected to
 * give an empty pointer and a logged error, not an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/assets/AssetFixtures.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/BundleContainer.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/WavHeader.h"

using namespace plat::engine;

namespace {

class AssetBundleTest : public enginetest::EngineFixture {
protected:
    // Serialises the set anew on each call, so two calls give separate bundles with equal
    // contents.
    std::shared_ptr<AssetBundle> Open() {
        return AssetBundle::LoadFromMemory(BundleContainer::Write(set.entries), "every");
    }
    assettest::EntrySet set = assettest::EveryKind();
};

}  // namespace

TEST_F(AssetBundleTest, LoadsEachKindAsItsTypeOnceAndAnswersOnlyMatchingRequests) {
    auto bundle = Open();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 6u);
    auto text = bundle->LoadAsset<TextAsset>("LevelConfig.bytes");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "rows");
    // Compares pointers, not text: a second request must return the object already loaded.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("LevelConfig.bytes"), text);
    // The name exists in the next two requests, but the kind does not match the type asked for,
    // which gives an empty pointer just as an unknown name does.
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("LevelConfig.bytes"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("pic.png"));
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("missing"));
    EXPECT_TRUE(bundle->LoadAsset("pic.png"));  // any kind

    auto clip = bundle->LoadAsset<AudioClip>("tap.wav");
    ASSERT_TRUE(clip);
    // The WAV holds 4000 samples at 8000 Hz, so 4000 / 8000 = 0.5 s, and both the clip and the
    // header in its bytes must say so.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_DOUBLE_EQ(WavHeader::Read(clip->WavBytes())->LengthSeconds(), 0.5);
    EXPECT_TRUE(bundle->LoadAsset<VideoClip>("story.mp4"));
    EXPECT_TRUE(bundle->LoadAsset<FontAsset>("DejaVuSans.ttf"));

    auto sprite = bundle->LoadAsset<Sprite>("pic.png");
    ASSERT_TRUE(sprite);
    // The picture is 300 pixels wide at 100 pixels per unit, so 3 units; a pivot of 0.5 puts the
    // left edge at -0.5 * 3 = -1.5.
    EXPECT_FLOAT_EQ(sprite->bounds().width, 3.0f);
    EXPECT_FLOAT_EQ(sprite->bounds().x, -1.5f);  // centred
    EXPECT_TRUE(sprite->texture->rgba.empty());  // decoding is the renderer's
    EXPECT_EQ(TextureAsset::Of(sprite->texture.get())->EncodedPng().size(), set.data[1].size());
}

TEST_F(AssetBundleTest, TemplatesInstantiateWithTheirComponents) {
    auto bundle = Open();
    auto templ = bundle->LoadAsset<TemplateAsset>("Marker.template");
    ASSERT_TRUE(templ);
    auto copy = templ->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Marker-copy");
    ASSERT_TRUE(copy->GetComponent<SpriteRenderer>());
    // The 3 comes from the template's JSON, which shows that component properties are applied and
    // not just the component added.
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    EXPECT_TRUE(bundle->LoadAsset<ObjectTemplate>("Marker.template"));
}

TEST_F(AssetBundleTest, UnloadingWithOrWithoutTheLoadedAssets) {
    auto bundle = Open();
    auto text = bundle->LoadAsset<TextAsset>("LevelConfig.bytes");
    bundle->Unload(false);
    // The bundle object is still alive through this pointer; being unloaded is a state of its own,
    // which also takes it off the list of loaded bundles.
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(text->IsLoaded());  // kept by its holder
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("LevelConfig.bytes"));
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

    auto again = Open();
    auto sprite = again->LoadAsset<Sprite>("pic.png");
    auto other = again->LoadAsset<TextAsset>("LevelConfig.bytes");
    // With true, the assets are unloaded even though the caller still holds them. The pointers
    // stay valid to ask, but report that nothing is loaded.
    again->Unload(true);
    EXPECT_FALSE(other->IsLoaded());
    EXPECT_FALSE(TextureAsset::Of(sprite->texture.get())->IsLoaded());
}

TEST_F(AssetBundleTest, UnusedAssetsAreThoseOnlyTheBundleHolds) {
    auto bundle = Open();
    auto sprite = bundle->LoadAsset<Sprite>("pic.png");  // a typed view keeps its asset in use
    auto dropped = bundle->LoadAsset<TextAsset>("LevelConfig.bytes");
    std::weak_ptr<TextAsset> weak = dropped;
    // After this the bundle is the only owner, and the weak pointer can watch the asset go without
    // keeping it in use itself.
    dropped.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(TextureAsset::Of(sprite->texture.get())->IsLoaded());
    auto text = bundle->LoadAsset<TextAsset>("LevelConfig.bytes");
    EXPECT_TRUE(text->IsLoaded());  // a fresh one
    Resources::UnloadAsset(text);
    EXPECT_FALSE(text->IsLoaded());
    // An explicit unload ignores the holder, and the next request builds another object. Keeping
    // the old pointer alive means its address cannot be reused, so the comparison is meaningful.
    EXPECT_NE(bundle->LoadAsset<TextAsset>("LevelConfig.bytes"), text);
}

TEST_F(AssetBundleTest, FilesOpenAtTheirOffsetAndBadFilesGiveNone) {
    const auto path = std::filesystem::temp_directory_path() / ("seekpix-bundle-" + std::to_string(::getpid()));
    auto container = BundleContainer::Write(set.entries);
    {
        // The inner scope closes the stream, which flushes the file before it is opened as a
        // bundle.
        std::ofstream out(path, std::ios::binary);
        // Puts 32 filler bytes before the container, so offset 32 is the only one tried here that
        // lands on its start.
        out << std::string(32, '\x7f');
        out.write(reinterpret_cast<const char*>(container.data()), static_cast<std::streamsize>(container.size()));
    }
    EXPECT_TRUE(AssetBundle::LoadFromFile(path.string(), 0, 32));
    EXPECT_FALSE(AssetBundle::LoadFromFile(path.string(), 0, 16));  // the prefix read as a container
    // An offset of 1048576 lies far past the end of this file of a few kilobytes.
    EXPECT_FALSE(AssetBundle::LoadFromFile(path.string(), 0, 1u << 20));
    EXPECT_FALSE(AssetBundle::LoadFromFile(path.string() + ".missing"));
    std::filesystem::remove(path);
    // Three loads above were refused, and at least that many errors must be logged.
    EXPECT_GE(Count(LogType::Error), 3);
}

// A file's clips are not copied out of it: they must stay whole after the bundle has let the file go.
TEST_F(AssetBundleTest, AClipFromAFileKeepsItsBytesAfterTheBundleIsGoneUntilItIsUnloaded) {
    const auto path = std::filesystem::temp_directory_path() / ("seekpix-clip-" + std::to_string(::getpid()));
    auto container = BundleContainer::Write(set.entries);
    // The temporary stream is destroyed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(container.data()), static_cast<std::streamsize>(container.size()));
    const auto bytes = [](const std::shared_ptr<AudioClip>& clip) {
        return std::vector<std::uint8_t>(clip->WavBytes().begin(), clip->WavBytes().end());
    };
    // The reference bytes come from a bundle in memory and are copied into a vector, so they
    // depend on neither the file nor a live bundle.
    const auto expected = bytes(Open()->LoadAsset<AudioClip>("tap.wav"));

    auto bundle = AssetBundle::LoadFromFile(path.string());
    ASSERT_TRUE(bundle);
    auto clip = bundle->LoadAsset<AudioClip>("tap.wav");
    ASSERT_TRUE(clip);
    bundle->Unload(false);
    // The bundle and then the file's name go away before the bytes are read again, leaving the
    // clip as the only thing that can keep them.
    bundle.reset();
    std::filesystem::remove(path);
    EXPECT_EQ(bytes(clip), expected);
    EXPECT_DOUBLE_EQ(WavHeader::Read(clip->WavBytes())->LengthSeconds(), 0.5);

    Resources::UnloadAsset(clip);
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_TRUE(clip->WavBytes().empty());
}

TEST_F(AssetBundleTest, ADeeplyNestedTemplateIsRefusedNotRecursedInto) {
    std::string deep;
    // Opens 100000 nested objects and closes none, deep enough that a reader taking one stack
    // frame or more per level could exhaust the stack.
    for (int i = 0; i < 100000; ++i) deep += R"({"name": "n", "children": [)";
    assettest::EntrySet nested;
    nested.Add(AssetKind::Template, "Deep.template", assettest::Bytes(deep));
    auto bundle = AssetBundle::LoadFromMemory(BundleContainer::Write(nested.entries), "deep");
    // The container takes a template's text as it is; the refusal comes only when the asset is
    // requested, with exactly one error.
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<TemplateAsset>("Deep.template"));
    EXPECT_EQ(Count(LogType::Error), 1);
}
