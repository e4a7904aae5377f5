/*
 * Gives the line, the bordered scroll area and the local section their colours as they are shown:
 * a template with #STYLE_ placeholders is expanded through Style() and set as the widget's sheet
 * before the base class handles the event. The sheets of the line and the section select by object
 * name, so they stop matching if the name set in the constructor is changed.
 */
#include "gui/kit/frames.h"

#include <QStyle>

#include "gui/kit/style.h"

namespace GUI {

namespace frames {
void SetIfChanged(QWidget* widget, const QString& templ)
{
    const QString sheet = Style().applyStyleSheetPlaceholders(templ);
    // Setting a sheet makes Qt restyle the widget and its children, so an unchanged one is
    // skipped.
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}
}  // namespace frames

CLine::CLine(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setObjectName(QStringLiteral("CLine"));
}

void CLine::showEvent(QShowEvent* event)
{
    frames::SetIfChanged(this, QStringLiteral("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }"));
    QWidget::showEvent(event);
}

CScrollArea::CScrollArea(QWidget* parent, bool border) : QScrollArea(parent), m_bBorder(border) {}

void CScrollArea::showEvent(QShowEvent* event)
{
    if (m_bBorder)
        setStyleSheet(Style().applyStyleSheetPlaceholders(
            QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
    QWidget::showEvent(event);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* event)
{
    frames::SetIfChanged(this, QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
    QWidget::showEvent(event);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}

}  // namespace GUI
