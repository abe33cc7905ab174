// Runs the save-file reader's fuzz target over a fixed, reproducible set of mutated save files, so every
// test run covers damaged input without a fuzzing engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/fuzz/UserDataFuzzTarget.h"

namespace {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : state_(seed) {}

    std::string Mutate(std::string text) {
        const int edits = 1 + static_cast<int>(Next() % 4);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = text.empty() ? 0 : Next() % (text.size() + 1);
            switch (Next() % 6) {
                case 0:  // cut the file short, as a crash mid-write would
                    text.resize(at);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1 + Next() % 8);
                    break;
                case 2:
                    text.insert(at, 1, static_cast<char>(Next() & 0xff));
                    break;
                case 3:
                    if (at < text.size()) text[at] = static_cast<char>(Next() & 0xff);
                    break;
                case 4: {
                    static const char* const kTokens[] = {"{", "}", "[", "]", ",", ":", "\"", "null", "true",
                                                          "-1e999", "1.5", "4294967296", "\\u0000", "\\ud800"};
                    text.insert(at, kTokens[Next() % std::size(kTokens)]);
                    break;
                }
                default:  // repeat a stretch, for nesting and duplicate members
                    if (!text.empty()) {
                        const std::size_t from = Next() % text.size();
                        text.insert(at, text.substr(from, 1 + Next() % 32));
                    }
                    break;
            }
        }
        return text;
    }

private:
    std::uint64_t Next() {  // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ULL;
    }
    std::uint64_t state_;
};

TEST(UserDataFuzz, MutatedSaveFilesAreReadOrRefusedCleanly) {
    const std::vector<std::string> seeds = {
        R"({"LevelCounter":12,"StatCount1":0,"StatCount2":3,"RevenueTotal":0.125,"OnceFlag":false,)"
        R"("FirstReadySent":true,"ResList":[{"ResID":4010001,"ResNum":270},{"ResID":4010002,"ResNum":4}],)"
        R"("Cohort":"A"})",
        R"({"MusicOn":false,"SoundOn":true,"Language":10,"IntSetting":0,"UserName":"Player0042",)"
        R"("VibrationOn":true,"Option4On":true})",
        "", "null", "[]",
    };
    Mutator mutator(0x5eedULL);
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
