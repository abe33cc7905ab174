// Runs the save-file reader's fuzz target over a fixed, reproducible set of mutated save files, so every
// test run covers damaged input without a fuzzing engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/fuzz/UserDataFuzzTarget.h"
#include "support/FuzzMutator.h"

namespace {

TEST(UserDataFuzz, MutatedSaveFilesAreReadOrRefusedCleanly) {
    const std::vector<std::string> seeds = {
        R"({"LevelCounter":12,"StatCount1":0,"StatCount2":3,"RevenueTotal":0.125,"OnceFlag":false,)"
        R"("FirstReadySent":true,"ResList":[{"ResID":4010001,"ResNum":270},{"ResID":4010002,"ResNum":4}],)"
        R"("Cohort":"A"})",
        R"({"MusicOn":false,"SoundOn":true,"Language":10,"IntSetting":0,"UserName":"Player0042",)"
        R"("VibrationOn":true,"Option4On":true})",
        "", "null", "[]",
    };
    static const std::vector<std::string> tokens = {"{", "}", "[", "]", ",", ":", "\"", "null", "true",
                                                    "-1e999", "1.5", "4294967296", "\\u0000", "\\ud800"};
    fuzztest::FuzzMutator mutator(0x5eedULL, {.tokens = tokens});
    for (const auto& seed : seeds) {
        UserDataFuzzTarget(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    }
    for (int i = 0; i < 4000; ++i) {
        std::string input = seeds[static_cast<std::size_t>(i) % seeds.size()];
        input = mutator.Mutate(std::move(input));
        if (i % 3 == 0) input = mutator.Mutate(std::move(input));
        UserDataFuzzTarget(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    // Deep nesting must not exhaust the stack.
    const std::string deep = R"({"ResList":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    UserDataFuzzTarget(reinterpret_cast<const std::uint8_t*>(deep.data()), deep.size());
}

}  // namespace
