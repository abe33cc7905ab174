/*
 * Reveals a text by raising the field's visible character count, holding the field only weakly.
 */
#include "platform/toolkit/TypingEffect.h"

#include "platform/toolkit/GTextField.h"

namespace plat::toolkit {

void TypingEffect::Start() {
    const auto field = field_.lock();
    if (!field) return;
    printed_ = 0;
    typing_ = true;
    field->SetVisibleCharacters(0);
}

bool TypingEffect::Print() {
    const auto field = field_.lock();
    if (!field || !typing_) return false;
    ++printed_;
    // With three characters, two calls return true; the third lifts the limit through Cancel and
    // returns false.
    if (printed_ >= field->characterCount()) {
        Cancel();
        return false;
    }
    field->SetVisibleCharacters(printed_);
    return true;
}

void TypingEffect::Cancel() {
    typing_ = false;
    if (const auto field = field_.lock()) field->SetVisibleCharacters(-1);
}

}  // namespace plat::toolkit
