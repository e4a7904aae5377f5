/*
 * Provides free functions without state of their own for geometry, rounding, colours, texts,
 * waiting and file names. The larger ones build on a few small ones: colour blends go through
 * LerpInt and RoundToInt, angles through NormalizeAngle, and the splitting of paths through
 * IsFilePath. Unusable input is generally answered with the input itself, zero, false or an empty
 * string instead of an exception, so callers have to check for these values. The path splitters
 * work on the text alone, while the functions that test, remove or search for files look at the
 * disk.
 */
#include "gui/base/helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Helper {

namespace helpers {

// A size fitted to aspect a : b with the ratio taken in single precision.
std::pair<double, double> Fit(double w, double h, double a, double b, int mode)
{
    // q is the wanted width divided by height. Mode 1 keeps the width, mode 2 keeps the height,
    // and other modes give the largest size of that aspect inside w x h: 1920 x 1080 with aspect
    // 1:1 has q = 1 below 1.78, so the height stays and the result is 1080 x 1080. The sides must
    // be positive, which both callers check first.
    const double q = double(float(a) / float(b));
    if (mode == 1) return {w, w / q};
    if (mode == 2) return {q * h, h};
    const double ratio = w / h;
    if (q < ratio) return {q * h, h};
    if (q > ratio) return {w, w / q};
    return {w, h};
}

int RoundHalfAway(double v) { return v >= 0.0 ? int(v + 0.5) : int(v - 0.5); }

// Clamps into the span of two bounds, whichever is larger.
template <class T>
T ClampSpan(T v, T a, T b)
{
    // std::clamp is undefined when its lower bound exceeds the upper one, hence the sorting of the
    // bounds.
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace helpers

// ---- Geometry ----

bool IsValidPixmap(const QPixmap* pixmap) { return pixmap != nullptr && !pixmap->isNull(); }

// Strict on both sides: a size equal to the rectangle does not fit here, whereas RectHoldsSize
// accepts it.
bool SizeFitsInRect(const QRect& rect, const QSize& size)
{
    return rect.isValid() && size.width() < rect.width() && size.height() < rect.height();
}

bool RectHoldsSize(const QRect& rect, const QSize& size)
{
    return rect.isValid() && rect.width() >= size.width() && rect.height() >= size.height();
}

// Uses only the rectangle's size, not its position, so the point must be relative to the top-left
// corner. The right and bottom edges are outside.
bool PointInSizeF(const QRectF& rect, const QPointF& point)
{
    return rect.width() > 0.0 && rect.height() > 0.0 && point.x() >= 0.0 && point.y() >= 0.0 &&
           point.x() < rect.width() && point.y() < rect.height();
}

// The last valid coordinate is side - 1, so an empty size contains no point.
bool PointInSize(const QPoint& point, const QSize& size)
{
    return point.x() >= 0 && point.x() <= size.width() - 1 && point.y() >= 0 && point.y() <= size.height() - 1;
}

// A size or aspect with a non-positive side returns the size unchanged, which also keeps Fit from
// dividing by zero. 1920 x 1080 with aspect 4:3 and mode 0 gives 1440 x 1080.
QSize FitSize(const QSize& size, const QSize& aspect, int mode)
{
    if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0) return size;
    const auto [w, h] = helpers::Fit(size.width(), size.height(), aspect.width(), aspect.height(), mode);
    return QSize(helpers::RoundHalfAway(w), helpers::RoundHalfAway(h));
}

QSizeF FitSizeF(const QSizeF& size, const QSizeF& aspect, int mode)
{
    if (size.width() <= 0.0 || size.height() <= 0.0 || aspect.width() <= 0.0 || aspect.height() <= 0.0) return size;
    const auto [w, h] = helpers::Fit(size.width(), size.height(), aspect.width(), aspect.height(), mode);
    return QSizeF(w, h);
}

// Without rounding the fraction is cut off: 2.7 becomes 2 instead of 3.
QSize ToSize(const QSizeF& size, bool round)
{
    const float w = float(size.width());
    const float h = float(size.height());
    if (round) return QSize(RoundToInt(w), RoundToInt(h));
    return QSize(int(w), int(h));
}

// Each edge is clamped separately, so the rectangle is cut and not moved. QRect's right and bottom
// are inclusive: columns 200..300 against bounds 0..99 end as left = right = 99, a strip one pixel
// wide.
void ClampRect(QRect& rect, const QRect& bounds)
{
    rect.setLeft(helpers::ClampSpan(rect.left(), bounds.left(), bounds.right()));
    rect.setRight(helpers::ClampSpan(rect.right(), bounds.left(), bounds.right()));
    rect.setTop(helpers::ClampSpan(rect.top(), bounds.top(), bounds.bottom()));
    rect.setBottom(helpers::ClampSpan(rect.bottom(), bounds.top(), bounds.bottom()));
}

QSize MinSize(const QSize& a, const QSize& b) { return a.boundedTo(b); }

QSize MaxSize(const QSize& a, const QSize& b) { return a.expandedTo(b); }

QPoint ClampPoint(const QPoint& point, const QPoint& corner1, const QPoint& corner2)
{
    return QPoint(helpers::ClampSpan(point.x(), corner1.x(), corner2.x()),
                  helpers::ClampSpan(point.y(), corner1.y(), corner2.y()));
}

QPointF ClampPointF(const QPointF& point, const QPointF& corner1, const QPointF& corner2)
{
    return QPointF(helpers::ClampSpan(point.x(), corner1.x(), corner2.x()),
                   helpers::ClampSpan(point.y(), corner1.y(), corner2.y()));
}

void ZeroPair(double& a, double& b)
{
    a = 0.0;
    b = 0.0;
}

float MinZoomFactor() { return 1.0f; }

// ---- Numbers ----

int RoundToInt(float value) { return value >= 0.0f ? int(value + 0.5f) : int(value - 0.5f); }

// n is the number of decimals: 1.234 with n = 2 is scaled to 123.4, rounded to 123 and returned as
// 1.23. The scaled value passes through an int and must fit one; more than 8 decimals return the
// value as it is.
float Round(float value, unsigned n)
{
    if (n > 8) return value;
    if (n == 0) return float(RoundToInt(value));
    const float f = std::pow(10.0f, float(n));
    const float scaled = f * value;
    return scaled >= 0.0f ? float(int(scaled + 0.5f)) / f : float(int(scaled - 0.5f)) / f;
}

// Logarithm of b to base a; LogBase(2, 8) is 3. The negated comparisons also turn NaN away, and
// the accepted ranges keep the result from being negative.
float LogBase(float a, float b)
{
    if (!(a > 1.0f) || !(b >= 1.0f)) return 0.0f;
    return std::log(b) / std::log(a);
}

// Saves the square root where distances are only compared; a limit must then be squared too.
float DistanceSquared(const QPointF& p1, const QPointF& p2)
{
    const float dx = float(p2.x()) - float(p1.x());
    const float dy = float(p2.y()) - float(p1.y());
    return dx * dx + dy * dy;
}

float Distance(const QPointF& p1, const QPointF& p2) { return std::sqrt(DistanceSquared(p1, p2)); }

bool IsInRange(int value, int min, int max) { return min <= value && value <= max; }

bool IsValidIndex(int index, int count) { return index >= 0 && index <= count - 1; }

bool IsLeftButton(int button) { return button == 1; }

bool IsRightButton(int button) { return button == 2; }

// 17 with step 5 gives 15. A negative value has a remainder of zero or less and comes back
// unchanged, as does any value with a non-positive step.
int RoundDownToMultiple(int value, int step)
{
    if (step <= 0 || value % step <= 0) return value;
    return std::max(value - value % step, 0);
}

// Widened to 64 bits first because the smallest int has no positive counterpart in 32 bits. The
// sign is not counted: -120 has 3 digits, and 0 has 1.
int DigitCount(int value)
{
    std::int64_t v = std::llabs(std::int64_t(value));
    int digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

// The tolerance is absolute, not relative to the operands; comparisons with NaN are false.
bool IsEqual(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

bool IsEqualPointF(const QPointF& a, const QPointF& b)
{
    return IsEqual(float(a.x()), float(b.x())) && IsEqual(float(a.y()), float(b.y()));
}

// Adds or subtracts whole turns: -30 gives 330, and 725 gives 5, since floor(-365 / 360) = -2
// takes off 720. The final clamp catches rounding errors at the ends.
float NormalizeAngle(float degrees)
{
    float x = degrees;
    if (x < 0.0f)
        x += std::ceil(-x / 360.0f) * 360.0f;
    else if (x > 360.0f)
        x += std::floor((360.0f - x) / 360.0f) * 360.0f;
    else if (x == 360.0f)
        x = 0.0f;
    return std::clamp(x, 0.0f, 360.0f);
}

float AngleOf(const QPointF& p1, const QPointF& p2)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    // Coinciding points have no direction and count as angle 0.
    if (std::fabs(dx) < 1e-12 && std::fabs(dy) < 1e-12) return 0.0f;
    // Screen y grows downwards; the minus sign makes angles count counter-clockwise on the screen.
    return NormalizeAngle(std::atan2(float(-dy), float(dx)) * 57.29578f);
}

// Both bounds belong to the range, so 0..9 has period 10: 12 becomes 2 and -1 becomes 9. The
// 64-bit arithmetic keeps the differences from overflowing. With max below min nothing is wrapped
// and the value is only clamped between the two.
int WrapIntoRange(int value, int min, int max)
{
    std::int64_t v = value;
    if (max >= min) {
        const std::int64_t period = std::int64_t(max) - min + 1;
        if (v < min)
            v += std::int64_t(std::ceil(double(std::int64_t(min) - v) / double(period))) * period;
        else if (v > max)
            v += std::int64_t(std::floor(double(std::int64_t(max) - v) / double(period))) * period;
    }
    return int(helpers::ClampSpan<std::int64_t>(v, min, max));
}

float PhaseOf(float value, float period, float offset)
{
    if (!(value > 0.0f) || !(period > 0.0f)) return 0.0f;
    float phase = value / period;
    if (offset > 0.0f) {
        phase += offset;
        phase -= std::floor(phase);
    }
    return std::clamp(phase, 0.0f, 1.0f);
}

// ---- Interpolation and colour ----

int LerpInt(int a, int b, float x)
{
    const float v = float(a) + (float(b) - float(a)) * x;
    // The clamp keeps the result between a and b even when x lies outside 0..1. From 10 to 20 at x
    // = 0.25, 12.5 rounds to 13.
    return helpers::ClampSpan(RoundToInt(v), a, b);
}

unsigned short LerpU16(unsigned short a, unsigned short b, float x)
{
    // The cast loses nothing because LerpInt stays between its two 16-bit ends.
    return static_cast<unsigned short>(LerpInt(a, b, x));
}

QColor LerpColor(const QColor& c1, const QColor& c2, float x)
{
    return QColor(LerpInt(c1.red(), c2.red(), x), LerpInt(c1.green(), c2.green(), x),
                  LerpInt(c1.blue(), c2.blue(), x), LerpInt(c1.alpha(), c2.alpha(), x));
}

// Goes from a to b and back: x = 0.25 and x = 0.75 both give the midpoint, and x = 0.5 gives b.
// Outside 0..1 the result is a.
int LerpIntTriangle(int a, int b, float x)
{
    float t = 0.0f;
    if (x >= 0.0f && x <= 1.0f) t = x <= 0.5f ? 2.0f * x : 1.0f - 2.0f * (x - 0.5f);
    return LerpInt(a, b, t);
}

QColor LerpColorTriangle(const QColor& c1, const QColor& c2, float x)
{
    return QColor(LerpIntTriangle(c1.red(), c2.red(), x), LerpIntTriangle(c1.green(), c2.green(), x),
                  LerpIntTriangle(c1.blue(), c2.blue(), x), LerpIntTriangle(c1.alpha(), c2.alpha(), x));
}

// Ranges from 0 to 765; alpha does not count.
int ColorDistance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Divides the channels by the largest one, so their proportions stay: (100, 50, 0) becomes full
// red with half green. Black has nothing to scale and is returned as it is, like colours not held
// as RGB.
QColor MaxBrightnessColor(const QColor& color)
{
    if (color.spec() != QColor::Rgb) return color;
    const float largest = std::max({color.redF(), color.greenF(), color.blueF()});
    if (!(largest > 0.0f)) return color;
    QColor result;
    result.setRgbF(std::clamp(color.redF() / largest, 0.0f, 1.0f), std::clamp(color.greenF() / largest, 0.0f, 1.0f),
                   std::clamp(color.blueF() / largest, 0.0f, 1.0f), color.alphaF());
    return result;
}

QRgb GrayPixel(QRgb pixel)
{
    // The weights add up to 32, so the shift by 5 divides by their sum and white stays 255; pure
    // red gives 2805 >> 5 = 87.
    const int g = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) >> 5;
    return qRgba(g, g, g, qAlpha(pixel));
}

bool ToGrayImage(QImage& picture)
{
    if (picture.isNull()) return false;
    // Only tightly packed 32-bit pictures are converted; others keep their pixels and still return
    // true.
    if (picture.depth() != 32 || picture.bytesPerLine() != qsizetype(picture.width()) * 4) return true;
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        // The non-const scanLine detaches shared pixel data, so other QImage copies keep their
        // colours.
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = GrayPixel(row[x]);
    }
    return true;
}

QRgb CompressPixelRange(QRgb pixel, float x)
{
    const float t = std::clamp(x, 0.0f, 1.0f);
    // Squeezes the channels around the middle: x = 0.5 gives lo = 64 and hi = 192, so 0 maps to 64
    // and 255 to 191.5, rounded to 192. x = 1 changes nothing and x = 0 makes every channel 128.
    const float lo = (256.0f - 256.0f * t) / 2.0f;
    const float hi = 256.0f - lo;
    auto map = [&](int c) {
        const float v = std::clamp(float(c) / 256.0f * (hi - lo) + lo, lo, hi);
        return std::clamp(RoundToInt(v), 0, 255);
    };
    return qRgba(map(qRed(pixel)), map(qGreen(pixel)), map(qBlue(pixel)), qAlpha(pixel));
}

bool CreateColorWheelImage(QImage& picture, int margin, int innerRadius, std::pair<float, float> saturation,
                           float value, bool fill, bool opaque)
{
    const float inner = float(std::max(innerRadius, 0));
    const float s0 = std::clamp(saturation.first, 0.0f, 1.0f);
    const float s1 = std::clamp(saturation.second, 0.0f, 1.0f);
    if (picture.isNull()) return false;
    const int width = picture.width();
    const int height = picture.height();
    float outer = float(RoundToInt(float(std::min(width, height)) / 2.0f));
    if (margin > 0) outer -= float(margin);
    // An inner radius equal to the outer one is allowed; the ring then has no width, which the
    // span test further down guards against a division by zero.
    if (!(outer > 0.0f) || inner > outer) return false;
    const float cx = float(RoundToInt(float(width) / 2.0f));
    const float cy = float(RoundToInt(float(height) / 2.0f));
    // Without fill, pixels off the ring keep what the picture held before.
    if (fill) picture.fill(opaque ? QColor(0, 0, 0, 255) : QColor(0, 0, 0, 0));
    const float span = outer - inner;
    const float vClamped = std::clamp(value, 0.0f, 1.0f);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float dx = float(column) - cx;
            const float dy = float(row) - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < inner || d > outer) continue;
            // The mirrored x and the turn by 90 degrees put hue 0 at the top and let it grow
            // clockwise: straight up gives -90, normalized 270, then 360 - 270 - 90 = 0; to the
            // right gives 180 and so 90, hue 0.25.
            const float angle = (dx == 0.0f && dy == 0.0f) ? 0.0f : std::atan2(dy, -dx) * 57.29578f;
            const float hue = NormalizeAngle(360.0f - NormalizeAngle(angle) - 90.0f) / 360.0f;
            const float t = span > 0.0f ? std::clamp((d - inner) / span, 0.0f, 1.0f) : 0.0f;
            // t is 0 at the inner radius and 1 at the outer, so saturation.second applies inside
            // and saturation.first at the rim.
            const float sat = helpers::ClampSpan(s1 + (s0 - s1) * t, s1, s0);
            picture.setPixelColor(column, row, QColor::fromHsvF(hue, sat, vClamped, 1.0f));
        }
    }
    return true;
}

// ---- Texts ----

QString Translate(const QString& context, const QString& text)
{
    if (context.isEmpty() || text.isEmpty()) return QString();
    // Qt 6 keys its translations by UTF-8 text, so German keys with umlauts find their entries and come
    // back unchanged when there is none.
    return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

QString TranslateList(const QString& context, const QString& text, const QString& separator, const QString& joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty()) return QString();
    // Empty parts are kept, so the joined text has as many places as the original.
    QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    for (QString& part : parts) part = Translate(context, part);
    return parts.join(joiner);
}

QString TranslatePieces(const QString& context, const QString& text, const QString& separator,
                        const QString& joiner)
{
    return TranslateList(context, text, separator, joiner);
}

// simplified() first turns tabs and line breaks into plain spaces, so removing spaces then removes
// all whitespace.
QString StripBlanks(const QString& text) { return text.simplified().remove(QLatin1Char(' ')); }

// Text longer than n is returned whole, not cut.
QString PadRight(const QString& text, int n, QChar c) { return text.leftJustified(n, c, false); }

QString QuotePath(const QString& text)
{
    // The arg overload with several strings replaces all markers in one pass, so a "%1" inside the
    // path stays literal.
    return QStringLiteral("%1%2%3").arg(QStringLiteral("\""), text, QStringLiteral("\""));
}

QString JoinFileName(const QString& name, const QString& extension)
{
    if (name.isEmpty() || extension.isEmpty()) return QString();
    return name + QLatin1Char('.') + extension;
}

QString AppendChar(const QString& text, char c) { return text + QLatin1Char(c); }

// ---- Time and events ----

QString MsToTimeText(int ms)
{
    if (ms < 0) return QString();
    int rest = ms;
    // 3,723,004 ms is 1 hour with 123,004 left, 2 minutes with 3,004 left, 3 seconds and 4 ms:
    // "01:02:03.004".
    const int hours = rest / 3600000;
    rest -= hours * 3600000;
    const int minutes = rest / 60000;
    rest -= minutes * 60000;
    const int seconds = rest / 1000;
    const int millis = rest - seconds * 1000;
    const QChar zero(QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, zero)
        .arg(minutes, 2, 10, zero)
        .arg(seconds, 2, 10, zero)
        .arg(millis, 3, 10, zero);
}

int TimeTextToMs(const QString& text)
{
    if (text.isEmpty()) return 0;
    // Fields sit at fixed columns, and the separators between them are not checked. Short fields
    // are filled with zeros on the right, so "00:00:01.5" reads 500 ms; a field that is no number
    // counts as 0.
    auto field = [&](int pos, int len) {
        bool ok = false;
        const int v = PadRight(text.mid(pos, len), len, QLatin1Char('0')).toInt(&ok, 10);
        return ok ? v : 0;
    };
    const int hours = field(0, 2);
    const int minutes = field(3, 2);
    const int seconds = field(6, 2);
    const int millis = field(9, 3);
    if (hours < 0 || minutes < 0 || seconds < 0 || millis < 0) return 0;
    return (hours * 3600 + minutes * 60 + seconds) * 1000 + millis;
}

void Sleep(int ms, bool processEvents)
{
    // Blocks the calling thread; events are handled only after the wait. Their handlers run inside
    // this call and may re-enter the caller's code.
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    if (processEvents) ProcessPendingEvents();
}

void ProcessPendingEvents()
{
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

// ---- File names ----

bool IsFilePath(const QString& path)
{
    // Needs a forward slash that is not the first character and a dot after the last slash:
    // "a/b.png" passes, "/b.png" and "dir.v1/file" do not.
    if (path.isEmpty()) return false;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 1 && path.mid(slash + 1).contains(QLatin1Char('.'));
}

QString ParentFolder(const QString& path)
{
    return IsFilePath(path) ? path.left(path.lastIndexOf(QLatin1Char('/'))) : QString();
}

QString FileNameOf(const QString& path)
{
    return IsFilePath(path) ? path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) : QString();
}

QString ExtensionOf(const QString& name)
{
    // A leading dot does not start an extension, so ".cfg" has none; "a.tar.gz" gives "gz".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? name.mid(dot + 1) : QString();
}

// A name without an extension gives an empty string, not the name itself.
QString StripExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? name.left(dot) : QString();
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFile::exists(path); }

bool IsNonEmptyFile(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.size() > 0;
}

// False both when there was no file and when it could not be removed.
bool RemoveFileIfExists(const QString& path) { return FileExists(path) && QFile::remove(path); }

QString CurrentFolder() { return QDir::currentPath(); }

QString NumberedFileName(const QString& folder, const QString& base, const QString& extension, unsigned n)
{
    return folder + QLatin1Char('/') + base + QLatin1Char(' ') + QString::number(n) + QLatin1Char('.') + extension;
}

QString UniqueFileName(const QString& path, bool search)
{
    // "a/cat.png" splits into "a", "cat" and "png"; if one part is empty there is no proposal.
    // Numbering starts at 2, giving "a/cat 2.png". Without search that name is returned without a
    // look at the disk.
    const QString folder = ParentFolder(path);
    const QString base = StripExtension(FileNameOf(path));
    const QString extension = ExtensionOf(path);
    if (folder.isEmpty() || base.isEmpty() || extension.isEmpty()) return QString();
    if (!search) return NumberedFileName(folder, base, extension, 2);
    for (unsigned n = 2;; ++n) {
        const QString candidate = NumberedFileName(folder, base, extension, n);
        if (!QFile::exists(candidate)) return candidate;
    }
}

QString SaveFileProposal(const QString& defaultName, const QString& extension, const QString& avoidPath)
{
    const QString proposal = defaultName + QLatin1Char('.') + extension;
    // Only the text of avoidPath is compared: "a/b" with "png" against "a/b.png" gives "a/b
    // 2.png".
    if (!avoidPath.isEmpty() && proposal == avoidPath) return UniqueFileName(proposal, false);
    return defaultName;
}

QSize ScaleSize(double factor, const QSize& size)
{
    // Halves round away from zero: 101 x 50 with factor 0.5 gives 51 x 25.
    const auto scaled = [factor](int side) {
        const double value = double(side) * factor;
        return int(value >= 0.0 ? value + 0.5 : value - 0.5);
    };
    return QSize(scaled(size.width()), scaled(size.height()));
}

}  // namespace Helper
