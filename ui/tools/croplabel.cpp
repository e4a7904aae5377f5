/*
 * Shows the rendered image and turns mouse and movement-key input into edits of the crop frame.
 * Mouse events go first to the selection, which holds the frame in label pixels, then a signal
 * goes out, and last the base class gets the event. Painting runs image, subtitle, frame, so the
 * handles lie on top. Without a valid pixmap, input changes nothing and nothing is painted.
 */
#include "ui/tools/croplabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "gui/base/helpers.h"
#include "model/loading/crop_compose.h"
#include "ui/tools/cropselection.h"
#include "ui/tools/cropsubtitle.h"

CCropLabel::CCropLabel(SCropData* data, int unit, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pData(data), m_iUnit(unit), m_pSelection(std::make_unique<CCropSelection>(data, unit))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    m_pSelection->Reset();
    ClearImageRect();
}

CCropLabel::~CCropLabel() = default;

bool CCropLabel::HasPixmap() const
{
    const QPixmap shown = pixmap();
    return Helper::IsValidPixmap(&shown);
}

// The selection accepts a rectangle only while it has none, so a new place for the image reaches
// it only after its Reset; m_ImageRect is replaced on each call.
void CCropLabel::SetImageRect(const Helper::SClampedValue3& relative)
{
    const int e = m_iUnit;
    CBoundedRect view;
    view.SetXRange({2 * e, width() - 2 * e});
    view.SetYRange({2 * e, height() - 2 * e});
    view.Set(2 * e, 2 * e, width() - 2 * e, height() - 2 * e);
    m_ImageRect = CBoundedRect::FromRelative(view, relative);
    m_pSelection->SetImageRect(m_ImageRect);
}

void CCropLabel::OnMoveSelection(int index)
{
    if (!HasPixmap() || index < 0 || index > 11) return;
    static const int kSteps[3] = {1, 5, 10};
    static const int kDirections[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Index 6 gives step 5 (6 / 4 = 1) and direction up (6 % 4 = 2).
    const int step = kSteps[index / 4];
    m_pSelection->MoveBy(kDirections[index % 4][0] * step, kDirections[index % 4][1] * step);
    emit SigUpdate(0);
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap()) return;
    QPainter painter(this);
    // Source mode replaces the target pixels, alpha included; SourceOver must be back before the
    // overlays are blended on top.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(2 * m_iUnit, 2 * m_iUnit, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_iMode == 0 && m_pData != nullptr) {
        // The frame travels as fractions because the selection's own image rectangle ends one
        // pixel earlier at the right and bottom than m_ImageRect.
        const CBoundedRect frame = CBoundedRect::FromRelative(m_ImageRect, m_pSelection->GetRelativeRect());
        PaintCropSubtitle(&painter, frame.Left(), frame.Top(), frame.Right(), frame.Bottom(), *m_pData, true);
    }
    m_pSelection->Paint(painter);
}

void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->MousePress(event->position().toPoint(), event->button());
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->MouseMove(event->position().toPoint(), event->buttons() != Qt::NoButton);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->MouseRelease(event->position().toPoint(), event->button(), event->buttons() != Qt::NoButton);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasPixmap() && m_pSelection->IsChanged() && m_pSelection->Contains(event->position().toPoint())) {
        // After this the selection has no image rectangle and ignores input until SetImageRect is
        // called again.
        m_pSelection->Reset();
        ClearImageRect();
        if (m_pData != nullptr) {
            m_pData->bInUse = false;
            m_pData->SetRect(0.0f, 0.0f, 1.0f, 1.0f);
        }
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->ClearHandleStates();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}
