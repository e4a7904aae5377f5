/*
 * Picks the screen class from the desktop size, paints figures with an optional shadow, and offers
 * geometry and text helpers. The size flows from the style state through CurrentScreenClass into
 * screenScaled, whose result is a plain number that does not follow a later change of the desktop.
 * The shadow variants share one order: save the painter, copy its pen, draw the figure moved by
 * (1, 1) with shadowPen, put the copy back and draw the figure itself on top. The plain primitives
 * they call change no painter state themselves.
 */
#include "gui/kit/screen.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineF>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QScreen>

#include <cmath>

#include "gui/kit/style.h"

namespace screen {

// The cast cuts towards zero, so the half takes the sign of v: 2.5 becomes 3 and -2.5 becomes -3.
// Adding 0.5 to both would turn -2.5 into -2.
int roundAway(float v)
{
    return v >= 0.0f ? int(v + 0.5f) : int(v - 0.5f);
}

// The square around a centre, corners inclusive: 2 radius + 1 pixels wide.
QRect squareAround(const QPoint& centre, int radius)
{
    return QRect(QPoint(centre.x() - radius, centre.y() - radius), QPoint(centre.x() + radius, centre.y() + radius));
}

// Exactly 2 radius wide, without the extra pixel of squareAround: radius 2 around 10 spans 8.0 to
// 12.0 here, but the five pixels 8 to 12 there.
QRectF squareAroundF(const QPointF& centre, float radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius);
}

// Copying the current pen keeps its line style and caps in the shadow; a width of 0 or less keeps
// its width as well.
QPen shadowPen(const QPen& current, int width)
{
    QPen pen(current);
    pen.setColor(GUI::kShadowColor);
    if (width > 0) pen.setWidth(width);
    return pen;
}

// Saves the painter's state on entry and restores it on exit.
class CPainterState {
public:
    explicit CPainterState(QPainter& painter) : m_Painter(painter) { m_Painter.save(); }
    ~CPainterState() { m_Painter.restore(); }
    // A copy would call restore a second time for a single save, so copying is ruled out.
    CPainterState(const CPainterState&) = delete;
    CPainterState& operator=(const CPainterState&) = delete;

private:
    QPainter& m_Painter;
};

}  // namespace screen

namespace GUI {

// One side is enough to reach a class, and the larger class is tested first. The width limit
// belongs to the class, the height limit does not: 1920 x 1223 is small, 1920 x 1224 medium, and
// 3264 x 1000 large.
EScreenClass ScreenClassOf(const QSize& desktop)
{
    if (desktop.width() >= 3264 || desktop.height() > 1835) return eSCREEN_LARGE;
    if (desktop.width() >= 2176 || desktop.height() > 1223) return eSCREEN_MEDIUM;
    return eSCREEN_SMALL;
}

EScreenClass CurrentScreenClass() { return ScreenClassOf(Style().DesktopSize()); }

bool IsLargeScreen() { return CurrentScreenClass() == eSCREEN_LARGE; }

const QColor kShadowColor(0x2E, 0x2E, 0x2E);

void PaintFrameRect(QPainter& painter, const QRect& r, const QColor& c)
{
    screen::CPainterState state(painter);
    if (!r.isValid()) return;
    painter.setPen(QPen(c, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one column and one row more than the rectangle's size. For r from
    // 0 to 9, a width of 9 puts the right edge on column 9; the full 10 would paint outside r.
    painter.drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void PaintBevelFrame(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    screen::CPainterState state(painter);
    if (!r.isValid()) return;
    painter.setPen(QPen(bottomRight, 1));
    painter.drawLine(r.right(), r.bottom(), r.right(), r.top());
    painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    painter.setPen(QPen(topLeft, 1));
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
}

void PaintArcI(QPainter& painter, const QPoint& centre, int radius, int start, int span)
{
    if (radius < 1) return;
    // Qt counts arc angles in sixteenths of a degree, so 90 degrees are passed as 1440.
    painter.drawArc(QRectF(screen::squareAround(centre, radius)), start * 16, span * 16);
}

void PaintPolygon(QPainter& painter, const QPoint* points, unsigned count)
{
    screen::CPainterState state(painter);
    if (count == 0 || points == nullptr) return;
    painter.drawPolygon(points, int(count), Qt::OddEvenFill);
}

void PaintShadowText(QPainter& painter, int x, int y, const QString& text)
{
    screen::CPainterState state(painter);
    // Copied before the shadow pen replaces it, since the figure itself must be drawn with the
    // caller's pen. Drawing the shadow second would put it over the figure.
    const QPen pen = painter.pen();
    painter.setPen(screen::shadowPen(pen, 0));
    painter.drawText(x + 1, y + 1, text);
    painter.setPen(pen);
    painter.drawText(x, y, text);
}

void PaintShadowLine(QPainter& painter, const QLine& line, int width)
{
    screen::CPainterState state(painter);
    const QPen pen = painter.pen();
    painter.setPen(screen::shadowPen(pen, width));
    painter.drawLine(line.translated(1, 1));
    painter.setPen(pen);
    painter.drawLine(line);
}

void PaintShadowArcI(QPainter& painter, const QPoint& centre, int radius, int start, int span, int width)
{
    screen::CPainterState state(painter);
    const QPen pen = painter.pen();
    if (radius > 0) {
        painter.setPen(screen::shadowPen(pen, width));
        PaintArcI(painter, centre + QPoint(1, 1), radius, start, span);
    }
    painter.setPen(pen);
    PaintArcI(painter, centre, radius, start, span);
}

void PaintShadowArcRect(QPainter& painter, const QRect& r, int start, int span, int width)
{
    screen::CPainterState state(painter);
    const QPen pen = painter.pen();
    painter.setPen(screen::shadowPen(pen, width));
    painter.drawArc(r.translated(1, 1), start * 16, span * 16);
    painter.setPen(pen);
    painter.drawArc(r, start * 16, span * 16);
}

void PaintCircleI(QPainter& painter, const QPoint& centre, int radius)
{
    if (radius <= 0) return;
    painter.drawEllipse(screen::squareAround(centre, radius));
}

void PaintCircle(QPainter& painter, const QPointF& centre, float radius)
{
    if (radius <= 0.0f) return;
    painter.drawEllipse(screen::squareAroundF(centre, radius));
}

void PaintArcF(QPainter& painter, const QPointF& centre, float radius, float start, float span)
{
    if (radius <= 0.0f) return;
    // Multiplying before rounding keeps fractions of a degree: 0.1 degrees are 1.6 sixteenths and
    // become 2, which is 0.125 degrees.
    painter.drawArc(screen::squareAroundF(centre, radius), screen::roundAway(start * 16.0f),
                    screen::roundAway(span * 16.0f));
}

void PaintCross(QPainter& painter, const QPointF& centre, float size)
{
    // The rounding applies to the centre alone; the arms keep half the size, fractions included.
    // Centre 10.4 with size 7 gives a line from 6.5 to 13.5.
    const float x = float(screen::roundAway(float(centre.x())));
    const float y = float(screen::roundAway(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(x - h, y - h, x + h, y + h));
    painter.drawLine(QLineF(x + h, y - h, x - h, y + h));
}

void PaintPlus(QPainter& painter, const QPointF& centre, float size)
{
    const float x = float(screen::roundAway(float(centre.x())));
    const float y = float(screen::roundAway(float(centre.y())));
    const float h = size / 2.0f;
    painter.drawLine(QLineF(x - h, y, x + h, y));
    painter.drawLine(QLineF(x, y - h, x, y + h));
}

void PaintShadowCross(QPainter& painter, const QPointF& centre, float size, int width)
{
    screen::CPainterState state(painter);
    const QPen pen = painter.pen();
    painter.setPen(screen::shadowPen(pen, width));
    // The offset is a whole pixel added before PaintCross rounds the centre, so 10.4 and 11.4
    // become 10 and 11 and the shadow stays one pixel away.
    PaintCross(painter, centre + QPointF(1, 1), size);
    painter.setPen(pen);
    PaintCross(painter, centre, size);
}

void PaintShadowPlus(QPainter& painter, const QPointF& centre, float size, int width)
{
    screen::CPainterState state(painter);
    const QPen pen = painter.pen();
    painter.setPen(screen::shadowPen(pen, width));
    PaintPlus(painter, centre + QPointF(1, 1), size);
    painter.setPen(pen);
    PaintPlus(painter, centre, size);
}

void PaintPointMarker(QPainter& painter, const QPoint& centre, int radius, int width)
{
    screen::CPainterState state(painter);
    if (radius <= 0) return;
    const QPen pen = painter.pen();
    painter.setPen(screen::shadowPen(pen, width));
    painter.drawEllipse(screen::squareAround(centre + QPoint(1, 1), radius));
    painter.setPen(pen);
    painter.drawEllipse(screen::squareAround(centre, radius));
}

}  // namespace GUI

// The factor multiplies the growth, not the size, so on a small desktop it has no effect. A size
// of 40 becomes 50 on a large desktop, 55 there with factor 1.5, and 43 on a medium one.
int screenScaled(int size, float factor)
{
    float extra = 0.0f;
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: extra = float(size) * 0.25f; break;
    case GUI::eSCREEN_MEDIUM: extra = float(size) / 12.0f; break;
    case GUI::eSCREEN_SMALL: break;
    }
    return screen::roundAway(float(size) + extra * factor);
}

QRect desktopScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

QRect desktopAvailableGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

namespace Helper {

int Identity(int value) { return value; }

QSize LargestScreenSize()
{
    QSize largest(0, 0);
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Width and height can come from different screens: 1920 x 1080 beside 1080 x 1920 gives
        // 1920 x 1920.
        largest = largest.expandedTo(screen->geometry().size());
    }
    return largest;
}

// The separator is not counted in n, so the result can be longer than n and even longer than the
// text. With n = 5, "abcdefgh" and "..." give "ab...fgh"; the odd character goes to the end.
QString ElideMiddle(const QString& text, const QString& separator, int n)
{
    if (n >= text.size()) return text;
    if (n <= 1) return QString();
    return text.left(n / 2) + separator + text.right(n - n / 2);
}

QString ElideToWidth(const QString& text, const QString& separator, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0) return QString();
    QString candidate;
    // The first round tries the whole text, and each further one drops a character. At n = 1 the
    // candidate is empty and has no width, so the search ends with an empty string when nothing
    // longer fits.
    for (int n = int(text.size()); n >= 0; --n) {
        candidate = ElideMiddle(text, separator, n);
        if (metrics.horizontalAdvance(candidate) <= available) break;
    }
    return candidate;
}

QString SizeToText(uint64_t bytes)
{
    // 1048576 bytes make one MB. As the unit is fixed before rounding, 999.96 MB prints as "1000
    // MB", while exactly 1000 MB is 0.977 GB and prints as "1 GB".
    const float mb = float(bytes) / 1048576.0f;
    const bool megabytes = mb < 1000.0f;
    const float value = megabytes ? mb : mb / 1024.0f;
    const float tenths = value * 10.0f;
    // The tenths are a whole number; dividing in double keeps 1.3 from printing as 1.2999999523.
    const double rounded = std::trunc(tenths >= 0.0f ? tenths + 0.5f : tenths - 0.5f) / 10.0;
    // The decimal sign of the chosen language; no group separator ("1000 MB", not "1,000 MB").
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2").arg(locale.toString(rounded, 'g')).arg(megabytes ? QStringLiteral("MB") : QStringLiteral("GB"));
}

}  // namespace Helper
