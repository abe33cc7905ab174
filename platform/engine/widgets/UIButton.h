#pragma once
// A pressable widget. A press on the button and a release over it, without the press turning into a drag
// of a scroll list, raise onClick. The button tints the UIImage of its own object by its state: pressed
// while the pointer holds it and is over it, highlighted while the pointer rests over it, disabled when it
// is not interactable (which also raises no click). Properties: "interactable", "normalColor",
// "highlightedColor", "pressedColor", "disabledColor".
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/UIEvent.h"

namespace plat::engine {

enum class UIButtonState { Normal, Highlighted, Pressed, Disabled };

class UIButton final : public Component {
public:
    bool interactable = true;
    Color normalColor = Color::white();
    Color highlightedColor{0.92f, 0.92f, 0.92f, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};

    UIEvent<> onClick;

    UIButtonState state() const;
    // The colour the button's image is multiplied by in its state.
    Color CurrentTint() const;

protected:
    void LoadProperties(const nlohmann::json& properties) override;

private:
    friend class UIEventSystem;
    bool hovered_ = false;
    bool held_ = false;  // pressed and the pointer over it
};

}  // namespace plat::engine
