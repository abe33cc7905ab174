// Pixel checks of the drawing primitives where a wrong sign, order or rounding would show: alpha blending,
// texture tint, nine-slice borders, sprite rotation, mirror and pivot, nested clips, loader fitting, and
// the letterbox mapping of the painter.
#include <gtest/gtest.h>

#include "platform/backend/sdl/LoaderFill.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/TextureStore.h"

namespace plat::sdl {
namespace {

const std::string kTestContent = std::string(SEEKPIX_SOURCE_DIR) + "/content/test/";

class PainterTest : public ::testing::Test {
protected:
    SdlLibraries libraries_;
    OffscreenCanvas canvas_{200, 200};
    Painter painter_{canvas_.Renderer()};
    TextureStore textures_{canvas_.Renderer()};

    void ExpectPixel(int x, int y, int r, int g, int b, int tolerance = 2) {
        SDL_Color c = canvas_.PixelAt(x, y);
        EXPECT_NEAR(c.r, r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(c.g, g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(c.b, b, tolerance) << "at " << x << "," << y;
    }
};

TEST_F(PainterTest, TranslucentColoursBlendOverWhatIsBelow) {
    painter_.Clear(engine::Color{1, 1, 1, 1});
    painter_.FillRect(engine::Rect{0, 0, 100, 100}, engine::Color{0, 0, 0, 0.7f});  // the modal layer's colour
    ExpectPixel(50, 50, 77, 77, 77);
    ExpectPixel(150, 150, 255, 255, 255);
    auto panel = textures_.LoadFile(kTestContent + "panel.png");
    painter_.Clear(engine::Color{0, 0, 0, 1});
    painter_.Image(panel.texture, nullptr, engine::Rect{0, 0, 200, 200}, engine::Color{1, 0, 1, 0.5f});
    // The panel's middle (230, 230, 240) tinted magenta at half alpha over black.
    ExpectPixel(100, 100, 115, 0, 120, 3);
}

TEST_F(PainterTest, NineSliceKeepsCornersAndShrinksThemWhenThereIsNoRoom) {
    auto panel = textures_.LoadFile(kTestContent + "panel.png");
    SDL_Rect all{0, 0, panel.width, panel.height};
    painter_.Clear(engine::Color{0, 0, 0, 1});
    painter_.NineSlice(panel.texture, all, SliceInsets{12, 12, 12, 12}, engine::Rect{0, 0, 180, 120}, engine::Color{});
    ExpectPixel(11, 11, 200, 40, 40);    // corner keeps 12 pixels
    ExpectPixel(168, 108, 200, 40, 40);  // far corner
    ExpectPixel(90, 5, 40, 60, 200);     // top edge stretched
    ExpectPixel(5, 60, 40, 60, 200);     // left edge
    ExpectPixel(90, 60, 230, 230, 240);  // middle
    ExpectPixel(190, 60, 0, 0, 0);       // outside
    painter_.Clear(engine::Color{0, 0, 0, 1});
    painter_.NineSlice(panel.texture, all, SliceInsets{12, 12, 12, 12}, engine::Rect{0, 0, 16, 16}, engine::Color{});
    ExpectPixel(7, 7, 200, 40, 40);  // only corners, each 8 pixels
    ExpectPixel(8, 8, 200, 40, 40);
}

TEST_F(PainterTest, MappedImagesTurnMirrorAndScale) {
    auto arrow = textures_.LoadFile(kTestContent + "arrow.png");  // 64 x 32, points right, head yellow
    const engine::Rect centred{-32, -16, 64, 32};
    struct Case {
        const char* name;
        engine::Affine2D map;
        int headX, headY;  // a pixel that must be the yellow head
        int tailX, tailY;  // a pixel that must be the green shaft
    } cases[] = {
        {"plain", engine::Affine2D::Translate(100, 100), 125, 100, 75, 100},
        // A quarter turn on the canvas (y down): the head goes down.
        {"turned 90", engine::Affine2D{0, 1, -1, 0, 100, 100}, 100, 125, 100, 75},
        {"mirrored", engine::Affine2D{-1, 0, 0, 1, 100, 100}, 75, 100, 125, 100},
        {"scaled 2", engine::Affine2D{2, 0, 0, 2, 100, 100}, 150, 100, 60, 100},
        // A shear: the quad is drawn as triangles, not as a rotated rectangle.
        {"sheared", engine::Affine2D{1, 0, 0.5f, 1, 100, 100}, 125, 100, 75, 100},
    };
    for (const Case& c : cases) {
        painter_.Clear(engine::Color{0, 0, 0, 1});
        painter_.Image(arrow.texture, nullptr, centred, c.map, engine::Color{});
        SDL_Color head = canvas_.PixelAt(c.headX, c.headY);
        SDL_Color tail = canvas_.PixelAt(c.tailX, c.tailY);
        EXPECT_GT(head.r, 200) << c.name;
        EXPECT_GT(head.g, 180) << c.name;
        EXPECT_LT(tail.r, 80) << c.name;
        EXPECT_GT(tail.g, 120) << c.name;
    }
}

TEST_F(PainterTest, NestedClipsIntersectAndPopBack) {
    painter_.Clear(engine::Color{0, 0, 0, 1});
    painter_.PushClip(engine::Rect{0, 0, 100, 100});
    painter_.PushClip(engine::Rect{50, 50, 100, 100});
    painter_.FillRect(engine::Rect{0, 0, 200, 200}, engine::Color{1, 0, 0, 1});
    painter_.PopClip();
    painter_.FillRect(engine::Rect{0, 0, 200, 200}, engine::Color{0, 1, 0, 0.5f});
    painter_.PopClip();
    painter_.FillRect(engine::Rect{190, 190, 10, 10}, engine::Color{0, 0, 1, 1});
    ExpectPixel(75, 75, 128, 128, 0);  // both clips, then the outer one
    ExpectPixel(25, 25, 0, 128, 0);    // outer clip only
    ExpectPixel(125, 125, 0, 0, 0);    // inside the inner rectangle but outside the outer one
    ExpectPixel(195, 195, 0, 0, 255);  // no clip left
}

TEST_F(PainterTest, MappingPlacesDesignPixelsInTheViewport) {
    painter_.SetMapping(engine::Vector2{20, 10}, 0.5f);
    painter_.Clear(engine::Color{0, 0, 0, 1});
    painter_.FillRect(engine::Rect{100, 100, 40, 40}, engine::Color{1, 1, 1, 1});
    ExpectPixel(75, 65, 255, 255, 255);  // 20 + 110 * 0.5, 10 + 110 * 0.5
    ExpectPixel(95, 85, 0, 0, 0);
}

TEST(LoaderFill, FitsContentByMode) {
    engine::Rect box{0, 0, 200, 100};
    struct Case {
        FillMode mode;
        engine::Rect expected;
    } cases[] = {
        {FillMode::None, {50, 25, 100, 50}},
        {FillMode::Scale, {0, 0, 200, 100}},
        {FillMode::ScaleMatchHeight, {0, 0, 200, 100}},
        {FillMode::ScaleFree, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        engine::Rect r = FitContent(100, 50, box, c.mode);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
    // A square into the wide box: fit, match each side, cover, stretch; aligned to the top left.
    struct Square {
        FillMode mode;
        float w, h;
    } squares[] = {{FillMode::Scale, 100, 100},
                   {FillMode::ScaleMatchHeight, 100, 100},
                   {FillMode::ScaleMatchWidth, 200, 200},
                   {FillMode::ScaleNoBorder, 200, 200},
                   {FillMode::ScaleFree, 200, 100}};
    for (const Square& s : squares) {
        engine::Rect r = FitContent(10, 10, box, s.mode, 0, 0);
        EXPECT_FLOAT_EQ(r.x, 0);
        EXPECT_FLOAT_EQ(r.width, s.w);
        EXPECT_FLOAT_EQ(r.height, s.h);
    }
}

}  // namespace
}  // namespace plat::sdl
