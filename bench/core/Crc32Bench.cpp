// Crc32::Compute against the floor of reading the same bytes: a plain summing pass over the buffer, which
// runs at memory (or cache) bandwidth. The ratio of the two times is the cost of the table-driven CRC.
#include <benchmark/benchmark.h>

#include <array>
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

// The slice-by-4 code that the folding and slice-by-16 code replaced: long runs must not make the game's
// own short keys slower to hash than they were.
std::uint32_t SliceBy4(const unsigned char* bytes, std::size_t size) {
    static const auto tables = [] {
        std::array<std::array<std::uint32_t, 256>, 4> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t crc = i << 24;
            for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
            t[0][i] = crc;
        }
        for (std::size_t k = 1; k < 4; ++k)
            for (std::uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        crc ^= (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) | (std::uint32_t{bytes[i + 2]} << 8) |
               bytes[i + 3];
        crc = tables[3][crc >> 24] ^ tables[2][(crc >> 16) & 0xFF] ^ tables[1][(crc >> 8) & 0xFF] ^ tables[0][crc & 0xFF];
    }
    for (; i < size; ++i) crc = tables[0][(crc >> 24) ^ bytes[i]] ^ (crc << 8);
    return crc;
}

const std::string AssetPath = "Assets/GameRes/Templates/Game/LevelItem.template";

void Crc32SliceBy4AssetPath(benchmark::State& state) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(AssetPath.data());
    if (SliceBy4(bytes, AssetPath.size()) != seekpix::Crc32::Compute(AssetPath)) state.SkipWithError("CRCs differ");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(SliceBy4(bytes, AssetPath.size()));
    }
}

// Asset paths are what the game hashes: a typical one, on every LoadAsset and Spawn.
void Crc32ComputeAssetPath(benchmark::State& state) {
    const std::string& path = AssetPath;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.data());
        benchmark::DoNotOptimize(seekpix::Crc32::Compute(path));
    }
}

}  // namespace

BENCHMARK(ReadBytesBaseline)->Arg(64)->Arg(64 << 10)->Arg(16 << 20);
BENCHMARK(Crc32Compute)->Arg(64)->Arg(64 << 10)->Arg(16 << 20);
BENCHMARK(Crc32SliceBy4AssetPath);
BENCHMARK(Crc32ComputeAssetPath);
