#pragma once
// One goal of the closing table of `make bench`: a figure measured by one benchmark, held against a floor
// measured by another in the same run (or against a fixed limit, or a counter's value).
#include <string>
#include <vector>

namespace seekpix::bench {

enum class GoalKind {
    RatioAtMost,    // figure / floor <= limit (both times)
    TimeAtMost,     // figure <= limit milliseconds; the floor's ratio is shown beside it
    CounterZero,    // the figure benchmark's counter is 0
    CounterAtLeast  // the figure benchmark's counter >= limit; the counter is the ratio
};

struct BenchGoal {
    std::string name;     // what is measured, as the table and the JSON name it
    std::string figure;   // the run name of the benchmark that measures it
    std::string floor;    // the run name of its floor; empty when there is none
    GoalKind kind = GoalKind::RatioAtMost;
    double limit = 0;
    std::string counter;  // for the counter kinds
    // A floor measured by the figure's own benchmark (in the same child process), reported as this counter
    // in nanoseconds; used when `floor` is empty.
    std::string floorCounter;
};

// The goals, in the order the table lists them.
const std::vector<BenchGoal>& BenchGoals();

}  // namespace seekpix::bench
