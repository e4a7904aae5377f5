// The load-path operators on the 24-megapixel image, a first run (fresh scratch pages) and repeated runs,
// next to BM_Memcpy: the RAW development geometry with and without the zoom search (one resampling pass;
// peer: OpenCV's remap) and the preparation pass; then dissolve at its full radius (peer: ImageMagick's
// -spread), the motif frame, the glass pane and the water waves (peers: ImageMagick's -wave, G'MIC's
// water). The peers are in scripts/bench-peers.d/rawgeo.sh.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"
#include "engine/ops/geometry/composite.h"

namespace {

// A lens, perspective, rotation and keystone correction, centre in the middle.
void rawGeometry(MP_Params& p, float search)
{
    const float blocks[6] = {0.45f, 0.55f, 0.5f, 0.6f, 0.0f, 0.5f};
    for (int b = 0; b < 6; ++b)
        p.p[b][0] = blocks[b];
    p.p[6][0] = p.p[6][1] = 0.5f;
    p.p[7][0] = p.p[7][1] = 0.5f;
    p.p[8][0] = search;
    p.p[9][0] = 0.45f, p.p[9][1] = 0.5f, p.p[9][2] = 0.5f, p.p[9][3] = 0.5f;
}
void rawGeometryFixed(MP_Params& p) { rawGeometry(p, 0.0f); }
void rawGeometrySearch(MP_Params& p) { rawGeometry(p, 1.0f); }

// Smoothing, shadow desaturation, white balance and the sRGB (D50) pair of matrices, as a RAW load with
// noise reduction and the dark-area option asks for.
void prePass(MP_Params& p)
{
    const float toXYZ[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                            0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float fromXYZ[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                              0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f};
    p.lumr = 0.3333f, p.lumg = 0.3334f, p.lumb = 0.3333f;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 1.05f, p.p[2][1] = 1.0f, p.p[2][2] = 0.95f;
    for (int i = 0; i < 9; ++i)
        p.p[3][i] = toXYZ[i], p.p[4][i] = fromXYZ[i];
}

#define RAWGEO_BENCH(name, kernel, record)                                                                      \
    void BM_##name(benchmark::State& state) { bench::runOperator(state, kernel, record); }                     \
    BENCHMARK(BM_##name)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);                                 \
    void BM_##name##FirstRun(benchmark::State& state) { bench::runOperatorFirst(state, kernel, record); }      \
    BENCHMARK(BM_##name##FirstRun)->UseRealTime()->Unit(benchmark::kMillisecond)

RAWGEO_BENCH(RAWGeometry, "MP_calcPixelRAWGeometry", rawGeometryFixed);
RAWGEO_BENCH(RAWGeometrySearch, "MP_calcPixelRAWGeometry", rawGeometrySearch);
RAWGEO_BENCH(CombinedPrePass, "MP_calcPixelCombinedPrePass", prePass);

void layer(MP_Params& p, int block)
{
    p.p[block][0] = 0.0f;
    p.p[block][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// A 256 x 256 16-bit bump map of gentle slopes in texture slot 2, registered once.
void glassRecord(MP_Params& p)
{
    static const bool registered = [] {
        if (MP_UI_AllocTexture(2, 256, 256, 6, 0) != 0)
            return false;
        auto* t = static_cast<unsigned short*>(MP_GetTextureData(2));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                unsigned short* q = t + (y * 256 + x) * 3;
                q[0] = static_cast<unsigned short>(32768 + 8000 * ((x * 37 + y * 11) % 97) / 97);
                q[1] = 0;
                q[2] = static_cast<unsigned short>(32768 + 8000 * ((x * 13 + y * 29) % 89) / 89);
            }
        return true;
    }();
    (void)registered;
    p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.9f, p.p[2][1] = 0.1f;
    layer(p, 3);
}

void waveRecord(MP_Params& p)
{
    p.lumr = 0.3333f, p.lumg = 0.3334f, p.lumb = 0.3333f;
    const float sliders[5] = {0.3f, 0.3f, 0.3f, 0.3f, 0.0f};
    for (int b = 0; b < 5; ++b)
        p.p[b][0] = sliders[b];
    bench::setKnots(p, 5, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
    p.anim_count = 3.0f;
    layer(p, 6);
}

}  // namespace

QUORREL_OP_BENCH(Dissolve, "MP_calcPixelDissolve", p.p[0][0] = 1.0f; p.p[1][0] = 0.5f; p.p[2][0] = 0.25f; layer(p, 3));
QUORREL_OP_BENCH(MotivFrame, "MP_calcPixelMotivFrame", p.p[0][0] = 0.2f; p.p[1][0] = 0.5f; p.p[2][0] = 0.5f;
                 p.p[3][0] = 0.5f; p.p[4][0] = 0.05f; p.p[5][0] = 0.44f; layer(p, 7));
QUORREL_OP_BENCH(GlasStruct, "MP_calcPixelGlasStruct", glassRecord(p));
QUORREL_OP_BENCH(WaveDistort, "MP_calcPixelWaveDistort", waveRecord(p));
// The composites, their sliders as the family test sets them and a neutral layer control.
QUORREL_OP_BENCH(HistogramEqualize, "MP_calcPixelHistogramEqualize", p.p[0][0] = 0.7f; layer(p, 1));
QUORREL_OP_BENCH(DoubleDynamicLuminance, "MP_calcPixelDoubleDynamicLuminance", p.p[0][0] = 0.7f; p.p[1][0] = 0.6f;
                 layer(p, 2));
QUORREL_OP_BENCH(ReduceFog, "MP_calcPixelReduceFog", p.p[0][0] = 0.6f; layer(p, 1));
QUORREL_OP_BENCH(Pastell, "MP_calcPixelPastell", p.p[0][0] = 0.7f; p.p[1][0] = 0.4f; p.p[2][0] = 0.6f; layer(p, 3));
QUORREL_OP_BENCH(BWcorrection, "MP_calcPixelBWcorrection",
                 const float v[8] = {0.6f, 0.4f, 0.55f, 0.45f, 0.4f, 0.6f, 0.5f, 0.45f};
                 for (int i = 0; i < 8; ++i) p.p[i][0] = v[i]; layer(p, 8));
// The colour and brightness composites at their catalogue defaults (AutoRGBTransform at 11 iterations).
QUORREL_OP_BENCH(Polfilter, "MP_calcPixelPolfilter", bench::footprint(p, 0.5f, 500.0f); p.p[1][0] = 0.75f;
                 p.p[2][0] = 0.75f; layer(p, 3));
QUORREL_OP_BENCH(ToneCalibrate, "MP_calcPixelToneCalibrate",
                 const float v[5] = {0.7f, 0.4f, 0.55f, 0.6f, 0.5f};
                 for (int i = 0; i < 5; ++i) p.p[i][0] = v[i]; p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.5f; layer(p, 7));
QUORREL_OP_BENCH(AutoRGBTransform, "MP_calcPixelAutoRGBTransform", p.p[0][0] = 0.15f; p.p[1][0] = 1.0f;
                 layer(p, 2));
QUORREL_OP_BENCH(FlattenLuminance, "MP_calcPixelFlattenLuminance", p.p[0][0] = 0.75f; p.p[1][0] = 0.2f;
                 p.p[2][0] = 0.5f; p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f; layer(p, 4));
QUORREL_OP_BENCH(VelvetGaussSmooth, "MP_calcPixelVelvetGaussSmooth", p.p[0][0] = 1.0f; p.p[1][0] = 0.15f;
                 p.p[2][0] = 0.5f; p.p[3][0] = 0.2f; p.p[4][0] = p.p[4][1] = 0.5f; layer(p, 5));

namespace {

// The composites' own cost: each composite runs with a step runner that times its chained steps, and the
// counter frame_ms is the rest (its own passes, copies and blends), to be read against BM_Memcpy.
double gStepSeconds = 0.0;

int timedStep(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* copy)
{
    const auto start = std::chrono::steady_clock::now();
    const MP_CompositeStepRunner own = MP_SetCompositeStepRunner(nullptr);
    const int code = MP_CompositeStep(kernel, width, height, source, destination, copy);
    MP_SetCompositeStepRunner(own);
    gStepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return code;
}

void compositeShare(benchmark::State& state, const char* kernel, void (*set)(MP_Params&))
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> src = img.pixels, dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    const MP_CompositeStepRunner before = MP_SetCompositeStepRunner(timedStep);
    double total = 0.0, steps = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::refill(*params, set);
        gStepSeconds = 0.0;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        MP_calcKernelCPU(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        steps += gStepSeconds;
        benchmark::ClobberMemory();
    }
    MP_SetCompositeStepRunner(before);
    const double runs = static_cast<double>(state.iterations());
    state.counters["steps_ms"] = 1000.0 * steps / runs;
    state.counters["frame_ms"] = 1000.0 * (total - steps) / runs;
}

void polfilter(MP_Params& p)
{
    bench::footprint(p, 0.5f, 500.0f);
    p.p[1][0] = p.p[2][0] = 0.75f;
    layer(p, 3);
}
void autoRGB(MP_Params& p)
{
    p.p[0][0] = 0.15f, p.p[1][0] = 1.0f;
    layer(p, 2);
}
void flatten(MP_Params& p)
{
    p.p[0][0] = 0.75f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.15f;
    layer(p, 4);
}
void velvet(MP_Params& p)
{
    p.p[0][0] = 1.0f, p.p[1][0] = 0.15f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = p.p[4][1] = 0.5f;
    layer(p, 5);
}
void toneCalibrate(MP_Params& p)
{
    const float v[5] = {0.7f, 0.4f, 0.55f, 0.6f, 0.5f};
    for (int i = 0; i < 5; ++i)
        p.p[i][0] = v[i];
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.5f;
    layer(p, 7);
}

}  // namespace

#define QUORREL_COMPOSITE_SHARE(name, kernel, set)                                                       \
    void BM_##name##Share(benchmark::State& state) { compositeShare(state, kernel, set); }                \
    BENCHMARK(BM_##name##Share)->UseRealTime()->Unit(benchmark::kMillisecond)
QUORREL_COMPOSITE_SHARE(Polfilter, "MP_calcPixelPolfilter", polfilter);
QUORREL_COMPOSITE_SHARE(ToneCalibrate, "MP_calcPixelToneCalibrate", toneCalibrate);
QUORREL_COMPOSITE_SHARE(AutoRGBTransform, "MP_calcPixelAutoRGBTransform", autoRGB);
QUORREL_COMPOSITE_SHARE(FlattenLuminance, "MP_calcPixelFlattenLuminance", flatten);
QUORREL_COMPOSITE_SHARE(VelvetGaussSmooth, "MP_calcPixelVelvetGaussSmooth", velvet);
