// Loading a 10,000-row table from memory, against the floor of copying its bytes. The load copies the file
// once into its stream and reads every column; the ratio says how far above a plain copy that costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "config/ConfigFileSource.h"
#include "config/tables/AllConfigTables.h"
#include "tools/tablec/TableCompiler.h"

using namespace seekpix;

namespace {

constexpr int RowCount = 10000;

std::vector<std::uint8_t> LevelFile() {
    std::vector<LevelConfigData> rows(RowCount);
    for (int i = 0; i < RowCount; ++i) {
        rows[i].Id = 1000 + i;
        rows[i].LevelIndex = i + 1;
        rows[i].PictureId = 2010000 + i;
        rows[i].ItemIds = {3010001 + i, 3010002 + i, 3010003 + i, 3010004 + i, 3010005 + i};
        rows[i].LevelFile = "level_" + std::to_string(i);
    }
    return tablec::TableCompiler::WriteTable(rows);
}

std::vector<std::uint8_t> TextFile() {
    std::vector<LanguageTextConfigData> rows(RowCount);
    for (int i = 0; i < RowCount; ++i) {
        auto& r = rows[i];
        r.Id = 1040000 + i;
        r.Text1 = "Find every item to finish the picture.";
        r.Text2 = "找出所有物品来完成这幅图。";
        r.Text3 = "Leia kõik esemed, et pilt lõpetada.";
        r.Text4 = "Encuentra todos los objetos para completar la imagen.";
        r.Text5 = "Trouvez tous les objets pour terminer l'image.";
        r.Text6 = "Temukan semua benda untuk menyelesaikan gambar.";
        r.Text7 = "すべてのアイテムを見つけて絵を完成させよう。";
        r.Text8 = "모든 물건을 찾아 그림을 완성하세요.";
        r.Text9 = "Tìm mọi món đồ để hoàn thành bức tranh.";
        r.Text10 = "Encontre todos os itens para completar a imagem.";
    }
    return tablec::TableCompiler::WriteTable(rows);
}

const std::vector<std::uint8_t>& FileOf(const std::string& name) {
    static const std::map<std::string, std::vector<std::uint8_t>> files = {{"LevelConfig", LevelFile()},
                                                                           {"LanguageTextConfig", TextFile()}};
    return files.at(name);
}

void CopyFloor(benchmark::State& state, const std::string& name) {
    const auto& file = FileOf(name);
    for (auto _ : state) {
        std::vector<std::uint8_t> copy(file);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

template <class Table>
void LoadTable(benchmark::State& state, const std::string& name) {
    const auto& file = FileOf(name);
    // The loader hands out a reference-free copy per load, as the asset layer does.
    ConfigFileSource::SetLoader([&file](const std::string&) { return std::optional(file); });
    for (auto _ : state) {
        Table table;
        table.Load();
        if (table.GetAll().size() != RowCount) state.SkipWithError("row count");
        benchmark::DoNotOptimize(table.Rows);
    }
    ConfigFileSource::SetLoader(nullptr);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

BENCHMARK_CAPTURE(CopyFloor, LevelConfig, std::string("LevelConfig"))->Unit(benchmark::kMicrosecond);
void LoadLevelTable(benchmark::State& state, const std::string& name) { LoadTable<LevelConfig>(state, name); }
void LoadTextTable(benchmark::State& state, const std::string& name) { LoadTable<LanguageTextConfig>(state, name); }

BENCHMARK_CAPTURE(LoadLevelTable, LevelConfig, std::string("LevelConfig"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyFloor, LanguageTextConfig, std::string("LanguageTextConfig"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTextTable, LanguageTextConfig, std::string("LanguageTextConfig"))->Unit(benchmark::kMicrosecond);

// Prints, after the usual table, each load's time as a multiple of its copy floor from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Under --benchmark_repetitions the runs include aggregates, whose names carry a suffix ("_mean"): only
    // single runs and medians count, and the table is read from the function's name, never the full one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string& name = run.run_name.function_name;
            const std::size_t slash = name.rfind('/');
            if (slash == std::string::npos) continue;
            const std::string table = name.substr(slash + 1);
            if (table != "LevelConfig" && table != "LanguageTextConfig") continue;
            (name.rfind("CopyFloor", 0) == 0 ? copy_ : load_)[table] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [table, load] : load_) {
            const auto it = copy_.find(table);
            if (it == copy_.end() || it->second <= 0) continue;
            const double mb = static_cast<double>(FileOf(table).size()) / 1e6;
            std::printf("%-20s %7.2f MB  copy %9.1f MB/s  load %8.1f MB/s  load/copy %6.1fx\n", table.c_str(), mb,
                        mb / (it->second * 1e-6), mb / (load * 1e-6), load / it->second);
        }
    }

private:
    std::map<std::string, double> copy_, load_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
