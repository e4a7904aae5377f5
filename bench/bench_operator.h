#pragma once
// Runs one operator by kernel name on the 24-megapixel image (argument 0) or the preview (argument 1), out of
// place, with the record refilled outside the timed part; read against BM_Memcpy and BM_MemcpyPreview.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QtGlobal>

#include "bench_image.h"
#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/render.h"

namespace bench {

inline void setKnots(MP_Params& p, int block, std::initializer_list<float> knots)
{
    int i = 0;
    for (float k : knots)
        p.p[block][i++] = k;
}

// A flat masking curve at 1 in control block `block`.
inline void flatCurve(MP_Params& p, int block)
{
    setKnots(p, block, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
}

// The header the run-kernel operation fills for a tone mapper (loop step 1, unit multiplier 0.5, divisor
// 0.9 x 0.65 x 17.5 of the loop step, superelliptic exponent 4), after the engine's lookup tables (spatial
// weights and logarithms) exist.
inline void toneMapperHeader(MP_Params& p)
{
    static const bool tables = (MP_InitLookupTables(), true);
    (void)tables;
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = 0.9f * 0.65f * 17.5f;
    p.kernel_exponent = 4.0f;
}

// Radius slider `value` read as value * scale pixels, with the header the run-kernel operation gives a
// footprint operator: quality 1, the processor's loop-step multiplier of the default sample rate
// (17.5 x 0.65) and the footprint of that radius.
inline void footprint(MP_Params& p, float value, float scale)
{
    p.p[0][0] = value;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f * 0.65f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(static_cast<int>(value * scale), &p);
}

// Sliders of blocks 0, 1, ... in order, full opacity on the layer block, full-size scale.
inline void sliders(MP_Params& p, std::initializer_list<float> values, int layer)
{
    int b = 0;
    for (float v : values)
        p.p[b++][0] = v;
    p.p[layer][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

// Readies the work memory of a width x height picture as the program does when a picture of a new size
// arrives.
inline void reserveWorkMemory(int width, int height) { ReserveRenderWorkMemory(width, height); }

// The record of one run: cleared, equal luminance weights, then the operator's controls.
inline void refill(MP_Params& params, const std::function<void(MP_Params&)>& set)
{
    params = MP_Params{};
    params.lumr = 0.3333f;
    params.lumg = 0.3334f;
    params.lumb = 0.3333f;
    set(params);
}

// The check after a case's runs: a case whose operator failed, wrote nothing (the destination starts as
// zeros) or handed back its input unchanged did not run the work it names, and is reported as an error
// instead of a time.
inline void checkRan(benchmark::State& state, int result, const std::vector<uint16_t>& source,
                     const std::vector<uint16_t>& destination)
{
    if (result != 0)
        state.SkipWithError("the operator failed");
    else if (destination == source)
        state.SkipWithError("the output equals the input");
    else if (std::all_of(destination.begin(), destination.end(), [](uint16_t v) { return v == 0; }))
        state.SkipWithError("the operator wrote nothing");
}

// The operator run out of place on img, its record refilled (untimed) before every run. An operator that
// reads its destination as a second picture (a stack's current image, the source being the picture as it
// was before the stack ran) is given `current` there before every run, untimed, and its output is checked
// against that picture, the one it changes.
//
// The figure is a repeated run's (first runs are BM_FirstRun's and runOperatorFirst's). The library's
// first batch of a case is a single run, from which it sizes the next batch, and that run is the case's
// first in the process: it grows the engine's work buffers on fresh pages. On a virtual machine that
// hands freed memory back to its host, a fresh page is filled in again by the host when first written,
// at anything from a tenth of a millisecond to several milliseconds a megabyte, so that run took from
// three to thirty times a repeated one; and a batch that outlasts the minimum time is the one reported,
// alone. So the first batch starts after an untimed run.
inline void runOn(benchmark::State& state, const Image16& img, const char* kernel,
                  const std::function<void(MP_Params&)>& set, const std::vector<uint16_t>* current = nullptr)
{
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    const auto prepare = [&] {
        refill(*params, set);
        if (current)
            std::copy(current->begin(), current->end(), dst.begin());
    };
    const auto run = [&] {
        return MP_calcKernelCPU(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1, 0.0f,
                                1.0f);
    };
    int result = 0;
    if (state.max_iterations == 1) {
        prepare();
        result = run();
    }
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        result = run();
        benchmark::ClobberMemory();
    }
    checkRan(state, result, current ? *current : src, dst);
}

inline void runOperator(benchmark::State& state, const char* kernel, const std::function<void(MP_Params&)>& set,
                        const std::vector<uint16_t>& (*current)(const Image16&) = nullptr)
{
    const Image16& img = state.range(0) == 0 ? fullImage() : previewImage();
    runOn(state, img, kernel, set, current ? &current(img) : nullptr);
    setMegapixels(state, img.width, img.height);
}

// A 97 x 61 preset thumbnail at full-size scaling, out of place: what a stored record can ask of the
// smallest picture the program renders.
inline void runOnThumbnail(benchmark::State& state, const char* kernel, const std::function<void(MP_Params&)>& set)
{
    static const Image16 img = makeImage(97, 61);
    runOn(state, img, kernel, set);
}

// A first run on the 24-megapixel image: the engine's scratch buffer is released before every run, so
// the run pays for touching fresh pages.
inline void runOperatorFirst(benchmark::State& state, const char* kernel, void (*set)(MP_Params&))
{
    const Image16& img = fullImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MP_FreeBuffer();
        *params = MP_Params{};
        set(*params);
        state.ResumeTiming();
        result = MP_calcKernelCPU(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1,
                                  0.0f, 1.0f);
        benchmark::ClobberMemory();
    }
    checkRan(state, result, src, dst);
    setMegapixels(state, img.width, img.height);
}

// Brings up the OpenCL device of mode 3: the graphics device or, on a machine without one, the first
// processor device (PoCL's), which QUORREL_OPENCL_DEVICE=cpu selects; `processor` says the variable was set
// here, to be cleared when the case ends. An explicit QUORREL_OPENCL_DEVICE is left as it is. Null when a
// device is up, else why none is.
inline const char* startDevice(bool& processor)
{
    const auto up = [] {
        OpenCLManager* manager = OpenCLManager::instance();
        if (manager->loadLibrary() && manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0 &&
            manager->init(MP_CALCMODE_OPENCL_GPU) == 0)
            return true;
        OpenCLManager::deleteInstance();
        return false;
    };
    processor = false;
    if (up())
        return nullptr;
    if (!qEnvironmentVariableIsEmpty("QUORREL_OPENCL_DEVICE"))
        return "skipped: no OpenCL device of the kind QUORREL_OPENCL_DEVICE names";
    qputenv("QUORREL_OPENCL_DEVICE", "cpu");
    processor = up();
    if (processor)
        return nullptr;
    qunsetenv("QUORREL_OPENCL_DEVICE");
    return "skipped: no OpenCL device (no graphics device and no processor device such as PoCL's)";
}

// The same run through the run-kernel operation on the OpenCL device (startDevice), transfers included;
// one untimed run first, in which the device compiles the kernel. A machine without an OpenCL device skips
// the case with its reason (the message starts with "skipped:"), and a run that wrote nothing or handed
// back its input is an error as on the processor.
inline void runOperatorOnDevice(benchmark::State& state, const char* kernel, const std::function<void(MP_Params&)>& set)
{
    bool processor = false;
    if (const char* reason = startDevice(processor)) {
        state.SkipWithError(reason);
        return;
    }
    OpenCLManager* manager = OpenCLManager::instance();
    const Image16& img = state.range(0) == 0 ? fullImage() : previewImage();
    std::vector<uint16_t> src = img.pixels;
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_GPU);
    const auto run = [&] {
        return manager->executeKernel(kernel, img.width, img.height, src.data(), dst.data(), 6, 6, params.get(), -1,
                                      0.0f, 1.0f, true, true);
    };
    refill(*params, set);
    int result = run();
    for (auto _ : state) {
        state.PauseTiming();
        refill(*params, set);
        state.ResumeTiming();
        result = run();
        benchmark::ClobberMemory();
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    checkRan(state, result, src, dst);
    state.SetLabel(processor ? "processor device" : "graphics device");
    setMegapixels(state, img.width, img.height);
    // The device goes while Qt is still up, not among the exit handlers.
    OpenCLManager::deleteInstance();
    if (processor)
        qunsetenv("QUORREL_OPENCL_DEVICE");
}

// Registers BM_OperatorAtSliderEnds/<entry>/<size> for every entry of the operator catalogue (sliderends_bench.cpp);
// main calls it before the benchmark library reads its arguments.
void registerSliderEndCases();

// The 99.9th percentile and the largest of |fast - exact| over a picture's samples, as the counters p999 and
// max: how far a preview's faster form lies from the exact one.
inline void setDifferenceCounters(benchmark::State& state, const std::vector<uint16_t>& exact,
                                  const std::vector<uint16_t>& fast)
{
    std::vector<int> d(exact.size());
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = std::abs(int(fast[i]) - int(exact[i]));
    const size_t k = static_cast<size_t>(std::ceil(0.999 * static_cast<double>(d.size()))) - 1;
    std::nth_element(d.begin(), d.begin() + static_cast<ptrdiff_t>(k), d.end());
    state.counters["p999"] = d[k];
    state.counters["max"] = *std::max_element(d.begin() + static_cast<ptrdiff_t>(k), d.end());
}

}  // namespace bench

// BM_<name> runs the kernel with the record set by the statements that follow.
#define QUORREL_OP_BENCH(name, kernel, ...)                                                                        \
    void BM_##name(benchmark::State& state) { bench::runOperator(state, kernel, [](MP_Params& p) { __VA_ARGS__; }); } \
    BENCHMARK(BM_##name)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)
// BM_<name>Thumbnail: the 97 x 61 thumbnail.
#define QUORREL_THUMBNAIL_BENCH(name, kernel, ...)                                                                 \
    void BM_##name##Thumbnail(benchmark::State& state)                                                            \
    {                                                                                                              \
        bench::runOnThumbnail(state, kernel, [](MP_Params& p) { __VA_ARGS__; });                                   \
    }                                                                                                              \
    BENCHMARK(BM_##name##Thumbnail)->UseRealTime()->Unit(benchmark::kMillisecond)
// BM_<name>Device: the same on the OpenCL device.
#define QUORREL_DEVICE_BENCH(name, kernel, ...)                                                                    \
    void BM_##name##Device(benchmark::State& state)                                                               \
    {                                                                                                              \
        bench::runOperatorOnDevice(state, kernel, [](MP_Params& p) { __VA_ARGS__; });                              \
    }                                                                                                              \
    BENCHMARK(BM_##name##Device)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)
