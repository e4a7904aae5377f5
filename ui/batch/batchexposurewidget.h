#pragma once
// One series of the batch list: a checkable group box with a row of exposure thumbnails, the series
// preview rendered with the chosen preset, a title made from the file names and a context menu of the
// list edits. The widget owns its CExposureSeries until the series is released. Hovering a thumbnail
// shows an enlarged copy in the magnifier the batch window shares. GUI thread.
#include <QGroupBox>
#include <QPixmap>
#include <vector>

#include "model/series.h"
#include "ui/exposure/exposurelabel.h"

class QAction;
class QLabel;
class CExposureBatch;
class CPostProcessing;
class HDROperatorDockWidget;

// A thumbnail that draws its pixmap fitted and centred inside a one-pixel margin.
class _HDRExposureLabel : public HDRExposureLabel {
    Q_OBJECT
public:
    using HDRExposureLabel::HDRExposureLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The series preview; a double click asks for the series to be opened as a project.
class HDRPreviewLabel : public _HDRExposureLabel {
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox {
    Q_OBJECT
public:
    // browserMode: the window browses a folder (no check box, no removal entries). operators: the HDR
    // operator dock whose operator merges the series (none: the series' own).
    explicit HDRBatchExposureWidget(int browserMode, HDROperatorDockWidget* operators = nullptr);
    ~HDRBatchExposureWidget() override;

    // Adds the exposure to the series; false when the series refused it (it stays the caller's).
    bool addExposure(CExposureBatch* exposure);
    // Refreshes thumbnails, merged image and title.
    void updateExposures(bool force);
    void updateTitle();
    // The sender when it is a used thumbnail or the preview label, else none.
    HDRExposureLabel* findLabel(QObject* object) const;
    // How well the exposure fits this series (0 without a series).
    float similarity(CExposureBatch* exposure) const;

    // Previews: merge again with the dock's operator and/or render the preset over the merged image.
    void updatePreview(bool recalculate, CPostProcessing* preset);
    bool renderPreview(CPostProcessing* preset);
    void recalculateHDR();

    // List edits: takes exposure of the label out of the series (deleted with remove; else returned).
    CExposure* takeExposure(HDRExposureLabel* label, bool remove);
    void releaseSeries();
    void collectFiles();

    CExposureSeries* series() const { return m_pSeries; }
    int exposureCount() const { return m_pSeries != nullptr ? m_pSeries->Count() : 0; }
    _HDRExposureLabel* exposureLabel(int index) const { return m_vExposureLabels[size_t(index)]; }
    HDRPreviewLabel* previewLabel() const { return m_pPreviewLabel; }
    // How many times the preview was rendered with a preset and merged again (for the window's checks).
    int renderCount() const { return m_iRenders; }
    int mergeCount() const { return m_iMerges; }
    // The context menu's actions as the menu would enable them now for the label under the mouse.
    QList<QAction*> contextActions(HDRExposureLabel* underMouse);

    VecSExp m_vSExp;
    bool m_bContextEnabled = false;
    HDRExposureLabel* m_pContextLabel = nullptr;
    bool m_bBrowserMode = false;

    QAction* m_pOpenAsProjectAct = nullptr;
    QAction* m_pDeactivateSeriesAct = nullptr;
    QAction* m_pRemoveSeriesAct = nullptr;
    QAction* m_pNewSeriesAct = nullptr;
    QAction* m_pCutImageAct = nullptr;
    QAction* m_pPasteImageAct = nullptr;
    QAction* m_pRemoveImageAct = nullptr;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* label);
    void cutExposure(HDRExposureLabel* label);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* label);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refreshThumbnails();
    void showMergedImage();

    std::vector<_HDRExposureLabel*> m_vExposureLabels;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pSeries = nullptr;
    HDROperatorDockWidget* m_pOperators = nullptr;
    int m_iRenders = 0;
    int m_iMerges = 0;
};

// State the series widgets and the batch window share.
extern QLabel* g_pMagnifierLabel;
extern HDRExposureLabel* g_pMagnifiedLabel;
extern bool g_bBatchContextMenuOpen;
extern HDRBatchExposureWidget* g_pCutBatchExposure;
extern HDRExposureLabel* g_pCutExposureLabel;
extern int g_iBatchMatchMode;
extern int g_iBatchPresetIndex;

// Hides the magnifier and forgets the magnified label.
void HideBatchMagnifier();
// The magnifier's size for a pixmap: 1.3 times (1.6 times on a large screen) per side.
QSize BatchMagnifierSize(const QSize& pixmap, bool largeScreen);
