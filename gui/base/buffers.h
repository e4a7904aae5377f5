#pragma once
// Grow-only pixel buffers of the user interface. A buffer keeps its block for every request that fits and
// reallocates only for a larger one, so the tool windows can ask for their working images on every render
// or frame without paying for fresh memory. Sizes are computed in 64 bits; an element count beyond what
// a buffer addresses (2^32 - 1 elements) is refused with CExceptionInvalidImageMetric instead of wrapping
// round to a small block.
#include <QImage>
#include <QSize>
#include <cstdint>
#include <cstring>

#include "gui/base/exceptions.h"

class QColor;

namespace Helper {

// When a block is zeroed.
enum EClearPolicy : int {
    eCP_NO_CLEAR = 0,      // never
    eCP_ON_CREATE = 1,     // when the block is allocated
    eCP_ON_FIRST_USE = 2,  // once, the first time GetData is called after the allocation
};

const char* ClearPolicyName(EClearPolicy policy);

// Untyped part of the buffers: block allocation and the log lines.
class CGrowingBufferBase {
public:
    // Largest element count a buffer holds; the element count is an unsigned 32-bit number.
    static constexpr std::uint64_t kMaxElements = 0xFFFFFFFFull;

protected:
    // A zeroed block of at least one byte; blocks of 2 MiB and more are 2 MiB aligned. The block
    // comes from calloc, which hands out fresh pages without writing them, so a new block needs no
    // clearing pass of its own. Throws std::bad_alloc.
    static void* AllocateBlock(std::uint64_t bytes);
    static void FreeBlock(void* block);
    static void LogCreate(std::uint64_t bytes, EClearPolicy policy);
    static void LogDestroy(std::uint64_t bytes);
    static void LogClearing();
};

template <class T>
class CGrowingBuffer : public CGrowingBufferBase {
public:
    CGrowingBuffer() = default;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

    // Provides a block of at least count elements. True when a new block was allocated; false when the
    // current one was kept (its content, policy and cleared flag stay as they are).
    bool tCreate(std::uint64_t count, EClearPolicy policy)
    {
        if (count > kMaxElements) throw CExceptionInvalidImageMetric();
        if (m_pData != nullptr && count <= m_uiCapacity) return false;
        Destroy();
        const std::uint64_t bytes = count * sizeof(T);  // at most 16 GiB: no overflow in 64 bits
        m_pData = static_cast<T*>(AllocateBlock(bytes));
        m_uiCapacity = static_cast<std::uint32_t>(count);
        m_bCleared = policy == eCP_ON_CREATE && count != 0;  // the new block is all zeros already
        m_bUntouched = true;
        m_eClearPolicy = policy;
        LogCreate(bytes, policy);
        return true;
    }

    // The block, zeroed first when the policy asks for it on first use; null without a block or capacity.
    T* GetData()
    {
        HandleClearPolicy();
        m_bUntouched = false;
        return (m_pData != nullptr && m_uiCapacity > 0) ? m_pData : nullptr;
    }

    virtual void Destroy()
    {
        if (m_pData == nullptr && m_uiCapacity == 0) return;
        LogDestroy(std::uint64_t(m_uiCapacity) * sizeof(T));
        m_eClearPolicy = eCP_ON_CREATE;
        m_bCleared = false;
        m_bUntouched = false;
        m_uiCapacity = 0;
        FreeBlock(m_pData);
        m_pData = nullptr;
    }

    std::uint32_t GetCapacity() const { return m_uiCapacity; }
    EClearPolicy GetClearPolicy() const { return m_eClearPolicy; }
    bool IsCleared() const { return m_bCleared; }

protected:
    void HandleClearPolicy()
    {
        if (m_bCleared || m_eClearPolicy != eCP_ON_FIRST_USE) return;
        LogClearing();
        // A block nobody has written since its allocation is still all zeros.
        if (m_bUntouched)
            m_bCleared = true;
        else if (m_pData != nullptr && m_uiCapacity > 0)
            ZeroBlock();
    }

    void ZeroBlock()
    {
        std::memset(m_pData, 0, std::size_t(m_uiCapacity) * sizeof(T));
        m_bCleared = true;
    }

    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    // No pointer to the block was handed out since it was allocated zeroed: every element is still 0.
    bool m_bUntouched = false;
    std::uint32_t m_uiCapacity = 0;
    T* m_pData = nullptr;
};

// A grow-only buffer with an image size; Channels elements of T per pixel, rows without padding.
template <class T, int Channels>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    // Throws CExceptionInvalidParameter for a non-positive side and CExceptionInvalidImageMetric for a
    // size whose element count a buffer cannot hold; the buffer is unchanged in both cases. The size is
    // stored also when the block was kept.
    bool Create(const QSize& size, EClearPolicy policy = eCP_ON_CREATE)
    {
        if (size.width() <= 0 || size.height() <= 0) throw CExceptionInvalidParameter();
        const std::uint64_t count = std::uint64_t(size.width()) * std::uint64_t(size.height()) * Channels;
        const bool created = this->tCreate(count, policy);
        m_Size = size;
        return created;
    }

    void Destroy() override
    {
        m_Size = QSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }

    QSize GetSize() const { return m_Size; }

protected:
    QSize m_Size{0, 0};
};

// 32-bit ARGB display pictures.
class CARGB32Buffer : public CImageBuffer<unsigned int, 1> {};

// Interleaved 16-bit RGB working images.
class CRGB48Buffer : public CImageBuffer<unsigned short int, 3> {
public:
    // Fills the image with the grey checkerboard that stands for transparency; false without a size.
    bool SetCheckerboard();
};

// 16-bit grey masks.
class CMono16Buffer : public CImageBuffer<unsigned short int, 1> {};

// 8-bit RGB video frames.
class CRGB24Buffer : public CImageBuffer<unsigned char, 3> {};

// A non-owning reference to 16-bit pixels and their size.
struct SImageRef {
    unsigned short int* m_pData = nullptr;
    QSize m_Size{0, 0};

    void Clear()
    {
        m_pData = nullptr;
        m_Size = QSize(0, 0);
    }
    void Set(unsigned short int* data, const QSize& size)
    {
        m_pData = data;
        m_Size = size;
    }
};

bool IsValidImageRef(const SImageRef& ref);

// Checkerboard of tileCount x tileCount tiles on a picture (pixels replaced); the top-left tile keeps the
// base colour. False for a null picture, a non-positive count or an invalid colour.
bool DrawCheckerboard(QImage& picture, int tileCount, const QColor& base, const QColor& tile);

}  // namespace Helper
