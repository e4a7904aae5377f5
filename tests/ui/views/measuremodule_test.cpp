// The measure module: zoom limits under wheel steps, the control indices that do not exist, and a
// reference image that does not load.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <vector>

#include "gui/base/helpers.h"
#include "ui/views/measuremodule.h"

using namespace MeasureModule;

TEST(CMeasureModule, WheelStepsStayWithinTheZoomLimits)
{
    CMeasureModule module(nullptr);
    std::vector<uint16_t> picture(800 * 600 * 3, 30000);
    module.Image()->SetSource([&] { return SSource{picture.data(), 800, 600}; });
    module.resize(500, 400);
    module.show();
    module.OnUpdate(15);
    CImage* image = module.Image();
    ASSERT_FALSE(image->DisplayImage().isNull());
    const float largest = image->MaxZoom();
    ASSERT_GT(largest, 1.0f);
    image->OnWheel(-120);
    EXPECT_FLOAT_EQ(image->ZoomFactor(), Helper::MinZoomFactor());
    for (int i = 0; i < 200; ++i) image->OnWheel(120);
    EXPECT_FLOAT_EQ(image->ZoomFactor(), largest);
    EXPECT_GE(image->ZoomArea().left(), 0.0);
    EXPECT_LE(image->ZoomArea().right(), 1.0 + 1e-6);
}

TEST(CMeasureModule, IndicesThatDoNotExistChangeNothing)
{
    CMeasureModule module(nullptr);
    QSignalSpy radar(module.RadarControls(), &CRadarControls::SigUpdate);
    QSignalSpy measure(module.MeasureControls(), &CMeasureControls::SigUpdate);
    module.RadarControls()->OnGridSelected(3);
    module.MeasureControls()->OnElement(5);
    EXPECT_EQ(module.RadarControls()->GridType(), 0);
    EXPECT_TRUE(module.Image()->Elements().empty());
    EXPECT_EQ(radar.count() + measure.count(), 0);
    module.RadarControls()->OnGridSelected(2);
    module.MeasureControls()->OnElement(0);
    EXPECT_EQ(module.RadarControls()->GridType(), 2);
    ASSERT_EQ(module.Image()->Elements().size(), 1u);
    EXPECT_NEAR(module.Image()->Elements().front().Length(), 0.70710678f, 1e-6f);
}

TEST(CMeasureModule, ReferenceImageThatDoesNotLoadKeepsTheLastPicture)
{
    QTemporaryDir dir;
    CMeasureModule module(nullptr);
    std::vector<uint16_t> picture(64 * 48 * 3, 30000);
    module.Image()->SetSource([&] { return SSource{picture.data(), 64, 48}; });
    module.OnUpdate(15);
    const QImage before = module.Image()->DisplayImage().copy();
    ASSERT_FALSE(before.isNull());
    EXPECT_FALSE(module.Image()->LoadReferenceImageOfProfile(dir.filePath(QStringLiteral("ReferenceImage.jpg"))));
    module.ShowReferenceBox()->setChecked(true);  // shows the (empty) reference: no source
    EXPECT_EQ(module.Image()->DisplayImage(), before);
}
