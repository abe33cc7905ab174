/*
 * Stores UTF-8 text and cuts it for display by counting the bytes that start a code point.
 */
#include "platform/toolkit/GTextField.h"

#include <algorithm>

namespace plat::toolkit {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

void GTextField::SetText(std::string text) {
    text_ = std::move(text);
    // New text drops any earlier typing limit, so set the limit after the text.
    visibleCharacters_ = -1;
}

int GTextField::characterCount() const {
    return static_cast<int>(std::count_if(text_.begin(), text_.end(),
                                          [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

std::string GTextField::displayText() const {
    std::string out;
    if (visibleCharacters_ < 0) {
        out = text_;
    } else {
        int seen = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const auto c = static_cast<unsigned char>(text_[i]);
            // Only lead bytes are counted, so the cut never splits a character: with a limit of 1,
            // "éa" keeps both bytes of é and stops at a.
            if (!IsContinuation(c) && seen++ == visibleCharacters_) break;
            out.push_back(text_[i]);
        }
    }
    if (singleLine) std::replace(out.begin(), out.end(), '\n', ' ');
    return out;
}

}  // namespace plat::toolkit
