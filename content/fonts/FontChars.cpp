// seekpix_fontchars: collects every character that the game's text sources use, so that the fonts can be
// subset to exactly those characters. Usage: seekpix_fontchars LIST_FILE OUTPUT_FILE, where LIST_FILE names
// one source file per line. Printable ASCII is always included, so numbers and names typed at run time
// (counters, the level editor) never fall outside the subset. JSON sources may write characters as \uXXXX
// escapes; those are decoded too, or a text written that way would render as missing glyphs.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "platform/engine/Utf8.h"

namespace {

using plat::engine::Utf8;

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Reads four hex digits at text[pos]; -1 when they are not there.
long Hex4(const std::string& text, std::size_t pos) {
    if (pos + 4 > text.size()) return -1;
    for (std::size_t i = pos; i < pos + 4; ++i)
        if (!IsHex(text[i])) return -1;
    return std::stol(text.substr(pos, 4), nullptr, 16);
}

void AddEscapes(const std::string& text, std::set<char32_t>& out) {
    for (std::size_t i = 0; i + 6 <= text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size() || text[i + 1] != 'u') continue;
        long hi = Hex4(text, i + 2);
        if (hi < 0) continue;
        if (hi >= 0xD800 && hi < 0xDC00 && i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') {
            long lo = Hex4(text, i + 8);
            if (lo >= 0xDC00 && lo < 0xE000) {
                out.insert(static_cast<char32_t>(0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00)));
                continue;
            }
        }
        if (hi >= 0x20 && (hi < 0xD800 || hi >= 0xE000)) out.insert(static_cast<char32_t>(hi));
    }
}

// Decodes UTF-8; malformed bytes (a binary file among the sources) are skipped rather than guessed at: a
// broken sequence is recognised by its bytes not being valid, unlike a U+FFFD written in a text.
void AddUtf8(const std::string& text, std::set<char32_t>& out) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const std::size_t used = Utf8::DecodeOne(bytes + i, text.size() - i, cp, true);
        const bool broken = cp == Utf8::ReplacementChar && !Utf8::IsValid(bytes + i, used);
        i += used;
        if (!broken && cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) out.insert(cp);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: seekpix_fontchars LIST_FILE OUTPUT_FILE\n";
        return 2;
    }
    std::set<char32_t> chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "seekpix_fontchars: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string path;
    while (std::getline(list, path)) {
        if (path.empty()) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "seekpix_fontchars: cannot read " << path << "\n";
            return 1;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        AddUtf8(text, chars);
        AddEscapes(text, chars);
    }
    std::string out;
    for (char32_t c : chars) Utf8::Append(out, c);
    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    if (!file) {
        std::cerr << "seekpix_fontchars: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
