#include "engine/core/services/strip.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings.h"

namespace strip {

constexpr uint16_t kStripGrey = 0x2E00;
constexpr int64_t kMaxWorkSamples = int64_t(1) << 31;  // 4 GiB of 16-bit samples per work image

uint16_t* allocSamples(int64_t width, int64_t height)
{
    const int64_t samples = width * height * 3;
    if (width <= 0 || height <= 0 || samples > kMaxWorkSamples)
        return nullptr;
    return static_cast<uint16_t*>(std::malloc(size_t(samples) * sizeof(uint16_t)));
}

void setGrey(uint16_t* p, uint16_t v) { p[0] = p[1] = p[2] = v; }

// Copies (or cross-fades) a thumbnail of tw x h into the strip at column x, skipping columns outside.
void placeThumbnail(uint16_t* stripImage, int stripWidth, int height, int x, int tw, const uint16_t* lo,
                    const uint16_t* hi, int a)
{
    const int first = std::max(0, -x), end = std::min(tw, stripWidth - x);
    for (int y = 0; y < height; ++y) {
        uint16_t* out = stripImage + (size_t(y) * size_t(stripWidth) + size_t(x)) * 3;
        const size_t rowAt = size_t(y) * size_t(tw) * 3;
        for (int i = 3 * first; i < 3 * end; ++i)
            out[i] = hi ? uint16_t((a * hi[rowAt + i] + (256 - a) * lo[rowAt + i]) >> 8) : lo[rowAt + i];
    }
}

// Perforations: rows 0..6 and height-7..height-1 turn strip grey except holes of 4 x 3 pixels, columns
// with x mod 8 in 2..5 of rows 3..5 and height-6..height-4, which keep what lies beneath.
void perforate(uint16_t* stripImage, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        if (y > 6 && y < height - 7)
            continue;
        const bool holeRow = (y >= 3 && y <= 5) || (y >= height - 6 && y <= height - 4);
        uint16_t* row = stripImage + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x)
            if (!(holeRow && (x & 7) >= 2 && (x & 7) <= 5))
                setGrey(row + 3 * x, kStripGrey);
    }
}

}  // namespace strip

using namespace strip;

int MP_RenderSequenceStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                           const uint16_t* const* frames, uint32_t* picture, int interpolate)
{
    if (!picture || !frames || frameCount < 1 || frameWidth <= 0 || frameHeight <= 0 || stripWidth <= 0 ||
        stripHeight <= 0)
        return MP_ZEROPOINTER;
    for (int i = 0; i < frameCount; ++i)
        if (!frames[i])
            return MP_ZEROPOINTER;

    // Thumbnail width of the frames' aspect at the strip's height, at least one column.
    const float twf = float(stripHeight) * float(frameWidth) / float(frameHeight);
    const int tw = twf >= 1.0f ? (twf < 1073741824.0f ? int(twf) : 1073741824) : 1;
    uint16_t* stripImage = allocSamples(stripWidth, stripHeight);
    uint16_t* thumbLo = allocSamples(tw, stripHeight);
    uint16_t* thumbHi = allocSamples(tw, stripHeight);
    if (!stripImage || !thumbLo || !thumbHi) {
        std::free(stripImage);
        std::free(thumbLo);
        std::free(thumbHi);
        return MP_OUTOFMEMORY;
    }
    for (int64_t i = 0, n = int64_t(stripWidth) * stripHeight; i < n; ++i)
        setGrey(stripImage + 3 * i, kStripGrey);

    const auto rescale = [&](int frame, uint16_t* thumb) {
        MP_MT_RescaleImage(float(tw), float(stripHeight), float(tw), float(frameWidth), float(frameHeight), 0, 0,
                           float(frameWidth), float(frameHeight), frames[frame], thumb);
    };
    const int k = stripWidth / tw;
    const int count = k < 2 ? 1 : k, spacing = k < 3 ? 1 : k - 1;
    for (int i = 0; i < count; ++i) {
        const int x = int(float(i) / float(spacing) * float(stripWidth - tw));
        if (!interpolate) {
            const int frame = int(std::min<int64_t>(frameCount - 1, int64_t(x) * frameCount / stripWidth));
            rescale(frame, thumbLo);
            placeThumbnail(stripImage, stripWidth, stripHeight, x, tw, thumbLo, nullptr, 0);
            continue;
        }
        const float t = float(std::max(frameCount - 1, 1)) * float(x) / float(stripWidth);
        const int lo = std::min(frameCount - 1, int(t)), hi = std::min(frameCount - 1, int(t) + 1);
        const int a = std::clamp(int((t - float(lo)) * 256.0f), 0, 256);
        rescale(lo, thumbLo);
        rescale(hi, thumbHi);
        placeThumbnail(stripImage, stripWidth, stripHeight, x, tw, thumbLo, thumbHi, a);
    }
    perforate(stripImage, stripWidth, stripHeight);
    MP_ConvertRGB48ToARGB32(stripWidth, stripHeight, stripImage, picture);
    std::free(stripImage);
    std::free(thumbLo);
    std::free(thumbHi);
    return MP_SUCCESS;
}
