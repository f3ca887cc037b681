#include "platform/core/memory.h"

#include <malloc.h>

#include "platform/core/log.h"

namespace platform {

void ReclaimMemory() { malloc_trim(0); }

void MapLargeBlocksApart() {
    // Screen-sized pictures (the share card, a capture, decoded images: 6 to 8 MB each) come and go
    // all through a session. By default the allocator raises its mapping threshold to the size of
    // each mapped block freed, so after the first picture the next ones land in the heap, and the
    // holes they leave there rarely fit the next picture: the peak memory climbed run after run.
    constexpr int kMappedFromBytes = 256 * 1024;
    // Only an optimisation: another allocator (a sanitizer's) ignores it.
    if (mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) != 1)
        LogDebug("the allocator keeps its own threshold for mapping large blocks");
}

}  // namespace platform
