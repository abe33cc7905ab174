// The built-in widgets as the frame renderer draws them over the scene: a filled image in canvas
// coordinates (y up), a button tinted while held, a sprite fitted with its aspect, a scroll list's items
// cut at its viewport, a text, and an input field's text and blinking caret.
#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/FontFiles.h"
#include "platform/backend/sdl/HeadlessCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UIImage.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIRect.h"

namespace plat::sdl::test {
namespace {

using namespace plat::engine;

// Canvas rectangles (y up) and where they land on the 1080 x 1920 design canvas (y down):
//   Red      x 100..300, y 1700..1800   -> design y 120..220
//   Button   x 400..600, y 1700..1800   (white, multiplied by its pressed colour when held)
//   Fitted   x 100..500, y 1300..1500   (a 2:1 sprite would fill it; a 1:1 one leaves bars)
//   List     x 100..400, y 900..1100    one 280 x 280 green cell, cut at the list's bottom (design 1020)
//   Label    x 600..1000, y 900..1100   yellow text on the background
//   Field    x 100..700, y 500..600     dark text and caret on white
constexpr const char* kCanvas = R"({
  "name": "Canvas", "components": [{"type": "UICanvas"}],
  "children": [
    {"name": "Red", "position": [100, 1700], "components": [
      {"type": "UIRect", "size": [200, 100], "anchor": [0, 0], "pivot": [0, 0]}, {"type": "UIImage", "color": [1, 0, 0]}]},
    {"name": "Button", "position": [400, 1700], "components": [
      {"type": "UIRect", "size": [200, 100], "anchor": [0, 0], "pivot": [0, 0]}, {"type": "UIImage"},
      {"type": "UIButton", "pressedColor": [0, 0, 1]}]},
    {"name": "Fitted", "position": [100, 1300], "components": [
      {"type": "UIRect", "size": [400, 200], "anchor": [0, 0], "pivot": [0, 0]},
      {"type": "UIImage", "preserveAspect": true}]},
    {"name": "List", "position": [100, 900], "components": [
      {"type": "UIRect", "size": [300, 200], "anchor": [0, 0], "pivot": [0, 0]},
      {"type": "UIScrollList", "cellSize": [280, 280], "padding": 10}],
     "children": [{"name": "Content", "components": [{"type": "UIRect"}],
       "children": [{"name": "Cell", "components": [{"type": "UIRect"}, {"type": "UIImage", "color": [0, 1, 0]}]}]}]},
    {"name": "Label", "position": [600, 900], "components": [
      {"type": "UIRect", "size": [400, 200], "anchor": [0, 0], "pivot": [0, 0]},
      {"type": "UIText", "text": "Save", "fontSize": 80, "color": [1, 1, 0], "alignment": "Center"}]},
    {"name": "Field", "position": [100, 500], "components": [
      {"type": "UIRect", "size": [600, 100], "anchor": [0, 0], "pivot": [0, 0]}, {"type": "UIImage"},
      {"type": "UIInputField", "text": "12", "fontSize": 60}]}
  ]})";

class WidgetRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::SetSize(1080, 1920);
        Time::UseVirtualClock(Time::WallClock::time_point{} + std::chrono::hours(24 * 20000));
        auto fonts = std::make_unique<FontSet>();
        ASSERT_TRUE(FontFiles::LoadFromDirectory(*fonts, SEEKPIX_FONT_DIR));
        capture_ = std::make_unique<HeadlessCapture>(std::move(fonts), nullptr);
        canvas_ = ObjectTemplate::Parse(kCanvas).Instantiate();
    }
    void TearDown() override {
        capture_.reset();
        Engine::Reset();
        Time::UseRealClock();
    }
    void Frame() {
        Time::AdvanceVirtual(1.0 / 60);
        Engine::RunFrame(1.0 / 60);
    }
    SDL_Color At(int x, int y) const { return capture_->Canvas().PixelAt(x, y); }
    // Pixels of a design-canvas area that differ clearly from the given background.
    int Marked(int x0, int y0, int x1, int y1, SDL_Color background) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const SDL_Color c = At(x, y);
                n += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 120;
            }
        return n;
    }
    SceneObject& Child(const char* name) { return canvas_->transform().Find(name)->sceneObject(); }

    std::unique_ptr<HeadlessCapture> capture_;
    Ref<SceneObject> canvas_;
};

void ExpectColour(SDL_Color c, int r, int g, int b, const char* what) {
    EXPECT_NEAR(c.r, r, 2) << what;
    EXPECT_NEAR(c.g, g, 2) << what;
    EXPECT_NEAR(c.b, b, 2) << what;
}

TEST_F(WidgetRenderTest, WidgetsDrawInCanvasCoordinatesWithTheirStates) {
    // A 1:1 sprite, fitted into the 2:1 box: drawn 200 wide in the box's middle.
    auto texture = std::make_shared<Texture2D>();
    texture->width = texture->height = 2;
    texture->rgba.assign(16, 255);
    for (int i = 0; i < 4; ++i) texture->rgba[static_cast<std::size_t>(i * 4 + 1)] = 0;  // magenta
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = Rect{0, 0, 2, 2};
    Child("Fitted").GetComponent<UIImage>()->sprite = sprite;

    // Hold the button down; the field gets the focus through a press of its own.
    Input::QueuePointerEvent({PointerEventKind::Down, {500, 1750}, 0});
    Frame();
    capture_->Render();
    const SDL_Color background = At(1050, 1900);

    ExpectColour(At(200, 170), 255, 0, 0, "red image");
    ExpectColour(At(99, 170), background.r, background.g, background.b, "left of the red image");
    ExpectColour(At(500, 170), 0, 0, 255, "held button: white times its pressed colour");
    ExpectColour(At(300, 520), 255, 0, 255, "fitted sprite in the middle");
    ExpectColour(At(150, 520), background.r, background.g, background.b, "bar beside the fitted sprite");
    ExpectColour(At(200, 1000), 0, 255, 0, "list cell inside the viewport");
    ExpectColour(At(200, 1040), background.r, background.g, background.b, "list cell below the viewport");
    EXPECT_GT(Marked(600, 820, 1000, 1020, background), 300) << "the label's text";

    // The field: its text, then the caret once it is focused, gone in the blink's second half.
    const SDL_Color white{255, 255, 255, 255};
    const int textOnly = Marked(100, 1320, 700, 1420, white);
    EXPECT_GT(textOnly, 100);
    Input::QueuePointerEvent({PointerEventKind::Up, {500, 1750}, 0});
    Frame();
    Input::QueuePointerEvent({PointerEventKind::Down, {400, 550}, 0});
    Frame();
    ASSERT_TRUE(Child("Field").GetComponent<UIInputField>()->isFocused());
    capture_->Render();
    const int withCaret = Marked(100, 1320, 700, 1420, white);
    EXPECT_GT(withCaret, textOnly + 100);
    for (int i = 0; i < 40; ++i) Frame();
    capture_->Render();
    EXPECT_EQ(Marked(100, 1320, 700, 1420, white), textOnly);
    ExpectColour(At(500, 170), 255, 255, 255, "released button");
}

}  // namespace
}  // namespace plat::sdl::test
