// The colour layer panel: title and move buttons, the slider scales of source and destination, copy and
// paste, picking between layers, and the look of a panel with its wheel (saved as color_layer_panel.png
// when QUORREL_SCREENSHOT_DIR is set).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QShortcut>
#include <QSignalSpy>

#include <memory>

#include "gui/kit/messages.h"
#include "gui/kit/sliders.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colorlayerpanel.h"
#include "tests/ui/modules/colormodule_test_util.h"
#include "ui/modules/colorwheel.h"

using namespace ColorModule;

namespace {

using colormodule_test::NoQuestions;

// Checks layer panels through the list that owns them, without the module window or an image. Data
// flows both ways: tests write a layer's record and call UpdateControls to bring it to the
// widgets, or move a slider and read the record it wrote. State shared between layers, such as the
// copied record and the one running pick, sits in the list, so those tests use two layers. The
// file and drawing tests work on the whole list.
class ColorLayerPanel : public ::testing::Test {
protected:
    void SetUp() override { m_pList = std::make_unique<CColorControls>(nullptr); }
    CColorLayer* Add()
    {
        // The record is written directly, which tells no widget about it, so UpdateControls has to
        // follow before buttons and sliders can be checked.
        CColorLayer* layer = m_pList->AddLayer();
        layer->Data().m_bActive = true;
        m_pList->UpdateControls(0);
        return layer;
    }
    // Comes before m_pList so that it outlives the list and its layers.
    NoQuestions m_NoQuestions;
    std::unique_ptr<CColorControls> m_pList;
};

TEST_F(ColorLayerPanel, TitleAndMoveButtonsFollowThePosition)
{
    // A layer created outside the list has no position there, so its title is empty.
    CColorLayer loose(nullptr);
    EXPECT_EQ(loose.GetTitle(), QString());
    CColorLayer* first = Add();
    EXPECT_EQ(first->m_pTitleLabel->text(), QStringLiteral("1."));
    // A single layer is both first and last, so both move buttons are off.
    EXPECT_FALSE(first->m_pMoveUpButton->isEnabled());
    EXPECT_FALSE(first->m_pMoveDownButton->isEnabled());
    Add();
    CColorLayer* third = Add();
    EXPECT_FALSE(first->m_pMoveUpButton->isEnabled());
    EXPECT_TRUE(first->m_pMoveDownButton->isEnabled());
    EXPECT_TRUE(third->m_pMoveUpButton->isEnabled());
    EXPECT_FALSE(third->m_pMoveDownButton->isEnabled());
    EXPECT_EQ(third->m_pTitleLabel->text(), QStringLiteral("3."));
}

TEST_F(ColorLayerPanel, SourceSlidersMoveTheRangesAndKeepTheirWidths)
{
    CColorLayer* layer = Add();
    layer->Data().m_bShowSrcBaseCtrls = true;
    // 0.999 * 360 is 359.64, which would round to 360; the slider must stay at its maximum of 359.
    layer->Data().m_fSrcHue = 0.999f;
    m_pList->UpdateControls(0);
    EXPECT_EQ(layer->m_pSrcControls->m_pHueSlider->GetValue(), 359);

    // Puts back a default record, whose hue range is 0.1 wide. Moving the centre to 180 / 360 =
    // 0.5 must carry the range along as 0.45 to 0.55.
    layer->Data() = SColorLayerData();
    layer->Data().m_bActive = true;
    m_pList->UpdateControls(0);
    layer->m_pSrcControls->m_pHueSlider->SetValue(180, false);
    EXPECT_NEAR(layer->Data().m_fSrcHue, 0.5f, 1e-5);
    EXPECT_NEAR(layer->Data().m_fSrcHueMin, 0.45f, 1e-5);
    EXPECT_NEAR(layer->Data().m_fSrcHueMax, 0.55f, 1e-5);

    layer->Data().m_fSrcSatMin = 0.3f;
    layer->Data().m_fSrcSatMax = 0.7f;
    // The limits were written by hand, so the centre has to be worked out again from them before
    // the slider is updated.
    layer->Data().UpdateSrcCentre();
    m_pList->UpdateControls(0);
    // The range 0.3 to 0.7 is 0.4 wide. Full saturation would push its upper limit past 1, so it
    // stops at 0.6 to 1.0 and the centre is stored as 0.8, not 1.0.
    layer->m_pSrcControls->m_pSatSlider->SetValue(100, false);
    EXPECT_FLOAT_EQ(layer->Data().m_fSrcSat, 0.8f);
    EXPECT_NEAR(layer->Data().m_fSrcSatMin, 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(layer->Data().m_fSrcSatMax, 1.0f);
}

TEST_F(ColorLayerPanel, ContrastPercentagesStoreFractions)
{
    CColorLayer* layer = Add();
    // Percentages from -100 to 100 map to fractions from 0 to 1 as (percent + 100) / 200, so 50
    // gives 150 / 200 = 0.75 and the neutral 0 gives 0.5.
    const struct {
        int percent;
        float stored;
    } cases[] = {{0, 0.5f}, {-100, 0.0f}, {100, 1.0f}, {50, 0.75f}};
    for (const auto& c : cases) {
        layer->m_pSatContrastSlider->SetValue(c.percent, false);
        layer->m_pValContrastSlider->SetValue(c.percent, false);
        EXPECT_FLOAT_EQ(layer->Data().m_fDstSatContrast, c.stored) << c.percent;
        EXPECT_FLOAT_EQ(layer->Data().m_fDstValContrast, c.stored) << c.percent;
    }
    // A changed layer can be reset; a default one cannot.
    EXPECT_TRUE(layer->m_pResetButton->isEnabled());
    // The reset restores the default parameters but leaves the layer active, and being active does
    // not count as a change for the reset button.
    layer->OnReset();
    EXPECT_FALSE(layer->m_pResetButton->isEnabled());
    EXPECT_TRUE(layer->Data().m_bActive);
}

TEST_F(ColorLayerPanel, CopyThenPasteGivesAnEqualRecord)
{
    CColorLayer* a = Add();
    a->Data().ApplySrcPick(QColor(20, 90, 200), QPointF(0.25, 0.75));
    a->Data().m_fDstValContrast = 0.25f;
    a->Data().m_bShowModifiedMask = true;
    CColorLayer* b = Add();
    // Nothing has been copied yet, so there is nothing to paste.
    EXPECT_FALSE(b->m_pPasteButton->isEnabled());
    a->OnCopy();
    // Layer 1 is b. It is opened and refreshed so that its paste button takes notice of the copy
    // made in a.
    m_pList->GetLayer(1)->Open();
    m_pList->UpdateControls(0);
    EXPECT_TRUE(b->m_pPasteButton->isEnabled());
    b->OnPaste();
    EXPECT_TRUE(b->Data().EqualsParams(a->Data()));
    EXPECT_EQ(b->Data().m_bActive, a->Data().m_bActive);
    EXPECT_EQ(b->Data().m_bShowModifiedMask, true);
    EXPECT_EQ(b->Data().m_pntSrcImagePosRel, QPointF(0.25, 0.75));
}

TEST_F(ColorLayerPanel, OnlyOneLayerPicksAndDeactivationEndsTheSourcePick)
{
    QShortcut escape(m_pList.get());
    escape.setEnabled(false);
    // The list switches this shortcut on and off with the pick. It starts disabled, so finding it
    // enabled below proves that the list did it.
    m_pList->m_pEscapeShortcut = &escape;
    CColorLayer* a = Add();
    CColorLayer* b = Add();
    a->OnPickDstColor(true);
    EXPECT_TRUE(m_pList->m_bDstPickMode);
    // A source pick in b has to end the destination pick in a, including the list-wide destination
    // mode.
    b->OnPickSrcColor(true);
    EXPECT_FALSE(a->IsPickingDst());
    EXPECT_FALSE(m_pList->m_bDstPickMode);
    EXPECT_TRUE(b->IsPickingSrc());
    EXPECT_TRUE(escape.isEnabled());

    QSignalSpy codes(b, &CColorLayer::SigUpdate);
    // Deactivating the layer in the middle of its pick sends two updates with the same code and
    // ends the pick, which also switches Escape off.
    b->OnLayerActive(false);
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes[0][0].toUInt(), 99u);
    EXPECT_EQ(codes[1][0].toUInt(), 99u);
    EXPECT_FALSE(b->IsPickingSrc());
    EXPECT_FALSE(escape.isEnabled());
}

TEST_F(ColorLayerPanel, UnreadableLayerFileShowsAMessageAndKeepsTheLayers)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("two.cml"));
    Add()->Data().m_fDstSat = 0.25f;
    Add();
    ASSERT_TRUE(m_pList->SaveLayerFile(saved));
    QFile empty(dir.filePath(QStringLiteral("empty.cml")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Information boxes are held back by NoQuestions, so the messages are counted by their
    // "GUI::Information()" text in the captured output.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_pList->LoadLayerFile(empty.fileName()));
    EXPECT_FALSE(m_pList->LoadLayerFile(dir.filePath(QStringLiteral("missing.cml"))));
    const std::string log = testing::internal::GetCapturedStdout();
    size_t messages = 0;
    for (size_t at = log.find("GUI::Information()"); at != std::string::npos; at = log.find("GUI::Information()", at + 1))
        ++messages;
    // One message for the empty file and one for the missing file.
    EXPECT_EQ(messages, 2u);
    EXPECT_EQ(m_pList->GetLayerCount(), 2);

    // Emptied first, so the two layers found afterwards can only come from the file.
    m_pList->RemoveAllLayers();
    ASSERT_TRUE(m_pList->LoadLayerFile(saved));
    ASSERT_EQ(m_pList->GetLayerCount(), 2);
    EXPECT_EQ(m_pList->GetLayer(0)->Data().m_fDstSat, 0.25f);
}

TEST_F(ColorLayerPanel, PanelWithItsWheelIsDrawn)
{
    CColorLayer* layer = Add();
    layer->Data().ApplySrcPick(QColor(40, 200, 60), QPointF(0.5, 0.5));
    layer->Data().m_fDstHue = 0.6f;
    m_pList->UpdateControls(16 | 115);
    // The list is never shown, so it gets its size by hand before it is grabbed.
    m_pList->resize(m_pList->sizeHint());
    const QImage shot = m_pList->grab().toImage();
    const QImage wheel = layer->ColorImage()->grab().toImage();
    // The ring is drawn: its pixels at mid saturation differ from the wheel's corner and are coloured.
    const QRgb ring = wheel.pixel(layer->ColorImage()->PointAt(0.0f, 0.6f).toPoint());
    const QRgb corner = wheel.pixel(2, 2);
    EXPECT_NE(ring, corner);
    // The sampled point has hue 0, which is red, so red must clearly exceed blue there.
    EXPECT_GT(qRed(ring), qBlue(ring) + 40);
    const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // QImage::save does not create folders, so the folder has to exist first.
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/color_layer_panel.png")));
    }
}

}  // namespace
