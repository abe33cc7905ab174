// The built-in widgets fed by the engine's input: the input field's editing and focus,
// button clicks (and the presses that are not clicks), scroll-list layout, dragging and clipping, rectangles
// from anchors and pivots, finding widgets by path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/NamedTargets.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UIButton.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIEventSystem.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIScrollList.h"
#include "platform/engine/widgets/UIWalk.h"

using namespace plat::engine;

namespace {

// A canvas with an input field and a button at the top, a scroll list of six 100 x 100 items below them
// (two to a row, three rows, 332 px of content in a 150 px viewport), and a button under the list.
constexpr const char* kCanvas = R"({
  "name": "Canvas", "components": [{"type": "UICanvas"}],
  "children": [
    {"name": "Field", "position": [40, -40], "components": [
      {"type": "UIRect", "size": [400, 80], "anchor": [0, 1], "pivot": [0, 1]},
      {"type": "UIInputField", "placeholder": "Level", "characterLimit": 6}]},
    {"name": "Ok", "position": [480, -40], "components": [
      {"type": "UIRect", "size": [200, 80], "anchor": [0, 1], "pivot": [0, 1]}, {"type": "UIImage"}, {"type": "UIButton"}]},
    {"name": "List", "position": [40, -200], "components": [
      {"type": "UIRect", "size": [232, 150], "anchor": [0, 1], "pivot": [0, 1]},
      {"type": "UIScrollList", "cellSize": [100, 100], "spacing": [8, 8], "padding": 8}],
     "children": [{"name": "Content", "components": [{"type": "UIRect"}]}]},
    {"name": "Below", "position": [40, -360], "components": [
      {"type": "UIRect", "size": [232, 60], "anchor": [0, 1], "pivot": [0, 1]}, {"type": "UIButton"}]}
  ]})";

class Widgets : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = ObjectTemplate::Parse(kCanvas).Instantiate();
        Transform& content = *canvas->transform().Find("List")->Find("Content");
        for (int i = 0; i < 6; ++i) {
            auto item = SceneObject::Create("Item" + std::to_string(i));
            item->AddComponent<UIRect>();
            item->AddComponent<UIButton>().onClick.AddListener([this, i] { clicks.push_back("Item" + std::to_string(i)); });
            item->transform().SetParent(&content, false);
        }
        Widget("Ok").GetComponent<UIButton>()->onClick.AddListener([this] { clicks.push_back("Ok"); });
        Widget("Below").GetComponent<UIButton>()->onClick.AddListener([this] { clicks.push_back("Below"); });
        Frame();
    }
    void TearDown() override {
        Screen::Reset();
        EngineFixture::TearDown();
    }

    const UIRect& Widget(const std::string& path) {
        auto node = UIWalk::Find(path);
        EXPECT_TRUE(node.has_value()) << path;
        return *node->widget;
    }
    UIInputField& Field() { return *canvas->transform().Find("Field")->GetComponent<UIInputField>(); }
    UIScrollList& List() { return *canvas->transform().Find("List")->GetComponent<UIScrollList>(); }

    // Canvas points (y up) to the screen, which here is the canvas at half size.
    static Vector2 At(Vector2 canvasPoint) { return UICanvas::CanvasToScreen(canvasPoint); }
    static Vector2 CentreOf(const UIRect& w) { return w.CanvasRect().center(); }
    void Pointer(PointerEventKind kind, Vector2 canvasPoint) {
        Input::QueuePointerEvent({kind, At(canvasPoint), 0});
        Frame();
    }
    void Tap(Vector2 p) {
        Pointer(PointerEventKind::Down, p);
        Pointer(PointerEventKind::Up, p);
    }
    void Drag(Vector2 from, Vector2 to) {
        Pointer(PointerEventKind::Down, from);
        for (int i = 1; i <= 4; ++i) Pointer(PointerEventKind::Move, from + (to - from) * (static_cast<float>(i) / 4));
        Pointer(PointerEventKind::Up, to);
    }

    Ref<SceneObject> canvas;
    std::vector<std::string> clicks;
};

// One step of keyboard: typed text and key presses (each pressed and released); "\b" in a step stands for
// Backspace, "<" and ">" for the arrows, "^" Home, "$" End, "~" Delete, "\n" Return.
void Keys(const std::string& step) {
    std::string text;
    for (char c : step) {
        KeyCode key{};
        switch (c) {
            case '\b': key = KeyCode::Backspace; break;
            case '<': key = KeyCode::LeftArrow; break;
            case '>': key = KeyCode::RightArrow; break;
            case '^': key = KeyCode::Home; break;
            case '$': key = KeyCode::End; break;
            case '~': key = KeyCode::Delete; break;
            case '\n': key = KeyCode::Return; break;
            default: text.push_back(c); continue;
        }
        Input::QueueKeyEvent(key, true);
        Input::QueueKeyEvent(key, false);
    }
    if (!text.empty()) Input::QueueText(text);
}

}  // namespace

TEST_F(Widgets, TheFocusedFieldEditsAtTheCaret) {
    struct Case {
        std::vector<std::string> steps;
        std::string text;
        int caret;
    } cases[] = {
        {{"12", "\b", "3"}, "13", 2},
        {{"245", "<", "<", "\b", "1"}, "145", 1},  // editing in the middle
        {{"abc", "^", "~", "$", "d"}, "bcd", 3},    // Home, Delete, End
        {{"1", "\b2"}, "2", 1},                     // a frame's keys act before its text
        {{"1234567890"}, "123456", 6},              // the character limit
        {{"\xC3\xA9t\xC3\xA9", "<", "\b"}, "\xC3\xA9\xC3\xA9", 1},  // characters, not bytes
        {{"1\xFF\xC3" "2\x01\t"}, "12", 2},         // broken UTF-8 and control characters are dropped
        {{"\b", "~", "<"}, "", 0},                 // nothing to delete or move over
    };
    for (const auto& c : cases) {
        Field().SetText("");
        Tap(CentreOf(Widget("Field")));
        ASSERT_TRUE(Field().isFocused());
        for (const auto& step : c.steps) {
            Keys(step);
            Frames(2);  // the presses, then the releases
        }
        EXPECT_EQ(Field().text(), c.text) << c.steps.front();
        EXPECT_EQ(Field().caretPosition(), c.caret) << c.steps.front();
    }
}

TEST_F(Widgets, FocusComesWithAPressAndGoesWithReturnOrAPressElsewhere) {
    std::vector<std::string> edits, ends;
    Field().onValueChanged.AddListener([&](const std::string& t) { edits.push_back(t); });
    Field().onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    Keys("9");  // nothing is focused: the keys reach no field
    Frames(2);
    EXPECT_EQ(Field().text(), "");

    Tap(CentreOf(Widget("Field")));
    Keys("4");
    Frames(2);
    Keys("\n");
    Frames(2);
    EXPECT_FALSE(Field().isFocused());
    Keys("5");
    Frames(2);
    EXPECT_EQ(Field().text(), "4");

    Tap(CentreOf(Widget("Field")));
    Keys("2");
    Frames(2);
    Tap({1000, 100});  // a press on no widget at all
    EXPECT_FALSE(Field().isFocused());
    EXPECT_EQ(edits, (std::vector<std::string>{"4", "42"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"4", "42"}));

    // The caret blinks while focused, and a field that goes away takes the focus with it.
    Tap(CentreOf(Widget("Field")));
    EXPECT_TRUE(Field().CaretVisible());
    Frames(40);
    EXPECT_FALSE(Field().CaretVisible());
    SceneObject::DestroyImmediate(&Field().sceneObject());
    EXPECT_EQ(UIEventSystem::focused(), nullptr);
    Keys("7");
    Frames(2);
}

TEST_F(Widgets, AClickIsAPressAndAReleaseOnTheSameInteractableButton) {
    const Vector2 ok = CentreOf(Widget("Ok"));
    Tap(ok);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));

    clicks.clear();
    Pointer(PointerEventKind::Down, ok);
    EXPECT_EQ(Widget("Ok").GetComponent<UIButton>()->state(), UIButtonState::Pressed);
    Pointer(PointerEventKind::Move, {1000, 100});
    EXPECT_EQ(Widget("Ok").GetComponent<UIButton>()->state(), UIButtonState::Normal);
    Pointer(PointerEventKind::Up, {1000, 100});  // released elsewhere
    Pointer(PointerEventKind::Down, {1000, 100});
    Pointer(PointerEventKind::Up, ok);  // pressed elsewhere
    Widget("Ok").GetComponent<UIButton>()->interactable = false;
    Tap(ok);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Widget("Ok").GetComponent<UIButton>()->state(), UIButtonState::Disabled);

    // A throwing listener is logged and the next one still runs; a member listener goes by its two names.
    struct Counter {
        int n = 0;
        void Add() { ++n; }
    } counter;
    auto& below = *Widget("Below").GetComponent<UIButton>();
    below.onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    below.onClick.AddListener(&counter, &Counter::Add);
    Tap(CentreOf(Widget("Below")));
    below.onClick.RemoveListener(&counter, &Counter::Add);
    Tap(CentreOf(Widget("Below")));
    EXPECT_EQ(counter.n, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Below", "Below"}));
    EXPECT_EQ(Count(LogType::Exception), 2);
}

TEST_F(Widgets, AScrollListLaysItsItemsOutInRowsAndScrollsByDragAndWheel) {
    // Two to a row from the top left of the viewport (40, 1720 in canvas pixels, y up).
    const Rect first = Widget("Content/0").CanvasRect();
    const Rect fourth = Widget("Content/3").CanvasRect();
    EXPECT_EQ(first, (Rect{48, 1612, 100, 100}));
    EXPECT_EQ(fourth, (Rect{156, 1504, 100, 100}));
    EXPECT_FLOAT_EQ(List().maxScrollOffset(), 8 + 3 * 100 + 2 * 8 + 8 - 150.0f);

    // Item 4 (third row) lies below the viewport: neither found nor pressable until scrolled into view.
    EXPECT_FALSE(UIWalk::Find("Content/4").has_value());
    Tap({98, 1590});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item2"}));

    // A drag that starts on an item scrolls and clicks nothing; it stops at the end of the content.
    clicks.clear();
    Drag({98, 1600}, {98, 1900});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(List().scrollOffset(), List().maxScrollOffset());
    ASSERT_TRUE(UIWalk::Find("Content/4").has_value());
    Tap(CentreOf(Widget("Content/4")));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item4"}));

    // The wheel scrolls back up; fewer items shorten the content and the offset follows.
    Input::QueueScroll({0, 1});
    Input::QueuePointerEvent({PointerEventKind::Move, At({98, 1600}), 0});
    Frame();
    EXPECT_FLOAT_EQ(List().scrollOffset(), List().maxScrollOffset() - List().wheelStep);
    Drag({98, 1650}, {98, 1640});  // under the drag threshold: a click, not a drag
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item4", "Item2"}));
    Transform& content = *List().content();
    for (int i = 5; i >= 2; --i) SceneObject::Destroy(&content.GetChild(i)->sceneObject());
    Frame();
    EXPECT_FLOAT_EQ(List().maxScrollOffset(), 0);
    EXPECT_FLOAT_EQ(List().scrollOffset(), 0);
}

TEST_F(Widgets, RectanglesFollowAnchorPivotAndTheScreenScale) {
    // Under a half-size screen a tap lands on the same widget; canvas and screen differ by the scale.
    Screen::SetSize(540, 960);
    EXPECT_EQ(UICanvas::ScreenToCanvas({270, 480}), (Vector2{540, 960}));
    Tap(CentreOf(Widget("Ok")));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));

    auto child = SceneObject::Create("Corner");
    auto& rect = child->AddComponent<UIRect>();
    rect.size = {20, 10};
    rect.anchor = {1, 0};
    rect.pivot = {1, 0};
    child->transform().SetLocalPosition({-5, 5, 0});
    child->transform().SetParent(&Widget("Ok").sceneObject().transform(), false);
    // Ok spans x 480..680 and y 1800..1880: the child sits 5 px inside its bottom right corner.
    EXPECT_EQ(rect.CanvasRect(), (Rect{655, 1805, 20, 10}));
    EXPECT_EQ(UIEventSystem::Raycast({665, 1810}), &Widget("Ok"));  // the child is not pressable
    EXPECT_EQ(UIEventSystem::Raycast({700, 1810}), nullptr);
    EXPECT_EQ(UIWalk::Find("Canvas/Ok/Corner")->widget, &rect);
    EXPECT_FALSE(UIWalk::Find("List/Ok").has_value());

    // Scripts find widgets among the named targets, in screen pixels from the top left: Ok's centre is
    // (580, 80) on the canvas, (290, 40) on this screen; the corner belongs to Ok, so a tap reaches it.
    const auto ok = NamedTargets::Find(*NamedTargets::SplitPath("Canvas/Ok"));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->center, (Vector2{290, 40}));
    EXPECT_TRUE(ok->visible && ok->touchable);
    EXPECT_TRUE(NamedTargets::Find(*NamedTargets::SplitPath("Ok/Corner"))->touchable);
    EXPECT_TRUE(NamedTargets::Find(*NamedTargets::SplitPath("List/Content/1"))->touchable);
    EXPECT_FALSE(NamedTargets::Find(*NamedTargets::SplitPath("List/Content/5")).has_value());  // scrolled out
}
