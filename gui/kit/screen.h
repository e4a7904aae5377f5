#pragma once
// Screen classes, desktop geometry, painter primitives with a shadow, and two text helpers shared by the
// whole user interface. Nothing here keeps state.
//
// Screen classes: control sizes and style sheets grow with the desktop. The desktop size is the one the
// style state holds (GUI::CStyle); start-up sets it to the size handed to the engine. The class is decided
// afresh at every call.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

namespace GUI {

enum EScreenClass : int {
    eSCREEN_SMALL = 0,
    eSCREEN_MEDIUM = 1,  // at least 2176 wide or more than 1223 high
    eSCREEN_LARGE = 2,   // at least 3264 wide or more than 1835 high
};

EScreenClass ScreenClassOf(const QSize& desktop);
EScreenClass CurrentScreenClass();
bool IsLargeScreen();

// ---- Painter primitives
// Figures drawn over images get a dark one-pixel shadow (RGB 46, 46, 46) offset by (1, 1) so that they
// stay visible on any picture. In the shadow variants the shadow pen is the current pen with the shadow
// colour and, when width > 0, that width; the figure is drawn with the unchanged current pen. Angles are
// in degrees. All functions except PaintArcI, PaintCircleI, PaintCircle, PaintArcF, PaintCross and
// PaintPlus leave the painter's state as they found it.

extern const QColor kShadowColor;

// Outline in c over r's outermost pixels; nothing for an invalid r.
void PaintFrameRect(QPainter& painter, const QRect& r, const QColor& c);
// Right and bottom edges in bottomRight, then top and left edges in topLeft (so the top-right and
// bottom-left corners end in topLeft); nothing for an invalid r.
void PaintBevelFrame(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);
// Arc of the circle of radius around centre (corners inclusive); nothing for radius < 1.
void PaintArcI(QPainter& painter, const QPoint& centre, int radius, int start, int span);
// Closed polygon through count points, odd-even fill; nothing for count 0.
void PaintPolygon(QPainter& painter, const QPoint* points, unsigned count);
void PaintShadowText(QPainter& painter, int x, int y, const QString& text);
void PaintShadowLine(QPainter& painter, const QLine& line, int width);
void PaintShadowArcI(QPainter& painter, const QPoint& centre, int radius, int start, int span, int width);
void PaintShadowArcRect(QPainter& painter, const QRect& r, int start, int span, int width);
// Circle around centre; nothing for radius <= 0.
void PaintCircleI(QPainter& painter, const QPoint& centre, int radius);
void PaintCircle(QPainter& painter, const QPointF& centre, float radius);
// Arc of the circle; start and span rounded to sixteenths of a degree half away from zero.
void PaintArcF(QPainter& painter, const QPointF& centre, float radius, float start, float span);
// An X and a + of size around the centre rounded to whole pixels (half away from zero).
void PaintCross(QPainter& painter, const QPointF& centre, float size);
void PaintPlus(QPainter& painter, const QPointF& centre, float size);
void PaintShadowCross(QPainter& painter, const QPointF& centre, float size, int width);
void PaintShadowPlus(QPainter& painter, const QPointF& centre, float size, int width);
// Circle with its shadow; nothing for radius <= 0.
void PaintPointMarker(QPainter& painter, const QPoint& centre, int radius, int width);

}  // namespace GUI

// A control size grown for the screen class: a quarter more on a large desktop, a twelfth more on a
// medium one, times factor, rounded half away from zero.
int screenScaled(int size, float factor = 1.0f);

// Geometry of the primary screen and its part without panels; empty without a screen.
QRect desktopScreenGeometry();
QRect desktopAvailableGeometry();

namespace Helper {

// Returns its argument: layout code passes spacings and fixed widths through it.
int Identity(int value);
// The largest width and, independently, the largest height over all screens; (0, 0) without screens.
QSize LargestScreenSize();

// The text when n is at least its length; else its first n / 2 characters, the separator and its last
// n - n / 2 characters; empty for n <= 1.
QString ElideMiddle(const QString& text, const QString& separator, int n);
// The longest middle elision whose pixel width in font is at most width less two average characters;
// empty when none fits.
QString ElideToWidth(const QString& text, const QString& separator, const QFont& font, int width);
// "1.5 MB", "2 GB": megabytes below 1000 MB (the unit chosen before rounding), gigabytes from there, one
// decimal at most.
QString SizeToText(uint64_t bytes);

}  // namespace Helper
