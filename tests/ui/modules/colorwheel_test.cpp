// The colour wheel under offscreen mouse drags: hue and saturation limits, moving the range, double
// clicks, the real-time switch, the grey wheel of an inactive layer and the shared pictures' release.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

#include "ui/modules/colorcontrols.h"
#include "ui/modules/colordisplaycontrols.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colorwheel.h"

using namespace ColorModule;

namespace {

// Drives a colour wheel with synthetic mouse events and reads the outcome from the layer's data,
// the update signals, the painted pixels and the text on stdout. The fixture builds a list with
// display controls and one active layer, whose source range the wheel edits. sendEvent delivers
// synchronously, so results can be checked right after a call without running an event loop. Tests
// that write limits directly into the data call UpdateSrcCentre before they rely on the centre,
// and UpdateControls before they look at pictures.
void Mouse(QWidget* w, QEvent::Type type, const QPointF& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, p, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class ColorWheel : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pList = std::make_unique<CColorControls>(nullptr);
        m_pDisplay = std::make_unique<CDisplayControls>(nullptr);
        // The list gets a plain pointer while the fixture keeps ownership, so the display controls
        // have to outlive the list.
        m_pList->m_pDisplayControls = m_pDisplay.get();
        m_pLayer = m_pList->AddLayer();
        m_pWheel = m_pLayer->ColorImage();
        SColorLayerData& d = m_pLayer->Data();
        d.m_bActive = true;
        d.m_fSrcHueMin = 0.2f;
        d.m_fSrcHueMax = 0.3f;
        d.m_fSrcSatMin = 0.4f;
        d.m_fSrcSatMax = 1.0f;
        d.UpdateSrcCentre();
        m_pList->UpdateControls(16);
    }
    void TearDown() override
    {
        // The list goes first because it still points to the display controls.
        m_pList.reset();
        m_pDisplay.reset();
    }
    SColorLayerData& Data() { return m_pLayer->Data(); }
    void Hover(const QPointF& p) { Mouse(m_pWheel, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Drag(const QPointF& from, const QPointF& to)
    {
        // The wheel sees the cursor arrive before the button goes down, as with a real mouse.
        Hover(from);
        Mouse(m_pWheel, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Qt reports no causing button for a move; the held one appears in the buttons argument.
        // On release it is the other way round.
        Mouse(m_pWheel, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        Mouse(m_pWheel, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void DoubleClick(const QPointF& p)
    {
        Hover(p);
        Mouse(m_pWheel, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    }
    // Halfway between the saturation limits, a press on a hue limit stays clear of both saturation
    // arcs.
    float MidSat() { return (Data().m_fSrcSatMin + Data().m_fSrcSatMax) / 2.0f; }

    std::unique_ptr<CColorControls> m_pList;
    std::unique_ptr<CDisplayControls> m_pDisplay;
    CColorLayer* m_pLayer = nullptr;
    CColorImage* m_pWheel = nullptr;
};

TEST_F(ColorWheel, HueMinimumDragKeepsTheSpanBetweenTwentiethAndHalf)
{
    const struct {
        float target, minimum;
    } cases[] = {
        {0.1f, 0.1f},    // a plain move
        {0.35f, 0.25f},  // past the maximum: 0.05 before it
        {0.7f, 0.8f},    // widened to 0.6: held at 0.5
        {0.5f, 0.25f},   // a span of 0.8 counts as crossing the maximum
    };
    for (const auto& c : cases) {
        // The range is restored in each round, since the previous drag has moved the minimum.
        Data().m_fSrcHueMin = 0.2f;
        Data().m_fSrcHueMax = 0.3f;
        Data().UpdateSrcCentre();
        Drag(m_pWheel->PointAt(0.2f, MidSat()), m_pWheel->PointAt(c.target, MidSat()));
        // Hue wraps at 1, so the span for target 0.7 is 0.3 - 0.7 + 1 = 0.6; cut to 0.5, the
        // minimum becomes 0.3 - 0.5 + 1 = 0.8. The tolerance covers the way from hue to point and
        // back.
        EXPECT_NEAR(Data().m_fSrcHueMin, c.minimum, 2e-3) << c.target;
        EXPECT_EQ(Data().m_fSrcHueMax, 0.3f);
    }
}

TEST_F(ColorWheel, RangeThroughRedIsHitAndDrawnAtTheTop)
{
    // A minimum above the maximum means that the range runs through 0: here from 0.95 over red to
    // 0.05, a span of 0.1.
    Data().m_fSrcHueMin = 0.95f;
    Data().m_fSrcHueMax = 0.05f;
    Data().UpdateSrcCentre();
    EXPECT_TRUE(m_pWheel->IsInHueRange(m_pWheel->PointAt(0.0f, 0.7f)));
    EXPECT_TRUE(m_pWheel->IsInHueRange(m_pWheel->PointAt(0.97f, 0.7f)));
    EXPECT_FALSE(m_pWheel->IsInHueRange(m_pWheel->PointAt(0.5f, 0.7f)));
    EXPECT_FALSE(m_pWheel->IsInHueRange(m_pWheel->PointAt(0.1f, 0.7f)));
    m_pList->UpdateControls(16);
    // Inside the range the ring keeps its full brightness, outside it is halved.
    const QImage ring = m_pWheel->OwnPicture();
    const QPoint top = m_pWheel->PointAt(0.0f, 0.7f).toPoint();
    const QPoint bottom = m_pWheel->PointAt(0.5f, 0.7f).toPoint();
    // Cyan at the bottom has a higher grey value than red of the same saturation and brightness,
    // so this order comes from the dimming, not from the hues themselves.
    EXPECT_GT(qGray(ring.pixel(top)), qGray(ring.pixel(bottom)) + 20);
    // The saturation arcs run over the top: the limit colour lies on the arc at hue 0.
    const QImage shown = m_pWheel->grab().toImage();
    const QRgb arc = shown.pixel(m_pWheel->PointAt(0.0f, Data().m_fSrcSatMin).toPoint());
    // Red and green near the same middle value show the neutral colour of the arc; the red of the
    // ring at this hue would have far more red than green.
    EXPECT_NEAR(qRed(arc), 159, 40);
    EXPECT_NEAR(qGreen(arc), 159, 40);
}

TEST_F(ColorWheel, SaturationLimitsKeepTheirDistanceAndDoubleClicksReset)
{
    // The minimum dragged beyond the maximum stops 0.2 below it.
    Data().m_fSrcSatMax = 0.7f;
    Data().UpdateSrcCentre();
    // Dragging along the centre hue of 0.25 keeps the press away from the hue limits at 0.2 and
    // 0.3.
    const float hue = m_pWheel->GetCentreHue();
    Drag(m_pWheel->PointAt(hue, 0.4f), m_pWheel->PointAt(hue, 0.95f));
    EXPECT_NEAR(Data().m_fSrcSatMin, 0.5f, 1e-5);
    // The drag also refreshes the centre: (0.5 + 0.7) / 2.
    EXPECT_FLOAT_EQ(Data().m_fSrcSat, 0.6f);

    // The click has to hit the arc where the drag left it, so the position is taken from the
    // current data.
    DoubleClick(m_pWheel->PointAt(hue, Data().m_fSrcSatMin));
    EXPECT_FLOAT_EQ(Data().m_fSrcSatMin, 0.1f);
    DoubleClick(m_pWheel->PointAt(hue, Data().m_fSrcSatMax));
    EXPECT_FLOAT_EQ(Data().m_fSrcSatMax, 1.0f);
    Data().m_fSrcSatMin = 0.4f;
    Data().m_fSrcSatMax = 0.8f;
    DoubleClick(m_pWheel->PointAt(hue, 0.6f));  // inside: both
    EXPECT_FLOAT_EQ(Data().m_fSrcSatMin, 0.1f);
    EXPECT_FLOAT_EQ(Data().m_fSrcSatMax, 1.0f);

    // Saturations below 0.1 sit on the inner ring.
    EXPECT_EQ(m_pWheel->SatToRadius(0.05f), CColorImage::kInnerRadius);
    EXPECT_EQ(m_pWheel->SatToRadius(-1.0f), CColorImage::kInnerRadius);
    EXPECT_EQ(m_pWheel->SatToRadius(1.0f), float(m_pWheel->GetOuterRadius()));
}

TEST_F(ColorWheel, WithoutRealtimeADragChangesOnlyTheWheel)
{
    m_pDisplay->m_bRealtimeUpdate = false;
    // The spy is created after SetUp, so the update sent there is not among the recorded codes.
    QSignalSpy codes(m_pList.get(), &CColorControls::SigUpdate);
    const QPointF from = m_pWheel->GetRangeCentrePoint();
    // The steps of Drag are written out here because the codes must be checked between the move
    // and the release. Pressing at the centre of the range takes hold of the whole range.
    Hover(from);
    Mouse(m_pWheel, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(m_pWheel, QEvent::MouseMove, m_pWheel->PointAt(0.6f, 0.7f), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(m_pWheel->GetCentreHue(), 0.6f, 2e-3);  // the range followed
    // Bit 0 is what separates the two cases: 115 has it set, 16 does not. During the drag no code
    // may carry it.
    for (const QList<QVariant>& c : codes) EXPECT_EQ(c[0].toUInt() & 1u, 0u) << c[0].toUInt();
    EXPECT_EQ(codes.last()[0].toUInt(), 16u);
    Mouse(m_pWheel, QEvent::MouseButtonRelease, m_pWheel->PointAt(0.6f, 0.7f), Qt::LeftButton, Qt::NoButton);
    // The release sends the full code once, so the change held back during the drag still gets
    // out.
    EXPECT_EQ(codes.last()[0].toUInt(), 115u);

    m_pDisplay->m_bRealtimeUpdate = true;
    Drag(m_pWheel->GetRangeCentrePoint(), m_pWheel->PointAt(0.5f, 0.7f));
    // The last code belongs to the release, the one before it to the move.
    EXPECT_EQ(codes[codes.size() - 2][0].toUInt(), 115u);  // the move during the drag
}

TEST_F(ColorWheel, InactiveLayerWheelIsGreyAndColouredWhenActive)
{
    m_pLayer->resize(m_pLayer->sizeHint());
    Data().m_bActive = false;
    m_pList->UpdateControls(16);
    // Capturing starts after UpdateControls, so finding the message proves that the grey picture
    // is made during the grab, on painting.
    testing::internal::CaptureStdout();
    const QImage grey = m_pWheel->grab().toImage();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Greyscale image generated."), std::string::npos);
    const QRgb ringPixel = grey.pixel(m_pWheel->PointAt(0.33f, 0.9f).toPoint());
    EXPECT_EQ(qRed(ringPixel), qGreen(ringPixel));
    EXPECT_EQ(qGreen(ringPixel), qBlue(ringPixel));
    // Equal channels would also be true of black, so the pixel must have some brightness too.
    EXPECT_GT(qGray(ringPixel), 20);

    Data().m_bActive = true;
    m_pList->UpdateControls(16);
    const QRgb green = m_pWheel->grab().toImage().pixel(m_pWheel->PointAt(0.33f, 0.9f).toPoint());
    // Hue 0.33 lies outside the range of 0.2 to 0.3 and is therefore dimmed, yet green must still
    // lead clearly.
    EXPECT_GT(qGreen(green), qRed(green) + 60);
}

TEST_F(ColorWheel, ReleasingTheLastWheelFreesTheSharedPictures)
{
    // With a second layer two wheels use the shared pictures, so the count has to fall to 0 before
    // they are destroyed.
    m_pList->AddLayer();
    m_pList->UpdateControls(16);
    ASSERT_TRUE(CColorImage::HasSharedResources());
    testing::internal::CaptureStdout();
    m_pList->CleanUpColorImages();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("~CColorImage() - Init count: 0"), std::string::npos);
    EXPECT_NE(log.find("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed."), std::string::npos);
    EXPECT_FALSE(CColorImage::HasSharedResources());
    // A wheel that is not initialised releases nothing.
    testing::internal::CaptureStdout();
    // The clean-up has released this wheel already but left the object alive. A second release
    // must not lower the count again, and the empty output shows that it does nothing.
    m_pWheel->Release();
    EXPECT_TRUE(testing::internal::GetCapturedStdout().empty());
}

}  // namespace
