// The geometry commands on the series (crop widening, turns with the selective painter's masks, the
// filter plug-in refusals) and the bracketed series made from one image (controls, file names, memory
// failure, unwritable target, the hand-over to the external editor).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "engine/core/tables.h"
#include "gui/base/progress_report.h"
#include "gui/kit/hdrslider.h"
#include "model/loading/crop_compose.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/tools/rawadjust/raw_window_support.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "model/painter/painter_buffers.h"
#include "ui/painters/painters.h"
#include "ui/tools/rawadjust/rawmodule.h"
#include "ui/tools/rawadjust/rawprofiles.h"

using namespace model_test;

namespace {

// A crop of the pixel rectangle [left, right) x [top, bottom) of a w x h picture (each fraction in the
// middle of its pixel, so the truncation lands on it).
SCropData Crop(int w, int h, int left, int right, int top, int bottom)
{
    SCropData crop;
    crop.bInUse = true;
    // Left 1850 of 4000 becomes 1850.5 / 4000 = 0.462625; multiplied by 4000 and truncated it is
    // 1850 again. Without the half, a float rounding error could end at 1849.
    crop.fLeft = (float(left) + 0.5f) / float(w);
    crop.fRight = (float(right) + 0.5f) / float(w);
    crop.fTop = (float(top) + 0.5f) / float(h);
    crop.fBottom = (float(bottom) + 0.5f) / float(h);
    return crop;
}

// The base class supplies the window; out receives the files the commands write, and QTemporaryDir
// deletes the folder with the fixture. Tests that need pixels call GivePicture, while GiveSize is
// enough where only the width and height are read.
class MainWindowSeries : public series_test::WindowTest {
protected:
    // A series of only the size, for the crop arithmetic.
    void GiveSize(int w, int h)
    {
        // No exposure is added, so only code that reads the size can work on this series. The test
        // passes the raw pointer to the window and keeps none itself.
        auto* series = new CExposureSeries;
        series->m_iWidth = w;
        series->m_iHeight = h;
        window->setExposureSeries(series);
    }
    void GivePicture(int w, int h)
    {
        window->setExposureSeries(
            series_test::MakeSeries({series_test::MakeExposure(w, h, 20000, 30000, QStringLiteral("/photos/pic.tif"))}, 0));
    }
    // Lists files only, without subfolders and sorted by name, so a test can compare the whole
    // result with a fixed list.
    QStringList Written() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir out;
};

}  // namespace

TEST_F(MainWindowSeries, CropsBelowFiveHundredPixelsAreWidenedAboutTheirCentre)
{
    struct Case {
        const char* name;
        int w, h;
        int left, right, top, bottom;
        // The result is -9 when the crop had to be widened and 0 when it was taken as it is. The
        // other four are the expected bounds in pixels.
        int result, x0, x1, y0, y1;
    };
    // The first crop has its centre at 2000, so 250 pixels on each side give 1750 to 2250. At the
    // left edge the centre 150 would give -100 to 400, which is shifted to 0 to 500. At the
    // bottom, 2650 to 3150 moves up by 150 to 2500 to 3000. A series 400 wide cannot hold 500
    // pixels, so its whole width is used.
    const Case cases[] = {
        {"300 x 800 in the middle", 4000, 3000, 1850, 2150, 1100, 1900, -9, 1750, 2250, 1100, 1900},
        {"at the left edge", 4000, 3000, 0, 300, 1000, 1800, -9, 0, 500, 1000, 1800},
        {"at the bottom edge", 4000, 3000, 1000, 2000, 2800, 3000, -9, 1000, 2000, 2500, 3000},
        {"a series 400 wide", 400, 3000, 100, 300, 1000, 1800, -9, 0, 400, 1000, 1800},
        {"large enough", 4000, 3000, 1000, 2000, 500, 1500, 0, 1000, 2000, 500, 1500},
    };
    for (const Case& c : cases) {
        GiveSize(c.w, c.h);
        const SCropData crop = Crop(c.w, c.h, c.left, c.right, c.top, c.bottom);
        // -1 is not a valid coordinate in any of the cases, so an output that was never written
        // fails the comparison.
        qint32 x0 = -1, x1 = -1, y0 = -1, y1 = -1;
        EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&crop, &x0, &x1, &y0, &y1), c.result) << c.name;
        EXPECT_EQ(x0, c.x0) << c.name;
        EXPECT_EQ(x1, c.x1) << c.name;
        EXPECT_EQ(y0, c.y0) << c.name;
        EXPECT_EQ(y1, c.y1) << c.name;
        // All four outputs are optional: with null pointers the call still has to return the same
        // code, which lets a caller ask only whether a crop would be widened.
        EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&crop, nullptr, nullptr, nullptr, nullptr), c.result);
    }
}

TEST_F(MainWindowSeries, CropWithoutSeriesReturnsMinusTwoAndTheMinimumRectangle)
{
    const SCropData crop = Crop(100, 100, 10, 20, 10, 20);
    qint32 x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    EXPECT_EQ(window->CalcCropRectCoordsFromCropData(&crop, &x0, &x1, &y0, &y1), -2);
    // The outputs are filled in even though the call fails: without a series both axes run from 0
    // to the minimum size of 500.
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({0, 500, 0, 500}));
    GiveSize(4000, 3000);
    // The series now exists, so this -2 comes from the null crop alone.
    EXPECT_EQ(window->CalcCropRectCoordsFromCropData(nullptr, &x0, &x1, &y0, &y1), -2);
}

TEST_F(MainWindowSeries, AcceptedCropCutsTheSeriesAndThePainterToTheSameRectangle)
{
    GivePicture(800, 600);
    // A fatal assertion inside a helper only leaves the helper, not the test. This check stops the
    // test before it works on a series that was not made.
    ASSERT_FALSE(HasFatalFailure());
    CSelectivePainter* painter = window->selectivePainter();
    ASSERT_NE(painter, nullptr);
    // The painter is given the size of the picture first, because the mask index below uses 800 as
    // its row length.
    painter->SetSize(800, 600);
    ASSERT_NE(painter->Mask(0), nullptr);
    painter->Mask(0)[size_t(150) * 800 + 120] = 65535;  // (120, 150)
    // The mask value is written directly instead of being painted, so the slot has to be marked as
    // occupied by hand.
    painter->MaskParam(0)->bOccupied = true;
    // The chooser stands in for the crop dialog. It returns false and the crop is still carried
    // out, so false means accepted here.
    window->setCropChooser([](SCropData& crop) {
        crop = Crop(800, 600, 100, 700, 50, 600);
        return false;
    });
    window->OnImageCrop();
    EXPECT_EQ(window->exposureSeries()->m_iWidth, 600);
    EXPECT_EQ(window->exposureSeries()->m_iHeight, 550);
    // These have to be fatal: the index below uses the new row length of 600 and would point to
    // another pixel, or past the buffer, if the painter had kept its old size.
    ASSERT_EQ(painter->paintWidth(), 600);
    ASSERT_EQ(painter->paintHeight(), 550);
    // The crop starts at (100, 50), so the pixel marked at (120, 150) has to be at (20, 100)
    // afterwards.
    EXPECT_EQ(painter->Mask(0)[size_t(100) * 600 + 20], 65535);
}

TEST_F(MainWindowSeries, TurnsMoveSeriesAndPainterMasksTogether)
{
    // Width and height differ so that a quarter turn shows in the size, and the marked pixel is
    // off both axes of symmetry so that each command sends it to a different place.
    const int w = 60, h = 40;
    struct Case {
        const char* name;
        void (HDRMainWindow::*command)();
        int width, height, col, row;  // where the marked pixel (5, 2) goes
    };
    // With 60 x 40 the pixel (5, 2) goes to (2, 54) on a left turn, to (37, 5) on a right turn, to
    // (54, 2) when mirrored and to (5, 37) when flipped.
    const Case cases[] = {
        {"left", &HDRMainWindow::RotateLeft, h, w, 2, w - 1 - 5},
        {"right", &HDRMainWindow::RotateRight, h, w, h - 1 - 2, 5},
        {"mirror", &HDRMainWindow::Mirror, w, h, w - 1 - 5, 2},
        {"flip", &HDRMainWindow::Flip, w, h, 5, h - 1 - 2},
    };
    for (const Case& c : cases) {
        // Each case starts from a new 60 x 40 picture, and the painter is set back to that size,
        // because a turn before it has left both at 40 x 60.
        GivePicture(w, h);
        ASSERT_FALSE(HasFatalFailure());
        CSelectivePainter* painter = window->selectivePainter();
        painter->SetSize(w, h);
        ASSERT_NE(painter->Mask(3), nullptr) << c.name;
        painter->Mask(3)[size_t(2) * w + 5] = 65535;
        painter->MaskParam(3)->bOccupied = true;
        (window.get()->*c.command)();
        EXPECT_EQ(window->exposureSeries()->m_iWidth, c.width) << c.name;
        EXPECT_EQ(window->exposureSeries()->m_iHeight, c.height) << c.name;
        ASSERT_EQ(painter->paintWidth(), c.width) << c.name;
        EXPECT_EQ(painter->Mask(3)[size_t(c.row) * size_t(c.width) + size_t(c.col)], 65535) << c.name;
        EXPECT_FALSE(painter->MaskParam(0)->bOccupied) << "a slot without paint stays empty";
    }
}

TEST_F(MainWindowSeries, FilterPluginModeRefusesRotationsAndCropButMirrors)
{
    series_test::EnterFilterPluginMode(*window, out.path());
    ASSERT_FALSE(HasFatalFailure());
    const int w = window->exposureSeries()->m_iWidth, h = window->exposureSeries()->m_iHeight;
    // With equal sides a rotation would leave the width as it was, and the width check below could
    // not tell a refused turn from one that was carried out.
    ASSERT_NE(w, h);
    for (void (HDRMainWindow::*command)() : {&HDRMainWindow::RotateLeft, &HDRMainWindow::RotateRight,
                                               &HDRMainWindow::OnImageCrop}) {
        auto log = std::make_shared<series_test::SAnswers>();
        // The answer has to be arranged before the command runs, because the notice is modal and
        // blocks the command until it is closed.
        series_test::AnswerInOrder(log, {QStringLiteral("Ok")});
        (window.get()->*command)();
        // Exactly one box per command; the check is fatal because the next line reads the first
        // text.
        ASSERT_EQ(log->texts.size(), 1);
        EXPECT_TRUE(log->texts[0].startsWith(QStringLiteral("Veränderungen an der Bildgröße"))) << log->texts[0].toStdString();
        EXPECT_EQ(window->exposureSeries()->m_iWidth, w);
    }
    const uint16_t first = window->exposureSeries()->Master()->m_pImage[0];
    window->Mirror();
    EXPECT_EQ(window->exposureSeries()->m_iWidth, w);
    EXPECT_EQ(window->exposureSeries()->Master()->m_pImage[0], first) << "a uniform picture mirrors onto itself";
}

// ---- Series from one image

TEST_F(MainWindowSeries, ExposureMethodDrivesTheExposureOperatorAcrossTheRange)
{
    GivePicture(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        const char* range;
        std::vector<float> controls;
    };
    // 0 EV is the middle of the control at 0.5 and one EV moves it by 0.05, so -2 EV gives 0.4 and
    // +1 EV gives 0.55.
    const Case cases[] = {{"(-2 .. 0 EV .. +2)", {0.4f, 0.5f, 0.6f}}, {"(-1 .. 0 EV .. +1)", {0.45f, 0.5f, 0.55f}}};
    HDRSlider* compression = window->operatorDock()->m_pSigmoidSlider;
    const float compressionBefore = compression->valueRel();
    for (const Case& c : cases) {
        // A new recorder for each range keeps the runs of the previous series out of the count
        // below.
        RecordingRunner runner;
        auto log = std::make_shared<series_test::SAnswers>();
        // The four answers are the number of pictures, the range, the method and whether to open
        // the results in the editor.
        series_test::AnswerInOrder(log, {"Drei", c.range, "Belichtung (EV)", "Nein"});
        window->createExposureSeries(out.path() + QStringLiteral("/ev.tiff"));
        std::vector<float> controls;
        for (const SRun& r : runner.m_Runs)
            if (r.name == "MP_calcPixelExposureValue") controls.push_back(r.Control(0));
        // Three pictures mean three exposure runs. The check is fatal so that the loop below does
        // not index past the end.
        ASSERT_EQ(controls.size(), 3u) << c.range;
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(controls[i], c.controls[i], 1e-6f) << c.range;
        EXPECT_TRUE(log->unanswered.isEmpty());
        EXPECT_FLOAT_EQ(compression->valueRel(), compressionBefore) << "the compression slider comes back";
        EXPECT_TRUE(PreviewMode());
    }
    // Both ranges write to the same names, so the second series replaces the first and three files
    // remain, not six.
    EXPECT_EQ(Written(), QStringList({"ev_01.tiff", "ev_02.tiff", "ev_03.tiff"}));
}

TEST_F(MainWindowSeries, SeriesFilesAreNumberedFromOneWithTwoDigits)
{
    GivePicture(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Fünf", "(-6 .. 0 EV .. +6)", "Gamma Korrektur", "Nein"});
    window->createExposureSeries(out.path() + QStringLiteral("/pic.tiff"));
    EXPECT_EQ(Written(), QStringList({"pic_01.tiff", "pic_02.tiff", "pic_03.tiff", "pic_04.tiff", "pic_05.tiff"}));

    // Removes the five files of the first series so that the next count covers the second alone.
    // The folder is made again under the same path, which out still refers to.
    QDir(out.path()).removeRecursively();
    QDir().mkpath(out.path());
    series_test::AnswerInOrder(log, {"Elf", "(-1 .. 0 EV .. +1)", "Gamma Korrektur", "Nein"});
    window->createExposureSeries(out.path() + QStringLiteral("/pic.tiff"));
    const QStringList eleven = Written();
    ASSERT_EQ(eleven.size(), 11);
    // The two digits make the order by name the order by number. With single digits, pic_9 would
    // sort behind pic_11.
    EXPECT_EQ(eleven.last(), QStringLiteral("pic_11.tiff"));
}

TEST_F(MainWindowSeries, WorkingBufferRefusedWritesNothingAndReportsTheMemory)
{
    GivePicture(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    MessageRecorder messages;
    // Refuses just the requests of 64 x 36 x 6 = 13824 bytes, a buffer of three 16-bit channels.
    // The picture itself holds as many values per pixel, so it is made before the hook is set.
    SetAllocationFailureHook([](uint64_t bytes) { return bytes == 64ull * 36 * 6; });
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Ja"});
    window->createExposureSeries(out.path() + QStringLiteral("/pic.tiff"));
    // The hook is global, so it is taken out before anything else allocates; left in place it
    // would also act on later tests.
    SetAllocationFailureHook(nullptr);
    EXPECT_TRUE(Written().isEmpty());
    EXPECT_EQ(messages.CountContaining(QStringLiteral("Arbeitsspeicher")), 1);
    EXPECT_EQ(log->unanswered, QStringList({"Ja"})) << "no question about an editor";
}

TEST_F(MainWindowSeries, EditorGetsTheWrittenFilesAndNothingWhenNoneWasWritten)
{
    GivePicture(64, 36);
    ASSERT_FALSE(HasFatalFailure());
    const QString record = out.path() + QStringLiteral("/editor-arguments.txt");
    const QString editor = out.path() + QStringLiteral("/editor.sh");
    QFile script(editor);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Writes each argument on a line of its own. The quoted "$@" keeps a path with a space in one
    // piece, which the second half of the test depends on.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(record).toUtf8());
    // The script has to be complete on disk and no longer open for writing, since Linux refuses to
    // execute a file that is.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_NE(HDROptionsWindow::instance(), nullptr);
    HDROptionsWindow::instance()->setExternalEditors({editor}, 0);

    // A target whose folder is a file: nothing is written, the writer reports it, no editor starts.
    QFile blocker(out.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Ja"}, 100);
    window->createExposureSeries(out.path() + QStringLiteral("/file/pic.tiff"));
    // Without the wait, the "Ja" still pending from this run could answer a box of the next one.
    QTest::qWait(1200);  // past the watch for a fourth box
    EXPECT_EQ(log->unanswered, QStringList({"Ja"})) << "no question about an editor";
    EXPECT_FALSE(QFileInfo::exists(record));

    series_test::AnswerInOrder(log, {"Drei", "(-2 .. 0 EV .. +2)", "Gamma Korrektur", "Ja"});
    window->createExposureSeries(out.path() + QStringLiteral("/pic name.tiff"));
    // The editor is a separate process, so its output is polled for up to 10 seconds. A missing
    // file also has size 0, and a new QFileInfo in each pass avoids a cached size.
    for (int i = 0; i < 100 && QFileInfo(record).size() == 0; ++i) QTest::qWait(100);
    QFile arguments(record);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    // The script ends each line with a newline, so the empty part behind the last one is skipped.
    const QStringList passed = QString::fromUtf8(arguments.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(passed, QStringList({out.path() + "/pic name_01.tiff", out.path() + "/pic name_02.tiff",
                                   out.path() + "/pic name_03.tiff"}));
}

TEST_F(MainWindowSeries, RawCommandDevelopsTheSeriesOnceAndRenders)
{
    GivePicture(64, 48);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(g_pRawModule, nullptr);
    raw_window_test::FakeCalcScope previews;  // the window's own pictures only
    const CExposure* e = window->exposureSeries()->Exposure(0);
    // A copy, because the development overwrites the exposure's buffer; the expected picture is
    // calculated from these values at the end.
    const std::vector<uint16_t> original(e->m_pImage, e->m_pImage + 64 * 48 * 3);

    // The development reports under its own stage, once per exposure; the merge that renders follows.
    static std::vector<std::pair<int, float>> events;  // (stage, -1) or (code, progress)
    // The list is static so that the lambdas can reach it without a capture. It therefore outlives
    // the test and has to be emptied for a repeated run in the same process.
    events.clear();
    static const SProgressReceiver recorder{[](int code, bool) { events.emplace_back(code, -1.0f); },
                                            [](const QString&) {}, [](int, const QString&, int, float) {},
                                            [](int, const QString&, int) {},
                                            [](int code, float p) { events.emplace_back(code, p); }};
    SetProgressReceiver(&recorder);
    raw_window_test::NoQuestions noQuestions;
    GUI::IMessageOptions* options = GUI::MessageOptions();
    GUI::SetMessageOptions(&noQuestions);
    SRawModuleData values;
    // Arranged before rawModule(), which does not return until the window is closed. The lambda
    // runs inside that call and fills values by reference.
    test_support::WhenModal([&](QWidget* modal) {
        EXPECT_EQ(modal, g_pRawModule);
        EXPECT_TRUE(raw_window_test::WaitIdle());
        g_pRawModule->CurrentDataRef().SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.9f);
        g_pRawModule->OnUpdate(7);
        EXPECT_TRUE(raw_window_test::WaitIdle());
        // Taken just before the click, so values holds the settings that are applied, including
        // the contrast of 0.9.
        values.CopyValuesFrom(g_pRawModule->CurrentData());
        g_pRawModule->LowerControls()->ApplyButton()->click();
    });
    window->rawModule();
    // The old options go back before noQuestions is destroyed, so the global pointer does not
    // refer to a dead object.
    GUI::SetMessageOptions(options);
    HDRProgressThread::installEngineHook();

    const auto developed = std::find(events.begin(), events.end(), std::pair<int, float>(CATEGORY_RAWDEVELOPMENT, 1.0f));
    ASSERT_NE(developed, events.end());
    // The series has one exposure, so a second event with progress 1.0 would mean a second
    // development.
    EXPECT_EQ(std::count(events.begin(), events.end(), *developed), 1);
    // The search begins at the end of the development, so a merge that started only before it does
    // not count.
    EXPECT_NE(std::find(developed, events.end(), std::pair<int, float>(CATEGORY_HDRMERGE, -1.0f)), events.end())
        << "merged and rendered after the development";
    std::vector<uint16_t> expected(original);
    // Source and target are the same buffer, as in a development in place. Applying the contrast
    // twice would give other values than this single pass.
    CExposureSeries::CalcRAWAdjustOnBuffer(values, expected.data(), expected.data(), 64, 48, -1, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), e->m_pImage)) << "developed exactly once";

    // During a video the series reads the window's video profile.
    g_pRawModule->ProfileControls()->VideoProfile().m_Data.SetValue(SRawModuleData::eEXPOSE_CONTRAST, 0.3f);
    SRawModuleData asked;
    ASSERT_TRUE(SeriesHost().RawAdjustData(&asked));
    // 0.3 differs from the 0.9 applied above, so the value shows which set of settings was read.
    EXPECT_FLOAT_EQ(asked.GetValue(SRawModuleData::eEXPOSE_CONTRAST), 0.3f);
}
