// The crop window over a synthetic picture: size and handle unit by desktop, the modal run (keys that
// must not end it, a cancel that keeps the frame, the subtitle only for a single image), the aspect list
// and its number fields, the status line, hostile pictures, the crop command of the main window and a
// screenshot when QUORREL_SHOT_DIR is set.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/spinboxes.h"
#include "model/loading/crop_compose.h"
#include "model/series.h"
#include "tests/gui/kit/kit_test_support.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/tools/cropcontrols.h"
#include "ui/tools/croplabel.h"
#include "ui/tools/cropselection.h"
#include "ui/tools/cropwindow.h"

namespace {

// Puts a real crop window on a generated 16-bit RGB picture and operates it from inside its own
// modal loop. SWindow owns the pixels and lends them to the window through the image source
// callback. A test first registers a lambda with WhenModal and then calls Show, which returns once
// the lambda has accepted or rejected the window. What the lambda sees goes into captured locals
// and is mostly checked after Show has returned. The last test takes the same path through the
// main window's crop command and compares the cropped series with the frame.
std::vector<uint16_t> Picture(int w, int h)
{
    // The factors are widened before multiplying, so the element count is computed in size_t and
    // not in int.
    std::vector<uint16_t> pixels(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows lie one after another with three values per pixel: at a width of 600, pixel (2,
            // 1) starts at (1 * 600 + 2) * 3 = 1806.
            uint16_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // The divisor is at least 1, so a picture one pixel wide does not divide by zero. The
            // int product fits up to x = 32768, which covers the 30000 pixel wide case below.
            p[0] = uint16_t(x * 65535 / std::max(1, w - 1));
            p[1] = uint16_t(y * 65535 / std::max(1, h - 1));
            p[2] = 30000;
        }
    return pixels;
}

// Takes the edges as fractions of the picture, in the order left, top, right, bottom.
Helper::SClampedValue3 Rel(float l, float t, float r, float b)
{
    Helper::SClampedValue3 rel;
    rel.Set(l, t, r, b);
    return rel;
}

// A crop window on a w x h picture whose series has the same size.
struct SWindow {
    // The callback captures this, so an SWindow has to stay where it was built; a copy's window
    // would still read the pixels of the first object.
    SWindow(int w, int h) : pixels(Picture(w, h)), window(nullptr)
    {
        window.SetImageSource([this, w, h](int& width, int& height) -> const uint16_t* {
            width = w;
            height = h;
            return pixels.data();
        });
        window.SetSizeSource([w, h] { return QSize(w, h); });
    }
    // Declared before the window, so the buffer is filled before the window exists and is released
    // after the window is gone.
    std::vector<uint16_t> pixels;
    CCropWindow window;
};

// The edges are compared exactly: an unused frame must hold the literal 0 and 1, not values that
// went through pixel rounding.
void ExpectWhole(const SCropData& d)
{
    EXPECT_FALSE(d.bInUse);
    EXPECT_EQ(d.fLeft, 0.0f);
    EXPECT_EQ(d.fTop, 0.0f);
    EXPECT_EQ(d.fRight, 1.0f);
    EXPECT_EQ(d.fBottom, 1.0f);
}

}  // namespace

// The expected size is four fifths of the desktop in each direction with the fraction dropped:
// 1024 * 0.8 = 819.2 gives 819.
TEST(CropWindow, SizeAndHandleUnitFollowTheDesktop)
{
    const struct {
        QSize desktop;
        QSize window;
        int unit;
    } cases[] = {{{1920, 1080}, {1536, 864}, 4}, {{1280, 1024}, {1024, 819}, 3}, {{3840, 2160}, {3072, 1728}, 8}};
    for (const auto& c : cases) {
        // Has to stand before the window is built, because size and unit are read straight after
        // construction without a showing.
        kit_test::StyleScope style{0, c.desktop};
        CCropWindow window(nullptr);
        EXPECT_EQ(window.size(), c.window);
        EXPECT_EQ(window.Unit(), c.unit);
    }
}

// Shows one window three times: moved and cancelled, accepted unchanged, then reset and rejected.
// The second showing proves that the cancel kept the frame, the third that Reset drops it.
TEST(CropWindow, CancelKeepsTheFrameForTheNextShowingAndReturnKeysDoNothing)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    SWindow w(600, 400);
    CCropWindow& window = w.window;
    Helper::SClampedValue3 moved;
    // Each flag starts with the opposite of its expected value, so a lambda that never ran fails
    // the test.
    bool visibleAfterKeys = false, applyAtStart = true, applyAfterMove = false;
    // Registered before Show, since Show blocks until the window is closed.
    test_support::WhenModal([&](QWidget*) {
        applyAtStart = window.BottomControls()->ApplyButton()->isEnabled();
        window.Selection()->SetRelativeRect(Rel(0.1f, 0.1f, 0.6f, 0.6f));
        window.Update(3);
        applyAfterMove = window.BottomControls()->ApplyButton()->isEnabled();
        // The frame is read back because it need not land exactly on 0.1. Later checks compare
        // with this value, so they can be strict.
        moved = window.Selection()->GetRelativeRect();
        // Qt dialogs normally let Return and the keypad's Enter press the default button. One key
        // goes to the window and the other to the picture label, so both ways in are covered.
        QTest::keyClick(&window, Qt::Key_Return);
        QTest::keyClick(window.Label(), Qt::Key_Enter);
        // Has to be read before the cancel click, after which the window is hidden in any case.
        visibleAfterKeys = window.isVisible();
        window.BottomControls()->SeriesCancelButton()->click();
    });
    const CCropWindow::SResult cancelled = window.Show(1);
    EXPECT_TRUE(visibleAfterKeys);
    EXPECT_FALSE(applyAtStart);
    EXPECT_TRUE(applyAfterMove);
    EXPECT_TRUE(cancelled.bCancelled);
    // The result of a cancel is the whole picture although the frame was moved; the moved frame
    // lives on in the window alone.
    ExpectWhole(cancelled.data);
    EXPECT_NEAR(moved.m_X1.Get(), 0.1f, 0.01f);

    Helper::SClampedValue3 shown;
    test_support::WhenModal([&](QWidget*) {
        shown = window.Selection()->GetRelativeRect();
        window.BottomControls()->ApplyButton()->click();
    });
    SCropData accepted;
    // With a data pointer the call yields false for an accepted frame and writes the frame there.
    EXPECT_FALSE(window.Show(1, &accepted));
    EXPECT_FLOAT_EQ(shown.m_X1.Get(), moved.m_X1.Get());
    EXPECT_FLOAT_EQ(shown.m_Y2.Get(), moved.m_Y2.Get());
    EXPECT_TRUE(accepted.bInUse);
    EXPECT_FLOAT_EQ(accepted.fRight, moved.m_X2.Get());

    // What the main window does after a geometry command or a project reset: the next showing is whole.
    window.Reset(true, false);
    test_support::WhenModal([&](QWidget*) {
        shown = window.Selection()->GetRelativeRect();
        EXPECT_FALSE(window.Selection()->IsChanged());
        window.OnReject();
    });
    EXPECT_TRUE(window.Show(1).bCancelled);
    EXPECT_EQ(shown.m_X1.Get(), 0.0f);
    EXPECT_EQ(shown.m_X2.Get(), 1.0f);
}

// The same window is shown for a single image and then for the series, so the second result also
// proves that the text entered before does not leak into it.
TEST(CropWindow, SubtitleReachesOnlyASingleImage)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    SWindow w(600, 400);
    CCropWindow& window = w.window;
    int updates = 0;
    int length = 0;
    test_support::WhenModal([&](QWidget*) {
        GUI::CLineEdit* field = window.SubtitleControls()->TextField();
        QSignalSpy spy(window.SubtitleControls(), &CCropSubtitleControls::SigUpdate);
        QTest::keyClicks(field, QStringLiteral("Sommer"));
        // Taken before the setText calls below, which may emit further updates. Six typed letters
        // must give six signals.
        updates = int(spy.count());
        // 1200 characters go in and 1000 arrive in the data, so the limit also holds for text that
        // is set and not typed.
        field->setText(QString(1200, QLatin1Char('x')));
        length = int(window.Data().strText.size());
        field->setText(QStringLiteral("Sommer"));
        // Moves the subtitle away from the bottom, which gives the second showing a non-default
        // value to ignore.
        window.SubtitleControls()->PositionButton(1)->click();
        window.BottomControls()->SaveButton()->click();
    });
    const CCropWindow::SResult single = window.Show(0);
    EXPECT_EQ(updates, 6) << "every key updates the preview";
    EXPECT_EQ(length, 1000);
    ASSERT_FALSE(single.bCancelled);
    EXPECT_EQ(single.data.strText, QStringLiteral("Sommer"));
    EXPECT_FALSE(single.data.bBottom);

    test_support::WhenModal([&](QWidget*) {
        EXPECT_FALSE(window.SubtitleControls()->isVisible());
        window.OnAccept();
    });
    const CCropWindow::SResult series = window.Show(1);
    ASSERT_FALSE(series.bCancelled);
    EXPECT_TRUE(series.data.strText.isEmpty());
    EXPECT_TRUE(series.data.bBottom);
}

TEST(CropWindow, AspectListAndTypedRatio)
{
    kit_test::StyleScope style{0, QSize(1920, 1080)};
    {
        // At unit 4 the limit is 24 * 4 + 8 = 104 pixels, so 100 x 100 falls just short: the list
        // shrinks to one entry and the selection is off.
        SWindow small(100, 100);  // below 24e + 8 = 104
        small.window.Reset(true, false);
        EXPECT_EQ(small.window.TopControls()->AspectList()->count(), 1);
        EXPECT_FALSE(small.window.Selection()->IsEnabled());
    }
    SWindow w(600, 400);
    CCropWindow& window = w.window;
    // The capture encloses Reset alone, because that call rebuilds the list and logs its length.
    testing::internal::CaptureStdout();
    window.Reset(true, false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CCropTopControls::SetUpAspectRatios(): 80 Item(s) available."), std::string::npos);
    QComboBox* list = window.TopControls()->AspectList();
    EXPECT_EQ(list->count(), 80);
    // Entry 1 takes the ratio of the picture itself, here 600 / 400 = 1.5.
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(window.Data().ratio.iEntry, CAspectRatio::eIMAGE);
    EXPECT_FLOAT_EQ(window.Data().fAspectRatio, 1.5f);

    float lower = 0.0f, aspectTyped = 0.0f, widthAtLimit = 0.0f;
    int indexTyped = -1;
    bool flipsForThirds = true, flipsForSpiral = false;
    test_support::WhenModal([&](QWidget*) {
        CCropTopControls* top = window.TopControls();
        // Entry 2 stands for typed numbers. Typing 3 and 2 gives 1.5, which equals the image ratio
        // and the list's own 3:2, yet the list must stay on entry 2.
        list->setCurrentIndex(2);
        top->ValueB()->setValue(2.0);
        top->ValueA()->setValue(3.0);
        indexTyped = list->currentIndex();
        aspectTyped = window.Data().fAspectRatio;
        lower = window.Selection()->LowerLimit();
        // 1 : 900 is narrower than the selection allows, so the width field is raised to the
        // smallest width that fits. If the limit were 0.2, the width would become 180.
        top->ValueA()->setValue(1.0);
        top->ValueB()->setValue(900.0);
        widthAtLimit = window.Data().ratio.fWidth;
        top->HelpLineButton(2)->click();
        // Joined with "or", so one enabled button is enough to fail; the spiral below uses "and",
        // because it needs both.
        flipsForThirds = top->FlipXButton()->isEnabled() || top->FlipYButton()->isEnabled();
        top->HelpLineButton(3)->click();
        flipsForSpiral = top->FlipXButton()->isEnabled() && top->FlipYButton()->isEnabled();
        window.OnReject();
    });
    window.Show(1);
    EXPECT_EQ(indexTyped, 2);
    EXPECT_FLOAT_EQ(aspectTyped, 1.5f);
    // With a limit of zero the next comparison would be 0 against 0 and prove nothing.
    ASSERT_GT(lower, 0.0f);
    EXPECT_FLOAT_EQ(widthAtLimit, Helper::Round(900.0f * lower, 2));
    EXPECT_FALSE(flipsForThirds);
    EXPECT_TRUE(flipsForSpiral);
}

// Small counts keep their decimals, 60 * 50 = 3000 pixels being 0.003, while a single pixel rounds
// to a plain 0 without an exponent.
TEST(CropWindow, StatusLineShowsPixelsAndSmallMegapixels)
{
    EXPECT_EQ(CCropWindow::StatusText(60, 50), QStringLiteral("60 x 50  Pixel  (0.003 Megapixel)"));
    EXPECT_EQ(CCropWindow::StatusText(6000, 4000), QStringLiteral("6000 x 4000  Pixel  (24 Megapixel)"));
    EXPECT_EQ(CCropWindow::StatusText(1, 1), QStringLiteral("1 x 1  Pixel  (0 Megapixel)"));
}

TEST(CropWindow, HostilePicturesNeitherCrashNorLeaveTheFrameOutside)
{
    kit_test::StyleScope style{0, QSize(1280, 1024)};  // unit 3: the selection needs 80 x 80 pixels
    const QSize sizes[] = {{0, 0}, {1, 1}, {70, 70}, {30000, 20}};
    for (const QSize& size : sizes) {
        // The buffer needs at least one pixel; for the empty size the callback is then replaced by
        // one that returns null and 0 x 0.
        SWindow w(std::max(1, size.width()), std::max(1, size.height()));
        CCropWindow& window = w.window;
        if (size.isEmpty()) window.SetImageSource([](int& width, int& height) -> const uint16_t* {
            width = height = 0;
            return nullptr;
        });
        bool inside = true;
        test_support::WhenModal([&](QWidget*) {
            // One ratio is extremely wide, the other has a zero side, and the moves after each try
            // to push the frame out of the picture.
            for (const auto& ab : {std::pair<float, float>(999.99f, 1.0f), {0.0f, 5000.0f}}) {
                window.Data().ratio.iEntry = CAspectRatio::eTYPED;
                window.SetAspect(ab.first, ab.second);
                for (const int key : {9, 11, 4}) window.Label()->OnMoveSelection(key);
                const CCropSelection* s = window.Selection();
                // Without a valid image rectangle there is nothing for the frame to lie in, so the
                // ratio is skipped and the flag stays as it is.
                if (!s->IsImageRectValid()) continue;
                inside = inside && s->CropRect().Left() >= s->ImageRect().Left() &&
                         s->CropRect().Right() <= s->ImageRect().Right() &&
                         s->CropRect().Top() >= s->ImageRect().Top() && s->CropRect().Bottom() <= s->ImageRect().Bottom();
            }
            window.OnReject();
        });
        EXPECT_TRUE(window.Show(0).bCancelled) << size.width();
        EXPECT_TRUE(inside) << size.width();
        // Every size has a side below 80; 30000 x 20 fails by its height alone, so width cannot
        // make up for it.
        EXPECT_FALSE(window.Selection()->IsEnabled()) << size.width();
        EXPECT_EQ(window.TopControls()->AspectList()->count(), 1) << "only the free entry";
    }
}

TEST(CropWindow, Screenshot)
{
    if (qEnvironmentVariableIsEmpty("QUORREL_SHOT_DIR")) GTEST_SKIP() << "QUORREL_SHOT_DIR not set";
    // Any non-empty value picks the small desktop; the value itself is not read.
    const QSize desktop = qEnvironmentVariableIsEmpty("QUORREL_SHOT_DESKTOP")
                              ? QSize(1920, 1080)
                              : QSize(1366, 768);
    kit_test::StyleScope style{0, desktop};
    SWindow w(3000, 2000);
    CCropWindow& window = w.window;
    test_support::WhenModal([&](QWidget*) {
        CCropTopControls* top = window.TopControls();
        // ListIndexOf turns the entry's number into its position in the list, and the two need not
        // be equal.
        top->AspectList()->setCurrentIndex(top->ListIndexOf(34));  // 3:2
        top->HelpLineButton(3)->click();
        top->CenterMarkingButton()->click();
        window.SubtitleControls()->TextField()->setText(QStringLiteral("Sommerabend am See"));
        window.SubtitleControls()->BackgroundButton()->click();
        // Set after the other clicks so that none of them changes the frame again. 0.75 of both
        // sides is 2250 x 1500, which fits the chosen 3:2.
        window.Selection()->SetRelativeRect(Rel(0.1f, 0.1f, 0.85f, 0.85f));
        window.Update(3);
        const QString name = desktop.width() == 1920 ? QStringLiteral("/crop_window.png") : QStringLiteral("/crop_window_1366.png");
        // Grabbed before OnReject, while the window is still on show.
        window.grab().save(QString::fromLocal8Bit(qgetenv("QUORREL_SHOT_DIR")) + name);
        window.OnReject();
    });
    window.Show(0);
}

class CropCommand : public series_test::WindowTest {};

TEST_F(CropCommand, FrameConfirmedForTheSeriesCropsItAndTheNextShowingIsWhole)
{
    window->setExposureSeries(series_test::MakeSeries(
        {series_test::MakeExposure(800, 600, 20000, 30000, QStringLiteral("/photos/pic.tif"))}, 0));
    auto* crop = window->findChild<CCropWindow*>(QStringLiteral("crop_window"));
    ASSERT_NE(crop, nullptr);
    const std::vector<uint16_t> pixels = Picture(800, 600);
    // Replaces the window's picture by a gradient of the same 800 x 600 as the series, so
    // fractions mean the same in both.
    crop->SetImageSource([&pixels](int& width, int& height) -> const uint16_t* {
        width = 800;
        height = 600;
        return pixels.data();
    });
    SCropData frame;
    test_support::WhenModal([&](QWidget*) {
        // A fixed ratio could reshape the rectangle set next, so the free entry comes first.
        crop->TopControls()->AspectList()->setCurrentIndex(0);  // free
        crop->Selection()->SetRelativeRect(Rel(0.1f, 0.05f, 0.8f, 0.95f));
        crop->Update(3);
        const Helper::SClampedValue3 rel = crop->Selection()->GetRelativeRect();
        // The expectation is built from the frame the window really holds, about 560 x 540 pixels,
        // so the sizes below can be compared exactly.
        frame.SetRect(rel.m_X1.Get(), rel.m_Y1.Get(), rel.m_X2.Get(), rel.m_Y2.Get());
        crop->BottomControls()->ApplyButton()->click();
    });
    window->OnImageCrop();
    const SCropRect expected = CalcCropPixelRect(frame, 800, 600);
    EXPECT_EQ(window->exposureSeries()->m_iWidth, expected.Width());
    EXPECT_EQ(window->exposureSeries()->m_iHeight, expected.Height());
    ExpectWhole(crop->Data());
}
