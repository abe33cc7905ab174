/*
 * Works out a button's state and tint on request from interactable and the two flags that
 * UIEventSystem sets, so no stored state has to be kept in step.
 */
#include "platform/engine/widgets/UIButton.h"

#include "platform/engine/JsonProperties.h"

namespace plat::engine {

UIButtonState UIButton::state() const {
    // The order sets the priority: a held button that stops being interactable reports Disabled,
    // and one both held and hovered reports Pressed.
    if (!interactable) return UIButtonState::Disabled;
    if (held_) return UIButtonState::Pressed;
    if (hovered_) return UIButtonState::Highlighted;
    return UIButtonState::Normal;
}

Color UIButton::CurrentTint() const {
    switch (state()) {
        case UIButtonState::Disabled: return disabledColor;
        case UIButtonState::Pressed: return pressedColor;
        case UIButtonState::Highlighted: return highlightedColor;
        case UIButtonState::Normal: break;
    }
    return normalColor;
}

void UIButton::LoadProperties(const nlohmann::json& p) {
    JsonProperties::Read(p, "interactable", interactable);
    JsonProperties::Read(p, "normalColor", normalColor);
    JsonProperties::Read(p, "highlightedColor", highlightedColor);
    JsonProperties::Read(p, "pressedColor", pressedColor);
    JsonProperties::Read(p, "disabledColor", disabledColor);
}

}  // namespace plat::engine
