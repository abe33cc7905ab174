/*
 * Turns each frame's pointer and keyboard input into widget actions, with one static PointerState
 * carrying the press, drag, hover and focus between frames. Process finds the widget under the
 * pointer, then handles wheel, press or drag, release and hover in that order. The click is raised
 * after these, and the keyboard goes last to whichever field then has the focus.
 */
#include "platform/engine/widgets/UIEventSystem.h"

#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/widgets/UIButton.h"
#include "platform/engine/widgets/UICanvas.h"
#include "platform/engine/widgets/UIInputField.h"
#include "platform/engine/widgets/UIRect.h"
#include "platform/engine/widgets/UIScrollList.h"
#include "platform/engine/widgets/UIWalk.h"

namespace plat::engine {
namespace {

struct PointerState {
    Ref<UIRect> pressed;         // the widget the press began on
    Ref<UIScrollList> list;      // the scroll list the press began in
    Vector2 pressPoint;
    float pressOffset = 0;       // the list's scroll offset at the press
    bool dragging = false;
    Ref<UIButton> hovered;
    Ref<UIInputField> focus;
};

PointerState& State() {
    static PointerState state;
    return state;
}

bool Pressable(const UIRect& w) {
    // Tests enabled, not interactable: a button that is not interactable still catches the pointer
    // and shields what lies beneath it.
    if (const auto* b = w.GetComponent<UIButton>(); b && b->enabled()) return true;
    if (const auto* f = w.GetComponent<UIInputField>(); f && f->enabled()) return true;
    if (const auto* l = w.GetComponent<UIScrollList>(); l && l->enabled()) return true;
    return false;
}

UIRect* RaycastNodes(const std::vector<UIWidgetNode>& nodes, Vector2 p) {
    // Walks from the back, so of two overlapping widgets the later one in the list is hit.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->VisibleRect().Contains(p) && Pressable(*it->widget)) return const_cast<UIRect*>(it->widget);
    return nullptr;
}

UIScrollList* ListAround(UIRect* widget) {
    // Starts at the widget itself, so a press on the list's own area counts; a disabled list is
    // passed over for one further out.
    for (Transform* t = widget ? &widget->transform() : nullptr; t; t = t->parent())
        if (auto* l = t->GetComponent<UIScrollList>(); l && l->enabled()) return l;
    return nullptr;
}

UIButton* ButtonOf(UIRect* widget) {
    auto* b = widget ? widget->GetComponent<UIButton>() : nullptr;
    return b && b->enabled() ? b : nullptr;
}

}  // namespace

void UIEventSystem::SetHovered(UIButton* button) {
    auto& s = State();
    if (s.hovered.get() == button) return;
    if (UIButton* old = s.hovered.get()) old->hovered_ = false;
    s.hovered = button;
    if (button) button->hovered_ = true;
}

UIInputField* UIEventSystem::focused() { return State().focus.get(); }

void UIEventSystem::SetFocus(UIInputField* field) {
    auto& s = State();
    UIInputField* old = s.focus.get();
    if (old == field) return;
    // Stored before the callbacks, so focused() already gives the new field when the old one
    // learns of its loss.
    s.focus = field;
    if (old) old->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
}

void UIEventSystem::ClearFocusWithoutEvents() { State().focus = nullptr; }

UIRect* UIEventSystem::Raycast(Vector2 p) { return RaycastNodes(UIWalk::Collect(), p); }

void UIEventSystem::Process() {
    auto& s = State();
    const std::vector<UIWidgetNode> nodes = UIWalk::Collect();
    const Vector3 screen = Input::mousePosition();
    const Vector2 p = UICanvas::ScreenToCanvas({screen.x, screen.y});
    UIRect* hit = RaycastNodes(nodes, p);

    // Needs no press and acts on the list under the pointer: offset 100, wheelStep 40 and wheel.y
    // 1 ask for offset 60.
    if (const Vector2 wheel = Input::mouseScrollDelta(); wheel.y != 0)
        if (UIScrollList* list = ListAround(hit)) list->SetScrollOffset(list->scrollOffset() - wheel.y * list->wheelStep);

    if (Input::GetMouseButtonDown(0)) {
        s.pressed = hit;
        s.list = ListAround(hit);
        s.pressPoint = p;
        s.pressOffset = s.list ? s.list->scrollOffset() : 0;
        s.dragging = false;
        if (UIButton* b = ButtonOf(hit); b && b->interactable) b->held_ = true;
        auto* field = hit ? hit->GetComponent<UIInputField>() : nullptr;
        // A press anywhere but on an enabled field takes the focus away.
        SetFocus(field && field->enabled() ? field : nullptr);
    } else if (Input::GetMouseButton(0) && s.pressed) {
        UIButton* b = ButtonOf(s.pressed.get());
        if (UIScrollList* list = s.list.get()) {
            // Once set, dragging lasts until release, even if the pointer comes back. Only presses
            // inside a list can become drags; a move of exactly 12 pixels does not.
            if (!s.dragging && (p - s.pressPoint).magnitude() > DragThreshold) s.dragging = true;
            // Moving the pointer up moves the content up, towards its later rows.
            if (s.dragging) list->SetScrollOffset(s.pressOffset + (p.y - s.pressPoint.y));
        }
        // Sliding off the button lets it up and sliding back presses it again, unless the press
        // has become a drag.
        if (b) b->held_ = !s.dragging && b->interactable && hit == s.pressed.get();
    }

    Ref<UIButton> clicked;
    // Not an else branch: a press and release within one frame still make a click.
    if (Input::GetMouseButtonUp(0)) {
        UIButton* b = ButtonOf(s.pressed.get());
        if (b && b->interactable && !s.dragging && hit == s.pressed.get()) clicked = b;
        if (b) b->held_ = false;
        s.pressed = nullptr;
        s.list = nullptr;
        s.dragging = false;
    }
    // Hover follows the pointer only while nothing is held, as a mouse pointer shows it.
    SetHovered(Input::GetMouseButton(0) ? nullptr : ButtonOf(hit));
    // Last of the pointer's work: a click handler may destroy the very widgets looked at above.
    if (UIButton* b = clicked.get()) b->onClick.Invoke();

    // Read after the click, so a field focused by the handler gets this frame's keys.
    if (UIInputField* field = s.focus.get()) {
        if (field->isActiveAndEnabled()) field->ProcessKeyboard();
        else SetFocus(nullptr);
    }
}

void UIEventSystem::Reset() { State() = PointerState{}; }

}  // namespace plat::engine
