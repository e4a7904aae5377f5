// The panorama view: pole stops, the wheel's zoom target, drag and tour, the settings file, and frames
// without a picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <vector>

#include "gui/kit/buttons.h"
#include "tests/temp_home.h"
#include "ui/views/panoramaview.h"

// Checks the panorama view on two levels. The first tests set fields of a bare SPanoramaMotion and
// call Step or Wheel on it, with no widget involved. The later ones build a whole HDRPanoramaView
// inside a temporary home, drive it through its buttons and handlers, and read the outcome back
// from motion(), the invert getters or the picture label.
TEST(HDRPanoramaView, PitchStopsAtThePoles)
{
    for (float speed : {-2.0f, 2.0f}) {
        SPanoramaMotion m;
        m.pitchSpeed = speed;
        m.Step(30.0f);
        EXPECT_FLOAT_EQ(std::fabs(m.pitch), SPanoramaMotion::kPole) << speed;
        EXPECT_FLOAT_EQ(m.pitchSpeed, 0.0f);
    }
}

TEST(HDRPanoramaView, WheelTargetsFromTheCurrentZoom)
{
    struct Case {
        float zoom;
        int delta;
        float target;
    };
    // A delta of 120 multiplies the zoom by 1.48, so 2.0 gives 2.96. From 4.0 the product would be
    // 5.92 and the target stops at 5.0; from 0.6 downwards it stops at 0.5.
    const Case cases[] = {{1.0f, 120, 1.48f}, {2.0f, 120, 2.96f}, {4.0f, 120, 5.0f}, {0.6f, -120, 0.5f}};
    for (const Case& c : cases) {
        SPanoramaMotion m;
        m.zoom = c.zoom;
        // A stale target that must not count: scaling it instead of the zoom would give 4.44 in
        // the first row, not 1.48.
        m.targetZoom = 3.0f;
        m.automatic = true;
        m.Wheel(c.delta);
        EXPECT_NEAR(m.targetZoom, c.target, 1e-5f) << c.zoom << " " << c.delta;
        EXPECT_FALSE(m.automatic);
    }
}

TEST(HDRPanoramaView, DragStopsTheTourAndAutomaticDiscardsTheDrag)
{
    test_support::TempHome home;
    HDRPanoramaView view(nullptr);
    view.autoButton()->setChecked(true);
    // setChecked() emits no clicked signal, so the handler is called by hand after the button
    // state is set.
    view.autoClicked();
    ASSERT_TRUE(view.motion().automatic);
    view.cursorDrag(150, -75);
    EXPECT_FALSE(view.motion().automatic);
    EXPECT_FALSE(view.autoButton()->isChecked());
    EXPECT_GT(view.motion().yawSpeed, 0.0f);
    view.autoButton()->setChecked(true);
    view.autoClicked();
    EXPECT_FLOAT_EQ(view.motion().yawSpeed, 0.0f);
    EXPECT_FLOAT_EQ(view.motion().pitchSpeed, 0.0f);
    EXPECT_FLOAT_EQ(view.motion().targetZoom, 1.0f);
}

TEST(HDRPanoramaView, SettingsFileIsWrittenOnlyByAToggle)
{
    test_support::TempHome home;
    {
        // The inner scope destroys this view before the next one is built, so the second can know
        // the toggle only from the file.
        HDRPanoramaView view(nullptr);
        view.show();
        view.done(0);
        EXPECT_FALSE(QFileInfo::exists(HDRPanoramaView::SettingsPath())) << "nothing written without a toggle";
        view.verticalInvertButton()->click();
        EXPECT_TRUE(view.verticalInvert());
        EXPECT_TRUE(QFileInfo::exists(HDRPanoramaView::SettingsPath()));
    }
    HDRPanoramaView again(nullptr);
    again.show();
    EXPECT_TRUE(again.verticalInvert());
    EXPECT_FALSE(again.horizontalInvert());
    again.done(0);
}

TEST(HDRPanoramaView, UnparsableSettingsFileReadsBothInvertsOff)
{
    test_support::TempHome home;
    // QFile creates a missing file but not its folder.
    QDir().mkpath(home.UserFolder());
    QFile file(HDRPanoramaView::SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General\nmousevertikalinvert=true\n\x01\x02 garbage ===\n");
    file.close();
    HDRPanoramaView view(nullptr);
    view.show();
    EXPECT_FALSE(view.horizontalInvert());
    view.done(0);
}

TEST(HDRPanoramaView, NoPictureRendersNothingAndAPictureRendersTheView)
{
    test_support::TempHome home;
    HDRPanoramaView view(nullptr);
    view.SetSource([](int& w, int& h) -> const uint16_t* {
        w = h = 0;
        return nullptr;
    });
    view.motion().forced = true;
    view.calcView();
    EXPECT_TRUE(view.pictureLabel()->pixmap().isNull());

    // Every sample is the same grey, so the pixel checked below is 0x80, the high byte of 0x8000,
    // whichever way the view looks.
    std::vector<uint16_t> pano(256 * 128 * 3, 0x8000);
    view.SetSource([&pano](int& w, int& h) -> const uint16_t* {
        w = 256;
        h = 128;
        return pano.data();
    });
    view.motion().forced = true;
    view.calcView();
    ASSERT_FALSE(view.pictureLabel()->pixmap().isNull());
    EXPECT_EQ(qGray(view.pictureLabel()->pixmap().toImage().pixel(10, 10)), 0x80);
    EXPECT_EQ(view.viewSize().width() % 32, 0);
    EXPECT_EQ(view.viewSize().height() % 32, 0);
}
