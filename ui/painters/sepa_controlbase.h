#pragma once
// What every panel of the selective painter window shares: the owning window, and the rectangle type in
// which the painting view reports the part of the image it shows (x, y, width, height as fractions of
// the image).
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

class CSelectivePainter;

namespace Helper {
using CRectF = QRectF;
}

// A panel built on a kit frame or scroll area; the window is also the panel's parent.
template <class T_BASE>
class CSePa_ControlBase : public T_BASE {
public:
    explicit CSePa_ControlBase(CSelectivePainter* window, QWidget* parent) : T_BASE(parent), m_pWindow(window) {}

    CSelectivePainter* Window() const { return m_pWindow; }

protected:
    CSelectivePainter* m_pWindow = nullptr;
};

// A widget position as fractions of the rectangle in which a picture is drawn, the position first clamped
// into the contents; beside the picture the values lie outside 0..1. (-1, -1) for a negative position or
// an empty rectangle. The painting view and the radar share it.
QPointF SePa_MapIntoRect(const QWidget* widget, const QRect& rect, const QPoint& point);

// "<H4><p>" + text + "</p></H4><p></p>": the form of every tool tip of the window.
inline QString SePa_ToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
