#pragma once
// Cohort labels.
namespace seekpix {

struct GroupLabels {
    static constexpr const char* A = "A";
    static constexpr const char* B = "B";
    static constexpr const char* C = "C";
};

}  // namespace seekpix
