#pragma once
// The central image view in its least form: the one way a picture reaches the centre of the main window
// (setPreviewPixmap), and the refresh button of its toolbar that lights up when real-time rendering is
// off and something changed. The image preview issue adds zoom, panning and overlays.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QToolBar;
class QAction;

class HDRImagePreview : public QWidget {
    Q_OBJECT
public:
    HDRImagePreview(QWidget* parent, QToolBar* toolBar);

    void setPreviewPixmap(const QPixmap& pixmap);
    const QPixmap& previewPixmap() const { return m_Pixmap; }
    // How many pictures were handed over so far.
    int pixmapUpdates() const { return m_iPixmapUpdates; }

    void setRefreshEnabled(bool enabled);
    bool isRefreshEnabled() const;
    void setRefreshLock(bool locked) { m_bRefreshLock = locked; }
    void actualSizeClicked() {}

    QAction* refreshAction() const { return m_pRefreshAct; }
    QAction* previewModeAction() const { return m_pPreviewModeAct; }
    QAction* realTimeAction() const { return m_pRealTimeAct; }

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

private:
    QLabel* m_pLabel;
    QPixmap m_Pixmap;
    QAction* m_pRefreshAct;
    QAction* m_pPreviewModeAct;
    QAction* m_pRealTimeAct;
    int m_iPixmapUpdates = 0;
    bool m_bRefreshLock = false;
};
