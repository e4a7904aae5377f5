#pragma once
// A generated exposure bracket of known radiance for the merge tests, and the measures they judge a
// merge by. The scene (256 x 192 unless a Geometry gives another size, linear RGB radiance): a sun-lit sky
// with clouds in the top third that the middle frame clips everywhere, a row of colour patches, a dark
// interior with a faint texture at the lower left and five uniform wall strips at the lower right. Three
// frames at relative exposures 1/4, 1 and 4 (-2, 0, +2 EV) through a camera with a gamma curve (or a
// linear one), clipping at 1, noise and 16-bit quantisation.
//
// At another size the regions keep their place as fractions of the frame, while the textures (clouds,
// the interior's grain) keep their feature size in pixels, as the detail of a photograph does when it is
// taken with more pixels; the measures' windows stay in pixels too.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace bracket {

constexpr int kW = 256, kH = 192;
constexpr int kSkyEnd = 64;                    // rows 0..63: sky
constexpr int kPatchEnd = 96;                  // rows 64..95: colour patches
constexpr int kInteriorEnd = 96;               // columns 0..95 below the patches: dark interior
constexpr int kStripWidth = 32;                // columns 96..255 below the patches: five strips
constexpr float kTimes[3] = {0.25f, 1.0f, 4.0f};
constexpr float kSeconds[3] = {1.0f / 240.0f, 1.0f / 60.0f, 1.0f / 15.0f};
constexpr float kStrips[5] = {0.03f, 0.08f, 0.2f, 0.45f, 0.7f};
constexpr int kObjectTop = 124, kObjectSize = 28;

// The scene's layout at one size: the constants above at 256 x 192, scaled with the sides otherwise.
struct Geometry {
    int w = kW, h = kH;
    int skyEnd = kSkyEnd, patchEnd = kPatchEnd, interiorEnd = kInteriorEnd, stripWidth = kStripWidth;
    int objectTop = kObjectTop, objectSize = kObjectSize;
    int margin = 5;  // the flat-strip measure's distance from a strip's edges
    size_t pixels() const { return static_cast<size_t>(w) * h; }
    int x(int at256) const { return static_cast<int>(static_cast<long long>(at256) * w / kW); }
    int y(int at192) const { return static_cast<int>(static_cast<long long>(at192) * h / kH); }
};

inline Geometry geometry(int w, int h)
{
    Geometry g;
    g.w = w;
    g.h = h;
    g.skyEnd = g.y(kSkyEnd);
    g.patchEnd = g.y(kPatchEnd);
    g.interiorEnd = g.x(kInteriorEnd);
    g.stripWidth = g.x(kStripWidth);
    g.objectTop = g.y(kObjectTop);
    g.objectSize = g.x(kObjectSize);
    g.margin = std::max(5, g.x(5));
    return g;
}

struct Camera {
    float gamma = 2.2f;     // code = (E t)^(1 / gamma); 1 for a linear camera
    float noise = 0.003f;   // standard deviation of the code noise
};

struct Scene {
    std::vector<float> radiance;  // w x h x 3
    Geometry g;
    float at(int x, int y, int c) const { return radiance[(static_cast<size_t>(y) * g.w + x) * 3 + c]; }
};

using Image = std::vector<uint16_t>;  // RGB48, w x h of its geometry

// Smooth value noise 0..1 with features of about `cell` pixels.
inline float valueNoise(float x, float y, float cell, unsigned seed)
{
    auto lattice = [seed](int i, int j) {
        uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    const float gx = x / cell, gy = y / cell;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    auto s = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float fx = s(gx - ix), fy = s(gy - iy);
    const float a = lattice(ix, iy), b = lattice(ix + 1, iy), c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// A dark square that moves between the frames of a ghosted bracket, on the wall strips.
constexpr float kObjectRadiance = 0.012f;
inline bool inObject(int x, int y, int objectX, const Geometry& g = {})
{
    return objectX >= 0 && x >= objectX && x < objectX + g.objectSize && y >= g.objectTop &&
           y < g.objectTop + g.objectSize;
}

inline bool inSky(int, int y, const Geometry& g = {}) { return y < g.skyEnd; }
inline bool inInterior(int x, int y, const Geometry& g = {}) { return y >= g.patchEnd && x < g.interiorEnd; }
inline int stripOf(int x, int y, const Geometry& g = {})
{
    return y >= g.patchEnd && x >= g.interiorEnd ? std::min(4, (x - g.interiorEnd) / g.stripWidth) : -1;
}

// objectX >= 0 puts the moving square's left edge there.
inline Scene scene(int objectX = -1, const Geometry& g = {})
{
    static const float patches[8][3] = {{0.30f, 0.10f, 0.05f}, {0.05f, 0.20f, 0.08f}, {0.06f, 0.08f, 0.35f},
                                        {0.40f, 0.35f, 0.05f}, {0.25f, 0.05f, 0.30f}, {0.05f, 0.25f, 0.30f},
                                        {0.50f, 0.50f, 0.50f}, {0.10f, 0.10f, 0.10f}};
    Scene s;
    s.g = g;
    s.radiance.resize(g.pixels() * 3);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            float* p = &s.radiance[(static_cast<size_t>(y) * g.w + x) * 3];
            if (inSky(x, y, g)) {
                // Blue sky brightening towards the horizon, clouds at two scales, all above 1.
                const float base = 1.8f + 0.4f * y / g.skyEnd;
                const float cloud = 0.6f * valueNoise(x, y, 12.0f, 1) + 0.4f * valueNoise(x, y, 4.0f, 2);
                const float v = base * (0.75f + 0.5f * cloud);
                p[0] = 0.9f * v;
                p[1] = v;
                p[2] = 1.1f * v;
            } else if (y < g.patchEnd) {
                const float* c = patches[std::min(7, x * 8 / g.w)];
                std::copy(c, c + 3, p);
            } else if (inInterior(x, y, g)) {
                const float v = 0.004f + 0.012f * valueNoise(x, y, 5.0f, 3);
                p[0] = v;
                p[1] = 0.9f * v;
                p[2] = 0.8f * v;
            } else {
                p[0] = p[1] = p[2] = inObject(x, y, objectX, g) ? kObjectRadiance : kStrips[stripOf(x, y, g)];
            }
        }
    return s;
}

// The scene with a gap in its radiances: walls of 0.08 and 0.3 in place of the strips and patches, and
// the sky at 2 .. 3.6, so that no surface lies between the walls and the sky the middle frame clips and
// nothing but that frame's clipped noise reaches its top codes.
inline Scene gapScene()
{
    Scene s = scene();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float* p = &s.radiance[(static_cast<size_t>(y) * kW + x) * 3];
            if (inSky(x, y)) {
                const float v = 2.0f + 1.6f * (0.5f + 0.5f * std::sin(x * 0.18f) * std::cos(y * 0.26f));
                p[0] = p[1] = 0.9f * v;
                p[2] = v;
            } else if (!inInterior(x, y)) {
                p[0] = p[1] = p[2] = (x / 16) % 2 == 0 ? 0.08f : 0.3f;
            }
        }
    return s;
}

// One frame of the scene at relative exposure t.
inline Image expose(const Scene& s, float t, const Camera& cam, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, cam.noise);
    Image img(s.radiance.size());
    for (size_t i = 0; i < img.size(); ++i) {
        float z = std::pow(std::max(s.radiance[i] * t, 0.0f), 1.0f / cam.gamma) + noise(rng);
        z = std::clamp(z, 0.0f, 1.0f);
        img[i] = static_cast<uint16_t>(std::lround(z * 65535.0f));
    }
    return img;
}

inline std::vector<Image> bracketOf(const Scene& s, const Camera& cam = {})
{
    return {expose(s, kTimes[0], cam, 11), expose(s, kTimes[1], cam, 12), expose(s, kTimes[2], cam, 13)};
}

// count frames (odd) a step of stops apart around the middle exposure 1, the middle frame at index
// count / 2; times[k] receives each frame's relative exposure.
inline std::vector<Image> bracketOf(const Scene& s, const Camera& cam, int count, float stops, float* times)
{
    std::vector<Image> frames;
    for (int k = 0; k < count; ++k) {
        times[k] = std::exp2(stops * static_cast<float>(k - count / 2));
        frames.push_back(expose(s, times[k], cam, 21u + static_cast<unsigned>(k)));
    }
    return frames;
}

// count frames (2..16) evenly spread on the log scale between the relative exposures 1/4 and 4 (-2 to
// +2 EV); objectX, when given, places the moving square in each frame.
inline float timeOf(int k, int count) { return std::pow(4.0f, 2.0f * k / (count - 1) - 1.0f); }
inline std::vector<Image> bracketOf(int count, const Camera& cam = {}, const std::vector<int>& objectX = {},
                                    const Geometry& g = {})
{
    std::vector<Image> frames;
    const Scene still = scene(-1, g);
    for (int k = 0; k < count; ++k) {
        const float t = timeOf(k, count);
        if (objectX.empty())
            frames.push_back(expose(still, t, cam, 11 + k));
        else
            frames.push_back(expose(scene(objectX[size_t(k)], g), t, cam, 11 + k));
    }
    return frames;
}

// ---- Radiance measures

struct Spread {
    double median = 0, p95 = 0;
};

inline double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 1e9;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// Errors in stops of a radiance image against the truth, after the one global scale that the median of
// the log ratios over the middle frame's well-exposed pixels gives.
struct StopErrors {
    Spread highlights, shadows, wellExposed;
};

inline StopErrors stopErrors(const std::vector<float>& merged, const Scene& truth, const Image& middle)
{
    auto lr = [&](size_t i) { return std::log2(std::max(merged[i], 1e-12f) / truth.radiance[i]); };
    auto well = [&](size_t i) { return middle[i] > 0.2 * 65535 && middle[i] < 0.8 * 65535; };
    std::vector<double> ref;
    for (size_t i = 0; i < merged.size(); ++i)
        if (well(i))
            ref.push_back(lr(i));
    const double scale = quantile(ref, 0.5);
    std::vector<double> hi, lo, mid;
    const Geometry& g = truth.g;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * g.w + x) * 3 + c;
                const double e = std::fabs(lr(i) - scale);
                if (inSky(x, y, g) && middle[i] == 65535)
                    hi.push_back(e);
                if (inInterior(x, y, g))
                    lo.push_back(e);
                if (well(i))
                    mid.push_back(e);
            }
    return {{quantile(hi, 0.5), quantile(hi, 0.95)},
            {quantile(lo, 0.5), quantile(lo, 0.95)},
            {quantile(mid, 0.5), quantile(mid, 0.95)}};
}

// ---- Picture measures

// Luminance 0..1 of an RGB48 picture, or of a radiance image through a gamma of 2.2.
inline std::vector<double> luminance(const Image& img)
{
    std::vector<double> l(img.size() / 3);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = (0.2126 * img[3 * i] + 0.7152 * img[3 * i + 1] + 0.0722 * img[3 * i + 2]) / 65535.0;
    return l;
}
inline std::vector<double> luminance(const Scene& s)
{
    std::vector<double> l(s.radiance.size() / 3);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = std::pow(0.2126 * s.radiance[3 * i] + 0.7152 * s.radiance[3 * i + 1] + 0.0722 * s.radiance[3 * i + 2],
                        1.0 / 2.2);
    return l;
}

// Box mean of radius r, edges repeated.
inline std::vector<double> box(const std::vector<double>& in, int r, const Geometry& g = {})
{
    const int W = g.w, H = g.h;
    std::vector<double> tmp(in.size()), out(in.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double s = 0;
            for (int d = -r; d <= r; ++d)
                s += in[static_cast<size_t>(y) * W + std::clamp(x + d, 0, W - 1)];
            tmp[static_cast<size_t>(y) * W + x] = s / (2 * r + 1);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double s = 0;
            for (int d = -r; d <= r; ++d)
                s += tmp[static_cast<size_t>(std::clamp(y + d, 0, H - 1)) * W + x];
            out[static_cast<size_t>(y) * W + x] = s / (2 * r + 1);
        }
    return out;
}

// Band-pass of the log luminance: detail between about 2 and 8 pixels.
inline std::vector<double> bandPass(const std::vector<double>& lum, const Geometry& g = {})
{
    std::vector<double> lg(lum.size());
    for (size_t i = 0; i < lum.size(); ++i)
        lg[i] = std::log(lum[i] + 1e-3);
    const std::vector<double> a = box(lg, 1, g), b = box(lg, 4, g);
    for (size_t i = 0; i < lg.size(); ++i)
        lg[i] = a[i] - b[i];
    return lg;
}

// Pearson correlation of two planes over the pixels where keep(x, y), 3 pixels away from the frame edge.
template <typename Keep>
double correlation(const std::vector<double>& a, const std::vector<double>& b, Keep keep, const Geometry& g = {})
{
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    long long n = 0;
    for (int y = 3; y < g.h - 3; ++y)
        for (int x = 3; x < g.w - 3; ++x) {
            if (!keep(x, y))
                continue;
            const size_t i = static_cast<size_t>(y) * g.w + x;
            sa += a[i];
            sb += b[i];
            saa += a[i] * a[i];
            sbb += b[i] * b[i];
            sab += a[i] * b[i];
            ++n;
        }
    const double ca = saa - sa * sa / n, cb = sbb - sb * sb / n, cab = sab - sa * sb / n;
    return ca > 0 && cb > 0 ? cab / std::sqrt(ca * cb) : 0.0;
}

// Largest spread (99th minus 1st percentile) of the 3 x 3 mean luminance inside any wall strip, a margin
// (5 pixels at 256 x 192) away from its edges: a halo or a seam shows as a slope or a step on a flat strip.
inline double flatStripSpread(const Image& img, const Geometry& g = {})
{
    const std::vector<double> l = box(luminance(img), 1, g);
    const int m = g.margin;
    double worst = 0;
    for (int s = 0; s < 5; ++s) {
        std::vector<double> v;
        for (int y = g.patchEnd + m; y < g.h - m; ++y)
            for (int x = g.interiorEnd + s * g.stripWidth + m; x < g.interiorEnd + (s + 1) * g.stripWidth - m; ++x)
                v.push_back(l[static_cast<size_t>(y) * g.w + x]);
        worst = std::max(worst, quantile(v, 0.99) - quantile(v, 0.01));
    }
    return worst;
}

// MEF-SSIM after Ma, Zeng and Wang, "Perceptual Quality Assessment for Multi-Exposure Image Fusion"
// (2015), on the luminance (0..255). Per 11 x 11 Gaussian window (sigma 1.5) the source patches x_k are
// split into contrast c_k = ||x_k - mu_k|| and structure s_k = (x_k - mu_k) / c_k; the desired patch has
// the largest contrast c^ = max c_k and the structure s^ = s- / ||s-||, s- = sum w_k s_k / sum w_k with
// w_k = c_k^4; its score against the fused patch y is (2 sigma_x^y + C2) / (sigma_x^^2 + sigma_y^2 + C2),
// C2 = (0.03 x 255)^2. The window scores are averaged at three scales (2 x 2 means between them) and
// combined as prod Q_l^beta_l with beta = (0.0448, 0.2856, 0.3001) normalised.
inline double mefSsim(const std::vector<Image>& sources, const Image& fused, const Geometry& geo = {})
{
    const int K = static_cast<int>(sources.size());
    std::vector<std::vector<double>> planes;
    for (const Image& s : sources)
        planes.push_back(luminance(s));
    planes.push_back(luminance(fused));
    for (auto& p : planes)
        for (double& v : p)
            v *= 255.0;
    int w = geo.w, h = geo.h;
    const double beta[3] = {0.0448, 0.2856, 0.3001};
    const double betaSum = beta[0] + beta[1] + beta[2];
    double q = 1.0;
    double g[11];
    double gs = 0;
    for (int i = 0; i < 11; ++i)
        gs += g[i] = std::exp(-(i - 5) * (i - 5) / (2 * 1.5 * 1.5));
    for (double& v : g)
        v /= gs;
    const double C2 = (0.03 * 255) * (0.03 * 255);
    const int P = K + 1;  // planes: the sources and the fused plane (index K)
    // The windows' means and covariances are taken strip by strip of rows, each strip with the 5 rows
    // around it that its windows reach, so that a large picture needs no full-size plane per pair.
    constexpr int kStrip = 64;
    auto strip = [&](int y0, int y1) {
        const int r0 = std::max(0, y0 - 5), r1 = std::min(h, y1 + 5);
        const size_t rows = size_t(r1 - r0), outRows = size_t(y1 - y0);
        std::vector<double> tmp(rows * w), prod(rows * w);
        // Gaussian window mean of a quantity given row by row over rows r0..r1 - 1, for rows y0..y1 - 1.
        auto blur = [&](auto value, std::vector<double>& out) {
            for (int y = r0; y < r1; ++y) {
                double* pr = &prod[size_t(y - r0) * w];
                for (int x = 0; x < w; ++x)
                    pr[x] = value(static_cast<size_t>(y) * w + x);
                for (int x = 0; x < w; ++x) {
                    double s = 0;
                    for (int d = -5; d <= 5; ++d)
                        s += g[d + 5] * pr[std::clamp(x + d, 0, w - 1)];
                    tmp[size_t(y - r0) * w + x] = s;
                }
            }
            out.resize(outRows * w);
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < w; ++x) {
                    double s = 0;
                    for (int d = -5; d <= 5; ++d)
                        s += g[d + 5] * tmp[size_t(std::clamp(y + d, 0, h - 1) - r0) * w + x];
                    out[size_t(y - y0) * w + x] = s;
                }
        };
        std::vector<std::vector<double>> mu(P), cov(size_t(P) * P);
        for (int a = 0; a < P; ++a)
            blur([&](size_t i) { return planes[a][i]; }, mu[a]);
        for (int a = 0; a < P; ++a)
            for (int b = a; b < P; ++b) {
                std::vector<double>& m = cov[size_t(a) * P + b];
                blur([&](size_t i) { return planes[a][i] * planes[b][i]; }, m);
                for (size_t i = 0; i < m.size(); ++i)
                    m[i] = std::max(m[i] - mu[a][i] * mu[b][i], a == b ? 0.0 : -1e300);
            }
        auto at = [&](int a, int b, size_t i) { return a <= b ? cov[size_t(a) * P + b][i] : cov[size_t(b) * P + a][i]; };
        double sum = 0;
        for (size_t i = 0; i < outRows * w; ++i) {
            double c[16], alpha[16], cmax = 0, wsum = 0;
            for (int k = 0; k < K; ++k) {
                c[k] = std::sqrt(at(k, k, i));
                cmax = std::max(cmax, c[k]);
                wsum += std::pow(c[k], 4);
            }
            for (int k = 0; k < K; ++k)
                alpha[k] = wsum > 0 && c[k] > 0 ? std::pow(c[k], 4) / wsum / c[k] : 0.0;
            double norm2 = 0, cross = 0;
            for (int a = 0; a < K; ++a) {
                cross += alpha[a] * at(a, K, i);
                for (int b = 0; b < K; ++b)
                    norm2 += alpha[a] * alpha[b] * at(a, b, i);
            }
            const double vy = at(K, K, i);
            const double sxy = norm2 > 0 ? cmax * cross / std::sqrt(norm2) : 0.0;
            sum += (2 * sxy + C2) / (cmax * cmax + vy + C2);
        }
        return sum;
    };
    for (int level = 0; level < 3; ++level) {
        const int strips = (h + kStrip - 1) / kStrip;
        std::vector<double> sums(size_t(strips), 0.0);
        std::atomic<int> next{0};
        auto worker = [&] {
            for (int s = next++; s < strips; s = next++)
                sums[size_t(s)] = strip(s * kStrip, std::min(h, (s + 1) * kStrip));
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < std::min(4, strips); ++t)
            pool.emplace_back(worker);
        for (std::thread& t : pool)
            t.join();
        double sum = 0;
        for (double s : sums)
            sum += s;
        q *= std::pow(std::max(sum / (static_cast<double>(w) * h), 1e-9), beta[level] / betaSum);
        // Next scale: 2 x 2 means.
        const int w2 = w / 2, h2 = h / 2;
        for (auto& p : planes) {
            std::vector<double> d(static_cast<size_t>(w2) * h2);
            for (int y = 0; y < h2; ++y)
                for (int x = 0; x < w2; ++x)
                    d[static_cast<size_t>(y) * w2 + x] =
                        0.25 * (p[size_t(2 * y) * w + 2 * x] + p[size_t(2 * y) * w + 2 * x + 1] +
                                p[size_t(2 * y + 1) * w + 2 * x] + p[size_t(2 * y + 1) * w + 2 * x + 1]);
            p = d;
        }
        w = w2;
        h = h2;
    }
    return q;
}

// Well-exposedness weights of the exposure-fusion paper, exp(-(z - 0.5)^2 / (2 sigma^2)) multiplied over
// the channels (the paper's sigma is 0.2), as a weight map (1..65535).
inline std::vector<uint16_t> wellExposedWeights(const Image& img, double sigma = 0.2)
{
    std::vector<uint16_t> w(img.size() / 3);
    for (size_t i = 0; i < w.size(); ++i) {
        double v = 1.0;
        for (int c = 0; c < 3; ++c) {
            const double z = img[3 * i + c] / 65535.0 - 0.5;
            v *= std::exp(-z * z / (2 * sigma * sigma));
        }
        w[i] = static_cast<uint16_t>(std::clamp(v, 0.0, 1.0) * 65534.0 + 1.0);
    }
    return w;
}

// A weight map smoothed by two box passes of radius r, as the weight operators' smoothing does.
inline std::vector<uint16_t> smoothWeights(const std::vector<uint16_t>& w, int r)
{
    std::vector<double> d(w.begin(), w.end());
    d = box(box(d, r), r);
    std::vector<uint16_t> out(w.size());
    for (size_t i = 0; i < d.size(); ++i)
        out[i] = static_cast<uint16_t>(std::clamp(d[i] + 0.5, 1.0, 65535.0));
    return out;
}

}  // namespace bracket
