// Runs the bundle readers' fuzz target over a fixed, reproducible set of mutations of a valid bundle
// container and a valid manifest, so every test run covers damaged input without a fuzzing engine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/bundles/Crc32.h"
#include "core/bundles/ManifestCodec.h"
#include "core/fuzz/BundleReaderFuzzTarget.h"
#include "core/resources/ResourceTestBundles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/BundleContainer.h"

namespace {

class ByteMutator {
public:
    explicit ByteMutator(std::uint64_t seed) : state_(seed) {}

    std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes) {
        const int edits = 1 + static_cast<int>(Next() % 4);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = bytes.empty() ? 0 : Next() % (bytes.size() + 1);
            switch (Next() % 6) {
                case 0:  // cut short, as a damaged download would be
                    bytes.resize(at);
                    break;
                case 1:
                    if (at < bytes.size()) bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + 1 + Next() % 8));
                    break;
                case 2:
                    bytes.insert(bytes.begin() + at, static_cast<std::uint8_t>(Next()));
                    break;
                case 3:
                    if (at < bytes.size()) bytes[at] ^= static_cast<std::uint8_t>(1u << (Next() % 8));
                    break;
                case 4:  // a length or count field set to an extreme
                    if (at + 4 <= bytes.size()) {
                        static const std::uint32_t extremes[] = {0, 1, 0x7FFFFFFF, 0xFFFFFFFF, 0xFFFF, 0x10000};
                        const std::uint32_t v = extremes[Next() % std::size(extremes)];
                        for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
                    }
                    break;
                default:  // repeat a stretch, for repeated names and entries
                    if (!bytes.empty()) {
                        const std::size_t from = Next() % bytes.size();
                        const std::size_t n = std::min<std::size_t>(1 + Next() % 48, bytes.size() - from);
                        std::vector<std::uint8_t> stretch(bytes.begin() + from, bytes.begin() + from + n);
                        bytes.insert(bytes.begin() + at, stretch.begin(), stretch.end());
                    }
                    break;
            }
        }
        return bytes;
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
    ByteMutator mutator(0x5EEC91u);
    for (int i = 0; i < 1500; ++i) {
        auto input = seeds[static_cast<std::size_t>(i) % seeds.size()];
        // Half the runs stack mutations, to reach deeper than one edit from a valid file.
        for (int round = 0; round <= i % 2; ++round) input = mutator.Mutate(std::move(input));
        BundleReaderFuzzTarget(input.data(), input.size());
    }
    plat::engine::Engine::Reset();
}
