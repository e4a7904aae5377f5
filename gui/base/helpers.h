#pragma once
// Small value helpers of the user interface: geometry tests and fits, rounding and interpolation, colour
// helpers, translated texts, time texts, file names and save-name proposals. All take and return values
// and keep no state; they need no widget (those that do, the zoom limit by screen class, the save dialog
// and the critical-error box, are in gui/kit/kit_helpers.h). The event and sleep helpers run on the GUI
// thread (Sleep without event processing runs anywhere).
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <utility>

namespace Helper {

// ---- Geometry ----
bool IsValidPixmap(const QPixmap* pixmap);
// The rectangle is valid and the size strictly smaller in both directions.
bool SizeFitsInRect(const QRect& rect, const QSize& size);
// The rectangle is valid and at least as large as the size in both directions.
bool RectHoldsSize(const QRect& rect, const QSize& size);
// The point lies in [0, width) x [0, height) of the rectangle's size; its origin is not used.
bool PointInSizeF(const QRectF& rect, const QPointF& point);
bool PointInSize(const QPoint& point, const QSize& size);
// Fits a size to the aspect ratio: mode 1 keeps the width, mode 2 keeps the height, any other mode
// shrinks to fit. A non-positive side anywhere returns the size unchanged.
QSize FitSize(const QSize& size, const QSize& aspect, int mode);
QSizeF FitSizeF(const QSizeF& size, const QSizeF& aspect, int mode);
// Each side rounded half away from zero (round) or truncated.
QSize ToSize(const QSizeF& size, bool round);
// Left and right clamped into the bounds' left..right, top and bottom into top..bottom.
void ClampRect(QRect& rect, const QRect& bounds);
QSize MinSize(const QSize& a, const QSize& b);
QSize MaxSize(const QSize& a, const QSize& b);
// Each coordinate clamped into the span of the two corners' coordinates.
QPoint ClampPoint(const QPoint& point, const QPoint& corner1, const QPoint& corner2);
QPointF ClampPointF(const QPointF& point, const QPointF& corner1, const QPointF& corner2);
void ZeroPair(double& a, double& b);
float MinZoomFactor();

// ---- Numbers ----
int RoundToInt(float value);
// value rounded to n decimals; n above 8 returns the value.
float Round(float value, unsigned n);
// Logarithm of b to base a; 0 unless a > 1 and b >= 1.
float LogBase(float a, float b);
float DistanceSquared(const QPointF& p1, const QPointF& p2);
float Distance(const QPointF& p1, const QPointF& p2);
bool IsInRange(int value, int min, int max);
bool IsValidIndex(int index, int count);
bool IsLeftButton(int button);
bool IsRightButton(int button);
int RoundDownToMultiple(int value, int step);
// Decimal digits of the absolute value; 1 for 0.
int DigitCount(int value);
// Absolute difference below 1.1920929e-6.
bool IsEqual(float a, float b);
bool IsEqualPointF(const QPointF& a, const QPointF& b);
// Wrapped into 0..360 by whole turns: -10 gives 350, 370 gives 10, 360 gives 0, 720 gives 360.
float NormalizeAngle(float degrees);
// Direction from p1 to p2 in degrees, counter-clockwise on the screen from the positive x axis.
float AngleOf(const QPointF& p1, const QPointF& p2);
// Wrapped into min..max by whole periods of max - min + 1.
int WrapIntoRange(int value, int min, int max);
// value / period, with a positive offset added and only the fraction kept; clamped to 0..1.
float PhaseOf(float value, float period, float offset);

// ---- Interpolation and colour ----
// a + (b - a) x, rounded half away from zero, clamped into the span of a and b.
int LerpInt(int a, int b, float x);
unsigned short LerpU16(unsigned short a, unsigned short b, float x);
QColor LerpColor(const QColor& c1, const QColor& c2, float x);
// Up from a to b over the first half of x, back down over the second; a outside 0..1.
int LerpIntTriangle(int a, int b, float x);
QColor LerpColorTriangle(const QColor& c1, const QColor& c2, float x);
// Sum of the absolute differences of red, green and blue.
int ColorDistance(const QColor& a, const QColor& b);
// An RGB colour scaled so that its brightest channel is full.
QColor MaxBrightnessColor(const QColor& color);
// Grey (11 r + 16 g + 5 b) / 32 in every channel; alpha kept.
QRgb GrayPixel(QRgb pixel);
// Every pixel by GrayPixel. False for a null picture; a picture that is not 4 bytes per pixel stays.
bool ToGrayImage(QImage& picture);
// Each channel mapped into [lo, 256 - lo] with lo = (256 - 256 x) / 2; alpha kept.
QRgb CompressPixelRange(QRgb pixel, float x);
// Hue and saturation ring around the picture's centre between the inner radius and half the smaller
// side less the margin; saturation runs from s1 (inner) to s0 (outer).
bool CreateColorWheelImage(QImage& picture, int margin, int innerRadius, std::pair<float, float> saturation,
                           float value, bool fill, bool opaque);

// ---- Texts ----
// The translation of the text in the context; empty when either is empty.
QString Translate(const QString& context, const QString& text);
// The text split at the separator, each part translated, joined with the joiner.
QString TranslateList(const QString& context, const QString& text, const QString& separator,
                      const QString& joiner);
// Combined list texts: translation keys joined by "___SPACE___", shown as their translations joined by
// a blank.
QString TranslatePieces(const QString& context, const QString& text,
                        const QString& separator = QStringLiteral("___SPACE___"),
                        const QString& joiner = QStringLiteral(" "));
QString StripBlanks(const QString& text);
QString PadRight(const QString& text, int n, QChar c);
QString QuotePath(const QString& text);
QString JoinFileName(const QString& name, const QString& extension);
QString AppendChar(const QString& text, char c);

// ---- Time and events ----
// "HH:MM:SS.mmm"; empty for a negative time.
QString MsToTimeText(int ms);
int TimeTextToMs(const QString& text);
void Sleep(int ms, bool processEvents);
void ProcessPendingEvents();

// ---- File names (paths with "/") ----
// Not empty, a "/" at position 1 or later, and a "." in the part after the last "/".
bool IsFilePath(const QString& path);
QString ParentFolder(const QString& path);
QString FileNameOf(const QString& path);
QString ExtensionOf(const QString& name);
QString StripExtension(const QString& name);
bool FileExists(const QString& path);
bool IsNonEmptyFile(const QString& path);
bool RemoveFileIfExists(const QString& path);
QString CurrentFolder();
// folder + "/" + base + " " + n + "." + extension
QString NumberedFileName(const QString& folder, const QString& base, const QString& extension, unsigned n);
// A numbered variant of the path: with search the first of "name 2", "name 3", ... that does not exist,
// without search "name 2" unchecked. Empty when the path has no folder, base or extension.
QString UniqueFileName(const QString& path, bool search);
// The name a save dialog starts with: defaultName.extension, made unique when it is the path to avoid;
// else defaultName itself.
QString SaveFileProposal(const QString& defaultName, const QString& extension, const QString& avoidPath);

// ---- Sizes ----
// Both sides multiplied by the factor and rounded half away from zero.
QSize ScaleSize(double factor, const QSize& size);

}  // namespace Helper
