// The texture page of the mask panel, on a window that offers texture masks: a new mask's page, choosing
// a texture through the selector, each slider writing its position into the mask's type record and the
// painter's block, and the defaults restoring the sliders but keeping the texture.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QSignalSpy>
#include <memory>

#include "engine/core/texslots.h"
#include "gui/kit/dialogs.h"
#include "ui/painters/sepa_selector.h"

using namespace sepa_test;

namespace {

// Runs the mask controls of an open painter window through texture choice, slider moves and the
// defaults button, and checks that every route ends in the same data. The fixture offers a texture
// mask type, opens the window and selects that type, so each test starts with a new texture mask
// and no texture. A change made at a control is then read back from the type record of the
// selected mask, from entry 0 of the window's paint data and from the argument of SigUpdate. An
// active mask and a chosen texture are the two conditions for enabled sliders, so the later tests
// go through ChooseTexture first.
constexpr int kTexture = CSePa_MaskControls::kTexture;

class SePaTexturePage : public WindowTest {
protected:
    // The helper and the expectations spell this slot out as 805, the slot that cell 5 of the
    // selector yields, so all of them have to change together.
    static constexpr int kChosenSlot = 805;
    void SetUp() override
    {
        // The chosen slot starts empty, whatever an earlier test of the process loaded into it.
        MP_UI_FreeTexture(kChosenSlot);
        // The offer is created before the base set-up and before Open, so it is already in place
        // when the window and its controls are built.
        m_pOffered = std::make_unique<TextureTypeOffered>();
        WindowTest::SetUp();
        Open(300, 200, false);
        controls = window->MaskControls();
        controls->OnTypeSelected(kTexture);
        // Record() dereferences the parameters of the current selection, so a wrong selection has
        // to stop the test here.
        ASSERT_EQ(window->Masks()->Selected(), CSePa_MaskDescription(kTexture, TextureTypeOffered::kFirstId));
    }
    void TearDown() override
    {
        // The window goes first, while the offered type still exists; this is the reverse of the
        // order in SetUp.
        WindowTest::TearDown();
        m_pOffered.reset();
    }
    SSePa_TypeParam& Record() const { return *window->Masks()->GetMaskParam(window->Masks()->Selected()); }
    void SetActive(bool active)
    {
        // The flag is written straight into the mask buffer, past the controls; the update after
        // it lets them follow.
        window->Masks()->GetMaskBuffer(window->Masks()->Selected())->GetParam()->bActive = active;
        window->Update(0x10);
    }
    // An active mask with texture slot 805 chosen.
    void ChooseTexture()
    {
        SetActive(true);
        // Calling the handler directly skips the selector page, which the first test walks
        // through.
        controls->TXT_OnSelect(805);
    }
    bool AnySliderEnabled() const
    {
        // Returns at the first enabled slider. A false result therefore speaks for every row, a
        // true one for at least one row.
        for (int row = 0; row < CSePa_MaskControls::kTXT_Sliders; ++row)
            if (controls->TXT_Slider(row)->isEnabled()) return true;
        return false;
    }

    // Held by pointer so that SetUp and TearDown decide its lifetime, not the construction of the
    // fixture.
    std::unique_ptr<TextureTypeOffered> m_pOffered;
    CSePa_MaskControls* controls = nullptr;
};

}  // namespace

TEST_F(SePaTexturePage, ANewMaskShowsTheCheckerboardAndDisabledSlidersUntilATextureIsChosen)
{
    EXPECT_EQ(Record().iTXT_TextureIdx, -1);
    // The inactive round has everything disabled. The active round enables the thumbnail button
    // alone, because the sliders still wait for a texture.
    for (bool active : {false, true}) {
        SetActive(active);
        EXPECT_TRUE(ShowsCheckerboard(controls->TXT_TextureButton())) << active;
        EXPECT_EQ(controls->TXT_TextureButton()->isEnabled(), active);
        EXPECT_FALSE(AnySliderEnabled()) << active;
        EXPECT_FALSE(controls->TXT_DefaultsButton()->isEnabled()) << active;
    }

    // The thumbnail opens the selector with the mask's texture; its cell 5 chooses slot 805 and closes it.
    QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
    controls->TXT_TextureButton()->click();
    ASSERT_EQ(window->CentralControls()->CurrentPage(), 1);
    window->CentralControls()->Selector()->OnTextureSelect(5);
    EXPECT_EQ(window->CentralControls()->CurrentPage(), 0);
    // One signal covers both the click and the choice, so opening the selector page emits none.
    // The assertion also guards first() below, which needs a non-empty list.
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 17u);
    // The mask record, the thumbnail and the painter's block must all name the same slot after a
    // single choice.
    EXPECT_EQ(Record().iTXT_TextureIdx, 805);
    EXPECT_EQ(controls->TXT_ThumbnailIndex(), 805);
    EXPECT_EQ(window->GetPaintData()->textureIndex[0], 805);
    for (int row = 0; row < CSePa_MaskControls::kTXT_Sliders; ++row) EXPECT_TRUE(controls->TXT_Slider(row)->isEnabled()) << row;
    EXPECT_FALSE(controls->TXT_DefaultsButton()->isEnabled()) << "a chosen texture alone is no change from the defaults";
    EXPECT_TRUE(ShowsCheckerboard(controls->TXT_TextureButton())) << "slot 805 holds no texture";

    // The same texture again still recomputes and rebuilds the thumbnail record.
    controls->TXT_OnSelect(805);
    // The spy has counted since before the first choice, so the repeated one is its second entry,
    // at index 1.
    ASSERT_EQ(updates.count(), 2);
    EXPECT_EQ(updates.at(1).at(0).toUInt(), 17u);
}

TEST_F(SePaTexturePage, EachSliderStoresItsPositionAndThePainterMapsItToItsRange)
{
    ChooseTexture();
    // One row per slider, in slider order, because the row number indexes both this table and
    // TXT_Slider. Pointers to members let one loop reach a different record field and a different
    // paint data array in each round.
    struct {
        const char* title;
        float SSePa_TypeParam::*field;
        float (SSePa_PaintData::*block)[MP_SP_TEXTURESLOTS];
        // The painter's values at slider positions 0 and 100; Scale, for example, runs from 1 to
        // 20.
        float minimum;
        float maximum;
    } const rows[CSePa_MaskControls::kTXT_Sliders] = {
        {"Scale", &SSePa_TypeParam::fTXT_ScaleRel, &SSePa_PaintData::textureScale, 1.0f, 20.0f},
        {"ScaleH", &SSePa_TypeParam::fTXT_ScaleHRel, &SSePa_PaintData::textureScaleH, -1.0f, 1.0f},
        {"ScaleV", &SSePa_TypeParam::fTXT_ScaleVRel, &SSePa_PaintData::textureScaleV, -1.0f, 1.0f},
        {"OffsetH", &SSePa_TypeParam::fTXT_OffsetHRel, &SSePa_PaintData::textureOffsetH, -1.0f, 1.0f},
        {"OffsetV", &SSePa_TypeParam::fTXT_OffsetVRel, &SSePa_PaintData::textureOffsetV, -1.0f, 1.0f},
        {"Luminance", &SSePa_TypeParam::fTXT_LuminanceRel, &SSePa_PaintData::textureLuminance, 0.0f, 2.0f},
        {"Contrast", &SSePa_TypeParam::fTXT_ContrastRel, &SSePa_PaintData::textureContrast, -1.0f, 1.0f},
        {"GammaR", &SSePa_TypeParam::fTXT_GammaRRel, &SSePa_PaintData::textureGammaR, 0.0f, 1.0f},
        {"GammaG", &SSePa_TypeParam::fTXT_GammaGRel, &SSePa_PaintData::textureGammaG, 0.0f, 1.0f},
        {"GammaB", &SSePa_TypeParam::fTXT_GammaBRel, &SSePa_PaintData::textureGammaB, 0.0f, 1.0f},
        {"Color source", &SSePa_TypeParam::fTXT_ColorSourceRel, &SSePa_PaintData::textureColorSource, 0.0f, 1.0f},
        {"Specularity", &SSePa_TypeParam::fTXT_SpecularityRel, &SSePa_PaintData::textureSpecularity, 1.0f, 256.0f},
        {"Image structure", &SSePa_TypeParam::fTXT_ImageStructureRel, &SSePa_PaintData::textureStructure, 0.0f, 2.0f},
        {"Distortion horizontal", &SSePa_TypeParam::fTXT_DistortHRel, &SSePa_PaintData::textureDistortH, -1.0f, 1.0f},
        {"Distortion vertical", &SSePa_TypeParam::fTXT_DistortVRel, &SSePa_PaintData::textureDistortV, -1.0f, 1.0f},
    };
    for (int row = 0; row < CSePa_MaskControls::kTXT_Sliders; ++row) {
        const auto& r = rows[row];
        EXPECT_EQ(controls->TXT_Slider(row)->TitleLabel()->text(), QString::fromUtf8(r.title)) << row;
        // Position 100 comes first so that both steps are real moves: Scale and Specularity rest
        // at 0 and would not move if 0 were set first.
        for (const int position : {100, 0}) {
            QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
            controls->TXT_Slider(row)->SetValue(position, false);
            EXPECT_FLOAT_EQ(Record().*r.field, position / 100.0f) << r.title;
            // The parentheses are needed because indexing binds tighter than the member pointer
            // operator; the array is selected first, then its entry 0.
            EXPECT_FLOAT_EQ((window->GetPaintData()->*r.block)[0], position == 100 ? r.maximum : r.minimum) << r.title;
            ASSERT_EQ(updates.count(), 1) << r.title;
            EXPECT_EQ(updates.first().at(0).toUInt(), 1u) << r.title;
        }
    }
}

TEST_F(SePaTexturePage, DefaultsKeepTheTextureAndRestoreTheFifteenSliders)
{
    ChooseTexture();
    // No default lies at 100, so a slider that is not restored shows up in every row.
    for (int row = 0; row < CSePa_MaskControls::kTXT_Sliders; ++row) controls->TXT_Slider(row)->SetValue(100, false);
    // The quality has no row among these sliders, so it is written into the record directly and
    // the window is updated by hand.
    Record().iTXT_TextureQuality = 2;
    window->Update(0);
    ASSERT_TRUE(controls->TXT_DefaultsButton()->isEnabled());

    // Scale and Specularity rest at the left end, Image structure at 20 of 100, the others in the middle.
    const int defaults[CSePa_MaskControls::kTXT_Sliders] = {0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0, 20, 50, 50};
    // Declining comes first and must leave everything as it was, which gives the accepting round
    // changed sliders and an enabled button to start from.
    for (bool yes : {false, true}) {
        // The answer has to be arranged before the click, since the message box holds the click up
        // until it is closed.
        test_support::WhenModal([yes](QWidget* modal) {
            auto* box = qobject_cast<HDRMessageBox*>(modal);
            if (box == nullptr) return modal->close(), void();
            (yes ? box->firstButton() : box->secondButton())->click();
        });
        QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
        controls->TXT_DefaultsButton()->click();
        // Accepting restores fifteen sliders but reports a single update; declining reports none.
        EXPECT_EQ(updates.count(), yes ? 1 : 0);
        for (int row = 0; row < CSePa_MaskControls::kTXT_Sliders; ++row)
            EXPECT_EQ(controls->TXT_Slider(row)->GetValue(), yes ? defaults[row] : 100) << yes << " " << row;
        EXPECT_EQ(Record().iTXT_TextureIdx, 805);
        // The quality belongs to the defaults and returns from 2 to 0, whereas the texture index
        // survives both answers.
        EXPECT_EQ(Record().iTXT_TextureQuality, yes ? 0 : 2);
        EXPECT_EQ(controls->TXT_DefaultsButton()->isEnabled(), !yes);
        EXPECT_TRUE(AnySliderEnabled());
    }
    // Position 20 of 100 on the range 0 to 2 gives 0.2 x 2 = 0.4.
    EXPECT_FLOAT_EQ(window->GetPaintData()->textureStructure[0], 0.4f);
    EXPECT_EQ(window->GetPaintData()->textureIndex[0], 805);
}
