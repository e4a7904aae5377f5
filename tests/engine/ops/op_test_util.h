#pragma once
// Helpers of the operator tests: synthetic 16-bit RGB images, parameter records, running a driver by its
// kernel name, and a scoped thread count.

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/frame/window.h"

namespace optest {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // interleaved RGB

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 3, 0) {}
    uint16_t* data() { return pixels.data(); }
    uint16_t* at(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 3; }
    const uint16_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 3; }
    bool operator==(const Image& o) const { return width == o.width && height == o.height && pixels == o.pixels; }
};

// Every sample drawn from a fixed-seed generator over 0..65535.
inline Image randomImage(int w, int h, uint32_t seed)
{
    Image img(w, h);
    for (uint16_t& v : img.pixels) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<uint16_t>(seed >> 16);
    }
    return img;
}

// The samples of img folded onto few levels: offset + (v % range) rounded down to a multiple of step, so
// that windows come out flat or nearly so.
inline void foldLevels(Image& img, int range, int offset, int step)
{
    for (uint16_t& v : img.pixels) {
        const int s = v % range;
        v = static_cast<uint16_t>(offset + s - s % step);
    }
}

// One row of pixels, each given as {R, G, B}.
inline Image rowImage(std::initializer_list<std::array<uint16_t, 3>> colours)
{
    Image img(static_cast<int>(colours.size()), 1);
    int x = 0;
    for (const auto& c : colours) {
        uint16_t* p = img.at(x++, 0);
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
    }
    return img;
}

// A zeroed record with the engine's default luminance weights.
inline std::unique_ptr<MP_Params> newParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    return p;
}

inline void setLayer(MP_Params& p, int block, float mode, float opacityPercent)
{
    p.p[block][0] = mode;
    p.p[block][1] = opacityPercent;
}

// Six knots (x0, y0 ... x5, y5) into a curve block.
inline void setCurve(MP_Params& p, int block, const std::array<float, 12>& knots)
{
    for (int i = 0; i < 12; ++i)
        p.p[block][i] = knots[i];
}

constexpr std::array<float, 12> kDiagonalKnots = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f,
                                                  0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};

// Runs the driver of `kernel` through the dispatcher (progress code -1, base 0, scale 1).
inline int run(const char* kernel, Image& source, Image& destination, MP_Params& params)
{
    return MP_calcKernelCPU(kernel, source.width, source.height, source.data(), destination.data(), 6, 6, &params,
                            -1, 0.0f, 1.0f);
}

// Runs out of place on a copy of the record and returns the destination.
inline Image applied(const char* kernel, const Image& source, const MP_Params& params)
{
    Image in = source;
    Image out(source.width, source.height);
    auto copy = std::make_unique<MP_Params>(params);
    EXPECT_EQ(run(kernel, in, out, *copy), MP_SUCCESS) << kernel;
    return out;
}

// The float round trip of a 16-bit value: trunc(v * (float nearest 1/65535) * 65535).
inline uint16_t roundTrip(uint16_t v) { return static_cast<uint16_t>(v * 1.5259022e-05f * 65535.0f); }

// The engine's panorama switch and artefact-filter mask for one scope.
// Caps the hand-written vector kernels at `level` (the plain loops by default) for the life of the object.
class ScopedVectorCap {
public:
    explicit ScopedVectorCap(MP_VectorLevel level = MP_VECTOR_PLAIN) { MP_VectorSetLevelCap(level); }
    ~ScopedVectorCap() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    ScopedVectorCap(const ScopedVectorCap&) = delete;
    ScopedVectorCap& operator=(const ScopedVectorCap&) = delete;
};

// Makes the window walks take the pixel-by-pixel path for the life of the object.
class ScopedWindowPixelPath {
public:
    ScopedWindowPixelPath() { MP_WindowSetPixelPathOnly(true); }
    ~ScopedWindowPixelPath() { MP_WindowSetPixelPathOnly(false); }
    ScopedWindowPixelPath(const ScopedWindowPixelPath&) = delete;
    ScopedWindowPixelPath& operator=(const ScopedWindowPixelPath&) = delete;
};

class ScopedPanorama {
public:
    explicit ScopedPanorama(int mode = 1) : saved_(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(mode); }
    ~ScopedPanorama() { MP_UI_SetPanoramaMode(saved_); }

private:
    int saved_;
};

class ScopedArtifactFilter {
public:
    explicit ScopedArtifactFilter(int mask) : saved_(MP_UI_GetArtifactFilter()) { MP_UI_SetArtifactFilter(mask); }
    ~ScopedArtifactFilter() { MP_UI_SetArtifactFilter(saved_); }

private:
    int saved_;
};

class ScopedThreads {
public:
    explicit ScopedThreads(int n) : saved_(MP_UI_GetThreadCount()) { MP_UI_SetThreadCountForTests(n); }
    ~ScopedThreads() { MP_UI_SetThreadCountForTests(saved_); }

private:
    int saved_;
};

// The two properties every driver keeps, for one kernel and record: a run in place (source = destination)
// equals the run out of place and changes the image; and the result is the same for 1, 3 and 8 threads.
inline void expectInPlaceEqualsOutOfPlace(const char* kernel, const Image& in, const MP_Params& params)
{
    const Image outOfPlace = applied(kernel, in, params);
    Image work = in;
    auto copy = std::make_unique<MP_Params>(params);
    ASSERT_EQ(run(kernel, work, work, *copy), MP_SUCCESS);
    EXPECT_EQ(work, outOfPlace);
    EXPECT_NE(outOfPlace, in);
}

inline void expectSameForEveryThreadCount(const char* kernel, const Image& in, const MP_Params& params)
{
    Image first;
    for (int threads : {1, 3, 8}) {
        ScopedThreads scoped(threads);
        const Image out = applied(kernel, in, params);
        if (threads == 1)
            first = out;
        else
            EXPECT_EQ(out, first) << threads << " threads";
    }
}

// The image rolled k columns to the right (the rightmost columns come in on the left).
inline Image rolledRight(const Image& in, int k)
{
    Image out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            std::copy(in.at(x, y), in.at(x, y) + 3, out.at((x + k) % in.width, y));
    return out;
}

// Largest difference of two images of one size, in 16-bit steps.
inline int largestDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return d;
}

}  // namespace optest
