/*
 * Turns a folder of benchmark JSON files into times in nanoseconds and counters, looked up by run
 * name. ReadFolder repairs and parses each file, drops failed runs and keeps medians apart from
 * single runs; Find then prefers the median.
 */
#include "BenchResults.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <nlohmann/json.hpp>
#include <set>

namespace seekpix::bench {
namespace {

// An unknown unit is taken as nanoseconds. 2.5 with "ms" gives 2,500,000.
double ToNanoseconds(double value, const std::string& unit) {
    if (unit == "us") return value * 1e3;
    if (unit == "ms") return value * 1e6;
    if (unit == "s") return value * 1e9;
    return value;
}

// The members of a run that are not counters.
const std::set<std::string>& RunFields() {
    // Any numeric member not named here is stored as a counter, so a field missing from this set
    // would turn up among them.
    static const std::set<std::string> fields = {
        "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
        "aggregate_unit", "error_occurred", "error_message", "label"};
    return fields;
}

// The benchmark library writes a counter that is no number (the spread of a constant is 0 / 0) as a bare NaN
// or inf, which JSON does not have: such values become null, which no figure reads.
std::string WithoutNonNumbers(const std::string& text) {
    // The colon and spaces are captured and put back, so `"cv": NaN` becomes `"cv": null`. A
    // quoted value does not match at its own colon, because the quote comes first.
    static const std::regex bare(R"((:\s*)(-?inf|-?Infinity|NaN|nan)\b)");
    return std::regex_replace(text, bare, "$1null");
}

}  // namespace

BenchResults BenchResults::ReadFolder(const std::filesystem::path& folder) {
    BenchResults results;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and every goal then reads "missing".
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The final false makes bad JSON come back as a discarded value rather than an exception,
        // so one broken file does not stop the others.
        const auto json = nlohmann::json::parse(WithoutNonNumbers(text), nullptr, false);
        if (json.is_discarded() || !json.contains("benchmarks")) {
            std::fprintf(stderr, "bench report: %s is no benchmark output\n", entry.path().c_str());
            continue;
        }
        for (const auto& run : json["benchmarks"]) {
            // A run ended by SkipWithError has no usable time; without it the goal reads
            // "missing".
            if (run.value("error_occurred", false)) continue;
            const std::string type = run.value("run_type", "iteration");
            const std::string aggregate = run.value("aggregate_name", "");
            if (type == "aggregate" && aggregate != "median") continue;
            BenchResult result;
            result.nanoseconds = ToNanoseconds(run.value("real_time", 0.0), run.value("time_unit", "ns"));
            for (const auto& [key, value] : run.items())
                if (value.is_number() && !RunFields().contains(key)) result.counters[key] = value.get<double>();
            // run_name lacks the "_median" suffix that name carries, so a median and its single
            // runs share one key. A repeated key keeps the last run read.
            const std::string name = run.value("run_name", run.value("name", ""));
            (type == "aggregate" ? results.medians_ : results.singles_)[name] = result;
        }
    }
    return results;
}

// The pointer leads into this object's own maps, so the results must outlive it; null means no
// such run.
const BenchResult* BenchResults::Find(const std::string& runName) const {
    if (const auto it = medians_.find(runName); it != medians_.end()) return &it->second;
    if (const auto it = singles_.find(runName); it != singles_.end()) return &it->second;
    return nullptr;
}

}  // namespace seekpix::bench
