// A small deterministic driver for the table loader's fuzz target: seeds are valid table files written by
// the table compiler's writer, and each round mutates one of them (bit flips, byte sets, cuts, inserted
// runs, overwritten counts) before calling the entry point. The sequence is fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/tables/AllConfigTables.h"
#include "tools/tablec/TableCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

struct XorShift {
    std::uint64_t state;
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 11);
    }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : Next() % n; }
};

std::vector<Bytes> Seeds() {
    using namespace seekpix;
    std::vector<Bytes> seeds;
    UIConfigData panel;
    panel.Id = 1;
    panel.Name = "MainViewMediator";
    panel.Package = "Panel_MainView";
    panel.Component = "MainViewPanel";
    panel.Batching = true;
    seeds.push_back(tablec::TableCompiler::WriteTable(std::vector<UIConfigData>{panel, panel}));
    LevelConfigData level;
    level.Id = 1001;
    level.LevelIndex = 1;
    level.ItemIds = {3010001, 3010002, 0};
    level.LevelFile = "level_1";
    seeds.push_back(tablec::TableCompiler::WriteTable(std::vector<LevelConfigData>{level}));
    ExtraConfig13Data extra;
    extra.Id = 7;
    extra.Value5 = {"a", "", "b"};
    extra.Value11 = 1.5f;
    seeds.push_back(tablec::TableCompiler::WriteTable(std::vector<ExtraConfig13Data>{extra, extra}));
    seeds.push_back({});
    return seeds;
}

Bytes Mutate(Bytes input, XorShift& rng) {
    const int steps = 1 + static_cast<int>(rng.Below(4));
    for (int s = 0; s < steps; ++s) {
        switch (rng.Below(6)) {
            case 0:
                if (!input.empty()) input[rng.Below(input.size())] ^= static_cast<std::uint8_t>(1u << rng.Below(8));
                break;
            case 1:
                if (!input.empty()) input[rng.Below(input.size())] = static_cast<std::uint8_t>(rng.Next());
                break;
            case 2:
                input.resize(rng.Below(input.size() + 1));
                break;
            case 3: {
                const std::size_t at = rng.Below(input.size() + 1);
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), rng.Below(16), static_cast<std::uint8_t>(rng.Next()));
                break;
            }
            case 4: {
                // Counts and lengths are where loaders go wrong: overwrite four bytes with an extreme value.
                if (input.size() >= 4) {
                    static constexpr std::uint32_t extremes[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x10000};
                    const std::uint32_t v = extremes[rng.Below(std::size(extremes))];
                    const std::size_t at = rng.Below(input.size() - 3);
                    for (int i = 0; i < 4; ++i) input[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
                }
                break;
            }
            default:
                input.push_back(static_cast<std::uint8_t>(rng.Next()));
                break;
        }
    }
    return input;
}

}  // namespace

TEST(TableLoaderFuzz, FixedRoundsOfMutatedTableFiles) {
    const std::vector<Bytes> seeds = Seeds();
    for (const Bytes& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size());
    XorShift rng{0x5EEC9175u};
    constexpr int Rounds = 3000;
    for (int round = 0; round < Rounds; ++round) {
        const Bytes input = Mutate(seeds[rng.Below(seeds.size())], rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
