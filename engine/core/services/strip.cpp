/*
 * Draws the film strip and the position picker in 16-bit RGB and converts the result to the
 * caller's 32-bit picture as the last step, so an error return leaves that picture unwritten. The
 * strip allocates its own images with malloc: one for the strip and two thumbnails that are
 * refilled at each position. The picker draws in the buffer from MP_GetBuffer and does not release
 * it. Its mode functions share a Picker holding that buffer, the view size and the caller's
 * points, and paint over one another in a fixed order.
 */
#include "engine/core/services/strip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/services/display.h"
#include "engine/core/services/drawings.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"

namespace strip {

constexpr uint16_t kStripGrey = 0x2E00;
constexpr int64_t kMaxWorkSamples = int64_t(1) << 31;  // 4 GiB of 16-bit samples per work image

// Gives uninitialised memory that the caller releases with std::free, or null for a size that is
// not positive, for more than 2^31 samples or when malloc fails.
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
        // Runs over single samples, so one loop serves the three channels. The weights a and 256 -
        // a add up to 256, which the shift removes again: two equal samples come out unchanged.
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

// ---- position picker

constexpr int kLineGrey = 52000;
constexpr float kPi = 3.14159265f;

// What the modes share during one render. Points are x, y pairs given as fractions of the view,
// which px and py turn into pixels: 0.25 in a view 400 wide is column 100. curveMode and
// colourMode read the same array directly too, as knots and as colour channels.
struct Picker {
    uint16_t* work;
    int width, height;
    const float* points;

    float px(int i) const { return float(width) * points[2 * i]; }
    float py(int i) const { return float(height) * points[2 * i + 1]; }
    void marker(float x, float y) const
    {
        MP_DrawPointMarkerRGB48(truncCoord(x), truncCoord(y), width, height, width, MP_UI_GetPointSize(), work);
    }
    void crosshairAndMarker(float x, float y) const
    {
        MP_DrawLineRGB48(work, width, height, x, y - 8, x, y + 8, 65535, 65535, 65535);
        MP_DrawLineRGB48(work, width, height, x - 8, y, x + 8, y, 65535, 65535, 65535);
        marker(x, y);
    }
    void backdrop(const uint16_t* image, int size) const
    {
        MP_RescaleImage(float(width), float(height), float(width), float(size), float(size), 0, 0, float(size),
                        float(size), image, work);
    }
    uint16_t* at(int x, int y) const { return work + (size_t(y) * size_t(width) + size_t(x)) * 3; }

    // Truncation toward zero held to +-2^28 (NaN reads as 0); the drawing primitives clip.
    static int truncCoord(float v)
    {
        if (!(v == v))
            return 0;
        return v >= 268435456.0f ? (1 << 28) : (v <= -268435456.0f ? -(1 << 28) : int(v));
    }
};

// The grid is drawn first so that the rest lies on it; a style outside 0..3 shows just the grid.
void positionMode(const Picker& p, int style)
{
    MP_DrawGridRGB48(p.work, p.width, p.height, p.width, 4);
    const float x = p.px(0), y = p.py(0);
    switch (style) {
    case 1:  // a sun: black rays, then yellow ones
        for (int k = 0; k < 64; ++k) {
            // 64 steps of pi / 32 make a full turn. The outer end is cut to whole pixels from the
            // centre: k = 8 gives 9 x sin(pi / 4) = 6.36, so that ray runs from (x + 6, y + 6) to
            // (x, y).
            const float a = float(k) * kPi / 32.0f;
            MP_DrawLineRGB48(p.work, p.width, p.height, x + float(int(9.0f * std::sin(a))),
                             y + float(int(9.0f * std::cos(a))), x, y, 0, 0, 0);
        }
        for (int k = 0; k < 16; ++k) {
            const float a = float(k) * kPi / 8.0f;
            MP_DrawLineRGB48(p.work, p.width, p.height, x + float(int(9.0f * std::sin(a))),
                             y + float(int(9.0f * std::cos(a))), x, y, 65535, 65535, 0);
        }
        break;
    case 2:
        p.backdrop(MP_mandelbrotPicture, MP_MANDELBROTPICTURE_SIZE);
        p.crosshairAndMarker(x, y);
        break;
    case 3:
        MP_DrawThickLineRGB48(p.work, p.width, p.height, 0, y, float(p.width), y, kLineGrey, kLineGrey, kLineGrey);
        p.crosshairAndMarker(x, y);
        break;
    case 0:
        p.crosshairAndMarker(x, y);
        break;
    default:
        break;
    }
}

void lineMode(const Picker& p)
{
    MP_DrawGridRGB48(p.work, p.width, p.height, p.width, 4);
    const float x0 = p.px(0), y0 = p.py(0), x1 = p.px(1), y1 = p.py(1);
    const float dx = x1 - x0, dy = y1 - y0, length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f) {  // two points at one place define no line: only the markers are drawn
        // Makes (s dx, s dy) a vector 1000 pixels long. For points 3 and 4 pixels apart in x and
        // y, length is 5 and s is 200, so each end moves out by 600 and 800 pixels.
        const float s = 1000.0f / length;  // extend 1000 pixels beyond both points
        MP_DrawThickLineRGB48(p.work, p.width, p.height, x0 - s * dx, y0 - s * dy, x1 + s * dx, y1 + s * dy,
                              kLineGrey, kLineGrey, kLineGrey);
    }
    p.marker(x0, y0);
    p.marker(x1, y1);
}

void triangleMode(const Picker& p)
{
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        MP_DrawLineRGB48(p.work, p.width, p.height, p.px(i), p.py(i), p.px(j), p.py(j), kLineGrey, kLineGrey,
                         kLineGrey);
    }
    for (int i = 0; i < 3; ++i)
        p.marker(p.px(i), p.py(i));
}

// Recolours the pixels already in the work image, so the background, the source and earlier modes
// are all seen through the curve. The ramp, the diagonal and the curve follow in that order, which
// keeps the curve on top. The points array must hold twelve floats: x at even places, y at odd
// ones.
void curveMode(const Picker& p, int kind, bool diagonal)
{
    const float* k = p.points;
    float curve[256];
    for (int i = 0; i < 256; ++i)
        curve[i] = MP_calcSplineCurve(float(i) / 255.0f, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                                      k[9], k[11], 0);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int64_t iwr = int64_t(wr * 16384.0f), iwg = int64_t(wg * 16384.0f), iwb = int64_t(wb * 16384.0f);
    const int64_t pixels = int64_t(p.width) * p.height;
    for (int64_t i = 0; i < pixels; ++i) {
        uint16_t* px = p.work + 3 * i;
        // The weights carry 14 fraction bits, which the shift removes. The clamp keeps L >> 8
        // inside the 256 curve entries. With L = 32768 and a curve value of 0.5 the grey is (0.45
        // + 0.05) x 32767, cut to 16383.
        const int64_t L = std::clamp<int64_t>((iwr * px[0] + iwg * px[1] + iwb * px[2]) >> 14, 0, 65535);
        // The curve mixed 90 to 10 with the plain luminance, at half brightness; curves far outside 0..1
        // are held to the 16-bit range.
        const float v = (curve[L >> 8] * 0.9f + float(L) / 65535.0f * 0.1f) * 32767.0f;
        const uint16_t grey = uint16_t(std::clamp(Picker::truncCoord(v), 0, 65535));
        px[0] = px[1] = px[2] = grey;
    }

    // The ramp along the bottom 12 rows: a separator row, then the tinted ramp with tick marks for kinds 0..3.
    static const int kFactors[4][3] = {{255, 255, 255}, {255, 96, 64}, {96, 255, 96}, {96, 96, 255}};
    // Kinds 4..7 reuse the tints of 0..3: kind 6 takes row 2, the green one, with a squared ramp
    // and no ticks. A kind outside 0..7 gets the white row, a linear ramp and ticks.
    const int* f = kFactors[(kind >= 0 && kind <= 7) ? (kind & 3) : 0];
    const bool squared = kind >= 4 && kind <= 7;
    for (int l = 0; l < p.width; ++l) {
        const float u = float(l) / float(p.width);
        const int N = int((squared ? u * u : u) * 65535.0f);
        const uint16_t separator = uint16_t((77823 - N) >> 1);
        bool tick = false;
        // Ten ticks split the width into eleven parts: a width of 220 puts them at columns 20, 40
        // and so on up to 200.
        for (int t = 1; t <= 10 && !squared && !tick; ++t)
            tick = int64_t(t) * p.width / 11 == l;
        for (int y = std::max(0, p.height - 12); y < p.height; ++y) {
            uint16_t* px = p.at(l, y);
            if (y == p.height - 12 || tick) {
                px[0] = px[1] = px[2] = separator;
            } else {
                for (int c = 0; c < 3; ++c)
                    px[c] = uint16_t((f[c] * N) >> 8);
            }
        }
    }
    if (diagonal)
        MP_DrawLineRGB48Blend(p.work, p.width, p.height, 0, float(p.height), float(p.width), 0, 65535, 65535, 65535,
                              0.4f);
    MP_DrawCurveRGB48(p.work, p.width, p.height, p.width, k, kind);
}

void colourMode(const Picker& p)
{
    p.backdrop(MP_colorWheelPicture, MP_COLORWHEELPICTURE_SIZE);
    uint16_t chosen[3];
    for (int c = 0; c < 3; ++c) {
        // NaN fails both comparisons and gives 0, so the conversion to int sees nothing outside
        // 0..65535.
        const float v = p.points[2 + c];
        chosen[c] = uint16_t(v >= 1.0f ? 65535 : (v > 0.0f ? int(65535.0f * v) : 0));
    }
    // Quarter diamonds of Manhattan radius 30 around the four view corners.
    const int corners[4][2] = {{0, 0}, {p.width, 0}, {0, p.height}, {p.width, p.height}};
    // The right and bottom corners lie one past the last pixel, so the nearest pixel there is
    // already at distance 1. In a wide view the top row is coloured over columns 0..30 at the left
    // but over only the last 30 columns at the right.
    for (const auto& corner : corners)
        for (int y = std::max(0, corner[1] - 30); y <= std::min(p.height - 1, corner[1] + 30); ++y)
            for (int x = std::max(0, corner[0] - 30); x <= std::min(p.width - 1, corner[0] + 30); ++x)
                if (std::abs(x - corner[0]) + std::abs(y - corner[1]) <= 30)
                    std::copy(chosen, chosen + 3, p.at(x, y));
    p.crosshairAndMarker(p.px(0), p.py(0));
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
    // The cap at 2^30 keeps the conversion to int defined. A thumbnail that wide needs over three
    // billion samples even for one row, so allocSamples refuses it and the call ends with
    // MP_OUTOFMEMORY.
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
    // Spreads the thumbnails so that the first starts at 0 and the last ends at the right edge: a
    // strip of 1000 with tw = 300 gives k = 3, spacing 2 and x = 0, 350, 700. If fewer than two
    // fit, a single one sits at the left, and spacing 1 avoids a division by zero.
    const int count = k < 2 ? 1 : k, spacing = k < 3 ? 1 : k - 1;
    for (int i = 0; i < count; ++i) {
        const int x = int(float(i) / float(spacing) * float(stripWidth - tw));
        if (!interpolate) {
            const int frame = int(std::min<int64_t>(frameCount - 1, int64_t(x) * frameCount / stripWidth));
            rescale(frame, thumbLo);
            placeThumbnail(stripImage, stripWidth, stripHeight, x, tw, thumbLo, nullptr, 0);
            continue;
        }
        // The thumbnail's place on a scale of frames. With 10 frames and x = 350 in a strip of
        // 1000, t is 3.15, so frames 3 and 4 are mixed with a = 38 of 256. A single frame is mixed
        // with itself, because lo and hi are both held at 0.
        const float t = float(std::max(frameCount - 1, 1)) * float(x) / float(stripWidth);
        const int lo = std::min(frameCount - 1, int(t)), hi = std::min(frameCount - 1, int(t) + 1);
        const int a = std::clamp(int((t - float(lo)) * 256.0f), 0, 256);
        rescale(lo, thumbLo);
        rescale(hi, thumbHi);
        placeThumbnail(stripImage, stripWidth, stripHeight, x, tw, thumbLo, thumbHi, a);
    }
    // Has to follow the thumbnails, because the holes show what is already in the strip.
    perforate(stripImage, stripWidth, stripHeight);
    MP_ConvertRGB48ToARGB32(stripWidth, stripHeight, stripImage, picture);
    std::free(stripImage);
    std::free(thumbLo);
    std::free(thumbHi);
    return MP_SUCCESS;
}

// The modes are separate flags, so one call can draw several, in the order position, line,
// triangle, curve, colour. The points array must be long enough for those used: two floats for
// position, four for line, six for triangle, twelve for curve and five for colour.
int MP_RenderPositionPickerImage(int sourceWidth, int sourceHeight, const uint16_t* source, int width, int height,
                                 uint32_t* picture, const float* points, int backgroundR, int backgroundG,
                                 int backgroundB, int fillBackground, int showSource, int positionMode, int lineMode,
                                 int triangleMode, int curveMode, int colourMode, int positionStyle, int curveKind,
                                 int diagonal)
{
    if (!picture || !points || width <= 0 || height <= 0)
        return MP_ZEROPOINTER;
    const uint64_t samples = uint64_t(width) * uint64_t(height) * 3;
    auto* work = static_cast<uint16_t*>(MP_GetBuffer(samples * sizeof(uint16_t)));
    if (!work)
        return MP_ZEROPOINTER;
    std::fill(work, work + samples, uint16_t(0));
    if (fillBackground) {
        // Held to 16 bits before narrowing, which would otherwise wrap: 70000 would turn into 4464
        // instead of 65535.
        const uint16_t bg[3] = {uint16_t(std::clamp(backgroundR, 0, 65535)), uint16_t(std::clamp(backgroundG, 0, 65535)),
                                uint16_t(std::clamp(backgroundB, 0, 65535))};
        for (uint64_t i = 0; i < samples; i += 3)
            std::copy(bg, bg + 3, work + i);
    }
    if (showSource && source && sourceWidth > 0 && sourceHeight > 0)
        MP_RescaleImage(float(width), float(height), float(width), float(sourceWidth), float(sourceHeight), 0, 0,
                        float(sourceWidth), float(sourceHeight), source, work);

    const Picker p{work, width, height, points};
    // The int parameters hide the functions of the same names, hence the strip:: prefix on these
    // calls.
    if (positionMode)
        strip::positionMode(p, positionStyle);
    if (lineMode)
        strip::lineMode(p);
    if (triangleMode)
        strip::triangleMode(p);
    if (curveMode)
        strip::curveMode(p, curveKind, diagonal != 0);
    if (colourMode)
        strip::colourMode(p);
    MP_ConvertRGB48ToARGB32(width, height, work, picture);
    return MP_SUCCESS;
}
