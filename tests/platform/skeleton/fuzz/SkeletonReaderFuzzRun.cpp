/*
 * Mutates skeleton descriptions and feeds each result to the fuzz entry function, failing on an
 * input that lets an exception escape it. Seeds gives the starting texts, a built-in one plus the
 * JSON files of the content folder, and the mutator derives 3000 inputs from them in turn. The
 * number given to the mutator and the order of the seeds are fixed, so a reported input number
 * leads back to its seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonFixtures.h"
#include "support/FuzzMutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kInputs = 3000;

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds{std::string(skeleton_test::kTestSkeleton)};
    const std::filesystem::path folder = std::filesystem::path(SEEKPIX_SOURCE_DIR) / "content" / "skeletons";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory iterator promises no order; without the sort, input i could start from another
    // file on another machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        seeds.push_back(text.str());
    }
    return seeds;
}

}  // namespace

TEST(SkeletonReaderFuzz, FixedMutationRunNeverFailsOtherThanByRefusal) {
    const auto seeds = Seeds();
    // The built-in text is there in any case, so a second seed proves that the folder gave at
    // least one file.
    ASSERT_GT(seeds.size(), 1u);
    // Single characters of the syntax as tokens; numbers and quoted texts swapped keep the text JSON, so the
    // reader's checks behind the parser are reached too.
    static constexpr char kSyntax[] = "{}[]\",:0-1e9.#\\ntruefalsenull\x00\xff";
    std::vector<std::string> tokens;
    // The bound drops only the literal's closing null; the \x00 written inside it stays a token.
    for (std::size_t i = 0; i + 1 < sizeof(kSyntax); ++i) tokens.emplace_back(1, kSyntax[i]);
    fuzztest::FuzzMutator mutator(
        0x5EEC5EEDULL,
        {.maxEdits = 3, .tokens = std::move(tokens), .jsonText = true,
         .numbers = {"0", "-1", "1", "0.5", "1e30", "-1e38", "1e400", "600", "600.001", "3.4e38", "0.0000001", "255",
                     "1024", "-0", "2147483648"},
         .texts = {"", "stepped", "image", "#FFF", "a/../b", "x", "alpha"}});
    for (int i = 0; i < kInputs; ++i) {
        const std::string input = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        EXPECT_NO_THROW(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()))
            << "input " << i;
    }
}
