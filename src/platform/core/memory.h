#pragma once
// What the engine asks of the allocator, for the peak memory of a long session.
namespace platform {

// Gives memory no longer referenced back to the system at once.
void ReclaimMemory();
// Asks the allocator to map every block of a quarter megabyte or more on its own, so that the
// block's memory goes back to the system when it is freed. Call once, before the first thread.
void MapLargeBlocksApart();

}  // namespace platform
