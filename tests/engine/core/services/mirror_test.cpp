/*
 * Checks the in-place left-right mirror, the top-bottom flip and the image copy split into bands,
 * on RGB images of three 16-bit samples per pixel. The images come from a seeded generator, so a
 * failure repeats with the same pixels. Results are held against the coordinate formula, against
 * the original after a second pass and against a run with another thread count. Thread count and
 * cancel flag outlive a single call, so a test that changes them declares a ThreadGuard first.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"

namespace {

std::vector<uint16_t> randomImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> img(static_cast<size_t>(w) * h * 3);
    for (auto& v : img)
        v = static_cast<uint16_t>(rng());
    return img;
}

uint16_t at(const std::vector<uint16_t>& img, int w, int x, int y, int c) { return img[(size_t(y) * w + x) * 3 + c]; }

// The count is read when the guard is constructed, so the guard has to be declared before the
// first change. The destructor also runs when an assertion leaves the test early. It puts the
// saved count back, but sets the cancel flag to 0 whatever it was before.
struct ThreadGuard {
    int saved = MP_UI_GetThreadCount();
    ~ThreadGuard()
    {
        MP_UI_SetThreadCountForTests(saved);
        MP_UI_SetCancelCalculation(0);
    }
};

TEST(MirrorFlip, MoveEveryPixelToItsMirrorPlace)
{
    const int w = 7, h = 5;
    const auto original = randomImage(w, h, 1);
    auto mirrored = original, flipped = original;
    MP_MirrorImageLeftRight(mirrored.data(), w, h);
    MP_FlipImageTopBottom(flipped.data(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(at(mirrored, w, x, y, c), at(original, w, w - 1 - x, y, c));
                EXPECT_EQ(at(flipped, w, x, y, c), at(original, w, x, h - 1 - y, c));
            }
}

TEST(MirrorFlip, TwiceGivesTheOriginalForAnyThreadCount)
{
    ThreadGuard guard;
    // The thin shapes leave 8 threads a single column or a single row to share. With w = 1 the
    // mirror maps column 0 to 1 - 1 - 0 = 0.
    struct Case {
        int w, h, threads;
    } cases[] = {{1, 9, 8}, {9, 1, 8}, {64, 33, 1}, {64, 33, 8}, {3, 3, 3}};
    for (const Case& c : cases) {
        MP_UI_SetThreadCountForTests(c.threads);
        const auto original = randomImage(c.w, c.h, 7);
        auto img = original;
        MP_MirrorImageLeftRight(img.data(), c.w, c.h);
        MP_MirrorImageLeftRight(img.data(), c.w, c.h);
        EXPECT_EQ(img, original) << c.w << " x " << c.h;
        MP_FlipImageTopBottom(img.data(), c.w, c.h);
        MP_FlipImageTopBottom(img.data(), c.w, c.h);
        EXPECT_EQ(img, original) << c.w << " x " << c.h;
    }
}

TEST(MirrorFlip, ResultsDoNotDependOnThreadCount)
{
    ThreadGuard guard;
    const int w = 101, h = 67;
    const auto original = randomImage(w, h, 3);
    std::vector<uint16_t> results[2];
    int i = 0;
    for (int threads : {1, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        results[i] = original;
        MP_MirrorImageLeftRight(results[i].data(), w, h);
        MP_FlipImageTopBottom(results[i].data(), w, h);
        ++i;
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST(MirrorFlip, CancelFlagLeavesTheImageUnchanged)
{
    ThreadGuard guard;
    const auto original = randomImage(16, 16, 5);
    auto img = original;
    MP_UI_SetCancelCalculation(1);
    MP_MirrorImageLeftRight(img.data(), 16, 16);
    MP_FlipImageTopBottom(img.data(), 16, 16);
    EXPECT_EQ(img, original);
}

TEST(CopyImage, BandCountFollowsWorkersAndPixels)
{
    // The band count depends on workers and pixels together: 8 workers get 2 bands for 40,000
    // pixels but 8 for 160,000, and 64 workers get 32 bands for a million pixels but 64 for 1.5
    // million. Two workers keep 2 bands even for 100 pixels.
    struct Case {
        int workers, w, h, bands;
    } cases[] = {
        {8, 200, 200, 2},    {8, 400, 400, 8},     {8, 2000, 1000, 8},  {64, 1000, 1000, 32},
        {64, 1500, 1000, 64}, {2, 10, 10, 2},      {1, 10, 10, 1},      {16, 600, 600, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_MT_CopyImageBands(c.workers, c.w, c.h), c.bands) << c.workers << " " << c.w << "x" << c.h;
}

TEST(CopyImage, CopiesEveryRowForAnyThreadCount)
{
    ThreadGuard guard;
    for (int threads : {1, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        for (int h : {1, 3, 250}) {
            const auto src = randomImage(257, h, 11);
            std::vector<uint16_t> dst(src.size(), 0);
            MP_MT_CopyImage(src.data(), dst.data(), 257, h);
            EXPECT_EQ(dst, src) << threads << " threads, height " << h;
        }
    }
}

}  // namespace
