/*
 * Edits one line of text held as code points in chars_, with text_ as the UTF-8 copy that
 * listeners and readers get. Both change only in Store, which raises no event, so its callers
 * place the caret and call onValueChanged themselves. ProcessKeyboard works on local copies and
 * commits them through Store. Ending the edit goes through UIEventSystem, and OnFocusChanged
 * raises onEndEdit when the focus leaves.
 */
#include "platform/engine/widgets/UIInputField.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/JsonProperties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/widgets/UIEventSystem.h"

namespace plat::engine {
namespace {

// Typed bytes that are not UTF-8, and control characters, are dropped: the field only ever holds one line
// of text.
std::u32string Decode(std::string_view utf8) {
    std::u32string chars;
    // A tab or line break is dropped, not turned into a space: "a", newline, "b" gives "ab". A
    // replacement character that was really typed goes too, since it can't be told from a decoding
    // failure.
    for (char32_t c : Utf8::Decode(utf8))
        if (c != Utf8::ReplacementChar && c >= 0x20 && c != 0x7F) chars.push_back(c);
    return chars;
}

std::string Encode(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) Utf8::Append(out, c);
    return out;
}

bool Pressed(KeyCode key) { return Input::GetKeyDown(key); }

}  // namespace

// The limit counts code points, not bytes, and a limit of 0 or less means none. With a limit of 3,
// "abcde" is kept as "abc" and a caret at 5 comes back to 3. The clamp keeps the caret valid as an
// index for TextBeforeCaret.
void UIInputField::Store(std::u32string chars) {
    if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit))
        chars.resize(static_cast<std::size_t>(characterLimit));
    chars_ = std::move(chars);
    text_ = Encode(chars_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(chars_.size()));
}

void UIInputField::SetText(std::string_view utf8) {
    // Copied because Store overwrites text_. The comparison sees the cut text: with a limit of 3
    // and "abc" held, setting "abcd" raises nothing.
    const std::string before = text_;
    Store(Decode(utf8));
    caret_ = static_cast<int>(chars_.size());
    if (text_ != before) onValueChanged.Invoke(text_);
}

bool UIInputField::isFocused() const { return UIEventSystem::focused() == this; }

void UIInputField::ActivateInputField() { UIEventSystem::SetFocus(this); }

void UIInputField::DeactivateInputField() {
    // Without the test, deactivating one field would take the focus from another.
    if (isFocused()) UIEventSystem::SetFocus(nullptr);
}

void UIInputField::OnFocusChanged(bool focused) {
    if (focused) {
        caret_ = static_cast<int>(chars_.size());
        blinkStart_ = Time::realtimeSinceStartup();
    } else {
        onEndEdit.Invoke(text_);
    }
}

std::string UIInputField::TextBeforeCaret() const {
    return Encode(std::u32string_view(chars_).substr(0, static_cast<std::size_t>(caret_)));
}

bool UIInputField::CaretVisible() const {
    if (!isFocused()) return false;
    // With a period of 1.06 the caret shows for 0.53 seconds and hides for 0.53: at t = 1.2 the
    // remainder is 0.14, so it shows.
    const double t = Time::realtimeSinceStartup() - blinkStart_;
    return t < 0 || std::fmod(t, CaretBlinkPeriod) < CaretBlinkPeriod / 2;
}

void UIInputField::ProcessKeyboard() {
    const bool submit = Pressed(KeyCode::Return) || Pressed(KeyCode::KeypadEnter);
    const bool cancel = Pressed(KeyCode::Escape);
    const std::u32string typed = Decode(Input::inputString());
    const bool edits = Pressed(KeyCode::Backspace) || Pressed(KeyCode::Delete) || Pressed(KeyCode::LeftArrow) ||
                       Pressed(KeyCode::RightArrow) || Pressed(KeyCode::Home) || Pressed(KeyCode::End);
    // A frame without relevant keys must leave blinkStart_ alone, or the caret would never blink.
    if (!submit && !cancel && !edits && typed.empty()) return;
    blinkStart_ = Time::realtimeSinceStartup();

    // The keys of a frame act before its text: a key's press arrives before the character it types.
    std::u32string chars = chars_;
    int caret = caret_;
    // In "abc" with the caret at 2, Backspace moves it to 1 and erases "b"; an "x" typed in the
    // same frame then gives "axc" with the caret at 2.
    if (Pressed(KeyCode::Backspace) && caret > 0) chars.erase(static_cast<std::size_t>(--caret), 1);
    if (Pressed(KeyCode::Delete) && caret < static_cast<int>(chars.size())) chars.erase(static_cast<std::size_t>(caret), 1);
    if (Pressed(KeyCode::LeftArrow)) caret = std::max(0, caret - 1);
    if (Pressed(KeyCode::RightArrow)) caret = std::min(static_cast<int>(chars.size()), caret + 1);
    if (Pressed(KeyCode::Home)) caret = 0;
    if (Pressed(KeyCode::End)) caret = static_cast<int>(chars.size());
    for (char32_t c : typed) {
        // At the limit the rest of the typed text is dropped; characters after the caret are not
        // pushed out.
        if (characterLimit > 0 && chars.size() >= static_cast<std::size_t>(characterLimit)) break;
        chars.insert(static_cast<std::size_t>(caret++), 1, c);
    }
    // Must be worked out before Store, which takes chars and overwrites chars_.
    const bool changed = chars != chars_;
    Store(std::move(chars));
    // Store clamped the old caret, so the new one is set here, before listeners run and may read
    // it.
    caret_ = std::clamp(caret, 0, static_cast<int>(chars_.size()));
    if (changed) onValueChanged.Invoke(text_);
    // Comes last, so the final change is reported before the edit ends. Escape keeps the text as
    // typed.
    if (submit || cancel) DeactivateInputField();
}

void UIInputField::OnDestroy() {
    // A destroyed field must not keep the focus: the next press or key would reach nothing.
    if (isFocused()) UIEventSystem::ClearFocusWithoutEvents();
}

void UIInputField::LoadProperties(const nlohmann::json& p) {
    std::string initial;
    JsonProperties::Read(p, "text", initial);
    JsonProperties::Read(p, "placeholder", placeholder);
    JsonProperties::Read(p, "fontSize", fontSize);
    JsonProperties::Read(p, "textColor", textColor);
    JsonProperties::Read(p, "placeholderColor", placeholderColor);
    JsonProperties::Read(p, "caretColor", caretColor);
    JsonProperties::Read(p, "padding", padding);
    JsonProperties::Read(p, "characterLimit", characterLimit);
    // Stored after "characterLimit" is read, so the initial text is cut to it. Going through Store
    // and not SetText means loading raises no onValueChanged.
    Store(Decode(initial));
    caret_ = static_cast<int>(chars_.size());
}

}  // namespace plat::engine
