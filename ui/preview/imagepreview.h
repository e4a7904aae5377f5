#pragma once
// The central image view of the main window. It shows one finished pixmap at a time (setPreviewPixmap is
// the only way a picture gets here), zooms it between 5 % and the screen class's maximum, fits it to the
// view, pans it while a mouse button is held and carries the controls that steer rendering: preview
// mode, real-time mode, refresh, display quality and the zoom controls. Below the picture a status bar
// reads out the pixel under the pointer. Tool windows that borrow the view bracket their use with
// saveViewState / restoreViewState.
//
// The zoom Z is the slider's value in percent. The view sets the slider silently; only a user change on
// the slider arrives in sliderValueUpdated. Every zoom ends in resizeLabel, which sizes the label to
// trunc(pixmap size x Z / 100) and keeps or centres the relative scroll position.
#include <QPixmap>
#include <QRgb>
#include <QString>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QToolBar;
class HDRSlider;
class _QScrollArea;
class _QPreviewLabel;

namespace GUI {
class CPushButton;
}

class HDRImagePreview : public QWidget {
    Q_OBJECT
public:
    // The controls go into toolBar when one is given, else into a row above the picture; rowWithToolBar
    // adds the (empty) row even when a toolbar is given.
    HDRImagePreview(QWidget* parent, QToolBar* toolBar, bool rowWithToolBar = false);
    ~HDRImagePreview() override;

    void setPreviewPixmap(const QPixmap& pixmap);
    const QPixmap& previewPixmap() const { return m_Pixmap; }
    // How many pictures were handed over so far.
    int pixmapUpdates() const { return m_iPixmapUpdates; }
    void clearPreview();

    // Records a change in the main window (unsaved work, change counter, title) when changed is true,
    // then lights or darkens the refresh button unless the one-shot lock is set; clears the lock.
    void setRefreshEnabled(bool changed);
    bool isRefreshEnabled() const;
    void setRefreshLock(bool locked) { m_bRefreshLock = locked; }
    void hidePreviewModeButton();
    void resetControls();
    void updateModeIcons();
    void updateFrameColor(bool bAmbient);
    bool ambient() const { return m_bAmbient; }

    void fitToScreenAndCheck();
    void fitToScreenOnChange(bool shown);
    bool histogramShown() const { return m_bHistogramView; }

    void saveViewState();
    void restoreViewState();

    void setAnimationText(const QString& text) { m_strAnimationText = text; }
    const QString& animationText() const { return m_strAnimationText; }
    void setRadiusText(const QString& text) { m_strRadiusText = text; }
    const QString& radiusText() const { return m_strRadiusText; }

    int zoom() const;
    void setZoom(int percent);
    HDRSlider* zoomSlider() const { return m_pZoomSlider; }
    _QScrollArea* scrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* label() const { return m_pLabel; }
    QWidget* statusBar() const { return m_pStatusBar; }
    GUI::CPushButton* previewModeButton() const { return m_pPreviewMode; }
    GUI::CPushButton* realTimeButton() const { return m_pRealtimeMode; }
    GUI::CPushButton* refreshButton() const { return m_pRefresh; }
    GUI::CPushButton* displayQualityButton() const { return m_pDisplayQuality; }
    GUI::CPushButton* actualSizeButton() const { return m_pZoom1to1; }
    GUI::CPushButton* fitButton() const { return m_pZoomFit; }
    QAction* previewModeAction() const { return m_pPreviewModeAction; }
    // The status bar's labels: file, shooting data, position caption, coordinates, red, green, blue and
    // the colour swatch.
    enum EStatusLabel { eFILE, eSHOOTING, eCAPTION, eCOORDINATES, eRED, eGREEN, eBLUE, eSWATCH, eLABELS };
    QLabel* statusLabel(EStatusLabel which) const { return m_pStatus[which]; }

signals:
    void refreshClicked();
    void previewModeToggled(bool enabled);
    void realTimeModeToggled(bool enabled);
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void drawQuit();

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void sliderValueUpdated();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel() { resizeLabel(true); }
    void OnSwapImage(bool bSource);
    void updateDisplayQuality();
    void realTimeModeClicked();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();

private slots:
    void ownPreviewModeToggled(bool enabled);
    void ownRealTimeModeToggled(bool enabled);

private:
    // Sets the zoom slider without changing whether the view fits the picture to the window.
    void setZoomValue(int percent);
    GUI::CPushButton* makeButton(const char* icon, const char* tooltip, bool checkable);
    void buildStatusBar();
    // The radar of the post-processing dock follows pixmap pixel pos of the current series.
    void moveRadar(const QPoint& pos);

    GUI::CPushButton* m_pPreviewMode = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    GUI::CPushButton* m_pRealtimeMode = nullptr;
    GUI::CPushButton* m_pRefresh = nullptr;
    bool m_bRefreshLock = false;
    unsigned char m_FrameColor[3] = {46, 46, 46};
    GUI::CPushButton* m_pDisplayQuality = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    HDRSlider* m_pZoomSlider = nullptr;
    GUI::CPushButton* m_pZoom1to1 = nullptr;
    GUI::CPushButton* m_pZoomFit = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pLabel = nullptr;
    int m_iPixmapWidth = -1;
    int m_iPixmapHeight = -1;
    QWidget* m_pStatusBar = nullptr;
    QLabel* m_pStatus[eLABELS] = {};
    bool m_bHistogramView = false;
    bool m_bAmbient = false;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;
    bool m_bSavedFit = false;
    QString m_strAnimationText;
    QString m_strRadiusText;
    QPixmap m_Pixmap;
    int m_iPixmapUpdates = 0;
};

// The one central view and its picture label; null before the view exists and after it is gone.
extern HDRImagePreview* g_pImagePreview;
extern _QPreviewLabel* g_pPreviewLabel;
