// Runs the WAV reader's fuzz target over a fixed, reproducible set of mutated sound files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/WavBytes.h"
#include "platform/engine/fuzz/WavDecoderFuzzTarget.h"
#include "support/FuzzMutator.h"

namespace {

// Nothing is asserted here: the target traps on a bad result, so a failure ends the whole test
// program.
TEST(WavDecoderFuzz, MutatedSoundFilesAreReadOrRefusedCleanly) {
    std::vector<std::string> seeds;
    for (const auto& file : {enginetest::WavFile(1, 2, 8000, 16, std::vector<std::uint8_t>(64, 7)),
                             enginetest::WavFile(3, 1, 8000, 32, std::vector<std::uint8_t>(32, 0x3f)),
                             enginetest::WavFile(1, 1, 8000, 24, std::vector<std::uint8_t>(30, 1))})
        seeds.emplace_back(file.begin(), file.end());
    // Strings holding zero bytes need the explicit length, or they would end at the first zero.
    // Read low byte first, the four-byte ones are the sizes 4294967295 and 16.
    const std::vector<std::string> tokens = {"RIFF", "WAVE", "fmt ", "data", std::string("\xff\xff\xff\xff", 4),
                                             std::string("\x10\x00\x00\x00", 4), std::string("\x00\x00", 2)};
    fuzztest::FuzzMutator mutator(0xa0d10ULL, {.tokens = tokens});
    // The seeds take turns, so each of the three gets 1000 mutations.
    for (int i = 0; i < 3000; ++i) {
        std::string input = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        WavDecoderFuzzTarget(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
}

}  // namespace
