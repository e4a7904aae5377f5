/*
 * Shows a layer's source hue and saturation range on a colour wheel and lets the mouse edit it.
 * Mouse handlers store the position and drag mode and emit SigUpdate; UpdateHoverMode and
 * UpdateDrag then turn that state into a highlighted mark or new limits in the layer data.
 * CreateImages must have prepared the ring, the pixel buffer and this wheel's picture before
 * painting can show the shaded ring; paintEvent itself draws just what exists. The pictures are
 * shared between wheels and freed when the count of initialised wheels reaches zero, so Init and
 * Release have to stay paired.
 */
#include "ui/modules/colorwheel.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ops/masks/colormodule.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "model/colormodule/color_layer.h"
#include "ui/modules/colorlayerpanel.h"

namespace ColorModule {

namespace {

// Shared by every wheel; GUI thread only.
QImage s_BaseWheel;                   // the plain ring, side x side
QImage s_Background;                  // radial shading behind the ring, side x side
QImage s_Greyscale;                   // drawing target of inactive wheels, contents size
// The wheels' pictures wrap this memory without owning it, so it holds the shading of whichever
// wheel was rendered last.
Helper::CARGB32Buffer s_PixelBuffer;  // behind every wheel's own picture
int s_iInitCount = 0;

// Palette of the wheel.
const QColor kWheelOutlineDark(31, 31, 31);
const QColor kWheelOutlineLight(63, 63, 63);
const QColor kWheelCore(23, 23, 23);
const QColor kWheelLimit(159, 159, 159);
const QColor kWheelLimitOuter(111, 111, 111);
const QColor kWheelHover(255, 255, 255);

// Pixels to either side of a line or circle that still count as on it.
constexpr float kHoverTolerance = 7.5f;

// A point at the distance and angle (degrees, counter-clockwise on the screen) from the centre.
QPointF WheelPolar(const QPointF& centre, float radius, float degrees)
{
    const double a = double(degrees) * M_PI / 180.0;
    // Screen y grows downwards, hence the minus: 90 degrees lies above the centre.
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

bool BufferIsSquare(int side)
{
    return s_PixelBuffer.GetData() != nullptr && side > 0 && s_PixelBuffer.GetSize() == QSize(side, side);
}

}  // namespace

CColorImage::CColorImage(CColorLayer* layer) : GUI::CBaseLabel(layer), m_pLayer(layer)
{
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage() { Release(); }

SColorLayerData& CColorImage::Data() const { return m_pLayer->Data(); }

int CColorImage::InitCount() { return s_iInitCount; }

bool CColorImage::HasSharedResources()
{
    return s_PixelBuffer.GetData() != nullptr || !s_BaseWheel.isNull() || !s_Background.isNull() ||
           !s_Greyscale.isNull();
}

void CColorImage::Init()
{
    // Keeps one count per wheel however often Init is called; Release has the matching test.
    if (m_bInitialised) return;
    ++s_iInitCount;
    std::printf("ColorModule::CColorImage::CColorImage() - Init count: %d\n", s_iInitCount);
    m_bMouseOver = false;
    m_bGreyscaleDone = false;
    m_MousePos = QPointF();
    m_iHoverMode = eNONE;
    m_iDragMode = eNONE;
    m_DragStart = SDragStart();
    m_bInitialised = true;
}

void CColorImage::Release()
{
    if (!m_bInitialised) return;
    // Lowered before CleanUp, which frees the shared pictures only at zero.
    s_iInitCount = std::max(s_iInitCount - 1, 0);
    std::printf("ColorModule::CColorImage::~CColorImage() - Init count: %d\n", s_iInitCount);
    CleanUp();
    m_bInitialised = false;
}

void CColorImage::CleanUp()
{
    std::printf("ColorModule::CColorImage::CleanUp()\n");
    // Dropped before the buffer is destroyed, because the image points into the buffer's memory.
    m_OwnPicture = QImage();
    if (s_iInitCount > 0) return;  // other wheels still draw with the shared pictures
    const QSize size = s_PixelBuffer.GetSize();
    const bool bufferEmpty = s_PixelBuffer.GetData() == nullptr || size.width() <= 0 || size.height() <= 0;
    if (bufferEmpty && s_BaseWheel.isNull() && s_Background.isNull() && s_Greyscale.isNull()) {
        std::printf(
            "ColorModule::CColorImage::CleanUp() -> Didn't find any shared "
            "resources.\n");
        return;
    }
    s_PixelBuffer.Destroy();
    s_BaseWheel = QImage();
    s_Background = QImage();
    s_Greyscale = QImage();
    std::printf("ColorModule::CColorImage::CleanUp() -> Shared resources destroyed.\n");
    std::fflush(stdout);
}

// ---- Geometry

int CColorImage::GetSide() const { return std::min(geometry().width(), geometry().height()); }

// Integer division puts the centre on a whole pixel: a width of 201 gives 100.
QPointF CColorImage::GetCentre() const { return QPointF(geometry().width() / 2, geometry().height() / 2); }

// Leaves a margin of 6 pixels: a side of 200 gives 94. Small widgets can yield a radius below
// kInnerRadius, which the callers that divide by the difference or clamp to it must allow for.
int CColorImage::GetOuterRadius() const { return Helper::RoundToInt(float(GetSide()) / 2.0f) - 6; }

// Hue 0 is at the top and hue grows clockwise, against the direction of the angles: hue 0.25 lies
// to the right, 0.5 at 270 degrees, the bottom. So the range's maximum has the smaller angle
// unless the range crosses angle 0.
float CColorImage::HueToAngle(float hue) { return Helper::NormalizeAngle(450.0f - 360.0f * hue); }

float CColorImage::SatToRadius(float sat) const
{
    const float ro = float(GetOuterRadius());
    // Saturation 0.1 maps to the inner radius and 1 to the outer, so 0.55 falls halfway. Anything
    // below 0.1 stays on the inner ring.
    const float a = Clamp01(std::max(Clamp01(sat) - 0.1f, 0.0f) / 0.9f);
    return std::max(kInnerRadius, std::min(kInnerRadius + (ro - kInnerRadius) * a, ro));
}

float CColorImage::RadiusToSat(float radius) const
{
    const float ro = float(GetOuterRadius());
    // Inverse of SatToRadius. A wheel too small to have a ring would divide by zero or less below,
    // so it reports the lowest saturation.
    if (ro <= kInnerRadius) return 0.1f;
    const float r = std::clamp(radius, kInnerRadius, ro);
    const float f = Clamp01(std::max(r - kInnerRadius, 0.0f) / (ro - kInnerRadius));
    return std::clamp(0.1f + 0.9f * f, 0.1f, 1.0f);
}

float CColorImage::HueSpan() const
{
    const float lo = Clamp01(Data().m_fSrcHueMin), hi = Clamp01(Data().m_fSrcHueMax);
    // A minimum above the maximum means the range crosses hue 0: 0.9 to 0.1 gives 1.1 - 0.9 = 0.2.
    // Equal limits give 0.
    return Clamp01((lo > hi ? hi + 1.0f : hi) - lo);
}

float CColorImage::GetCentreHue() const
{
    const SColorLayerData& d = Data();
    // The extra 1 moves the maximum one turn on when the range crosses hue 0: 0.8 and 0.1 give (1
    // + 0.9) / 2 = 0.95. A plain mean would be 0.45, on the far side of the wheel.
    return WrapHue(((d.m_fSrcHueMin >= d.m_fSrcHueMax ? 1.0f : 0.0f) + d.m_fSrcHueMin + d.m_fSrcHueMax) / 2.0f);
}

QPointF CColorImage::PointAt(float hue, float sat) const
{
    return WheelPolar(GetCentre(), SatToRadius(sat), HueToAngle(hue));
}

QPointF CColorImage::GetRangeCentrePoint() const
{
    const SColorLayerData& d = Data();
    return PointAt(GetCentreHue(), (d.m_fSrcSatMin + d.m_fSrcSatMax) / 2.0f);
}

bool CColorImage::IsNearHueLine(const QPointF& p, float t, float hue) const
{
    // p turned back by the hue's angle about the centre, in coordinates with y upwards: the band lies along the
    // positive x axis.
    const QPointF c = GetCentre();
    const double a = double(HueToAngle(hue)) * M_PI / 180.0;
    const double vx = p.x() - c.x(), vy = c.y() - p.y();
    const double x = vx * std::cos(a) + vy * std::sin(a);
    const double y = -vx * std::sin(a) + vy * std::cos(a);
    // The tolerance extends the band sideways and past the rim but not into the core, where the
    // two hue lines would run together.
    return x >= kInnerRadius && x <= GetOuterRadius() + t && y >= -t && y <= t;
}

bool CColorImage::IsNearHueLines(const QPointF& p, float t) const
{
    return IsNearHueLine(p, t, Data().m_fSrcHueMin) || IsNearHueLine(p, t, Data().m_fSrcHueMax);
}

bool CColorImage::IsInHueRange(const QPointF& p) const
{
    const float a = HueToAngle(Data().m_fSrcHueMax);
    const float b = HueToAngle(Data().m_fSrcHueMin);
    float phi = Helper::NormalizeAngle(Helper::AngleOf(GetCentre(), p));
    // The range is compared as one rising interval from the maximum's angle to the minimum's. With
    // limits 0.1 and 0.4 it runs from 306 to 54 + 360 = 414 degrees, and a point at 0 degrees is
    // lifted to 360 to fall inside.
    if (a >= phi) phi += 360.0f;
    return a <= phi && phi <= b + (a >= b ? 360.0f : 0.0f);
}

bool CColorImage::IsInSatRange(const QPointF& p) const
{
    const float d = Helper::Distance(GetCentre(), p);
    return SatToRadius(Data().m_fSrcSatMin) <= d && d <= SatToRadius(Data().m_fSrcSatMax);
}

bool CColorImage::IsInRange(const QPointF& p) const { return IsInHueRange(p) && IsInSatRange(p); }

bool CColorImage::IsNearSatCircle(const QPointF& p, float t, float sat) const
{
    // Hue lines win over saturation circles where they cross, and a circle counts only along the
    // selected arc. These two tests read m_MousePos rather than p, so p has to be the mouse
    // position, as it is in the calls here.
    if (!IsInHueRange(m_MousePos) || IsNearHueLines(m_MousePos, kHoverTolerance)) return false;
    return std::fabs(Helper::Distance(GetCentre(), p) - SatToRadius(sat)) <= t;
}

bool CColorImage::IsNearSatCircles(const QPointF& p, float t) const
{
    return IsNearSatCircle(p, t, Data().m_fSrcSatMin) || IsNearSatCircle(p, t, Data().m_fSrcSatMax);
}

// ---- Range edits

bool CColorImage::SetHueMin(float x)
{
    SColorLayerData& d = Data();
    const float xc = Clamp01(x), m = Clamp01(d.m_fSrcHueMax);
    const float span = (xc > m ? m + 1.0f : m) - xc;
    float v = x;
    // With the maximum at 0.6, x = 0.58 has span 0.02 and x = 0.65 has span 0.95; both end at
    // 0.55. x = 0 has span 0.6 and is pulled to 0.1, which leaves 0.5.
    if (span > 0.75f || span < 0.05f)
        v = WrapHue(x + span - 1.05f);  // dragged across the maximum: 0.05 before it
    else if (span > 0.5f)
        v = WrapHue(x + span - 0.5f);  // the span stays at most 0.5
    v = Clamp01(v);
    if (v == d.m_fSrcHueMin) return false;
    d.m_fSrcHueMin = v;
    d.UpdateSrcCentre();
    return true;
}

bool CColorImage::SetHueMax(float x)
{
    SColorLayerData& d = Data();
    const float m = Clamp01(d.m_fSrcHueMin), xc = Clamp01(x);
    const float span = (m > xc ? xc + 1.0f : xc) - m;
    float v = x;
    // Mirror of SetHueMin. With the minimum at 0.3, x = 0.32 is pushed to 0.35, and x = 0.9 with
    // span 0.6 is pulled back to 0.8.
    if (span > 0.75f || span < 0.05f)
        v = WrapHue(x - span + 1.05f);
    else if (span > 0.5f)
        v = WrapHue(x - span + 0.5f);
    v = Clamp01(v);
    if (v == d.m_fSrcHueMax) return false;
    d.m_fSrcHueMax = v;
    d.UpdateSrcCentre();
    return true;
}

bool CColorImage::SetSatMin(float x)
{
    SColorLayerData& d = Data();
    // The minimum stays at least 0.2 below the maximum.
    const float a = d.m_fSrcSatMax - 0.2f;
    // The branches keep the bounds of std::clamp in order as the maximum gets small. A maximum of
    // 0.8 allows 0.1..0.6; one of 0.25 gives bounds 0.05 and 0.1, and the clamp on storing then
    // lifts the value to 0.1.
    if (a >= 0.1f)
        x = std::clamp(x, 0.1f, a);
    else if (a > 0.0f)
        x = std::clamp(x, a, 0.1f);
    else
        x = std::clamp(x, 0.0f, 0.1f);
    if (x == d.m_fSrcSatMin) return false;
    d.m_fSrcSatMin = std::clamp(x, 0.1f, 1.0f);
    d.UpdateSrcCentre();
    return true;
}

bool CColorImage::SetSatMax(float x)
{
    SColorLayerData& d = Data();
    // Keeps the maximum 0.2 above the minimum while there is room: a minimum of 0.5 allows 0.7..1,
    // and from 0.8 upwards only 1 is left.
    const float a = std::min(d.m_fSrcSatMin + 0.2f, 1.0f);
    x = std::clamp(x, a, 1.0f);
    if (x == d.m_fSrcSatMax) return false;
    d.m_fSrcSatMax = std::clamp(x, 0.1f, 1.0f);
    d.UpdateSrcCentre();
    return true;
}

void CColorImage::MoveRange(float hue, float sat)
{
    SColorLayerData& d = Data();
    // Both widths are taken before any limit is written, since the new limits are rebuilt from
    // them and the shape of the range must survive the move.
    const float e = HueSpan();
    const float f = Clamp01(d.m_fSrcSatMax - d.m_fSrcSatMin) / 2.0f;
    // The centre keeps half the width away from both ends, so the range stops at an edge instead
    // of shrinking. Limits 0.3 and 0.7 give f = 0.2 and a centre within 0.3..0.8; sat 0.9 becomes
    // 0.8 and the range 0.6..1. The min and max order the bounds when f exceeds 0.45.
    const float lo = std::min(0.1f + f, 1.0f - f), hi = std::max(0.1f + f, 1.0f - f);
    sat = std::clamp(sat, lo, hi);
    d.m_fSrcSatMin = std::clamp(sat - f, 0.1f, 1.0f);
    d.m_fSrcSatMax = std::clamp(sat + f, 0.1f, 1.0f);
    // Each end wraps by itself: hue 0.05 with a span of 0.2 gives 0.95 and 0.15, a range across
    // hue 0.
    d.m_fSrcHueMin = WrapHue(hue - e / 2.0f);
    d.m_fSrcHueMax = WrapHue(hue + e / 2.0f);
    d.UpdateSrcCentre();
}

// ---- Hover and drag

bool CColorImage::UpdateHoverMode()
{
    int mode = eNONE;
    if (m_iDragMode != eNONE) {
        // A drag keeps its mark highlighted even when the mouse moves off it or leaves the wheel.
        mode = m_iDragMode;
    } else if (m_bMouseOver) {
        const SColorLayerData& d = Data();
        // Circles can be tested first because IsNearSatCircle already gives way near a hue line.
        // The inside comes last, as the marks lie on its border.
        if (IsNearSatCircle(m_MousePos, kHoverTolerance, d.m_fSrcSatMin))
            mode = eSAT_MIN;
        else if (IsNearSatCircle(m_MousePos, kHoverTolerance, d.m_fSrcSatMax))
            mode = eSAT_MAX;
        else if (IsNearHueLine(m_MousePos, kHoverTolerance, d.m_fSrcHueMin))
            mode = eHUE_MIN;
        else if (IsNearHueLine(m_MousePos, kHoverTolerance, d.m_fSrcHueMax))
            mode = eHUE_MAX;
        else if (IsInRange(m_MousePos))
            mode = eINSIDE;
    }
    if (mode == m_iHoverMode) return false;
    m_iHoverMode = mode;
    return true;
}

void CColorImage::InitDrag()
{
    const SColorLayerData& d = Data();
    const QLineF lm(GetCentre(), m_MousePos);
    const QLineF lc(GetCentre(), GetRangeCentrePoint());
    // Records where the range was grabbed relative to its centre, so that UpdateDrag can subtract
    // it and the range does not jump to the mouse. Needs m_MousePos to be the press position.
    m_DragStart.m_fAngleOffset = float(lm.angle() - lc.angle());
    m_DragStart.m_fLengthOffset = float(lm.length() - lc.length());
    m_DragStart.m_fHalfHueSpan = HueSpan() * 0.5f * 360.0f;
    // Half the saturation width in pixels; the ring's width stands for 0.9 of saturation. Limits
    // 0.3 and 0.7 on a ring 90 pixels wide give 0.4 * 0.5 * 90 / 0.9 = 20.
    m_DragStart.m_fHalfSatSpan =
        Clamp01(d.m_fSrcSatMax - d.m_fSrcSatMin) * 0.5f * (float(GetOuterRadius()) - kInnerRadius) / 0.9f;
}

bool CColorImage::UpdateDrag()
{
    if (m_iDragMode == eNONE) return false;
    QLineF l(GetCentre(), m_MousePos);
    const QLineF lc(GetCentre(), GetRangeCentrePoint());
    float r = float(l.angle() - lc.angle());
    // QLineF angles run from 0 to 360, so two neighbouring directions can differ by nearly a full
    // turn: -350 becomes 10.
    if (r < -90.0f) r += 360.0f;
    if (r > 90.0f) r -= 360.0f;
    const float length = float(l.length());
    // On the exact centre the line has no direction to turn or stretch.
    if (length == 0.0f) return false;
    const SDragStart& s = m_DragStart;
    float newLength = length;
    switch (m_iDragMode) {
        case eHUE_MIN:
            // Inside the core a tiny movement swings the angle widely, so hue edits wait until the
            // mouse is outside it.
            if (!(length > kInnerRadius)) return false;
            // What is subtracted is the distance between the grabbed point and the line itself.
            // With the range centre at 90 degrees and a half span of 30, the minimum lies at 120;
            // grabbed at 122, the offset is 32 and the correction 32 - 30 = 2. The maximum, on the
            // other side of the centre, adds the half span instead.
            l.setAngle(l.angle() - (s.m_fAngleOffset - s.m_fHalfHueSpan));
            break;
        case eHUE_MAX:
            if (!(length > kInnerRadius)) return false;
            l.setAngle(l.angle() - (s.m_fAngleOffset + s.m_fHalfHueSpan));
            break;
        case eSAT_MIN:
            // The circles are marked only along the selected arc, so the drag pauses once the
            // mouse is more than 20 degrees beyond its ends.
            if (!(std::fabs(r) < s.m_fHalfHueSpan + 20.0f)) return false;
            // The minimum lies half the width inside the range's centre. Grabbed 17 pixels inside
            // that centre with a half width of 20, the correction is -17 + 20 = 3 pixels.
            newLength = length - (s.m_fLengthOffset + s.m_fHalfSatSpan);
            break;
        case eSAT_MAX:
            if (!(std::fabs(r) < s.m_fHalfHueSpan + 20.0f)) return false;
            newLength = length - (s.m_fLengthOffset - s.m_fHalfSatSpan);
            break;
        case eINSIDE:
            if (!(length > kInnerRadius)) return false;
            // Moving the whole range corrects both angle and length, as the grabbed point may lie
            // anywhere in it.
            l.setAngle(l.angle() - s.m_fAngleOffset);
            newLength = length - s.m_fLengthOffset;
            break;
        default:
            return false;
    }
    const float ro = float(GetOuterRadius());
    // The outer max makes the inner radius win when the wheel is too small for a ring; std::clamp
    // would get reversed bounds there.
    l.setLength(std::max(kInnerRadius, std::min(newLength, ro)));
    const float sat = RadiusToSat(float(l.length()));
    // Inverse of HueToAngle: an angle of 0 gives 450, then 90 degrees, then hue 0.25.
    const float hue = Clamp01(Helper::NormalizeAngle(450.0f - float(l.angle())) / 360.0f);
    switch (m_iDragMode) {
        case eHUE_MIN:
            SetHueMin(hue);
            break;
        case eHUE_MAX:
            SetHueMax(hue);
            break;
        case eSAT_MIN:
            SetSatMin(sat);
            break;
        case eSAT_MAX:
            SetSatMax(sat);
            break;
        default:
            MoveRange(hue, sat);
            break;
    }
    // Tells that the drag was applied, not that a limit changed: the setters' results are dropped.
    return true;
}

void CColorImage::mousePressEvent(QMouseEvent* event)
{
    m_MousePos = event->position();
    // The drag takes the mode found by the last UpdateHoverMode, so pressing away from all marks
    // starts none. InitDrag follows because it reads the position just stored.
    m_iDragMode = m_iHoverMode;
    InitDrag();
    emit SigUpdate(0);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* event)
{
    m_MousePos = event->position();
    m_iDragMode = eNONE;
    emit SigUpdate(115);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent*)
{
    bool changed = false;
    // Widens the range to the end of the scale: a circle resets its own limit, the inside both.
    // The setter stands before the || so that it runs even when changed is already true.
    if (m_iHoverMode == eSAT_MIN || m_iHoverMode == eINSIDE) changed = SetSatMin(0.1f) || changed;
    if (m_iHoverMode == eSAT_MAX || m_iHoverMode == eINSIDE) changed = SetSatMax(1.0f) || changed;
    if (changed) emit SigUpdate(115);
}

void CColorImage::mouseMoveEvent(QMouseEvent* event)
{
    m_bMouseOver = true;
    m_MousePos = event->position();
    if (m_iDragMode != eNONE)
        emit SigUpdate(m_pLayer->IsRealtimeUpdate() ? 115u : 16u);
    else
        emit SigUpdate(0);
}

void CColorImage::leaveEvent(QEvent*)
{
    // The drag mode is left as it is, so leaving the wheel does not end a drag.
    m_bMouseOver = false;
    m_MousePos = QPointF();
    emit SigUpdate(0);
}

void CColorImage::showEvent(QShowEvent* event)
{
    // The grey copy is shared, so another wheel may have drawn over it while this one was hidden.
    m_bGreyscaleDone = false;
    GUI::CBaseLabel::showEvent(event);
}

// ---- Pictures

bool CColorImage::CreateImages()
{
    const int side = GetSide();
    // Built in order of dependence: base ring, pixel buffer, the image over the buffer, then the
    // shading. A size change rebuilds each of them.
    if (s_BaseWheel.isNull() || s_BaseWheel.size() != QSize(side, side)) {
        if (side <= 0) return false;
        s_BaseWheel = QImage(side, side, QImage::Format_ARGB32);
        s_BaseWheel.fill(Qt::transparent);
        if (!Helper::CreateColorWheelImage(s_BaseWheel, 6, int(kInnerRadius), {1.0f, 0.1f}, 1.0f, false, false))
            return false;
        std::printf("ColorModule::CColorImage(): Base color circle image generated.\n");
    }
    const bool bufferReady = BufferIsSquare(side);
    if (!bufferReady) {
        if (side <= 0) throw Helper::CExceptionInvalidParameter();
        s_PixelBuffer.Create(QSize(side, side), Helper::eCP_ON_CREATE);
        std::printf("ColorModule::CColorImage(): Image buffer created.\n");
    }
    // Another wheel may have recreated the buffer, so the address is compared as well as the size.
    // constBits is used because bits could detach the image into a copy of its own.
    if (!bufferReady || m_OwnPicture.isNull() || m_OwnPicture.size() != QSize(side, side) ||
        m_OwnPicture.constBits() != reinterpret_cast<const uchar*>(s_PixelBuffer.GetData())) {
        // The image uses the buffer's memory directly, with rows of 4 * side bytes. It neither
        // copies nor frees it, so the buffer has to outlive it.
        m_OwnPicture =
            QImage(reinterpret_cast<uchar*>(s_PixelBuffer.GetData()), side, side, 4 * side, QImage::Format_ARGB32);
        m_OwnPicture.fill(Qt::transparent);
        std::printf("ColorModule::CColorImage(): image object created.\n");
    }
    return RenderWheel(Data().m_fSrcVal);
}

bool CColorImage::RenderWheel(float value)
{
    const int side = GetSide();
    const QSize square(side, side);
    // The loops below index both pictures by side alone, so their sizes must match it exactly.
    if (!BufferIsSquare(side) || m_OwnPicture.isNull() || m_OwnPicture.size() != square || s_BaseWheel.isNull() ||
        s_BaseWheel.size() != square)
        return false;
    const SColorLayerData& d = Data();
    // Keeps the wheel readable for dark values: 0 gives 0.25, 0.5 gives 0.625 and 1 gives 1.
    const float light = std::clamp(0.75f * value + 0.25f, 0.25f, 1.0f);
    const QRect rect = m_OwnPicture.rect();
    const QPointF centre((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    const float ro = float(GetOuterRadius());
    // Distances are compared squared, which spares a root per pixel.
    const float outer2 = (ro + 2.0f) * (ro + 2.0f);
    for (int y = 0; y < side; ++y) {
        const QRgb* base = reinterpret_cast<const QRgb*>(s_BaseWheel.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(m_OwnPicture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Skipped pixels keep the transparency that CreateImages filled in, so the background
            // shows through.
            if (qAlpha(base[x]) == 0) continue;
            const QRgb c = base[x] | 0xff000000u;
            const float d2 = Helper::DistanceSquared(centre, QPointF(x, y));
            if (d2 < 2304.0f || d2 > outer2) {  // the shading covers 48 pixels from
                                                // the centre to 2 beyond the rim
                out[x] = c;
                continue;
            }
            const float r = float(qRed(c)) / 255.0f, g = float(qGreen(c)) / 255.0f, b = float(qBlue(c)) / 255.0f;
            const float v = std::max(r, std::max(g, b));
            const float w = MP_CM_CalcSelectionWeight(r, g, b, d.m_fSrcHueMin, d.m_fSrcHueMax, d.m_fSrcSatMin,
                                                      d.m_fSrcSatMax, v, d.m_fSrcSoftness, d.m_bInverted ? 1 : 0, 0);
            // Unselected colours are dimmed to half, not hidden. With weight 0 and light 0.625 the
            // factor is 0.3125, and a channel of 200 becomes 62.
            const float k = std::clamp(0.5f * w + 0.5f, 0.5f, 1.0f) * light;
            out[x] = qRgba(int(float(qRed(c)) * k), int(float(qGreen(c)) * k), int(float(qBlue(c)) * k), 255);
        }
    }
    return true;
}

bool CColorImage::CreateBackgroundImage()
{
    const int side = GetSide();
    // False also means that a background of the right size is already there; true is returned only
    // after drawing a new one.
    if (side <= 0 || (!s_Background.isNull() && s_Background.size() == QSize(side, side))) return false;
    s_Background = QImage(side, side, QImage::Format_ARGB32);
    s_Background.fill(Qt::black);
    QPainter p(&s_Background);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor b2 = BackgroundColor2();
    const QPointF c = GetCentre();
    const float h = float(QLineF(QPointF(contentsRect().topLeft()), c).length());
    const float big = float(GetOuterRadius()) + 10.0f;
    auto disk = [&](const QColor& colour, float radius) {
        p.setPen(QPen(colour, 1, Qt::SolidLine));
        p.setBrush(colour);
        GUI::PaintCircle(p, c, radius);
    };
    // Disks are painted from the largest to the smallest, each covering the middle of the one
    // before, which leaves a stepped gradient. The squared t holds the outer colour longer. The
    // ordered bounds keep the clamp valid if the ring reaches further than the contents' corner.
    for (int i = 0; i < 32; ++i) {
        const float t = float(i) / 32.0f;
        disk(Helper::LerpColor(b2, kWheelCore, t * t), std::clamp(h + (big - h) * t, std::min(h, big), std::max(h, big)));
    }
    disk(kWheelCore, big);
    // The same method lightens the core, with radii falling from 40 to 1.25.
    for (int i = 0; i < 32; ++i)
        disk(Helper::LerpColor(kWheelCore, b2, float(i) / 32.0f), std::clamp(40.0f - 40.0f * float(i) / 32.0f, 0.0f, 40.0f));
    return true;
}

// ---- Painting

bool CColorImage::IsLive() const { return Data().m_bActive && m_pLayer->isEnabled() && isEnabled(); }

void CColorImage::PaintRings(QPainter& p)
{
    const QPointF c = GetCentre();
    const float ro = float(GetOuterRadius());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWheelOutlineDark, 3, Qt::SolidLine));
    GUI::PaintCircle(p, c, ro);
    GUI::PaintCircle(p, c, kInnerRadius);
    // The thin light line over the 3 pixel dark one leaves a dark edge on both sides.
    p.setPen(QPen(kWheelOutlineLight, 1, Qt::SolidLine));
    GUI::PaintCircle(p, c, ro);
    GUI::PaintCircle(p, c, kInnerRadius);
}

void CColorImage::PaintSatLimits(QPainter& p)
{
    // The opacity would otherwise carry over to the hue lines and arcs drawn afterwards.
    p.save();
    p.setOpacity(0.25);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWheelHover, 1, Qt::DotLine));
    const float lo = SatToRadius(Data().m_fSrcSatMin), hi = SatToRadius(Data().m_fSrcSatMax);
    // A limit close to the inner or outer ring gets no dotted circle, as the two would blur
    // together.
    if (lo > 55.0f) GUI::PaintCircle(p, GetCentre(), lo);
    if (hi < float(GetOuterRadius()) - 5.0f) GUI::PaintCircle(p, GetCentre(), hi);
    p.restore();
}

void CColorImage::PaintHueLine(QPainter& p, int which)
{
    const SColorLayerData& d = Data();
    const float angle = HueToAngle(which == eHUE_MIN ? d.m_fSrcHueMin : d.m_fSrcHueMax);
    const QPointF c = GetCentre();
    // The line is drawn in three pieces; the middle one, between the saturation limits, borders
    // the selection and also lights up when the inside is hovered.
    const float radii[4] = {kInnerRadius, SatToRadius(d.m_fSrcSatMin), SatToRadius(d.m_fSrcSatMax),
                            float(GetOuterRadius())};
    const bool lit = m_iHoverMode == which;
    const QColor colours[3] = {lit ? kWheelHover : kWheelLimitOuter, (lit || m_iHoverMode == eINSIDE) ? kWheelHover : kWheelLimit,
                               lit ? kWheelHover : kWheelLimitOuter};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(colours[i], 3, Qt::SolidLine));
        p.drawLine(WheelPolar(c, radii[i], angle), WheelPolar(c, radii[i + 1], angle));
    }
}

void CColorImage::PaintSatArc(QPainter& p, int which)
{
    const SColorLayerData& d = Data();
    const float radius = SatToRadius(which == eSAT_MIN ? d.m_fSrcSatMin : d.m_fSrcSatMax);
    // Angles fall as hue rises, so the arc starts at the maximum and runs to the minimum. Limits
    // 0.1 and 0.4 lie at 54 and 306 degrees; 54 - 306 = -252 normalises to 108, which is 0.3 of a
    // turn.
    const float start = HueToAngle(d.m_fSrcHueMax);
    const float span = Helper::NormalizeAngle(HueToAngle(d.m_fSrcHueMin) - start);
    const bool lit = m_iHoverMode == which || m_iHoverMode == eINSIDE;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? kWheelHover : kWheelLimit, 3, Qt::SolidLine));
    GUI::PaintArcF(p, GetCentre(), radius, start, span);
}

void CColorImage::PaintWheel(QPainter& p, bool live)
{
    const QRect cr = contentsRect();
    const int side = GetSide();
    // Source mode replaces pixels instead of blending. The transparent fill of the inactive wheel
    // depends on it, since blended over the old grey copy it would change nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (live) {
        p.fillRect(cr, Qt::black);
        if (!s_Background.isNull() && s_Background.size() == QSize(side, side)) p.drawImage(cr, s_Background);
    } else {
        p.fillRect(cr, Qt::transparent);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (BufferIsSquare(side) && m_OwnPicture.size() == QSize(side, side)) p.drawImage(cr, m_OwnPicture);
    p.setRenderHint(QPainter::Antialiasing);
    PaintRings(p);
    PaintSatLimits(p);
    // The hovered kind of mark is drawn last, over the others.
    if (IsNearHueLines(m_MousePos, kHoverTolerance)) {
        PaintSatArc(p, eSAT_MIN);
        PaintSatArc(p, eSAT_MAX);
        PaintHueLine(p, eHUE_MIN);
        PaintHueLine(p, eHUE_MAX);
    } else if (IsNearSatCircles(m_MousePos, kHoverTolerance)) {
        PaintHueLine(p, eHUE_MIN);
        PaintHueLine(p, eHUE_MAX);
        PaintSatArc(p, eSAT_MIN);
        PaintSatArc(p, eSAT_MAX);
    } else {
        PaintHueLine(p, eHUE_MIN);
        PaintSatArc(p, eSAT_MIN);
        PaintHueLine(p, eHUE_MAX);
        PaintSatArc(p, eSAT_MAX);
    }
}

void CColorImage::paintEvent(QPaintEvent*)
{
    const QRect cr = contentsRect();
    if (cr.isEmpty()) return;
    if (IsLive()) {
        // The layer's range may change while the wheel is live, so the next inactive paint has to
        // draw a fresh copy.
        m_bGreyscaleDone = false;
        QPainter p(this);
        PaintWheel(p, true);
        return;
    }
    // An inactive wheel shows a grey copy, drawn once and reused until the next show or size change.
    if (s_Greyscale.size() != cr.size()) {
        s_Greyscale = QImage(cr.size(), QImage::Format_ARGB32);
        m_bGreyscaleDone = false;
    }
    if (!m_bGreyscaleDone) {
        {
            // The inner block ends the painter before ToGrayImage works on the same image.
            QPainter p(&s_Greyscale);
            // Moves the contents' corner to the image's origin, as PaintWheel draws in widget
            // coordinates.
            p.translate(-cr.topLeft());
            PaintWheel(p, false);
        }
        // After a failure the flag stays false: nothing is drawn this time and the next paint
        // tries again.
        if (Helper::ToGrayImage(s_Greyscale)) {
            m_bGreyscaleDone = true;
            std::printf(
                "ColorModule::CColorImage::paintEvent(): Greyscale image "
                "generated.\n");
        }
    }
    if (m_bGreyscaleDone && s_Greyscale.size() == cr.size()) {
        QPainter p(this);
        p.fillRect(cr, Qt::black);
        const int side = GetSide();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (!s_Background.isNull() && s_Background.size() == QSize(side, side)) p.drawImage(cr, s_Background);
        // Blending is needed here, because the grey copy is transparent around the ring and the
        // background painted just before must show through.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(cr, s_Greyscale);
    }
}

}  // namespace ColorModule
