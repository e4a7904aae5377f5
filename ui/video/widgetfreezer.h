#pragma once
// A scoped hold on a widget during a synchronous tool run that keeps processing events: the widget is
// enabled or disabled as asked and, with freezeSize, pinned to its current size, so a relayout or a user
// click cannot reach it while the run waits. Release (or leaving the scope) puts the enabled state and the
// minimum and maximum sizes back on every path. A maximised or full-screen window keeps its limits: its size
// belongs to the window manager, which takes a window whose least and largest sizes meet for one that cannot
// be maximised and gives it back its normal place with the pinned, screen-sized size.
#include <QPointer>
#include <QSize>
#include <QWidget>

class CWidgetFreezer {
public:
    CWidgetFreezer(QWidget* widget, bool enabled, bool freezeSize) : m_pWidget(widget)
    {
        if (widget == nullptr) return;
        m_bWasEnabled = widget->isEnabled();
        widget->setEnabled(enabled);
        const bool managed = widget->isWindow() && (widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        if (freezeSize && !managed) {
            m_bFrozen = true;
            m_MinimumSize = widget->minimumSize();
            m_MaximumSize = widget->maximumSize();
            widget->setMinimumSize(widget->size());
            widget->setMaximumSize(widget->size());
        }
    }
    ~CWidgetFreezer() { Release(); }
    CWidgetFreezer(const CWidgetFreezer&) = delete;
    CWidgetFreezer& operator=(const CWidgetFreezer&) = delete;

    void Release()
    {
        // A widget that went away during the run is simply forgotten.
        if (m_pWidget != nullptr) {
            if (m_bFrozen) {
                m_pWidget->setMinimumSize(m_MinimumSize);
                m_pWidget->setMaximumSize(m_MaximumSize);
            }
            m_pWidget->setEnabled(m_bWasEnabled);
        }
        m_pWidget = nullptr;
        m_bFrozen = false;
    }

private:
    QPointer<QWidget> m_pWidget;
    bool m_bWasEnabled = true;
    bool m_bFrozen = false;
    QSize m_MinimumSize;
    QSize m_MaximumSize;
};
