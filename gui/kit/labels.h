#pragma once
// Label bases of the image and drawing views (a frame width, the inner and pixmap rectangles, positions
// as fractions of the contents) and the style colours they paint with.
#include <QLabel>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent = nullptr);

    // A value <= 0 stores 0.
    void SetFrameWidth(float width);
    float GetFrameWidth() const { return m_fFrameWidth; }
    // The contents rectangle shrunk by the frame width on every side; (0, 0, 0, 0) when it is not
    // larger than twice the frame width in both directions.
    QRectF GetInnerRect() const;

    // The style's STYLE_BACKGROUND and STYLE_BACKGROUND+2 colours (black when not hexadecimal).
    static QColor BackgroundColor();
    static QColor BackgroundColor2();
    // Outline of the widget's contents rectangle in STYLE_BORDERCOLOR; nothing when that colour does not
    // parse or the rectangle is not valid.
    static void DrawFrame(QWidget* widget, QPainter* painter);

private:
    float m_fFrameWidth = 0.0f;
};

// The integer twin of CBaseLabel.
class iCBaseLabel : public QLabel {
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent = nullptr);

    void SetFrameWidth(int width);
    int GetFrameWidth() const { return m_iFrameWidth; }
    // The contents rectangle shrunk by the frame width; a null rectangle unless twice the frame width
    // fits strictly inside it.
    QRect GetInnerRect() const;

private:
    int m_iFrameWidth = 0;
};

QRect GetContentsRect(const QWidget* widget);
QRectF GetContentsRectF(const QWidget* widget);
// The rectangle of the label's pixmap at the origin; null or (0, 0, 0, 0) without a pixmap.
QRect GetPixmapRect(const QLabel* label);
QRectF GetPixmapRectF(const QLabel* label);
// A position as fractions of the contents width and height, each clamped to 0..1 (the contents origin
// is not subtracted); (0, 0) for empty contents. Double precision.
QPointF MapToRelativeF(const QWidget* widget, const QPointF& position);
QPointF MapToRelativeF(const QWidget* widget, const QPoint& position);
// The same in single precision with the contents extent as right - left + 1 and bottom - top + 1.
QPointF MapToRelative(const QWidget* widget, const QPoint& position);
QColor StyleBackgroundColor();

}  // namespace GUI
