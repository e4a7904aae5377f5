/*
 * Starts the main window, creates its docks and tool windows, and takes it down again. The
 * constructor runs numbered steps whose order matters: style and options come before the widgets,
 * docks before the tool windows that receive them, and layout before the command line is loaded.
 * Later work arrives as Qt signals from the docks or as messages handed over to receiveMessage.
 * closeEvent may still refuse to end the program; once it accepts, it stores the layout, and the
 * destructor withdraws the registrations made with global objects.
 */
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QMenuBar>
#include <QSettings>
#include <QTextBrowser>
#include <QToolBar>

#include <iostream>

#include "engine/core/mathutil.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/style.h"
#include "gui/base/clock.h"
#include "gui/base/program.h"
#include "gui/base/recovery.h"
#include "gui/kit/buttons.h"
#include "gui/kit/cursors.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/icons.h"
#include "gui/kit/screen.h"
#include "gui/kit/settingsfailures.h"
#include "gui/kit/style.h"
#include "gui/kit/stylesettings.h"
#include "model/loading/image_writer.h"
#include "model/postprocessing/postprocessing.h"
#include "model/series.h"
#include "ui/about/aboutwindow.h"
#include "ui/batch/batchwindow.h"
#include "ui/benchmark/benchmarkwindow.h"
#include "ui/compare/comparedock.h"
#include "ui/docks/dockwidget.h"
#include "ui/exif/exifdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/histogram/histogramdock.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/modules/modules.h"
#include "ui/options/optionswindow.h"
#include "ui/painters/painters.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/presetwindows/presetwindows.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/shortcuts/shortcutwindow.h"
#include "ui/statistics/statistic.h"
#include "ui/statistics/statisticwindow.h"
#include "ui/timeline/timelinedock.h"
#include "ui/tools/rawdevelopmentwindow.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/sequenceplayer/sequenceplayer.h"
#include "ui/video/videodock.h"
#include "ui/views/views.h"
#include "ui/welcome/welcomewindow.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

// Set near the start of the constructor, before any dock or tool window is created, and cleared by
// the destructor.
HDRMainWindow* g_pMainWindow = nullptr;

namespace {

// A static inside a function is built at its first use, so the starter can be set before a window
// exists and regardless of the initialisation order of other globals. startDownloads fetches
// nothing while it is empty.
HDRMainWindow::DownloadStarter& DownloadStarterSlot()
{
    static HDRMainWindow::DownloadStarter starter;
    return starter;
}

// Kept the same way as the starter. It is read when startDownloads runs at the end of the
// constructor, so an address set after that has no effect on that window.
QString& ProductInfoAddressSlot()
{
    static QString address;
    return address;
}

// The engine's drawing colours follow the style: every style-sheet expansion hands them over.
void ForwardStyleColorsToEngine(const GUI::SEngineStyleColors& colors)
{
    MP_UI_SetBackgroundColor(colors.iBackground);
    MP_UI_SetLightColor(colors.iLight);
    MP_UI_SetBaseColor(colors.iBase);
    MP_UI_SetGreyColor(colors.iGrey);
}

const QString kUnderscoreLine(61, QLatin1Char('_'));

}  // namespace

void HDRMainWindow::SetDownloadStarter(DownloadStarter starter) { DownloadStarterSlot() = std::move(starter); }
void HDRMainWindow::SetProductInfoAddress(const QString& address) { ProductInfoAddressSlot() = address; }
QString HDRMainWindow::ProductInfoAddress() { return ProductInfoAddressSlot(); }

// Expects a stamp from MP_GetTimeStamp. The cast cuts the fraction off, so 12.9 is logged as 12
// ms.
void HDRMainWindow::logStep(double start, const char* label) const
{
    std::cout << int(MP_GetElapsedTime(start)) << " ms - " << label << std::endl;
}

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QStringList& arguments, const QString& operatingSystemText,
                             QWidget* parent)
    : QMainWindow(parent)
{
    // 1. Base state.
    const double initStart = MP_GetTimeStamp();
    setDockOptions(QMainWindow::DockOptions());
    setMinimumSize(kLeastWidth, kLeastHeight);
    g_pMainWindow = this;
    // Frees whatever the two frame pointers hold, so they must be null by the time this runs in a
    // new window.
    releaseCalibrationFrames();
    m_bFitToScreenPending = true;
    m_iOpenCLErrorFlag = openCLErrorFlag;
    m_strWindowsVersion = operatingSystemText;
    // closeEvent subtracts this from the closing time to log how long the program ran.
    m_uiStartTime = CurrentTimeUtc();
    m_strHomePath = QDir::homePath();
    // File names are appended to this path without a separator, as in logStartTime, so the folder
    // has to end with one.
    m_strUserDataFolder = Program::UserDataFolder();
    MP_UI_SetProtectDefault(0);
    CThreadSafePixmap::Install();
    GUI::SetDialogHost(this);
    // A settings file that cannot be written (a full disk, a link in its place) is told over this window.
    settings_failures::Install(this);
    setWindowTitle(QLatin1String(Program::kProductFolder));

    // What escapes an event handler ends in the application object, which saves the open project through
    // this routine before it tells the user.
    Recovery::registerSaveRoutine(this, [this] { return saveRecoveryProject(recoveryProjectPath()); });

    // 2. The program identifier.
    std::cout << kUnderscoreLine.toStdString() << std::endl;
    std::cout << "GetProgramID(): " << GetProgramID().toStdString() << std::endl;
    std::cout << kUnderscoreLine.toStdString() << std::endl;

    // 3. The video job handler.
    double start = MP_GetTimeStamp();
    // Has to exist before createToolWindows, which hands it to the video dock.
    m_pMovieHandling = new CMovieHandling(this);
    logStep(start, "Create MovieHandling");

    // 4. and 5. The family products and the installation's link settings.
    start = MP_GetTimeStamp();
    LoadAllProductSeriesIniInformation();
    logStep(start, "LoadAllProductSeriesIniInformation");
    start = MP_GetTimeStamp();
    LoadAllLinkIniInformation(LinkSettingsPath());
    logStep(start, "LoadAllLinkIniInformation");

    // 6. Add-ons.
    start = MP_GetTimeStamp();
    m_lstImportedAddons.clear();
    m_lstRemovedAddons.clear();
    // Files without an owner go before the add-ons are loaded. The preset prefixes come last
    // because they are computed from the loaded add-ons, and they are in place before createDocks
    // makes the presets dock.
    removeOrphanedAddonFiles();
    loadAddons();
    HDRPresetsDockWidget::SetAddonPresetPrefixes(AddonPresetPrefixes(m_Addons));
    logStep(start, "AddonLoadAllInformation");

    // 7. Cursors and the pixmap hand-over (queued when emitted from a worker thread).
    loadProgramCursors();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot,
            Qt::AutoConnection);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { abandonPixmapRequests(); });

    // 8. Usage counters and the start times.
    start = MP_GetTimeStamp();
    // Made without a parent, so the destructor deletes it. Steps further down already count with
    // it, which is why it comes before the layout.
    m_pHDRStatistic = new HDRStatistic(m_strUserDataFolder);
    m_pHDRStatistic->addValue(QStringLiteral("m_iProgramStarted"), 1);
    logStep(start, "Create m_pHDRStatistic");
    logStartTime();

    // 9. The style.
    start = MP_GetTimeStamp();
    // The sink has to be in place before the first style sheet is expanded below; otherwise the
    // engine would miss the colours of that expansion.
    GUI::Style().SetEngineSink(&ForwardStyleColorsToEngine);
    LoadStyleSettings();
    GUI::Style().setStyleSheetFromCSS(this);
    QIcon::setThemeName(QStringLiteral("silk"));
    GUI::InstallIconTheme();
    logStep(start, "setStyleSheetFromCSS");

    // 10. Options window.
    start = MP_GetTimeStamp();
    // Its project folder is needed a few lines down, and the expert dock made in createDocks asks
    // it for the undo options.
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
    logStep(start, "createOptionsWindow");
    // Temporary files that killed saves left behind (a picture's size each): ours, of ended processes only.
    RemoveStaleTemporaryFilesAtStart(m_strUserDataFolder, m_pOptionsWindow->getProjectFolder());

    // 11. Actions, menus and toolbars.
    start = MP_GetTimeStamp();
    // Actions come first, since menus and toolbars are made of them and later steps use them as
    // well, such as the info action and the save action.
    createActions();
    createMenus();
    createAddonMenuEntries();
    m_pStyleChoice->updateFontMenuTitle();
    createToolBars();
    setContextMenuPolicy(Qt::NoContextMenu);
    logStep(start, "createToolBars");

    // 12. to 21.
    createDocks();
    createStartScreen();
    createInfoDocks();
    createToolWindows();
    LoadAllAIFilter();

    // 22. The central view.
    createImagePreview();

    // 23. Shortcuts: bound by the shortcut file's reader when it is there.
    start = MP_GetTimeStamp();
    createShortCuts();
    logStep(start, "createShortCuts");

    // 24. File-dialog filters.
    createFileFilters();

    // 25. Layout and the start page.
    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    // restoreDefaultWindowState counts a user's reset; this one is none.
    m_pHDRStatistic->addValue(QStringLiteral("m_iWindowsResetted"), -1);
    // Called after the default layout is set, so it works on top of that layout. closeEvent makes
    // the counterpart call with true.
    saveRestoreWindowState(false);
    // Runs after both layout steps, so docks that those steps left visible are hidden again and
    // the program starts with the start page.
    hideAllSubWindows();
    // Three screen classes map to point sizes 9, 7 and 5; a class that is neither large nor medium
    // gets the smallest.
    switch (GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()))) {
    case GUI::eSCREEN_LARGE: MP_UI_SetPointSize(9); break;
    case GUI::eSCREEN_MEDIUM: MP_UI_SetPointSize(7); break;
    default: MP_UI_SetPointSize(5); break;
    }
    // createStartScreen built the text and createInfoDocks the two docks, so both must have run by
    // now.
    m_pInfoDockWidget->setInfoText(m_strStartPageText);
    m_pInfoDockWidgetStart->setInfoText(m_strStartPageText);

    // 26.
    logStep(initStart, "MainWindow Init");
    m_dInitTimeStamp = MP_GetTimeStamp();
    m_dInitClockMs = Helper::ClockMs();

    // 27. and 28. Recovery offer and the command line.
    QStringList commandLine = arguments;
    // Works on a copy of the arguments, which a "Ja" replaces by the recovery project's path. An
    // offer is made only for an empty list, so a list that differs afterwards means the user
    // accepted: {} becomes one path and accepted is true, while after "Nein" it stays {} and
    // accepted is false.
    const bool offered = offerRecoveryProject(commandLine);
    const bool accepted = offered && commandLine != arguments;
    InterpretReceivedMessage(commandLine, true);
    updateWindowTitle();
    // The recovery files are the input of the load above, so they may only be deleted after it.
    // They go after a refusal too, so the same project is not offered again at the next start.
    if (offered) cleanUpRecoveryProject(accepted);

    // 29. and 30.
    startDownloads();
    // Installed last, because an application-wide filter sees the events of all objects in this
    // thread and would otherwise run while parts of the window are still missing.
    qApp->installEventFilter(this);
}

// Runs before the widget base deletes the child widgets, so everything that could call back into
// this window is cut off here first.
HDRMainWindow::~HDRMainWindow()
{
    // The widget base hides the docks while it closes a shown window; by then this part of the window is
    // gone, so their visibility signals must not reach it.
    for (QObject* dock : std::initializer_list<QObject*>{m_pExposureSeriesDock, m_pHDROperatorDock,
                                                         m_pPresetsDockWidget, m_pPostProcessingDockWidget})
        if (dock != nullptr) disconnect(dock, nullptr, this, nullptr);
    // No worker may wait for a window that is gone, and neither the pointer nor the recovery routine may
    // outlive the window.
    abandonPixmapRequests();
    releaseCalibrationFrames();
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;
    // The family combo box belongs to no widget until a toolbar layout takes it.
    if (selectedBrimvaleComboBox != nullptr && selectedBrimvaleComboBox->parent() == nullptr) delete selectedBrimvaleComboBox;
    selectedBrimvaleComboBox = nullptr;
    // This and the two global pointers below are reset only if they still refer to this window or
    // its dock, so the entry of another window stays intact.
    if (GUI::DialogHost() == this) GUI::SetDialogHost(nullptr);
    settings_failures::Uninstall(this);
    if (g_pInfoDockWidget == m_pInfoDockWidget) g_pInfoDockWidget = nullptr;
    Recovery::unregisterSaveRoutine(this);
    if (g_pMainWindow == this) g_pMainWindow = nullptr;
}

// Logs the time since the previous start. Without a stored time the current one stands in, so a
// first start reports 0. A stored 1000 and a current 1600 give 600; a stored 1700, after the clock
// was set back, gives 0 instead of a wrapped unsigned number.
void HDRMainWindow::logStartTime()
{
    const QString path = m_strUserDataFolder + QStringLiteral("starttime.ini");
    const QSettings file(platform::SettingsReadPath(path), QSettings::IniFormat);
    const uint32_t now = CurrentTimeUtc();
    const uint32_t last = file.contains(QStringLiteral("StartTime")) ? file.value(QStringLiteral("StartTime")).toUInt() : now;
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << (last < now ? now - last : 0u) << std::endl;
    // Written after the old value has been read; the other way round the difference would be 0 at
    // every start.
    platform::WriteSettingsFile(path, [now](QSettings& out) { out.setValue(QStringLiteral("StartTime"), now); });
}

// Makes the docks in one pattern: create, name, hide, connect. Hiding before visibilityChanged is
// connected keeps the construction from running dockVisibilityChanged. The expert dock is
// connected further down, also after it was hidden.
void HDRMainWindow::createDocks()
{
    double start = MP_GetTimeStamp();
    m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this, this);
    // QMainWindow::saveState and restoreState recognise a dock by its object name, so a changed
    // name detaches the dock from layouts stored with them.
    m_pExposureSeriesDock->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
    m_pExposureSeriesDock->hide();
    connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    logStep(start, "createExposureDock");

    start = MP_GetTimeStamp();
    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
    m_pHDROperatorDock->setObjectName(QStringLiteral("m_pHDROperatorDock"));
    m_pHDROperatorDock->hide();
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    wireHDROperatorDock();
    logStep(start, "createHDROperatorDock");

    start = MP_GetTimeStamp();
    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this);
    m_pExifDock->setObjectName(QStringLiteral("m_pExifDock"));
    m_pExifDock->hide();
    // This dock and the histogram dock report their closing by a signal of their own, not by
    // visibilityChanged, so hiding them from code does not run the closing slots.
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    logStep(start, "createExifDock");

    start = MP_GetTimeStamp();
    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
    m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
    m_pHistogramDock->hide();
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    logStep(start, "createHistogramDock");

    start = MP_GetTimeStamp();
    m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this);
    m_pPostProcessingDockWidget->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    m_pPostProcessingDockWidget->hide();
    m_pPostProcessingDockWidget->setUserDataFolder(m_strUserDataFolder);
    // Opens or folds the sections as they were left. closeEvent collects them under the same names
    // when the program ends, so a renamed section loses its stored state.
    m_pPostProcessingDockWidget->restoreSectionStates([this](const QString& name) { return readCollapsibleState(name); });
    // The tool buttons of the dock set an undo point first when the options window asks for one.
    m_pPostProcessingDockWidget->m_AutoUndoOption = [this](const QString& key) {
        // Looks at the options window at each call, so a changed option counts at once; without
        // the window the answer is no.
        return m_pOptionsWindow != nullptr && m_pOptionsWindow->autoUndoOption(key);
    };
    logStep(start, "createPostProcessingDock");

    start = MP_GetTimeStamp();
    m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this);
    m_pPresetsDockWidget->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    m_pPresetsDockWidget->hide();
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    logStep(start, "createPresetDock");

    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    // Clicks into the operator lists and onto the type filter buttons make the dock the active one.
    HDRPostProcessingDockWidget* pp = m_pPostProcessingDockWidget;
    // A braced list in a range-for needs a single element type, hence the casts to the common base
    // class. A list the dock did not create is null and is skipped.
    for (QListWidget* list : {static_cast<QListWidget*>(pp->m_pTonemappingList), static_cast<QListWidget*>(pp->m_pPostProcessList)})
        if (list != nullptr)
            connect(list, &QListWidget::itemClicked, this, &HDRMainWindow::highlightPostProcessingDockWidget);
    for (QPushButton* button :
         {static_cast<QPushButton*>(pp->m_pFilterAllButton), pp->m_pFilterMaskButton, pp->m_pFilterAIButton,
          pp->m_pFilterEnhanceButton, pp->m_pFilterGeometryButton, pp->m_pFilterExposureButton,
          pp->m_pFilterColorizeButton, pp->m_pFilterSmoothButton, pp->m_pFilterArtisticButton,
          pp->m_pFilterPanoramaButton, static_cast<QPushButton*>(pp->m_pFilterNoneButton)})
        if (button != nullptr)
            connect(button, &QPushButton::clicked, this, &HDRMainWindow::highlightPostProcessingDockWidget);
    // Direct: the render runs inside the dock's emit, so nested renders are counted as such.
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
}

// Builds the HTML page used by the welcome window and both information docks. It must run before
// createInfoDocks and the constructor's setInfoText calls can show anything.
void HDRMainWindow::createStartScreen()
{
    const double start = MP_GetTimeStamp();
    // The start page: the style's background behind the start picture, followed by the translated page
    // text when the language has one (the untranslated key is no page).
    const char* key = "Quorrel Brimvale Start";
    // tr returns the key itself when no translation is found, so comparing the result with the key
    // tells whether the language has a page text.
    QString text = tr(key);
    m_strStartPageText = m_pStyleChoice->buildStartPage();
    if (text != QLatin1String(key)) {
        text.replace(QLatin1String("startup.png"), QLatin1String("quorrelstartuppro.png"));
        // The placeholder is replaced by nothing, so its name does not show up in the page.
        text.replace(QLatin1String("CODE_HOMEPAGEURL"), QString());
        m_strStartPageText += m_sOrderLink + text;
    }
    // The page from buildStartPage is expected with its body still open, so the translated text
    // can be added before the closing tags. ShowStartPage appends the same tags and expects the
    // same.
    m_strStartPageText += QLatin1String("</body></html>");
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strStartPageText, m_strUserDataFolder, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    logStep(start, "createStartScreen");
}

// Creates two docks of one class: the information dock, hidden until it is asked for, and the
// start page dock, which is shown from the start without a title bar.
void HDRMainWindow::createInfoDocks()
{
    // The start page's picture is named relative to the program folder.
    const QStringList searchPaths = {Program::ProgramFolder(), QDir::currentPath()};

    double start = MP_GetTimeStamp();
    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this);
    m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    m_pInfoDockWidget->Browser()->setSearchPaths(searchPaths);
    m_pInfoDockWidget->hide();
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    // The global refers to the information dock and not to the start page dock; the destructor
    // clears it.
    g_pInfoDockWidget = m_pInfoDockWidget;
    logStep(start, "createInfoDock");

    start = MP_GetTimeStamp();
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_pInfoDockWidgetStart->Browser()->setSearchPaths(searchPaths);
    m_pInfoDockWidgetStart->show();
    m_pInfoDockWidgetStart->setStartPageMode(true);
    // An empty widget as title bar replaces the dock's own one, so the start page offers no
    // caption, close button or drag handle. The dock owns the widget.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
    m_pInfoDockWidgetStart->setFixedSizeMode(false);
    logStep(start, "createInfoDockStart");
}

namespace {
// Creates a window with the main window as first constructor argument and forwards the rest, then
// hides it. A null object name leaves the name as the constructor set it, and a null label skips
// the timing line, as for the super resolution window. Classes with another argument order, such
// as the docks that take a title first, are created by hand.
template <typename Window, typename... Args>
Window* MakeToolWindow(HDRMainWindow* window, const char* label, const char* objectName, Args&&... args)
{
    const double start = MP_GetTimeStamp();
    auto* made = new Window(window, std::forward<Args>(args)...);
    if (objectName != nullptr) made->setObjectName(QLatin1String(objectName));
    made->hide();
    if (label != nullptr) std::cout << int(MP_GetElapsedTime(start)) << " ms - " << label << std::endl;
    return made;
}
}  // namespace

// Creates the tool windows once and hidden, so opening one later needs no construction. Order
// matters where one receives another: the RAW development window comes before the batch window,
// and the docks of createDocks exist before both.
void HDRMainWindow::createToolWindows()
{
    m_pRAWDevelopmentWindow = MakeToolWindow<HDRRAWDevelopmentWindow>(this, "createRAWDevelopmentWindow", nullptr);
    // The lambda reads the member whenever it is called, so the window finds the dock that is
    // current then instead of keeping a pointer from this moment.
    m_pRAWDevelopmentWindow->setOperatorDockLookup([this] { return m_pHDROperatorDock; });
    m_pRAWDevelopmentWindow->setOpenImageDialog([this](const QString& title) { return getOpenImageFileNameWithTitle(title); });
    // The dock shows the stored de-ghosting and alignment from the start, not its own first values.
    if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    m_pAboutWindow = MakeToolWindow<HDRAboutWindow>(this, "createAboutWindow", "about_window", tr("HomepageURL NEUTRAL"));
    m_pShortcutWindow = MakeToolWindow<HDRShortcutWindow>(this, "createShortcutWindow", "shortcut_window");
    m_pTMStyleWindow = MakeToolWindow<HDRTMStyleWindow>(this, "createTMStyleWindow", "tmstyle_window");
    m_pGrainDefaultWindow =
        MakeToolWindow<HDRGrainDefaultWindow>(this, "createGrainDefaulWindow", "graindefault_window");
    m_pGradientWindow = MakeToolWindow<HDRGradientWindow>(this, "createGradientWindow", "gradient_window");
    m_pStyleSelectWindow = MakeToolWindow<HDRStyleSelectWindow>(this, "createStyleSelectWindow", "styleseelect_window");
    m_pPanoramaWindow = MakeToolWindow<HDRPanoramaView>(this, "createPanoramaWindow", "panorama_window");
    m_pAlgorithmBrowser =
        MakeToolWindow<HDRAlgorithmBrowser>(this, "createAlgorithmBrowserWindow", "HDRalgorithmbrowser");
    m_pGeometryPainter =
        MakeToolWindow<CGeometryPainter>(this, "createGeometyPainterWindow", "geometry_painter_window");
    m_pStencilPainter = MakeToolWindow<CStencilPainter>(this, "createStencilPainterWindow", "stencil_painter_window");
    m_pSequencePlayer =
        MakeToolWindow<CSequencePlayer>(this, "createSequencePlayerWindow", "sequence_player_window");

    double start = MP_GetTimeStamp();
    m_pCompareDock = new CCompareDockWidget(this);
    m_pCompareDock->setObjectName(QStringLiteral("compare_window"));
    m_pCompareDock->hide();
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    logStep(start, "createCompareDock");

    start = MP_GetTimeStamp();
    m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this);
    m_pTimelineDock->setObjectName(QStringLiteral("timeline_window"));
    m_pTimelineDock->hide();
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    logStep(start, "createTimelineDock");

    m_pRawModule = MakeToolWindow<CRawModule>(this, "createRAWModule", "raw_adjust_window");
    // The module does not touch the series itself; it hands its values to this callback, and the
    // main window applies them.
    m_pRawModule->SetApplyCallback([this](const SRawModuleData& values) { applyRawDevelopment(values); });
    m_pSelectivePainter = MakeToolWindow<CSelectivePainter>(this, "createSelectivePainter", "selective_painter_window");
    m_pColorModule = MakeToolWindow<CColorModule>(this, "createColorModule", "color_adjust_window");
    m_pSRCompareWindow = MakeToolWindow<CSRCompareWindow>(this, nullptr, "super_resolution_compare_window");
    m_pTextureSelector = MakeToolWindow<CTextureSelector>(this, "createTextureSelector", "texture_selector_window");
    m_pStatisticWindow = MakeToolWindow<HDRStatisticWindow>(this, "createStatisticWindow", "statistic_window");
    m_pBenchmarkWindow = MakeToolWindow<HDRBenchmarkWindow>(this, "createBenchmarkWindow", "benchmark_window");
    m_pCropWindow = MakeToolWindow<CCropWindow>(this, "createCropWindow", "crop_window");
    // Receives the operator and presets docks as plain pointers, so both must have been created by
    // createDocks.
    m_pBatchWindow =
        MakeToolWindow<HDRBatchWindow>(this, "createBatchWindow", "batch_window", m_pHDROperatorDock, m_pPresetsDockWidget);
    m_pBatchWindow->setRawDevelopmentWindow(m_pRAWDevelopmentWindow);
    loadTexturesWhenShown(m_pBatchWindow);
    m_pPresetCombineWindow = MakeToolWindow<HDRPresetCombineWindow>(this, "createPresetCombineWindow",
                                                                    "preset_combine_window", m_pPresetsDockWidget);

    start = MP_GetTimeStamp();
    m_pVideoDock = new CVideoDockWidget(tr("Videoeinstellungen"), this, m_pMovieHandling);
    m_pVideoDock->setObjectName(QStringLiteral("video_window"));
    // saveVideo is overloaded; the empty qOverload picks the version without parameters.
    connect(m_pVideoDock, &CVideoDockWidget::SigSave, this, qOverload<>(&HDRMainWindow::saveVideo));
    m_pVideoDock->setFloating(false);
    // The dock gets its place at the bottom while it is being set up and is hidden right after, so
    // showing it later finds that place.
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
    m_pVideoDock->hide();
    logStep(start, "createVideoDock");
}

// Needs imageToolBar, which is handed to the preview, so it has to run after the toolbars are
// made. Preview and toolbar are hidden together, here and in hideAllSubWindows.
void HDRMainWindow::createImagePreview()
{
    const double start = MP_GetTimeStamp();
    m_pImagePreview = new HDRImagePreview(this, imageToolBar);
    // The main window takes ownership of its central widget, so the destructor does not delete the
    // preview.
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    imageToolBar->hide();
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(m_pImagePreview, &HDRImagePreview::refreshClicked, this, &HDRMainWindow::refreshClicked);
    connect(m_pImagePreview, &HDRImagePreview::previewModeToggled, this, &HDRMainWindow::previewModeToggled);
    connect(m_pImagePreview, &HDRImagePreview::realTimeModeToggled, this, &HDRMainWindow::realTimeModeToggled);
    // A radius slider that paints itself names the radius the view's overlay shows.
    HDRSlider::setRadiusCaptionSink([](const QString& caption) {
        if (g_pImagePreview != nullptr) g_pImagePreview->setRadiusText(caption);
    });
    logStep(start, "createImagePreview");
}

// Builds the filter strings in the form Qt's file dialogs read: a description, the patterns in
// brackets separated by spaces, and ";;" between entries. Extra blanks or a single ";" would
// change what a dialog lists. The first entry is the one a dialog preselects unless told
// otherwise.
void HDRMainWindow::createFileFilters()
{
    const QString all = tr("Alle Dateien");
    m_strVideoFileFilter = all + QStringLiteral(" (*.*)") + QStringLiteral(
        ";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe *.mts);;WMV (*.wmv);;ASF (*.asf);;WebM (*.webm *.vp8 *.vp9)"
        ";;AVI (*.avi);;FLV (*.flv);;DivX (*.divx);;Quicktime (*.mov);;Matroska (*.mkv);;MXF (*.mxf)");
    m_strImageFileFilter = all + QStringLiteral(" (*.*)") + QStringLiteral(
        ";;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp *.wdp);;WEBP (*.webp)"
        ";;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr)"
        ";;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng);;Canon RAW (*.cr2 *.cr3 *.crw)"
        ";;Fuji RAW (*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr)"
        ";;Mamiya Leaf RAW (*.iiq);;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf)"
        ";;Panasonic RAW (*.rw2 *.raw *.rwl);;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw)"
        ";;Sony RAW (*.sr2 *.srf *.arw);;Photo CD (*.pcd);;Portable Pixmap (*.ppm)"
        ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    // Here the extension also tells the depth: "*.tif" stands for 8 bit and "*.tiff" for 16 bit,
    // and likewise "*.jpg" and "*.jp2", so these entries cannot be merged.
    m_strSaveImageFilter = QStringLiteral(
        "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"
        ";;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
    m_strSaveHDRImageFilter = QStringLiteral(
        "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    // The extension follows the star directly, so its dot must be part of the constant.
    m_strProjectFileFilter = tr("Quorrel-Brimvale Projektdatei") + QStringLiteral("(*") +
                             QLatin1String(Program::kProjectExtension) + QStringLiteral(")");
    m_strProjectFileFilter2 = m_strProjectFileFilter;
}

// A single fixed place, so there is at most one recovery project. The routine registered in the
// constructor saves to it, offerRecoveryProject looks for it, and cleanUpRecoveryProject deletes
// it.
QString HDRMainWindow::recoveryProjectPath() const
{
    return m_strUserDataFolder + QStringLiteral("Recover") + QLatin1String(Program::kProjectExtension);
}

// Belongs to the recovery project file and is removed together with it.
QString HDRMainWindow::recoveryDataFolderPath() const
{
    return m_strUserDataFolder + QStringLiteral("Recover") + QStringLiteral(".quorreldata");
}

// Returns whether the question was asked, not what was answered; the answer shows only in the
// arguments. With arguments given, nothing is asked and the recovery file stays for a later start
// without any.
bool HDRMainWindow::offerRecoveryProject(QStringList& arguments)
{
    if (!arguments.isEmpty() || !QFile::exists(recoveryProjectPath())) return false;
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setFirstButtonDefault();
    box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                           : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    box.exec();
    // Only the first button loads the project; any other way of leaving the box counts as a
    // refusal.
    if (box.isFirstButtonClicked()) arguments = QStringList{recoveryProjectPath()};
    return true;
}

// Does nothing when no recovery file exists, so the project path is left alone in that case too.
// Otherwise file and data folder are deleted, whatever the answer was.
void HDRMainWindow::cleanUpRecoveryProject(bool accepted)
{
    if (!QFile::exists(recoveryProjectPath())) return;
    QFile::remove(recoveryProjectPath());
    removeDir(recoveryDataFolderPath());
    if (accepted) {
        // The project was loaded from a file that has just been deleted, so its path is dropped
        // and a later save does not go back there. Enabling the save action marks the work as
        // unsaved, which lets closeEvent ask about it.
        m_strProjectPath.clear();
        updateWindowTitle();
        saveProjectAct->setEnabled(true);
    }
}

void HDRMainWindow::startDownloads()
{
    // Only an https address configured for this installation is asked; nothing is fetched otherwise.
    const QUrl base(ProductInfoAddress());
    // An empty address, one that does not parse, or a scheme such as http ends the method here,
    // before anything is counted or sent.
    if (ProductInfoAddress().isEmpty() || !base.isValid() || base.scheme() != QLatin1String("https")) return;
    DownloadStarter& starter = DownloadStarterSlot();
    if (!starter) return;

    QString versionPath = QStringLiteral("/products/int/versions") + QStringLiteral(".ini");
    versionPath.remove(QLatin1Char('#'));
    // The file name is made of two translated texts. Without translations they stay as they are,
    // so the name begins "VERSION_NAME_NEUTRAL QUORREL EDITION_KEY QUORREL" and ends "_Windows
    // 64-Bit.txt".
    QString statPath = QStringLiteral("/products/int/") +
                       QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORREL"),
                                                   QCoreApplication::translate("Program", "EDITION_KEY QUORREL"));
    statPath.remove(QLatin1Char('#'));
    statPath += QStringLiteral("_Windows") + QStringLiteral(" 64-Bit") + QStringLiteral(".txt");
    statPath.remove(QLatin1Char('#'));
    // Takes the ampersand together with its blank, so "A & B" becomes "A B" with a single space.
    statPath.remove(QStringLiteral("& "));

    QUrl versionUrl = base;
    // The path is appended to that of the configured address: "/app" becomes
    // "/app/products/int/versions.ini". The added part begins with a slash, so the configured path
    // should end without one.
    versionUrl.setPath(base.path() + versionPath);
    std::cout << "Starting Download: " << versionUrl.toString().toStdString() << std::endl;
    // Counted before the starter is called, so a callback that comes at once already finds its
    // download in the count.
    ++m_iDownloadsStarted;
    starter(versionUrl, this, [this](const QByteArray& data) { getDownloadedVersionText(data); });

    QUrl statUrl = base;
    statUrl.setPath(base.path() + statPath);
    std::cout << "Starting Download: " << statUrl.toString().toStdString() << std::endl;
    ++m_iDownloadsStarted;
    starter(statUrl, this, [this](const QByteArray& data) { getDownloadedStatText(data); });
}

// Entry for arguments handed over while the program runs. A message also queues when others are
// still waiting, even if the window is free by then; otherwise it would overtake them and the
// files would load in the wrong order.
void HDRMainWindow::receiveMessage(const QStringList& arguments)
{
    std::cout << "Message received: " << arguments.join(QLatin1Char(' ')).toStdString() << std::endl;
    // Arriving inside a long action's event processing (or a modal window's loop), the message is never
    // handled there: a box or a load started from that depth would run inside the action.
    if (messageMustWait() || !m_PendingMessages.isEmpty()) {
        // The start's own reading of the texture library is no action of the user's: what arrives while it
        // runs waits for its end and is then loaded, not refused.
        const bool refused = HDRProgressThread::calculationRunning() && !m_bTextureWalkRunning;
        // The verdict is stored with the message because it depends on what was running at its
        // arrival; by the time the queue is handled, that calculation may be over. During a
        // calculation it is true, during the texture walk or under a mere modal window false.
        m_PendingMessages.push_back({arguments, refused});
        schedulePendingMessages(0);
        return;
    }
    InterpretReceivedMessage(arguments, false);
}

// Logs the arguments and passes them on. The flag is true for the start's own command line from
// the constructor and false for a message from receiveMessage.
void HDRMainWindow::InterpretReceivedMessage(const QStringList& arguments, bool fromCommandLine)
{
    std::cout << "HDRMainWindow::InterpretReceivedMessage() -> " << (fromCommandLine ? "command line" : "hand-over")
              << ", arguments: " << arguments.size() << std::endl;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        std::cout << "  [" << i << "] " << arguments[i].toStdString() << std::endl;
    }
    loadFromCommandLine(arguments, fromCommandLine);
}

// Brings the window back to its state without a series. There are no null checks, so the docks,
// the preview and the toolbar must all exist.
void HDRMainWindow::hideAllSubWindows()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    {
        // Resetting the operators would otherwise tell the main window about a change and could
        // start a merge; the blocker ends with this block, so later changes are reported again.
        const QSignalBlocker blocker(m_pHDROperatorDock);
        m_pHDROperatorDock->resetOperatorList();
    }
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    // Only the pointer is dropped; nothing is deleted here.
    m_pPostProcessing = nullptr;
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    m_pImagePreview->hide();
    imageToolBar->hide();
    m_pCompareDock->hide();
    m_pTimelineDock->hide();
    m_pVideoDock->hide();
}

// Can be called repeatedly: delete[] accepts null, and the pointers are cleared right after. The
// sizes go to 0 with them, so no size outlives its buffer.
void HDRMainWindow::releaseCalibrationFrames()
{
    delete[] m_pDarkFrame;
    delete[] m_pFlatFrame;
    m_pDarkFrame = m_pFlatFrame = nullptr;
    m_iDarkFrameWidth = m_iDarkFrameHeight = m_iFlatFrameWidth = m_iFlatFrameHeight = 0;
}

// Writes both sizes in every case, 0 x 0 without a frame. The buffer still belongs to the window
// and is gone after releaseCalibrationFrames, so callers must neither delete nor keep it.
uint16_t* HDRMainWindow::darkFrameBuffer(int& width, int& height) const
{
    width = m_pDarkFrame != nullptr ? m_iDarkFrameWidth : 0;
    height = m_pDarkFrame != nullptr ? m_iDarkFrameHeight : 0;
    return m_pDarkFrame;
}

// Same contract as darkFrameBuffer, for the flat frame.
uint16_t* HDRMainWindow::flatFrameBuffer(int& width, int& height) const
{
    width = m_pFlatFrame != nullptr ? m_iFlatFrameWidth : 0;
    height = m_pFlatFrame != nullptr ? m_iFlatFrameHeight : 0;
    return m_pFlatFrame;
}

// Keeps the host and plug-in type here and passes them to the two docks that have send-to buttons.
// A dock that does not exist yet is skipped.
void HDRMainWindow::setImportApplication(const QString& host, const QString& pluginType)
{
    m_strImportApplication = host;
    m_strImportPluginType = pluginType;
    if (m_pHDROperatorDock != nullptr) m_pHDROperatorDock->setImportApplication(host, pluginType);
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->setImportApplication(host, pluginType);
    std::cout << "Set ImportApplication: " << host.toLatin1().constData() << std::endl;
}

// Goes through close(), so closeEvent can still refuse or ask about unsaved work.
void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}

// Everything up to the question about unsaved work can end with the window staying open. Steps
// that cannot be taken back, such as clearing the undo data, come after the last refusal.
void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // A running calculation or slider animation still works with the window's data, so the close
    // request is dropped, not postponed; the user has to close again.
    if (MP_UI_GetSliderAnimation() == 1 || MP_UI_GetCalculationRunning() == 1) {
        event->ignore();
        return;
    }
    m_uiCloseTime = CurrentTimeUtc();
    // Both times are unsigned. A start at 1000 and an end at 1600 give 600 seconds; an end at 900,
    // after the clock was set back, gives 0 instead of a number above four billion.
    const uint32_t duration = m_uiCloseTime > m_uiStartTime ? m_uiCloseTime - m_uiStartTime : 0;
    std::cout << "Starting Time: " << m_uiStartTime << std::endl;
    std::cout << "Closing  Time: " << m_uiCloseTime << std::endl;
    std::cout << "Difference   : " << duration << " sec" << std::endl;
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    if (m_pPostProcessingDockWidget != nullptr) {
        // All sections in one write: each write of the file waits for the disk.
        QList<QPair<QString, bool>> states;
        // The dock reports each section through the callback, which only gathers the pairs; the
        // file is written once, after the dock is done.
        m_pPostProcessingDockWidget->saveSectionStates(
            [&states](const QString& name, bool open) { states.append({name, open}); });
        platform::WriteSettingsFile(m_strUserDataFolder + QStringLiteral("collapsibles.ini"), [&states](QSettings& file) {
            for (const auto& [name, open] : states)
                if (!name.isEmpty()) file.setValue(name, open);
        });
    }
    // Leaves fullscreen before the layout is stored further down, so the next start does not take
    // the fullscreen arrangement for the normal one. It stays left even if the user then cancels.
    if (showFullscreenAct->isChecked()) showFullscreenAct->trigger();

    // Unsaved work is asked about; "Abbrechen" keeps the window open.
    if (!isFilterPluginMode() && MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled() &&
        askSaveChanges(true) == -1) {
        event->ignore();
        return;
    }
    clearUndo();
    // Ends an active progress thread before the close is accepted, so it does not go on while the
    // window is being taken apart.
    HDRProgressThread::finishActive();
    event->accept();
    saveRestoreWindowState(true);
    // No event loop may run after the quit: what could not be stored is told now.
    settings_failures::ShowPending();
    // The program ends: a worker still waiting for a pixmap gives up instead of hanging the exit.
    abandonPixmapRequests();
    QMainWindow::closeEvent(event);
}

// ---- Small slots of the docks



void HDRMainWindow::infoDockClosed()
{
    if (showInfoAct != nullptr) {
        // The dock is already closing, so the action only follows its state; unblocked, the change
        // would run the action's handlers again.
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(false);
    }
}
void HDRMainWindow::presetCombineClicked()
{
    if (m_pPresetCombineWindow != nullptr) m_pPresetCombineWindow->run();
}

// ---- GUI::IDialogHost: the tool windows' help column mirrors the information dock.

bool HDRMainWindow::IsInfoActionChecked() const { return showInfoAct != nullptr && showInfoAct->isChecked(); }

// Gives an empty text when there is no dock, so callers need no check of their own.
QString HDRMainWindow::InfoDockHtml() const
{
    return m_pInfoDockWidget != nullptr ? m_pInfoDockWidget->infoText() : QString();
}

void HDRMainWindow::HideInfoDock()
{
    if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->hide();
}

// Sets action and dock together. The action's signals are blocked, so its handlers do not run and
// the dock's visibility has to be set here.
void HDRMainWindow::SetInfoActionChecked(bool checked)
{
    {
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(checked);
    }
    // A disabled action keeps the dock hidden even when it is checked: enabled and checked shows
    // it, any other combination hides it.
    if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && checked);
}

void HDRMainWindow::ShowInfoClickedExternal(bool checked) { SetInfoActionChecked(checked); }

// ---- GUI::IStyleChoiceHost

void HDRMainWindow::RunFreeColorWindow(int& color, bool& rounded)
{
    // Without the window both values stay as the caller passed them.
    if (m_pStyleSelectWindow == nullptr) return;
    m_pStyleSelectWindow->setCurrentStyle(color, rounded);
    m_pStyleSelectWindow->exec();
    // Read back however the dialog was closed; its result code is not looked at, so what the
    // window holds at that moment counts.
    color = m_pStyleSelectWindow->m_iStyleColor;
    rounded = m_pStyleSelectWindow->m_bRoundDesign;
}

void HDRMainWindow::RefreshStyledViews()
{
    // The preview gets its own ambient value back: the setting stays the same, and the frame
    // colour is worked out again for the new style.
    if (m_pImagePreview != nullptr) m_pImagePreview->updateFrameColor(m_pImagePreview->ambient());
    refreshCompareDock();
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->SetDynamicStyleSheets();
}

// Takes a page without closing tags and adds them, as createStartScreen does. The stored text is
// replaced too, so later uses show the new style.
void HDRMainWindow::ShowStartPage(const QString& html)
{
    m_strStartPageText = html + QLatin1String("</body></html>");
    m_pInfoDockWidgetStart->setInfoText(m_strStartPageText);
    // With a series open, the information dock keeps what it is showing; only the start page dock
    // is updated then.
    if (m_pExposureSeries == nullptr) m_pInfoDockWidget->setInfoText(m_strStartPageText);
}

void HDRMainWindow::ShowProcessedImage()
{
    // Without a series there is no picture to process, so a call from the style menu on the start
    // page does nothing.
    if (m_pExposureSeries != nullptr) updateCurrentPostProcessing();
}
