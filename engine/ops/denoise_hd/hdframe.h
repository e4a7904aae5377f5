#pragma once
// The frame of the non-local-means denoisers and sharpeners. Every pixel becomes a weighted mean of the
// candidates of a diamond search window |dx| + |dy| <= L around it; a candidate weighs
// exp(-d^2 / h^2), d^2 the Gaussian-weighted mean squared difference between the diamond patch
// |kx| + |ky| <= K around it and the same patch around the pixel. The luma operators measure patches on
// the luminance and give one weight to all three channels; the chroma operators weigh each channel on its
// own patches, which removes colour noise. Sharpeners push the pixel away from that mean instead.
//
// A run: controls (quality to K and L, strength to the noise width h), work memory (the per-band row
// accumulators, then the planar float image in the engine's scratch buffer), the local shapes, the
// weight table MP_weightTable[i] = exp(-(i / 65535)^2 / h^2) and the masking curve (MP_curveTable2) in
// value bands, the float image in row bands, then the filter in chunks of row bands with a progress
// report after a chunk. The filter reads only the float image, so source and destination may be one
// image. Results do not depend on the band split: every pixel is computed alone from the float image.
//
// Patch distances: where a pixel's window and patches lie inside the image the filter runs offset by
// offset over a whole row segment (a vectorisable loop over x per offset), with the patch weights
// divided by their sum and multiplied by 65535 beforehand; elsewhere a per-pixel loop clips the patch to
// the image and keeps candidates whose clipped patch stays inside, dividing by the clipped weight sum.
// That loop measures a window row of candidates at a time (the same sums in the same order as one by one),
// which is where a window wider than a small image spends all of its time. With AVX2 the interior rows go
// in blocks of up to kHDBlockRows rows, eight pixels at a time: per offset the terms (w e) e of the block's
// guide rows are formed once per tap weight and every pixel adds its taps' terms in the plain order; the
// middle of a row near the top or bottom goes eight pixels at a time as well (sixteen with AVX-512 where its
// patches are whole). Both give the plain bits.
// Interior blocks with windows up to kHDPairMaxSearch (luma) or kHDChromaPairMaxSearch (per channel) measure
// each offset and its opposite once: the distance of q to q - s is the distance of q - s to q at offset s,
// bit for bit; the block's sums still take every pixel's candidates in the window's order.
// The large windows' interior kernels also take the rows near the top and bottom whose patches are whole: per
// offset only the block's rows whose candidates' patches stay inside the image, so every pixel still adds its
// candidates in the window's order, as the per-pixel loop would, with the interior's distances.
// The large windows (UHD and U2HD scales) work each weight out from the table's index instead of taking the
// exp entry, once per index into a table of their own that the plain loop and the vector lanes read alike:
// within 1e-5 of the entry, so a result may differ from the exp table's by one unit. Their interiors also
// measure a distance by the patch's tap classes: the squared differences of each class summed (from sums
// shared by neighbouring pixels), then weighted, the same operations in the plain loop and the lanes; a result
// differs from the tap-by-tap order's by at most one unit. With AVX-512 their interiors go sixteen pixels at a
// time, each offset's weights added to the block's sums as they are formed.
// With AVX-512, the large windows past radius 12 (luma) or 3 (per channel), and with AVX2 and fused
// multiply-adds (eight pixels at a time) past radius 20 or 3, where that is faster than the block
// kernels, pair their offsets across the image instead: column strips of the pixels whose patches are whole walk
// their row blocks from the top before each pass, weigh every offset of the window's later half once and add the
// weight to both pixels it joins; the strips and blocks depend on the image's size alone, the sums take the
// candidates in another order than the window's, and a result differs from the window order's by at most one
// unit.
// A preview (the engine's preview quality on) weighs the large windows that hold more candidates than its budget
// by a sample of them instead: the small diamond around the pixel whole, one offset of each cell of t x t
// offsets beyond it standing for the cell's offsets (see MP_HDSparse). The sample's weights beyond the core are
// fitted by a line in the guide, whose share of the sums comes from the whole window's exact totals (row prefix
// sums), the sample giving only the rest (see sparseSums). Everything else of the run is the exact form's; a
// run without the preview quality never takes the sample.

#include <cstddef>
#include <cstdint>

#include "engine/core/weighttable.h"
#include "engine/ops/frame/opframe.h"

// Scales of the search window and how "Qualität" (0..1, clamped) picks the radii.
enum class MP_HDScale : int {
    Hd = 0,      // q index 0..9: K 1, 1, then 2; L = index + 1
    HdIter = 1,  // K 1; L = index + 1
    Uhd = 2,     // K 2; L = index + 11
    U2hd = 3,    // K 2; L = trunc(q * 49 + 1.001), 1..50
};

// Patch radius K, search radius L and the chunk multiplier max(1, L / 8) of the larger windows (1 for HD).
struct MP_HDRadii {
    int patch = 1;
    int search = 1;
    int chunkMultiplier = 1;
};
MP_HDRadii MP_hdRadii(MP_HDScale scale, float quality);

// Quality index trunc(q * 9 + 0.1) of q held to 0..1.
int MP_hdQualityIndex(float quality);

// Noise width h = (1 - sqrt(1 - psf)) * factor * s^2 * psf + 0.000001 with s and psf held to 0..1: 0.27 for the
// chroma operators, 0.09 for the luma ones. Preview scaling lowers h steeply.
float MP_hdNoiseWidth(float strength, float previewScaling, float factor);

// The units of a pass that its bands claim (inside the frame's run), and the paired strips of a run.
struct MP_HDUnits;
struct MP_HDStrips;
// The preview's sparse window of a run (MP_UI_GetPreviewQuality).
struct MP_HDSparse;

// What a run hands its bands.
struct MP_HDState : MP_BandState {
    int patch = 1;            // K, 1 or 2
    int search = 1;           // L
    float noiseWidth = 1.0f;  // h
    int curveBlock = 2;       // control block of the masking curve
    bool sharpen = false;     // push away from the mean instead of towards it
    float overshoot = 0.0f;   // sharpen: s = 2c - mean, then s + (s - c) * overshoot
    bool rowBorder = true;    // border pixels measure a window row of candidates at a time
    int pairSearch = 0;       // largest window radius whose offsets the vector kernel pairs (0: none)
    // -log2(e) / (65535 h)^2 where the weights are worked out (within 1e-5 of the table's); 0: they are read
    // from the table.
    float weightRate = 0.0f;
    // The large windows' interior distances by the patch's tap classes (radius 2): see classDistance.
    bool classSums = false;
    // Planar float image, values 0..1: the luma filter's planes are Y, R, G, B; the chroma filter's R, G, B.
    float* planes = nullptr;
    size_t planeSize = 0;  // floats per plane (width * height)
    // Per band, band index * workStride into `work`: kHDWorkRows rows of `width` floats of accumulators, then
    // the interior blocks' 5 kHDBlockRows rows of accumulators and means and kHDBlockTermFloats of patch terms,
    // then for a window radius up to pairSearch the paired kernel's weights and terms.
    float* work = nullptr;
    size_t workStride = 0;
    MP_HDUnits* units = nullptr;  // the current pass's units
    // Where the sums of the pixels whose patches are whole come from strips that pair the offsets across the
    // image: their state, with the sums of the current pass's rows; null elsewhere.
    MP_HDStrips* strips = nullptr;
    // Where a preview weighs a sample of the large window's candidates: the sample and its work memory; null
    // elsewhere.
    const MP_HDSparse* sparse = nullptr;
};

constexpr int kHDWorkRows = 8;
constexpr int kHDBlockRows = 16;
constexpr size_t kHDBlockTermFloats = 5376;
// Largest window radius whose offsets the vector kernel measures in opposite pairs (its work area grows
// with the square of the radius), and the per-channel filter's: its sums are light, so with larger windows
// its kept weights cost more cache than the pairs save.
constexpr int kHDPairMaxSearch = 20;
constexpr int kHDChromaPairMaxSearch = 15;

// Work memory of a run with s.search set: the accumulator rows of every band (a block kept between runs)
// and the float image (the engine's scratch buffer, `floatBytesPerPixel` bytes a pixel, at least
// `scratchBytesPerPixel`).
// Null when either cannot be had; the destination is then untouched.
bool MP_hdTakeMemory(MP_HDState& s, int width, int height, uint64_t scratchBytesPerPixel);

// Tables in value bands: MP_weightTable from s.noiseWidth, MP_curveTable2 from s.curveBlock.
void MP_hdBuildTables(MP_HDState& s);

// While on, the large windows read their weights from the table as the smaller ones do (for tests).
void MP_hdSetTableWeightsForTests(bool on);

// While on, the large windows' interiors add their patch distances tap by tap in the patch's row order as the
// smaller ones do (for tests).
void MP_hdSetTapDistancesForTests(bool on);

// While on, the large windows' interiors take every pixel's candidates in the window's order, as the blocks
// do, instead of pairing the offsets in strips (for tests).
void MP_hdSetWindowOrderForTests(bool on);

// Float image: the luma planes Y, R, G, B (Y = lumg G + lumr R + lumb B) or the chroma planes R, G, B.
void MP_hdConvertLuma(MP_HDState& s);
void MP_hdConvertChroma(MP_HDState& s);

// Filter passes over the rows, pass k of R the rows [floor(height k / R), floor(height (k + 1) / R)); the
// pass's bands (the band count) claim its units, row blocks of up to kHDBlockRows rows times column segments,
// as they come free. Chroma: R = max(1, height / divisor), progress as the rows done after pass k when
// `everyPass` or k % 4 == 0. Luma: R = max(1, trunc(sqrt(width height) / (64 threads))) * multiplier,
// progress (k + 1) / R after every pass. Both return MP_SUCCESS or MP_CANCELLED.
[[nodiscard]] int MP_hdRunChroma(MP_HDState& s, int divisor, bool everyPass);
[[nodiscard]] int MP_hdRunLuma(MP_HDState& s, int chunkMultiplier);

// The chroma filter's chunk divisors for a thread count W: HD and the sharpener 16 W, UHD (64 W) / 6,
// U2HD 8 W.
inline int MP_hdChromaDivisor(MP_HDScale scale, int threads)
{
    return scale == MP_HDScale::Uhd ? (64 * threads) / 6 : (scale == MP_HDScale::U2hd ? 8 * threads : 16 * threads);
}

// What a driver tells the frame about its operator.
struct MP_HDOperator {
    MP_HDScale scale = MP_HDScale::Hd;
    MP_KernelBlocks blocks{3, 4};  // layer and geometry controls
    int curveBlock = 2;
    bool sharpen = false;
    float overshoot = 0.0f;
};

// A whole luma run from `source` into `target`; a null target is the 16-bit image right after the float
// image in the scratch block (the masked operators' filtered image), left in s.destination. Returns
// MP_SUCCESS, MP_OUTOFMEMORY (nothing written) or MP_CANCELLED.
[[nodiscard]]
int MP_hdLumaRun(MP_HDState& s, int width, int height, const unsigned short* source, unsigned short* target,
                 MP_Params* params, const MP_HDOperator& op);

// A whole chroma run (controls 0 strength, 1 quality, curve 2, layer 3, shapes 4).
int MP_hdChromaRun(int width, int height, const unsigned short* source, unsigned short* destination,
                   MP_Params* params, const MP_HDOperator& op);
