// The texture page of the mask panel: where a texture mask is painted, one of the user textures is laid
// over the image, mapped and shaded by fifteen sliders. The thumbnail opens the texture selector through
// the window; every change goes at once into the current mask's type record and the painter recomputes.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>

#include "engine/core/services/views.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "model/painter/mask_container.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_pagebuilding.h"
#include "ui/painters/sepa_radar.h"

namespace sepa_texturepage {

// Serves both as the mask type compared with m_iType and, added to eSEPA_KIND_TYPE_FIRST, as the
// kind a matching type record must carry.
constexpr int kTextureType = 2;

const char* const kGrey = "stop:0 #3f3f3f, stop:1 #bfbfbf";
// The stops lie closer together towards the right, from a gap of 0.18 at the start to 0.05 at the
// end, so the bands get narrower along the slider.
const char* const kRipple =
    "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, "
    "stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f";
// Symmetric around 0.5, the position both offset rows name as their value, with the darkest point
// there.
const char* const kOffset = "stop:0 #bfbfbf, stop:0.5 #5f5f5f, stop:1 #bfbfbf";

// The sliders in page order; the painter maps the positions to the ranges noted beside each field.
const sepa_pages::SSliderRow kRows[CSePa_MaskControls::kTXT_Sliders] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"), "-", "+", &SSePa_TypeParam::fTXT_ScaleRel, 0.0f,  // 1..20
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale"), kGrey, 0,
     &CSePa_MaskControls::TXT_OnScale},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleH"), "-", "+", &SSePa_TypeParam::fTXT_ScaleHRel, 0.5f,  // -1..1
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleH"), kRipple, 0,
     &CSePa_MaskControls::TXT_OnScaleH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "ScaleV"), "-", "+", &SSePa_TypeParam::fTXT_ScaleVRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture ScaleV"), kRipple, 0,
     &CSePa_MaskControls::TXT_OnScaleV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetH"), "-", "+", &SSePa_TypeParam::fTXT_OffsetHRel, 0.5f,  // -1..1
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetH"), kOffset, 20,
     &CSePa_MaskControls::TXT_OnOffsetH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "OffsetV"), "-", "+", &SSePa_TypeParam::fTXT_OffsetVRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture OffsetV"), kOffset, 0,
     &CSePa_MaskControls::TXT_OnOffsetV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), "-", "+", &SSePa_TypeParam::fTXT_LuminanceRel, 0.5f,  // 0..2
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance"),
     "stop:0 #2f2f2f, stop:1 #dfdfdf", 20, &CSePa_MaskControls::TXT_OnLuminance},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), "-", "+", &SSePa_TypeParam::fTXT_ContrastRel, 0.5f,  // -1..1
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Contrast"),
     "stop:0 #1f1f1f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef", 0, &CSePa_MaskControls::TXT_OnContrast},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaR"), "-", "+", &SSePa_TypeParam::fTXT_GammaRRel, 0.5f,  // 0..1
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaR"),
     "stop:0 #5fafaf, stop:1 #af5f5f", 0, &CSePa_MaskControls::TXT_OnGammaR},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaG"), "-", "+", &SSePa_TypeParam::fTXT_GammaGRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaG"),
     "stop:0 #af5faf, stop:1 #5faf5f", 0, &CSePa_MaskControls::TXT_OnGammaG},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "GammaB"), "-", "+", &SSePa_TypeParam::fTXT_GammaBRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture GammaB"),
     "stop:0 #afaf5f, stop:1 #5f5faf", 0, &CSePa_MaskControls::TXT_OnGammaB},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"), "-", "+", &SSePa_TypeParam::fTXT_ColorSourceRel, 0.5f,  // 0..1
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source"),
     "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, stop:0.499 #7f7faf, "
     "stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, stop:0.875 #7fef7f, stop:1 #7f7fef",
     0, &CSePa_MaskControls::TXT_OnColorSource},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"), "-", "+", &SSePa_TypeParam::fTXT_SpecularityRel, 0.0f,  // 1..256
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity"),
     "stop:0 #0f0f0f, stop:0.25 #2f2f2f, stop:0.75 #dfdfdf, stop:1 #efefef", 20, &CSePa_MaskControls::TXT_OnSpecularity},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"), "-", "+", &SSePa_TypeParam::fTXT_ImageStructureRel, 0.2f,  // 0..2
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure"),
     "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, "
     "stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, "
     "stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     0, &CSePa_MaskControls::TXT_OnImageStructure},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"), "-", "+", &SSePa_TypeParam::fTXT_DistortHRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Horizontal"), kGrey, 0,
     &CSePa_MaskControls::TXT_OnDistortH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"), "-", "+", &SSePa_TypeParam::fTXT_DistortVRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Vertical"), kGrey, 0,
     &CSePa_MaskControls::TXT_OnDistortV},
};

}  // namespace sepa_texturepage

// Creates the thumbnail button and the sliders. Until this has run m_pTXT_TextureButton is null,
// which TXT_UpdateControls() takes as the sign that there is no page to refresh.
void CSePa_MaskControls::TXT_BuildPage(QVBoxLayout* layout)
{
    // The thumbnail is a square of nine sixteenths of the usable width. With an inner width of 330
    // and a scaled margin of 10 the side is 320 * 9 / 16 = 180; multiplying first keeps the
    // integer division from cutting the factor to zero.
    const int side = (CSePa_MainControls::GetPanelInnerWidth() - screenScaled(10)) * 9 / 16;
    m_pTXT_TextureButton = sepa_pages::ThumbnailButton(QSize(side, side));
    m_pTXT_TextureButton->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Texture Selector")));
    connect(m_pTXT_TextureButton, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    layout->addWidget(m_pTXT_TextureButton, 0, Qt::AlignHCenter);
    // Slider i must belong to kRows[i]: storing and refreshing both use one row number to index
    // the two arrays.
    sepa_pages::AddSliders(this, layout, sepa_texturepage::kRows, m_TXT_Sliders.data(), kTXT_Sliders);
}

// Returns the index of the selected texture mask, or -1 when no masks are created, another type is
// selected, the subtype is negative or the index falls outside the count for this type. Callers
// therefore only need to test for a negative result.
int CSePa_MaskControls::TXT_CurrentIndex() const
{
    const CSePa_MaskDescription& selected = Window()->Masks()->Selected();
    if (!Window()->Masks()->IsCreated() || selected.m_iType != sepa_texturepage::kTextureType || selected.m_iSubType < 0) return -1;
    const int index = CSePa_MaskDescription::sGetIndex(sepa_texturepage::kTextureType, selected.m_iSubType);
    // The count is cast to int so that the comparison with the signed index stays a signed one.
    return index >= 0 && index < int(CSePa_MaskDescription::sGetCount(sepa_texturepage::kTextureType)) ? index : -1;
}

// Common path of the slider slots: reads the slider's relative value, writes it into the field
// that kRows names for the same row, and then starts the recalculation. The write has to come
// first so that the recalculation works with the new value.
void CSePa_MaskControls::TXT_StoreSlider(int row)
{
    CurrentTypeParam()->*(sepa_texturepage::kRows[row].field) = Helper::ValueRel(*m_TXT_Sliders[size_t(row)]);
    RecalculateAndSend(1);
}

// The literals in these slots are row numbers in kRows. Moving or inserting a row there means
// renumbering here as well, or a slider would write its value into a neighbour's field;
// Specularity, for example, is the twelfth row and so passes 11.
void CSePa_MaskControls::TXT_OnScale() { TXT_StoreSlider(0); }
void CSePa_MaskControls::TXT_OnScaleH() { TXT_StoreSlider(1); }
void CSePa_MaskControls::TXT_OnScaleV() { TXT_StoreSlider(2); }
void CSePa_MaskControls::TXT_OnOffsetH() { TXT_StoreSlider(3); }
void CSePa_MaskControls::TXT_OnOffsetV() { TXT_StoreSlider(4); }
void CSePa_MaskControls::TXT_OnLuminance() { TXT_StoreSlider(5); }
void CSePa_MaskControls::TXT_OnContrast() { TXT_StoreSlider(6); }
void CSePa_MaskControls::TXT_OnGammaR() { TXT_StoreSlider(7); }
void CSePa_MaskControls::TXT_OnGammaG() { TXT_StoreSlider(8); }
void CSePa_MaskControls::TXT_OnGammaB() { TXT_StoreSlider(9); }
void CSePa_MaskControls::TXT_OnColorSource() { TXT_StoreSlider(10); }
void CSePa_MaskControls::TXT_OnSpecularity() { TXT_StoreSlider(11); }
void CSePa_MaskControls::TXT_OnImageStructure() { TXT_StoreSlider(12); }
void CSePa_MaskControls::TXT_OnDistortH() { TXT_StoreSlider(13); }
void CSePa_MaskControls::TXT_OnDistortV() { TXT_StoreSlider(14); }

// Hands over the index stored in the current record, which is negative while no texture has been
// chosen.
void CSePa_MaskControls::TXT_OnTextureClicked() { Q_EMIT SigSelectTexture(CurrentTypeParam()->iTXT_TextureIdx); }

// Takes the chosen texture into the current record. The thumbnail members are left alone here;
// they take over the index in UpdateTextureParam(), and TXT_UpdateControls() then draws it.
void CSePa_MaskControls::TXT_OnSelect(int index)
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(index));
    CurrentTypeParam()->iTXT_TextureIdx = index;
    RecalculateAndSend(17);
}

// First half of a refresh: decides which texture the thumbnail should show, without touching a
// widget. TXT_UpdateControls() does the drawing afterwards.
void CSePa_MaskControls::UpdateTextureParam()
{
    // Set before the checks, so that each early return below leaves -1 behind and the next
    // TXT_UpdateControls() shows the placeholder.
    m_iTXT_ThumbnailIndex = -1;
    if (TXT_CurrentIndex() < 0) return;
    const SSePa_TypeParam* record = CurrentTypeParam();
    // The record must be of the texture kind as well; the selected mask's type alone does not
    // settle what the record holds.
    if (record->m_iKind != eSEPA_KIND_TYPE_FIRST + sepa_texturepage::kTextureType) return;
    SePa_Trace(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    if (record->iTXT_TextureIdx < 0) return;
    m_iTXT_ThumbnailIndex = record->iTXT_TextureIdx;
    // Forces a new rendering even if the index is unchanged, since the pixels in that slot may
    // have been replaced.
    m_bTXT_ThumbnailShown = false;
}

// Second half of a refresh: brings the thumbnail, the slider positions and the enabled states in
// line with the current record. It can be called often, because the texture is rendered only when
// m_bTXT_ThumbnailShown has been cleared.
void CSePa_MaskControls::TXT_UpdateControls()
{
    if (m_pTXT_TextureButton == nullptr) return;
    if (m_iTXT_ThumbnailIndex < 0) {
        sepa_pages::ShowPlaceholder(m_pTXT_TextureButton);
        // With the flag cleared, the next valid index is rendered even if it is the one shown
        // before the placeholder.
        m_bTXT_ThumbnailShown = false;
    } else if (!m_bTXT_ThumbnailShown) {
        // A slot without pixels shows no texture: the placeholder stays.
        QImage picture(m_pTXT_TextureButton->iconSize(), QImage::Format_ARGB32);
        // A QImage created from a size starts with undefined pixels, so it is cleared before the
        // renderer gets it.
        picture.fill(Qt::transparent);
        // The renderer receives a bare pointer without a stride. That fits because a 32-bit QImage
        // has no padding at the line ends, so its rows lie directly one after another.
        if (MP_RenderTextureThumbnail(picture.width(), picture.height(), reinterpret_cast<uint32_t*>(picture.bits()),
                                      m_iTXT_ThumbnailIndex) == 1)
            m_pTXT_TextureButton->setIcon(QIcon(QPixmap::fromImage(picture)));
        else
            sepa_pages::ShowPlaceholder(m_pTXT_TextureButton);
        // Set after a failed rendering too, so an unusable slot is not tried again at each refresh
        // but only after the next UpdateTextureParam().
        m_bTXT_ThumbnailShown = true;
    }
    // Dereferenced without a test: CurrentTypeParam() has to return a record here even when no
    // texture mask is selected.
    const SSePa_TypeParam& record = *CurrentTypeParam();
    // The silent setter matters: a change that signalled would run the slider's slot, write the
    // value back into the record and start a recalculation for each row.
    for (int row = 0; row < kTXT_Sliders; ++row)
        m_TXT_Sliders[size_t(row)]->SetValueRelSilent(record.*(sepa_texturepage::kRows[row].field), true);
    // The index test comes first, so the mask buffer is looked up only for a selected and existing
    // texture mask.
    const bool active = TXT_CurrentIndex() >= 0 && Window()->Masks()->GetMaskBuffer(Window()->Masks()->Selected())->GetParam()->bActive;
    m_pTXT_TextureButton->setEnabled(active);
    // The sliders also need a chosen texture, while the button depends on the active mask alone;
    // otherwise a mask without a texture could never be given its first one.
    for (GUI::CSlider* slider : m_TXT_Sliders) slider->setEnabled(active && record.iTXT_TextureIdx >= 0);
}
