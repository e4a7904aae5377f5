// Bilateral footprint sums of whole rows: the vector kernel sums eight adjacent pixels at a time (at the
// image's edges with the lanes whose column lies outside masked), the pixels left over take the walk. Every
// lane adds its samples in the walk's order, so the sums of every pixel are the walk's bit for bit whichever
// path it takes: at every width (every position of the groups against the edges), on and off the sampling
// lattice, in panorama mode, for every term the operators add up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/tables.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

class FootprintRows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_InitLookupTables();
        range.resize(MP_TABLE_SIZE);
        table.resize(MP_TABLE_SIZE);
        roots.resize(MP_TABLE_SIZE);
        rangeByProduct.resize(MP_TABLE_SIZE);
        for (int i = 0; i < MP_TABLE_SIZE; ++i) {
            const float u = static_cast<float>(i) / 65535.0f;
            range[i] = 1.0f / (u + 0.05f);
            rangeByProduct[i] = 1.0f / (static_cast<float>(i) * (1.0f / 65535.0f) + 0.05f);
            table[i] = static_cast<float>(i % 977) / 977.0f;
            roots[i] = i == 0 ? 0.0f : -std::sqrt(u);
        }
    }
    static std::vector<float> range, table, roots, rangeByProduct;
};
std::vector<float> FootprintRows::range, FootprintRows::table, FootprintRows::roots, FootprintRows::rangeByProduct;

// The sums of every pixel of every row of `img` (five floats each), for a footprint of radius `radius`
// sampled every `step` pixels; every third pixel of a row needs no sums (centre -1) and reads as 0.
std::vector<float> rowSumsOf(const Image& img, int radius, int step, bool panorama, const MP_FootprintTerms& terms)
{
    const int w = img.width, h = img.height;
    std::vector<unsigned short> plane(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = static_cast<unsigned short>((img.pixels[3 * i] + 2 * img.pixels[3 * i + 1] + img.pixels[3 * i + 2]) / 4);
    auto params = optest::newParams();
    params->kernel_exponent = 2.0f;
    MP_calcKernelWidths(radius, params.get());
    static MP_Window window;
    EXPECT_TRUE(MP_FootprintPrepare(window, params.get(), radius, 65535.0f / (2.0f * radius * radius)));

    MP_BandState state;
    state.width = w, state.height = h;
    state.source = img.pixels.data();
    state.luminancePlane = plane.data();
    MP_Footprint footprint{&window, w, h, step, panorama};
    EXPECT_TRUE(MP_FootprintPrepareRows(footprint, window, img.pixels.data(), terms.colour));
    if (terms.extra == MP_FootprintExtra::Table || terms.extra == MP_FootprintExtra::SignedTable) {
        EXPECT_TRUE(MP_FootprintPreparePairs(footprint, terms.range, terms.table));
    }
    TaskFuncParams t{};
    MP_FootprintRowSums rows(state, footprint, terms, t);
    std::vector<float> out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            rows.centres()[x] = x % 3 == 1 ? -1 : plane[static_cast<size_t>(y) * w + x];
        rows.compute(y);
        for (int x = 0; x < w; ++x) {
            const MP_FootprintSums s = x % 3 == 1 ? MP_FootprintSums{} : rows.at(x);
            out.insert(out.end(), {s.w, s.r, s.g, s.b, s.e});
        }
    }
    return out;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST_F(FootprintRows, VectorKernelMatchesTheWalkAtEveryWidth)
{
    struct Case {
        MP_FootprintExtra extra;
        bool colour;
        int radius, step;
        float weightStart = 0.0f;
        float rangeOffset = 0.0f;  // 0.05: the range computed, as the range table holds it
        bool root = false;  // the signed table of roots, computed as well
        bool byProduct = false;  // the range's quotient taken as a product
    };
    // Radii of a few pixels, so most widths below 68 have edge pixels and groups of eight in the interior.
    const Case cases[] = {
        {MP_FootprintExtra::None, true, 5, 1},
        {MP_FootprintExtra::Table, true, 6, 2},
        {MP_FootprintExtra::Distance, true, 8, 4},
        {MP_FootprintExtra::Luminance, false, 7, 1},
        {MP_FootprintExtra::Luminance, true, 9, 3},
        {MP_FootprintExtra::SignedTable, false, 7, 1},
        {MP_FootprintExtra::SignedTable, false, 6, 3, 0.0001f},
        {MP_FootprintExtra::SignedTable, true, 5, 2},
        {MP_FootprintExtra::SignedTable, false, 7, 1, 0.0001f, 0.05f},
        {MP_FootprintExtra::Luminance, false, 6, 2, 0.0f, 0.05f},
        {MP_FootprintExtra::Table, true, 5, 3, 0.0f, 0.05f},
        {MP_FootprintExtra::SignedTable, false, 6, 2, 0.0f, 0.05f, true},
        {MP_FootprintExtra::SignedTable, true, 7, 1, 0.0001f, 0.05f, true},
        {MP_FootprintExtra::None, true, 6, 2, 0.0f, 0.05f, false, true},
        {MP_FootprintExtra::None, false, 5, 3, 0.0001f, 0.05f},
    };
    for (const Case& c : cases)
        for (bool panorama : {false, true}) {
            const MP_FootprintTerms terms{c.byProduct ? rangeByProduct.data() : range.data(),
                                          c.extra,
                                          c.root ? roots.data() : table.data(),
                                          c.colour,
                                          c.weightStart,
                                          c.rangeOffset,
                                          c.root,
                                          c.byProduct};
            for (int width = 1; width <= 67; ++width) {
                SCOPED_TRACE(testing::Message() << "extra " << static_cast<int>(c.extra) << " colour " << c.colour
                                                << " start " << c.weightStart << " offset " << c.rangeOffset
                                                << " root " << c.root << " product " << c.byProduct << " radius " << c.radius << " step " << c.step << " panorama "
                                                << panorama << " width " << width);
                // 11 rows: rows cut by the top and the bottom, and a middle row whose footprint is whole.
                const Image img = optest::randomImage(width, 11, 900 + width);
                std::vector<float> walked;
                {
                    optest::ScopedVectorCap plain(MP_VECTOR_PLAIN);
                    walked = rowSumsOf(img, c.radius, c.step, panorama, terms);
                }
                EXPECT_TRUE(sameBits(walked, rowSumsOf(img, c.radius, c.step, panorama, terms)));
                // No interior: every group of eight takes the kernel with its edge lanes masked.
                optest::ScopedWindowPixelPath masked;
                EXPECT_TRUE(sameBits(walked, rowSumsOf(img, c.radius, c.step, panorama, terms)));
            }
        }
}

// The table terms read from the pairs, sixteen lanes at a time where the processor has AVX-512 and eight at a
// time below it: each level gives the walk's bits at every width.
TEST_F(FootprintRows, PairTermsMatchTheWalkAtEveryVectorLevel)
{
    struct Case {
        MP_FootprintExtra extra;
        bool colour;
        int radius, step;
        float weightStart;
    };
    const Case cases[] = {
        {MP_FootprintExtra::Table, true, 6, 2, 0.0f},
        {MP_FootprintExtra::Table, false, 3, 1, 0.0001f},
        {MP_FootprintExtra::SignedTable, true, 5, 1, 0.0001f},
    };
    for (const Case& c : cases) {
        const MP_FootprintTerms terms{range.data(), c.extra, table.data(), c.colour, c.weightStart};
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << "extra " << static_cast<int>(c.extra) << " colour " << c.colour
                                            << " radius " << c.radius << " width " << width);
            const Image img = optest::randomImage(width, 11, 300 + width);
            std::vector<float> walked;
            {
                optest::ScopedVectorCap plain(MP_VECTOR_PLAIN);
                walked = rowSumsOf(img, c.radius, c.step, false, terms);
            }
            for (MP_VectorLevel level : {MP_VECTOR_AVX2, MP_VECTOR_AVX512}) {
                optest::ScopedVectorCap cap(level);
                EXPECT_TRUE(sameBits(walked, rowSumsOf(img, c.radius, c.step, false, terms))) << "level " << level;
            }
        }
    }
}

// The computed weights against the tables for every difference 0..65535: rows of 0 between rows that count
// up through every luminance, so each value lies next to a centre of 0 and each centre of a value sees 0.
TEST_F(FootprintRows, ComputedWeightsMatchTheTablesForEveryDifference)
{
    Image img(256, 512);
    for (int y = 1; y < img.height; y += 2)
        for (int x = 0; x < img.width; ++x) {
            uint16_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = static_cast<uint16_t>(y / 2 * 256 + x);
        }
    const MP_FootprintTerms cases[] = {
        {range.data(), MP_FootprintExtra::Luminance, nullptr, false, 0.0f, 0.05f},
        {range.data(), MP_FootprintExtra::SignedTable, roots.data(), false, 0.0f, 0.05f, true},
        {rangeByProduct.data(), MP_FootprintExtra::None, nullptr, true, 0.0f, 0.05f, false, true},
        {range.data(), MP_FootprintExtra::None, nullptr, false, 0.0f, 0.05f},
    };
    for (const MP_FootprintTerms& terms : cases) {
        SCOPED_TRACE(testing::Message() << "extra " << static_cast<int>(terms.extra));
        std::vector<float> walked;
        {
            optest::ScopedVectorCap plain(MP_VECTOR_PLAIN);
            walked = rowSumsOf(img, 1, 1, false, terms);
        }
        EXPECT_TRUE(sameBits(walked, rowSumsOf(img, 1, 1, false, terms)));
    }
}

// A signed table read by the difference beside the computed range, at every difference 0..65535 from
// either side of the centre (the image of the test above), with an entry of its own for each difference,
// and in colour with a weight start.
TEST_F(FootprintRows, SignedTableBesideTheComputedRangeMatchesTheWalkForEveryDifference)
{
    Image img(256, 512);
    for (int y = 1; y < img.height; y += 2)
        for (int x = 0; x < img.width; ++x) {
            uint16_t* p = img.at(x, y);
            p[0] = p[1] = p[2] = static_cast<uint16_t>(y / 2 * 256 + x);
        }
    std::vector<float> distinct(MP_TABLE_SIZE);
    for (int i = 0; i < MP_TABLE_SIZE; ++i)
        distinct[i] = i == 0 ? 0.0f : -std::pow(static_cast<float>(i) / 65535.0f, 0.3f);
    for (bool colour : {false, true}) {
        SCOPED_TRACE(testing::Message() << "colour " << colour);
        const MP_FootprintTerms terms{
            range.data(), MP_FootprintExtra::SignedTable, distinct.data(), colour, colour ? 0.0001f : 0.0f, 0.05f};
        std::vector<float> walked;
        {
            optest::ScopedVectorCap plain(MP_VECTOR_PLAIN);
            walked = rowSumsOf(img, 1, 1, false, terms);
        }
        EXPECT_TRUE(sameBits(walked, rowSumsOf(img, 1, 1, false, terms)));
    }
}

// The float rows of a run come from the luminance plane of the first row sums that asks for them: row sums
// of the same footprint over another plane read their own plane, and rows asked for out of order (a row
// far below the last one, then one above it) still come out as the walk's.
TEST_F(FootprintRows, RowSumsOverAnotherPlaneOfTheRunReadTheirOwnPlane)
{
    const int w = 37, h = 29, radius = 4, step = 1;
    const Image img = optest::randomImage(w, h, 77);
    std::vector<unsigned short> planes[2];
    for (int k = 0; k < 2; ++k) {
        planes[k].resize(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < planes[k].size(); ++i)
            planes[k][i] = img.pixels[3 * i + k];
    }
    auto params = optest::newParams();
    params->kernel_exponent = 2.0f;
    MP_calcKernelWidths(radius, params.get());
    static MP_Window window;
    ASSERT_TRUE(MP_FootprintPrepare(window, params.get(), radius, 65535.0f / (2.0f * radius * radius)));
    MP_BandState states[2];
    for (int k = 0; k < 2; ++k) {
        states[k].width = w, states[k].height = h;
        states[k].source = img.pixels.data();
        states[k].luminancePlane = planes[k].data();
    }
    const MP_FootprintTerms terms{range.data(), MP_FootprintExtra::Luminance, nullptr, false, 0.0f, 0.05f};
    const int rows[] = {3, 25, 0, 14, 28};
    // Sums of both planes at the rows above, the two row sums taking turns, as floats side by side.
    auto sums = [&](bool plain) {
        std::unique_ptr<optest::ScopedVectorCap> cap;
        if (plain)
            cap = std::make_unique<optest::ScopedVectorCap>(MP_VECTOR_PLAIN);
        MP_Footprint footprint{&window, w, h, step, false};
        EXPECT_TRUE(MP_FootprintPrepareRows(footprint, window, img.pixels.data(), false));
        EXPECT_TRUE(window.prepareBands(2, 6 * static_cast<size_t>(w)));  // two bands, whatever the thread count
        TaskFuncParams first{}, second{};
        second.band_index = 1;
        MP_FootprintRowSums a(states[0], footprint, terms, first), b(states[1], footprint, terms, second);
        std::vector<float> out;
        for (int y : rows)
            for (int k = 0; k < 2; ++k) {
                MP_FootprintRowSums& sums = k == 0 ? a : b;
                sums.computeFromPlane(y);
                for (int x = 0; x < w; ++x)
                    out.insert(out.end(), {sums.at(x).w, sums.at(x).e});
            }
        return out;
    };
    const std::vector<float> walked = sums(true);
    EXPECT_TRUE(sameBits(walked, sums(false)));
}

}  // namespace
