#include "alloc_counter.h"

#include <atomic>
#include <cstddef>

// Counts heap allocations of the whole process, Qt's containers included: they call malloc
// and realloc directly, so those are interposed here (glibc).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_calloc(std::size_t n, std::size_t size);
}

namespace {
std::atomic<std::uint64_t> allocations{0};
}

extern "C" {
void* malloc(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* realloc(void* p, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* calloc(std::size_t n, std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
}

namespace varmok::bench {
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace varmok::bench
