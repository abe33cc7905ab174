#include "platform/engine/Utf8.h"

#include <cstring>

namespace plat::engine {

namespace {

// Expected length of a sequence from its lead byte; 0 for a byte that cannot start one.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The allowed range of the second byte, which rules out overlong forms, surrogates and values past U+10FFFF.
bool SecondByteOk(std::uint8_t lead, std::uint8_t second) {
    if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
    if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
    if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
    return second >= 0x80 && second <= 0xBF;
}

}  // namespace

std::size_t Utf8::DecodeOne(const std::uint8_t* bytes, std::size_t count, char32_t& out, bool complete) {
    if (count == 0) return 0;
    const std::uint8_t lead = bytes[0];
    const std::size_t length = SequenceLength(lead);
    if (length == 1) {
        out = lead;
        return 1;
    }
    if (length == 0) {
        out = ReplacementChar;
        return 1;
    }
    // Check each continuation byte that is present. A broken sequence is replaced as one unit: the lead byte
    // and the continuation bytes that fit it give a single U+FFFD, and the byte that broke it starts afresh,
    // so a cut character reads as one replacement and the text after it keeps every character.
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= count) {
            if (!complete) return 0;
            out = ReplacementChar;
            return i;
        }
        const bool ok = i == 1 ? SecondByteOk(lead, bytes[1]) : (bytes[i] & 0xC0) == 0x80;
        if (!ok) {
            out = ReplacementChar;
            return i;
        }
    }
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (bytes[i] & 0x3F);
    out = cp;
    return length;
}

bool Utf8::IsValid(const std::uint8_t* bytes, std::size_t count) {
    std::size_t i = 0;
    while (i < count) {
        // Runs of ASCII, the bulk of most texts, are checked eight bytes at a time.
        if (count - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const std::uint8_t lead = bytes[i];
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || count - i < length) return false;
        if (length > 1 && !SecondByteOk(lead, bytes[i + 1])) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        i += DecodeOne(bytes + i, text.size() - i, cp, true);
        out.push_back(cp);
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = ReplacementChar;  // a lone surrogate has no UTF-8 form
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        if (cp > 0x10FFFF) cp = ReplacementChar;
        if (cp == ReplacementChar) return Append(out, cp);
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        i += DecodeOne(bytes + i, text.size() - i, cp, true);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        Append(out, cp);
    }
    return out;
}

}  // namespace plat::engine
