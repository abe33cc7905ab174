#pragma once
// Counts the program's heap allocations, so that a benchmark can report allocations per operation.
#include <atomic>
#include <cstddef>

namespace seekpix::bench {

std::size_t AllocationCount();

}  // namespace seekpix::bench
