#pragma once
// A decoded 16-bit RGB picture in the exposures' own layout: the top line first, three values a pixel,
// no padding between lines, in a block of AllocPixels. The loader reads the lines of a plain 16-bit RGB
// file straight into such a block, so that an exposure takes it over as its picture instead of
// converting a FreeImage bitmap into a block of its own: one full-size block of fresh memory less a file.
#include <FreeImage.h>

#include <cstdint>

class CDecodedPicture {
public:
    CDecodedPicture() = default;
    // Takes over pixels (a block of AllocPixels holding width x height x 3 values).
    CDecodedPicture(uint16_t* pixels, int width, int height) : m_pPixels(pixels), m_iWidth(width), m_iHeight(height) {}
    ~CDecodedPicture();
    CDecodedPicture(CDecodedPicture&& other) noexcept { *this = static_cast<CDecodedPicture&&>(other); }
    CDecodedPicture& operator=(CDecodedPicture&& other) noexcept;
    CDecodedPicture(const CDecodedPicture&) = delete;
    CDecodedPicture& operator=(const CDecodedPicture&) = delete;

    // A block of width x height x 3 values, uninitialised; empty without memory.
    static CDecodedPicture Allocate(int width, int height);

    bool IsEmpty() const { return m_pPixels == nullptr; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    uint16_t* Pixels() const { return m_pPixels; }
    // Hands the block to the caller (who frees it with FreePixels); the picture is empty afterwards.
    uint16_t* Release();
    // A 16-bit RGB FreeImage bitmap of the same pixels (FreeImage keeps the bottom line first), for the
    // roads that work on bitmaps; the picture is freed. Null, with the picture freed, without memory.
    FIBITMAP* IntoBitmap();

private:
    uint16_t* m_pPixels = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
};
