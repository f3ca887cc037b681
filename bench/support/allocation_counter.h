#pragma once
// Counts the program's heap allocations: allocation_counter.cpp replaces the global operator new
// and delete, and every benchmark program links it. What C libraries take with malloc (SDL's
// renderer, Box2D's block allocator) goes around operator new and is not counted, so a count
// measures our own code. Counts every thread, and each thread on its own, so that a measurement can
// leave out what background workers do meanwhile. It also keeps the bytes live on the heap through
// operator new, and their peak.
#include <cstddef>
#include <cstdint>

namespace bench_support {

// Calls to operator new (of any form) since the program started: on every thread, and on the
// calling thread only.
std::uint64_t AllocationCount();
std::uint64_t ThisThreadAllocationCount();

// Bytes allocated through operator new and not yet deleted, and the most there have been since
// StartPeakHeapBytes() (or the program's start).
std::size_t LiveHeapBytes();
std::size_t PeakHeapBytes();
void StartPeakHeapBytes();

// Allocations made while `run` runs.
template <class F>
std::uint64_t AllocationsDuring(F&& run) {
    const std::uint64_t before = AllocationCount();
    run();
    return AllocationCount() - before;
}

// Allocations the calling thread made while `run` runs.
template <class F>
std::uint64_t ThisThreadAllocationsDuring(F&& run) {
    const std::uint64_t before = ThisThreadAllocationCount();
    run();
    return ThisThreadAllocationCount() - before;
}

}  // namespace bench_support
