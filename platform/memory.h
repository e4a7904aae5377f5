#pragma once
// Allocation of large work and image blocks. Big blocks are 2 MiB-aligned, so that where the system maps
// transparent huge pages on its own they can take them, but they ask for none: on a virtual machine a
// fresh huge page can cost forty milliseconds to fault in, far more than its 512 small pages, while a
// block that is used again costs no faults at all, which is what the kept blocks below are for.
#include <cstdint>

namespace platform {

// Requests above this many bytes are refused without asking the system (no machine holds them, and the
// rounding to whole huge pages below cannot overflow).
inline constexpr uint64_t kMaxAllocationBytes = uint64_t(1) << 46;
inline constexpr uint64_t kHugePageBytes = uint64_t(2) << 20;
// The bytes a block of 2 MiB or more takes: the request rounded up to whole 2 MiB pages.
inline constexpr uint64_t largeBlockCapacity(uint64_t bytes)
{
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

// Returns an uninitialised block of at least bytes, or null when bytes is 0, above kMaxAllocationBytes
// or the system has no memory left. Blocks of 2 MiB or more start on a 2 MiB boundary and are rounded up
// to whole 2 MiB pages. Release with freeLarge.
void* allocLarge(uint64_t bytes);
// As allocLarge, but every byte reads 0, and a large block is had from the system untouched: its pages
// take no memory until they are first written (reads see the shared zero page). The block starts on the
// C library's alignment only. Release with freeLarge.
void* allocLargeZeroed(uint64_t bytes);
// As allocLarge, but every 16-bit value (at the block's start and every two bytes on) reads value, and a
// large block takes memory only where it is written: its pages read one shared page of the pattern until
// a write gives a page a copy of its own. A map that is mostly written once, late or never (a weight map
// at full size that only a merge at full size fills) so costs nothing until then. Never taken from the
// kept blocks nor kept. Release with freeLarge.
void* allocLargeFilled16(uint64_t bytes, uint16_t value);
void freeLarge(void* block);
// Faults in every page that holds part of [block, block + bytes) for writing, keeping what the pages hold,
// so that later writes there take no page faults. Nothing else may write the range meanwhile. Nothing
// for a null block.
void faultInPages(void* block, uint64_t bytes);

// Hands the free memory inside the C library's heaps back to the system, whole free pages anywhere in
// them and not only at their tops. Once a large block went back, the library serves blocks of up to
// 32 MiB from its heaps as well, where they stay when freed: a process whose operators each take vectors
// of a size of their own holds the freed pages of them all until this is called.
void releaseFreeHeap();

// Freed blocks of 2 MiB or more are kept, their pages already touched, up to this many bytes in all, and
// handed out again to a request they hold (up to twice its size), so a work buffer freed and asked for
// again faults in no fresh pages. 0 (the start) keeps none; a lower limit frees kept blocks at once, and
// all kept blocks go when the system refuses a new block.
void setKeptLargeBytes(uint64_t limit);
// Raises the limit to at least limit bytes (a lower one leaves it as it is).
void raiseKeptLargeBytes(uint64_t limit);
uint64_t keptLargeBytes();
// Makes room under the limit for `room` bytes of blocks of `capacity` bytes each: kept blocks that a request
// of that capacity would not take (smaller, or more than twice as large) are freed, largest first, until the
// blocks that it would take and `room` fit. The work memory of a new picture size so takes the place of what
// was kept for another size instead of being freed at once for want of room.
void makeKeptRoom(uint64_t capacity, uint64_t room);

}  // namespace platform
