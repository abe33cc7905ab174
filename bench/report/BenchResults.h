#pragma once
// The results of one `make bench` run: every benchmark program's JSON output, read into one table by run
// name. A benchmark run with repetitions is represented by its median; one without, by its only run.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace seekpix::bench {

struct BenchResult {
    double nanoseconds = 0;  // real time per iteration
    std::map<std::string, double> counters;
};

class BenchResults {
public:
    // Reads every *.json file of the folder; a file that is not a benchmark output is named on stderr.
    static BenchResults ReadFolder(const std::filesystem::path& folder);

    const BenchResult* Find(const std::string& runName) const;

private:
    std::map<std::string, BenchResult> medians_;
    std::map<std::string, BenchResult> singles_;
};

}  // namespace seekpix::bench
