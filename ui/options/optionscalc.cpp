// The slots behind the options window's calculation and project settings: compression, undo and
// iterations reach the engine at once; the others redraw their small pictures or keep their buttons
// consistent, and the luminance sliders stay at a sum of 1.
#include <QComboBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/services/colorwheel.h"
#include "engine/core/services/drawings.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "ui/options/optionswindow.h"

namespace {

// Sets a picture of 32-bit words, rows without padding, on a label.
void ShowPicture(QLabel* label, const uint32_t* pixels, int width, int height)
{
    // The QImage borrows the caller's words instead of owning them, so the buffer must stay alive
    // through this call, and the stride of width * 4 bytes holds only for rows without gaps. After
    // the copy the label keeps nothing of the buffer, which lets the callers pass vectors that end
    // with their block.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32);
    label->setPixmap(QPixmap::fromImage(image.copy()));
}

}  // namespace

// The slider position is cut to a whole level, not rounded: 0.2 gives 1, 0.5 gives 2, and 5 is
// reached only at the very end. readOptions and applyClicked repeat this formula, so a change here
// must be made there too.
void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->valueRel() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

// Cut to whole steps from 0 to 20 for slider positions 0 to 1, so 0.33 gives 6.
void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3d(int(m_pTM3dRSlider->valueRel() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    // Each button releases the other, but unlike the sample rates both may be off. The spin box
    // then holds the size, and it is enabled in just that case.
    if (sender() == m_pPreviewSize1to1Button) m_pPreviewSizeFastButton->setChecked(false);
    if (sender() == m_pPreviewSizeFastButton) m_pPreviewSize1to1Button->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewSize1to1Button->isChecked() && !m_pPreviewSizeFastButton->isChecked());
    anythingChanged();
}

// Works from sender(), so it must run as the slot of one of the six buttons. Called directly it
// would match no button and leave all six unchecked, which is why resetPages and readOptions set
// the buttons themselves.
void HDROptionsWindow::sampleRateClicked()
{
    // The six buttons are one choice: a click on the checked one keeps it checked.
    for (QPushButton* button : m_pSampleRateButton) button->setChecked(button == sender());
    if (sender() == m_pSampleRateButton[4]) notice(tr("Achtung: Abtastdichte Stufe 5"));
    if (sender() == m_pSampleRateButton[5]) notice(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

// Depends on the two sliders alone and not on sender(), so resetPages and readOptions may call it
// directly once both sliders are set.
void HDROptionsWindow::qualityChanged()
{
    const float q = m_pQualitySlider->valueRel();
    const float s = m_pSuperquadricSlider->valueRel();
    // The picture takes 0.4 to 0.95 of the label. With a label 100 wide and the quality at 0.5 the
    // scale is 0.675 and the width 67.
    const float scale = q * 0.55f + 0.4f;
    const int labelWidth = m_pQualityLabel->width();
    const int labelHeight = m_pQualityLabel->height();
    int w = int(float(labelWidth) * scale);
    int h = int(float(labelHeight) * scale);
    // A tiny label still gets a picture of 5 pixels a side; above that the label's own size is the
    // limit.
    w = w < 5 ? 5 : std::min(w, labelWidth);
    h = h < 5 ? 5 : std::min(h, labelHeight);
    if (w > 0 && h > 0) {
        std::vector<uint32_t> picture(size_t(w) * size_t(h));
        // The same exponent that applyClicked sends to the engine: 7 at slider position 0, falling
        // to 0 at position 1.
        MP_DrawKernelShapePreview(picture.data(), w, h, w, (1.0f - s) * 7.0f);
        ShowPicture(m_pQualityLabel, picture.data(), w, h);
    }
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    // The slider runs against the power: position 0 gives 4, position 0.8 gives 1 and position 1
    // gives 0.25.
    const float power = (1.0f - m_pOptimizeSlider->valueRel()) * 3.75f + 0.25f;
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    if (w > 0 && h > 0) {
        std::vector<uint32_t> picture(size_t(w) * size_t(h));
        MP_DrawPowerCurvePreview(picture.data(), w, h, w, power);
        ShowPicture(m_pOptimizeLabel, picture.data(), w, h);
    }
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    // Entry 0 stands for the user's own weights, so there is nothing to fetch and the sliders stay
    // as they are.
    if (m_pLuminancePresetsComboBox->currentIndex() > 0) {
        const int preset = m_pLuminancePresetsComboBox->currentData().toInt();
        // Weights are not negative, so -1 shows that one was not filled in; the sliders then keep
        // their positions.
        float r = -1.0f;
        float g = -1.0f;
        float b = -1.0f;
        MP_UI_GetLuminancePresetWeights(preset, &r, &g, &b);
        if (r >= 0.0f && g >= 0.0f && b >= 0.0f) {
            m_pLuminanceRSlider->setValueRel(r);
            m_pLuminanceGSlider->setValueRel(g);
            m_pLuminanceBSlider->setValueRel(b);
        }
    }
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    // Moved weights are the user's own.
    GUI::SetComboIndexSilent(m_pLuminancePresetsComboBox, 0, true);
    // Null when no slider sent the signal. The sharing below is then skipped and just the pictures
    // are redrawn.
    HDRSlider* moved = qobject_cast<HDRSlider*>(sender());
    HDRSlider* a = nullptr;
    HDRSlider* b = nullptr;
    if (moved == m_pLuminanceRSlider) {
        a = m_pLuminanceGSlider;
        b = m_pLuminanceBSlider;
    } else if (moved == m_pLuminanceGSlider) {
        a = m_pLuminanceRSlider;
        b = m_pLuminanceBSlider;
    } else if (moved == m_pLuminanceBSlider) {
        a = m_pLuminanceRSlider;
        b = m_pLuminanceGSlider;
    }
    if (moved != nullptr && a != nullptr) {
        // The rest is shared in the ratio of the other two; the moved slider takes what the steps leave.
        const float v = moved->valueRel();
        // Both values are read before either slider is set, because the ratio needs the old
        // positions. With 0.3 and 0.1 beside a slider moved to 0.2, the rest of 0.8 becomes 0.6
        // and 0.2.
        const float va = a->valueRel();
        const float vb = b->valueRel();
        const float sum = va + vb;
        const float rest = 1.0f - v;
        // Near zero the ratio says nothing and the division could fail, so each of the two takes
        // half of the rest.
        if (sum <= 0.01f) {
            a->setValueRel(rest * 0.5f);
            b->setValueRel(rest * 0.5f);
        } else {
            a->setValueRel(va / sum * rest);
            b->setValueRel(vb / sum * rest);
        }
        moved->setValueRel(1.0f - a->valueRel() - b->valueRel());
    }
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    if (w > 0 && h > 0) {
        // The colour wheel does not depend on the weights. It is drawn on the first call with a
        // visible size, and the filled buffer marks it as done.
        if (m_LuminanceColorPicture.empty()) {
            m_LuminanceColorPicture.resize(size_t(w) * size_t(h));
            MP_DrawColorWheel(m_LuminanceColorPicture.data(), w, h, w);
            ShowPicture(m_pLuminanceColorLabel, m_LuminanceColorPicture.data(), w, h);
        }
        // The grey wheel does depend on the weights, so it is drawn anew on each call.
        std::vector<uint32_t> grey(size_t(w) * size_t(h));
        MP_DrawLuminanceWheel(grey.data(), w, h, w, m_pLuminanceRSlider->valueRel(), m_pLuminanceGSlider->valueRel(),
                              m_pLuminanceBSlider->valueRel());
        ShowPicture(m_pLuminanceGrayLabel, grey.data(), w, h);
    }
    anythingChanged();
}
