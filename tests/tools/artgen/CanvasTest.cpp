// The generator reads the stamp set's PNGs, many of which carry chunks that libpng warns about although the
// pictures are sound; the build's output must stay quiet about them, so that a real warning stands out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace {

namespace fs = std::filesystem;

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    Put32(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    Put32(png, Crc32(typed));
}

// A 2 x 1 palette picture, red then blue, whose sRGB chunk stands after the palette, where libpng calls it
// out of place (as in many stamp files).
std::vector<std::uint8_t> PngWithMisplacedSrgb() {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, 2);
    Put32(header, 1);
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "PLTE", {255, 0, 0, 0, 0, 255});
    Chunk(png, "sRGB", {0});
    // One scanline (filter 0, indices 0 and 1) in a stored deflate block, with the zlib header and Adler-32.
    const std::vector<std::uint8_t> raw{0, 0, 1};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    std::vector<std::uint8_t> z{0x78, 0x01, 0x01, 3, 0, 0xfc, 0xff};
    z.insert(z.end(), raw.begin(), raw.end());
    Put32(z, (b << 16) | a);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

std::uint32_t PixelAt(const artgen::Canvas& canvas, int x, int y) {
    cairo_surface_flush(canvas.surface());
    const auto* data = cairo_image_surface_get_data(canvas.surface());
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(canvas.surface()))[x];
}

TEST(Canvas, ReadsAPngWithChunksLibpngWarnsAboutWithoutAWord) {
    const fs::path file = fs::temp_directory_path() / ("seekpix-canvas-" + std::to_string(getpid()) + ".png");
    {
        const auto bytes = PngWithMisplacedSrgb();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    testing::internal::CaptureStderr();
    const artgen::Canvas canvas = artgen::Canvas::LoadRaster(file);
    const std::string printed = testing::internal::GetCapturedStderr();
    fs::remove(file);
    EXPECT_EQ(printed, "");
    ASSERT_EQ(canvas.width(), 2);
    ASSERT_EQ(canvas.height(), 1);
    EXPECT_EQ(PixelAt(canvas, 0, 0), 0xffff0000u);  // opaque red, ARGB32
    EXPECT_EQ(PixelAt(canvas, 1, 0), 0xff0000ffu);  // opaque blue
}

}  // namespace
