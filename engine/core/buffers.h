#pragma once
// Engine work buffers and system queries. Operators borrow large temporary memory from a few
// process-wide buffers instead of allocating per call: the grow-only scratch buffer, the mask work set
// in which the mask operators of a render combine their masks, and the transfer buffer that hands a mask
// or an image to the selective painter. They survive between operator runs (and between video frames
// while video processing is on), so a repeated run of the same size allocates nothing.
//
// No locks: one routine at a time uses each buffer, together with its band workers, which write disjoint
// parts. Pointers stay valid until the next allocation or free of the same buffer.
#include <atomic>
#include <cstdint>

// ---- Scratch buffer

// Capacity of the scratch block in bytes; 0 when there is none.
extern uint64_t MP_buffer_size;

// Returns the scratch block, at least size bytes. A request up to the capacity returns the current block
// unchanged (its contents are whatever the last user left); a larger one replaces it. Null when the
// allocation fails (the capacity then drops to 0, so a later smaller request allocates again) or when
// size is 0 and there is no block. Users treat null as out of memory.
void* MP_GetBuffer(uint64_t size);
// Frees the scratch block; the capacity becomes 0.
void MP_FreeBuffer();
// As MP_FreeBuffer, but keeps the block while video processing is on.
void MP_ClearBuffer();
// As MP_ClearBuffer, but only when the block is larger than keepBytes: a block of the size the next runs
// need stays, with its pages already touched, while one left by a larger picture goes.
void MP_TrimBuffer(uint64_t keepBytes);

// ---- Work memory of a picture size

// A render keeps a scratch of up to this many RGB48 images of its picture and frees a larger one (left by
// a larger picture) before its first operator.
constexpr uint64_t kKeptScratchImages = 4;

// Readies work memory for pictures of width × height: a scratch larger than kKeptScratchImages images of
// this size (a larger picture's, which the render would free before its first operator) goes, and the
// scratch grows to kReservedScratchImages RGB48 images (the most the operators of a render ask for, but
// for a few) unless it holds that much, its pages touched,
// the allocator keeps freed blocks of one image for the next request (platform::setKeptLargeBytes), and
// `images` such blocks (at most kMaxReservedImages) are touched now, so the scratch, the drivers' work
// blocks and the blurs' images of the following runs take pages already faulted in; the calling thread's
// value tables and the rings, lines and sums of its banded blurs are faulted in as well
// (MP_ReadyRunTables, MP_BoxBlurReadyBuffers). The kept amount only grows (a smaller size keeps the larger
// reserve) and, like the scratch, stays within a quarter of the memory available. Call it once per
// picture size, before its first operators, on the thread that runs them; an image below 2 MiB needs no
// blocks (MP_SUCCESS, only the tables and blur memory readied). Returns MP_SUCCESS, MP_NORESOLUTION for a
// size that is not positive, MP_OUTOFMEMORY when no block could be had (whatever was touched stays kept).
constexpr int kMaxReservedImages = 16;
constexpr uint64_t kReservedScratchImages = 2;
int MP_ReserveWorkMemory(int width, int height, int images);
// Faults in the pages of a block just allocated (one byte written to each 4 KiB page), in bands on every
// worker at once rather than page by page on the thread that first writes it. Nothing for a null block.
void MP_MT_TouchPages(void* block, uint64_t bytes);

// ---- Operators' kept blocks

// A grow-only block that an operator keeps between its runs (MP_FrameBlock holds one), so that a repeated
// run of the same size allocates and first-touches nothing. The blocks that hold memory are listed
// together, so that those of operators that stopped running go back: when a thread's outermost engine run
// starts (MP_EngineRunLock) and the blocks hold more than the kept work memory (the largest reserve of
// MP_ReserveWorkMemory, at least kMinKeptOperatorBytes), the blocks no run has used for longest are freed
// until they fit, never one that the run before used, and the C library's heaps give back their free
// pages. A process that runs hundreds of operators one after another so holds the blocks of its last
// operators within that budget instead of every operator's.
struct MP_OperatorBlock {
    MP_OperatorBlock() = default;
    MP_OperatorBlock(const MP_OperatorBlock&) = delete;
    MP_OperatorBlock& operator=(const MP_OperatorBlock&) = delete;
    void* data = nullptr;
    uint64_t size = 0;
    // Counts the blocks the slot was given: a driver that reads what its last run left in the block
    // checks that it is still the same block.
    uint64_t generation = 0;
    std::atomic<uint64_t> lastRun{0};
};
constexpr uint64_t kMinKeptOperatorBytes = uint64_t(256) << 20;
// At least bytes (one byte at least) in the slot's block, its contents whatever the last run left. Null
// when the block cannot be had (the old one is then freed) or an allocation refusal is pending. The
// pointer holds until the next get of the slot or the end of the run.
void* MP_OperatorBlockGet(MP_OperatorBlock& slot, uint64_t bytes);
// Frees the slot's block (the slot's owner, when it goes).
void MP_OperatorBlockFree(MP_OperatorBlock& slot);
// Counts a new outermost run and frees blocks as above; the engine run lock calls it. No run may be
// going on in any thread.
void MP_TrimOperatorBlocks();
// The bytes all operators' blocks hold.
uint64_t MP_OperatorBlockBytes();

// ---- Refused allocations (tests)

// Makes the next `count` work-memory requests fail as if memory were exhausted: MP_GetBuffer (also when
// the block is large enough), MP_FrameBlock::get and every driver heap block asked for through
// MP_AllocationRefused. 0 ends it. Only tests set it; it shows that an operator that cannot get its
// memory returns MP_OUTOFMEMORY and leaves its destination as it was.
void MP_RefuseNextAllocations(int count);
// True, using up one refusal, when the next allocation is to fail; drivers ask before each block they
// allocate themselves.
bool MP_AllocationRefused();

// ---- Mask work set

// Provides the mask work set for a width × height image: the mask image (RGB48), the combined mask and the
// current mask (16-bit each; 0xFFFF is fully selected). A set that is already large enough is kept, with
// its recorded size unchanged, and its combined mask is refilled with 0xFFFF when reset is not 0. A new
// set always starts fully selected. Returns MP_SUCCESS, MP_OUTOFMEMORY (no set is left) or
// MP_NORESOLUTION for a width or height that is not positive (the set is left as it is).
int MP_UI_PrepareMaskBuffers(int width, int height, int reset);
unsigned short* MP_UI_GetMaskImageBuffer();
unsigned short* MP_UI_GetCombinedMaskBuffer();
unsigned short* MP_UI_GetCurrentMaskBuffer();
int MP_UI_GetMaskBufferWidth();
int MP_UI_GetMaskBufferHeight();
// Frees the set, unless force is 0 and video processing is on.
void MP_UI_FreeMaskBuffers(int force);

// ---- Transfer buffer

// The block and its description (16 bits per pixel: a grey mask; 48: an RGB48 image); all 0 when empty.
extern void* MP_transfer_buffer;
extern int MP_transfer_width;
extern int MP_transfer_height;
extern int MP_transfer_bpp;

// Frees the previous block and allocates width × (bitsPerPixel / 8) × height bytes. Returns the block, or
// null with every field 0 when the allocation fails or a size is not positive.
void* MP_UI_AllocTransferBuffer(int width, int height, int bitsPerPixel);
// Frees the block and sets every field to 0.
void MP_UI_EmptyTransferBuffer();

// Grey plane of an RGB48 image: (red + green + blue) / 3 per pixel, integer division. Does nothing when a
// pointer is null or a size is not positive.
void MP_RGB48ToGrey16(const unsigned short* source, unsigned short* destination, int width, int height);

// ---- System queries

// Physical memory of the machine in MiB; the available amount is reported as at least 1024. Null
// out-pointers are skipped.
void MP_UI_GetSystemMemory(float* totalMB, float* availableMB);
// Size and free space, in GiB, of the file system holding path; -1 in both when it cannot be queried.
// Null out-pointers are skipped.
void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB);
