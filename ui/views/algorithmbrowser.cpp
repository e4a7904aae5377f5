/*
 * Shows the variants of a picture as a grid that can be zoomed and dragged, and lets the user pick
 * one. The caller supplies count, pictures and captions; showing the dialog resets the view and
 * starts a timer whose ticks run calcView, which eases the view, draws a whole frame and puts it
 * into the label. Mouse and shortcut handlers mostly change targets and the per-variant values,
 * and the next tick makes that visible. DrawFrame in turn writes back the hovered variant, the
 * grid, the margins and the largest zoom, which the handlers read. The outcome is left in
 * m_iResultVariant.
 */
#include "ui/views/algorithmbrowser.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/buffers.h"
#include "engine/core/settings/calc.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/shortcuts/shortcutsource.h"

namespace {
// In both tables bound equals columns * rows and the bounds ascend; BrowserGrid takes the first
// row that fits, so a new row has to keep both.
struct SGridRow {
    int bound, columns, rows;
};

// Upper bounds of the shown count and the grid that holds them; above the last bound the last grid.
constexpr SGridRow kLandscape[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},
    {180, 20, 9},  {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12},
    {338, 26, 13}, {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16}};
// Narrow pictures get more columns and fewer rows in the same wide view: 24 portrait pictures
// stand 8 by 3, 24 landscape ones 6 by 4.
constexpr SGridRow kPortrait[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 1},    {8, 4, 2},    {10, 5, 2},    {12, 6, 2},
    {14, 7, 2},   {21, 7, 3},   {24, 8, 3},   {27, 9, 3},   {30, 10, 3},  {40, 10, 4},   {48, 12, 4},
    {56, 14, 4},  {60, 15, 4},  {75, 15, 5},  {80, 16, 5},  {90, 18, 5},  {120, 20, 6},  {175, 25, 7},
    {200, 25, 8}, {270, 30, 9}, {315, 35, 9}, {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12},
    {546, 42, 13}};

// The browser's actions in the shortcut file, in the order of the shortcut members.
const char* const kActionKeys[12] = {"zoomIn",   "zoomOut",  "moveLeft", "moveRight", "moveUp",   "moveDown",
                                     "toStart",  "toCenter", "select",   "delete",    "compress", "reset"};

// A variant's entry in m_Values is both its state and its opacity in percent. 100 is a full
// variant; from 25 up to below 100 it is removed but keeps its cell; below 25 it is on its way
// out; at 0.5 or less it is gone and its cell is free. This value lies just under 100 and so
// starts the fade towards 25.
constexpr float kRemoved = 99.999f;
// Just under 25, which starts the second fade: losing a tenth per frame, the value falls to 0.5 or
// less after 38 frames.
constexpr float kCompressed = 24.999f;

QString BrowserToolTip(const QString& translated) { return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>"); }

// Takes the fallback both when the style does not know the placeholder and when it yields an
// invalid colour.
QColor BrowserStyleColour(const char* placeholder, const QColor& fallback)
{
    bool ok = false;
    const QColor c = GUI::StyleColorOf(QLatin1String(placeholder), &ok);
    return ok && c.isValid() ? c : fallback;
}
}  // namespace

// Seven landscape pictures take the row with bound 8, so 4 by 2 with one cell free. A count of 0
// gives 1 by 1, so the columns and rows are at least 1.
QSize BrowserGrid(int shown, bool landscape)
{
    const SGridRow* table = landscape ? kLandscape : kPortrait;
    const int count = landscape ? int(std::size(kLandscape)) : int(std::size(kPortrait));
    for (int i = 0; i < count; ++i)
        if (shown <= table[i].bound) return QSize(table[i].columns, table[i].rows);
    return QSize(table[count - 1].columns, table[count - 1].rows);
}

// ---- View state

void SBrowserView::ClampTargets()
{
    // The margins are half a cell, so the view's centre can reach the middle of an outer cell but
    // not go past it: 0.125 to 0.875 with four columns. With a single column the margin is 0.5 and
    // the centre is fixed.
    targetX = std::clamp(targetX, marginX, 1.0f - marginX);
    targetY = std::clamp(targetY, marginY, 1.0f - marginY);
    // The inner max keeps the upper bound at 1 or more. Pictures smaller than their cell give a
    // maxZoom below 1, and std::clamp is undefined when its bounds are reversed.
    targetZoom = std::clamp(targetZoom, 1.0f, std::max(1.0f, maxZoom));
}

// Each frame covers a share of the remaining distance that grows with the frame period, so the
// speed looks alike on slow and fast machines. At 16.66 ms it is about 8 percent for the zoom and
// 13 for the position; at 100 ms, the longest period showEvent picks, 50 and 80, still below the
// whole distance, so nothing overshoots.
void SBrowserView::Ease()
{
    zoom += (targetZoom - zoom) * period * 0.005f;
    x += (targetX - x) * period * 0.008f;
    y += (targetY - y) * period * 0.008f;
}

// A usual wheel notch of 120 at a period of 16.66 ms adds about 0.2 to the zoom.
void SBrowserView::Wheel(int delta)
{
    targetZoom += float(delta) * period * 0.0001f;
    ClampTargets();
}

// Turns pixels into a fraction of the grid: 100 pixels in a view 1000 wide are 0.1 at zoom 1 and
// 0.05 at zoom 2, so the pictures keep pace with the mouse. It divides by the zoom now on screen,
// not by its target.
void SBrowserView::Drag(int dx, int dy, int w, int h)
{
    if (w <= 0 || h <= 0 || zoom == 0.0f) return;
    targetX -= float(dx) / float(w) / zoom;
    targetY -= float(dy) / float(h) / zoom;
    ClampTargets();
}

// ---- View area and label

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Starting point for the first move, so a drag begins without a jump.
        m_LastPos = p;
        m_iPressH = horizontalScrollBar() != nullptr ? horizontalScrollBar()->value() : 0;
        m_iPressV = verticalScrollBar() != nullptr ? verticalScrollBar()->value() : 0;
        if (!m_bDragging) {
            m_bDragging = true;
            // Unlike m_LastPos this stays put during the drag; the release compares against it to
            // tell a click from a drag.
            m_PressPos = p;
        }
        emit mousePressed(p.x(), p.y());
    } else if (event->button() == Qt::RightButton) {
        // Not signalled: DrawFrame reads the flag in each frame and shows the reference in place
        // of the hovered variant while it is set.
        m_bRightButton = true;
    }
    QScrollArea::mousePressEvent(event);
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
        // Less than 5 pixels on both axes counts as a click, which makes the hovered variant the
        // reference. Only the end points count, so a drag that comes back to its start is a click
        // as well.
        if (std::abs(p.x() - m_PressPos.x()) < 5 && std::abs(p.y() - m_PressPos.y()) < 5)
            emit mouseReferenceReleased(p.x(), p.y());
    } else if (event->button() == Qt::RightButton) {
        m_bRightButton = false;
    }
    QScrollArea::mouseReleaseEvent(event);
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // Kept up to date without a button too, because DrawFrame works out the hovered variant from
    // it.
    m_CurrentPos = event->position().toPoint();
    if (m_bDragging) {
        // Sent as old minus new position. Drag subtracts it, so moving the mouse to the right
        // raises the target, and the pictures follow to the right.
        emit cursorDrag(m_LastPos.x() - m_CurrentPos.x(), m_LastPos.y() - m_CurrentPos.y());
        emit mousePressed(m_CurrentPos.x(), m_CurrentPos.y());
    }
    m_LastPos = m_CurrentPos;
    QScrollArea::mouseMoveEvent(event);
}

// The button is not checked, so a double click with any of them counts.
void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // No zooming in the middle of a drag. The base class is not called in either case, so the
    // wheel does not scroll the area.
    if (event->buttons() & Qt::LeftButton) return;
    emit wheelZoom(event->angleDelta().y());
}

// Replaces QLabel's own painting: the finished frame covers the whole label, and until the first
// frame exists nothing is painted.
void algorithmviewQLabel::paintEvent(QPaintEvent*)
{
    if (pixmap().isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), pixmap());
}

// ---- The browser

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    // All variants start as gone, so nothing is counted or drawn before setVariantCount.
    m_Values.fill(0.5f);
    m_Grow.fill(0.05f);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->geometry().size() : QSize(1280, 720);
    // The view is twice as wide as high and lower than the screen.
    float f = 0.9f;
    m_iViewWidth = int(float(screenSize.width()) * f);
    m_iViewHeight = int(float(screenSize.width()) * f * 0.5f);
    // On a 1920 by 1080 screen the first try, 1728 by 864, fits. On 3440 by 1440 the height would
    // be 1548, and two steps down give about 2752 by 1376. The limit on f ends the loop on very
    // flat screens.
    while (m_iViewHeight >= screenSize.height() && f > 0.05f) {
        f -= 0.05f;
        m_iViewWidth = int(float(screenSize.width()) * f);
        m_iViewHeight = int(float(screenSize.width()) * f * 0.5f);
    }

    setWindowTitle(tr("Varianten-Browser"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainLayout()->addLayout(column);

    m_pViewArea = new algorithmviewQScrollArea(this);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setCursor(QCursor(QPixmap(QStringLiteral(":/cursor/Cursor_OpenHand.png")), 9, 9));
    // The label is exactly as large as the area and is not scrolled; zoom and position are drawn
    // into the frame instead.
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setMouseTracking(true);
    column->addWidget(m_pViewArea);
    connect(m_pViewArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pViewArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pViewArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pViewArea, &algorithmviewQScrollArea::mousePressed, this, &HDRAlgorithmBrowser::mousePressed);
    connect(m_pViewArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);

    m_pLabel = new algorithmviewQLabel(m_pViewArea);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    // The label covers the area, so both need tracking: otherwise moves without a pressed button
    // would not arrive and hovering would stand still.
    m_pLabel->setMouseTracking(true);
    m_pViewArea->setWidget(m_pLabel);

    auto* row = new QHBoxLayout();
    auto* hint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(hint, 0, Qt::AlignLeft | Qt::AlignBottom);
    const QSize buttonSize = GUI::IsLargeScreen() ? QSize(156, 42) : QSize(106, 34);
    const auto makeButton = [&](const QString& text, const QString& tip, Qt::Alignment align) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(buttonSize);
        b->setToolTip(BrowserToolTip(tip));
        row->addWidget(b, 0, align);
        return b;
    };
    m_pCompressButton = makeButton(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"),
                                   Qt::AlignRight | Qt::AlignBottom);
    m_pResetButton = makeButton(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"),
                                Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = makeButton(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"),
                                Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    column->addLayout(row);
    m_iSelectedVariant = 0;
}

// A null pointer or a bad index changes nothing, so emptying a slot takes a size of 0 together
// with a pointer that is not null.
void HDRAlgorithmBrowser::setVariantImage(const unsigned char* rgb, int index, int width, int height)
{
    if (rgb == nullptr || index < 0 || index >= kMaxVariants) return;
    if (width <= 0 || height <= 0) {
        m_Pictures[index] = QImage();
    } else {
        // The caller's rows are 3 * width bytes apart; copy() gives the browser its own aligned rows.
        m_Pictures[index] = QImage(rgb, width, height, 3 * width, QImage::Format_RGB888).copy();
    }
    // Back to the starting size, so the new picture grows into its cell.
    m_Grow[index] = 0.05f;
}

// Lets the caller write straight into the browser's picture, without the copy setVariantImage
// makes. A slot that already fits is handed out with its old pixels; a new one is uninitialised,
// so the caller has to fill all of it. Rows are padded to 4 bytes: a width of 5 takes 16 bytes
// instead of 15, so step by bytesPerLine. Null means bad arguments or a failed allocation.
QImage* HDRAlgorithmBrowser::variantPicture(int index, int width, int height)
{
    if (index < 0 || index >= kMaxVariants || width <= 0 || height <= 0) return nullptr;
    QImage& picture = m_Pictures[index];
    if (picture.width() != width || picture.height() != height || picture.format() != QImage::Format_RGB888) {
        picture = QImage();  // the old block goes before the new one is taken
        picture = QImage(width, height, QImage::Format_RGB888);
    }
    m_Grow[index] = 0.05f;
    return picture.isNull() ? nullptr : &picture;
}

// Brings all counted variants back to full, also those removed before, and marks the rest as gone.
// The pictures stay as they are.
void HDRAlgorithmBrowser::setVariantCount(int n)
{
    m_iCount = std::clamp(n, 0, kMaxVariants);
    for (int i = 0; i < kMaxVariants; ++i) m_Values[i] = i < m_iCount ? 100.0f : 0.5f;
}

void HDRAlgorithmBrowser::setVariantNames(const QStringList& names) { m_Captions = names; }

// Counts removed variants too until their fade has ended. The threshold must match the one in
// DrawFrame, which gives out one cell per counted variant.
int HDRAlgorithmBrowser::visibleVariantCount() const
{
    int k = 0;
    for (int i = 0; i < m_iCount; ++i)
        if (m_Values[i] > 0.5f) ++k;
    return k;
}

void HDRAlgorithmBrowser::createShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    using Slot = void (HDRAlgorithmBrowser::*)();
    // Paired with kActionKeys by index; a change of order in one list has to be made in the other.
    const Slot handlers[12] = {&HDRAlgorithmBrowser::shortcutZoomIn,   &HDRAlgorithmBrowser::shortcutZoomOut,
                            &HDRAlgorithmBrowser::shortcutMoveLeft, &HDRAlgorithmBrowser::shortcutMoveRight,
                            &HDRAlgorithmBrowser::shortcutMoveUp,   &HDRAlgorithmBrowser::shortcutMoveDown,
                            &HDRAlgorithmBrowser::shortcutToStart,  &HDRAlgorithmBrowser::shortcutToCenter,
                            &HDRAlgorithmBrowser::shortcutSelect,   &HDRAlgorithmBrowser::shortcutDelete,
                            &HDRAlgorithmBrowser::compressClicked,  &HDRAlgorithmBrowser::resetClicked};
    shortcuts->SetGroup(QStringLiteral("HDRAlgorithmBrowser"));
    for (int i = 0; i < 12; ++i) {
        m_Shortcuts[i] = shortcuts->CreateShortcut(this, QLatin1String(kActionKeys[i]), 0);
        if (m_Shortcuts[i] != nullptr) connect(m_Shortcuts[i], &QShortcut::activated, this, handlers[i]);
    }
}

// -2 sets an abort apart from an ordinary close, which leaves -1. It is set before reject() so
// that it stands when the dialog ends.
void HDRAlgorithmBrowser::abort()
{
    m_iResultVariant = -2;
    reject();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    m_iHoveredVariant = -1;
    m_iResultVariant = -1;
    m_pViewArea->m_bRightButton = false;
    // A provisional limit; DrawFrame replaces it as soon as it draws a variant that has a picture.
    m_View.maxZoom = 2.2f;
    m_View.targetZoom = m_View.zoom = 1.0f;
    m_View.targetX = m_View.x = 0.5f;
    m_View.targetY = m_View.y = 0.5f;
    // One frame outside the measurement, so that the cost of first use does not count.
    calcView();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 5; ++i) calcView();
    // Mean milliseconds per frame with half as much again in reserve: 100 ms for the five frames
    // are 20 each, times 1.5 is 30, which picks the 33.33 ms period.
    const double t = double(timer.nsecsElapsed()) / 1.0e6 / 5.0 * 1.5;
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose) std::cout << "Synctime " << t;
    m_View.period = t < 16 ? 16.66f : t < 32 ? 33.33f : t < 49 ? 50.0f : t < 65 ? 66.66f : 100.0f;
    if (verbose) std::cout << " to " << m_View.period << std::endl;
    // The dialog can be shown again without done() in between; the old timer would otherwise keep
    // ticking beside the new one.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    m_pTimer->start(int(m_View.period));
    HDRInfoDialog::showEvent(event);
}

// accept() and reject() end here as well, so no way of closing through them leaves the timer
// drawing for a closed dialog.
void HDRAlgorithmBrowser::done(int result)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(result);
}

void HDRAlgorithmBrowser::calcView()
{
    m_View.Ease();
    const int w = m_iViewWidth, h = m_iViewHeight;
    // The size is multiplied in 64 bits so that it cannot overflow an int. Without a buffer this
    // frame is dropped, the label keeps its last picture and the fades pause.
    auto* scratch = w > 0 && h > 0 ? static_cast<uchar*>(MP_GetBuffer(std::uint64_t(w) * std::uint64_t(h) * 4u)) : nullptr;
    if (scratch != nullptr) {
        // The image merely wraps the buffer and does not free it.
        QImage frame(scratch, w, h, 4 * w, QImage::Format_RGB32);
        if (!frame.isNull()) {
            DrawFrame(frame);
            const QPixmap made = CThreadSafePixmap(frame).m_Pixmap;
            if (!made.isNull()) m_pLabel->setPixmap(made);
        }
    }
    // Compressing makes sense only while a removed variant still holds its cell.
    bool removed = false;
    for (int i = 0; i < m_iCount; ++i) removed |= m_Values[i] >= 25.0f && m_Values[i] < 100.0f;
    m_pCompressButton->setEnabled(removed);
}

// Besides drawing, each call advances the fades and the growth by one step, so the number of calls
// sets their pace.
void HDRAlgorithmBrowser::DrawFrame(QImage& frame)
{
    const int W = frame.width(), H = frame.height();
    frame.fill(BrowserStyleColour("STYLE_BACKGROUND+1", QColor(46, 46, 46)));
    const QColor border = BrowserStyleColour("STYLE_BORDERCOLOR", QColor(46, 46, 46));

    // The first picture present decides for the whole grid; a square one counts as landscape, as
    // does a browser without pictures.
    bool landscape = true;
    for (int i = 0; i < m_iCount; ++i) {
        if (m_Pictures[i].isNull()) continue;
        landscape = m_Pictures[i].width() >= m_Pictures[i].height();
        break;
    }
    // Chosen anew in each frame, so the grid closes up once a compressed variant has faded out.
    const QSize grid = BrowserGrid(visibleVariantCount(), landscape);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    m_View.marginX = 0.5f / float(std::max(1, m_iColumns));
    m_View.marginY = 0.5f / float(std::max(1, m_iRows));

    const GUI::EScreenClass screen = GUI::CurrentScreenClass();
    const float fontDivisor = screen == GUI::eSCREEN_LARGE ? 480.0f : screen == GUI::eSCREEN_MEDIUM ? 320.0f : 240.0f;
    const int shadow = screen == GUI::eSCREEN_LARGE ? 3 : 2;
    // The new hover is known only as the loop goes along, so the comparison below uses the result
    // of the last frame.
    const int previousHover = m_iHoveredVariant;
    const bool comparing = m_pViewArea->m_bRightButton;
    const QPoint mouse = m_pViewArea->m_CurrentPos;
    int hovered = -1;
    QSize lastDrawn(W / std::max(1, m_iColumns) / 2, H / std::max(1, m_iRows) / 2);

    QPainter painter(&frame);
    // Counts occupied cells while j counts variants; variants that are gone are skipped, and the
    // later ones move up.
    int o = 0;
    for (int j = 0; j < m_iCount; ++j) {
        float v = m_Values[j];
        if (v <= 0.5f) continue;
        const int column = o % m_iColumns, row = o / m_iColumns;
        ++o;
        // A removed variant loses a tenth of its distance to 25 per frame (99.999 becomes about
        // 92.5) and settles at a quarter of full opacity. A full one at exactly 100 meets neither
        // condition and keeps its value.
        if (v >= 25.0f && v < 100.0f) v -= (v - 25.0f) * 0.1f;
        if (v < 25.0f) v -= v * 0.1f;
        m_Values[j] = v;
        const float z = m_View.zoom;
        // The view position runs against the grid: the grid point 1 - x lies in the middle of the
        // view. With four columns, x = 0.5 and W = 1600, the first column is centred at 200 for
        // zoom 1 and at -400 for zoom 2.
        const float x = ((((float(column) + 0.5f) / float(m_iColumns)) - (1.0f - m_View.x)) * z + 0.5f) * float(W);
        const float y = ((((float(row) + 0.5f) / float(m_iRows)) - (1.0f - m_View.y)) * z + 0.5f) * float(H);
        const float opacity = v / 100.0f;
        const QImage& picture = m_Pictures[j];
        if (picture.isNull()) {
            // Placeholder of the last drawn size, centred on the cell.
            const QRect r(int(x - lastDrawn.width() * 0.5f), int(y - lastDrawn.height() * 0.5f), lastDrawn.width(),
                          lastDrawn.height());
            painter.setOpacity(0.1);
            painter.fillRect(r, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(border);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            // Skips the hover test too, so a variant without a picture cannot be picked.
            continue;
        }
        const float fit = std::min(float(W / m_iColumns) / float(picture.width()), float(H / m_iRows) / float(picture.height()));
        // The zoom at which one picture pixel covers one view pixel; the clamp below stops the
        // scale there. A picture 2000 wide in a cell 400 wide, limited by its width, has a fit of
        // 0.2 and a limit of about 5.26.
        m_View.maxZoom = 1.0f / fit / 0.95f;
        const float scale = std::clamp(fit * 0.95f * z, 0.0f, 1.0f);
        const float n = float(m_iCount);
        // Later variants grow more slowly, which makes the grid fill in a wave. At 16.66 ms the
        // first one needs 29 frames from 0.05 to 1, the last of 100 about 72.
        m_Grow[j] = std::clamp(m_Grow[j] + std::pow((n - float(j)) / n, 0.2f) * m_View.period * 0.002f, 0.05f, 1.0f);
        const int dw = int(float(picture.width()) * scale * m_Grow[j]);
        const int dh = int(float(picture.height()) * scale * m_Grow[j]);
        lastDrawn = QSize(dw, dh);
        const int left = int(x - dw * 0.5f), top = int(y - dh * 0.5f);
        if (mouse.x() >= left && mouse.x() < int(x + dw * 0.5f) && mouse.y() >= top && mouse.y() < int(y + dh * 0.5f))
            hovered = j;
        // Comes after the fade, growth and hover steps, so variants outside the view keep their
        // state moving.
        if (left + dw < 0 || left > W || top + dh < 0 || top > H) continue;
        const QRect r(left, top, dw, dh);
        // With the right button held, the hovered cell shows the reference's picture and caption,
        // unless it is the reference itself or the reference has no picture.
        const bool showReference = comparing && j == previousHover && m_iSelectedVariant >= 0 &&
                                   m_iSelectedVariant < m_iCount && m_iSelectedVariant != j &&
                                   !m_Pictures[m_iSelectedVariant].isNull();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(opacity);
        painter.drawImage(r, showReference ? m_Pictures[m_iSelectedVariant] : picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (j == m_iSelectedVariant) {
            painter.setOpacity(0.5);
            painter.setPen(QPen(QColor(128, 255, 128), 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(-4, -4, 4, 4));
        }
        // The caption grows with the drawn width up to a limit: 420 pixels add 6 points, 840 and
        // more add 12.
        float base = std::min(12.0f, float(dw) / 70.0f);
        int grey = 255;
        if (j == hovered) {
            painter.setOpacity(0.75);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            base = std::min(14.0f, float(dw) / 70.0f);
            grey = 176;
        }
        const int captionIndex = showReference ? m_iSelectedVariant : j;
        // Fewer captions than variants are allowed; the rest go without text.
        const QString caption = captionIndex < m_Captions.size() ? m_Captions[captionIndex] : QString();
        if (caption.isEmpty()) continue;
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(std::max(1, int(float(W) / fontDivisor + base)));
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        // Centred on the picture but 0.8 of the view wide, so a long caption may run over its
        // neighbours instead of being cut off at the picture's edge.
        const QRectF box(int(x) - 0.4 * W, int(y - dh * 0.45f) - 0.05 * H, 0.8 * W, 0.1 * H);
        painter.setOpacity(opacity);
        painter.setPen(QColor(16, 16, 16));
        painter.drawText(box.translated(shadow, shadow), Qt::AlignCenter, caption);
        painter.setPen(showReference ? QColor(128, 255, 128) : QColor(grey, grey, grey));
        painter.drawText(box, Qt::AlignCenter, caption);
    }
    // Stored after the loop, as the comparison above still needs the old value.
    m_iHoveredVariant = hovered;
}

void HDRAlgorithmBrowser::compressClicked()
{
    // The shortcut calls this slot directly, so the button's state has to be checked here.
    if (!m_pCompressButton->isEnabled()) return;
    bool referenceGone = false;
    for (int i = 0; i < m_iCount; ++i) {
        if (m_Values[i] >= 25.0f && m_Values[i] < 100.0f) {
            m_Values[i] = kCompressed;
            referenceGone |= i == m_iSelectedVariant;
        }
    }
    if (!referenceGone) return;
    // The reference has just been compressed, so the first full variant takes its place; if none
    // is full, the index stays.
    for (int i = 0; i < m_iCount; ++i) {
        if (m_Values[i] >= 100.0f) {
            m_iSelectedVariant = i;
            break;
        }
    }
}

// Brings back compressed variants too. The reference is kept, and the view glides home because
// just its targets are set.
void HDRAlgorithmBrowser::resetClicked()
{
    for (int i = 0; i < m_iCount; ++i) m_Values[i] = 100.0f;
    m_View.targetZoom = 1.0f;
    m_View.targetX = m_View.targetY = 0.5f;
}

void HDRAlgorithmBrowser::exitClicked() { done(QDialog::Rejected); }

void HDRAlgorithmBrowser::doubleClick()
{
    // Takes the hover of the last drawn frame. Away from all pictures that is -1, and the dialog
    // stays open.
    m_iResultVariant = m_iHoveredVariant;
    if (m_iResultVariant >= 0) accept();
}

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::wheelZoom(qint32 delta) { m_View.Wheel(delta); }

void HDRAlgorithmBrowser::cursorDrag(qint32 dx, qint32 dy) { m_View.Drag(dx, dy, m_iViewWidth, m_iViewHeight); }

void HDRAlgorithmBrowser::mouseReferenceReleased(qint32, qint32)
{
    if (m_iHoveredVariant >= 0) m_iSelectedVariant = m_iHoveredVariant;
}

void HDRAlgorithmBrowser::shortcutZoomIn()
{
    // Half of the way from 1 to the largest zoom per press, a quarter above 150 variants: with a
    // limit of 5 that is 2 or 1.
    m_View.targetZoom += (m_View.maxZoom - 1.0f) * (m_iCount <= 150 ? 0.5f : 0.25f);
    m_View.ClampTargets();
}

void HDRAlgorithmBrowser::shortcutZoomOut()
{
    m_View.targetZoom -= (m_View.maxZoom - 1.0f) * (m_iCount <= 150 ? 0.5f : 0.25f);
    m_View.ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    // One column per press. A larger x moves the pictures to the right, which brings what lies
    // further left into view.
    m_View.targetX += 1.0f / float(std::max(1, m_iColumns));
    m_View.ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    m_View.targetX -= 1.0f / float(std::max(1, m_iColumns));
    m_View.ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    // Same sense as sideways: a larger y moves the pictures down and shows the row above.
    m_View.targetY += 1.0f / float(std::max(1, m_iRows));
    m_View.ClampTargets();
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    m_View.targetY -= 1.0f / float(std::max(1, m_iRows));
    m_View.ClampTargets();
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_View.targetZoom = 1.0f;
    m_View.targetX = m_View.targetY = 0.5f;
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_View.targetX = m_View.targetY = 0.5f; }

// Works as a switch: the first press removes the hovered variant, another one brings it back, even
// in the middle of a fade.
void HDRAlgorithmBrowser::shortcutDelete()
{
    const int j = m_iHoveredVariant;
    if (j < 0 || j >= m_iCount) return;
    int full = 0;
    for (int i = 0; i < m_iCount; ++i) full += m_Values[i] >= 100.0f ? 1 : 0;
    // The last full variant cannot be removed, so one is left to serve as the reference after
    // compressing.
    if (full <= 1 && m_Values[j] >= 100.0f) return;
    // The exact comparison holds because full variants are set to 100 and DrawFrame does not alter
    // that value.
    m_Values[j] = m_Values[j] == 100.0f ? kRemoved : 100.0f;
}
