/*
 * Keeps each font's file bytes and opens them lazily, caching one handle per size and boldness.
 * Lookups by character try the Latin font first, then the chosen CJK face, and coverage checks go
 * through the same cache. The set owns the handles: callers must not close them, and must drop
 * them once that font's bytes are replaced.
 */
#include "platform/backend/sdl/FontSet.h"

#include <fstream>
#include <iterator>

#include "platform/engine/Utf8.h"
#include "platform/engine/Exceptions.h"

namespace plat::sdl {

// Must run before TTF_Quit, since closing a font needs the library still up.
FontSet::~FontSet() {
    Close(latin_);
    for (auto& s : cjk_) Close(s);
}

void FontSet::Close(Source& source) {
    for (auto& [key, font] : source.opened) TTF_CloseFont(font);
    source.opened.clear();
}

void FontSet::SetLatin(std::vector<std::byte> bytes) {
    // Close first: open fonts still read from the old bytes, which the next line may free.
    Close(latin_);
    latin_.bytes = std::make_shared<std::vector<std::byte>>(std::move(bytes));
}

void FontSet::SetCjk(CjkFace face, std::vector<std::byte> bytes) {
    // The enum value is the array index, so a new face needs a larger cjk_.
    Source& s = cjk_[static_cast<int>(face)];
    Close(s);
    s.bytes = std::make_shared<std::vector<std::byte>>(std::move(bytes));
}

std::vector<std::byte> FontSet::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw plat::engine::IOException("cannot read font " + path);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> out(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) out[i] = static_cast<std::byte>(chars[i]);
    return out;
}

TTF_Font* FontSet::Open(Source& source, int size, bool bold) {
    if (!source.bytes || source.bytes->empty() || size <= 0) return nullptr;
    auto key = std::make_pair(size, bold);
    if (auto it = source.opened.find(key); it != source.opened.end()) return it->second;
    // The bytes outlive the font: they are freed only when the source is replaced or the set goes.
    SDL_RWops* rw = SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size()));
    // The 1 hands rw to SDL_ttf, which closes it even when opening fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font) {
        // HarfBuzz shapes each run; the script follows the characters, so accents and Hangul compose right.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failed open is stored as null too, so bad bytes are not parsed again on every call; Close
    // clears the entry when new bytes arrive.
    source.opened.emplace(key, font);
    return font;
}

TTF_Font* FontSet::Latin(int size, bool bold) { return Open(latin_, size, bold); }

TTF_Font* FontSet::Cjk(CjkFace face, int size, bool bold) { return Open(cjk_[static_cast<int>(face)], size, bold); }

TTF_Font* FontSet::For(char32_t cp, CjkFace face, int size, bool bold) {
    TTF_Font* latin = Latin(size, bold);
    if (latin && TTF_GlyphIsProvided32(latin, cp)) return latin;
    TTF_Font* cjk = Cjk(face, size, bold);
    if (cjk && TTF_GlyphIsProvided32(cjk, cp)) return cjk;
    // Null only when neither font opened.
    return latin ? latin : cjk;
}

bool FontSet::Covers(char32_t cp, CjkFace face) {
    TTF_Font* latin = Latin(ProbeSize, false);
    if (latin && TTF_GlyphIsProvided32(latin, cp)) return true;
    TTF_Font* cjk = Cjk(face, ProbeSize, false);
    return cjk && TTF_GlyphIsProvided32(cjk, cp);
}

std::vector<char32_t> FontSet::MissingGlyphs(const std::string& utf8, CjkFace face) {
    std::vector<char32_t> missing;
    for (char32_t cp : engine::Utf8::Decode(utf8)) {
        // Line breaks and spaces are layout, not glyphs.
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        // Repeated characters are listed each time, in text order.
        if (!Covers(cp, face)) missing.push_back(cp);
    }
    return missing;
}

}  // namespace plat::sdl
