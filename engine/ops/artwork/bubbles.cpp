// Air and soap bubbles: up to 1000 bubbles placed around an emitter with the seeded generator, each a
// scaled copy of one of six bubble pictures (texture slots 40..45, 16-bit RGB) added to the image so that
// it brightens it. Air bubbles rise from the emitter along a drifting path and add only the bright parts of
// their picture; soap bubbles are scattered around it, larger, and use their picture upside down. Both wrap
// across the left and right edge of a 360-degree panorama.
//
// The bubbles are drawn on the calling thread, in order, into a copy of the source in the engine scratch
// buffer; the drawn copy is then blended over the source into the destination (the effect-image blending
// worker), so the source is never written and a run in place equals a run between two images.

#include <cstddef>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace bubbles {

constexpr int kFirstSlot = 40;
constexpr int kPictures = 6;

struct Pictures {
    const unsigned short* data[kPictures] = {};
    int width = 0;   // Tw, of slot 40
    int height = 0;  // Th, of slot 40
};

// The six pictures, each present, 16-bit and at least as large as slot 40; false otherwise.
bool readPictures(Pictures& p)
{
    p.width = MP_GetTextureWidth(kFirstSlot);
    p.height = MP_GetTextureHeight(kFirstSlot);
    if (p.width < 1 || p.height < 1)
        return false;
    for (int i = 0; i < kPictures; ++i) {
        const int slot = kFirstSlot + i;
        p.data[i] = static_cast<const unsigned short*>(MP_GetTextureData(slot));
        if (!p.data[i] || MP_GetTextureBytesPerPixel(slot) != 6 || MP_GetTextureWidth(slot) < p.width ||
            MP_GetTextureHeight(slot) < p.height)
            return false;
    }
    return true;
}

struct Canvas {
    unsigned short* image;
    int width;
    int height;
    bool panorama;
};

// A share 0..1 of an 11-bit draw.
inline float share(int draw) { return static_cast<float>(draw & 0x7ff) / 2047.0f; }

// Adds picture `pic` scaled to radius r around (cx, cy). Picture rows run from the middle, down the picture
// for air bubbles and up it for soap bubbles (upsideDown); air bubbles add only pixels brighter than 128,
// as (brightness k) >> 14 on every channel, soap bubbles (k channel) >> 14 per channel.
void addBubble(const Canvas& c, const Pictures& p, int pic, int cx, int cy, int r, int strength, bool soap)
{
    if (r <= 0)
        return;
    const unsigned short* picture = p.data[pic];
    const int halfWidth = p.width >> 1;
    const int halfHeight = p.height >> 1;
    for (int y = cy - r; y <= cy + r; ++y) {
        if (y < 0 || y >= c.height)
            continue;
        const int offset = (y - cy) * (halfHeight - 1) / r;
        const int row = soap ? p.height - 1 - halfHeight - offset : halfHeight + offset;
        if (row < 0 || row >= p.height)
            continue;
        const unsigned short* pictureRow = picture + static_cast<size_t>(row) * p.width * 3;
        unsigned short* imageRow = c.image + static_cast<size_t>(y) * c.width * 3;
        for (int x = cx - r; x <= cx + r; ++x) {
            int column = x;
            if (c.panorama)
                column += column < 0 ? c.width : (column >= c.width ? -c.width : 0);
            if (column < 0 || column >= c.width)
                continue;
            const int pictureColumn = halfWidth + (x - cx) * (halfWidth - 1) / r;
            if (pictureColumn < 0 || pictureColumn >= p.width)
                continue;
            const unsigned short* t = pictureRow + static_cast<size_t>(pictureColumn) * 3;
            unsigned short* out = imageRow + static_cast<size_t>(column) * 3;
            if (soap) {
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = out[ch] + ((strength * t[ch]) >> 14);
                    out[ch] = static_cast<unsigned short>(v < 65535 ? v : 65535);
                }
                continue;
            }
            const int brightness = (t[0] + 2 * t[1] + t[2]) >> 2;
            if (brightness <= 128)
                continue;
            const int add = (brightness * strength) >> 14;
            for (int ch = 0; ch < 3; ++ch) {
                const int v = out[ch] + add;
                out[ch] = static_cast<unsigned short>(v < 65535 ? v : 65535);
            }
        }
    }
}

// Places and draws the bubbles of one kind in the seeded order.
void drawAll(const Canvas& c, const Pictures& p, const MP_Params* params, bool soap)
{
    const int count = artframe::wholeNumber((artframe::unit(params->p[0][0]) * 0.99f + 0.01f) * 1000.0f, 10, 1000);
    const float size = artframe::unit(params->p[1][0]) * 0.99f + 0.01f;
    const int strength = static_cast<int>(artframe::unit(params->p[2][0]) * 16383.0f);
    const float spread = artframe::unit(params->p[3][0]);
    const float ex = artframe::unit(params->p[4][0]);
    const float ey = artframe::unit(params->p[4][1]);
    const float scale = artframe::previewScale(params) * static_cast<float>(p.width);
    MP_SetRandomSeed(soap ? static_cast<int>(0x86315279u) : 0x12345678);
    for (int i = 0; i < count; ++i) {
        if (soap) {
            const int a = MP_Random();
            const int b = MP_Random();
            const int r = MP_Random();
            const int d = MP_Random();
            const int cx = static_cast<int>(static_cast<float>(c.width) * ((share(a) - 0.5f) * spread + ex));
            const int cy = static_cast<int>(static_cast<float>(c.height) * ((share(b) - 0.5f) * spread + ey));
            const int radius = static_cast<int>(static_cast<float>(r & 0xff) / 256.0f * size * scale * 2.0f);
            addBubble(c, p, d % kPictures, cx, cy, radius, strength, true);
        } else {
            const int a = MP_Random();
            const int b = MP_Random();
            const int dc = MP_Random();
            const int dd = MP_Random();
            const int e = MP_Random();
            // Start around the emitter, then rise (e & 0xff) steps: the drift slows, the rise speeds up.
            float px = (share(a) - 0.5f) * spread * 0.5f + ex;
            float py = (share(b) - 0.5f) * spread * 0.5f + ey;
            float dx = (share(dc) - 0.5f) * 0.002f;
            float dy = (share(dd) + 0.1f) * 0.001f;
            for (int step = 0; step < (e & 0xff); ++step) {
                px += dx;
                py -= dy;
                dx *= 0.99f;
                dy += 0.0001f;
            }
            const int f = MP_Random();
            const int radius = static_cast<int>(static_cast<float>(f & 0xff) / 256.0f * size * scale);
            const int cy = static_cast<int>(static_cast<float>(c.height) * py);
            const int cx = static_cast<int>(static_cast<float>(c.width) * px);
            const int g = MP_Random();
            addBubble(c, p, g % kPictures, cx, cy, radius, strength, false);
        }
        if (i % 128 == 0)
            MP_ReportProgress(static_cast<float>(i) / static_cast<float>(count));
    }
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks, bool soap)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    Pictures pictures;
    if (!readPictures(pictures))
        return MP_OUTOFMEMORY;  // a missing or smaller picture: nothing to draw with
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* drawn = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!drawn)
        return MP_OUTOFMEMORY;
    std::memcpy(drawn, source, bytes);
    drawAll(Canvas{drawn, width, height, MP_UI_GetPanoramaMode() != 0}, pictures, params, soap);

    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (!s.blend) {
        std::memcpy(destination, drawn, bytes);
        return MP_SUCCESS;
    }
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.table = drawn;
    return artframe::runStandardPasses(MP_BlendBandC6, MP_FrameTask(s), height, artframe::kProgressNever);
}

}  // namespace bubbles

int MP_calcPixelAirBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return bubbles::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__), false);
}

int MP_calcPixelSoapBubbles(int width, int height, unsigned short* source, unsigned short* destination,
                            int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    return bubbles::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__), true);
}
