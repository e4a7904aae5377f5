#pragma once
// The two operator lists of the post-processing dock. The tone-mapping list offers its items through a
// context menu with the one entry "hinzufügen"; the post-processing list adds the type filter entries,
// whose icons show the state of the dock's type filter buttons. The lists never change their items;
// the dock's filters only hide and show them.
#include <QListWidget>

class HDRPostProcessingDockWidget;
class QAction;
class QMenu;

class HDRTonemappingListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent = nullptr);

    // The entries the context menu shows for the recorded context item; empty: no menu opens.
    virtual void fillContextMenu(QMenu& menu);

    QAction* m_pAddAct = nullptr;
    // The item under the cursor when the menu was last asked for; null over an empty place.
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void contextItemAdd(QListWidgetItem* item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget {
    Q_OBJECT
public:
    // dock: the menu reads its type filter buttons.
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock);

    // Opens over items and empty places alike: "hinzufügen" (only over an item), all and none, then the
    // eight type entries, each with its "Active" or "InActive" icon. Never a panorama entry.
    void fillContextMenu(QMenu& menu) override;

    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterAIAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;
    HDRPostProcessingDockWidget* m_pDock = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterAI();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;
};
