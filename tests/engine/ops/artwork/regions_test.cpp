// Region paintings against a recursive reference walk: the labels (seen through the painted means), the
// panorama wrap, the identity at zero tolerance, the relief step of the baroque painting, long paths on a
// thread with a small stack, and refused memory.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/light_test_util.h"

namespace {

constexpr const char* kBrush = "MP_calcPixelPainting";
constexpr const char* kBaroque = "MP_calcPixelOelbild";

// Brush drawing record: "Pinsel", "Schärfe", layer 0 at 100 %, preview scale 1.
std::unique_ptr<MP_Params> brushRecord(float pinsel, float sharpness)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = pinsel;
    p->p[1][0] = sharpness;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

// Baroque painting record: "Relief", "Pinsel", "Schärfe", light position (0.2, 0.2), layer 0 at 100 %.
std::unique_ptr<MP_Params> baroqueRecord(float relief, float pinsel, float sharpness)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = relief;
    p->p[1][0] = pinsel;
    p->p[2][0] = sharpness;
    p->p[3][0] = 0.2f;
    p->p[3][1] = 0.2f;
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    return p;
}

// The recursive walks as first written, over a plain label vector.
struct Reference {
    const optest::Image& image;
    bool panorama;
    long long limit;
    std::vector<int> labels;
    std::vector<int> grey;
    int label = 0;

    Reference(const optest::Image& img, bool pano, long long n)
        : image(img), panorama(pano), limit(n), labels(static_cast<size_t>(img.width) * img.height, -1)
    {
        for (int i = 0; i < img.width * img.height; ++i) {
            const uint16_t* c = img.pixels.data() + 3 * i;
            grey.push_back((c[0] + 2 * c[1] + c[2]) >> 2);
        }
    }
    int& at(int x, int y) { return labels[static_cast<size_t>(y) * image.width + x]; }
    int wrap(int x) const { return ((x % image.width) + image.width) % image.width; }
    bool free(int x, int y)
    {
        return x >= 0 && x < image.width && y >= 0 && y < image.height && at(x, y) < 0;
    }

    void brush(const uint16_t* seed, int x, int y, long long length, float t)
    {
        if (length >= limit)
            return;
        for (;;) {
            if (panorama) {
                x = wrap(x);
                if (y < 0 || y >= image.height || at(x, y) >= 0)
                    return;
            }
            const uint16_t* c = image.at(x, y);
            for (int k = 0; k < 3; ++k)
                if (std::abs(int(seed[k]) - int(c[k])) > static_cast<int>(t))
                    return;
            at(x, y) = label;
            ++length;
            t *= 0.998f;
            const int dx[3] = {0, -1, 1}, dy[3] = {-1, 0, 0};
            for (int k = 0; k < 3; ++k)
                if (panorama || free(x + dx[k], y + dy[k]))
                    brush(seed, x + dx[k], y + dy[k], length, t);
            ++y;
            if (!panorama && (y >= image.height || at(x, y) >= 0 || length >= limit))
                return;
        }
    }

    void stroke(int x, int y, long long depth, int parent, int tolerance)
    {
        if (panorama)
            x = wrap(x);
        if (x < 0 || x >= image.width || y < 0 || y >= image.height || depth >= limit || at(x, y) >= 0)
            return;
        const int g = grey[static_cast<size_t>(y) * image.width + x];
        if (tolerance - depth < std::abs(parent - g))
            return;
        at(x, y) = label;
        struct Next {
            int dx, dy, grey;
        };
        std::vector<Next> next;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy)
                    continue;
                int nx = x + dx, ny = y + dy;
                if (panorama) {
                    if (ny < 0 || ny >= image.height)
                        continue;
                    nx = wrap(nx);
                } else {
                    nx = std::clamp(nx, 0, image.width - 1);
                    ny = std::clamp(ny, 0, image.height - 1);
                }
                if (at(nx, ny) < 0)
                    next.push_back({dx, dy, grey[static_cast<size_t>(ny) * image.width + nx]});
            }
        std::stable_sort(next.begin(), next.end(), [](const Next& a, const Next& b) { return a.grey < b.grey; });
        for (const Next& n : next)
            stroke(x + n.dx, y + n.dy, depth + 1, g, tolerance);
    }

    // Seeds ring by ring around the centre, row by row within a ring.
    void segment(bool strokes, float brushTolerance, int strokeTolerance)
    {
        const int cx = image.width / 2, cy = image.height / 2;
        for (int r = 0; r <= std::max(image.width, image.height) / 2; ++r)
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    if (std::max(std::abs(x - cx), std::abs(y - cy)) != r || at(x, y) >= 0)
                        continue;
                    if (strokes)
                        stroke(x, y, 0, grey[static_cast<size_t>(y) * image.width + x], strokeTolerance);
                    else
                        brush(image.at(x, y), x, y, 0, brushTolerance);
                    ++label;
                }
    }

    // Every pixel painted with its region's mean colour, truncated.
    optest::Image painted() const
    {
        std::vector<double> sums(static_cast<size_t>(label) * 3, 0.0);
        std::vector<int> counts(label, 0);
        for (size_t i = 0; i < labels.size(); ++i) {
            for (int k = 0; k < 3; ++k)
                sums[labels[i] * 3 + k] += image.pixels[3 * i + k];
            ++counts[labels[i]];
        }
        optest::Image out(image.width, image.height);
        for (size_t i = 0; i < labels.size(); ++i)
            for (int k = 0; k < 3; ++k)
                out.pixels[3 * i + k] = static_cast<uint16_t>(std::floor(sums[labels[i] * 3 + k] / counts[labels[i]]));
        return out;
    }
};

// A few colour levels with a small jitter, so that tolerances decide where regions end.
optest::Image levels(int w, int h, uint32_t seed)
{
    optest::Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int level = static_cast<int>(seed >> 30);
        for (int k = 0; k < 3; ++k) {
            seed = seed * 1664525u + 1013904223u;
            img.pixels[3 * i + k] = static_cast<uint16_t>(level * 9000 + 3000 * k + (seed >> 23));
        }
    }
    return img;
}

long long pathLimit(float pinsel) { return static_cast<long long>(std::pow(pinsel, 1.2f) * 1000.0f + 1.0f); }

// The baroque painting is the painted means lit by wax paint with its radius, sharpness 0.5, the light
// position drawn toward the centre and its own layer control and shapes.
optest::Image reliefOf(const optest::Image& painted, const MP_Params& baroque)
{
    auto wax = std::make_unique<MP_Params>(baroque);
    wax->p[1][0] = 0.5f;
    wax->p[2][0] = 0.35f + 0.3f * baroque.p[3][0];
    wax->p[2][1] = 0.35f + 0.3f * baroque.p[3][1];
    std::memcpy(wax->p[3], baroque.p[4], sizeof(wax->p[3]));
    std::memcpy(wax->p[4], baroque.p[5], sizeof(wax->p[4]));
    return optest::applied("MP_calcPixelWaxPaint", painted, *wax);
}

TEST(RegionPaintings, RegionsFollowTheRecursiveWalk)
{
    struct Case {
        int w, h;
        bool panorama;
        float pinsel, sharpness;
    };
    for (const Case& c : {Case{23, 17, false, 0.03f, 0.5f}, Case{23, 17, true, 0.03f, 0.5f},
                          Case{16, 20, false, 0.1f, 0.9f}, Case{16, 20, true, 0.1f, 0.9f},
                          Case{31, 1, false, 0.05f, 0.3f}, Case{1, 12, true, 0.05f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " panorama " << c.panorama);
        optest::ScopedPanorama panorama(c.panorama ? 1 : 0);
        const optest::Image in = levels(c.w, c.h, 11u + c.w);

        Reference brush(in, c.panorama, pathLimit(c.pinsel));
        brush.segment(false, c.sharpness * 0.6f * 65535.0f, 0);
        EXPECT_EQ(optest::applied(kBrush, in, *brushRecord(c.pinsel, c.sharpness)), brush.painted());

        Reference strokes(in, c.panorama, pathLimit(c.pinsel));
        strokes.segment(true, 0.0f, static_cast<int>(c.sharpness * 0.04f * 3.0f * 65535.0f));
        const auto baroque = baroqueRecord(0.3f, c.pinsel, c.sharpness);
        EXPECT_EQ(optest::applied(kBaroque, in, *baroque), reliefOf(strokes.painted(), *baroque));
    }
}

// The stroke walk's eight-lane neighbour sort against the plain one, bit for bit: every width up to 67,
// images of a few grey levels (many equal greys, whose direction order must hold) and of noise, short and
// long strokes, narrow and wide tolerances.
TEST(RegionPaintings, VectorStrokeWalkEqualsThePlainWalk)
{
    struct Case {
        float pinsel, sharpness;
        bool noise;
    };
    for (const Case& c : {Case{0.05f, 0.5f, false}, Case{0.3f, 0.9f, false}, Case{0.3f, 0.4f, true}}) {
        const auto record = baroqueRecord(0.3f, c.pinsel, c.sharpness);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(testing::Message() << "pinsel " << c.pinsel << " width " << w);
            const int h = 1 + w % 9;
            const optest::Image in = c.noise ? optest::randomImage(w, h, 40u + w) : levels(w, h, 60u + w);
            const optest::Image vector = optest::applied(kBaroque, in, *record);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kBaroque, in, *record));
        }
    }
}

// "Schärfe" 0 joins only identical pixels (brush) or greys (strokes): noise keeps every pixel as its own
// region, so the brush drawing returns the image, and the baroque painting is the relief of the image alone,
// even at the lowest "Relief". A one-row image is covered column by column.
TEST(RegionPaintings, ZeroSharpnessKeepsNoiseAndTheReliefStillRuns)
{
    for (const auto& size : {std::pair{37, 29}, std::pair{41, 1}}) {
        const optest::Image noise = optest::randomImage(size.first, size.second, 5);
        EXPECT_EQ(optest::applied(kBrush, noise, *brushRecord(0.5f, 0.0f)), noise);
        const auto baroque = baroqueRecord(0.0f, 0.5f, 0.0f);
        const optest::Image painted = optest::applied(kBaroque, noise, *baroque);
        EXPECT_EQ(painted, reliefOf(noise, *baroque));
        EXPECT_NE(painted, noise);
    }
}

// A single colour comes back exactly, also where one region holds a quarter of a million pixels of a dark,
// odd value, which single-precision sums would round by several units at every addition.
TEST(RegionPaintings, LargeRegionsKeepTheirExactMean)
{
    const optest::Image flat = optest::flatColour(600, 400, 40001, 12345, 777);
    EXPECT_EQ(optest::applied(kBrush, flat, *brushRecord(1.0f, 0.5f)), flat);
}

// Columns 0 and 8 hold one colour each (within the tolerance of each other), the columns between another:
// in panorama mode the region of the left edge grows on across it into the right edge and both edges show
// their common mean; without it each edge keeps its own.
TEST(RegionPaintings, APanoramaRegionContinuesAcrossTheEdge)
{
    optest::Image in(9, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x) {
            const uint16_t v = x == 0 ? 1200 : (x == 8 ? 1000 : 50000);
            std::fill(in.at(x, y), in.at(x, y) + 3, v);
        }
    const optest::Image plain = optest::applied(kBrush, in, *brushRecord(0.2f, 0.5f));
    EXPECT_EQ(plain.at(0, 1)[0], 1200);
    EXPECT_EQ(plain.at(8, 1)[0], 1000);
    optest::ScopedPanorama panorama;
    const optest::Image wrapped = optest::applied(kBrush, in, *brushRecord(0.2f, 0.5f));
    EXPECT_EQ(wrapped.at(0, 1)[0], 1100);
    EXPECT_EQ(wrapped.at(8, 1)[0], 1100);
}

TEST(RegionPaintings, SameForEveryThreadCountAndInPlace)
{
    const optest::Image in = levels(53, 41, 3);
    for (const char* kernel : {kBrush, kBaroque}) {
        SCOPED_TRACE(kernel);
        auto record = kernel == kBrush ? brushRecord(0.3f, 0.6f) : baroqueRecord(0.2f, 0.3f, 0.6f);
        optest::expectSameForEveryThreadCount(kernel, in, *record);
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *record);
        optest::setLayer(*record, kernel == kBrush ? 2 : 4, 3.0f, 60.0f);
        optest::expectSameForEveryThreadCount(kernel, in, *record);
    }
}

// A 2000 x 2000 single-colour image with the longest "Pinsel" and a stored "Pinsel" of 1000 (paths up to
// the whole image) on a thread with a 512 KiB stack: the walks keep their paths off the thread's stack.
TEST(RegionPaintings, LongPathsRunOnASmallStack)
{
    struct Job {
        const char* kernel;
        float pinsel;
        int result = -100;
    };
    optest::Image flat(2000, 2000);
    std::fill(flat.pixels.begin(), flat.pixels.end(), uint16_t{30000});
    for (Job job : {Job{kBrush, 1.0f}, Job{kBrush, 1000.0f}, Job{kBaroque, 1.0f}, Job{kBaroque, 1000.0f}}) {
        SCOPED_TRACE(testing::Message() << job.kernel << " " << job.pinsel);
        struct Run {
            Job* job;
            optest::Image* image;
        } run{&job, &flat};
        optest::Image work = flat;
        run.image = &work;
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstacksize(&attr, 512 * 1024);
        pthread_t thread;
        ASSERT_EQ(pthread_create(
                      &thread, &attr,
                      [](void* arg) -> void* {
                          auto* r = static_cast<Run*>(arg);
                          auto record = std::string(r->job->kernel) == kBrush
                                            ? brushRecord(r->job->pinsel, 0.5f)
                                            : baroqueRecord(0.2f, r->job->pinsel, 0.3f);
                          r->job->result = optest::run(r->job->kernel, *r->image, *r->image, *record);
                          return nullptr;
                      },
                      &run),
                  0);
        pthread_join(thread, nullptr);
        pthread_attr_destroy(&attr);
        EXPECT_EQ(job.result, MP_SUCCESS);
        if (std::string(job.kernel) == kBrush) {
            EXPECT_EQ(work, flat);
        }
    }
}

TEST(RegionPaintings, RefusedMemoryLeavesTheDestination)
{
    const optest::Image in = levels(20, 16, 9);
    for (const char* kernel : {kBrush, kBaroque}) {
        SCOPED_TRACE(kernel);
        optest::Image source = in;
        const optest::Image untouched = optest::randomImage(20, 16, 4);
        optest::Image dest = untouched;
        auto record = kernel == kBrush ? brushRecord(0.3f, 0.5f) : baroqueRecord(0.2f, 0.3f, 0.5f);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, source, dest, *record), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(dest, untouched);
    }
}

}  // namespace
