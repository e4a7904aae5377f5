/*
 * Shows the calculated picture with zoom, pan, display brightness and grid, and lets the user pick
 * a colour or a rotation in it. m_eMode decides what the mouse does; panning and the two picks
 * start only from idle, and a pick holds the busy lock until it is switched off. Zoom and centre
 * are the state behind every view: UpdateImageRect turns them into the picture's rectangle, which
 * hit tests, colour reading and painting rely on. Painting compares a key of everything visible
 * with that of the kept still image and redraws it only on a difference, then lays the rotation
 * line over a copy.
 */
#include "ui/tools/rawadjust/rawimage.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/base/helpers.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/shortcuts/shortcutsource.h"
#include "ui/tools/rawadjust/rawareas.h"
#include "ui/tools/rawadjust/rawcontrols.h"

namespace raw_image {

constexpr float kZoomStep = 1.1f;
// This is 1 / 1.1, so one step out undoes one step in, apart from rounding and the zoom limits.
constexpr float kZoomStepBack = 0.9090909f;
// The slider's 0..1 is spread over the bases 0.6..1.4, with the neutral 1.0 in the middle.
constexpr float kBrightnessSpan = 0.79999995f;
const QColor kShadow(0x2E, 0x2E, 0x2E);

// The preview's scratch buffer lives as long as the program.
Helper::CGrowingBuffer<uint16_t>& PreviewBuffer()
{
    static Helper::CGrowingBuffer<uint16_t> buffer;
    return buffer;
}

// Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where floor(value +
// 0.5) alone would give -2.
int RoundHalfAway(double value) { return int(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5)); }

}  // namespace raw_image

CRawModuleImage::CRawModuleImage(QWidget* parent, IRawModuleBusyLock* lock) : CRawModuleLabel(parent, false, lock)
{
    // Without tracking, Qt sends move events only while a button is down, and the colour under the
    // mouse would not follow it.
    setMouseTracking(true);
    SetFrameWidth(3.0f);
    Reset();
}

Helper::CGrowingBuffer<uint16_t>& CRawModuleImage::GetScratchBuffer() { return raw_image::PreviewBuffer(); }

void CRawModuleImage::ConnectShortcuts(IShortcutSource* shortcuts)
{
    // Shortcuts are optional: without a source, or when it returns no shortcut for a name, that
    // key is just not connected.
    if (shortcuts == nullptr) return;
    if (QShortcut* in = shortcuts->CreateShortcut(this, QStringLiteral("zoomIn")))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = shortcuts->CreateShortcut(this, QStringLiteral("zoomOut")))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::Reset()
{
    ClearImages();
    ClearLabel();
    m_eMode = eMODE_IDLE;
    m_bMouseOver = m_bResetZoomPending = m_bGridPainted = false;
    m_fGamma = 1.0f;
    m_fZoom = 1.0f;
    m_dCentreX = m_dCentreY = 0.5;
    m_dViewRatioX = m_dViewRatioY = 1.0;
    m_dAnchorX = m_dAnchorY = 0.0;
    m_ImageRect = QRectF();
    m_iRotateStep = m_iStartRotation = m_iPickedRotation = m_iMaxRotation = m_iAxis = 0;
    m_bInBounds = false;
    m_RotateLine = QLineF();
    // No slider position gives a gamma of 0 (the lowest is 0.36), so this value marks the table as
    // not yet calculated and the first use fills it.
    m_fTableGamma = 0.0f;
    std::fill(std::begin(m_Table), std::end(m_Table), 0);
}

void CRawModuleImage::ClearImages()
{
    // All images are dropped together. The next paintEvent finds null images and allocates them
    // again at the current size.
    m_Canvas = QImage();
    m_Overlay = QImage();
    m_Still = QImage();
    m_bStillValid = false;
    m_LineArea = QRect();
    setPixmap(QPixmap());
}

void CRawModuleImage::OnBufferShown(const SRawModuleBufferView& view)
{
    if (m_pHistogram != nullptr) m_pHistogram->DrawHistogram(view);
    // The zoom reset asked for by OnResetZoom waits for this point. It centres the picture and
    // shows one picture pixel per widget pixel, or the fitted picture when that is larger, since
    // SetZoom does not go below 1.
    if (m_bResetZoomPending) {
        ZoomToPixels({0.5, 0.5}, 1.0f);
        m_bResetZoomPending = false;
    }
}

void CRawModuleImage::Update(bool recalculate, int exposureIndex, const SRawModuleData& data)
{
    if (recalculate)
        RequestCalculation();
    else if (!IsPending())
        update();
    // This also catches a request left over from an earlier call, which is then started with the
    // exposure and data passed now.
    if (IsPending()) {
        StartCalculation(exposureIndex, data);
    } else if ((m_eMode == eMODE_PICK_COLOR || m_eMode == eMODE_PICK_ROTATE) && QApplication::overrideCursor()) {
        const char* file = m_eMode == eMODE_PICK_COLOR ? ":/cursor/Cursor_Pipette.png" : ":/cursor/Cursor_Cross.png";
        const QPixmap shape{QString::fromLatin1(file)};
        QCursor cursor = shape.isNull() ? QCursor(Qt::CrossCursor) : QCursor(shape);
        QApplication::changeOverrideCursor(m_bMouseOver ? cursor : QCursor(Qt::ForbiddenCursor));
    }
    // The colour is read on each update, not only on mouse moves, because the picture can change
    // under a resting mouse.
    EmitMouseColor();
}

// ---- Geometry and zoom

void CRawModuleImage::UpdateImageRect()
{
    // Zoom 1 means the picture fitted into the inner rectangle. For an inner size of 800 x 600 and
    // a fitted size of 800 x 400, zoom 2 gives a display size of 1600 x 800, and the view ratios
    // become 1 and 1.5. The rectangle is emptied first, so each early return leaves it empty and
    // hit tests fail.
    m_ImageRect = QRectF();
    const QRectF inner = GetInnerRect();
    const QPixmap pm = pixmap();
    // Written as a negated comparison, the zoom test also rejects NaN.
    if (inner.isEmpty() || pm.isNull() || !(m_fZoom > 0.0f)) return;
    const QSizeF fitted = Helper::FitSizeF(inner.size(), QSizeF(pm.size()), 0);
    if (fitted.isEmpty()) return;
    m_dViewRatioX = inner.width() / fitted.width();
    m_dViewRatioY = inner.height() / fitted.height();
    const QSizeF display = fitted * double(m_fZoom);
    // The centre is the picture point, as a fraction, that sits in the middle of the view. With
    // 1600 shown in 800, v is 400 / 1600 = 0.25, so the centre stays within 0.25..0.75 and no gap
    // opens at an edge. A picture that fits in a direction is centred there.
    const auto clampCentre = [](double& centre, double innerSize, double displaySize) {
        if (displaySize > innerSize) {
            const double v = (innerSize / 2.0) / displaySize;
            centre = std::clamp(centre, v, 1.0 - v);
        } else {
            centre = 0.5;
        }
    };
    clampCentre(m_dCentreX, inner.width(), display.width());
    clampCentre(m_dCentreY, inner.height(), display.height());
    // With the centre at 0.5 in that example the left edge lies at 400 - 0.5 * 1600 = -400 from
    // the inner edge, so half of the overhang is on each side.
    const QPointF origin(inner.left() + inner.width() / 2.0 - m_dCentreX * display.width(),
                         inner.top() + inner.height() / 2.0 - m_dCentreY * display.height());
    m_ImageRect = QRectF(origin, display);
}

QPointF CRawModuleImage::RelativePoint(const QPointF& point) const
{
    // The -1 pair lies outside 0..1, so IsOverPicture answers false without a picture.
    if (m_ImageRect.isEmpty()) return {-1.0, -1.0};
    return {(point.x() - m_ImageRect.x()) / m_ImageRect.width(), (point.y() - m_ImageRect.y()) / m_ImageRect.height()};
}

bool CRawModuleImage::IsOverPicture(const QPointF& point) const
{
    // A zoomed picture reaches beyond the widget, so being inside its rectangle is not enough. The
    // upper limit of 1 is excluded because it would be one pixel past the last.
    if (!QRectF(contentsRect()).contains(point)) return false;
    const QPointF r = RelativePoint(point);
    return r.x() >= 0.0 && r.x() < 1.0 && r.y() >= 0.0 && r.y() < 1.0;
}

float CRawModuleImage::MaxZoom() const
{
    const QRectF inner = GetInnerRect();
    const QPixmap pm = pixmap();
    if (inner.isEmpty() || pm.isNull()) return 1.0f;
    // The ratio is the zoom at which one picture pixel covers one widget pixel: a 1600 x 800
    // picture in 800 x 600 gives max(2, 1.33) = 2. The result is at least 1, which keeps the
    // bounds of the clamp in SetZoom in order.
    const double ratio = std::max(pm.width() / inner.width(), pm.height() / inner.height());
    return std::max(1.0f, float(double(Helper::MaxZoomFactor()) * ratio));
}

void CRawModuleImage::SetZoom(float zoom)
{
    if (pixmap().isNull() || GetInnerRect().isEmpty()) return;
    m_fZoom = std::clamp(zoom, 1.0f, MaxZoom());
    // The rectangle is renewed at once because a smaller zoom can narrow the range allowed for the
    // centre.
    UpdateImageRect();
}

void CRawModuleImage::ZoomBy(float factor) { SetZoom(m_fZoom * factor); }

void CRawModuleImage::ZoomToPixels(const QPointF& centre, float factor)
{
    const QRectF inner = GetInnerRect();
    const QPixmap pm = pixmap();
    if (inner.isEmpty() || pm.isNull()) return;
    // The centre is set first and may be out of range near an edge; UpdateImageRect, reached
    // through SetZoom, clamps it for the new zoom. A factor of 1 means one picture pixel per
    // widget pixel.
    m_dCentreX = centre.x();
    m_dCentreY = centre.y();
    SetZoom(float(std::max(pm.width() / inner.width(), pm.height() / inner.height())) * factor);
}

float CRawModuleImage::GetZoomSliderPos() const
{
    // The slider is logarithmic, so equal distances multiply the zoom by equal factors: with a
    // largest zoom of 4, zoom 2 stands at 0.5. When the largest zoom is 1, L is 0 and the early
    // return avoids the division.
    const float L = Helper::LogBase(raw_image::kZoomStep, MaxZoom());
    if (!(L > 0.0f)) return 0.0f;
    return std::clamp(Helper::LogBase(raw_image::kZoomStep, m_fZoom) / L, 0.0f, 1.0f);
}

void CRawModuleImage::SetZoomSliderPos(float position)
{
    const float L = Helper::LogBase(raw_image::kZoomStep, MaxZoom());
    // The inverse of GetZoomSliderPos. The inner std::max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    SetZoom(std::pow(raw_image::kZoomStep, std::clamp(position * L, 0.0f, std::max(L, 0.0f))));
}

bool CRawModuleImage::IsZoomUseful() const
{
    const QRectF inner = GetInnerRect();
    const QPixmap pm = pixmap();
    if (inner.isEmpty() || pm.isNull()) return false;
    // This is the scale of the fitted picture, 0.5 for 1600 x 800 in 800 x 600. A small picture
    // already enlarged to three quarters of the largest factor or more leaves too little room for
    // zooming.
    const double fit = std::min(inner.width() / pm.width(), inner.height() / pm.height());
    return double(Helper::MaxZoomFactor()) * 0.75 > fit;
}

float CRawModuleImage::GammaOfPosition(float position)
{
    // Position 0.5 gives base 1 and gamma 1. Below it the base is squared, above it raised to the
    // fourth power: 0.25 gives 0.8 and 0.64, 0.75 gives 1.2 and about 2.07. The two curves meet at
    // 1, so there is no jump.
    const float base = 0.6f + position * raw_image::kBrightnessSpan;
    if (base < 0.6f) return 0.36f;
    if (base > 1.4f) return 1.4f * 1.4f * 1.4f * 1.4f;
    if (base < 1.0f) return base * base;
    return base * base * base * base;
}

float CRawModuleImage::PositionOfGamma(float gamma)
{
    // Undoes GammaOfPosition with the root matching each branch: 2.07 has the fourth root 1.2, and
    // (1.2 - 0.6) / 0.8 is 0.75 again. Both must change together.
    const float root = gamma >= 1.0f ? std::pow(gamma, 0.25f) : std::sqrt(std::max(gamma, 0.0f));
    return std::clamp((root - 0.6f) / raw_image::kBrightnessSpan, 0.0f, 1.0f);
}

// Only the display changes, so no calculation is requested. The gamma is part of the frame key,
// and the next paint redraws the still image.
void CRawModuleImage::SetBrightness(float position) { m_fGamma = GammaOfPosition(position); }

void CRawModuleImage::OnWheel(int delta)
{
    // Zooming waits for idle because the rotation line and the pan anchor are kept in view
    // coordinates and would no longer match a picture that changed size beneath them.
    if (m_eMode != eMODE_IDLE) return;
    ZoomBy(delta >= 0 ? raw_image::kZoomStep : raw_image::kZoomStepBack);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn()
{
    if (m_eMode != eMODE_IDLE) return;
    ZoomBy(raw_image::kZoomStep);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomOut()
{
    if (m_eMode != eMODE_IDLE) return;
    ZoomBy(raw_image::kZoomStepBack);
    emit SigUpdate(4);
}

void CRawModuleImage::OnResetZoom()
{
    m_bResetZoomPending = true;
    // Repainting alone doesn't reset the zoom; the flag is served when OnBufferShown is next
    // called.
    update();
}

// ---- Mouse

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    m_MousePos = pos;
    // The picture or the widget's size may have changed since the last paint, so the rectangle is
    // renewed before the hit test.
    UpdateImageRect();
    const bool over = IsOverPicture(pos);
    if (event->button() == Qt::LeftButton && over) {
        if (m_eMode == eMODE_IDLE) {
            m_eMode = eMODE_PAN;
            const QRectF contents(contentsRect());
            // The anchor is a fraction of the contents, not pixels; std::max guards the division
            // against an empty widget.
            m_dAnchorX = std::clamp((pos.x() - contents.x()) / std::max(1.0, contents.width()), 0.0, 1.0);
            m_dAnchorY = std::clamp((pos.y() - contents.y()) / std::max(1.0, contents.height()), 0.0, 1.0);
        } else if (m_eMode == eMODE_PICK_COLOR) {
            PickColor(pos);
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            PickRotate(pos);
        }
    } else if (event->button() == Qt::RightButton) {
        // Holding the right button shows the source for comparison, and releasing it brings the
        // result back. During a rotation pick the same button cancels.
        if (m_eMode == eMODE_IDLE)
            ShowBuffer(SourceView());
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    m_MousePos = pos;
    UpdateImageRect();
    if (event->button() == Qt::LeftButton) {
        // The pan ends wherever the button is released, even off the picture, so the mode can't
        // get stuck.
        if (m_eMode == eMODE_PAN) {
            m_eMode = eMODE_IDLE;
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            // Pressing sets the first point and releasing sets the second, so a pick is one drag.
            // A release off the picture cancels it.
            if (IsOverPicture(pos))
                PickRotate(pos);
            else
                emit SigPickRotate(false);
        }
    } else if (event->button() == Qt::RightButton) {
        // The result is shown again only when no calculation waits or runs.
        if (m_eMode == eMODE_IDLE && !IsPending() && !IsCalculating()) ShowBuffer(DestinationView());
    }
    emit SigUpdate(4);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF pos = event->position();
        UpdateImageRect();
        // Toggles between the fitted picture and pixel size. The clicked point becomes the new
        // centre, as far as the edges allow.
        if (!Helper::IsEqual(m_fZoom, 1.0f))
            SetZoom(1.0f);
        else if (IsOverPicture(pos))
            ZoomToPixels(RelativePoint(pos), 1.0f);
    }
    emit SigUpdate(4);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    m_MousePos = pos;
    UpdateImageRect();
    m_bMouseOver = IsOverPicture(pos);
    if (m_eMode == eMODE_PAN && m_fZoom > 0.0f) {
        const QRectF contents(contentsRect());
        const double x = std::clamp((pos.x() - contents.x()) / std::max(1.0, contents.width()), 0.0, 1.0);
        const double y = std::clamp((pos.y() - contents.y()) / std::max(1.0, contents.height()), 0.0, 1.0);
        if (m_bMouseOver) {
            // The mouse path, as a fraction of the view, is converted into a fraction of the
            // displayed picture. Leaving the frame aside, 80 of 800 pixels is 0.1; with ratio 1
            // and zoom 2 the centre moves by 0.05, and 0.05 of the 1600 displayed pixels is again
            // 80, so the picture sticks to the mouse.
            m_dCentreX -= (x - m_dAnchorX) * m_dViewRatioX / double(m_fZoom);
            m_dCentreY -= (y - m_dAnchorY) * m_dViewRatioY / double(m_fZoom);
        }
        // The anchor follows even when the mouse is off the picture and the centre rests, so the
        // picture doesn't jump when the mouse returns.
        m_dAnchorX = x;
        m_dAnchorY = y;
        UpdateImageRect();
    } else if (m_eMode == eMODE_PICK_ROTATE && m_iRotateStep == 2) {
        // The line is followed off the picture as well, though paintEvent shows it only over the
        // picture.
        m_RotateLine.setP2(pos);
        UpdateRotation();
    }
    emit SigUpdate(0);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y());
    event->accept();
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    (void)event;
    // No move event arrives once the mouse is outside, so the flag has to be cleared here or the
    // last colour would stay on display.
    m_bMouseOver = false;
    emit SigUpdate(0);
}

// ---- Colour

bool CRawModuleImage::PixelAt(const QPointF& relative, QColor& color) const
{
    color = QColor(0, 0, 0);
    const QPixmap pm = pixmap();
    if (pm.isNull()) return false;
    // The colour comes from the pixmap, not the painted frame, so display brightness and grid
    // don't alter it. The clamp turns a relative position outside 0..1 into an edge pixel.
    const int x = std::clamp(int(pm.width() * relative.x()), 0, pm.width() - 1);
    const int y = std::clamp(int(pm.height() * relative.y()), 0, pm.height() - 1);
    // Copying a single pixel before the conversion avoids turning the whole pixmap into an image
    // on each mouse move.
    const QImage pixel = pm.copy(x, y, 1, 1).toImage();
    if (pixel.isNull()) return false;
    color = pixel.pixelColor(0, 0);
    color.setAlpha(255);
    return true;
}

void CRawModuleImage::PickColor(const QPointF& point)
{
    QColor color;
    // If no pixel can be read nothing is emitted and the pick goes on.
    if (!PixelAt(RelativePoint(point), color)) return;
    emit SigPickColor(false);
    emit SigSetColor(color);
}

void CRawModuleImage::EmitMouseColor()
{
    QColor color(0, 0, 0);
    bool valid = false;
    // While panning or picking a rotation no colour is reported; listeners then get false with
    // black.
    if ((m_eMode == eMODE_IDLE || m_eMode == eMODE_PICK_COLOR) && m_bMouseOver) {
        UpdateImageRect();
        valid = PixelAt(RelativePoint(m_MousePos), color);
    }
    emit SigMouseColor(valid, valid ? color : QColor(0, 0, 0));
}

void CRawModuleImage::OnPickColor(bool on)
{
    std::printf("CRawModuleImage::OnPickColor: %d\n", int(on));
    if (on) {
        if (m_eMode != eMODE_IDLE) return;
        // The lock is held (a calculation runs): no pick; the controls release their button.
        if (Lock() != nullptr && !Lock()->BeginBusy(this)) {
            emit SigPickColor(false);
            return;
        }
        m_eMode = eMODE_PICK_COLOR;
    } else {
        // This check pairs EndBusy with the BeginBusy of the pick that is active: a repeated off,
        // or one meant for the other pick, must not release the lock.
        if (m_eMode != eMODE_PICK_COLOR) return;
        m_eMode = eMODE_IDLE;
        if (Lock() != nullptr) Lock()->EndBusy();
        update();
    }
}

// ---- Rotation

int CRawModuleImage::AxisForLine(int startRotation, float angle)
{
    // Rotations are stored in sixtieths of a degree, and QLineF::angle runs counter-clockwise from
    // the right. A start of 600 is 10 degrees, so a line at 40 counts as 50 and belongs to axis 1.
    // Axes 0 to 3 are right, up, left and down; 315 and above is right again.
    const float a = float(startRotation) / 60.0f + angle;
    if (a < 45.0f) return 0;
    if (a < 135.0f) return 1;
    if (a < 225.0f) return 2;
    if (a < 315.0f) return 3;
    return 0;
}

int CRawModuleImage::RotationForLine(int startRotation, float a)
{
    // d is the signed way from the line to the nearest multiple of 90 degrees, so it stays within
    // 45 either way. A line at 5 gives -5 and adds 300 to the start rotation; one at 85 gives 5
    // and takes 300 off.
    float d;
    if (a < 90.0f)
        d = a < 45.0f ? -a : 90.0f - a;
    else if (a < 180.0f)
        d = a < 135.0f ? 90.0f - a : 180.0f - a;
    else if (a < 270.0f)
        d = a < 225.0f ? 180.0f - a : 270.0f - a;
    else
        d = a >= 315.0f ? 360.0f - a : 270.0f - a;
    return startRotation - Helper::RoundToInt(d * 60.0f);
}

void CRawModuleImage::UpdateRotation()
{
    const float angle = float(m_RotateLine.angle());
    m_iAxis = AxisForLine(m_iStartRotation, angle);
    m_iPickedRotation = RotationForLine(m_iStartRotation, angle);
    // The limit itself is allowed. Without a rotate slider the maximum is 0, and only a rotation
    // of 0 passes.
    m_bInBounds = m_iMaxRotation >= std::abs(m_iPickedRotation);
}

void CRawModuleImage::StartPickingRotate()
{
    // Everything is cleared before the slider is looked up, so a missing slider leaves zeros and
    // not values from the last pick.
    m_iStartRotation = m_iPickedRotation = m_iMaxRotation = m_iAxis = 0;
    m_bInBounds = false;
    m_RotateLine = QLineF();
    m_iRotateStep = 1;
    m_eMode = eMODE_PICK_ROTATE;
    auto* slider = m_pPanel != nullptr ? dynamic_cast<CRawModuleSlider*>(m_pPanel->FindControlById(eITEM_ROTATE))
                                       : nullptr;
    if (slider != nullptr) {
        m_iStartRotation = slider->GetValue();
        // The smaller of the two limits is used so that the same bound holds in both directions:
        // -900..600 gives 600.
        m_iMaxRotation = std::min(std::abs(slider->GetMinimum()), std::abs(slider->GetMaximum()));
    }
    std::printf("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%d\n", m_iMaxRotation);
}

void CRawModuleImage::OnPickRotate(bool on)
{
    std::printf("CRawModuleImage::OnPickRotate: %d\n", int(on));
    if (on) {
        if (m_eMode != eMODE_IDLE) return;
        if (Lock() != nullptr && !Lock()->BeginBusy(this)) {
            emit SigPickRotate(false);
            return;
        }
        StartPickingRotate();
    } else {
        if (m_eMode != eMODE_PICK_ROTATE) return;
        // The step goes back to 0 together with the mode, and the next paint leaves out the line.
        m_iRotateStep = 0;
        m_eMode = eMODE_IDLE;
        if (Lock() != nullptr) Lock()->EndBusy();
        update();
    }
}

void CRawModuleImage::PickRotate(const QPointF& point)
{
    // Step 0 means that no pick is waiting for a point, so the call only reports the end.
    if (pixmap().isNull() || m_iRotateStep == 0) {
        emit SigPickRotate(false);
        return;
    }
    if (m_iRotateStep == 1) {
        m_iRotateStep = 2;
        // The line starts with no length. If the mouse doesn't move before the release,
        // UpdateRotation never runs, m_bInBounds stays false and no rotation is set.
        m_RotateLine = QLineF(point, point);
        return;
    }
    // The step is cleared before the signals, so a slot that calls back in here finds the pick
    // already finished.
    m_iRotateStep = 0;
    if (m_bInBounds)
        emit SigSetRotate(m_iPickedRotation);
    else
        std::printf("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.\n");
    emit SigPickRotate(false);
}

void CRawModuleImage::OnAbort()
{
    // Aborting only emits the signal; mode and lock are given back by OnPickColor(false) or
    // OnPickRotate(false).
    std::printf("CRawModuleImage::OnAbort - m_eMode: %d\n", m_eMode);
    if (m_eMode == eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

// ---- Painting

int CRawModuleImage::GridCellSize(const QSize& contents, float gridSize)
{
    // The square makes the setting finer at the small end. For 800 x 600 the cell ranges from 10
    // to 120; a setting of 0.5 gives b = 0.575 and 10 + 110 * 0.33 = 46. The lower limit of 3 also
    // matters to PaintGrid, whose loops advance by the cell size and would not end with 0.
    const float b = std::clamp(0.85f * gridSize + 0.15f, 0.15f, 1.0f);
    const int m = std::min(contents.width(), contents.height());
    const int lo = std::max(m / 60, 3), hi = std::max(m / 5, 3);
    const float cell = float(lo) + float(hi - lo) * b * b;
    return std::clamp(raw_image::RoundHalfAway(double(cell)), lo, hi);
}

float CRawModuleImage::AngleMarkerRadius(float length)
{
    // A short line gets no marker, since its angle is still unsteady. From 50 on the radius grows
    // by a fifth of the extra length: 150 gives 70.
    if (length < 50.0f) return 0.0f;
    return 50.0f + 0.2f * std::max(0.0f, length - 50.0f);
}

void CRawModuleImage::DrawPicture(QPainter& painter)
{
    const QRectF inner = GetInnerRect();
    const QPixmap pm = pixmap();
    if (inner.isEmpty() || pm.isNull() || m_Overlay.isNull()) return;
    painter.save();
    // The overlay is reused, so the last picture must be wiped; otherwise it would show beside a
    // smaller or moved one.
    m_Overlay.fill(Qt::transparent);
    {
        QPainter overlay(&m_Overlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The overlay's origin is the inner rectangle's corner, hence the shift. Without
        // smoothing, enlarged pixels keep hard edges.
        overlay.drawPixmap(m_ImageRect.translated(-inner.topLeft()), pm, QRectF(pm.rect()));
    }
    if (!Helper::IsEqual(m_fGamma, 1.0f)) {
        // The table is recalculated only for a new gamma, which saves 256 pow calls per redraw.
        if (m_fTableGamma != m_fGamma) {
            for (int i = 0; i < 256; ++i) {
                // A gamma below 1 darkens: with 0.64 the value 128 becomes 86. Black and white
                // stay as they are.
                const int v = int(std::pow(float(i) / 255.0f, 1.0f / m_fGamma) * 255.0f);
                m_Table[i] = std::min(v, 255);
            }
            m_fTableGamma = m_fGamma;
        }
        for (int y = 0; y < m_Overlay.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_Overlay.scanLine(y));
            for (int x = 0; x < m_Overlay.width(); ++x) {
                const QRgb p = line[x];
                // Alpha is passed through, so the area around the picture remains transparent. The
                // overlay's ARGB32 format is not premultiplied, which allows the channels to be
                // mapped directly.
                line[x] = qRgba(m_Table[qRed(p)], m_Table[qGreen(p)], m_Table[qBlue(p)], qAlpha(p));
            }
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(inner.topLeft(), m_Overlay);
    painter.restore();
}

bool CRawModuleImage::PaintGrid(QPainter& painter)
{
    const QRect contents = contentsRect();
    if (contents.isEmpty() || m_pPanel == nullptr || !m_pPanel->IsGridVisible()) return false;
    auto* grid = dynamic_cast<CRawModuleGridControl*>(m_pPanel->FindControlById(eITEM_GRID));
    // Without the grid control size and opacity are 0, so the lines are drawn invisibly and the
    // grid still counts as painted.
    const float size = grid != nullptr ? grid->Size() : 0.0f;
    const float opacity = grid != nullptr ? grid->Opacity() : 0.0f;
    const int cell = GridCellSize(contents.size(), size);
    painter.save();
    painter.setClipRect(GetInnerRect(), Qt::ReplaceClip);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(opacity);
    const int cx = (contents.left() + contents.right()) / 2, cy = (contents.top() + contents.bottom()) / 2;
    // The dotted centre cross belongs to the fitted view and is left out as soon as the picture is
    // zoomed.
    if (Helper::IsEqual(m_fZoom, 1.0f)) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        GUI::PaintShadowLine(painter, QLine(contents.left(), cy, contents.right(), cy), 1);
        GUI::PaintShadowLine(painter, QLine(cx, contents.top(), cx, contents.bottom()), 1);
    }
    const struct {
        QColor color;
        float opacity;
        QPoint shift;
    } passes[] = {{Qt::black, opacity * 0.33f, {-1, -1}}, {Qt::black, opacity, {1, 1}}, {Qt::white, opacity, {0, 0}}};
    for (const auto& pass : passes) {
        painter.setOpacity(pass.opacity);
        painter.setPen(QPen(pass.color, 1, Qt::SolidLine));
        const QPoint s = pass.shift;
        for (const int dir : {-1, 1}) {
            // Lines begin half a cell from the middle, so the centre falls inside a cell and not
            // on a line: with a centre of 400 and a cell of 46 they stand at 377 and 423, then 331
            // and 469.
            for (int off = cell / 2;; off += cell) {
                const int x = cx + dir * off;
                if (!contents.contains(QPoint(x, cy))) break;
                painter.drawLine(QLine(x, contents.top(), x, contents.bottom()).translated(s));
            }
            for (int off = cell / 2;; off += cell) {
                const int y = cy + dir * off;
                if (!contents.contains(QPoint(cx, y))) break;
                painter.drawLine(QLine(contents.left(), y, contents.right(), y).translated(s));
            }
        }
    }
    painter.restore();
    return true;
}

void CRawModuleImage::PaintRotateAngle(QPainter& painter)
{
    if (m_pPanel == nullptr) return;
    auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_pPanel->FindControlById(eITEM_ROTATEPICKER));
    if (picker != nullptr && !picker->IsShowAngle()) return;
    const float r = AngleMarkerRadius(float(m_RotateLine.length()));
    if (r <= 0.0f) return;
    painter.save();
    const int a = raw_image::RoundHalfAway(double(m_iStartRotation) / 60.0);
    // The pie spans 40 degrees around the axis. drawPie counts in sixteenths of a degree, so 640
    // is the span. For axis 1 and a start rotation of 10 degrees it runs from 60 to 100, centred
    // on 80, where the upright axis of the rotated picture lies.
    const int start = m_iAxis * 90 - a - 20;
    const QRectF square(m_RotateLine.p1().x() - r, m_RotateLine.p1().y() - r, 2 * r, 2 * r);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(raw_image::kShadow, 3));
    painter.drawPie(square, start * 16, 640);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPie(square, start * 16, 640);
    painter.restore();
}

void CRawModuleImage::PaintRotateLine(QPainter& painter)
{
    if (m_pPanel == nullptr) return;
    auto* picker = dynamic_cast<CRawModuleRotatePicker*>(m_pPanel->FindControlById(eITEM_ROTATEPICKER));
    const int w = picker != nullptr ? picker->LineWidth() : 1;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The dark pen is two wider than the coloured one and shows as an outline of one pixel on each
    // side. Red tells that releasing here would set no rotation.
    painter.setPen(QPen(raw_image::kShadow, w + 2));
    painter.drawLine(m_RotateLine);
    painter.setPen(QPen(m_bInBounds ? QColor(Qt::white) : QColor(Qt::red), w));
    painter.drawLine(m_RotateLine);
    painter.restore();
}

CRawModuleImage::SFrameKey CRawModuleImage::FrameKey() const
{
    // The key must hold everything DrawStillFrame depends on. Something drawn there but missing
    // here would stay outdated on screen until another field changes.
    SFrameKey key;
    key.contents = contentsRect();
    key.inner = GetInnerRect();
    key.imageRect = m_ImageRect;
    key.picture = pixmap().cacheKey();
    key.gamma = m_fGamma;
    key.zoom = m_fZoom;
    key.grid = m_pPanel != nullptr && m_pPanel->IsGridVisible();
    // Size and opacity are read only for a visible grid, so changing a hidden one causes no
    // redraw.
    if (key.grid) {
        const auto* grid = dynamic_cast<CRawModuleGridControl*>(m_pPanel->FindControlById(eITEM_GRID));
        key.gridSize = grid != nullptr ? grid->Size() : 0.0f;
        key.gridOpacity = grid != nullptr ? grid->Opacity() : 0.0f;
    }
    key.background = GUI::CBaseLabel::BackgroundColor().rgba();
    bool bordered = false;
    const QColor border = GUI::StyleColorOf(QStringLiteral("STYLE_BORDERCOLOR"), &bordered);
    key.border = bordered ? border.rgba() : 0;
    return key;
}

// Background, frame, picture and grid into the still image.
void CRawModuleImage::DrawStillFrame(const SFrameKey& key)
{
    // The canvas lets go of the old still image first, so it is drawn over in place, not copied.
    m_Canvas = QImage();
    m_LineArea = QRect();
    QPainter painter(&m_Still);
    // The image stands for the contents rectangle: widget coordinates shift by its origin.
    painter.translate(-key.contents.topLeft());
    // The old content is replaced outright. Frame, picture and grid then follow in this order,
    // each over the one before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(key.contents, QColor::fromRgba(key.background));
    GUI::CBaseLabel::DrawFrame(this, &painter);
    DrawPicture(painter);
    // The result is kept because later paints that reuse the still image don't call PaintGrid
    // again.
    m_bStillGrid = PaintGrid(painter);
    m_StillKey = key;
    m_bStillValid = true;
}

// The widget area the angle marker and the rotation line may touch, within the picture.
QRect CRawModuleImage::RotateLineArea() const
{
    const QRectF square = QRectF(m_RotateLine.p1(), m_RotateLine.p2()).normalized();
    const double r = AngleMarkerRadius(float(m_RotateLine.length()));
    const QRectF marker(m_RotateLine.p1().x() - r, m_RotateLine.p1().y() - r, 2 * r, 2 * r);
    const auto* picker = m_pPanel != nullptr
                             ? dynamic_cast<CRawModuleRotatePicker*>(m_pPanel->FindControlById(eITEM_ROTATEPICKER))
                             : nullptr;
    // The margin covers the outline and antialiased edges. Too small an area would leave traces of
    // the former line, since only this part is restored.
    const double margin = double(picker != nullptr ? picker->LineWidth() : 1) + 4.0;
    const QRectF area = square.united(marker).adjusted(-margin, -margin, margin, margin);
    return area.toAlignedRect() & m_ImageRect.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// A frame is the still image (redrawn only when what it shows changed) with the rotation line over it; from
// one line to the next only the area of the last line is put back.
void CRawModuleImage::paintEvent(QPaintEvent* event)
{
    // This comes first because the frame key, the clip and the line area all use the rectangle.
    UpdateImageRect();
    const QRect contents = contentsRect();
    const QColor background = GUI::CBaseLabel::BackgroundColor();
    if (m_Still.isNull() || m_Still.size() != contents.size()) {
        m_Canvas = QImage();
        m_bStillValid = false;
        m_LineArea = QRect();
        if (!contents.isEmpty()) {
            m_Still = QImage(contents.size(), QImage::Format_RGB32);
            m_Still.fill(background);
            std::printf("CRawModuleImage::paintEvent -> Image created ( %d x %d )\n", contents.width(),
                        contents.height());
        } else {
            m_Still = QImage();
        }
    }
    const QSize innerSize = Helper::ToSize(GetInnerRect().size(), true);
    if (m_Overlay.isNull() || m_Overlay.size() != innerSize) {
        if (!innerSize.isEmpty()) {
            m_Overlay = QImage(innerSize, QImage::Format_ARGB32);
            m_Overlay.fill(background);
            std::printf("CRawModuleImage::paintEvent -> Overlay image created ( %d x %d )\n", innerSize.width(),
                        innerSize.height());
        } else {
            m_Overlay = QImage();
        }
    }
    m_bGridPainted = false;
    if (!m_Still.isNull()) {
        // While a calculation runs the last frame stays.
        if (!IsCalculating()) {
            const SFrameKey key = FrameKey();
            if (!m_bStillValid || !(key == m_StillKey)) DrawStillFrame(key);
            m_bGridPainted = m_bStillGrid;
        }
        // The line is drawn only between the first and second point and while the mouse is over
        // the picture.
        const bool line = m_eMode == eMODE_PICK_ROTATE && m_iRotateStep == 2 && m_bMouseOver && !m_RotateLine.isNull();
        if (!line) {
            // QImage shares its data, so this costs no pixel copy; the line branch recognises the
            // shared state by equal data pointers.
            m_Canvas = m_Still;
            m_LineArea = QRect();
        } else {
            const bool shared = m_Canvas.isNull() || m_Canvas.constBits() == m_Still.constBits();
            // The still image must stay free of the line, so the canvas gets its own pixels once.
            // Later moves keep that copy and restore only the last line's area.
            if (shared) m_Canvas = m_Still.copy();
            QPainter painter(&m_Canvas);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            if (!shared && !m_LineArea.isEmpty()) painter.drawImage(m_LineArea.topLeft(), m_Still, m_LineArea);
            painter.translate(-contents.topLeft());
            painter.setClipRect(m_ImageRect, Qt::ReplaceClip);
            PaintRotateAngle(painter);
            PaintRotateLine(painter);
            // The area is stored in canvas coordinates, which start at the contents' corner, so
            // the next move can use it directly for both images.
            m_LineArea = RotateLineArea().translated(-contents.topLeft()) & m_Canvas.rect();
        }
        QPainter widget(this);
        widget.drawImage(contents, m_Canvas);
    }
    CRawModuleLabel::paintEvent(event);
}
