// The stencil correction over a picture with a dust speck, the view's zoom arithmetic and the stencil
// painter window with its controls. With QUORREL_SCREENSHOT_DIR set the window with two stencils and
// the overview is saved as "stencil_painter.png".
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/opacity.h"
#include "gui/kit/style.h"
#include "modal_support.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/painters/stencilpainter.h"
#include "ui/painters/stencilview.h"
#include "ui/progress/progress.h"

namespace {

// A textured picture (a smooth pattern with fine stripes) with a dark speck of radius 4 at (cx, cy).
std::vector<uint16_t> SpeckImage(int w, int h, int cx, int cy)
{
    // Three 16-bit values per pixel, row after row. The sizes are widened before multiplying, so
    // the product is not formed in int.
    std::vector<uint16_t> image(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sum stays between 16000 and 47000, so it fits 16 bits and is far brighter than
            // the speck's 2000. The integer divisions make blocks 3 wide and 5 high that alternate
            // between adding 0 and 3000.
            double v = 30000 + 8000 * std::sin(x * 0.05) + 6000 * std::cos(y * 0.07) + 3000 * ((x / 3 + y / 5) % 2);
            // Compares squared distances, 16 being the square of radius 4, so no root is needed.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 16) v = 2000;
            // All three channels get the same value, which leaves the picture grey.
            for (int c = 0; c < 3; ++c) image[size_t((y * w + x) * 3 + c)] = uint16_t(v);
        }
    return image;
}

int Grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

// The desktop size is global style state. The old size is remembered before the new one is set and
// returns with the destructor, so a test that ends early does not leave its size to the next one.
class Desktop {
public:
    explicit Desktop(QSize size) : m_Old(GUI::Style().DesktopSize()) { GUI::Style().SetDesktopSize(size); }
    ~Desktop() { GUI::Style().SetDesktopSize(m_Old); }

private:
    QSize m_Old;
};

}  // namespace

TEST(StencilView, ZoomAndEditabilityFollowTheFittedImage)
{
    CStencilViewGeometry view;
    view.Update(QRectF(3, 3, 800, 500), 6000, 4000);
    // 6000 x 4000 has the ratio 3:2, so the height of 500 is the limit and the width becomes 500 x
    // 1.5 = 750.
    EXPECT_EQ(view.m_Image.size(), QSizeF(750, 500));
    EXPECT_FALSE(view.IsEditable()) << "4.5 pixels for the smallest stencil";
    // With the whole image in view the centre has one permitted position, so the allowed rectangle
    // shrinks to a point.
    EXPECT_EQ(view.m_Allowed, QRectF(QPointF(0.5, 0.5), QPointF(0.5, 0.5)));
    // An off-centre value is forced in from outside to show that Update pulls it back.
    view.m_Center = QPointF(0.1, 0.9);
    view.Update(QRectF(3, 3, 800, 500), 6000, 4000);
    EXPECT_EQ(view.m_Center, QPointF(0.5, 0.5)) << "at zoom 1 the centre cannot move";
    // The fitted image is reduced by 6000 / 750 = 8, and 8 times the passed 10 gives 80.
    EXPECT_FLOAT_EQ(view.MaxZoom(10.0f), 80.0f);

    view.InitialZoom(10.0f);
    // At this factor the smallest stencil grows from 4.5 to 4.5 x 1.4667 = 6.6 pixels, and the
    // view becomes editable after its update.
    EXPECT_NEAR(view.m_fZoom, 1.4667f, 1e-3f);
    view.Update(QRectF(3, 3, 800, 500), 6000, 4000);
    EXPECT_TRUE(view.IsEditable());

    view.SetZoom(1.0f, 10.0f);
    view.ZoomBy(1.1f, 10.0f);
    EXPECT_FLOAT_EQ(view.m_fZoom, 1.1f);
    view.SetZoom(1.0f, 10.0f);
    // 1 / 1.1 is about 0.91, which is below the fitted size and is held at 1.
    view.ZoomBy(1.0f / 1.1f, 10.0f);
    EXPECT_FLOAT_EQ(view.m_fZoom, 1.0f);
    // The right end of the slider means the maximum zoom, and converting the zoom back must give
    // the same slider end.
    view.SetZoomFromSlider(1.0f, 10.0f);
    EXPECT_NEAR(view.m_fZoom, 80.0f, 0.01f);
    EXPECT_FLOAT_EQ(view.ZoomSliderValue(10.0f), 1.0f);
}

TEST(StencilCorrection, ANewStencilCoversTheSpeckFromACleanPlace)
{
    const int w = 240, h = 160;
    std::vector<uint16_t> image = SpeckImage(w, h, 120, 80);
    CStencilCorrection correction;
    correction.SetImage(image.data(), w, h);
    ASSERT_TRUE(correction.CreateBuffers(w, h));
    CStencilPool pool;
    SStencilData templ;
    // Relative to the image height of 160. The circle is twice as wide as the speck of radius 4
    // and so covers it completely.
    templ.fRadiusRel = 0.05f;  // 8 pixels
    // The pool fills a slot and hands its number to the callback, which lets the correction search
    // a source for it. The pool itself knows nothing of the picture.
    const int slot = pool.NewStencil(templ, QPointF(0.5, 0.5), [&](int n) { correction.FindBestMatch(pool, n); });
    ASSERT_EQ(slot, 0);
    const SStencilData& d = pool[0].data;
    ASSERT_TRUE(d.bFindBestMatch);
    // Positions are relative to each axis, so x scales with the width and y with the height before
    // the distance can be taken in pixels.
    const double dx = (d.fPntSrcPosRel.x() - 0.5) * w, dy = (d.fPntSrcPosRel.y() - 0.5) * h;
    // Two circles of radius 8 stop overlapping when their centres are more than 16 apart.
    EXPECT_GT(std::hypot(dx, dy), 2 * 8.0) << "the source lies off the destination";

    QImage corrected, plain;
    ASSERT_TRUE(correction.BuildImage(0, pool, true, false, false, 0.5f, corrected));
    // A deep copy gives this picture its own pixels, so later BuildImage calls cannot change it.
    corrected = corrected.copy();
    ASSERT_TRUE(correction.BuildImage(1, pool, true, false, false, 0.5f, plain));
    // On a linear scale 2000 of 65535 is about 8 of 255, while the darkest possible texture value,
    // 16000, is about 62. The limits 20 and 60 separate the speck from the pattern.
    EXPECT_LT(Grey(plain, 120, 80), 20);
    EXPECT_GT(Grey(corrected, 120, 80), 60) << "the speck is covered";

    QImage off;
    // Picture 0 is the corrected one, picture 1 the plain one. The third argument switches the
    // stencils, the fourth asks for the uncorrected view; either must make picture 0 equal to
    // picture 1.
    ASSERT_TRUE(correction.BuildImage(0, pool, false, false, false, 0.5f, off));
    EXPECT_EQ(off.copy(), plain.copy()) << "stencils off: both pictures alike";
    ASSERT_TRUE(correction.BuildImage(0, pool, true, true, false, 0.5f, off));
    EXPECT_EQ(off.copy(), plain.copy()) << "the uncorrected picture while the right button is held";

    // A destination off the image finds nothing: matching is turned off and the source stays.
    pool[0].data.fPntDstPosRel = QPointF(1.5, 0.5);
    const QPointF source = pool[0].data.fPntSrcPosRel;
    // Returns true although no source was found, because matching was on when it was called. It
    // clears the flag, and that is why the second call returns false.
    EXPECT_TRUE(correction.FindBestMatch(pool, 0));
    EXPECT_FALSE(pool[0].data.bFindBestMatch);
    EXPECT_EQ(pool[0].data.fPntSrcPosRel, source);
    EXPECT_FALSE(correction.FindBestMatch(pool, 0)) << "a hand-placed source is not searched";
}

namespace {

class StencilPainterWindow : public ::testing::Test {
protected:
    // Keeps progress windows from appearing during calculations, where they could get in the way
    // of the modal handling. The setting is static, so the destructor sets it again for later
    // tests.
    StencilPainterWindow() { HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER); }
    ~StencilPainterWindow() override { HDRProgressThread::setDisplaySetting(-1); }
    bool run(std::function<void()> inside)
    {
        // Show blocks until the window closes, so the work is arranged beforehand and runs while
        // it is open. A failed assertion inside leaves just the callback's own function; OnFinish
        // still follows and Show returns.
        test_support::WhenModal([this, inside](QWidget*) {
            inside();
            m_Painter.OnFinish();
        });
        return m_Painter.Show(m_Image.data(), 480, 320);
    }
    // Places a stencil at the relative position through the view's new-stencil rule.
    int place(QPointF at, float radius)
    {
        SStencilData templ;
        templ.fRadiusRel = radius;
        // The returned slot is the one after ordering by radius, with larger stencils first, so
        // callers that place them in falling order get 0, 1 and so on.
        return m_Painter.View()->Pool().NewStencil(templ, at, [this](int n) { m_Painter.View()->FindBestMatch(n); });
    }

    // Declared before the painter, so the desktop size applies when the painter is constructed and
    // is restored after the painter is gone.
    Desktop m_Desktop{QSize(1920, 1080)};
    // The speck lies at (240, 160), which is the relative position (0.5, 0.5) the tests place
    // stencils at. The size must match the one passed to Show.
    std::vector<uint16_t> m_Image = SpeckImage(480, 320, 240, 160);
    CStencilPainter m_Painter{nullptr};
};

}  // namespace

TEST_F(StencilPainterWindow, ShowNeedsAnImageAndReturnsTrueForTheUser)
{
    // 85 percent of the desktop: 1920 x 0.85 = 1632 and 1080 x 0.85 = 918.
    EXPECT_EQ(m_Painter.FixedSize(), QSize(1632, 918));
    // Nothing is arranged to close a window here, so both refusals have to come back without
    // opening one.
    EXPECT_FALSE(m_Painter.Show(m_Image.data(), 0, 320));
    EXPECT_FALSE(m_Painter.Show(nullptr, 480, 320));
    EXPECT_TRUE(run([] {}));
    test_support::WhenModal([this](QWidget*) { m_Painter.reject(); });
    EXPECT_TRUE(m_Painter.Show(m_Image.data(), 480, 320)) << "the close button counts as the user's";
    // Closing from the program is the one way out of the three shown here that makes Show return
    // false.
    test_support::WhenModal([this](QWidget*) { m_Painter.closeByProgram(); });
    EXPECT_FALSE(m_Painter.Show(m_Image.data(), 480, 320));
    EXPECT_EQ(m_Painter.GetPixmap(0), nullptr) << "no pictures outside Show";
}

TEST_F(StencilPainterWindow, ControlsFollowTheStencilsAndTheSelection)
{
    run([this] {
        EXPECT_TRUE(m_Painter.View()->IsEditable());
        // These five act on existing stencils, so an empty pool leaves them disabled while the
        // new-stencil button is available.
        for (QPushButton* b : std::initializer_list<QPushButton*>{m_Painter.RecalcAllButton(), m_Painter.DeleteAllButton(),
                                                                  m_Painter.DeleteButton(), m_Painter.BestMatchButton(),
                                                                  m_Painter.ExportButton()})
            EXPECT_FALSE(b->isEnabled()) << b->toolTip().toStdString();
        EXPECT_TRUE(m_Painter.NewStencilGroup()->title().endsWith(QStringLiteral("  ( 0/500 )")));
        EXPECT_TRUE(m_Painter.NewStencilButton()->isEnabled());

        m_Painter.NewStencilButton()->click();
        ASSERT_TRUE(m_Painter.NewStencilMode());
        // A left click in new-stencil mode places one stencil over the speck and leaves the mode.
        const QPointF at = m_Painter.View()->View().ToView(QPointF(0.5, 0.5));
        // The click goes through the view's own conversion from relative to view coordinates, so
        // it hits the speck whatever the zoom.
        QTest::mouseClick(m_Painter.View(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        EXPECT_FALSE(m_Painter.NewStencilMode());
        ASSERT_EQ(m_Painter.View()->Pool().CountInUse(), 1);
        EXPECT_EQ(m_Painter.View()->Pool().FirstSelected(), 0) << "the new stencil is grabbed";
        EXPECT_TRUE(m_Painter.DeleteButton()->isEnabled());
        EXPECT_FALSE(m_Painter.BestMatchButton()->isEnabled()) << "automatic matching is on";
        EXPECT_TRUE(m_Painter.ExportButton()->isEnabled());

        // The right button shows the uncorrected picture while held.
        const QImage corrected = m_Painter.GetPixmap(0)->toImage();
        // Picture 0 is what the view shows as corrected, picture 1 the untouched one; while the
        // button is down both must hold the same pixels.
        QTest::mousePress(m_Painter.View(), Qt::RightButton, Qt::NoModifier, at.toPoint());
        EXPECT_EQ(m_Painter.GetPixmap(0)->toImage(), m_Painter.GetPixmap(1)->toImage());
        QTest::mouseRelease(m_Painter.View(), Qt::RightButton, Qt::NoModifier, at.toPoint());
        // Releasing the button must bring back exactly the picture from before the press.
        EXPECT_EQ(m_Painter.GetPixmap(0)->toImage(), corrected);
        m_Painter.StencilsButton()->click();
        EXPECT_EQ(m_Painter.GetPixmap(0)->toImage(), m_Painter.GetPixmap(1)->toImage()) << "stencils off";
        // The second click turns the stencils on again for the steps that follow.
        m_Painter.StencilsButton()->click();

        // Slot 0 already holds the clicked stencil, so marking slots 1 to 499 makes 500. The pool
        // is changed behind the window's back, hence the explicit OnUpdate.
        for (int n = 1; n < CStencilPool::eMAX_STENCILS; ++n) m_Painter.View()->Pool()[n].m_bInUse = true;
        m_Painter.OnUpdate();
        EXPECT_FALSE(m_Painter.NewStencilButton()->isEnabled()) << "a full pool takes no new stencil";
        EXPECT_TRUE(m_Painter.NewStencilGroup()->title().endsWith(QStringLiteral("( 500/500 )")));
    });
    // The stencils outlast the closed window; Clear is what removes them.
    m_Painter.Clear();
    EXPECT_EQ(m_Painter.View()->Pool().CountInUse(), 0);
    EXPECT_EQ(m_Painter.Quality(), 1);
}

TEST_F(StencilPainterWindow, RecalculationAndHandPlacedSources)
{
    run([this] {
        m_Painter.OnRecalcAll();  // nothing to do: no progress, the window still refreshes
        EXPECT_EQ(HDRProgressThread::active(), nullptr);
        ASSERT_EQ(place(QPointF(0.5, 0.5), 0.04f), 0);
        ASSERT_EQ(place(QPointF(0.2, 0.3), 0.03f), 1);
        CStencilPool& pool = m_Painter.View()->Pool();
        // Imitates a source placed by hand: matching off and a position of its own, written
        // directly into the pool.
        pool[1].data.bFindBestMatch = false;
        pool[1].data.fPntSrcPosRel = QPointF(0.8, 0.8);
        // The best-match button works on the selection, so the stencil has to be selected before
        // the window updates.
        pool.SelectDestination(1);
        m_Painter.SetCursorInside(true);
        m_Painter.OnUpdate();
        EXPECT_TRUE(m_Painter.BestMatchButton()->isEnabled()) << "a hand-placed source can be searched again";
        {
            // The selected stencil's hand-placed source shows the four marks inside its corners.
            const QImage shot = m_Painter.View()->grab().toImage();
            // The overlay appears while the cursor is inside. Two shots that differ in nothing
            // else isolate the marks from the picture beneath.
            m_Painter.SetCursorInside(false);
            const QImage plain = m_Painter.View()->grab().toImage();
            m_Painter.SetCursorInside(true);
            const QPointF src = m_Painter.View()->View().ToView(pool[1].data.fPntSrcPosRel);
            // The relative radius becomes view pixels at the current zoom, the unit of the two
            // shots.
            const double r = pool[1].data.fRadiusRel * m_Painter.View()->View().RadiusScale();
            int marks = 0;
            for (const QPointF d : {QPointF(1, 1), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1)}) {
                bool white = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Moving 0.85 r along both axes ends about 1.2 r from the centre, outside
                        // the circle but inside the corner of the square around it. The 3 x 3
                        // search around that point absorbs rounding.
                        const QPoint p = (src + d * 0.85 * r).toPoint() + QPoint(dx, dy);
                        // At least one pixel nearby must be more than 40 grey levels brighter than
                        // in the shot without the overlay.
                        white = white || qGray(shot.pixel(p)) > qGray(plain.pixel(p)) + 40;
                    }
                marks += white ? 1 : 0;
            }
            EXPECT_EQ(marks, 4);
        }
        m_Painter.OnBestMatch();
        // The button turns matching on again and searches, so the hand-placed position must be
        // replaced.
        EXPECT_TRUE(pool[1].data.bFindBestMatch);
        EXPECT_NE(pool[1].data.fPntSrcPosRel, QPointF(0.8, 0.8));

        m_Painter.QualityList()->setCurrentIndex(0);
        EXPECT_EQ(m_Painter.Quality(), 0);
        m_Painter.OnRecalcAll();
        EXPECT_TRUE(pool[0].data.bFindBestMatch);

        m_Painter.SourcesButton()->click();
        m_Painter.SetCursorInside(false);
        // Taken afresh because the new match and the other quality may have changed the picture
        // since the first pair of shots.
        const QImage plain = m_Painter.View()->grab().toImage();
        m_Painter.SetCursorInside(true);
        m_Painter.OnUpdate();
        const QImage shot = m_Painter.View()->grab().toImage();
        const QPointF dst = m_Painter.View()->View().ToView(pool[0].data.fPntDstPosRel);
        const float r = pool[0].data.fRadiusRel * m_Painter.View()->View().RadiusScale();
        int drawn = 0;
        // Samples 36 points on the circle, one every 10 degrees. More than 30 must have changed,
        // which tolerates up to five points where the line hardly differs from the picture.
        for (int a = 0; a < 360; a += 10) {
            const QPoint p = (dst + QPointF(r * std::cos(a * M_PI / 180), r * std::sin(a * M_PI / 180))).toPoint();
            // The difference is taken without its sign, so a line lighter or darker than the
            // picture counts.
            bool changed = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    changed = changed || std::abs(qGray(shot.pixel(p + QPoint(dx, dy))) - qGray(plain.pixel(p + QPoint(dx, dy)))) > 30;
            drawn += changed ? 1 : 0;
        }
        EXPECT_GT(drawn, 30) << "the destination circle is drawn";
        // Saved while the window is still open with both stencils in it; without the variable
        // nothing is written.
        const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            m_Painter.grab().save(folder + QStringLiteral("/stencil_painter.png"));
        }
    });
}

namespace {
// Adds nothing to the shared-window fixture except a suite name of its own.
class StencilPainterReset : public test_support::SharedWindowTest {};
}  // namespace

// The stencils live until the next project reset, which empties them and keeps the quality.
TEST_F(StencilPainterReset, ANewProjectEmptiesThePool)
{
    CStencilPainter* painter = window->stencilPainter();
    ASSERT_NE(painter, nullptr);
    // Marking the slot as used is enough for the count; no stencil data is needed.
    painter->View()->Pool()[0].m_bInUse = true;
    // A value other than the 1 restored at the end, so a quality reset by the new project would be
    // noticed.
    painter->QualityList()->setCurrentIndex(3);
    ASSERT_TRUE(window->newProject());
    EXPECT_EQ(painter->View()->Pool().CountInUse(), 0);
    EXPECT_EQ(painter->Quality(), 3);
    // The main window is shared with other tests, so the changed quality is put back.
    painter->QualityList()->setCurrentIndex(1);
}
