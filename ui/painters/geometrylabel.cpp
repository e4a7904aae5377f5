#include "ui/painters/geometrylabel.h"

#include <QMouseEvent>
#include <algorithm>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <exception>

#include "engine/core/services/views.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/painters/geometrycontrols.h"
#include "ui/painters/geometrypainter.h"

CGeometryLabel::CGeometryLabel(CGeometryPainter* painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) {
        if (painter == nullptr) break;
        connect(&m_Shapes[n], &CGeometry::SigUpdateGeometry, painter, &CGeometryPainter::OnUpdateGeometry);
        connect(&m_Shapes[n], &CGeometry::SigSelectionChanged, painter, &CGeometryPainter::OnSelectionChanged);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    Clear();
}

CGeometryLabel::~CGeometryLabel() = default;

void CGeometryLabel::Clear()
{
    m_Shapes.m_fPhase = 0.0f;
    m_iImageWidth = m_iImageHeight = 0;
    m_Shapes.m_ImageRect = CBoundedRect();
    m_Shapes.m_HitArea = CBoundedRect();
    m_Shapes.Clear();
    std::fill(std::begin(m_DisplayBlock), std::end(m_DisplayBlock), 0.0f);
}

void CGeometryLabel::SetImageSize(int width, int height)
{
    m_iImageWidth = width;
    m_iImageHeight = height;
}

bool CGeometryLabel::HasPixmap() const
{
    const QPixmap shown = pixmap();
    return Helper::IsValidPixmap(&shown);
}

const uint16_t* CGeometryLabel::CurrentImage(int& width, int& height) const
{
    width = height = 0;
    if (m_ImageSource) return m_ImageSource(width, height);
    if (g_pMainWindow != nullptr) return g_pMainWindow->currentImageBuffer(width, height);
    return nullptr;
}

bool CGeometryLabel::PointerInside() const { return m_pPainter != nullptr && m_pPainter->PointerInside(); }

int CGeometryLabel::DisplayMode() const
{
    return m_pPainter != nullptr && m_pPainter->BottomControls() != nullptr ? m_pPainter->BottomControls()->DisplayMode()
                                                                             : int(eGDM_NONE);
}

void CGeometryLabel::AdvancePhase(float milliseconds)
{
    if (!HasPixmap()) return;
    float phase = m_Shapes.m_fPhase + milliseconds;
    phase -= 2000.0f * std::floor(phase / 2000.0f);
    m_Shapes.m_fPhase = phase > 0.0f && phase < 2000.0f ? phase : 0.0f;
}

void CGeometryLabel::UpdateView()
{
    m_Shapes.m_bLarge = GUI::IsLargeScreen();
    m_Shapes.m_iDisplayMode = DisplayMode();
    int iw = 0, ih = 0;
    const uint16_t* image = CurrentImage(iw, ih);
    if (m_iImageWidth <= 0 || m_iImageHeight <= 0 || image == nullptr || iw != m_iImageWidth || ih != m_iImageHeight)
        return;
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    if (w <= 12 || h <= 12) return;

    CBoundedRect& hit = m_Shapes.m_HitArea;
    hit.SetXRange({0, w - 1});
    hit.SetYRange({0, h - 1});
    hit.Set(hit.Left(), hit.Top(), hit.Right(), hit.Bottom());

    const int rw = w - 12;
    const int rh = h - 12;
    float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
    MP_CalcFitRectF(rw, rh, iw, ih, &l, &t, &r, &b);
    Helper::SClampedValue3 relative;
    relative.Set(l, t, r, b);
    CBoundedRect area;
    area.SetXRange({6, w - 7});
    area.SetYRange({6, h - 7});
    area.Maximize();
    CBoundedRect& placed = m_Shapes.m_ImageRect;
    placed = CBoundedRect::FromRelative(area, relative);
    placed.LimitToCurrent();

    hit.Set(placed.Left() - 6, placed.Top() - 6, placed.Right() + 6, placed.Bottom() + 6);
    hit.LimitToCurrent();

    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n)
        if (m_Shapes[n].InUse()) m_Shapes[n].UpdateHandles();

    const float* block = nullptr;
    int count = 0;
    if (PointerInside() && m_Shapes.m_iDisplayMode != eGDM_NONE) {
        std::fill(std::begin(m_DisplayBlock), std::end(m_DisplayBlock), 0.0f);
        for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) m_Shapes[n].WriteDisplayValues(m_DisplayBlock);
        block = m_DisplayBlock;
        count = 8 * MP_MAX_GEOMETRYSETS;
    }
    unsigned int* view = nullptr;
    try {
        m_ViewBuffer.tCreate(std::uint64_t(rw) * std::uint64_t(rh), Helper::eCP_ON_CREATE);
        view = m_ViewBuffer.GetData();
    } catch (const std::exception&) {
        return;
    }
    const float strength = m_pPainter != nullptr && m_pPainter->BottomControls() != nullptr
                               ? m_pPainter->BottomControls()->DisplayStrength()
                               : 0.5f;
    if (MP_RenderGeometryView(rw, rh, view, iw, ih, image, block, count, strength) != 1) return;
    ++m_iRenders;
    const QImage picture(reinterpret_cast<const uchar*>(view), rw, rh, 4 * rw, QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(picture);
    setPixmap(pixmap.m_Pixmap);
}

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(6, 6, pixmap());
    if (!PointerInside()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_Shapes.m_iDisplayMode = DisplayMode();
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) {
        const CGeometry& shape = m_Shapes[n];
        if (!shape.InUse()) continue;
        painter.save();
        shape.PaintOutline(painter);
        painter.restore();
        painter.save();
        shape.PaintCross(painter);
        painter.restore();
        painter.save();
        shape.PaintCenter(painter);
        painter.restore();
        if (shape.State() == eGS_SELECTED || shape.State() == eGS_RESIZING) {
            painter.save();
            for (const SGeometryHandle& h : shape.HandleSet().Handles()) h.Paint(painter);
            painter.restore();
        }
    }
}

void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_Shapes.MousePress(event->position().toPoint(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_Shapes.MouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_Shapes.MouseRelease(event->position().toPoint(), event->button(), event->buttons() == Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        m_Shapes.ClearHover();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}
