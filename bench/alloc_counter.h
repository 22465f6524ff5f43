#pragma once

#include <cstdint>

namespace varmok::bench {

// Heap allocations made by this process so far (operator new is counted).
std::uint64_t AllocationCount();

}  // namespace varmok::bench
