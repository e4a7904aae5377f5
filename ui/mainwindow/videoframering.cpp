/*
 * Keeps recent frames in a ring of buffers. Reset sets the number of slots, Store fills the
 * current one and Advance moves on, so after a full round the oldest frame is overwritten. The
 * ring owns its buffers, and a null slot has no frame yet.
 */
#include "ui/mainwindow/videoframering.h"

#include <algorithm>

#include "engine/core/services/display.h"
#include "engine/core/services/mirror.h"
#include "model/model_services.h"

int CVideoFrameRing::CountForChoice(int index)
{
    static const int kCounts[] = {1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 300, 500, 1000};
    if (index < 0 || index >= int(std::size(kCounts))) return 1;
    return kCounts[index];
}

int CVideoFrameRing::LimitToMemory(int count, uint64_t frameBytes, uint64_t availableBytes)
{
    count = std::clamp(count, 1, MP_MAX_VIDEO_RING);
    if (frameBytes == 0) return count;
    const uint64_t fits = (availableBytes / 2) / frameBytes;
    // Compared in 64 bits before narrowing to int. Example: 8,000,000 bytes available and frames
    // of 1,000,000 allow 4 slots.
    return int(std::max<uint64_t>(1, std::min<uint64_t>(uint64_t(count), fits)));
}

void CVideoFrameRing::Reset(int count)
{
    Free();
    m_Slots.assign(size_t(std::clamp(count, 1, MP_MAX_VIDEO_RING)), nullptr);
    m_iCurrent = 0;
}

bool CVideoFrameRing::Store(const uint16_t* image, int width, int height)
{
    if (m_Slots.empty() || image == nullptr || width <= 0 || height <= 0) return false;
    uint16_t*& slot = m_Slots[size_t(m_iCurrent)];
    // A buffer is reused without checking its size, so the frames must keep their size until the
    // next Reset.
    if (slot == nullptr) slot = AllocPixels(width, height, 3);
    if (slot == nullptr) return false;
    MP_MT_CopyImage(image, slot, width, height);
    return true;
}

void CVideoFrameRing::Advance()
{
    if (!m_Slots.empty()) m_iCurrent = (m_iCurrent + 1) % int(m_Slots.size());
}

int CVideoFrameRing::Filled() const
{
    return int(std::count_if(m_Slots.begin(), m_Slots.end(), [](const uint16_t* s) { return s != nullptr; }));
}

void CVideoFrameRing::Free()
{
    for (uint16_t*& slot : m_Slots) {
        FreePixels(slot);
        slot = nullptr;
    }
    m_Slots.clear();
    m_iCurrent = 0;
}
