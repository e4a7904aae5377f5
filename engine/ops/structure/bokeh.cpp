// Bokeh and neon light overlays: a picture of lights (discs, hearts, stars, neon shapes) is stretched over
// the image, coloured by a hue and saturation shift, and added where a masking curve over the image's
// luminance allows it (stage 1); the light layer is then blurred and added once more as a soft aura
// (stage 2). Adding light: out = s + M L (1 + s^p - s), which lifts dark pixels by the full light and bright
// ones less, never past white; p = 1 + 1.2 D grows with the strength.
//
// The strength D flickers with the video time: 1 + c (sin phi1 + cos phi2 + sin phi3), each phase seeded by
// the member's constant and advanced by the chosen picture, so a still image has one fixed strength per
// picture. The source is only read; stage 1 writes a buffer of its own, stage 2 the destination, so the
// drivers run in place.

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/blend.h"
#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"
#include "engine/ops/structure/lightcolour.h"
#include "engine/ops/structure/lightoverlay.h"
#include "engine/ops/structure/rgblanes.h"
#include "engine/ops/structure/texture_copy.h"

namespace bokeh {

// The only differences between the four overlays.
struct Member {
    int firstSlot;
    int slotCount;
    int seed;
    float jitter;
    float depth;
    float frequency[3];
};

constexpr Member kBokeh = {1200, 24, 840201861, 0.05f, 0.1f, {0.37f, 0.41f, 0.53f}};
constexpr Member kHeart = {1255, 15, 1108575831, 0.05f, 0.1f, {0.61f, 0.47f, 0.37f}};
constexpr Member kStar = {1270, 15, 1192769106, 0.05f, 0.1f, {0.29f, 0.63f, 0.41f}};
constexpr Member kNeon = {1230, 24, 591488901, 0.1f, 0.15f, {0.53f, 0.29f, 0.39f}};

struct State : MP_BandState {
    const unsigned short* light = nullptr;  // the light layer (image 2)
    const unsigned short* texture = nullptr;
    int textureWidth = 1, textureHeight = 1;
    float strength = 0.0f;   // L of the running stage
    float power = 1.0f;      // p
    float hueShift = 0.0f;   // degrees
    float saturation = 0.0f; // sigma
    float aspect = 0.5f;
    int curveBlock = 8;
    bool clampColumns = false;
    bool window = false;          // the window light's rule (darkening through T2)
    bool chromaFloor = false;     // the beams' and windows' colour conversion
    float darkPower = 1.0f;       // exponent of T2
    // The strength and both tables are finite, so that a pixel without light keeps its colour exactly
    // (c + m 0 (1 + T - c) = c) and the fast path may skip the table reads of unlit pixels.
    bool unlitKeeps = false;
    // The strength is 0 and unlitKeeps holds: the stage adds l = 0 whatever its layer holds, so the fast
    // path neither reads nor makes the layer.
    bool noLight = false;
    float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;  // placement rectangle
    int x0c = 0, x1c = 0, y0c = 0, y1c = 0;
    // Power table T[i] = (i / 65535)^p and masking curve, refilled by every run; the window light also
    // darkens through T2[i] = (i / 65535)^(0.8 D + 1).
    float* powerTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
    float* curveTable = MP_RunTable<State, 1, float, MP_TABLE_SIZE>();
    float* darkTable = MP_RunTable<State, 2, float, MP_TABLE_SIZE>();
    // T and T2 by the 16-bit sample v that a colour c = v / 65535 comes from: the entry at c's index, so
    // that the fast path reads them by the sample itself.
    float* powerBySample = MP_RunTable<State, 3, float, MP_TABLE_SIZE>();
    float* darkBySample = MP_RunTable<State, 4, float, MP_TABLE_SIZE>();
};

// Test switch: the layer drawn and both stages run pixel by pixel (MP_LightOverlaySetPixelPathOnly).
std::atomic<bool> pixelPathOnly{false};

void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.curveTable, s.params, s.curveBlock);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.powerTable[i] = std::pow(static_cast<float>(i) * MP_INV65535, s.power);
    if (s.window)
        for (int i = t.first_row; i < t.end_row; ++i)
            s.darkTable[i] = std::pow(static_cast<float>(i) * MP_INV65535, s.darkPower);
}

// powerBySample and darkBySample over the band's samples, from the finished tables.
void sampleTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int v = t.first_row; v < t.end_row; ++v) {
        const float index = static_cast<float>(v) * MP_INV65535 * 65535.0f;
        const int i = index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0;
        s.powerBySample[v] = s.powerTable[i];
        if (s.window)
            s.darkBySample[v] = s.darkTable[i];
    }
}

// Where the picture is read for a layer pixel: the picture row of layer row i and the picture column of
// layer column j, or -1 where the light leaves the pixel black (outside the placement rectangle, on the
// picture's last row, or beyond its side columns unless the columns are clamped to it).
struct Placement {
    const State& s;
    float halfW, halfH, tw, th;
    explicit Placement(const State& state)
        : s(state), halfW(static_cast<float>(state.width) * 0.5f), halfH(static_cast<float>(state.height) * 0.5f),
          tw(static_cast<float>(state.textureWidth)), th(static_cast<float>(state.textureHeight))
    {
    }
    float row(int i) const
    {
        const float fi = static_cast<float>(i);
        const float stretched = s.aspect > 0.5f ? (fi - halfH) * (1.5f - s.aspect) + halfH : fi;
        const float r = i >= s.y0c && i < s.y1c ? (stretched - s.y0) / (s.y1 - s.y0) * th : -1.0f;
        return r >= 0.0f && r < th - 1.0f ? r : -1.0f;
    }
    float column(int j) const
    {
        const float fj = static_cast<float>(j);
        const float stretched = s.aspect < 0.5f ? (fj - halfW) * (s.aspect + 0.5f) + halfW : fj;
        const float tx = tw / (s.x1 - s.x0) * (stretched - s.x0);
        if (s.clampColumns) return tx > 0.0f ? (tx < tw - 1.0f ? tx : tw - 1.0f) : 0.0f;
        return tx > 0.0f && tx < tw - 1.0f ? tx : -1.0f;
    }
};

// One layer row: black where the placement leaves a column dark, sample(tx, p) writing the light of every
// other column of the placement.
template <class Sample>
void drawRow(const State& s, const Placement& place, unsigned short* out, Sample&& sample)
{
    std::memset(out, 0, static_cast<size_t>(s.x0c) * 3 * sizeof(unsigned short));
    for (int j = s.x0c; j < s.x1c; ++j) {
        const float tx = place.column(j);
        unsigned short* p = out + static_cast<size_t>(j) * 3;
        if (tx < 0.0f) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        sample(tx, p);
    }
    const int tail = s.x1c > s.x0c ? s.x1c : s.x0c;
    std::memset(out + static_cast<size_t>(tail) * 3, 0, static_cast<size_t>(s.width - tail) * 3 * sizeof(unsigned short));
}

// Rows first_row..end_row - 1 of the light layer: the texture stretched over the placement rectangle, 0
// wherever it does not reach (so the layer needs no clearing pass of its own).
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Placement place(s);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    auto* layer = const_cast<unsigned short*>(s.light);
    for (int i = t.first_row; i < t.end_row; ++i) {
        unsigned short* out = layer + static_cast<size_t>(i) * rowLength;
        const float r = place.row(i);
        if (r < 0.0f) {
            std::memset(out, 0, rowLength * sizeof(unsigned short));
            continue;
        }
        drawRow(s, place, out, [&](float tx, unsigned short* p) {
            MP_tex2D16intBilinearShort(tx, r, s.textureWidth, s.textureHeight, s.texture, p, p + 1, p + 2);
        });
    }
}

// The picture rows `upper` and `lower` (n samples) blended with the weight wy of the lower one into
// `blended`; whether any of it is not 0.
MP_VECTOR_CLONES
bool blendRows(const unsigned short* __restrict upper, const unsigned short* __restrict lower, int wy,
               int* __restrict blended, int n)
{
    int any = 0;
    for (int k = 0; k < n; ++k) {
        blended[k] = (wy * lower[k] + (16384 - wy) * upper[k]) >> 14;
        any |= blended[k];
    }
    return any != 0;
}

// Pixels 0..count - 1 of a layer row from the blended picture row: pixel q blends the entries at
// leftAt[q] and rightAt[q] with the weight weight[q] of the right one, its three channels at once (the
// sums stay below 2^30, so 32-bit lanes hold them exactly). A pixel writes four samples, the fourth of
// which the next pixel overwrites; the last writes its three.
MP_VECTOR_CLONES
void blendColumns(const int* __restrict blended, const int* __restrict leftAt, const int* __restrict rightAt,
                  const int* __restrict weight, unsigned short* __restrict out, int count)
{
    typedef int Quad __attribute__((vector_size(16)));
    typedef unsigned short Four __attribute__((vector_size(8)));
    for (int q = 0; q < count; ++q) {
        Quad left, right;
        __builtin_memcpy(&left, blended + leftAt[q], sizeof left);
        __builtin_memcpy(&right, blended + rightAt[q], sizeof right);
        const int w = weight[q];
        const Four v = __builtin_convertvector((w * right + (16384 - w) * left) >> 14, Four);
        unsigned short* p = out + static_cast<size_t>(q) * 3;
        if (q + 1 < count) {
            __builtin_memcpy(p, &v, sizeof v);
        } else {
            p[0] = v[0];
            p[1] = v[1];
            p[2] = v[2];
        }
    }
}

// drawBand with the picture's two rows of a layer row blended once per row: the bilinear sample of
// MP_tex2D16intBilinearShort blends the rows first (>> 14) and the columns second, and every pixel of a
// layer row shares the rows and their weight, so `blended` holds the row step of every picture column and
// each pixel only blends two columns, with the same integers. The columns and weights of the pixels are
// the same in every row, so the band finds them once; a row whose blended picture row is black is black.
// Rows without their buffer take drawBand's way.
void drawRowsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Placement place(s);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const int columns = s.textureWidth;
    auto* layer = const_cast<unsigned short*>(s.light);
    static thread_local MP_FrameBlock rowBlock;
    const uint64_t span = s.x1c > s.x0c ? static_cast<uint64_t>(s.x1c - s.x0c) : 0;
    // The blended row, four zeros (read past the last column, and by every dark column), then the column
    // tables.
    const size_t zeros = static_cast<size_t>(columns) * 3;
    auto* blended = static_cast<int*>(rowBlock.get((zeros + 4 + span * 3) * sizeof(int)));
    if (blended)
        std::memset(blended + zeros, 0, 4 * sizeof(int));
    // Per layer column from x0c: the offsets of its picture columns in `blended` (the zeros for a dark
    // column) and the weight of the right one, as MP_tapsClamp gives them.
    int* leftAt = blended ? blended + zeros + 4 : nullptr;
    int* rightAt = leftAt ? leftAt + span : nullptr;
    int* weight = rightAt ? rightAt + span : nullptr;
    bool columnsFound = false;
    for (int i = t.first_row; i < t.end_row; ++i) {
        unsigned short* out = layer + static_cast<size_t>(i) * rowLength;
        const float r = place.row(i);
        if (r < 0.0f) {
            std::memset(out, 0, rowLength * sizeof(unsigned short));
            continue;
        }
        if (!blended) {
            TaskFuncParams one = t;
            one.first_row = i;
            one.end_row = i + 1;
            drawBand(one);
            continue;
        }
        if (!columnsFound) {
            for (int j = s.x0c; j < s.x1c; ++j) {
                const float tx = place.column(j);
                const size_t q = static_cast<size_t>(j - s.x0c);
                if (tx < 0.0f) {
                    leftAt[q] = rightAt[q] = static_cast<int>(zeros);
                    weight[q] = 0;
                    continue;
                }
                const float x = MP_safeCoord(tx);
                const int x0 = MP_clampIndex(static_cast<int>(x), columns);
                const int x1 = x0 + 1 < columns ? x0 + 1 : columns - 1;
                leftAt[q] = x0 * 3;
                rightAt[q] = x1 * 3;
                weight[q] = MP_fractionWeight(x);
            }
            columnsFound = true;
        }
        // The rows y0 and y0 + 1 (r stays below the last row) with the weight of row y0 + 1, as
        // MP_tapsClamp gives them.
        const int y0 = static_cast<int>(r);
        const int wy = MP_fractionWeight(r);
        const unsigned short* upper = s.texture + static_cast<size_t>(y0) * columns * 3;
        const unsigned short* lower = upper + static_cast<size_t>(columns) * 3;
        if (!blendRows(upper, lower, wy, blended, columns * 3)) {
            std::memset(out, 0, rowLength * sizeof(unsigned short));
            continue;
        }
        std::memset(out, 0, static_cast<size_t>(s.x0c) * 3 * sizeof(unsigned short));
        blendColumns(blended, leftAt, rightAt, weight, out + static_cast<size_t>(s.x0c) * 3, static_cast<int>(span));
        const int tail = s.x1c > s.x0c ? s.x1c : s.x0c;
        std::memset(out + static_cast<size_t>(tail) * 3, 0,
                    static_cast<size_t>(s.width - tail) * 3 * sizeof(unsigned short));
    }
}

// The light pixel l (0..1) shifted in hue and saturation; a black light stays black.
inline void shiftColour(const State& s, const float* l, float* out)
{
    lightcolour::shift(s.hueShift, s.saturation, s.chromaFloor, l, out);
}

// The run's tables, taken from the state once per band so that the pixel loop indexes them directly.
struct Tables {
    const float* curve;
    const float* power;
    const float* dark;
};

inline Tables tablesOf(const State& s) { return {s.curveTable, s.powerTable, s.darkTable}; }

// The light-add of source colour c with the light at (x, y).
inline void addLight(const State& s, const Tables& tables, const float* c, float* r, int x, int y)
{
    const unsigned short* lp = s.light + (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x) * 3;
    const float l[3] = {lp[0] * MP_INV65535, lp[1] * MP_INV65535, lp[2] * MP_INV65535};
    float shifted[3];
    shiftColour(s, l, shifted);
    const float m = tables.curve[MP_FrameLuminanceIndex(s.params, c)];
    for (int k = 0; k < 3; ++k) {
        const float light = s.strength * shifted[k];
        const float index = c[k] * 65535.0f;
        const int i = index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0;
        // The window light: (1 - m) s + ((1 - l) T2(s) + l T(s) + l) m, dark where unlit.
        const float out = s.window
                              ? (1.0f - m) * c[k] +
                                    ((1.0f - light) * tables.dark[i] + light * tables.power[i] + light) * m
                              : c[k] + m * light * (1.0f + tables.power[i] - c[k]);
        r[k] = out < 1.0f ? out : 1.0f;
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Tables tables = tablesOf(s);
    MP_FramePlainRows(s, t, [&s, tables](const unsigned short*, const float* c, float* r, int x, int y) {
        addLight(s, tables, c, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Tables tables = tablesOf(s);
    MP_FrameBlendRows(s, t, [&s, tables](const unsigned short*, const float* c, float* r, int x, int y) {
        addLight(s, tables, c, r, x, y);
    });
}

// The states of the two stages of one run.
struct Stages {
    State first, second;
};

// Rows first_row..end_row - 1 pixel by pixel, one row of stage 1 (into image 1) and then the same row of
// stage 2: the plain path, which the chunked one below must match bit for bit.
void stagesPixelBand(TaskFuncParams t)
{
    const Stages& stages = *static_cast<const Stages*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        TaskFuncParams row = t;
        row.first_row = y;
        row.end_row = y + 1;
        for (const State* st : {&stages.first, &stages.second}) {
            row.shared = const_cast<State*>(st);
            (st->blend ? blendBand : directBand)(row);
        }
    }
}

// Pixels of one chunk of the fast path: the shifted light and stage 1's result of a chunk stay in the L1
// cache between the passes over it.
constexpr int kChunk = 128;

// The light-add of the direct path over n pixels of a chunk: in the source pixels (16-bit RGB), lr, lg,
// lb the shifted light, out the result (16-bit RGB). addLight and the plain row loop's ending, arithmetic
// for arithmetic, eight pixels at a time (rgblanes.h): the branches are selects, the table reads stay
// reads of the same entries.
template <bool Window>
__attribute__((always_inline)) inline void addChunk(const State& s, const unsigned short* __restrict in,
                                                    const float* __restrict lr, const float* __restrict lg,
                                                    const float* __restrict lb, unsigned short* __restrict out, int n)
{
    using rgblanes::Lanes;
    using rgblanes::Masks;
    const float lumr = s.params->lumr, lumg = s.params->lumg, lumb = s.params->lumb;
    const float strength = s.strength;
    const float* __restrict curve = s.curveTable;
    const float* __restrict power = s.powerBySample;
    const float* __restrict dark = s.darkBySample;
    const Lanes zero = {};
    const Lanes top = zero + 65535.0f;
    for (int i0 = 0; i0 < n; i0 += rgblanes::kLanes) {
        const int count = n - i0 < rgblanes::kLanes ? n - i0 : rgblanes::kLanes;
        Lanes c[3], shifted[3];
        // The eight pixels' samples (the last group filled up with black ones): the tables are read by
        // them.
        unsigned short part[3 * rgblanes::kLanes];
        const unsigned short* px = in + 3 * i0;
        if (count < rgblanes::kLanes) {
            __builtin_memset(part, 0, sizeof part);
            __builtin_memcpy(part, px, static_cast<unsigned long>(count) * 3 * sizeof(unsigned short));
            px = part;
        }
        rgblanes::split(px, MP_INV65535, c[0], c[1], c[2]);
        if (count == rgblanes::kLanes) {
            __builtin_memcpy(&shifted[0], lr + i0, sizeof(Lanes));
            __builtin_memcpy(&shifted[1], lg + i0, sizeof(Lanes));
            __builtin_memcpy(&shifted[2], lb + i0, sizeof(Lanes));
        } else {
            rgblanes::load(lr + i0, count, shifted[0]);
            rgblanes::load(lg + i0, count, shifted[1]);
            rgblanes::load(lb + i0, count, shifted[2]);
        }
        Masks result[3];
        const bool unlit = s.unlitKeeps && rgblanes::zero(shifted[0], shifted[1], shifted[2]);
        if (!Window && unlit) {
            // No light on any of the eight pixels: c + m 0 (1 + T - c) is c itself, min(c, 1) too.
            for (int k = 0; k < 3; ++k) {
                Lanes v = c[k] * 65535.0f;
                v = v > 0.0f ? v : zero;
                v = v < 65535.0f ? v : top;
                result[k] = __builtin_convertvector(v, Masks);
            }
            if (count == rgblanes::kLanes)
                rgblanes::merge(result[0], result[1], result[2], out + 3 * i0);
            else
                rgblanes::mergePart(result[0], result[1], result[2], count, out + 3 * i0);
            continue;
        }
        // The mask weight at the luminance index (MP_FrameLuminanceIndex).
        const Lanes l = (c[0] * lumr + c[1] * lumg + c[2] * lumb) * 65535.0f;
        const Masks li = __builtin_convertvector(l >= 65535.0f ? top : (l > 0.0f ? l : zero), Masks);
        Lanes m;
        for (int q = 0; q < rgblanes::kLanes; ++q)
            m[q] = curve[li[q]];
        for (int k = 0; k < 3; ++k) {
            const Lanes light = strength * shifted[k];
            // T and T2 at the index of c (by the sample c comes from). Without light the window's l T(s)
            // is 0 whatever the (finite) entry, so it is not read.
            Lanes t = zero;
            if (!(Window && unlit))
                for (int q = 0; q < rgblanes::kLanes; ++q)
                    t[q] = power[px[3 * q + k]];
            Lanes o;
            if (Window) {
                Lanes d;
                for (int q = 0; q < rgblanes::kLanes; ++q)
                    d[q] = dark[px[3 * q + k]];
                o = (1.0f - m) * c[k] + ((1.0f - light) * d + light * t + light) * m;
            } else {
                o = c[k] + m * light * (1.0f + t - c[k]);
            }
            // min(o, 1), then MP_FrameTo16.
            o = o < 1.0f ? o : zero + 1.0f;
            Lanes v = o * 65535.0f;
            v = v > 0.0f ? v : zero;
            v = v < 65535.0f ? v : top;
            result[k] = __builtin_convertvector(v, Masks);
        }
        if (count == rgblanes::kLanes)
            rgblanes::merge(result[0], result[1], result[2], out + 3 * i0);
        else
            rgblanes::mergePart(result[0], result[1], result[2], count, out + 3 * i0);
    }
}

MP_VECTOR_CLONES
void addChunkLight(const State& s, const unsigned short* __restrict in, const float* __restrict lr,
                   const float* __restrict lg, const float* __restrict lb, unsigned short* __restrict out, int n)
{
    addChunk<false>(s, in, lr, lg, lb, out, n);
}

MP_VECTOR_CLONES
void addChunkWindow(const State& s, const unsigned short* __restrict in, const float* __restrict lr,
                    const float* __restrict lg, const float* __restrict lb, unsigned short* __restrict out, int n)
{
    addChunk<true>(s, in, lr, lg, lb, out, n);
}

// The blending path over n pixels of a chunk starting at column x0 of row y: MP_FrameBlendRows with
// addLight on the shifted light of the chunk.
void blendChunk(const State& s, const unsigned short* in, const float* lr, const float* lg, const float* lb,
                unsigned short* out, int n, int x0, int y)
{
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed != 0;
    for (int i = 0; i < n; ++i, in += 3, out += 3) {
        const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
        const float g = shapes ? MP_calcGeometryMethodOpacity(x0 + i, y, s.width, s.height, s.geometryControl, params)
                               : 1.0f;
        if (g <= 0.0f) {
            out[0] = MP_FrameTo16(c[0]);
            out[1] = MP_FrameTo16(c[1]);
            out[2] = MP_FrameTo16(c[2]);
            continue;
        }
        const float m = s.curveTable[MP_FrameLuminanceIndex(params, c)];
        const float shifted[3] = {lr[i], lg[i], lb[i]};
        float r[3];
        for (int k = 0; k < 3; ++k) {
            const float light = s.strength * shifted[k];
            const float index = c[k] * 65535.0f;
            const int j = index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0;
            const float o = s.window ? (1.0f - m) * c[k] +
                                           ((1.0f - light) * s.darkTable[j] + light * s.powerTable[j] + light) * m
                                     : c[k] + m * light * (1.0f + s.powerTable[j] - c[k]);
            r[k] = o < 1.0f ? o : 1.0f;
        }
        MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
        if (g < 1.0f)
            MP_calcGeometryMethodBlend(c, r, g);
        out[0] = MP_FrameTo16(r[0]);
        out[1] = MP_FrameTo16(r[1]);
        out[2] = MP_FrameTo16(r[2]);
    }
}

// One stage over n pixels of a chunk: the layer's light shifted (lightcolour::shiftRow), then added to
// `in` into `out`.
void stageChunk(const State& s, const unsigned short* layer, const unsigned short* in, unsigned short* out, int n,
                int x0, int y)
{
    alignas(32) float light[3][kChunk];
    if (s.noLight)
        std::memset(light, 0, sizeof light);
    else
        lightcolour::shiftRow(s.hueShift, s.saturation, s.chromaFloor, layer, n, light[0], light[1], light[2]);
    if (s.blend)
        blendChunk(s, in, light[0], light[1], light[2], out, n, x0, y);
    else
        (s.window ? addChunkWindow : addChunkLight)(s, in, light[0], light[1], light[2], out, n);
}

// Rows first_row..end_row - 1 of both stages in chunks of kChunk pixels: stage 1 lights a chunk of the
// source by the sharp layer into a buffer of its own, stage 2 lights that buffer by the blurred layer into
// the destination, so stage 1's image is never written out.
void stagesBand(TaskFuncParams t)
{
    const Stages& stages = *static_cast<const Stages*>(t.shared);
    const State& one = stages.first;
    const State& two = stages.second;
    const size_t rowLength = static_cast<size_t>(one.width) * 3;
    alignas(32) unsigned short lit[kChunk * 3];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = rowLength * static_cast<size_t>(y);
        for (int x0 = 0; x0 < one.width; x0 += kChunk) {
            const int n = one.width - x0 < kChunk ? one.width - x0 : kChunk;
            const size_t at = row + static_cast<size_t>(x0) * 3;
            stageChunk(one, one.light + at, one.source + at, lit, n, x0, y);
            stageChunk(two, two.light + at, lit, two.destination + at, n, x0, y);
        }
    }
}

// The picture as the layer reads it: each 8-bit sample b as b x 256, turned by `angle` (a failed turn
// leaves it upright). A driver keeps it between its runs with the 8-bit picture it came from, so a run with
// the same picture, size and angle (another control moved) takes the kept one instead of widening and
// turning the picture again; `fresh` makes it anew and keeps nothing. Null when the memory cannot be had.
struct TurnedPicture {
    MP_TextureCopy turned, original;
    int width = 0, height = 0;
    uint32_t angleBits = 0;
    bool kept = false;
};

const unsigned short* turnedPicture(const unsigned char* pixels, int width, int height, uint64_t samples, float angle,
                                    bool fresh)
{
    static thread_local TurnedPicture t;
    uint32_t angleBits;
    std::memcpy(&angleBits, &angle, sizeof angleBits);
    if (!fresh && t.kept && t.width == width && t.height == height && t.angleBits == angleBits &&
        std::memcmp(t.original.data, pixels, samples) == 0)
        return t.turned.data;
    t.kept = false;
    unsigned short* copy = t.turned.get(samples * 2);
    if (!copy)
        return nullptr;
    for (uint64_t i = 0; i < samples; ++i)
        copy[i] = static_cast<unsigned short>(pixels[i] << 8);
    const bool turned =
        MP_RotateScaleImage(width, height, copy, copy, angle, 0.5f, 0.0f, 0.5f, 0.5f, 0) == MP_SUCCESS;
    auto* original = fresh || !turned ? nullptr : reinterpret_cast<unsigned char*>(t.original.get(samples));
    if (original) {
        std::memcpy(original, pixels, samples);
        t.width = width;
        t.height = height;
        t.angleBits = angleBits;
        t.kept = true;
    }
    return copy;
}

int run(const MP_LightOverlay& overlay, int width, int height, const unsigned short* source,
        unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    State s;
    float shapes[MP_MAX_PARAMETERSETS];
    std::memcpy(shapes, params->p[blocks.geometry], sizeof(shapes));

    s.textureWidth = MP_GetTextureWidth(overlay.slot);
    s.textureHeight = MP_GetTextureHeight(overlay.slot);
    const auto* pixels = static_cast<const unsigned char*>(MP_GetTextureData(overlay.slot));
    if (!pixels || MP_GetTextureBytesPerPixel(overlay.slot) != 3 || s.textureWidth < 1 || s.textureHeight < 1)
        return MP_OUTOFMEMORY;
    const uint64_t imageBytes = MP_FramePixels(width, height) * 6;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(imageBytes * 3));
    const uint64_t texels = MP_FramePixels(s.textureWidth, s.textureHeight) * 3;
    const unsigned short* copy = scratch ? turnedPicture(pixels, s.textureWidth, s.textureHeight, texels, overlay.angle,
                                                         pixelPathOnly.load(std::memory_order_relaxed))
                                         : nullptr;
    if (!copy)
        return MP_OUTOFMEMORY;
    unsigned short* image1 = scratch;
    unsigned short* image2 = scratch + imageBytes / 2;
    unsigned short* image3 = image2 + imageBytes / 2;
    s.texture = copy;

    s.power = 1.2f * overlay.strength + 1.0f;
    s.hueShift = overlay.hueShift;
    s.saturation = overlay.saturation;
    s.aspect = overlay.aspect;
    s.curveBlock = overlay.curveBlock;
    s.clampColumns = overlay.clampColumns;
    s.window = overlay.window;
    s.chromaFloor = overlay.chromaFloor;
    s.darkPower = 0.8f * overlay.strength + 1.0f;
    MP_FrameSetImages(s, width, height, source, image1, params);
    s.light = image2;
    MP_FrameRunValueBands(tableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    MP_FrameRunValueBands(sampleTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());

    s.x0 = overlay.x0;
    s.x1 = overlay.x1;
    s.y0 = overlay.y0;
    s.y1 = overlay.y1;
    auto clampInt = [](float v, int high) { return v > 0.0f ? (v < static_cast<float>(high) ? static_cast<int>(v) : high) : 0; };
    s.x0c = clampInt(s.x0, width);
    s.x1c = clampInt(s.x1, width);
    s.y0c = clampInt(s.y0, height);
    s.y1c = clampInt(s.y1, height);
    if (!(s.x1 > s.x0 && s.y1 > s.y0))
        s.y1c = s.y0c;  // nothing to stretch over: an empty layer
    const bool pixelPath = pixelPathOnly.load(std::memory_order_relaxed);
    // A table entry that is not finite (none of the curves gives one) would turn 0 light into NaN.
    bool finiteTables = true;
    for (int i = 0; i < MP_TABLE_SIZE; ++i)
        finiteTables = finiteTables && std::isfinite(s.curveTable[i]) && std::isfinite(s.powerTable[i]);
    const bool sharpDark = !pixelPath && finiteTables && overlay.strength == 0.0f;
    const bool auraDark = !pixelPath && finiteTables && overlay.auraStrength == 0.0f;
    if (!(sharpDark && auraDark))
        MP_FrameRunRows(pixelPath ? drawBand : drawRowsBand, MP_FrameTask(s), height,
                        MP_UI_GetThreadCount() * MP_bandsperworker);
    MP_ReportProgress(0.25f);

    // The aura's layer: the sharp layer blurred into image 3 (image 1 lends its rows as the blur's work). A
    // blur that fails keeps the sharp layer, as one in place would.
    if (!auraDark &&
        MP_MT_BoxBlurRGB48Buf(overlay.blurRadius, overlay.blurPasses, width, height, image2, image3, 6, 6, image1) !=
            MP_SUCCESS)
        std::memcpy(image3, image2, imageBytes);
    MP_ReportProgress(0.5f);

    // Both stages in one pass: each chunk of stage 1 (the source lit by the sharp layer) is read back at
    // once by stage 2 (lit by the blurred layer, into the destination). Every pixel sees exactly the values
    // of two separate passes.
    Stages stages;
    for (int stage = 1; stage <= 2; ++stage) {
        State& st = stage == 1 ? stages.first : stages.second;
        st = s;
        std::memcpy(params->p[blocks.geometry], shapes, sizeof(shapes));
        if (MP_FramePrepareBlend(st, width, height, params, blocks) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        if (stage == 1) {
            MP_FrameSetImages(st, width, height, source, image1, params);
            st.strength = overlay.strength;
            st.light = image2;
        } else {
            MP_FrameSetImages(st, width, height, image1, destination, params);
            st.strength = overlay.auraStrength;
            st.blendMode = 0;
            if (!overlay.auraKeepsOpacity)
                st.opacity = 1.0f;
            st.light = image3;
        }
    }
    for (State* st : {&stages.first, &stages.second})
        st->unlitKeeps = finiteTables && std::isfinite(st->strength);
    stages.first.noLight = sharpDark;
    stages.second.noLight = auraDark;
    TaskFuncParams task = MP_FrameTask(stages.first);
    task.shared = &stages;
    result = artframe::runStandardPasses(pixelPath ? stagesPixelBand : stagesBand, task, height,
                                         artframe::kProgressNever);
    if (result != MP_SUCCESS)
        return result;
    MP_ReportProgress(0.75f);
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}

// A member of the bokeh and neon family: the picture spans S = 1 + "Größe" times the image; the aura has
// the strength A = 3 "Aura" and a total blur radius of 0.15 A times the shorter side.
int runMember(const Member& member, int width, int height, const unsigned short* source, unsigned short* destination,
              MP_Params* params, MP_KernelBlocks blocks)
{
    const int n = static_cast<int>(static_cast<float>(member.slotCount - 1) * artframe::unit(params->p[0][0]) + 0.05f);
    MP_FlickerReseed(member.seed, n);
    const MP_FlickerTerm terms[3] = {{member.jitter, member.frequency[0], MP_FlickerSin},
                                     {member.jitter, member.frequency[1], MP_FlickerCos},
                                     {member.jitter, member.frequency[2], MP_FlickerSin}};
    MP_LightOverlay overlay;
    overlay.slot = member.firstSlot + n;
    overlay.strength = MP_FlickerClamp(MP_FlickerFactor(terms, 3, member.depth) * artframe::unit(params->p[1][0]),
                                       0.0f, 1.0f);
    overlay.auraStrength = 3.0f * artframe::unit(params->p[5][0]);
    overlay.angle = 0.5f - artframe::unit(params->p[3][0]);
    overlay.hueShift = (artframe::unit(params->p[6][0]) - 0.5f) * 360.0f;
    overlay.saturation = 2.0f * artframe::unit(params->p[7][0]) - 1.0f;
    overlay.aspect = artframe::unit(params->p[4][0]);
    overlay.curveBlock = 8;
    MP_LightOverlayCentred(overlay, width, height, 1.0f + artframe::unit(params->p[2][0]));
    const int shorter = width < height ? width : height;
    overlay.blurRadius = static_cast<int>(static_cast<float>(shorter) * 0.3f * 0.5f * overlay.auraStrength);
    return run(overlay, width, height, source, destination, params, blocks);
}

}  // namespace bokeh

void MP_LightOverlayCentred(MP_LightOverlay& overlay, int width, int height, float size)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float halfX = w * size * 0.5f, halfY = h * size * 0.5f;
    overlay.x0 = static_cast<float>(static_cast<int>(w * 0.5f - halfX));
    overlay.x1 = static_cast<float>(static_cast<int>(halfX + w * 0.5f));
    overlay.y0 = static_cast<float>(static_cast<int>(h * 0.5f - halfY));
    overlay.y1 = static_cast<float>(static_cast<int>(halfY + h * 0.5f));
}

int MP_RunLightOverlay(const MP_LightOverlay& overlay, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params, MP_KernelBlocks blocks)
{
    return bokeh::run(overlay, width, height, source, destination, params, blocks);
}

void MP_LightOverlaySetPixelPathOnly(bool on) { bokeh::pixelPathOnly.store(on, std::memory_order_relaxed); }

int MP_calcPixelBokehGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    return bokeh::runMember(bokeh::kBokeh, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelBokehHeartGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return bokeh::runMember(bokeh::kHeart, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelBokehStarGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return bokeh::runMember(bokeh::kStar, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureNeonLights(int width, int height, unsigned short* source, unsigned short* destination, int,
                                    int, MP_Params* params)
{
    return bokeh::runMember(bokeh::kNeon, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
