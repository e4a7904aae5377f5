#pragma once
// A scoped hold on a widget during a synchronous tool run that keeps processing events: the widget is
// enabled or disabled as asked and, with freezeSize, pinned to its current size, so a relayout or a user
// click cannot reach it while the run waits. Release (or leaving the scope) puts the enabled state and the
// minimum and maximum sizes back on every path.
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
        if (freezeSize) {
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
