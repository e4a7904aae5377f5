#include "ui/tools/cropsubtitle.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace crop_window {

double SubtitlePointSize(int width, int height, int sizeStep)
{
    static const int divisors[] = {40, 30, 20};
    if (sizeStep < 0 || sizeStep > 2) return 0.0;
    return std::max(double(std::min(width, height)) / double(divisors[sizeStep]), 0.01);
}

void PaintSubtitle(QPainter& painter, const SCropData& crop)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr || crop.strText.isEmpty()) return;
    const int w = device->width();
    const int h = device->height();
    const double points = SubtitlePointSize(w, h, crop.iSizeStep);
    if (points <= 0.0) return;
    QFont font(crop.strFontFamily);
    font.setPointSizeF(points);
    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QColor(255, 255, 255));
    const int inset = std::max(h / 20, 1);
    const QRect area(0, inset, w, std::max(h - 2 * inset, 1));
    painter.drawText(area, Qt::AlignHCenter | (crop.bBottom ? Qt::AlignBottom : Qt::AlignTop), crop.strText);
    painter.restore();
}

}  // namespace crop_window
