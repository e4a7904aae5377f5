// The merge of a three-frame bracket at 24 megapixels (-1, 0, +1 EV of the benchmark image): the
// exposure fusion with the weight maps of the default HDR operator (entropy), their combination with the
// frames' contrast, saturation and well-exposedness and normalisation, and the pyramid blend
// (BM_FuseBracket), and the radiance merge to float with the response recovered from
// the frames (BM_RadianceMerge). Read both against BM_MemcpyBracket, one memcpy of the three frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "bench_weights.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/merge/fusion.h"
#include "engine/ops/merge/radiance.h"

namespace {

// Each entry of images points into the heap buffer of the matching frames vector. Moving a Bracket
// keeps those pointers valid because the buffers move along, but a copy's images would still point
// at the source's frames.
struct Bracket {
    int width = bench::kFullWidth, height = bench::kFullHeight;
    std::vector<uint16_t> frames[3];
    const uint16_t* images[3];
    size_t bytes() const { return frames[0].size() * sizeof(uint16_t) * 3; }
};

// Built on the first call and then shared by the benchmarks below, which call it ahead of their
// loops so that making the frames is not timed.
const Bracket& bracket()
{
    static const Bracket b = [] {
        Bracket r;
        const bench::Image16& base = bench::fullImage();
        const float gains[3] = {0.5f, 1.0f, 2.0f};
        for (int k = 0; k < 3; ++k) {
            r.frames[k].resize(base.pixels.size());
            // The gain of 2 passes the 16-bit range for bright values: 40000 becomes 80000 and is
            // clamped to 65535. Without the clamp the cast would be undefined; below it, fractions
            // are cut off, so 40001 at gain 0.5 gives 20000.
            for (size_t i = 0; i < base.pixels.size(); ++i)
                r.frames[k][i] = static_cast<uint16_t>(std::min(65535.0f, base.pixels[i] * gains[k]));
            r.images[k] = r.frames[k].data();
        }
        return r;
    }();
    return b;
}

void BM_MemcpyBracket(benchmark::State& state)
{
    const Bracket& b = bracket();
    std::vector<uint16_t> dst[3];
    // resize zero-fills the destinations, so their pages are already touched before the first
    // timed copy.
    for (auto& d : dst)
        d.resize(b.frames[0].size());
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k)
            std::memcpy(dst[k].data(), b.images[k], b.frames[k].size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    // The size given is that of one frame, although three are copied, which matches the merges
    // that turn three frames into one picture.
    bench::setMegapixels(state, b.width, b.height);
}
BENCHMARK(BM_MemcpyBracket)->UseRealTime();

std::unique_ptr<MP_Params> entropyRecord()
{
    auto p = bench::weightMapRecord();
    p->p[2][0] = 0.5f;  // the preset's controls: no noise reduction, day-night 0.5, smoothing 0.2
    p->p[3][0] = 0.5f;
    // BM_FuseBracket reads this value again for the normalisation's quality settings, so a change
    // here alters both steps.
    p->p[4][0] = 0.2f;
    return p;
}

void BM_FuseBracket(benchmark::State& state)
{
    MP_InitLookupTables();
    const Bracket& b = bracket();
    const size_t pixels = static_cast<size_t>(b.width) * b.height;
    std::vector<uint16_t> maps[3];
    for (auto& m : maps)
        m.resize(pixels);
    // weights and planes are read-only and writable views of the same three maps, so normalisation
    // works in place.
    const uint16_t* weights[3] = {maps[0].data(), maps[1].data(), maps[2].data()};
    uint16_t* planes[3] = {maps[0].data(), maps[1].data(), maps[2].data()};
    std::vector<uint16_t> out(b.frames[0].size());
    auto params = entropyRecord();
    const MP_FusionQuality quality = MP_FusionQualityFromControls(0.0f, params->p[4][0]);
    for (auto _ : state) {
        // The maps are computed anew in each iteration because the normalisation below overwrites
        // them; otherwise later runs would normalise planes already normalised. The const_cast
        // only fits the kernel's signature: the frames are shared between benchmarks and must stay
        // unchanged.
        for (int k = 0; k < 3; ++k)
            MP_calcKernelCPU("MP_calcPixelFastHDRentropy", b.width, b.height, const_cast<uint16_t*>(b.images[k]),
                             planes[k], 6, 2, params.get(), -1, 0.0f, 1.0f);
        MP_NormalizeFusionWeights(b.width, b.height, 3, b.images, weights, nullptr, nullptr, 1, &quality, planes);
        MP_FuseExposures(b.width, b.height, 3, b.images, weights, 0, out.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, b.width, b.height);
}
BENCHMARK(BM_FuseBracket)->UseRealTime()->Unit(benchmark::kMillisecond);

// The blend alone, on normalised planes made once.
void BM_FuseBracketBlend(benchmark::State& state)
{
    const Bracket& b = bracket();
    const size_t pixels = static_cast<size_t>(b.width) * b.height;
    std::vector<uint16_t> maps[3];
    // Three times 21845 is exactly 65535, so the weights of each pixel add up to the full 16-bit
    // range.
    for (int k = 0; k < 3; ++k)
        maps[k].assign(pixels, 21845);  // a third each
    const uint16_t* weights[3] = {maps[0].data(), maps[1].data(), maps[2].data()};
    std::vector<uint16_t> out(b.frames[0].size());
    for (auto _ : state) {
        MP_FuseExposures(b.width, b.height, 3, b.images, weights, 0, out.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, b.width, b.height);
}
BENCHMARK(BM_FuseBracketBlend)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RadianceMerge(benchmark::State& state)
{
    const Bracket& b = bracket();
    std::vector<float> out(b.frames[0].size());
    // The same factors as the gains that made the frames, in the same order.
    const float exposures[3] = {0.5f, 1.0f, 2.0f};
    MP_CameraResponse response;
    for (auto _ : state) {
        // Recovery runs inside the loop, so the reported time covers both it and the merge that
        // uses its response.
        MP_RecoverResponse(b.width, b.height, 3, b.images, exposures, 0.0f, &response);
        MP_MergeRadiance(b.width, b.height, 3, b.images, exposures, nullptr, nullptr, &response, 1, out.data(), 0,
                         b.height);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, b.width, b.height);
}
BENCHMARK(BM_RadianceMerge)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
