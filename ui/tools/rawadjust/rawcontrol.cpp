/*
 * Builds the rows of the RAW adjust panel from their descriptors and keeps the compound rows'
 * buttons, sliders and swatch in step with their state. User input travels upward: a child
 * widget's signal reaches a slot of its row, which stores the state it owns and emits a signal of
 * the row. The way back is UpdateWidgets, which writes state into the child widgets silently, so a
 * refresh does not start another round of updates. Slots that change several children do so
 * silently too and then announce the change once. Serial numbers come from one counter shared by
 * all rows.
 */
#include "ui/tools/rawadjust/rawcontrol.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/core/settings/style.h"
#include "gui/kit/frames.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/tools/rawadjust/rawcontrols.h"

namespace raw_control {

// Only ever counts up, so the serial of a deleted row is not given out again. It is a plain int
// without locking, which suits widgets, as Qt allows them on the GUI thread only.
int g_iNextSerial = 0;

// fromRgb ignores the alpha bits of the value, so the colour is opaque whatever they hold.
QColor ButtonColor() { return QColor::fromRgb(QRgb(MP_UI_GetButtonColor())); }

// A fixed empty widget that spaces a row.
QWidget* Space(QWidget* parent, int width)
{
    auto* space = new QWidget(parent);
    // Zero height keeps the spacer from ever making its row taller.
    space->setFixedSize(width, 0);
    return space;
}

// The icon is looked up by name in the current icon theme; a name the theme lacks gives an empty
// icon, and the button then shows nothing but still works.
GUI::CPushButton* SmallButton(QWidget* parent, const char* icon, const QString& toolTip, bool checkable)
{
    auto* button = new GUI::CPushButton(parent);
    const int side = screenScaled(26);
    button->setFixedSize(side, side);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setFlat(true);
    button->setCheckable(checkable);
    button->setToolTip(RawToolTip(toolTip));
    return button;
}

}  // namespace raw_control

// The text goes into the markup unescaped, so a tag or an ampersand in a translation is read as
// rich text.
QString RawToolTip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

int RawColumnExtraWidth()
{
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    return screen == GUI::eSCREEN_LARGE ? 250 : screen == GUI::eSCREEN_MEDIUM ? 150 : 80;
}

// The number is taken while the base classes are built, before the constructor body of the row
// runs. A row that creates controls in its body therefore has a lower serial than those: if the
// colour picker gets 10, the controls built after it start at 11.
CRawModuleControlBase::CRawModuleControlBase(int group) : m_iSerial(raw_control::g_iNextSerial++), m_iGroup(group) {}

int CRawModuleControlBase::NextSerial() { return raw_control::g_iNextSerial; }

// Hide requests always pass. For a show request on an inactive row the result is true, and
// setVisible then hands false to the widget. That counts as an explicit hide in Qt, so the row
// also stays hidden when its parent is shown later.
bool CRawModuleControlBase::RefuseShow(bool visible) const
{
    if (!visible || m_bActive) return false;
    std::printf("CRawModuleControl::setVisible() -> Hide control %d since it's not active.\n", m_iSerial);
    return true;
}

CRawModuleSlider::CRawModuleSlider(QWidget* parent, int group, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.strTitle, desc.strLowText, desc.strHighText, desc.strUnit, desc.iMin,
                        desc.iMax, 40)
{
    SetGrooveGradient(desc.strGradient);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The handle starts at the low end, not at the default. The default set below is only the
    // reference for marking, so the real value has to be put in afterwards.
    SetValueRelSilent(0.0f, true);
    SetHighlightChanges(true);
    SetDefaultValueRel(desc.DefaultFraction());
    SetHandleColor(raw_control::ButtonColor());
    setToolTip(RawToolTip(desc.strToolTip));
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* parent, int group, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(group, desc, parent, desc.iMin, desc.iMax)
{
    SetHighlightChanges(true);
    SetDefaultValue(desc.iDefault);
    SetResetValue(desc.iDefault);
    SetHighlightColor(raw_control::ButtonColor());
    // As with the slider, the box starts at its minimum while default and reset value are the
    // descriptor's; the silent setter keeps this first value from being announced.
    GUI::SetSpinValueSilent(this, desc.iMin, true);
    // The arrow rules come after the descriptor's sheet because the later of two equally specific
    // rules wins, so a descriptor cannot bring the arrows back by accident.
    SetBaseStyleSheet(desc.strStyleSheet + QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                                          "QSpinBox::down-button { width: 0px; height: 0px; }"));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    RefreshStyle();
    setToolTip(RawToolTip(desc.strToolTip));
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* parent, int group, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(group, desc, parent)
{
    setText(desc.strTitle);
    SetMarkingEnabled(true);
    // The default serves as the reference state only; the check state itself is not set here.
    SetReferenceState(desc.bDefault);
    GUI::SetButtonColor(this, raw_control::ButtonColor());
    setToolTip(RawToolTip(desc.strToolTip));
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(QWidget* panel, int group,
                                                                   const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(panel, group, desc)
{
    m_strTypeName = QStringLiteral("Seperator");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A negative height counts as 0. With a line, 7 pixels are added: a height of 10 gives 17, one
    // of -5 gives 7. Without a line the same two give 10 and 0.
    int height = std::max(0, desc.iHeight);
    if (desc.bLine != 0) {
        layout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        layout->addSpacing(4);
        height += 7;
    }
    setFixedHeight(height);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(QWidget* panel, int group,
                                                                 const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(panel, group, desc)
{
    m_strTypeName = QStringLiteral("Headline");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pLabel = new QLabel(this);
    QFont font = m_pLabel->font();
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    font.setPixelSize(screen == GUI::eSCREEN_LARGE ? 16 : screen == GUI::eSCREEN_MEDIUM ? 14 : 12);
    font.setWeight(QFont::Bold);
    m_pLabel->setFont(font);
    m_pLabel->setText(desc.strText);
    m_pLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabel, 1, Qt::AlignVCenter);
    // The gap lies below the label, so the text is centred in the space above these 8 pixels, not
    // in the whole row.
    layout->addSpacing(8);
}

// ---- Colour picker

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* panel, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, group, desc), m_pPanel(panel)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);

    m_pPipetteButton = raw_control::SmallButton(this, "Pipette",
                                                tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    layout->addWidget(m_pPipetteButton, 0, Qt::AlignRight);
    layout->addWidget(raw_control::Space(this, 22), 0, Qt::AlignRight);
    m_pResetButton = raw_control::SmallButton(this, "Reset",
                                              tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    layout->addWidget(m_pResetButton, 0, Qt::AlignRight);
    layout->addWidget(raw_control::Space(this, 10), 0, Qt::AlignRight);

    for (int channel = 0; channel < 3; ++channel) {
        // Channels 0, 1 and 2 give items 1, 2 and 3. The panel may return null; the slot then
        // stays null, and every loop over the boxes has to skip it.
        CRawModuleSpinBox* box = panel->CreateSpinBox(eITEM_WB_RED + channel, group);
        m_pSpinBoxes[channel] = box;
        if (box == nullptr) continue;
        // The panel creates the box, but from here on this row is its Qt parent and deletes it
        // along with itself.
        box->setParent(this);
        layout->addWidget(box, 0, Qt::AlignRight);
        connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
    }
    layout->addWidget(raw_control::Space(this, 5), 0, Qt::AlignRight);

    m_pSwatchLabel = new QLabel(this);
    const int swatch = screenScaled(20);
    m_pSwatchLabel->setFixedSize(swatch, swatch);
    m_pSwatchLabel->setScaledContents(true);
    m_pSwatchLabel->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    // Four by four pixels are enough for a plain colour, since the label stretches its pixmap to
    // the swatch size.
    m_SwatchPixmap = QPixmap(4, 4);
    // Must match what the pixmap is filled with: UpdateWidgets repaints only when the new colour
    // differs from this one.
    m_SwatchColor = QColor(0, 0, 0);
    m_SwatchPixmap.fill(m_SwatchColor);
    m_pSwatchLabel->setPixmap(m_SwatchPixmap);
    layout->addWidget(m_pSwatchLabel);
    // The Tab key goes from reset to pipette, the reverse of the order in which they were laid
    // out.
    setTabOrder(m_pResetButton, m_pPipetteButton);

    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
}

// Derives swatch and reset button from the spin boxes without emitting anything, so it can be
// called in answer to SigControlUpdate. A missing box counts as 0 and as unchanged; reset is
// enabled once at least one box is off its default.
void CRawModuleColorPicker::UpdateWidgets()
{
    int rgb[3] = {0, 0, 0};
    bool changed = false;
    for (int channel = 0; channel < 3; ++channel) {
        const CRawModuleSpinBox* box = m_pSpinBoxes[channel];
        if (box == nullptr) continue;
        rgb[channel] = box->value();
        changed = changed || box->value() != box->GetDefaultValue();
    }
    // QColor becomes invalid when a component is outside 0 to 255, hence the clamp: 300 is shown
    // as 255, -5 as 0.
    const QColor color(std::clamp(rgb[0], 0, 255), std::clamp(rgb[1], 0, 255), std::clamp(rgb[2], 0, 255));
    if (color != m_SwatchColor) {
        m_SwatchPixmap.fill(color);
        m_pSwatchLabel->setPixmap(m_SwatchPixmap);
        m_SwatchColor = color;
    }
    m_pResetButton->setEnabled(changed);
}

// Swatch and reset button are left alone here; they follow at the next UpdateWidgets.
void CRawModuleColorPicker::OnControlUpdated() { emit SigControlUpdate(); }

// Serves both the pipette button and outside callers. Only a toggle coming from the button is
// passed on as SigPickColor; a call from elsewhere just moves the button. The silent setter
// matters for this: an ordinary one would fire toggled, re-enter this slot with the button as
// sender and send the signal after all.
void CRawModuleColorPicker::OnPickColor(bool on)
{
    GUI::SetCheckedSilent(m_pPipetteButton, on, true);
    if (sender() == m_pPipetteButton) emit SigPickColor(on);
}

// The boxes are set silently and one signal follows, so a listener sees the complete colour once
// rather than up to three times with a mix of old and new channels.
void CRawModuleColorPicker::OnSetColor(QColor color)
{
    const int rgb[3] = {color.red(), color.green(), color.blue()};
    for (int channel = 0; channel < 3; ++channel)
        if (m_pSpinBoxes[channel] != nullptr) GUI::SetSpinValueSilent(m_pSpinBoxes[channel], rgb[channel], true);
    emit SigControlUpdate();
}

// Same pattern as OnSetColor, with each box going back to its own default.
void CRawModuleColorPicker::OnResetColor()
{
    for (CRawModuleSpinBox* box : m_pSpinBoxes)
        if (box != nullptr) GUI::SetSpinValueSilent(box, box->GetDefaultValue(), true);
    emit SigControlUpdate();
}

// ---- Grid control

CRawModuleGridControl::CRawModuleGridControl(QWidget* panel, int group, const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, group, desc)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pGridButton = raw_control::SmallButton(this, "RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true);
    // Replaces only the height from SmallButton; the width stays. The button is twice as tall
    // because it stands beside two stacked sliders.
    m_pGridButton->setFixedHeight(2 * screenScaled(26));
    layout->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // Each slider gets this row as parent at once, because the column joins the row's layout only
    // after both are made. The middle position, 0.5, agrees with the initial m_fSize and
    // m_fOpacity.
    const auto addSlider = [this, column](const QString& title, const QString& toolTip) {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        row->addSpacing(12);
        auto* slider = new GUI::CSlider(this, title, QStringLiteral("-"), QStringLiteral("+"));
        slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->SetDefaultValueRel(0.5f);
        slider->SetValueRelSilent(0.5f, true);
        slider->SetTracking(true);
        slider->setToolTip(RawToolTip(toolTip));
        row->addWidget(slider);
        column->addLayout(row);
        return slider;
    };
    m_pSizeSlider = addSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = addSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    layout->addLayout(column, 1);

    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

// Changes the state only; the widgets show it after UpdateWidgets, and no signal tells the
// preview.
void CRawModuleGridControl::SetDefaults()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

// Everything is set silently, otherwise the slider slots would run and send SigUpdate for a mere
// refresh. The sliders can be used only while the grid is on.
void CRawModuleGridControl::UpdateWidgets()
{
    if (m_pGridButton->isChecked() != m_bEnabled) GUI::SetCheckedSilent(m_pGridButton, m_bEnabled, true);
    m_pSizeSlider->setEnabled(m_bEnabled);
    m_pOpacitySlider->setEnabled(m_bEnabled);
    m_pSizeSlider->SetValueRelSilent(m_fSize, true);
    m_pOpacitySlider->SetValueRelSilent(m_fOpacity, true);
}

// Stores the state before signalling, so a receiver that asks IsEnabled gets the new value. The
// sliders are enabled or disabled only at the next UpdateWidgets.
void CRawModuleGridControl::OnGridEnable(bool on)
{
    m_bEnabled = on;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    // Kept as the slider's relative position, the same form UpdateWidgets writes back.
    m_fSize = Helper::ValueRel(*m_pSizeSlider);
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = Helper::ValueRel(*m_pOpacitySlider);
    emit SigUpdate(4);
}

// ---- Rotate picker

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* panel, int group,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, group, desc), m_pPanel(panel)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPickButton = raw_control::SmallButton(this, "RAWhorizon",
                                             tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    layout->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    layout->addWidget(raw_control::Space(this, 15), 0, Qt::AlignLeft);
    m_pSlider = panel->CreateSlider(eITEM_ROTATE, group);
    // Without a slider the row still works with its two buttons; OnSetRotate checks for null as
    // well.
    if (m_pSlider != nullptr) {
        m_pSlider->setParent(this);
        layout->addWidget(m_pSlider);
        connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    layout->addWidget(raw_control::Space(this, 15), 0, Qt::AlignRight);
    m_pShowAngleButton = raw_control::SmallButton(
        this, "RAWShowAngle", tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    layout->addWidget(m_pShowAngleButton, 0, Qt::AlignRight);

    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    connect(m_pShowAngleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

int CRawModuleRotatePicker::LineWidthFor(const QSize& screen)
{
    // Both sides must be strictly larger: 2560 x 1440 gives 3, while 2560 x 1080 and 1920 x 1200
    // give 1.
    return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

// The only place that measures the screen, so a change of resolution takes effect at the next
// call; before the first one the width is 1.
void CRawModuleRotatePicker::SetDefaults()
{
    m_bShowAngle = true;
    m_iLineWidth = LineWidthFor(desktopScreenGeometry().size());
}

void CRawModuleRotatePicker::UpdateWidgets()
{
    if (m_pShowAngleButton->isChecked() != m_bShowAngle) GUI::SetCheckedSilent(m_pShowAngleButton, m_bShowAngle, true);
}

void CRawModuleRotatePicker::OnControlUpdated() { emit SigControlUpdate(); }

// Works like the colour picker's OnPickColor: only the button's own toggle leads to SigPickRotate.
// In that case the button already has the state and is not set again.
void CRawModuleRotatePicker::OnPickRotate(bool on)
{
    if (m_pPickButton->isChecked() != on) GUI::SetCheckedSilent(m_pPickButton, on, true);
    if (sender() == m_pPickButton) emit SigPickRotate(on);
}

// Takes a value in the slider's own units, not a fraction. SigControlUpdate goes out even when
// there is no slider.
void CRawModuleRotatePicker::OnSetRotate(int rotation)
{
    if (m_pSlider != nullptr) m_pSlider->SetValue(rotation, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool on)
{
    std::printf("CRawModuleRotatePicker::OnRotateCircle: %d\n", on ? 1 : 0);
    m_bShowAngle = on;
    emit SigUpdate(4);
}

// ---- Group section

void CRawModuleGroup::AddControl(QWidget* widget, int serial)
{
    // Only the number is kept, not the widget, and there is no check for duplicates: a serial
    // added twice is listed twice.
    m_Serials.append(serial);
    addWidget(widget, true, true);
}
