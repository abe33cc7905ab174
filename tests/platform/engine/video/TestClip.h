#pragma once
// Small clips for the video player's tests, encoded as the content pipeline encodes the story video: frame k
// of a clip is one flat colour whose red channel tells k, so a test reads which frame a texture shows.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/engine/assets/VideoClip.h"
#include "tools/artgen/VideoEncoder.h"

namespace enginetest {

inline constexpr int ClipGreen = 128;
inline constexpr int ClipBlue = 64;

inline int RedOfFrame(int k) { return 16 + 18 * (k % 12); }

// The frame whose colour is nearest to this red, or -1 when none is near (a bar, a blend).
inline int FrameOfRed(int red) {
    for (int k = 0; k < 12; ++k)
        if (std::abs(red - RedOfFrame(k)) <= 6) return k;
    return -1;
}

inline std::vector<std::uint8_t> EncodeClip(int width, int height, int fps, int frames) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("seekpix-clip-" + std::to_string(::getpid()) + "-" + std::to_string(width) + "x" +
                       std::to_string(height) + "-" + std::to_string(frames) + ".mp4");
    {
        artgen::VideoEncoder encoder(path, width, height, fps, 2'000'000);
        std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
        for (int k = 0; k < frames; ++k) {
            for (std::size_t i = 0; i < bgra.size(); i += 4) {
                bgra[i] = ClipBlue;
                bgra[i + 1] = ClipGreen;
                bgra[i + 2] = static_cast<std::uint8_t>(RedOfFrame(k));
                bgra[i + 3] = 255;
            }
            encoder.AddFrame(bgra.data(), width * 4);
        }
        encoder.Finish();
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

inline std::shared_ptr<plat::engine::VideoClip> MakeClip(int width, int height, int fps, int frames) {
    return std::make_shared<plat::engine::VideoClip>("test.mp4", EncodeClip(width, height, fps, frames));
}

}  // namespace enginetest
