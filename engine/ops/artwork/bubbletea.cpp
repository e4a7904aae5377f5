// Bubble tea: every grid cell becomes a glossy sphere on black, its size following the cell's brightness
// and its colour the cell's average (optionally keeping the image's own detail), lit by a light source with
// a soft dome shading and a sharp highlight. Larger spheres overlap their neighbours; a depth plane keeps
// the nearer surface. The drawing runs on the calling thread into a result image in the engine scratch
// buffer; only the blend of the gaps runs in bands.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/drawn.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace bubbletea {

struct State : MP_BandState {
    unsigned short* result = nullptr;  // Q
    float* depth = nullptr;            // Z, 0 where no sphere drew
    float cell = 3.0f;                 // d, pixels
    int step = 3;                      // t, the grid step
    float structure = 0.5f;            // s, share of the pixel's own colour
    float light[3] = {0.15f, -0.15f, 1.0f};
    float lightSquared = 1.045f;       // |L|^2
};

// One cell: the sphere of its average colour around its centre, drawn into Q where it is nearer than what
// is there (Z).
void drawCell(const State& s, int c0, int r0)
{
    const int width = s.width;
    const int height = s.height;
    const int t = s.step;
    const int c1 = c0 + t < width ? c0 + t : width;
    const int r1 = r0 + t < height ? r0 + t : height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    double sum[3] = {0.0, 0.0, 0.0};
    for (int y = r0; y < r1; ++y) {
        const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(c0) * 3;
        for (int x = c0; x < c1; ++x, in += 3) {
            sum[0] += in[0];
            sum[1] += in[1];
            sum[2] += in[2];
        }
    }
    const double count = static_cast<double>(c1 - c0) * static_cast<double>(r1 - r0) * 65535.0;
    const float average[3] = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                              static_cast<float>(sum[2] / count)};
    // Radius (sum + 0.5) / 3 d: a black cell still gets d / 6; h is the radius as half a share of d.
    const float radius = (average[0] + average[1] + average[2] + 0.5f) * 0.3333f * s.cell;
    const float half = radius / s.cell * 0.5f;
    const int cx = (c0 + c1) >> 1;
    const int cy = (r0 + r1) >> 1;
    const int reachBefore = static_cast<int>(static_cast<float>(t) * half);
    const int reachAfter = static_cast<int>((half + 1.0f) * static_cast<float>(t));
    const int xFirst = c0 - reachBefore > 0 ? c0 - reachBefore : 0;
    const int xEnd = c0 + reachAfter < width ? c0 + reachAfter : width;
    const int yFirst = r0 - reachBefore > 0 ? r0 - reachBefore : 0;
    const int yEnd = r0 + reachAfter < height ? r0 + reachAfter : height;
    const float radiusSquared = radius * radius;
    const float inverseStep = 1.0f / static_cast<float>(t);
    const float share = s.structure;
    for (int y = yFirst; y < yEnd; ++y) {
        const float dy = static_cast<float>(y - cy);
        for (int x = xFirst; x < xEnd; ++x) {
            const float dx = static_cast<float>(x - cx);
            const float distanceSquared = dx * dx + dy * dy;
            if (!(distanceSquared < radiusSquared))
                continue;
            const float z = 1.0f - std::sqrt(distanceSquared) / (radius + 0.001f);
            const size_t at = static_cast<size_t>(y) * width + x;
            if (!(z > s.depth[at]))
                continue;
            const float g = s.blend ? drawn::shapeOpacity(s, x, y) : 1.0f;
            const unsigned short* in = s.source + at * 3;
            unsigned short* out = s.result + at * 3;
            if (g <= 0.0f) {
                drawn::blendPixel(s, in, average, g, out);  // the source, depth unchanged
                continue;
            }
            s.depth[at] = z;
            // Dome e = sqrt z, normal (dx / t, dy / t, e); k = n.L / (|n| |L|^2); shade k^16 + e.
            const float e = std::sqrt(z);
            const float n[3] = {dx * inverseStep, dy * inverseStep, e};
            const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            float k = (n[0] * s.light[0] + n[1] * s.light[1] + n[2] * s.light[2]) / (length * s.lightSquared);
            k *= k;
            k *= k;
            k *= k;
            k *= k;
            const float shade = k + e;
            float colour[3];
            for (int c = 0; c < 3; ++c)
                colour[c] = ((1.0f - share) * average[c] + share * in[c] * MP_INV65535) * shade;
            if (s.blend) {
                drawn::blendPixel(s, in, colour, g, out);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>(std::fmin(colour[c], 1.0f) * 65535.0f);
        }
    }
}

// The gaps (Z exactly 0) get black blended over the source.
void gapBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float black[3] = {0.0f, 0.0f, 0.0f};
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x) {
            const size_t at = static_cast<size_t>(y) * s.width + x;
            if (s.depth[at] == 0.0f)
                drawn::blendPixel(s, s.source + at * 3, black, drawn::shapeOpacity(s, x, y), s.result + at * 3);
        }
}

}  // namespace bubbletea

int MP_calcPixelBubble(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // Q (6 bytes a pixel), then Z (a float a pixel) from the next multiple of 4 bytes.
    const uint64_t imageBytes = pixels * 6;
    const uint64_t depthOffset = (imageBytes + 3) & ~uint64_t{3};
    auto* block = static_cast<unsigned char*>(MP_FrameScratch(depthOffset + pixels * 4));
    if (!block)
        return MP_OUTOFMEMORY;
    bubbletea::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.result = reinterpret_cast<unsigned short*>(block);
    s.depth = reinterpret_cast<float*>(block + depthOffset);
    std::memset(block, 0, depthOffset + pixels * 4);

    // d = min(width, height) 0.05 v + 3 pixels, grid step t = trunc(d + 0.05).
    const int shorter = width < height ? width : height;
    s.cell = static_cast<float>(shorter) * artframe::unit(params->p[0][0]) * 0.05f + 3.0f;
    s.step = static_cast<int>(s.cell + 0.05f);
    s.structure = artframe::unit(params->p[1][0]);
    s.light[0] = artframe::unit(params->p[2][0]) - 0.5f;
    s.light[1] = artframe::unit(params->p[2][1]) - 0.5f;
    s.light[2] = 1.0f;
    s.lightSquared = s.light[0] * s.light[0] + s.light[1] * s.light[1] + 1.0f;

    for (int r0 = 0; r0 < height; r0 += s.step) {
        for (int c0 = 0; c0 < width; c0 += s.step)
            bubbletea::drawCell(s, c0, r0);
        if (r0 % (8 * s.step) == 0)
            MP_ReportProgress(static_cast<float>(r0) / static_cast<float>(height));
    }
    if (s.blend)
        MP_FrameRunRows(bubbletea::gapBand, MP_FrameTask(s), height, MP_FrameBandCount());
    std::memcpy(destination, s.result, imageBytes);
    return MP_SUCCESS;
}
