// The render routine: the stack's operators and the fixed finishing stages, run in place on one of the two
// working buffers. The whole render holds the engine run lock, because it changes engine-wide settings
// (panorama mode, forced calculation mode, artefact filter bits, the mask work set) for its own run.
#include "model/postprocessing/render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/convert.h"
#include "engine/core/mathutil.h"
#include "engine/core/tasks.h"
#include "engine/core/runlock.h"
#include "engine/core/services/focus.h"
#include "engine/core/services/mirror.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/render_inputs.h"
#include "engine/core/settings/video.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/opencl.h"
#include "engine/exec/traits.h"
#include "engine/ops/masks/mask_core.h"
#include "gui/base/progress_report.h"
#include "model/exposure.h"
#include "model/model_services.h"
#include "model/pictures.h"
#include "model/postprocessing/focus_histogram.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render_settings.h"
#include "model/postprocessing/render_steps.h"
#include "model/postprocessing/stages.h"
#include "model/series.h"

namespace render {

struct WorkBuffer {
    uint16_t* pixels = nullptr;
    int width = -1;
    int height = -1;
    bool refused = false;  // the last preparation failed: the pixels are not a fresh image
};

WorkBuffer mainBuffer;
WorkBuffer secondBuffer;

// Copy of the working buffer as it enters one operator, so that a cancelled operator leaves no half
// result. Grow-only; kept between renders so a repeated render touches no fresh pages.
uint16_t* stepCopy = nullptr;
uint64_t stepCopyBytes = 0;

uint64_t ImageBytes(int width, int height) { return uint64_t(width) * uint64_t(height) * 6; }

uint16_t* StepCopy(int width, int height)
{
    const uint64_t bytes = ImageBytes(width, height);
    if (stepCopyBytes >= bytes) return stepCopy;
    uint16_t* grown = AllocPixels(width, height, 3);
    if (grown == nullptr) return nullptr;
    FreePixels(stepCopy);
    stepCopy = grown;
    stepCopyBytes = bytes;
    return stepCopy;
}

// A render's temporary full copy of the working buffer, freed when it leaves scope.
class ImageCopy {
public:
    ImageCopy() = default;
    ~ImageCopy() { FreePixels(m_pPixels); }
    ImageCopy(const ImageCopy&) = delete;
    ImageCopy& operator=(const ImageCopy&) = delete;
    bool Take(const uint16_t* image, int width, int height)
    {
        if (m_pPixels == nullptr) m_pPixels = AllocPixels(width, height, 3);
        if (m_pPixels != nullptr) MP_MT_CopyImage(image, m_pPixels, width, height);
        return m_pPixels != nullptr;
    }
    void Free()
    {
        FreePixels(m_pPixels);
        m_pPixels = nullptr;
    }
    uint16_t* Pixels() const { return m_pPixels; }

private:
    uint16_t* m_pPixels = nullptr;
};

bool OnCPU(const char* kernel) { return MP_isForceCPUKernel(kernel) == 1; }

bool Verbose() { return MP_UI_GetVerbose() != 0; }
bool Animating() { return MP_UI_GetSliderAnimation() == 1; }

int exactScopes = 0;       // the living CExactRenderScope objects
int cancelledRenders = 0;  // the main buffer's renders that ended under a cancel

// The engine's preview quality for the life of a render, off again after it whichever way it ends.
class PreviewQualityScope {
public:
    explicit PreviewQualityScope(bool on) { MP_UI_SetPreviewQuality(on ? 1 : 0); }
    ~PreviewQualityScope() { MP_UI_SetPreviewQuality(0); }
    PreviewQualityScope(const PreviewQualityScope&) = delete;
    PreviewQualityScope& operator=(const PreviewQualityScope&) = delete;
};

double Milliseconds(double since) { return (MP_GetTimeStamp() - since) / 1.0e6; }

void LogTime(double since, const char* what) { std::printf("%11.4f ms %s\r\n", Milliseconds(since), what); }

// Slot values of an operator as control blocks 0 onward (slots past the record's blocks are not used).
void CopySlots(const SPPOperator& op, MP_Params& params)
{
    const size_t n = std::min<size_t>(op.Parameters.size(), MP_MAX_PARAMETER);
    for (size_t k = 0; k < n; ++k)
        std::memcpy(params.p[k], op.Parameters[k].pfValues, sizeof(params.p[k]));
}

void ZeroBlocks(MP_Params& params) { std::memset(params.p, 0, sizeof(params.p)); }

// The HD twin of an ultra-HD denoise kernel; null for any other kernel.
const char* HDTwin(const QString& kernel)
{
    if (kernel == "MP_calcPixelDeNoiseLumUHD" || kernel == "MP_calcPixelDeNoiseLumU2HD")
        return "MP_calcPixelDeNoiseLumHD";
    if (kernel == "MP_calcPixelDeNoiseUHD" || kernel == "MP_calcPixelDeNoiseU2HD") return "MP_calcPixelDeNoiseHD";
    return nullptr;
}

bool BlendModeKeptByHD(float mode) { return mode >= 37.0f && mode <= 42.0f; }

uint16_t blackDepthPixel[3] = {0, 0, 0};

// Runs of one render: the working buffer, its size and whether progress is reported.
struct Runs {
    uint16_t* image;
    int width;
    int height;
    bool thumbnail;
    bool cancelled = false;

    int Run(const char* kernel, uint16_t* source, MP_Params& params, int code, float base, float scale,
            bool upload, bool download)
    {
        if (thumbnail) {
            code = -1;
            base = scale = 0.0f;
        }
        const int result = KernelRunner().Run(kernel, width, height, source, image, 6, 6, &params, code, base,
                                              scale, upload, download);
        if (result == MP_CANCELLED) cancelled = true;
        return result;
    }
    int Run(const char* kernel, MP_Params& params, int code, float base, float scale, bool upload, bool download)
    {
        return Run(kernel, image, params, code, base, scale, upload, download);
    }
};

// ---- Kept steps of the main buffer's render

// The image after each operator of the last main-buffer render, so that a change to one operator renders
// again from that operator on. A step's key covers everything its image came from: the image entering
// the operator loop, the random generators there, the engine's render inputs stamp, the sizes and the
// active operators up to it. Steps are kept up to the first mask or network operator only (masks carry
// state from operator to operator, networks may be retrained in place), never while the device holds the
// image, and none after a cancelled operator.
struct RandomState {
    uint32_t global = 0;
    uint32_t slots[16] = {};
};

RandomState TakeRandomState()
{
    RandomState r;
    r.global = uint32_t(MP_GetRandomSeed());
    for (int k = 0; k < 16; ++k) r.slots[k] = uint32_t(MP_GetRandomSeedSlot(k));
    return r;
}

void PutRandomState(const RandomState& r)
{
    MP_SetRandomSeed(int(r.global));
    for (int k = 0; k < 16; ++k) MP_SetRandomSeedSlot(k, int(r.slots[k]));
}

struct KeptStep {
    uint64_t key = 0;
    uint16_t* pixels = nullptr;
    RandomState random;
};

// By operator index; the blocks go with the table at the program's end, should nobody free them before.
struct KeptStepTable : std::vector<KeptStep> {
    ~KeptStepTable()
    {
        for (KeptStep& step : *this) FreePixels(step.pixels);
    }
};
KeptStepTable keptSteps;
int stepsTaken = 0;              // operators the last main-buffer render took from kept steps
bool keeping = false;            // a main-buffer render that keeps steps is running
bool spoiled = false;            // the kept steps were dropped while it ran
uint64_t keptStepBytes = 0;       // the image size every kept block has
// The most bytes the kept steps may hold; steps beyond it are not kept.
constexpr uint64_t kKeptStepBudget = uint64_t(512) << 20;

void FreeKeptSteps()
{
    for (KeptStep& step : keptSteps) FreePixels(step.pixels);
    keptSteps.clear();
    keptStepBytes = 0;
}

// Forgets what the kept steps hold but keeps their blocks: the next render of the same size writes its
// steps into pages that are already touched instead of faulting in fresh ones.
void DropKeptSteps()
{
    for (KeptStep& step : keptSteps) step.key = 0;
}

uint64_t Mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

uint64_t MixBytes(uint64_t h, const void* data, size_t bytes)
{
    const auto* b = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t w;
        std::memcpy(&w, b + i, 8);
        h = Mix(h, w);
    }
    uint64_t tail = bytes;
    for (; i < bytes; ++i) tail = (tail << 8) | b[i];
    return Mix(h, tail);
}

// Fingerprint of an image: rows in a fixed number of bands, each band in four interleaved lanes.
struct PixelHashJob {
    const uint16_t* pixels;
    size_t rowWords;  // row length in 16-bit samples
    uint64_t bandHash[64];
};

void HashPixelBand(TaskFuncParams t)
{
    auto* job = static_cast<PixelHashJob*>(t.shared);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(job->pixels + size_t(t.first_row) * job->rowWords);
    const size_t bytes = size_t(t.end_row - t.first_row) * job->rowWords * 2;
    uint64_t lane[4] = {1, 2, 3, 4};
    size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        uint64_t w[4];
        std::memcpy(w, b + i, 32);
        for (int k = 0; k < 4; ++k) lane[k] = (lane[k] ^ w[k]) * 0x9E3779B97F4A7C15ull + (lane[k] >> 29);
    }
    uint64_t h = MixBytes(bytes, b + i, bytes - i);
    for (const uint64_t l : lane) h = Mix(h, l);
    job->bandHash[t.band_index] = h;
}

uint64_t HashPixels(const uint16_t* pixels, int width, int height)
{
    PixelHashJob job{pixels, size_t(width) * 3, {}};
    const int bands = std::min(64, height);
    MP_MT_RunBands(HashPixelBand, MP_MT_Task(&job), height, bands);
    uint64_t h = Mix(uint64_t(width), uint64_t(height));
    for (int k = 0; k < bands; ++k) h = Mix(h, job.bandHash[k]);
    return h;
}

// The part of a step's key that an operator adds: its kernel, switches and control slots.
uint64_t OperatorKey(uint64_t h, const SPPOperator& op)
{
    const QByteArray kernel = op.Kernel.toUtf8();
    h = MixBytes(h, kernel.constData(), size_t(kernel.size()));
    h = Mix(h, uint64_t(op.iprecalcSmooth) << 2 | uint64_t(op.bReadBWPoint) << 1 | uint64_t(op.bCalcBW));
    for (const SPPParameter& slot : op.Parameters) {
        h = Mix(h, uint64_t(uint32_t(slot.eType)));
        h = MixBytes(h, slot.pfValues, sizeof(slot.pfValues));
    }
    return h;
}

// Whether steps at and after the operator cannot be kept.
bool EndsKeptSteps(const SPPOperator& op)
{
    constexpr int32_t kNetworkType = 8;
    const QByteArray kernel = op.Kernel.toLatin1();
    return op.eType == kNetworkType || MP_isMaskKernel(kernel.constData()) != 0
           || MP_isMaskRemoveKernel(kernel.constData()) != 0;
}

// Keys of the steps that may be kept: one per operator up to the first that ends kept steps or the budget.
std::vector<uint64_t> StepKeys(uint64_t key, const QList<SPPOperator>& operators, uint64_t bytes)
{
    std::vector<uint64_t> keys;
    for (int j = 0; j < int(operators.size()) && uint64_t(j + 1) * bytes <= kKeptStepBudget; ++j) {
        const SPPOperator& op = operators[j];
        if (op.bActive && EndsKeptSteps(op)) break;
        if (op.bActive) key = OperatorKey(key, op);
        keys.push_back(key);
    }
    return keys;
}

// Copies the last kept step whose key matches into the image and returns its operator index; -1 when none.
int TakeKeptStep(const std::vector<uint64_t>& keys, uint16_t* image, int width, int height)
{
    const uint64_t bytes = ImageBytes(width, height);
    if (keptStepBytes != bytes) FreeKeptSteps();
    keptStepBytes = bytes;
    keptSteps.resize(std::max(keptSteps.size(), keys.size()));
    for (int j = int(keys.size()) - 1; j >= 0; --j) {
        const KeptStep& step = keptSteps[size_t(j)];
        if (step.pixels == nullptr || step.key != keys[size_t(j)]) continue;
        MP_MT_CopyImage(step.pixels, image, width, height);
        PutRandomState(step.random);
        return j;
    }
    return -1;
}

// Keeps the image after operator j, unless the device still holds the image or no block can be had.
void KeepStep(int j, uint64_t key, const uint16_t* image, int width, int height)
{
    KeptStep& step = keptSteps[size_t(j)];
    step.key = 0;
    if (OpenCLManager::instance()->deviceHoldsImage()) return;
    if (step.pixels == nullptr) step.pixels = AllocPixels(width, height, 3);
    if (step.pixels == nullptr) return;
    MP_MT_CopyImage(image, step.pixels, width, height);
    step.key = key;
    step.random = TakeRandomState();
}

// Marks a render that keeps steps for its scope; a drop asked for meanwhile happens when it ends.
struct KeepingRender {
    uint64_t base = 0;
    void Start()
    {
        keeping = true;
        spoiled = false;
    }
    void End()
    {
        if (!keeping) return;
        keeping = false;
        if (spoiled) DropKeptSteps();
        spoiled = false;
    }
    ~KeepingRender() { End(); }
};

}  // namespace render

void ReserveRenderWorkMemory(int width, int height)
{
    const uint64_t bytes = render::ImageBytes(width, height);
    const uint64_t steps = bytes > 0 ? render::kKeptStepBudget / bytes : 0;
    MP_ReserveWorkMemory(width, height, int(std::clamp<uint64_t>(steps, 4, kMaxReservedImages)));
}

bool PrepareWorkBuffer(const uint16_t* source, int sourceWidth, int sourceHeight, int wantedWidth,
                       int wantedHeight, bool secondBuffer)
{
    const MP_EngineRunLock lock;
    render::WorkBuffer& buffer = secondBuffer ? render::secondBuffer : render::mainBuffer;
    if (source == nullptr || sourceWidth <= 0 || sourceHeight <= 0) return false;
    int w = wantedWidth, h = wantedHeight;
    FitSizeKeepAspect(w, h, sourceWidth, sourceHeight);
    if (buffer.pixels == nullptr || buffer.width != w || buffer.height != h) {
        // The new block first: when it cannot be had the old buffer and its image stay.
        uint16_t* fresh = AllocPixels(w, h, 3);
        if (fresh == nullptr) {
            buffer.refused = true;
            PostText(CATEGORY_POSTPROCESSING,
                     ModelTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
            return false;
        }
        FreePixels(buffer.pixels);
        buffer.pixels = fresh;
        // A new picture size: the operators' work memory for it is faulted in here, once, instead of in
        // the first renders at this size.
        if (!secondBuffer) ReserveRenderWorkMemory(w, h);
    }
    // Under a cancel request the task pool starts no bands, so the banded copy would leave the buffer as
    // it was; the buffer is filled on this thread then.
    const bool cancelled = MP_UI_GetCancelCalculation() != 0;
    if (w == sourceWidth && h == sourceHeight) {
        if (cancelled)
            std::memcpy(buffer.pixels, source, size_t(render::ImageBytes(w, h)));
        else
            MP_MT_CopyImage(source, buffer.pixels, w, h);
    } else {
        (cancelled ? MP_RescaleImage : MP_MT_RescaleImage)(float(w), float(h), float(w), float(sourceWidth),
                                                           float(sourceHeight), 0.0f, 0.0f, float(sourceWidth),
                                                           float(sourceHeight), source, buffer.pixels);
    }
    buffer.width = w;
    buffer.height = h;
    buffer.refused = false;
    return true;
}

uint16_t* GetWorkBuffer(bool secondBuffer, int* width, int* height)
{
    const render::WorkBuffer& buffer = secondBuffer ? render::secondBuffer : render::mainBuffer;
    if (width) *width = buffer.width;
    if (height) *height = buffer.height;
    return buffer.pixels;
}

uint16_t* GetPreviewWorkBuffer() { return render::mainBuffer.pixels; }

void GetPreviewWorkSize(int* width, int* height) { GetWorkBuffer(false, width, height); }

QPixmap CreateWorkBufferPixmap(bool frameColour, bool secondBuffer)
{
    int w = 0, h = 0;
    const uint16_t* pixels = GetWorkBuffer(secondBuffer, &w, &h);
    const QImage picture = CreatePictureFromRGB48(pixels, w, h, w, h);
    QPixmap pixmap = picture.isNull() ? QPixmap() : MakePixmap(picture);
    if (frameColour && !pixmap.isNull()) {
        TakeBorderColor(picture);
    } else {
        uint8_t* frame = IExposure::s_BorderColor;
        frame[0] = frame[1] = frame[2] = 46;
    }
    return pixmap;
}

QPixmap CreateWorkBufferHistogram(int width, int height, int luminance, int red, int green, int blue,
                                  int cumulative)
{
    int w = 0, h = 0;
    const uint16_t* pixels = GetWorkBuffer(false, &w, &h);
    return CreateHistogramPixmapFromRGB48(pixels, w, h, width, height, luminance, red, green, blue, cumulative);
}

CExactRenderScope::CExactRenderScope() : m_iCancelsBefore(render::cancelledRenders) { ++render::exactScopes; }
CExactRenderScope::~CExactRenderScope() { --render::exactScopes; }
bool CExactRenderScope::Active() { return render::exactScopes > 0; }
bool CExactRenderScope::Cancelled() const { return render::cancelledRenders != m_iCancelsBefore; }

void FreeWorkBuffers()
{
    const MP_EngineRunLock lock;
    for (render::WorkBuffer* buffer : {&render::mainBuffer, &render::secondBuffer}) {
        FreePixels(buffer->pixels);
        buffer->pixels = nullptr;
    }
    FreePixels(render::stepCopy);
    render::stepCopy = nullptr;
    render::stepCopyBytes = 0;
    render::FreeKeptSteps();
}

void DropRenderSteps()
{
    const MP_EngineRunLock lock;
    if (render::keeping)
        render::spoiled = true;  // the running render keeps nothing and drops the steps when it ends
    else
        render::DropKeptSteps();
}

int RenderStepsTaken() { return render::stepsTaken; }

uint16_t* RenderStageCopy(int width, int height) { return render::StepCopy(width, height); }

// ---- The stack's hand-over flags

bool CPostProcessing::IsOperatorActive(const SPPOperator& op)
{
    MP_Params params;
    InitModelParams(params, 1.0f);
    render::CopySlots(op, params);
    const QByteArray kernel = op.Kernel.toLatin1();
    return MP_isOperatorActive(kernel.constData(), &params) != 0;
}

bool CPostProcessing::IsPreviousKernelOnCPU(int index) const
{
    for (int j = std::min(index, int(m_Operators.size())) - 1; j >= 0; --j) {
        const SPPOperator& op = m_Operators[j];
        if (!op.bActive) continue;
        if (op.bCalcBW) return render::OnCPU("MP_calcPixelbwpoint");
        if (IsOperatorActive(op)) return render::OnCPU(op.Kernel.toLatin1().constData());
        if (op.iprecalcSmooth > 0) return render::OnCPU("MP_calcPixelLocalContrast");
    }
    return true;
}

bool CPostProcessing::IsNextKernelOnCPU(int index) const
{
    for (int j = std::max(index + 1, 0); j < int(m_Operators.size()); ++j) {
        const SPPOperator& op = m_Operators[j];
        if (!op.bActive) continue;
        if (op.iprecalcSmooth > 0) return render::OnCPU("MP_calcPixelLocalContrast");
        if (IsOperatorActive(op)) return render::OnCPU(op.Kernel.toLatin1().constData());
        if (op.bCalcBW) return render::OnCPU("MP_calcPixelbwpoint");
    }
    return true;
}

// ---- Operator loop

namespace render {

struct LoopState {
    int handled = 0;      // c: active operators already run
    int active = 1;       // A
    int maskOperators = 0;  // M, never reset during a render
    int groupLength = 0;    // L
};

// Tone-mapping operators: one main run, N repeated runs with a compounding detail control and TM3d
// sharpen/denoise pairs; progress is shared in 2 TM3d + 21 parts.
void RunToneMapping(Runs& runs, const char* kernel, MP_Params& P, const SPPOperator& op, float base, float share,
                    bool upload, bool download)
{
    const int tm3d = MP_UI_GetTM3d();
    const int multiple = MP_UI_GetTonemappingMultiple();
    const float part = share / float(2 * tm3d + 21);
    auto slot = [&](int k, int value) {
        return k < int(op.Parameters.size()) ? op.Parameters[size_t(k)].pfValues[value] : 0.0f;
    };
    auto setBlock = [&](int block, int k) {
        if (k < int(op.Parameters.size()))
            std::memcpy(P.p[block], op.Parameters[size_t(k)].pfValues, sizeof(P.p[block]));
        else
            std::memset(P.p[block], 0, sizeof(P.p[block]));
    };
    const float widest = std::max(slot(3, 0), slot(4, 0));
    if (multiple > 0) {
        const float p1 = P.p[1][0];
        P.p[1][0] = std::pow(p1, 2.71f) * p1 + (1.0f - p1) * p1;
    }
    runs.Run(kernel, P, 5, base, float(20 - multiple) * part, upload, tm3d <= 0 && multiple == 0 && download);
    const int savedFilter = MP_UI_GetArtifactFilter();
    MP_UI_SetArtifactFilter(0);
    const bool filter = savedFilter != 0;
    for (int i = 0; i < multiple; ++i) {
        P.p[0][0] = 0.0f;
        P.p[1][0] = P.p[1][0] * 0.5f + 0.25f;
        P.p[3][0] = 0.0f;
        P.p[4][0] = 0.0f;
        setBlock(7, 7);
        const bool last = i == multiple - 1 && tm3d == 0;
        runs.Run(kernel, P, 5, base + float(i + 20 - multiple) * part, part, filter, filter || (last && download));
    }
    MP_UI_SetArtifactFilter(savedFilter);
    if (tm3d > 0) {
        const float a = (1.7f - float(tm3d - 2) / 18.0f) * float(tm3d);
        int s = 20;
        for (int k = 1; k <= tm3d; ++k) {
            P.p[0][0] = widest;
            P.p[1][0] = float(k) / a;
            setBlock(2, 7);
            runs.Run("MP_calcPixelSubSharpen", P, 5, base + float(s) * part, part, filter, filter);
            runs.Run("MP_calcPixelSubDeNoiseAverage", P, 5, base + float(s + 1) * part, part, filter, filter);
            s += 2;
        }
        setBlock(2, 7);
        runs.Run("MP_calcPixelSubSharpen", P, 5, base + float(2 * tm3d + 21) * part, part, filter,
                 filter || download);
    }
}

// Two-pass denoise of the HD kernels: the main pass keeps only the blend modes 37..42, the finishing pass
// runs with a third of the strength (on the HD twin for the ultra-HD kernels).
void RunHDFamily(Runs& runs, const char* kernel, const char* twin, MP_Params& P, float firstShare, float base,
                 float share, bool upload, bool download)
{
    const MP_Params kept = P;
    if (!BlendModeKeptByHD(P.p[3][0])) P.p[3][0] = 0.0f;
    const char* second = twin != nullptr ? twin : kernel;
    const bool handOver = twin != nullptr && OnCPU(kernel) != OnCPU(twin);
    runs.Run(kernel, P, 5, base, firstShare * share, upload, handOver);
    P = kept;
    P.p[0][0] *= 0.33333f;
    if (twin != nullptr)
        P.p[1][0] = std::clamp(P.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
    else
        P.p[1][0] *= 0.5f;
    runs.Run(second, P, 5, base + firstShare * share, (1.0f - firstShare) * share, handOver, download);
}

// Iterated denoise: up to n = trunc(199 p2 + 1) passes with the strength falling by 0.9659 and the detail
// control halving from pass to pass, while the strength stays above 0.001.
void RunIterated(Runs& runs, const char* kernel, MP_Params& P, float base, float share, bool upload,
                 bool download)
{
    const MP_Params kept = P;
    // The iteration control is a slider 0..1; anything else read from a preset is held to that range.
    const float iterations = std::isfinite(kept.p[2][0]) ? std::clamp(kept.p[2][0], 0.0f, 1.0f) : 0.0f;
    const int n = int(iterations * 199.0f + 1.0f);
    int passes = 1;
    for (int i = 1; i <= n; ++i)
        if (kept.p[0][0] * std::pow(0.9659f, float(i - 1)) > 0.001f) passes = i;
    const float part = share / float(passes + 1);
    for (int j = 1; j <= passes; ++j) {
        P = kept;
        P.p[0][0] = kept.p[0][0] * std::pow(0.9659f, float(j - 1));
        P.p[1][0] = kept.p[1][0] * std::pow(0.5f, float(j - 1));
        if (j < passes && !BlendModeKeptByHD(P.p[4][0])) P.p[4][0] = 0.0f;
        runs.Run(kernel, P, 5, base + float(j) * part, part, upload && j == 1, download && j == passes);
        if (!runs.thumbnail) ProgressReport::postProgress(5, base + float(j) * part);
    }
}

}  // namespace render

namespace {

// Header of a fresh record of the render: preview scaling factor, luminance weights, kernel exponent and
// loop step; everything else 0.
void InitRenderParams(MP_Params& P, int fullWidth, int fullHeight, int width, int height)
{
    InitModelParams(P, MP_UI_CalcFitRatio(fullWidth, fullHeight, width, height));
}

void HandDepthMap(MP_Params& P, const CExposureSeries* series)
{
    if (series != nullptr && series->m_pDepthMap != nullptr && series->m_iDepthMapWidth > 0
        && series->m_iDepthMapHeight > 0) {
        P.depthmapwidth = series->m_iDepthMapWidth;
        P.depthmapheight = series->m_iDepthMapHeight;
        P.depthmap = series->m_pDepthMap;
    } else {
        P.depthmapwidth = 1;
        P.depthmapheight = 1;
        P.depthmap = render::blackDepthPixel;
    }
}

}  // namespace

// One operator of the loop (steps 1 to 13 of the loop).
// entering: a kept copy of the image as it enters the operator (the step kept after the operator before),
// or null; a cancelled operator is undone from it, so no copy of its own is needed.
static void RunStackOperator(CPostProcessing& stack, int index, render::Runs& runs, render::LoopState& loop,
                             uint16_t* entryCopy, const uint16_t* entering, int fullWidth, int fullHeight)
{
    const SPPOperator& op = stack.m_Operators[index];
    const QByteArray kernelBytes = op.Kernel.toLatin1();
    const char* kernel = kernelBytes.constData();
    const int W = runs.width, H = runs.height;
    uint16_t* K = runs.image;
    const bool thumbnail = runs.thumbnail;
    const float A = float(loop.active);
    const float c = float(loop.handled);

    MP_Params P;
    InitRenderParams(P, fullWidth, fullHeight, W, H);
    const int geometry = MP_getGeometryIndex(kernel);
    const int slotCount = int(op.Parameters.size());

    if (op.bReadBWPoint) MP_GetLuminanceMinMax(float(W), float(H), K, &P.lummin, &P.lummax);

    const bool isMask = MP_isMaskKernel(kernel) != 0;
    if (isMask) {
        MP_UI_PrepareMaskBuffers(W, H, loop.groupLength == 0 ? 1 : 0);
        MP_UI_SetCalcForceMode(1);
        ++loop.maskOperators;
        ++loop.groupLength;
    }

    const bool previousOnCPU = stack.IsPreviousKernelOnCPU(index);
    const bool nextOnCPU = stack.IsNextKernelOnCPU(index);
    const bool selfActive = CPostProcessing::IsOperatorActive(op);

    // The image as it enters the operator, while the host holds it, so a cancelled run can be undone.
    const uint16_t* before = entering;
    if (before == nullptr && (previousOnCPU || !OpenCLManager::instance()->deviceHoldsImage())) {
        uint16_t* copy = render::StepCopy(W, H);
        if (copy != nullptr) MP_MT_CopyImage(K, copy, W, H);
        before = copy;
    }
    runs.cancelled = false;

    // Pre-smoothing pass: half of the operator's progress share.
    float G = 0.0f;
    if (op.iprecalcSmooth > 0) {
        G = 0.5f;
        render::ZeroBlocks(P);
        P.p[0][0] = 0.05f;
        P.p[1][0] = 0.0f;
        const float knots[6] = {1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f};
        for (int k = 0; k < 6; ++k) {
            P.p[2][2 * k] = 0.2f * float(k);
            P.p[2][2 * k + 1] = knots[k];
        }
        SetPlainLayer(P, 3);
        if (geometry >= 1 && geometry - 1 < slotCount) P.p[3][1] = op.Parameters[size_t(geometry - 1)].pfValues[1];
        if (geometry >= 0 && geometry < slotCount)
            std::memcpy(P.p[4], op.Parameters[size_t(geometry)].pfValues, sizeof(P.p[4]));
        const bool download = selfActive ? render::OnCPU(kernel)
                              : op.bCalcBW ? render::OnCPU("MP_calcPixelbwpoint")
                                           : nextOnCPU;
        runs.Run("MP_calcPixelLocalContrast", P, 5, c / A, 0.5f / A, previousOnCPU, download);
    }

    render::ZeroBlocks(P);
    render::CopySlots(op, P);
    if (!thumbnail) PostMessage(5, op.strName, 0, (c + G) / A);

    const bool upload = op.iprecalcSmooth > 0 ? render::OnCPU("MP_calcPixelLocalContrast") : previousOnCPU;
    const bool download = op.bCalcBW ? render::OnCPU("MP_calcPixelbwpoint") : nextOnCPU;
    HandDepthMap(P, stack.ExposureSeries());

    const float base = (c + G) / A;
    const float share = (1.0f - G) / A;
    const QString& name = op.Kernel;
    if (MP_isToneMappingKernel(kernel)) {
        render::RunToneMapping(runs, kernel, P, op, base, share, upload, download);
    } else if (MP_isOriginalBlendKernel(kernel)) {
        if (entryCopy != nullptr)
            runs.Run(kernel, entryCopy, P, 5, base, share, upload, download);
        else
            std::printf("%s skipped: no copy of the entering image\r\n", kernel);
    } else if (!thumbnail && (name == "MP_calcPixelDeNoiseLumHD" || name == "MP_calcPixelDeNoiseHD")) {
        render::RunHDFamily(runs, kernel, nullptr, P, 0.75f, base, share, upload, download);
    } else if (!thumbnail && (name == "MP_calcPixelDeNoiseLumUHD" || name == "MP_calcPixelDeNoiseUHD")) {
        render::RunHDFamily(runs, kernel, render::HDTwin(name), P, 0.75f, base, share, upload, download);
    } else if (!thumbnail && (name == "MP_calcPixelDeNoiseLumU2HD" || name == "MP_calcPixelDeNoiseU2HD")) {
        render::RunHDFamily(runs, kernel, render::HDTwin(name), P, 0.85f, base, share, upload, download);
    } else if (!thumbnail && name == "MP_calcPixelDeNoiseLumIterHD") {
        render::RunIterated(runs, kernel, P, base, share, upload, download);
    } else {
        runs.Run(kernel, P, 5, base, share, upload, download);
    }

    if (op.bCalcBW) {
        render::ZeroBlocks(P);
        MP_GetLuminanceMinMax(float(W), float(H), K, &P.lummin, &P.lummax);
        const bool bwUpload = selfActive               ? render::OnCPU(kernel)
                              : op.iprecalcSmooth > 0 ? render::OnCPU("MP_calcPixelLocalContrast")
                                                      : previousOnCPU;
        runs.Run("MP_calcPixelbwpoint", P, -1, 0.0f, 0.0f, bwUpload, nextOnCPU);
    }

    // A cancelled operator is not applied: the image goes back to its state before the operator.
    // (A plain copy: under a cancel request the task pool starts no bands.)
    if (runs.cancelled && before != nullptr) std::memcpy(K, before, size_t(render::ImageBytes(W, H)));

    if (!thumbnail) ProgressReport::postProgress(5, (c + 1.0f) / A);

    uint16_t* maskImage = MP_UI_GetMaskImageBuffer();
    const bool maskSetFits = maskImage != nullptr && MP_UI_GetMaskBufferWidth() == W && MP_UI_GetMaskBufferHeight() == H;
    if (loop.maskOperators > 0 && maskSetFits && !isMask)
        MP_blendWithMask(W, H, maskImage, K, MP_UI_GetCombinedMaskBuffer());
    if (loop.groupLength > 0 && maskSetFits) MP_MT_CopyImage(K, maskImage, W, H);
    if (MP_isMaskRemoveKernel(kernel)) loop.groupLength = 0;
    ++loop.handled;
}

void CPostProcessing::Process(int fullWidth, int fullHeight, bool secondBuffer)
{
    const MP_EngineRunLock lock;
    render::WorkBuffer& buffer = secondBuffer ? render::secondBuffer : render::mainBuffer;
    if (buffer.pixels == nullptr || buffer.refused) return;
    uint16_t* K = buffer.pixels;
    const int W = buffer.width, H = buffer.height;
    const bool thumbnail = secondBuffer;
    const SRenderSettings settings = RenderSettings();

    const double start = MP_GetTimeStamp();
    const bool verbose = render::Verbose();
    const bool animating = render::Animating();
    const bool batch = MP_UI_GetBatchMode() != 0;
    const bool talk = verbose && !animating && !thumbnail;
    // A render that only shows a preview (the view's reduced picture, preset thumbnails) may take the
    // operators' faster forms; a picture that is saved, batch-processed or encoded never does, and neither
    // does the view at full size. A save of the reduced view renders it again inside a CExactRenderScope.
    const render::PreviewQualityScope previewQuality(!CExactRenderScope::Active() && !batch &&
                                                     MP_UI_GetVideoProcessing() == 0 &&
                                                     (thumbnail || (PreviewMode() && MP_UI_GetScalingFactor() < 1.0f)));
    if (talk) std::printf("BEGIN\r\n");
    if (!thumbnail) {
        // A scratch block left by a larger picture goes; one of this picture's size stays, so a render
        // after a slider move touches no fresh pages.
        MP_TrimBuffer(kKeptScratchImages * render::ImageBytes(W, H));
        MP_UI_SetCalculationRunning(1);
        MP_UI_SetCancelCalculation(0);
        SeriesHost().ApplyPendingFitToScreen();
        SeriesHost().MarkChanged();
    }
    MP_UI_SetMaskGeometryMode(settings.maskGeometryMode);
    ReadFilmTypeSettings(settings);

    const int panorama = MP_UI_GetPanoramaMode();
    if (W < 500 || H < 500) MP_UI_SetPanoramaMode(0);

    const bool intensityBlend = std::fabs(settings.ppIntensity - 0.5f) > 0.001f;
    bool needsEntry = settings.hslBlendValue > 0.0f;
    for (const SPPOperator& op : m_Operators)
        needsEntry = needsEntry || (op.bActive && MP_isOriginalBlendKernel(op.Kernel.toLatin1().constData()));
    render::ImageCopy entry;
    if (needsEntry && !entry.Take(K, W, H)) std::printf("Process(): no memory for the entering image\r\n");

    if (settings.hasLuminanceWeights)
        MP_UI_SetLuminanceWeights(settings.luminanceWeights[0], settings.luminanceWeights[1],
                                  settings.luminanceWeights[2]);

    if (!thumbnail && !m_bShowStructure) {
        OptimizeDeNoise(fullWidth, fullHeight, thumbnail, K, W, H, settings);
        ProgressReport::postProgress(CATEGORY_PPDENOISE, 1.0f);
    }
    if (MP_UI_GetFilmTypPrePost() == 0) {
        if (talk) std::printf("Process Filmtype (Pre) --------------------------------------------\r\n");
        ApplyFilmType(fullWidth, fullHeight, W, H, K, settings);
    }

    render::ImageCopy intensity;
    if (intensityBlend && !thumbnail && !intensity.Take(K, W, H))
        std::printf("Process(): no memory for the PP-intensity blend\r\n");

    if (talk) std::printf("Post-Processing ---------------------------------------------------\r\n");
    render::LoopState loop;
    int active = 0;
    for (const SPPOperator& op : m_Operators) active += op.bActive ? 1 : 0;
    loop.active = std::max(active, 1);
    const int forceMode = MP_UI_GetCalcForceMode();
    render::Runs runs{K, W, H, thumbnail};
    const int count = int(m_Operators.size());
    // Keys of the steps that may be kept, and the last kept step that matches its key.
    std::vector<uint64_t> keys;
    int resume = -1;
    render::KeepingRender keeping;
    // Video frames and batch images are each rendered once: nothing to keep. A runner other than the
    // program's own may do anything with a run, so every operator goes through it.
    if (!thumbnail) render::stepsTaken = 0;
    if (!thumbnail && !batch && MP_UI_GetVideoProcessing() == 0 && KernelRunnerIsDefault()
        && !OpenCLManager::instance()->deviceHoldsImage()) {
        keeping.Start();
        const render::RandomState random = render::TakeRandomState();
        uint64_t base = render::Mix(render::HashPixels(K, W, H), MP_UI_GetRenderInputsStamp());
        if (entry.Pixels() != nullptr) base = render::Mix(base, render::HashPixels(entry.Pixels(), W, H));
        base = render::MixBytes(base, &random, sizeof(random));
        if (const CExposureSeries* series = ExposureSeries(); series != nullptr && series->m_pDepthMap != nullptr
            && series->m_iDepthMapWidth > 0 && series->m_iDepthMapHeight > 0)
            base = render::MixBytes(base, series->m_pDepthMap,
                                    size_t(series->m_iDepthMapWidth) * size_t(series->m_iDepthMapHeight) * 2);
        for (const int size : {W, H, fullWidth, fullHeight}) base = render::Mix(base, uint64_t(uint32_t(size)));
        keys = render::StepKeys(base, m_Operators, render::ImageBytes(W, H));
        if (MP_UI_GetCancelCalculation() != 0) keys.clear();  // a fingerprint cut short keys nothing
        resume = render::TakeKeptStep(keys, K, W, H);
        if (resume >= 0) {
            for (int j = 0; j <= resume; ++j) loop.handled += m_Operators[j].bActive ? 1 : 0;
            render::stepsTaken = resume + 1;
            if (talk) std::printf("Process(): operators 1 to %d taken from the kept steps\r\n", resume + 1);
        }
        keeping.base = base;
    }
    // The kept step that holds the image entering the next operator, or null.
    const uint16_t* entering = resume >= 0 ? render::keptSteps[size_t(resume)].pixels : nullptr;
    for (int j = resume + 1; j < count; ++j) {
        if (!m_Operators[j].bActive) continue;
        RunStackOperator(*this, j, runs, loop, entry.Pixels(), entering, fullWidth, fullHeight);
        entering = nullptr;
        if (j >= int(keys.size())) continue;
        if (runs.cancelled || MP_UI_GetCancelCalculation() != 0 || render::spoiled) {
            render::keptSteps[size_t(j)].key = 0;
            keys.resize(size_t(j));  // nothing from a cancelled operator on is kept
            continue;
        }
        render::KeepStep(j, keys[size_t(j)], K, W, H);
        if (render::keptSteps[size_t(j)].key != 0) entering = render::keptSteps[size_t(j)].pixels;
    }
    // Controls changed while the operators ran (events handled during the render) may not match the
    // steps kept with the keys of the render's start.
    if (!keys.empty()) {
        const std::vector<uint64_t> now = render::StepKeys(keeping.base, m_Operators, render::ImageBytes(W, H));
        for (size_t j = 0; j < keys.size(); ++j)
            if (j >= now.size() || now[j] != keys[j]) {
                for (size_t k = j; k < render::keptSteps.size(); ++k) render::keptSteps[k].key = 0;
                break;
            }
    }
    keeping.End();
    MP_UI_FreeMaskBuffers(0);
    MP_UI_SetCalcForceMode(forceMode);

    if (intensity.Pixels() != nullptr) {
        const double blendStart = MP_GetTimeStamp();
        if (!animating) std::printf("PP-Intensity Blending ---------------------------------------------\r\n");
        MP_UI_BlendIntensity(intensity.Pixels(), K, W, H, 2.0f * settings.ppIntensity);
        if (!animating) render::LogTime(blendStart, "PP-Intensity Blending");
        intensity.Free();
    }
    if (!thumbnail) ProgressReport::postProgress(CATEGORY_POSTPROCESSING, 1.0f);

    if (settings.painterOptimize && !thumbnail && !batch && MP_UI_GetSelectivePainterActive()
        && SelectivePainterStageReady(settings))
        ApplySelectivePainter(W, H, K, settings);

    if (entry.Pixels() != nullptr && settings.hslBlendValue > 0.0f) {
        const double blendStart = MP_GetTimeStamp();
        MP_UI_BlendByMode(W, H, settings.hslBlendValue, entry.Pixels(), K, settings.hslBlendMethod);
        if (verbose) render::LogTime(blendStart, "HSL-Blend");
    }

    if (!thumbnail && !m_bShowStructure) {
        OptimizeTone(fullWidth, fullHeight, thumbnail, K, W, H, settings);
        ProgressReport::postProgress(CATEGORY_PPSHARPEN, 1.0f);
    }
    if (MP_UI_GetFilmTypPrePost() != 0) {
        if (talk) std::printf("Process Filmtype (Post) -------------------------------------------\r\n");
        ApplyFilmType(fullWidth, fullHeight, W, H, K, settings);
    }
    if (settings.colorTonesType > 0)
        ApplyColorTones(fullWidth, fullHeight, K, W, H, settings.colorTonesType, settings.colorTonesOpacity,
                        settings.colorTonesSaturation, settings);
    if (!thumbnail) {
        ApplyFilmGrain(fullWidth, fullHeight, K, W, H, settings);
        if (!settings.painterOptimize && !batch && MP_UI_GetSelectivePainterActive() && SelectivePainterStageReady(settings))
            ApplySelectivePainter(W, H, K, settings);
        if (NetworkStageNeurons() > 0 && settings.networkActive) ApplyNetwork(W, H, K, fullWidth, fullHeight, settings);
        ProgressReport::postProgress(CATEGORY_NETWORK, 0.0f);
        if (!batch && MP_UI_GetColorModuleActive() && ColorModuleStageReady(settings))
            ApplyColorModule(W, H, K, settings);
    }
    ApplyLUT(W, H, K, settings);
    if (MP_UI_GetToolWindowOpen() == 0 && settings.focusPeaking && !thumbnail) {
        HandFocusPeakingHistogram(K, W, H, settings.focusPeakingThreshold);
        MP_ApplyFocusPeaking(W, H, K, 0, 0, 255, int(settings.focusPeakingThreshold * 65535.0f));
    }

    entry.Free();
    if (!thumbnail) m_bChanged = false;
    MP_UI_SetPanoramaMode(panorama);

    if (talk) std::printf("END\r\n");
    if (verbose) render::LogTime(start, "Process()");
    if (MP_UI_GetVideoProcessing() == 0 && SeriesHost().HasStatistics())
        SeriesHost().AddStatistic(QStringLiteral("m_iHighestPPCalcTime"), int64_t(render::Milliseconds(start)));
    if (!thumbnail) {
        MP_UI_SetCalculationRunning(0);
        if (MP_UI_GetCancelCalculation() != 0) ++render::cancelledRenders;
        if (MP_UI_GetCancelCalculation() == 1) MP_ClearBuffer();
        MP_UI_SetCancelCalculation(0);
    }
}
