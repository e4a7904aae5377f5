/*
 * Holds the opacity and colour the selected mask is shown with, and turns slider moves, colour
 * presses and shortcuts into that state. The slots change the members first and then emit
 * SigUpdate(0); Refresh() carries the members back into the widgets through silent setters. The
 * mask container holds its own colour, so Reset(), Refresh() and the colour slot hand it over.
 * Loading touches the members alone, which makes a Refresh() necessary before the widgets and the
 * container follow.
 */
#include "ui/painters/sepa_maskdisplaycontrols.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "model/painter/buffer_files.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter_buffers.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_radar.h"
#include "ui/shortcuts/shortcutsource.h"

namespace sepa_maskdisplay {

struct SColor {
    const char* icon;
    int r, g, b;
};
// The position in this table is the button id, the value of m_iMaskColor and the number written to
// the settings. Reordering the rows would give a stored index a different colour.
const SColor kColors[CSePa_MaskDisplayControls::kColors] = {
    {"Farbfilter_weiss", 255, 255, 255}, {"Farbfilter_rot", 255, 32, 32},   {"Farbfilter_orange", 255, 165, 32},
    {"Farbfilter_gelb", 224, 224, 32},   {"Farbfilter_grun", 32, 192, 32},  {"Farbfilter_cyan", 48, 224, 224},
    {"Farbfilter_blau", 64, 64, 255},    {"Farbfilter_violett", 192, 32, 192},
};
constexpr int kStartColor = 3;

}  // namespace sepa_maskdisplay

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    const int a = CSePa_MainControls::ScreenClassWidth();
    setFixedWidth(a + 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);

    m_pSlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pSlider->setFixedWidth((a - screenScaled(20) + 300) - screenScaled(4));
    m_pSlider->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    // The slider's own reset value repeats the 0.5 that Reset() gives m_fMaskOpacity; change both
    // together.
    m_pSlider->SetResetValueRel(0.5f);
    m_pSlider->SetTracking(true);
    layout->addWidget(m_pSlider, 0, Qt::AlignHCenter);
    layout->addSpacing(4);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    for (int i = 0; i < kColors; ++i) {
        auto* button = new GUI::CPushButton(this);
        button->setFixedSize(screenScaled(22), screenScaled(22));
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(sepa_maskdisplay::kColors[i].icon)));
        button->setCheckable(true);
        button->setChecked(false);
        button->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Mask Color")));
        // The id equals the table index, so idPressed delivers a value that can go straight into
        // m_iMaskColor.
        m_pColorGroup->addButton(button, i);
        m_ColorButtons[size_t(i)] = button;
        row->addWidget(button, 0, Qt::AlignHCenter);
    }
    row->addStretch(1);
    layout->addLayout(row);

    connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    // Comes last because it uses the colour buttons created above. It also calls Masks(), so the
    // window needs its mask container before this frame is built.
    Reset();
}

QColor CSePa_MaskDisplayControls::MaskColorOf(int index)
{
    // tLoad() takes the stored index without a range check, so this is where a stray one is
    // caught: 12 gives white, and Refresh() then leaves the checked button as it is.
    if (index < 0 || index >= kColors) return QColor(255, 255, 255);
    const sepa_maskdisplay::SColor& c = sepa_maskdisplay::kColors[index];
    return QColor(c.r, c.g, c.b);
}

// Emits nothing and does not move the slider; the slider follows at the next Refresh().
void CSePa_MaskDisplayControls::Reset()
{
    m_fMaskOpacity = 0.5f;
    m_fOverwriteOpacity = 0.0f;
    m_bOverwrite = false;
    m_iMaskColor = sepa_maskdisplay::kStartColor;
    GUI::SetCheckedSilent(m_ColorButtons[sepa_maskdisplay::kStartColor], true, true);
    m_pWindow->Masks()->SetMaskColor(GetMaskColor());
}

QString CSePa_MaskDisplayControls::GrooveStops() const
{
    const QColor c = GetMaskColor();
    // The # stays in the template, so the text put in for ColorEnd has to be the bare hex digits.
    QString stops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    return stops.replace(QStringLiteral("ColorEnd"), GUI::CStyle::colorCodeString(c.red(), c.green(), c.blue(), 0.75f));
}

void CSePa_MaskDisplayControls::UpdateSliderColor() { m_pSlider->SetGrooveGradient(GrooveStops()); }

void CSePa_MaskDisplayControls::Refresh()
{
    m_pSlider->SetValueRelSilent(m_fMaskOpacity, true);
    // While an opacity is forced, the slider keeps showing m_fMaskOpacity but is locked, since
    // moving it would not alter EffectiveOpacity().
    m_pSlider->SetControlsEnabled(!m_bOverwrite);
    UpdateSliderColor();
    if (m_iMaskColor >= 0 && m_iMaskColor < kColors) GUI::SetCheckedSilent(m_ColorButtons[size_t(m_iMaskColor)], true, true);
    // The container draws the mask and the brush preview in this colour.
    m_pWindow->Masks()->SetMaskColor(GetMaskColor());
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = Helper::ValueRel(*m_pSlider);
    Q_EMIT SigUpdate(0);
}

// The same opacity twice switches the forcing off, a different one only replaces the value. From a
// slider at 0.5: Min shows 0, Max then shows 1, and Max again returns to 0.5.
void CSePa_MaskDisplayControls::ToggleOverwrite(float opacity)
{
    if (m_bOverwrite && Helper::IsEqual(m_fOverwriteOpacity, opacity)) {
        m_bOverwrite = false;
    } else {
        m_bOverwrite = true;
        m_fOverwriteOpacity = opacity;
    }
    Q_EMIT SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    SePa_Trace(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
    ToggleOverwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    SePa_Trace(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
    ToggleOverwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id)
{
    // idPressed also fires for the button that is already checked; returning here spares the mask
    // update and the signal.
    if (id == m_iMaskColor) return;
    m_iMaskColor = id;
    // The container needs the new colour before UpdateSelectedMask(), otherwise that update would
    // still run with the old one.
    m_pWindow->Masks()->SetMaskColor(GetMaskColor());
    m_pWindow->Masks()->UpdateSelectedMask();
    Q_EMIT SigUpdate(0);
}

// The forced opacity is left out, so only the slider value and the colour carry over to the next
// load.
void CSePa_MaskDisplayControls::tSave(QSettings* settings)
{
    SePa_Trace(QStringLiteral("CSePa_MaskDisplayControls::tSave()"));
    settings->beginGroup(QStringLiteral("MaskDisplayControls"));
    settings->setValue("m_fMaskOpacity", m_fMaskOpacity);
    settings->setValue("m_iMaskColor", m_iMaskColor);
    settings->endGroup();
}

void CSePa_MaskDisplayControls::tLoad(QSettings* settings)
{
    SePa_Trace(QStringLiteral("CSePa_MaskDisplayControls::tLoad()"));
    settings->beginGroup(QStringLiteral("MaskDisplayControls"));
    // The present values are passed along as fallbacks for keys that are not in the settings.
    m_fMaskOpacity = SePa_ReadFloat(settings, "m_fMaskOpacity", m_fMaskOpacity);
    m_iMaskColor = SePa_ReadInt(settings, "m_iMaskColor", m_iMaskColor);
    settings->endGroup();
}

void CSePa_MaskDisplayControls::RegisterShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    // Both shortcuts share one name and differ in the last argument: 0 is wired to opacity 0, 1 to
    // opacity 1. A null result just leaves that shortcut unconnected.
    if (QShortcut* shortcut = shortcuts->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), 0))
        connect(shortcut, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* shortcut = shortcuts->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), 1))
        connect(shortcut, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}
