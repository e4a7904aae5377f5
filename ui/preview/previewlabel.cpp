/*
 * Pans, reads out and decorates the picture of the central view. The scroll area turns mouse
 * presses and moves into signals and keeps the press state that the label's navigator reads while
 * painting. The label converts pointer positions into pixmap pixels, reports them with their
 * colour, and feeds a separate magnifier window while a pick is active. Painting stretches the
 * pixmap over the label, so the label's size is the zoom, and then stacks the overlays, whose
 * switches and values are asked from the engine on each paint.
 */
#include "ui/preview/previewlabel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "engine/core/services/views.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/style.h"
#include "gui/kit/buttons.h"
#include "gui/kit/cursors.h"
#include "model/pictures.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/preview/imagepreview.h"

namespace {

// Shared by all labels and built on first use, so a source can be installed before any label
// exists.
_QPreviewLabel::PickStateSource& PickState()
{
    static _QPreviewLabel::PickStateSource source;
    return source;
}

// magnifierImage also uses the half width of 3 and the limit of size minus 4 as plain numbers;
// they must change together with the cell count.
constexpr int kMagnifierCells = 7;
constexpr int kMagnifierSide = 105;  // 7 cells of 15 pixels

// A stand-in strip (dark band with light sprocket holes) when the picture resource is missing.
QImage DrawnFilmStrip()
{
    QImage strip(48, 24, QImage::Format_ARGB32);
    strip.fill(QColor(20, 20, 20));
    QPainter p(&strip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 220, 210));
    // Holes 6 wide at a pitch of 12 leave 6 pixels between them; the last ends at 45, and 2 pixels
    // there plus 4 at the start give the same gap, so the strip tiles without a seam.
    for (int x = 4; x < 48; x += 12) {
        p.drawRect(x, 3, 6, 4);
        p.drawRect(x, 17, 6, 4);
    }
    return strip;
}

}  // namespace

// ---- Scroll area

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Stores the press point and both scroll values as the fixed base that the later moves refer to.
void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    setCursor(g_CursorClosedHand);
    m_PressPos = event->position().toPoint();
    m_bLeftButton = event->button() == Qt::LeftButton;
    m_iScrollStartX = horizontalScrollBar()->value();
    m_iScrollStartY = verticalScrollBar()->value();
    m_iDragDistance2 = 0;
    // The flag must be set before the repaint, because repaint paints at once and paintNavigator
    // reads the flag there.
    if (!m_bPressed) {
        m_bPressed = true;
        if (widget() != nullptr) widget()->repaint();
    }
    if (event->button() == Qt::RightButton) emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // While an override cursor is set, as during a pick, moving with a held button must not pan
    // the picture.
    if (QApplication::overrideCursor() != nullptr) return;
    const QPoint p = event->position().toPoint();
    // Measured from the press point, not from the previous move, so missed moves add no error.
    // Moving the pointer 40 pixels left gives dx = 40, an offset to be added to the scroll start
    // value.
    const int dx = m_PressPos.x() - p.x();
    const int dy = m_PressPos.y() - p.y();
    m_iDragDistance2 = dx * dx + dy * dy;
    emit cursorDrag(dx, dy, quint32(m_iScrollStartX), quint32(m_iScrollStartY));
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(g_CursorOpenHand);
    // Clearing the flag before the repaint makes paintNavigator drop the thumbnail and reset its
    // own latch.
    if (m_bPressed) {
        m_bPressed = false;
        if (widget() != nullptr) widget()->repaint();
    }
    if (event->button() == Qt::RightButton) emit SigSwapImage(false);
}

// Qt sends this in place of the second press, so m_bPressed stays false and the release that
// follows skips its repaint.
void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit doubleClick();
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    // The widget already has its new size here, but the base class has not yet adapted the scroll
    // bars when a directly connected receiver runs.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// ---- Picture label

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea)
    : QLabel(scrollArea), m_pScrollArea(scrollArea), m_pMagnifier(new QLabel(nullptr))
{
    // A top-level window can reach beyond the edge of the view. It has no parent, so the
    // destructor has to delete it.
    m_pMagnifier->setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(kMagnifierSide, kMagnifierSide);
    m_pMagnifier->hide();
    m_FilmStrip.load(QStringLiteral(":/images/Filmstreifen.png"));
    if (m_FilmStrip.isNull()) m_FilmStrip = DrawnFilmStrip();
    // Without tracking, moves would arrive only while a button is held, and neither the pixel
    // readout nor the magnifier would follow the pointer.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

void _QPreviewLabel::setPickStateSource(PickStateSource source) { PickState() = std::move(source); }

// A 2000 pixel wide pixmap on a 500 pixel wide label gives s = 4, so (100, 50) becomes (400, 200).
// The result is not clamped, and without a pixmap the label point comes back unchanged.
QPoint _QPreviewLabel::pixelAt(const QPoint& labelPos) const
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || width() <= 0) return labelPos;
    const float s = float(pm.width()) / float(width());
    return QPoint(int(float(labelPos.x()) * s), int(float(labelPos.y()) * s));
}

bool _QPreviewLabel::magnifierWanted() const
{
    // The source is tested before the call because calling an empty std::function throws.
    return QApplication::overrideCursor() != nullptr && PickState() && PickState()() == 4;
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap pm = pixmap();
    const QPoint p = pixelAt(event->position().toPoint());
    QRgb rgb = 0;
    if (!pm.isNull()) {
        // Cutting out one pixel first avoids converting the whole pixmap to an image on each move.
        // The colour comes from the pixmap, so overlays painted on the label do not affect it.
        const QImage one = pm.copy(p.x(), p.y(), 1, 1).toImage();
        if (!one.isNull()) rgb = one.pixel(0, 0);
    }
    emit moveSignal(p, rgb);
    if (magnifierWanted())
        updateMagnifier(p, event->globalPosition().toPoint());
    else
        m_pMagnifier->hide();
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_pMagnifier->setVisible(magnifierWanted());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    emit leaveSignal();
    // As a window of its own the magnifier would otherwise stay on screen after the pointer has
    // left.
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Not passed on: the scroll area must not scroll, the view zooms instead.
    emit wheelZoom(event->angleDelta().y(), pixelAt(event->position().toPoint()));
    event->accept();
}

// Returns a null image when the pixmap is smaller than 7 x 7 or memory runs out. The size test
// also keeps the clamps valid, since their lower limit must not exceed the upper one.
QImage _QPreviewLabel::magnifierImage(const QPoint& pixel) const
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || pm.width() < kMagnifierCells || pm.height() < kMagnifierCells) return QImage();
    // The centre stays 3 pixels inside, so the block never reaches past the picture.
    const int cx = std::clamp(pixel.x(), 3, pm.width() - 4);
    // With a height of 50 the centre stays within 3 to 46, so the lowest block covers rows 43 to
    // 49. Near a border the pixel under the pointer is therefore not the middle cell.
    const int cy = std::clamp(pixel.y(), 3, pm.height() - 4);
    const QImage block = pm.copy(cx - 3, cy - 3, kMagnifierCells, kMagnifierCells).toImage().convertToFormat(
        QImage::Format_ARGB32);
    std::vector<uint32_t> cells;
    std::vector<uint32_t> picture;
    // Caught here because this runs inside a mouse event handler, and exceptions must not travel
    // through Qt's event loop.
    try {
        cells.resize(kMagnifierCells * kMagnifierCells);
        picture.resize(size_t(kMagnifierSide) * kMagnifierSide);
    } catch (const std::bad_alloc&) {
        return QImage();
    }
    for (int y = 0; y < kMagnifierCells; ++y)
        for (int x = 0; x < kMagnifierCells; ++x) cells[size_t(y * kMagnifierCells + x)] = block.pixel(x, y);
    MP_RenderPixelMagnifier(kMagnifierSide, kMagnifierSide, kMagnifierCells, kMagnifierCells, cells.data(),
                            picture.data());
    // This QImage only refers to the vector's memory, which is freed on return; copy() gives the
    // result its own pixels.
    return QImage(reinterpret_cast<const uchar*>(picture.data()), kMagnifierSide, kMagnifierSide,
                  kMagnifierSide * 4, QImage::Format_ARGB32)
        .copy();
}

void _QPreviewLabel::updateMagnifier(const QPoint& pixel, const QPoint& globalPos)
{
    const QImage image = magnifierImage(pixel);
    // With a null image the magnifier keeps its last picture and still moves along.
    if (!image.isNull()) {
        CThreadSafePixmap pixmap(image);
        m_pMagnifier->setPixmap(pixmap.m_Pixmap);
    }
    // The offset keeps the window out from under the pointer; otherwise the label would get a
    // leave event and hide it again.
    m_pMagnifier->move(globalPos + QPoint(10, 10));
    m_pMagnifier->show();
}

// ---- Painting

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    // The order of the calls is the stacking order. Each overlay sets its own composition mode
    // after its early exits, because the one before may have left a different mode behind.
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetDisplayQuality() == 1);
    painter.drawPixmap(rect(), pm);
    paintRadius(painter);
    paintNavigator(painter);
    paintFilmStrip(painter);
    paintThumbnailJob(painter);
}

// Draws a circle of diameter d around the middle of the view, with a diagonal radius line and a
// ruler below it.
void _QPreviewLabel::paintRadius(QPainter& painter)
{
    const float v = MP_UI_GetRadiusDisplayValue();
    if (MP_UI_GetRadiusDisplay() == 0 || v < 1.0f) return;
    if (g_pMainWindow == nullptr || g_pMainWindow->postProcessingDock() == nullptr ||
        !g_pMainWindow->postProcessingDock()->isVisible())
        return;
    const QPixmap pm = pixmap();
    const QSize area = m_pScrollArea->size();
    // Mapping the middle of the view into label coordinates keeps the circle in place on screen
    // while the picture scrolls beneath it.
    const QPoint c = mapFrom(parentWidget(), QPoint(area.width() / 2, area.height() / 2));
    const float cx = float(c.x()), cy = float(c.y());
    // The overlay value is in full-image pixels; the preview picture is smaller by the scaling factor.
    float d = v / (float(pm.width()) / float(width()));
    // For v = 200, a 1000 pixel wide pixmap on a 500 pixel wide label gives d = 100; in preview
    // mode with a scaling factor of 0.5 it becomes 50.
    if (g_pImagePreview != nullptr && g_pImagePreview->previewModeButton()->isChecked()) d *= MP_UI_GetScalingFactor();
    const float r = d / 2.0f;
    const int o = int(d);
    // Horizontal and vertical leg of the 45 degree line, which ends just inside the circle: d =
    // 202 has radius 101, the line is about 100 long and a is 70.
    const int a = int(d / 2.02f / std::sqrt(2.0f));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QPen pen(QColor(32, 32, 32), 2, Qt::DashLine);
    painter.setPen(pen);
    // Each shape is drawn dark and then light, shifted by one pixel, so that it stands out on
    // bright and dark pictures alike.
    painter.drawLine(c.x(), c.y() + 1, c.x() + a, c.y() + 1 - a);
    pen.setColor(QColor(255, 255, 192));
    painter.setPen(pen);
    painter.drawLine(c.x(), c.y(), c.x() + a, c.y() - a);
    pen.setStyle(Qt::SolidLine);
    pen.setColor(QColor(32, 32, 32));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(int(cx + 1.0f - r), int(cy + 1.0f - r), o, o);
    pen.setColor(QColor(224, 224, 224));
    painter.setPen(pen);
    painter.drawEllipse(int(cx - r), int(cy - r), o, o);

    painter.setPen(QPen(Qt::white, 1));
    const int x0 = int(cx - r), x1 = int(cx + r), yb = int(cy + r + 4.0f);
    painter.drawLine(x0, yb, x1, yb);
    painter.drawLine(x0, yb, x0, yb - 5);
    painter.drawLine(x1, yb, x1, yb - 5);
    painter.drawLine(c.x(), yb, c.x(), yb - 3);

    auto shadowed = [&painter](const QRect& box, const QString& text, int size) {
        painter.setFont(QFont(QStringLiteral("Arial"), size));
        painter.setPen(Qt::black);
        painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
        painter.setPen(QColor(255, 255, 192));
        painter.drawText(box, Qt::AlignCenter, text);
    };
    // The 20 pixel high boxes end 3 pixels below the circle, just above the ruler, and are centred
    // on its two ends. The right one shows v itself, so the number does not change with the zoom.
    const int top = int(cy + r - 17.0f);
    shadowed(QRect(int(cx - r - 20.0f), top, 40, 20), QStringLiteral("0"), 10);
    shadowed(QRect(int(cx + r - 20.0f), top, 40, 20), QString::asprintf("%i", int(v)), 10);
    if (g_pImagePreview != nullptr)
        shadowed(QRect(c.x() - 50, int(cy + r + 3.0f), 100, 20), g_pImagePreview->radiusText(), 14);
    // Switched off again so that the thin frames of the following overlays stay crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void _QPreviewLabel::paintNavigator(QPainter& painter)
{
    const QSize area = m_pScrollArea->size();
    // A left press shows the navigator at once, another button only after 5 pixels of movement: 3
    // across and 4 down give 9 + 16 = 25. Once shown, m_bNavigator keeps it up even if the pointer
    // returns to the press point.
    const bool dragging = m_pScrollArea->isPressed() &&
                          (m_bNavigator || m_pScrollArea->pressedWithLeftButton() || m_pScrollArea->dragDistance2() >= 25);
    const bool zoomed = width() > area.width() || height() > area.height();
    if (!dragging || !zoomed) {
        m_bNavigator = false;
        return;
    }
    m_bNavigator = true;
    const QPixmap pm = pixmap();
    // At most 30 % of the view, and no larger than the pixmap: a 1000 x 800 view allows 300 x 240.
    const int w0 = std::clamp(int(0.3f * float(area.width())), 0, pm.width());
    const int h0 = std::clamp(int(0.3f * float(area.height())), 0, pm.height());
    int w = w0, h = h0;
    FitSizeKeepAspect(w, h, pm.width(), pm.height());
    // Aims at 25 pixels from the lower left corner of the view. The two corrections apply when the
    // label is smaller than the view and that spot would lie outside it, where nothing can be
    // painted.
    QPoint at = mapFrom(parentWidget(), QPoint(25, area.height() - h - 25));
    if (at.x() < 0) at.setX(25);
    if (at.y() > height() - h - 22) at.setY(height() - h - 25);
    const int x = at.x(), y = at.y();

    // The half-transparent darkening below needs blending; in Source mode it would replace the
    // thumbnail.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(QColor(Qt::gray), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(x - 6, y - 6, w + 11, h + 11);
    const QRect inner(QPoint(x - 5, y - 5), QPoint(x + w + 4, y + h + 4));
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    painter.fillRect(inner, QColor::fromRgb(QRgb(uint32_t(MP_UI_GetBackgroundColor()) | 0xFF000000u)).darker(300));
    painter.drawRect(inner);

    // This runs on repaints during a drag, so the fast step first cuts the pixmap to twice the
    // target size and the costly smooth step handles only those few pixels.
    const QPixmap small = pm.scaled(2 * w, 2 * h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(x, y, small);
    painter.fillRect(QRect(x, y, w, h), QColor(0, 0, 0, 128));

    // The visible part of the label, in thumbnail coordinates, drawn again undarkened.
    const QPoint p0 = mapFrom(parentWidget(), QPoint(0, 0));
    const QPoint p1 = mapFrom(parentWidget(), QPoint(area.width(), area.height()));
    const float lw = float(std::max(1, width())), lh = float(std::max(1, height()));
    // With a 2000 pixel wide label scrolled by 500 in a 1000 pixel wide view, a 300 pixel
    // thumbnail gets l = 75 and rr = 225. The clamps cover a label that is smaller than the view
    // in one direction.
    const int l = int(float(std::clamp(p0.x(), 0, width())) / lw * float(w));
    const int t = int(float(std::clamp(p0.y(), 0, height())) / lh * float(h));
    const int rr = int(float(std::clamp(p1.x(), 0, width())) / lw * float(w));
    const int b = int(float(std::clamp(p1.y(), 0, height())) / lh * float(h));
    painter.drawPixmap(x + l, y + t, small, l, t, rr - l, b - t);
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.drawRect(QRect(QPoint(x + l, y + t), QPoint(x + rr - 1, y + b - 1)));
}

void _QPreviewLabel::paintBandText(QPainter& painter, const QRect& band, const QString& text, const QFont& font,
                                   const QColor& colour) const
{
    // Mapping only shifts coordinates, so the size can be kept. The text holds its place in the
    // view while the picture scrolls.
    const QRect coloured(mapFrom(parentWidget(), band.topLeft()), band.size());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(coloured.translated(2, 2), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(coloured, Qt::AlignCenter, text);
}

void _QPreviewLabel::paintFilmStrip(QPainter& painter)
{
    if (MP_UI_GetSliderAnimation() == 0) {
        // Lets the next animation start with the strip at offset 0.
        m_iFilmCounter = 0;
        return;
    }
    const int sw = m_FilmStrip.width();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (sw > 0) {
        // The strip moves one pixel left per paint: at width 48, counter 50 starts at x = -2. The
        // width test above prevents a modulo by zero.
        for (int x = -(m_iFilmCounter % sw); x < width() + sw; x += sw) {
            painter.drawImage(x, 0, m_FilmStrip);
            painter.drawImage(x, height() - m_FilmStrip.height(), m_FilmStrip);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int aw = m_pScrollArea->width();
    // Lowers the text onto a picture shorter than the view. With a view of 800 and a centred label
    // of 400, the band runs from 28 to 458; its middle, 243, is 43 pixels below the label's top,
    // the same as with no rest.
    const int rest = std::max(0, m_pScrollArea->height() - height());
    const QString name = g_pImagePreview != nullptr ? g_pImagePreview->animationText() : QString();
    paintBandText(painter, QRect(QPoint(-2, 28), QPoint(aw - 2, 58 + rest)), name, QFont(QStringLiteral("Arial"), 18),
                  Qt::white);
    // Same top edge but a deeper band, so the centred text lands 21 pixels below the first line.
    paintBandText(painter, QRect(QPoint(-2, 28), QPoint(aw - 2, 100 + rest)), tr("Leertaste zum stoppen"),
                  QFont(QStringLiteral("Arial"), 12), QColor(255, 255, 192));
    ++m_iFilmCounter;
}

// The progress must be above 0, since it is the divisor; paintThumbnailJob checks this before
// calling.
QString _QPreviewLabel::remainingTimeText(float progress, float elapsedMs)
{
    // One second more than 1.1 times the elapsed time scaled to the part still to do.
    const int s = 1 - int(elapsedMs * -1.1f / 1000.0f * (1.0f - progress) / progress);
    // At progress 0.25 after 30000 ms, 33 s x 0.75 / 0.25 = 99, so s = 100 and the text reads 1
    // Minute 40 Sekunden.
    const int m = s / 60, rest = s % 60;
    if (m >= 2)
        return QString::asprintf("%d", m) + QLatin1Char(' ') + tr("Minuten") + QLatin1Char(' ') +
               QString::asprintf("%d", rest) + QLatin1Char(' ') + tr("Sekunden");
    if (m == 1)
        return QString::asprintf("%d", m) + QLatin1Char(' ') + tr("Minute") + QLatin1Char(' ') +
               QString::asprintf("%d", rest) + QLatin1Char(' ') + tr("Sekunden");
    return QString::asprintf("%d", rest) + QLatin1Char(' ') + tr("Sekunden");
}

void _QPreviewLabel::paintThumbnailJob(QPainter& painter)
{
    const int state = MP_UI_GetThumbnailState();
    // State 1 selects the preview texts, any other positive state the gallery texts.
    if (state <= 0) return;
    const float f = MP_UI_GetThumbnailProgress();
    const float t = float(MP_UI_GetThumbnailTime());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QString percent = QString::asprintf(" ... %3.0f%%", double(f * 100.0f));
    const QString line1 = (state == 1 ? tr("Vorschaubilder werden erzeugt") : tr("Galerie wird erstellt")) + percent;
    QString line2 = state == 1 ? tr("Bitte einen Moment Geduld") : tr("ESC zum abbrechen");
    // One dot on each side per full tenth, so 0.35 gives three pairs and the centred line grows
    // evenly both ways.
    for (int i = 0; i < int(f * 10.0f); ++i) line2 = QStringLiteral(". ") + line2 + QStringLiteral(" .");
    const int aw = m_pScrollArea->width();
    const int rest = std::max(0, m_pScrollArea->height() - height());
    paintBandText(painter, QRect(QPoint(0, 30), QPoint(aw, 55 + rest)), line1, QFont(QStringLiteral("Arial"), 18),
                  Qt::white);
    paintBandText(painter, QRect(QPoint(0, 30), QPoint(aw, 102 + rest)), line2, QFont(QStringLiteral("Arial"), 12),
                  QColor(255, 255, 192));
    if (f > 0.0f && t > 0.0f)
        paintBandText(painter, QRect(QPoint(0, 30), QPoint(aw, 144 + rest)),
                      tr("verbleibende Berechnungszeit: %1").arg(remainingTimeText(f, t)),
                      QFont(QStringLiteral("Arial"), 11), Qt::white);
}
