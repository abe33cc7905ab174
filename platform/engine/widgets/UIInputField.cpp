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

// Typed bytes that are not UTF-8 are dropped, so the field can only ever hold text.
std::u32string Decode(std::string_view utf8) {
    std::u32string chars;
    for (char32_t c : DecodeUtf8(utf8))
        if (c != 0xFFFD) chars.push_back(c);
    return chars;
}

std::string Encode(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

}  // namespace

void UIInputField::Store(std::u32string chars) {
    if (characterLimit > 0 && chars.size() > static_cast<std::size_t>(characterLimit))
        chars.resize(static_cast<std::size_t>(characterLimit));
    chars_ = std::move(chars);
    text_ = Encode(chars_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(chars_.size()));
}

void UIInputField::SetText(std::string_view utf8) {
    const std::string before = text_;
    Store(Decode(utf8));
    caret_ = static_cast<int>(chars_.size());
    if (text_ != before) onValueChanged.Invoke(text_);
}

bool UIInputField::isFocused() const { return UIEventSystem::focused() == this; }

void UIInputField::ActivateInputField() { UIEventSystem::SetFocus(this); }

void UIInputField::DeactivateInputField() {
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
    const double t = Time::realtimeSinceStartup() - blinkStart_;
    return t < 0 || std::fmod(t, CaretBlinkPeriod) < CaretBlinkPeriod / 2;
}

void UIInputField::ProcessKeyboard() {
    const std::string& typed = Input::inputString();
    const bool anyKey = !typed.empty() || Input::GetKeyDown(KeyCode::Delete) || Input::GetKeyDown(KeyCode::LeftArrow) ||
                        Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::Home) ||
                        Input::GetKeyDown(KeyCode::End) || Input::GetKeyDown(KeyCode::Escape);
    if (!anyKey) return;
    blinkStart_ = Time::realtimeSinceStartup();

    std::u32string chars = chars_;
    int caret = caret_;
    bool submit = false;
    for (char32_t c : Decode(typed)) {
        if (c == U'\b') {
            if (caret > 0) chars.erase(static_cast<std::size_t>(--caret), 1);
        } else if (c == U'\n' || c == U'\r') {
            submit = true;  // what was typed after Return in the same frame belongs to no edit
            break;
        } else if (c >= 0x20 && (characterLimit <= 0 || chars.size() < static_cast<std::size_t>(characterLimit))) {
            chars.insert(static_cast<std::size_t>(caret++), 1, c);
        }
    }
    if (!submit) {
        const int size = static_cast<int>(chars.size());
        if (Input::GetKeyDown(KeyCode::Delete) && caret < size) chars.erase(static_cast<std::size_t>(caret), 1);
        if (Input::GetKeyDown(KeyCode::LeftArrow)) caret = std::max(0, caret - 1);
        if (Input::GetKeyDown(KeyCode::RightArrow)) caret = std::min(static_cast<int>(chars.size()), caret + 1);
        if (Input::GetKeyDown(KeyCode::Home)) caret = 0;
        if (Input::GetKeyDown(KeyCode::End)) caret = static_cast<int>(chars.size());
    }
    const bool changed = chars != chars_;
    Store(std::move(chars));
    caret_ = std::clamp(caret, 0, static_cast<int>(chars_.size()));
    if (changed) onValueChanged.Invoke(text_);
    if (submit || Input::GetKeyDown(KeyCode::Escape)) DeactivateInputField();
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
    Store(Decode(initial));
    caret_ = static_cast<int>(chars_.size());
}

}  // namespace plat::engine
