/*
 * Lets the user draw lines over the processed image or over a profile's reference picture, reads
 * their lengths and keeps them in text files, one per profile. The image view owns the elements
 * and the zoom; the surrounding controls change them through its methods and then send a signal
 * with update flags. These signals meet in CMeasureModule::OnUpdate, which refreshes the controls,
 * the view and the radar in a fixed order. Positions are fractions of the image, 0 to 1 on each
 * axis, so they do not depend on zoom or window size. Because OnUpdate runs inside the handling of
 * a control's signal, code it calls has to set widgets without raising signals of its own.
 */
#include "ui/views/measuremodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/base/program.h"
#include "platform/ownfile.h"
#include "gui/kit/buttons.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/spinboxes.h"
#include "model/exposure.h"
#include "model/series.h"
#include "platform/savefile.h"
#include "ui/mainwindow/mainwindow.h"

namespace MeasureModule {

namespace {
// Each wheel step or zoom button multiplies the zoom by this, or divides by it.
constexpr float kZoomStep = 1.1f;

// The pixels stay in the main window's buffer and are only pointed to, so a source is meant to be
// fetched anew for each use, not kept. Without a main window the default source goes back, and
// callers test its pointer and size.
SSource ResultSource()
{
    SSource s;
    if (g_pMainWindow != nullptr) s.pixels = g_pMainWindow->resultImageBuffer(s.width, s.height);
    return s;
}
}  // namespace

// Copies everything and then clears the second flag, so that mark stays with the line it was set
// on and does not travel with the copy.
void CLine::Assign(const CLine& other)
{
    *this = other;
    m_bFlag2 = false;
}

// The result is in image fractions, not pixels: a line from (0.25, 0.25) to (0.75, 0.75) has the
// length 0.7071 whatever the picture's size. With both ends on the image it is at most the square
// root of 2.
float CLine::Length() const
{
    const QPointF d = m_B.m_Position - m_A.m_Position;
    return float(std::sqrt(d.x() * d.x() + d.y() * d.y()));
}

// Lays the line diagonally across half the image in each direction: the centre (0.5, 0.5) gives
// ends at 0.25 and 0.75. Nothing is clamped here, so a centre nearer than 0.25 to a border would
// put an end outside the image.
void CElement::SetAround(const QPointF& centre)
{
    m_A.m_Position = centre - QPointF(0.25, 0.25);
    m_B.m_Position = centre + QPointF(0.25, 0.25);
}

// The folder name is appended without a separator, so the user data folder has to end with one.
QString profilesFolder() { return Program::UserDataFolder() + QStringLiteral("Measure Profiles"); }

// Asking for the folder also creates it. A negative number has no folder and gives an empty
// string, which callers must test before they append a file name, or the path would start at the
// root.
QString profileFolder(int number)
{
    if (number < 0) return QString();
    const QString folder = profilesFolder() + QStringLiteral("/Profile%1").arg(number);
    QDir().mkpath(folder);
    return folder;
}

// ---- Profile files
//
// A profile file is UTF-8 text, one "key=value" per line under the heading "[MeasureModule]":
// VersionMajor, VersionMinor, Number, Usable, Name, Unit, ReferenceLine, ReferenceLength, Elements (the
// count), then that many "Element=" lines, and "End" as the last line, so that a file cut short is
// recognised. A line is written as its two flags, then per end point its two flags, x, y and its two
// values. A reader of version 1 refuses a larger major version and takes defaults for missing keys.

namespace {
// ReadProfileFile refuses a larger major number but skips keys it does not know. A new optional
// key therefore needs no new major number; a change to the meaning or layout of an existing key
// does.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr qint64 kMaxProfileBytes = 4 << 20;  // thousands of elements fit many times over
// Checked by the reader before it reserves memory, so a wrong count in a small file cannot ask for
// a huge block.
constexpr qint64 kMaxElements = 10000;
// Counted in QString characters, not bytes, and applied to the name and the unit both when writing
// and when reading.
constexpr int kMaxTextLength = 1000;
constexpr int kMaxPlainNameLength = 100;
const QString kHeading = QStringLiteral("[MeasureModule]");
const QString kEnd = QStringLiteral("End");

// Seventeen significant digits bring a double back exactly: 0.25 is written as "0.25", 0.1 as
// "0.10000000000000001". Fewer digits would let positions drift with each load and save.
QString PointText(const CPoint& p, int32_t v1, int32_t v2)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(int(p.m_bFlag1))
        .arg(int(p.m_bFlag2))
        .arg(p.m_Position.x(), 0, 'g', 17)
        .arg(p.m_Position.y(), 0, 'g', 17)
        .arg(v1)
        .arg(v2);
}

// Gives 2 + 6 + 6 = 14 fields, the number and order ParseLine expects. A line from (0.25, 0.5) to
// (0.75, 0.5) with cleared flags and zero values reads "0 0 0 0 0.25 0.5 0 0 0 0 0.75 0.5 0 0".
QString LineText(const CLine& l)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(int(l.m_bFlag1))
        .arg(int(l.m_bFlag2))
        .arg(PointText(l.m_A, l.m_iValueA1, l.m_iValueA2), PointText(l.m_B, l.m_iValueB1, l.m_iValueB2));
}

// Takes exactly "0" or "1"; a "2" or "true" counts as damage instead of being read as set. On
// failure the flag keeps its old value.
bool ParseFlag(const QString& text, bool& flag)
{
    if (text != QLatin1String("0") && text != QLatin1String("1")) return false;
    flag = text == QLatin1String("1");
    return true;
}

// The number conversion accepts words such as "inf" and "nan", which would spoil every later
// calculation, so finiteness is tested as well. The range is not checked here, since the reference
// length comes through this function too.
bool ParseCoordinate(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Reads the six fields from index at on and does not test the list's size; ParseLine has done
// that. After a failure the outputs may be partly filled, so callers have to drop them.
bool ParsePoint(const QStringList& f, int at, CPoint& p, int32_t& v1, int32_t& v2)
{
    double x = 0, y = 0;
    bool ok1 = false, ok2 = false;
    if (!ParseFlag(f[at], p.m_bFlag1) || !ParseFlag(f[at + 1], p.m_bFlag2) || !ParseCoordinate(f[at + 2], x) ||
        !ParseCoordinate(f[at + 3], y))
        return false;
    v1 = f[at + 4].toInt(&ok1);
    v2 = f[at + 5].toInt(&ok2);
    p.m_Position = QPointF(x, y);
    return ok1 && ok2;
}

// Fields from first on: 14 numbers of one line.
bool ParseLine(const QStringList& f, int first, CLine& l)
{
    // The exact count also guards the indexing below, whose highest index is first + 13. A
    // reference line starts at 0 and needs 14 fields; an element starts at 1, after its kind, and
    // needs 15.
    if (f.size() != first + 14) return false;
    return ParseFlag(f[first], l.m_bFlag1) && ParseFlag(f[first + 1], l.m_bFlag2) &&
           ParsePoint(f, first + 2, l.m_A, l.m_iValueA1, l.m_iValueA2) &&
           ParsePoint(f, first + 8, l.m_B, l.m_iValueB1, l.m_iValueB2);
}

QString Damaged(const QString& path)
{
    return QCoreApplication::translate("CMeasureModule", "Die Profildatei \"%1\" ist beschädigt.").arg(path);
}
}  // namespace

// Turns typed text into a bare file name: separators, colons and control characters go first, then
// double dots, then leading dots and blanks. "../a:b" becomes "..ab" and then "ab". The order
// matters, because taking out a slash can bring two dots together.
QString PlainFileName(const QString& typed)
{
    QString name;
    for (const QChar c : typed)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char(':') && c.unicode() >= 0x20 &&
            c.unicode() != 0x7f)
            name += c;
    while (name.contains(QLatin1String(".."))) name.remove(QLatin1String(".."));
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
    // The cut can fall right behind a blank, so the name is trimmed a second time.
    name = name.left(kMaxPlainNameLength).trimmed();
    // A name made only of removed characters, such as "///", still needs a file; it gets this
    // fixed name, and a second one like it then counts as a duplicate in NewProfile.
    return name.isEmpty() ? QStringLiteral("Profile") : name;
}

// The path depends only on the cleaned name, so a profile opened from another folder is saved into
// the profiles folder under the same name.
QString ProfileFilePath(const QString& fileName)
{
    return QDir(profilesFolder()).filePath(PlainFileName(fileName) + QStringLiteral(".mmp"));
}

// Builds the whole text in memory before it touches the disk, then replaces the file in one step.
// The profile's file name is not stored inside; the reader takes it from the path. The error text
// is set on failure only, and error may be null.
bool WriteProfileFile(const QString& path, const SProfile& profile, QString* error)
{
    const auto fail = [&] {
        if (error != nullptr)
            *error = QCoreApplication::translate("CMeasureModule", "Die Profildatei \"%1\" kann nicht geschrieben werden.")
                         .arg(path);
        return false;
    };
    // The first save on a machine may find no profiles folder. An existing folder counts as
    // success.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return fail();
    QString text = kHeading + QLatin1Char('\n');
    const auto put = [&text](const char* key, const QString& value) {
        text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    // The version goes first because the reader handles keys in file order: a newer file is then
    // reported as newer before a value of unknown form could make it look damaged.
    put("VersionMajor", QString::number(kVersionMajor));
    put("VersionMinor", QString::number(kVersionMinor));
    put("Number", QString::number(profile.m_iNumber));
    put("Usable", QString::number(profile.m_iUsable));
    // Texts stay on one line: line breaks typed into a name would end the key.
    put("Name", QString(profile.m_strName).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(kMaxTextLength));
    put("Unit", QString(profile.m_strUnit).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(kMaxTextLength));
    put("ReferenceLine", LineText(profile.m_ReferenceLine));
    // Nine significant digits are enough to bring a float back exactly.
    put("ReferenceLength", QString::number(profile.m_fReferenceLength, 'g', 9));
    // The count has to stand before the elements, because the reader refuses an "Element" line as
    // long as no count has been announced.
    put("Elements", QString::number(profile.m_Elements.size()));
    // The kind precedes the 14 numbers of the line, which is why the reader parses elements from
    // field 1 on.
    for (const CElement& e : profile.m_Elements) put("Element", QString::number(e.m_iKind) + QLatin1Char(' ') + LineText(e));
    text += kEnd + QLatin1Char('\n');

    // The save file would follow a link and replace its target: only a plain file is replaced.
    if (!platform::IsReplaceableFile(path)) return fail();
    // Writes to a temporary file beside the target. Any return before the commit discards it and
    // leaves the earlier profile file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail();
    const QByteArray bytes = text.toUtf8();
    // A short write, on a full disk for example, has to stop before the commit, or a cut file
    // would take the place of the good one.
    if (file.write(bytes) != bytes.size() || !platform::CommitWhole(file)) return fail();
    return true;
}

// Parses into a local profile and hands it over only when the whole file has proved sound, so on
// failure the caller's profile is unchanged. A wrong value of a known key fails the file; an
// unknown key is skipped.
bool ReadProfileFile(const QString& path, SProfile& profile, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error != nullptr) *error = message;
        return false;
    };
    // Only a regular file up to the limit: a pipe in its place would block, a device never end.
    QByteArray bytes;
    switch (platform::ReadOwnFile(path, kMaxProfileBytes, &bytes)) {
    case platform::EOwnFile::kOk: break;
    case platform::EOwnFile::kTooLarge:
        return fail(QCoreApplication::translate("CMeasureModule", "Die Profildatei \"%1\" ist zu groß.").arg(path));
    default:
        return fail(QCoreApplication::translate("CMeasureModule", "Die Profildatei \"%1\" kann nicht gelesen werden.").arg(path));
    }
    // Skipping empty parts drops the piece after the final line break, so that the last entry is
    // the end mark and not an empty string.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The size is tested first, since front and back need a line to exist. Two lines are required
    // so that one line cannot serve as both heading and end.
    if (lines.size() < 2 || lines.front().trimmed() != kHeading || lines.back().trimmed() != kEnd)
        return fail(Damaged(path));

    SProfile read;
    // The name comes from the path, so a renamed file is a profile under its new name. Only the
    // last suffix is cut: "a.b.mmp" gives "a.b".
    read.m_strFileName = PlainFileName(QFileInfo(path).completeBaseName());
    bool sawVersion = false;
    // -1 means that no count has been read yet. Elements are refused in this state, and the final
    // check treats it as a count of 0, so a file without the key is a valid profile with no
    // elements.
    qint64 announced = -1;
    // Runs between the heading at index 0 and the end mark at the last index.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Refuses lines without an equals sign and lines with an empty key. Only the first sign
        // splits, so "Name=a=b" gives the name "a=b".
        if (eq <= 0) return fail(Damaged(path));
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        bool ok = true;
        if (key == QLatin1String("VersionMajor")) {
            const int major = value.toInt(&ok);
            // Returns at once with its own message: the file is not damaged, and the user should
            // learn that a newer program wrote it.
            if (ok && major > kVersionMajor)
                return fail(QCoreApplication::translate(
                                "CMeasureModule", "Die Profildatei \"%1\" stammt aus einer neueren Programmversion.")
                                .arg(path));
            sawVersion = ok;
        } else if (key == QLatin1String("VersionMinor")) {
            // The minor number must be a number but is otherwise not used.
            value.toInt(&ok);
        } else if (key == QLatin1String("Number")) {
            read.m_iNumber = value.toInt(&ok);
            // profileFolder has no folder for a negative number, so such a profile could hold no
            // reference picture.
            ok = ok && read.m_iNumber >= 0;
        } else if (key == QLatin1String("Usable")) {
            read.m_iUsable = value.toInt(&ok);
        } else if (key == QLatin1String("Name")) {
            read.m_strName = value.left(kMaxTextLength);
        } else if (key == QLatin1String("Unit")) {
            read.m_strUnit = value.left(kMaxTextLength);
        } else if (key == QLatin1String("ReferenceLine")) {
            ok = ParseLine(value.split(QLatin1Char(' '), Qt::SkipEmptyParts), 0, read.m_ReferenceLine);
        } else if (key == QLatin1String("ReferenceLength")) {
            double length = 0;
            ok = ParseCoordinate(value, length);
            read.m_fReferenceLength = float(length);
        } else if (key == QLatin1String("Elements")) {
            // The count is checked against the limit and against the lines that are there before
            // anything is reserved for it.
            announced = value.toLongLong(&ok);
            // Lines left between this one and the end mark. In a file of 12 lines with the count
            // at index 8 this is 12 - 2 - 8 = 2, the lines at 9 and 10.
            const qint64 remaining = qint64(lines.size()) - 2 - qint64(i);
            ok = ok && announced >= 0 && announced <= kMaxElements && announced <= remaining;
            if (ok) read.m_Elements.reserve(std::size_t(announced));
        } else if (key == QLatin1String("Element")) {
            const QStringList fields = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            CElement e;
            // The tests run from left to right: a count must be announced and not yet used up, and
            // a field must exist before field 0 is read below.
            ok = announced >= 0 && qint64(read.m_Elements.size()) < announced && !fields.isEmpty() &&
                 ParseLine(fields, 1, e);
            if (ok) e.m_iKind = fields[0].toInt(&ok);
            if (ok) read.m_Elements.push_back(e);
        }  // other keys belong to later versions of the file and are skipped
        if (!ok) return fail(Damaged(path));
    }
    // Fewer elements than announced means that lines are missing although the end mark is there. A
    // file without a version is refused too, as nothing else tells how to read it.
    if (!sawVersion || qint64(read.m_Elements.size()) != std::max<qint64>(announced, 0)) return fail(Damaged(path));
    profile = std::move(read);
    return true;
}

// Returns 0 when there is no view or image, a value that SetZoomParamRel takes as "no limit
// known". Otherwise the larger of the two side ratios counts, as explained at ZoomForPixelRatio,
// and the result does not fall below the smallest zoom.
float MaxZoom(const QSizeF& view, const QSizeF& image, float maxFactor)
{
    if (view.isEmpty() || image.isEmpty()) return 0.0f;
    const float minimum = Helper::MinZoomFactor();
    return std::max({float(image.width() / view.width()) * maxFactor, float(image.height() / view.height()) * maxFactor,
                     minimum});
}

// Factor at which one image pixel covers ratio widget pixels. The fitted image is limited by its
// tighter side, hence the larger quotient: a 4000 x 3000 image in a 1000 x 500 view gives 4 and 6,
// so 6; the fitted height of 500 times 6 is 3000 again. Small images are lifted to the smallest
// zoom.
float ZoomForPixelRatio(const QSizeF& view, const QSizeF& image, float ratio)
{
    if (view.isEmpty() || image.isEmpty()) return Helper::MinZoomFactor();
    return std::max({float(image.width() / view.width()) * ratio, float(image.height() / view.height()) * ratio,
                     Helper::MinZoomFactor()});
}

// The scale is logarithmic, so equal slider distances multiply the zoom equally. With a largest
// zoom of 1.21 the top is 2 steps, and the factor 1.1 stands at 0.5.
float ZoomSliderPosition(float factor, float maxZoom)
{
    const float top = Helper::LogBase(kZoomStep, maxZoom);
    // A largest zoom of 1 gives a top of 0, which must not become the divisor.
    if (top <= 0.0f) return 0.0f;
    return std::clamp(Helper::LogBase(kZoomStep, factor) / top, 0.0f, 1.0f);
}

// The inverse of ZoomSliderPosition: the fraction 0.5 with a largest zoom of 1.21 gives 1.1 to the
// power of 1. The top is kept at 0 or more so that the clamp has ordered bounds; change both
// functions together, or the slider jumps after each move.
float ZoomFromSliderFraction(float fraction, float maxZoom)
{
    const float top = std::max(Helper::LogBase(kZoomStep, maxZoom), 0.0f);
    return std::pow(kZoomStep, std::clamp(fraction * top, 0.0f, top));
}

// The cell is chosen in image pixels from the shorter widget side and then multiplied by the
// scale, so the grid grows with the zoom. For a 900 x 600 area the cell runs between 10 and 120;
// the slider at 1 gives 120, which a scale of 0.5 turns into 60 widget pixels. Squaring the weight
// makes the steps finer at the small end.
float GridCellSize(float gridSize, const QSizeF& contents, float meanScale)
{
    const float a = std::clamp(gridSize * 0.5f + 0.5f, 0.5f, 1.0f);
    const int m = int(std::min(contents.width(), contents.height()));
    // Keeps both ends of the range at 3 or more, so a small widget does not end up with a cell of
    // 0.
    const auto atLeast3 = [](int v) { return v < 4 ? 3 : v; };
    return float(Helper::LerpInt(atLeast3(m / 60), atLeast3(m / 5), a * a)) * meanScale;
}

QRectF RadarPictureRect(const QRectF& inner, const QSize& picture)
{
    const QSizeF size(picture);
    return QRectF(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Maps fractions of the image to the radar picture: with a picture of 180 x 120 at (10, 10), the
// area (0.25, 0.25, 0.5, 0.5) becomes 90 x 60 at (55, 40).
QRectF RadarMarkedArea(const QRectF& picture, const QRectF& zoomArea)
{
    return QRectF(picture.left() + zoomArea.left() * picture.width(), picture.top() + zoomArea.top() * picture.height(),
                  zoomArea.width() * picture.width(), zoomArea.height() * picture.height());
}

// Goes the other way, from a widget position to a fraction: x = 100 on a picture that starts at 10
// and is 180 wide gives 0.5. Clamping lets a drag run past the edge and stay on the border; an
// empty picture gives the middle instead of a division by zero.
QPointF RadarZoomCentre(const QRectF& picture, const QPointF& position)
{
    if (picture.isEmpty()) return QPointF(0.5, 0.5);
    return QPointF(std::clamp((position.x() - picture.left()) / picture.width(), 0.0, 1.0),
                   std::clamp((position.y() - picture.top()) / picture.height(), 0.0, 1.0));
}

// ---- The image view

CImage::CImage(QWidget* parent) : GUI::CBaseLabel(parent), m_Source(ResultSource)
{
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSizeF CImage::ViewSize() const { return GetInnerRect().size(); }

float CImage::MaxZoom() const { return MeasureModule::MaxZoom(ViewSize(), m_Display.size(), Helper::MaxZoomFactor()); }

float CImage::ZoomForPixelRatio(float ratio) const
{
    return MeasureModule::ZoomForPixelRatio(ViewSize(), m_Display.size(), ratio);
}

// Index 1 selects the reference picture, any other the result. Calling an unset function object
// would throw, so it gives a default source instead. The pixels belong to the provider of the
// source.
SSource CImage::CurrentSource() const
{
    const std::function<SSource()>& source = m_iActive == 1 ? m_ReferenceSource : m_Source;
    return source ? source() : SSource();
}

// Widget pixels per image pixel, averaged over both axes because rounding can make them differ
// slightly. Without an image it is 0, which makes the grid cell 0 and keeps the grid from being
// drawn.
float CImage::MeanScale() const
{
    if (m_Display.isNull() || m_Zoomed.isEmpty()) return 0.0f;
    return float((m_Zoomed.width() / m_Display.width() + m_Zoomed.height() / m_Display.height()) / 2);
}

void CImage::SetZoomFromSlider(float fraction)
{
    SetZoomParamRel(ZoomCentre(), ZoomFromSliderFraction(fraction, MaxZoom()));
    emit SigUpdate(0);
}

// The cell size is worked out together with the view geometry, so a new grid size takes effect
// only through that call.
void CImage::SetGrid(int type, float size, bool only)
{
    m_iGridType = type;
    m_fGridSize = size;
    m_bGridOnly = only;
    UpdateViewGeometry();
    update();
}

// Converts the current source to 32-bit pixels for painting. On false the previous picture stays
// on show, so a source that is missing for a moment does not blank the view.
bool CImage::UpdateDisplayImage()
{
    const SSource s = CurrentSource();
    if (s.pixels == nullptr || s.width <= 0 || s.height <= 0) return false;
    m_Buffer.tCreate(std::uint64_t(s.width) * std::uint64_t(s.height), Helper::eCP_ON_CREATE);
    MP_ConvertRGB48ToARGB32(s.width, s.height, s.pixels, m_Buffer.GetData());
    // The image wraps the buffer without copying it. The buffer must live as long as the image,
    // and whenever it is created anew the image has to be set again before the next paint.
    m_Display = QImage(reinterpret_cast<uchar*>(m_Buffer.GetData()), s.width, s.height, 4 * s.width,
                       QImage::Format_ARGB32);
    UpdateViewGeometry();
    return true;
}

// Derives the zoomed size, the offset, the visible area and the grid cell from the centre and
// factor. Run it after any change to the image, the view size or the zoom, because painting and
// hit testing use the results. Without a view, an image or a positive factor the old geometry
// stays.
void CImage::UpdateViewGeometry()
{
    // Result and reference picture each have their own zoom entry. The centre is held by reference
    // so that the limited value below is written back.
    QPointF& zoomCentre = m_Zoom[m_iActive].centre;
    const float zoomFactor = m_Zoom[m_iActive].factor;
    QRectF& zoomArea = m_Zoom[m_iActive].area;
    const QSizeF v = ViewSize();
    if (zoomFactor <= 0.0f || v.isEmpty() || m_Display.isNull()) return;
    const QSizeF fitted = Helper::FitSizeF(v, QSizeF(m_Display.size()), 0);
    m_Zoomed = fitted * zoomFactor;
    const auto axis = [](double view, double zoomed, double centre) {
        // Keeps the view from running past the image: at a view of 800 and a zoomed width of 1600
        // the centre may lie between 0.25 and 0.75. Where the image fits, it is centred.
        return zoomed > view ? std::clamp(centre, 0.5 * view / zoomed, 1.0 - 0.5 * view / zoomed) : 0.5;
    };
    zoomCentre = QPointF(axis(v.width(), m_Zoomed.width(), zoomCentre.x()), axis(v.height(), m_Zoomed.height(), zoomCentre.y()));
    // The image's top-left corner relative to the inner rectangle. In the same example the centre
    // 0.25 gives 400 - 400 = 0 and 0.75 gives 400 - 1200 = -800, which puts the right edge exactly
    // on the view's right edge.
    m_Offset = QPointF(v.width() / 2 - zoomCentre.x() * m_Zoomed.width(), v.height() / 2 - zoomCentre.y() * m_Zoomed.height());
    // The view in zoomed image pixels, cut to the image and then divided by the zoomed size. The
    // radar can thus mark the area without knowing this view's size.
    const QRectF visible = QRectF(-m_Offset, v).intersected(QRectF(QPointF(0, 0), m_Zoomed));
    zoomArea = QRectF(visible.x() / m_Zoomed.width(), visible.y() / m_Zoomed.height(), visible.width() / m_Zoomed.width(),
                    visible.height() / m_Zoomed.height());
    // Has to come last, as the scale is read from the zoomed size set above.
    m_fGridCell = GridCellSize(m_fGridSize, QSizeF(contentsRect().size()), MeanScale());
}

// Zoom changes pass through here, so limits, geometry and radar stay in step. It must not send
// SigUpdate: CMeasureModule::OnUpdate calls Update, which calls this method again, and the signal
// would go round without end.
void CImage::SetZoomParamRel(const QPointF& centre, float factor)
{
    std::cout << "MeasureModule::CImage::SetZoomParamRel()" << std::endl;
    float& zoomFactor = m_Zoom[m_iActive].factor;
    m_Zoom[m_iActive].centre = centre;
    // An empty view or image has no largest zoom: the factor stays at or below the fitted view.
    zoomFactor = std::max(0.0f, std::min(std::max(factor, Helper::MinZoomFactor()), std::max(MaxZoom(), 0.0f)));
    // Replaces the 0 that the line above yields when there is no largest zoom, so that a factor
    // remains for the time when a view and an image exist.
    if (MaxZoom() <= 0.0f) zoomFactor = std::min(factor, Helper::MinZoomFactor());
    UpdateViewGeometry();
    // Sent after the geometry is done, so the radar receives the limited area and not the
    // requested one.
    emit SigSetZoomArea(m_Zoom[m_iActive].area);
    update();
}

// Only the direction of the wheel counts, not its distance. Ten steps up multiply the zoom by
// about 2.59, until the limit in SetZoomParamRel stops it.
void CImage::OnWheel(int delta)
{
    if (!isVisible()) return;
    SetZoomParamRel(ZoomCentre(), ZoomFactor() * (delta < 0 ? 1.0f / kZoomStep : kZoomStep));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    if (!isVisible()) return;
    SetZoomParamRel(ZoomCentre(), ZoomFactor() * kZoomStep);
    emit SigUpdate(0);
}

void CImage::OnZoomOut()
{
    if (!isVisible()) return;
    SetZoomParamRel(ZoomCentre(), ZoomFactor() / kZoomStep);
    emit SigUpdate(0);
}

// Asks for one widget pixel per image pixel. An image smaller than the view may get a larger
// factor, because the smallest zoom still applies.
void CImage::OnZoom1To1()
{
    if (!isVisible()) return;
    SetZoomParamRel(ZoomCentre(), ZoomForPixelRatio(1.0f));
    emit SigUpdate(0);
}

// Moves the view and keeps the factor. The radar may ask for a centre at the very border; the
// geometry pulls it back as far as needed.
void CImage::OnSetZoomCenter(QPointF centre)
{
    if (isVisible()) SetZoomParamRel(centre, ZoomFactor());
}

// Converts a widget position to image fractions. With an inner rectangle at 0, an offset of -400
// and a zoomed width of 1600, x = 400 gives 0.5. Without an image it gives (-1, -1), which lies
// outside the valid range. ViewPosition is the inverse and has to change with it.
QPointF CImage::ImagePosition(const QPointF& position) const
{
    if (m_Zoomed.isEmpty()) return QPointF(-1, -1);
    const QPointF p = position - GetInnerRect().topLeft() - m_Offset;
    return QPointF(p.x() / m_Zoomed.width(), p.y() / m_Zoomed.height());
}

QPointF CImage::ViewPosition(const QPointF& fraction) const
{
    return GetInnerRect().topLeft() + m_Offset + QPointF(fraction.x() * m_Zoomed.width(), fraction.y() * m_Zoomed.height());
}

// Switches between the fitted view and 1:1: from the smallest zoom it goes to 1:1 around the
// clicked spot, from any other factor back to the smallest. Clicks beside the image are ignored.
void CImage::OnDoubleClick(QPointF position)
{
    if (!isVisible() || !GetInnerRect().contains(position)) return;
    const QPointF at = ImagePosition(position);
    if (!QRectF(0, 0, 1, 1).contains(at)) return;
    if (Helper::IsEqual(ZoomFactor(), Helper::MinZoomFactor()))
        SetZoomParamRel(at, ZoomForPixelRatio(1.0f));
    else
        SetZoomParamRel(ZoomCentre(), Helper::MinZoomFactor());
}

// Selects what lies under the pointer and starts a drag. Old marks are cleared first, so a press
// on empty ground deselects. The first flag of a point or line marks both the selection and what
// DragTo moves, and at most one is set here.
void CImage::PressAt(const QPointF& position)
{
    // Grab distances in widget pixels: end points win over the line between them.
    constexpr double kPointGrab = 8.0, kLineGrab = 5.0;
    const auto onView = [this](const QPointF& f) { return ViewPosition(f); };
    const auto distance = [](const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); };
    for (CElement& e : m_Elements) e.m_bFlag1 = e.m_A.m_bFlag1 = e.m_B.m_bFlag1 = false;
    m_bDragging = false;
    if (m_Zoomed.isEmpty()) return;
    // Runs over the end points of all elements before any line is tested, or an end lying on
    // another line could not be grabbed. Among points within reach the first in the list wins.
    for (CElement& e : m_Elements)
        for (CPoint* p : {&e.m_A, &e.m_B})
            if (!m_bDragging && distance(onView(p->m_Position), position) <= kPointGrab) p->m_bFlag1 = m_bDragging = true;
    for (CElement& e : m_Elements) {
        if (m_bDragging) break;
        // Distance to the segment A-B: the foot of the perpendicular, clamped to the segment.
        const QPointF a = onView(e.m_A.m_Position), b = onView(e.m_B.m_Position), d = b - a;
        const double length2 = QPointF::dotProduct(d, d);
        // A line whose ends coincide has length 0; it is treated as a point instead of dividing by
        // zero. For a segment from (0, 0) to (100, 0), a press at (50, 4) gives 0.5 and hits,
        // while (120, 4) is clamped to 1 and misses by about 20.
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(position - a, d) / length2, 0.0, 1.0) : 0.0;
        if (distance(a + t * d, position) <= kLineGrab) e.m_bFlag1 = m_bDragging = true;
    }
    // DragTo moves a whole line by the difference to this position, so it must be set before the
    // first move.
    m_DragFrom = ImagePosition(position);
}

// A grabbed end jumps to the pointer, limited to the image; a grabbed line moves by the pointer's
// step since the last call.
void CImage::DragTo(const QPointF& position)
{
    if (!m_bDragging) return;
    const QPointF at = ImagePosition(position);
    const auto clamped = [](const QPointF& p) {
        return QPointF(std::clamp(p.x(), 0.0, 1.0), std::clamp(p.y(), 0.0, 1.0));
    };
    for (CElement& e : m_Elements) {
        if (e.m_A.m_bFlag1 || e.m_B.m_bFlag1) {
            CPoint& p = e.m_A.m_bFlag1 ? e.m_A : e.m_B;
            p.m_Position = clamped(at);
        } else if (e.m_bFlag1) {
            // The whole line moves, by no more than keeps both ends on the image.
            QPointF step = at - m_DragFrom;
            const QPointF lo(std::min(e.m_A.m_Position.x(), e.m_B.m_Position.x()),
                             std::min(e.m_A.m_Position.y(), e.m_B.m_Position.y()));
            const QPointF hi(std::max(e.m_A.m_Position.x(), e.m_B.m_Position.x()),
                             std::max(e.m_A.m_Position.y(), e.m_B.m_Position.y()));
            // With ends at x = 0.2 and 0.6 a step of 0.5 is cut to 1 - 0.6 = 0.4, giving 0.6 and
            // 1.0. Limiting the common step, not each end, keeps length and direction.
            step = QPointF(std::clamp(step.x(), -lo.x(), 1.0 - hi.x()), std::clamp(step.y(), -lo.y(), 1.0 - hi.y()));
            e.m_A.m_Position += step;
            e.m_B.m_Position += step;
        }
    }
    // Follows the pointer even when the step was cut, so the line moves as soon as the pointer
    // turns back.
    m_DragFrom = at;
}

void CImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return GUI::CBaseLabel::mousePressEvent(event);
    PressAt(event->position());
    emit SigUpdate(eREPAINT_VIEW);
}

void CImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) return GUI::CBaseLabel::mouseMoveEvent(event);
    DragTo(event->position());
    emit SigUpdate(eREPAINT_VIEW);
}

// Ends the drag but leaves the marks set, so the element stays selected and its length stays on
// display.
void CImage::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    OnDoubleClick(event->position());
    emit SigUpdate(0);
}

// Called by CMeasureModule::OnUpdate. The pixels are converted again only when the rebuild flag is
// set, as that runs over the whole image; other calls just bring the zoom and the display up to
// date.
void CImage::Update(unsigned flags)
{
    std::cout << "MeasureModule::CImage::Update()" << std::endl;
    const bool rebuilt = (flags & eREBUILD_VIEW) != 0 && UpdateDisplayImage();
    // Sets the same zoom again on purpose: the image or view size may have changed, and with it
    // the limits and the geometry.
    SetZoomParamRel(ZoomCentre(), ZoomFactor());
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    // The one child widget (a pop-up over the view) goes with every update.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (children.size() == 1) children.front()->hide();
    if (rebuilt || (flags & eREPAINT_VIEW) != 0) update();
    emit SigMouseColor(true, QColor(0, 0, 0));
}

// The kind must not be 0, since callers of SelectedElement take 0 as "nothing selected". Each new
// line starts in the same place across the middle and is not selected.
void CImage::AddElement()
{
    CElement e;
    e.m_pOwner = this;
    e.m_iKind = 1;
    e.SetAround(QPointF(0.5, 0.5));
    m_Elements.push_back(e);
}

// An index out of range is ignored, which covers the -1 that the list gives when no row is
// current.
void CImage::RemoveElement(int index)
{
    if (Helper::IsValidIndex(index, int(m_Elements.size()))) m_Elements.erase(m_Elements.begin() + index);
}

// Elements read from a file or copied from a profile do not belong to this view yet, so the owner
// is set on each before they replace the old ones.
void CImage::SetElements(std::vector<CElement> elements)
{
    for (CElement& e : elements) e.m_pOwner = this;
    m_Elements = std::move(elements);
}

// Returns a copy of the first marked element, or a default one whose kind tells the callers that
// nothing is selected. Changing the result does not change the view.
CElement CImage::SelectedElement() const
{
    for (const CElement& e : m_Elements)
        if (e.m_bFlag1 || e.m_A.m_bFlag1 || e.m_B.m_bFlag1) return e;
    return CElement();
}

// Fills the reference buffer with three 16-bit values per pixel, the layout of the result image,
// so both go through the same conversion. On false the earlier buffer and size are kept. Success
// replaces the buffer's contents, so a pointer taken from it before must not be used afterwards.
bool CImage::LoadReferenceImageOfProfile(const QString& path)
{
    std::cout << "MeasureModule::CImage::LoadReferenceImageOfProfile(): " << path.toStdString() << std::endl;
    if (!QFileInfo(path).isFile()) {
        // A usable profile without its picture yet measures on black at the series' full size.
        const CExposureSeries* series = g_pMainWindow != nullptr ? g_pMainWindow->exposureSeries() : nullptr;
        const CExposure* master = series != nullptr ? series->Master() : nullptr;
        if (master == nullptr || master->m_iWidth <= 0 || master->m_iHeight <= 0) return false;
        m_Reference.assign(std::size_t(master->m_iWidth) * std::size_t(master->m_iHeight) * 3, 0);
        m_ReferenceSize = QSize(master->m_iWidth, master->m_iHeight);
        return true;
    }
    QImage picture;
    if (!picture.load(path)) return false;
    // Brings any picture format to four 16-bit channels in the order red, green, blue, filler, so
    // the copy below needs no cases.
    picture = picture.convertToFormat(QImage::Format_RGBX64);
    const int w = picture.width(), h = picture.height();
    std::vector<uint16_t> buffer(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        // The row is fetched for each line because the image may pad its rows, while the target
        // buffer has no gaps.
        const auto* row = reinterpret_cast<const uint16_t*>(picture.constScanLine(y));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) buffer[(std::size_t(y) * w + x) * 3 + c] = row[x * 4 + c];
    }
    // Buffer and size are set together and only now, so they match each other at any time.
    m_Reference = std::move(buffer);
    m_ReferenceSize = QSize(w, h);
    return true;
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor());
    if (m_Display.isNull() || m_Zoomed.isEmpty()) return;
    const QPointF origin = GetInnerRect().topLeft() + m_Offset;
    const QRectF image(origin, m_Zoomed);
    // "Grid only" hides the image only while a grid is chosen; without one the view would be
    // empty.
    if (!(m_bGridOnly && m_iGridType != 0)) painter.drawImage(image, m_Display);
    // A cell below one pixel would cover the image with lines, and a cell of 0 would keep the
    // loops below from advancing.
    if (m_iGridType != 0 && m_fGridCell >= 1.0f) {
        // Rectangles start at the image's top-left corner, circles are centred on the image; both stay
        // inside the visible part of the image.
        painter.save();
        painter.setClipRect(image.intersected(GetInnerRect()));
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
        const QRectF visible = image.intersected(GetInnerRect());
        const double cell = m_fGridCell;
        if (m_iGridType == 1) {
            // Starts at the first grid line inside the visible part instead of at the image's
            // edge: with the image at -130, the visible part at 0 and a cell of 50, three cells
            // are skipped and the first line is at 20. At high zoom this saves many lines that
            // nobody sees.
            for (double x = image.left() + std::ceil((visible.left() - image.left()) / cell) * cell; x <= visible.right();
                 x += cell)
                painter.drawLine(QPointF(x, visible.top()), QPointF(x, visible.bottom()));
            for (double y = image.top() + std::ceil((visible.top() - image.top()) / cell) * cell; y <= visible.bottom();
                 y += cell)
                painter.drawLine(QPointF(visible.left(), y), QPointF(visible.right(), y));
        } else {
            const QPointF c = image.center();
            // Half the diagonal, so the circles reach the image's corners.
            const double reach = std::hypot(image.width(), image.height()) / 2;
            for (double r = cell; r <= reach; r += cell) painter.drawEllipse(c, r, r);
        }
        // Removes the clipping before the elements are drawn, so an end circle on the image's
        // border is not cut in half.
        painter.restore();
    }
    for (const CElement& e : m_Elements) {
        const auto at = [&](const QPointF& f) {
            return origin + QPointF(f.x() * m_Zoomed.width(), f.y() * m_Zoomed.height());
        };
        const bool selected = e.m_bFlag1 || e.m_A.m_bFlag1 || e.m_B.m_bFlag1;
        painter.setPen(QPen(selected ? QColor(Qt::cyan) : QColor(Qt::yellow), 2));
        painter.drawLine(at(e.m_A.m_Position), at(e.m_B.m_Position));
        painter.drawEllipse(at(e.m_A.m_Position), 4, 4);
        painter.drawEllipse(at(e.m_B.m_Position), 4, 4);
    }
}

// The geometry depends on the view size, so it is redone before the next paint uses it.
void CImage::resizeEvent(QResizeEvent* event)
{
    UpdateViewGeometry();
    GUI::CBaseLabel::resizeEvent(event);
}

// ---- Controls

CRadarImage::CRadarImage(QWidget* parent, CImage* image) : GUI::CBaseLabel(parent), m_pImage(image)
{
    setFixedSize(200, 150);
}

// Scales the current source down to fit the radar. False means no source or no room, and the last
// picture stays.
bool CRadarImage::UpdateImage()
{
    const SSource s = m_pImage->CurrentSource();
    const QRectF inner = GetInnerRect();
    if (s.pixels == nullptr || s.width <= 0 || s.height <= 0 || inner.isEmpty()) return false;
    const QSize size = Helper::FitSize(inner.size().toSize(), QSize(s.width, s.height), 0);
    // A very flat or narrow source can shrink to a side below one pixel, which cannot be scaled.
    // CRadarControls::Update catches this.
    if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
    const std::size_t pixels = std::size_t(size.width()) * std::size_t(size.height());
    m_Scaled.resize(pixels * 3);
    m_Buffer.resize(pixels);
    MP_MT_RescaleImage(float(size.width()), float(size.height()), float(size.width()), float(s.width), float(s.height), 0,
                       0, float(s.width), float(s.height), s.pixels, m_Scaled.data());
    MP_ConvertRGB48ToARGB32(size.width(), size.height(), m_Scaled.data(), m_Buffer.data());
    // Wraps the buffer without copying. Resizing the buffer may move it, so the picture has to be
    // set again after each resize, as happens here.
    m_Picture = QImage(reinterpret_cast<const uchar*>(m_Buffer.data()), size.width(), size.height(), 4 * size.width(),
                       QImage::Format_RGB32);
    return true;
}

void CRadarImage::OnSetZoomArea(QRectF area)
{
    m_MarkedArea = area;
    update();
}

void CRadarImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackgroundColor());
    if (m_Picture.isNull()) return;
    const QRectF picture = PictureRect();
    painter.drawImage(picture, m_Picture);
    painter.setPen(QPen(QColor(Qt::red), 1));
    painter.setBrush(Qt::NoBrush);
    // The outline takes one pixel more than the rectangle's size; the last column and row are
    // taken off so that it stays on the picture when the whole image is visible.
    painter.drawRect(RadarMarkedArea(picture, m_MarkedArea).adjusted(0, 0, -1, -1));
}

// The radar does not move its own mark. It asks the view for a new centre, and the mark follows
// when the view reports the resulting area.
void CRadarImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_Picture.isNull()) return GUI::CBaseLabel::mousePressEvent(event);
    emit SigSetZoomCenter(RadarZoomCentre(PictureRect(), event->position()));
}

void CRadarImage::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_Picture.isNull()) return GUI::CBaseLabel::mouseMoveEvent(event);
    emit SigSetZoomCenter(RadarZoomCentre(PictureRect(), event->position()));
}

// The radar zooms the view and not itself. Accepting the event keeps a surrounding widget from
// scrolling as well.
void CRadarImage::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
    event->accept();
}

CRadarControls::CRadarControls(QWidget* parent, CImage* image) : QWidget(parent), m_pImage(image)
{
    auto* layout = new QVBoxLayout(this);
    m_pRadar = new CRadarImage(this, image);
    layout->addWidget(m_pRadar);
    auto* zoomRow = new QHBoxLayout;
    m_pZoomSlider = new QSlider(Qt::Horizontal, this);
    m_pZoomSlider->setRange(0, 1000);
    m_pOneToOne = new QPushButton(QStringLiteral("1:1"), this);
    zoomRow->addWidget(m_pZoomSlider, 1);
    zoomRow->addWidget(m_pOneToOne);
    layout->addLayout(zoomRow);
    m_pGridBox = new QComboBox(this);
    m_pGridBox->addItems({QStringLiteral("Gridtype None"), QStringLiteral("Gridtype Rectangle"),
                          QStringLiteral("Gridtype Circle")});
    m_pGridSizeSlider = new QSlider(Qt::Horizontal, this);
    m_pGridSizeSlider->setRange(0, 1000);
    // Set before the connections are made, so this start value does not run OnGridSize.
    m_pGridSizeSlider->setValue(500);
    m_pGridOnlyBox = new QCheckBox(tr("Nur Raster"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pGridBox, m_pGridSizeSlider, m_pGridOnlyBox}) layout->addWidget(w);
    connect(m_pZoomSlider, &QSlider::valueChanged, this, &CRadarControls::OnZoom);
    connect(m_pOneToOne, &QPushButton::clicked, image, &CImage::OnZoom1To1);
    connect(m_pGridBox, &QComboBox::currentIndexChanged, this, &CRadarControls::OnGridSelected);
    connect(m_pGridSizeSlider, &QSlider::valueChanged, this, &CRadarControls::OnGridSize);
    connect(m_pGridOnlyBox, &QCheckBox::toggled, this, &CRadarControls::OnGridOnly);
    connect(m_pRadar, &CRadarImage::SigSetZoomCenter, image, &CImage::OnSetZoomCenter);
    connect(m_pRadar, &CRadarImage::SigWheel, image, &CImage::OnWheel);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    connect(image, &CImage::SigSetZoomArea, m_pRadar, &CRadarImage::OnSetZoomArea);
}

void CRadarControls::OnUpdate(unsigned flags)
{
    std::cout << "MeasureModule::CRadarControls::OnUpdate()" << std::endl;
    emit SigUpdate(flags);
}

// Shows the current state in the widgets with their signals blocked.
void CRadarControls::UpdateControls()
{
    if (m_pGridBox->currentIndex() != m_iGridType) {
        const QSignalBlocker block(m_pGridBox);
        m_pGridBox->setCurrentIndex(m_iGridType);
    }
    m_pOneToOne->setEnabled(!Helper::IsEqual(m_pImage->ZoomFactor(), m_pImage->ZoomForPixelRatio(1.0f)));
    {
        // Without the block the new slider value would run OnZoom, which would round the zoom to
        // one of the 1000 slider steps and start another update from within this one.
        const QSignalBlocker block(m_pZoomSlider);
        m_pZoomSlider->setValue(Helper::LerpInt(m_pZoomSlider->minimum(), m_pZoomSlider->maximum(),
                                                m_pImage->ZoomSliderPosition()));
    }
    if (m_pGridOnlyBox->isChecked() != m_bGridOnly) {
        const QSignalBlocker block(m_pGridOnlyBox);
        m_pGridOnlyBox->setChecked(m_bGridOnly);
    }
}

void CRadarControls::Update(unsigned flags)
{
    bool rebuilt = false;
    if ((flags & eREBUILD_RADAR) != 0) {
        try {
            rebuilt = m_pRadar->UpdateImage();
        } catch (const Helper::CExceptionInvalidParameter&) {
            // A radar too narrow for the picture's shape keeps its last picture.
            std::cout << "MeasureModule::CRadarControls::Update(): no room for the radar picture" << std::endl;
        }
    }
    // A failed rebuild alone causes no repaint, since the picture has not changed.
    if (rebuilt || (flags & eREPAINT_RADAR) != 0) m_pRadar->update();
    if (m_pRadar->isEnabled()) UpdateControls();
    setEnabled(true);
}

// The index is passed on as the grid type: 0 draws none, 1 rectangles, 2 circles. A box without a
// selection reports -1, which is ignored.
void CRadarControls::OnGridSelected(int index)
{
    std::cout << "MeasureModule::OnGridSelected(): " << index << std::endl;
    if (index < 0 || index > 2) return;
    m_iGridType = index;
    m_pImage->SetGrid(m_iGridType, m_fGridSize, m_bGridOnly);
    emit SigUpdate(0);
}

void CRadarControls::OnGridSize()
{
    // Turns the slider into a fraction, 500 of 1000 into 0.5. The divisor is at least 1 in case
    // the range is ever empty.
    m_fGridSize = float(m_pGridSizeSlider->value() - m_pGridSizeSlider->minimum()) /
                  float(std::max(1, m_pGridSizeSlider->maximum() - m_pGridSizeSlider->minimum()));
    std::cout << "MeasureModule::CRadarControls::OnGridSize(): " << m_fGridSize << std::endl;
    m_pImage->SetGrid(m_iGridType, m_fGridSize, m_bGridOnly);
    emit SigUpdate(0);
}

void CRadarControls::OnGridOnly(bool only)
{
    std::cout << "MeasureModule::CRadarControls::OnGridOnly(): " << only << std::endl;
    m_bGridOnly = only;
    m_pImage->SetGrid(m_iGridType, m_fGridSize, m_bGridOnly);
    emit SigUpdate(0);
}

void CRadarControls::OnZoom()
{
    std::cout << "MeasureModule::CRadarControls::OnZoom()" << std::endl;
    // The left end of the slider asks for the factor 1 and the right end for the largest zoom; the
    // view's current centre is kept.
    m_pImage->SetZoomFromSlider(float(m_pZoomSlider->value() - m_pZoomSlider->minimum()) /
                                float(std::max(1, m_pZoomSlider->maximum() - m_pZoomSlider->minimum())));
    emit SigUpdate(0);
}

CImageControls::CImageControls(QWidget* parent, CImage* image) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* zoomIn = new QPushButton(tr("Vergrößern"), this);
    auto* zoomOut = new QPushButton(tr("Verkleinern"), this);
    layout->addWidget(zoomIn);
    layout->addWidget(zoomOut);
    connect(zoomIn, &QPushButton::clicked, image, &CImage::OnZoomIn);
    connect(zoomOut, &QPushButton::clicked, image, &CImage::OnZoomOut);
}

void CImageControls::OnUpdate(unsigned flags) { emit SigUpdate(flags); }

CScrollArea::CScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

void CScrollArea::RememberVerticalScrollPosition() { m_iRemembered = verticalScrollBar()->value(); }

// A position outside the bar's range is not applied. That covers the -1 set when the range
// changes, as the old position means nothing in a list of another length.
void CScrollArea::RestoreVerticalScrollPosition()
{
    QScrollBar* bar = verticalScrollBar();
    if (m_iRemembered >= bar->minimum() && m_iRemembered <= bar->maximum()) bar->setValue(m_iRemembered);
}

void CScrollArea::VerticalRangeChanged(int, int) { m_iRemembered = -1; }

CPageControls::CPageControls(QWidget* parent, CImage* image) : QWidget(parent), m_pImage(image)
{
    auto* layout = new QVBoxLayout(this);
    m_pScroll = new CScrollArea(this);
    m_pList = new QListWidget;
    // The scroll area takes ownership of the list, which is why the list was created without a
    // parent.
    m_pScroll->setWidget(m_pList);
    m_pRemove = new QPushButton(tr("Element entfernen"), this);
    m_pRemoveAll = new QPushButton(tr("Alle entfernen"), this);
    m_pCount = new QLabel(this);
    m_pLength = new QLabel(this);
    layout->addWidget(m_pScroll, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pRemove, m_pRemoveAll, m_pCount, m_pLength}) layout->addWidget(w);
    connect(m_pRemove, &QPushButton::clicked, this, [this] {
        // The row number is used directly as the element's index, so the list must show the
        // elements in their stored order.
        m_pImage->RemoveElement(m_pList->currentRow());
        emit SigUpdate(eREPAINT_VIEW);
    });
    connect(m_pRemoveAll, &QPushButton::clicked, this, [this] {
        m_pImage->SetElements({});
        emit SigUpdate(eREPAINT_VIEW);
    });
    connect(m_pScroll->verticalScrollBar(), &QScrollBar::valueChanged, m_pScroll,
            &CScrollArea::RememberVerticalScrollPosition);
}

// The widgets that are switched off while the reference picture is shown. The scroll area is not
// among them.
std::vector<QWidget*> CPageControls::Widgets() const { return {m_pList, m_pRemove, m_pRemoveAll, m_pCount, m_pLength}; }

// Builds the list anew from the view's elements and restores the current row by its number: after
// removing row 1 of three, the following element is current; after removing the last, none is. The
// length label follows the element marked in the image, not the list's current row.
void CPageControls::UpdateList()
{
    const std::vector<CElement>& elements = m_pImage->Elements();
    const QSignalBlocker block(m_pList);
    const int row = m_pList->currentRow();
    m_pList->clear();
    for (std::size_t i = 0; i < elements.size(); ++i)
        m_pList->addItem(tr("Linie %1: %2").arg(i + 1).arg(double(elements[i].Length()), 0, 'f', 4));
    if (Helper::IsValidIndex(row, m_pList->count())) m_pList->setCurrentRow(row);
    m_pCount->setText(tr("%1 Elemente").arg(elements.size()));
    const CElement selected = m_pImage->SelectedElement();
    m_pLength->setText(selected.m_iKind != 0 ? tr("Länge: %1").arg(double(selected.Length()), 0, 'f', 4) : QString());
}

void CPageControls::OnUpdate(unsigned flags) { emit SigUpdate(flags); }

CMeasureControls::CMeasureControls(QWidget* parent, CImage* image) : QWidget(parent), m_pImage(image)
{
    auto* layout = new QHBoxLayout(this);
    auto* line = new QPushButton(tr("Linie"), this);
    connect(line, &QPushButton::clicked, this, [this] { OnElement(0); });
    layout->addWidget(line);
}

// The index is only checked for its range; each valid index adds the same kind of line.
void CMeasureControls::OnElement(int index)
{
    std::cout << "MeasureModule::CMeasureControls::OnElement -> Element: " << index << std::endl;
    if (index < 0 || index > 4) return;
    m_pImage->AddElement();
    emit SigUpdate(3);
}

// ---- Top controls

CTopControls::CTopControls(QWidget* parent, CImage* image) : QWidget(parent), m_pImage(image)
{
    auto* layout = new QHBoxLayout(this);
    m_pProfileBox = new QComboBox(this);
    m_pProfileBox->setMinimumContentsLength(12);
    m_pNewProfile = new QPushButton(tr("Neues Profil..."), this);
    m_pOpenProfile = new QPushButton(tr("Profil öffnen..."), this);
    m_pSaveProfile = new QPushButton(tr("Profil speichern"), this);
    m_pShowReference = new QCheckBox(tr("Referenzbild zeigen"), this);
    m_pLoadReference = new QPushButton(tr("Referenzbild laden..."), this);
    m_pReferenceLength = new QDoubleSpinBox(this);
    m_pReferenceLength->setRange(0.0, 1.0e6);
    m_pReferenceLength->setDecimals(3);
    m_pReferenceLength->setPrefix(tr("Referenz: "));
    m_pMeasuredLength = new QDoubleSpinBox(this);
    // Wide enough for lengths in image fractions, which reach about 1.4142 for a line between
    // opposite corners.
    m_pMeasuredLength->setRange(0.0, 10.0);
    m_pMeasuredLength->setDecimals(4);
    m_pMeasuredLength->setReadOnly(true);
    m_pMeasuredLength->setButtonSymbols(QAbstractSpinBox::NoButtons);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pProfileBox, m_pNewProfile, m_pOpenProfile, m_pSaveProfile,
                                                      m_pShowReference, m_pLoadReference, m_pReferenceLength,
                                                      m_pMeasuredLength})
        layout->addWidget(w);
    connect(m_pProfileBox, &QComboBox::currentIndexChanged, this, &CTopControls::OnProfileSelected);
    connect(m_pShowReference, &QCheckBox::toggled, this, &CTopControls::OnShowReferenceImage);
    connect(m_pReferenceLength, &QDoubleSpinBox::valueChanged, this, &CTopControls::OnRefLength);
    connect(m_pLoadReference, &QPushButton::clicked, this, &CTopControls::OnLoadReferenceImage);
    // Needs the widgets created above, so it stays at the end.
    UpdateControls();
}

// Returns a copy, so changes reach the list only through AddProfile. With nothing selected the
// file name is empty, which callers use as the test.
SProfile CTopControls::CurrentProfile() const
{
    if (Helper::IsValidIndex(m_iSelected, int(m_Profiles.size()))) return m_Profiles[std::size_t(m_iSelected)];
    return SProfile();
}

// The file name identifies a profile: one with the same name is replaced in place, any other is
// appended. Either way it becomes the selected one.
void CTopControls::AddProfile(const SProfile& profile)
{
    const auto same = std::find_if(m_Profiles.begin(), m_Profiles.end(),
                                   [&](const SProfile& p) { return p.m_strFileName == profile.m_strFileName; });
    // Turned into an index before the insertion, since push_back may move the storage and leave
    // the iterator dangling.
    const std::size_t index = std::size_t(same - m_Profiles.begin());
    if (index < m_Profiles.size())
        m_Profiles[index] = profile;
    else
        m_Profiles.push_back(profile);
    m_iSelected = int(index);
    FillProfileBox();
}

void CTopControls::FillProfileBox()
{
    // Clearing and filling the box would otherwise report selections and run OnProfileSelected on
    // a half-filled list.
    const QSignalBlocker block(m_pProfileBox);
    m_pProfileBox->clear();
    for (const SProfile& p : m_Profiles) m_pProfileBox->addItem(p.m_strName.isEmpty() ? p.m_strFileName : p.m_strName);
    m_pProfileBox->setCurrentIndex(m_iSelected);
}

// The state and the view are switched before the signal goes out, because OnUpdate reads them to
// decide what to enable and show.
void CTopControls::OnShowReferenceImage()
{
    std::cout << "MeasureModule::CTopControls::OnShowReferenceImage()" << std::endl;
    m_bShowReference = m_pShowReference->isChecked();
    m_pImage->SetShowReference(m_bShowReference);
    emit SigUpdate(15);
}

void CTopControls::OnProfileSelected(int index)
{
    std::cout << "MeasureModule::OnProfileSelected() -> Index: " << index << std::endl;
    if (!Helper::IsValidIndex(index, m_pProfileBox->count())) return;
    m_iSelected = index;
    emit SigUpdate(15);
}

void CTopControls::OnRefLength(double value)
{
    std::cout << "CTopControls::OnRefLengthFPS(): " << value << std::endl;
    // Changes the profile in memory only; the file follows with SaveProfile.
    if (Helper::IsValidIndex(m_iSelected, int(m_Profiles.size())))
        m_Profiles[std::size_t(m_iSelected)].m_fReferenceLength = float(value);
    emit SigUpdate(0);
}

void CTopControls::OnLoadReferenceImage()
{
    std::cout << "MeasureModule::CTopControls::OnLoadReferenceImage()" << std::endl;
    const SProfile profile = CurrentProfile();
    // Only a usable profile with a file name may hold a picture. This is settled before the file
    // dialog, so the user does not choose a picture in vain.
    const QString folder = profile.m_iUsable != 0 && !profile.m_strFileName.isEmpty() ? profileFolder(profile.m_iNumber)
                                                                                      : QString();
    if (folder.isEmpty()) {
        QMessageBox::warning(this, tr("Messmodul"), tr("Bitte zuerst ein Profil anlegen oder öffnen."));
        return;
    }
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Bild einladen"), QDir::homePath());
    if (chosen.isEmpty()) return;
    // The picture is stored in the profile's folder; the old one stays until the new one is complete.
    QImage picture;
    QSaveFile file(folder + QStringLiteral("/ReferenceImage.jpg"));
    // The tests run in order: the picture must load before the target is opened, and the commit
    // comes only after a complete encoding. A failure at any step leaves the stored picture in
    // place. Whatever the source format, a JPEG is stored.
    if (!picture.load(chosen) || !file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPG", 95) ||
        !platform::CommitWhole(file)) {
        QMessageBox::warning(this, tr("Messmodul"), tr("Das Bild \"%1\" kann nicht geladen werden.").arg(chosen));
        return;
    }
    emit SigUpdate(15);
}

// Two modes: with the reference picture shown, the profile and its length can be edited; otherwise
// the measured length is shown. The values are set silently so that OnRefLength does not run and
// start another update.
void CTopControls::UpdateControls()
{
    std::cout << "MeasureModule::CTopControls::UpdateControls()" << std::endl;
    GUI::SetCheckedSilent(m_pShowReference, m_bShowReference, true);
    m_pReferenceLength->setEnabled(m_bShowReference);
    m_pProfileBox->setEnabled(m_bShowReference);
    m_pMeasuredLength->setEnabled(!m_bShowReference);
    if (m_bShowReference) {
        GUI::SetDoubleValueSilent(m_pReferenceLength, double(CurrentProfile().m_fReferenceLength), true);
        return;
    }
    const CElement selected = m_pImage->SelectedElement();
    // The field shows 0 when no element is selected, so no earlier length is left standing.
    GUI::SetDoubleValueSilent(m_pMeasuredLength, selected.m_iKind != 0 ? double(selected.Length()) : 0.0, true);
}

}  // namespace MeasureModule

CMeasureModule::CMeasureModule(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Messmodul"));
    auto* layout = new QVBoxLayout(this);
    // Created first, because the controls below take a pointer to it and connect to its slots.
    m_pImage = new MeasureModule::CImage(this);
    m_pTopControls = new MeasureModule::CTopControls(this, m_pImage);
    layout->addWidget(m_pTopControls);
    // The view on the left, the overview and the other controls in a column beside it.
    auto* middle = new QHBoxLayout;
    auto* side = new QVBoxLayout;
    middle->addWidget(m_pImage, 1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    m_pRadarControls = new MeasureModule::CRadarControls(this, m_pImage);
    m_pImageControls = new MeasureModule::CImageControls(this, m_pImage);
    m_pMeasureControls = new MeasureModule::CMeasureControls(this, m_pImage);
    m_pPageControls = new MeasureModule::CPageControls(this, m_pImage);
    side->addWidget(m_pRadarControls);
    side->addWidget(m_pImageControls);
    side->addWidget(m_pMeasureControls);
    side->addWidget(m_pPageControls, 1);
    auto* close = new QPushButton(tr("Schließen"), this);
    connect(close, &QPushButton::clicked, this, &CMeasureModule::OnClose);
    layout->addWidget(close, 0, Qt::AlignRight);
    // The view asks for the picture through this callback, so it needs no knowledge of profiles.
    // The dialog is the view's parent and outlives it, which keeps the captured pointer valid.
    m_pImage->SetReferenceSource([this] { return ReferenceImageOfProfile(); });
    connect(m_pImage, &MeasureModule::CImage::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pTopControls, &MeasureModule::CTopControls::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pRadarControls, &MeasureModule::CRadarControls::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pMeasureControls, &MeasureModule::CMeasureControls::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pImageControls, &MeasureModule::CImageControls::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pPageControls, &MeasureModule::CPageControls::SigUpdate, this, &CMeasureModule::OnUpdate);
    connect(m_pTopControls->NewProfileButton(), &QPushButton::clicked, this, &CMeasureModule::OnNewProfile);
    connect(m_pTopControls->OpenProfileButton(), &QPushButton::clicked, this, &CMeasureModule::OnOpenProfile);
    connect(m_pTopControls->SaveProfileButton(), &QPushButton::clicked, this, &CMeasureModule::OnSaveProfile);
    // Fills the profile box and the view, so it runs after everything has been created.
    LoadProfiles();
}

// Runs at each CurrentSource call while the reference is active and reads the file again, so a
// changed picture or profile needs no cache to be cleared. The returned pointer leads into the
// view's buffer and holds until the next load.
MeasureModule::SSource CMeasureModule::ReferenceImageOfProfile()
{
    const MeasureModule::SProfile p = m_pTopControls->CurrentProfile();
    if (p.m_iUsable == 0 || p.m_strFileName.isEmpty()) return {};
    const QString folder = MeasureModule::profileFolder(p.m_iNumber);
    if (folder.isEmpty() || !m_pImage->LoadReferenceImageOfProfile(folder + QStringLiteral("/ReferenceImage.jpg")))
        return {};
    return {m_pImage->ReferenceBuffer().data(), m_pImage->ReferenceSize().width(), m_pImage->ReferenceSize().height()};
}

// Reads the profiles in the order of their file names. A file that cannot be read is logged and
// passed over, so one damaged file does not keep the others from loading.
void CMeasureModule::LoadProfiles()
{
    const QDir folder(MeasureModule::profilesFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.mmp")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        MeasureModule::SProfile profile;
        QString error;
        if (MeasureModule::ReadProfileFile(folder.filePath(name), profile, &error))
            m_pTopControls->AddProfile(profile);
        else
            std::cout << "CMeasureModule::LoadProfiles(): " << error.toStdString() << std::endl;
    }
    // Each AddProfile selects what it added, so after the loop the last profile is current and the
    // box is moved back to the first.
    if (!m_pTopControls->Profiles().empty()) {
        m_pTopControls->ProfileBox()->setCurrentIndex(0);  // the first profile, with its elements
        m_pImage->SetElements(m_pTopControls->CurrentProfile().m_Elements);
    }
}

// Writes the file before it touches the list or the view, so a failed write leaves both as they
// were.
bool CMeasureModule::NewProfile(const QString& typedName, QString* error)
{
    MeasureModule::SProfile profile;
    profile.m_strFileName = MeasureModule::PlainFileName(typedName);
    // The box shows the name as typed, while the file uses the cleaned one: "a/b" is shown as such
    // and stored as "ab".
    profile.m_strName = typedName.trimmed().isEmpty() ? profile.m_strFileName : typedName.trimmed();
    profile.m_iUsable = 1;
    profile.m_strUnit = QStringLiteral("mm");
    profile.m_ReferenceLine.m_A.m_Position = QPointF(0.25, 0.5);
    profile.m_ReferenceLine.m_B.m_Position = QPointF(0.75, 0.5);
    profile.m_fReferenceLength = 1.0f;
    int number = 1;
    for (const MeasureModule::SProfile& p : m_pTopControls->Profiles()) {
        // Compares cleaned names, since these decide the file: "a/b" and "ab" would share one
        // file, so the second is refused.
        if (p.m_strFileName == profile.m_strFileName) {
            if (error != nullptr) *error = tr("Ein Profil mit dem Namen \"%1\" gibt es schon.").arg(profile.m_strFileName);
            return false;
        }
        // One above the highest number in use: 1 and 4 give 5. The number names the picture
        // folder, so two profiles in the list must not share it.
        number = std::max(number, p.m_iNumber + 1);
    }
    profile.m_iNumber = number;
    if (!MeasureModule::WriteProfileFile(MeasureModule::ProfileFilePath(profile.m_strFileName), profile, error))
        return false;
    m_pTopControls->AddProfile(profile);
    m_pImage->SetElements({});
    OnUpdate(15);
    return true;
}

// Reads into a local profile first, so a damaged file changes nothing. A listed profile with the
// same file name is replaced by the one read.
bool CMeasureModule::OpenProfile(const QString& path, QString* error)
{
    MeasureModule::SProfile profile;
    if (!MeasureModule::ReadProfileFile(path, profile, error)) return false;
    m_pTopControls->AddProfile(profile);
    m_pImage->SetElements(profile.m_Elements);
    OnUpdate(15);
    return true;
}

bool CMeasureModule::SaveProfile(QString* error)
{
    MeasureModule::SProfile profile = m_pTopControls->CurrentProfile();
    if (profile.m_strFileName.isEmpty()) {
        if (error != nullptr) *error = tr("Es ist kein Profil ausgewählt.");
        return false;
    }
    // While editing, the current elements live in the view and the profile holds those of the last
    // load or save, so they are fetched before writing.
    profile.m_Elements = m_pImage->Elements();
    if (!MeasureModule::WriteProfileFile(MeasureModule::ProfileFilePath(profile.m_strFileName), profile, error))
        return false;
    // Brings the copy in the list up to the state of the file.
    m_pTopControls->AddProfile(profile);
    return true;
}

void CMeasureModule::OnNewProfile()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Neues Messprofil"), tr("Name des Profils:"),
                                               QLineEdit::Normal, QString(), &ok);
    QString error;
    // A cancelled dialog does nothing. An empty name that was confirmed is accepted and gets the
    // fallback name of PlainFileName.
    if (ok && !NewProfile(name, &error)) QMessageBox::warning(this, tr("Messmodul"), error);
}

void CMeasureModule::OnOpenProfile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Profil öffnen"), MeasureModule::profilesFolder(),
                                                      tr("Messprofile") + QStringLiteral(" (*.mmp)"));
    QString error;
    if (!path.isEmpty() && !OpenProfile(path, &error)) QMessageBox::warning(this, tr("Messmodul"), error);
}

void CMeasureModule::OnSaveProfile()
{
    QString error;
    if (!SaveProfile(&error)) QMessageBox::warning(this, tr("Messmodul"), error);
}

// The view comes before the radar controls, because these read the zoom factor and its limits,
// which the view has just brought up to date.
void CMeasureModule::OnUpdate(unsigned flags)
{
    std::cout << "CMeasureModule;:OnUpdate(): " << flags << std::endl;
    updatePageControls();
    m_pTopControls->setEnabled(true);
    m_pTopControls->UpdateControls();
    m_pImage->Update(flags);
    m_pRadarControls->Update(flags);
    m_pMeasureControls->setEnabled(true);
}

// The list belongs to lines on the result image, so it is inactive while the reference picture is
// shown, though its contents are still refreshed.
void CMeasureModule::updatePageControls()
{
    const bool usable = !m_pTopControls->ShowReference();
    for (QWidget* w : m_pPageControls->Widgets()) w->setEnabled(usable);
    m_pPageControls->UpdateList();
    // The scroll position is restored only when the page as a whole had been disabled, not at each
    // update, which would disturb the user's scrolling.
    if (!m_pPageControls->isEnabled()) {
        m_pPageControls->setEnabled(true);
        m_pPageControls->ScrollArea()->RestoreVerticalScrollPosition();
    }
}

void CMeasureModule::OnAbort() { std::cout << "CMeasureModule;:OnAbort()" << std::endl; }

// Closes with the accepted result. Neither this nor reject saves the profile, so elements that
// were not saved are lost with the dialog.
void CMeasureModule::OnClose() { QDialog::accept(); }

void CMeasureModule::reject() { QDialog::reject(); }
