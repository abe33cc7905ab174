// The packer as the build runs it: listings in, bundle files out, read back by the game's own managers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/assets/ResourceTestBundles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/TextAsset.h"

using seekpix::AssetBundleManager;
using seekpix::ObjectManager;
using seekpix::ResourceManager;

namespace {

// The packer is run as a separate program from the build tree, so it has to be built before these
// tests run.
const std::string Packer = std::string(SEEKPIX_BINARY_DIR) + "/tools/packer/seekpix_packer";

// Keeps sources and packer output in separate subfolders of the fixture's directory, so a test can
// wipe the output without losing its inputs. The source files written in SetUp are shared by good
// and bad listings alike.
class BundlePackerTest : public resourcetest::ResourceFixture {
protected:
    void SetUp() override {
        ResourceFixture::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing packer shows
        // up as this one message and not as a series of failed runs.
        ASSERT_TRUE(std::filesystem::exists(Packer)) << "the packer is built with the tests: " << Packer;
        src_ = dir_ / "src";
        out_ = dir_ / "out";
        std::filesystem::create_directories(src_);
        Write("hello.txt", resourcetest::Bytes("hello"));
        Write("pic.png", resourcetest::PngHeader(200, 100));
        Write("Marker.template", resourcetest::Bytes(R"({"name": "Marker", "components": [{"type": "SpriteRenderer"}]})"));
        std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                         1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0,
                                         'd', 'a', 't', 'a', 0x40, 0x1F, 0, 0};  // 8000 bytes at 16000 bytes/s
        // Appends 8000 zero bytes as the sound data the header announces. At 16000 bytes per
        // second this gives the 0.5 s that the clip length is checked against.
        wav.resize(wav.size() + 8000);
        Write("tap.wav", wav);
    }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // Binary mode keeps the bytes as given; text mode could translate line ends on some
        // platforms and damage the image and sound data.
        std::ofstream out(src_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Listing(const std::string& name, const std::string& text) {
        const auto path = (src_ / name).string();
        // The stream is a temporary, destroyed at the end of the statement, so the text is flushed
        // and the file closed before the packer opens it.
        std::ofstream(path) << text;
        return path;
    }
    // Runs the packer through the shell with its error output sent to a file, then reads that file
    // into errors_, replacing the text of the previous run. The result is the raw status of
    // std::system, so callers compare it with 0 and do not read it as an exit code.
    int Run(const std::string& arguments) {
        const std::string command = Packer + " --out " + out_.string() + " " + arguments + " 2>" + (dir_ / "err").string();
        const int status = std::system(command.c_str());
        std::ifstream err(dir_ / "err");
        errors_.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return status;
    }

    std::filesystem::path src_, out_;
    std::string errors_;
};

}  // namespace

TEST_F(BundlePackerTest, BundlesItWritesAreReadBackByTheManagers) {
    // Each row gives the asset path, kind, source file, bundle and dependencies, separated by
    // tabs. The dependency field may be empty, and the last row shows that it may be left out
    // along with its tab. The line starting with # adds no asset, so the manifest size below is 4.
    const auto listing = Listing("a.listing",
                                 "# the demo content\n"
                                 "Assets/GameRes/Config/hello.txt\ttext\thello.txt\tconfig\t\n"
                                 "Assets/GameRes/Sprites/pic.png\ttexture\tpic.png\tart\tconfig\n"
                                 "Assets/GameRes/Templates/Marker.template\ttemplate\tMarker.template\tart\tconfig\n"
                                 "Assets/GameRes/Audio/tap.wav\taudio\ttap.wav\tsound\n");
    ASSERT_EQ(Run("--stamp " + (dir_ / "stamp").string() + " " + listing), 0) << errors_;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "stamp"));
    // The managers must look in the packer's output folder before Init, since Init reads the
    // manifest from there.
    seekpix::BundlePathConfig::SetStreamingAssetsPath(out_.string());
    AssetBundleManager::Instance().Init();
    EXPECT_EQ(AssetBundleManager::Instance().ManifestSize(), 4u);

    auto& resources = ResourceManager::Instance();
    auto text = resources.LoadAsset<plat::engine::TextAsset>("Assets/GameRes/Config/hello.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    auto sprite = resources.LoadAsset<plat::engine::Sprite>("Assets/GameRes/Sprites/pic.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->width, 200);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    // Checked before the marker is spawned, because its row also names config as a dependency and
    // its load would add to the count.
    EXPECT_EQ(BundleRefs("config"), 2);  // its own load and the art bundle's dependency
    auto clip = resources.LoadAsset<plat::engine::AudioClip>("Assets/GameRes/Audio/tap.wav");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    auto marker = ObjectManager::Instance().Spawn("Assets/GameRes/Templates/Marker.template");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->name(), "Marker-copy");
}

TEST_F(BundlePackerTest, FailsTheBuildOnListingsTheGameCouldNotUse) {
    struct Case {
        const char* why;
        std::string lines;
        const char* message;
    };
    // Each row is meant to be refused for one reason, and message is the part of the error text
    // that proves it was that reason. The two rows for one name in a bundle have different paths,
    // x/a.txt and y/a.txt, that end in the same asset name. The path listed twice goes to two
    // different bundles, so the name clash within a bundle cannot be what catches it.
    const Case cases[] = {
        {"CRC collision",
         "Assets/demo/c30480231.txt\ttext\thello.txt\tdemo\t\nAssets/demo/c64151819.txt\ttext\thello.txt\tdemo\t\n",
         "CRC collision"},
        {"missing source", "Assets/a.txt\ttext\tnot-there.txt\tdemo\t\n", "missing source"},
        {"parent step", "Assets/../a.txt\ttext\thello.txt\tdemo\t\n", "not a path the game can request"},
        {"absolute path", "/Assets/a.txt\ttext\thello.txt\tdemo\t\n", "not a path the game can request"},
        {"backslashes", "Assets\\a.txt\ttext\thello.txt\tdemo\t\n", "not a path the game can request"},
        {"bundle name with a path", "Assets/a.txt\ttext\thello.txt\t../demo\t\n", "bad bundle name"},
        {"unknown dependency", "Assets/a.txt\ttext\thello.txt\tdemo\tnowhere\n", "not a bundle of any listing"},
        {"unknown kind", "Assets/a.txt\tmovie\thello.txt\tdemo\t\n", "unknown kind"},
        {"texture that is no PNG", "Assets/a.png\ttexture\thello.txt\tdemo\t\n", "not a PNG"},
        {"template that is no template", "Assets/a.template\ttemplate\thello.txt\tdemo\t\n", "not an object template"},
        {"same name twice in a bundle", "Assets/x/a.txt\ttext\thello.txt\tdemo\t\nAssets/y/a.txt\ttext\thello.txt\tdemo\t\n",
         "already holds"},
        {"path listed twice", "Assets/a.txt\ttext\thello.txt\tdemo\t\nAssets/a.txt\ttext\thello.txt\tother\t\n", "listed twice"},
        {"too few fields", "Assets/a.txt\ttext\thello.txt\n", "5 tab-separated fields"},
    };
    for (const auto& c : cases) {
        // Output from an earlier pass must go first, or a manifest left there would make the last
        // check fail for the wrong case.
        std::filesystem::remove_all(out_);
        EXPECT_NE(Run(Listing("bad.listing", c.lines)), 0) << c.why;
        EXPECT_NE(errors_.find(c.message), std::string::npos) << c.why << ": " << errors_;
        EXPECT_FALSE(std::filesystem::exists(out_ / "assetmanifest.ab")) << c.why << ": nothing is written";
    }
}
