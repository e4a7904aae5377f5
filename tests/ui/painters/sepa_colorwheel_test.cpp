// The colour wheel: its geometry and colours, the grating image, the marker of the current colour, and
// what a click emits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "gui/kit/buttons.h"
#include "gui/base/exceptions.h"
#include "gui/kit/cursors.h"
#include "tests/desktop_support.h"
#include "ui/painters/sepa_colorwheel.h"

namespace {

// Builds a colour wheel whose label has a fixed side, then checks its two generated images, the
// marker and the mouse behaviour. Most expected points follow from that side: 600 gives centre
// (300, 300) and radius 284. The label belongs to the wheel, and its images must be created before
// a pixel is read. The last test lets a shown wheel size its own label instead.
class PainterColorWheel : public ::testing::Test {
protected:
    void SetUp() override
    {
        wheel = std::make_unique<CSePa_ColorWheel>(nullptr);
        label = wheel->Label();
        label->setFixedSize(600, 600);
        label->CreateImage();
    }
    void TearDown() override
    {
        // The wheel goes first; the loop then pops cursors that a test cut short by an ASSERT may
        // have left on the application-wide stack, where they would reach the next test.
        wheel.reset();
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
    QColor At(int image, int x, int y) const { return label->Image(image).pixelColor(x, y); }

    const test_support::DesktopSize desktop{QSize(1920, 1080)};
    std::unique_ptr<CSePa_ColorWheel> wheel;
    // Borrowed from the wheel: valid from SetUp() until wheel.reset().
    CSePa_ColorWheelLabel* label = nullptr;
};

}  // namespace

TEST_F(PainterColorWheel, SideSixHundredGivesItsRadiusCentreAndColours)
{
    // 600 / 2 - 16 = 284, so the top of the rim lies at y = 300 - 284 = 16 and y = 15 is already
    // transparent.
    EXPECT_EQ(label->Radius(), 284);
    EXPECT_EQ(label->Center(), QPoint(300, 300));
    struct Case {
        const char* where;
        int x, y;
        QColor colour;
    };
    const Case cases[] = {
        {"top of the rim", 300, 16, QColor(255, 0, 0)},
        {"centre", 300, 300, QColor(255, 255, 255)},
        {"corner", 0, 0, QColor(0, 0, 0, 0)},
        {"just outside the top", 300, 15, QColor(0, 0, 0, 0)},
        // 120 degrees counter-clockwise from up, on the rim: pure blue; 240: pure green.
        {"lower left rim", 300 - 242, 300 + 140, QColor(0, 0, 255)},
        {"lower right rim", 300 + 242, 300 + 140, QColor(0, 255, 0)},
    };
    for (const Case& c : cases) {
        const QColor got = At(0, c.x, c.y);
        // The four channel differences are summed. The lower rim points lie about 279.6 from the
        // centre, not 284, so roughly 4 of white is mixed in and an exact match would fail.
        EXPECT_LE(std::abs(got.red() - c.colour.red()) + std::abs(got.green() - c.colour.green()) +
                      std::abs(got.blue() - c.colour.blue()) + std::abs(got.alpha() - c.colour.alpha()),
                  12)
            << c.where << " " << got.name(QColor::HexArgb).toStdString();
    }
    // Halfway between red and blue (60 degrees counter-clockwise, upper left) on the rim.
    const QColor mid = At(0, 300 - 242, 300 - 140);
    // Half of 255 is 127.5; the trace of white at this distance lifts red and blue to about 130
    // and green to about 4.
    EXPECT_NEAR(mid.red(), 130, 4);
    EXPECT_NEAR(mid.green(), 0, 5);
    EXPECT_NEAR(mid.blue(), 130, 4);
}

// A step of twelve degrees reaches six to each side of its middle. At y = 20, a dx of 20 is only
// about 4.1 degrees from straight up, so it is still in the red step.
TEST_F(PainterColorWheel, GratingHasAWhiteCentreDiskAndTwelveDegreeHueSteps)
{
    // The ring o >= 10 / 11 (distance up to 284 / 11 = 25.8) is white.
    for (int d : {0, 10, 25}) EXPECT_EQ(At(1, 300, 300 - d), QColor(255, 255, 255)) << d;
    EXPECT_NE(At(1, 300, 300 - 27), QColor(255, 255, 255));
    // Within 6 degrees of straight up the hue is pure red: near the rim (ring 0) it stays red.
    for (int dx : {-20, 0, 20}) EXPECT_EQ(At(1, 300 + dx, 20), QColor(255, 0, 0)) << dx;
    // Rings are flat: two radii in one ring and one step give one colour.
    EXPECT_EQ(At(1, 300, 300 - 100), At(1, 300, 300 - 110));
}

TEST_F(PainterColorWheel, MarkerLiesOnTheCurrentColour)
{
    struct Case {
        const char* name;
        QColor current;
        int image;
        QPoint marker;  // (0, 0): none
        int tolerance;
    };
    const Case cases[] = {
        {"red", QColor(255, 0, 0), 0, QPoint(300, 16), 1},
        {"black", QColor(0, 0, 0), 0, QPoint(0, 0), 0},
        {"unset", QColor(0, 0, 0, 0), 0, QPoint(0, 0), 0},
        {"white", QColor(255, 255, 255), 0, QPoint(300, 300), 1},
    };
    for (const Case& c : cases) {
        wheel->SetCurrentColor(c.current);
        label->SetImageIndex(c.image);
        label->SetCurrentColorPos();
        // (0, 0) stands for no marker and is compared exactly; real positions may be one pixel off
        // through rounding.
        EXPECT_LE((label->MarkerPos() - c.marker).manhattanLength(), c.tolerance)
            << c.name << " " << label->MarkerPos().x() << "," << label->MarkerPos().y();
    }
    // In the grating image (200, 30, 30) is looked for as (255, 38, 38): the red step's ring of whiteness
    // 0.2 (38 = 255 x 0.15, nearest ring 0.2 gives 51), straight above the centre.
    wheel->SetCurrentColor(QColor(200, 30, 30));
    // The button switches the image and also moves the marker: SetCurrentColorPos() is not called
    // here.
    wheel->GratingButton()->click();
    EXPECT_EQ(label->ImageIndex(), 1);
    const QPoint marker = label->MarkerPos();
    EXPECT_EQ(label->Image(1).pixelColor(marker), QColor(255, 51, 51));
    EXPECT_NEAR(marker.x(), 300, 1);
    EXPECT_LT(marker.y(), 300);
}

TEST_F(PainterColorWheel, ClickOnTheWheelEmitsItsColourAndClosesAndACornerNothing)
{
    // An arbitrary number that has to come back unchanged as the first argument of SigColorSelect.
    wheel->SetColorId(7);
    QSignalSpy selected(wheel.get(), &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closed(wheel.get(), &CSePa_ColorWheel::SigClose);
    wheel->show();
    // Showing the wheel can resize its label, so the side is set again to keep the points below
    // valid.
    label->setFixedSize(600, 600);
    QApplication::processEvents();
    QTest::mouseMove(label, QPoint(3, 3));
    // (3, 3) is about 420 from the centre, far outside the radius of 284, while (300, 20) further
    // down is 280 away and just inside.
    EXPECT_FALSE(label->IsOverWheel());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_TRUE(closed.isEmpty());

    QTest::mouseMove(label, QPoint(300, 20));
    EXPECT_TRUE(label->IsOverWheel());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), g_CursorPipette.shape());
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(300, 20));
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().at(0).toInt(), 7);
    const QColor colour = selected.front().at(1).value<QColor>();
    EXPECT_EQ(colour.alpha(), 255);
    EXPECT_EQ(colour, label->GetColorAt(QPoint(300, 20)));
    EXPECT_EQ(closed.size(), 1);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "leaving restores the cursor";
}

TEST(PainterColorWheelPage, TheLabelTakesThreeQuartersOfTheShorterSide)
{
    const test_support::DesktopSize desktop(QSize(1920, 1080));
    CSePa_ColorWheel wheel(nullptr);
    wheel.resize(1000, 700);
    wheel.show();
    QApplication::processEvents();
    // Three quarters of the shorter side: 700 x 3 / 4 = 525, and later 600 x 3 / 4 = 450.
    EXPECT_EQ(wheel.Label()->size(), QSize(525, 525));
    EXPECT_EQ(wheel.Label()->Radius(), 525 / 2 - 16);
    EXPECT_EQ(wheel.Label()->Image(0).size(), QSize(525, 525));
    // Smaller again: the images are kept.
    wheel.resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(wheel.Label()->size(), QSize(450, 450));
    EXPECT_EQ(wheel.Label()->Image(0).size(), QSize(525, 525));
    // A side of 0 leaves no room for a radius, so CreateImage() throws instead of building an
    // empty image.
    wheel.Label()->setFixedSize(0, 0);
    EXPECT_THROW(wheel.Label()->CreateImage(), Helper::CExceptionInvalidParameter);
}
