#pragma once
// The frame shared by the weight-map operators of the merge family: their controls, the output code,
// integer luminance, the window footprint and its weights (the window walker of engine/ops/frame), the
// engine-wide value tables, and the three band schemes (table pass, pre-pass, measure passes). Internal
// to the merge family.
#include <algorithm>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/mathutil.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/window.h"

namespace hdr_frame {

// 0..1 -> 1..65535: trunc(clamp(v, 0, 1) x 65534 + 1). NaN counts as 0.
inline uint16_t enc(float v)
{
    v = v > 0.0f ? v : 0.0f;
    v = v < 1.0f ? v : 1.0f;
    return static_cast<uint16_t>(v * 65534.0f + 1.0f);
}

constexpr float kInv65535 = 1.0f / 65535.0f;

// Derived controls of an operator run.
struct Controls {
    int r0 = 0;      // radius in pixels: p[0][0] x 50 x previewscalingfactor x unit_kernel_multiplier
    float bp = 1;    // smoothing exponent (1 - p[1][0]) x 1.99 + 0.001
    float w = 0;     // exposure weight or gain (2 p[2][0])^3
    float dn = 0;    // day-night preference p[3][0]
    float ex = 0;    // luminance exponent p[5][0]
    int s = 1;       // window step: loopstep + r0 / trunc(cpu_loopstep_mulitplier), at least 1
    int r = 1;       // window radius: r0 rounded down to a multiple of s, at least 1; at most 500
};
Controls readControls(const MP_Params* p, float smoothingRange = 1.99f);

// Integer luminance (Wr R + Wg G + Wb B) >> 14 with weights trunc(lum x F), F = 16383 or 16384. Each
// weight is kept to 0..16384 and the result to 0..65535, so weights that sum to more than 1 still give
// a valid table index.
struct Lum {
    uint32_t wr = 0, wg = 0, wb = 0;
    Lum(const MP_Params* p, float scale);
    uint32_t operator()(const uint16_t* px) const
    {
        const uint32_t l = (wr * px[0] + wg * px[1] + wb * px[2]) >> 14;
        return l < 65535u ? l : 65535u;
    }
};

// The run's footprint: rows -r..r (r 0..500) of the record's table lx, each kept within 0..500. The
// window form of a member also fills the window weights K(dx, dy) = exp(-min(trunc((dx^2 + dy^2) / r^2),
// 65535) / 65535) with fillWeights(0, r^2). One window per driving thread, reused between runs.
MP_Window& footprint(const MP_Params* p, int r);

// Value tables of the run (engine/core/runtables.h): 65,536-entry tables indexed by a 16-bit value, and
// 131,071-entry signed-difference tables indexed by d + 65535 for d = -65535..65535. A driver takes the
// pointers into its state when it starts, and its bands fill and read them there.
constexpr int kValues = 65536;
constexpr int kDifferences = 131071;
struct Tables {
    float value[4][kValues];
    int valueInt[2][kValues];
    float difference[3][kDifferences];
    int differenceInt[kDifferences];
};
Tables& tables();
inline const float* centred(const float* table) { return table + 65535; }
inline const int* centred(const int* table) { return table + 65535; }

// Band schemes. Each starts the worker with first_row..end_row set and `shared` in the record, and waits.
// Table pass: 0..65535 in thread-count bands.
void runTablePass(MP_TaskFunc worker, void* shared, MP_Params* params);
// Pre-pass: rows 0..H-1 in thread-count bands.
void runRowPass(MP_TaskFunc worker, void* shared, MP_Params* params, int height);
// Measure passes: max(1, H / (threads x 64)) passes of thread-count bands each, progress after each.
void runMeasurePasses(MP_TaskFunc worker, void* shared, MP_Params* params, int height);

// Neighbour coordinates clamped to the image.
inline int left(int x) { return x > 0 ? x - 1 : 0; }
inline int right(int x, int width) { return x + 1 < width ? x + 1 : width - 1; }

}  // namespace hdr_frame
