/*
 * Builds the areas of the RAW adjust column and moves values between their widgets, the preview
 * image and the protect settings. Texts for the information area come from three free functions
 * that turn raw numbers into short labels, with a common placeholder for what is missing. The
 * histogram label renders into its own buffer and shows it as a pixmap. User input runs from a
 * widget through its slot into the image or m_Settings and then out as SigUpdate; SyncFromImage
 * and UpdateControls carry values the other way, mostly silently, so that setting a widget does
 * not look like input.
 */
#include "ui/tools/rawadjust/rawareas.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "engine/core/services/drawings.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/colorelement.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/tools/rawadjust/rawcalcthread.h"
#include "ui/tools/rawadjust/rawcontrol.h"
#include "ui/tools/rawadjust/rawimage.h"

namespace raw_areas {

const QString kMissing = QStringLiteral("---");

void SetTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text) label->setText(text);
}

// The frame every area shares: fixed width, no top padding, a content widget whose layout starts with a
// quarter of a button's height.
QVBoxLayout* SetUpArea(HDRCollapsible* area, const QString& title)
{
    // The width must match the other areas and the lower controls, which use the same sum, or the
    // column's edges no longer line up.
    area->setFixedWidth(RawColumnExtraWidth() + 370);
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    area->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    area->setTitle(title);
    auto* content = new QWidget(area);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // Integer division: a scaled height of 26 gives 6 pixels, not 6.5.
    layout->addSpacing(screenScaled(26) / 4);
    area->addWidget(content);
    // The caller reaches the content widget through the layout's parentWidget(), so the layout
    // alone is enough to return. New child widgets belong to that content, not to the area.
    return layout;
}

QString SwatchSheet()
{
    // The placeholder is replaced by the style's colour at the time of the call. The swatch takes
    // the sheet once, in its area's constructor.
    return GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"));
}

}  // namespace raw_areas

QString RawMegapixelText(int width, int height)
{
    // The product is formed in double because width times height could overflow an int. 6016x4016
    // gives 24.160256 and reads "24.16"; 6000x4000 reads "24", since the 'g' format drops trailing
    // zeros.
    const float mp = float(double(width) * double(height) / 1000000.0);
    float rounded = Helper::Round(mp, 2);
    // Small pictures get more decimals: 100x30 is 0.003 MP, which is 0 at two decimals and reads
    // "0.003" at three. 20x15 is 0.0003 MP and needs the fourth. An area that is still 0 after
    // that reads "0".
    if (rounded == 0.0f) rounded = Helper::Round(mp, 3);
    if (rounded == 0.0f) rounded = Helper::Round(mp, 4);
    return QString::number(double(rounded), 'g', 6);
}

QString RawExposureTimeText(float seconds)
{
    // Written as a negated comparison so that NaN is treated as missing too, along with 0 and
    // negative times.
    if (!(seconds > 0.0f)) return raw_areas::kMissing;
    if (seconds >= 1.0f) return QStringLiteral("%1 sec").arg(double(seconds), 0, 'g', 6);
    int n = Helper::RoundToInt(1.0f / seconds);
    // The largest fitting step wins and ends the loop. For 0.0008 s, n is 1250: 10000 and 1000 do
    // not fit, 100 does because 1250 >= 1000, and 1250 / 100 * 100 gives "1/1200 sec". For 0.004
    // s, n is 250, step 10 applies and 250 stays. Below 100 nothing is cut.
    for (const int step : {10000, 1000, 100, 10}) {
        if (n >= step * 10) {
            n = n / step * step;
            break;
        }
    }
    return QStringLiteral("1/%1 sec").arg(n);
}

QString RawFocalLengthText(const QString& text)
{
    // remove() edits the string in place, hence the copy. It takes out all occurrences, so a zoom
    // range such as "24.0-70.0 mm" becomes "24-70 mm".
    QString shown = text;
    return shown.remove(QStringLiteral(".0"));
}

CRawModuleInformationAera::CRawModuleInformationAera(QWidget* parent) : HDRCollapsible(parent)
{
    // The same frame as SetUpArea gives the other areas, written out here; a change to the common
    // look has to be made in both places.
    setFixedWidth(RawColumnExtraWidth() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    setTitle(tr("Aufnahmedaten"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(screenScaled(26) / 4);
    layout->addSpacing(10);
    // The texts set here are placeholders that stay visible until the first UpdateInfoField call,
    // so that call is needed even when there is nothing to show.
    m_pResolutionLabel = new QLabel(QStringLiteral("___EMPTY___"), content);
    m_pResolutionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_pResolutionLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    // QT_TR_NOOP only marks the texts for translation; the lookup happens in the loop through
    // tr(). The order must match that of texts[] in UpdateInfoField, as both index m_pValueLabels.
    const char* const toolTips[4] = {
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif FNumber"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif ExposureTime"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif FocalLength"),
        QT_TR_NOOP("tooltip CRawModuleInformationAera Exif ISOSpeedRatings"),
    };
    for (int i = 0; i < 4; ++i) {
        m_pValueLabels[i] = new QLabel(QStringLiteral("___EMPTY___"), content);
        m_pValueLabels[i]->setAlignment(Qt::AlignCenter);
        m_pValueLabels[i]->setToolTip(RawToolTip(tr(toolTips[i])));
        row->addWidget(m_pValueLabels[i]);
    }
    layout->addLayout(row);
    addWidget(content);
}

void CRawModuleInformationAera::UpdateInfoField(const SRawCaptureInfo* info)
{
    std::printf("CRawModuleHistogrammAera::UpdateInfoField()\n");
    // All fields start as missing and are overwritten one by one, so a null info and an info with
    // gaps need no separate branches.
    QString texts[4] = {raw_areas::kMissing, raw_areas::kMissing, raw_areas::kMissing, raw_areas::kMissing};
    QString resolution = raw_areas::kMissing;
    if (info != nullptr) {
        // Both sides must be positive; with one of them missing the whole resolution line falls
        // back to the placeholder.
        if (info->iWidth > 0 && info->iHeight > 0)
            resolution = tr("Resolution: %1x%2 Pixel (%3 MP)")
                             .arg(info->iWidth)
                             .arg(info->iHeight)
                             .arg(RawMegapixelText(info->iWidth, info->iHeight));
        if (!info->strFNumber.isEmpty()) texts[0] = info->strFNumber;
        texts[1] = RawExposureTimeText(info->fExposureTime);
        if (!info->strFocalLength.isEmpty()) texts[2] = RawFocalLengthText(info->strFocalLength);
        if (info->iIso > 0) texts[3] = QStringLiteral("ISO %1").arg(info->iIso);
    }
    raw_areas::SetTextIfChanged(m_pResolutionLabel, resolution);
    for (int i = 0; i < 4; ++i) raw_areas::SetTextIfChanged(m_pValueLabels[i], texts[i]);
}

// ---- Histogram

CRawModuleHistogramm::CRawModuleHistogramm(QWidget* parent) : QLabel(parent)
{
    m_iWidth = RawColumnExtraWidth() + 370 - screenScaled(24);
    // Height is two fifths of the width in whole pixels: a width of 346 gives 138.
    m_iHeight = m_iWidth * 10 / 25;
    // Clamped because a widget cannot have a negative size. The members keep the unclamped values,
    // and Draw refuses to work with them.
    setFixedSize(std::max(m_iWidth, 0), std::max(m_iHeight, 0));
}

// Renders into m_Buffer and turns that into the label's pixmap. A null view stands for the empty
// frame and is drawn with source size 0. Returns whether a new pixmap was set.
bool CRawModuleHistogramm::Draw(const SRawModuleBufferView* view)
{
    if (m_iWidth <= 0 || m_iHeight <= 0) return false;
    m_Buffer.tCreate(uint64_t(m_iWidth) * uint64_t(m_iHeight), Helper::eCP_ON_CREATE);
    const int result =
        view != nullptr
            ? MP_DrawHistogram(view->pData, m_Buffer.GetData(), m_iWidth, view->iWidth, view->iHeight, m_iWidth,
                               m_iHeight, 1, 1, 1, 1, 0, 1)
            : MP_DrawHistogram(nullptr, m_Buffer.GetData(), m_iWidth, 0, 0, m_iWidth, m_iHeight, 0, 0, 0, 0, 0, 0);
    // A failed drawing of a real view leaves the previous pixmap in place. For the empty frame the
    // result is not looked at, so clearing replaces the old histogram regardless.
    if (view != nullptr && result != 0) return false;
    // This constructor does not copy: the image refers to m_Buffer, which must stay allocated and
    // unchanged while the pixmap is made from it. A row is m_iWidth pixels of 4 bytes, without
    // padding.
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), m_iWidth, m_iHeight,
                       qsizetype(m_iWidth) * 4, QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(image);
    setPixmap(pixmap.m_Pixmap);
    return true;
}

void CRawModuleHistogramm::DrawHistogram(const SRawModuleBufferView& view)
{
    if (view.IsUsable()) Draw(&view);
}

void CRawModuleHistogramm::ClearHistogram() { Draw(nullptr); }

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget* parent) : HDRCollapsible(parent)
{
    QVBoxLayout* layout = raw_areas::SetUpArea(this, tr("Histogramm"));
    QWidget* content = layout->parentWidget();
    m_pHistogram = new CRawModuleHistogramm(content);
    layout->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    m_pSwatch = new QLabel(content);
    m_pSwatch->setFixedSize(screenScaled(20), screenScaled(20));
    // Stretches the 4x4 pixmap over the whole swatch, so a colour change fills just 16 pixels at
    // any screen scale.
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(raw_areas::SwatchSheet());
    m_SwatchPixmap = QPixmap(4, 4);
    // m_LastColor has to agree with what the pixmap shows, because OnSetMouseColor skips the
    // refill when the new colour equals it.
    m_LastColor = QColor(0, 0, 0);
    m_SwatchPixmap.fill(m_LastColor);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    row->addWidget(m_pSwatch);
    row->addWidget(new QLabel(QStringLiteral("RGB:"), content));
    row->addSpacing(5);
    m_pRgb = new GUI::CColorElement(GUI::CColorElement::eMODE_RGB, false, content);
    m_pRgb->SetReadOnly(true);
    m_pRgb->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRgb);
    row->addWidget(new QLabel(QStringLiteral("HSL:"), content));
    row->addSpacing(5);
    m_pHsl = new GUI::CColorElement(GUI::CColorElement::eMODE_HSL, false, content);
    m_pHsl->SetReadOnly(true);
    m_pHsl->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHsl);
    row->addSpacing(2);
    layout->addLayout(row);
}

// The flag and the colour are handled separately: valid decides whether swatch and number fields
// look enabled, while the colour is passed on in either case.
void CRawModuleHistogrammAera::OnSetMouseColor(bool valid, QColor color)
{
    // An invalid QColor becomes black, so the comparison, the fill and both colour elements work
    // with a real colour.
    if (!color.isValid()) color = QColor(0, 0, 0);
    m_pSwatch->setEnabled(valid);
    if (color != m_LastColor) {
        m_SwatchPixmap.fill(color);
        m_pSwatch->setPixmap(m_SwatchPixmap);
        m_LastColor = color;
    }
    for (GUI::CColorElement* element : {m_pRgb, m_pHsl}) {
        element->setEnabled(valid);
        element->SetColor(color);
    }
    update();
}

// ---- Options

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget* parent, CRawModuleImage* image)
    : HDRCollapsible(parent), m_pImage(image)
{
    QVBoxLayout* layout = raw_areas::SetUpArea(this, tr("Optionen"));
    QWidget* content = layout->parentWidget();
    // One row per slider: the member that receives the pointer, its look, its start value and its
    // slot. A further slider is a further entry, and the order here is the order on screen.
    const struct {
        GUI::CSlider** slider;
        QString title;
        const char* gradient;
        float value;
        QString toolTip;
        void (CRawModuleOptionsAera::*slot)();
    } rows[] = {
        {&m_pZoomSlider, tr("Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f, tr("tooltip Raw Adjust Window Zoom"),
         &CRawModuleOptionsAera::OnZoom},
        {&m_pBrightnessSlider, tr("Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef", 0.5f,
         tr("tooltip Raw Adjust Window Brightness"), &CRawModuleOptionsAera::OnBrightness},
    };
    bool first = true;
    for (const auto& r : rows) {
        auto* row = new QHBoxLayout;
        row->addSpacing(2);
        // Indents the first row, the zoom slider, by 6 pixels more than the brightness slider
        // below it.
        if (first) row->addSpacing(6);
        first = false;
        auto* slider = new GUI::CSlider(content, r.title, QStringLiteral("-"), QStringLiteral("+"));
        slider->SetGrooveGradient(QLatin1String(r.gradient));
        slider->SetDefaultValueRel(r.value);
        // The start position equals the default and is set silently before the slot is connected,
        // so building the area does not write to the image or emit SigUpdate.
        slider->SetValueRelSilent(r.value, true);
        slider->SetTracking(true);
        slider->setToolTip(RawToolTip(r.toolTip));
        connect(slider, &GUI::CSlider::SigValueChanged, this, r.slot);
        row->addWidget(slider);
        layout->addLayout(row);
        *r.slider = slider;
    }
    layout->addSpacing(2);
}

void CRawModuleOptionsAera::OnZoom()
{
    // The image may be null. The position is then dropped, but SigUpdate still goes out.
    if (m_pImage != nullptr) m_pImage->SetZoomSliderPos(Helper::ValueRel(*m_pZoomSlider));
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (m_pImage != nullptr) m_pImage->SetBrightness(Helper::ValueRel(*m_pBrightnessSlider));
    emit SigUpdate(4);
}

// The opposite direction to OnZoom and OnBrightness. Setting the sliders silently keeps the values
// from being written straight back to the image.
void CRawModuleOptionsAera::SyncFromImage()
{
    if (m_pImage == nullptr) return;
    m_pZoomSlider->SetValueRelSilent(m_pImage->GetZoomSliderPos(), true);
    m_pZoomSlider->setEnabled(m_pImage->IsZoomUseful());
    // The image holds a gamma, not a slider position, so it is converted back first.
    m_pBrightnessSlider->SetValueRelSilent(CRawModuleImage::PositionOfGamma(m_pImage->Gamma()), true);
}

// ---- Protect

CRawModuleProtectAera::CRawModuleProtectAera(QWidget* parent) : HDRCollapsible(parent)
{
    QVBoxLayout* layout = raw_areas::SetUpArea(this, tr("Bildbereiche schützen"));
    QWidget* content = layout->parentWidget();
    const int side = screenScaled(26);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pResetButton = new GUI::CPushButton(content);
    m_pResetButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault"), QIcon()));
    m_pResetButton->setFixedSize(side, side);
    m_pResetButton->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Protect Effect Reset Settings")));
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProtectAera::OnResetToDefaults);
    row->addWidget(m_pResetButton);
    m_pEffectComboBox = new GUI::CComboBox(content);
    m_pEffectComboBox->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Protect Effect")));
    m_pEffectComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pEffectComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Filled before the signal is connected: the first item added to an empty combo box becomes
    // current and emits currentIndexChanged, which would otherwise run OnEffectSelected during
    // construction.
    HDRPostProcessingDockWidget::fillProtectMaskComboBox(m_pEffectComboBox);
    connect(m_pEffectComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProtectAera::OnEffectSelected);
    row->addWidget(m_pEffectComboBox);
    m_pShowButton = new GUI::CPushButton(content);
    m_pShowButton->setIcon(QIcon::fromTheme(QStringLiteral("RawAreaProtectView"), QIcon()));
    m_pShowButton->setFixedSize(side, side);
    m_pShowButton->setCheckable(true);
    m_pShowButton->setChecked(false);
    m_pShowButton->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Protect Effect Show")));
    connect(m_pShowButton, &QPushButton::toggled, this, &CRawModuleProtectAera::OnShowChanged);
    row->addWidget(m_pShowButton);
    layout->addLayout(row);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(0, 0, 0, 0);
    m_pSoftenSlider = new GUI::CSlider(content, tr("Soften"), QStringLiteral("-"), QStringLiteral("+"));
    m_pSoftenSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSoftenSlider->SetGrooveGradient(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 "
        "#9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f"));
    m_pSoftenSlider->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Protect Effect Soften")));
    // Has to stay equal to the default of SRawProtectSettings::fSoften; otherwise the slider's own
    // default would count as a changed setting and enable the reset button.
    m_pSoftenSlider->SetDefaultValueRel(0.05f);
    connect(m_pSoftenSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleProtectAera::OnSoften);
    sliderRow->addWidget(m_pSoftenSlider);
    layout->addLayout(sliderRow);
    m_Settings = SRawProtectSettings();
}

bool CRawModuleProtectAera::HasType(int type) const
{
    // Type 0, no protection, is accepted even if the list has no row for it.
    return type == 0 || GUI::FindComboBoxIndexByData(m_pEffectComboBox, type) >= 0;
}

void CRawModuleProtectAera::UpdateControls()
{
    const int row = GUI::FindComboBoxIndexByData(m_pEffectComboBox, m_Settings.iType);
    // A type the list does not offer leaves the box on its old row. If the row does change,
    // OnEffectSelected runs from inside this call, stores the type that is already set and emits
    // SigUpdate; a receiver that calls UpdateControls again then finds the row in place.
    if (row >= 0) GUI::SetComboIndexSilent(m_pEffectComboBox, row, false);
    // Without an effect the switch and the slider are disabled, yet they still show the stored
    // values, which come back into use once an effect is chosen.
    const bool active = m_Settings.iType != 0;
    m_pShowButton->setEnabled(active);
    m_pSoftenSlider->setEnabled(active);
    {
        // setChecked would emit toggled and reach OnShowChanged. The earlier blocking state is
        // restored, rather than just switched off, in case a caller had blocked the button
        // already.
        const bool blocked = m_pShowButton->blockSignals(true);
        m_pShowButton->setChecked(m_Settings.bShow);
        m_pShowButton->blockSignals(blocked);
    }
    m_pSoftenSlider->SetValueRelSilent(m_Settings.fSoften, true);
    // Reset is offered while at least one of the three fields differs from its default. The
    // softening is compared exactly, so a tiny slider move is enough.
    m_pResetButton->setEnabled(!(m_Settings == SRawProtectSettings()));
}

void CRawModuleProtectAera::OnEffectSelected(int index)
{
    // Qt reports index -1 when nothing is selected; the settings then keep their type and no
    // update goes out.
    if (index < 0 || index >= m_pEffectComboBox->count()) return;
    m_Settings.iType = m_pEffectComboBox->itemData(index).toInt();
    std::printf("CRawModuleProtectAera::OnEffectSelected() - Idx: %d / Type: %d\n", index, m_Settings.iType);
    emit SigUpdate(7);
}

void CRawModuleProtectAera::OnShowChanged(bool on)
{
    std::printf("CRawModuleProtectAera::OnShowChanged(): %d\n", int(on));
    m_Settings.bShow = on;
    emit SigUpdate(7);
}

void CRawModuleProtectAera::OnSoften()
{
    m_Settings.fSoften = Helper::ValueRel(*m_pSoftenSlider);
    std::printf("CRawModuleProtectAera::OnSoften(): %f\n", double(m_Settings.fSoften));
    emit SigUpdate(7);
}

void CRawModuleProtectAera::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Bereichsschutz: Einstellungen zurücksetzen"),
                            tr("Bereichsschutz: Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // Replaces the settings but not the widgets, which follow when UpdateControls is called.
    // Declining the question leaves everything as it was, with no signal.
    m_Settings = SRawProtectSettings();
    emit SigUpdate(7);
}

// ---- Lower controls

CRawModuleLowerControls::CRawModuleLowerControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(RawColumnExtraWidth() + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // Both buttons share one size; a scaled base of 76 gives a width of 190. Clicks are not
    // connected here: the owner gets the buttons through ApplyButton() and CloseButton().
    const QSize size(int(2.5 * screenScaled(76)), screenScaled(34));
    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApplyButton->setFixedSize(size);
    m_pApplyButton->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    // The stretch of 1 gives this side all spare width, which pushes the close button to the right
    // edge.
    row->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(size);
    m_pCloseButton->setToolTip(RawToolTip(tr("tooltip Raw Adjust Window Schließen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}

void CRawModuleLowerControls::UpdateApplyButton(bool somethingToApply) { m_pApplyButton->setEnabled(somethingToApply); }

void CRawModuleLowerControls::showEvent(QShowEvent* event)
{
    // The style is applied anew at each showing, before the base class handles the event.
    m_pApplyButton->ApplyStyle();
    GUI::CGlobalSectionFrame::showEvent(event);
}
