/*
 * Builds the dock in which operators are picked, stacked and adjusted, in one fixed sequence run
 * by both constructors. The empty widgets come first, then the operator catalogues are read, and
 * last the lists are filled and counted. An operator's position in reading order ties together its
 * kernel, list item, description, page source, page controls and stacked page, so these containers
 * have to grow in step. Parameter pages begin as empty boxes and get their controls when they are
 * first needed. The network and section-state methods stand beside this core and reach the main
 * window and presets dock through pointers that can be null.
 */
#include "ui/postprocessing/postprocessingdock.h"

#include <QDoubleSpinBox>
#include <algorithm>
#include <iostream>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/core/mathutil.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "model/loading/dialog_memory.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/networkfile.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/parameterpages.h"
#include "ui/postprocessing/positionpicker.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/presets/presetsdock.h"

// Set early in construct, so it names the dock built last; the destructor clears it only while it
// still names the dock being destroyed. Users have to expect null before the first dock is built
// and after it is gone.
HDRPostProcessingDockWidget* g_pPostProcessingDockWidget = nullptr;

namespace {

// One line per construction step: a blank, the whole milliseconds, " ms - " and the step.
void panelLogStep(double start, const char* step)
{
    // The integer cast drops the fraction, so a step of 12.9 ms is logged as 12 ms. Ending with
    // std::endl flushes each line, which leaves the last finished step readable if the next one
    // hangs.
    std::cout << ' ' << qint64(MP_GetElapsedTime(start)) << " ms - " << step << std::endl;
}

// Adds no line end, so the text has to bring its own. The text goes through Latin-1, and
// characters outside that set are lost in the log.
void panelLog(const QString& text) { std::cout << text.toLatin1().constData() << std::flush; }

// The preset reader's catalogue check: the catalogue's spelling replaces the file's.
bool presetKernelKnown(QString& kernel)
{
    // Without a dock there is no catalogue to compare with, so the name is accepted just as the
    // file spells it.
    if (g_pPostProcessingDockWidget == nullptr) return true;
    const QString spelling = g_pPostProcessingDockWidget->knownKernelSpelling(kernel);
    // An empty spelling stands for an unknown kernel. The caller's string is left untouched then;
    // it is overwritten only together with a true result.
    if (spelling.isEmpty()) return false;
    kernel = spelling;
    return true;
}

// Plain code-unit order of the lower-cased texts, not the locale's.
bool operatorTextLessThan(const QString& a, const QString& b) { return a.toLower() < b.toLower(); }

}  // namespace

// Takes the add-on catalogues from the main window, while the other constructor lets the caller
// supply them, so that a dock can be built with its own source. Both leave the remaining work to
// construct.
HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    construct(parent, mainWindowAddons());
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                                         const SAddonCatalogueSource& addons)
    : HDRDockWidget(title, parent, flags)
{
    construct(parent, addons);
}

SAddonCatalogueSource HDRPostProcessingDockWidget::mainWindowAddons()
{
    // The main window's add-on slots, read while the dock is built (they are settled before it).
    SAddonCatalogueSource source;
    // These defaults keep both functions callable without a main window: an empty name and "not
    // loaded" make readAddonCatalogues pass over each slot, so only the built-in catalogue is
    // read.
    source.catalogueName = [](int) { return QString(); };
    source.isLoaded = [](int) { return false; };
    if (g_pMainWindow != nullptr) {
        const HDRMainWindow* window = g_pMainWindow;
        // The lambdas hold the bare window pointer, so the returned source must not be used after
        // the window is gone. The constructor meets this by passing it as a temporary that
        // construct finishes with before it returns.
        source.catalogueName = [window](int slot) { return window->getAddonPPXml(slot); };
        source.isLoaded = [window](int slot) { return window->isAddonLoaded(slot); };
        source.userDataFolder = window->userDataFolder();
    }
    return source;
}

void HDRPostProcessingDockWidget::construct(QWidget* parent, const SAddonCatalogueSource& addons)
{
    m_strDescription = QString();
    // The figure 256 is only a capacity set aside to avoid regrowing while the catalogues are
    // read, not a limit on the number of operators.
    m_OperatorItems.reserve(256);
    m_PageSources.reserve(256);
    m_PageControls.reserve(256);
    m_OperatorDescriptions.reserve(256);

    double start = MP_GetTimeStamp();
    m_OperatorKernels.clear();
    m_OperatorTypeNames.clear();
    m_pTitleBarLayout = m_pInnerLayout;
    auto* titleBar = new QWidget(this);
    // The width is measured once, here; the title bar does not follow a later change of the dock's
    // width by itself.
    titleBar->setFixedWidth(width() - 10);
    titleBar->setLayout(m_pTitleBarLayout);
    setTitleBarWidget(titleBar);
    std::fill(std::begin(m_GeometryClipboard), std::end(m_GeometryClipboard), 0.0f);
    for (auto& row : m_StructureValues) std::fill(std::begin(row), std::end(row), 1.0f);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // With SetFixedSize the content widget is held at the layout's size hint, so it grows and
    // shrinks as sections are shown, hidden or folded, and cannot be stretched by hand.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    // Published before the sections are built, so code called from the steps below can already
    // find the dock. What it finds is half built: the section widgets and operator lists are
    // filled only further down.
    g_pPostProcessingDockWidget = this;
    for (SOptimizerEntry& entry : m_Optimizer) entry.m_fAutoValue = 0.5f;
    panelLogStep(start, "Clear Data");

    start = MP_GetTimeStamp();
    SetupOptimizerTrends();
    // Has to follow SetupOptimizerTrends: the learned trend as that call leaves it becomes each
    // entry's starting trend. Copied earlier, it would carry over the value from before the setup.
    for (SOptimizerEntry& entry : m_Optimizer) entry.m_fTrend = entry.m_fLearnedTrend;
    panelLogStep(start, "SetupOptimizerTrends");

    const struct {
        void (HDRPostProcessingDockWidget::*step)();
        const char* name;
    } early[] = {
        {&HDRPostProcessingDockWidget::InitializeEditingMode, "InitializeEditingMode"},
        {&HDRPostProcessingDockWidget::InitializeToolbarArea, "InitializeToolbarArea"},
        {&HDRPostProcessingDockWidget::InitializeExportArea, "InitializeExportArea"},
    };
    for (const auto& s : early) {
        start = MP_GetTimeStamp();
        (this->*s.step)();
        panelLogStep(start, s.name);
    }
    start = MP_GetTimeStamp();
    // This area makes no widgets. Its two buttons and two combo boxes stay null, so code that uses
    // them has to test them first; the step still gets its line in the log.
    m_pVideoSplitButton1 = m_pVideoSplitButton2 = nullptr;
    m_pVideoSplitFramesComboBox = m_pVideoSplitModeComboBox = nullptr;
    panelLogStep(start, "InitializeVideoSplitArea");
    start = MP_GetTimeStamp();
    InitializeRadarLabel();
    panelLogStep(start, "InitializeRadarLabel");
    start = MP_GetTimeStamp();
    InitializeExpertInfoArea();
    panelLogStep(start, "InitializeExpertInfoArea");
    start = MP_GetTimeStamp();
    InitializeTonemappingPostprocessList(parent);
    panelLogStep(start, "InitializeTonemappingPostprocessList");

    // The steps run in the order of the rows, each timed by itself. The text beside a method is
    // only the log name and may differ from it: InitializeLUTSection is logged as
    // InitializeLUTArea. A new section needs just one row here, placed where it is to be built.
    const struct {
        void (HDRPostProcessingDockWidget::*step)();
        const char* name;
    } sections[] = {
        {&HDRPostProcessingDockWidget::InitializeGreyConversion, "InitializeGreyConversion"},
        {&HDRPostProcessingDockWidget::InitializeFilmtypes, "InitializeFilmtypes"},
        {&HDRPostProcessingDockWidget::InitializeMultipleTonemapping, "InitializeMultipleTonemapping"},
        {&HDRPostProcessingDockWidget::InitializeStructureDetection, "InitializeStructureDetection"},
        {&HDRPostProcessingDockWidget::InitializeHSLBlendArea, "InitializeHSLBlendArea"},
        {&HDRPostProcessingDockWidget::InitializeOptimizerArea, "InitializeOptimizerArea"},
        {&HDRPostProcessingDockWidget::InitializeColorTones, "InitializeColorTones"},
        {&HDRPostProcessingDockWidget::InitializeGrainEngine, "InitializeGrainEngine"},
        {&HDRPostProcessingDockWidget::InitializeSelectivePainter, "InitializeSelectivePainter"},
        {&HDRPostProcessingDockWidget::InitializeColorModule, "InitializeColorModule"},
        {&HDRPostProcessingDockWidget::InitializeLUTSection, "InitializeLUTArea"},
        {&HDRPostProcessingDockWidget::InitializeNNArea, "InitializeNNArea"},
        {&HDRPostProcessingDockWidget::InitializeStencilPainter, "InitializeStencilPainter"},
        {&HDRPostProcessingDockWidget::InitializeFocusPeakingArea, "InitializeFocusPeakingArea"},
        {&HDRPostProcessingDockWidget::InitializeWebAnimArea, "InitializeWebAnimArea"},
    };
    for (const auto& s : sections) {
        start = MP_GetTimeStamp();
        (this->*s.step)();
        panelLogStep(start, s.name);
    }
    start = MP_GetTimeStamp();
    // Needs InitializeTonemappingPostprocessList to have run, because it connects signals of both
    // operator lists and of the filter buttons made there. It also creates the page stack that the
    // catalogue reading below adds pages to, so it can move neither up past the one nor down past
    // the other.
    InitializeFilterStack(parent);
    panelLogStep(start, "InitializeFilterStack");

    start = MP_GetTimeStamp();
    // The built-in catalogue goes first on purpose of precedence: a kernel that is already known
    // is skipped, so an add-on can add operators but cannot replace a built-in one.
    readMainCatalogue();
    panelLogStep(start, "AddEffectsToStackedWidget");
    start = MP_GetTimeStamp();
    readAddonCatalogues(addons);
    panelLogStep(start, "Addons AddEffectsToStackedWidget");
    start = MP_GetTimeStamp();
    // Runs once, after the last catalogue, so that built-in and add-on operators of one type are
    // sorted together instead of in separate runs.
    AddEffectsToListWidgets();
    panelLogStep(start, "AddEffectsToListWidgets");
    start = MP_GetTimeStamp();
    RecalcExpertInfoArea();
    panelLogStep(start, "RecalcExpertInfoArea");
    start = MP_GetTimeStamp();
    updateListHeader();
    panelLogStep(start, "updateListHeader");
    updateFilterTMList();
    start = MP_GetTimeStamp();
    SetDynamicStyleSheets();
    panelLogStep(start, "SetDynamicStyleSheets");
    registerBuiltSections();
    start = MP_GetTimeStamp();
    // Presses the "all" filter button from code. click() runs filterButtonClicked before it
    // returns and works on a hidden button too, so the filter state is settled before the dock is
    // arranged by mode.
    ResetAllFilterButtons();
    panelLogStep(start, "ResetAllFilterButtons");
    start = MP_GetTimeStamp();
    SetupDockWidgetByMode();
    panelLogStep(start, "SetupDockWidgetByMode");
    // The dock is not visible yet: every section that follows a toolbar button stays hidden until the
    // first show.
    LoadToolBarButtonsFromIni();

    // Installed after the catalogues have been read, because the check looks kernels up in this
    // dock's list; with the list still empty it would refuse each of them.
    SetPresetKernelCheck(&presetKernelKnown);
    // Every widget built above posted a polish request, some thousands in all, most of them on pages that
    // may never be shown. Qt polishes a widget anyway when it is shown; left in the queue they are all
    // polished at the first event loop turn, and a widget destroyed before that searches the whole queue
    // for its own events, which makes tearing the panel down quadratic in its widgets.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // A dock built later takes over the global pointer. If that has happened, this one must leave
    // the pointer and the kernel check alone, since both now serve the other dock.
    if (g_pPostProcessingDockWidget == this) {
        g_pPostProcessingDockWidget = nullptr;
        SetPresetKernelCheck(nullptr);
    }
    // Items that never reached a list belong to no widget.
    for (QListWidgetItem* item : std::as_const(m_OperatorItems))
        if (item->listWidget() == nullptr) delete item;
    // The filter row belongs to no widget; its buttons are the dock's children.
    delete m_pFilterRowLayout;
}

void HDRPostProcessingDockWidget::getDescription(QString& out)
{
    // The first part is assigned and the others appended, so repeated calls give the same text
    // rather than an ever longer one.
    m_strDescription = tr("HDRPostProcessingDockWidget quorrel VERSION_PRO");
    m_strDescription += tr("HDRPostProcessingDockWidget RealtimeAnimMode");
    m_strDescription += QStringLiteral("</br>");
    out = m_strDescription;
}

const QStringList& HDRPostProcessingDockWidget::SectionNames()
{
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. The names are also the keys under which section states are read and written; a
    // renamed one no longer finds its stored state.
    static const QStringList names = {QStringLiteral("PostProcessingDock/PostProcess"),
                                      QStringLiteral("PostProcessingDock/Radar"),
                                      QStringLiteral("PostProcessingDock/SelectivePainter"),
                                      QStringLiteral("PostProcessingDock/ColorTones")};
    return names;
}

void HDRPostProcessingDockWidget::restoreSectionStates(const std::function<bool(const QString&)>& read)
{
    // The list is rebuilt from scratch: it holds exactly the names for which read answers true.
    // saveSectionStates falls back on it for sections that it does not ask directly.
    m_OpenSections.clear();
    for (const QString& name : SectionNames())
        if (read(name)) m_OpenSections.append(name);
    // The widgets themselves take their state from the main window and not from read. Without a
    // main window they stay as they are, and only the list of names has changed.
    restoreCollapsibleStates();
}

void HDRPostProcessingDockWidget::saveSectionStates(const std::function<void(const QString&, bool)>& write) const
{
    for (const QString& name : SectionNames()) {
        // Starts from the remembered state and lets the live widget overrule it where one is
        // asked: the post-process and radar sections report isExpanded(), while the selective
        // painter and colour tones report what restoreSectionStates noted. Each name is written,
        // closed ones as false.
        bool open = m_OpenSections.contains(name);
        if (name == QLatin1String("PostProcessingDock/PostProcess") && m_pPostProcessCollapsible != nullptr)
            open = m_pPostProcessCollapsible->isExpanded();
        else if (name == QLatin1String("PostProcessingDock/Radar") && m_pRadarCollapsible != nullptr)
            open = m_pRadarCollapsible->isExpanded();
        write(name, open);
    }
}

void HDRPostProcessingDockWidget::applySettingsToPreset(CPostProcessing* preset)
{
    if (preset != nullptr) preset->ReadFilmTypeSettings(m_RenderSettings);
    // The test of the colour slider stands for both sliders, so the two have to be created
    // together. Before they exist, the preset keeps its grey values and gets only the film type
    // settings.
    if (preset != nullptr && m_pGreyScaleColorSlider != nullptr) {
        preset->SetGreyScaleValue1(m_pGreyScaleColorSlider->valueRel());
        preset->SetGreyScaleValue2(m_pGreyScaleIntensitySlider->valueRel());
    }
    // Runs for a null preset as well: the dock becomes active whether or not there was anything to
    // fill.
    setActive(true);
}

void HDRPostProcessingDockWidget::invalidateAndUpdate(bool changed, bool dockEdit)
{
    CPostProcessing* stack = g_pMainWindow != nullptr ? g_pMainWindow->currentPostProcessing() : nullptr;
    if (stack != nullptr) {
        // The flags are only ever raised here. Passing false leaves a flag as it is, so a change
        // marked earlier is not lost to a later call that reports none.
        if (changed) stack->m_bChanged = true;
        if (dockEdit) stack->m_bDockEdit = true;
    }
    // Sent even when there is no current stack, so receivers must not take the signal as proof
    // that one exists.
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::setImportApplication(const QString& host, const QString& pluginType)
{
    m_strImportApplication = host;
    m_strImportPluginType = pluginType;
    showImportButtons(host, pluginType);
}

void HDRPostProcessingDockWidget::ExportNNToPath(const QString& strFilePath, bool disableImageSaving)
{
    // The message is emptied before each attempt, so after the call an empty m_strNNError means
    // success and anything else is the text to show. Only CNetworkFileError is turned into a
    // message; other exceptions pass through to the caller.
    m_strNNError.clear();
    try {
        CNetworkFile::exportTrainer(strFilePath, disableImageSaving);
    } catch (const CNetworkFileError& e) {
        m_strNNError = e.message();
        qWarning("%s", e.what());
    }
}

void HDRPostProcessingDockWidget::ImportNNFromPath(const QString& strFilePath, bool bLoadDataBuffer)
{
    m_strNNError.clear();
    // Comes before the import, so that previews already under way are finished before the network
    // data is replaced.
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    try {
        const CNetworkFile::TrainerImport read = CNetworkFile::importTrainer(strFilePath, bLoadDataBuffer, m_iNNSeed);
        // When the import reports nothing found, the subdivision becomes 1 instead of keeping the
        // number from the network before. If the import throws, both assignments are skipped, and
        // the old number and the spin box stay as they were.
        m_iNNSubdivide = read.found ? read.subdivide : 1;
        if (m_pNNSubdivideSpinBox != nullptr) m_pNNSubdivideSpinBox->setValue(m_iNNSubdivide);
    } catch (const CNetworkFileError& e) {
        m_strNNError = e.message();
        qWarning("%s", e.what());
    }
}

void HDRPostProcessingDockWidget::ImportNNFromPathToAIBuffer(const QString& strFilePath, int idx)
{
    // Follows the same error convention as the other two transfers, but fills one numbered slot
    // and leaves the subdivision and its spin box untouched.
    m_strNNError.clear();
    try {
        CNetworkFile::importSlot(strFilePath, idx);
    } catch (const CNetworkFileError& e) {
        m_strNNError = e.message();
        qWarning("%s", e.what());
    }
}

void HDRPostProcessingDockWidget::ImportNNButtonClicked()
{
    // The dialogs start in the options' preset folder when one is set, else in the folder last chosen in a
    // dialog, else in the per-user folder; a chosen file's folder is remembered unless the preset folder
    // rules.
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const bool presetFolder = options != nullptr && !options->presetPath().isEmpty();
    const QString path = QFileDialog::getOpenFileName(this, tr("NN Netzwerk einladen"), lutDialogStartFolder(),
                                                      tr("AI-Datei") + " (*.xai *.ai)");
    // Cancelling gives an empty path. Nothing has been changed by then, neither the network nor
    // the remembered folder.
    if (path.isEmpty()) return;
    if (!presetFolder)
        dialog_memory::SetLastDialogValue(lutUserFolder(), path, QLatin1String(dialog_memory::kDialogPathKey), true);
    ImportNNFromPath(path, true);
    // The message box does not end the method. The stack is marked as changed and the previews are
    // renewed after a failed import too, so the display matches whatever state the import left
    // behind.
    if (!m_strNNError.isEmpty()) QMessageBox::warning(this, tr("NN Netzwerk einladen"), m_strNNError);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::ExportNNButtonClicked() { exportNNDialog(false); }

void HDRPostProcessingDockWidget::ExportNoImagesNNButtonClicked() { exportNNDialog(true); }

// Both export buttons end here and differ only in the flag, so the dialog and the folder memory
// are the same for them. The dialog offers only *.xai for saving, whereas the import dialog
// accepts *.ai as well.
void HDRPostProcessingDockWidget::exportNNDialog(bool disableImageSaving)
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    const bool presetFolder = options != nullptr && !options->presetPath().isEmpty();
    const QString path = QFileDialog::getSaveFileName(this, tr("NN Netzwerk speichern"), lutDialogStartFolder(),
                                                      tr("AI-Datei") + " (*.xai)");
    if (path.isEmpty()) return;
    if (!presetFolder)
        dialog_memory::SetLastDialogValue(lutUserFolder(), path, QLatin1String(dialog_memory::kDialogPathKey), true);
    ExportNNToPath(path, disableImageSaving);
    if (!m_strNNError.isEmpty()) QMessageBox::warning(this, tr("NN Netzwerk speichern"), m_strNNError);
}

// ---- Sizes

int HDRPostProcessingDockWidget::WidthStep()
{
    // This step is the base of the panel's widths: a section is w + 254 and a list w + 230 pixels
    // wide. That gives 504 and 480 on a large screen, 404 and 380 on a medium one, and 334 and 310
    // on a small one. Changing a step therefore moves sections, lists and buttons together.
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250;
    case GUI::eSCREEN_MEDIUM: return 150;
    case GUI::eSCREEN_SMALL: break;
    }
    return 80;
}

int HDRPostProcessingDockWidget::StackListHeight(int rows)
{
    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    // Relies on the screen classes being ordered by size: a large screen passes this test too and
    // so gets both additions of 5, which makes the row heights 17.9, 22.9 and 27.9.
    const int medium = screen >= GUI::eSCREEN_MEDIUM ? 1 : 0;
    const int large = screen == GUI::eSCREEN_LARGE ? 1 : 0;
    // Single precision on purpose: 17.9f x 4 = 71.6 gives 71, the row height the list was laid out for.
    const float rowHeight = 17.9f + 5.0f * float(medium) + 5.0f * float(large);
    // The product is cut to whole pixels once, after the multiplication. Four rows on a large
    // screen are 27.9 x 4 = 111.6, so 111 + 2 = 113; cutting the row height first would give only
    // 27 x 4 = 108 and clip the last row.
    return int(rowHeight * float(rows)) + 2;
}

// ---- Operator list sections

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* parent)
{
    (void)parent;
    const int w = WidthStep();
    const bool large = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE;
    const int medium = GUI::CurrentScreenClass() >= GUI::eSCREEN_MEDIUM ? 1 : 0;

    // Both operator sections come from this helper, which keeps their width and look alike. The
    // tooltip has to be set before moveToolTipToHeader, which takes over the text set just before
    // it.
    auto makeSection = [&](const QString& title, const char* tooltip) {
        auto* section = new HDRCollapsible(this);
        section->setTitle(title);
        section->setMinimumWidth(w + 254);
        section->setMaximumWidth(w + 254);
        m_pContentLayout->addWidget(section);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        section->setToolTip(ppcat::PanelToolTip(tr(tooltip)));
        section->moveToolTipToHeader();
        return section;
    };
    // Holds the address of the dock's button pointer rather than a button, so that the row helper
    // can create the button and store it in the right member.
    struct SImportance {
        GUI::CPushButton** member;
        const char* icon;
        const char* tooltip;
        bool checked;
    };
    auto makeImportanceRow = [&](HDRCollapsible* section, std::initializer_list<SImportance> buttons,
                                 void (HDRPostProcessingDockWidget::*slot)()) {
        auto* row = new QHBoxLayout();
        section->addLayout(row, true);
        for (const SImportance& b : buttons) {
            auto* button = new GUI::CPushButton(this);
            *b.member = button;
            row->addWidget(button);
            section->addWidget(button, false, true);
            button->setIcon(QIcon::fromTheme(QLatin1String(b.icon), QIcon()));
            button->setToolTip(ppcat::PanelToolTip(tr(b.tooltip)));
            button->setFlat(true);
            button->setCheckable(true);
            // Sets the starting choice: priority 3 for tone mapping and "all" for post-processing.
            // setChecked does not emit clicked, so no filter slot runs while the lists are still
            // missing.
            button->setChecked(b.checked);
            // The integer division gives 62 + 56 = 118 pixels on a large screen, 37 + 56 = 93 on a
            // medium and 20 + 56 = 76 on a small one. Four buttons then take 472, 372 and 304
            // pixels, which stays within the list widths of 480, 380 and 310.
            button->setFixedSize(w / 4 + 56, large ? 28 : 20);
            // The four buttons of a row share one slot and no button group is set up here, so
            // keeping only one of them checked is up to that slot.
            connect(button, &QPushButton::clicked, this, slot);
        }
    };
    auto listLook = [&](QListWidget* list) {
        list->setFixedWidth(w + 230);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    };

    m_pTonemappingCollapsible = makeSection(tr("Tonemapping"), "tooltip Tonemapping groupBox");
    makeImportanceRow(m_pTonemappingCollapsible,
                      {{&m_pTMImportanceAllButton, "FilterListTM_ImportanceAll", "Tooltip gewählteTM priority 0 aktivieren", false},
                       {&m_pTMImportance3Button, "FilterListTM_Importance3", "Tooltip gewählteTM priority 3 (AI) aktivieren", true},
                       {&m_pTMImportance1Button, "FilterListTM_Importance1", "Tooltip gewählteTM priority 1 aktivieren", false},
                       {&m_pTMImportance2Button, "FilterListTM_Importance2", "Tooltip gewählteTM priority 2 aktivieren", false}},
                      &HDRPostProcessingDockWidget::filterTMImportanceButtonClicked);
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingCollapsible->addWidget(m_pTonemappingList, true, true);
    listLook(m_pTonemappingList);
    // No toolbar button brings the tone-mapping section back; its list and buttons still work.
    m_pTonemappingCollapsible->hide();

    m_pPostProcessCollapsible = makeSection(tr("Post-Processing Filter"), "tooltip Post-Processing Filter groupBox");
    makeImportanceRow(m_pPostProcessCollapsible,
                      {{&m_pImportanceAllButton, "FilterList_ImportanceAll", "Tooltip gewählteFilter priority 0 aktivieren", true},
                       {&m_pImportance1Button, "FilterList_Importance1", "Tooltip gewählteFilter priority 1 aktivieren", false},
                       {&m_pImportance2Button, "FilterList_Importance2", "Tooltip gewählteFilter priority 2 aktivieren", false},
                       {&m_pImportance3Button, "FilterList_Importance3", "Tooltip gewählteFilter priority 3 aktivieren", false}},
                      &HDRPostProcessingDockWidget::filterImportanceButtonClicked);

    // The row is made without a parent and is never added to a section, so it does not place its
    // buttons on screen. They serve as the common target of the list's context menu, whose signals
    // press them, and InitializeFilterStack hides them.
    m_pFilterRowLayout = new QHBoxLayout();
    m_pFilterRowLayout->setContentsMargins(0, 0, 0, 0);
    m_pFilterRowLayout->setSpacing(0);
    // The buttons are created while the table is being filled, so each member is set before the
    // loop uses it. A null icon or tooltip means that the button gets none.
    const struct {
        QPushButton* button;
        const char* icon;
        const char* tooltip;
    } filters[] = {
        {m_pFilterAllButton = new GUI::CPushButton(this), "FilterListAllActive", "alle aktivieren"},
        {m_pFilterMaskButton = new QPushButton(this), nullptr, "Masken Filter"},
        {m_pFilterAIButton = new QPushButton(this), nullptr, "AI Filter"},
        {m_pFilterEnhanceButton = new QPushButton(this), nullptr, "Kantenfilter"},
        {m_pFilterGeometryButton = new QPushButton(this), nullptr, "Geometriefilter"},
        {m_pFilterExposureButton = new QPushButton(this), nullptr, "Belichtungsfilter"},
        {m_pFilterColorizeButton = new QPushButton(this), nullptr, "Farbfilter"},
        {m_pFilterSmoothButton = new QPushButton(this), nullptr, "Glättungsfilter"},
        {m_pFilterArtisticButton = new QPushButton(this), nullptr, "künstlerische Filter"},
        {m_pFilterPanoramaButton = new QPushButton(this), nullptr, nullptr},
        {m_pFilterNoneButton = new GUI::CPushButton(this), "FilterListAllInActive", "alle deaktivieren"},
    };
    for (const auto& f : filters) {
        m_pFilterRowLayout->addWidget(f.button);
        if (f.icon != nullptr) f.button->setIcon(QIcon::fromTheme(QLatin1String(f.icon), QIcon()));
        if (f.tooltip != nullptr) f.button->setToolTip(ppcat::PanelToolTip(tr(f.tooltip)));
        // "All" and "none" are commands that keep no state; the other nine buttons are switches
        // whose checked state tells which filter is on.
        f.button->setCheckable(f.button != m_pFilterAllButton && f.button != m_pFilterNoneButton);
        connect(f.button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
    }

    m_pFilterSearchEdit = new GUI::CLineEdit(GUI::CLineEdit::kClearButton, QStringLiteral("LineeditSearch"), this);
    m_pPostProcessCollapsible->addWidget(m_pFilterSearchEdit, true, true);
    m_pFilterSearchEdit->setToolTip(ppcat::PanelToolTip(tr("Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchEdit->setMaxLength(100);
    m_pFilterSearchEdit->setFixedHeight(large ? 32 : 24);
    m_pFilterSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged is sent for typing, for the clear button and for text set from code, so the list
    // follows the field in each of these cases.
    connect(m_pFilterSearchEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessCollapsible->addWidget(m_pPostProcessList, true, true);
    // Each step up in screen size adds 55 pixels: 207 on a small screen, 262 on a medium one and
    // 317 on a large one, where both terms count.
    m_pPostProcessList->setFixedHeight(207 + 55 * (medium + (large ? 1 : 0)));
    listLook(m_pPostProcessList);
}

// ---- Stack area

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* parent)
{
    (void)parent;
    const int w = WidthStep();
    const bool large = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE;

    m_pFilterStackGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pFilterStackGroupBox->setMinimumWidth(w + 254);
    m_pFilterStackGroupBox->setMaximumWidth(w + 254);
    m_pContentLayout->addWidget(m_pFilterStackGroupBox);
    auto* layout = new QVBoxLayout(m_pFilterStackGroupBox);
    layout->setContentsMargins(11, large ? 11 : 5, 11, 11);
    m_pFilterStackGroupBox->setToolTip(ppcat::PanelToolTip(tr("tooltip gewählte Filter groupBox")));
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    layout->setSpacing(3);

    const struct {
        GUI::CPushButton** member;
        const char* icon;
    } activation[] = {
        {&m_pStackAllActiveButton, "StacklistAllActive"},
        {&m_pStackUpToThisButton, "StacklistUptothis"},
        {&m_pStackOnlyThisButton, "StacklistOnlythis"},
        {&m_pStackAllInActiveButton, "StacklistAllInActive"},
    };
    // These are plain commands without a checked state. They are hidden further down and work as
    // targets for the stack list's context menu signals, which all arrive in one slot this way.
    for (const auto& a : activation) {
        auto* button = new GUI::CPushButton(this);
        *a.member = button;
        row->addWidget(button);
        button->setIcon(QIcon::fromTheme(QLatin1String(a.icon), QIcon()));
        button->setCheckable(false);
        button->setFixedSize(18, 18);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
    }

    m_pFilterStackList = new _QListWidget(this);
    layout->addWidget(m_pFilterStackList);
    m_pFilterStackList->setDragEnabled(true);
    // InternalMove lets a drag reorder the entries of this list but neither take entries from
    // other lists nor give any away. A new order is reported through orderChanged.
    m_pFilterStackList->setDragDropMode(QAbstractItemView::InternalMove);
    m_iFilterStackMaxRows = 30;
    // Only a starting height, for the full 30 rows. updateListHeader fits it to the number of
    // entries each time it runs.
    m_pFilterStackList->setFixedHeight(StackListHeight(m_iFilterStackMaxRows));
    m_pFilterStackList->setFixedWidth(w + 230);
    m_pFilterStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFilterStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // The operator lists.
    for (HDRTonemappingListWidget* list : {static_cast<HDRTonemappingListWidget*>(m_pTonemappingList),
                                           static_cast<HDRTonemappingListWidget*>(m_pPostProcessList)}) {
        // Double click and the context menu's add entry lead to the same slot, so both ways of
        // choosing an operator behave alike, in both lists.
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    const struct {
        void (HDRPostProcessListWidget::*signal)();
        QPushButton* button;
    } filters[] = {
        {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
        {&HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton},
        {&HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton},
        {&HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton},
        {&HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton},
        {&HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton},
        {&HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton},
        {&HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton},
        {&HDRPostProcessListWidget::contextFilterAI, m_pFilterAIButton},
        {&HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton},
        {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton},
    };
    for (const auto& f : filters) {
        // The menu signal presses the button instead of calling the filter code, so
        // filterButtonClicked sees the same sender and checked state as for a mouse click. click()
        // does nothing on a disabled button, so these have to stay enabled even though they are
        // hidden.
        connect(m_pPostProcessList, f.signal, f.button, &QAbstractButton::click);
        f.button->hide();
    }

    // The stack list; the dock's slots have run when a signal returns.
    _QListWidget* stack = m_pFilterStackList;
    connect(stack, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators,
            Qt::DirectConnection);
    connect(stack, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator,
            Qt::DirectConnection);
    // itemChanged is sent for any change of an item, its text or colour as well as its check box,
    // and also when code makes the change. Code that fills or alters the stack has to block the
    // list's signals if the slot must not run.
    connect(stack, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged,
            Qt::DirectConnection);
    // The row is -1 when the list has no current item, for example after the last entry was
    // removed, so selectOperator has to cope with it.
    connect(stack, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator,
            Qt::DirectConnection);
    connect(stack, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged,
            Qt::DirectConnection);
    const struct {
        void (_QListWidget::*signal)();
        QPushButton* button;
    } activators[] = {
        {&_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton},
        {&_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton},
        {&_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton},
        {&_QListWidget::contextFilterAllDeactivate, m_pStackAllInActiveButton},
    };
    for (const auto& a : activators) {
        connect(stack, a.signal, a.button, &QAbstractButton::click);
        a.button->hide();
    }
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingList), static_cast<QListWidget*>(m_pPostProcessList),
                              static_cast<QListWidget*>(stack)}) {
        // Without mouse tracking, itemEntered would be sent only while a mouse button is held
        // down, and listItemEntered would miss plain hovering.
        list->setAttribute(Qt::WA_MouseTracking, true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    m_pPPIntensitySlider = new HDRSlider(this, tr("globale Intensität"), QStringLiteral("-"), QStringLiteral("+"),
                                         QStringLiteral("%"), 0, 200, 10, 1, false,
                                         QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    layout->addWidget(m_pPPIntensitySlider);
    m_pPPIntensitySlider->setToolTip(ppcat::PanelToolTip(tr("tooltip PP Intensität Slider")));
    m_pPPIntensitySlider->setDefaultRel(0.5f);
    // The default is applied before the signal is connected, so setting up the slider does not
    // reach PPIntensityChanged.
    m_pPPIntensitySlider->resetToDefault();
    // Queued: the one-time information box must not run inside the slider's own mouse handling.
    connect(m_pPPIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::PPIntensityChanged,
            Qt::QueuedConnection);

    auto* switches = new QHBoxLayout();
    layout->addLayout(switches);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    switches->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton = new GUI::CPushButton(this);
    switches->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme(QStringLiteral("RadiusDisplay"), QIcon()));
    m_pRadiusDisplayButton->setToolTip(ppcat::PanelToolTip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);

    // Page i of this stack belongs to operator i. Pages are appended in reading order, and
    // inserting, moving or removing one would pair the pages after it with the wrong sources and
    // controls.
    m_pParameterPageStack = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pParameterPageStack);
    // Makes page building lazy: a page gets its controls when it first becomes current, so the
    // cost of the many pages that are never opened is not paid at start-up.
    connect(m_pParameterPageStack, &QStackedWidget::currentChanged, this, &HDRPostProcessingDockWidget::buildParameterPage);
}

// ---- Catalogues

void HDRPostProcessingDockWidget::readMainCatalogue()
{
    QDomDocument document;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    // If the resource cannot be opened, the document stays empty and no operator is added; the
    // dock is still built. A parse error is logged and the document is passed on all the same.
    if (file.open(QIODevice::ReadOnly)) {
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(&file, &message, &line, &column))
            std::cout << "ERROR in PPOperators.xml: " << message.toLatin1().constData() << " at line " << line
                      << " column " << column << std::endl;
        file.close();
    }
    AddEffectsToStackedWidget(document, false);
}

void HDRPostProcessingDockWidget::readAddonCatalogues(const SAddonCatalogueSource& addons)
{
    for (int slot = 0; slot < kAddonCatalogueSlots; ++slot) {
        const QString name = addons.catalogueName ? addons.catalogueName(slot) : QString();
        // The functions are tested before use because calling an empty std::function throws. An
        // unnamed or unloaded slot is passed over without a message. The slot order also decides
        // between two add-ons that bring the same kernel: the lower slot wins.
        if (name.isEmpty() || !addons.isLoaded || !addons.isLoaded(slot)) continue;
        // Only a plain file name inside the add-on catalogue folder is read.
        const QString path = AddonCataloguePath(addons.userDataFolder, name);
        if (path.isEmpty()) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        QDomDocument document;
        QString message;
        int line = 0;
        int column = 0;
        if (document.setContent(&file, &message, &line, &column))
            std::cout << "Addon XML " << path.toLatin1().constData() << " successful" << std::endl;
        else
            std::cout << "ERROR in " << path.toLatin1().constData() << ": " << message.toLatin1().constData()
                      << " at line " << line << " column " << column << std::endl;
        // Called after a parse error as well; a document that holds no operator elements then
        // simply adds nothing.
        AddEffectsToStackedWidget(document, true);
        file.close();
    }
}

void HDRPostProcessingDockWidget::AddEffectsToStackedWidget(const QDomDocument& document, bool fromAddon)
{
    SPPReadTimings timings;
    // An unknown type text keeps the code of the operator read before it; before any, the first type of
    // the post-processing list.
    int lastType = eOP_ENHANCE;
    // Finds the elements at any depth of the document and returns them in document order, which
    // becomes the reading order that numbers the operators.
    const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < operators.size(); ++i) {
        const double initStart = MP_GetTimeStamp();
        const QDomElement element = operators.at(i).toElement();
        const bool accepted = ppcat::IsShown(element);
        // Counted before the test, so rejected elements are included here but not in the eTL_BASE
        // count. The difference between the two is the number of operators that were hidden or
        // already known.
        timings.count[eTL_INIT] += 1;
        timings.ms[eTL_INIT] += MP_GetElapsedTime(initStart);
        if (!accepted) continue;

        QString name = ppcat::ReadTranslated(element, QStringLiteral("name"));
        const QString kernel = element.attribute(QStringLiteral("kernel"));
        // The first operator with a kernel wins, and the comparison ignores case. Nothing has been
        // appended for the element yet, so skipping it here keeps the parallel containers in step;
        // a skip further down would not.
        if (isKernelKnown(kernel)) continue;

        const double baseStart = MP_GetTimeStamp();
        m_OperatorKernels.append(kernel);
        const uint32_t id = OperatorId(kernel);
        const QString typeText = element.attribute(QStringLiteral("type"));
        const int code = OperatorTypeCode(typeText);
        if (code >= 0) lastType = code;
        // Elements skipped above never change lastType, and it starts anew for each document. If
        // an accepted operator had code 3 and the next accepted one has an unknown type text, that
        // one gets 3 as well.
        const int type = code >= 0 ? code : lastType;

        // The item belongs to no list yet. AddEffectsToListWidgets hands it over to one, and the
        // destructor deletes those that never got there.
        auto* item = new QListWidgetItem();
        m_OperatorItems.append(item);
        // Grouping goes by the type text and not by the code, so an unknown text forms a group of
        // its own even though it borrows the tint of another type. m_OperatorTypeNames keeps the
        // order in which the texts first appear, and the lists are filled in that order.
        if (!m_OperatorTypeItems.contains(typeText)) {
            m_OperatorTypeNames.append(typeText);
            m_OperatorTypeItems.insert(typeText, {});
        }
        m_OperatorTypeItems[typeText].append(item);
        item->setText(name);
        // The id made from the kernel is the link back from a list entry to its operator:
        // findOperatorIndex compares this value, so it must be stored under the same role and in a
        // form that toUInt can read.
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(id));
        // The type is used as an index into the tint table, so a new operator type needs an entry
        // there too.
        item->setBackground(g_OperatorTypeTints[type]);

        SPPOperator description;
        description.Kernel = kernel;
        description.id = id;
        description.strName = name;
        description.eType = type;
        description.bActive = true;
        description.iprecalcSmooth = ppcat::ReadInt(element, QStringLiteral("precalcSmooth"));
        description.bReadBWPoint = ppcat::ReadFlag(element, QStringLiteral("readBWpoint"));
        description.bCalcBW = ppcat::ReadFlag(element, QStringLiteral("calcBW"));
        description.bCalcGradation = ppcat::ReadFlag(element, QStringLiteral("calcGradation"));
        description.bPano = ppcat::ReadFlag(element, QStringLiteral("pano"));
        m_OperatorDescriptions.append(description);

        auto* page = new QGroupBox(name, this);
        // The first page added becomes current at once, so currentChanged is sent from here,
        // before the page's source is stored below. showEvent asks for the current page again,
        // which makes up for that.
        m_pParameterPageStack->addWidget(page);
        timings.count[eTL_BASE] += 1;
        timings.ms[eTL_BASE] += MP_GetElapsedTime(baseStart);

        // The page's description is read now, while the document exists; it is a local of the
        // caller and gone by the time the page is built. Reading it for each operator is the price
        // of building pages later.
        m_PageSources.push_back(ReadParameterPage(element, fromAddon, timings));
        // The null entry keeps this container as long as the others and is replaced when the page
        // is built.
        m_PageControls.push_back(nullptr);
    }
    panelLog(timings.lines());
}

const SPPOperatorControls& HDRPostProcessingDockWidget::operatorControls(int index)
{
    // The index has to be valid: the build call returns quietly for a wrong one, but the access
    // below does not check. The returned reference lasts, because the controls live on the heap
    // and a page is built only once.
    buildParameterPage(index);
    return *m_PageControls[size_t(index)];
}

void HDRPostProcessingDockWidget::buildAllParameterPages()
{
    for (int i = 0; i < operatorPageCount(); ++i) buildParameterPage(i);
}

void HDRPostProcessingDockWidget::EnablePaste(const SPPOperatorControls& c)
{
    for (GUI::CPushButton* paste : c.GeometryPasteButtons)
        if (paste != nullptr) paste->setEnabled(true);
}

void HDRPostProcessingDockWidget::FitPickersToImage(const SPPOperatorControls& c)
{
    // Pickers in colour mode are not among these four groups, as their picture does not depend on
    // the image. With no image loaded, fitToImage changes nothing.
    for (const auto* pickers : {&c.PositionPickers, &c.LinePickers, &c.SplinePickers, &c.GeometryPickers})
        for (HDRPositionPicker* picker : *pickers) picker->fitToImage();
}

void HDRPostProcessingDockWidget::buildParameterPage(int index)
{
    // Makes the call harmless for an index of -1, which the stack reports when it is empty, and
    // for a page that already has its controls. Callers can therefore ask for a page without
    // testing first.
    if (index < 0 || index >= operatorPageCount() || isParameterPageBuilt(index)) return;
    // The cast is unchecked and holds because AddEffectsToStackedWidget puts only group boxes into
    // this stack.
    auto* page = static_cast<QGroupBox*>(m_pParameterPageStack->widget(index));
    // Children made under a visible page would be shown only at the next event loop turn; built while the
    // page is hidden, they appear with it.
    const bool visible = page->isVisible();
    if (visible) page->hide();
    auto controls = std::make_unique<SPPOperatorControls>(BuildParameterPage(*this, page, m_PageSources[size_t(index)]));
    // A page built late has missed what happened before: if pasting was enabled earlier, its paste
    // buttons have to be enabled here, and its pickers have to be fitted to the current image.
    if (m_bGeometryPasteEnabled) EnablePaste(*controls);
    FitPickersToImage(*controls);
    m_PageControls[size_t(index)] = std::move(controls);
    if (visible) page->show();
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& typeText : std::as_const(m_OperatorTypeNames)) {
        // A copy is sorted, so m_OperatorTypeItems keeps the reading order.
        QList<QListWidgetItem*> items = m_OperatorTypeItems.value(typeText);
        // Equal texts keep their reading order.
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem* a, const QListWidgetItem* b) {
            // Comparing code units puts umlauts behind z: "Ölfarbe" comes after "Zoom", because ö
            // is U+00F6 and z is U+007A. The result is the same under each system language.
            return operatorTextLessThan(a->text(), b->text());
        });
        // Only the exact text "tonemapping" leads to the tone-mapping list; all other type texts,
        // unknown ones included, end up in the post-processing list.
        QListWidget* list = typeText == QLatin1String("tonemapping") ? static_cast<QListWidget*>(m_pTonemappingList)
                                                                      : static_cast<QListWidget*>(m_pPostProcessList);
        // An item that already sits in a list is left there, so a second call adds only new ones.
        // addItem makes the list the owner of the item.
        for (QListWidgetItem* item : std::as_const(items))
            if (item->listWidget() == nullptr) list->addItem(item);
    }
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    auto shown = [](const QListWidget* list) {
        int n = 0;
        for (int i = 0; i < list->count(); ++i)
            if (!list->item(i)->isHidden()) ++n;
        return n;
    };
    // The first arg() fills %1 and the second %2, so 35 visible entries out of 120 give "
    // (35/120)". For the stack the first number counts the checked entries, not the visible ones.
    const QString counts = QStringLiteral(" (%1/%2)");
    m_pTonemappingCollapsible->setTitle(tr("Tonemapping") +
                                        counts.arg(shown(m_pTonemappingList)).arg(m_pTonemappingList->count()));
    m_pPostProcessCollapsible->setTitle(tr("Post-Processing Filter") +
                                        counts.arg(shown(m_pPostProcessList)).arg(m_pPostProcessList->count()));
    int active = 0;
    for (int i = 0; i < m_pFilterStackList->count(); ++i)
        if (m_pFilterStackList->item(i)->checkState() == Qt::Checked) ++active;
    m_pFilterStackGroupBox->setTitle(tr("gewählte Filter") + counts.arg(active).arg(m_pFilterStackList->count()));
    // One spare row is kept below the entries, within 1 and the maximum of 30: an empty stack gets
    // 1 row, four entries get 5, and 45 entries get 30 and a scroll bar.
    const int rows = std::max(1, std::min(m_pFilterStackList->count() + 1, m_iFilterStackMaxRows));
    m_pFilterStackList->setFixedHeight(StackListHeight(rows));
    // Batch runs skip the rearranging of the dock. Otherwise a change of the counts also refits
    // the sections and the toolbar state, and this already happens while the dock is being built.
    if (MP_UI_GetBatchMode() == 0) {
        SetupDockWidgetByMode();
        LoadToolBarButtonsFromIni();
    }
}

bool HDRPostProcessingDockWidget::isKernelKnown(const QString& kernel) const
{
    return !knownKernelSpelling(kernel).isEmpty();
}

QString HDRPostProcessingDockWidget::knownKernelSpelling(const QString& kernel) const
{
    // An empty name is answered with an empty text, which callers read as "unknown". Otherwise the
    // catalogue's spelling is returned: with "Sharpen" in the catalogue, "SHARPEN" gives
    // "Sharpen".
    if (kernel.isEmpty()) return QString();
    for (const QString& known : m_OperatorKernels)
        if (known.compare(kernel, Qt::CaseInsensitive) == 0) return known;
    return QString();
}

int HDRPostProcessingDockWidget::findOperatorIndex(uint32_t id) const
{
    for (int i = 0; i < m_OperatorItems.size(); ++i)
        if (m_OperatorItems[i]->data(Qt::UserRole).toUInt() == id) return i;
    // An unknown id gives 0, which is also the index of the first operator, so the result alone
    // does not tell a miss from a hit.
    return 0;
}

// ---- Collapsible sections

void HDRPostProcessingDockWidget::applyCollapsibleStates(const std::function<bool(const QString&)>& has,
                                                         const std::function<bool(const QString&)>& read)
{
    const std::pair<const char*, HDRCollapsible*> sections[] = {
        {"PostProcessingDock/PostProcess", m_pPostProcessCollapsible},
        {"PostProcessingDock/Radar", m_pRadarCollapsible},
    };
    for (const auto& [key, section] : sections) {
        const QString name = QLatin1String(key);
        // The test with has() keeps a section that has no stored state as it is, instead of taking
        // whatever read answers for a missing key.
        if (section != nullptr && has(name)) section->setExpanded(read(name));
    }
    updateColorTonesControls();
}

void HDRPostProcessingDockWidget::restoreCollapsibleStates()
{
    if (g_pMainWindow == nullptr) return;
    // The lambdas only pass the question on to the main window, which keeps applyCollapsibleStates
    // free of it and usable with another source of states.
    applyCollapsibleStates([](const QString& key) { return g_pMainWindow->hasCollapsibleState(key); },
                           [](const QString& key) { return g_pMainWindow->readCollapsibleState(key); });
}

void HDRPostProcessingDockWidget::saveCollapsibleStates()
{
    if (g_pMainWindow == nullptr) return;
    // The keys have to match those in applyCollapsibleStates, or a saved state is never found
    // again. A section that was not built writes nothing, so its earlier stored state survives.
    if (m_pPostProcessCollapsible != nullptr)
        g_pMainWindow->saveCollapsibleState(QStringLiteral("PostProcessingDock/PostProcess"),
                                            m_pPostProcessCollapsible->isExpanded());
    if (m_pRadarCollapsible != nullptr)
        g_pMainWindow->saveCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), m_pRadarCollapsible->isExpanded());
}

// ---- Project reset

void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_pFilterAllButton->click(); }

void HDRPostProcessingDockWidget::resetRadarValues()
{
    // Current and last position get the same value, so no movement is left over between them. Only
    // the members change here; no widget is redrawn and no signal is sent.
    m_fRadarActualX = m_fRadarActualY = 0.5f;
    m_bRadarLocked = false;
    m_iRadarMode = 0;
    m_fRadarLastX = m_fRadarLastY = 0.5f;
}

// ---- Events

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent* event) { QDockWidget::paintEvent(event); }

void HDRPostProcessingDockWidget::showEvent(QShowEvent* event)
{
    // The page that was current before any page was built appears with the dock.
    buildParameterPage(m_pParameterPageStack->currentIndex());
    // Runs at each show and not just the first, before the base class handles the event, so the
    // sections are already shown or hidden according to the stored buttons.
    LoadToolBarButtonsFromIni();
    HDRDockWidget::showEvent(event);
}
