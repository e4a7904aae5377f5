// One tick of the benchmark: copy the view of the test image, run the operators of the phase the elapsed
// time selects, time them, show the frame, move the view and count the tick for its phase.
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/runlock.h"
#include "engine/core/services/display.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/exec/opencl.h"
#include "gui/base/clock.h"
#include "ui/benchmark/benchmarkwindow.h"

namespace {

HDRBenchmarkWindow::KernelRunner kernelRunner;

constexpr double kPhaseMs = 5000.0;
constexpr float kViewTargets[5] = {0.0f, 768.0f, 1536.0f, 2304.0f, 3072.0f};

// The angle t x k, taken in double precision and turned to single precision before sin or cos.
float Sin(double t, double k) { return std::sin(float(t * k)); }
float Cos(double t, double k) { return std::cos(float(t * k)); }

// A curve of six knots at full height.
void FullCurve(MP_Params& params, int block)
{
    for (int k = 0; k < 6; ++k) {
        params.p[block][2 * k] = 0.2f * float(k);
        params.p[block][2 * k + 1] = 1.0f;
    }
}

// The layer block gets blend mode 0 and full opacity; the geometry block after it no shapes.
void Layer(MP_Params& params, int layerBlock)
{
    params.p[layerBlock][0] = 0.0f;
    params.p[layerBlock][1] = 100.0f;
    std::fill(std::begin(params.p[layerBlock + 1]), std::end(params.p[layerBlock + 1]), 0.0f);
}

// The phase of an elapsed time: 1..5 inside the open five-second intervals, 6 after 25 s, 0 otherwise.
int PhaseOf(double t)
{
    if (t <= 0.0) return 0;
    if (t > 5.0 * kPhaseMs) return 6;
    const double index = std::floor(t / kPhaseMs);
    if (t == index * kPhaseMs) return 0;
    return int(index) + 1;
}

}  // namespace

void HDRBenchmarkWindow::SetKernelRunner(KernelRunner runner) { kernelRunner = std::move(runner); }

void HDRBenchmarkWindow::runKernel(const char* kernel, MP_Params* params)
{
    if (kernelRunner) {
        kernelRunner(kernel, m_pWorkImage, params);
        return;
    }
    OpenCLManager::instance()->executeKernel(kernel, kViewSize, kViewSize, m_pWorkImage, m_pWorkImage, 6, 6, params,
                                             -1, 0.0f, 0.0f, true, true);
}

void HDRBenchmarkWindow::copyView()
{
    // 8-bit channels into the high byte; pixels outside the test image are black. Only the part of a row
    // that lies inside the image is read, so the inner loop has no bounds test.
    const int left = int(m_fViewX);
    const int width = m_TestImage.width();
    const bool rgb = m_TestImage.format() == QImage::Format_RGB32 || m_TestImage.format() == QImage::Format_ARGB32;
    const int first = std::clamp(-left, 0, kViewSize);
    const int end = std::clamp(width - left, first, kViewSize);
    for (int y = 0; y < kViewSize; ++y) {
        uint16_t* out = m_pWorkImage + size_t(y) * kViewSize * 3;
        if (y >= m_TestImage.height()) {
            std::fill(out, out + size_t(kViewSize) * 3, uint16_t(0));
            continue;
        }
        std::fill(out, out + size_t(first) * 3, uint16_t(0));
        std::fill(out + size_t(end) * 3, out + size_t(kViewSize) * 3, uint16_t(0));
        if (rgb) {
            const QRgb* line = reinterpret_cast<const QRgb*>(m_TestImage.constScanLine(y));
            for (int x = first; x < end; ++x) {
                const uint32_t pixel = line[left + x];
                out[3 * x] = uint16_t((pixel >> 8) & 0xFF00u);
                out[3 * x + 1] = uint16_t(pixel & 0xFF00u);
                out[3 * x + 2] = uint16_t((pixel << 8) & 0xFF00u);
            }
        } else {
            for (int x = first; x < end; ++x) {
                const QRgb pixel = m_TestImage.pixel(left + x, y);
                out[3 * x] = uint16_t(qRed(pixel) << 8);
                out[3 * x + 1] = uint16_t(qGreen(pixel) << 8);
                out[3 * x + 2] = uint16_t(qBlue(pixel) << 8);
            }
        }
    }
}

void HDRBenchmarkWindow::calcView()
{
    // The settings are global: no render may run between the first change and the last restore.
    MP_EngineRunLock lock;
    const float multiplier = MP_UI_GetUnitKernelMultiplier();
    const float sampleRate = MP_UI_GetSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    const int artifactFilter = MP_UI_GetArtifactFilter();
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetSampleRate(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetArtifactFilter(0);
    MP_UI_SetVerbose(0);
    const bool buffers = m_pWorkImage != nullptr && m_pDisplayImage != nullptr;

    if (buffers) copyView();

    const double t = Helper::ClockMs() - m_dStartTime;
    m_dElapsedTime = t;
    const double start = Helper::ClockMs();
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();

    const int phase = PhaseOf(t);
    if (phase >= 1 && phase <= 5) m_fViewTargetX = kViewTargets[phase - 1];
    if (phase == 6) {
        m_fViewX = (0.5f * std::cos(float((t - 25000.0) * 0.000057)) + 0.5f) * 3071.0f;
        m_fViewTargetX = m_fViewX;
    }
    if (buffers) {
        float(&p)[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = params.p;
        switch (phase) {
        case 1:
            p[0][0] = 0.1f * Cos(t, 0.0023) + 0.9f;
            p[1][0] = 0.45f * Sin(t, 0.0017) + 0.5f;
            p[2][0] = 0.45f * Sin(t, 0.0009) + 0.5f;
            p[3][0] = 0.45f * Cos(t, 0.0013) + 0.5f;
            p[4][0] = 0.48f * Sin(t, 0.0015) + 0.5f;
            p[4][1] = 0.48f * Cos(t, 0.0011) + 0.5f;
            Layer(params, 5);
            runKernel("MP_calcPixelChromaticMove", &params);
            p[0][0] = 0.1f * Cos(t, 0.0019) + 0.9f;
            p[1][0] = 0.45f * Sin(t, 0.0013) + 0.5f;
            p[2][0] = 0.45f * Sin(t, 0.0017) + 0.5f;
            p[3][0] = 0.45f * Cos(t, 0.0023) + 0.5f;
            p[4][0] = 0.48f * Cos(t, 0.0011) + 0.5f;
            p[4][1] = 0.48f * Sin(t, 0.0015) + 0.5f;
            Layer(params, 5);
            runKernel("MP_calcPixelChromaticMove", &params);
            break;
        case 2:
            p[0][0] = 0.05f * Sin(t, 0.0017) + 0.5f;
            p[1][0] = 0.15f * Sin(t, 0.0025) + 0.5f;
            p[2][0] = 0.1f * Sin(t, 0.0011) + 0.2f;
            p[3][0] = 0.5f;
            p[3][1] = 0.5f;
            Layer(params, 4);
            runKernel("MP_calcPixelRotate", &params);
            break;
        case 3:
            p[0][0] = 0.1f;
            p[1][0] = 0.37f * Sin(t, 0.0037) + 0.26f + 0.37f;
            FullCurve(params, 2);
            Layer(params, 3);
            runKernel("MP_calcPixelLocalContrast", &params);
            break;
        case 4:
            for (int k = 0; k < 6; ++k) p[k][0] = 0.35f * Sin(t, 0.0011 + 0.0001 * k) + 0.5f;
            Layer(params, 6);
            runKernel("MP_calcPixelHueShift", &params);
            FullCurve(params, 0);
            p[1][2] = 0.2f * Sin(t, 0.0007) + 0.4f;
            p[1][3] = 0.2f * Sin(t, 0.0013) + 0.4f;
            p[1][4] = 0.2f * Sin(t, 0.0017) + 0.4f;
            Layer(params, 2);
            runKernel("MP_calcPixelSepia", &params);
            break;
        case 5:
            p[0][0] = 0.9f;
            p[1][0] = 0.5f * Sin(t, 0.0007) + 0.5f;
            Layer(params, 2);
            runKernel("MP_calcPixelRadialBlur", &params);
            break;
        case 6:
            p[0][0] = 0.5f;
            p[1][0] = 0.05f * Sin(t, 0.00031) + 0.5f;
            p[2][0] = 0.1f * Sin(t, 0.00043) + 0.2f + 0.1f;
            p[3][0] = 0.5f;
            p[3][1] = 0.5f;
            Layer(params, 4);
            runKernel("MP_calcPixelRotate", &params);
            p[0][0] = 0.4f;
            p[1][0] = 0.9f;
            p[2][0] = 0.35f * Sin(t, 0.00051) + 0.5f;
            p[2][1] = 0.35f * Cos(t, 0.00063) + 0.5f;
            FullCurve(params, 3);
            Layer(params, 4);
            runKernel("MP_calcPixelWarp", &params);
            break;
        default: break;
        }
    }
    const float e = float(Helper::ClockMs() - start);

    // A tick without its buffers shows nothing, is not counted and moves neither view nor needle.
    if (buffers) {
        MP_ConvertRGB48ToARGB32(kViewSize, kViewSize, m_pWorkImage, reinterpret_cast<uint32_t*>(m_pDisplayImage));
        const QImage frame(m_pDisplayImage, kViewSize, kViewSize, kViewSize * 4, QImage::Format_RGB32);
        m_pSpeedometerLabel->setPixmap(QPixmap::fromImage(frame));

        float step = (m_fViewTargetX - m_fViewX) * 0.005f * e;
        if (step > 0.0f) {
            step = std::max(step, 1.0f);
            m_fViewX = std::min(m_fViewX + step, m_fViewTargetX);
        } else if (step < 0.0f) {
            step = std::min(step, -1.0f);
            m_fViewX = std::max(m_fViewX + step, m_fViewTargetX);
        }
        if (phase >= 1 && phase <= 5) {
            m_fPhaseStats[phase - 1][0] += 1.0f;
            m_fPhaseStats[phase - 1][1] += e;
        }
    }
    if (t < 25250.0) updateResultText();
    if (buffers) m_pSpeedometerLabel->m_fFrameTime = e;

    // Every setting the tick changed goes back to its value before, the diagnostic switch too.
    MP_UI_SetUnitKernelMultiplier(multiplier);
    MP_UI_SetSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
    MP_UI_SetArtifactFilter(artifactFilter);
    MP_UI_SetVerbose(verbose);
}
