// Pencil and colour pencil drawing. A pixel whose neighbourhood differs from it in luminance gets a
// stroke: M = mean over the footprint of (|L1 - L0| / 65535)^(P + 0.001), a small power P so that faint
// differences count; above the paper threshold 0.4 the line strength is f = ((M - 0.4) / 0.6)^H. The stroke
// (grey for the pencil, the pixel's own colour for the colour pencil) is mixed in by the masking curve v
// of the pixel's luminance. All powers and the curve are tables indexed by 16-bit luminance.
//
// The luminance plane is complete before any output is written and every output pixel reads only its own
// source pixel besides the plane, so the drivers run in place.
//
// The direct worker takes eight adjacent pixels at a time whose footprints lie inside the row (AVX2): each
// lane reads the same table entries and adds them in the same order as the plain loop, so every vector
// level gives the same bits.

#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/twins/sketch_twin.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"


namespace pencil {

struct State : MP_BandState {
    bool colour = false;
    bool panorama = false;
    int reach = 2;             // K
    float power = 0.261f;      // P + 0.001
    float hardness = 0.65f;    // H
    short halfWidths[MP_LX_SIZE] = {};
    int widest = 0;  // the largest half-width of the footprint's rows
    MP_VectorLevel vector = MP_VECTOR_PLAIN;
    // D[65536 + d] = (|d| / 65535)^(P + 0.001) for a luminance difference d; S[i] = (i / 65535)^H; V the curve.
    float* differenceTable = MP_RunTable<State, 0, float, 2 * MP_TABLE_SIZE>();
    float* strengthTable = MP_RunTable<State, 1, float, MP_TABLE_SIZE>();
    float* curveTable = MP_RunTable<State, 2, float, MP_TABLE_SIZE>();
};

void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float d = MP_twPencilDifference(i, s.power);
        s.differenceTable[MP_TABLE_SIZE + i] = d;
        s.differenceTable[MP_TABLE_SIZE - i] = d;
    }
    MP_FrameCurveSlice(t.first_row, t.end_row, s.curveTable, s.params, 2);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.strengthTable[i] = MP_twPencilStrengthAt(i, s.hardness);
}

// Line strength f from the footprint's sum of table entries over count samples.
inline float strengthOf(const State& s, float sum, int count)
{
    const int index = MP_twPencilStrengthIndex(count > 0 ? sum / static_cast<float>(count) : 0.0f);
    return index < 0 ? 0.0f : s.strengthTable[index];
}

// Line strength f of pixel (x, y) with plane value l0.
inline float strengthAt(const State& s, int x, int y, int l0)
{
    const int width = s.width;
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const float* d = s.differenceTable + MP_TABLE_SIZE - l0;
    float sum = 0.0f;
    int count = 0;
    for (int ky = first; ky <= last; ++ky) {
        const unsigned short* row = s.luminancePlane + static_cast<size_t>(width) * (y + ky);
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        if (!s.panorama) {
            const int left = -n > -x ? -n : -x;
            const int right = n < width - 1 - x ? n : width - 1 - x;
            for (int kx = left; kx <= right; ++kx)
                sum += d[row[x + kx]];
            count += right - left + 1;
        } else {
            int column = (x - n) % width;
            column += column < 0 ? width : 0;
            for (int kx = -n; kx <= n; ++kx) {
                sum += d[row[column]];
                column = column + 1 < width ? column + 1 : 0;
            }
            count += 2 * n + 1;
        }
    }
    return strengthOf(s, sum, count);
}

#if MP_HAVE_VECTOR_KERNELS
// Line strengths of pixels x .. x + 7 of row y, whose footprint rows all lie inside the row, into f: per
// lane the table entries of strengthAt read and added in its order. Each lane reads from the table moved
// by its centre, so a step of the footprint is one load and one addition per lane (faster than a gather
// of the eight entries). The eight sums stay scalar: packed into one register they cost a shuffle per
// entry, which made the worker slower.
MP_TARGET_AVX2 __attribute__((optimize("no-tree-slp-vectorize"))) void groupStrengths(const State& s, int x, int y,
                                                                                    float* f)
{
    const size_t width = static_cast<size_t>(s.width);
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const unsigned short* centre = s.luminancePlane + width * static_cast<size_t>(y) + static_cast<size_t>(x);
    const float* b0 = s.differenceTable + MP_TABLE_SIZE - centre[0];
    const float* b1 = s.differenceTable + MP_TABLE_SIZE - centre[1];
    const float* b2 = s.differenceTable + MP_TABLE_SIZE - centre[2];
    const float* b3 = s.differenceTable + MP_TABLE_SIZE - centre[3];
    const float* b4 = s.differenceTable + MP_TABLE_SIZE - centre[4];
    const float* b5 = s.differenceTable + MP_TABLE_SIZE - centre[5];
    const float* b6 = s.differenceTable + MP_TABLE_SIZE - centre[6];
    const float* b7 = s.differenceTable + MP_TABLE_SIZE - centre[7];
    float s0 = 0.0f, s1 = 0.0f, s2 = 0.0f, s3 = 0.0f, s4 = 0.0f, s5 = 0.0f, s6 = 0.0f, s7 = 0.0f;
    int count = 0;
    for (int ky = first; ky <= last; ++ky) {
        const unsigned short* row = s.luminancePlane + width * static_cast<size_t>(y + ky) + static_cast<size_t>(x);
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        for (const unsigned short* p = row - n; p <= row + n; ++p) {
            s0 += b0[p[0]];
            s1 += b1[p[1]];
            s2 += b2[p[2]];
            s3 += b3[p[3]];
            s4 += b4[p[4]];
            s5 += b5[p[5]];
            s6 += b6[p[6]];
            s7 += b7[p[7]];
        }
        count += 2 * n + 1;
    }
    const float sums[8] = {s0, s1, s2, s3, s4, s5, s6, s7};
    for (int i = 0; i < 8; ++i)
        f[i] = strengthOf(s, sums[i], count);
}
#endif

// Pixel i of a row with line strength f and plane value l0.
inline void drawn(const State& s, const unsigned short* in, unsigned short* out, int l0, float f)
{
    const float v = s.curveTable[l0];
    if (!s.colour) {
        const float paper = (1.0f - f) * 65535.0f * v;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameClamp16(static_cast<float>(in[c]) * (1.0f - v) + paper);
    } else {
        for (int c = 0; c < 3; ++c)
            out[c] = MP_FrameTo16(MP_twPencilEffect(static_cast<float>(in[c]) * MP_INV65535, f, v, 1));
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    // Groups of eight from column `widest` while their last pixel's footprint ends inside the row.
    const bool vector = s.vector != MP_VECTOR_PLAIN && !s.panorama;
    const int groupsEnd = vector ? s.width - s.widest - 7 : 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* out = s.destination + width * 3 * y;
        const unsigned short* plane = s.luminancePlane + width * y;
        int x = 0;
        const auto plain = [&](int end) {
            for (; x < end; ++x)
                drawn(s, in + 3 * static_cast<size_t>(x), out + 3 * static_cast<size_t>(x), plane[x],
                      strengthAt(s, x, y, plane[x]));
        };
        if (vector && s.widest < groupsEnd) {
            plain(s.widest);
#if MP_HAVE_VECTOR_KERNELS
            for (; x < groupsEnd; x += 8) {
                float f[8];
                groupStrengths(s, x, y, f);
                for (int i = 0; i < 8; ++i)
                    drawn(s, in + 3 * static_cast<size_t>(x + i), out + 3 * static_cast<size_t>(x + i), plane[x + i],
                          f[i]);
            }
#endif
        }
        plain(s.width);
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const int l0 = s.luminancePlane[static_cast<size_t>(s.width) * y + x];
        const float f = strengthAt(s, x, y, l0);
        const float v = s.curveTable[l0];
        for (int k = 0; k < 3; ++k)
            r[k] = MP_twPencilEffect(c[k], f, v, s.colour);
    });
}

int run(bool colour, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    auto* plane = static_cast<unsigned short*>(MP_FrameScratch(MP_FramePixels(width, height) * 2));
    if (!plane)
        return MP_OUTOFMEMORY;

    State s;
    s.colour = colour;
    // The reach follows the preview scale only, at least 2 so that a tiny preview still finds edges.
    s.reach = MP_twPencilReach(params->previewscalingfactor, params->unit_kernel_multiplier);
    s.power = MP_twPencilPower(params->p[0][0]);
    s.hardness = MP_twPencilHardness(params->p[1][0]);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < MP_LX_SIZE; ++i)
        s.halfWidths[i] = static_cast<short>(MP_twSketchHalfWidth(params->lx[i]));
    for (int ky = -s.reach; ky <= s.reach; ++ky) {
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        s.widest = n > s.widest ? n : s.widest;
    }
    s.vector = MP_VectorLevelNow();

    s.luminancePlane = plane;
    return artframe::runPlaneTableImage(s, width, height, source, destination, params, blocks,
                                        artframe::luminancePlaneBand, tableBand,
                                        directBand, blendBand);
}

}  // namespace pencil

int MP_calcPixelPencilPaint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return pencil::run(false, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelColorPencilPaint(int width, int height, unsigned short* source, unsigned short* destination, int,
                                 int, MP_Params* params)
{
    return pencil::run(true, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
