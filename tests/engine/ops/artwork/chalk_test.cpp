// Chalk drawing: soft chalk marks along the cleaned picture's edges over a coloured board.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/texslots.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kChalk = "MP_calcPixelChalkPaint";

// Plain white papers in slots 510..513: the paper step keeps about 0.996 of every mark.
class Chalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int slot = 510; slot < 514; ++slot) {
            ASSERT_EQ(MP_UI_AllocTexture(slot, 32, 32, 3, 0), MP_SUCCESS);
            std::fill_n(static_cast<uint8_t*>(MP_GetTextureData(slot)), 32 * 32 * 3, 255);
        }
    }
    void TearDown() override
    {
        for (int slot = 510; slot < 514; ++slot)
            MP_UI_FreeTexture(slot);
    }
};

std::unique_ptr<MP_Params> chalk(float fineness, float bleach, float mix)
{
    auto p = optest::newParams();
    p->p[1][0] = 0.75f;
    p->p[2][0] = fineness;
    p->p[3][0] = bleach;
    p->p[4][0] = mix;
    p->p[5][2] = 0.05f;
    p->p[5][3] = 0.25f;
    p->p[5][4] = 0.2f;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

// Columns 0..31 of (40000, 20000, 10000), the rest black: the strongest marks lie on columns 31 and 32.
optest::Image edge()
{
    optest::Image img(64, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            img.at(x, y)[0] = 40000;
            img.at(x, y)[1] = 20000;
            img.at(x, y)[2] = 10000;
        }
    return img;
}

// On a black board the result on the edge is the chalk colour times the mark, so its hue is the chalk's:
// "Bleichen" 1 draws white chalk, 0 the cleaned picture's hue (the cleaning scales the channels by one
// factor), here red : green : blue = 4 : 2 : 1.
TEST_F(Chalk, BleachSetsTheChalkColour)
{
    const optest::Image in = edge();
    struct Case {
        float bleach, green, blue;  // shares of red
    } cases[] = {{1.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.25f}};
    for (const Case& c : cases) {
        auto p = chalk(0.5f, c.bleach, 0.0f);
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
        const optest::Image out = optest::applied(kChalk, in, *p);
        const uint16_t* v = out.at(31, 12);
        ASSERT_GT(v[0], 10000) << c.bleach;
        EXPECT_NEAR(float(v[1]) / v[0], c.green, 0.002f) << c.bleach;
        EXPECT_NEAR(float(v[2]) / v[0], c.blue, 0.002f) << c.bleach;
    }
}

// Away from the edges there is no mark: "Blenden" 0 shows the pure board colour, 1 the picture.
TEST_F(Chalk, BoardMixRunsFromTheBoardColourToThePicture)
{
    const optest::Image in = edge();
    struct Case {
        float mix;
        float expected[3];
    } cases[] = {{0.0f, {0.05f * 65535, 0.25f * 65535, 0.2f * 65535}}, {1.0f, {40000, 20000, 10000}}};
    for (const Case& c : cases) {
        const optest::Image out = optest::applied(kChalk, in, *chalk(0.5f, 1.0f, c.mix));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(5, 12)[k], c.expected[k], 1) << c.mix << " channel " << k;
    }
}

// A flat image has no edge above a fifth of the range: no mark, the board everywhere.
TEST_F(Chalk, ImageWithoutEdgesGivesTheBoard)
{
    optest::Image flat(40, 30);
    std::fill(flat.pixels.begin(), flat.pixels.end(), 30000);
    const optest::Image out = optest::applied(kChalk, flat, *chalk(0.5f, 1.0f, 0.0f));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_NEAR(out.at(x, y)[0], 0.05f * 65535, 1);
            ASSERT_NEAR(out.at(x, y)[1], 0.25f * 65535, 1);
        }
}

// On a 40-pixel image 0.02 x 40 is below 7, so the reach is 7 x ((1 - "Feinheit") 0.5 + 0.5): 7 at 0. A
// white-black edge (strength 0.65 of the range after the table) lays cones of radius trunc(0.65 x 7) = 4
// from columns 19 and 20: the white chalk reaches column 16 but not column 15, on every row.
TEST_F(Chalk, MarkReachNeverFallsBelowSeven)
{
    optest::Image in(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, 65535);
    const optest::Image out = optest::applied(kChalk, in, *chalk(0.0f, 1.0f, 0.0f));
    const uint16_t board = static_cast<uint16_t>(0.25f * 65535);
    for (int y = 0; y < 20; ++y) {
        EXPECT_GT(out.at(16, y)[1], board + 1000) << y;
        EXPECT_NEAR(out.at(15, y)[1], board, 1) << y;
    }
}

// The marks of neighbouring bands meet in one plane through an atomic maximum: the picture is the same
// for every worker count, and in place equals out of place.
TEST_F(Chalk, MarksDoNotDependOnTheWorkerCount)
{
    const optest::Image in = optest::randomImage(53, 181, 51);
    auto p = chalk(0.0f, 0.5f, 0.3f);
    optest::expectSameForEveryThreadCount(kChalk, in, *p);
    optest::expectInPlaceEqualsOutOfPlace(kChalk, in, *p);
}

// Paper texture scale: the longer image side spans S = "Feinheit" x 20 + 2 texture widths, 0.4 S for the
// texture indexes 1 and 2. Pairs of white and black rows are edges everywhere, so the marks are even and
// the result (white chalk on a black board) shows the paper: here 16 white and 16 grey texel columns of a
// 32-texel paper. On a 200-pixel side at "Feinheit" 0.9 (S = 20) the stripes repeat every 10 pixels for
// indexes 0 and 3 and every 25 pixels for 1 and 2.
TEST_F(Chalk, TextureIndexesOneAndTwoUseTwoFifthsOfTheScale)
{
    for (int slot = 510; slot < 514; ++slot) {
        auto* paper = static_cast<uint8_t*>(MP_GetTextureData(slot));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                std::fill_n(paper + (y * 32 + x) * 3, 3, static_cast<uint8_t>(x < 16 ? 255 : 32));
    }
    optest::Image in(200, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            std::fill_n(in.at(x, y), 3, static_cast<uint16_t>(y / 2 % 2 == 0 ? 65535 : 0));
    for (int index = 0; index < 4; ++index) {
        auto p = chalk(0.9f, 1.0f, 0.0f);
        p->p[0][0] = static_cast<float>(index) / 3.0f;
        p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
        const optest::Image out = optest::applied(kChalk, in, *p);
        int low = 65535, high = 0;
        for (int x = 8; x < 192; ++x) {
            low = std::min<int>(low, out.at(x, 20)[1]);
            high = std::max<int>(high, out.at(x, 20)[1]);
        }
        ASSERT_GT(high - low, 20000) << index;
        const int middle = (low + high) / 2;
        int first = -1, last = -1, rises = 0;
        for (int x = 9; x < 192; ++x)
            if (out.at(x - 1, 20)[1] < middle && out.at(x, 20)[1] >= middle) {
                first = first < 0 ? x : first;
                last = x;
                ++rises;
            }
        ASSERT_GE(rises, 3) << index;
        const double period = static_cast<double>(last - first) / (rises - 1);
        EXPECT_NEAR(period, index == 1 || index == 2 ? 25.0 : 10.0, 0.6) << index;
    }
}

// The chalk colours, the edges and the composition eight pixels at a time against the plain pixels, bit for
// bit: every width up to 67 (no group of eight, one, several, with leftovers of every length), bleaches that
// keep, mix and whiten the picture, board mixes from the board to the picture, in place and out of place.
TEST_F(Chalk, VectorRowsEqualThePlainRows)
{
    struct Case {
        float fineness, bleach, mix;
    };
    for (const Case c : {Case{0.0f, 0.0f, 0.0f}, Case{0.5f, 0.37f, 0.6f}, Case{1.0f, 1.0f, 1.0f}}) {
        auto p = chalk(c.fineness, c.bleach, c.mix);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::to_string(c.bleach) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 7, 300 + w);
            const optest::Image vector = optest::applied(kChalk, in, *p);
            optest::Image inPlace = in;
            ASSERT_EQ(optest::run(kChalk, inPlace, inPlace, *p), MP_SUCCESS);
            optest::ScopedVectorCap plain;
            const optest::Image reference = optest::applied(kChalk, in, *p);
            ASSERT_EQ(vector, reference);
            ASSERT_EQ(inPlace, reference);
        }
    }
}

}  // namespace
