// The series' merge preparations: global weights, latitude optimisation and match score, the geometry of
// a whole series, the alignment passes and the automatic de-ghosting, on one-image series (the main
// window's case) and on batch series that do real work.
#include <gtest/gtest.h>
#include <sched.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "engine/core/tasks.h"
#include "engine/core/tables.h"
#include "gui/base/progress_report.h"
#include "model/jobs.h"
#include "model/series.h"
#include "tests/affinity.h"
#include "tests/luminance_weights.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// A smooth texture with structure at several scales, defined at every real position so that shifted
// copies are exact; values 0..1 around a mean of about 0.5.
float Texture(float x, float y)
{
    float v = 0.5f + 0.16f * std::sin(x * 0.071f + 0.3f) * std::cos(y * 0.053f) + 0.1f * std::sin((x + y) * 0.031f) +
              0.08f * std::cos(x * 0.173f - y * 0.119f) + 0.08f * std::sin(x * 0.61f) * std::sin(y * 0.47f + 1.0f);
    return std::clamp(v, 0.0f, 1.0f);
}

// A loaded exposure whose preview is the full picture (small pictures stay below the preview limit), its
// colour at a pixel given on 0..1 and clipped there.
CExposure* MakeColourExposure(int width, int height, const QString& name,
                              const std::function<void(int, int, float*)>& colour)
{
    auto* e = new CExposure();
    e->m_iWidth = e->m_iPreviewWidth = width;
    e->m_iHeight = e->m_iPreviewHeight = height;
    e->m_strFileName = name;
    e->m_strFilePath = QStringLiteral("/photos/") + name;
    EXPECT_TRUE(e->Allocate());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float rgb[3];
            colour(x, y, rgb);
            for (int c = 0; c < 3; ++c)
                e->m_pImage[(size_t(y) * width + x) * 3 + c] =
                    uint16_t(std::lround(std::clamp(rgb[c], 0.0f, 1.0f) * 65535.0f));
        }
    std::memcpy(e->m_pPreview, e->m_pImage, size_t(width) * height * 6);
    e->m_fAvgLuminance = MP_UI_GetAverageLuminance(float(width), float(height), e->m_pImage);
    return e;
}

// A grey exposure of the value at a pixel.
CExposure* MakeExposure(int width, int height, const QString& name, const std::function<float(int, int)>& value)
{
    return MakeColourExposure(width, height, name, [&value](int x, int y, float* rgb) {
        rgb[0] = rgb[1] = rgb[2] = value(x, y);
    });
}

CExposure* Uniform(int width, int height, float level, const QString& name = QStringLiteral("u.tif"))
{
    return MakeExposure(width, height, name, [level](int, int) { return level; });
}

CExposure* Shifted(int width, int height, int dx, int dy, const QString& name)
{
    return MakeExposure(width, height, name, [dx, dy](int x, int y) { return Texture(float(x + dx), float(y + dy)); });
}

// A series holding the exposures; the one at `master` (or none for -1) carries the Master flag.
std::unique_ptr<CExposureSeries> SeriesOf(std::vector<CExposure*> exposures, int master)
{
    auto series = std::make_unique<CExposureSeries>();
    series->m_iWidth = series->m_iPreviewWidth = exposures.empty() ? 0 : exposures[0]->m_iWidth;
    series->m_iHeight = series->m_iPreviewHeight = exposures.empty() ? 0 : exposures[0]->m_iHeight;
    series->m_Exposures = exposures;
    if (master >= 0) {
        exposures[size_t(master)]->m_bMaster = true;
        series->m_pMaster = exposures[size_t(master)];
    }
    return series;
}

// Records the fractions and messages the model posts to the progress.
struct ProgressLog {
    static inline std::vector<std::pair<int, float>> fractions;
    static void Stage(int, bool) {}
    static void Title(const QString&) {}
    static void Message(int code, const QString&, int, float f) { fractions.push_back({code, f}); }
    static void Text(int, const QString&, int) {}
    static void Progress(int code, float f) { fractions.push_back({code, f}); }
    SProgressReceiver receiver{Stage, Title, Message, Text, Progress};
    ProgressLog()
    {
        fractions.clear();
        SetProgressReceiver(&receiver);
    }
    ~ProgressLog() { SetProgressReceiver(nullptr); }
    std::vector<float> Of(int code) const
    {
        std::vector<float> out;
        for (const auto& [c, f] : fractions)
            if (c == code) out.push_back(f);
        return out;
    }
};

// The offset (within +-radius) at which b best matches a over the interior, by the sum of differences.
std::pair<int, int> ResidualShift(const CExposure* a, const CExposure* b, int radius)
{
    const int w = a->m_iWidth, h = a->m_iHeight, margin = 60;
    double best = 1e300;
    std::pair<int, int> at{0, 0};
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            double sum = 0.0;
            for (int y = margin; y < h - margin; y += 2)
                for (int x = margin; x < w - margin; x += 2)
                    sum += std::abs(int(a->m_pImage[(size_t(y) * w + x) * 3]) -
                                    int(b->m_pImage[(size_t(y + dy) * w + x + dx) * 3]));
            if (sum < best) {
                best = sum;
                at = {dx, dy};
            }
        }
    return at;
}

}  // namespace

// ---- Weights, latitude and match score

TEST(SeriesWeights, LuminancePresetFollowsTheMeanLuminance)
{
    struct {
        float level, weight;
    } cases[] = {{0.4f, 1.0f}, {0.9f, 0.2929f}, {0.0f, 0.3675f}};
    for (const auto& c : cases) {
        auto series = SeriesOf({Uniform(64, 48, c.level)}, 0);
        series->CalcGlobalHDRWeights(2);
        EXPECT_NEAR(series->Exposure(0)->m_fGlobalWeight, c.weight, 0.005f) << c.level;
    }
}

TEST(SeriesWeights, CongruencePresetGivesTheMasterOneAndWeighsOthersByLuminanceAndMatch)
{
    // A checkerboard of black and white blocks has a mean luminance of exactly one half.
    auto board = [](int x, int y) { return ((x / 8 + y / 8) % 2) != 0 ? 1.0f : 0.0f; };
    auto series = SeriesOf({MakeExposure(128, 96, "a.tif", board), MakeExposure(128, 96, "b.tif", board)}, 0);
    series->Exposure(0)->m_fGlobalWeight = series->Exposure(1)->m_fGlobalWeight = 0.123f;
    series->CalcGlobalHDRWeights(4);
    EXPECT_FLOAT_EQ(series->Exposure(0)->m_fGlobalWeight, 1.0f);
    EXPECT_NEAR(series->Exposure(1)->m_fGlobalWeight, 0.5f, 0.02f);
    const int savedSize = MP_UI_GetAlignMTBSize();
    series->CalcGlobalHDRWeights(0);  // custom: the weights stay, the bitmap size comes back
    EXPECT_NEAR(series->Exposure(1)->m_fGlobalWeight, 0.5f, 0.02f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), savedSize);
}

TEST(SeriesWeights, LatitudeRangeWidensWhenNarrow)
{
    float lo = 0.2f, hi = 0.28f;
    CExposureSeries::WidenLatitudeRange(lo, hi);
    EXPECT_NEAR(lo, 0.0684f, 0.0001f);
    EXPECT_NEAR(hi, 0.4659f, 0.0001f);
    float wideLo = 0.2f, wideHi = 0.5f;
    CExposureSeries::WidenLatitudeRange(wideLo, wideHi);
    EXPECT_EQ(wideLo, 0.2f);
    EXPECT_EQ(wideHi, 0.5f);
}

TEST(SeriesWeights, OptimizeLatitudeSpreadsFourExposuresOverTheWidenedRange)
{
    MP_InitLookupTables();
    auto series = SeriesOf({Uniform(96, 64, 0.2f, "a.tif"), Uniform(96, 64, 0.25f, "b.tif"),
                            Uniform(96, 64, 0.25f, "c.tif"), Uniform(96, 64, 0.28f, "d.tif")},
                           1);
    series->OptimizeLatitude();
    auto mean = [&](int i) { return MP_GetMeanLuminance(96.0f, 64.0f, series->Exposure(i)->m_pPreview); };
    EXPECT_NEAR(mean(0), 0.0684f, 0.01f);
    EXPECT_NEAR(mean(3), 0.4659f, 0.01f);
    EXPECT_LT(mean(1), mean(2));

    // One exposure: measured, nothing changed.
    auto one = SeriesOf({Uniform(96, 64, 0.25f)}, 0);
    const std::vector<uint16_t> before(one->Exposure(0)->m_pImage, one->Exposure(0)->m_pImage + 96 * 64 * 3);
    one->OptimizeLatitude();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), one->Exposure(0)->m_pImage));
}

TEST(SeriesWeights, MatchScoreChecksSizeExtensionAndCaptureTime)
{
    auto series = SeriesOf({Shifted(160, 120, 0, 0, "a.CR2"), Shifted(160, 120, 1, 0, "b.CR2"),
                            Shifted(160, 120, 0, 1, "c.CR2")},
                           1);
    for (int i = 0; i < 3; ++i) series->Exposure(i)->m_iCaptureTime = 1000 + 10 * i;
    std::unique_ptr<CExposure> fresh(Shifted(160, 120, 0, 0, "d.CR2"));
    fresh->m_iCaptureTime = 1015;
    const float inside = series->MatchScore(fresh.get());
    EXPECT_GT(inside, 0.5f);
    fresh->m_iCaptureTime = 1020 + 600;  // h = 0.5
    EXPECT_NEAR(series->MatchScore(fresh.get()), inside * std::sqrt(0.5f), 1e-5f);

    std::unique_ptr<CExposure> tif(Shifted(160, 120, 0, 0, "d.tif"));
    EXPECT_EQ(series->MatchScore(tif.get()), 0.0f);
    std::unique_ptr<CExposure> other(Shifted(161, 120, 0, 0, "d.CR2"));
    EXPECT_EQ(series->MatchScore(other.get()), 0.0f);
}

// ---- Geometry

TEST(SeriesGeometry, CropFollowsWithSizesAndPreview)
{
    CExposureSeries series;
    series.m_iWidth = 6000;
    series.m_iHeight = 4000;
    series.Resize(100, 50, 5900, 3950, false);
    EXPECT_EQ(series.m_iWidth, 5800);
    EXPECT_EQ(series.m_iHeight, 3900);
    EXPECT_LE(int64_t(series.m_iPreviewWidth) * series.m_iPreviewHeight, int64_t(MP_UI_GetPreviewMegapixels() * 1e6f) + 1);
    EXPECT_NEAR(double(series.m_iPreviewWidth) / series.m_iPreviewHeight, 5800.0 / 3900.0, 0.01);
    EXPECT_EQ(series.m_pImage, nullptr);  // none before, none after: the next merge allocates them
    EXPECT_EQ(series.m_pPreview, nullptr);
}

TEST(SeriesGeometry, CropCutsEveryExposure)
{
    auto series = SeriesOf({Shifted(700, 600, 0, 0, "a.tif"), Shifted(700, 600, 5, 5, "b.tif")}, 0);
    series->Resize(20, 30, 620, 580, true);
    for (int i = 0; i < 2; ++i) {
        const CExposure* e = series->Exposure(i);
        ASSERT_EQ(e->m_iWidth, 600);
        ASSERT_EQ(e->m_iHeight, 550);
        const int shift = 5 * i;
        const uint16_t expected = uint16_t(std::lround(Texture(float(20 + shift), float(30 + shift)) * 65535.0f));
        EXPECT_EQ(e->m_pImage[0], expected);
    }
}

TEST(SeriesGeometry, FailedReallocationOfMergedBuffersLeavesTheSeriesWithoutThemAndIsPosted)
{
    auto series = SeriesOf({Shifted(700, 600, 0, 0, "a.tif")}, 0);
    ASSERT_TRUE(series->CalculateHDR(true, true));
    ASSERT_NE(series->m_pPreview, nullptr);
    MessageRecorder messages;
    SetAllocationFailureHook([](uint64_t) { return true; });
    series->Resize(0, 0, 600, 500, false);
    SetAllocationFailureHook(nullptr);
    EXPECT_EQ(series->m_pImage, nullptr);
    EXPECT_EQ(series->m_pPreview, nullptr);
    EXPECT_EQ(messages.CountContaining("Arbeitsspeicher"), 1);
    EXPECT_EQ(series->m_iWidth, 600);
    EXPECT_TRUE(series->CalculateHDR(true, true));  // the next merge allocates them again
    EXPECT_NE(series->m_pPreview, nullptr);
}

TEST(SeriesGeometry, RotationsSwapSizesWithAndWithoutExposures)
{
    CExposureSeries empty;
    empty.m_iWidth = 6000;
    empty.m_iHeight = 4000;
    empty.m_iPreviewWidth = 1224;
    empty.m_iPreviewHeight = 816;
    empty.RotateLeft();
    EXPECT_EQ(empty.m_iWidth, 4000);
    EXPECT_EQ(empty.m_iPreviewHeight, 1224);
    for (int i = 0; i < 3; ++i) empty.RotateLeft();
    EXPECT_EQ(empty.m_iWidth, 6000);
    EXPECT_EQ(empty.m_iHeight, 4000);
    EXPECT_EQ(empty.m_iPreviewWidth, 1224);

    auto series = SeriesOf({Shifted(70, 40, 0, 0, "a.tif")}, 0);
    const uint16_t topRight = series->Exposure(0)->m_pImage[69 * 3];
    series->RotateLeft();
    EXPECT_EQ(series->Exposure(0)->m_iWidth, 40);
    EXPECT_EQ(series->m_iWidth, 40);
    EXPECT_EQ(series->Exposure(0)->m_pImage[0], topRight);  // the top-right corner turns to the top left
    series->RotateRight();
    series->Mirror();
    series->Mirror();
    series->Flip();
    series->Flip();
    EXPECT_EQ(series->Exposure(0)->m_pImage[69 * 3], topRight);
}

// ---- Alignment

TEST(SeriesAlignment, PassCountFollowsTheMultiPassSwitchAndQuality)
{
    RecordingRunner runner;
    CExposureSeries::SAlignmentOptions o;
    o.shift = o.rotate = o.detail = true;
    struct {
        bool multiPass;
        int quality, passes;
    } cases[] = {{false, 2, 1}, {true, 2, 2}, {true, 0, 2}};
    for (const auto& c : cases) {
        auto series = SeriesOf({Shifted(120, 90, 0, 0, "a.tif")}, 0);
        o.multiPass = c.multiPass;
        o.quality = c.quality;
        // One image: no exposure is eligible, the steps average 0 and the passes stop at the minimum.
        EXPECT_EQ(series->AlignExposures(o, nullptr), c.passes) << c.multiPass << " " << c.quality;
    }
}

TEST(SeriesAlignment, OneImageSeriesReExposesAndRestoresTheMasterAndRebuildsPreviews)
{
    RecordingRunner runner;
    auto series = SeriesOf({Shifted(120, 90, 0, 0, "a.tif")}, 0);
    CExposure* master = series->Exposure(0);
    std::fill(master->m_pPreview, master->m_pPreview + 120 * 90 * 3, uint16_t(0));
    CExposureSeries::SAlignmentOptions o;
    o.shift = true;
    series->AlignExposures(o, nullptr);
    ASSERT_EQ(runner.m_Runs.size(), 2u);
    const float level = 1.0f - MP_UI_GetAverageLuminance(120.0f, 90.0f, master->m_pImage);
    EXPECT_EQ(runner.m_Runs[0].name, "MP_calcPixelReExposePicture");
    EXPECT_FLOAT_EQ(runner.m_Runs[0].Control(0), 0.5f);
    EXPECT_NEAR(runner.m_Runs[0].Control(1), level, 1e-6f);
    EXPECT_NEAR(runner.m_Runs[1].Control(0), level, 1e-6f);
    EXPECT_FLOAT_EQ(runner.m_Runs[1].Control(1), 0.5f);
    EXPECT_EQ(master->m_pPreview[(45 * 120 + 60) * 3], master->m_pImage[(45 * 120 + 60) * 3]);
}

TEST(SeriesAlignment, ReExposureTargetsOfDarkAndBrightExposures)
{
    struct {
        float luminance, target;
    } cases[] = {{0.02f, 0.9604f}, {0.0f, 1.0f}, {0.5f, -1.0f}, {0.97f, -1.0f}, {0.98f, 0.0004f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CExposureSeries::AlignmentReExposureTarget(c.luminance), c.target, 1e-5f) << c.luminance;
}

TEST(SeriesAlignment, SmallCropRectanglesAreWidened)
{
    struct {
        int x0, y0, x1, y1, width, height;
        int ex0, ey0, ex1, ey1, rounds;
    } cases[] = {
        {800, 200, 1200, 1200, 2000, 1500, 750, 200, 1250, 1200, 50},
        {10, 0, 290, 800, 300, 800, 0, 0, 300, 800, 1000},  // narrower than 500: stops at the border
        {0, 0, 600, 600, 800, 800, 0, 0, 600, 600, 0},
    };
    for (const auto& c : cases) {
        int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
        EXPECT_EQ(CExposureSeries::WidenCropRectangle(x0, y0, x1, y1, c.width, c.height), c.rounds);
        EXPECT_EQ(x0, c.ex0);
        EXPECT_EQ(y0, c.ey0);
        EXPECT_EQ(x1, c.ex1);
        EXPECT_EQ(y1, c.ey1);
    }
}

TEST(SeriesAlignment, JobStatusEffects)
{
    struct {
        int step, status;
        int level;
        bool aligned, excluded;
    } cases[] = {
        {0, 0, 0, true, false},   {0, -4, 1, false, false}, {3, -4, 1, false, true}, {4, -4, 1, false, true},
        {1, -3, 1, false, true},  {2, -1, 2, false, false}, {1, -2, 2, false, false}, {3, -5, 1, false, false},
    };
    for (const auto& c : cases) {
        const auto effect = CExposureSeries::AlignStatusEffect(c.step, c.status);
        EXPECT_EQ(effect.level, c.level) << c.step << " " << c.status;
        EXPECT_EQ(effect.aligned, c.aligned) << c.step << " " << c.status;
        EXPECT_EQ(effect.excluded, c.excluded) << c.step << " " << c.status;
    }
}

TEST(SeriesAlignment, BatchSeriesOfShiftedExposuresIsAlignedWithinAPixel)
{
    MP_InitLookupTables();
    const int w = 640, h = 480;
    auto series = SeriesOf({Shifted(w, h, 6, -4, "a.tif"), Shifted(w, h, 0, 0, "b.tif"), Shifted(w, h, -5, 7, "c.tif")}, 1);
    ASSERT_EQ(ResidualShift(series->Exposure(1), series->Exposure(0), 8), std::make_pair(-6, 4));
    CExposureSeries::SAlignmentOptions o;
    o.shift = true;
    o.quality = 2;
    o.multiPass = true;
    const int passes = series->AlignExposures(o, nullptr);
    EXPECT_GE(passes, 2);
    EXPECT_LE(passes, 6);
    for (int i : {0, 2}) {
        const auto [dx, dy] = ResidualShift(series->Exposure(1), series->Exposure(i), 8);
        EXPECT_LE(std::abs(dx), 1) << i << ": " << dx << ", " << dy;
        EXPECT_LE(std::abs(dy), 1) << i;
    }
}

namespace {

// Hash noise 0..1 on a lattice of the given cell, smoothly interpolated: clouds and texture that are
// defined at every whole position, so a moved frame is the unmoved one shifted exactly.
float Cloud(int x, int y, float cell, unsigned seed)
{
    auto lattice = [seed](int i, int j) {
        uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    const float gx = float(x) / cell, gy = float(y) / cell;
    const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
    auto s = [](float t) { return t * t * (3.0f - 2.0f * t); };
    const float fx = s(gx - float(ix)), fy = s(gy - float(iy));
    return (lattice(ix, iy) * (1 - fx) + lattice(ix + 1, iy) * fx) * (1 - fy) +
           (lattice(ix, iy + 1) * (1 - fx) + lattice(ix + 1, iy + 1) * fx) * fy;
}

// Linear radiance of an outdoor scene, in units where the middle frame clips at 1: a blue sky over the
// upper four fifths whose brightness falls from the top down to a third of it at the horizon, with soft
// clouds and a sun, an orange and a green box in front of it and a dark brown textured ground. The
// brighter frames of a bracket clip the sky's blue channel first, then the whole upper sky and the boxes.
void OutdoorRadiance(int x, int y, int width, int height, float rgb[3])
{
    const float u = float(x) / float(width), v = float(y) / float(height);
    const float texture = 0.97f + 0.06f * Cloud(x, y, 7.0f, 7);
    auto paint = [&](float r, float g, float b, float gain) {
        rgb[0] = r * gain;
        rgb[1] = g * gain;
        rgb[2] = b * gain;
    };
    if (v >= 0.81f) return paint(0.167f, 0.111f, 0.056f, texture);
    if (u > 0.125f && u < 0.375f && v > 0.56f) return paint(0.756f, 0.504f, 0.252f, texture);
    if (u > 0.58f && u < 0.75f && v > 0.44f) return paint(0.3f, 0.384f, 0.156f, texture);
    const float sx = u - 0.75f, sy = (v - 0.19f) * float(height) / float(width);
    if (sx * sx + sy * sy < 0.0025f) return paint(1.2f, 1.2f, 1.1f, 1.0f);
    const float level = (0.95f - 0.8f * v) * (0.98f + 0.04f * Cloud(x + y / 2, y, float(width) / 8.0f, 3));
    paint(0.5f, 0.67f, 1.0f, level);
}

// The frame taken at exposure factor t with its content moved by (dx, dy), a linear 16-bit picture
// clipped at full scale.
CExposure* OutdoorFrame(int width, int height, float t, int dx, int dy, const QString& name)
{
    return MakeColourExposure(width, height, name, [&](int x, int y, float* rgb) {
        OutdoorRadiance(x - dx, y - dy, width, height, rgb);
        for (int c = 0; c < 3; ++c) rgb[c] *= t;
    });
}

// The offsets the series' shift step reports, a line "name: ... (dx, dy) px" per frame, in the order
// reported.
std::string ShiftsFound(model_test::MessageRecorder& messages)
{
    QStringList found;
    for (const SMessageLine& l : messages.Lines())
        if (l.text.contains(QStringLiteral("Verschiebung gefunden: "))) found << l.text;
    return found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// A tripod bracket through the series' alignment at the program's defaults (shift on, luminance
// weights alike) must keep every frame where it is: 3 frames two stops apart, 9 half a stop apart and 64
// an eighth of a stop apart over eight stops, whose brightest frames clip the sky's blue channel, then
// the sky and the boxes, and whose darkest are re-exposed for the search. The brighter frames used to be
// moved by their clipped sky: with a channel clipped the sky ranks below the boxes it outshone in the
// master, so the frame's median ran through the sky at another height than the master's and the shift
// search matched the two contours, up to (0, 10) px at this size.
TEST(SeriesAlignment, ClippedFramesOfATripodBracketAreNotMoved)
{
    MP_InitLookupTables();
    test_support::LuminanceWeightsScope weights;
    constexpr int w = 240, h = 160;
    struct {
        int frames;
        float stopsPerFrame;
    } cases[] = {{3, 2.0f}, {9, 0.5f}, {64, 0.125f}};
    for (const auto& c : cases) {
        std::vector<CExposure*> frames;
        std::vector<float> factors;
        const int master = c.frames / 2;
        for (int k = 0; k < c.frames; ++k) {
            factors.push_back(std::pow(2.0f, float(k - master) * c.stopsPerFrame));
            frames.push_back(OutdoorFrame(w, h, factors.back(), 0, 0, QStringLiteral("f%1.tif").arg(k)));
        }
        auto series = SeriesOf(frames, master);
        model_test::MessageRecorder messages;
        series->AlignExposures(CExposureSeries::AlignmentOptionsFrom(SRawDevelopmentSettings()), nullptr);
        QStringList expected;
        for (int k = 0; k < c.frames; ++k)
            if (k != master) expected << QStringLiteral("f%1.tif: Verschiebung gefunden: (0, 0) px").arg(k);
        EXPECT_EQ(ShiftsFound(messages), expected.join(QLatin1Char('\n')).toStdString()) << c.frames << " frames";
        // Frames re-exposed for the search come back within rounding; the others exactly.
        for (int k = 0; k < c.frames; ++k) {
            if (k == master || CExposureSeries::AlignmentReExposureTarget(frames[size_t(k)]->m_fAvgLuminance) >= 0.0f)
                continue;
            std::unique_ptr<CExposure> still(OutdoorFrame(w, h, factors[size_t(k)], 0, 0, QStringLiteral("s")));
            EXPECT_TRUE(std::equal(frames[size_t(k)]->m_pImage, frames[size_t(k)]->m_pImage + size_t(w) * h * 3,
                                   still->m_pImage))
                << c.frames << " frames, frame " << k;
        }
    }
}

TEST(SeriesAlignment, SettingsMapToOptions)
{
    SRawDevelopmentSettings s;
    s.alignDisplacement = s.alignZoom = true;
    s.alignRadius = 0.25f;
    s.alignAccuracy = 0.75f;
    s.alignmentQuality = 3;
    const auto o = CExposureSeries::AlignmentOptionsFrom(s);
    EXPECT_TRUE(o.shift && o.zoom && !o.rotate && !o.detail && !o.microDetail);
    EXPECT_FLOAT_EQ(o.radius, 0.35f);
    EXPECT_FLOAT_EQ(o.accuracy, 0.75f);
    EXPECT_EQ(o.firstDetailPass, 2);
    EXPECT_EQ(o.quality, 3);
}

// ---- De-ghosting

TEST(SeriesDeGhosting, BlurRadius)
{
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(6000, 4000, 0.0f), 1439.0f, 1e-3f);
    EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(4000, 6000, 1.0f), 56.6f, 1e-3f);
}

TEST(SeriesDeGhosting, OneImageSeriesRunsNoJobButPassesItsProgress)
{
    auto series = SeriesOf({Shifted(120, 90, 0, 0, "a.tif")}, 0);
    std::fill(series->Exposure(0)->m_pDeGhostMap, series->Exposure(0)->m_pDeGhostMap + 120 * 90, int16_t(77));
    ProgressLog log;
    series->AutomaticDeGhosting(0.5f, 0.5f, 0.0f, 0);
    const std::vector<float> fractions = log.Of(8);
    for (float f : {0.2f, 0.7f, 1.0f}) EXPECT_NE(std::find(fractions.begin(), fractions.end(), f), fractions.end()) << f;
    EXPECT_EQ(series->Exposure(0)->m_pDeGhostMap[0], 77);
}

TEST(SeriesDeGhosting, MovedSquareIsMarkedOnlyNearItAndAGhostFreeExposureKeepsItsMaps)
{
    const int w = 480, h = 360;
    auto scene = [](int sx, int sy) {
        return [sx, sy](int x, int y) {
            const bool square = x >= sx && x < sx + 48 && y >= sy && y < sy + 48;
            return square ? 0.97f : Texture(float(x), float(y));
        };
    };
    auto series = SeriesOf({MakeExposure(w, h, "a.tif", scene(60, 60)), MakeExposure(w, h, "b.tif", scene(60, 60)),
                            MakeExposure(w, h, "c.tif", scene(340, 240))},
                           0);
    CExposure* same = series->Exposure(1);
    CExposure* moved = series->Exposure(2);
    std::fill(same->m_pDeGhostMap, same->m_pDeGhostMap + w * h, int16_t(5));
    series->AutomaticDeGhosting(1.0f, 0.5f, 0.0f, 0);
    EXPECT_TRUE(std::all_of(same->m_pDeGhostMap, same->m_pDeGhostMap + w * h, [](int16_t v) { return v == 5; }));
    // Near a square: within 40 pixels of either of its places.
    auto near = [](int x, int y) {
        auto close = [x, y](int sx, int sy) { return x >= sx - 40 && x < sx + 88 && y >= sy - 40 && y < sy + 88; };
        return close(60, 60) || close(340, 240);
    };
    int marked = 0, strayed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (moved->m_pDeGhostMap[size_t(y) * w + x] == 0) continue;
            (near(x, y) ? marked : strayed)++;
        }
    EXPECT_GT(marked, 48 * 48);
    EXPECT_EQ(strayed, 0);
}

// ---- Helper threads

// Pinned to a few processors with the worker setting at 64, the geometry, de-ghosting and project jobs
// report and run as many jobs at once as the pinned processors, however many small pictures fit in memory.
TEST(SeriesThreads, HelperCountsFollowTheAffinityMask)
{
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof(saved), &saved), 0);
    if (CPU_COUNT(&saved) < 3) GTEST_SKIP() << "fewer than three processors";
    const int want = std::min(3, CPU_COUNT(&saved) - 1);
    // The band workers start before the mask is narrowed, so they keep every processor for later tests.
    MP_MT_RunBands([](TaskFuncParams) {}, MP_MT_Task(nullptr), 1000);
    const int savedWorkers = MP_UI_GetThreadCount(), savedVerbose = MP_UI_GetVerbose();
    const int savedSwitch = MP_UI_GetSaveMultithreaded();
    auto series = SeriesOf({Shifted(120, 90, 0, 0, "a.tif"), Shifted(120, 90, 0, 0, "b.tif"),
                            MakeExposure(120, 90, "c.tif", [](int x, int y) { return x < 40 && y < 40 ? 0.97f : 0.3f; })},
                           0);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);

    const cpu_set_t mask = test_support::FirstProcessorsOf(saved, want);
    ASSERT_EQ(sched_setaffinity(0, sizeof(mask), &mask), 0);
    MP_UI_SetThreadCountForTests(64);
    MP_UI_SetSaveMultithreaded(1);
    MP_UI_SetVerbose(1);
    struct {
        int workers, multiThread;
        unsigned blocks;
        int count;
    } cases[] = {{64, 1, 0, want}, {64, 1, 64, want}, {64, 1, 1, 1}, {2, 1, 0, 2}, {64, 0, 0, 1}};
    std::vector<int> counts;
    for (const auto& c : cases) {
        MP_UI_SetThreadCountForTests(c.workers);
        MP_UI_SetSaveMultithreaded(c.multiThread);
        counts.push_back(HelperThreadCount(c.blocks));
    }
    MP_UI_SetThreadCountForTests(64);
    MP_UI_SetSaveMultithreaded(1);
    CAlignmentThreadGroup group;
    group.Init(0);
    group.CapThreads(HelperThreadCount());
    for (int i = 0; i < 7; ++i) group.AddJob(0);
    group.Run();
    const std::vector<int> batches = group.BatchSizes();

    testing::internal::CaptureStdout();
    series->Mirror();
    series->AutomaticDeGhosting(1.0f, 0.5f, 0.0f, 0);
    series->SaveProject(&settings, dir.path());
    CExposureSeries loaded;
    loaded.LoadProject(&settings, dir.path());
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_EQ(sched_setaffinity(0, sizeof(saved), &saved), 0);
    MP_UI_SetThreadCountForTests(savedWorkers);
    MP_UI_SetSaveMultithreaded(savedSwitch);
    MP_UI_SetVerbose(savedVerbose);

    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], std::min(cases[i].count, want)) << "case " << i;
    std::vector<int> expected;
    for (int left = 7; left > 0; left -= want) expected.push_back(std::min(left, want));
    EXPECT_EQ(batches, expected);
    // Mirror, the project's save, load and previews (the de-ghost maps are painted on the calling thread).
    QStringList reported;
    auto it = QRegularExpression(QStringLiteral("Using up to (\\d+) threads")).globalMatch(QString::fromStdString(log));
    while (it.hasNext()) reported << it.next().captured(1);
    EXPECT_EQ(reported.join(' ').toStdString(), QStringList(4, QString::number(want)).join(' ').toStdString()) << log;
    EXPECT_EQ(loaded.m_Exposures.size(), 3u);
}

// ---- The step after loading

TEST(SeriesPostLoad, StepsFollowTheRawDevelopmentSettings)
{
    struct {
        bool alignGroup, shift, deGhost, single;
        size_t reExposures;  // the master there and back when the alignment runs
        bool deGhostRuns;
    } cases[] = {
        {true, true, false, false, 2, false},
        {true, false, false, false, 0, false},  // the group without a step aligns nothing
        {false, false, true, false, 0, true},
        {false, false, true, true, 0, false},  // never for a single exposure
    };
    for (const auto& c : cases) {
        SRawDevelopmentSettings s = AllOff();
        s.alignmentGroup = c.alignGroup;
        s.alignDisplacement = c.shift;
        s.deGhostGroup = c.deGhost;
        ScopedRawSettings scoped(s);
        RecordingRunner runner;
        ProgressLog log;
        auto series = SeriesOf({Shifted(120, 90, 0, 0, "a.tif")}, 0);
        series->PostLoadProcessing(c.single ? series->Exposure(0) : nullptr);
        EXPECT_EQ(runner.m_Runs.size(), c.reExposures) << c.alignGroup << c.shift << c.deGhost << c.single;
        EXPECT_EQ(!log.Of(8).empty(), c.deGhostRuns) << c.alignGroup << c.shift << c.deGhost << c.single;
    }
}
