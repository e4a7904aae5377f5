/*
 * Builds the colour tone section and keeps its buttons, sliders and render settings in step. The
 * checked tone button is the sole record of the chosen type; getColorTonesType reads it back, and
 * 0 means no tint. A click loads a preset into the sliders, while a moved slider leaves the preset
 * chosen. Both paths end in updateColorTonesControls, which shows or hides the controls, and then
 * in toneSectionRender, which copies the widgets into the render settings.
 */
#include <QHBoxLayout>
#include <QLabel>

#include "gui/kit/style.h"
#include "model/postprocessing/colortone_colors.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"

// Colour tones: eight preset tints of a hue, a saturation and an opacity, with a protect-mask choice.
// A tone button sets its values and makes them the sliders' defaults; the reset removes the tint.

namespace {

// The values are fractions of the slider ranges. On the hue slider with its range of 360,
// 0.06666667 is 24 steps from the left end.
struct STone {
    float opacity;
    float saturation;
    float hue;
};

// Entry n - 1 belongs to button n, so the order here must match the buttons and their icons.
const STone kTones[8] = {{0.5f, 0.5f, 0.06666667f}, {0.75f, 0.75f, 0.6166667f}, {0.5f, 0.35f, 0.25f},
                         {0.5f, 0.6f, 0.5f},        {0.4f, 0.6f, 0.4f},          {0.6f, 0.25f, 0.75f},
                         {0.5f, 0.4f, 0.15833333f}, {0.5f, 0.35f, 0.027777778f}};

}  // namespace

// Numbers the buttons from 1, as the tone type does, and returns null outside 1 to 8. Within that
// range the result is null too until InitializeColorTones has created the buttons.
GUI::CPushButton* HDRPostProcessingDockWidget::colorTonesButton(int n) const
{
    GUI::CPushButton* const buttons[8] = {m_pColorTonesButton1, m_pColorTonesButton2, m_pColorTonesButton3,
                                          m_pColorTonesButton4, m_pColorTonesButton5, m_pColorTonesButton6,
                                          m_pColorTonesButton7, m_pColorTonesButton8};
    return n >= 1 && n <= 8 ? buttons[n - 1] : nullptr;
}

void HDRPostProcessingDockWidget::InitializeColorTones()
{
    using namespace assistants;
    m_pColorTonesOpacitySlider = NewSlider(this, "Deckkraft", "gering", "hoch", "%", 100,
                                           "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf", "tooltip ColorTones Deckkraft Slider", 0.5f);
    m_pColorTonesSaturationSlider = NewSlider(this, "Sättigung", "gering", "hoch", "%", 100,
                                              "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf",
                                              "tooltip ColorTones Saturation Slider", 0.5f);
    m_pColorTonesHueSlider = NewSlider(this, "Farbton", "-180°", "180°", "°", 360,
                                       "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                                       "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff",
                                       "tooltip ColorTones Angle Slider", 0.5f);
    for (HDRSlider* slider : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider}) {
        // NewSlider leaves the slider at its default of 0.5; without a tone it has to start at 0.
        // The signal is connected after this, so setting the value cannot reach ColorTonesChanged,
        // which needs buttons that do not exist yet.
        slider->setValueRel(0.0f);
        slider->setKeyInterval(400.0);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
    }
    m_pColorTonesGroupBox = NewSection(this, "Farbtonungen", "tooltip Farbtonungen Groupbox");
    QVBoxLayout* layout = LayoutOf(m_pColorTonesGroupBox);
    auto* row = new QHBoxLayout;
    m_pColorTonesResetButton = NewButton(m_pColorTonesGroupBox, QString(), "FarbfilterToDefault",
                                         "Tooltip ColorTones Reset", false);
    m_pColorTonesResetButton->setFixedSize(LargeOr(24, 18), LargeOr(24, 18));
    // There is nothing to reset before a tone is chosen; updateColorTonesControls enables the
    // button later.
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    // Pointers to the members, so that the loop below can fill the eight fields by number.
    GUI::CPushButton** buttons[8] = {&m_pColorTonesButton1, &m_pColorTonesButton2, &m_pColorTonesButton3,
                                     &m_pColorTonesButton4, &m_pColorTonesButton5, &m_pColorTonesButton6,
                                     &m_pColorTonesButton7, &m_pColorTonesButton8};
    for (int n = 1; n <= 8; ++n) {
        // Kept in a named variable because NewButton gets a bare pointer into it, which must stay
        // valid during the call.
        const QByteArray icon = "Farbtonung" + QByteArray::number(n);
        // QT_TR_NOOP only marks the keys for translation; the lookup happens in NewButton, through
        // Tip.
        static const char* const kTips[8] = {
            QT_TR_NOOP("Tooltip Colortones 1"), QT_TR_NOOP("Tooltip Colortones 2"), QT_TR_NOOP("Tooltip Colortones 3"),
            QT_TR_NOOP("Tooltip Colortones 4"), QT_TR_NOOP("Tooltip Colortones 5"), QT_TR_NOOP("Tooltip Colortones 6"),
            QT_TR_NOOP("Tooltip Colortones 7"), QT_TR_NOOP("Tooltip Colortones 8")};
        GUI::CPushButton* button = NewButton(m_pColorTonesGroupBox, QString(), icon.constData(), kTips[n - 1], true);
        button->setFixedSize(LargeOr(34, 24), LargeOr(34, 24));
        // The tone buttons and the reset share one slot, which tells them apart by sender().
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        *buttons[n - 1] = button;
        row->addWidget(button);
    }
    layout->addLayout(row);
    m_pColorTonesSpacer1 = new QLabel(m_pColorTonesGroupBox);
    m_pColorTonesSpacer1->setFixedHeight(8);
    m_pColorTonesProtectLabel = new QLabel(tr("ColorTones: Bereiche schützen"), m_pColorTonesGroupBox);
    m_pColorTonesProtectLabel->setStyleSheet(QStringLiteral("font: 16px; font-weight: bold;"));
    m_pColorTonesProtectLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pColorTonesProtectComboBox = new GUI::CComboBox(m_pColorTonesGroupBox);
    m_pColorTonesProtectComboBox->setToolTip(Tip("Tooltip ColorTonesProtect Combobox"));
    // Filled before the signal is connected: the first item added to an empty combo box changes
    // its index and would otherwise start a render while the section is still being built.
    fillProtectMaskComboBox(m_pColorTonesProtectComboBox);
    m_pColorTonesProtectComboBox->setFixedHeight(LargeOr(32, 26));
    connect(m_pColorTonesProtectComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::colorTonesProtectComboBoxChanged);
    m_pColorTonesSpacer2 = new QLabel(m_pColorTonesGroupBox);
    m_pColorTonesSpacer2->setFixedHeight(8);
    // The order of this list is the order on screen. Adding the sliders to the layout also moves
    // them from the dock into the group box.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pColorTonesSpacer1, m_pColorTonesProtectLabel,
                                                      m_pColorTonesProtectComboBox, m_pColorTonesSpacer2,
                                                      m_pColorTonesHueSlider, m_pColorTonesSaturationSlider,
                                                      m_pColorTonesOpacitySlider})
        layout->addWidget(w);
    // Has to come last, since it uses the buttons, sliders and labels created above. No tone is
    // checked yet, so it hides the controls.
    updateColorTonesControls();
}

// Gives the number of the checked button, or 0 for none; if several were checked, the highest
// would win. The buttons are used without a null check, so the section must have been built.
int HDRPostProcessingDockWidget::getColorTonesType() const
{
    int type = 0;
    for (int n = 1; n <= 8; ++n)
        if (colorTonesButton(n)->isChecked()) type = n;
    return type;
}

void HDRPostProcessingDockWidget::updateColorTonesControls()
{
    const bool toned = getColorTonesType() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pColorTonesHueSlider, m_pColorTonesSaturationSlider,
                                                      m_pColorTonesOpacitySlider, m_pColorTonesSpacer1,
                                                      m_pColorTonesSpacer2, m_pColorTonesProtectLabel,
                                                      m_pColorTonesProtectComboBox})
        w->setVisible(toned);
    m_pColorTonesResetButton->setEnabled(toned);
    // The groove is recoloured here because this function also runs after a change of hue.
    updateColorTonesGradient();
    // Comes after the visibility changes, so that the area is recalculated with the controls now
    // shown.
    RecalcExpertInfoArea();
}

float HDRPostProcessingDockWidget::getColorTonesOpacity() const { return m_pColorTonesOpacitySlider->valueRel(); }

float HDRPostProcessingDockWidget::getColorTonesSaturation() const
{
    return m_pColorTonesSaturationSlider->valueRel();
}

// Returns the colour of the current hue and its complement, six channels in all. Only the hue
// slider counts; saturation and opacity are not applied. A null pointer skips that channel, so
// callers can ask for just one of the two colours.
void HDRPostProcessingDockWidget::getColorTonesColors(float* r, float* g, float* b, float* cr, float* cg,
                                                      float* cb) const
{
    const float h = m_pColorTonesHueSlider->valueRel();
    float hue[3], complement[3];
    colortones::HueColor(h, hue);
    colortones::ComplementColor(h, complement);
    float* const out[6] = {r, g, b, cr, cg, cb};
    const float values[6] = {hue[0], hue[1], hue[2], complement[0], complement[1], complement[2]};
    for (int i = 0; i < 6; ++i)
        if (out[i] != nullptr) *out[i] = values[i];
}

// Works in a local array, so a null output is skipped and an output may point to the same variable
// as an input.
void HDRPostProcessingDockWidget::saturateColorTone(float r, float g, float b, float saturation, float* outR,
                                                    float* outG, float* outB)
{
    float v[3];
    colortones::Saturate(r, g, b, saturation, v);
    if (outR != nullptr) *outR = v[0];
    if (outG != nullptr) *outG = v[1];
    if (outB != nullptr) *outB = v[2];
}

// The saturation groove runs from the tone's colour at saturation 0 (nearly grey) to the colour at full
// saturation.
void HDRPostProcessingDockWidget::updateColorTonesGradient()
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    getColorTonesColors(&r, &g, &b, nullptr, nullptr, nullptr);
    auto code = [&](float saturation) {
        float v[3];
        colortones::Saturate(r, g, b, saturation, v);  // the channels to the power saturation + 0.01, normalised
        // The conversion cuts off the fraction, so a channel of 0.5 becomes 127.
        return GUI::CStyle::colorCodeString(int(v[0] * 255.0f), int(v[1] * 255.0f), int(v[2] * 255.0f), 1.0f);
    };
    // The two stops depend on the hue alone; moving the saturation slider itself leaves its groove
    // as it is.
    m_pColorTonesSaturationSlider->setGrooveGradient(QStringLiteral("stop:0.0 #") + code(0.0f) +
                                                     QStringLiteral(", stop:1.0 #") + code(1.0f));
}

// Handles the tone buttons and the reset. A click on a checkable button has already toggled it, so
// the checks are cleared and set anew: clicking the active tone again does not switch it off but
// brings back its preset values.
void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    for (int n = 1; n <= 8; ++n) colorTonesButton(n)->setChecked(false);
    if (sender() == m_pColorTonesResetButton) {
        // Set through the silent helper because a change signal from this box leads to
        // ColorTonesChanged and a render of its own, ahead of the one at the end.
        GUI::SetComboIndexSilent(m_pColorTonesProtectComboBox, 0, true);
        for (HDRSlider* slider : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
            slider->setValueRel(0.0f);
    }
    // For the reset no button matches, so none stays checked and the type is 0.
    for (int n = 1; n <= 8; ++n) {
        if (sender() != colorTonesButton(n)) continue;
        m_pColorTonesOpacitySlider->setValueRel(kTones[n - 1].opacity);
        m_pColorTonesSaturationSlider->setValueRel(kTones[n - 1].saturation);
        m_pColorTonesHueSlider->setValueRel(kTones[n - 1].hue);
        colorTonesButton(n)->setChecked(true);
    }
    // Has to follow the new values, as it copies them: after tone 3 the defaults are 0.5, 0.35 and
    // 0.25, after a reset 0. Returning a slider to its default therefore restores the chosen tone.
    for (HDRSlider* slider : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
        slider->setDefaultRel(slider->valueRel());
    updateColorTonesControls();
    toneSectionRender(true);
}

// Runs when a slider or the protect choice changes. The defaults are left alone here, so the way
// back to the preset remains.
void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    updateColorTonesControls();
    toneSectionRender(true);
}

// The index is not needed, because syncAssistantSettings reads the mask from the combo box itself.
void HDRPostProcessingDockWidget::colorTonesProtectComboBoxChanged(int) { ColorTonesChanged(); }
