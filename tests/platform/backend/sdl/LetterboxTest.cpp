// Window to design and engine screen mapping at several window shapes, and the primary pointer built from
// mouse and touch events.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/backend/sdl/Letterbox.h"
#include "platform/backend/sdl/PrimaryPointer.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace plat::sdl {
namespace {

struct MappingCase {
    int windowW, windowH;
    engine::Vector2 window;        // a point in the window
    engine::Vector2 design;        // where it lands on the design canvas (y down)
    engine::Vector2 screen;        // in engine screen space (y up, viewport pixels)
    int screenW, screenH; // the engine's screen size
    // The far edges are exclusive: in a 540 x 960 window the point (540, 960) maps to the canvas
    // corner but is not inside.
    bool inside;
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the window and point
// instead of dumping the struct's bytes.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.windowW << "x" << c.windowH << " at (" << c.window.x << ", " << c.window.y << ")";
}

class LetterboxMapping : public ::testing::TestWithParam<MappingCase> {};

// For the 1000 x 960 window the scale is 960 / 1920 = 0.5, and the left bar is (1000 - 540) / 2 =
// 230 wide. Window point (500, 720) thus lands on design ((500 - 230) / 0.5, 720 / 0.5) = (540,
// 1440) and, with y flipped, on screen (270, 960 - 720) = (270, 240).
TEST_P(LetterboxMapping, MapsWindowPoints) {
    const MappingCase& c = GetParam();
    Letterbox box(c.windowW, c.windowH);
    engine::Vector2 d = box.WindowToDesign(c.window);
    engine::Vector2 s = box.WindowToScreen(c.window);
    EXPECT_NEAR(d.x, c.design.x, 0.01);
    EXPECT_NEAR(d.y, c.design.y, 0.01);
    EXPECT_NEAR(s.x, c.screen.x, 0.01);
    EXPECT_NEAR(s.y, c.screen.y, 0.01);
    EXPECT_EQ(box.ScreenWidth(), c.screenW);
    EXPECT_EQ(box.ScreenHeight(), c.screenH);
    EXPECT_EQ(box.Contains(c.window), c.inside);
    // The way back must agree for points on the bars too, so neither mapping may clamp: window x
    // 100 gives design x -260.
    engine::Vector2 back = box.ScreenToDesign(s);
    EXPECT_NEAR(back.x, d.x, 0.01);
    EXPECT_NEAR(back.y, d.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxMapping,
    ::testing::Values(
        // 540 x 960: the default window, half the design size, no bars.
        MappingCase{540, 960, {270, 480}, {540, 960}, {270, 480}, 540, 960, true},
        MappingCase{540, 960, {0, 0}, {0, 0}, {0, 960}, 540, 960, true},
        MappingCase{540, 960, {540, 960}, {1080, 1920}, {540, 0}, 540, 960, false},
        // 1000 x 960: bars left and right of a 540-wide canvas starting at x 230.
        MappingCase{1000, 960, {230, 0}, {0, 0}, {0, 960}, 540, 960, true},
        MappingCase{1000, 960, {500, 720}, {540, 1440}, {270, 240}, 540, 960, true},
        MappingCase{1000, 960, {100, 480}, {-260, 960}, {-130, 480}, 540, 960, false},
        // 1080 x 2400: bars above and below a full-size canvas starting at y 240.
        MappingCase{1080, 2400, {540, 240}, {540, 0}, {540, 1920}, 1080, 1920, true},
        MappingCase{1080, 2400, {540, 2300}, {540, 2060}, {540, -140}, 1080, 1920, false}),
    [](const auto& info) {
        // Several cases share a window size, and GoogleTest needs unique names, so the index is
        // appended, as in window540x960_0.
        return "window" + std::to_string(info.param.windowW) + "x" + std::to_string(info.param.windowH) + "_" +
               std::to_string(info.index);
    });

// Scale and screen width must stay positive even here, so that dividing by them remains defined.
TEST(Letterbox, ZeroSizedWindowKeepsAUsableMapping) {
    Letterbox box(0, 0);
    EXPECT_GT(box.Scale(), 0);
    EXPECT_GE(box.ScreenWidth(), 1);
}

// The expected sizes fit a height of the usable height minus 80, held between 320 and 960, with a
// width of 9/16 of it: 800 gives 720 and 405. At 100 the lower limit wins, although the window is
// then taller than the display.
TEST(SdlWindowSize, DefaultSizeFitsTheDisplay) {
    struct Case {
        int usable;
        SDL_Point size;
    } cases[] = {{1400, {540, 960}}, {1040, {540, 960}}, {800, {405, 720}}, {100, {180, 320}}};
    for (const Case& c : cases) {
        SDL_Point s = SdlWindow::DefaultSize(c.usable);
        EXPECT_EQ(s.x, c.size.x) << c.usable;
        EXPECT_EQ(s.y, c.size.y) << c.usable;
    }
}

// SDL_Event is a union, so only the member that belongs to the type is filled. Every type other
// than motion is built as a left button event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}

TEST(PrimaryPointer, PressStartsOnlyOnTheCanvasAndReleaseIsAlwaysDelivered) {
    Letterbox box(1000, 960);
    PrimaryPointer p;
    EXPECT_FALSE(p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), box, 1000, 960, 1));  // on a bar
    auto down = p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 720), box, 1000, 960, 1);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, engine::PointerEventKind::Down);
    EXPECT_NEAR(box.ScreenToDesign(down->position).x, 540, 0.01);
    EXPECT_NEAR(down->position.y, 240, 0.01);
    EXPECT_FALSE(p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 720), box, 1000, 960, 1));  // no second press
    // x 900 lies past the canvas's right edge at 230 + 540 = 770. If this release were dropped,
    // the pointer would stay pressed.
    auto up = p.Translate(Mouse(SDL_MOUSEBUTTONUP, 900, 10), box, 1000, 960, 1);  // released over a bar
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, engine::PointerEventKind::Up);
    EXPECT_FALSE(p.Pressed());
}

TEST(PrimaryPointer, TouchIsThePointerAndItsMouseEchoIsIgnored) {
    Letterbox box(540, 960);
    PrimaryPointer p;
    auto down = p.Translate(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 7), box, 540, 960, 1);
    ASSERT_TRUE(down);
    EXPECT_NEAR(box.ScreenToDesign(down->position).x, 540, 0.01);
    EXPECT_NEAR(box.ScreenToDesign(down->position).y, 480, 0.01);
    // The echo falls on the very point the finger touched: 0.5 * 540 = 270 and 0.25 * 960 = 240.
    EXPECT_FALSE(p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID), box, 540, 960, 1));
    EXPECT_FALSE(p.Translate(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8), box, 540, 960, 1));  // second finger
    // Lifting finger 8 must not end the press that finger 7 holds; only the matching id releases
    // it.
    EXPECT_FALSE(p.Translate(Finger(SDL_FINGERUP, 0.1f, 0.1f, 8), box, 540, 960, 1));
    auto up = p.Translate(Finger(SDL_FINGERUP, 0.5f, 0.5f, 7), box, 540, 960, 1);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, engine::PointerEventKind::Up);
    EXPECT_NEAR(up->position.y, 480, 0.01);
}

TEST(PrimaryPointer, HighDensityOutputScalesWindowCoordinates) {
    // A 540 x 960 window drawn at 1080 x 1920 output pixels.
    Letterbox box(1080, 1920);
    PrimaryPointer p;
    // The last argument is the number of output pixels per window unit. (270, 480) becomes (540,
    // 960) before the mapping, which has scale 1 here; left unscaled, the point would land at
    // design (270, 480).
    auto down = p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), box, 540, 960, 2);
    ASSERT_TRUE(down);
    EXPECT_NEAR(box.ScreenToDesign(down->position).x, 540, 0.01);
    EXPECT_NEAR(box.ScreenToDesign(down->position).y, 960, 0.01);
}

}  // namespace
}  // namespace plat::sdl
