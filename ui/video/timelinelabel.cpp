/*
 * Shows a video's timeline as a film strip of thumbnails with a position marker and two range
 * handles, and turns mouse input into changes of position and range. Building the strip is
 * separate from painting it: Refresh() rebuilds only while m_bDirty is set, and UpdateImage() then
 * extracts missing frames, composes them and shades what lies outside the range. paintEvent() lays
 * handles, marker and time text over the finished pixmap. The range lives in the dock's m_SrcDesc,
 * the position here, both as fractions of the duration. The mouse handlers share m_eHover: moving
 * picks the element, pressing and dragging act on it, releasing refreshes the strip.
 */
#include "ui/video/timelinelabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QSettings>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "engine/core/settings/style.h"
#include "gui/base/helpers.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/options/optionswindow.h"
#include "ui/video/job/joblog.h"
#include "ui/video/videodock.h"
#include "ui/video/videoutil.h"
#include "ui/video/widgetfreezer.h"

using movie_job::Log;
using video_ui::Clamp01;
using video_ui::FreezeTarget;
using video_ui::RoundSafe;

namespace {

// The band of thumbnails sits 12 pixels below the strip's top and above its bottom: room for the
// sprocket holes of the film strip.
constexpr int kBandMargin = 12;
// Least span of a range, and the pointer distance (relative) within which an element is grabbed.
constexpr float kTimelineLeastSpan = 0.02f;
constexpr float kGrab = 0.01f;
// Handles dragged or stepped within this many pixels of their end snap onto it.
constexpr float kSnapPixels = 5.0f;
const QColor kFilmColour(0x0E, 0x0E, 0x0E);
const QColor kMarkerOutline(64, 64, 64);

// Without an options window the full table of slots applies.
bool ReducedTimeline()
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    return options != nullptr && options->videoTimelineReduced();
}

}  // namespace

CTimelineLabel::CTimelineLabel(CVideoDockWidget* dock) : GUI::CBaseLabel(dock), m_pDock(dock)
{
    // The pixmap is as wide as the largest screen, and QLabel derives its size hint from the
    // pixmap. Ignoring the hint horizontally keeps the strip from forcing that width on the dock.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(std::max(StripHeight(), 0));
    setScaledContents(true);
    // Hovering needs move events while no button is pressed; without tracking, m_eHover would
    // change only during a drag.
    setMouseTracking(true);
    Reset();
}

void CTimelineLabel::Reset()
{
    m_bDragging = m_bDirty = m_bMinHandleActive = m_bMaxHandleActive = false;
    m_bRangeEnabled = true;
    m_iDurationMs = 0;
    m_iImageActiveState = 0;
    m_eHover = eHANDLE_NONE;
    m_fXPosRel = 0.0f;
    m_PlaceholderImage = QImage();
    // A negative size marks the thumbnails as not yet measured. Every user of m_ImageSize tests
    // for a positive size first, so nothing is hit or composed until Refresh() has set it.
    m_ImageSize = QSize(-2, -2);
    m_iImageUnderMouse = -1;
    for (int i = 0; i < kSlots; ++i) {
        m_fImagePosRel[i] = 0.0f;
        m_Images[i] = QImage();
    }
    if (!pixmap().isNull()) setPixmap(QPixmap());
}

void CTimelineLabel::Load(QSettings& settings)
{
    // Starting from the defaults means that a key absent from the settings yields the default and
    // not the value of the previous session.
    Reset();
    settings.beginGroup(QStringLiteral("Timeline"));
    bool ok = false;
    const float position = settings.value(QStringLiteral("m_fXPosRel"), m_fXPosRel).toFloat(&ok);
    // A value that is no number keeps the current one.
    if (ok && std::isfinite(position)) m_fXPosRel = position;
    m_bRangeEnabled = settings.value(QStringLiteral("m_bRangeEnabled"), m_bRangeEnabled).toBool();
    settings.endGroup();
}

void CTimelineLabel::Save(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("Timeline"));
    settings.setValue(QStringLiteral("m_fXPosRel"), m_fXPosRel);
    settings.setValue(QStringLiteral("m_bRangeEnabled"), m_bRangeEnabled);
    settings.endGroup();
}

// ---- Slots and geometry

bool CTimelineLabel::IsImageActive(int stage, int slot)
{
    // The bounds are tested before the modulo. The divisor halves with each stage: stage 0
    // activates slots 0, 32 and so on, stage 2 every eighth slot. A slot active at one stage
    // therefore stays active at all higher ones, and its loaded image can be reused. In the
    // reduced table stage 1 has the divisor 64 >> 1 = 32, the same as stage 0 of the full one.
    if (stage < 0 || stage >= kStages || slot < 0 || slot >= kSlots) return false;
    // The reduced timeline shows one stage less: slot 0 alone at stage 0, then the full table shifted.
    if (ReducedTimeline()) return stage == 0 ? slot == 0 : slot % (64 >> stage) == 0;
    return slot % (32 >> stage) == 0;
}

int CTimelineLabel::ActiveCount(int stage)
{
    int count = 0;
    for (int i = 0; i < kSlots; ++i) count += IsImageActive(stage, i) ? 1 : 0;
    return count;
}

int CTimelineLabel::StripHeight()
{
    // A screen 1080 pixels high gives 1080 / 14 = 77 pixels before the screen scaling.
    return screenScaled(Helper::RoundToInt(float(Helper::LargestScreenSize().height()) / 14.0f));
}

int CTimelineLabel::BandHeight() const
{
    const int strip = StripHeight();
    // 25 is the least strip height that leaves a pixel of band between the two margins. A strip of
    // 77 pixels has a band of 53, which BandTop() places at y = 12.
    return strip >= 25 ? strip - 2 * kBandMargin : 0;
}

int CTimelineLabel::BandTop() const
{
    return std::max(Helper::RoundToInt(float(StripHeight() - BandHeight()) * 0.5f), 0);
}

QSize CTimelineLabel::ThumbnailSize() const
{
    const QSize source = m_pDock->m_SrcResolution;
    if (source.width() <= 0 || source.height() <= 0) return QSize(0, 0);
    const int band = BandHeight();
    const QSize fitted = Helper::FitSize(QSize(band, band), source, 2);
    // The width is rounded down to an even number. An unknown source resolution has already
    // returned an empty size, which switches off composing and hit testing.
    return QSize(std::max(Helper::RoundDownToMultiple(fitted.width(), 2), 0), fitted.height());
}

// Maps a fraction to a pixel that exists: at width 1000, 0.25 gives 250 and 1.0 gives 999 instead
// of 1000. The inner std::max() keeps the bounds of std::clamp() in order when the width is 0.
int CTimelineLabel::PixelOf(float value) const
{
    const int w = width();
    return std::clamp(RoundSafe(double(w) * double(Clamp01(value))), 0, std::max(w - 1, 0));
}

int CTimelineLabel::SlotX(int slot) const
{
    const float p = m_fImagePosRel[slot];
    // A thumbnail is shifted left by its own share of the position, so the first starts at the
    // left edge and none runs over the right one. At width 1000 and thumbnail width 100, position
    // 0 gives x = 0 and position 0.5 gives x = 450, centred on 500. ImageIndexAt() repeats this
    // rule in fractions; change both together.
    return RoundSafe(double(width()) * p - double(m_ImageSize.width()) * p);
}

float CTimelineLabel::RangeMin() const { return Clamp01(m_pDock->m_SrcDesc.m_fPosRangeMinRel); }
float CTimelineLabel::RangeMax() const { return Clamp01(m_pDock->m_SrcDesc.m_fPosRangeMaxRel); }
// While this is true the setters return without changing anything, so the position and range stay
// fixed for the running job.
bool CTimelineLabel::ToolRunning() const { return m_pDock->m_pMovieHandling->IsWorking(); }

// darker(143) leaves about 70 % of the brightness, and the placeholder's darker(200) halves that
// again, so empty slots stand out from the strip. fromRgb() ignores the alpha bits, so the colour
// is opaque.
QColor CTimelineLabel::StripColor() { return QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor())).darker(143); }
QColor CTimelineLabel::PlaceholderColor() { return StripColor().darker(200); }

int CTimelineLabel::CalcHighestActiveStage(int width) const
{
    Log(QStringLiteral("CTimelineLabel::CalcHighestActiveStage()"));
    const QSize source = m_pDock->m_SrcResolution;
    if (source.width() <= 0 || source.height() <= 0) return 0;
    const double band = BandHeight();
    const double w = Helper::FitSizeF(QSizeF(band, band), QSizeF(source), 2).width();
    // Searches from the densest stage down for the first whose thumbnails fit side by side with 4
    // pixels to spare for each. Eight active slots 90 pixels wide need 8 * 94 = 752 pixels and
    // pass at width 800. Stage 0 is the fallback and is not tested against the width.
    for (int n = kStages - 1; n >= 1; --n) {
        if (double(ActiveCount(n)) * (w + 4.0) < double(width)) return n;
    }
    return 0;
}

bool CTimelineLabel::AllActiveImagesLoaded() const
{
    // Tests the stage that was asked for, whereas ComposeStrip() may draw a lower one when the
    // label is too narrow.
    for (int i = 0; i < kSlots; ++i) {
        if (IsImageActive(m_iImageActiveState, i) && m_Images[i].isNull()) return false;
    }
    return true;
}

int CTimelineLabel::ImageIndexAt(float value) const
{
    // The negated comparison also rejects NaN, which would pass a plain test for being too small
    // or too large.
    if (m_ImageSize.width() <= 0 || m_ImageSize.height() <= 0 || !(value >= 0.0f && value < 1.0f) || width() <= 0)
        return -1;
    const float share = float(m_ImageSize.width()) / float(width());
    for (int i = 0; i < kSlots; ++i) {
        if (!IsImageActive(m_iImageActiveState, i) || m_Images[i].isNull()) continue;
        const float e = m_fImagePosRel[i] - float(i) * share / 64.0f;
        if (e < value && value < e + share) return i;
    }
    return -1;
}

// A handle too close to the marker is inactive: it is painted fainter and mouseMoveEvent() does
// not pick it, so the marker stays easy to grab. At width 1000 with the marker at 505, a start
// handle at 490 is 15 pixels away and inactive, since it needs more than 20; at 520 the same
// distance suffices, since only more than 10 is needed.
void CTimelineLabel::UpdateHandleActivity()
{
    const int w = width();
    const int pos = PixelOf(m_fXPosRel);
    const int minPx = PixelOf(RangeMin());
    const int maxPx = PixelOf(RangeMax());
    // The wider clearance lies on the side the handle's triangle points to.
    m_bMinHandleActive = float(std::abs(minPx - pos)) > float(w) * (minPx < pos ? 0.02f : 0.01f);
    m_bMaxHandleActive = float(std::abs(maxPx - pos)) > float(w) * (maxPx < pos ? 0.01f : 0.02f);
}

// ---- Building the strip

void CTimelineLabel::Refresh(bool skipExtraction)
{
    const CMovieHandling::SSrcDesc src = m_pDock->m_SrcDesc;
    // Without a valid source the old strip and the dirty flag stay as they are, so a later call
    // can still build it.
    if (!src.IsValid()) return;
    m_iDurationMs = m_pDock->m_iSrcDuration;
    m_ImageSize = ThumbnailSize();
    if ((m_PlaceholderImage.isNull() || m_PlaceholderImage.size() != m_ImageSize) && m_ImageSize.width() > 0 &&
        m_ImageSize.height() > 0) {
        m_PlaceholderImage = QImage(m_ImageSize, QImage::Format_ARGB32);
        m_PlaceholderImage.fill(PlaceholderColor());
    }
    UpdateHandleActivity();
    // Sizes, duration and handle activity are brought up to date on each call with a valid source;
    // the costly rebuild below runs only on request.
    if (!m_bDirty) return;
    CWidgetFreezer freezer(FreezeTarget(m_pDock), false, true);
    for (int i = 0; i < kSlots; ++i) m_fImagePosRel[i] = Clamp01(float(i) / 64.0f);
    // The flag is cleared only when each slot drawn had its image. After a skipped or failed
    // extraction it stays set, and the next Refresh() tries again.
    if (UpdateImage(src.m_strPath, m_pDock->m_SrcResolution, skipExtraction)) m_bDirty = false;
}

bool CTimelineLabel::UpdateImage(const QString& sourcePath, const QSize& videoSize, bool skipExtraction)
{
    Log(QStringLiteral("CTimelineLabel::UpdateImage()"));
    const QSize screen = Helper::LargestScreenSize();
    const int stripHeight = StripHeight();
    if (!Helper::FileExists(sourcePath) || videoSize.width() <= 0 || videoSize.height() <= 0 || m_iDurationMs <= 0 ||
        screen.width() <= 0 || screen.height() <= 0 || stripHeight <= 0)
        return false;

    // The strip is as wide as the largest screen, so a width change never reallocates it.
    const int stripWidth = screen.width();
    m_StripBuffer.tCreate(std::uint64_t(stripWidth) * std::uint64_t(stripHeight), Helper::eCP_ON_CREATE);
    // This QImage constructor wraps the memory without copying or owning it. m_StripBuffer must
    // outlive m_StripImage, and after any reallocation of the buffer the image has to be built
    // anew, as here.
    m_StripImage = QImage(reinterpret_cast<uchar*>(m_StripBuffer.GetData()), stripWidth, stripHeight,
                          4 * stripWidth, QImage::Format_ARGB32);
    m_StripImage.fill(StripColor());
    SetFilmStripBackground();

    CMovieHandling* handler = m_pDock->m_pMovieHandling;
    // A job already open (a video being rendered) refuses this bracket: its source stays empty, so
    // nothing is extracted, and closing it leaves the running job alone.
    const CMovieHandling::SJob job = handler->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    bool result = false;
    if (m_ImageSize.width() <= 0 || m_ImageSize.height() <= 0) {
        Log(QStringLiteral("CTimelineLabel::UpdateImage(): Invalid size of movie images."));
    } else {
        // Puts up the placeholders and the frames already loaded before the slow extraction
        // starts.
        ComposeStrip();
        const QSize extractSize = Helper::ScaleSize(4.0, m_ImageSize);
        const float share = float(m_ImageSize.width()) / float(stripWidth);
        for (int i = 0; i < kSlots; ++i) {
            // Loaded images are kept across rebuilds, so a resize or a change of stage extracts
            // only the slots still empty. Reset() drops them.
            if (!IsImageActive(m_iImageActiveState, i) || !m_Images[i].isNull()) continue;
            // The time under the thumbnail's centre.
            const float t = Clamp01(m_fImagePosRel[i] + share * (0.5f - float(i) / 64.0f));
            const int ms = RoundSafe(double(m_iDurationMs) * t);
            if (skipExtraction) continue;
            // The frame is requested at four times the thumbnail size; ComposeStrip() scales it
            // down smoothly when drawing.
            const QString file = handler->ExtractSrcFrame(job.m_SrcDesc, QStringLiteral("png"), ms, 5000, false, extractSize);
            if (file.isEmpty() || !Helper::FileExists(file)) continue;
            if (m_Images[i].load(file, "png")) {
                ComposeStrip();
            } else {
                Log(QStringLiteral("CTimelineLabel::UpdateImage(): Couldn't load image ") + file);
            }
        }
        // Composing comes before shading because it draws thumbnails in full colour and would wipe
        // out the grey over them. Its result tells Refresh() whether the strip is complete.
        result = ComposeStrip();
        ShadeOutsideRange();
    }
    // Each path after OpenJob() arrives here; the checks that return early all come before the job
    // is opened.
    handler->CloseJob(job);
    return result;
}

bool CTimelineLabel::ComposeStrip()
{
    if (m_ImageSize.width() < 1 || m_ImageSize.height() < 1 || m_StripImage.isNull()) return false;
    const int stage = std::min(m_iImageActiveState, CalcHighestActiveStage(width()));
    int drawn = 0;
    int active = 0;
    {
        // The inner block ends the painter before ShowStrip() reads the image it was painting on.
        QPainter painter(&m_StripImage);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        for (int i = 0; i < kSlots; ++i) {
            if (!IsImageActive(stage, i)) continue;
            ++active;
            const QRect target(SlotX(i), BandTop(), m_ImageSize.width(), m_ImageSize.height());
            if (!m_Images[i].isNull()) {
                painter.drawImage(target, m_Images[i]);
                ++drawn;
            } else if (!m_PlaceholderImage.isNull()) {
                painter.drawImage(target, m_PlaceholderImage);
            }
        }
    }
    ShowStrip();
    return drawn == active;
}

void CTimelineLabel::ShowStrip()
{
    const CThreadSafePixmap pixmap(m_StripImage);
    setPixmap(pixmap.m_Pixmap);
    // repaint() paints at once, whereas update() would only queue a paint event. This lets frames
    // appear one by one during the extraction loop.
    repaint();
}

void CTimelineLabel::SetFilmStripBackground()
{
    const int w = width();
    const int stripHeight = StripHeight();
    {
        QPainter painter(&m_StripImage);
        painter.fillRect(QRect(0, BandTop(), w, BandHeight()), StripColor());
        painter.setPen(QPen(kFilmColour, 1));
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(0, std::max(stripHeight - 1, 0), w, std::max(stripHeight - 1, 0));
        // Rows of 8-pixel sprocket holes every 16 pixels; the first and last line of a row are shorter,
        // which rounds the holes' corners.
        for (const int top : {3, std::max(stripHeight - 9, 0)}) {
            for (int k = 0; k < 6; ++k) {
                QPen pen(kFilmColour, 1);
                const bool edge = k == 0 || k == 5;
                pen.setDashPattern(edge ? QList<qreal>{6, 10} : QList<qreal>{8, 8});
                // The outer lines have 6 pixels on and 10 off, the inner ones 8 and 8, so both
                // repeat every 16. The offset of -1 starts the short dashes one pixel later, which
                // centres them on the long ones.
                pen.setDashOffset(edge ? -1 : 0);
                painter.setPen(pen);
                painter.drawLine(0, top + k, w, top + k);
            }
        }
    }
    ShowStrip();
}

// Changes the pixels of m_StripImage in place, so it must run once per rebuild, on a freshly
// filled strip; a second run would press the contrast again.
void CTimelineLabel::ShadeOutsideRange()
{
    if (!m_bRangeEnabled || m_StripImage.isNull()) return;
    const int w = width();
    const auto edge = [w](float v) { return std::clamp(int(float(w) * v), 0, std::max(w - 1, 0)); };
    const int minPx = edge(RangeMin());
    const int maxPx = edge(RangeMax());
    // Outside the range: contrast pressed to 80 % around the middle, then grey.
    for (int y = 0; y < m_StripImage.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_StripImage.scanLine(y));
        for (int x = 0; x < m_StripImage.width(); ++x) {
            // The edge pixels themselves are shaded too. At width 1000 and a range of 0.2 to 0.7,
            // x = 201 to 699 keeps its colour. The image may be wider than the label, and the
            // columns beyond it are shaded as well.
            if (x > minPx && x < maxPx) continue;
            row[x] = Helper::GrayPixel(Helper::CompressPixelRange(row[x], 0.8f));
        }
    }
    ShowStrip();
}

// ---- Setters

void CTimelineLabel::SetPosVideoRel(float value)
{
    if (ToolRunning()) return;
    value = Clamp01(value);
    Log(QStringLiteral("CTimelineLabel::SetPosVideoRel(): ") + QString::number(value));
    m_fXPosRel = value;
    m_pDock->Update();
}

void CTimelineLabel::SetPosRangeMinRel(float value, bool snapToEdge)
{
    if (ToolRunning()) return;
    value = Clamp01(value);
    Log(QStringLiteral("CTimelineLabel::SetPosRangeMinRel(): %1 Snap to edge: %2").arg(value).arg(int(snapToEdge)));
    // At width 1000 the snap reaches 5 / 1000 = 0.005, so a handle dropped on pixel 5 or less
    // lands exactly on 0, which PaintRangeHandle() shows in green.
    if (snapToEdge && width() > 0 && value <= kSnapPixels / float(width())) value = 0.0f;
    CMovieHandling::SSrcDesc& src = m_pDock->m_SrcDesc;
    // The handle being moved wins and pushes the other one ahead of it to keep the least span: a
    // start of 0.5 against an end of 0.51 moves the end to 0.52. SetPosRangeMaxRel() mirrors this.
    if (value + kTimelineLeastSpan > RangeMax()) src.SetPosRangeMaxRel(value + kTimelineLeastSpan);
    src.SetPosRangeMinRel(value);
    m_pDock->Update();
}

void CTimelineLabel::SetPosRangeMaxRel(float value, bool snapToEdge)
{
    if (ToolRunning()) return;
    value = Clamp01(value);
    Log(QStringLiteral("CTimelineLabel::SetPosRangeMaxRel(): %1 Snap to edge: %2").arg(value).arg(int(snapToEdge)));
    if (snapToEdge && width() > 0 && value >= 1.0f - kSnapPixels / float(width())) value = 1.0f;
    CMovieHandling::SSrcDesc& src = m_pDock->m_SrcDesc;
    if (value - kTimelineLeastSpan < RangeMin()) src.SetPosRangeMinRel(value - kTimelineLeastSpan);
    src.SetPosRangeMaxRel(value);
    m_pDock->Update();
}

// Only records the stage and marks the strip; thumbnails are extracted and drawn at the next
// Refresh(). A stage out of range or a running job leaves everything unchanged.
void CTimelineLabel::SetImageActiveState(int stage)
{
    Log(QStringLiteral("CTimelineLabel::SetImageActiveState(): ") + QString::number(stage));
    if (stage < 0 || stage >= kStages || ToolRunning()) return;
    m_bDirty = true;
    m_iImageActiveState = stage;
}

// ---- Painting

void CTimelineLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QPixmap strip = pixmap();
    if (strip.isNull()) return;
    QPainter painter(this);
    // The opacity stays set on the painter, so a disabled label dims the handles, marker and text
    // along with the strip.
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, strip);
    const float min = m_pDock->m_SrcDesc.m_fPosRangeMinRel;
    const float max = m_pDock->m_SrcDesc.m_fPosRangeMaxRel;
    if (width() <= 0 || height() <= 0 || !std::isfinite(m_fXPosRel) || !std::isfinite(min) || !std::isfinite(max))
        return;
    // The order decides what lies on top: the marker covers the handles, and the time text covers
    // both.
    PaintRangeHandle(painter, true);
    PaintRangeHandle(painter, false);
    PaintMarker(painter);
    if (m_eHover == eHANDLE_MIN)
        PaintTimeText(painter, PixelOf(RangeMin()), RangeMin());
    else if (m_eHover == eHANDLE_MAX)
        PaintTimeText(painter, PixelOf(RangeMax()), RangeMax());
    else
        PaintTimeText(painter, PixelOf(m_fXPosRel), Clamp01(m_fXPosRel));
}

void CTimelineLabel::PaintRangeHandle(QPainter& painter, bool start)
{
    const float value = start ? RangeMin() : RangeMax();
    const int x = PixelOf(value);
    const bool atEnd = start ? value <= 0.0f : value >= 1.0f;
    QColor colour = atEnd ? QColor(0, 255, 0) : QColor(255, 255, 255);
    const bool hovered = m_eHover == (start ? eHANDLE_MIN : eHANDLE_MAX);
    const bool active = start ? m_bMinHandleActive : m_bMaxHandleActive;
    colour.setAlphaF(!active ? 0.25f : (hovered ? 1.0f : 0.5f));
    painter.save();
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    const int h = height();
    // The triangle is 1 % of the width deep. The sign turns the start handle to the right and the
    // end handle to the left, so both point into the range.
    const int d = RoundSafe(double(width()) * 0.01) * (start ? 1 : -1);
    painter.drawPolygon(QPolygon({QPoint(x, 0), QPoint(x, h), QPoint(x + d, h / 2), QPoint(x, 0)}));
    painter.restore();
}

void CTimelineLabel::PaintMarker(QPainter& painter)
{
    const int w = width();
    const int h = height();
    // The lower bound of 1 keeps the 3-pixel outline of the line inside the label at the left
    // edge. The shapes are drawn twice, first larger in the outline colour, then smaller in the
    // core colour.
    const int x = std::clamp(PixelOf(m_fXPosRel), 1, std::max(w - 1, 1));
    const QColor core = m_eHover == eHANDLE_POS ? QColor(255, 255, 255) : QColor(128, 128, 128);
    painter.save();
    painter.setPen(QPen(kMarkerOutline, 1));
    painter.setBrush(kMarkerOutline);
    painter.drawPolygon(QPolygon({QPoint(x - 10, 0), QPoint(x + 10, 0), QPoint(x, 10)}));
    painter.drawPolygon(QPolygon({QPoint(x - 10, h - 1), QPoint(x + 10, h - 1), QPoint(x, h - 11)}));
    painter.setPen(QPen(core, 1));
    painter.setBrush(core);
    painter.drawPolygon(QPolygon({QPoint(x - 7, 1), QPoint(x + 7, 1), QPoint(x, 8)}));
    painter.drawPolygon(QPolygon({QPoint(x - 7, h - 2), QPoint(x + 7, h - 2), QPoint(x, h - 9)}));
    painter.setPen(QPen(kMarkerOutline, 3));
    painter.drawLine(x, 10, x, h - 11);
    painter.setPen(QPen(core, 1));
    painter.drawLine(x, 8, x, h - 9);
    painter.restore();
}

void CTimelineLabel::PaintTimeText(QPainter& painter, int x, float value)
{
    const QString text = Helper::MsToTimeText(RoundSafe(double(m_iDurationMs) * value));
    const QFontMetrics metrics(font());
    const QSize size = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, text);
    // The size the font really has (a pixel-sized font reports no point size of its own).
    const float points = float(QFontInfo(font()).pointSizeF());
    const int p = Helper::RoundToInt(points);
    const int q = Helper::RoundToInt(points * 0.25f);
    const int w = width();
    int tx = x + p;
    // Moves the text to the marker's left when the right side is too tight. With width 1000, text
    // width 60 and p = 10, x = 900 puts the text at 910, while x = 950 puts it at 880.
    if (w - size.width() - p < x + 2 * p) tx = x - size.width() - p;
    const int y = Helper::RoundToInt(float(size.height() - 1) * 0.5f) + Helper::RoundToInt(float(height()) * 0.5f);
    painter.save();
    const QColor shade(0, 0, 0, 64);
    painter.setPen(shade);
    painter.setBrush(shade);
    // DestinationIn multiplies what is already painted by the alpha of the shade, 64 of 255, so at
    // full opacity the backdrop keeps about a quarter of its brightness. SourceOver must be
    // restored before the text, or the text would mask the picture instead of being drawn.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawRect(QRect(QPoint(tx - q, y - size.height() + q), QPoint(tx + size.width() + q, y + q)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    GUI::PaintShadowText(painter, tx, y, text);
    painter.restore();
}

// ---- Mouse

void CTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    const int w = width();
    if (w <= 0) return;
    const int x = std::clamp(int(event->position().x()), 0, w - 1);
    const float v = float(x) / float(w);
    const int under = ImageIndexAt(v);
    if (under != m_iImageUnderMouse && QToolTip::isVisible()) QToolTip::hideText();
    m_iImageUnderMouse = under;
    // During a drag m_eHover is left alone, so the grabbed element follows the pointer even when
    // it passes another one. Otherwise the first match wins: the marker, then the start handle,
    // then the end handle, each within 10 pixels at width 1000.
    if (m_bDragging) {
        if (m_eHover == eHANDLE_POS)
            SetPosVideoRel(v);
        else if (m_eHover == eHANDLE_MIN)
            SetPosRangeMinRel(v, true);
        else if (m_eHover == eHANDLE_MAX)
            SetPosRangeMaxRel(v, true);
    } else if (std::fabs(v - m_fXPosRel) <= kGrab) {
        m_eHover = eHANDLE_POS;
    } else if (m_bMinHandleActive && std::fabs(v - RangeMin()) <= kGrab) {
        m_eHover = eHANDLE_MIN;
    } else if (m_bMaxHandleActive && std::fabs(v - RangeMax()) <= kGrab) {
        m_eHover = eHANDLE_MAX;
    } else {
        m_eHover = eHANDLE_NONE;
    }
    update();
}

void CTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    const int w = width();
    if (event->button() == Qt::LeftButton) {
        QToolTip::hideText();
        m_bDragging = true;
        const int x = std::min(int(event->position().x()), w - 1);
        if (!ToolRunning() && x >= 0 && w > 0) {
            const float v = float(x) / float(w);
            Log(QStringLiteral("CTimelineLabel::mousePressEvent() -> Pos: %1 -> %2").arg(x).arg(m_fXPosRel));
            if (m_eHover == eHANDLE_MIN) {
                SetPosRangeMinRel(v, true);
            } else if (m_eHover == eHANDLE_MAX) {
                SetPosRangeMaxRel(v, true);
            } else {
                // A press away from both handles moves the marker there and makes it the dragged
                // element, so the same gesture can continue as a drag.
                m_eHover = eHANDLE_POS;
                SetPosVideoRel(v);
            }
        }
        update();
    } else if (event->button() == Qt::RightButton) {
        if (!ToolRunning() && m_iDurationMs > 0) EnterTime();
    }
}

void CTimelineLabel::EnterTime()
{
    const char* title = nullptr;
    const char* label = nullptr;
    float current = 0.0f;
    switch (m_eHover) {
    case eHANDLE_POS:
        title = QT_TR_NOOP("Zeitindex");
        label = QT_TR_NOOP("Geben Sie einen Zeitindex ein.");
        current = Clamp01(m_fXPosRel);
        break;
    case eHANDLE_MIN:
        title = QT_TR_NOOP("Linke Begrenzung");
        label = QT_TR_NOOP("Geben Sie eine linke Begrenzung ein.");
        current = RangeMin();
        break;
    case eHANDLE_MAX:
        title = QT_TR_NOOP("Rechte Begrenzung");
        label = QT_TR_NOOP("Geben Sie eine rechte Begrenzung ein.");
        current = RangeMax();
        break;
    // With nothing under the pointer there is no value to edit, so title and label are never null
    // below.
    case eHANDLE_NONE: return;
    }
    // The element is remembered because the pointer can leave the label while the dialog is open,
    // and leaveEvent() then resets m_eHover.
    const EHandle element = m_eHover;
    const QString preset = Helper::MsToTimeText(RoundSafe(double(m_iDurationMs) * current));
    const QString text = GUI::GetTimeText(this, tr(title), tr(label), preset, tr("OK"), tr("Abbrechen"));
    const int ms = Helper::TimeTextToMs(text);
    // A negative time ends the input without a change. The duration is checked again because it is
    // the divisor below and may have changed while the dialog was open.
    if (ms < 0 || m_iDurationMs <= 0) return;
    const float v = float(ms) / float(m_iDurationMs);
    // A typed time never snaps to the ends.
    if (element == eHANDLE_POS) {
        SetPosVideoRel(v);
        m_pDock->UpdateMainImage();
    } else if (element == eHANDLE_MIN) {
        // Shading is part of the strip, so a new range needs a rebuild. The flag is set before the
        // setter because the setter calls the dock's Update().
        m_bDirty = true;
        SetPosRangeMinRel(v, false);
    } else {
        m_bDirty = true;
        SetPosRangeMaxRel(v, false);
    }
}

void CTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (m_eHover == eHANDLE_NONE) {
        m_pDock->Update();
        return;
    }
    const EHandle released = m_eHover;
    // A drag only moves the values and handles; the shading for the new range is redone here,
    // once, and not on each mouse move.
    m_bDirty = released == eHANDLE_MIN || released == eHANDLE_MAX;
    Refresh(false);
    if (released == eHANDLE_POS && !m_pDock->m_pMovieHandling->IsWorking2()) m_pDock->UpdateMainImage();
    const int w = width();
    const int x = std::min(int(event->position().x()), w - 1);
    if (x >= 0 && w > 0) {
        const float v = float(x) / float(w);
        // The element under the pointer is worked out afresh, since snapping may have moved the
        // handle away from it. Later matches overwrite earlier ones, so a range end wins over the
        // marker here.
        EHandle hover = eHANDLE_NONE;
        if (std::fabs(v - m_fXPosRel) <= kGrab) hover = eHANDLE_POS;
        if (std::fabs(v - RangeMin()) <= kGrab) hover = eHANDLE_MIN;
        if (std::fabs(v - RangeMax()) <= kGrab) hover = eHANDLE_MAX;
        m_eHover = hover;
    }
    m_pDock->Update();
}

void CTimelineLabel::leaveEvent(QEvent* event)
{
    // With no element hovered, paintEvent() goes back to showing the time of the marker.
    m_eHover = eHANDLE_NONE;
    m_iImageUnderMouse = -1;
    if (QToolTip::isVisible()) QToolTip::hideText();
    update();
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- Show, resize, palette

void CTimelineLabel::showEvent(QShowEvent* event)
{
    Log(QStringLiteral("CTimelineLabel::showEvent()"));
    // The strip is filled by the dock's refresh once the show is over, never inside it.
    m_bDirty = true;
    m_pDock->RefreshAfterShow();
    GUI::CBaseLabel::showEvent(event);
}

void CTimelineLabel::resizeEvent(QResizeEvent* event)
{
    Log(QStringLiteral("CTimelineLabel::resizeEvent()"));
    m_bDirty = true;
    // Extraction is skipped so that resizing stays quick: loaded frames are laid out anew and
    // empty slots show placeholders. If any are missing, the strip stays dirty and a later
    // Refresh(false) fetches them.
    Refresh(true);
    GUI::CBaseLabel::resizeEvent(event);
}

bool CTimelineLabel::event(QEvent* event)
{
    // The strip's colours are baked into its pixels, so a new palette needs a rebuild and not just
    // a repaint.
    if (event->type() == QEvent::PaletteChange) {
        event->accept();
        m_bDirty = true;
        Refresh(false);
        return true;
    }
    return QLabel::event(event);
}
