/*
 * Shows a fixed-size thumbnail whose clicks toggle a highlight frame. A press emits its signal
 * first and stores the new state afterwards, so receivers still see the old state and may clear it
 * without changing the outcome.
 */
#include "ui/exposure/exposurelabel.h"

#include <QEnterEvent>
#include <QMouseEvent>

#include "engine/core/settings/image.h"
#include "gui/kit/style.h"
#include "ui/docks/dockwidget.h"

// A dock width of 282 gives 104 x 60; one of 322 gives half = 20 and so 124 x 75.
QSize HDRExposureLabel::ThumbnailSizeFor(int desktopWidth, int desktopHeight)
{
    const int half = (HDRDockWidget::FixedWidthFor(desktopWidth, desktopHeight) - 282) / 2;
    return QSize(half + 104, half * 3 / 4 + 60);
}

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(ThumbnailSizeFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::applyHighlightStyle(bool on)
{
    // The plain border is 1 pixel wide, the highlighted one 4 with the default m_iBorderWidth of
    // 2.
    const QString sheet =
        on ? QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                            "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                 .arg(m_iBorderWidth + 2)
           : QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                            "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                            "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                 .arg(1);
    setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(sheet));
}

void HDRExposureLabel::setHighlighted(bool on)
{
    if (!m_bHighlightEnabled) return;
    applyHighlightStyle(on);
    m_bHighlighted = on;
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (m_bClickDisabled) return;
    // Read before the signal because the exposure dock clears every label's highlight in response,
    // and the clicked one must still toggle from its old state.
    const bool was = m_bHighlighted;
    emit clicked();  // receivers run before the label changes
    const bool now = was && m_bKeepSelected ? true : !was;
    setHighlighted(now);
}

// The base class passes a double click on to mousePressEvent, so clicked is emitted and the
// highlight toggled a second time before doubleClicked, unless clicks are disabled.
void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}
