#pragma once
// Bilateral footprint walk: the sparse neighbourhood walk of the smoothing and colour-denoise operators.
// A footprint has rows -r..r; row dy reaches the record's footprint half-width lx[dy] columns either side
// (the run-kernel operation builds lx for the kernel's border, odd widths, so a row may reach a step or so
// beyond r). Offsets are visited on a lattice of `step` pixels:
//  - rows start at -r and move up the lattice until they are inside the image; in panorama mode a window
//    that reaches above the image starts at row 0 itself (off the lattice); rows end at min(r, h - 1 - y)
//    and never wrap;
//  - columns likewise start at the first lattice column inside the image and end at min(lx, w - 1 - x);
//    in panorama mode they run -lx..lx and wrap around the image width (by arithmetic, so a footprint
//    wider than the image wraps more than once).
// Samples outside the image are skipped, never clamped or mirrored. The centre is a sample only when the
// lattice passes through it, so a walk may visit nothing (r = 1 with a step of 3 in the first row and
// column): every user then keeps the pixel's source value.
#include <cstddef>
#include <cstdint>

#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/window.h"

// Radius r and lattice step of a footprint operator: r0 = trunc(value * scale * previewscalingfactor *
// unit_kernel_multiplier) held to 0..500 (the reach of the weight tables), step = loopstep +
// r0 / trunc(cpu_loopstep_mulitplier) (dividing by at least 1; loopstep held to 1..500), r = r0 lowered to
// a multiple of the step, and 1 when that is below 1.
struct MP_FootprintSize {
    int radius;
    int step;
};
inline MP_FootprintSize MP_FootprintSizeOf(const MP_Params* params, float value, float scale)
{
    const int r0 = MP_toInt(value * scale * params->previewscalingfactor * params->unit_kernel_multiplier, 0,
                            MP_MAX_KERNEL_HEIGHT);
    const int step = MP_max(1, MP_calcLoopstep(MP_clampInt(params->loopstep, 1, MP_MAX_KERNEL_HEIGHT), r0, params));
    const int r = r0 - r0 % step;
    return {r < 1 ? 1 : r, step};
}

struct MP_FootprintFloatRows;

// The footprint of one run: its window (half-widths and spatial weights), image size, lattice step and
// panorama switch. Band workers only read it.
struct MP_Footprint {
    const MP_Window* window = nullptr;
    int width = 0;
    int height = 0;
    int step = 1;
    bool panorama = false;
    const unsigned short* planes = nullptr;  // the source's split colour rows, for MP_FootprintRowSums
    const float* pairs = nullptr;  // range[d] and table[d] side by side at 2 d, for MP_FootprintRowSums
    // The luminance plane as floats, a row converted when a band first needs it, for MP_FootprintRowSums;
    // null when the memory could not be had (the row sums then read the 16-bit plane).
    MP_FootprintFloatRows* floatRows = nullptr;
};

// Prepares `window` for radius r with the record's footprint rows (each held to 0..500) and spatial
// weights E[min(trunc((dx^2 + dy^2) * scale), 65535)] for every offset a row can reach. False when the
// weights cannot be had.
inline bool MP_FootprintPrepare(MP_Window& window, const MP_Params* params, int radius, float scale)
{
    window.setFootprint(params, radius, [](int l) { return MP_clampInt(l, 0, MP_MAX_KERNEL_HEIGHT); });
    return window.fillWeights(scale);
}

// The first row offset of the walk of image row y: -r, moved up the lattice (or to -y in panorama mode)
// while it lies above the image.
inline int MP_FootprintFirstRow(const MP_Footprint& f, int y)
{
    const int r = f.window->radius(), t = f.step;
    int dy = -r;
    if (y + dy < 0)
        dy = f.panorama ? -y : dy + t * ((-(y + dy) + t - 1) / t);
    return dy;
}

// Visits the footprint samples of pixel (x, y): fn(spatial weight, pixel index y' * width + x').
template <class Fn>
inline void MP_FootprintWalk(const MP_Footprint& f, int x, int y, Fn&& fn)
{
    const int r = f.window->radius(), t = f.step, w = f.width;
    int dy = MP_FootprintFirstRow(f, y);
    const int dyLast = MP_min(r, f.height - 1 - y);
    for (; dy <= dyLast; dy += t) {
        const size_t row = static_cast<size_t>(y + dy) * static_cast<size_t>(w);
        const float* K = f.window->weightRow(dy);
        const int l = f.window->reach(dy);
        if (!f.panorama) {
            int dx = -l;
            if (x + dx < 0)
                dx += t * ((-(x + dx) + t - 1) / t);
            const int dxLast = MP_min(l, w - 1 - x);
            for (; dx <= dxLast; dx += t)
                fn(K[dx], row + static_cast<size_t>(x + dx));
        } else {
            int column = MP_WindowWrap(x - l, w);
            for (int dx = -l; dx <= l; dx += t) {
                fn(K[dx], row + static_cast<size_t>(column));
                column += t;
                if (column >= w)
                    column %= w;
            }
        }
    }
}

// ---- Bilateral sums of whole rows

// What a bilateral footprint operator adds up over the walk of a pixel whose luminance is `centre`: for each
// sample, d = |L - centre| (L the sample's value in the luminance plane) and the weight w = spatial * range[d];
// the sums of w (starting from weightStart), of w times the sample's red, green and blue (16-bit; unless
// `colour` is off), and of w times an extra term: table[d], table[d] signed by the difference (-table[d] for
// a sample darker than the centre, so a table of the differences above the centre gives an odd function of
// L - centre), d itself, L itself, or nothing.
enum class MP_FootprintExtra { None, Table, Distance, Luminance, SignedTable };
struct MP_FootprintTerms {
    const float* range = nullptr;
    MP_FootprintExtra extra = MP_FootprintExtra::None;
    const float* table = nullptr;  // MP_FootprintExtra::Table and SignedTable
    bool colour = true;
    float weightStart = 0.0f;  // finite
    // Above 0: every range[d] is 1.0f / (d / 65535.0f + rangeOffset), two divisions in single precision, and
    // the vector kernel computes it instead of reading the table (no pairs needed).
    float rangeOffset = 0.0f;
    // With rangeOffset above 0 and MP_FootprintExtra::SignedTable: every table[d] is -sqrt(d / 65535.0f) for d
    // above 0 and +0 at 0, and the vector kernel computes it too (no pairs needed).
    bool rootTable = false;
    // With rangeOffset above 0: every range[d] is 1.0f / (d * (1.0f / 65535.0f) + rangeOffset) instead, a
    // product and one division.
    bool rangeByProduct = false;
};

struct MP_FootprintSums {
    float w = 0, r = 0, g = 0, b = 0, e = 0;  // r, g, b stay 0 without colour, e without an extra term
};

// The sums of pixel (x, y) by the walk, sample after sample.
template <MP_FootprintExtra Extra, bool Colour>
inline MP_FootprintSums MP_FootprintSumsAt(const MP_BandState& s, const MP_Footprint& f, const MP_FootprintTerms& terms,
                                           int x, int y, int centre)
{
    MP_FootprintSums sums;
    sums.w = terms.weightStart;
    const unsigned short* plane = s.luminancePlane;
    const unsigned short* source = s.source;
    const float* range = terms.range;
    const float* table = terms.table;
    MP_FootprintWalk(f, x, y, [&](float spatial, size_t i) {
        const int l = plane[i];
        const int d = l > centre ? l - centre : centre - l;
        const float w = spatial * range[d];
        sums.w += w;
        if constexpr (Colour) {
            const unsigned short* p = source + 3 * i;
            sums.r += w * p[0];
            sums.g += w * p[1];
            sums.b += w * p[2];
        }
        if constexpr (Extra == MP_FootprintExtra::Table)
            sums.e += w * table[d];
        else if constexpr (Extra == MP_FootprintExtra::Distance)
            sums.e += w * static_cast<float>(d);
        else if constexpr (Extra == MP_FootprintExtra::Luminance)
            sums.e += w * static_cast<float>(l);
        else if constexpr (Extra == MP_FootprintExtra::SignedTable)
            sums.e += w * (l < centre ? -table[d] : table[d]);
    });
    return sums;
}

// The sums of every pixel of a row, for a band worker. The vector kernel takes eight adjacent pixels at a
// time (at the image's edges with the lanes whose column lies outside masked), and each lane adds its
// samples in the walk's order, so the sums are the walk's bit for bit; the pixels left over take the walk.
// Needs the footprint prepared by MP_FootprintPrepareRows (a run started with `rowSums` is). The caller fills centres() with the luminance of every pixel of
// the row before each compute(); a pixel whose centre is below 0 needs no sums (its sums are left as they
// are, or taken anyway with its group).
class MP_FootprintRowSums {
public:
    MP_FootprintRowSums(const MP_BandState& state, const MP_Footprint& footprint, const MP_FootprintTerms& terms,
                        const TaskFuncParams& t);
    int* centres() { return centres_; }
    // The centres from the state's luminance plane, then compute(y).
    void computeFromPlane(int y);
    void compute(int y);
    MP_FootprintSums at(int x) const { return {w_[x], r_[x], g_[x], b_[x], e_[x]}; }

private:
    // The float rows of the luminance plane that row y's walk reads, converted where no band has yet; null
    // when the vector kernel reads the 16-bit plane instead.
    const float* floatRowsFor(int y);

    const MP_BandState& state_;
    const MP_Footprint& footprint_;
    MP_FootprintTerms terms_;
    int readyFirst_ = 0;  // rows readyFirst_ .. readyEnd_ - 1 of the float rows are known to be converted
    int readyEnd_ = 0;
    float* w_;
    float* r_;
    float* g_;
    float* b_;
    float* e_;
    int* centres_;
};

// Prepares footprint f, whose window is `window`, for MP_FootprintRowSums: band memory in the window and,
// with `colour`, the split colour rows of `source` (MP_WindowSplitPlanes). Those are kept in one block per
// thread for every footprint operator, since an operator reads them only while its own bands run; so are
// the float rows of the luminance plane, converted from the plane of the run's first row sums as its bands
// first read them (that plane must not change while they run; row sums over another plane read theirs),
// which the run goes without when they cannot be had. False when the memory cannot be had.
bool MP_FootprintPrepareRows(MP_Footprint& f, MP_Window& window, const unsigned short* source, bool colour);

// Puts range[d] and table[d] side by side for the vector kernel of MP_FootprintExtra::Table and SignedTable
// (one 8-byte read a sample instead of two 4-byte ones), once the operator has filled both tables; kept in one
// block per thread, like the colour rows. Without it the row sums of that term take the walk. False when the
// block cannot be had.
bool MP_FootprintPreparePairs(MP_Footprint& f, const float* range, const float* table);

// ---- The run of a footprint operator

// Work memory of one footprint run: the engine scratch image (the bands' output, copied to the destination
// at the end, so source and destination may be one image) and a 16-bit luminance plane kept between runs.
// Null members when they cannot be had.
struct MP_FootprintMemory {
    unsigned short* scratch = nullptr;
    unsigned short* luminance = nullptr;
};
MP_FootprintMemory MP_FootprintMemoryOf(uint64_t pixels, bool scratch, bool luminancePlane);

// Fills the state's luminancePlane with the 14-bit luminance of its source (row bands, waited for).
void MP_FootprintLuminance(MP_BandState& state);

// The common start of a footprint run, after the size check: the work memory (a luminance plane when
// asked for), the blend of the layer control and the shapes (MP_FramePrepareBlend), the radius and step of
// slider `value` * `scale`, and the window with its spatial weights: the Gaussian exp(-d^2 / (2 r^2)) when
// `gaussian`, else the near-flat E[trunc(d^2 / r^2)]. Fills the state's images (the destination is the
// scratch image), luminance plane and footprint. MP_SUCCESS, or MP_OUTOFMEMORY with nothing written.
struct MP_FootprintRun {
    MP_Window* window;
    float value;
    float scale;
    bool gaussian;
    bool panorama;
    bool luminancePlane;
    bool scratch = true;  // false: the bands write the destination and need no scratch image
    MP_FootprintSize size = {0, 0};  // a step above 0: this radius and step instead of the slider's
    bool rowSums = false;  // the bands use MP_FootprintRowSums
};
int MP_FootprintStart(MP_BandState& state, MP_Footprint& footprint, MP_FootprintMemory& memory,
                      const MP_FootprintRun& run, int width, int height, unsigned short* source, MP_Params* params,
                      MP_KernelBlocks blocks);

// Ends a run whose bands wrote the scratch image: copies it to the destination unless the bands were
// cancelled (the partial result is dropped) and returns the bands' result.
[[nodiscard]]
int MP_FootprintFinish(int result, const unsigned short* scratch, unsigned short* destination, uint64_t pixels);
