// Texts: every language's sample renders without missing glyphs with the build's subset fonts, the
// coverage check itself notices a character no font has, layout wraps and falls back per character, and the
// text cache renders a text once and lets go of idle ones.
#include <gtest/gtest.h>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/TextCache.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "fixtures/sdl/TestScene.h"

namespace plat::sdl::test {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override { LoadSubsetFonts(fonts_, SEEKPIX_FONT_DIR); }
    SdlLibraries libraries_;
    FontSet fonts_;
};

TEST_F(TextTest, EveryLanguageRendersWithoutMissingGlyphs) {
    auto texts = LanguageTexts(SEEKPIX_SOURCE_DIR);
    ASSERT_EQ(texts.size(), 10u);
    TextRenderer renderer(fonts_);
    for (const LanguageText& t : texts) {
        auto missing = fonts_.MissingGlyphs(t.text, FaceFor(t.code));
        std::string list;
        for (char32_t c : missing) list += " U+" + std::to_string(static_cast<unsigned>(c));
        EXPECT_TRUE(missing.empty()) << t.code << " lacks" << list;
        TextStyle style;
        style.face = FaceFor(t.code);
        SDL_Surface* s = renderer.Render(t.text, style);
        ASSERT_NE(s, nullptr) << t.code;
        EXPECT_GT(s->w, 100) << t.code;
        SDL_FreeSurface(s);
    }
}

TEST_F(TextTest, CoverageCheckFindsCharactersNoFontHas) {
    // A Han character and an emoji that the game's texts never use, so the subsets do not carry them.
    auto missing = fonts_.MissingGlyphs("ok \xE9\xBE\x98 \xF0\x9F\x98\x80", CjkFace::Chinese);
    EXPECT_EQ(missing, (std::vector<char32_t>{0x9F98, 0x1F600}));
}

TEST_F(TextTest, CjkCharactersFallBackToTheFaceOfTheLanguage) {
    TTF_Font* latin = fonts_.Latin(20, false);
    EXPECT_EQ(fonts_.For(U'A', CjkFace::Japanese, 20, false), latin);
    EXPECT_EQ(fonts_.For(U'\u3088', CjkFace::Japanese, 20, false), fonts_.Cjk(CjkFace::Japanese, 20, false));
    EXPECT_EQ(fonts_.For(U'\uC228', CjkFace::Korean, 20, false), fonts_.Cjk(CjkFace::Korean, 20, false));
    // Accented Latin stays with the Latin font.
    EXPECT_EQ(fonts_.For(U'\u1EC7', CjkFace::Chinese, 20, false), latin);
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    TextRenderer renderer(fonts_);
    TextStyle style;
    style.size = 20;
    auto one = renderer.Measure("word", style);
    style.wrapWidth = one.width * 3;
    struct Case {
        const char* text;
        int lines;
    } cases[] = {
        {"word word word word word word", 3},  // two words fit a line each time
        {"word\nword", 2},                       // a line break always breaks
        {"", 0},
    };
    for (const Case& c : cases) {
        auto size = renderer.Measure(c.text, style);
        auto line = renderer.Measure("word", style);
        EXPECT_EQ(c.lines == 0 ? 0 : size.height / line.height, c.lines) << c.text;
        EXPECT_LE(size.width, style.wrapWidth) << c.text;
    }
    // Ten Han characters with room for about four: no spaces, yet the text breaks into lines.
    std::string han;
    for (int i = 0; i < 10; ++i) han += "\xE6\x89\xBE";  // the same character of the sample texts
    TextStyle cjk = style;
    cjk.wrapWidth = 4 * cjk.size + cjk.size / 2;
    auto size = renderer.Measure(han, cjk);
    auto line = renderer.Measure("\xE6\x89\xBE", cjk);
    EXPECT_EQ(size.height / line.height, 3);
}

// Where a line breaks in the languages whose rules differ from English: Korean between words, at spaces; no
// line starts with closing punctuation, neither a Japanese full stop nor a French "!" set after its space.
// Each text is given room for all but its last piece, so the old rules would put that piece alone on line 2.
TEST_F(TextTest, KoreanBreaksAtSpacesAndNoLineStartsWithClosingPunctuation) {
    TextRenderer renderer(fonts_);
    TextStyle style;
    style.size = 20;
    struct Case {
        const char* text;
        const char* room;   // the wrap width is this text's width
        const char* line1;  // the lines it must give
        const char* line2;
    } cases[] = {
        {"\xEC\xB0\xBE\xEC\x9D\x84 \xEC\x88\x98 \xEC\x9E\x88\xEB\x82\x98\xEC\x9A\x94",  // 찾을 수 있나요
         "\xEC\xB0\xBE\xEC\x9D\x84 \xEC\x88\x98 \xEC\x9E\x88\xEB\x82\x98",                  // 찾을 수 있나
         "\xEC\xB0\xBE\xEC\x9D\x84 \xEC\x88\x98", "\xEC\x9E\x88\xEB\x82\x98\xEC\x9A\x94"},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x80\x82",  // あいうえ。
         "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88",                  // あいうえ
         "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", "\xE3\x81\x88\xE3\x80\x82"},
        {"On y va !", "On y va", "On y", "va !"},
    };
    for (const Case& c : cases) {
        TextStyle wrapped = style;
        wrapped.wrapWidth = renderer.Measure(c.room, style).width;
        const auto size = renderer.Measure(c.text, wrapped);
        const auto line = renderer.Measure(c.line1, style);
        EXPECT_EQ(size.height, renderer.Measure(std::string(c.line1) + "\n" + c.line2, style).height) << c.text;
        EXPECT_EQ(size.width, std::max(line.width, renderer.Measure(c.line2, style).width)) << c.text;
    }
}

// A typed part is set on the lines of the whole text: a word half typed at the end of a full line already
// stands on the next line, and the characters not yet typed take no room.
TEST_F(TextTest, TypedPartKeepsTheLinesOfTheWholeText) {
    TextRenderer renderer(fonts_);
    TextStyle style;
    style.size = 20;
    const auto word = renderer.Measure("word", style);
    style.wrapWidth = word.width * 2 + word.width / 2;  // two words a line
    const std::string text = "word word longer\nend";
    struct Case {
        int visible;
        int lines;
        const char* sameAs;  // the text that, untyped and unwrapped, is as wide as the longest line
    } cases[] = {
        {-1, 3, "word word"},
        {12, 2, "word word"},  // "lon" of "longer" stands on the second line, as the whole word will
        {4, 1, "word"},
    };
    for (const Case& c : cases) {
        TextStyle typed = style;
        typed.visibleCharacters = c.visible;
        const auto size = renderer.Measure(text, typed);
        EXPECT_EQ(size.height / word.height, c.lines) << c.visible;
        TextStyle plain;
        plain.size = style.size;
        EXPECT_EQ(size.width, renderer.Measure(c.sameAs, plain).width) << c.visible;
    }
}

TEST_F(TextTest, CacheRendersOnceAndDropsIdleTexts) {
    OffscreenCanvas canvas(64, 64);
    TextRenderer renderer(fonts_);
    TextCache cache(canvas.Renderer(), renderer);
    TextStyle style;
    auto first = cache.Get("Gold 30", style);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(cache.Get("Gold 30", style).texture, first.texture);
    TextStyle bigger = style;
    bigger.size += 2;
    EXPECT_NE(cache.Get("Gold 30", bigger).texture, first.texture);
    EXPECT_EQ(cache.Renders(), 2u);

    // A text asked for every frame stays; one not asked for goes after the idle limit.
    for (std::uint64_t f = 0; f <= TextCache::MaxIdleFrames; ++f) {
        cache.Get("Gold 30", style);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Renders(), 2u);

    cache.SetEnabled(false);
    cache.Get("Gold 30", style);
    cache.Get("Gold 30", style);
    EXPECT_EQ(cache.Renders(), 4u);
    cache.EndFrame();
    EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace
}  // namespace plat::sdl::test
