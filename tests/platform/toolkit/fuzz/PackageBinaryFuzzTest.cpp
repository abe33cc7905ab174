// Runs the binary package description's fuzz target over a fixed set of mutations of the test package: byte
// flips, insertions, deletions, truncations and extreme counts, from a fixed seed so that every run checks the
// same inputs. Most mutated inputs get their header refitted, so the edits reach the payload's reader and,
// when accepted, the object factory.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/toolkit/PackageBinaryCodec.h"
#include "platform/toolkit/ResealedPackage.h"
#include "platform/toolkit/fuzz/PackageBinaryFuzzTarget.h"
#include "support/FuzzMutator.h"
#include "tools/uipkg/PackageSourceCompiler.h"

TEST(PackageBinaryFuzz, MutatedBinaryDescriptionsAreReadOrRejectedCleanly) {
    const auto source = std::filesystem::path(SEEKPIX_SOURCE_DIR) / "tests/platform/toolkit/data/TestPanel/TestPanel.package.json";
    const auto seed = plat::toolkit::PackageBinaryCodec::Write(uipkg::PackageSourceCompiler::CompileSource(source));
    PackageBinaryFuzzTarget(seed.data(), seed.size());
    PackageBinaryFuzzTarget(nullptr, 0);
    fuzztest::FuzzMutator mutator(20261230, {.maxEdits = 3, .maxStretch = 64, .counts = true});
    int accepted = 0;
    for (int i = 0; i < 1500; ++i) {
        auto input = mutator.Mutate(seed);
        if (i % 4 != 0) input = packagetest::Resealed(std::move(input));
        PackageBinaryFuzzTarget(input.data(), input.size());
        try {
            plat::toolkit::PackageBinaryCodec::Read(input);
            ++accepted;
        } catch (const std::exception&) {
        }
    }
    EXPECT_GT(accepted, 30) << "the mutations must still reach the object factory";
}
