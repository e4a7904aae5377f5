#include "gui/base/buffers.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace Helper {

namespace {
constexpr std::uint64_t kHugePage = 2ull << 20;
constexpr std::uint64_t kCacheLine = 64;
}  // namespace

const char* ClearPolicyName(EClearPolicy policy)
{
    switch (policy) {
    case eCP_NO_CLEAR: return "eCP_NO_CLEAR";
    case eCP_ON_CREATE: return "eCP_ON_CREATE";
    case eCP_ON_FIRST_USE: return "eCP_ON_FIRST_USE";
    }
    return "unknown";
}

void* CGrowingBufferBase::AllocateBlock(std::uint64_t bytes)
{
    const std::uint64_t alignment = bytes >= kHugePage ? kHugePage : kCacheLine;
    // The block starts at the first aligned address after a pointer-sized header that holds the start of
    // the calloc block for FreeBlock. A size beyond the address space fails like any other allocation.
    constexpr std::uint64_t header = sizeof(void*);
    if (bytes > std::uint64_t(PTRDIFF_MAX) - alignment - header) throw std::bad_alloc();
    const std::uint64_t rounded = bytes == 0 ? alignment : (bytes + alignment - 1) / alignment * alignment;
    void* raw = std::calloc(1, std::size_t(rounded + alignment + header));
    if (raw == nullptr) throw std::bad_alloc();
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(raw) + header;
    void* block = reinterpret_cast<void*>((first + alignment - 1) / alignment * alignment);
    static_cast<void**>(block)[-1] = raw;
    return block;
}

void CGrowingBufferBase::FreeBlock(void* block)
{
    if (block != nullptr) std::free(static_cast<void**>(block)[-1]);
}

void CGrowingBufferBase::LogCreate(std::uint64_t bytes, EClearPolicy policy)
{
    std::printf("CGrowingBuffer::tCreate() -> Size: %llu - Clear policy: %s\n", static_cast<unsigned long long>(bytes),
                ClearPolicyName(policy));
    std::fflush(stdout);
}

void CGrowingBufferBase::LogDestroy(std::uint64_t bytes)
{
    std::printf("CGrowingBuffer::Destroy() -> Size: %llu\n", static_cast<unsigned long long>(bytes));
    std::fflush(stdout);
}

void CGrowingBufferBase::LogClearing()
{
    std::printf("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    std::fflush(stdout);
}

bool CRGB48Buffer::SetCheckerboard()
{
    std::printf("CRGB48Buffer::SetCheckerboard()\n");
    std::fflush(stdout);
    if (m_pData == nullptr) return !m_Size.isEmpty();
    m_bUntouched = false;
    // The 32-bit picture is drawn into the first two thirds of the block itself and then widened row by
    // row from the last row up: a separate 32-bit picture of a 24-megapixel image would be 96 MB of
    // fresh small pages, which cost more than the drawing. Widening row y writes bytes 6wy..6w(y+1),
    // which hold only the 32-bit rows y and later; row y is copied aside before it is overwritten.
    const int width = m_Size.width();
    const int height = m_Size.height();
    QImage picture(reinterpret_cast<uchar*>(m_pData), width, height, qsizetype(width) * 4, QImage::Format_RGB32);
    if (!DrawCheckerboard(picture, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8))) return false;
    std::vector<QRgb> row(std::size_t(width), 0);
    const QRgb* pixels = reinterpret_cast<const QRgb*>(m_pData);
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* src = pixels + std::size_t(y) * std::size_t(width);
        unsigned short int* dst = m_pData + std::size_t(y) * std::size_t(width) * 3;
        // Rows inside one band of tiles are alike: such a row repeats the 16-bit row below it.
        if (y < height - 1 && std::memcmp(src, row.data(), std::size_t(width) * sizeof(QRgb)) == 0) {
            std::memcpy(dst, dst + std::size_t(width) * 3, std::size_t(width) * 6);
            continue;
        }
        std::memcpy(row.data(), src, std::size_t(width) * sizeof(QRgb));
        // 8-bit channels to 16 bits: v * 257 maps 0..255 exactly onto 0..65535.
        for (int x = 0; x < width; ++x) {
            dst[3 * x + 0] = static_cast<unsigned short int>(qRed(row[std::size_t(x)]) * 257);
            dst[3 * x + 1] = static_cast<unsigned short int>(qGreen(row[std::size_t(x)]) * 257);
            dst[3 * x + 2] = static_cast<unsigned short int>(qBlue(row[std::size_t(x)]) * 257);
        }
    }
    return true;
}

bool IsValidImageRef(const SImageRef& ref)
{
    return ref.m_pData != nullptr && ref.m_Size.width() > 0 && ref.m_Size.height() > 0;
}

bool DrawCheckerboard(QImage& picture, int tileCount, const QColor& base, const QColor& tile)
{
    if (picture.isNull() || tileCount <= 0 || !base.isValid() || !tile.isValid()) return false;
    const int width = picture.width();
    const int height = picture.height();
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, width, height), base);
    const float s = std::max(float(std::max(width, height)) / float(tileCount), 16.0f);
    for (int i = 0; i < tileCount; ++i) {
        for (int j = 0; j < tileCount; ++j) {
            if (((i + j) & 1) == 0) continue;
            const float x = float(j) * s;
            const float y = float(i) * s;
            if (x >= float(width) || y >= float(height)) continue;
            const float w = s + (j == tileCount - 1 ? 1.0f : 0.0f);
            const float h = s + (i == tileCount - 1 ? 1.0f : 0.0f);
            painter.fillRect(QRectF(x, y, w, h), tile);
        }
    }
    return true;
}

}  // namespace Helper
