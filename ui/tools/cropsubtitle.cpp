/*
 * Paints a subtitle by deriving a point size from the rectangle, insetting a text box vertically,
 * optionally shading behind the measured text and then drawing it in white. The size function
 * doubles as the check for a valid size step: its 0 makes the painting return before the painter
 * is touched.
 */
#include "ui/tools/cropsubtitle.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "gui/base/helpers.h"

namespace crop_window {

double SubtitlePointSize(int width, int height, int sizeStep)
{
    static const int divisors[] = {40, 30, 20};
    if (sizeStep < 0 || sizeStep > 2) return 0.0;
    // A 1920 x 1080 rectangle at step 1 gives 1080 / 30 = 36 points. The floor keeps the size
    // positive, as QFont requires.
    return std::max(double(std::min(width, height)) / double(divisors[sizeStep]), 0.01);
}

void PaintSubtitle(QPainter& painter, const SCropData& crop)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr) return;
    PaintCropSubtitle(&painter, 0, 0, device->width(), device->height(), crop, false);
}

}  // namespace crop_window

void PaintCropSubtitle(QPainter* painter, int left, int top, int right, int bottom, const SCropData& crop,
                       bool background)
{
    if (painter == nullptr || painter->device() == nullptr) return;
    const int w = right - left;
    const int h = bottom - top;
    if (w <= 0 || h <= 0) return;
    const double points = crop_window::SubtitlePointSize(w, h, crop.iSizeStep);
    if (points <= 0.0) return;
    QPaintDevice* device = painter->device();
    painter->save();
    // Keeps the text off the top and bottom edges: for a height of 1080, k is 54 and the box is
    // 972 high.
    const int k = std::max(1, h / 20);
    const QRect box(left, top + k, std::min(w, device->width()), std::min(h - 2 * k, device->height()));
    QFont font(crop.strFontFamily);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::NoAntialias);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    const int flags = Qt::AlignHCenter | (crop.bBottom ? Qt::AlignBottom : Qt::AlignTop);
    if (background && !crop.strText.isEmpty() && crop.bBackground) {
        // Measured with the same font, box, flags and device as the drawing below, so the shade
        // fits the text. The padding grows with the type: 36 points add 13 pixels left, 7 above, 9
        // right and 5 below, cut off at the rectangle.
        const QRect text = QFontMetrics(font, device).boundingRect(box, flags, crop.strText);
        const float p = float(points);
        const QRect shade(QPoint(std::max(left, text.left() - Helper::RoundToInt(0.35f * p)),
                                 std::max(top, text.top() - Helper::RoundToInt(0.2f * p))),
                          QPoint(std::min(right, text.right() + Helper::RoundToInt(0.25f * p)),
                                 std::min(bottom, text.bottom() + Helper::RoundToInt(0.15f * p))));
        // The half-transparent grey has to blend with the picture, while the text afterwards
        // replaces pixels outright.
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->fillRect(shade, QColor(64, 64, 64, 128));
    }
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->setPen(QColor(255, 255, 255, 255));
    painter->drawText(box, flags, crop.strText);
    painter->restore();
}
