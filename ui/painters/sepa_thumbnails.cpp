/*
 * Draws the small pictures of the texture selector and the little buttons that lie over them. A
 * thumbnail keeps a wanted and a shown state; its setters change the wanted one, and UpdateIcon()
 * renders only when the two differ, with eUndecided used to force a new rendering. The renderers
 * share static scratch buffers, so each finished picture is copied out before the next one starts.
 * The overlay buttons are plain objects, not widgets: CSePa_TextureThumbnail places them, paints
 * them and passes its mouse events on to them, and their signals come back as requests to open,
 * close, load, save or delete.
 */
#include "ui/painters/sepa_thumbnails.h"

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include <algorithm>

#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/views.h"
#include "engine/core/settings/style.h"
#include "gui/base/buffers.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/painter/painter_buffers.h"
#include "ui/painters/sepa_controlbase.h"

namespace {

// The smallest thumbnail leaves an icon of 20 - 10 = 10 pixels, which just passes the
// kThumbnailMinIcon test. Changing one of these three constants can stop the smallest size from
// being rendered.
constexpr int kThumbnailMinSide = 20;
constexpr int kThumbnailIconInset = 10;   // the icon is this much smaller than the thumbnail
constexpr int kThumbnailMinIcon = 10; // icons below this are never rendered into
constexpr int kOverlayShowDelayMs = 500;

// Scratch of every thumbnail: one renders at a time, all on the GUI thread.
Helper::CGrowingBuffer<uint16_t>& ThumbnailScratch16()
{
    static Helper::CGrowingBuffer<uint16_t> buffer;
    return buffer;
}
Helper::CGrowingBuffer<uint32_t>& ThumbnailScratch32()
{
    static Helper::CGrowingBuffer<uint32_t> buffer;
    return buffer;
}

bool ThumbnailIconTooSmall(const QSize& icon) { return icon.width() < kThumbnailMinIcon || icon.height() < kThumbnailMinIcon; }

// Drops whatever is in the top byte and sets full alpha, so 0x2E2E2E becomes 0xFF2E2E2E.
QRgb ThumbnailOpaque(int rgb) { return 0xFF000000u | uint32_t(rgb & 0xFFFFFF); }

}  // namespace

// ---- Pictures

void SePa_FillCheckerboard(QImage& picture)
{
    Helper::DrawCheckerboard(picture, 8, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8));
}

// Draws nested one-pixel rings from the outside inwards: two coloured and one dark, or four
// coloured and two dark on a large screen. The picture must hold width * height pixels without
// padding between the rows.
void SePa_DrawSelectionFrame(uint32_t* picture, int width, int height, uint32_t selectionColor, bool large)
{
    const int coloured = large ? 4 : 2;
    const int rings = coloured + (large ? 2 : 1);
    for (int k = 0; k < rings; ++k) {
        const int x0 = k, y0 = k, x1 = width - 2 - k, y1 = height - 2 - k;
        // Stops once a ring has no extent left. In a picture 10 pixels wide ring 4 runs from 4 to
        // 4, while ring 5 would run from 5 to 3.
        if (x1 < x0 || y1 < y0) break;
        const uint32_t c = k < coloured ? ThumbnailOpaque(int(selectionColor)) : ThumbnailOpaque(0x2E2E2E);
        for (int x = x0; x <= x1; ++x) picture[size_t(y0) * size_t(width) + size_t(x)] = picture[size_t(y1) * size_t(width) + size_t(x)] = c;
        for (int y = y0; y <= y1; ++y) picture[size_t(y) * size_t(width) + size_t(x0)] = picture[size_t(y) * size_t(width) + size_t(x1)] = c;
    }
}

// ---- CSePa_Thumbnail

CSePa_Thumbnail::CSePa_Thumbnail(bool placeholder, QWidget* parent)
    : GUI::COpacityPushButton(parent), m_bPlaceholder(placeholder)
{
    SetThumbnailSize(QSize(kThumbnailMinSide, kThumbnailMinSide));
}

// Releases scratch that the other thumbnails use too. They can go on, because each rendering calls
// tCreate() before it takes the data pointer and no icon refers to the scratch.
CSePa_Thumbnail::~CSePa_Thumbnail()
{
    ThumbnailScratch16().Destroy();
    ThumbnailScratch32().Destroy();
}

// Fixes the widget's size and derives the icon size from it: a request for 100 x 100 gives an icon
// of 90 x 90. Sides below the minimum are raised to it, and an empty or negative request is
// ignored.
void CSePa_Thumbnail::SetThumbnailSize(const QSize& requested)
{
    if (requested.width() <= 0 || requested.height() <= 0) return;
    const QSize size = Helper::MaxSize(requested, QSize(kThumbnailMinSide, kThumbnailMinSide));
    // The minimum and maximum are compared as well, since a widget can happen to have the right
    // size without being fixed to it.
    if (this->size() == size && minimumSize() == size && maximumSize() == size) return;
    setFixedSize(size);
    setIconSize(size - QSize(kThumbnailIconInset, kThumbnailIconInset));
    // The picture was rendered for the old icon size, so it has to be made again although the
    // content is the same.
    m_iShownState = eUndecided;
    UpdateIcon();
}

// Leaves m_iShownState alone, unlike the other setters: an empty cell looks the same each time, so
// repeated calls render nothing.
void CSePa_Thumbnail::SetEmpty()
{
    m_Param = SSePa_ThumbnailParam();
    m_iWantedState = m_bPlaceholder ? eCheckerboard : eNothing;
    UpdateIcon();
}

void CSePa_Thumbnail::SetImage(const SSePa_ThumbnailParam& param)
{
    if (!Helper::IsValidImageRef(param.Image)) return SetEmpty();
    m_Param = param;
    m_iWantedState = eImage;
    // The same image reference may now stand for different pixels, so a second call with equal
    // parameters still renders.
    m_iShownState = eUndecided;
    UpdateIcon();
}

void CSePa_Thumbnail::SetTexture(const SSePa_ThumbnailParam& param)
{
    if (param.iTextureIdx < 0) return SetEmpty();
    m_Param = param;
    m_iWantedState = eTexture;
    m_iShownState = eUndecided;
    UpdateIcon();
}

// Brings the icon up to date with the wanted state, and does nothing if it already is.
void CSePa_Thumbnail::UpdateIcon()
{
    if (m_iWantedState == m_iShownState) return;
    switch (m_iWantedState) {
    case eNothing:
        if (!icon().isNull()) setIcon(QIcon());
        break;
    case eCheckerboard: RenderPlaceholder(); break;
    case eImage: RenderImage(); break;
    case eTexture: RenderTexture(); break;
    default: break;
    }
    // Recorded even if the renderer gave up early, for instance on a small icon. Another attempt
    // then needs a setter or a size change that resets the state to eUndecided.
    m_iShownState = m_iWantedState;
}

void CSePa_Thumbnail::SetPicture(const QImage& picture)
{
    ++m_iRenders;
    setIcon(QIcon(QPixmap::fromImage(picture)));
}

void CSePa_Thumbnail::RenderPlaceholder()
{
    if (ThumbnailIconTooSmall(iconSize())) return;
    QImage picture(iconSize(), QImage::Format_ARGB32);
    SePa_FillCheckerboard(picture);
    SetPicture(picture);
}

// Scales the 16-bit source to fit the icon with its proportions kept, then converts the result to
// 32-bit pixels. The picture can therefore be smaller than the icon area in one direction.
void CSePa_Thumbnail::RenderImage()
{
    if (ThumbnailIconTooSmall(iconSize()) || !Helper::IsValidImageRef(m_Param.Image)) return;
    const QSize source = m_Param.Image.m_Size;
    const QSize fitted = Helper::FitSize(iconSize(), source, 0);
    if (fitted.isEmpty()) throw Helper::CExceptionInvalidParameter();
    const int w = fitted.width(), h = fitted.height();
    // Three 16-bit values per pixel: a fitted size of 90 x 60 needs 16200 of them here and 5400
    // pixels in the 32-bit buffer. The factors are widened first so that the product is formed in
    // 64 bits.
    ThumbnailScratch16().tCreate(uint64_t(w) * uint64_t(h) * 3, Helper::eCP_NO_CLEAR);
    ThumbnailScratch32().tCreate(uint64_t(w) * uint64_t(h), Helper::eCP_NO_CLEAR);
    uint16_t* small = ThumbnailScratch16().GetData();
    uint32_t* argb = ThumbnailScratch32().GetData();
    MP_MT_RescaleImage(float(w), float(h), float(w), float(source.width()), float(source.height()), 0.0f, 0.0f,
                       float(source.width()), float(source.height()), m_Param.Image.m_pData, small);
    MP_ConvertRGB48ToARGB32(w, h, small, argb);
    // A QImage built on foreign memory does not own it. The copy() gives the picture its own
    // pixels before another rendering overwrites the shared scratch.
    SetPicture(QImage(reinterpret_cast<const uchar*>(argb), w, h, w * 4, QImage::Format_ARGB32).copy());
}

void CSePa_Thumbnail::RenderTexture()
{
    const QSize icon = iconSize();
    if (ThumbnailIconTooSmall(icon) || m_Param.iTextureIdx < 0) return;
    const int w = icon.width(), h = icon.height();
    ThumbnailScratch32().tCreate(uint64_t(w) * uint64_t(h), Helper::eCP_NO_CLEAR);
    uint32_t* picture = ThumbnailScratch32().GetData();
    // The buffer comes uncleared and may still hold another thumbnail's pixels, so it gets the
    // background colour before the texture is drawn.
    std::fill(picture, picture + size_t(w) * size_t(h), ThumbnailOpaque(MP_UI_GetBackgroundColor()));
    // A result of 0 clears the icon, so a missing texture does not leave the previous picture
    // standing.
    if (MP_RenderTextureThumbnail(w, h, picture, m_Param.iTextureIdx) == 0) {
        if (!this->icon().isNull()) setIcon(QIcon());
        return;
    }
    if (m_Param.bSelected) {
        bool ok = false;
        // The style supplies the colour as hexadecimal text. If it does not parse, the thumbnail
        // is shown without a frame.
        const uint32_t colour = GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
        if (ok) SePa_DrawSelectionFrame(picture, w, h, colour, GUI::IsLargeScreen());
    }
    SetPicture(QImage(reinterpret_cast<const uchar*>(picture), w, h, w * 4, QImage::Format_ARGB32).copy());
}

// ---- CSePa_ThumbnailButton

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* owner, bool delayed)
    : QObject(owner), m_pOwner(owner), m_bDelayed(delayed)
{
    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(kOverlayShowDelayMs);
    connect(&m_ShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

// Keeps the top left corner and centres an icon of about 20 pixels: size 30 gives a margin of 5
// and an icon of 20. Below 20 the margin stays 0 and the icon fills the button.
void CSePa_ThumbnailButton::SetSize(int size)
{
    m_Rect = QRect(m_Rect.topLeft(), QSize(size, size));
    m_iMargin = std::max(0, (size - 20) / 2);
    m_IconRect = m_Rect.adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin);
}

// Uses the margin computed by SetSize(), so the size has to be set before the move.
void CSePa_ThumbnailButton::MoveTo(const QPoint& topLeft)
{
    m_Rect.moveTopLeft(topLeft);
    m_IconRect = m_Rect.adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin);
}

void CSePa_ThumbnailButton::Repaint()
{
    if (m_pOwner != nullptr) m_pOwner->update(m_Rect);
}

// A delayed button only becomes pending here and turns visible in OnShowTimer(). Calls while it is
// pending do not restart the timer, so steady mouse movement cannot put off its appearance.
void CSePa_ThumbnailButton::Show()
{
    if (m_bVisible) return;
    if (m_bDelayed) {
        if (!m_ShowTimer.isActive()) m_ShowTimer.start();
        return;
    }
    m_bVisible = true;
    Repaint();
}

void CSePa_ThumbnailButton::Hide()
{
    // Comes before the visibility test, because a pending button is not visible yet and would
    // otherwise still appear later.
    m_ShowTimer.stop();
    if (!m_bVisible) return;
    m_bVisible = false;
    Repaint();
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled) return;
    m_bVisible = true;
    // The button may appear under a resting mouse. Checking the cursor now marks it as hovered at
    // once, which HandlePress() requires before it accepts a click.
    if (m_pOwner != nullptr) UpdateHover(m_pOwner->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::SetState(int state)
{
    if (state == m_iState) return;
    m_iState = state;
    Repaint();
}

// Switches between normal and hovered only; a pressed button keeps its state until the release.
// The tool tip is shown once on entering and taken away on leaving.
void CSePa_ThumbnailButton::UpdateHover(const QPoint& point)
{
    // Strictly inside: a point on the button's edge does not count.
    const bool inside = point.x() > m_Rect.left() && point.x() < m_Rect.right() && point.y() > m_Rect.top() &&
                        point.y() < m_Rect.bottom();
    if (m_iState == eNormal && inside) {
        SetState(eHovered);
        if (!m_bToolTipShown && !m_strToolTip.isEmpty()) {
            QToolTip::showText(QCursor::pos(), m_strToolTip, m_pOwner);
            m_bToolTipShown = true;
        }
    } else if (m_iState == eHovered && !inside) {
        SetState(eNormal);
        if (m_bToolTipShown) {
            QToolTip::hideText();
            m_bToolTipShown = false;
        }
    }
}

// Returns true only if the button takes the press. It must already be hovered, so an UpdateHover()
// has to come before the click.
bool CSePa_ThumbnailButton::HandlePress(const QPoint& point)
{
    if (!m_bEnabled || !m_bVisible || m_iState != eHovered) return false;
    const bool inside = point.x() > m_Rect.left() && point.x() < m_Rect.right() && point.y() > m_Rect.top() &&
                        point.y() < m_Rect.bottom();
    if (!inside) return false;
    SetState(ePressed);
    return true;
}

void CSePa_ThumbnailButton::HandleRelease(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bVisible || m_iState != ePressed) return;
    // UpdateHover() enters the hovered state only from normal, so the pressed state is dropped
    // first.
    m_iState = eNormal;
    UpdateHover(event->position().toPoint());
    Repaint();
    // Emitted last, when the button's own state is settled, as the connected slots may show or
    // hide it. Releasing outside after dragging away emits nothing.
    if (m_Rect.contains(event->position().toPoint())) Q_EMIT SigPressed();
}

void CSePa_ThumbnailButton::Reset()
{
    if (m_bToolTipShown) {
        QToolTip::hideText();
        m_bToolTipShown = false;
    }
    SetState(eNormal);
}

void CSePa_ThumbnailButton::Paint(QPainter& painter) const
{
    if (!m_bEnabled || !m_bVisible) return;
    painter.fillRect(m_Rect, QColor::fromRgb(ThumbnailOpaque(m_iState == eNormal ? MP_UI_GetLightColor() : MP_UI_GetBaseColor())));
    const QColor grey(Qt::darkGray);
    const QColor darker = grey.darker(200);
    // Light and dark edges change places while pressed, which makes the raised button look sunken.
    const QColor& topLeft = m_iState == ePressed ? darker : grey;
    const QColor& bottomRight = m_iState == ePressed ? grey : darker;
    painter.setPen(topLeft);
    painter.drawLine(m_Rect.topLeft(), m_Rect.topRight());
    painter.drawLine(m_Rect.topLeft(), m_Rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(m_Rect.topRight(), m_Rect.bottomRight());
    painter.drawLine(m_Rect.bottomLeft(), m_Rect.bottomRight());
    if (!m_Icon.isNull()) {
        const QIcon::Mode mode = m_iState == eNormal ? QIcon::Normal : m_iState == eHovered ? QIcon::Active : QIcon::Selected;
        painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode));
    }
}

// ---- CSePa_TextureThumbnail

namespace {

struct SOverlayButton {
    bool delayed;
    const char* icon;
    const char* toolTip;
};

// Indexed by the same button numbers as kSlots and m_Buttons, so the order of the rows must match
// both. The first two are delayed, the other three appear at once.
constexpr SOverlayButton kOverlayButtons[CSePa_TextureThumbnail::eButtons] = {
    {true, "SP_texture_additional",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Open Additional")},
    {true, "SP_texture_hide",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Close Additional")},
    {false, "SP_texture_Load", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load")},
    {false, "SP_texture_Save", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save")},
    {false, "SP_texture_Delete",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete")},
};

}  // namespace

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool placeholder, QWidget* parent) : CSePa_Thumbnail(placeholder, parent)
{
    // Without tracking, Qt delivers move events only while a mouse button is held, and the overlay
    // would never react to hovering.
    setMouseTracking(true);
    using Slot = void (CSePa_TextureThumbnail::*)();
    constexpr Slot kSlots[eButtons] = {&CSePa_TextureThumbnail::OnOpenPresssed, &CSePa_TextureThumbnail::OnClosePresssed,
                                      &CSePa_TextureThumbnail::OnLoadPresssed, &CSePa_TextureThumbnail::OnSavePressed,
                                      &CSePa_TextureThumbnail::OnDeletePresssed};
    for (int i = 0; i < eButtons; ++i) {
        auto* button = new CSePa_ThumbnailButton(this, kOverlayButtons[i].delayed);
        button->SetIcon(QIcon::fromTheme(QLatin1String(kOverlayButtons[i].icon), QIcon()));
        button->SetToolTip(SePa_ToolTip(tr(kOverlayButtons[i].toolTip)));
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, kSlots[i]);
        m_Buttons[size_t(i)] = button;
    }
}

// A pending close button counts as open. Otherwise a mouse move during its delay would take the
// panel for closed, hide that button and bring back the open button.
bool CSePa_TextureThumbnail::IsPanelOpen() const
{
    return m_Buttons[eClose]->IsVisible() || m_Buttons[eClose]->IsPending();
}

void CSePa_TextureThumbnail::HideButtons()
{
    for (CSePa_ThumbnailButton* button : m_Buttons) button->Hide();
}

void CSePa_TextureThumbnail::UpdateButtonGeometry()
{
    const int w = iconSize().width(), h = iconSize().height();
    // A third of the shorter side, kept within 10 to 24 and made even: an icon of 80 x 65 gives
    // 21, then 20, before screen scaling.
    int b = std::clamp(std::min(w, h) / 3, 10, 24);
    b -= b % 2;
    const int s = screenScaled(b, 2.0f);
    for (CSePa_ThumbnailButton* button : m_Buttons) button->SetSize(s);
    // The icon area starts at (5, 5): every button sits 10 pixels in from its corner of the cell.
    m_Buttons[eOpen]->MoveTo(QPoint(w - s, 10));
    // Open and close share one corner, which works because showing one of them goes along with
    // hiding the other.
    m_Buttons[eClose]->MoveTo(QPoint(w - s, 10));
    m_Buttons[eLoad]->MoveTo(QPoint(10, 10));
    m_Buttons[eSave]->MoveTo(QPoint(10, h - s));
    m_Buttons[eDelete]->MoveTo(QPoint(w - s, h - s));
}

void CSePa_TextureThumbnail::UpdateButtonStates()
{
    // Deleting needs an existing texture; the other buttons are enabled in any case.
    for (int i = 0; i < eButtons; ++i) m_Buttons[size_t(i)]->SetEnabled(i != eDelete || Param().bExists);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event)
{
    // The base class paints first so that the overlay buttons end up on top of the picture.
    GUI::COpacityPushButton::paintEvent(event);
    UpdateButtonStates();
    QPainter painter(this);
    for (CSePa_ThumbnailButton* button : m_Buttons) button->Paint(painter);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    // The buttons follow the record also before the cell was first painted.
    UpdateButtonStates();
    // While the panel is closed, movement over the cell only brings up the open button; the rest
    // waits for a click on it.
    if (!IsPanelOpen()) {
        m_Buttons[eOpen]->Show();
        m_Buttons[eClose]->Hide();
    }
    const QPoint point = event->position().toPoint();
    for (CSePa_ThumbnailButton* button : m_Buttons)
        if (button->IsEnabled() && button->IsVisible()) button->UpdateHover(point);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event)
{
    // An open panel stays when the mouse leaves and is closed by its own button. Otherwise even a
    // pending open button is cancelled.
    if (!IsPanelOpen()) {
        for (CSePa_ThumbnailButton* button : m_Buttons) {
            button->Hide();
            if (button->IsEnabled()) button->Reset();
        }
    }
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event)
{
    UpdateButtonStates();
    // Starts as ignored, so that the event counts as accepted only if an overlay button or the
    // base class takes it.
    event->ignore();
    const QPoint point = event->position().toPoint();
    for (CSePa_ThumbnailButton* button : m_Buttons)
        if (button->HandlePress(point)) {
            // A press on an overlay button is the button's: the cell is not pressed and emits no released().
            event->accept();
            return;
        }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    // Offered to each button, as only the one in the pressed state reacts.
    for (CSePa_ThumbnailButton* button : m_Buttons) button->HandleRelease(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* event)
{
    CSePa_Thumbnail::resizeEvent(event);
    UpdateButtonGeometry();
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* event)
{
    CSePa_Thumbnail::showEvent(event);
    // The positions depend on iconSize(), which can change without a resize, so they are worked
    // out again at each show.
    UpdateButtonGeometry();
}

// Load, save and delete appear at once, while close waits for its delay. Until then a second click
// on the same corner does not hit the close button.
void CSePa_TextureThumbnail::OnOpenPresssed()
{
    SePa_Trace(QStringLiteral("CSePa_TextureThumbnail::OnOpenPresssed()"));
    m_Buttons[eOpen]->Hide();
    for (int i = eClose; i < eButtons; ++i) m_Buttons[size_t(i)]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    SePa_Trace(QStringLiteral("CSePa_TextureThumbnail::OnClosePresssed()"));
    // The open button is delayed as well, so the shared corner stays empty for half a second after
    // closing.
    m_Buttons[eOpen]->Show();
    for (int i = eClose; i < eButtons; ++i) m_Buttons[size_t(i)]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    SePa_Trace(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
    // Only passes the request on. The panel stays open and the picture stays as it is until a
    // setter is called.
    Q_EMIT SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    SePa_Trace(QStringLiteral("CSePa_TextureThumbnail::OnSavePressed()"));
    Q_EMIT SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    SePa_Trace(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
    Q_EMIT SigDelete();
}
