/*
 * Builds the controls of the structure assistant and carries their state to the presets dock and
 * the current stack object. A click on a type button saves and loads slider values, changes the
 * look of the section, passes the settings on and renders; a slider move takes the shorter path of
 * store, pass on and render. The widgets themselves hold the current type, values and show flag,
 * while the class colours sit in m_iStructureDetectionColor, written when a type is set.
 * InitializeStructureDetection has to run before the other methods, since they use the widgets
 * without checking them.
 */
#include <QHBoxLayout>

#include "gui/kit/style.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"
#include "ui/presets/presetsdock.h"

// Structure assistant: eleven structure types (0 none) with up to four image classes each, a value
// slider per class and a smoothing slider. The value sliders are remembered per type
// (m_StructureValues), so switching types brings back each type's last values. Built hidden; of its
// settings the render reads only the show flag, which leaves out the optimizer stages.

namespace {

// Look of one type. Index i means the same image class in captions, colors and grooveEnds. The two
// colour sets differ: colors are the numbers passed on with the values, grooveEnds only paint the
// sliders and are hex digits without the "#", which is added on use. Type 1, class 0 has 0x1FDF1F
// in one and "7fdf7f" in the other.
struct SStructureType {
    const char* icon;
    const char* toolTipKey;
    const char* captions[4];
    int colors[4];
    const char* grooveEnds[4];  // end colour of each value slider's groove; type 0 leaves the grooves alone
};

// The position in this array is the type number, shared with the type buttons and the rows of
// m_StructureValues, and it is also what gets passed on. Moving a row would give existing numbers
// another meaning. The captions are translation keys, looked up when a type is set.
const SStructureType kStructureTypes[11] = {
    {nullptr, "tooltip Struktur Typ keiner", {"leer", "leer", "leer", "leer"}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {"", "", "", ""}},
    {"StrukturTyp_01_Wiese", "tooltip Struktur Typ Landschaft", {"organisch", "blauer Himmel", "Wolken/Nebel", "andere"},
     {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}, {"7fdf7f", "7f7fdf", "dfdfdf", "df7fdf"}},
    {"StrukturTyp_02_Altstadt", "tooltip Struktur Typ Altstadt", {"Himmel", "Holz/Steine", "Beton/Wolken", "andere"},
     {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}, {"7f7fdf", "dfaf7f", "dfdfdf", "df7fdf"}},
    {"StrukturTyp_03_Strand", "tooltip Struktur Typ Strand", {"Sand", "Wasser/Himmel", "Wolken/Gischt", "andere"},
     {0xDFBF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}, {"dfbf7f", "7f7fdf", "dfdfdf", "df7fdf"}},
    {"StrukturTyp_04_Blume", "tooltip Struktur Typ Blumen", {"Himmel", "Blüten", "organisch", "andere"},
     {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}, {"7f7fdf", "df7f7f", "7fdf7f", "df7fdf"}},
    {"StrukturTyp_05_Wald", "tooltip Struktur Typ Wald", {"grünes Laub", "Herbstlaub", "Himmel/Wolken", "andere"},
     {0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}, {"7fdf7f", "df9f7f", "7f7fdf", "df7fdf"}},
    {"StrukturTyp_06_Wuste", "tooltip Struktur Typ Wüste", {"Sand/Steine", "organisch", "Himmel/Wolken", "andere"},
     {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}, {"dfaf7f", "7fdf7f", "7f7fdf", "df7fdf"}},
    {"StrukturTyp_07_Schneeberg", "tooltip Struktur Typ Schneeberge",
     {"Schnee/Wolken", "blauer Himmel", "organisch", "andere"}, {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}, {"dfdfdf", "7f7fdf", "7fdf7f", "df7fdf"}},
    {"StrukturTyp_08_Sharpness", "tooltip Struktur Typ Schärfe",
     {"hohe Schärfe", "mittlere Schärfe", "geringe Schärfe", "leer"}, {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}, {"df7f7f", "7fdf7f", "7f7fdf", "dfdfdf"}},
    {"StrukturTyp_09_Luminanz", "tooltip Struktur Typ Helligkeit", {"Lichter", "Mitteltöne", "Schatten", "leer"},
     {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}, {"dfdf7f", "bfbfbf", "7f7fdf", "dfdfdf"}},
    {"StrukturTyp_10_Saturation", "tooltip Struktur Typ Farbe", {"kräftige Farbe", "normale Farbe", "gringe Farbe", "leer"},
     {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}, {"df7f7f", "afaf5f", "afafaf", "dfdfdf"}},
};

}  // namespace

// Creates the widgets, then arranges them, and leaves the section in the state of type 0: sliders
// and lines hidden, the show, zero and full buttons disabled.
void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    using namespace assistants;
    m_pStructureDetectionGroupBox = NewSection(this, "Struktur-Assistent", "tooltip Struktur-Assistent");
    for (int t = 0; t < 11; ++t) {
        GUI::CPushButton* button = NewButton(m_pStructureDetectionGroupBox, t == 0 ? tr("-") : QString(),
                                             kStructureTypes[t].icon, kStructureTypes[t].toolTipKey, true);
        // Type 0 carries a short text and gets a fixed width; the picture buttons fix only their
        // height and leave the width to the row layout.
        if (t == 0)
            button->setFixedSize(20, LargeOr(28, 22));
        else
            button->setFixedHeight(LargeOr(32, 22));
        // Only type 0 starts checked, which agrees with the hidden sliders.
        button->setChecked(t == 0);
        // Uses clicked, which setChecked does not emit, so setStructureDetectionType can change
        // the buttons without running this slot again.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        m_pStructureDetectionTypButton[t] = button;
    }
    m_pStructureDetectionShowButton = NewButton(m_pStructureDetectionGroupBox, QString(), "StructureShowDetection",
                                                "tooltip Struktur anzeigen", true);
    m_pStructureDetectionShowButton->setFixedSize(20, LargeOr(28, 22));
    m_pStructureDetectionShowButton->setEnabled(false);
    // Shares the slot of the type buttons; the slot recognises this button by not finding the
    // sender among them.
    connect(m_pStructureDetectionShowButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureDetectionToZeroButton = NewButton(m_pStructureDetectionGroupBox, QString(), "StrukturSetValue",
                                                  "tooltip Struktur Typ Zero", false);
    m_pStructureDetectionToFullButton = NewButton(m_pStructureDetectionGroupBox, QString(), "StrukturSetValue",
                                                  "tooltip Struktur Typ Full", false);
    for (GUI::CPushButton* button : {m_pStructureDetectionToZeroButton, m_pStructureDetectionToFullButton}) {
        button->setFixedSize(20, LargeOr(24, 18));
        button->setEnabled(false);
    }
    connect(m_pStructureDetectionToZeroButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    connect(m_pStructureDetectionToFullButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);

    // Makes a separator line that starts hidden, since type 0 has nothing to separate;
    // setStructureDetectionType shows it for the other types.
    auto newLine = [this]() {
        auto* line = new QWidget(m_pStructureDetectionGroupBox);
        line->setFixedHeight(2);
        line->setStyleSheet(
            GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
        line->hide();
        return line;
    };
    m_pStructureDetectionLine1 = newLine();
    // A reference to the array element, so the new slider lands in the member. With a plain
    // pointer copy the array would stay unset.
    for (HDRSlider*& slider : m_pStructureDetectionValueSlider) {
        slider = NewSlider(m_pStructureDetectionGroupBox, " ", "0%", "100%", "%", 100, "stop:0 #3f3f3f, stop:1 #bfbfbf",
                           "tooltip Struktur Slider", 0.5f);
        // Set before the signal is connected. The connected slot reads all four sliders and the
        // smoothing slider, and at this point not all of them exist yet.
        slider->setValueRel(1.0f);
        slider->setKeyInterval(400.0);
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
    }
    m_pStructureDetectionLine2 = newLine();
    m_pStructureDetectionValueSmoothSlider =
        NewSlider(m_pStructureDetectionGroupBox, "Glättung", "0%", "100%", "%", 100,
                  "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                  "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                  "stop:1 #3f3f3f",
                  "tooltip Struktur Glättung Slider", 0.25f);
    m_pStructureDetectionValueSmoothSlider->setKeyInterval(400.0);
    m_pStructureDetectionValueSmoothSlider->hide();
    connect(m_pStructureDetectionValueSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::structureSliderChanged);

    auto* top = new QHBoxLayout;
    top->setAlignment(Qt::AlignVCenter);
    // Types 0 to 5 share the first row with the show button; types 6 to 10 fill the second between
    // the zero and full buttons. Together the two loops must cover all eleven buttons.
    for (int t = 0; t <= 5; ++t) top->addWidget(m_pStructureDetectionTypButton[t]);
    top->addWidget(m_pStructureDetectionShowButton);
    auto* bottom = new QHBoxLayout;
    bottom->setAlignment(Qt::AlignBottom);
    bottom->addWidget(m_pStructureDetectionToZeroButton);
    for (int t = 6; t <= 10; ++t) bottom->addWidget(m_pStructureDetectionTypButton[t]);
    bottom->addWidget(m_pStructureDetectionToFullButton);
    QVBoxLayout* layout = LayoutOf(m_pStructureDetectionGroupBox);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addWidget(m_pStructureDetectionLine1);
    for (HDRSlider* slider : m_pStructureDetectionValueSlider) layout->addWidget(slider);
    layout->addWidget(m_pStructureDetectionLine2);
    layout->addWidget(m_pStructureDetectionValueSmoothSlider);
    m_pStructureDetectionGroupBox->hide();
}

// With several buttons checked the highest type wins, with none the result is 0. During a click
// from type 5 to type 2 both are checked and this returns 5, which is why the click handler looks
// at the sender instead.
int HDRPostProcessingDockWidget::getStructureDetectionType() const
{
    int type = 0;
    for (int t = 0; t < 11; ++t)
        if (m_pStructureDetectionTypButton[t]->isChecked()) type = t;
    return type;
}

// Shows a type without passing it on or rendering; callers do that afterwards. It does not load
// the remembered values either.
void HDRPostProcessingDockWidget::setStructureDetectionType(int type)
{
    for (GUI::CPushButton* button : m_pStructureDetectionTypButton) button->setChecked(false);
    // An out-of-range type ends here with all buttons unchecked, which reads back as type 0, while
    // colours, captions and visibility stay as they were.
    if (type < 0 || type > 10) return;
    m_pStructureDetectionTypButton[type]->setChecked(true);
    const SStructureType& look = kStructureTypes[type];
    for (int i = 0; i < 4; ++i) {
        // passOnStructureValues reads the colours from this member, so the type has to be set
        // before the values are passed on.
        m_iStructureDetectionColor[i] = look.colors[i];
        HDRSlider* slider = m_pStructureDetectionValueSlider[i];
        slider->setTitle(tr(look.captions[i]));
        // An empty end colour gives an empty gradient text, which leaves the groove as it was.
        slider->setGrooveGradient(*look.grooveEnds[i] != 0
                                      ? QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(look.grooveEnds[i])
                                      : QString());
        // Type 0 shows no value slider. Types 1 to 7 show four; types 8 to 10 have only three
        // classes, so for type 8 the slider with i = 3 stays hidden.
        slider->setVisible(type != 0 && (i < 3 || type <= 7));
    }
    m_pStructureDetectionLine1->setVisible(type != 0);
    m_pStructureDetectionLine2->setVisible(type != 0);
    m_pStructureDetectionValueSmoothSlider->setVisible(type != 0);
    // Type 0 has nothing to show. Clearing the flag here means a later passOnStructureValues
    // already sends it as false.
    if (type == 0) m_pStructureDetectionShowButton->setChecked(false);
    for (GUI::CPushButton* button : {m_pStructureDetectionShowButton, m_pStructureDetectionToZeroButton,
                                     m_pStructureDetectionToFullButton})
        button->setEnabled(type != 0);
}

// Puts given values into the sliders, in relative units where 0 and 1 are the ends used by the
// zero and full buttons. The type is left alone.
void HDRPostProcessingDockWidget::setStructureDetectionValues(float smooth, float value1, float value2, float value3,
                                                              float value4)
{
    m_pStructureDetectionValueSmoothSlider->setValueRel(smooth);
    const float values[4] = {value1, value2, value3, value4};
    for (int i = 0; i < 4; ++i) m_pStructureDetectionValueSlider[i]->setValueRel(values[i]);
}

// Collects everything from the widgets, so these must be up to date before the call. Hidden
// sliders are included: for types 8 to 10 the fourth value is still sent.
void HDRPostProcessingDockWidget::passOnStructureValues()
{
    const int type = getStructureDetectionType();
    const float smooth = m_pStructureDetectionValueSmoothSlider->valueRel();
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = m_pStructureDetectionValueSlider[i]->valueRel();
    const bool show = m_pStructureDetectionShowButton->isChecked();
    const int* c = m_iStructureDetectionColor;
    // Each receiver is checked separately, so a missing presets dock does not keep the values from
    // the stack object.
    if (g_pPresetsDockWidget != nullptr)
        g_pPresetsDockWidget->setStructureValues(type, smooth, v[0], v[1], v[2], v[3], show, c[0], c[1], c[2], c[3]);
    // The current stack object need not be a preset entry (nothing applied yet): it takes them as well, or
    // the show flag would not reach the main render.
    CPostProcessing* stack = g_pMainWindow != nullptr ? g_pMainWindow->currentPostProcessing() : nullptr;
    if (stack != nullptr) stack->SetStructureValues(type, smooth, v[0], v[1], v[2], v[3], show, c[0], c[1], c[2], c[3]);
}

void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    // A checkable button has already toggled itself when the slot runs. The type before the click is the
    // last checked type button other than the sender, or the current type when there is none.
    const int current = getStructureDetectionType();
    int previous = -1;
    int sent = -1;
    // Going from type 2 to type 5, both buttons are checked here: 5 is the sender and becomes
    // sent, 2 becomes previous.
    for (int t = 0; t < 11; ++t) {
        if (m_pStructureDetectionTypButton[t] == sender())
            sent = t;
        else if (m_pStructureDetectionTypButton[t]->isChecked())
            previous = t;
    }
    if (previous < 0) previous = current;
    // When the show button was clicked, sent is still -1, so type and sliders stay and only the
    // flag is passed on.
    if (sent >= 0) {
        // Saving must come before loading, because the next loop overwrites the sliders that hold
        // the previous type's values.
        for (int i = 0; i < 4; ++i) m_StructureValues[previous][i] = m_pStructureDetectionValueSlider[i]->valueRel();
        for (int i = 0; i < 4; ++i) m_pStructureDetectionValueSlider[i]->setValueRel(m_StructureValues[sent][i]);
        setStructureDetectionType(sent);
    }
    passOnStructureValues();
    syncAssistantSettings();
    // While the structure is shown, the preset previews are neither waited for nor refreshed.
    const bool showing = m_pStructureDetectionShowButton->isChecked();
    // The flag is read after the type was set, so choosing type 0 while the structure was shown
    // counts as no longer showing, and the previews are waited for and refreshed again.
    if (!showing && g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    invalidateAndUpdate(true, true);
    if (!showing && g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// Serves the four value sliders and the smoothing slider. Smoothing has no place in
// m_StructureValues, so its setting carries over when the type changes.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = getStructureDetectionType();
    for (int i = 0; i < 4; ++i) m_StructureValues[type][i] = m_pStructureDetectionValueSlider[i]->valueRel();
    passOnStructureValues();
    assistantRender();
}

// Sets the value sliders to 0 and leaves smoothing alone.
void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    bool all = true;
    for (HDRSlider* slider : m_pStructureDetectionValueSlider) all = all && slider->valueRel() <= 0.0f;
    // Skips the render when nothing would change; 0, 0, 0.5, 0 still goes on. A hidden fourth
    // slider counts too.
    if (all) return;
    for (HDRSlider* slider : m_pStructureDetectionValueSlider) slider->setValueRel(0.0f);
    passOnStructureValues();
    assistantRender();
}

// The counterpart for full values: it returns early only if all four sliders, hidden or not, are
// already at 1 or above.
void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    bool all = true;
    for (HDRSlider* slider : m_pStructureDetectionValueSlider) all = all && slider->valueRel() >= 1.0f;
    if (all) return;
    for (HDRSlider* slider : m_pStructureDetectionValueSlider) slider->setValueRel(1.0f);
    passOnStructureValues();
    assistantRender();
}
