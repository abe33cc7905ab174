// Runs the bundle readers' fuzz target over a fixed, reproducible set of mutations of a valid bundle
// container and a valid manifest, so every test run covers damaged input without a fuzzing engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/assets/Crc32.h"
#include "core/assets/ManifestCodec.h"
#include "core/fuzz/BundleReaderFuzzTarget.h"
#include "core/assets/ResourceTestBundles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/BundleContainer.h"
#include "support/FuzzMutator.h"

namespace {

std::vector<std::vector<std::uint8_t>> Seeds() {
    resourcetest::BundleBuilder bundle;
    bundle.Text("LevelConfig.bytes", "rows").Texture("pic.png", 30, 20).Template("Marker.template", "Marker");
    bundle.Add(plat::engine::AssetKind::Template, "Tree.template",
               resourcetest::Bytes(R"({"name":"A","children":[{"name":"B","components":[{"type":"SpriteRenderer"}]}]})"));
    seekpix::AssetBase manifest;
    for (const char* path : {"Assets/a/x.png", "Assets/b.bytes"})
        manifest.ABbaseList.push_back({path, seekpix::Crc32::Compute(path), "pics", "x.png", {"common_res", "atlas"}});
    return {plat::engine::BundleContainer::Write(bundle.Entries()), seekpix::ManifestCodec::Write(manifest)};
}

}  // namespace

TEST(BundleReaderFuzz, SurvivesAFixedRunOfMutatedBundlesAndManifests) {
    plat::engine::Engine::Reset();
    const auto seeds = Seeds();
    for (const auto& seed : seeds) BundleReaderFuzzTarget(seed.data(), seed.size());
    BundleReaderFuzzTarget(nullptr, 0);
    fuzztest::FuzzMutator mutator(0x5EEC91u, {.maxStretch = 48, .counts = true});
    for (int i = 0; i < 1500; ++i) {
        auto input = seeds[static_cast<std::size_t>(i) % seeds.size()];
        // Half the runs stack mutations, to reach deeper than one edit from a valid file.
        for (int round = 0; round <= i % 2; ++round) input = mutator.Mutate(input);
        BundleReaderFuzzTarget(input.data(), input.size());
    }
    plat::engine::Engine::Reset();
}
