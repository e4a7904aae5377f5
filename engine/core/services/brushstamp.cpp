/*
 * Holds three pixel computations with separate data paths. The stamp is built directly into one
 * global buffer, and stampKey records the arguments it was built from, so a repeated request
 * returns the same pointer. The caption shadow and the sequence frame instead pack their arguments
 * into a struct on the caller's stack and hand rows to MP_MT_RunBands; their band functions read
 * that struct and write just the rows they were given. The stamp's buffer and key are globals
 * without a lock, so calls that build or free it must not overlap.
 */
#include "engine/core/services/brushstamp.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/tasks.h"

uint32_t* MP_previewStampBuffer = nullptr;

namespace brushstamp {

// Largest stamp in words; the preview asks for 129 x 129.
constexpr int64_t kMaxStampWords = int64_t(1) << 26;
constexpr int kShadowRadius = 5;

struct Key {
    int width, height, red, green, blue;
    float strength;
    // Strength takes part as a plain float comparison, so a NaN strength never equals itself and
    // such a stamp is rebuilt on each call.
    bool operator==(const Key&) const = default;
};

// Describes the buffer only while MP_previewStampBuffer is not null; after a free it keeps the old
// values, which is why the pointer is tested before the key.
Key stampKey{};

int clampByte(int v) { return std::clamp(v, 0, 255); }

void buildStamp(uint32_t* words, const Key& k)
{
    const uint32_t rgb = uint32_t(k.red) << 16 | uint32_t(k.green) << 8 | uint32_t(k.blue);
    // The longer side sets the diameter, so a stamp that is not square shows a disc cut off along
    // its shorter side.
    const float half = 0.5f * float(std::max(k.width, k.height));
    const float r2 = half * half;
    const float strength = k.strength >= 0.0f ? k.strength : 0.0f;  // NaN too
    for (int i = 0; i < k.height; ++i) {
        uint32_t* row = words + static_cast<size_t>(i) * size_t(k.width);
        const float dy = 0.5f * float(k.height) - float(i);
        for (int j = 0; j < k.width; ++j) {
            const float dx = 0.5f * float(k.width) - float(j);
            const float d2 = dx * dx + dy * dy;
            // The rim itself counts as outside, which keeps d2 / r2 below 1 in the level computed
            // next.
            if (d2 >= r2) {
                row[j] = 0;
                continue;
            }
            // Falls with the squared distance: at d2 / r2 = 0.5 the cast gives 127, and (255 -
            // 127) >> 3 is 16.
            int a = (255 - static_cast<int>(d2 / r2 * 255.0f)) >> 3;  // 31 in the centre, 0 at the rim
            // From d2 / r2 of about 0.973 outwards the shift yields 0; raising it to 1 keeps the
            // outer ring part of the disc.
            if (a == 0)
                a = 1;
            const float alpha = std::min(255.0f, float(a) * strength);
            row[j] = uint32_t(static_cast<int>(alpha)) << 24 | rgb;
        }
    }
}

// ---- caption shadows

struct ShadowShared {
    uint16_t* image;
    const uint16_t* mask;
    int imageWidth, maskWidth, maskHeight;
    int boxLeft, boxTop;
    int left, right, top;  // columns left..right-1; band rows are relative to top
};

// The mask has three samples per pixel and the first one decides. Nothing is checked here, so
// callers must pass coordinates already held inside the mask.
bool isText(const ShadowShared& s, int mx, int my)
{
    return s.mask[(static_cast<size_t>(my) * size_t(s.maskWidth) + size_t(mx)) * 3] != 0;
}

// Counts text in the mask, never in the image, so pixels darkened earlier do not influence later
// ones and the order of the bands does not matter.
void shadowBand(TaskFuncParams t)
{
    const ShadowShared& s = *static_cast<const ShadowShared*>(t.shared);
    for (int y = s.top + t.first_row; y < s.top + t.end_row; ++y) {
        const int my = y - s.boxTop;
        if (my < 0 || my >= s.maskHeight)
            continue;
        const int y0 = std::max(0, my - kShadowRadius), y1 = std::min(s.maskHeight - 1, my + kShadowRadius);
        uint16_t* row = s.image + static_cast<size_t>(y) * size_t(s.imageWidth) * 3;
        for (int x = s.left; x < s.right; ++x) {
            const int mx = x - s.boxLeft;
            if (mx < 0 || mx >= s.maskWidth || isText(s, mx, my))
                continue;
            const int x0 = std::max(0, mx - kShadowRadius), x1 = std::min(s.maskWidth - 1, mx + kShadowRadius);
            int text = 0;
            for (int wy = y0; wy <= y1; ++wy)
                for (int wx = x0; wx <= x1; ++wx)
                    text += isText(s, wx, wy) ? 1 : 0;
            const int area = (x1 - x0 + 1) * (y1 - y0 + 1);
            // With 30 text pixels in a full window of 121, f is 91 / 121 * 256 = 192, and a sample
            // of 40000 becomes 30000. Without text f is 256 and the sample stays exactly as it
            // was.
            const int f = static_cast<int>(float(area - text) / float(area) * 256.0f);
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<uint16_t>((row[3 * x + c] * f) >> 8);
        }
    }
}

// ---- sequence frame

struct FrameShared {
    int sourceWidth, sourceHeight;
    const uint16_t* image[2];
    const uint16_t* weight[2];
    const int16_t* correction[2];
    int width;
    uint32_t* picture;
    float height;
    int g, s;  // weight of frame B in 256ths; mask strength 0..255
};

// The signed correction is shifted by 32768 into the index range 0..65535, so the table needs
// 65536 entries. The caller treats a negative sum as 0.
int effectiveMask(const FrameShared& f, int frame, size_t at)
{
    return f.weight[frame][at] + 2 * MP_mapGainLUT[f.correction[frame][at] + 32768];
}

void frameBand(TaskFuncParams t)
{
    const FrameShared& f = *static_cast<const FrameShared*>(t.shared);
    const float stepX = float(f.sourceWidth) / float(f.width);
    const int64_t g = f.g, s = f.s, u = 256 - f.s;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int sy = std::min(f.sourceHeight - 1, static_cast<int>(float(y) / f.height * float(f.sourceHeight)));
        const size_t rowAt = static_cast<size_t>(sy) * size_t(f.sourceWidth);
        uint32_t* out = f.picture + static_cast<size_t>(y) * size_t(f.width);
        for (int x = 0; x < f.width; ++x) {
            const size_t at = rowAt + size_t(std::min(f.sourceWidth - 1, static_cast<int>(float(x) * stepX)));
            const int64_t mA = effectiveMask(f, 0, at), mB = effectiveMask(f, 1, at);
            // 1.5 x the cross-faded mask on a 0..256 scale.
            const int64_t M = (((std::max<int64_t>(0, g * mB) + std::max<int64_t>(0, mA) * (256 - g)) >> 16) * 3) >> 1;
            const uint16_t* a = f.image[0] + at * 3;
            const uint16_t* b = f.image[1] + at * 3;
            uint32_t word = 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                const int64_t mixed = (g * b[c] + (256 - g) * a[c]) >> 8;
                // At s = 255, M = 382 and mixed = 40000 the second term uses 59687, v is 15260185
                // and the byte is 232; at s = 0 it would be 40000 >> 8 = 156. M = 256 leaves the
                // brightness unchanged.
                const int64_t v = u * mixed + s * ((mixed * M) >> 8);
                word |= uint32_t(v > 0xFFFFFF ? 255 : (v < 0 ? 0 : v >> 16)) << (16 - 8 * c);
            }
            out[x] = word;
        }
    }
}

}  // namespace brushstamp

using namespace brushstamp;

const uint32_t* MP_GetPreviewOverlayPattern(int width, int height, int red, int green, int blue, float strength)
{
    if (width <= 0 || height <= 0 || int64_t(width) * height > kMaxStampWords)
        return nullptr;
    // Clamping before the key is formed lets red 300 and red 255 share one stamp, and keeps a
    // channel from spilling into its neighbour when buildStamp shifts it.
    const Key key{width, height, clampByte(red), clampByte(green), clampByte(blue), strength};
    if (MP_previewStampBuffer && key == stampKey)
        return MP_previewStampBuffer;
    MP_FreePreviewOverlayPattern();
    MP_previewStampBuffer = static_cast<uint32_t*>(std::calloc(size_t(width) * size_t(height), sizeof(uint32_t)));
    if (!MP_previewStampBuffer)
        return nullptr;
    // Stored only once the allocation has succeeded, so the key never describes a buffer that was
    // not made.
    stampKey = key;
    buildStamp(MP_previewStampBuffer, key);
    return MP_previewStampBuffer;
}

void MP_FreePreviewOverlayPattern()
{
    std::free(MP_previewStampBuffer);
    MP_previewStampBuffer = nullptr;
}

void MP_PaintTextShadows(uint16_t* image, const uint16_t* mask, int imageWidth, int maskWidth, int maskHeight,
                         int textLeft, int textRight, int textTop, int textBottom, int boxLeft, int boxRight,
                         int boxTop, int boxBottom)
{
    if (!image || !mask || imageWidth <= 0 || maskWidth <= 0 || maskHeight <= 0)
        return;
    // The text's rectangle grown by the radius, kept inside the caption box (64-bit: the grown edges of a
    // text at the int range's end must not wrap).
    const auto inside = [](int64_t v, int64_t lo, int64_t hi) { return std::min(hi, std::max(lo, v)); };
    const int64_t left = inside(int64_t(textLeft) - kShadowRadius, boxLeft, boxRight);
    const int64_t right = inside(int64_t(textRight) + kShadowRadius, boxLeft, boxRight);
    const int64_t top = inside(int64_t(textTop) - kShadowRadius, boxTop, boxBottom);
    const int64_t bottom = inside(int64_t(textBottom) + kShadowRadius, boxTop, boxBottom);
    // Rows above the image are dropped here. No image height is passed, so the lower end relies on
    // the box lying inside the image.
    const int64_t first = std::max<int64_t>(top, 0);
    if (bottom <= first)
        return;
    ShadowShared s{image, mask, imageWidth, maskWidth, maskHeight, boxLeft, boxTop,
                   static_cast<int>(std::max<int64_t>(left, 0)), static_cast<int>(std::min<int64_t>(right, imageWidth)),
                   static_cast<int>(first)};
    TaskFuncParams tmpl{};
    tmpl.shared = &s;
    MP_MT_RunBands(shadowBand, tmpl, static_cast<int>(bottom - first));
}

int MP_RenderSequenceFrame(int sourceWidth, int sourceHeight, const uint16_t* imageA, const uint16_t* weightA,
                           const int16_t* correctionA, const uint16_t* imageB, const uint16_t* weightB,
                           const int16_t* correctionB, int width, int height, uint32_t* picture, float transition,
                           float strength, int smooth)
{
    if (!imageA || !weightA || !correctionA || !imageB || !weightB || !correctionB || !picture || sourceWidth <= 0 ||
        sourceHeight <= 0 || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    if (!smooth)
        transition = transition < 0.5f ? 0.0f : 1.0f;
    const float t = transition >= 0.0f ? std::min(transition, 1.0f) : 0.0f;  // NaN reads as 0
    const float st = strength >= 0.0f ? std::min(strength, 1.0f) : 0.0f;
    // The transition scales to 256, so at 1 frame A's weight 256 - g is exactly 0. The strength
    // stops at 255, so the unmasked share u is never below 1.
    FrameShared f{sourceWidth, sourceHeight, {imageA, imageB}, {weightA, weightB}, {correctionA, correctionB},
                  width, picture, float(height), static_cast<int>(256.0f * t), static_cast<int>(255.0f * st)};
    TaskFuncParams tmpl{};
    tmpl.shared = &f;
    MP_MT_RunBands(frameBand, tmpl, height);
    return MP_SUCCESS;
}
