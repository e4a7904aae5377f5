/*
 * Computes rectangles, relative positions and frame outlines for label-based views, in
 * floating-point and integer variants. Sizes come from the widget's contents rectangle or the
 * label's pixmap, and unusable input, such as a null widget, a missing pixmap or too wide a frame,
 * gives an empty rectangle or the origin instead of an error. Colours are looked up by name on
 * each call, so nothing is cached here.
 */
#include "gui/kit/labels.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "gui/base/helpers.h"
#include "gui/kit/style.h"

namespace GUI {

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

// The comparison is false for NaN too, so that also stores 0.
void CBaseLabel::SetFrameWidth(float width) { m_fFrameWidth = width > 0.0f ? width : 0.0f; }

QRectF CBaseLabel::GetInnerRect() const
{
    const QRectF contents(contentsRect());
    const double f = m_fFrameWidth;
    // The test is strict: with a frame of 5, a width of 10 gives the empty rectangle and a width
    // of 11 leaves 1.
    if (contents.width() > 2.0 * f && contents.height() > 2.0 * f) return contents.adjusted(f, f, -f, -f);
    return QRectF(0.0, 0.0, 0.0, 0.0);
}

QColor CBaseLabel::BackgroundColor() { return StyleColorOf(QStringLiteral("STYLE_BACKGROUND")); }

QColor CBaseLabel::BackgroundColor2() { return StyleColorOf(QStringLiteral("STYLE_BACKGROUND+2")); }

void CBaseLabel::DrawFrame(QWidget* widget, QPainter* painter)
{
    if (widget == nullptr || painter == nullptr) return;
    painter->save();
    const QRect r = widget->contentsRect();
    if (r.isValid()) {
        bool ok = false;
        const QColor border = StyleColorOf(QStringLiteral("STYLE_BORDERCOLOR"), &ok);
        if (ok) {
            painter->setPen(QPen(border, 1, Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            // QRect's right() and bottom() are the last pixels inside it, so these four lines stay
            // within the contents. drawRect(r) with this pen would reach one pixel further right
            // and down, where the widget may clip it.
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->drawLine(r.bottomRight(), r.bottomLeft());
            painter->drawLine(r.bottomLeft(), r.topLeft());
        }
    }
    painter->restore();
}

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent) {}

void iCBaseLabel::SetFrameWidth(int width) { m_iFrameWidth = width > 0 ? width : 0; }

QRect iCBaseLabel::GetInnerRect() const
{
    const QRect contents = contentsRect();
    const int f = m_iFrameWidth;
    if (Helper::SizeFitsInRect(contents, QSize(2 * f, 2 * f))) return contents.adjusted(f, f, -f, -f);
    return QRect();
}

QRect GetContentsRect(const QWidget* widget) { return widget != nullptr ? widget->contentsRect() : QRect(); }

QRectF GetContentsRectF(const QWidget* widget) { return QRectF(GetContentsRect(widget)); }

QRect GetPixmapRect(const QLabel* label)
{
    if (label == nullptr) return QRect();
    const QPixmap pixmap = label->pixmap();
    return Helper::IsValidPixmap(&pixmap) ? QRect(QPoint(0, 0), pixmap.size()) : QRect();
}

QRectF GetPixmapRectF(const QLabel* label)
{
    if (label == nullptr) return QRectF(0.0, 0.0, 0.0, 0.0);
    // pixmap() returns by value, so the local keeps the object alive while its address is passed
    // on.
    const QPixmap pixmap = label->pixmap();
    return Helper::IsValidPixmap(&pixmap) ? QRectF(QPointF(0.0, 0.0), QSizeF(pixmap.size()))
                                          : QRectF(0.0, 0.0, 0.0, 0.0);
}

QPointF MapToRelativeF(const QWidget* widget, const QPointF& position)
{
    // A null widget yields a null rectangle of width 0, so the next test covers it as well.
    const QRect contents = GetContentsRect(widget);
    if (contents.width() <= 0 || contents.height() <= 0) return QPointF(0.0, 0.0);
    return QPointF(std::clamp(position.x() / double(contents.width()), 0.0, 1.0),
                   std::clamp(position.y() / double(contents.height()), 0.0, 1.0));
}

QPointF MapToRelativeF(const QWidget* widget, const QPoint& position)
{
    return MapToRelativeF(widget, QPointF(position));
}

QPointF MapToRelative(const QWidget* widget, const QPoint& position)
{
    const QRect contents = GetContentsRect(widget);
    const int w = contents.right() - contents.left() + 1;
    const int h = contents.bottom() - contents.top() + 1;
    if (!contents.isValid() || w <= 0 || h <= 0) return QPointF(0.0, 0.0);
    // Over a width of 200, position 199 gives 0.995; 1 is reached only from 200 on.
    return QPointF(std::clamp(float(position.x()) / float(w), 0.0f, 1.0f),
                   std::clamp(float(position.y()) / float(h), 0.0f, 1.0f));
}

QColor StyleBackgroundColor() { return StyleColorOf(QStringLiteral("STYLE_BACKGROUND")); }

}  // namespace GUI
