#include "platform/engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include "WavBytes.h"

using namespace plat::engine;
using enginetest::WavFile;

namespace {

TEST(WavDecoder, ReadsEverySampleFormatAsSigned16Bit) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        std::vector<std::int16_t> expected;
        int channels;
    } cases[] = {
        {"16-bit stereo", WavFile(1, 2, 8000, 16, {0x01, 0x00, 0xff, 0xff, 0x00, 0x80, 0xff, 0x7f}),
         {1, -1, -32768, 32767}, 2},
        {"8-bit", WavFile(1, 1, 8000, 8, {0x80, 0x00, 0xff}), {0, -32768, 32512}, 1},
        {"24-bit", WavFile(1, 1, 8000, 24, {0x00, 0x34, 0x12}), {0x1234}, 1},
        {"32-bit", WavFile(1, 1, 8000, 32, {0x00, 0x00, 0x34, 0x12}), {0x1234}, 1},
        {"float, clamped", WavFile(3, 1, 8000, 32, {0x00, 0x00, 0x00, 0x3f, 0x00, 0x00, 0x00, 0x40}),
         {16384, 32767}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto samples = WavDecoder::Decode(c.file);
        ASSERT_TRUE(samples);
        EXPECT_EQ(samples->pcm, c.expected);
        EXPECT_EQ(samples->channels, c.channels);
        EXPECT_EQ(samples->frequency, 8000);
    }
}

TEST(WavDecoder, ATruncatedDataChunkGivesTheWholeFramesItHolds) {
    auto file = WavFile(1, 2, 1000, 16, std::vector<std::uint8_t>(4000, 0));
    file.resize(file.size() - 1003);  // cuts into a frame
    const auto samples = WavDecoder::Decode(file);
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->frameCount(), 749u);
    EXPECT_DOUBLE_EQ(samples->lengthSeconds(), 0.749);
}

TEST(WavDecoder, RefusesWhatItCannotPlay) {
    auto noFormat = WavFile(1, 1, 1000, 16, {0, 0});
    noFormat[12] = 'x';  // renames the format chunk
    auto hugeChunk = WavFile(1, 1, 1000, 16, {0, 0});
    hugeChunk[16] = 0xff, hugeChunk[17] = 0xff, hugeChunk[18] = 0xff, hugeChunk[19] = 0xff;
    auto noData = WavFile(1, 1, 1000, 16, {});
    noData.resize(noData.size() - 8);
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no format chunk", noFormat},
        {"a format chunk larger than the file", hugeChunk},
        {"no data chunk", noData},
        {"compressed", WavFile(2, 1, 1000, 4, {0})},
        {"12-bit", WavFile(1, 1, 1000, 12, {0, 0})},
        {"no channels", WavFile(1, 0, 1000, 16, {0, 0})},
        {"too many channels", WavFile(1, 9, 1000, 16, {0, 0})},
        {"no rate", WavFile(1, 1, 0, 16, {0, 0})},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(WavDecoder::Decode(c.file, &problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
}

}  // namespace
