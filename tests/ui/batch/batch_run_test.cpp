// The batch run on its own: names that stay inside the target and never overwrite, the status lines
// with the remaining time, the entries handled from the last to the first, the stop, vanished files,
// and results that read back at full size (32-bit ones as float).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/settings.h"
#include "engine/core/tables.h"
#include "gui/base/progress_report.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/luminance_weights.h"
#include "tests/model/bracket_files.h"
#include "ui/batch/batch_run.h"

namespace {

// Drives the batch thread with records built by hand, without the batch window. A test asks Record
// for the common settings, adds its entries, moves the record into a thread and lets Run wait for
// the end; after that it reads the written file names, the posted texts and the files in the
// target folder. The naming tests call the static helpers and need no fixture. Batch mode, preview
// mode, the luminance weights and the progress receiver are process-wide, so whoever changes one
// of them here has to think of the tests that follow.
struct BatchRunTest : ::testing::Test {
    // The lookup tables are filled once before the first test of the suite, since later tests can
    // share them.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no run starts without both folders;
        // TearDown still runs.
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(target.isValid());
        MP_UI_SetBatchMode(1);
        // The runs start with preview mode on. The checks for 600 x 500 results therefore also
        // show that the run writes at full size whatever the mode was before.
        SetPreviewMode(true);
    }
    void TearDown() override
    {
        MP_UI_SetBatchMode(0);
        FreeWorkBuffers();
    }

    // Fills in everything but the entries, which each test adds. A 32-bit record keeps an empty
    // preset pointer, the others get a default one.
    SBatchRunRecord Record(bool hdr32, const QString& extension)
    {
        SBatchRunRecord record;
        record.targetFolder = target.path();
        record.extension = extension;
        record.hdr32 = hdr32;
        // The reference merge in the radiance test names the same kernel; change both together or
        // the two results can no longer be compared.
        record.kernelName = QStringLiteral("MP_calcPixelHDRaverage");
        if (!hdr32) record.preset = std::make_shared<CPostProcessing>();
        // The batch window hands the run the engine's weights, which the run sets for every series.
        std::copy(test_support::kProgramLuminanceWeights.begin(), test_support::kProgramLuminanceWeights.end(),
                  record.luminanceWeights);
        return record;
    }

    // Runs the thread to its end; the texts it posted.
    QStringList Run(HDRBatchProcessThread& thread)
    {
        QStringList texts;
        // The direct connection runs the lambda in the thread that emits. A queued one would need
        // an event loop in the receiver's thread, and none runs here while the test waits. The
        // plain list needs no lock because it is read after wait() has returned.
        QObject::connect(&thread, &HDRBatchProcessThread::posted, &thread, [&texts](const QString& t, int) { texts << t; },
                         Qt::DirectConnection);
        thread.start();
        // EXPECT rather than ASSERT, because the fatal form needs a function that returns void.
        // The limit of 60 s turns a hanging run into a failure.
        EXPECT_TRUE(thread.wait(60000));
        return texts;
    }

    // Inputs and results live in separate folders, so a count of the files in the target holds
    // results and nothing from the brackets.
    QTemporaryDir source;
    QTemporaryDir target;
    // The run leaves its record's weights in the engine; the weights before come back after the test.
    test_support::LuminanceWeightsScope weights;
};

}  // namespace

TEST(BatchRunNames, TitlesBecomeSafeNamesInsideTheTarget)
{
    // Separators, control and wildcard characters turn into one underscore each and leading dots
    // go: "..\..\etc" gives "_.._etc", and the four characters after "bell" give four underscores.
    // A title with nothing left, such as ".." or an empty one, becomes "_". A title of 300
    // characters is cut to 200.
    const struct {
        QString title;
        QString name;
    } cases[] = {
        {QStringLiteral("Serie"), QStringLiteral("Serie")},
        {QStringLiteral("a/b"), QStringLiteral("a_b")},
        {QStringLiteral("..\\..\\etc"), QStringLiteral("_.._etc")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral("bell\x07:?*"), QStringLiteral("bell____")},
        {QString(300, QLatin1Char('x')), QString(200, QLatin1Char('x'))},
    };
    for (const auto& c : cases) EXPECT_EQ(batch_run::SafeFileName(c.title), c.name) << c.title.toStdString();
}

TEST(BatchRunNames, ExistingFilesAreNeverWrittenOver)
{
    QTemporaryDir dir;
    EXPECT_EQ(batch_run::FreeOutputPath(dir.path(), "Serie", ".jpg"), dir.filePath("Serie.jpg"));
    // Empty files are enough, as a name counts as taken once the file exists. With the plain name
    // and "_0" gone, the next free one is "_1".
    for (const char* name : {"Serie.jpg", "Serie_0.jpg"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(batch_run::FreeOutputPath(dir.path(), "Serie", ".jpg"), dir.filePath("Serie_1.jpg"));
    // The extension belongs to the name that is checked, so Serie.jpg does not block Serie.hdr.
    EXPECT_EQ(batch_run::FreeOutputPath(dir.path(), "Serie", ".hdr"), dir.filePath("Serie.hdr"));
}

TEST(BatchRunNames, RemainingTime)
{
    // The times are in milliseconds. 270000 ms are 4 x 60 + 30 s; 61000 ms use the singular for
    // both units; 60000 ms drop the seconds but keep the blank after "Minute"; 999 ms hold no
    // whole second and give an empty text.
    const struct {
        double ms;
        const char* text;
    } cases[] = {
        {270000.0, " - geschätze Restzeit: 4 Minuten 30 Sekunden"},
        {60000.0, " - geschätze Restzeit: 1 Minute "},
        {61000.0, " - geschätze Restzeit: 1 Minute 1 Sekunde"},
        {5000.0, " - geschätze Restzeit: 5 Sekunden"},
        {999.0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(batch_run::RemainingTimeText(c.ms), QString::fromUtf8(c.text)) << c.ms;
    // The first of four took 90 s: three more take 270 s. After the last no estimate follows.
    EXPECT_EQ(batch_run::StatusLine(1, 4, 90000.0), QString::fromUtf8("1/4 abgeschlossen - geschätze Restzeit: 4 Minuten 30 Sekunden"));
    EXPECT_EQ(batch_run::StatusLine(4, 4, 360000.0), QStringLiteral("4/4 abgeschlossen"));
}

TEST_F(BatchRunTest, CheckedSeriesAreMergedFinishedAndWrittenFromTheLastEntry)
{
    const QStringList bracket = bracket_test::WriteBracket(source.path(), "b", ".png");
    const QString single = source.filePath("single.jpg");
    ASSERT_EQ(bracket.size(), 3);
    ASSERT_TRUE(bracket_test::WriteExposure(single, 600, 500, 1.0));
    SBatchRunRecord record = Record(false, ".png");
    // Entries 0, 2 and 4 are checked. Their titles cover a separator, a name made of dots and a
    // name that already exists in the target.
    record.entries = {{true, "a/b", {single}},
                      {false, "skipped", {single}},
                      {true, "..", bracket},
                      {false, "skipped", {single}},
                      {true, "Serie", bracket}};
    { QFile f(target.filePath("Serie.png")); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    // The thread takes the record over by move, so the test must not read the record from here on.
    HDRBatchProcessThread thread(std::move(record));
    QList<quint32> handled;
    QObject::connect(&thread, &HDRBatchProcessThread::removeBatchExposure, &thread,
                     [&handled](quint32 i) { handled << i; }, Qt::DirectConnection);
    const QStringList texts = Run(thread);
    // The signal comes for unchecked entries as well, hence five indexes, while the status lines
    // count just the three checked ones.
    EXPECT_EQ(handled, QList<quint32>({4, 3, 2, 1, 0}));
    QStringList status;
    // Four characters keep "1/3 " and cut off the remaining time, which depends on the speed of
    // the machine.
    for (const QString& t : texts)
        if (t.contains("abgeschlossen")) status << t.left(4);
    EXPECT_EQ(status, QStringList({"1/3 ", "2/3 ", "3/3 "}));
    // The order follows the handling from the back: entry 4 finds Serie.png taken and gets "_0",
    // entry 2 turns ".." into "_", entry 0 turns "a/b" into "a_b".
    const QStringList expected = {target.filePath("Serie_0.png"), target.filePath("_.png"), target.filePath("a_b.png")};
    EXPECT_EQ(thread.writtenFiles(), expected);
    for (const QString& path : expected) {
        FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(bitmap, nullptr) << path.toStdString();
        EXPECT_EQ(FreeImage_GetWidth(bitmap), 600u);
        EXPECT_EQ(FreeImage_GetHeight(bitmap), 500u);
        FreeImage_Unload(bitmap);
    }
    // Three results and the empty Serie.png made beforehand.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 4) << "nothing outside the names above";
}

TEST_F(BatchRunTest, VanishedFilesAreReportedAndCountAsDone)
{
    SBatchRunRecord record = Record(false, ".jpg");
    // The path is never created, so loading has to fail. The entry still moves the count to 1/1,
    // which lets a run with failures reach its end.
    record.entries = {{true, "gone", {source.filePath("gone.jpg")}}};
    HDRBatchProcessThread thread(std::move(record));
    const QStringList texts = Run(thread);
    EXPECT_TRUE(texts.contains("Belichtungsreihe konnte nicht geladen werden."));
    EXPECT_TRUE(texts.contains("1/1 abgeschlossen"));
    EXPECT_TRUE(thread.writtenFiles().isEmpty());
}

TEST_F(BatchRunTest, StopInTheThirdOfTenStillSavesTheThird)
{
    const QString single = source.filePath("single.jpg");
    ASSERT_TRUE(bracket_test::WriteExposure(single, 600, 500, 1.0));
    SBatchRunRecord record = Record(false, ".jpg");
    for (int i = 0; i < 10; ++i) record.entries.push_back({true, QStringLiteral("s%1").arg(i), {single}});
    HDRBatchProcessThread thread(std::move(record));
    int started = 0;
    // Runs in the worker thread, so the stop is requested while the third series is just starting
    // and before the thread goes on. From the back the third is s7: s9, s8 and s7 get written, s6
    // and those before it do not.
    QObject::connect(&thread, &HDRBatchProcessThread::seriesStarted, &thread, [&](quint32) {
        if (++started == 3) thread.requestStop();
    }, Qt::DirectConnection);
    Run(thread);
    EXPECT_EQ(thread.writtenFiles(), QStringList({target.filePath("s9.jpg"), target.filePath("s8.jpg"), target.filePath("s7.jpg")}));
}

TEST_F(BatchRunTest, FloatResultsKeepExistingFilesAndReadBackAsFloat)
{
    const QStringList bracket = bracket_test::WriteBracket(source.path(), "b", ".tif");
    ASSERT_EQ(bracket.size(), 3);
    { QFile f(target.filePath("Serie.hdr")); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("keep"); }
    SBatchRunRecord record = Record(true, ".hdr");
    // Both entries share one title and Serie.hdr exists. The first gets "_0", and the second must
    // see that fresh result to get "_1".
    record.entries = {{true, "Serie", bracket}, {true, "Serie", bracket}};
    HDRBatchProcessThread thread(std::move(record));
    Run(thread);
    EXPECT_EQ(thread.writtenFiles(), QStringList({target.filePath("Serie_0.hdr"), target.filePath("Serie_1.hdr")}));
    // The name list alone would not show an overwritten file, so the old content is read back too.
    QFile kept(target.filePath("Serie.hdr"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    FIBITMAP* bitmap = FreeImage_Load(FIF_HDR, QFile::encodeName(target.filePath("Serie_0.hdr")).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    // FIT_RGBF means three floats a pixel; an 8-bit result would load as another type.
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 600u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 500u);
    FreeImage_Unload(bitmap);
}

TEST_F(BatchRunTest, TheThirtyTwoBitJobIsTheSeriesRadianceMerge)
{
    const QStringList bracket = bracket_test::WriteRadianceBracket(source.path(), "r");
    ASSERT_EQ(bracket.size(), 3);
    // PFM stores plain floats. The shared exponent of .hdr would round the values and make the
    // narrow tolerance below impossible.
    SBatchRunRecord record = Record(true, ".pfm");
    record.entries = {{true, "Serie", bracket}};
    HDRBatchProcessThread thread(std::move(record));
    Run(thread);
    ASSERT_EQ(thread.writtenFiles().size(), 1);
    FIBITMAP* written = LoadFiBitmapFromPath(FIF_PFM, thread.writtenFiles()[0], 0);
    ASSERT_NE(written, nullptr);
    // The same files merged by a series of their own at full size, as the 32-bit writer does.
    SetPreviewMode(false);
    CExposureSeries series;
    series.SetMergeSettings(QStringLiteral("MP_calcPixelHDRaverage"), nullptr, SFusionSettings());
    VecSExp requests;
    for (const QString& p : bracket) requests.push_back({p, nullptr, -1.0f});
    series.Load(requests);
    ASSERT_EQ(series.Count(), 3);
    FIBITMAP* merged = FreeImage_AllocateT(FIT_RGBF, 600, 500);
    ASSERT_TRUE(series.MergeRadiance(merged));
    // Gives later code the mode that SetUp had chosen.
    SetPreviewMode(true);
    // Holds the largest difference of the green channel over all 300000 pixels, so a single wrong
    // pixel fails the test.
    float worst = 0.0f;
    for (int y = 0; y < 500; ++y) {
        const auto* a = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(written, y));
        const auto* b = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(merged, y));
        for (int x = 0; x < 600; ++x) worst = std::max(worst, std::fabs(a[x].green - b[x].green));
    }
    EXPECT_LE(worst, 1e-6f);
    // Not a stretched frame: the sky, which the middle frame clips, lies well above the wall strips.
    const auto* sky = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(written, 500 - 1 - 20));
    const auto* wall = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(written, 500 - 1 - 250));
    EXPECT_GT(sky[300].green, 4.0f * wall[560].green);
    FreeImage_Unload(merged);
    FreeImage_Unload(written);
}

namespace {

// Every text the run and the model post to the progress, from any thread.
struct PostedTexts {
    // The receiver is built from plain functions that carry no object, so the texts and their lock
    // have to be static.
    static inline std::mutex mutex;
    static inline QStringList texts;
    static void Stage(int, bool) {}
    static void Title(const QString&) {}
    static void Add(const QString& text)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        texts << text;
    }
    static void Message(int, const QString& text, int, float) { Add(text); }
    static void Text(int, const QString& text, int) { Add(text); }
    static void Progress(int, float) {}
    // The order must match the fields of SProgressReceiver, as the functions are assigned by
    // position.
    SProgressReceiver receiver{Stage, Title, Message, Text, Progress};
    PostedTexts()
    {
        // The static list outlives each object. It is emptied before the receiver is set, so a
        // case sees no text of the case before.
        texts.clear();
        SetProgressReceiver(&receiver);
    }
    // Takes the receiver out before the member it points to is destroyed.
    ~PostedTexts() { SetProgressReceiver(nullptr); }
    // Reads without the lock; call it after the run has ended.
    QStringList Containing(const char* part) const { return texts.filter(QString::fromUtf8(part)); }
};

}  // namespace

// Before: a bracket that merged and was written still posted "could not be merged / not enough memory",
// a failed load was followed by "Zu wenig Arbeitsspeicher" whatever its cause, and a frame under 500
// pixels a side was left out without a word.
TEST_F(BatchRunTest, TheRunPostsWhatHappenedAndNothingElse)
{
    const QStringList bracket = bracket_test::WriteBracket(source.path(), "b", ".png");
    ASSERT_EQ(bracket.size(), 3);
    const QString small = source.filePath("small.png");
    ASSERT_TRUE(bracket_test::WriteExposure(small, 400, 300, 1.0));
    const struct {
        const char* what;
        bool hdr32;
        QStringList files;
        // Either 0 or 1, since each case has one entry; the number of failed entries is then 1
        // minus this.
        int written;
        QStringList posted;  // each must be among the texts
    } cases[] = {
        {"a bracket that merges", false, bracket, 1, {"HDR-Berechnung abgeschlossen"}},
        {"a bracket that merges, 32 bits", true, bracket, 1, {}},
        {"a frame under 500 pixels", false, {small},
         0, {"small.png: Das Bild ist kleiner als 500 Pixel (400 x 300).", "Belichtungsreihe konnte nicht geladen werden."}},
        {"a vanished file, 32 bits", true, {source.filePath("gone.png")}, 0,
         {"gone.png: Datei konnte nicht geladen werden.", "Belichtungsreihe konnte nicht geladen werden."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the thread and therefore destroyed after it, so the receiver stays valid
        // as long as the thread object lives.
        PostedTexts log;
        SBatchRunRecord record = Record(c.hdr32, c.hdr32 ? ".hdr" : ".png");
        record.entries = {{true, "Serie", c.files}};
        HDRBatchProcessThread thread(std::move(record));
        Run(thread);
        EXPECT_EQ(thread.writtenFiles().size(), c.written);
        EXPECT_EQ(thread.failedEntries().size(), 1 - c.written) << thread.failedEntries().join('\n').toStdString();
        const QString all = PostedTexts::texts.join('\n');
        for (const QString& text : c.posted) EXPECT_TRUE(PostedTexts::texts.contains(text)) << text.toStdString() << "\n" << all.toStdString();
        // Neither the memory text nor the merge text may appear in any case, also not in those
        // where loading fails for another reason.
        EXPECT_TRUE(log.Containing("Arbeitsspeicher").isEmpty()) << all.toStdString();
        EXPECT_TRUE(log.Containing("nicht fusioniert").isEmpty()) << all.toStdString();
        // A failed entry starts with the title of its series, which tells the user which one it
        // was.
        if (c.written == 0) EXPECT_TRUE(thread.failedEntries()[0].startsWith("Serie: ")) << all.toStdString();
    }
}
