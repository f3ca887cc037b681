/*
 * Routes the replaced forms of global operator new and delete through two allocating helpers and
 * one releasing helper, which keep the tallies that the bench_support functions read. An
 * allocation bumps the call counts, asks the C library for memory, then adds the block to the live
 * total and raises the peak if needed; a release takes the block off the live total and frees it.
 * The shared counters are relaxed atomics, so threads need no lock, but a reading taken while
 * others allocate is only a snapshot.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};
// Plain and zero-initialised, so that reading it needs no constructor even inside operator new.
thread_local std::uint64_t allocationsOnThisThread = 0;
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Uses the block's usable size rather than the requested one, so Release can subtract the same
// figure without a stored size. fetch_add returns the total before the addition, hence the size is
// added once more.
void* Counted(void* block) {
    const std::size_t live =
        liveBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once live is stored or another thread has
    // recorded at least as much.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return block;
}

void Release(void* block) noexcept {
    if (!block) return;
    // The size has to be read while the block is still allocated, so this comes before free.
    liveBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

void CountOne() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++allocationsOnThisThread;
}

void* Allocate(std::size_t size) {
    CountOne();
    // malloc(0) may answer null; operator new must not.
    if (void* p = std::malloc(size ? size : 1)) return Counted(p);
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    CountOne();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With alignment 16, 20 bytes round up to 32; a size of 0 stays 0 and takes one whole
    // alignment unit instead.
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align)) return Counted(p);
    throw std::bad_alloc();
}

}  // namespace

namespace bench_support {
std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
std::uint64_t ThisThreadAllocationCount() {
    return allocationsOnThisThread;
}
std::size_t LiveHeapBytes() {
    return liveBytes.load(std::memory_order_relaxed);
}
std::size_t PeakHeapBytes() {
    return peakBytes.load(std::memory_order_relaxed);
}
void StartPeakHeapBytes() {
    // Starts from the bytes live now, not from zero, so blocks already held remain part of the
    // later peak.
    peakBytes.store(liveBytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
}  // namespace bench_support

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Allocate reports failure by throwing, which this noexcept form turns into null.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Release(p);
}
