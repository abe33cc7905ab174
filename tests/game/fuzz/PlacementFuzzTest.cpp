// Runs the level placement reader's fuzz target over a fixed, reproducible set of mutated placement files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/fuzz/PlacementFuzzTarget.h"
#include "support/FuzzMutator.h"

namespace {

// The result needs no check: a failure shows as a trap or an escaping exception, so returning at
// all is the pass.
void Feed(const std::string& input) {
    PlacementFuzzTarget(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(PlacementFuzz, MutatedPlacementFilesAreReadOrRefusedCleanly) {
    const std::vector<std::string> seeds = {
        R"({"LevelId":1001,"LeveIndex":1,"ItemList":[{"Id":3010001,"Position":{"x":-120,"y":45},)"
        R"("Scale":{"x":100,"y":100},"Rotation":-15,"Offset":{"x":0,"y":-3},"Size":{"x":80,"y":60}},)"
        R"({"Id":3010002,"Position":{"x":300.5,"y":-410},"Scale":{"x":80,"y":80},"Rotation":0,)"
        R"("Offset":{"x":0,"y":0},"Size":{"x":64,"y":64}}]})",
        "", "null", "{}", R"({"ItemList":null})",
    };
    // The constant seed makes each run mutate alike. Among the numbers, 1e39 is beyond the range
    // of float and 2147483648 is one more than a 32-bit int can hold.
    fuzztest::FuzzMutator mutator(0x1e7e1ULL,
                                  {.tokens = {"{", "}", "[", "]", ",", ":", "\"", "null", "true", "\"x\"", "\"y\""},
                                   .jsonText = true,
                                   .numbers = {"-1e999", "1e39", "-3.4e38", "2147483648", "-2147483648.9", "0.5",
                                               "9.3e18", "-0"},
                                   .texts = {"LeveIndex", "ItemList", "Position", "Size", "x", "y"}});
    for (const auto& seed : seeds) Feed(seed);
    for (int i = 0; i < 4000; ++i) {
        // The index cycles through the five seeds, so each is mutated 800 times; every third input
        // is mutated twice to stray further from its seed.
        std::string input = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        if (i % 3 == 0) input = mutator.Mutate(std::move(input));
        Feed(input);
    }
    // Nesting 100,000 arrays deep checks that the reader does not exhaust the stack.
    Feed(R"({"ItemList":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
}

}  // namespace
