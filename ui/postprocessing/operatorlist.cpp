/*
 * Fills the context menus of the two operator lists and turns the chosen entry into a signal. A
 * right click records the item under the cursor, builds a temporary menu through the virtual
 * fillContextMenu and runs it; the chosen action then arrives in contextClick, which identifies it
 * by sender(). The actions are created once in the constructors and belong to the list, while the
 * menu exists for one click only. The post-processing list overrides both virtual methods and
 * reads the dock's filter buttons afresh whenever its menu opens.
 */
#include "ui/postprocessing/operatorlist.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPushButton>

#include "ui/postprocessing/postprocessingdock.h"

namespace {

// A name the icon theme lacks gives an empty icon, so the entry then shows its text alone.
QIcon operatorListIcon(const char* name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

}  // namespace

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(operatorListIcon("KontextMenuTMadd"), tr("hinzufügen"), this);
    // contextClick is virtual, so this connection also reaches the override when the object is a
    // post-processing list; that class need not connect the add action again.
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

void HDRTonemappingListWidget::fillContextMenu(QMenu& menu)
{
    if (m_pContextItem != nullptr) menu.addAction(m_pAddAct);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Recorded before the menu is filled, because fillContextMenu decides by it whether to offer
    // the add entry.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    fillContextMenu(menu);
    // exec blocks until the menu closes and the chosen action fires meanwhile, so contextClick
    // still finds the item recorded above.
    if (!menu.isEmpty()) menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct) emit contextItemAdd(m_pContextItem);
}

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
    // Each row ties a member to its text key and icon. QT_TR_NOOP only marks the key for
    // translation; tr looks it up in the loop below, and without a translation the key itself is
    // shown.
    const struct {
        QAction* HDRPostProcessListWidget::*member;
        const char* key;
        const char* icon;  // the fixed icon; null: set when the menu opens
    } actions[] = {
        {&HDRPostProcessListWidget::m_pFilterAllAct, QT_TR_NOOP("m_pFilterAllAct"), "FilterListAllActive"},
        {&HDRPostProcessListWidget::m_pFilterEnhanceAct, QT_TR_NOOP("m_pFilterEnhanceAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterGeometryAct, QT_TR_NOOP("m_pFilterGeometryAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterExposureAct, QT_TR_NOOP("m_pFilterExposureAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterColorizeAct, QT_TR_NOOP("m_pFilterColorizeAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterSmoothAct, QT_TR_NOOP("m_pFilterSmoothAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterArtisticAct, QT_TR_NOOP("m_pFilterArtisticAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterMaskAct, QT_TR_NOOP("m_pFilterMaskAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterAIAct, QT_TR_NOOP("m_pFilterAIAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterPanoramaAct, QT_TR_NOOP("m_pFilterPanoramaAct"), nullptr},
        {&HDRPostProcessListWidget::m_pFilterNoneAct, QT_TR_NOOP("m_pFilterNoneAct"), "FilterListAllInActive"},
    };
    for (const auto& a : actions) {
        QAction* action = new QAction(a.icon != nullptr ? operatorListIcon(a.icon) : QIcon(), tr(a.key), this);
        this->*a.member = action;
        connect(action, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
}

void HDRPostProcessListWidget::fillContextMenu(QMenu& menu)
{
    if (m_pContextItem != nullptr) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();
    // Built anew on each call so that it sees the current buttons; the row order is the menu
    // order. A checked AI button gives "FilterListAiActive", an unchecked or null one
    // "FilterListAiInActive".
    const struct {
        QAction* action;
        QPushButton* button;
        const char* icon;  // + "Active" / "InActive"
    } types[] = {
        {m_pFilterAIAct, m_pDock->m_pFilterAIButton, "FilterListAi"},
        {m_pFilterMaskAct, m_pDock->m_pFilterMaskButton, "FilterListMask"},
        {m_pFilterEnhanceAct, m_pDock->m_pFilterEnhanceButton, "FilterListEnhance"},
        {m_pFilterGeometryAct, m_pDock->m_pFilterGeometryButton, "FilterListGeometry"},
        {m_pFilterExposureAct, m_pDock->m_pFilterExposureButton, "FilterListLuminance"},
        {m_pFilterColorizeAct, m_pDock->m_pFilterColorizeButton, "FilterListColor"},
        {m_pFilterSmoothAct, m_pDock->m_pFilterSmoothButton, "FilterListSmooth"},
        {m_pFilterArtisticAct, m_pDock->m_pFilterArtisticButton, "FilterListArtistic"},
    };
    for (const auto& t : types) {
        const bool on = t.button != nullptr && t.button->isChecked();
        const QString name = QString::fromLatin1(t.icon) + QLatin1String(on ? "Active" : "InActive");
        t.action->setIcon(QIcon::fromTheme(name, QIcon()));
        menu.addAction(t.action);
    }
}

void HDRPostProcessListWidget::contextClick()
{
    // The base class handles the add action, which matches no row below. sender() holds only while
    // a signal is being delivered; a direct call emits nothing.
    HDRTonemappingListWidget::contextClick();
    QObject* from = sender();
    const struct {
        QAction* action;
        void (HDRPostProcessListWidget::*signal)();
    } filters[] = {
        {m_pFilterAllAct, &HDRPostProcessListWidget::contextFilterAll},
        {m_pFilterEnhanceAct, &HDRPostProcessListWidget::contextFilterEnhance},
        {m_pFilterGeometryAct, &HDRPostProcessListWidget::contextFilterGeometry},
        {m_pFilterExposureAct, &HDRPostProcessListWidget::contextFilterExposure},
        {m_pFilterColorizeAct, &HDRPostProcessListWidget::contextFilterColorize},
        {m_pFilterSmoothAct, &HDRPostProcessListWidget::contextFilterSmooth},
        {m_pFilterArtisticAct, &HDRPostProcessListWidget::contextFilterArtistic},
        {m_pFilterMaskAct, &HDRPostProcessListWidget::contextFilterMask},
        {m_pFilterAIAct, &HDRPostProcessListWidget::contextFilterAI},
        {m_pFilterPanoramaAct, &HDRPostProcessListWidget::contextFilterPanorama},
        {m_pFilterNoneAct, &HDRPostProcessListWidget::contextFilterNone},
    };
    for (const auto& f : filters)
        if (from == f.action) emit (this->*f.signal)();
}
