#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonFixtures.h"
#include "platform/skeleton/fuzz/ByteMutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kInputs = 3000;

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds{std::string(skeleton_test::kTestSkeleton)};
    const std::filesystem::path folder = std::filesystem::path(SEEKPIX_SOURCE_DIR) / "content" / "skeletons";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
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
    ASSERT_GT(seeds.size(), 1u);
    fuzz_test::ByteMutator mutator(0x5EEC5EEDULL);
    for (int i = 0; i < kInputs; ++i) {
        const std::string input = mutator.Mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        EXPECT_NO_THROW(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()))
            << "input " << i;
    }
}
