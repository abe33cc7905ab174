#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat::sdl {

// Which CJK face the fallback uses: Han characters differ in shape between the three, so the face follows
// the language being shown. Latin-script languages fall back to the Chinese face.
enum class CjkFace { Chinese, Japanese, Korean };

// The game's fonts: one Latin font and one font per CJK face, given as file bytes (the subset fonts from
// the UI resource bundle) and opened at each size on first use. A character the Latin font lacks is drawn
// with the CJK face, character by character.
class FontSet {
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    void SetLatin(std::vector<std::byte> bytes);
    void SetCjk(CjkFace face, std::vector<std::byte> bytes);
    // Reads a font file; throws IOException when it cannot be read.
    static std::vector<std::byte> ReadFile(const std::string& path);

    // Fonts at a pixel size; null when that font was never given or does not parse.
    TTF_Font* Latin(int size, bool bold);
    TTF_Font* Cjk(CjkFace face, int size, bool bold);
    // The font that draws this character: Latin when it has the glyph, else the CJK face when it has it,
    // else the Latin font (which then draws its missing-glyph box).
    TTF_Font* For(char32_t cp, CjkFace face, int size, bool bold);
    bool Covers(char32_t cp, CjkFace face);
    // Characters of the text that no font of the set can draw.
    std::vector<char32_t> MissingGlyphs(const std::string& utf8, CjkFace face);

private:
    struct Source {
        std::shared_ptr<std::vector<std::byte>> bytes;
        std::map<std::pair<int, bool>, TTF_Font*> opened;
    };
    TTF_Font* Open(Source& source, int size, bool bold);
    static void Close(Source& source);

    // Coverage probes use one size; glyph presence does not depend on it.
    static constexpr int ProbeSize = 16;

    Source latin_;
    Source cjk_[3];
};

}  // namespace plat::sdl
