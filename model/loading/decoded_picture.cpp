/*
 * Manages the single owner of a pixel block: moving or Release passes the block on and leaves the
 * source empty, while the destructor frees what is still held.
 */
#include "model/loading/decoded_picture.h"

#include <cstring>

#include "model/model_services.h"

CDecodedPicture::~CDecodedPicture() { FreePixels(m_pPixels); }

CDecodedPicture& CDecodedPicture::operator=(CDecodedPicture&& other) noexcept
{
    // Without this test a self-move would free the block and then keep pointing at it.
    if (this == &other) return *this;
    FreePixels(m_pPixels);
    m_pPixels = other.m_pPixels;
    m_iWidth = other.m_iWidth;
    m_iHeight = other.m_iHeight;
    other.m_pPixels = nullptr;
    other.m_iWidth = other.m_iHeight = 0;
    return *this;
}

CDecodedPicture CDecodedPicture::Allocate(int width, int height)
{
    uint16_t* pixels = AllocPixels(width, height, 3);
    return pixels != nullptr ? CDecodedPicture(pixels, width, height) : CDecodedPicture();
}

uint16_t* CDecodedPicture::Release()
{
    uint16_t* pixels = m_pPixels;
    m_pPixels = nullptr;
    m_iWidth = m_iHeight = 0;
    return pixels;
}

FIBITMAP* CDecodedPicture::IntoBitmap()
{
    FIBITMAP* bitmap = m_pPixels != nullptr ? FreeImage_AllocateT(FIT_RGB16, m_iWidth, m_iHeight) : nullptr;
    const size_t lineBytes = size_t(m_iWidth) * 6;
    if (bitmap != nullptr)
        for (int y = 0; y < m_iHeight; ++y)
            std::memcpy(FreeImage_GetScanLine(bitmap, m_iHeight - 1 - y), m_pPixels + size_t(y) * m_iWidth * 3, lineBytes);
    *this = CDecodedPicture();
    return bitmap;
}
