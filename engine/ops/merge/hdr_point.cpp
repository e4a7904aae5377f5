// Exposure weight maps from single pixels: every output value is a function of one 16-bit index of the
// pixel (its luminance or its largest channel), so each member fills a table of 65,536 output codes and
// then looks every pixel up in it. The constant member writes the exposure weight alone.
#include <cmath>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/ops/merge/drivers.h"
#include "engine/ops/merge/hdr_frame.h"

namespace hdr_point {

using hdr_frame::enc;
using hdr_frame::kInv65535;

// Picks the formula in measureOf. The absdist and rgbabsdist members share kAbsDist and differ
// only in their Index.
enum Measure { kEntropy, kMaxEntropy, kAbsDist, kDistance };
enum Index { kLuminance, kLargestChannel };

// Handed to the band workers through t.shared. The workers take it as const and write only through
// its pointers, so one Run serves all bands of a pass.
struct Run {
    hdr_frame::Controls c;
    Measure measure = kEntropy;
    Index index = kLuminance;
    hdr_frame::Lum lum;
    uint16_t* codes = nullptr;  // 65,536 output codes
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    int width = 0;
    uint16_t constant = 1;
    Run(const MP_Params* p, float lumScale) : c(hdr_frame::readControls(p)), lum(p, lumScale) {}
};

// Weight of index i on a scale where 65535 is 1. Each formula carries the damping 1 - |dn - x|,
// which peaks at x = dn, and the gain w; x is the quantity that the case derives from i.
float measureOf(const Run& run, int i)
{
    const hdr_frame::Controls& c = run.c;
    switch (run.measure) {
    case kEntropy: {
        // With ex = 1, dn = 0.5 and w = 1, index 0 gives P = 0 and a weight of 0.5 * 1 = 0.5,
        // while index 65535 gives P = 1 and a weight of 0.
        const float P = std::pow(static_cast<float>(i) * kInv65535, c.ex);
        return (1.0f - std::fabs(c.dn - P)) * std::fabs(1.0f - P) * c.ex * c.w;
    }
    case kMaxEntropy: {
        // The 0.001 keeps the base above zero at i = 0; a zero h would make log2 infinite and the
        // product h * log2(h) NaN.
        const float h = std::pow((0.999f * static_cast<float>(i) + 0.001f) / 65535.0f, c.ex);
        const float H = -h * std::log2(h);
        return (1.0f - std::fabs(c.dn - H)) * H * c.w;
    }
    case kAbsDist: {
        const float e = static_cast<float>(i) * kInv65535;
        // The divisor cancels the third factor at e = 0. With dn = 1 and e = 1 the result is 1 * w
        // * 0.5 * ex / 1.5, a third of w * ex.
        return (1.0f - std::fabs(c.dn - e)) * c.w * std::fabs(1.0f + 0.5f * c.dn - e) * c.ex / (1.0f + 0.5f * c.dn);
    }
    case kDistance: {
        const float P = std::pow(static_cast<float>(i) * kInv65535, c.ex);
        // The logarithm is a hump over P: 0 at P = 0 and P = 1, log2(1.5) = 0.585 at P = 0.25, and
        // 1 at P = 0.5. The exponent bp then narrows or widens it.
        const float h = std::pow(std::log2(1.0f - 2.0f * std::fabs(0.5f - P) + 1.0f), c.bp);
        return (1.0f - std::fabs(c.dn - h)) * h * c.w;
    }
    }
    return 0.0f;
}

// The band's rows are table indices here, not image rows. Each entry depends on its own index
// alone, so bands can be filled in any order.
void codeBand(TaskFuncParams t)
{
    const Run& run = *static_cast<const Run*>(t.shared);
    for (int i = t.first_row; i < t.end_row; ++i)
        run.codes[i] = enc(measureOf(run, i));
}

// Reads codes, so the table pass has to be complete before this worker starts.
void lookupBand(TaskFuncParams t)
{
    const Run& run = *static_cast<const Run*>(t.shared);
    const size_t w = size_t(run.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        // w is size_t, so the offset is computed in that width and not in int. Pixels are three
        // interleaved channels and rows follow one another without padding.
        const uint16_t* px = run.source + w * y * 3;
        uint16_t* out = run.destination + w * y;
        if (run.index == kLuminance) {
            for (size_t x = 0; x < w; ++x, px += 3)
                out[x] = run.codes[run.lum(px)];
        } else {
            // The largest of three 16-bit channels is at most 65535, the last entry of the table.
            for (size_t x = 0; x < w; ++x, px += 3)
                out[x] = run.codes[std::max(px[0], std::max(px[1], px[2]))];
        }
    }
}

int runPoint(int width, int height, const uint16_t* source, uint16_t* destination, MP_Params* params,
             Measure measure, Index index)
{
    Run run(params, 16383.0f);
    run.measure = measure;
    run.index = index;
    // The table is requested before anything is written, so a failed request leaves the
    // destination untouched. It is not released here.
    run.codes = static_cast<uint16_t*>(MP_GetBuffer(hdr_frame::kValues * sizeof(uint16_t)));
    if (!run.codes)
        return MP_OUTOFMEMORY;
    run.source = source;
    run.destination = destination;
    run.width = width;
    // The table pass comes first because lookupBand reads its result. It runs for an empty image
    // too; only the image pass depends on the width.
    hdr_frame::runTablePass(codeBand, &run, params);
    if (width > 0)
        hdr_frame::runMeasurePasses(lookupBand, &run, params, height);
    return MP_SUCCESS;
}

// One fill covers the whole band, from the start of first_row up to the start of end_row, which
// works because the output rows are contiguous.
void constantBand(TaskFuncParams t)
{
    const Run& run = *static_cast<const Run*>(t.shared);
    std::fill(run.destination + size_t(run.width) * t.first_row, run.destination + size_t(run.width) * t.end_row,
              run.constant);
}

// rgrbgb: pow(delta / 65535, bp) by the weighted channel spread, times the day-night damping by the
// luminance; both factors are tables.
struct Spread {
    hdr_frame::Controls c;
    hdr_frame::Lum lum;
    // Both tables are borrowed from hdr_frame::tables(). Other members take the same slots, so the
    // contents hold for one call and are filled again on the next.
    float* power = hdr_frame::tables().value[0];
    float* damping = hdr_frame::tables().value[1];
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    int width = 0;
    // The shift by 14 in spreadBand takes out this factor of 16384.
    explicit Spread(const MP_Params* p) : c(hdr_frame::readControls(p)), lum(p, 16384.0f) {}
};

// The spread and the luminance of a pixel vary independently, so their factors get a table each
// and are multiplied per pixel.
void spreadTableBand(TaskFuncParams t)
{
    const Spread& run = *static_cast<const Spread*>(t.shared);
    float* power = run.power;
    float* damping = run.damping;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float e = static_cast<float>(i) * kInv65535;
        power[i] = std::pow(e, run.c.bp);
        damping[i] = (1.0f - std::fabs(run.c.dn - std::pow(e, run.c.ex))) * run.c.w;
    }
}

void spreadBand(TaskFuncParams t)
{
    const Spread& run = *static_cast<const Spread*>(t.shared);
    const size_t w = size_t(run.width);
    const uint32_t wr = run.lum.wr, wg = run.lum.wg, wb = run.lum.wb;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* px = run.source + w * y * 3;
        uint16_t* out = run.destination + w * y;
        for (size_t x = 0; x < w; ++x, px += 3) {
            const int R = px[0], G = px[1], B = px[2];
            // Each channel difference is weighted by the channel it leaves out, and a grey pixel
            // gives 0. With wr = 4096, wg = 8192, wb = 4096 and the pixel (1000, 600, 200), the
            // sum is 4096 * 400 + 8192 * 800 + 4096 * 400 = 9830400, and d = 600.
            uint32_t d = (wb * uint32_t(std::abs(R - G)) + wg * uint32_t(std::abs(R - B)) + wr * uint32_t(std::abs(G - B))) >> 14;
            // Holds d inside the power table when the luminance weights add up to more than one.
            d = d < 65535u ? d : 65535u;
            out[x] = enc(run.power[d] * run.damping[run.lum(px)]);
        }
    }
}

}  // namespace hdr_point

// The source is not read: the output depends on the parameters alone.
int MP_calcPixelHDRaverage(int width, int height, unsigned short* /*source*/, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace hdr_point;
    Run run(params, 16383.0f);
    // Encoded once here, so the workers only copy a code.
    run.constant = enc(params->p[2][0]);
    run.destination = destination;
    run.width = width;
    if (width > 0)
        hdr_frame::runMeasurePasses(constantBand, &run, params, height);
    return MP_SUCCESS;
}

int MP_calcPixelFastHDRentropy(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return hdr_point::runPoint(width, height, source, destination, params, hdr_point::kEntropy, hdr_point::kLuminance);
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    return hdr_point::runPoint(width, height, source, destination, params, hdr_point::kMaxEntropy,
                               hdr_point::kLargestChannel);
}

int MP_calcPixelFastHDRabsdist(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    return hdr_point::runPoint(width, height, source, destination, params, hdr_point::kAbsDist, hdr_point::kLuminance);
}

int MP_calcPixelFastHDRrgbabsdist(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    return hdr_point::runPoint(width, height, source, destination, params, hdr_point::kAbsDist,
                               hdr_point::kLargestChannel);
}

int MP_calcPixelFastHDRdistance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    return hdr_point::runPoint(width, height, source, destination, params, hdr_point::kDistance,
                               hdr_point::kLuminance);
}

// Works in the shared tables and requests no buffer, so it has no out-of-memory result.
int MP_calcPixelFastHDRrgrbgb(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    using namespace hdr_point;
    Spread run(params);
    run.source = source;
    run.destination = destination;
    run.width = width;
    hdr_frame::runTablePass(spreadTableBand, &run, params);
    if (width > 0)
        hdr_frame::runMeasurePasses(spreadBand, &run, params, height);
    return MP_SUCCESS;
}
