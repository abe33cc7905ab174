/*
 * Blends and copies pixels on the CPU, straight in the memory of a 32-bit ARGB surface. Writes
 * tells whether a surface qualifies; the other methods do not test it again, nor do they clip, so
 * the rectangle must already lie inside the surface. Fill, Pixels and UnscaledRgba work through a
 * row four pixels at a time where SSE2 is available, then finish it one pixel at a time. Both
 * loops have to give the same bytes, so a change to a formula in one belongs in the other as well.
 */
#include "platform/backend/sdl/SoftwareBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::sdl {
namespace {

// v / 255 rounded down, exact for every product of two bytes (0 to 65025).
constexpr unsigned Div255(unsigned v) { return (v + 1 + (v >> 8)) >> 8; }

std::uint32_t* Row(SDL_Surface* target, int y) {
    // The pitch counts bytes and may exceed width * 4, so the step to the row is taken on a byte
    // pointer before the cast.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * target->pitch);
}

// One pixel: s premultiplied by a (its alpha channel by 255), plus d times 255 - a. Channels are bytes of
// 32-bit ARGB (alpha in the top byte).
std::uint32_t BlendPixel(std::uint32_t s, unsigned a, std::uint32_t d) {
    const unsigned inva = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        // Source 200 at alpha 128 over 100 gives 100 + 49 = 149. The two terms are at most a and
        // 255 - a, so the sum stays within a byte and cannot carry into the next channel.
        out |= (Div255(sc * a) + Div255(inva * dc)) << shift;
    }
    const unsigned da = d >> 24;
    // The source's alpha is added as it is, not multiplied by itself; over an opaque pixel the
    // result is a + (255 - a) = 255.
    return out | ((a + Div255(inva * da)) << 24);
}

#if defined(__SSE2__)
// Div255 on eight 16-bit lanes.
inline __m128i Div255x8(__m128i v) {
    const __m128i one = _mm_set1_epi16(1);
    // The largest product, 65025, grows to 65025 + 1 + 254 = 65280 and still fits an unsigned
    // 16-bit lane. The shifts must be the logical ones, since such values have the top bit set.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
}

// Two pixels as eight 16-bit lanes (B, G, R, A, B, G, R, A): the source times its multipliers, plus the
// destination times 255 - alpha, each product divided by 255.
inline __m128i BlendLanes(__m128i s, __m128i sm, __m128i d, __m128i inva) {
    // mullo keeps the low 16 bits of each product, which is all of it for two bytes.
    return _mm_add_epi16(Div255x8(_mm_mullo_epi16(s, sm)), Div255x8(_mm_mullo_epi16(d, inva)));
}

// Each pixel's alpha in all four of its lanes; for the source's multipliers the alpha lane becomes 255.
inline __m128i AlphaLanes(__m128i px) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF); }

// Of four ARGB pixels: 1 when every alpha is 0 (blending leaves what was there), 2 when every alpha is 255
// (blending gives the source), else 0. Art has wide runs of both.
inline int AlphaRun(__m128i px) {
    const __m128i a = _mm_srli_epi32(px, 24);
    // The byte mask is 0xFFFF only if all four pixels match; a mixed group returns 0 and is
    // blended in full.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF) return 1;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xFFFF) return 2;
    return 0;
}
#endif

}  // namespace

bool SoftwareBlend::Writes(const SDL_Surface* target) {
    // The rows are addressed directly as 32-bit words, so another pixel format, or a surface that
    // must be locked before access, is refused.
    return target && target->format && target->format->format == SDL_PIXELFORMAT_ARGB8888 && target->pixels &&
           !SDL_MUSTLOCK(target);
}

void SoftwareBlend::Fill(SDL_Surface* target, const SDL_Rect& rect, SDL_Color colour) {
    const unsigned a = colour.a;
    // The fill premultiplies its colour once; then every pixel is that plus what was there times 255 - a.
    const std::uint32_t pre = (std::uint32_t{a} << 24) | (Div255(colour.r * a) << 16) | (Div255(colour.g * a) << 8) |
                              Div255(colour.b * a);
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        std::uint32_t* row = Row(target, y) + rect.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i inva = _mm_set1_epi16(static_cast<short>(255 - a));
        // The premultiplied colour is widened to 16-bit lanes, two identical pixels side by side,
        // so one register serves both the low and the high half.
        const __m128i add = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pre)), zero);
        // A width of 10 takes two rounds here and leaves 2 pixels to the loop below. The loads and
        // stores are the unaligned kind because rect.x may start anywhere.
        for (; x + 4 <= rect.w; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inva)), add);
            const __m128i hi = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inva)), add);
            // Each sum is at most 255, so the saturating pack only narrows the lanes and alters no
            // value.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < rect.w; ++x) {
            const std::uint32_t d = row[x];
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8)
                out |= (Div255((255 - a) * ((d >> shift) & 255)) + ((pre >> shift) & 255)) << shift;
            row[x] = out;
        }
    }
}

// The stride counts pixels, not bytes, and the source colours are not premultiplied: the blend
// multiplies them by each pixel's own alpha.
void SoftwareBlend::Pixels(SDL_Surface* target, const SDL_Rect& rect, const std::uint32_t* source, int stride) {
    for (int y = 0; y < rect.h; ++y) {
        std::uint32_t* row = Row(target, rect.y + y) + rect.x;
        const std::uint32_t* src = source + static_cast<std::ptrdiff_t>(y) * stride;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i all = _mm_set1_epi16(255);
        // Arguments run from the highest lane down, so the 255s land in lanes 7 and 3, the alpha
        // lanes of the two pixels.
        const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        for (; x + 4 <= rect.w; x += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
            const int run = AlphaRun(s);
            // Both shortcuts leave exactly what the blend would give: alpha 0 yields the
            // destination unchanged, alpha 255 the source itself.
            if (run == 1) continue;
            if (run == 2) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i out[2];
            for (int half = 0; half < 2; ++half) {
                const __m128i s16 = half == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
                const __m128i d16 = half == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
                const __m128i alpha = AlphaLanes(s16);
                // OR with 255 sets the alpha lane's multiplier to 255 whatever it held, so alpha
                // contributes a * 255 / 255 = a, as in BlendPixel.
                const __m128i multipliers = _mm_or_si128(alpha, alphaLane);
                out[half] = BlendLanes(s16, multipliers, d16, _mm_sub_epi16(all, alpha));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(out[0], out[1]));
        }
#endif
        for (; x < rect.w; ++x) row[x] = BlendPixel(src[x], src[x] >> 24, row[x]);
    }
}

namespace {

// One RGBA source pixel over an ARGB one, as the unscaled blitter `how` blends it.
std::uint32_t UnscaledPixel(const std::uint8_t* p, std::uint32_t d, SoftwareBlend::Unscaled how, SDL_Color tint) {
    using U = SoftwareBlend::Unscaled;
    // The tint scales all four channels before blending, so its alpha lowers the pixel's own: 200
    // under a tint alpha of 128 blends at 100.
    if (how == U::Tinted) {
        const std::uint32_t s = (std::uint32_t{p[0]} * tint.r / 255 << 16) | (std::uint32_t{p[1]} * tint.g / 255 << 8) |
                                (std::uint32_t{p[2]} * tint.b / 255);
        return BlendPixel(s, unsigned{p[3]} * tint.a / 255, d);
    }
    const unsigned a = p[3];
    // These two cases are more than a shortcut. The formulas below divide by 256, which falls
    // short at the ends: 200 at alpha 255 would come out as (200 * 255) >> 8 = 199.
    if (a == 0) return d;
    if (a == 255) return 0xff000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    const unsigned da = d >> 24;
    // The two variants round differently: alpha 128 over 255 gives 128 + 126 = 254 for FromAbgr
    // and 127 + 126 = 253 otherwise.
    std::uint32_t out = how == U::FromAbgr ? (a + ((da * (255 - a)) >> 8)) << 24
                                           : (((a * 255) >> 8) + ((da * (255 - a)) >> 8)) << 24;
    for (int c = 0; c < 3; ++c) {
        // The source bytes run red, green, blue, while red sits at bit 16 of the target; the shift
        // 16 - 8 * c pairs them up.
        const unsigned sc = p[c], dc = (d >> (16 - 8 * c)) & 255;
        // For 200 at alpha 128 over 100, FromAbgr gives (25600 + 12800) >> 8 = 150; the other
        // variant shifts each product separately and gives 100 + 49 = 149.
        const unsigned v = how == U::FromAbgr ? (sc * a + dc * (256 - a)) >> 8 : ((sc * a) >> 8) + ((dc * (255 - a)) >> 8);
        out |= v << (16 - 8 * c);
    }
    return out;
}

}  // namespace

void SoftwareBlend::UnscaledRgba(SDL_Surface* target, const SDL_Rect& rect, const std::uint8_t* source, int stride,
                                 Unscaled how, SDL_Color tint) {
    for (int y = 0; y < rect.h; ++y) {
        std::uint32_t* row = Row(target, rect.y + y) + rect.x;
        // The stride counts pixels here too; the factor 4 turns it into bytes.
        const std::uint8_t* src = source + static_cast<std::ptrdiff_t>(y) * stride * 4;
        int x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i all = _mm_set1_epi16(255);
        const __m128i k256 = _mm_set1_epi16(256);
        const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
        // This one is a mask with all bits set, for choosing lanes; alphaOnly below holds the
        // number 255, for use as a multiplier.
        const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        const __m128i alphaOnly = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
        const __m128i tintLanes = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
        for (; x + 4 <= rect.w; x += 4) {
            // RGBA bytes to ARGB pixels: swap the red and blue bytes of each pixel.
            const __m128i rgba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + static_cast<std::ptrdiff_t>(x) * 4));
            const __m128i ga = _mm_and_si128(rgba, _mm_set1_epi32(static_cast<int>(0xff00ff00u)));
            const __m128i rb = _mm_and_si128(rgba, _mm_set1_epi32(0x00ff00ff));
            // The bytes R, G, B, A load as 0xAABBGGRR. rb holds 0x00BB00RR, and its two shifts
            // give 0x00RR0000 and 0x000000BB, which join the green and alpha left in place.
            const __m128i s = _mm_or_si128(ga, _mm_or_si128(_mm_slli_epi32(rb, 16), _mm_srli_epi32(rb, 16)));
            const int run = AlphaRun(s);
            if (run == 1) continue;  // tinted too: a clear pixel stays clear
            // Under a tint even a solid pixel may change colour or become translucent, so it
            // cannot be stored as it is.
            if (run == 2 && how != Unscaled::Tinted) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            __m128i out[2];
            for (int half = 0; half < 2; ++half) {
                __m128i s16 = half == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
                const __m128i d16 = half == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
                if (how == Unscaled::Tinted) {
                    // The tint goes in before alpha is spread over the lanes, because the blend
                    // must use the tinted alpha.
                    s16 = Div255x8(_mm_mullo_epi16(s16, tintLanes));
                    const __m128i a = AlphaLanes(s16);
                    out[half] = BlendLanes(s16, _mm_or_si128(a, alphaOnly), d16, _mm_sub_epi16(all, a));
                    continue;
                }
                const __m128i a = AlphaLanes(s16);
                __m128i colour, alpha;
                if (how == Unscaled::FromAbgr) {
                    // Both products may be added before the shift: their sum is at most 255 * 256
                    // = 65280, which fits the lane.
                    colour = _mm_srli_epi16(
                        _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(k256, a))), 8);
                    alpha = _mm_add_epi16(a, _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(all, a)), 8));
                } else {
                    const __m128i rest = _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(all, a)), 8);
                    colour = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, a), 8), rest);
                    alpha = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(a, all), 8), rest);
                }
                // The colour formula is wrong for the alpha lanes, so those are taken from `alpha`
                // and the other lanes from `colour`.
                out[half] = _mm_or_si128(_mm_andnot_si128(alphaLane, colour), _mm_and_si128(alphaLane, alpha));
            }
            __m128i blended = _mm_packus_epi16(out[0], out[1]);
            // A group that mixes clear, solid and translucent pixels gets past the run test, so
            // the two end cases are put right pixel by pixel, as UnscaledPixel does. Tinted
            // divides by exactly 255 and needs no such correction.
            if (how != Unscaled::Tinted) {
                // Alpha 255 takes the source (at full alpha), alpha 0 keeps what was there.
                const __m128i sa = _mm_srli_epi32(s, 24);
                const __m128i full = _mm_cmpeq_epi32(sa, _mm_set1_epi32(255));
                const __m128i none = _mm_cmpeq_epi32(sa, zero);
                // andnot inverts its first operand: blended pixels stay where the mask is clear,
                // and the replacement fills the places where it is set.
                blended = _mm_or_si128(_mm_andnot_si128(full, blended), _mm_and_si128(full, _mm_or_si128(s, alphaBits)));
                blended = _mm_or_si128(_mm_andnot_si128(none, blended), _mm_and_si128(none, d));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), blended);
        }
#endif
        for (; x < rect.w; ++x) row[x] = UnscaledPixel(src + static_cast<std::ptrdiff_t>(x) * 4, row[x], how, tint);
    }
}

// Replaces the pixels, alpha included, without blending. Rows are copied one by one because the
// source's stride, in pixels, and the target's pitch, in bytes, may differ; the two memories must
// not overlap.
void SoftwareBlend::Copy(SDL_Surface* target, const SDL_Rect& rect, const std::uint32_t* source, int stride) {
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(Row(target, rect.y + y) + rect.x, source + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(rect.w) * 4);
}

}  // namespace plat::sdl
