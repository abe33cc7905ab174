// Saving a finished picture to the gallery: the level's 1080 x 1350 photograph (a JPEG in the bundles)
// turned into the PNG the gallery writes, against the floor of decoding the JPEG alone, which any save must
// do. "png_bytes" is the size of the file written; the encoding's share of a save is the ratio's excess
// over 1.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/services/gallery/PngImage.h"

namespace {

const std::vector<std::uint8_t>& LevelPicture() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(SEEKPIX_LEVEL_PICTURE, std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }();
    return bytes;
}

void BM_DecodeJpegFloor(benchmark::State& state) {
    const auto& jpeg = LevelPicture();
    for (auto _ : state) {
        SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size())), 1);
        if (!surface) {
            state.SkipWithError("the level picture does not decode");
            return;
        }
        benchmark::DoNotOptimize(surface->pixels);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_DecodeJpegFloor)->Unit(benchmark::kMillisecond);

void BM_GalleryPngFromJpeg(benchmark::State& state) {
    const auto& jpeg = LevelPicture();
    std::size_t size = 0;
    for (auto _ : state) {
        const auto png = plat::services::PngImage::From(jpeg);
        if (!png) {
            state.SkipWithError("the level picture does not convert");
            return;
        }
        size = png->size();
        benchmark::DoNotOptimize(png->data());
    }
    state.counters["png_bytes"] = static_cast<double>(size);
    state.counters["jpeg_bytes"] = static_cast<double>(jpeg.size());
}
BENCHMARK(BM_GalleryPngFromJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
