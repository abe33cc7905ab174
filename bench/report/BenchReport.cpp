// The closing table of `make bench`: every goal with its figure, floor, ratio and whether it holds, printed
// and written as a JSON array (name, figure, floor, ratio, goal, holds) for the record.
//
//   seekpix_benchreport RESULTS-FOLDER OUTPUT.json
//
// Exits 0 whether or not the goals hold: the table is the verdict; a missing benchmark is a goal that does
// not hold.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGoal.h"
#include "BenchResults.h"

namespace {

using seekpix::bench::BenchGoal;
using seekpix::bench::BenchResult;
using seekpix::bench::GoalKind;

// Picks the largest unit that keeps the number at 1 or more, ns being the smallest: 1,500,000
// gives "1.50 ms", 1,500 gives "1.50 us", 15 gives "15.00 ns".
std::string Time(double ns) {
    char text[32];
    if (ns >= 1e6) std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else std::snprintf(text, sizeof text, "%.2f ns", ns);
    return text;
}

// Three significant digits, for display only. Goals are judged on the unrounded value, so a ratio
// of 3.004 prints as "3x" and still fails a limit of 3.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

// The texts go unchanged into both the table and the JSON. An empty ratio becomes "-" in the one
// and null in the other.
struct Row {
    std::string name, figure, floor, goal;
    std::optional<double> ratio;
    bool holds = false;
};

// Starts from a row that does not hold and fills in what the results provide, so each early break
// below leaves "missing" and a failed goal.
Row Evaluate(const BenchGoal& goal, const seekpix::bench::BenchResults& results) {
    // Taken from the goal, not the results: "-" means no floor was asked for, "missing" that one
    // was and is not there.
    const bool hasFloor = !goal.floor.empty() || !goal.floorCounter.empty();
    Row row{goal.name, "missing", hasFloor ? "missing" : "-", "", std::nullopt, false};
    const BenchResult* figure = results.Find(goal.figure);
    const BenchResult* floor = goal.floor.empty() ? nullptr : results.Find(goal.floor);
    // Declared out here because floor may point to it until the end of the function.
    BenchResult ownFloor;
    if (!floor && figure && !goal.floorCounter.empty()) {
        if (const auto counter = figure->counters.find(goal.floorCounter); counter != figure->counters.end()) {
            // The counter is already in nanoseconds, so it needs no unit conversion.
            ownFloor.nanoseconds = counter->second;
            floor = &ownFloor;
        }
    }
    if (floor) row.floor = Time(floor->nanoseconds);
    switch (goal.kind) {
        case GoalKind::RatioAtMost:
            row.goal = "<= " + Number(goal.limit) + "x";
            if (!figure) break;
            row.figure = Time(figure->nanoseconds);
            // A missing or zero floor gives no ratio, and the goal then fails. With a floor of
            // 4,000 ns and a limit of 3, a figure of 12,000 ns is exactly 3 and holds.
            if (floor && floor->nanoseconds > 0) {
                row.ratio = figure->nanoseconds / floor->nanoseconds;
                row.holds = *row.ratio <= goal.limit;
            }
            break;
        case GoalKind::TimeAtMost:
            row.goal = "<= " + Number(goal.limit) + " ms";
            if (!figure) break;
            row.figure = Time(figure->nanoseconds);
            if (floor && floor->nanoseconds > 0) row.ratio = figure->nanoseconds / floor->nanoseconds;
            // The limit is in milliseconds: 50 becomes 50,000,000 ns. The floor has no say here,
            // so the goal can hold without one.
            row.holds = figure->nanoseconds <= goal.limit * 1e6;
            break;
        case GoalKind::CounterZero:
        case GoalKind::CounterAtLeast: {
            const bool zero = goal.kind == GoalKind::CounterZero;
            row.goal = zero ? goal.counter + " = 0" : goal.counter + " >= " + Number(goal.limit);
            if (!figure) break;
            const auto counter = figure->counters.find(goal.counter);
            // A counter written as NaN or inf also ends here, since BenchResults turns it into
            // null and does not store it.
            if (counter == figure->counters.end()) break;
            row.figure = goal.counter + " " + Number(counter->second) + " (" + Time(figure->nanoseconds) + ")";
            // A "realtime" counter of 2.5 shows as "2.5x" and holds against a limit of 1.
            if (!zero) row.ratio = counter->second;
            row.holds = zero ? counter->second == 0 : counter->second >= goal.limit;
            break;
        }
    }
    return row;
}

}  // namespace

// Returns 2 for wrong arguments and 1 when the JSON cannot be written; failed goals do not change
// the exit code.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESULTS-FOLDER OUTPUT.json\n", argv[0]);
        return 2;
    }
    const auto results = seekpix::bench::BenchResults::ReadFolder(argv[1]);
    nlohmann::json out = nlohmann::json::array();
    // The column widths have to match those of the rows printed in the loop.
    std::printf("\n%-52s %-26s %-12s %-9s %-12s %s\n", "benchmark", "figure", "floor", "ratio", "goal", "holds");
    int held = 0;
    for (const auto& goal : seekpix::bench::BenchGoals()) {
        const Row row = Evaluate(goal, results);
        held += row.holds;
        // The temporary string behind the ratio's c_str() lives until the whole printf call is
        // done.
        std::printf("%-52s %-26s %-12s %-9s %-12s %s\n", row.name.c_str(), row.figure.c_str(), row.floor.c_str(),
                    row.ratio ? (Number(*row.ratio) + "x").c_str() : "-", row.goal.c_str(), row.holds ? "yes" : "NO");
        out.push_back({{"name", row.name},
                       {"figure", row.figure},
                       {"floor", row.floor},
                       {"ratio", row.ratio ? nlohmann::json(*row.ratio) : nlohmann::json(nullptr)},
                       {"goal", row.goal},
                       {"holds", row.holds}});
    }
    std::printf("%d of %zu goals hold\n", held, seekpix::bench::BenchGoals().size());
    std::ofstream file(argv[2]);
    file << out.dump(2) << '\n';
    // A file that failed to open leaves the stream in a failed state, so this one test covers
    // opening too.
    if (!file) {
        std::fprintf(stderr, "bench report: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
