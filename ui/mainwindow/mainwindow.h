#pragma once
// The program's single main window: the owner of the current exposure series and post-processing stack,
// of every dock and tool window, and the place every change of the picture ends in a new render.
//
// Construction runs a fixed, timed order of steps (each logs "<ms> ms - <step>" on standard output), then
// offers the recovery project, handles the command line and starts the two product-information
// downloads. The render slots (mainwindow_render.cpp) run on the GUI thread and may nest; a program-wide
// count keeps the presets dock's background previews paused until the outermost render ends. The
// utilities and folder services live in mainwindow_utils.cpp, the GUI-thread pixmap hand-over in
// threadsafepixmap.cpp.
#include <QMainWindow>
#include <QDateTime>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "gui/kit/dialogs.h"
#include "gui/kit/stylechoice.h"
#include "ui/addons/addons.h"
#include "model/loading/image_writer.h"
#include "model/raw_settings.h"

class QAction;
class QCloseEvent;
class QMenu;
class QPrinter;
class QToolBar;
class CExposureSeries;
class IExposure;
class CExposure;
class CPostProcessing;
class CMovieHandling;
class HDRStatistic;
class HDROptionsWindow;
class HDRWelcomeWindow;
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class HDRExifDockwidget;
class HDRHistogramDockWidget;
class HDRPresetsDockWidget;
class HDRPresetGroupBox;
class HDRPostProcessingDockWidget;
class HDRInfoDockWidget;
class HDRImagePreview;
class HDRRAWDevelopmentWindow;
class HDRAboutWindow;
class HDRShortcutWindow;
class HDRTMStyleWindow;
class HDRGrainDefaultWindow;
class HDRGradientWindow;
class HDRStyleSelectWindow;
class HDRPanoramaView;
class HDRAlgorithmBrowser;
class CGeometryPainter;
class CStencilPainter;
class CSequencePlayer;
class CCompareDockWidget;
class HDRTimelineDockWidget;
class CRawModule;
struct SRawModuleData;
class CSelectivePainter;
class CColorModule;
class CSRCompareWindow;
class CTextureSelector;
class HDRStatisticWindow;
class HDRBenchmarkWindow;
class CCropWindow;
class HDRBatchWindow;
class HDRPresetCombineWindow;
class CVideoDockWidget;
class CVideoFrameRing;
class IShortcutSource;
class QShortcut;
struct SExp;
struct CThreadSafePixmap;
namespace GUI {
class CPushButton;
class CComboBox;
}  // namespace GUI

// Dock modes of the window.
enum EDockMode : int { eNONE = 0, eEXPOSURESERIES = 1, eHDROPERATOR = 2, ePRESETS = 3, ePOSTPROCESSING = 4 };

class HDRMainWindow : public QMainWindow, public GUI::IDialogHost, public GUI::IStyleChoiceHost {
    Q_OBJECT
public:
    // Starts one download of url and calls done with the bytes (empty on failure) on the GUI thread. The
    // application installs it (the downloader lives above the windows); without one nothing is fetched.
    using DownloadStarter = std::function<void(const QUrl& url, QObject* context,
                                               std::function<void(const QByteArray&)> done)>;
    static void SetDownloadStarter(DownloadStarter starter);
    // Address of the product-information server; empty (the default) means no request is made, and only
    // https addresses are used.
    static void SetProductInfoAddress(const QString& address);
    static QString ProductInfoAddress();
    // Opens an address in the system's browser; every address the window opens goes through it, and a
    // test installs its own (null restores the system's handler).
    using UrlOpener = std::function<bool(const QUrl& url)>;
    static void SetUrlOpener(UrlOpener opener);
    static bool OpenAddress(const QUrl& url);
    // The interface language's locale name ("de_DE"); it picks the version file's per-language keys.
    static void SetLanguageLocale(const QString& localeName);
    // What the version check found (mainwindow_news.cpp); all empty until it has run.
    const QString& updateText() const { return m_sUpdateText; }
    const QString& newsText() const { return m_sNewsText; }
    const QString& forcedNewsText() const { return m_sForcedNewsText; }
    int forcedNewsHours() const { return m_iForcedNewsHours; }
    const QString& videoManualLink() const { return m_sVideoManualLink; }
    const QString& newsletterLink() const { return m_sNewsletterLink; }

    // openCLErrorFlag: 0 when OpenCL on the graphics device is ready, -1 otherwise. arguments: the
    // program's arguments after its name, each one whole (paths with blanks stay one argument). Builds the
    // window without showing it and logs its steps to standard output; sets g_pMainWindow first.
    HDRMainWindow(int openCLErrorFlag, const QStringList& arguments, const QString& operatingSystemText,
                  QWidget* parent = nullptr);
    ~HDRMainWindow() override;

    // Home folder + "/Quorrel 2 Pro/".
    QString userDataFolder() const { return m_strUserDataFolder; }
    const QString& operatingSystemText() const { return m_strWindowsVersion; }
    QString getWindowsVersion() const { return m_strWindowsVersion; }
    // The OpenCL C version text of the device; empty when OpenCL was not initialised.
    QString getOpenCLDeviceVersion() const;
    // Receives a numbered usage-event key ("0581_BenchmarkFinished"); nothing is recorded.
    void reportUsageEvent(const QString& key);
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }

    // ---- Projects, undo points and window state (mainwindow_project.cpp, mainwindow_undo.cpp,
    // mainwindow_window.cpp)

    // Writes the work as the recovery project at path when there is work to save (saveProjectAsAct
    // enabled); the open project's path stays as it was. True when it was written.
    bool saveRecoveryProject(const QString& path);
    // Writes the project to m_strProjectPath (write-then-rename: a failure leaves the previous project as
    // it was, posts the error and keeps the unsaved mark). True when written.
    bool writeProject();
    // Opens the project of m_strProjectPath into a reset window; empties the path when refused.
    void readProject();
    // The unsaved-changes question: 1 saved, 0 go on without saving, -1 cancelled.
    int askSaveChanges(bool withCancel);
    // The options' "Sicherheitsabfragen immer anzeigen" (on without an options window).
    bool safetyQuestionsOn() const;
    bool isExampleProject() const { return m_bExampleProject; }
    // Asks for a project file: save selects a file to write. Empty when cancelled. Replaceable for tests.
    using ProjectFileChooser =
        std::function<QString(QWidget* parent, bool save, const QString& title, const QString& proposed,
                              const QString& filter)>;
    static void SetProjectFileChooser(ProjectFileChooser chooser);
    // Paths of the example projects 1..3 in the program folder.
    static QString ExampleProjectPath(int number);

    // Undo points: folders "temp<i>" of the per-user folder, 0 = oldest, newest = undoLevel().
    void saveUndoPoint();
    // Replaces the current state by point index; false when the copy was refused or did not open.
    bool loadUndoPoint(int index);
    void setUndoLevel(int level);
    int undoLevel() const { return m_iUndoLevel; }
    void checkUndoSpace(bool ask);
    // getUndoAct's icon for a level: "UndoLaden", "UndoLaden01" .. "UndoLaden10", "UndoLaden10p".
    static QString UndoIconName(int level);
    const QString& undoIconName() const { return m_strUndoIconName; }
    // The picture's size fitted into the undo canvas (shrunk in steps of 0.9999, rounded).
    static QSize FitIntoCanvas(int width, int height, int canvasWidth, int canvasHeight);
    // Test hook: when set and it returns false, the next undo point's project copy counts as failed.
    static void SetUndoWriteCheck(std::function<bool()> check);
    // Checks timelineWindowAct exactly when the timeline dock holds entries (triggering it).
    void syncTimelineAction();
    HDRTimelineDockWidget* timelineDock() const { return m_pTimelineDock; }
    CCompareDockWidget* compareDock() const { return m_pCompareDock; }
    QAction* setUndoAction() const { return setUndoAct; }
    QAction* getUndoAction() const { return getUndoAct; }
    QAction* timelineWindowAction() const { return timelineWindowAct; }
    QAction* saveProjectAsAction() const { return saveProjectAsAct; }
    QAction* showInfoAction() const { return showInfoAct; }
    QAction* showFullscreenAction() const { return showFullscreenAct; }
    QAction* compareWindowAction() const { return compareWindowAct; }
    QAction* example1Action() const { return example1Act; }
    QAction* example2Action() const { return example2Act; }
    QAction* example3Action() const { return example3Act; }
    QAction* newProjectAction() const { return newProjectAct; }
    QAction* openProjectAction() const { return openProjectAct; }
    QAction* saveResultImageAction() const { return saveResultImageAct; }
    // The result save names a video frame only while a video is loaded, else the result image.
    void updateSaveResultImageText();
    // The last error a project save or open posted (empty after a success).
    const QString& lastProjectError() const { return m_strLastProjectError; }
    // 80 % of the screen's size, each product in single precision and truncated.
    static QSize DefaultWindowSize(const QSize& screen);
    // The window's least size where the screen has room for it.
    static constexpr int kLeastWidth = 1360;
    static constexpr int kLeastHeight = 750;
    // What a window manager's title bar and borders take at least, for a window not shown yet.
    static constexpr QSize kFrameAllowance{16, 40};
    // The help document of the language: program folder + "/help/quorrelhelp3_<code>.pdf". The
    // application hands over the language code (German until it does).
    static void SetHelpLanguageCode(const QString& code);
    static QString HelpDocumentPath();
    // The title's document part alone (" - " and the video, project or series), for the title and tests.
    QString windowTitleDocumentPart() const;

    // ---- Utilities (mainwindow_utils.cpp)

    // The program's identifier: nine fixed digits, "_" and the milliseconds since 1970. Two calls share
    // the digits before the underscore; the video job names its temporary files with it.
    static QString GetProgramID();
    // size with width and height each rounded down to a multiple of the engine's video size modulo.
    static QSize videoAlignedSize(const QSize& size);
    // Open/closed state of a collapsible section in "collapsibles.ini" of the per-user folder. A section
    // never stored (or an empty name) reads as open.
    void saveCollapsibleState(const QString& name, bool open);
    bool readCollapsibleState(const QString& name) const;
    bool hasCollapsibleState(const QString& name) const;
    // A third of the desktop width and three quarters of that as height.
    static void desktopThirdSize(int& width, int& height);
    // Copies the series' focus-fusion depth map's green channel into out (w x h); asks once per run.
    // 0 done, -2 no map or another size, -11 declined.
    int copyFocusDepthMap(int width, int height, uint16_t* out);

    // ---- Folder services and buffer files (mainwindow_utils.cpp)

    // Symbolic links are never followed: a link inside a tree is removed as a link (its target stays) and
    // is not copied, because project data folders may come from other people.
    // Copies source's files and sub-folders into destination; false when anything failed (the rest is
    // still copied). Without overwrite an existing target file is kept and counts as a failure.
    bool copyDir(const QString& source, const QString& destination, bool overwrite);
    // Deletes the folder tree; true when it is gone or never existed. Stops at the first failure.
    bool removeDir(const QString& path);
    // Deletes the files directly inside path and keeps its sub-folders; true also when path is missing.
    bool removeAllFilesInDir(const QString& path);
    // One job per buffer in the side-file format; the status of the first failing entry, 0 when all
    // succeeded, -2 when an array is missing.
    static int MT_SaveDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                                 const int* heights, const int* bytesPerPixel);
    static int MT_LoadDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                                 const int* heights, const int* bytesPerPixel);

    // ---- Video job hand-over

    // The video job's frame hand-over: frames are packed 8-bit RGB. Calls processVideoFrame only when both
    // frames hold data and all four sizes are positive; the destination is completely written on return.
    void processVideoFramePair(const unsigned char* source, int sourceWidth, int sourceHeight,
                               unsigned char* destination, int destinationWidth, int destinationHeight);
    // Pushes one video frame through the current processing into the destination frame.
    void processVideoFrame(const unsigned char* source, int sourceWidth, int sourceHeight,
                           unsigned char* destination, int destinationWidth, int destinationHeight);
    // Puts the picture in path (a video frame) in place of the master exposure's full-size image, mirrored
    // and flipped as asked and cleaned of frame artefacts at level, and renders again. Nothing happens
    // without a current series or when the file cannot be read.
    void replaceMasterImage(const QString& path, bool mirror, bool flip, int artefactLevel);
    // Frames done by the running video job; a job starts the throttle with startVideoPreviewThrottle.
    void setVideoFrameCounter(int frames) { m_iVideoFrameCounter = frames; }
    void startVideoPreviewThrottle();
    // Whether a video job refreshes the preview now: more than 1000 frames or at least 3000 ms, scaled by
    // the image size in units of 3840 x 2160 (at least 1), since the last refresh.
    static bool VideoPreviewDue(int frame, int lastFrame, double nowMs, double lastMs, int width, int height);

    // ---- The current image (mainwindow_render.cpp); interleaved 16-bit RGB, null and 0 x 0 without.

    uint16_t* seriesImageBuffer(int& width, int& height) const;
    uint16_t* masterImageBuffer(int& width, int& height) const;
    uint16_t* currentImageBuffer(int& width, int& height) const;
    uint16_t* resultImageBuffer(int& width, int& height) const;
    QPixmap originalPixmap() const;
    QPixmap resultPixmap() const;
    // 500 ms for series images up to the engine's preview megapixels, else 0; 0 without a series.
    int progressThreadDelay() const;

    // The series the window works on (owned; replaces and deletes the previous one) and the stack shown in
    // the post-processing view (not owned).
    void setExposureSeries(CExposureSeries* series);
    CExposureSeries* exposureSeries() const { return m_pExposureSeries; }
    void setCurrentPostProcessing(CPostProcessing* stack) { m_pPostProcessing = stack; }
    CPostProcessing* currentPostProcessing() const { return m_pPostProcessing; }

    // The preset-preview pause around every render: the outermost pause stops the presets dock's timer,
    // the outermost resume starts it again.
    void pausePresetPreviews();
    void resumePresetPreviews();
    static int presetPreviewNesting();

    void updateDockWidgets(int mode);
    int dockMode() const { return m_iDockMode; }
    // An image change since the last save: enables saving, counts the change and renews the title.
    void recordImageChange();
    int changeCount() const { return m_iChangeCount; }
    // ---- Commands, menus and toolbars (mainwindow_actions.cpp)

    // Side of the toolbar buttons and height of the logo button: 38, 42 or 50 pixels for the small,
    // medium and large screen class of the desktop.
    static int ToolButtonSize(int desktopWidth, int desktopHeight);
    // The installed font families the font menu offers, in the given order, at most 99: a family is
    // taken when its name holds (ignoring case) a word of the accepted lists and none of the refused one.
    static QStringList AcceptedFontFamilies(const QStringList& families);
    // The main toolbar's work layout (true: after a load) or start layout (false: the start page).
    void switchToolBarLayout(bool work);
    QToolBar* mainToolBarWidget() const { return mainToolBar; }
    QToolBar* imageToolBarWidget() const { return imageToolBar; }
    QMenu* informationMenuWidget() const { return informationMenu; }
    GUI::CPushButton* logoButtonWidget() const { return logoButton; }
    QAction* showHistogramAction() const { return showHistogramAct; }
    QAction* showHistogramMenuAction() const { return showHistogramMenuAct; }
    QAction* showExifAction() const { return showExifAct; }

    // ---- Exposure commands (mainwindow_exposure.cpp)

    // Shows the displayed exposure (keepDisplayed) or the merged series when showImage, renews the exposure
    // dock and enables the commands that need a series.
    void updateExposureDisplay(bool keepDisplayed, bool showImage, bool thumbnailsOnly);
    void setSourceImageCommandsEnabled(bool on);
    // Merges the series again, inside a progress unless a video job runs.
    void recalculateHDR(bool showExposureView, bool flag);
    CExposure* displayedExposure() const { return m_pDisplayedExposure; }
    bool displayedColour() const { return m_bDisplayedColour; }

    // After a series (fromProject false) or a project was loaded: leaves the start page for the
    // post-processing view (a series, or a project saved there) or the exposure view, and enables the
    // commands of a loaded picture.
    void setupAfterLoad(bool fromProject, bool postProcessingView);
    // Clears the selected state of every exposure in the exposure dock.
    void clearExposureDockSelection();
    // Fits the view once after the first merge or render of a load (never in batch mode).
    void applyPendingFitToScreen();
    const QString& videoFilePath() const { return m_strVideoFilePath; }
    void updateHistogramPixmap(IExposure* exposure, bool result, int width, int height, bool toDock);
    void refreshCompareDock();

    // ---- Thread-safe pixmap (threadsafepixmap.cpp)

    // Returns when request->m_Pixmap is set (null when the program shuts down while a worker waits).
    void createPixmapThreadSafe(CThreadSafePixmap* request);

    // ---- Construction pieces other windows use

    void hideAllSubWindows();
    void releaseCalibrationFrames();
    uint16_t* darkFrameBuffer(int& width, int& height) const;
    uint16_t* flatFrameBuffer(int& width, int& height) const;
    // Hands the host application's name and plug-in type to the HDR operator and post-processing docks.
    void setImportApplication(const QString& host, const QString& pluginType);
    void updateWindowTitle();
    void restoreDefaultWindowState();
    // The default arrangement for a primary screen of the given geometry and available geometry.
    void restoreDefaultWindowState(const QRect& screen, const QRect& available);
    // Puts the floating tool windows (EXIF, histogram, compare) into the free middle of the window, between
    // the docks at its sides, and keeps each inside the available screen.
    void placeFloatingDocks(const QRect& available);
    void separateCompareAndHistogram(const QRect& middle, const QRect& available);
    void saveRestoreWindowState(bool save);
    // Logs the start time and the time since the last start, and stores this start in "starttime.ini".
    void logStartTime();
    bool isFilterPluginMode() const { return m_sPluginType == QLatin1String("FILTER"); }
    void clearUndo();
    int undoPointsCleared() const { return m_iUndoCleared; }
    QString recoveryProjectPath() const;
    QString recoveryDataFolderPath() const;

    // Members other Parts reach.
    HDRStatistic* statistic() const { return m_pHDRStatistic; }
    HDRInfoDockWidget* infoDock() const { return m_pInfoDockWidget; }
    HDRInfoDockWidget* startPageDock() const { return m_pInfoDockWidgetStart; }
    HDRImagePreview* imagePreview() const { return m_pImagePreview; }
    HDRPostProcessingDockWidget* postProcessingDock() const { return m_pPostProcessingDockWidget; }
    HDRPresetsDockWidget* presetsDock() const { return m_pPresetsDockWidget; }
    HDRExposureDockWidget* exposureDock() const { return m_pExposureSeriesDock; }
    HDROperatorDockWidget* operatorDock() const { return m_pHDROperatorDock; }
    HDRExifDockwidget* exifDock() const { return m_pExifDock; }
    HDRHistogramDockWidget* histogramDock() const { return m_pHistogramDock; }
    CGeometryPainter* geometryPainter() const { return m_pGeometryPainter; }
    CMovieHandling* movieHandling() const { return m_pMovieHandling; }
    // Whether the current work is a video; tests set it without decoding a clip.
    bool videoLoaded() const { return m_bVideoLoaded; }
    void setVideoLoadedForTest(bool loaded) { m_bVideoLoaded = loaded; }
    QAction* saveProjectAction() const { return saveProjectAct; }
    QAction* postProcessingAction() const { return postProcessingAct; }
    QAction* exposureViewAction() const { return exposureViewAct; }
    const QString& startPageText() const { return m_strStartPageText; }
    const QString& projectPath() const { return m_strProjectPath; }
    const QString& imageFileFilter() const { return m_strImageFileFilter; }
    const QString& videoFileFilter() const { return m_strVideoFileFilter; }
    const QString& projectFileFilter() const { return m_strProjectFileFilter; }
    int downloadsStarted() const { return m_iDownloadsStarted; }

    // ---- GUI::IDialogHost
    QWidget* HostWindow() override { return this; }
    bool IsInfoActionChecked() const override;
    QString InfoDockHtml() const override;
    void HideInfoDock() override;
    void SetInfoActionChecked(bool checked) override;
    void ShowInfoClickedExternal(bool checked) override;

    // ---- GUI::IStyleChoiceHost
    QWidget* StyleWindow() override { return this; }
    void RunFreeColorWindow(int& color, bool& rounded) override;
    bool ConfirmInterfaceReset() const override { return safetyQuestionsOn(); }
    void RefreshStyledViews() override;
    void ShowStartPage(const QString& html) override;
    void ShowProcessedImage() override;
    void ResetWindowState() override { restoreDefaultWindowState(); }

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    // The arguments of a later start, handed over through the single-instance channel.
    void receiveMessage(const QStringList& arguments);
    void exit();

    // Render triggers (mainwindow_render.cpp).
    void updateCurrentPostProcessing();
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* box, bool entryOnly);
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* box);
    void postProcessing();
    // Back to the exposure view: the exposure and HDR operator docks with the merged picture.
    void editExposureLatitude();
    void previewModeToggled(bool enabled);
    void realTimeModeToggled(bool enabled);
    void refreshClicked();
    void updateHistogram();

    void CreatePixmapThreadSafeSlot();

    void dockVisibilityChanged(bool visible);
    // A click into the post-processing dock's operator lists or filter buttons makes it the active dock
    // while it is shown (not while a project is being read).
    void highlightPostProcessingDockWidget();
    void activateExposure(CExposure* exposure, bool active);
    void syntheticExposure(CExposure* exposure);
    void deleteExposure(CExposure* exposure);
    void globalWeightChanged(CExposure* exposure, float weight);
    void synExposureValueChanged(CExposure* exposure, float value);
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    void exifDockClosed();
    void histogramDockClosed();
    void showHistogram();
    void showHistogramClicked();
    void showExifClicked();
    void infoDockClosed();
    void presetCombineClicked();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();

    // Project commands, undo points and window toggles.
    bool newProject();
    bool newProjectFromAction();
    void openProject(const QString& path = QString());
    void openProjectFromAction(const QString& path = QString());
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void saveProjectUndo();
    bool resetProject();
    void setUndo();
    void getUndo();
    void resetWindowState();
    void OnCompareWindowAct();
    void OnTimelineWindowAct();
    void showInfoClicked();
    void showFullscreenClicked();
    void homepage();
    void help();
    void saveVideo();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked() {}
    void alignRotateClicked() {}
    void alignZoomClicked() {}
    void alignDetailClicked() {}
    void alignMikroClicked() {}
    // ---- Version check, news and the web pages (mainwindow_news.cpp)
    // The version file's bytes (empty after a failed download) and the statistics text's, each within 2000
    // ms of the end of construction; later bytes are not taken.
    void getDownloadedVersionText(const QByteArray& data);
    void getDownloadedStatText(const QByteArray& data);
    // The update box when a newer version is known, else, asked by the user, the current-version box.
    void showUpdateInformation(bool askedByUser);
    // The forced news box, when there is a forced text, no pending update and its interval has passed.
    void showForcedNews();
    void updateCheckOnMenu();
    // The logo button: the news box when there is news, else the home page.
    void logoClicked();
    void videomanual();
    void newsletter();
    void orderpage();
    void shortcutWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Swallows wheel events of plain combo boxes and takes Escape out of the hidden-interface mode.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction steps, in their order.
    void logStep(double start, const char* label) const;
    void createActions();
    void createMenus();
    void createToolBars();
    void createDocks();
    void createStartScreen();
    void createInfoDocks();
    void createToolWindows();
    void createImagePreview();
    void createFileFilters();
    bool offerRecoveryProject(QStringList& arguments);
    void cleanUpRecoveryProject(bool accepted);
    void startDownloads();
    // The command-line handler: the program's own arguments (fromCommandLine) or a later start's.
    void InterpretReceivedMessage(const QStringList& arguments, bool fromCommandLine);
    // The main render of updateCurrentPostProcessing, steps 5.1 to 5.5.
    void renderCurrent();
    void displayExposure(CExposure* exposure, bool colour);
    // Merges the series now (real time on) and shows it, or lights the refresh button.
    void mergeOrOfferRefresh(bool keepDisplayed, bool thumbnailsOnly);
    void showHistogramOfDisplayed(IExposure* exposure);
    void renderPresetEntry(CPostProcessing* preset, HDRPresetGroupBox* box);
    void fillRenderSettings();

    // The pending pixmap requests from worker threads; each is served once by the slot.
    struct SPixmapRequest;
    void servePixmapRequests();
    void abandonPixmapRequests();
    QMutex m_PixmapMutex;
    std::deque<std::shared_ptr<SPixmapRequest>> m_PendingPixmaps;
    bool m_bShuttingDown = false;

    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    CExposure* m_pDisplayedExposure = nullptr;
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CVideoDockWidget* m_pVideoDock = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    CMovieHandling* m_pMovieHandling = nullptr;
    HDRStatistic* m_pHDRStatistic = nullptr;
    GUI::CStyleChoice* m_pStyleChoice = nullptr;

    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGrainDefaultWindow* m_pGrainDefaultWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaWindow = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CSelectivePainter* m_pSelectivePainter = nullptr;
    CColorModule* m_pColorModule = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;

    // Commands (mainwindow_actions.cpp), in their order of creation.
    GUI::CPushButton* logoButton = nullptr;
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* example1Act = nullptr;
    QAction* example2Act = nullptr;
    QAction* example3Act = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadVideoAct = nullptr;
    // The two load roads of still images and the two batch launchers.
    QAction* loadImageAct = nullptr;
    QAction* loadExposureLatitudeAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* batchProcessingHDR32Act = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* saveResultVideoAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToBrimvaleAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* rawDevelopmentOptionsAct = nullptr;
    // The geometry commands on the source pictures; enabled exactly while a series is loaded.
    QAction* imageCropAct = nullptr;
    QAction* mirrorAct = nullptr;
    QAction* flipAct = nullptr;
    QAction* rotateLeftAct = nullptr;
    QAction* rotateRightAct = nullptr;
    QAction* postProcessingAct = nullptr;
    // The way back from the post-processing view: checked exactly in the exposure view.
    QAction* exposureViewAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* resetInterfaceSettingsAct = nullptr;
    QAction* resetGfxCalcSettingsAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* videomanualAct = nullptr;
    QAction* newsletterAct = nullptr;
    QAction* orderpageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;
    GUI::CComboBox* selectedBrimvaleComboBox = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* exampleMenu = nullptr;
    QMenu* sourceImageMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* resetMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QMenu* informationMenu = nullptr;
    QToolBar* imageToolBar = nullptr;
    QToolBar* mainToolBar = nullptr;

    SAddonDescription m_Addons[kAddonSlots];
    // Description file names installed and removed during this run (each once, the latest last).
    QStringList m_lstImportedAddons;
    QStringList m_lstRemovedAddons;
    int m_iLastTileableStencils = 0;

    QString m_strUserDataFolder;
    QString m_strHomePath;
    QString m_strWindowsVersion;
    QString m_strOpenCLVersion;
    QString m_strProjectPath;
    QString m_strStartPageText;
    QString m_strImportApplication;
    QString m_strImportPluginType;
    QString m_strVideoFilePath;
    QString m_strVideoFileFilter;
    QString m_strImageFileFilter;
    QString m_strSaveImageFilter;
    QString m_strSaveHDRImageFilter;
    QString m_strProjectFileFilter;
    QString m_strProjectFileFilter2;
    int m_iOpenCLErrorFlag = -1;
    int m_iUndoLevel = -1;
    int m_iChangeCount = 0;
    int m_iSaveMode = 8;
    int m_iDockMode = eNONE;
    int m_iUndoCleared = 0;
    int m_iDownloadsStarted = 0;
    bool m_bExampleProject = false;
    bool m_bActualProjectUndo = false;
    bool m_bVideoLoaded = false;
    bool m_bDisplayedColour = true;
    bool m_bFitToScreenPending = true;
    bool m_bTexturesLoaded = false;
    // The texture walk lets events run after every file; a call from those events returns at once.
    bool m_bTextureWalkRunning = false;
    // One standard network through the post-processing dock's import; the reason when it was refused.
    QString importStandardNetwork(const QString& path, int slot);
    // The first showing of the window (the batch window's actions) loads the texture library.
    void loadTexturesWhenShown(QWidget* window);
    // Reads the texture library once this window has been shown (a load before it was on screen).
    void loadTexturesAfterShow();
    bool m_bTexturesAfterShowPending = false;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiCloseTime = 0;
    double m_dInitTimeStamp = 0.0;
    int m_iVideoFrameCounter = 0;
    double m_dLastPreviewRefreshTime = 0.0;
    int m_iLastPreviewRefreshFrame = 0;
    int m_iVideoFirstFrame = 0;
    uint16_t* m_pDarkFrame = nullptr;
    int m_iDarkFrameWidth = 0;
    int m_iDarkFrameHeight = 0;
    uint16_t* m_pFlatFrame = nullptr;
    int m_iFlatFrameWidth = 0;
    int m_iFlatFrameHeight = 0;

    // ---- Loading, file dialogs, the command line and saving (mainwindow_loading.cpp,
    //      mainwindow_commandline.cpp, mainwindow_save.cpp)
public slots:
    // One image file as a new series (asks for it when path is empty); with forceNewProject a loaded
    // series is reset first, and cancelling that reset cancels the load.
    void loadImage(const QString& filePath = QString(), bool forceNewProject = true);
    void loadImageFromAction(const QString& filePath = QString(), bool forceNewProject = true);
    // A list of files as one series (asks for them when empty): endings that are plainly no images are
    // dropped, the rest checked in parallel; files that are no image are left out with a message.
    void loadExposureLatitude(const QStringList& filePaths = QStringList(), bool forceNewProject = true);
    void loadExposureLatitudeFromAction(const QStringList& filePaths = QStringList(), bool forceNewProject = true);
    void loadExposureLatitudeVecSExp(std::vector<SExp>& requests, bool forceNewProject);
    // Replaces the master image's pixels by a file chosen in a dialog, keeping the series.
    void loadReplaceImageFromAction();
    void saveResultImage(const QString& filePath = QString(), bool sendTo = false);

public:
    // The notice of a refusal in filter plug-in mode, kinds 0..5; other kinds show nothing.
    void showFilterPluginModeInfo(int kind);
    // The per-user dialog memory.
    void setLastDialogValue(const QString& path, const QString& key, bool folderOnly);
    QString getLastDialogValue(const QString& key) const;
    // Whether the options name a results folder; save dialogs remember their folder only without one.
    bool hasResultsFolder() const;
    // Where save dialogs start: the options' results folder, else the dialog memory's last folder, else
    // the home folder (never "/" + a name when nothing was remembered yet).
    QString resultsStartFolder() const;
    // The start folder + "/" + the series' common file name (tr("MyImage") when it has none).
    QString proposedSeriesPath() const;
    void setLastFileFilter(const QString& filter);
    QString getLastFileFilter() const;
    void setLastVideoFileFilter(const QString& filter);
    QString getLastVideoFileFilter() const;
    // The image open dialogs of tool windows.
    QString getOpenImageFileName();
    QString getOpenImageFileNameWithTitle(const QString& title);
    QString getOpenImageFileNameInFolder(const QString& folder, bool useDialogMemory);
    // Reading helpers (model/loading/image_reading.h); the buffer loaders open their own progress.
    FIBITMAP* LoadImageToFiBitmap(const QString& filePath, float* rawPreviewLuminance);
    void getImageFileSize(const QString& path, int* width, int* height);
    int loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth,
                          int* fileHeight, bool progress);
    int loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer);
    FIBITMAP* rotateByExifOrientation(FIBITMAP* bitmap);
    // The image writer with the options window's file-format values; true when a file was written.
    bool saveImageFile(const QString& path, const uint16_t* pixels, int quality, bool fromSeries,
                       const float* preparedFloat, int width, int height, const QString& sourcePath,
                       const SCropData* crop);
    bool saveFloatImageFile(const QString& path, int width, int height, FIBITMAP* bitmap);
    // The file-format options the writer uses, read from the options window's page at each save (the
    // writer's defaults without an options window).
    SFileFormatOptions fileFormatOptions() const;
    // The result save: the written path, empty when nothing was written.
    QString saveResultImageTo(const QString& filePath, bool sendTo);
    // Interprets the arguments of a start (fromCommandLine) or a second start; see mainwindow_commandline.cpp.
    void interpretArguments(const QStringList& arguments, bool fromCommandLine) { InterpretReceivedMessage(arguments, fromCommandLine); }
    // Stands in for the unsaved-changes question (tests): false answers "Abbrechen", true "Nein".
    void setAskToSaveHook(std::function<bool()> hook) { m_AskToSaveHook = std::move(hook); }
    // Resets the project before a load (the reset asks about unsaved changes), then drops the hand-over.
    bool resetProjectForLoad();
    // The name the result save proposes, without ending: the series' common file name with "_quorrel"
    // appended (never a source's own name), a video frame's name, or "MyImage".
    QString resultNameProposal() const;
    // The files the open picture, series or video was read from.
    QStringList openSourcePaths() const;
    // The result save dialog: the name as it will be written (the selected filter's ending added), asked
    // again after an existing file or a source of the open work is named and not confirmed; empty when
    // cancelled.
    QString askResultImagePath(QString* selectedFilter);
    // The hand-over of the last host file.
    const QString& pluginType() const { return m_sPluginType; }
    const QString& sourcePath() const { return m_sSourcePath; }
    const QString& exportPath() const { return m_sExportPath; }
    const QString& exportImage() const { return m_sExportImage; }
    const QString& importPath() const { return m_sImportPath; }
    int welcomeWindowHandled() const { return m_iWelcomeWindowHandled; }

private:
    QString startFolder(int defaultFolderIndex, bool withSourcePath) const;
    void storeDialogPath(int defaultFolderIndex, const QString& chosen);
    void loadFromCommandLine(const QStringList& arguments, bool fromCommandLine);
    void loadHandOverFile(const QString& path, bool fromCommandLine, bool rawDevelopmentGiven);
    // A second start's arguments that came while a long action ran: they wait until it has ended and the
    // window is back in its own event loop, then they are refused (they came during the action) or
    // loaded (they came while a modal window or the start's texture reading was open).
    struct SPendingMessage {
        QStringList arguments;
        bool refused = false;
    };
    QList<SPendingMessage> m_PendingMessages;
    bool m_bPendingScheduled = false;
    static bool messageMustWait();
    void schedulePendingMessages(int delayMs);
    void handlePendingMessages();
    // "Ladevorgang abgelehnt", above the progress window when one is shown.
    void showLoadRefusal();
    // Names the arguments that were not opened, in a box that does not wait for an answer; before the
    // window first shows, the box waits for it.
    void showNotOpened(const QStringList& lines);
    static void ShowAbove(QWidget* box);
    std::vector<QPointer<QWidget>> m_PendingNotOpenedBoxes;
    bool seriesFusion(FIBITMAP* floatBitmap) const;

    QString m_sPluginType;
    QString m_sSourcePath;
    QString m_sImportPath;
    QString m_sExportPath;
    QString m_sExportImage;
    int m_iWelcomeWindowHandled = 0;
    bool m_bAskBeforeReplace = true;
    std::function<bool()> m_AskToSaveHook;
    // ---- end of loading, dialogs, command line and saving
    // Projects, undo points and the hidden-interface mode.
    void openProjectPath(const QString& path, bool example);
    void recoverUndoPoints(const QString& dataFolder);
    QString m_strUndoIconName = QStringLiteral("UndoLaden");
    QString m_strLastProjectError;
    QRect m_HiddenInterfaceGeometry;
    bool m_bHiddenInterfaceMaximized = false;
    bool m_HiddenInterfaceBars[10] = {};
    int m_iHiddenInterfaceZoom = 100;  // the central view's zoom in percent before the interface was hidden
    bool m_bHiddenInterfaceFit = false;
    // ---- Keyboard shortcuts and the image views (mainwindow_compare.cpp)
public:
    // Makes the reader of the shortcut file; the application installs it (the reader lives above the
    // windows). Without one no shortcut is bound.
    using ShortcutSourceFactory = std::function<std::unique_ptr<IShortcutSource>(const QString& path)>;
    static void SetShortcutSourceFactory(ShortcutSourceFactory factory);
    // Program folder + "/settings/shortcuts.ini".
    static QString ShortcutFilePath();
    // Binds the "Menu" keys to the menu actions and the "Other" keys to window-wide shortcuts, then
    // hands the open file to the tool windows. A missing file, group or key binds nothing.
    void createShortCuts();
    // Resets the panorama view, the compare dock and the compare window's controls and aborts an open
    // variants browser; part of the project reset.
    void resetImageViews();
    CSRCompareWindow* compareWindow() const { return m_pSRCompareWindow; }
    HDRAlgorithmBrowser* algorithmBrowser() const { return m_pAlgorithmBrowser; }
    HDRPanoramaView* panoramaWindow() const { return m_pPanoramaWindow; }
    QAction* panoramaViewAction() const { return panoramaViewAct; }
    QShortcut* zoomInShortcut = nullptr;
    QShortcut* zoomOutShortcut = nullptr;
    QShortcut* zoomFitToScreenShortcut = nullptr;
    QShortcut* zoomActualSizeShortcut = nullptr;
    QShortcut* realtimeModeShortcut = nullptr;
    QShortcut* magnifierLockShortcut = nullptr;
public slots:
    // Runs the panorama view modally inside the preset-preview bracket.
    void panoramaView();

    // ---- HDR operator dock and the series host (mainwindow_hdr.cpp)
public:
    // Connects the HDR operator dock's requests and installs the window as the series' host.
    void wireHDROperatorDock();
    // The dock's kernel name and parameter block into the series, after its merge data were reset.
    void updateSeriesOperator();
public slots:
    void operatorUpdated();
    void operatorUpdatedForced();
    // Clears the series' de-ghost maps, recomputes them with the RAW development settings (analyse) or
    // leaves them cleared, and merges again.
    void analyseDeGhosting(bool force);
    void clearDeGhosting(bool force);
    void refreshMergeForced();
    void sendResultImageToImportApplication();

private:
    void mergeAfterOperatorChange(bool force);
    class CMainWindowSeriesHost;
    CMainWindowSeriesHost* m_pSeriesHost = nullptr;  // a child object of the window

    // ---- Tool windows, link settings, exposure and option commands, add-ons (mainwindow_window.cpp,
    //      mainwindow_exposure.cpp, mainwindow_actions.cpp)
public slots:
    // Shows the welcome window, not modal, at most once a run and never after a command-line load.
    void showWelcomeWindow();
    // Runs the usage statistics window (the accessor statistic() keeps the name of the counters).
    void statisticsWindow();
    void about();
    void benchmark();
    void sequencePlayer();
    void properties();
    void resetGfxCalcSettings();
    void infoAddonClicked();
    void menuAddonClicked();
    void importAddonClicked();
    void removeAddonClicked();

public:
    // Reads the installation's link settings file (an ini file without groups): "orderlink3" becomes the
    // order link of the start page, a non-empty "captiontext" the title's caption suffix " - " + text.
    // A missing file leaves both empty.
    void LoadAllLinkIniInformation(const QString& linkFilePath);
    static QString LinkSettingsPath();
    const QString& captionSuffix() const { return m_sCaptionSuffix; }
    const QString& orderLink() const { return m_sOrderLink; }
    // The number of progress stages a synthetic exposure's return to a real one takes: 2 for the
    // development and merge, one more for each RAW development group that runs with it (an alignment
    // with a displacement, rotation or micro-detail step, the exposure optimisation, de-ghosting).
    static int SyntheticExposureStageCount(const SRawDevelopmentSettings& settings);
    // The progress stages the RAW development steps add to a load: one each for an alignment with a
    // displacement, detail or micro-detail step, the exposure optimisation and de-ghosting.
    static int RawDevelopmentStages(const SRawDevelopmentSettings& settings);
    // Appends the active loaded add-ons to the Addons menu, after a separator, in slot order.
    void createAddonMenuEntries();
    // Loads the system texture library once, after the first load.
    void loadSystemTextures();
    bool texturesLoaded() const { return m_bTexturesLoaded; }

    // ---- Add-ons, textures and standard networks (mainwindow_addons.cpp)
    void readAddonDescription(const QString& path, SAddonDescription& record) const;
    // The slot's accepted flag, catalogue name and preset prefix; false and empty outside 0..127.
    bool isAddonLoaded(int index) const;
    QString getAddonPPXml(int index) const;
    QString getAddonPresets(int index) const;
    // The slot itself; an empty record outside 0..127.
    const SAddonDescription& addonSlot(int index) const;
    // The start-up steps: orphaned add-on files go, then the descriptions fill the 128 slots.
    void removeOrphanedAddonFiles();
    void loadAddons();
    // Fills a required texture slot from the add-on, user or program texture folder, then posts the
    // loading progress and lets pending events run.
    void loadTextureFile(const QString& fileName, int slot, int width, int height, int bytesPerPixel, int thumbnailMode,
                         bool eightBit);
    // Walks the system texture library once per run (progress, one timing line when verbose).
    void LoadAllTextures();
    void ensureTexturesLoaded();
    // Whether the first picture load walks the system texture library (on by default). Window tests that
    // draw no texture turn it off: the walk reads hundreds of megabytes.
    static void SetSystemTextureWalk(bool enabled);
    static bool SystemTextureWalk();
    // The standard networks into their slots; the noise-reduction ones of one model folder.
    void LoadAllAIFilter();
    void LoadDenoiseAIFilter(QString modelFolder);
    // The crop's width and height in pixels of the current series at full size.
    void calcCropPixelSize(const SCropData& crop, int* width, int* height) const;

private:
    void countUse(const char* key);
    // Waits for the presets dock's previews, runs the window and renews the previews afterwards (both only
    // in the post-processing view).
    void runWithPresetPreviewsSettled(const std::function<void()>& run);
    // One render of the current stack with its own change test overruled; with presets the presets dock's
    // previews follow and the refresh button goes off.
    void renderForced();
    void renderForcedWithPresets();
    bool exposureDockShown() const;
    // Closes every tool window a project reset must not leave open.
    void closeToolWindows();
    QString m_sCaptionSuffix;
    QString m_sOrderLink;
    bool downloadTimeOver() const;
    QString m_sUpdateText;
    // True once a version file held this product's version: only then can the menu say which is newest.
    bool m_bVersionChecked = false;
    QString m_sNewsText;
    QString m_sForcedNewsText;
    int m_iForcedNewsHours = 24;
    QString m_sVideoManualLink;
    QString m_sNewsletterLink;
    // Helper::ClockMs at the end of construction: the downloads' 2000 ms start here.
    double m_dInitClockMs = 0.0;
    QList<QAction*> m_AddonMenuActions;

    // ---- Video processing, series commands, mask generators and batch launchers (mainwindow_video.cpp,
    //      mainwindow_series.cpp, mainwindow_analysis.cpp, mainwindow_masks.cpp, mainwindow_batch.cpp)
public:
    // Runs the loaded video (m_strVideoFilePath) frame by frame through the current processing into the
    // file path (its extension is replaced by the codec's) and restores master image, preview mode and the
    // enabled window afterwards.
    void ProcessVideo(const QString& path);
    // Cleans block artefacts at level 1..4 (0: none) in place, then flips and mirrors as asked.
    void removeFrameArtefacts(uint16_t* image, int width, int height, bool mirror, bool flip, int level);
    // Re-exposes image by the master exposure's exposure value (nothing at 0.5).
    void reexposeMasterImage(int width, int height, uint16_t* image);
    // Copies the frame into the ring's current slot; false when the slot could not be allocated.
    bool storeFrameInRing(const uint16_t* image, int width, int height);
    // The program-wide frame ring of the video job.
    static CVideoFrameRing& videoFrameRing();
    CVideoDockWidget* videoDock() const { return m_pVideoDock; }
    void setVideoFilePath(const QString& path) { m_strVideoFilePath = path; }
    int videoFirstFrame() const { return m_iVideoFirstFrame; }
    // The once-per-run note on the memory large destinations need: shown when the options allow
    // information boxes and size has more than 3840 x 2160 pixels. True when it was shown.
    bool showVideoMemoryNote(const QSize& size);
    static bool VideoMemoryNoteDue(const QSize& size);

    // The crop rectangle of crop in the series' full size, widened to 500 x 500 where it is smaller:
    // 0 as asked, -9 widened, -2 without crop data or series (then 0, 500, 0, 500). Null outputs skipped.
    int CalcCropRectCoordsFromCropData(const SCropData* crop, qint32* x0, qint32* x1, qint32* y0, qint32* y1);
    void CropExposureSeriesFromCropData(const SCropData* crop);
    // Replaces the crop window's answer for OnImageCrop (tests): true when cancelled.
    using CropChooser = std::function<bool(SCropData& crop)>;
    void setCropChooser(CropChooser chooser) { m_CropChooser = std::move(chooser); }

    // Mean of a 16-bit plane: the 64-bit sum divided by width x height.
    static double calcPlaneMean(const uint16_t* plane, int width, int height);
    // Mean local contrast per brightness, weighted by the detail plane, in [x0, x1) x [y0, y1) sampled at
    // a step growing with the image size; 0 when the scratch buffer cannot be had.
    double calcRegionSharpness(const uint16_t* image, const uint16_t* detail, int width, int height, int x0, int x1,
                               int y0, int y1);

    // Mask generators of the selective painter; -11 when cancelled, else the engine routine's code.
    int createAISkyMask(QWidget* parent, int width, int height, unsigned short* mask);
    int createAIDepthMap(QWidget* parent, int width, int height, unsigned short* mask);
    // Draws gradient preset index (1..88) into mask: mode 0 replace, 1 maximum, 2 minimum.
    void addGradientToMask(int index, unsigned short* mask, int width, int height, int mode);
    HDRBatchWindow* batchWindow() const { return m_pBatchWindow; }
    CSelectivePainter* selectivePainter() const { return m_pSelectivePainter; }
    // The files the last removal of unused images offered to load again, last exposure first.
    const QStringList& unusedReloadList() const { return m_UnusedReloadList; }
    // Replaces the target-file dialog of createExposureSeries (tests).
    using SaveFileChooser = std::function<QString(const QString& proposed)>;
    void setExposureSeriesFileChooser(SaveFileChooser chooser) { m_SeriesFileChooser = std::move(chooser); }

public slots:
    void createExposureSeries(QString path);
    void createExposureSeries() { createExposureSeries(QString()); }
    void removeUnusedExposures();
    void runSeriesAnalysis();
    void invertExposureOrder();
    void skipImages(int n);
    void activateAllExposures();
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void OnImageCrop();
    void batchProcessing();
    void batchProcessingHDR32();
    void exposureSeriesBrowse();

private:
    void processVideoFrameInto(const unsigned char* source, int sourceWidth, int sourceHeight,
                               unsigned char* destination, int destinationWidth, int destinationHeight);
    void runTurnCommand(int command);
    void togglePreviewModeButton();
    void mergeAfterSeriesCommand();
    void runBatchLauncher(int kind);
    bool m_bVideoRingFailed = false;
    CropChooser m_CropChooser;
    SaveFileChooser m_SeriesFileChooser;
    QStringList m_UnusedReloadList;

    // ---- Image stacking (mainwindow_stacking.cpp)
public:
    // The stacking's file dialogs, replaceable (tests): the frames to open, given the dialog title and
    // start folder; and the result's name, given the title, the proposed path, the filter list and the
    // preselected filter (which the chooser may change). Null restores the file dialogs.
    using StackingOpenChooser = std::function<QStringList(const QString& title, const QString& folder)>;
    using StackingSaveChooser = std::function<QString(const QString& title, const QString& proposal,
                                                      const QString& filter, QString* selected)>;
    void setStackingFileChoosers(StackingOpenChooser open, StackingSaveChooser save);
    // Asks for the kind of frames and the frames, checks the sharpness of light frames, averages the
    // frames into one image and saves it in as many formats as the user wants. Returns the path of the
    // last file written (".tif32" as ".tif"); empty when anything was cancelled or nothing was written.
    // Changes neither the project nor the current image.
    QString stackImageSequence();
public slots:
    // Refused in filter plug-in mode; resets a loaded project first, stacks, and offers to load the result.
    void loadAndStackImages();

private:
    // The part of the run after the frames are chosen and sorted: the stack, the mean and the save loop.
    QString stackSortedFrames(const QStringList& frames, int kind, int alignQuality);
    StackingOpenChooser m_StackingOpenChooser;
    StackingSaveChooser m_StackingSaveChooser;

    // ---- Video loading and saving, drag and drop (mainwindow_videofiles.cpp, mainwindow_drop.cpp)
public:
    // How a clip's conversion into an image sequence ended.
    enum ESequenceConversion : int {
        eSEQUENCE_DONE = 0,
        eSEQUENCE_NO_FFMPEG = 1,  // the tool is not there or did not start
        eSEQUENCE_FAILED = 2,     // ffmpeg ended with an error (an unreadable clip, an unwritable folder)
        eSEQUENCE_STOPPED = 3,    // the user pressed Stop
    };
    // Converts the clip with ffmpeg into the numbered images of its sequence folder (extension ".jpg",
    // ".bmp" or ".png") under a progress window with a Stop button; the GUI thread keeps running while
    // ffmpeg works. images receives the names of the folder's images (old ones included), sorted by name.
    ESequenceConversion convertVideoToSequence(const QString& clipPath, const QString& extension,
                                               QStringList& images);
    // Installs the add-on package whose description is at path (nothing for an empty path) and tells the
    // user the outcome; the package takes effect at the next start.
    void importAddon(const QString& path);
    // Stand in for the add-on file dialogs (tests): caption, start folder and filter in, the chosen path
    // out (empty: cancelled).
    using AddonFileChooser =
        std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;
    static void SetAddonFileChooser(AddonFileChooser chooser);
    // Copies one package file during an installation (tests force failures); empty: QFile::copy.
    using AddonFileCopy = std::function<bool(const QString& from, const QString& to)>;
    static void SetAddonFileCopy(AddonFileCopy copy);
    const QStringList& importedAddons() const { return m_lstImportedAddons; }
    // The rich text of the add-on information box.
    QString addonInformationText() const;
    const QStringList& removedAddons() const { return m_lstRemovedAddons; }
    // The sequence conversion's opening warning shows again, as at the start of the program (tests).
    static void ResetSequenceWarning();

public slots:
    // Opens a clip as the source of a video job: its first frame becomes a one-image series and the video
    // dock is reset to the clip and shown. Asks for the clip when filePath is empty; with forceNewProject a
    // loaded series is reset first, and cancelling that reset cancels the load.
    void loadVideo(const QString& filePath = QString(), bool forceNewProject = true);
    // Turns a chosen clip into an image sequence beside it and loads every n-th image as a series.
    void loadVideoExposureLatitudeFromAction(bool forceNewProject = true);
    // Asks where the processed video goes (unless filePath is given) and runs the video job into it.
    void saveVideo(const QString& filePath);

    // ---- Saving masks, depth maps, textures and composing images; printing and copying the result
    //      (mainwindow_masks.cpp, mainwindow_print.cpp)
public:
    // Stands in for the save dialogs of the depth map, masks, textures and composing images (tests): the
    // caption, the proposed path, the filter list and the preselected filter in, the chosen path out.
    using ImageSaveChooser = std::function<QString(const QString& caption, const QString& proposed,
                                                   const QString& filters, const QString& selected)>;
    static void SetImageSaveChooser(ImageSaveChooser chooser);
    // Writes the current series' depth map as grey (its green channel in all three channels) to a file
    // the user picks; does nothing without a series or a depth map.
    void saveDepthMap();
    // Writes a 16-bit grey mask (width x height, stays the caller's) as grey RGB to a file the user picks.
    void saveMask(int width, int height, const uint16_t* mask);
    // Writes the user texture of slot 800..863, widened to 16 bits, to path (asked for when empty):
    // 0 done (also when nothing could be written), -8 no path chosen, -10 not a user-texture slot.
    int saveTextureImage(QString path, int slot);

    // ---- User textures and the texture database (mainwindow_textures.cpp). Slots are 800..863, the
    //      places 0..63 of the user texture set; results 0 done, -8 no path, -10 not a user slot.
    bool userTextureExists(int slot) const;
    int removeUserTexture(int slot);
    void removeAllUserTextures();
    // Loads the slot's texture file (required, 1024 x 1024, 8-bit, thumbnail mode 1); other slots are
    // ignored.
    void loadUserTexture(int slot);
    // Frees slots 800..863 and loads them again from their files.
    void reloadUserTextures();
    QString getSaveTextureDatabaseFileName();
    QString getOpenTextureDatabaseFileName();
    // Asks for the path when it is empty (-8 when still empty), appends ".tdb" unless present, then writes
    // or reads the database.
    int saveTextureDatabaseFile(QString path);
    int loadTextureDatabaseFile(QString path);
    // 0 written, -8 empty path, -1 the file could not be written.
    int writeTextureDatabase(const QString& path);
    // 0 read and the set replaced and reloaded, -8 empty path, -1 unreadable or malformed (the set stays).
    int readTextureDatabase(const QString& path);
    // Stands in for the two texture database dialogs (tests): save or open, caption, proposed path and
    // filter in, the chosen path out.
    using TextureDatabaseChooser =
        std::function<QString(bool save, const QString& caption, const QString& proposed, const QString& filter)>;
    static void SetTextureDatabaseChooser(TextureDatabaseChooser chooser);
    // Makes the photo at path (asked for when empty) a seamless 1024 x 1024 user texture of slot 800..863
    // after asking for the edge method, the structure size and the brightness step: 0 made, stored and
    // loaded; -1 the photo cannot be read or rescaled, or the texture cannot be written (the old one
    // stays); -2 no memory; -8 no path; -10 not a user slot; -11 cancelled.
    int createTileableTexture(QString path, int slot);
    // The names the selective painter's texture selector uses for the maker and the database pair.
    int createUserTextureFromImage(const QString& path, int slot) { return createTileableTexture(path, slot); }
    int saveTextureDatabase(const QString& path) { return saveTextureDatabaseFile(path); }
    int loadTextureDatabase(const QString& path) { return loadTextureDatabaseFile(path); }
    // Stencils the last "StencilCopy" run placed (tests).
    int lastTileableStencils() const { return m_iLastTileableStencils; }
    // Writes the selective painter's composing image (16-bit RGB) to path (asked for when empty) after
    // the once-per-run warning: 0 done, -8 no path chosen, -99 the warning was refused.
    int saveComposingImage(QString path, const uint16_t* pixels, int width, int height);
    // The composing-image warning shows again, as at the start of the program (tests).
    static void ResetComposingWarning();
    // Stands in for the print dialog (tests): gets the prepared printer, true when the print is accepted.
    using PrintDialogRunner = std::function<bool(QPrinter& printer)>;
    static void SetPrintDialogRunner(PrintDialogRunner runner);
public slots:
    // Prints the full-size result on one page: 90 % of the largest aspect-correct size, centred.
    void printResultImage();
    // Puts the picture the central view shows on the clipboard.
    void clipboardResultImage();

private:
    // The common save dialog: start folder (dialog memory, replaced by the results folder and, with
    // withSourcePath, by the host's source folder), the proposal start folder + "/" + name; the chosen
    // folder is remembered while no results folder is set. Empty when cancelled.
    QString askImageSavePath(const QString& caption, const QString& name, const QString& selected,
                             bool withSourcePath);
    // The depth map's and the mask's write: grey RGB under their own progress.
    void saveGreyPicture(const QString& path, int width, int height, const QString& source,
                         const std::function<uint16_t(int64_t pixel)>& grey, const char* text, const char* title);

    // ---- Web animation and its movie (mainwindow_webanimation.cpp)
public:
    // Stand in for the web animation's folder dialog and the movie's file dialog (tests): the dialog
    // title and the start folder or proposed path in, the chosen folder or file out (empty: cancelled).
    // Null restores the dialogs.
    using WebAnimationChooser = std::function<QString(const QString& title, const QString& start)>;
    void setWebAnimationChoosers(WebAnimationChooser folder, WebAnimationChooser movie);

private:
    // The wipe's "before" (the merged series image) and "after" (what the result save writes), both
    // width x height; false without a series.
    bool webAnimationSources(const uint16_t*& merged, const uint16_t*& result, int& width, int& height) const;
    WebAnimationChooser m_WebAnimFolderChooser;
    WebAnimationChooser m_WebAnimMovieChooser;

    // ---- Sending the result to external editors, sibling applications and the host; exposure-series
    //      export (mainwindow_send.cpp)
public:
    // Starts program detached with the arguments, each one whole (no shell sees them), without a working
    // folder of its own. Nothing starts unless program is an executable file; true when it started.
    bool startExternalProgram(const QString& program, const QStringList& arguments);
    // Writes the result for a receiving program and starts it with the written file as its only argument:
    // into the export folder (emptied of earlier "*.ti*" and "*.jp*" files) or, with useOriginalPath, next
    // to the source image with the options' prefix and suffix and a time stamp when the name is taken. In
    // filter plug-in mode the result goes to the host's export file and the window closes instead; a
    // failed write keeps it open and says so. format: ".tif", ".jpg", ".tiff" or ".tif32" (written as
    // ".tif"). Returns the written path; empty when nothing was written (then nothing is started).
    QString saveResultImageAndSendTo(const QString& externalEditor, bool useOriginalPath, const QString& format);
    // "Export/" in the per-user folder, made with mode 0700 when missing; empty when it is a symbolic link,
    // not a folder, another user's, or cannot be made.
    QString exportFolder() const;
    // The current local date and time of the send's time stamp; replaceable (tests), null restores it.
    using DateTimeSource = std::function<QDateTime()>;
    static void SetSendDateTimeSource(DateTimeSource source);

    // The sibling applications of the product family found at start, in offer order: their display names
    // and program files. Rebuilt from the family folder's registration files.
    void LoadAllProductSeriesIniInformation();
    const QStringList& productNames() const { return m_lProductNames; }
    const QStringList& productApplications() const { return m_lProductApplications; }
    GUI::CComboBox* siblingComboBox() const { return selectedBrimvaleComboBox; }
    // The remembered sibling of "selectedexternal.ini" made current in the combo box, and stored back.
    void loadSelectedExternal();
    void saveSelectedExternal();

    // Writes one exposure as an RGBA layer file: ".tif" 8 bits, ".tiff" 16 bits per channel (any letter
    // case); alpha is the exposure's merge weight plus its de-ghost value, fully opaque for index 0.
    // False when nothing was written (another ending, no memory, a write failure; the last two posted).
    bool exportExposureImage(const QString& path, const uint16_t* rgb, const uint16_t* weights,
                             const int16_t* deghost, int width, int height, int index);
    // Stands in for the export dialog of exportExposureSeries (tests): proposed path in, chosen path out.
    void setExposureExportChooser(SaveFileChooser chooser) { m_ExposureExportChooser = std::move(chooser); }

public slots:
    void sendResultImageTo();
    void sendResultImageToAction();
    void sendResultImageToNo1() { sendResultImageToSlot(0, false); }
    void sendResultImageToNo2() { sendResultImageToSlot(1, false); }
    void sendResultImageToNo3() { sendResultImageToSlot(2, false); }
    void sendResultImageToNo4() { sendResultImageToSlot(3, false); }
    void sendResultImageToNo5() { sendResultImageToSlot(4, false); }
    void sendResultImageToNo6() { sendResultImageToSlot(5, false); }
    void sendResultImageToNo7() { sendResultImageToSlot(6, false); }
    void sendResultImageToNo8() { sendResultImageToSlot(7, false); }
    void sendResultImageToNo9() { sendResultImageToSlot(8, false); }
    void sendResultImageToNo10() { sendResultImageToSlot(9, false); }
    void sendResultImageToNo11() { sendResultImageToSlot(10, false); }
    void sendResultImageToNo12() { sendResultImageToSlot(11, false); }
    void sendResultImageToNo1Action() { sendResultImageToSlot(0, true); }
    void sendResultImageToNo2Action() { sendResultImageToSlot(1, true); }
    void sendResultImageToNo3Action() { sendResultImageToSlot(2, true); }
    void sendResultImageToNo4Action() { sendResultImageToSlot(3, true); }
    void sendResultImageToNo5Action() { sendResultImageToSlot(4, true); }
    void sendResultImageToNo6Action() { sendResultImageToSlot(5, true); }
    void sendResultImageToNo7Action() { sendResultImageToSlot(6, true); }
    void sendResultImageToNo8Action() { sendResultImageToSlot(7, true); }
    void sendResultImageToNo9Action() { sendResultImageToSlot(8, true); }
    void sendResultImageToNo10Action() { sendResultImageToSlot(9, true); }
    void sendResultImageToNo11Action() { sendResultImageToSlot(10, true); }
    void sendResultImageToNo12Action() { sendResultImageToSlot(11, true); }
    void sendResultImageToBrimvale();
    void SelectedBrimvaleComboBoxChanged(int index);
    // Every exposure of the series as a layer file "<stem>_NN.<ending>", then all of them in the selected
    // editor. An empty path asks for one.
    void exportExposureSeries(QString path);
    void exportExposureSeries() { exportExposureSeries(QString()); }

private:
    // Selects editor slot, then sends; guarded refuses in filter plug-in mode with its notice.
    void sendResultImageToSlot(int slot, bool guarded);
    void showExampleExportRefusal();
    QStringList m_lProductNames;
    QStringList m_lProductApplications;
    SaveFileChooser m_ExposureExportChooser;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString getOpenVideoFileName(const QString& title);
    // A modal warning box titled "Warnung" with one "Ok" button.
    void showVideoWarning(const QString& text);
    static bool s_bSequenceWarningPending;

    // ---- Panel sections' calls into the window (mainwindow_panel.cpp)
public:
    // The gallery of the geometry presets and the texture selector (list filters and geometry tools).
    HDRGradientWindow* gradientWindow() const { return m_pGradientWindow; }
    CTextureSelector* textureSelector() const { return m_pTextureSelector; }
    // Loupe, focus peaking and web animation area.
    // Writes the focus mask (w x h 16-bit RGB) to a file the user picks; nothing without a buffer, a
    // positive size or a chosen name. True when a file was written.
    bool saveFocusPeakingMask(int width, int height, const uint16_t* rgb48);
    // Stands in for the mask's file dialog (tests): proposed path and filter list in, the chosen path out.
    using FocusMaskFileChooser = std::function<QString(const QString& proposed, const QString& filters)>;
    static void SetFocusMaskFileChooser(FocusMaskFileChooser chooser);
    // The web animation of the current image as JPEG frames with a page, or as a video; quality 1..100.
    void exportWebAnimation(int quality, const QString& author, const QString& title);
    void exportWebAnimationVideo(int quality, const QString& author, const QString& title);
    // Information assistant, tool launchers and send-to.
    CColorModule* colorModule() const { return m_pColorModule; }
    CStencilPainter* stencilPainter() const { return m_pStencilPainter; }
    // Switches the preview mode through the view's button; the window renders at the other size.
    void togglePreviewModeFromPanel();
    // The picture currentImageBuffer gives, with the size it really holds: the series picture, or the
    // render's working buffer at its own size (which differs from the series' while no render ran at it).
    uint16_t* shownImageBuffer(int& width, int& height) const;
    // Runs the RAW adjust window; an applied window in video mode re-processes the series.
    void rawModule();
    // The save dialog's filter list: the 8- and 16-bit formats, and the 32-bit ones while a bracket is
    // loaded.
    QString saveImageFilter() const;
    // The dialog's answer as the writer reads it: the selected filter's ending for a name without one,
    // ".tif32" for ".tif" under the 32-bit TIFF filter.
    static QString savePathForFilter(const QString& path, const QString& filter);
    // The RAW development options window (development, alignment, de-ghosting) from the Edit menu.
    void rawDevelopmentOptions();
    // Aligns the loaded bracket as the RAW development options now ask and merges it again; a choice
    // without a search leaves the frames where they are until the next load.
    void alignLoadedSeries();
    // Develops the series again with the RAW adjust values (progress stage 22) and re-processes it;
    // nothing without a series.
    void applyRawDevelopment(const SRawModuleData& values);

};

// The one main window; null before its constructor runs and after its destructor.
extern HDRMainWindow* g_pMainWindow;
