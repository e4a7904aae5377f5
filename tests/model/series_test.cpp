// Exposure series: adding images, the master choice, names, the load reserve, the project registry, the
// merge snapshot and passes, loading from files and the mended out-of-memory merge.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "model/bitmap_rescale.h"
#include "model/loading/bitmap_convert.h"
#include "model/project.h"
#include "model/raw_module_data.h"
#include "model/series.h"
#include "platform/memory.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// A series with one developed exposure of the size.
std::unique_ptr<CExposureSeries> SeriesWithImage(int width, int height)
{
    // The settings object ends with this function, so it covers the adding only. A test that needs
    // the same settings for later steps holds an object of its own.
    ScopedRawSettings off(AllOff());
    auto series = std::make_unique<CExposureSeries>();
    SExp request{"/photos/IMG_1234.tif", MakeBitmap24(width, height), -1.0f};
    // The checks in this helper don't stop it: if the image is refused, the caller still gets a
    // series, an empty one, and goes on with it.
    EXPECT_TRUE(series->AddImage(request));
    EXPECT_EQ(series->Count(), 1);
    return series;
}

// A bare exposure with the fields the list operations read.
CExposure* Bare(float luminance, const QString& name = QString())
{
    // Tests push the result straight into m_Exposures. That goes round AddImage with its size and
    // limit checks, so the exposure needs no picture, and a list test can set exactly the
    // luminance and name it is about.
    auto* e = new CExposure();
    e->m_fAvgLuminance = luminance;
    e->m_strFileName = name;
    return e;
}

// Returns whether the file was written; the bitmap is freed in both cases. FreeImage_Save takes a
// narrow path, hence encodeName, whose temporary array lives until the call has ended.
bool WritePng(const QString& path, int width, int height)
{
    FIBITMAP* bitmap = MakeBitmap24(width, height);
    const bool ok = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), PNG_Z_BEST_SPEED);
    FreeImage_Unload(bitmap);
    return ok;
}

// Sets the preview mode for one scope. The member initialiser of saved runs before the
// constructor's body, so it holds the mode from before the change. The destructor brings that mode
// back even when a failed ASSERT leaves the test early; without it the mode would leak into the
// tests that follow.
struct PreviewModeScope {
    bool saved = PreviewMode();
    explicit PreviewModeScope(bool on) { SetPreviewMode(on); }
    ~PreviewModeScope() { SetPreviewMode(saved); }
};

}  // namespace

// The first image fixes the size of the series at 600 x 500. An image of 640 x 500 differs in its
// width alone and is refused all the same.
TEST(ExposureSeries, ImagesOfTheSeriesSizeJoinAndAnotherSizeIsNamed)
{
    RecordingRunner runner;
    auto series = SeriesWithImage(600, 500);
    CExposure* first = series->Exposure(0);
    MessageRecorder messages;
    SExp second{"b.tif", MakeBitmap24(600, 500), -1.0f};
    EXPECT_TRUE(series->AddImage(second));
    EXPECT_EQ(second.bitmap, nullptr);  // the exposure took it
    SExp other{"c.tif", MakeBitmap24(640, 500), -1.0f};
    EXPECT_FALSE(series->AddImage(other));
    FreeImage_Unload(other.bitmap);  // refused before anything took it
    ASSERT_EQ(series->Count(), 2);
    // The same pointer at index 0 shows that adding neither replaced nor moved the first exposure.
    EXPECT_EQ(series->Exposure(0), first);
    EXPECT_EQ(series->Exposure(1)->GetFileName(), "b.tif");
    EXPECT_EQ(messages.CountContaining("c.tif: Die geladene Bilddatei hat nicht die passene Auflösung."), 1);
    // A wrong size must not be reported as a full series: the two refusals have their own
    // messages.
    EXPECT_EQ(messages.CountContaining("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 0);
}

// The series takes 64 loaded images on each road in (developed images and batch exposures); the 65th
// stays out, and the log names it and the limit.
TEST(ExposureSeries, SixtyFifthImageIsRefusedWithTheLimitNamed)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    const int limit = CExposureSeries::kMaxExposures;
    // The expected message further down has the number 64 written out, so a changed limit stops
    // the test here first.
    ASSERT_EQ(limit, 64);
    // Pads the number to three digits: 7 gives IMG_007.tif and 64 gives IMG_064.tif.
    auto name = [](int i) { return QString("IMG_%1.tif").arg(i, 3, 10, QLatin1Char('0')); };
    auto developed = [&](CExposureSeries& series, int i) {
        SExp request{"/photos/" + name(i), MakeBitmap24(500, 500), -1.0f};
        const bool joined = series.AddImage(request);
        // A bitmap still in the request was not taken by an exposure and belongs to this function.
        // After a successful add the pointer is null and nothing is freed.
        if (request.bitmap != nullptr) FreeImage_Unload(request.bitmap);
        return joined;
    };
    auto batch = [&](CExposureSeries& series, int i) {
        auto* e = new CExposureBatch();
        e->m_strFileName = name(i);
        e->m_fAvgLuminance = float(i) / 100.0f;
        const bool joined = series.AddBatchExposure(e);
        // The series owns the exposure only once it has accepted it; a refused one has to be
        // deleted here.
        if (!joined) delete e;
        return joined;
    };
    // The two lambdas have different types, and a braced list needs a single one, so both are
    // wrapped in std::function. Each road then runs the same steps on a fresh series.
    for (auto add : {std::function<bool(CExposureSeries&, int)>(developed),
                     std::function<bool(CExposureSeries&, int)>(batch)}) {
        CExposureSeries series;
        MessageRecorder messages;
        for (int i = 0; i < limit; ++i) ASSERT_TRUE(add(series, i)) << i;
        EXPECT_EQ(series.Count(), limit);
        EXPECT_EQ(messages.CountContaining("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 0);
        // Indices 0 to 63 filled the series, so index 64 is the 65th image. The count after it
        // shows that a refusal leaves the list unchanged.
        EXPECT_FALSE(add(series, limit));
        EXPECT_EQ(series.Count(), limit);
        EXPECT_EQ(messages.CountContaining(name(limit) + ": Die maximale Anzahl ladbarer Bilddateien ist erreicht. (64)"),
                  1);
    }
}

// The lower bound holds for each side by itself: 499 on either side is refused even with 2000 on
// the other, while 500 x 500 is just large enough.
TEST(ExposureSeries, FirstImageBelow500IsRefused)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    struct {
        int w, h, count;
    } cases[] = {{499, 2000, 0}, {2000, 499, 0}, {500, 500, 1}};
    for (const auto& c : cases) {
        CExposureSeries series;
        MessageRecorder messages;
        SExp request{"small.tif", MakeBitmap24(c.w, c.h), -1.0f};
        series.AddImage(request);
        if (request.bitmap != nullptr) FreeImage_Unload(request.bitmap);
        EXPECT_EQ(series.Count(), c.count) << c.w << "x" << c.h;
        // A refused image gives count 0 and so one message; an accepted one gives count 1 and
        // none.
        EXPECT_EQ(messages.CountContaining("small.tif: Die geladene Bilddatei hat eine zu geringe Auflösung."),
                  1 - c.count);
    }
}

// The choice is not simply the luminance nearest to 0.5. In the third case 0.95 is 0.45 away and
// 0.02 is 0.48 away, yet 0.02 becomes the master. The second case shows that a lone exposure is
// taken even at 0.95, so a series with images has a master.
TEST(ExposureSeries, MasterChoice)
{
    struct {
        std::vector<float> luminances;
        int master;
    } cases[] = {{{0.05f, 0.3f, 0.8f}, 1}, {{0.95f}, 0}, {{0.01f, 0.02f, 0.95f}, 1}};
    for (const auto& c : cases) {
        CExposureSeries series;
        // The luminances are listed in ascending order, so the expected index means the same in
        // the order of adding and in the order of brightness.
        for (float l : c.luminances) series.m_Exposures.push_back(Bare(l));
        series.UpdateMaster();
        ASSERT_NE(series.Master(), nullptr);
        EXPECT_EQ(series.Master(), series.Exposure(c.master)) << c.luminances.size() << " exposures";
        EXPECT_TRUE(series.Master()->m_bMaster);
    }
}

// One name only loses its ending. Numbered names give the lowest in full and then just the digits
// that differ, so 1236, 1234 and 1235 become IMG_1234_5_6 whatever their order in the list. Names
// with no common start are joined. The argument 30 does not cap the whole result: the third one
// has 81 characters.
TEST(ExposureSeries, CommonFileName)
{
    struct {
        std::vector<QString> names;
        QString expected;
    } cases[] = {{{"IMG_1234.CR2"}, "IMG_1234"},
                 {{"IMG_1236.tif", "IMG_1234.tif", "IMG_1235.tif"}, "IMG_1234_5_6"},
                 {{"holiday_at_the_lake_morning.tif", "sunset_over_the_hills_again.tif", "zebra_crossing_at_night.tif"},
                  "holiday_at_the_lake_morning_sunset_over_the_hills_again___zebra_crossing_at_night"}};
    for (const auto& c : cases) {
        CExposureSeries series;
        for (const QString& n : c.names) series.m_Exposures.push_back(Bare(0.5f, n));
        EXPECT_EQ(series.CommonFileName(30), c.expected);
    }
}

// A make that the model already starts with is not written twice, and its capitals are toned down:
// NIKON CORPORATION with NIKON D850 gives Nikon D850. An ISO of -1 leaves the ISO part out. The
// maker text also replaces the slash in Cam/One with an underscore; the description keeps it.
TEST(ExposureSeries, CameraDescriptionAndMakerText)
{
    struct {
        QString make, model;
        int iso;
        QString description, sanitised;
    } cases[] = {{"NIKON CORPORATION", "NIKON D850", 64, "Nikon D850 - ISO 64", "Nikon D850 - ISO 64"},
                 {"Canon", "Canon EOS 5D Mark IV", 100, "Canon EOS 5D Mark IV - ISO 100", "Canon EOS 5D Mark IV - ISO 100"},
                 {"Acme", "Cam/One", -1, "Acme Cam/One", "Acme Cam_One"}};
    for (const auto& c : cases) {
        CExposureSeries series;
        CExposure* e = Bare(0.5f, "a.tif");
        e->m_strMake = c.make;
        e->m_strModel = c.model;
        e->m_iISO = c.iso;
        // The flag is set by hand because UpdateMaster is not called in this test.
        e->m_bMaster = true;
        series.m_Exposures.push_back(e);
        EXPECT_EQ(series.CameraDescription(true), c.description);
        // This function is static and gets no series passed, so its answer depends on which series
        // is alive. It has to be asked inside the loop, before the series is destroyed.
        EXPECT_EQ(CExposureSeries::CameraMakerText(true), c.sanitised);
    }
    EXPECT_EQ(CExposureSeries::CameraMakerText(true), "Unknown");  // no series any more
}

// The release returns how many users are left: three acquired and one released gives 2. A release
// without a user stays at 0 and does not go negative, and the reserve is held exactly while the
// count is above zero.
TEST(ExposureSeries, ReleaseLoadReserve)
{
    struct {
        int users, result, left;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 2, 2}};
    for (const auto& c : cases) {
        CExposureSeries series;
        for (int i = 0; i < c.users; ++i) EXPECT_TRUE(series.AcquireLoadReserve());
        EXPECT_EQ(series.ReleaseLoadReserve(), c.result);
        EXPECT_EQ(series.LoadReserveUsers(), c.left);
        EXPECT_EQ(series.HoldsLoadReserve(), c.left > 0);
    }
}

// The series lives only inside its braces, so its destructor runs while batch mode is still on.
// The old mode comes back after that. A pointer left behind here would lead the static functions
// to a dead object.
TEST(ExposureSeries, DestroyedSeriesIsNoLongerCurrentInBatchModeEither)
{
    const int batch = MP_UI_GetBatchMode();
    MP_UI_SetBatchMode(1);
    { CExposureSeries series; }
    MP_UI_SetBatchMode(batch);
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
}

// With one exposure both 7 and -3 end at index 0. Preview mode is switched on so that the expected
// buffer is the preview picture. The file name comes back without its folder.
TEST(ExposureSeries, AccessorsClampTheIndex)
{
    RecordingRunner runner;
    auto series = SeriesWithImage(600, 500);
    PreviewModeScope preview(true);
    EXPECT_EQ(series->ExposureBuffer(7), series->Exposure(0)->m_pPreview);
    EXPECT_EQ(series->ExposureFileName(-3), "IMG_1234.tif");
}

// ---- Project registry

namespace {

// Writes down each call in a log shared with the test. It never calls Register when it is built,
// so the registration the test counts comes from the base class. The settings argument is ignored,
// which is why the test can pass a null pointer.
struct Participant : IProject {
    std::vector<int>* log;
    int id;
    Participant(std::vector<int>* l, int i) : log(l), id(i) {}
    void SaveProject(QSettings*, const QString&) override { log->push_back(id); }
    // A negative id in the log would show that the loading flag was not set while the participant
    // was being called.
    void LoadProject(QSettings*, const QString&) override { log->push_back(IsLoading() ? id : -id); }
    void RegisterAgain() { Register(); }
};

}  // namespace

TEST(ProjectRegistry, RegistrationWalksAndLoadingFlag)
{
    // Other participants may be registered already, so sizes are compared with this starting value
    // and not with zero.
    const size_t before = IProject::Registry().size();
    std::vector<int> log;
    {
        Participant a(&log, 1), b(&log, 2);
        // A second registration of the same object must not add an entry; otherwise the size would
        // be three above the start.
        a.RegisterAgain();
        EXPECT_EQ(IProject::Registry().size(), before + 2);
        IProject::SaveAll(nullptr, QString());
        IProject::LoadAll(nullptr, QString());
        EXPECT_FALSE(IProject::IsLoading());
    }
    // Both objects are destroyed by now, and the registry must hold neither: a later walk would
    // call into dead objects.
    EXPECT_EQ(IProject::Registry().size(), before);
    if (before == 0) {
        // The first pair comes from SaveAll and the second from LoadAll, both in the order of
        // registration. Positive ids in the second pair mean the flag was on during the walk.
        EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 2}));
    }
    // If the registry was empty at the start, this walk visits nobody, and the flag must still be
    // off afterwards.
    IProject::LoadAll(nullptr, QString());
    EXPECT_FALSE(IProject::IsLoading());
}

// ---- Merge

TEST(CalculateHDR, SnapshotDecidesWithoutForce)
{
    RecordingRunner runner;
    auto series = SeriesWithImage(600, 500);
    // Takes the present state as the snapshot that an unforced merge compares with. A call that
    // finds no difference returns false.
    series->ResetMergeData();
    EXPECT_FALSE(series->CalculateHDR(false, true));  // unchanged
    EXPECT_TRUE(series->CalculateHDR(false, true));   // the first call emptied the snapshot
    series->ResetMergeData();
    series->Exposure(0)->m_fGlobalWeight = 0.7f;
    EXPECT_TRUE(series->CalculateHDR(false, true));
    // The weight 0.7 becomes part of the new snapshot, so the parameter entry set next is the only
    // difference left to find.
    series->ResetMergeData();
    series->m_HDRParameters[3][7] = 1.0f;
    EXPECT_TRUE(series->PrepareMergeData(false));
}

// Sharpening runs once in both modes, and its width is the preview's. The full-size pass adds no
// run, so the two modes differ only in whether the full picture is checked.
TEST(CalculateHDR, PreviewModeOnePassFullModeBoth)
{
    struct {
        bool preview;
        size_t sharpened;
    } cases[] = {{true, 1}, {false, 1}};
    for (const auto& c : cases) {
        RecordingRunner runner;
        auto series = SeriesWithImage(1600, 1000);
        // The mode changes only after the series has been built, so both cases start from an image
        // added under the same mode.
        PreviewModeScope mode(c.preview);
        ASSERT_TRUE(series->CalculateHDR(true, true));
        ASSERT_EQ(runner.m_Runs.size(), c.sharpened);
        EXPECT_EQ(runner.m_Runs[0].name, "MP_calcPixelSharpen");
        EXPECT_EQ(runner.m_Runs[0].width, series->m_iPreviewWidth);
        EXPECT_FLOAT_EQ(runner.m_Runs[0].Control(0), 0.4f);
        EXPECT_FLOAT_EQ(runner.m_Runs[0].Control(2, 1), 100.0f);
        // Whichever passes were made, the merge must leave the mode as it found it.
        EXPECT_EQ(PreviewMode(), c.preview);
        const CExposure* e = series->Exposure(0);
        // A single exposure merges to itself byte for byte. Each pixel takes 6 bytes, three
        // samples of 16 bits.
        EXPECT_EQ(std::memcmp(series->m_pPreview, e->m_pPreview, size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 6), 0);
        if (!c.preview) {
            EXPECT_EQ(std::memcmp(series->m_pImage, e->m_pImage, size_t(e->m_iWidth) * e->m_iHeight * 6), 0);
        }
    }
}

TEST(CalculateHDR, FailedMergedBufferAllocationReturnsFalseAndTheProgramGoesOn)
{
    RecordingRunner runner;
    auto series = SeriesWithImage(600, 500);
    MessageRecorder messages;
    // Refuses just the allocations of 600 x 500 x 6 = 1800000 bytes, the size of the merged full
    // picture. The exposure's own picture is as large, so the hook goes in only after the image
    // has been added.
    SetAllocationFailureHook([](uint64_t bytes) { return bytes == uint64_t(600) * 500 * 6; });
    EXPECT_FALSE(series->CalculateHDR(true, true));
    // The hook outlives the test if it stays set. The check before this line is an EXPECT, so this
    // line is reached even when it fails.
    SetAllocationFailureHook(nullptr);
    EXPECT_EQ(series->Count(), 1);
    EXPECT_EQ(series->m_pImage, nullptr);
    EXPECT_EQ(messages.CountContaining("Es steht nicht genug Arbeitsspeicher zur Verfügung."), 1);
    // The flag has to go back to 0 on the failure path as well.
    EXPECT_EQ(MP_UI_GetCalculationRunning(), 0);
    EXPECT_TRUE(series->CalculateHDR(true, true));  // memory back: it merges
}

TEST(CalculateHDR, SameResultForOneAndEightThreads)
{
    std::vector<uint16_t> results[2];
    const int threads[2] = {1, 8};
    const int savedThreads = MP_UI_GetThreadCount();
    for (int k = 0; k < 2; ++k) {
        // Set before the image is added, so development and merge both run with this number of
        // threads.
        MP_UI_SetThreadCountForTests(threads[k]);
        SRawDevelopmentSettings s = AllOff();
        s.colorspaceGroup = true;  // a real operator on the default runner
        ScopedRawSettings scoped(s);
        CExposureSeries series;
        SExp request{"a.tif", MakeBitmap24(1200, 1000), -1.0f};
        ASSERT_TRUE(series.AddImage(request));
        PreviewModeScope mode(false);
        ASSERT_TRUE(series.CalculateHDR(true, true));
        // Counts samples, not bytes: three 16-bit values for each pixel. The copy is needed
        // because the series ends with this turn of the loop.
        results[k].assign(series.m_pPreview, series.m_pPreview + size_t(series.m_iPreviewWidth) * series.m_iPreviewHeight * 3);
    }
    MP_UI_SetThreadCountForTests(savedThreads);
    // The comparison is exact, with no tolerance: the way work is split between threads may not
    // change a single sample.
    EXPECT_EQ(results[0], results[1]);
}

// ---- Loading

TEST(SeriesLoad, ThreeFilesIntoAnEmptySeries)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    VecSExp requests;
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.filePath(QString("IMG_%1.png").arg(i));
        ASSERT_TRUE(WritePng(path, 600, 500));
        // A request with a path and no bitmap makes Load read the file itself.
        requests.push_back({path, nullptr, -1.0f});
    }
    requests.insert(requests.begin(), SExp{});  // an empty path is skipped
    MessageRecorder messages;
    CExposureSeries series;
    series.Load(requests);
    ASSERT_EQ(series.Count(), 3);
    EXPECT_EQ(series.ActiveCount(), 3);
    EXPECT_NE(series.Master(), nullptr);
    EXPECT_NE(series.m_pPreview, nullptr);  // merged
    EXPECT_FALSE(series.HoldsLoadReserve());
    EXPECT_EQ(messages.CountContaining("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 0);
    // Four requests give three exposures, but the skipped empty path does not count as a failed
    // file.
    EXPECT_EQ(messages.CountContaining("Es konnten nicht alle Bilder geladen werden."), 0);
    // One message for three files: the merge runs once for the whole load and not after each
    // image.
    EXPECT_EQ(messages.CountContaining("HDR-Berechnung abgeschlossen"), 1);
}

TEST(SeriesLoad, UnreadableFilesLeaveTheSeriesAsItWas)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    const QString png = dir.filePath("cut.png");
    ASSERT_TRUE(WritePng(png, 600, 500));
    QFile cut(png);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Only the first third of the file remains, so it still begins like a PNG but its data breaks
    // off.
    cut.resize(cut.size() / 3);
    cut.close();
    const QString text = dir.filePath("notes.tif");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in tif while the content is plain text, so the ending alone must not let a
    // file in.
    file.write("not a picture at all\n");
    file.close();
    for (const QString& path : {png, text}) {
        MessageRecorder messages;
        CExposureSeries series;
        VecSExp requests{{path, nullptr, -1.0f}};
        series.Load(requests);
        EXPECT_EQ(series.Count(), 0) << path.toStdString();
        EXPECT_EQ(series.m_pImage, nullptr);
        EXPECT_EQ(messages.CountContaining(QFileInfo(path).fileName() + ": Datei konnte nicht geladen werden."), 1)
            << path.toStdString();
    }
}

// 16-bit files reach the exposures as pictures: each exposure holds what the bitmap's road gives (the
// file's bitmap, rescaled where the series fixes the size, converted), the rescaled one included.
TEST(SeriesLoad, SixteenBitFilesGiveTheBitmapRoadsPictures)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    const struct {
        int width, height;
    } sizes[] = {{720, 540}, {716, 538}, {720, 540}};
    VecSExp requests;
    for (int k = 0; k < 3; ++k) {
        FIBITMAP* made = FreeImage_AllocateT(FIT_RGB16, sizes[k].width, sizes[k].height);
        for (int y = 0; y < sizes[k].height; ++y) {
            auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(made, y));
            // The sample wraps at 65536 and so covers the whole 16-bit range. The factor k + 1
            // makes the files differ: x = 1, y = 0 gives 977 in the first and 2931 in the third.
            for (int x = 0; x < sizes[k].width * 3; ++x) line[x] = uint16_t((x * 977 + y * 4099) * (k + 1));
        }
        requests.push_back({dir.filePath(QString("IMG_%1.tif").arg(k)), nullptr, -1.0f});
        ASSERT_TRUE(FreeImage_Save(FIF_TIFF, made, QFile::encodeName(requests.back().path).constData(), TIFF_LZW));
        FreeImage_Unload(made);
    }
    CExposureSeries series;
    VecSExp load = requests;
    series.Load(load);
    ASSERT_EQ(series.Count(), 3);
    for (int k = 0; k < 3; ++k) {
        const CExposure* e = series.Exposure(k);
        SCOPED_TRACE(e->GetFilePath().toStdString());
        ASSERT_EQ(e->m_iWidth, 720);
        ASSERT_EQ(e->m_iHeight, 540);
        // The expected picture is built from the file this exposure names, so the check holds in
        // whatever order the series keeps its exposures.
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(e->GetFilePath()).constData(), 0);
        // The file of 716 x 538 is scaled to 720 x 540 here. The result replaces the pointer, and
        // only the result is unloaded.
        bitmap = RescaleLoadedBitmap(bitmap, -1.0f, 720, 540, AllOff());
        std::vector<uint16_t> expected(size_t(720) * 540 * 3);
        ConvertFiBitmapToRGB48(bitmap, expected.data(), true);
        FreeImage_Unload(bitmap);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), e->m_pImage));
    }
}

// A closed series leaves the blocks of its exposures' pictures with the allocator, for the next load of
// that size to take them with their pages in.
TEST(SeriesLoad, AClosedSeriesLeavesItsPicturesForTheNextLoad)
{
    ScopedRawSettings off(AllOff());
    // Starts the count at zero, so blocks left by earlier tests are not mistaken for this series'
    // pictures.
    platform::setKeptLargeBytes(0);
    const uint64_t pictureBytes = uint64_t(1200) * 1000 * 6;
    {
        CExposureSeries series;
        for (int k = 0; k < 2; ++k) {
            SExp request{QString("IMG_%1.tif").arg(k), MakeBitmap24(1200, 1000), -1.0f};
            ASSERT_TRUE(series.AddImage(request));
        }
    }
    // Two pictures of 7200000 bytes make at least 14400000. More is allowed, since other blocks of
    // the series may be kept too. The inner braces have destroyed the series by this point.
    EXPECT_GE(platform::keptLargeBytes(), 2 * pictureBytes);
    platform::setKeptLargeBytes(0);
}

// What counts is nearness in pixels: 3990 x 2995 is close enough to 4000 x 3000. A turned picture
// is not, nor is 1000 x 750, although it has the same proportions.
TEST(SeriesLoad, SizeFixing)
{
    struct {
        int w, h;
        bool scaled;
    } cases[] = {{3990, 2995, true}, {3000, 4000, false}, {1000, 750, false}, {4000, 3000, true}};
    for (const auto& c : cases) EXPECT_EQ(LoadSizeMatches(4000, 3000, c.w, c.h), c.scaled) << c.w << "x" << c.h;
    // With -1 for both sides no size is set yet, so nothing matches.
    EXPECT_FALSE(LoadSizeMatches(-1, -1, 4000, 3000));
    FIBITMAP* bitmap = MakeBitmap24(1596, 1198);
    FIBITMAP* scaled = RescaleLoadedBitmap(bitmap, -1.0f, 1600, 1200, AllOff());
    EXPECT_EQ(FreeImage_GetWidth(scaled), 1600u);
    EXPECT_EQ(FreeImage_GetHeight(scaled), 1200u);
    FreeImage_Unload(scaled);
}

// Value ids don't follow the order of the fields in memory: id 62 lies in field 52, and id 52 in
// field 53. Ids outside the range, here -1 and 123, give -1.
TEST(RawModuleData, FieldOrder)
{
    struct {
        int id, field;
    } cases[] = {{0, 0},    {51, 51},   {62, 52},   {52, 53},   {61, 62},   {63, 63},   {97, 71},
                 {104, 78}, {71, 79},   {83, 91},   {84, 93},   {90, 97},   {88, 100},  {89, 101},
                 {93, 102}, {105, 106}, {107, 107}, {109, 108}, {110, 109}, {106, 110}, {108, 111},
                 {111, 112}, {122, 123}, {123, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(SRawModuleData::FieldOfValue(c.id), c.field) << "id " << c.id;
    std::vector<int> seen(SRawModuleData::kValueFields, 0);
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) ++seen[size_t(SRawModuleData::FieldOfValue(id))];
    // Together the ids must reach each field exactly once, except the autofit field, which no
    // value id may reach. A doubled field would make two values overwrite each other.
    for (int f = 0; f < SRawModuleData::kValueFields; ++f)
        EXPECT_EQ(seen[size_t(f)], f == SRawModuleData::kAutofitField ? 0 : 1) << "field " << f;
    SRawModuleData data;
    *data.GetBoolPtr(SRawModuleData::eDISTORTION_AUTOFIT) = 1;
    // Reads the structure as 32-bit words and expects the switch at word 3 + 92 = 95. Field 92 is
    // the gap between ids 83 and 84, which lie in fields 91 and 93. Moving members of the
    // structure breaks this.
    EXPECT_EQ(reinterpret_cast<const int32_t*>(&data)[3 + 92], 1);
}
