#include "platform/backend/sdl/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "platform/backend/sdl/SdlError.h"
#include "platform/backend/sdl/TextAudit.h"
#include "platform/engine/Utf8.h"

namespace plat::sdl {
namespace {

// Characters after which a line may break even without a space: Chinese and Japanese have no spaces between
// words. Korean has them, so its syllables stay together and its lines break at spaces as Latin ones do.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x303F);
}

// Characters that never start a line (closing punctuation, the prolonged-sound mark, small kana): they stay
// with the character before them, as a reader of Chinese or Japanese expects.
bool NeverStartsALine(char32_t cp) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー」』）］｝〉》】〕〗〙〛’”‰℃々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"!),.:;?]}%";
    return kClosing.find(cp) != std::u32string_view::npos;
}

}  // namespace

std::vector<TextRenderer::Run> TextRenderer::Runs(const std::u32string& chars, const TextStyle& style) {
    std::vector<Run> runs;
    for (char32_t cp : chars) {
        TTF_Font* font = fonts_.For(cp, style.face, style.size, style.bold);
        if (!font) continue;
        if (runs.empty() || runs.back().font != font) runs.push_back(Run{font, {}});
        engine::Utf8::Append(runs.back().text, cp);
    }
    return runs;
}

int TextRenderer::Width(const std::vector<Run>& runs) {
    int total = 0;
    for (const Run& r : runs) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

std::vector<TextRenderer::Line> TextRenderer::Layout(std::string_view utf8, const TextStyle& style) {
    std::vector<Line> lines;
    std::u32string current;
    std::vector<char32_t> missing;
    std::size_t currentStart = 0;  // the index in the text of current's first character
    bool cut = false;              // the visible characters ended: no further line is drawn
    auto flush = [&](std::u32string& chars) {
        if (style.visibleCharacters >= 0 && !cut) {
            const auto visible = static_cast<std::size_t>(style.visibleCharacters);
            if (currentStart >= visible && !lines.empty()) cut = true;
            else if (currentStart + chars.size() > visible) chars.resize(visible > currentStart ? visible - currentStart : 0);
        }
        // Trailing spaces at a wrap point take no room on the line.
        while (!chars.empty() && chars.back() == U' ') chars.pop_back();
        for (char32_t cp : chars)
            if (!fonts_.Covers(cp, style.face)) missing.push_back(cp);
        if (!cut) {
            Line line;
            line.runs = Runs(chars, style);
            line.width = Width(line.runs);
            lines.push_back(std::move(line));
        }
        chars.clear();
    };
    std::vector<char32_t> all = engine::Utf8::Decode(utf8);
    std::size_t i = 0;
    while (i <= all.size()) {
        if (i == all.size() || all[i] == U'\n') {
            flush(current);
            ++i;
            currentStart = i;
            continue;
        }
        if (all[i] == U'\r') {
            ++i;
            if (current.empty()) currentStart = i;
            continue;
        }
        // The next unit that stays together: a word with its trailing spaces, or one Chinese or Japanese
        // character, each with the punctuation that may not start the next line.
        std::size_t end = i + 1;
        if (!BreaksAnywhere(all[i])) {
            while (end < all.size() && all[end] != U'\n' && all[end] != U' ' && !BreaksAnywhere(all[end])) ++end;
        }
        // French sets a space before its ! ? : ; which must not start a line either.
        while (true) {
            while (end < all.size() && NeverStartsALine(all[end])) ++end;
            std::size_t next = end;
            while (next < all.size() && all[next] == U' ') ++next;
            const bool punctuationAfterSpace = next > end && next < all.size() && NeverStartsALine(all[next]);
            end = next;
            if (!punctuationAfterSpace) break;
        }
        std::u32string unit(all.begin() + static_cast<std::ptrdiff_t>(i), all.begin() + static_cast<std::ptrdiff_t>(end));
        if (style.wrapWidth > 0 && !current.empty()) {
            std::u32string trial = current + unit;
            while (!trial.empty() && trial.back() == U' ') trial.pop_back();
            if (Width(Runs(trial, style)) > style.wrapWidth) {
                flush(current);
                currentStart = i;
            }
        }
        current += unit;
        i = end;
    }
    if (!missing.empty()) TextAudit::NoteMissingGlyphs(std::string(utf8), missing);
    return lines;
}

void TextRenderer::Metrics(const TextStyle& style, int& ascent, int& lineHeight) {
    // Every line gets the room of both fonts, so a line with a CJK character is not taller than its
    // neighbours and mixed lines keep a steady rhythm.
    int asc = 0, desc = 0;
    for (TTF_Font* f : {fonts_.Latin(style.size, style.bold), fonts_.Cjk(style.face, style.size, style.bold)}) {
        if (!f) continue;
        asc = std::max(asc, TTF_FontAscent(f));
        desc = std::min(desc, TTF_FontDescent(f));
    }
    ascent = asc;
    lineHeight = asc - desc;
}

TextRenderer::Size TextRenderer::Measure(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return {};
    auto lines = Layout(utf8, style);
    int ascent = 0, lineHeight = 0;
    Metrics(style, ascent, lineHeight);
    Size s;
    for (const Line& l : lines) s.width = std::max(s.width, l.width);
    int n = static_cast<int>(lines.size());
    s.height = n * lineHeight + std::max(0, n - 1) * style.lineSpacing;
    return s;
}

SDL_Surface* TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    auto lines = Layout(utf8, style);
    int ascent = 0, lineHeight = 0;
    Metrics(style, ascent, lineHeight);
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    int n = static_cast<int>(lines.size());
    int height = n * lineHeight + std::max(0, n - 1) * style.lineSpacing;
    if (width <= 0 || height <= 0) return nullptr;

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) ThrowSdlError("SDL_CreateRGBSurfaceWithFormat");
    // Transparent white: blending white glyphs onto it keeps the colour white and only builds up alpha, so
    // the edges are not darkened when the texture is tinted later.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (const Line& line : lines) {
        int x = style.align == TextAlign::Left     ? 0
                : style.align == TextAlign::Center ? (width - line.width) / 2
                                                   : width - line.width;
        for (const Run& run : line.runs) {
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_Rect at{x, y + ascent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, out, &at);
            int w = 0, h = 0;
            TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
            x += w;
            SDL_FreeSurface(glyphs);
        }
        y += lineHeight + style.lineSpacing;
    }
    return out;
}

}  // namespace plat::sdl
