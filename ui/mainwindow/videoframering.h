#pragma once
// The ring of recent video frames that the frame combination (mean, minimum, trail, ...) reads: up to
// 1000 slots of one 16-bit RGB frame each, allocated on first use and freed at the end of every job.
// The count a job asks for is cut to what the available memory holds, and a slot that cannot be had is
// reported to the caller instead of being left empty.
#include <cstddef>
#include <cstdint>
#include <vector>

class CVideoFrameRing {
public:
    CVideoFrameRing() = default;
    ~CVideoFrameRing() { Free(); }
    CVideoFrameRing(const CVideoFrameRing&) = delete;
    CVideoFrameRing& operator=(const CVideoFrameRing&) = delete;

    // The post-processing dock's combination choices 0..12: 1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 300,
    // 500, 1000 frames; 1 for anything else.
    static int CountForChoice(int index);
    // count cut so that its frames of frameBytes take at most half of availableBytes (the merge and the
    // stack need the rest); at least 1, at most 1000.
    static int LimitToMemory(int count, uint64_t frameBytes, uint64_t availableBytes);

    // Frees every slot, then takes count slots (1..1000) with slot 0 current.
    void Reset(int count);
    int Count() const { return int(m_Slots.size()); }
    int Current() const { return m_iCurrent; }
    // Copies the frame into the current slot, allocating it first when empty. False, with the slot left
    // empty, when the allocation is refused.
    bool Store(const uint16_t* image, int width, int height);
    // The next slot becomes current, wrapping at Count().
    void Advance();
    uint16_t* const* Slots() const { return m_Slots.data(); }
    uint16_t* Slot(int index) const { return m_Slots[size_t(index)]; }
    // How many slots hold a frame.
    int Filled() const;
    void Free();

private:
    std::vector<uint16_t*> m_Slots;
    int m_iCurrent = 0;
};
