// The software renderer's cheaper paths (a fill for a part of one colour, a copy of the scaled pixels, no
// blending at full alpha, translucent fills and copies blended into the canvas by the painter itself) must
// leave exactly the pixels that the renderer's own blended draw leaves: each case is drawn through the
// painter and, on a second canvas, straight through SDL with blending, over the same patterned background
// (translucent, so that the alpha channel's arithmetic shows too), for several frames (a scaled copy is made
// on the second).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/backend/sdl/OffscreenCanvas.h"
#include "platform/backend/sdl/Painter.h"
#include "platform/backend/sdl/ScaledCopies.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/TextureFacts.h"

namespace plat::sdl {
namespace {

// The width and height of the canvases whose pixels are compared. SamePixels walks Side rows of
// Side * 4 bytes, so a canvas given to it must be exactly this size. Several cases reach past 160
// on purpose, to have the painter cut what falls outside.
constexpr int Side = 160;

// The alpha is what tells the kinds apart: Noise and OneColour have 255 throughout, the two
// translucent kinds 140. MixedAlpha repeats 0, 255 and an odd level up to 127 over every three
// columns, while AlphaRuns changes at columns 13 and 26.
enum class Pixels { Noise, OneColour, TranslucentOneColour, TranslucentNoise, MixedAlpha, AlphaRuns };

// A texture of 40 x 30 pixels made as the game makes them, its facts recorded.
struct TestTexture {
    SDL_Texture* texture = nullptr;
    // The texture belongs to the renderer passed in, and destroying a renderer destroys its
    // textures too. Declare a TestTexture after its canvas, so that it goes first.
    TestTexture(SDL_Renderer* renderer, Uint32 format, Pixels kind, SDL_ScaleMode mode = SDL_ScaleModeNearest) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, format);
        // The seed is fixed, so two textures made with the same format and kind hold the same
        // pixels. The comparison between the two canvases rests on that.
        std::uint32_t seed = 7;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // The unsigned product wraps at 32 bits, as this generator needs. The low bits of
                // such a sequence repeat quickly, so the value is taken from bits 16 to 23.
                seed = seed * 1103515245u + 12345u;
                const auto v = static_cast<Uint8>(seed >> 16);
                const bool noise = kind == Pixels::Noise || kind == Pixels::TranslucentNoise;
                const bool translucent = kind == Pixels::TranslucentOneColour || kind == Pixels::TranslucentNoise;
                // Mixed alpha: clear, opaque and every level between, side by side.
                // Alpha runs: clear, then opaque, then every level, as art's edges run.
                const Uint8 alpha = kind == Pixels::MixedAlpha ? (x % 3 == 0 ? 0 : x % 3 == 1 ? 255 : static_cast<Uint8>(v >> 1) | 1)
                                    : kind == Pixels::AlphaRuns ? (x < 13 ? 0 : x < 26 ? 255 : static_cast<Uint8>(v))
                                    : translucent                  ? 140
                                                                   : 255;
                const bool varied = noise || kind == Pixels::MixedAlpha || kind == Pixels::AlphaRuns;
                // The kinds of one colour get 200, 90, 40, which the TextureFacts test expects
                // back. For the others the second channel is cut to eight bits: v = 100 gives 300,
                // stored as 44. A format without an alpha channel, such as RGB888, drops the alpha
                // given here.
                const Uint32 p = SDL_MapRGBA(s->format, varied ? v : 200, varied ? static_cast<Uint8>(v * 3) : 90,
                                             varied ? static_cast<Uint8>(v ^ 0x5a) : 40, alpha);
                // The pitch counts bytes and may include padding, so the row offset is added
                // before the cast to 32-bit pixels.
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = p;
            }
        texture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_SetTextureScaleMode(texture, mode);
        // The facts come from the surface's pixels, so this has to run before the surface is
        // freed.
        TextureFacts::Record(texture, s);
        SDL_FreeSurface(s);
    }
    // The facts are looked up by the texture's address, which SDL may hand out again after the
    // destroy. Forgetting them first keeps a later texture from meeting stale facts.
    ~TestTexture() {
        TextureFacts::Forget(texture);
        SDL_DestroyTexture(texture);
    }
};

// Overwrites the whole canvas, so nothing from an earlier frame remains to be blended over. The
// channels change at different rates with x and y, so a draw that is one pixel off shows up. At
// (10, 5) the bytes from the top one down are 35, 70, 25 and 15.
void Background(OffscreenCanvas& canvas) {
    SDL_Surface* s = canvas.Surface();
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                static_cast<Uint32>((x * 3 + y) & 255) << 24 | static_cast<Uint32>((x * 7) & 255) << 16 | static_cast<Uint32>((y * 5) & 255) << 8 |
                static_cast<Uint32>((x + y) & 255);
}

// Compares exactly, alpha included and with no tolerance. It goes row by row because the bytes
// between the end of a row and the pitch are not pixels and may differ.
bool SamePixels(OffscreenCanvas& a, OffscreenCanvas& b) {
    for (int y = 0; y < Side; ++y)
        if (std::memcmp(static_cast<Uint8*>(a.Surface()->pixels) + y * a.Surface()->pitch,
                        static_cast<Uint8*>(b.Surface()->pixels) + y * b.Surface()->pitch, Side * 4) != 0)
            return false;
    return true;
}

// The source is in texture pixels and stays within the 40 x 30 texture. The destination is in
// canvas pixels and may be fractional, negative or outside the canvas. Tint components run from 0
// to 1.
struct Case {
    const char* name;
    Uint32 format;
    Pixels pixels;
    SDL_Rect source;
    engine::Rect dest;
    engine::Color tint;
    bool clip;  // drawn under a clip that cuts it
};

TEST(CheapDraw, LeavesThePixelsOfTheBlendedDraw) {
    // Declared first so that it is destroyed last, after the canvases and textures that use SDL.
    SdlLibraries libraries;
    const engine::Color white{1, 1, 1, 1};
    // A case counts as unscaled when source and destination have equal sizes, even at a fractional
    // position such as 17.8. Two cases must draw nothing: one starts at x = 170, right of the
    // 160-pixel canvas, and one starts at (110, 100), past the clip's end at (100, 85).
    const Case cases[] = {
        {"opaque picture scaled up", SDL_PIXELFORMAT_RGB888, Pixels::Noise, {0, 0, 40, 30}, {10.6f, 5.2f, 97.3f, 61.9f}, white, false},
        {"opaque picture scaled down", SDL_PIXELFORMAT_RGB888, Pixels::Noise, {3, 2, 30, 25}, {20, 20, 17.5f, 11.2f}, white, false},
        {"opaque picture past the edge", SDL_PIXELFORMAT_ABGR8888, Pixels::Noise, {0, 0, 40, 30}, {-13.4f, 100, 120, 90}, white, false},
        {"opaque picture tinted", SDL_PIXELFORMAT_ABGR8888, Pixels::Noise, {0, 0, 40, 30}, {0, 0, 150, 70}, {0.8f, 0.5f, 0.3f, 1}, false},
        {"opaque picture clipped", SDL_PIXELFORMAT_ABGR8888, Pixels::Noise, {0, 0, 40, 30}, {5, 5, 150, 150}, white, true},
        {"opaque picture faded", SDL_PIXELFORMAT_ABGR8888, Pixels::Noise, {0, 0, 40, 30}, {5, 5, 150, 150}, {1, 1, 1, 0.6f}, false},
        {"one colour stretched", SDL_PIXELFORMAT_ABGR8888, Pixels::OneColour, {4, 4, 20, 20}, {3.3f, 7.7f, 140.2f, 90.9f}, white, false},
        {"one colour unscaled, tinted", SDL_PIXELFORMAT_ABGR8888, Pixels::OneColour, {4, 4, 20, 20}, {30, 30, 20, 20}, {0.5f, 0.9f, 1, 1}, false},
        {"translucent colour stretched", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentOneColour, {0, 0, 40, 30}, {1, 2, 150, 120}, {1, 0.4f, 1, 0.7f}, false},
        {"translucent colour clipped", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentOneColour, {0, 0, 40, 30}, {1, 2, 150, 120}, white, true},
        {"translucent colour past the edge", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentOneColour, {0, 0, 40, 30}, {-20.5f, -3, 150, 120}, white, false},
        {"translucent colour unscaled", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentOneColour, {0, 0, 40, 30}, {9, 9, 40, 30}, white, false},
        {"translucent picture stretched", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentNoise, {0, 0, 40, 30}, {9, 9, 100, 80}, white, false},
        {"translucent picture tinted and faded", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentNoise, {2, 1, 33, 27}, {9.9f, 9.1f, 101.3f, 77}, {0.3f, 1, 0.6f, 0.45f}, false},
        {"translucent picture clipped", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentNoise, {0, 0, 40, 30}, {9, 9, 100, 80}, white, true},
        {"translucent picture past the edge", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentNoise, {0, 0, 40, 30}, {90, 100, 100, 80}, white, false},
        {"mixed alpha unscaled", SDL_PIXELFORMAT_ABGR8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {17.8f, 3.1f, 40, 30}, white, false},
        {"mixed alpha unscaled, part, clipped", SDL_PIXELFORMAT_ABGR8888, Pixels::MixedAlpha, {5, 3, 31, 22}, {20, 20, 31, 22}, white, true},
        {"mixed alpha unscaled past the edge", SDL_PIXELFORMAT_ABGR8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {-11, 140, 40, 30}, white, false},
        {"translucent picture beyond the edge", SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentNoise, {0, 0, 40, 30}, {170, 20, 100, 80}, white, false},
        {"opaque picture outside the clip", SDL_PIXELFORMAT_RGB888, Pixels::Noise, {0, 0, 40, 30}, {110, 100, 45, 45}, white, true},
        {"mixed alpha unscaled, tinted", SDL_PIXELFORMAT_ABGR8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {17, 3, 40, 30}, {0.9f, 0.35f, 0.6f, 1}, false},
        {"mixed alpha unscaled, faded", SDL_PIXELFORMAT_ABGR8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {17, 3, 40, 30}, {1, 1, 1, 0.55f}, false},
        {"ARGB mixed alpha unscaled", SDL_PIXELFORMAT_ARGB8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {60.7f, 80.2f, 40, 30}, white, false},
        {"ARGB mixed alpha unscaled, tinted, clipped", SDL_PIXELFORMAT_ARGB8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {40, 40, 40, 30}, {0.4f, 0.8f, 1, 0.7f}, true},
        {"ARGB opaque unscaled, tinted", SDL_PIXELFORMAT_ARGB8888, Pixels::Noise, {0, 0, 40, 30}, {3, 3, 40, 30}, {0.5f, 0.5f, 0.9f, 1}, false},
        {"alpha runs unscaled", SDL_PIXELFORMAT_ABGR8888, Pixels::AlphaRuns, {0, 0, 40, 30}, {11, 7, 40, 30}, white, false},
        {"alpha runs unscaled, tinted", SDL_PIXELFORMAT_ABGR8888, Pixels::AlphaRuns, {0, 0, 40, 30}, {11, 7, 40, 30}, {0.7f, 0.2f, 0.9f, 0.8f}, false},
        {"ARGB alpha runs unscaled", SDL_PIXELFORMAT_ARGB8888, Pixels::AlphaRuns, {0, 0, 40, 30}, {11, 7, 40, 30}, white, false},
        {"alpha runs stretched", SDL_PIXELFORMAT_ABGR8888, Pixels::AlphaRuns, {0, 0, 40, 30}, {5, 6, 130, 90}, white, false},
        {"mixed alpha stretched", SDL_PIXELFORMAT_ABGR8888, Pixels::MixedAlpha, {0, 0, 40, 30}, {9, 9, 100, 80}, white, false},
        {"opaque picture faded, no alpha channel", SDL_PIXELFORMAT_RGB888, Pixels::Noise, {0, 0, 40, 30}, {5, 5, 123, 99}, {1, 1, 1, 0.3f}, false},
    };
    // Must stay equal to the rectangle given to PushClip below, or the two canvases are cut
    // differently.
    const SDL_Rect clip{30, 25, 70, 60};
    // Textures made under the linear quality hint (a window sets it for the whole process) are filtered when
    // drawn without blending, but not when blended.
    for (const SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear})
    for (const Case& c : cases) {
        // The case names are the same in both passes, so a failure needs the scale mode to tell
        // them apart.
        SCOPED_TRACE(mode == SDL_ScaleModeLinear ? "linear" : "nearest");
        // Canvases, painter and textures are new for each case, so no scaled copy from an earlier
        // case can affect the first frame.
        OffscreenCanvas mine(Side, Side), theirs(Side, Side);
        Painter painter(mine.Renderer());
        // An SDL texture can only be drawn by the renderer that made it, so each canvas needs its
        // own.
        TestTexture a(mine.Renderer(), c.format, c.pixels, mode), b(theirs.Renderer(), c.format, c.pixels, mode);
        // The first frame draws without a copy, the second may make one and the third can find it
        // already there. The background is painted anew each time, as translucent draws would
        // otherwise pile up.
        for (int frame = 0; frame < 3; ++frame) {
            Background(mine);
            Background(theirs);
            if (c.clip) painter.PushClip(engine::Rect{30, 25, 70, 60});
            painter.Image(a.texture, &c.source, c.dest, c.tint);
            if (c.clip) painter.PopClip();
            painter.EndFrame();

            SDL_Renderer* r = theirs.Renderer();
            SDL_RenderSetClipRect(r, c.clip ? &clip : nullptr);
            SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
            // Adding 0.5 before the cast, which truncates, rounds to the nearest level: 0.5 gives
            // 127.5 + 0.5 = 128. The painter has to round a tint the same way for the pixels to
            // match.
            SDL_SetTextureColorMod(b.texture, static_cast<Uint8>(c.tint.r * 255 + 0.5f), static_cast<Uint8>(c.tint.g * 255 + 0.5f),
                                   static_cast<Uint8>(c.tint.b * 255 + 0.5f));
            SDL_SetTextureAlphaMod(b.texture, static_cast<Uint8>(c.tint.a * 255 + 0.5f));
            const SDL_FRect d{c.dest.x, c.dest.y, c.dest.width, c.dest.height};
            SDL_RenderCopyF(r, b.texture, &c.source, &d);
            SDL_RenderSetClipRect(r, nullptr);
            // An expectation rather than an assertion, so the remaining frames and cases still run
            // and the message shows which frame first differs.
            EXPECT_TRUE(SamePixels(mine, theirs)) << c.name << ", frame " << frame;
        }
    }
}

// Fills: at full alpha without blending, translucent ones blended into the canvas row by row, placed and cut
// as the renderer places and cuts them.
TEST(CheapDraw, FillsEqualTheBlendedFill) {
    SdlLibraries libraries;
    // The colour is kept in bytes because the reference draw passes them to SDL unchanged. The
    // painter gets them divided by 255, so 51 becomes 0.2 and has to come back as 51. The thinnest
    // fill runs from x = 10.25 to 10.875, within a single pixel column.
    struct Fill {
        const char* name;
        engine::Rect rect;
        SDL_Color colour;
        bool clip;
    } fills[] = {
        {"opaque", {10.5f, 20.25f, 100.7f, 50.5f}, {51, 153, 230, 255}, false},
        {"translucent", {10.5f, 20.25f, 100.7f, 50.5f}, {200, 30, 90, 77}, false},
        {"translucent past the edges", {-7.6f, -3.2f, 200.9f, 90}, {0, 0, 0, 179}, false},
        {"translucent clipped", {3, 3, 150, 150}, {250, 240, 10, 128}, true},
        {"odd width", {1, 1, 7, 3}, {9, 99, 199, 1}, false},
        {"thinner than a pixel", {10.25f, 10, 0.625f, 5}, {255, 255, 255, 128}, false},
    };
    // The same rectangle as in PushClip below; both must change together.
    const SDL_Rect clip{30, 25, 71, 60};
    // One draw per fill is enough here, as no copy is built up over frames. EndFrame is not called
    // either, so the fill must be in the canvas by the time its surface is read.
    for (const Fill& f : fills) {
        OffscreenCanvas mine(Side, Side), theirs(Side, Side);
        Painter painter(mine.Renderer());
        Background(mine);
        Background(theirs);
        if (f.clip) painter.PushClip(engine::Rect{30, 25, 71, 60});
        painter.FillRect(f.rect, engine::Color{f.colour.r / 255.0f, f.colour.g / 255.0f, f.colour.b / 255.0f, f.colour.a / 255.0f});
        if (f.clip) painter.PopClip();
        SDL_Renderer* r = theirs.Renderer();
        SDL_RenderSetClipRect(r, f.clip ? &clip : nullptr);
        // A renderer's fills do not blend by default, and this setting is separate from a
        // texture's blend mode. Without it the reference would overwrite the background.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, f.colour.r, f.colour.g, f.colour.b, f.colour.a);
        const SDL_FRect d{f.rect.x, f.rect.y, f.rect.width, f.rect.height};
        SDL_RenderFillRectF(r, &d);
        EXPECT_TRUE(SamePixels(mine, theirs)) << f.name;
    }
}

// A clear waits for the next use of the painter: a draw that covers it opaquely makes it needless, anything
// else (a partial fill, a clip, the end of the frame) carries it out first.
TEST(CheapDraw, AClearIsCarriedOutUnlessAnOpaqueFillCoversIt) {
    SdlLibraries libraries;
    // The clear colour comes out as 51, 102, 153 in bytes, the values expected in the steps below.
    const engine::Color clear{0.2f, 0.4f, 0.6f, 1}, fill{1, 0, 0, 1};
    // In the painter's units before mapping. At the scale of 0.1 set below, the first covers the
    // whole 108 x 192 canvas and the second its rows 0 to 95.
    const engine::Rect all{0, 0, 1080, 1920}, top{0, 0, 1080, 960};
    struct Step {
        const char* name;
        bool clip;
        engine::Rect filled;  // empty: no fill
        SDL_Color at;          // the pixel at the bottom left afterwards
    } steps[] = {
        {"nothing after it", false, {}, {51, 102, 153, 255}},
        {"covered", false, all, {255, 0, 0, 255}},
        {"half covered", false, top, {51, 102, 153, 255}},
        {"covered under a clip", true, all, {51, 102, 153, 255}},
    };
    for (const Step& s : steps) {
        OffscreenCanvas canvas(108, 192);
        Painter painter(canvas.Renderer());
        painter.SetMapping(engine::Vector2{0, 0}, 0.1f);
        // Makes a lost clear visible: the pattern at (5, 190) has 35, 182, 195 for red, green and
        // blue, which matches none of the expected colours.
        Background(canvas);
        painter.Clear(clear);
        // The clip lets only the upper half through, so a fill of the whole area no longer covers
        // the canvas. If the clear were dropped on the fill's size alone, the lower half would
        // keep the pattern.
        if (s.clip) painter.PushClip(top);
        if (s.filled.width > 0) painter.FillRect(s.filled, fill);
        if (s.clip) painter.PopClip();
        painter.EndFrame();
        // Row 190 lies below the half fill and the clip, so only the clear or an unclipped full
        // fill reaches it.
        const SDL_Color c = canvas.PixelAt(5, 190);
        EXPECT_EQ(c.r, s.at.r) << s.name;
        EXPECT_EQ(c.g, s.at.g) << s.name;
        EXPECT_EQ(c.b, s.at.b) << s.name;
        // Row 5 lies in the upper half, which every fill in the table reaches, so red is 255 there
        // with a fill and the clear's 51 without one.
        EXPECT_EQ(canvas.PixelAt(5, 5).r, s.filled.width > 0 ? 255 : 51) << s.name;
    }
}

TEST(TextureFacts, KnowsOpacityAndPartsOfOneColour) {
    SdlLibraries libraries;
    OffscreenCanvas canvas(Side, Side);
    TestTexture noise(canvas.Renderer(), SDL_PIXELFORMAT_RGB888, Pixels::Noise);
    TestTexture plain(canvas.Renderer(), SDL_PIXELFORMAT_ABGR8888, Pixels::TranslucentOneColour);
    EXPECT_TRUE(TextureFacts::IsOpaque(noise.texture));
    EXPECT_FALSE(TextureFacts::IsOpaque(plain.texture));
    EXPECT_FALSE(TextureFacts::UniformColour(noise.texture, SDL_Rect{0, 0, 40, 30}));
    // A single pixel is always of one colour, even within noise, so the answer depends on the part
    // asked about and not on the whole texture.
    EXPECT_TRUE(TextureFacts::UniformColour(noise.texture, SDL_Rect{5, 5, 1, 1}));
    const auto colour = TextureFacts::UniformColour(plain.texture, SDL_Rect{0, 0, 40, 30});
    // Stops the test when there is no colour, since the next lines dereference it.
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour->r, 200);
    EXPECT_EQ(colour->a, 140);
    // The part ends at (50, 40), outside the 40 x 30 texture. It is refused although the pixels
    // inside the texture all have the same colour.
    EXPECT_FALSE(TextureFacts::UniformColour(plain.texture, SDL_Rect{30, 20, 20, 20})) << "leaves the texture";
    // A texture recorded again has new pixels: copies made from the old ones must not be taken for it.
    const std::uint64_t before = TextureFacts::Id(plain.texture);
    // 4800 bytes of 255, an opaque white picture. It replaces only the recorded facts, so the
    // texture turns from translucent to opaque for IsOpaque.
    std::vector<std::uint8_t> rgba(40 * 30 * 4, 255);
    TextureFacts::Record(plain.texture, rgba.data(), 40, 30);
    EXPECT_NE(TextureFacts::Id(plain.texture), before);
    EXPECT_TRUE(TextureFacts::IsOpaque(plain.texture));
}

// Copies are made on a draw size's second frame, bounded in number, and let go when unused for long.
TEST(ScaledCopies, AreMadeWhenAskedAgainAndStayBounded) {
    SdlLibraries libraries;
    OffscreenCanvas canvas(Side, Side);
    TestTexture picture(canvas.Renderer(), SDL_PIXELFORMAT_RGB888, Pixels::Noise);
    ScaledCopies copies(canvas.Renderer());
    const SDL_Rect all{0, 0, 40, 30};
    const SDL_Color white{255, 255, 255, 255};
    EXPECT_EQ(copies.Get(picture.texture, all, 50, 50, white), nullptr) << "first ask";
    EXPECT_EQ(copies.Get(picture.texture, all, 50, 50, white), nullptr) << "same frame";
    // Asking twice within a frame does not count as asking again; only a request after EndFrame
    // gets a copy.
    copies.EndFrame();
    EXPECT_NE(copies.Get(picture.texture, all, 50, 50, white), nullptr) << "a later frame";
    // Ten more sizes than may be kept, so the limit is certain to be reached.
    const int sizes = static_cast<int>(ScaledCopies::MaxCopies) + 10;
    // The first pass only makes the sizes known and the second asks for them again, which is when
    // copies are made. Each width from 10 up is a size of its own.
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < sizes; ++i) copies.Get(picture.texture, all, 10 + i, 10, white);
        copies.EndFrame();
    }
    EXPECT_EQ(copies.Size(), ScaledCopies::MaxCopies);
    // Runs MaxIdleFrames + 2 times with no request in between, so even the copies used last have
    // been idle for longer than allowed.
    for (std::uint64_t i = 0; i <= ScaledCopies::MaxIdleFrames + 1; ++i) copies.EndFrame();
    EXPECT_EQ(copies.Size(), 0u);
}

}  // namespace
}  // namespace plat::sdl
