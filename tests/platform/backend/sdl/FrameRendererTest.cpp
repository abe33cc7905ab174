// A frame of engine scene objects and toolkit UI objects drawn by the frame renderer on the headless
// capture, compared with a golden: camera projection, depth order, a rotated parent with unequal scale
// shearing its child, a mirrored sprite, nine-slice and rotated translucent images, graphs, text fields in
// several scripts (one rotated), a cover-fill loader with a texture from the game, and a scene object hosted
// in a graph (drawn there, y up, and not through the camera). Also the capture hook writing a PNG.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/backend/sdl/FontFiles.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/backend/sdl/TextAudit.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/FontManager.h"
#include "platform/toolkit/GComponent.h"
#include "platform/toolkit/GGraph.h"
#include "platform/toolkit/GImage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJsonReader.h"
#include "platform/toolkit/GLoader.h"
#include "platform/toolkit/GLoader3D.h"
#include "platform/toolkit/GTextField.h"
#include "platform/toolkit/GoWrapper.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/toolkit/MemoryAssetSource.h"
#include "tests/platform/backend/sdl/GoldenImage.h"

namespace plat::sdl::test {
namespace {

using namespace plat::engine;
namespace tk = plat::toolkit;

const std::string kContent = std::string(SEEKPIX_SOURCE_DIR) + "/content/test/";

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A texture with decoded pixels, as the game hands over pictures.
std::shared_ptr<Texture2D> Decoded(const std::string& file) {
    SDL_Surface* loaded = IMG_Load((kContent + file).c_str());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto t = std::make_shared<Texture2D>();
    t->name = file;
    t->width = rgba->w;
    t->height = rgba->h;
    t->rgba.resize(static_cast<std::size_t>(rgba->w * rgba->h * 4));
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(t->rgba.data() + static_cast<std::size_t>(y * rgba->w * 4),
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return t;
}

std::shared_ptr<Sprite> SpriteOf(const std::shared_ptr<Texture2D>& t) {
    auto s = std::make_shared<Sprite>();
    s->texture = t;
    s->rect = Rect{0, 0, static_cast<float>(t->width), static_cast<float>(t->height)};
    return s;
}

class FrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        auto fonts = std::make_unique<FontSet>();
        ASSERT_TRUE(FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
        root_ = std::make_shared<tk::GComponent>();
        root_->SetSize(1080, 1920);
        capture_ = std::make_unique<HeadlessCapture>(std::move(fonts), root_.get());
    }
    void TearDown() override {
        capture_.reset();
        root_.reset();
        Engine::Reset();
    }

    Ref<SceneObject> Sprited(const char* name, const std::shared_ptr<Sprite>& sprite, Vector3 position) {
        Ref<SceneObject> o = SceneObject::Create(name);
        o->AddComponent<SpriteRenderer>().sprite = sprite;
        o->transform().SetPosition(position);
        return o;
    }

    void BuildScene() {
        Ref<SceneObject> camera = SceneObject::Create("Main Camera");
        camera->SetTag(Camera::MainCameraTag);
        camera->AddComponent<Camera>().orthographicSize = 9.6f;
        camera->GetComponent<Camera>()->backgroundColor = Color{0.1f, 0.12f, 0.16f, 1};
        camera->transform().SetPosition({0, 0, -10});

        auto arrow = SpriteOf(Decoded("arrow.png"));
        auto picture = SpriteOf(Decoded("picture.png"));
        picture_ = picture->texture;
        Ref<SceneObject> back = Sprited("Picture", picture, {0, 5, 5});
        back->transform().SetLocalScale({4, 4, 1});
        Ref<SceneObject> front = Sprited("Front", arrow, {-1.5f, 5.5f, 0});
        front->transform().SetLocalScale({3, 3, 1});
        // A rotated parent with unequal scale: its child comes out sheared.
        Ref<SceneObject> parent = SceneObject::Create("Parent");
        parent->transform().SetPosition({-2, 2.5f, 0});
        parent->transform().SetLocalRotation(30);
        parent->transform().SetLocalScale({3, 1.5f, 1});
        Ref<SceneObject> child = Sprited("Child", arrow, {0, 0, 0});
        child->transform().SetParent(&parent->transform(), false);
        child->transform().SetLocalPosition({0.5f, 0, 0});
        child->transform().SetLocalRotation(45);
        Ref<SceneObject> mirrored = Sprited("Mirrored", arrow, {2.5f, 2.5f, 0});
        mirrored->GetComponent<SpriteRenderer>()->flipX = true;
        mirrored->GetComponent<SpriteRenderer>()->color = Color{1, 1, 1, 0.6f};
        mirrored->transform().SetLocalScale({2, 2, 1});
        hosted_ = Sprited("Hosted", arrow, {0, 0, 0});
        hosted_->transform().SetLocalScale({108 * 1.5f, 108 * 1.5f, 1});
        hosted_->transform().SetLocalRotation(20);
    }

    template <class T>
    std::shared_ptr<T> Add(float x, float y, float w, float h) {
        auto o = std::make_shared<T>();
        o->SetXY(x, y);
        o->SetSize(w, h);
        root_->AddChild(o);
        return o;
    }

    void BuildUi() {
        auto source = std::make_shared<tk::MemoryAssetSource>();
        source->Put("panel.png", FileBytes(kContent + "panel.png"));
        tk::TextureRef panel;
        panel.address = "ui://test/panel";
        panel.assetName = "panel.png";
        panel.source = source;
        panel.width = panel.height = 48;
        panel.region = plat::engine::Rect{0, 0, 48, 48};
        panel.scale9Grid = plat::engine::Rect{12, 12, 24, 24};

        Add<tk::GImage>(60, 1000, 400, 200)->texture = panel;
        auto turned = Add<tk::GImage>(560, 1000, 200, 200);
        turned->texture = panel;
        turned->SetPivot(0.5f, 0.5f);
        turned->SetRotation(15);
        turned->SetAlpha(0.6f);
        turned->color = plat::engine::Color{0.6f, 1, 0.6f, 1};

        auto rect = Add<tk::GGraph>(820, 1000, 200, 120);
        rect->DrawRect(200, 120, 6, plat::engine::Color{1, 0.9f, 0.1f, 1}, plat::engine::Color{0.8f, 0.2f, 0.2f, 1});
        auto ellipse = Add<tk::GGraph>(820, 1140, 200, 100);
        ellipse->DrawEllipse(200, 100, plat::engine::Color{0.2f, 0.4f, 1, 0.8f});

        auto text = Add<tk::GTextField>(60, 1260, 960, 60);
        text->format.size = 40;
        text->format.color = plat::engine::Color::white();
        text->SetText("Seekpix \xE6\x89\xBE\xE5\x88\xB0 \xEC\x88\xA8\xEA\xB2\xA8\xEC\xA7\x84 \xE3\x82\xA2\xE3\x82\xA4\xE3\x83\x86\xE3\x83\xA0 Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t");
        auto rotated = Add<tk::GTextField>(620, 1360, 400, 60);
        rotated->format.size = 36;
        rotated->format.color = plat::engine::Color{1, 0.8f, 0.4f, 1};
        rotated->format.align = tk::AlignType::Center;
        rotated->SetRotation(-8);
        rotated->SetText("Rotated text");

        auto loader = Add<tk::GLoader>(60, 1360, 300, 150);
        tk::TextureRef given;
        given.address = "picture";
        given.native = picture_;
        given.width = picture_->width;
        given.height = picture_->height;
        given.region =
            plat::engine::Rect{0, 0, static_cast<float>(picture_->width), static_cast<float>(picture_->height)};
        loader->SetTexture(given);
        loader->fill = tk::FillType::ScaleNoBorder;

        auto host = Add<tk::GGraph>(540, 1600, 400, 240);
        host->DrawRect(400, 240, 2, plat::engine::Color::white(), plat::engine::Color{0.3f, 0.3f, 0.35f, 1});
        // Hosted objects use UI pixels with y up from the graph's origin: (200, -120) is its centre.
        hosted_->transform().SetPosition({200, -120, 0});
        host->SetNativeObject(std::make_shared<tk::GoWrapper>(hosted_));
    }

    std::shared_ptr<tk::GComponent> root_;
    std::unique_ptr<HeadlessCapture> capture_;
    std::shared_ptr<const Texture2D> picture_;
    Ref<SceneObject> hosted_;
};

TEST_F(FrameRendererTest, SceneAndUiMatchGolden) {
    BuildScene();
    BuildUi();
    capture_->Render();
    GoldenResult r = CompareWithGolden(capture_->Canvas().Surface(), "engine_frame.png");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(FrameRendererTest, HostedObjectIsDrawnInItsGraphNotThroughTheCamera) {
    BuildScene();
    // At the world origin the camera would show it at the canvas centre.
    hosted_->transform().SetPosition({0, 0, 0});
    hosted_->transform().SetLocalScale({3, 3, 1});
    capture_->Render();
    SDL_Color seen = capture_->Canvas().PixelAt(560, 960);
    EXPECT_GT(seen.g, 100) << "the unhosted object shows through the camera";
    auto host = Add<tk::GGraph>(0, 0, 100, 100);
    host->SetNativeObject(std::make_shared<tk::GoWrapper>(hosted_));
    capture_->Render();
    SDL_Color hidden = capture_->Canvas().PixelAt(560, 960);
    EXPECT_LT(hidden.g, 60) << "a hosted object was also drawn through the camera";
}

TEST_F(FrameRendererTest, SkeletonPartsDrawAtTheLoadersCentreInWorldUnits) {
    auto data = plat::skeleton::SkeletonJsonReader::Read(R"({"name": "probe", "parts": [
        {"name": "box", "shape": "rectangle", "color": "#FF0000", "size": [1, 0.5]},
        {"name": "dot", "shape": "ellipse", "color": "#00FF00", "size": [0.4, 0.4], "x": 1, "y": 1}],
        "animations": []})", "probe");
    auto loader = Add<tk::GLoader3D>(400, 400, 200, 200);  // centre (500, 500)
    loader->SetSkeleton(data, "", false);
    capture_->Render();
    auto red = capture_->Canvas().PixelAt(540, 515);   // inside the 100 x 50 box around the centre
    auto green = capture_->Canvas().PixelAt(600, 400); // the dot, one unit right and one up (y up)
    auto outside = capture_->Canvas().PixelAt(500, 560);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 50);
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r, 50);
    EXPECT_LT(outside.r, 50);
}

TEST_F(FrameRendererTest, SkeletonImagePartsDrawTheirImageUprightAndNothingWithoutOne) {
    // A 2 x 2 image, red above blue (rows from the top).
    auto texture = std::make_shared<Texture2D>();
    texture->name = "red-over-blue";
    texture->width = texture->height = 2;
    texture->rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    auto sprite = SpriteOf(texture);
    auto data = plat::skeleton::SkeletonJsonReader::Read(R"({"name": "probe", "parts": [
        {"name": "upright", "shape": "image", "image": "art/probe.png", "size": [1, 1]},
        {"name": "turned", "shape": "image", "image": "art/probe.png", "size": [1, 1], "y": -1.5, "rotation": 180},
        {"name": "missing", "shape": "image", "image": "art/none.png", "color": "#FFFFFF", "size": [1, 1], "x": 1.5}],
        "animations": []})", "probe", [&](const std::string& path) {
        return path == "art/probe.png" ? sprite : nullptr;
    });
    auto loader = Add<tk::GLoader3D>(400, 400, 200, 200);  // centre (500, 500); one unit is 100 pixels, y up
    loader->SetSkeleton(data, "", false);
    capture_->Render();
    const auto top = capture_->Canvas().PixelAt(500, 460), bottom = capture_->Canvas().PixelAt(500, 540);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
    // Turned half a turn, 150 pixels lower: blue above red.
    EXPECT_GT(capture_->Canvas().PixelAt(500, 610).b, 200);
    EXPECT_GT(capture_->Canvas().PixelAt(500, 690).r, 200);
    // An image that could not be had leaves its place empty, not a box of the part's colour.
    EXPECT_LT(capture_->Canvas().PixelAt(650, 500).r, 50);
}

TEST_F(FrameRendererTest, SkeletalAnimationsOfSceneObjectsDrawWhereTheirObjectsStand) {
    auto data = plat::skeleton::SkeletonJsonReader::Read(R"({"name": "probe", "parts": [
        {"name": "box", "shape": "rectangle", "color": "#FF0000", "size": [1, 0.5]}], "animations": []})", "probe");
    plat::skeleton::SkeletonComponent::RegisterType();
    plat::skeleton::SkeletonComponent::SetDataSource([data](const std::string& name) {
        return name == "probe" ? data : nullptr;
    });
    const auto effect = plat::engine::ObjectTemplate::Parse(
        R"({"name": "Effect", "scale": [100, 100, 1], "components": [{"type": "SkeletonAnimation", "skeleton": "probe"}]})")
                            .Instantiate();
    ASSERT_TRUE(effect->GetComponent<plat::skeleton::SkeletonComponent>()->Skeleton());
    // Hosted in a graph at (600, 200), 100 UI pixels right of and 100 below its origin (y up): the box's centre
    // is at (700, 300), one unit (100 pixels) wide and half a unit high.
    auto host = Add<tk::GGraph>(600, 200, 200, 200);
    effect->transform().SetLocalPosition({100, -100, 0});
    host->SetNativeObject(std::make_shared<tk::GoWrapper>(effect));
    capture_->Render();
    EXPECT_GT(capture_->Canvas().PixelAt(740, 315).r, 200);
    EXPECT_LT(capture_->Canvas().PixelAt(700, 340).r, 60);
    plat::skeleton::SkeletonComponent::SetDataSource(nullptr);
}

TEST_F(FrameRendererTest, ParticlesDrawAsSoftDotsInTheSceneAndInAHostGraph) {
    BuildScene();
    // One still, red particle at the world point (-3, -6): the canvas point (540 - 300, 960 + 600).
    auto emitter = SceneObject::Create("Sparks");
    emitter->transform().SetPosition({-3, -6, 0});
    auto& sparks = emitter->AddComponent<ParticleSystem>();
    sparks.Stop();
    sparks.burst = 1;
    sparks.speed = {0, 0};
    sparks.lifetime = {10, 10};
    sparks.size = {0.8f, 0.8f};
    sparks.colorStart = sparks.colorEnd = Color{1, 0, 0, 1};
    sparks.Play();
    capture_->Render();
    auto centre = capture_->Canvas().PixelAt(240, 1560);
    auto rim = capture_->Canvas().PixelAt(240 + 36, 1560);  // 36 of the dot's 40-pixel radius out: nearly clear
    auto outside = capture_->Canvas().PixelAt(240 + 60, 1560);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(rim.r, centre.r / 2) << "the dot has a hard edge";
    EXPECT_LT(outside.r, 60);

    // The same emitter hosted in a graph at scale 100 (UI pixels, y up from the graph's origin) draws there.
    auto host = Add<tk::GGraph>(600, 200, 200, 200);
    emitter->transform().SetPosition({100, -100, 0});
    emitter->transform().SetLocalScale({100, 100, 1});
    host->SetNativeObject(std::make_shared<tk::GoWrapper>(emitter));
    capture_->Render();
    EXPECT_GT(capture_->Canvas().PixelAt(700, 300).r, 200);
    EXPECT_LT(capture_->Canvas().PixelAt(240, 1560).r, 60) << "a hosted emitter was also drawn through the camera";
}

// A scene that stays as it was is put back from the layer the frames before drew (kept on the second frame,
// put back from the third): pixel for pixel what drawing it gives. A sprite that moves, or a sprite's texture
// rewritten in place, is drawn anew.
TEST_F(FrameRendererTest, AnUnchangedSceneIsPutBackPixelForPixelAndAChangedOneDrawnAnew) {
    BuildScene();
    BuildUi();
    auto frame = std::make_shared<Texture2D>();
    frame->width = frame->height = 4;
    frame->rgba.assign(64, 255);
    Ref<SceneObject> screen = Sprited("Screen", SpriteOf(frame), {-3, -7.5f, 0});
    screen->transform().SetLocalScale({50, 50, 1});
    SDL_Surface* surface = capture_->Canvas().Surface();
    auto pixels = [&] {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        return std::vector<std::uint8_t>(bytes, bytes + static_cast<std::size_t>(surface->pitch * surface->h));
    };
    capture_->Render();
    const auto drawn = pixels();
    for (int i = 0; i < 3; ++i) {
        capture_->Render();
        EXPECT_EQ(pixels(), drawn) << "frame " << i + 2;
    }
    SceneObject::Find("Front")->transform().SetPosition({-1, 5.5f, 0});
    capture_->Render();
    const auto moved = pixels();
    EXPECT_NE(moved, drawn);
    capture_->Render();
    capture_->Render();
    EXPECT_EQ(pixels(), moved);
    for (std::size_t i = 0; i < frame->rgba.size(); i += 4) frame->rgba[i + 1] = 0;  // white to magenta
    ++frame->revision;
    capture_->Render();
    const SDL_Color c = capture_->Canvas().PixelAt(540 - 3 * 100, 960 + 750);  // the sprite's centre
    EXPECT_GT(c.r, 250);
    EXPECT_LT(c.g, 5);
}

// A render texture's pixels are rewritten in place (a video's frames): a raised revision draws the new ones.
TEST_F(FrameRendererTest, ATextureWhosePixelsAreRewrittenDrawsTheNewPixelsOnceItsRevisionRises) {
    auto frame = std::make_shared<Texture2D>();
    frame->width = frame->height = 4;
    auto paint = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        frame->rgba.clear();
        for (int i = 0; i < 16; ++i) frame->rgba.insert(frame->rgba.end(), {r, g, b, 255});
    };
    paint(255, 0, 0);
    auto loader = Add<tk::GLoader>(100, 100, 200, 200);
    loader->SetTexture(tk::TextureRef::FromTexture(frame, "video"));
    loader->fill = tk::FillType::ScaleFree;
    capture_->Render();
    EXPECT_GT(capture_->Canvas().PixelAt(200, 200).r, 250);
    paint(0, 0, 255);
    ++frame->revision;
    capture_->Render();
    EXPECT_LT(capture_->Canvas().PixelAt(200, 200).r, 5);
    EXPECT_GT(capture_->Canvas().PixelAt(200, 200).b, 250);
}

TEST_F(FrameRendererTest, CaptureHookWritesTheFrameAsPng) {
    BuildScene();
    ASSERT_TRUE(ScreenCapture::HasCaptureHook());
    auto path = std::filesystem::path(SEEKPIX_BINARY_DIR) / "sdl-test-output" / "capture.png";
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path.string()));
    SDL_Surface* saved = IMG_Load(path.string().c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 1080);
    EXPECT_EQ(saved->h, 1920);
    SDL_FreeSurface(saved);
    // A folder that cannot be written: refused, not thrown.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
}  // namespace plat::sdl::test

namespace plat::sdl::test {
namespace {

namespace tk = plat::toolkit;
using plat::engine::Engine;

// Lit pixels of a text drawn through a font alias.
int InkOf(HeadlessCapture& capture, tk::GComponent& root, const std::string& font) {
    auto text = std::make_shared<tk::GTextField>();
    text->SetXY(40, 40);
    text->SetSize(1000, 120);
    text->format.size = 60;
    text->format.color = plat::engine::Color::white();
    text->format.font = font;
    text->SetText("Level 12 Find");
    root.AddChild(text);
    capture.Render();
    int ink = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 1040; ++x)
            if (capture.Canvas().PixelAt(x, y).r > 128) ++ink;
    root.RemoveChild(*text);
    return ink;
}

TEST(FrameRendererFonts, AnAliasOfABoldFontDrawsBold) {
    Engine::Reset();
    tk::FontManager::Clear();
    tk::FontManager::RegisterFont(tk::FontManager::GetFont("DejaVu Sans"), "Text");
    tk::FontManager::RegisterFont(tk::FontManager::GetFont("DejaVu Sans Bold"), "Title");
    auto fonts = std::make_unique<FontSet>();
    ASSERT_TRUE(FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
    auto root = std::make_shared<tk::GComponent>();
    root->SetSize(1080, 1920);
    HeadlessCapture capture(std::move(fonts), root.get());
    const int regular = InkOf(capture, *root, "Text");
    const int unnamed = InkOf(capture, *root, "");
    const int bold = InkOf(capture, *root, "Title");
    EXPECT_GT(regular, 0);
    EXPECT_EQ(unnamed, regular);
    EXPECT_GT(bold, regular * 11 / 10) << "the bold alias drew no heavier than the regular one";
    tk::FontManager::Clear();
    Engine::Reset();
}

// The text audit hears of every UI text field drawn: a text wider than its field, or with a line more than its
// field holds, overflows; a text that fits does not; a character no font has is a missing glyph; a text drawn
// again, frame after frame, is noted once.
TEST(FrameRendererTextAudit, NotesOverflowingFieldsAndGlyphsNoFontDrawsOncePerText) {
    Engine::Reset();
    TextAudit::Reset();
    TextAudit::SetEnabled(true);
    auto fonts = std::make_unique<FontSet>();
    ASSERT_TRUE(FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
    auto root = std::make_shared<tk::GComponent>();
    root->SetSize(1080, 1920);
    auto panel = std::make_shared<tk::GComponent>();
    panel->name = "panel";
    root->AddChild(panel);
    HeadlessCapture capture(std::move(fonts), root.get());
    struct Case {
        const char* name;
        const char* text;
        float width, height;
        bool overflows;
    } cases[] = {
        {"fits", "Level 12", 400, 60, false},
        {"wide", "Find the hidden items in the picture", 300, 60, true},
        {"lineMore", "Level\n12", 400, 60, true},
        {"twoLines", "Level\n12", 400, 120, false},
        // A Han character and an emoji that the game's texts never use, so the subset fonts lack them.
        {"missing", "ok \xE9\xBE\x98 \xF0\x9F\x98\x80", 600, 60, false},
    };
    float y = 40;
    for (const auto& c : cases) {
        auto field = std::make_shared<tk::GTextField>();
        field->name = c.name;
        field->SetXY(40, y);
        field->SetSize(c.width, c.height);
        field->format.size = 40;
        field->SetText(c.text);
        panel->AddChild(field);
        y += c.height + 20;
    }
    capture.Render();
    capture.Render();
    EXPECT_EQ(TextAudit::FieldTextsChecked(), 5);
    std::vector<std::string> overflowing;
    for (const auto& o : TextAudit::Overflows()) overflowing.push_back(o.path);
    EXPECT_EQ(overflowing, (std::vector<std::string>{"panel/wide", "panel/lineMore"}));
    EXPECT_EQ(TextAudit::MissingGlyphCount(), 2);
    ASSERT_EQ(TextAudit::Missing().size(), 1u);
    EXPECT_EQ(TextAudit::Missing()[0].characters, (std::vector<char32_t>{0x9F98, 0x1F600}));
    EXPECT_EQ(TextAudit::ReportLines().size(), 3u);
    TextAudit::Reset();
    TextAudit::SetEnabled(false);
    Engine::Reset();
}

}  // namespace
}  // namespace plat::sdl::test
