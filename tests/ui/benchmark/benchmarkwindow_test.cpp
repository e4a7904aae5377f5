// The benchmark window: the needle, the phases by elapsed time with a fake clock, the engine settings
// around a tick, the result text with its rating and usage events, and reopening.
#include <gtest/gtest.h>

#include <QLocale>

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "gui/kit/style.h"
#include "tests/fake_clock.h"
#include "ui/benchmark/benchmarkwindow.h"

namespace {

// Records the operators a tick runs and the usage events; each operator run takes runMs on the fake clock.
struct BenchScope {
    explicit BenchScope(double runMs = 0.0) : m_dRunMs(runMs)
    {
        HDRBenchmarkWindow::SetKernelRunner([this](const char* kernel, unsigned short*, MP_Params*) {
            kernels.append(QLatin1String(kernel));
            if (during) during();
            clock.Advance(m_dRunMs);
        });
        HDRBenchmarkWindow::SetUsageEventSink([this](const QString& key) { events.append(key); });
        HDRBenchmarkWindow::SetSystemTexts([this](QString* system, QString* openCL) {
            *system = QStringLiteral("Linux 6");
            *openCL = openCLText;
        });
    }
    // The three hooks are static and their lambdas capture this, so they must be cleared before
    // the scope dies, or a later window would call into a dead object. Tests declare the window
    // after the scope, so it is destroyed while the hooks still stand.
    ~BenchScope()
    {
        HDRBenchmarkWindow::SetKernelRunner(nullptr);
        HDRBenchmarkWindow::SetUsageEventSink(nullptr);
        HDRBenchmarkWindow::SetSystemTexts(nullptr);
    }
    // One tick at t ms after the start.
    void TickAt(HDRBenchmarkWindow& window, double t)
    {
        // Cleared first, so that after the call the list holds just the operators of this one
        // tick.
        kernels.clear();
        // The elapsed time is set by moving the start back rather than the clock forward. With the
        // clock at 100, a tick at 5001 gets a start of -4901.
        window.m_dStartTime = test_clock::Read() - t;
        window.calcView();
    }

    test_clock::FakeClock clock;
    double m_dRunMs;
    QStringList kernels;
    QStringList events;
    QString openCLText;
    std::function<void()> during;
};

// Gives each phase ten ticks whose total time is ten times msPerTick, so the mean comes out as
// msPerTick: 20 stores 10 ticks and 200 ms.
void SetStats(HDRBenchmarkWindow& window, float msPerTick)
{
    for (auto& phase : window.m_fPhaseStats) {
        phase[0] = 10.0f;
        phase[1] = 10.0f * msPerTick;
    }
}

}  // namespace

TEST(BenchmarkWindow, NeedleAimColourAndEasing)
{
    // Frame times are in milliseconds and a shorter frame turns the needle further right; 1000/60
    // ms, a rate of 60 frames per second, lands at 17 degrees.
    const struct {
        float frameMs;
        float angle;
    } aims[] = {{1000.0f, -96.9f}, {100.0f, -40.1f}, {1000.0f / 60.0f, 17.0f}, {1.0f, 110.2f}};
    for (const auto& a : aims) EXPECT_NEAR(benchmarkQLabel::TargetAngle(a.frameMs), a.angle, 0.05f) << a.frameMs;
    // A zero or negative frame time must still give a finite angle. Each easing step builds on the
    // last angle, so a single NaN would stay in the needle for good.
    for (const float zero : {0.0f, -3.0f}) EXPECT_TRUE(std::isfinite(benchmarkQLabel::TargetAngle(zero)));

    // The colour runs from red at -120 over yellow at 0 to green at 120 and is clamped outside
    // that range. At -60 green is half way up: 255 * 60 / 120 = 127.5, cut to 127.
    const struct {
        float angle;
        QColor colour;
    } colours[] = {{-130.0f, QColor(255, 0, 0)},  {-120.0f, QColor(255, 0, 0)}, {-60.0f, QColor(255, 127, 0)},
                   {0.0f, QColor(255, 255, 0)},    {120.0f, QColor(0, 255, 0)},  {200.0f, QColor(0, 255, 0)}};
    for (const auto& c : colours) EXPECT_EQ(benchmarkQLabel::NeedleColour(c.angle), c.colour) << c.angle;

    benchmarkQLabel label(nullptr);
    EXPECT_FLOAT_EQ(label.m_fAngle, -120.0f);
    label.stepNeedle();
    // One step covers 7.5 percent of the way to the aim. A fresh label aims at -96.9, the angle
    // for a frame of 1000 ms, so it moves 23.1 * 0.075 = 1.73 degrees, to about -118.27.
    EXPECT_NEAR(label.m_fAngle, -120.0f + (-96.9f + 120.0f) * 0.075f, 0.01f);
    EXPECT_FALSE(label.m_TachoImage.isNull());
    EXPECT_EQ(label.m_TachoImage.size(), QSize(63, 63));
}

TEST(BenchmarkWindow, PhasesFollowTheElapsedTime)
{
    BenchScope scope;
    HDRBenchmarkWindow window;
    // The times sit close to the phase limits. Exactly 5000 and 25000 belong to no phase and run
    // nothing, while 5001 is already phase 2. At 30000 operators still run, but none of the five
    // statistics counts the tick.
    const struct {
        double t;
        QStringList kernels;
        int counted;  // phase 1..5, 0 none
    } cases[] = {{4999, {"MP_calcPixelChromaticMove", "MP_calcPixelChromaticMove"}, 1},
                 {5000, {}, 0},
                 {5001, {"MP_calcPixelRotate"}, 2},
                 {12000, {"MP_calcPixelLocalContrast"}, 3},
                 {15001, {"MP_calcPixelHueShift", "MP_calcPixelSepia"}, 4},
                 {24999, {"MP_calcPixelRadialBlur"}, 5},
                 {25000, {}, 0},
                 {30000, {"MP_calcPixelRotate", "MP_calcPixelWarp"}, 0}};
    for (const auto& c : cases) {
        float before[5];
        // One window serves all cases and its counters add up, so each case compares against the
        // counts taken just before its tick.
        for (int k = 0; k < 5; ++k) before[k] = window.m_fPhaseStats[k][0];
        scope.TickAt(window, c.t);
        EXPECT_EQ(scope.kernels, c.kernels) << c.t;
        // Counted phases start at 1 and the array at 0. With counted at 0 no index matches, so all
        // five counters must stay unchanged.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(window.m_fPhaseStats[k][0] - before[k], k + 1 == c.counted ? 1.0f : 0.0f) << c.t << " phase " << k + 1;
    }
}

TEST(BenchmarkWindow, ViewMovesByTheTickTimeAndPhaseSixSweeps)
{
    // Over the distance of 1536 a tick of 20 ms moves the view by a tenth, 153.6. In proportion
    // 0.1 ms would give only 0.768, but the step is never smaller than one pixel here, so a fast
    // machine still gets ahead.
    const struct {
        double tickMs;
        float moved;
    } cases[] = {{20.0, 153.6f}, {0.1, 1.0f}};
    for (const auto& c : cases) {
        // Phase 3 runs a single operator, so the whole tick takes exactly tickMs on the fake
        // clock, and the same figure must arrive at the needle as its frame time.
        BenchScope scope(c.tickMs);
        HDRBenchmarkWindow window;
        window.m_fViewX = 0.0f;
        scope.TickAt(window, 12000);  // phase 3 aims at 1536
        EXPECT_FLOAT_EQ(window.m_fViewTargetX, 1536.0f);
        EXPECT_NEAR(window.m_fViewX, c.moved, 0.01f) << c.tickMs;
        EXPECT_NEAR(window.m_pSpeedometerLabel->m_fFrameTime, float(c.tickMs), 0.001f);
    }
    BenchScope scope(1.0);
    HDRBenchmarkWindow window;
    window.m_fViewX = 3072.0f;
    // Half a millisecond past 25000 the sweep has begun: the view goes back by one pixel from 3072
    // and the target is kept equal to it, so no easing towards an older target is left over.
    scope.TickAt(window, 25000.5);
    EXPECT_NEAR(window.m_fViewX, 3071.0f, 0.01f);
    EXPECT_EQ(window.m_fViewTargetX, window.m_fViewX);
}

// The view copy against a plain per-pixel reference: a test image narrower and lower than the view, seen
// from its left edge, from inside and from past its right edge (the rest reads black).
TEST(BenchmarkWindow, ViewCopyReadsTheTestImageAndBlackOutsideIt)
{
    BenchScope scope;
    HDRBenchmarkWindow window;
    // Each channel follows its own pattern over x and y, so a wrong column, a wrong row or swapped
    // channels all change the values compared below.
    QImage picture(1000, 20, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, (x / 4 + y * 7) % 256, (x * 3 + y) % 256));
    // The two formats store four and three bytes per pixel, so the copy must not rely on one fixed
    // pixel size.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        window.m_TestImage = picture.convertToFormat(format);
        // With a picture 1000 wide, 900 leaves 100 columns of image followed by black, and 1200
        // leaves nothing but black.
        for (const float viewX : {0.0f, 100.7f, 900.0f, 1200.0f}) {
            window.m_fViewX = viewX;
            scope.TickAt(window, 0.0);  // no phase: the working image keeps the copy
            // Mismatches are summed and checked once per view, as an expectation for each pixel
            // would flood the output on a single wrong offset.
            int wrong = 0;
            // Every row of the picture, the first rows below it and the last one.
            std::vector<int> rows = {400, HDRBenchmarkWindow::kViewSize - 1};
            for (int y = 0; y < 24; ++y) rows.push_back(y);
            for (const int y : rows)
                for (int x = 0; x < HDRBenchmarkWindow::kViewSize; ++x) {
                    // The fractional view position is cut, not rounded: 100.7 starts reading at
                    // column 100.
                    const int sx = int(viewX) + x;
                    const QRgb pixel = y < picture.height() && sx < picture.width() ? picture.pixel(sx, y) : 0;
                    // The working image is kViewSize pixels wide with three 16-bit values per
                    // pixel and no gap between rows.
                    const uint16_t* out = window.m_pWorkImage + (size_t(y) * HDRBenchmarkWindow::kViewSize + x) * 3;
                    // An 8-bit channel is moved to the high byte, so 255 becomes 65280 and not
                    // 65535. The shift binds tighter than the comparison, and the line adds 1 for
                    // a pixel with any wrong channel.
                    wrong += out[0] != qRed(pixel) << 8 || out[1] != qGreen(pixel) << 8 || out[2] != qBlue(pixel) << 8;
                }
            EXPECT_EQ(wrong, 0) << "view at " << viewX << ", format " << int(format);
        }
    }
}

TEST(BenchmarkWindow, ATickRestoresTheSettingsAndHoldsOffOtherRenders)
{
    BenchScope scope(5.0);
    HDRBenchmarkWindow window;
    // Read before the tick, because the tick puts its own values in their place while its
    // operators run.
    const float multiplier = MP_UI_GetUnitKernelMultiplier();
    const float rate = MP_UI_GetSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    const int filter = MP_UI_GetArtifactFilter();
    const int verbose = MP_UI_GetVerbose();
    // The switch gets a known value for the check after the tick; the value found here goes back
    // at that point, so later tests are not affected.
    MP_UI_SetVerbose(0);
    std::atomic<bool> rendered{false};
    std::thread render;
    // Starts as true, so the test fails if the operator callback never runs and nothing was
    // measured.
    bool renderedDuringTick = true;
    scope.during = [&] {
        // These are the tick's own settings, which must be in force by the time an operator is
        // called.
        EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 0.45f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 3.5f);
        // Phase 4 runs two operators, so this callback comes twice. The second call must stop
        // here: assigning to a std::thread that is still joinable ends the program.
        if (render.joinable()) return;
        render = std::thread([&rendered] {
            // Waits until the tick gives up the run lock, so the flag can be set only after that.
            MP_EngineRunLock lock;
            rendered = true;
        });
        // Gives the other thread time to reach the lock. If the tick did not hold it, the flag
        // would be set within these 50 ms and the copy below would show it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        renderedDuringTick = rendered;
    };
    scope.TickAt(window, 16000);
    // The tick has returned and released the lock, so the thread can finish. It must be joined
    // before rendered, which it uses by reference, is read for the last time or goes out of scope.
    render.join();
    EXPECT_FALSE(renderedDuringTick);
    EXPECT_TRUE(rendered);
    EXPECT_EQ(MP_UI_GetVerbose(), 0) << "the diagnostic switch stays as it was";
    EXPECT_FLOAT_EQ(MP_UI_GetUnitKernelMultiplier(), multiplier);
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), rate);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), exponent);
    EXPECT_EQ(MP_UI_GetArtifactFilter(), filter);
    MP_UI_SetVerbose(verbose);

    // Without its working buffers a tick runs nothing and moves nothing.
    delete[] window.m_pWorkImage;
    // The tick recognises missing buffers by the null pointer; left dangling after the delete, it
    // would be written to.
    window.m_pWorkImage = nullptr;
    window.m_fViewX = 0.0f;
    const float frame = window.m_pSpeedometerLabel->m_fFrameTime;
    // Index 2 is phase 3, the one that a tick at 12000 would otherwise count.
    const float counted = window.m_fPhaseStats[2][0];
    scope.TickAt(window, 12000);
    EXPECT_TRUE(scope.kernels.isEmpty());
    EXPECT_EQ(window.m_fViewX, 0.0f);
    EXPECT_EQ(window.m_fPhaseStats[2][0], counted);
    EXPECT_EQ(window.m_pSpeedometerLabel->m_fFrameTime, frame);
}

TEST(BenchmarkWindow, ResultTextRatingAndEvents)
{
    BenchScope scope;
    HDRBenchmarkWindow window;
    // Speed and points fall in proportion to the tick time: five times 20 ms gives a fifth of
    // 75.49, which is 15.10, and a fifth of 5234, rounded to 1047. The last case has no statistics
    // at all and still gets one star.
    const struct {
        float msPerTick;
        const char* speed;
        const char* points;
        const char* rating;
        const char* stars;
        const char* event;
    } cases[] = {
        {20.0f, " 75.49 Megapixel/Sekunde", "  5234  ", " (3/5)", "Star100Star100Star100Star000Star000", "0590_Benchmark_to07500pts"},
        {100.0f, " 15.10 Megapixel/Sekunde", "  1047  ", " (1.25/5)", "Star100Star025Star000Star000Star000", "0585_Benchmark_to01500pts"},
        {-1.0f, nullptr, "     0  ", " (1/5)", "Star100Star000Star000Star000Star000", "0583_Benchmark_to00500pts"},
    };
    for (const auto& c : cases) {
        scope.events.clear();
        // The window is reused, so the finished flag of the previous case has to go before this
        // one can report its events.
        window.m_bFinished = false;
        for (auto& phase : window.m_fPhaseStats) phase[0] = phase[1] = 0.0f;
        // The negative value leaves the counters at zero, so the text must cope with phases that
        // have no tick to divide by.
        if (c.msPerTick > 0.0f) SetStats(window, c.msPerTick);
        // The run is still in phase 3 here, so the five speeds appear with exactly one of them in
        // the marked colour, and the final result is held back.
        window.m_dElapsedTime = 12000.0;
        window.updateResultText();
        EXPECT_FALSE(window.m_sResultHtml.contains(QStringLiteral("Ihr Ergebnis")));
        if (c.speed != nullptr) {
            EXPECT_EQ(window.m_sResultHtml.count(QLatin1String(c.speed)), 5) << c.msPerTick;
            EXPECT_EQ(window.m_sResultHtml.count(QStringLiteral("<font color=\"#4f0f0f\">")), 1);
        }
        window.m_dElapsedTime = 25001.0;
        window.updateResultText();
        // The second call repeats the finished state on purpose: the text stays, but the two
        // events must not be sent again.
        window.updateResultText();
        const QString& html = window.m_sResultHtml;
        EXPECT_TRUE(html.contains(QLatin1String(c.points) + QStringLiteral("VERSION_NAME_NEUTRAL QUORREL-Marks"))) << c.msPerTick;
        QString stars;
        // Collects the star images in their order. The prefix is 8 characters long and the names
        // are 7, so five stars make a string of 35 characters. Searching on from at + 1 moves past
        // the hit just read.
        for (qsizetype at = html.indexOf(QStringLiteral(":images/")); at >= 0; at = html.indexOf(QStringLiteral(":images/"), at + 1))
            stars += html.mid(at + 8, 7);
        EXPECT_EQ(stars, QLatin1String(c.stars)) << c.msPerTick;
        EXPECT_TRUE(html.contains(QLatin1String(c.rating) + QStringLiteral("<br/>"))) << c.msPerTick;
        EXPECT_EQ(scope.events, (QStringList{QStringLiteral("0581_BenchmarkFinished"), QLatin1String(c.event)}));
    }
    // The limits of the point classes are inclusive: 1000 and 500 still fall in the class named
    // after them. From 16000 the rating is full although the event classes go on, and just above
    // 25000 the open-ended class begins.
    const struct {
        float points;
        const char* rating;
        const char* event;
    } bounds[] = {{1000.0f, " (1.25/5)", "0584_Benchmark_to01000pts"},
                  {500.0f, " (1/5)", "0583_Benchmark_to00500pts"},
                  {16000.0f, " (5/5)", "0594_Benchmark_to20000pts"},
                  {25000.1f, " (5/5)", "0596_Benchmark_MOREpts"}};
    for (const auto& b : bounds) {
        EXPECT_EQ(HDRBenchmarkWindow::StarText(b.points), QLatin1String(b.rating)) << b.points;
        EXPECT_EQ(HDRBenchmarkWindow::PointsEvent(b.points), QLatin1String(b.event)) << b.points;
    }
}

TEST(BenchmarkWindow, TextSizeAndSystemLine)
{
    BenchScope scope;
    HDRBenchmarkWindow window;
    SetStats(window, 20.0f);
    window.m_dElapsedTime = 6000.0;
    window.m_pTextSizeComboBox->setCurrentIndex(3);  // rebuilds at once
    EXPECT_TRUE(window.m_sResultHtml.contains(QStringLiteral("<font size=\"8\">Benchmark")));
    EXPECT_TRUE(window.m_sResultHtml.contains(QStringLiteral("<font size=\"6\"><u>")));
    EXPECT_EQ(window.m_pResultBrowser->toHtml().isEmpty(), false);

    const int mode = MP_UI_GetCalcMode();
    const double limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    // The memory limit decides whether the mode can be chosen, so it is raised before the mode is
    // set. The assertion below makes sure the mode was accepted; otherwise the OpenCL check would
    // test the wrong line.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1.0e9);  // a graphics device to choose
    scope.openCLText = QStringLiteral("OpenCL C 3.0");
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU);
    window.updateResultText();
    EXPECT_TRUE(window.m_sResultHtml.contains(QStringLiteral("Linux 6 - OpenCL C 3.0<br/>")));
    // The OpenCL text is still supplied, but in CPU mode the line must name the logical cores
    // instead.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    window.updateResultText();
    EXPECT_TRUE(window.m_sResultHtml.contains(QStringLiteral("Linux 6 - %1 logical cores").arg(MP_UI_GetThreadCount())));
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, limit);
    // Set after the limit is back, so the mode is chosen under the machine's own limit. A mode
    // below MP_CALCMODE_CPU is replaced by the CPU mode.
    MP_UI_SetCalcMode(mode >= MP_CALCMODE_CPU ? mode : MP_CALCMODE_CPU);
}

// The result's date reads as the language writes a date; a fixed "dd.MMMM" gave "18.December 2026".
TEST(BenchmarkWindow, ResultDateFollowsTheLanguage)
{
    const QDate date(2026, 12, 18);
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* text;
    } cases[] = {{QLocale::English, QLocale::UnitedKingdom, "Friday, 18 December 2026"},
                 {QLocale::German, QLocale::Germany, "Freitag, 18. Dezember 2026"}};
    // A default-constructed QLocale is a copy of the current default, kept here because setDefault
    // changes it for the whole process.
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language, c.territory));
        // DateText takes no locale and goes by the default. The expectation does not end the test
        // on failure, so the old default is put back in either case.
        EXPECT_EQ(HDRBenchmarkWindow::DateText(date), QString::fromUtf8(c.text));
    }
    QLocale::setDefault(before);
}

// With the shipped German texts the window shows wording, never a key, and the product line names the
// edition once: the neutral product name already ends with it.
TEST(BenchmarkWindow, GermanShowsWordingAndTheProductLineNamesTheEditionOnce)
{
    QTranslator german;
    // Without the loaded file the window would show bare keys and the checks below would mean
    // little, so the test stops here.
    ASSERT_TRUE(german.load(QFileInfo(QStringLiteral(QUORREL_PROGRAM)).absolutePath() +
                            QStringLiteral("/translations/translation_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    {
        // The inner block destroys the window while the translator is still installed. The window
        // is also built after the installation, so its texts are looked up in German from the
        // start.
        BenchScope scope;
        HDRBenchmarkWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Benchmark"));
        QStringList sizes;
        for (int i = 0; i < window.m_pTextSizeComboBox->count(); ++i) sizes << window.m_pTextSizeComboBox->itemText(i);
        EXPECT_EQ(sizes, (QStringList{QStringLiteral("Textgröße: klein"), QStringLiteral("Textgröße: normal"),
                                      QStringLiteral("Textgröße: groß"), QStringLiteral("Textgröße: sehr groß")}));
        EXPECT_EQ(window.m_pExitButton->text(), QStringLiteral("Verlassen"));
        // An untranslated tooltip would show its key, recognised here by the word "tooltip" in any
        // case of letters.
        for (const QWidget* control : {static_cast<const QWidget*>(window.m_pTextSizeComboBox),
                                       static_cast<const QWidget*>(window.m_pExitButton)})
            EXPECT_FALSE(control->toolTip().contains(QStringLiteral("tooltip"), Qt::CaseInsensitive))
                << control->toolTip().toStdString();
        window.updateResultText();
        EXPECT_TRUE(window.m_sResultHtml.contains(QStringLiteral("<u>Quorrel 2 Pro - V2.13.04078</u>")))
            << window.m_sResultHtml.left(200).toStdString();
    }
    QCoreApplication::removeTranslator(&german);
}

TEST(BenchmarkWindow, ReopeningRestartsThePhasesAndTheExitReportsACancelOnlyBeforeTheResult)
{
    BenchScope scope(1.0);
    HDRBenchmarkWindow window;
    window.show();
    ASSERT_NE(window.m_pTimer, nullptr);
    // A QImage copy shares its pixels and keeps the cache key, so the comparison after reopening
    // shows that the picture was kept and not loaded again.
    const QImage first = window.m_TestImage;
    EXPECT_EQ(first.height(), 768);
    EXPECT_EQ(first.width(), 3840);
    // Neither 42 nor 7 is a starting value, so it can be seen which of the two survives the
    // reopening: the needle does, the statistics do not.
    window.m_pSpeedometerLabel->m_fAngle = 42.0f;
    window.m_fPhaseStats[0][0] = 7.0f;
    window.reject();  // title bar or Escape: no event, the needle stays
    EXPECT_EQ(window.m_pTimer, nullptr);
    EXPECT_TRUE(scope.events.isEmpty());
    window.show();
    EXPECT_EQ(window.m_TestImage.cacheKey(), first.cacheKey());
    EXPECT_EQ(window.m_fPhaseStats[0][0], 0.0f);
    EXPECT_FLOAT_EQ(window.m_pSpeedometerLabel->m_fAngle, 42.0f);
    // Unlike reject(), the button reports the cancel and also puts the needle back to its rest
    // position at -120.
    window.m_pExitButton->click();
    EXPECT_EQ(scope.events, QStringList{QStringLiteral("0582_BenchmarkCancelled")});
    EXPECT_FLOAT_EQ(window.m_pSpeedometerLabel->m_fAngle, -120.0f);

    scope.events.clear();
    window.show();
    // With the result already reached, leaving through the button is no cancel: the window closes
    // without an event.
    window.m_bFinished = true;
    window.m_pExitButton->click();
    EXPECT_TRUE(scope.events.isEmpty());
    EXPECT_FALSE(window.isVisible());
}

TEST(BenchmarkWindow, RealTicksShowTheTestImageAndTheResult)
{
    test_clock::FakeClock clock;
    // No operator runner is set in this test, so the ticks use the engine itself; only the usage
    // events are swallowed.
    HDRBenchmarkWindow::SetUsageEventSink([](const QString&) {});
    HDRBenchmarkWindow window;
    window.show();
    // Pictures are saved only if the variable names a folder; otherwise the test runs without
    // writing files.
    const QString shots = qEnvironmentVariable("QUORREL_VIEW_SHOTS");
    // Phase 2 with the engine's own operators.
    window.m_dStartTime = test_clock::Read() - 6000.0;
    window.m_fViewX = 700.0f;
    window.calcView();
    const QImage frame = window.m_pSpeedometerLabel->pixmap().toImage();
    // The pixels read below lie at rows 100 and 700, so a smaller frame has to stop the test
    // first.
    ASSERT_EQ(frame.size(), QSize(768, 768));
    EXPECT_NE(frame.pixel(384, 100), frame.pixel(384, 700)) << "sky above, lake below";
    if (!shots.isEmpty()) window.grab().save(shots + QStringLiteral("/benchmark_phase2.png"));

    SetStats(window, 20.0f);
    window.m_dElapsedTime = 26000.0;
    window.updateResultText();
    EXPECT_TRUE(window.m_pResultBrowser->toPlainText().contains(QStringLiteral("(3/5)")));
    if (!shots.isEmpty()) window.grab().save(shots + QStringLiteral("/benchmark_result.png"));
    window.reject();
    HDRBenchmarkWindow::SetUsageEventSink(nullptr);
}

TEST(BenchmarkWindow, FitsTheScreen)
{
    const QSize old = GUI::Style().DesktopSize();
    // The view is 768 at most, so it does not grow on the largest desktop, but it shrinks to 608
    // on one that is only 768 high.
    const struct {
        QSize desktop;
        int view;
    } cases[] = {{QSize(1920, 1080), 768}, {QSize(1366, 768), 608}, {QSize(3840, 2160), 768}};
    for (const auto& c : cases) {
        GUI::Style().SetDesktopSize(c.desktop);
        HDRBenchmarkWindow window;
        // The window is never shown, so its layout has to be asked for a size before the widths
        // and heights mean anything.
        window.adjustSize();
        EXPECT_EQ(window.m_pSpeedometerLabel->width(), c.view) << c.desktop.width();
        EXPECT_LE(window.width(), c.desktop.width()) << c.desktop.width();
        // Forty pixels of the desktop's height must stay free. On 768 that allows a window of 728,
        // which leaves 120 beside the view of 608.
        EXPECT_LE(window.height(), c.desktop.height() - 40) << c.desktop.width();
        if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS"))
            window.grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") +
                               QStringLiteral("/benchmark_%1.png").arg(c.desktop.width()));
    }
    GUI::Style().SetDesktopSize(old);
}
