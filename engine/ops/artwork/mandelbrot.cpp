// Mandelbrot: replaces the image by a coloured rendering of the Mandelbrot set. Each pixel maps into
// the complex plane around a chosen centre and zoom; the escape-time iteration runs with cycle
// detection (points inside the set settle into a cycle long before the iteration limit) and the escape
// count becomes a colour through three triangle waves of different lengths, optionally averaged over an
// A x A grid of sub-pixel samples. The source only matters where a blend mode, a reduced opacity or local
// shapes mix the rendering with it.

#include <cmath>
#include <cstddef>

#include "engine/core/blend.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/shapes.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"

namespace mandelbrot {

constexpr int kGeometryControl = 9;
constexpr int kLayerControl = 8;
constexpr int kPasses = 8;

constexpr int kMaxIterations = 10000;
constexpr int kMaxAlias = 10;

// Working values of one run, single precision; workers only read them.
struct Band {
    int width;
    int height;
    const unsigned short* source;
    unsigned short* destination;
    int layerMethod;
    float opacity;         // 0..1
    MP_Params* params;
    int maxIterations;     // M
    int alias;             // A: sub-samples per axis
    float left;            // real part of the view's left edge, cx - hx
    float top;             // imaginary part of the view's top edge, cy - hy
    float pixelWidth;      // pw
    float pixelHeight;     // ph
    // Colour of an escape count n < M: the three triangle waves at t = n, each times its tint weight.
    // The waves have lengths T x S (red), S (green) and (2 - T) x S (blue) and the phase O.
    float colour[kMaxIterations][3];
};

Band band;

// Triangle wave of period 2: 1 at u = 0, 0 at u = 1, back to 1 at u = 2.
inline float wave(float u) { return u <= 1.0f ? 1.0f - u : u - 1.0f; }

// Escape count of c = (re, im): the number of steps until |z| reaches 2, at most maxIterations; an
// orbit that returns exactly (to 1e-8) to a reference point counts as inside and gives maxIterations + 1.
// The reference is renewed after 1, 2, 3, ... steps, so cycles of any length are caught once the window
// has grown past them.
inline int escapeCount(float re, float im, int maxIterations)
{
    float zx = 0.0f, zy = 0.0f, zx2 = 0.0f, zy2 = 0.0f;
    float refX = 1.0f, refY = 1.0f;
    int cycleLength = 1, step = 0, n = 0;
    while (n < maxIterations && zx2 + zy2 < 4.0f) {
        zy = 2.0f * zx * zy + im;
        zx = zx2 - zy2 + re;
        zx2 = zx * zx;
        zy2 = zy * zy;
        if (std::fabs(zx - refX) < 1e-8f && std::fabs(zy - refY) < 1e-8f)
            return maxIterations + 1;
        if (++step == cycleLength) {
            step = 0;
            ++cycleLength;
            refX = zx;
            refY = zy;
        }
        ++n;
    }
    return n;
}

// Effect colour of pixel (x, y), 0..1 per channel: the mean colour of its A x A samples (sub-rows
// outer, sub-columns inner), samples inside the set counting black.
inline void effect(const Band& b, int x, int y, float* rgb)
{
    const int a = b.alias;
    const float step = 1.0f / static_cast<float>(a);
    float sr = 0.0f, sg = 0.0f, sb = 0.0f;
    for (int i = 0; i < a; ++i) {
        float im = (static_cast<float>(y) + static_cast<float>(i) * step) * b.pixelHeight + b.top;
        if (std::fabs(im) < b.pixelHeight * 0.5f)
            im = 0.0f;  // the row that holds the real axis samples it exactly
        for (int j = 0; j < a; ++j) {
            const float re = (static_cast<float>(x) + static_cast<float>(j) * step) * b.pixelWidth + b.left;
            const int n = escapeCount(re, im, b.maxIterations);
            if (n >= b.maxIterations)
                continue;
            sr += b.colour[n][0];
            sg += b.colour[n][1];
            sb += b.colour[n][2];
        }
    }
    const float samples = static_cast<float>(a * a);
    rgb[0] = sr / samples;
    rgb[1] = sg / samples;
    rgb[2] = sb / samples;
}

void directBand(TaskFuncParams t)
{
    const Band& b = *static_cast<const Band*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = b.destination + static_cast<size_t>(y) * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            float e[3];
            effect(b, x, y, e);
            out[x * 3 + 0] = artframe::toSample(e[0]);
            out[x * 3 + 1] = artframe::toSample(e[1]);
            out[x * 3 + 2] = artframe::toSample(e[2]);
        }
    }
}

// Pixels outside every local shape (opacity 0) are not iterated: they keep the source colour.
void blendBand(TaskFuncParams t)
{
    const Band& b = *static_cast<const Band*>(t.shared);
    const MP_Params* params = b.params;
    const bool shapes = params->geometry_needed != 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = b.source + static_cast<size_t>(y) * b.width * 3;
        unsigned short* out = b.destination + static_cast<size_t>(y) * b.width * 3;
        for (int x = 0; x < b.width; ++x) {
            const float s[3] = {in[x * 3 + 0] * artframe::kToUnit, in[x * 3 + 1] * artframe::kToUnit,
                                in[x * 3 + 2] * artframe::kToUnit};
            const float v =
                shapes ? MP_calcGeometryMethodOpacity(x, y, b.width, b.height, kGeometryControl, params) : 1.0f;
            float r[3] = {s[0], s[1], s[2]};
            if (v > 0.0f) {
                effect(b, x, y, r);
                MP_calcLayerMethodOpacity(s, r, b.layerMethod, b.opacity);
                if (v < 1.0f)
                    MP_calcGeometryMethodBlend(s, r, v);
            }
            out[x * 3 + 0] = artframe::toSample(r[0]);
            out[x * 3 + 1] = artframe::toSample(r[1]);
            out[x * 3 + 2] = artframe::toSample(r[2]);
        }
    }
}

}  // namespace mandelbrot

int MP_calcPixelMandelbrot(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace mandelbrot;
    using artframe::wholeNumber;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    // Sliders, the position and the colour are held inside 0..1.
    const auto control = [params](int block, int element) { return artframe::unit(params->p[block][element]); };

    // Controls, each 0..1. The iteration limit and the sub-sample count are held inside their ranges
    // (16..10000 and 1..10), so out-of-range values from a file cannot stall the render or divide by 0.
    const int maxIterations = wholeNumber(control(0, 0) * 9984.0f + 16.0f, 16, kMaxIterations);
    const float zoomControl = control(1, 0);
    const float zoom = (zoomControl * zoomControl * zoomControl * 649900.0f + 100.0f) / 100.0f;
    const float offset = control(2, 0) * 2.0f;
    const float spread = std::pow(control(3, 0), 1.5f) * 1024.0f + 64.0f;
    const float twirl = control(4, 0) * 1.6f + 0.2f;
    const int alias = wholeNumber(control(5, 0) * 9.0f + 1.001f, 1, kMaxAlias);

    // The centre spans x -2.3..1.0 and y -1.65..1.65 of a square view; a wider image keeps square
    // pixels by shrinking the vertical extent.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float cx = control(6, 0) * 3.3f - 2.3f;
    const float cy = control(6, 1) * 3.3f / aspect - 1.65f / aspect;
    const float hy = 1.65f / aspect / zoom;
    const float hx = 1.65f / zoom;

    const float tintR = control(7, 2) + 0.001f;
    const float tintG = control(7, 3) + 0.001f;
    const float tintB = control(7, 4) + 0.001f;
    float strongest = std::fmax(tintR, std::fmax(tintG, tintB));
    if (!(strongest > 0.0f))
        strongest = 0.001f;

    if (MP_prepareGeometry(width, height, kGeometryControl, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    band.width = width;
    band.height = height;
    band.source = source;
    band.destination = destination;
    band.layerMethod = wholeNumber(params->p[kLayerControl][0], 0, 1 << 20);
    band.opacity = params->p[kLayerControl][1] * 0.01f;
    band.params = params;
    band.maxIterations = maxIterations;
    band.alias = alias;
    band.left = cx - hx;
    band.top = cy - hy;
    band.pixelWidth = ((cx + hx) - (cx - hx)) / static_cast<float>(width);
    band.pixelHeight = ((cy + hy) - (cy - hy)) / static_cast<float>(height);
    const float redLength = twirl * spread;
    const float blueLength = (2.0f - twirl) * spread;
    const float redWeight = tintR / strongest;
    const float greenWeight = tintG / strongest;
    const float blueWeight = tintB / strongest;
    for (int n = 0; n < maxIterations; ++n) {
        const float t = static_cast<float>(n);
        band.colour[n][0] = redWeight * wave(std::fmod(t / redLength + offset, 2.0f));
        band.colour[n][1] = greenWeight * wave(std::fmod(t / spread + offset, 2.0f));
        band.colour[n][2] = blueWeight * wave(std::fmod(t / blueLength + offset, 2.0f));
    }

    const bool blend = band.layerMethod > 0 || band.opacity < 1.0f || params->geometry_needed != 0;
    TaskFuncParams task{};
    task.params = params;
    task.shared = &band;
    return artframe::runPasses(blend ? blendBand : directBand, task, height, kPasses, artframe::kProgressEveryPass);
}
