/*
 * Builds the mode buttons and the section toolbar of the dock and keeps the mode, the toolbar
 * buttons and the sections in step. A mode change ends in SetupDockWidgetByMode, which updates
 * which buttons are visible and then calls LoadToolBarButtonsFromIni. A toolbar click writes the
 * checked states to the file and calls the same load, so both paths meet in the step that shows or
 * hides the sections. One index links a button's table entry, its member pointer, its stored state
 * and its section. InitializeEditingMode and InitializeToolbarArea both need m_pTitleBarLayout,
 * and both must have run before a mode can take effect.
 */
#include "ui/postprocessing/postprocessingdock.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/base/program.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/pptoolbar_table.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/statistics/statistic.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

// The section toolbar and the finish and expert modes. The mode decides which toolbar buttons are
// visible, the toolbar's checked states (stored in "pptoolbar.ini") decide which of the visible buttons'
// sections are shown. The table of buttons and the mode columns live in pptoolbar_table.h.

namespace {

// Asked when the buttons are built; the heights and sizes derived from it are fixed from then on.
bool toolbarLargeScreen() { return GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE; }

}  // namespace

// The dock's section names are the button indices of the table.
static_assert(int(HDRPostProcessingDockWidget::eToolbarSectionRadar) == pptoolbar::eRadar &&
              int(HDRPostProcessingDockWidget::eToolbarSectionExpertInfo) == pptoolbar::eExpertInfo &&
              int(HDRPostProcessingDockWidget::eToolbarSectionFilmtypes) == pptoolbar::eFilmtypes &&
              int(HDRPostProcessingDockWidget::eToolbarSectionHSLBlend) == pptoolbar::eHSLBlend &&
              int(HDRPostProcessingDockWidget::eToolbarSectionOptimizer) == pptoolbar::eOptimizer &&
              int(HDRPostProcessingDockWidget::eToolbarSectionColortones) == pptoolbar::eColortones &&
              int(HDRPostProcessingDockWidget::eToolbarSectionGrain) == pptoolbar::eGrain &&
              int(HDRPostProcessingDockWidget::eToolbarSectionSelectivePainter) == pptoolbar::eSelectivePainter &&
              int(HDRPostProcessingDockWidget::eToolbarSectionColorModule) == pptoolbar::eColorModule &&
              int(HDRPostProcessingDockWidget::eToolbarSectionLUT) == pptoolbar::eLUT &&
              int(HDRPostProcessingDockWidget::eToolbarSectionNeuralNetwork) == pptoolbar::eNeuralNetwork &&
              int(HDRPostProcessingDockWidget::eToolbarSectionFocusPeaking) == pptoolbar::eFocusPeaking &&
              int(HDRPostProcessingDockWidget::eToolbarSectionEffectList) == pptoolbar::eEffectList &&
              int(HDRPostProcessingDockWidget::eToolbarSectionChoosenEffects) == pptoolbar::eChoosenEffects &&
              int(HDRPostProcessingDockWidget::eToolbarSectionEffectParams) == pptoolbar::eEffectParams);

// Maps a button index to the dock member that holds the button, so loops can create the buttons by
// number. The order must be that of pptoolbar::Buttons(): swapping two entries still compiles, but
// puts each button's key, icon and section on the wrong member.
const std::array<QPushButton* HDRPostProcessingDockWidget::*, 36>& HDRPostProcessingDockWidget::toolbarButtonMembers()
{
    using D = HDRPostProcessingDockWidget;
    static const std::array<QPushButton* D::*, 36> members = {
        &D::m_pToolbarRadarButton, &D::m_pToolbarPOIButton, &D::m_pToolbarSupersamplingButton,
        &D::m_pToolbarHDRProfileButton, &D::m_pToolbarHDRAlgorithmButton, &D::m_pToolbarSRButton,
        &D::m_pToolbarExpertInfoButton, &D::m_pToolbarSCAButton, &D::m_pToolbarDenoiseButton,
        &D::m_pToolbarTonemappingButton, &D::m_pToolbarGreyConversionButton, &D::m_pToolbarFilmtypesButton,
        &D::m_pToolbarMultipleTonemappingButton, &D::m_pToolbarStructureButton, &D::m_pToolbarDocumentsButton,
        &D::m_pToolbarEmotionsButton, &D::m_pToolbarWeatherButton, &D::m_pToolbarUnderwaterButton,
        &D::m_pToolbarSharpenButton, &D::m_pToolbarHSLBlendButton, &D::m_pToolbarOptimizerButton,
        &D::m_pToolbarColortonesButton, &D::m_pToolbarVirtualDetailButton, &D::m_pToolbarGrainButton,
        &D::m_pToolbarSelectivePainterButton, &D::m_pToolbarColorModuleButton, &D::m_pToolbarLUTButton,
        &D::m_pToolbarNeuralNetworkButton, &D::m_pToolbarStencilPainterButton, &D::m_pToolbarFocusPeakingButton,
        &D::m_pToolbarMeasureModuleButton, &D::m_pToolbarWebAnimButton, &D::m_pToolbarVRMLButton,
        &D::m_pToolbarEffectListButton, &D::m_pToolbarChoosenEffectsButton, &D::m_pToolbarEffectParamsButton,
    };
    // Compares the declared array size with the table, not the number of entries written above. A
    // list with 35 entries would still compile and leave a null member pointer at the end, so add
    // the entry together with the size.
    static_assert(std::tuple_size_v<decltype(members)> == pptoolbar::kButtonCount);
    return members;
}

QString HDRPostProcessingDockWidget::toolbarIniPath()
{
    // The name is appended without a separator, so the folder string has to end with one.
    return Program::UserDataFolder() + QStringLiteral("pptoolbar.ini");
}

// Sets or replaces the widget for a section. Passing null empties the slot, after which
// toolbarSection() falls back to the dock's own member if it knows one for that section.
void HDRPostProcessingDockWidget::registerToolbarSection(EToolbarSection section, QWidget* widget)
{
    QWidget*& slot = m_ToolbarSections[size_t(section)];
    slot = widget;
    if (widget == nullptr) return;
    // A section that goes away before the dock is forgotten, unless another one took its place.
    connect(widget, &QObject::destroyed, this, [this, section](QObject* gone) {
        // Looks the slot up again when the signal arrives, since it may hold a different widget by
        // then. Only the address is compared, because the derived parts of the object are already
        // destroyed at this point.
        QWidget*& current = m_ToolbarSections[size_t(section)];
        if (current == gone) current = nullptr;
    });
}

// Registers the sections that toolbarSection() has no fallback for. Members that are still null
// and sections that already have a widget are skipped, so a repeated call adds what has been built
// since and never replaces an earlier registration.
void HDRPostProcessingDockWidget::registerBuiltSections()
{
    const std::pair<EToolbarSection, QWidget*> sections[] = {
        {eToolbarSectionExpertInfo, m_pExpertInfoGroupBox},
        {eToolbarSectionFilmtypes, m_pFilmTypGroupBox},
        {eToolbarSectionHSLBlend, m_pHSLBlendGroupBox},
        {eToolbarSectionOptimizer, m_pOptimizerGroupBox},
        {eToolbarSectionColortones, m_pColorTonesGroupBox},
        {eToolbarSectionGrain, m_pGrainGroupBox},
        {eToolbarSectionSelectivePainter, m_pSelectivePainterGroupBox},
        {eToolbarSectionColorModule, m_pColorModuleGroupBox},
        {eToolbarSectionNeuralNetwork, m_pNNGroupBox},
        {eToolbarSectionFocusPeaking, m_pFocusPeakingGroupBox},
    };
    for (const auto& [section, widget] : sections)
        if (widget != nullptr && toolbarSection(section) == nullptr) registerToolbarSection(section, widget);
}

// Returns the registered widget first, then the dock's own member, and null if there is neither.
// Callers must handle null, as a section may not be built yet.
QWidget* HDRPostProcessingDockWidget::toolbarSection(EToolbarSection section) const
{
    if (QWidget* registered = m_ToolbarSections[size_t(section)]) return registered;
    switch (section) {
    case eToolbarSectionRadar: return m_pRadarCollapsible;
    case eToolbarSectionEffectList: return m_pPostProcessCollapsible;
    case eToolbarSectionChoosenEffects: return m_pFilterStackGroupBox;
    case eToolbarSectionLUT: return m_pLUTGroupBox;
    case eToolbarSectionEffectParams: return m_pParameterPageStack;
    default: return nullptr;
    }
}

// Adds one to the counter for the key, and does nothing while there is no main window or statistic
// object.
void HDRPostProcessingDockWidget::reportUsage(const char* key)
{
    if (g_pMainWindow != nullptr && g_pMainWindow->statistic() != nullptr)
        g_pMainWindow->statistic()->addValue(QLatin1String(key), 1);
}

// ---- Modes

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout();
    m_pTitleBarLayout->addLayout(row, 0);
    const struct {
        QPushButton** member;
        const char* text;
        const char* tooltip;
        bool checked;
    } buttons[] = {
        {&m_pSplittedModeFinishButton, QT_TR_NOOP("Finalisieren"), QT_TR_NOOP("tooltip Finalisieren Button"), true},
        {&m_pSplittedModeExpertButton, QT_TR_NOOP("Experte"), QT_TR_NOOP("tooltip Expertenmodus Button"), false},
    };
    // QT_TR_NOOP only marks the strings for translation; tr() translates them here, when the
    // buttons are made.
    for (const auto& b : buttons) {
        auto* button = new QPushButton(tr(b.text), this);
        *b.member = button;
        row->addWidget(button, 0);
        button->setCheckable(true);
        button->setChecked(b.checked);
        button->setFixedHeight(toolbarLargeScreen() ? 32 : 24);
        button->setToolTip(ppcat::PanelToolTip(tr(b.tooltip)));
        // Uses clicked, which setChecked() does not emit. The handlers can therefore set both
        // buttons without calling themselves again.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    // The click has already toggled the sender; the sender ends up the only checked button.
    const QObject* from = sender();
    if (from == m_pSplittedModeExpertButton) {
        // Counts real switches only. Coming from finish mode, the click has just checked the
        // button and is counted; clicking it while expert mode is on unchecks it, so nothing is
        // counted and the next line checks it again.
        if (m_pSplittedModeExpertButton->isChecked()) reportUsage("0701_ExpertMode");
        m_pSplittedModeExpertButton->setChecked(true);
        m_pSplittedModeFinishButton->setChecked(false);
        RecalcExpertInfoArea();
    } else if (from == m_pSplittedModeFinishButton) {
        m_pSplittedModeExpertButton->setChecked(false);
        m_pSplittedModeFinishButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

// Switches to finish mode from code. No click signal is emitted, so modeButtonClicked() does not
// run.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pSplittedModeExpertButton->setChecked(false);
    m_pSplittedModeFinishButton->setChecked(true);
    SetupDockWidgetByMode();
}

// Switches to expert mode from code. It does the same work as a click on the expert button, but
// adds nothing to the usage count.
void HDRPostProcessingDockWidget::expertModeButtonClicked()
{
    m_pSplittedModeExpertButton->setChecked(true);
    m_pSplittedModeFinishButton->setChecked(false);
    RecalcExpertInfoArea();
    SetupDockWidgetByMode();
}

// Applies the checked mode to the toolbar, then to the sections. ModeVisibility() gets the present
// visibility, both mode buttons and the number of filter stack entries, and returns the new
// visibility for each button.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // One button stands for each group: the expert button is created in the same call as the
    // finish button, and the other toolbar buttons with the radar button. Until both groups exist
    // the call has no effect.
    if (m_pSplittedModeFinishButton == nullptr || m_pToolbarRadarButton == nullptr) return;
    const int entries = m_pFilterStackList != nullptr ? m_pFilterStackList->count() : 0;
    pptoolbar::States before{};
    // isHidden() reads the button's own flag. isVisible() would also be false whenever a parent is
    // not shown, and a closed dock would then look like a toolbar with no buttons.
    for (int i = 0; i < pptoolbar::kButtonCount; ++i) before[size_t(i)] = !toolbarButton(i)->isHidden();
    const pptoolbar::States after = pptoolbar::ModeVisibility(before, m_pSplittedModeExpertButton->isChecked(),
                                                              m_pSplittedModeFinishButton->isChecked(), entries);
    for (int i = 0; i < pptoolbar::kButtonCount; ++i)
        if (after[size_t(i)] != before[size_t(i)]) toolbarButton(i)->setVisible(after[size_t(i)]);
    // Has to come last, because a section's visibility depends on whether its button is visible.
    LoadToolBarButtonsFromIni();
}

// ---- Toolbar

void HDRPostProcessingDockWidget::InitializeToolbarArea()
{
    const bool large = toolbarLargeScreen();
    // Creates the buttons in index order, all checkable, checked and hidden. The checked state is
    // a starting value that the first load from the file replaces.
    for (int i = 0; i < pptoolbar::kButtonCount; ++i) {
        const pptoolbar::SButton& b = pptoolbar::Buttons()[size_t(i)];
        auto* button = new QPushButton(this);
        this->*toolbarButtonMembers()[size_t(i)] = button;
        button->setObjectName(QLatin1String(b.key));
        button->setIcon(QIcon::fromTheme(QLatin1String(b.icon), QIcon()));
        button->setToolTip(ppcat::PanelToolTip(tr(b.tooltip)));
        button->setFixedHeight(large ? 40 : 32);
        button->setCheckable(true);
        button->setChecked(true);
        button->setFlat(true);
        // The mode makes its buttons visible.
        button->setVisible(false);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::ToolbarButtonClicked);
    }

    const struct {
        QPushButton** member;
        const char* icon;
        const char* tooltip;
        void (HDRPostProcessingDockWidget::*slot)();
    } commands[] = {
        {&m_pToolbarAllOnButton, "PaintPlus", "tooltip PPToolbar AllOn", &HDRPostProcessingDockWidget::ToolbarAllOnButtonClicked},
        {&m_pToolbarAllOffButton, "PaintMinus", "tooltip PPToolbar AllOff", &HDRPostProcessingDockWidget::ToolbarAllOffButtonClicked},
    };
    for (const auto& c : commands) {
        auto* button = new QPushButton(this);
        *c.member = button;
        button->setIcon(QIcon::fromTheme(QLatin1String(c.icon), QIcon()));
        button->setToolTip(ppcat::PanelToolTip(tr(c.tooltip)));
        button->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
        button->setCheckable(false);
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, c.slot);
    }

    // Row 1 is framed by the all-on and all-off buttons, and row 3 keeps the default spacing. A
    // button whose index is in no RowOrder() list would remain a child of the dock without a place
    // in the layout.
    for (int row = 1; row <= 3; ++row) {
        auto* layout = new QHBoxLayout();
        m_pTitleBarLayout->addLayout(layout, 0);
        if (row < 3) layout->setSpacing(large ? 5 : 3);
        if (row == 1) layout->addWidget(m_pToolbarAllOnButton, 0);
        for (const int index : pptoolbar::RowOrder(row)) layout->addWidget(toolbarButton(index), 0);
        if (row == 1) layout->addWidget(m_pToolbarAllOffButton, 0);
    }
}

// Copies the stored states to the buttons, then shows or hides the sections accordingly. Checked
// states not yet saved are overwritten, so whoever changes them must save first.
void HDRPostProcessingDockWidget::LoadToolBarButtonsFromIni()
{
    if (m_pToolbarRadarButton == nullptr) return;
    {
        const QSettings file(platform::SettingsReadPath(toolbarIniPath()), QSettings::IniFormat);
        const pptoolbar::States states = pptoolbar::ReadStates([&file](const QString& key) { return file.value(key); });
        // setChecked() emits no clicked signal, so loading does not trigger another save.
        for (int i = 0; i < pptoolbar::kButtonCount; ++i) toolbarButton(i)->setChecked(states[size_t(i)]);
    }
    const int entries = m_pFilterStackList != nullptr ? m_pFilterStackList->count() : 0;
    for (int i = 0; i < pptoolbar::kButtonCount; ++i) {
        if (!pptoolbar::Buttons()[size_t(i)].hasSection) continue;
        QWidget* section = toolbarSection(EToolbarSection(i));
        // Sections not built yet are passed over; they get their visibility from a later load.
        if (section == nullptr) continue;
        const QPushButton* button = toolbarButton(i);
        section->setVisible(pptoolbar::SectionVisible(i, button->isChecked(), button->isVisible(), entries));
    }
}

// Stores every button, including those the current mode hides, so their states survive a change of
// mode.
void HDRPostProcessingDockWidget::SaveToolBarButtonsToIni()
{
    platform::WriteSettingsFile(toolbarIniPath(), [this](QSettings& file) {
        for (int i = 0; i < pptoolbar::kButtonCount; ++i)
            file.setValue(QLatin1String(pptoolbar::Buttons()[size_t(i)].key), toolbarButton(i)->isChecked());
    });
}

void HDRPostProcessingDockWidget::ToolbarButtonClicked()
{
    // The click has already toggled the button. Loading before saving would put the old state back
    // and lose the click.
    SaveToolBarButtonsToIni();
    LoadToolBarButtonsFromIni();
}

// Changes the checked states only. The file and the sections stay as they were until the caller
// saves and loads.
void HDRPostProcessingDockWidget::ToolbarSetButtonToState(bool state)
{
    const pptoolbar::States states = pptoolbar::StatesForAll(state);
    for (int i = 0; i < pptoolbar::kButtonCount; ++i) toolbarButton(i)->setChecked(states[size_t(i)]);
}

void HDRPostProcessingDockWidget::ToolbarAllOnButtonClicked()
{
    ToolbarSetButtonToState(true);
    SaveToolBarButtonsToIni();
    LoadToolBarButtonsFromIni();
}

// Like the all-on handler, it runs set, save and load in that order; the load then reads back what
// was just stored and updates the sections.
void HDRPostProcessingDockWidget::ToolbarAllOffButtonClicked()
{
    ToolbarSetButtonToState(false);
    SaveToolBarButtonsToIni();
    LoadToolBarButtonsFromIni();
}
