/*
 * Label, group box and push button replace their paintEvent with one that opens a painter, gives
 * it m_fOpacity and draws the widget as text or through the style, so the update in SetOpacity is
 * enough to fade them anew.
 */
#include "gui/kit/opacity.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextOption>

namespace GUI {

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(parent) { setText(text); }

void COpacityLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    // The default QTextOption aligns left and wraps at words, whatever alignment the label has.
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event)
{
    // Comparing with the current sheet spares a repeated show the cost of setting it again.
    if (!m_strPendingStyleSheet.isEmpty() && m_strPendingStyleSheet != styleSheet())
        setStyleSheet(m_strPendingStyleSheet);
    QWidget::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<CPushButton>(parent, false) {}

void COpacityPushButton::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

}  // namespace GUI
