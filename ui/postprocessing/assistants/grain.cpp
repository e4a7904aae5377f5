/*
 * Builds the film grain section and keeps its controls consistent with the two on/off buttons, one
 * for classic and one for fractal grain. The widgets themselves hold the state, apart from the two
 * random values. A change by the user goes through updateGrainControls(), which derives visibility
 * and enabled states from the widgets, and then either renders or just passes the settings on. The
 * reset methods only set values, so their caller has to refresh the controls and render
 * afterwards.
 */
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/settings/interface.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"

// Film grain: classic grain (six forms, strength, size, tonal range) and fractal grain (strength,
// quality), each with its own random value and protect mask, sharing a quality and a colour space.

namespace {

// The next random value of a grain: reproducible from the old value, through the engine's generator.
float NextGrainRandom(float v)
{
    // For v in 0 to 1, x lies between 11111 and 27495 and the seed, about x * 65537, stays below
    // 2^31, so the cast to int fits. For v = 0.5, x is 19303 and the seed about 1.265 billion. A
    // larger v, from about 1.33 on, would overflow.
    const float x = v * 16384.0f + 11111.0f;
    MP_SetRandomSeed(static_cast<int>(x * 65536.0f + x));
    // The mask keeps 15 bits, 0 to 32767, so the result is again in 0 to 1 with both ends
    // included, and can serve as the next input.
    return float(MP_Random() & 0x7fff) / 32767.0f;
}

// Striped grey groove of the ISO sliders: 20 flat bands.
QString IsoGroove()
{
    QStringList stops;
    for (int k = 0; k < 20; ++k) {
        // Dark and light bands alternate and drift apart to the right: 127 for k = 0, then 123,
        // 132, 119, 136 and so on, up to 164 for k = 18 and 87 for k = 19. All values fit the two
        // hex digits used below.
        const int g = k == 0 ? 127 : (k % 2 == 1 ? 127 - 2 * (k + 1) : 127 + 2 * k + 1);
        // A single arg() call replaces all three %1 markers, so red, green and blue are equal.
        const QString grey = QStringLiteral("#%1%1%1").arg(g, 2, 16, QLatin1Char('0'));
        // Each band gets two stops of the same grey, which keeps it flat; band 1 runs from 0.051
        // to 0.099. The gap of 0.002 to the next band makes the edge look sharp. QString::number()
        // writes a decimal point in any language, which matters because commas separate the stops.
        const QString from = k == 0 ? QStringLiteral("0") : QString::number(0.05 * k + 0.001, 'f', 3);
        stops << QStringLiteral("stop:%1 %2").arg(from, grey)
              << QStringLiteral("stop:%1 %2").arg(QString::number(0.05 * k + 0.049, 'f', 3), grey);
    }
    return stops.join(QStringLiteral(", "));
}

}  // namespace

// Creates the widgets from top to bottom, connects them, and ends with the resets and
// updateGrainControls(), which need every widget of the section to exist. The widgets' first
// visibility comes from that last call.
void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    using namespace assistants;
    m_pGrainGroupBox = NewSection(this, "Filmkorn", "tooltip Natural Grain Engine");
    QVBoxLayout* layout = LayoutOf(m_pGrainGroupBox);
    const int h = LargeOr(32, 24);
    auto checkable = [&](const QString& text, const char* icon, const char* tip) {
        GUI::CPushButton* b = NewButton(m_pGrainGroupBox, text, icon, tip, true);
        b->setFixedHeight(h);
        return b;
    };
    // The entries are filled in before the caller connects the combo, so filling it can't start a
    // render.
    auto protect = [&](const char* tip) {
        auto* combo = new GUI::CComboBox(m_pGrainGroupBox);
        combo->setToolTip(Tip(tip));
        fillProtectMaskComboBox(combo);
        combo->setFixedHeight(LargeOr(32, 26));
        return combo;
    };

    m_pGrainQualityComboBox = new GUI::CComboBox(m_pGrainGroupBox);
    m_pGrainQualityComboBox->setToolTip(Tip("Tooltip GrainQuality ComboBox"));
    // QT_TR_NOOP only marks the texts for the translation tools; the translation itself happens in
    // the tr() call in the loop.
    const char* qualities[3] = {QT_TR_NOOP("GrainQuality 1 - körnig"), QT_TR_NOOP("GrainQuality 2 - ausgewogen"),
                                QT_TR_NOOP("GrainQuality 3 - fein")};
    for (int i = 0; i < 3; ++i)
        m_pGrainQualityComboBox->addItem(QIcon::fromTheme(QStringLiteral("GrainQuality%1").arg(i + 1), QIcon()),
                                         tr(qualities[i]));
    m_pGrainQualityComboBox->setMaxVisibleItems(3);
    m_pGrainQualityComboBox->setFixedHeight(h);
    // Entry 1, the balanced quality, is the default and has to agree with resetGrainQuality().
    GUI::SetComboIndexSilent(m_pGrainQualityComboBox, 1, true);
    layout->addWidget(m_pGrainQualityComboBox);

    m_pGrainSpaceButton1 = checkable(QStringLiteral("  ") + tr("RGB"), "Space_RGB", "Tooltip GrainSpace RGB");
    m_pGrainSpaceButton2 = checkable(QStringLiteral("  ") + tr("HSV"), "Space_HSV", "Tooltip GrainSpace HSV");
    m_pGrainSpaceButton3 = checkable(QStringLiteral("  ") + tr("HSL"), "Space_HSL", "Tooltip GrainSpace HSL");
    auto* spaceRow = new QHBoxLayout;
    for (GUI::CPushButton* b : {m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3}) {
        b->setFlat(true);
        spaceRow->addWidget(b);
    }
    // Matches resetGrainSpace(). The two resets at the end of this method don't cover quality and
    // colour space, so both get their start value by hand.
    m_pGrainSpaceButton1->setChecked(true);
    layout->addSpacing(12);
    layout->addLayout(spaceRow);

    m_pGrainAnalogResetButton = NewButton(m_pGrainGroupBox, QString(), "FarbfilterToDefault",
                                          "Tooltip AnalogGrain Reset", false);
    m_pGrainAnalogResetButton->setFixedSize(LargeOr(24, 18), LargeOr(24, 18));
    m_pGrainAnalogButton = checkable(QStringLiteral("  ") + tr("Natürliches Filmkorn"), "InfoArea_Grain",
                                     "Tooltip AnalogGrain");
    m_pGrainAnalogRandomButton = NewButton(m_pGrainGroupBox, QString(), "GrainRandom", "Tooltip AnalogGrain Random", false);
    m_pGrainAnalogRandomButton->setFixedSize(LargeOr(32, 24), LargeOr(32, 24));
    auto* analogRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pGrainAnalogResetButton, m_pGrainAnalogButton,
                                                      m_pGrainAnalogRandomButton})
        analogRow->addWidget(w);
    layout->addSpacing(12);
    layout->addLayout(analogRow);
    m_pGrainAnalogProtectComboBox = protect("Tooltip GrainAnalogProtect Combobox");
    layout->addWidget(m_pGrainAnalogProtectComboBox);
    m_pGrainAnalogFormLabel = new QLabel(tr("Form"), m_pGrainGroupBox);
    m_pGrainAnalogFormLabel->hide();
    layout->addWidget(m_pGrainAnalogFormLabel);
    // Pointers to the member pointers, so that the loop can create each button and store it in its
    // member. Entry i belongs to button i + 1 and icon i + 1.
    GUI::CPushButton** forms[6] = {&m_pGrainAnalogFormButton1, &m_pGrainAnalogFormButton2, &m_pGrainAnalogFormButton3,
                                   &m_pGrainAnalogFormButton4, &m_pGrainAnalogFormButton5, &m_pGrainAnalogFormButton6};
    auto* formRow = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        // The byte array needs a name of its own, as constData() points into it and has to stay
        // valid during the call.
        const QByteArray icon = "GrainForm" + QByteArray::number(i + 1);
        *forms[i] = checkable(QString(), icon.constData(), "Tooltip AnalogGrain Formbutton");
        (*forms[i])->setFlat(true);
        formRow->addWidget(*forms[i]);
        connect(*forms[i], &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked);
    }
    layout->addLayout(formRow);
    const QString iso = IsoGroove();
    m_pGrainAnalogISOSlider = NewSlider(m_pGrainGroupBox, "ISO", "-", "+", " ", 6400, iso.toUtf8().constData(),
                                        "tooltip AnalogGrain Iso Slider", 1.0f / 64.0f);
    m_pGrainAnalogSizeSlider = NewSlider(m_pGrainGroupBox, "Größe", "-", "+", "%", 100,
                                         "stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, "
                                         "stop:0.26 #575757, stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, "
                                         "stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b",
                                         "tooltip AnalogGrain Size Slider", 0.1f);
    layout->addWidget(m_pGrainAnalogISOSlider);
    layout->addWidget(m_pGrainAnalogSizeSlider);
    m_pGrainAnalogMaskLabel = new QLabel(tr("Wirkungsbereich"), m_pGrainGroupBox);
    m_pGrainAnalogMaskLabel->hide();
    layout->addWidget(m_pGrainAnalogMaskLabel);
    // The order of these tips has to follow the buttons below: full range, highlights, shadows,
    // highlights and shadows.
    const char* maskTips[4] = {"Tooltip AnalogGrain maskbutton vollständig", "Tooltip AnalogGrain maskbutton lichter",
                               "Tooltip AnalogGrain maskbutton schatten",
                               "Tooltip AnalogGrain maskbutton lichter+schatten"};
    GUI::CPushButton** masks[4] = {&m_pGrainAnalogMaskButton1, &m_pGrainAnalogMaskButton2, &m_pGrainAnalogMaskButton3,
                                   &m_pGrainAnalogMaskButton4};
    auto* maskRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        const QByteArray icon = "GrainMask" + QByteArray::number(i + 1);
        *masks[i] = checkable(QString(), icon.constData(), maskTips[i]);
        (*masks[i])->setFlat(true);
        maskRow->addWidget(*masks[i]);
        connect(*masks[i], &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
    }
    layout->addLayout(maskRow);

    m_pGrainFraktalResetButton = NewButton(m_pGrainGroupBox, QString(), "FarbfilterToDefault",
                                           "Tooltip FraktalGrain Reset", false);
    m_pGrainFraktalResetButton->setFixedSize(LargeOr(24, 18), LargeOr(24, 18));
    m_pGrainFraktalButton = checkable(QStringLiteral("  ") + tr("Fraktales Filmkorn"), "InfoArea_GrainFraktal",
                                      "Tooltip FraktalGrain");
    m_pGrainFraktalRandomButton = NewButton(m_pGrainGroupBox, QString(), "GrainRandom", "Tooltip AnalogGrain Random", false);
    m_pGrainFraktalRandomButton->setFixedSize(LargeOr(32, 24), LargeOr(32, 24));
    auto* fractalRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pGrainFraktalResetButton, m_pGrainFraktalButton,
                                                      m_pGrainFraktalRandomButton})
        fractalRow->addWidget(w);
    layout->addSpacing(12);
    layout->addLayout(fractalRow);
    m_pGrainFraktalProtectComboBox = protect("Tooltip GrainFraktalProtect Combobox");
    m_pGrainFraktalISOSlider = NewSlider(m_pGrainGroupBox, "ISO", "-", "+", " ", 6400, iso.toUtf8().constData(),
                                         "tooltip FraktalGrain Iso Slider", 1.0f / 32.0f);
    m_pGrainFraktalIterationSlider = NewSlider(m_pGrainGroupBox, "Qualität", "-", "+", "%", 100,
                                               "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf",
                                               "tooltip FraktalGrain Iteration Slider", 0.5f);
    layout->addWidget(m_pGrainFraktalProtectComboBox);
    layout->addWidget(m_pGrainFraktalISOSlider);
    layout->addWidget(m_pGrainFraktalIterationSlider);

    // Each step of these sliders renders the image, so a held arrow key is slowed down in the same
    // way as for the film type sliders.
    for (HDRSlider* slider : {m_pGrainAnalogISOSlider, m_pGrainAnalogSizeSlider, m_pGrainFraktalISOSlider,
                              m_pGrainFraktalIterationSlider})
        slider->setKeyInterval(400.0);

    using D = HDRPostProcessingDockWidget;
    connect(m_pGrainQualityComboBox, &QComboBox::currentIndexChanged, this, &D::GrainQualityComboBoxClicked);
    for (GUI::CPushButton* b : {m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3})
        connect(b, &QPushButton::clicked, this, &D::GrainSpaceButtonClicked);
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this, &D::GrainAnalogResetButtonClicked);
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &D::GrainAnalogButtonClicked);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this, &D::GrainAnalogRandomButtonClicked);
    connect(m_pGrainAnalogProtectComboBox, &QComboBox::currentIndexChanged, this, &D::GrainAnalogProtectComboBoxChanged);
    connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this, &D::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this, &D::GrainAnalogSizeSliderChanged);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this, &D::GrainFraktalResetButtonClicked);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this, &D::GrainFraktalButtonClicked);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this, &D::GrainFraktalRandomButtonClicked);
    connect(m_pGrainFraktalProtectComboBox, &QComboBox::currentIndexChanged, this, &D::GrainFraktalProtectComboBoxChanged);
    connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this, &D::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this, &D::GrainFraktalIterationSliderChanged);
    // The start state comes from the same methods as a later reset, so the two can't differ.
    // updateGrainControls() has to be last because it reads what they set.
    resetGrainAnalog();
    resetGrainFraktal();
    updateGrainControls();
}

// Silent, so neither the controls nor the picture follow by themselves.
void HDRPostProcessingDockWidget::resetGrainQuality() { GUI::SetComboIndexSilent(m_pGrainQualityComboBox, 1, true); }

// setChecked() doesn't emit clicked, so the slot of these buttons isn't called.
void HDRPostProcessingDockWidget::resetGrainSpace()
{
    m_pGrainSpaceButton1->setChecked(true);
    m_pGrainSpaceButton2->setChecked(false);
    m_pGrainSpaceButton3->setChecked(false);
}

// Puts the classic grain back to its start values without rendering. Whether it is on afterwards
// depends on MP_UI_GetProtectDefault(): with 1 the reset switches it on, otherwise off.
void HDRPostProcessingDockWidget::resetGrainAnalog()
{
    GUI::SetComboIndexSilent(m_pGrainAnalogProtectComboBox, 0, true);
    m_pGrainAnalogButton->setChecked(MP_UI_GetProtectDefault() == 1);
    // Checks the first form and unchecks the other five in one pass, so exactly one stays checked;
    // the mask buttons below work the same way.
    for (QPushButton* b : {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                           m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6})
        b->setChecked(b == m_pGrainAnalogFormButton1);
    // Starts the chain of random values anew: after a reset the same number of clicks on the
    // random button leads to the same value again.
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->resetToDefault();
    m_pGrainAnalogSizeSlider->resetToDefault();
    for (QPushButton* b : {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                           m_pGrainAnalogMaskButton4})
        b->setChecked(b == m_pGrainAnalogMaskButton1);
}

// Unlike the classic grain, the fractal grain is always off after its reset, whatever the default
// setting says.
void HDRPostProcessingDockWidget::resetGrainFraktal()
{
    GUI::SetComboIndexSilent(m_pGrainFraktalProtectComboBox, 0, true);
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->resetToDefault();
    m_pGrainFraktalIterationSlider->resetToDefault();
}

// Returns 0 for RGB, 1 for HSV and 2 for HSL. RGB is also the answer when no button is checked.
int HDRPostProcessingDockWidget::getGrainSpace() const
{
    if (m_pGrainSpaceButton3->isChecked()) return 2;
    return m_pGrainSpaceButton2->isChecked() ? 1 : 0;
}

// Derives the whole section from the current widget states and renders nothing, so it can be
// called at any time after the section is built, and repeating it does no harm to the values.
void HDRPostProcessingDockWidget::updateGrainControls()
{
    // The tolerance keeps float rounding from making an untouched slider count as moved.
    auto moved = [](const HDRSlider* s) { return std::fabs(s->valueRel() - s->defaultRel()) > 0.001f; };
    const bool classic = m_pGrainAnalogButton->isChecked();
    const bool fractal = m_pGrainFraktalButton->isChecked();
    const bool defaultOn = MP_UI_GetProtectDefault() == 1;
    m_pGrainAnalogRandomButton->setEnabled(classic);
    // The list type is spelled out because combos, buttons and sliders share only the base class
    // QWidget, which the compiler wouldn't deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pGrainAnalogProtectComboBox, m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2,
             m_pGrainAnalogFormButton3, m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6,
             m_pGrainAnalogISOSlider, m_pGrainAnalogSizeSlider, m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
             m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4})
        w->setVisible(classic);
    // Both labels stay hidden even while the classic grain is on, which is why they aren't in the
    // list above.
    m_pGrainAnalogFormLabel->hide();
    m_pGrainAnalogMaskLabel->hide();
    // The on state is compared with the default, not with off: if the default is on, a
    // switched-off classic grain is already a change that can be reset.
    m_pGrainAnalogResetButton->setEnabled(moved(m_pGrainAnalogISOSlider) || moved(m_pGrainAnalogSizeSlider) ||
                                          !m_pGrainAnalogFormButton1->isChecked() || classic != defaultOn);
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pGrainFraktalProtectComboBox, m_pGrainFraktalISOSlider,
                                                      m_pGrainFraktalIterationSlider})
        w->setVisible(fractal);
    // Off is the fixed default here, so being on is enough to offer the reset.
    m_pGrainFraktalResetButton->setEnabled(moved(m_pGrainFraktalISOSlider) || moved(m_pGrainFraktalIterationSlider) ||
                                           fractal);
    // Quality and colour space serve both grains, so they need at least one of them on. They are
    // greyed out rather than hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pGrainQualityComboBox, m_pGrainSpaceButton1,
                                                      m_pGrainSpaceButton2, m_pGrainSpaceButton3})
        w->setEnabled(classic || fractal);
    RecalcExpertInfoArea();  // its grain entries follow the reset buttons
}

// Shared path of the quality, protect mask, slider, on/off and random slots: refresh the controls
// first, then render. A new control that changes the picture can simply forward to it.
void HDRPostProcessingDockWidget::GrainQualityComboBoxClicked()
{
    updateGrainControls();
    toneSectionRender(false);
}

void HDRPostProcessingDockWidget::GrainAnalogProtectComboBoxChanged(int) { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainFraktalProtectComboBoxChanged(int) { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainAnalogButtonClicked() { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged() { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged() { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainFraktalButtonClicked() { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged() { GrainQualityComboBoxClicked(); }
void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged() { GrainQualityComboBoxClicked(); }

// Relies on sender(), which is only set while a signal is being delivered, so this slot can't be
// called directly like a normal method. When CheckOnly() reports no change the render is saved,
// and just the settings are passed on.
void HDRPostProcessingDockWidget::GrainSpaceButtonClicked()
{
    const bool changed =
        assistants::CheckOnly(sender(), {m_pGrainSpaceButton1, m_pGrainSpaceButton2, m_pGrainSpaceButton3});
    updateGrainControls();
    if (changed)
        toneSectionRender(false);
    else
        syncAssistantSettings();
}

// Works like the colour space slot, but the control refresh also matters for the reset button,
// which is enabled as soon as another form than the first is chosen.
void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked()
{
    const bool changed = assistants::CheckOnly(
        sender(), {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                   m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6});
    updateGrainControls();
    if (changed)
        toneSectionRender(false);
    else
        syncAssistantSettings();
}

// The four buttons share this slot and are told apart by sender(), so it too has to be reached
// through their signal.
void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked()
{
    const bool changed = assistants::CheckOnly(sender(), {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2,
                                                          m_pGrainAnalogMaskButton3, m_pGrainAnalogMaskButton4});
    updateGrainControls();
    if (changed)
        toneSectionRender(false);
    else
        syncAssistantSettings();
}

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    // Has to be read before the reset, which overwrites the button's state.
    const bool wasOn = m_pGrainAnalogButton->isChecked();
    resetGrainAnalog();
    updateGrainControls();
    if (wasOn)
        toneSectionRender(false);
    else
        syncAssistantSettings();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    // Read before the reset, which always switches the fractal grain off. If it was on, it has to
    // vanish from the picture, so a render is needed; if it was off, the picture contains none and
    // passing on the settings is enough.
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    resetGrainFraktal();
    updateGrainControls();
    if (wasOn)
        toneSectionRender(false);
    else
        syncAssistantSettings();
}

// Each click feeds the last value back in, so repeated clicks walk along a fixed chain that starts
// at 0.5.
void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    m_pGrainAnalogRandomValue = NextGrainRandom(m_pGrainAnalogRandomValue);
    GrainQualityComboBoxClicked();
}

// Uses the same function and the same start value as the classic grain, so equal numbers of clicks
// since the last reset give equal values, yet each grain advances on its own.
void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = NextGrainRandom(m_pGrainFraktalRandomValue);
    GrainQualityComboBoxClicked();
}
