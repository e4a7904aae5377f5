#pragma once
// The batch window: the user names a source folder, the window groups its images into exposure series
// with previews, the user corrects the grouping, checks the series to process and chooses format, HDR
// operator, preset and optimisation, and the run merges, finishes and saves every checked series
// unattended. The same window browses a folder (browser mode) and opens one series as a project.
// The scan, previews, list edits and the run live in batch_scan.cpp, batch_previews.cpp, batch_edit.cpp
// and batch_run.cpp.
#include <QMutex>
#include <QRecursiveMutex>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "gui/kit/dialogs.h"
#include "model/loading/image_decoder.h"
#include "model/series.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class CExposureBatch;
class CPostProcessing;
class HDRBatchExposureWidget;
class QPlainTextEdit;
class HDRBatchProcessThread;
class HDRExposureLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRProgressThread;
struct SBatchRunRecord;
namespace GUI {
class CComboBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

// Loads one file of the scan on a thread of its own: a size check first (pictures beyond the program's
// limit are never decoded), then the decode within the scan's pixel budget, then the EXIF rotation.
class HDRBatchLoadThread : public QThread {
    Q_OBJECT
public:
    HDRBatchLoadThread(const QString& path, CPixelBudget* budget) : m_strFile(path), m_pBudget(budget) {}
    ~HDRBatchLoadThread() override;

    QString m_strFile;
    FIBITMAP* m_pBitmap = nullptr;
    uint64_t m_iHeldBytes = 0;  // what the bitmap holds of the budget
    float m_fExposureValue = -1.0f;
    QString m_strDropReason;  // why no bitmap came, for the log
    bool m_bHandled = false;  // its picture has been sorted into the series

protected:
    void run() override;

private:
    CPixelBudget* m_pBudget;
};

// Announces the list indices of a previews pass; the previews are rendered on the GUI thread.
class HDRBatchPreviewsThread : public QThread {
    Q_OBJECT
public:
    explicit HDRBatchPreviewsThread(quint32 count) : m_uiCount(count) {}
    quint32 m_uiCount;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 index);

protected:
    void run() override;
};

class HDRBatchWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operators, HDRPresetsDockWidget* presets);
    ~HDRBatchWindow() override;

    // 0 batch processing, 1 the image data browser.
    void setBrowserMode(int mode);
    int browserMode() const { return m_iBrowserMode; }
    // 1: the results are 32-bit HDR images.
    void setHDR32Mode(int mode);
    int hdr32Mode() const { return m_bHDR32Mode ? 1 : 0; }

    void adjustSeriesAreaHeight();
    void updateModeWidgets();
    void fillFormatComboBox();
    int readBatchSaveFormat() const;
    void writeBatchSaveFormat(int index);
    static QString batchSaveFormatPath();
    // The format list of a mode: (text key, extension).
    static const std::vector<std::pair<const char*, const char*>>& formatList(bool hdr32);

    // Series list.
    HDRBatchExposureWidget* addBatchExposure(CExposureBatch* exposure);
    void clearBatchExposures();
    void connectBatchExposure(HDRBatchExposureWidget* widget);
    const std::vector<HDRBatchExposureWidget*>& batchExposures() const { return m_vBatchExposures; }
    int nonEmptyEntries() const;

    // Scan.
    void scanSourceFolder();
    bool startLoadThreads();
    void stopLoadThreads();
    bool scanning() const { return m_bScanning; }
    // Size filter code of the scan (1: every picture).
    int m_iSizeFilter = 1;
    // Pixel memory the loads of one scan may hold at once (0: three quarters of what the system has).
    uint64_t m_iPixelBudgetBytes = 0;
    static bool PassesSizeFilter(int code, int width, int height);
    static bool HasImageExtension(const QString& path);
    // Sorts paths descending, letter case ignored, and keeps those with an image extension.
    static QStringList ImageFilesInOrder(QStringList paths);
    // Files dropped by the last scan with their reasons, one line each.
    const QStringList& droppedFiles() const { return m_DroppedFiles; }
    // What the window says under its status line: after a scan, the series among which the pictures of
    // one scene were shared and the files left out; after a run, the sources that failed. Empty when
    // there is nothing to say.
    QString reportText() const;

    // Previews.
    void refreshPreviews(int first, int second, bool recalculate);
    void stopPreviewsThread();
    bool previewsDone() const { return m_bPreviewsDone; }
    CPostProcessing* currentPreset() const;

    // Run.
    void startBatch();
    // The run record of the list as it stands (GUI thread).
    SBatchRunRecord makeRunRecord();
    HDRBatchProcessThread* processThread() const { return m_pProcessThread; }
    bool startRequested() const { return m_bStartRequested; }

    // What the user picked for the main window to load after the window closed.
    VecSExp m_VecSExp;
    QStringList m_FileList;

    // Controls (read by the tests and the English walk).
    GUI::CLineEdit* m_pSourceLineEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    QGroupBox* m_pSourceGroupBox = nullptr;
    QGroupBox* m_pOutputGroupBox = nullptr;
    GUI::CLineEdit* m_pTargetLineEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QLabel* m_pPPPresetLabel = nullptr;
    GUI::CComboBox* m_pPPPresetComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    QGroupBox* m_pSeriesGroupBox = nullptr;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicButton = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    // Below the status line: the scan's and the run's report, four lines high and scrolled, hidden while
    // empty; the series area gives up its height, so the window keeps its size.
    QPlainTextEdit* m_pReportView = nullptr;
    int m_iReportRoom = 0;
    QProgressBar* m_pProgressBar = nullptr;
    GUI::CPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

    // The RAW development options window this window shows (prepare) and hears closing.
    void setRawDevelopmentWindow(HDRRAWDevelopmentWindow* window);

public slots:
    void done(int result) override;
    void reject() override;
    void prepare();
    void rawDevelopmentClosed();
    void selectSource();
    void selectTarget();
    void defaultClicked();
    void cancelClicked();
    void pathChanged(const QString& text);
    void recursiveClicked();
    void matchModeSelected(int index);
    void extensionSelected(int index);
    void sizeSelected(int index);
    void reloadClicked();
    void loadThreadFinished();
    void calculatePreview(quint32 index);
    void previewsThreadFinished();
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void disableBatchExposure(quint32 index);
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* label);
    void contextMenuCutExposure(HDRExposureLabel* label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* label);
    void startClicked();
    void batchProcessFinished();
    void progressCancelRequested();
    void formatComboBoxIndexChanged(int index);
    void operatorSelected(int index);
    void presetSelected(int index);
    void panoramaModeClicked();
    void optimizerModeClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void rescan();
    void selectFolder(GUI::CLineEdit* edit, const QString& title, bool source);
    int indexOf(QObject* widget) const;
    void clearCut();
    void handleLoadedExposure(HDRBatchLoadThread* thread);
    // Sorts the pictures of the wave that has just ended into the series, in file-list order.
    void handleFinishedWave();
    void dropFile(const QString& path, const QString& reason);
    // The scan's report from the split scenes and the dropped files.
    void showScanReport();
    void setReport(const QString& text);

    HDROperatorDockWidget* m_pHDROperatorDock;
    HDRPresetsDockWidget* m_pPresetsDock;
    std::vector<HDRBatchExposureWidget*> m_vBatchExposures;
    QString m_strSeriesTitle;
    QRecursiveMutex m_Mutex;
    int m_iBrowserMode = 0;
    bool m_bHDR32Mode = false;
    bool m_bRecalculateHDR = true;
    int m_iPreviewFirst = -1;
    int m_iPreviewSecond = -1;
    bool m_bScanning = false;
    bool m_bPreviewsDone = false;
    bool m_bStartRequested = false;
    bool m_bStopRequested = false;
    bool m_bFormatConnected = false;
    bool m_bOwnsMagnifier = false;
    QString m_strSourcePath;
    std::vector<HDRBatchLoadThread*> m_vLoadThreads;
    std::unique_ptr<CPixelBudget> m_pBudget;
    int m_iLoadsFinished = 0;
    int m_iLoadsRunning = 0;
    QStringList m_DroppedFiles;
    // Series that share the pictures of one scene: one of them could not take a picture that
    // resembled it (it already held a frame of that exposure), so the picture started a series of its own.
    std::vector<std::pair<HDRBatchExposureWidget*, HDRBatchExposureWidget*>> m_SplitScenes;
    HDRProgressThread* m_pProgress = nullptr;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    quint64 m_iPreviewPass = 0;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedVerbose = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedTonemappingMultiple = 0;
    bool m_bSavedPreviewMode = false;
    QString m_strSavedInfoText;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    QString m_strRawDevelopmentInfoText;
};
