#pragma once
// The brush under the pointer: its size, where it is in the view and in the image, and the tinted stamp
// preview. The reset record is also the request for a recomputation of the whole image.
#include <QImage>
#include <QPoint>

struct SSePa_BrushCursor {
    int iBrushPx = 0;
    float fBrushRel = 0.0f;  // brush pixels / 1414, 0..1
    QPoint WidgetPoint{-1, -1};
    QPoint ImagePixel{-1, -1};
    QImage Preview;  // 1414 x 1414 ARGB32
    bool bValid = false;

    void Set(const QPoint& widget, const QPoint& pixel, int brushPx, float brushRel, const QImage& preview)
    {
        WidgetPoint = widget;
        ImagePixel = pixel;
        iBrushPx = brushPx;
        fBrushRel = brushRel;
        Preview = preview;
        bValid = true;
    }
    void Reset() { *this = SSePa_BrushCursor(); }
    bool IsValid() const
    {
        return bValid && iBrushPx > 0 && fBrushRel > 0.0f && WidgetPoint.x() >= 0 && WidgetPoint.y() >= 0 &&
               ImagePixel.x() >= 0 && ImagePixel.y() >= 0 && !Preview.isNull();
    }
};
