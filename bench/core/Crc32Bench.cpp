// Crc32::Compute against the floor of reading the same bytes: a plain summing pass over the buffer, which
// runs at memory (or cache) bandwidth. The ratio of the two times is the cost of the table-driven CRC.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/assets/Crc32.h"

namespace {

std::vector<std::uint8_t> Buffer(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t x = 12345;
    for (auto& b : bytes) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 16);
    return bytes;
}

void Crc32Compute(benchmark::State& state) {
    const auto bytes = Buffer(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(seekpix::Crc32::Compute(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void ReadBytesBaseline(benchmark::State& state) {
    const auto bytes = Buffer(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(std::accumulate(bytes.begin(), bytes.end(), std::uint32_t{0}));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Asset paths are what the game hashes: a typical one, on every LoadAsset and Spawn.
void Crc32ComputeAssetPath(benchmark::State& state) {
    const std::string path = "Assets/GameRes/Templates/Game/LevelItem.template";
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.data());
        benchmark::DoNotOptimize(seekpix::Crc32::Compute(path));
    }
}

}  // namespace

BENCHMARK(ReadBytesBaseline)->Arg(64)->Arg(64 << 10)->Arg(16 << 20);
BENCHMARK(Crc32Compute)->Arg(64)->Arg(64 << 10)->Arg(16 << 20);
BENCHMARK(Crc32ComputeAssetPath);
