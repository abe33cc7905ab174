// A small deterministic driver for the table loader's fuzz target: seeds are valid table files written by
// the table compiler's writer, and each round mutates one of them (bit flips, byte sets, cuts, inserted
// runs, overwritten counts) before calling the entry point. The sequence is fixed, so a failure repeats.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/tables/AllConfigTables.h"
#include "support/FuzzMutator.h"
#include "tools/tablec/TableCompiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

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

}  // namespace

TEST(TableLoaderFuzz, FixedRoundsOfMutatedTableFiles) {
    const std::vector<Bytes> seeds = Seeds();
    for (const Bytes& seed : seeds) LLVMFuzzerTestOneInput(seed.data(), seed.size());
    fuzztest::FuzzMutator mutator(0x5EEC9175u, {.counts = true});
    constexpr int Rounds = 3000;
    for (int round = 0; round < Rounds; ++round) {
        const Bytes input = mutator.Mutate(seeds[mutator.Below(seeds.size())]);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
