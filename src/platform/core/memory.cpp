#include "platform/core/memory.h"

#include <cstdlib>  // says whether the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/log.h"

namespace platform {

// glibc's allocator can give freed pages back and map large blocks apart; a page's memory (the
// browser build's allocator) only ever grows, so there both are nothing to do.
void ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void MapLargeBlocksApart() {
    // Screen-sized pictures (the share card, a capture, decoded images: 6 to 8 MB each) come and go
    // all through a session. By default the allocator raises its mapping threshold to the size of
    // each mapped block freed, so after the first picture the next ones land in the heap, and the
    // holes they leave there rarely fit the next picture: the peak memory climbed run after run.
#if defined(__GLIBC__)
    constexpr int kMappedFromBytes = 256 * 1024;
    // Only an optimisation: another allocator (a sanitizer's) ignores it.
    if (mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) != 1)
        LogDebug("the allocator keeps its own threshold for mapping large blocks");
#endif
}

}  // namespace platform
