// The batch load of a series: every file of a bracket becomes an exposure and the series merges them,
// at the size the preview mode chooses; the merged full-size image goes again in preview mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/core/settings.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// The tests write small brackets to a temporary folder, load them as one series in batch mode and
// check which exposures and merged images remain. Batch and preview mode are global, so this scope
// switches batch mode on and, when it ends, switches both off, even after a failed assertion. A
// test sets preview mode after opening the scope, then turns paths into requests and hands them to
// Load.
struct BatchModeScope {
    BatchModeScope() { MP_UI_SetBatchMode(1); }
    ~BatchModeScope()
    {
        MP_UI_SetBatchMode(0);
        SetPreviewMode(false);
    }
};

VecSExp Requests(const QStringList& paths)
{
    // The requests carry a path and no bitmap, so Load has to read the files itself.
    VecSExp requests;
    for (const QString& p : paths) requests.push_back({p, nullptr, -1.0f});
    return requests;
}

// Loading orders the frames and picks the master by their luminance: the program's own weights.
class SeriesBatchLoad : public ::testing::Test {
    test_support::LuminanceWeightsScope m_Weights;
};

}  // namespace

TEST_F(SeriesBatchLoad, EveryFileOfTheBracketIsMergedAtTheChosenSize)
{
    ScopedRawSettings off(AllOff());
    // All three brackets share this folder; their endings keep the names apart.
    QTemporaryDir dir;
    struct Case {
        const char* ending;
        bool preview;
    };
    for (const Case& c : {Case{".jpg", false}, Case{".tif", true}, Case{".png", false}}) {
        SCOPED_TRACE(c.ending);
        const QStringList files = bracket_test::WriteBracket(dir.path(), QStringLiteral("b"), QLatin1String(c.ending));
        ASSERT_EQ(files.size(), 3);
        // Opened anew in each pass, so the preview mode of the .tif case is off again before the
        // .png case.
        BatchModeScope batch;
        SetPreviewMode(c.preview);
        VecSExp requests = Requests(files);
        CExposureSeries series;
        series.Load(requests);
        // Stops the test on a wrong count, because the next lines index the exposures 0 and 2.
        ASSERT_EQ(series.Count(), 3) << "the batch series keeps every exposure";
        EXPECT_LT(series.Exposure(0)->m_fAvgLuminance, series.Exposure(2)->m_fAvgLuminance);
        EXPECT_NE(series.Master(), nullptr);
        EXPECT_EQ(series.m_iWidth, 600);
        EXPECT_EQ(series.m_iHeight, 500);
        EXPECT_NE(series.m_pPreview, nullptr);
        EXPECT_EQ(series.m_pImage != nullptr, !c.preview) << "a full-size merge only outside preview mode";
        // No request holds a bitmap after the load, so the caller has none to unload.
        for (const SExp& r : requests) EXPECT_EQ(r.bitmap, nullptr);
    }
}

TEST_F(SeriesBatchLoad, MissingAndForeignSizedFilesAreLeftOut)
{
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    QStringList files = bracket_test::WriteBracket(dir.path(), QStringLiteral("b"), QStringLiteral(".png"));
    ASSERT_EQ(files.size(), 3);
    const QString other = dir.filePath(QStringLiteral("other.png"));
    // 640 against 600 pixels wide at the same height: a difference in one dimension is enough to
    // leave the file out.
    ASSERT_TRUE(bracket_test::WriteExposure(other, 640, 500, 1.0));
    BatchModeScope batch;
    VecSExp requests = Requests({files[0], dir.filePath(QStringLiteral("gone.png")), other, files[2]});
    CExposureSeries series;
    series.Load(requests);
    ASSERT_EQ(series.Count(), 2);
    EXPECT_EQ(series.m_iWidth, 600);

    VecSExp vanished = Requests({dir.filePath(QStringLiteral("gone.png"))});
    CExposureSeries empty;
    // With no readable file the load ends with an empty series and does not fail.
    empty.Load(vanished);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.m_pPreview, nullptr) << "nothing merged";
}

TEST_F(SeriesBatchLoad, FreeFullBufferActsOnlyInPreviewMode)
{
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    const QStringList files = bracket_test::WriteBracket(dir.path(), QStringLiteral("b"), QStringLiteral(".png"));
    BatchModeScope batch;
    VecSExp requests = Requests(files);
    CExposureSeries series;
    series.Load(requests);
    ASSERT_NE(series.m_pImage, nullptr);
    // The same call is made twice and only the mode in between differs. The preview image survives
    // the second one.
    series.FreeFullBuffer();
    EXPECT_NE(series.m_pImage, nullptr) << "outside preview mode the full image stays";
    SetPreviewMode(true);
    series.FreeFullBuffer();
    EXPECT_EQ(series.m_pImage, nullptr);
    EXPECT_NE(series.m_pPreview, nullptr);
}

TEST_F(SeriesBatchLoad, AFourthExposureJoinsAndEveryLeftOutFileIsNamed)
{
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    QStringList files = bracket_test::WriteBracket(dir.path(), QStringLiteral("b"), QStringLiteral(".png"));
    ASSERT_EQ(files.size(), 3);
    const QString fourth = dir.filePath(QStringLiteral("fourth.png"));
    const QString other = dir.filePath(QStringLiteral("other.png"));
    ASSERT_TRUE(bracket_test::WriteExposure(fourth, 600, 500, 2.0));
    ASSERT_TRUE(bracket_test::WriteExposure(other, 640, 500, 1.0));
    BatchModeScope batch;
    // Has to exist before the load, or the messages would be missed.
    MessageRecorder messages;
    // Six requests, of which one has another size and one is missing: four are merged and two
    // count as dropped.
    VecSExp requests = Requests({files[0], files[1], other, files[2], dir.filePath(QStringLiteral("gone.png")), fourth});
    CExposureSeries series;
    series.Load(requests);
    EXPECT_EQ(series.Count(), 4) << "mended: a fourth exposure was dropped";
    EXPECT_EQ(series.DroppedCount(), 2);
    // The text must match the program's message letter for letter, spelling included.
    EXPECT_EQ(messages.CountContaining("other.png: Die geladene Bilddatei hat nicht die passene Auflösung."), 1);
    EXPECT_EQ(messages.CountContaining("gone.png: Datei konnte nicht geladen werden."), 1);
    EXPECT_EQ(messages.CountContaining("4 von 6 Bildern wurden fusioniert."), 1);
}
