#pragma once
// A one-line text entry widget. A press on it gives it the keyboard focus (one field at a time has it) and
// puts the caret at the end of its text; a press anywhere else, Return or Escape takes the focus away and
// raises onEndEdit with the text. While focused it takes the frame's typed text at the caret (control
// characters and broken UTF-8 left out), Backspace and Delete remove the character before or after the
// caret, the arrows, Home and End move the caret; a frame's keys act before its text. Every change raises
// onValueChanged. The caret blinks; it shows steadily for a moment after each key.
//
// The text is drawn left-aligned inside the rectangle less the padding, in textColor, or the placeholder
// in placeholderColor while the text is empty; its background is the UIImage of the same object.
// Properties: "text", "placeholder", "fontSize", "textColor", "placeholderColor", "caretColor", "padding",
// "characterLimit" (in characters; 0 for none).
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/widgets/UIEvent.h"

namespace plat::engine {

class UIInputField final : public Component {
public:
    static constexpr double CaretBlinkPeriod = 1.06;  // seconds: shown for the first half of each period
    static constexpr float CaretWidth = 3;

    std::string placeholder;
    int fontSize = 40;
    Color textColor = Color::black();
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    Color caretColor = Color::black();
    float padding = 16;
    int characterLimit = 0;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the character limit), puts the caret at its end and raises onValueChanged
    // when the text changed.
    void SetText(std::string_view utf8);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // The caret, in characters from the start of the text.
    int caretPosition() const { return caret_; }
    std::string TextBeforeCaret() const;
    bool CaretVisible() const;

protected:
    void LoadProperties(const nlohmann::json& properties) override;
    void OnDestroy() override;

private:
    friend class UIEventSystem;
    // The focused field's share of the frame's keyboard (the event system calls it).
    void ProcessKeyboard();
    void OnFocusChanged(bool focused);
    void Store(std::u32string text);

    std::u32string chars_;
    std::string text_;  // chars_ as UTF-8
    int caret_ = 0;
    double blinkStart_ = 0;
};

}  // namespace plat::engine
