// Photo reflector: lights the picture as a reflector board lights a subject. Every pixel gains light of a
// chosen colour in proportion to its own luminance and to how squarely its local surface lines up with a
// light direction. The surface is read from the luminance gradient in a window around the pixel: the
// slope vector (gx, gy, 0.125) against the light vector L; the gain is |cos|^q of their angle.
#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"

namespace reflector {

// Largest horizontal reach a footprint row can have: the footprint of a radius of 500 rounds its
// half-widths up to odd numbers.
constexpr int kMaxReach = MP_MAX_KERNEL_HEIGHT + 1;
constexpr int kWeights = 2 * kMaxReach + 1;
constexpr float kPi = 3.1415927f;
constexpr float kSurfaceZ = 0.125f;  // height of the surface vector; its square is 0.015625

struct State : MP_BandState {
    int radius = 1;  // vertical reach of the window, 1..500
    bool panorama = false;
    float light[3] = {0.0f, 0.0f, 0.15f};
    float lightLength = 0.15f;
    float exponent = 4.001f;  // light exponent q = 4 + MP_EPSILON
    float colour[3] = {0.0f, 0.0f, 0.0f};  // light colour scaled so that its largest channel is about 1
    // The footprint: horizontal reach of the window row at offset ky, 0..kMaxReach.
    const MP_Window* window = nullptr;
    // Direction weights W(d) = sign(d) exp(-d^2 / k^2) / (pi k^2) and their magnitudes A(d) = |W(d)|, entry
    // kMaxReach + d; areaPrefix[kMaxReach + d + 1] = the sum of A over -kMaxReach..d.
    float weight[kWeights] = {};
    float area[kWeights] = {};
    float areaPrefix[kWeights + 1] = {};
    // Column form of the window (see Sweep): set when the footprint rows shrink away from the centre row
    // and mirror about it, as every footprint of the run-kernel operation does.
    bool columnForm = false;
    int widest = 0;                      // reach of the centre row, the widest
    int columns = 0;                     // distinct column heights
    int columnHeight[kMaxReach + 1] = {};  // each distinct column half-height, descending
    int columnOf[kMaxReach + 1] = {};      // |kx| 1..widest -> its column height's index
    double* work = nullptr;              // per band: column sums, row prefix ring, three rows of sums
    size_t workPerBand = 0;              // doubles
};

// Sums over one contiguous run of n window samples: sx += sum (y0 - y[i]) * w[i], sd += sum (y0 - y[i]).
// Four partial sums each, in a fixed order, so the result depends only on the pixel.
inline void runSums(const float* y, const float* w, int n, float y0, float& sx, float& sd)
{
    float x0 = 0.0f, x1 = 0.0f, x2 = 0.0f, x3 = 0.0f;
    float d0 = 0.0f, d1 = 0.0f, d2 = 0.0f, d3 = 0.0f;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const float e0 = y0 - y[i], e1 = y0 - y[i + 1], e2 = y0 - y[i + 2], e3 = y0 - y[i + 3];
        x0 += e0 * w[i], x1 += e1 * w[i + 1], x2 += e2 * w[i + 2], x3 += e3 * w[i + 3];
        d0 += e0, d1 += e1, d2 += e2, d3 += e3;
    }
    for (; i < n; ++i) {
        const float e = y0 - y[i];
        x0 += e * w[i];
        d0 += e;
    }
    sx += (x0 + x1) + (x2 + x3);
    sd += (d0 + d1) + (d2 + d3);
}

// The light a pixel of luminance y0 gains, per unit of colour factor: |cos|^q * (q / 2 + 1) * 0.95 y0 * |L|,
// the cosine taken between the local surface vector (gx, gy, 0.125) and L.
inline float gainOf(const State& s, float gx, float gy, float y0)
{
    const float cosine = (gx * s.light[0] + gy * s.light[1] + kSurfaceZ * s.light[2]) /
                         (std::sqrt(gx * gx + gy * gy + kSurfaceZ * kSurfaceZ) * s.lightLength);
    const float q = s.exponent;
    return std::pow(std::fabs(cosine), q) * (q * 0.5f + 1.0f) * (y0 * 0.95f) * s.lightLength;
}

// The gain of pixel (x, y) straight from the window: gx and gy are the luminance differences to the window,
// weighted by W of the column and of the row offset and normalised by the summed |W|. Any footprint.
inline float lightAt(const State& s, int x, int y)
{
    const int width = s.width;
    const float* plane = s.floatPlane;
    const float y0 = plane[static_cast<size_t>(y) * width + x];
    const float* weight = s.weight + kMaxReach;
    const float* area = s.area + kMaxReach;
    const float* areaPrefix = s.areaPrefix + kMaxReach + 1;  // areaPrefix[d] = sum of A over ..d
    const int top = MP_max(-s.radius, -y);
    const int bottom = MP_min(s.radius, s.height - 1 - y);
    float gx = 0.0f, gy = 0.0f, nx = 0.0f, ny = 0.0f;
    for (int ky = top; ky <= bottom; ++ky) {
        const int h = s.window->reach(ky);
        const float* row = plane + static_cast<size_t>(y + ky) * width;
        float sx = 0.0f, sd = 0.0f;
        int first, last;
        if (!s.panorama) {
            first = MP_max(-h, -x);
            last = MP_min(h, width - 1 - x);
            runSums(row + x + first, weight + first, last - first + 1, y0, sx, sd);
        } else {
            // Columns wrap modulo the width, however wide the window: contiguous runs up to the right edge.
            first = -h;
            last = h;
            int column = MP_WindowWrap(x - h, width);
            for (int kx = first; kx <= last;) {
                const int n = MP_min(last - kx + 1, width - column);
                runSums(row + column, weight + kx, n, y0, sx, sd);
                kx += n;
                column = 0;
            }
        }
        gx += sx;
        nx += areaPrefix[last] - areaPrefix[first - 1];
        gy += weight[ky] * sd;
        ny += area[ky] * static_cast<float>(last - first + 1);
    }
    gx = nx > 0.0f ? gx / nx : 0.0f;
    gy = ny > 0.0f ? gy / ny : 0.0f;
    return gainOf(s, gx, gy, y0);
}

// Column form of the same sums, for footprints whose rows shrink away from the centre row. Then the rows
// reaching column offset kx are one run -v..v around the centre, and
//   Gx = sum over kx of W(kx) * (n * Y0 - C_v(x + kx)),   Nx = sum over kx of A(kx) * n,
// with C_v the sum of Y over rows y - v..y + v of one column (cut at the top and bottom, n rows), and
//   Gy = sum over ky of W(ky) * (m * Y0 - S(ky)),          Ny = sum over ky of A(ky) * m,
// with S the sum of Y over the m columns of window row ky, from a prefix sum of that row. The column sums
// are carried from row to row (one row in, one out) and the row prefixes kept in a ring of 2k + 1 rows.
// All sums are in double precision, where they are exact: every luminance is 0 or at least 2^-16, hence
// a multiple of 2^-39, and a column sum stays below 2^10. So the carried sums do not depend on the row
// where a band starts, and the results do not depend on the band count. (Row prefixes are exact up to
// 16384 columns and computed whole per row beyond that.) Per pixel the cost falls from the window's area
// to its width and height.
class Sweep {
public:
    Sweep(const State& s, double* work) : s_(s)
    {
        if (!work)
            return;
        const size_t w = static_cast<size_t>(s.width);
        sums_ = work;
        ring_ = sums_ + static_cast<size_t>(s.columns) * w;
        gains_ = ring_ + static_cast<size_t>(2 * s.radius + 1) * (w + 1);
        accX_ = gains_ + w;
        accY_ = accX_ + w;
    }

    // Gains of row y (0..1 light per unit of colour factor) into gains(); rows come in ascending order.
    void row(int y)
    {
        if (y != y_ + 1 || y_ < 0)
            start(y);
        else
            advance(y);
        y_ = y;
        gainsOf(y);
    }

    const double* gains() const { return gains_; }

private:
    const float* plane(int r) const { return s_.floatPlane + static_cast<size_t>(r) * s_.width; }
    double* prefix(int r) const { return ring_ + static_cast<size_t>(r % (2 * s_.radius + 1)) * (s_.width + 1); }
    double* sums(int c) const { return sums_ + static_cast<size_t>(c) * s_.width; }

    void fillPrefix(int r) const
    {
        const float* in = plane(r);
        MP_WindowPrefixRow(prefix(r), s_.width, [in](int x) { return in[x]; });
    }

    void addRow(double* sum, int r, double sign) const
    {
        const float* in = plane(r);
        for (int x = 0; x < s_.width; ++x)
            sum[x] += sign * in[x];
    }

    void start(int y)
    {
        const int k = s_.radius, last = s_.height - 1;
        for (int r = MP_max(0, y - k); r <= MP_min(last, y + k); ++r)
            fillPrefix(r);
        for (int c = 0; c < s_.columns; ++c) {
            double* sum = sums(c);
            for (int x = 0; x < s_.width; ++x)
                sum[x] = 0.0;
            const int v = s_.columnHeight[c];
            for (int r = MP_max(0, y - v); r <= MP_min(last, y + v); ++r)
                addRow(sum, r, 1.0);
        }
    }

    void advance(int y)
    {
        const int k = s_.radius, last = s_.height - 1;
        if (y + k <= last)
            fillPrefix(y + k);
        for (int c = 0; c < s_.columns; ++c) {
            const int v = s_.columnHeight[c];
            if (y + v <= last)
                addRow(sums(c), y + v, 1.0);
            if (y - 1 - v >= 0)
                addRow(sums(c), y - 1 - v, -1.0);
        }
    }

    // Sum of the prefix row p over the columns x + a .. x + b, wrapped modulo the width in panorama mode.
    double rowSum(const double* p, int x, int a, int b) const
    {
        if (!s_.panorama)
            return p[x + b + 1] - p[x + a];
        const int w = s_.width;
        const int length = b - a + 1;
        int from = (x + a) % w;
        if (from < 0)
            from += w;
        const int rest = length % w;
        double sum = static_cast<double>(length / w) * p[w];
        if (from + rest <= w)
            sum += p[from + rest] - p[from];
        else
            sum += (p[w] - p[from]) + p[from + rest - w];
        return sum;
    }

    // Gains of row y. Columns far enough from the edges that the widest window row needs neither cut nor
    // wrap are summed offset by offset over the whole run of them (a loop over x the compiler vectorises);
    // the columns near the edges pixel by pixel. Both add the offsets in the same ascending order, so a
    // pixel's sums do not depend on the way they were formed.
    void gainsOf(int y)
    {
        const int w = s_.width, k = s_.radius, H = s_.widest;
        const bool wrap = s_.panorama;
        const float* weight = s_.weight + kMaxReach;
        const float* area = s_.area + kMaxReach;
        const float* centre = plane(y);
        const int top = MP_max(-k, -y), bottom = MP_min(k, s_.height - 1 - y);
        // Rows of each column height at this row, after the cut at the top and bottom; the prefix row of
        // each window row.
        double rows[kMaxReach + 1];
        for (int c = 0; c < s_.columns; ++c) {
            const int v = s_.columnHeight[c];
            rows[c] = MP_min(v, bottom) - MP_max(-v, top) + 1;
        }
        const double* prefixes[2 * MP_MAX_KERNEL_HEIGHT + 1];
        const double** prefixOf = prefixes + MP_MAX_KERNEL_HEIGHT;
        for (int ky = top; ky <= bottom; ++ky)
            prefixOf[ky] = prefix(y + ky);

        auto pixel = [&](int x, double& gx, double& nx, double& gy, double& ny) {
            const double y0 = centre[x];
            gx = nx = gy = ny = 0.0;
            const int left = wrap ? -H : MP_max(-H, -x), right = wrap ? H : MP_min(H, w - 1 - x);
            for (int kx = left; kx <= right; ++kx) {
                if (kx == 0)
                    continue;
                const int c = s_.columnOf[kx < 0 ? -kx : kx];
                const int column = wrap ? MP_WindowWrap(x + kx, w) : x + kx;
                gx += weight[kx] * (rows[c] * y0 - sums(c)[column]);
                nx += area[kx] * rows[c];
            }
            for (int ky = top; ky <= bottom; ++ky) {
                if (ky == 0)
                    continue;
                const int h = s_.window->reach(ky);
                const int a = wrap ? -h : MP_max(-h, -x), b = wrap ? h : MP_min(h, w - 1 - x);
                const double m = b - a + 1;
                gy += weight[ky] * (m * y0 - rowSum(prefixOf[ky], x, a, b));
                ny += area[ky] * m;
            }
        };

        // The inner run of columns: H <= x <= w - 1 - H.
        const int first = H, last = w - 1 - H;
        double nxInner = 0.0, nyInner = 0.0;
        if (first <= last) {
            double* gxRow = accX_;
            double* gyRow = accY_;
            for (int x = first; x <= last; ++x)
                gxRow[x] = gyRow[x] = 0.0;
            for (int kx = -H; kx <= H; ++kx) {
                if (kx == 0)
                    continue;
                const int c = s_.columnOf[kx < 0 ? -kx : kx];
                const double wk = weight[kx], r = rows[c];
                const double* sum = sums(c);
                for (int x = first; x <= last; ++x)
                    gxRow[x] += wk * (r * centre[x] - sum[x + kx]);
                nxInner += area[kx] * r;
            }
            for (int ky = top; ky <= bottom; ++ky) {
                if (ky == 0)
                    continue;
                const int h = s_.window->reach(ky);
                const double wk = weight[ky], m = 2 * h + 1;
                const double* p = prefixOf[ky];
                for (int x = first; x <= last; ++x)
                    gyRow[x] += wk * (m * centre[x] - (p[x + h + 1] - p[x - h]));
                nyInner += area[ky] * m;
            }
        }
        for (int x = 0; x < w; ++x) {
            double gx, nx, gy, ny;
            if (x >= first && x <= last) {
                gx = accX_[x], gy = accY_[x], nx = nxInner, ny = nyInner;
            } else {
                pixel(x, gx, nx, gy, ny);
            }
            const float fx = nx > 0.0 ? static_cast<float>(gx / nx) : 0.0f;
            const float fy = ny > 0.0 ? static_cast<float>(gy / ny) : 0.0f;
            gains_[x] = gainOf(s_, fx, fy, centre[x]);
        }
    }

    const State& s_;
    double* sums_ = nullptr;
    double* ring_ = nullptr;
    double* gains_ = nullptr;
    double* accX_ = nullptr;  // inner run: Gx and Gy of one row
    double* accY_ = nullptr;
    int y_ = -1;
};

// Gain of pixel x of the row whose gains the sweep holds, or straight from the window without one.
inline float gainAt(const State& s, const Sweep* sweep, int x, int y)
{
    return sweep ? static_cast<float>(sweep->gains()[x]) : lightAt(s, x, y);
}

template <bool Blend>
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Sweep column(s, s.columnForm ? s.work + s.workPerBand * static_cast<size_t>(t.band_index) : nullptr);
    Sweep* sweep = s.columnForm ? &column : nullptr;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        if (sweep)
            sweep->row(y);
        if (Blend) {
            TaskFuncParams one = t;
            one.first_row = y;
            one.end_row = y + 1;
            MP_FrameBlendRows(s, one, [&](const unsigned short*, const float* c, float* r, int x, int) {
                const float gain = gainAt(s, sweep, x, y);
                r[0] = c[0] + gain * s.colour[0];
                r[1] = c[1] + gain * s.colour[1];
                r[2] = c[2] + gain * s.colour[2];
            });
            continue;
        }
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float gain = gainAt(s, sweep, x, y);
            out[0] = MP_FrameTo16(in[0] * MP_INV65535 + gain * s.colour[0]);
            out[1] = MP_FrameTo16(in[1] * MP_INV65535 + gain * s.colour[1]);
            out[2] = MP_FrameTo16(in[2] * MP_INV65535 + gain * s.colour[2]);
        }
    }
}

// The column form needs footprint rows that mirror about the centre row and shrink away from it. Fills
// the column heights: for each |kx| the largest |ky| whose row still reaches it.
void prepareColumns(State& s)
{
    const int k = s.radius;
    const int* reach = s.window->reachRow();
    s.columnForm = false;
    for (int j = 1; j <= k; ++j)
        if (reach[j] != reach[-j] || reach[j] > reach[j - 1])
            return;
    s.widest = reach[0];
    s.columns = 0;
    int j = k;
    for (int d = 1; d <= s.widest; ++d) {
        while (reach[j] < d)
            --j;  // stops at 0 at the latest, the widest row
        if (s.columns == 0 || s.columnHeight[s.columns - 1] != j)
            s.columnHeight[s.columns++] = j;
        s.columnOf[d] = s.columns - 1;
    }
    s.columnForm = true;
}

// The window's vertical reach: previewscalingfactor * 25 (half the light tuner's largest kernel) times the
// unit multiplier, at least 1 and at most the footprint table's reach.
int radiusOf(const MP_Params* params)
{
    const float r = (params->previewscalingfactor * 25.0f) * params->unit_kernel_multiplier;
    if (!(r >= 1.0f))
        return 1;
    return r < static_cast<float>(MP_MAX_KERNEL_HEIGHT) ? static_cast<int>(r) : MP_MAX_KERNEL_HEIGHT;
}

void fillWeights(State& s)
{
    const int k2 = s.radius * s.radius;
    const float norm = kPi * static_cast<float>(k2);
    double prefix = 0.0;
    s.areaPrefix[0] = 0.0f;
    for (int d = -kMaxReach; d <= kMaxReach; ++d) {
        const float w = MP_sign(static_cast<float>(d)) * MP_exp(-static_cast<float>(d * d) / static_cast<float>(k2)) /
                        norm;
        s.weight[kMaxReach + d] = w;
        s.area[kMaxReach + d] = MP_fabs(w);
        prefix += MP_fabs(w);
        s.areaPrefix[kMaxReach + d + 1] = static_cast<float>(prefix);
    }
}

}  // namespace reflector

int MP_calcPixelAddReflector(int width, int height, unsigned short* source, unsigned short* destination,
                             int sourceBpp, int destinationBpp, MP_Params* params)
{
    reflector::State s;
    auto* plane = static_cast<float*>(MP_FrameScratch(MP_FramePixels(width, height) * sizeof(float)));
    if (!plane)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.floatPlane = plane;
    MP_FrameRunRows(MP_calcLuminanceFloatBand, MP_FrameTask(s), height, MP_FrameBandCount());

    s.radius = reflector::radiusOf(params);
    s.panorama = params->panoramamode != 0;
    // The position is a direction from the picture centre, the same for every pixel.
    s.light[0] = (params->p[0][0] - 0.5f) * 0.5f;
    s.light[1] = (params->p[0][1] - 0.5f) * 0.5f;
    s.light[2] = 0.15f;
    s.lightLength = std::sqrt(s.light[0] * s.light[0] + s.light[1] * s.light[1] + s.light[2] * s.light[2]);
    s.exponent = 4.0f + MP_EPSILON;
    const float* c = params->p[1] + 2;
    const float n = 1.0f / (MP_fmax(c[0], MP_fmax(c[1], c[2])) + 0.001f);
    s.colour[0] = c[0] * n;
    s.colour[1] = c[1] * n;
    s.colour[2] = c[2] * n;
    // The footprint the run-kernel operation filled; rows it leaves out read one pixel, and a reach
    // outside 0..kMaxReach (a footprint of another size) is held inside the weight tables.
    static thread_local MP_Window window;
    window.setFootprint(params, s.radius, [](int l) { return MP_clampInt(l, 0, reflector::kMaxReach); });
    s.window = &window;
    reflector::fillWeights(s);
    reflector::prepareColumns(s);
    if (s.columnForm) {
        // Per band: the column sums, the ring of row prefixes and one row of gains. Without it every pixel
        // sums its window directly.
        static thread_local MP_FrameBlock work;
        const uint64_t w = static_cast<uint64_t>(width > 0 ? width : 0);
        s.workPerBand = static_cast<size_t>(static_cast<uint64_t>(s.columns) * w +
                                            static_cast<uint64_t>(2 * s.radius + 1) * (w + 1) + 3 * w);
        const uint64_t bytes = static_cast<uint64_t>(s.workPerBand) * MP_FrameBandCount() * sizeof(double);
        constexpr uint64_t kMaxWork = uint64_t(512) << 20;
        s.work = bytes <= kMaxWork ? static_cast<double*>(work.get(bytes)) : nullptr;
        s.columnForm = s.work != nullptr;
    }

    return MP_FrameRunPasses(s.blend ? reflector::band<true> : reflector::band<false>, MP_FrameTask(s), height, 1);
}
