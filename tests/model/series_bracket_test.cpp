// A bracket in one series: three 16-bit TIFF frames of a scene of known radiance (-2, 0, +2 EV with
// their exposure times), loaded, weighted, fused or merged to radiance, re-merged on a change, saved and
// opened again; and the faults met on the way (weight maps never written, dropped files not named).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "model/series.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

constexpr int kW = 600, kH = 500;

struct PreviewModeScope {
    bool saved = PreviewMode();
    explicit PreviewModeScope(bool on) { SetPreviewMode(on); }
    ~PreviewModeScope() { SetPreviewMode(saved); }
};

// The bracket's files, written once for the whole file.
const QStringList& Bracket(bool movingObject = false)
{
    static QTemporaryDir dir;
    static QStringList still, moving;
    QStringList& paths = movingObject ? moving : still;
    if (paths.isEmpty()) paths = bracket_test::WriteRadianceBracket(dir.path(), movingObject ? "moving" : "still", kW, kH, movingObject);
    return paths;
}

VecSExp Requests(const QStringList& paths)
{
    VecSExp requests;
    for (const QString& p : paths) requests.push_back({p, nullptr, -1.0f});
    return requests;
}

// The operator and fusion the main window hands over after a project reset: the entropy operator of
// the dock with its preset "AI01 weich".
void SetDefaultMerge(CExposureSeries& series, int fusion = SFusionSettings::eDISCRETE)
{
    float parameters[11][256] = {};
    parameters[0][0] = 0.01f;
    parameters[1][0] = 0.5f;
    parameters[3][0] = 0.5f;
    parameters[4][0] = 0.2f;
    SFusionSettings f;
    f.fusion = fusion;
    series.SetMergeSettings(QStringLiteral("MP_calcPixelFastHDRentropy"), &parameters[0][0], f);
}

// Loads the bracket into the series at full size (the preview is the same size at 0.3 megapixels).
void LoadBracket(CExposureSeries& series, const QStringList& paths, int fusion = SFusionSettings::eDISCRETE)
{
    SetDefaultMerge(series, fusion);
    VecSExp requests = Requests(paths);
    series.Load(requests);
}

std::vector<uint16_t> Picture(const uint16_t* p) { return std::vector<uint16_t>(p, p + size_t(kW) * kH * 3); }

double Luminance(const std::vector<uint16_t>& p, int x, int y)
{
    const size_t i = (size_t(y) * kW + size_t(x)) * 3;
    return (0.299 * p[i] + 0.587 * p[i + 1] + 0.114 * p[i + 2]) / 65535.0;
}

// What a merge of the bracket must show, checked on any picture: the sky that the middle frame clips
// keeps its clouds (its luminance follows the scene's cloud pattern), and the dark interior is at least
// as bright as the middle frame shows it.
struct SPictureTest {
    double skyCorrelation = 0.0;
    double interior = 0.0;
};
SPictureTest Measure(const std::vector<uint16_t>& p)
{
    SPictureTest r;
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    int n = 0;
    for (int y = 10; y < kH / 3 - 10; y += 2)
        for (int x = 10; x < kW - 10; x += 2) {
            const double a = Luminance(p, x, y);
            const double b = bracket_test::SceneRadiance(x, y, kW, kH, 1);
            sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b, ++n;
        }
    const double cov = sab / n - sa / n * sb / n;
    const double va = saa / n - sa / n * sa / n, vb = sbb / n - sb / n * sb / n;
    r.skyCorrelation = va > 1e-12 && vb > 1e-12 ? cov / std::sqrt(va * vb) : 0.0;
    double s = 0;
    int m = 0;
    for (int y = kH / 3 + 10; y < kH - 10; y += 3)
        for (int x = 10; x < kW / 2 - 10; x += 3) s += Luminance(p, x, y), ++m;
    r.interior = s / m;
    return r;
}

bool PassesPictureTest(const std::vector<uint16_t>& merged, const std::vector<uint16_t>& middle)
{
    const SPictureTest a = Measure(merged), b = Measure(middle);
    return a.skyCorrelation >= 0.9 && a.interior >= b.interior - 0.002;
}

// Loading (the frames' order and master) and merging read the engine's luminance weights: every test
// runs with the program's own.
class SeriesBracket : public ::testing::Test {
    test_support::LuminanceWeightsScope m_Weights;
};

}  // namespace

TEST_F(SeriesBracket, ThreeFramesMergeIntoAPictureThatNoSingleFrameMatches)
{
    ScopedRawSettings off(AllOff());
    PreviewModeScope full(false);
    ASSERT_EQ(Bracket().size(), 3);
    MessageRecorder messages;
    CExposureSeries series;
    LoadBracket(series, Bracket());
    ASSERT_EQ(series.Count(), 3);
    ASSERT_NE(series.m_pImage, nullptr);
    EXPECT_EQ(messages.CountContaining("HDR-Berechnung abgeschlossen"), 1);
    // The frames are sorted by luminance: 0 the dark, 1 the middle, 2 the bright one.
    const std::vector<uint16_t> merged = Picture(series.m_pImage);
    const std::vector<uint16_t> middle = Picture(series.Exposure(1)->m_pImage);
    EXPECT_TRUE(PassesPictureTest(merged, middle)) << "sky " << Measure(merged).skyCorrelation << " interior "
                                                   << Measure(merged).interior << " vs " << Measure(middle).interior;
    // A "copy the middle frame" merge fails the same test: its sky is clipped flat.
    EXPECT_FALSE(PassesPictureTest(middle, middle));
    for (int k = 0; k < 3; ++k) EXPECT_NE(merged, Picture(series.Exposure(k)->m_pImage)) << k;
}

TEST_F(SeriesBracket, TheIntegralFusionMapsTheRadianceUprightIntoThePicture)
{
    ScopedRawSettings off(AllOff());
    PreviewModeScope full(false);
    CExposureSeries series;
    LoadBracket(series, Bracket(), SFusionSettings::eINTEGRAL);
    ASSERT_EQ(series.Count(), 3);
    const std::vector<uint16_t> middle = Picture(series.Exposure(1)->m_pImage);
    EXPECT_LT(Measure(middle).skyCorrelation, 0.8) << "the clipped middle frame has no clouds";
    // The HDR-dynamics curve bends the sky's values and places the shadows on its own log scale: the
    // clouds must show, less strictly than in the fused picture, with whichever luminance weights the
    // program holds and across the slider's range. Before, the program's equal weights cut the blue sky
    // flat and left a correlation of 0.18.
    const struct {
        const char* name;
        test_support::Weights weights;
    } weightings[] = {{"equal", test_support::kProgramLuminanceWeights}, {"Rec. 709", test_support::kRec709LuminanceWeights}};
    for (const auto& w : weightings)
        for (const double dynamics : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << w.name << " weights, dynamics " << dynamics);
            test_support::LuminanceWeightsScope::Set(w.weights);
            series.m_Fusion.dynamics = float(dynamics);
            ASSERT_TRUE(series.CalculateHDR(true, true));
            const std::vector<uint16_t> merged = Picture(series.m_pImage);
            EXPECT_GE(Measure(merged).skyCorrelation, 0.8);
            // Upright: the sky at the top is the brightest part, the interior at the lower left the darkest.
            EXPECT_GT(Luminance(merged, kW / 2, 20), Luminance(merged, 60, kH - 60));
        }
    FIBITMAP* radiance = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    ASSERT_TRUE(series.MergeRadiance(radiance));
    // Bottom-up scan lines: line kH - 1 is the sky; the sky's radiance lies above the wall's.
    const auto* sky = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(radiance, kH - 1 - 20));
    const auto* wall = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(radiance, kH - 1 - kH / 2));
    EXPECT_GT(sky[kW / 2].green, 4.0f * wall[kW - 80].green);
    FreeImage_Unload(radiance);
}

// The bracket with its two other frames moved by (-4, -2) and (+7, +3) against the master, loaded with
// the shift step of the alignment on, merges into the picture of the unmoved bracket: the alignment puts
// every frame back exactly, so the sharp edges of the strips, patches and chequer coincide. Away from
// the frame's border, whose uncovered columns and rows repeat the edge, no pixel differs by more than
// 2 % of the range; one pixel of misalignment leaves steps of a quarter of the range at those edges.
TEST_F(SeriesBracket, AShiftedBracketIsAlignedIntoThePictureOfTheUnshiftedOne)
{
    SRawDevelopmentSettings settings = AllOff();
    settings.alignmentGroup = true;
    settings.alignDisplacement = true;
    ScopedRawSettings on(settings);
    PreviewModeScope full(false);
    CExposureSeries still;
    LoadBracket(still, Bracket());
    ASSERT_EQ(still.Count(), 3);
    int master = -1;
    for (int k = 0; k < 3; ++k)
        if (still.Exposure(k)->m_bMaster) master = k;
    ASSERT_GE(master, 0);
    // The files are written darkest first, as the series sorts them.
    const int moves[2][2] = {{7, 3}, {-4, -2}};
    int shifts[3][2] = {};
    for (int k = 0, m = 0; k < 3; ++k)
        if (k != master) shifts[k][0] = moves[m][0], shifts[k][1] = moves[m][1], ++m;
    static QTemporaryDir dir;
    const QStringList moved = bracket_test::WriteRadianceBracket(dir.path(), "moved", kW, kH, false, shifts);
    ASSERT_EQ(moved.size(), 3);
    CExposureSeries shifted;
    LoadBracket(shifted, moved);
    ASSERT_EQ(shifted.Count(), 3);
    const std::vector<uint16_t> a = Picture(still.m_pImage), b = Picture(shifted.m_pImage);
    constexpr int kMargin = 24;
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = kMargin; y < kH - kMargin; ++y)
        for (int x = kMargin; x < kW - kMargin; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * kW + size_t(x)) * 3 + size_t(c);
                const int d = std::abs(int(a[i]) - int(b[i]));
                if (d > worst) worst = d, worstX = x, worstY = y;
            }
    EXPECT_LE(worst, int(0.02 * 65535)) << "at " << worstX << "," << worstY;
}

TEST_F(SeriesBracket, TwoGoodFilesAndABrokenOneMergeTheTwoAndNameTheThird)
{
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.tif");
    {
        QFile in(Bracket()[2]);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.read(300));  // the header and no pixels
    }
    MessageRecorder messages;
    CExposureSeries series;
    LoadBracket(series, {Bracket()[0], Bracket()[1], broken});
    EXPECT_EQ(series.Count(), 2);
    EXPECT_GE(messages.CountContaining("broken.tif: "), 1);
    EXPECT_EQ(messages.CountContaining("2 von 3 Bildern wurden fusioniert."), 1);
    EXPECT_EQ(messages.CountContaining("HDR-Berechnung abgeschlossen"), 0);
}

TEST_F(SeriesBracket, EveryMergeInputOfEveryExposureReMerges)
{
    ScopedRawSettings off(AllOff());
    PreviewModeScope full(false);
    CExposureSeries series;
    LoadBracket(series, Bracket());
    ASSERT_EQ(series.Count(), 3);
    const std::vector<uint16_t> before = Picture(series.m_pImage);
    struct {
        const char* change;
        std::function<void()> apply;
        bool pictureChanges;
    } cases[] = {
        {"nothing", [] {}, false},
        {"global weight of the bright frame", [&] { series.Exposure(2)->m_fGlobalWeight = 0.05f; }, true},
        {"Active flag of the dark frame", [&] { series.Exposure(0)->m_bActive = false; }, true},
        {"operator", [&] { series.m_strHDRKernelName = QStringLiteral("MP_calcPixelHDRaverage"); }, true},
        {"day-night slider", [&] { series.m_HDRParameters[3][0] = 0.9f; }, true},
        {"fusion", [&] { series.m_Fusion.fusion = SFusionSettings::eINTEGRAL; }, true},
    };
    for (const auto& c : cases) {
        SetDefaultMerge(series);
        for (int k = 0; k < 3; ++k) series.Exposure(k)->m_fGlobalWeight = 0.5f, series.Exposure(k)->m_bActive = true;
        ASSERT_TRUE(series.CalculateHDR(true, true));
        series.ResetMergeData();
        c.apply();
        EXPECT_EQ(series.CalculateHDR(false, true), c.pictureChanges) << c.change;
        EXPECT_EQ(Picture(series.m_pImage) != before, c.pictureChanges) << c.change;
    }
}

TEST_F(SeriesBracket, SaveAndOpenGiveTheSamePictureBack)
{
    ScopedRawSettings off(AllOff());
    PreviewModeScope full(false);
    QTemporaryDir dir;
    const QString ini = dir.filePath("project.ini");
    std::vector<uint16_t> saved;
    {
        CExposureSeries series;
        LoadBracket(series, Bracket(), SFusionSettings::eINTEGRAL);
        ASSERT_EQ(series.Count(), 3);
        QSettings settings(ini, QSettings::IniFormat);
        series.SaveProject(&settings, dir.path());
        // The picture of the frames as saved (a compressed project stores them coded).
        ASSERT_TRUE(series.CalculateHDR(true, true));
        saved = Picture(series.m_pImage);
    }
    CExposureSeries opened;
    QSettings settings(ini, QSettings::IniFormat);
    opened.LoadProject(&settings, dir.path());
    ASSERT_EQ(opened.Count(), 3);
    EXPECT_EQ(opened.m_Fusion.fusion, SFusionSettings::eINTEGRAL);
    SetDefaultMerge(opened, opened.m_Fusion.fusion);
    ASSERT_TRUE(opened.CalculateHDR(true, true));
    const std::vector<uint16_t> back = Picture(opened.m_pImage);
    int worst = 0;
    for (size_t i = 0; i < back.size(); ++i) worst = std::max(worst, std::abs(int(back[i]) - int(saved[i])));
    EXPECT_LE(worst, 1);
}

TEST_F(SeriesBracket, WeightMapsAreWrittenBeforeAnythingReadsThem)
{
    ScopedRawSettings off(AllOff());
    PreviewModeScope full(false);
    // A lone exposure carries the whole weight from its development on.
    {
        CExposureSeries series;
        SExp request{"a.tif", MakeBitmap24(kW, kH), -1.0f};
        ASSERT_TRUE(series.AddImage(request));
        const CExposure* e = series.Exposure(0);
        EXPECT_TRUE(std::all_of(e->m_pWeightMap, e->m_pWeightMap + size_t(kW) * kH, [](uint16_t w) { return w == 65535; }));
        EXPECT_TRUE(std::all_of(e->m_pPreviewWeightMap,
                                e->m_pPreviewWeightMap + size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight,
                                [](uint16_t w) { return w == 65535; }));
    }
    // After a merge of the bracket each map holds its frame's share: the shares of a pixel make 65535.
    CExposureSeries series;
    LoadBracket(series, Bracket());
    ASSERT_EQ(series.Count(), 3);
    int unequal = 0;
    for (size_t i = 0; i < size_t(kW) * kH; ++i) {
        const int sum = series.Exposure(0)->m_pWeightMap[i] + series.Exposure(1)->m_pWeightMap[i] +
                        series.Exposure(2)->m_pWeightMap[i];
        unequal += sum != 65535 ? 1 : 0;
    }
    EXPECT_EQ(unequal, 0);
    // The dark frame gets most of the sky, the bright frame most of the interior.
    const size_t sky = size_t(20) * kW + kW / 2, interior = size_t(kH - 60) * kW + 60;
    EXPECT_GT(series.Exposure(0)->m_pWeightMap[sky], series.Exposure(2)->m_pWeightMap[sky]);
    EXPECT_GT(series.Exposure(2)->m_pWeightMap[interior], series.Exposure(0)->m_pWeightMap[interior]);
}

TEST_F(SeriesBracket, WithDeGhostingAMovingObjectAppearsOnceAtTheMastersPlace)
{
    PreviewModeScope full(false);
    // The square stands at x = 310, 400 and 490 (rows 210..269) in the dark, middle and bright frame, on
    // wall strips that do not change from row to row: it shows as a step between its inside and the wall
    // just above and below it.
    auto step = [](const std::vector<uint16_t>& p, int x0) {
        double inside = 0, outside = 0;
        for (int x = x0 + 10; x < x0 + 50; ++x) {
            for (int y = 220; y < 260; ++y) inside += Luminance(p, x, y) / 1600.0;
            for (int y = 190; y < 205; ++y) outside += (Luminance(p, x, y) + Luminance(p, x, y + 85)) / 1200.0;
        }
        return inside - outside;
    };
    for (bool deGhosting : {true, false}) {
        SRawDevelopmentSettings s = AllOff();
        s.deGhostGroup = deGhosting;
        s.deGhostLocal = false;  // the three-level bitmaps against each frame's own percentiles
        ScopedRawSettings settings(s);
        MessageRecorder messages;
        CExposureSeries series;
        LoadBracket(series, Bracket(true));
        ASSERT_EQ(series.Count(), 3);
        ASSERT_EQ(series.Master(), series.Exposure(1)) << "the middle frame is the master";
        // Each side frame names the area the de-ghosting found in it.
        EXPECT_EQ(messages.CountContaining(QStringLiteral(": Geisterbildbereich ")), deGhosting ? 2 : 0);
        const std::vector<uint16_t> merged = Picture(series.m_pImage);
        const double ghosts = std::max(std::fabs(step(merged, 310)), std::fabs(step(merged, 490)));
        if (deGhosting) {
            EXPECT_GT(step(merged, 400), 0.2) << "the object at the master's place";
            EXPECT_LT(ghosts, 0.05) << "no ghost where the other frames had it";
        } else {
            EXPECT_GT(ghosts, 0.05) << "without de-ghosting the other frames leave their copies";
        }
    }
}
