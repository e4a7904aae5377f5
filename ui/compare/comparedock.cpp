/*
 * Draws two images of equal size into one split view and keeps that view in step with the dock's
 * controls. The button slots change a switch or the split, while the label's mouse handlers move
 * the split line and emit SigUpdate; these paths meet in UpdateView, which fetches the image pair
 * again, has the label render it and then enables or disables controls. The line's state lives in
 * the label's CCompareSplit, the display switches live in the dock. While the update lock is set,
 * UpdateView returns before it asks for the images, so nothing is read from buffers that are being
 * replaced.
 */
#include "ui/compare/comparedock.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <iostream>

#include "engine/core/services/compare.h"
#include "engine/core/services/views.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/style.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "ui/compare/luminancelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/options/optionswindow.h"

namespace {
QColor DockGrey(int kind) { return QColor::fromRgb(QRgb(MP_UI_GetGreyColor(kind))); }

// The key is looked up in the translation context of CCompareDockWidget. The tags make Qt treat
// the tooltip as rich text.
QString DockToolTip(const char* key)
{
    return QStringLiteral("<H4><p>") + CCompareDockWidget::tr(key) + QStringLiteral("</p></H4><p></p>");
}

// Grows only sideways. One at each end of a row keeps the controls between them centred, and the
// layout that receives the item owns it.
QSpacerItem* DockSpacer() { return new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// Indexed by button id, so the order must match the tooltips in the constructor. UpdateIcons
// appends "Flipped" for the swapped sides.
const char* const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
}  // namespace

// The pointers are borrowed, not owned, so the pair must be fetched anew for each refresh and not
// kept.
SCompareSource MainWindowCompareSource()
{
    SCompareSource source;
    if (g_pMainWindow == nullptr) return source;
    source.postProcessing =
        g_pMainWindow->postProcessingAction() != nullptr && g_pMainWindow->postProcessingAction()->isChecked();
    if (source.postProcessing) {
        source.before = g_pMainWindow->seriesImageBuffer(source.beforeWidth, source.beforeHeight);
        source.after = g_pMainWindow->resultImageBuffer(source.afterWidth, source.afterHeight);
    } else {
        source.before = g_pMainWindow->masterImageBuffer(source.beforeWidth, source.beforeHeight);
        source.after = g_pMainWindow->seriesImageBuffer(source.afterWidth, source.afterHeight);
    }
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    // Without an options window the gamma view counts as off.
    source.gammaView = options != nullptr && options->gammaView();
    return source;
}

// ---- The label

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    // Without tracking, Qt sends move events only while a button is down, and the line could not
    // react to hovering.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // The picture is rendered to the label's own size. Ignoring the size hint keeps that pixmap
    // from dictating the layout, so the label can shrink again.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// Fits the image into the label, hands the resulting area to the split, then asks the split for
// its line in relative coordinates and lets the engine draw both sides in one pass.
bool CCompareLabel::Render(const SCompareSource& source, int zoneType, bool flipped, bool grey, float low, float high)
{
    // One fitted area and one line serve both images, so their sizes must match. A default
    // SCompareSource ends here too, because its pointers are null.
    if (source.before == nullptr || source.after == nullptr || source.beforeWidth != source.afterWidth ||
        source.beforeHeight != source.afterHeight || source.beforeWidth <= 0 || source.beforeHeight <= 0)
        return false;
    const int w = contentsRect().width(), h = contentsRect().height();
    if (w <= 0 || h <= 0) return false;
    Helper::SClampedValue3 letterbox;
    float l = 0, t = 0, r = 0, b = 0;
    MP_CalcFitRect(w, h, source.beforeWidth, source.beforeHeight, &l, &t, &r, &b);
    letterbox.Set(l, t, r, b);
    CBoundedRect pixels;
    pixels.SetXRange({0, w});
    pixels.SetYRange({0, h});
    pixels.Maximize();
    m_Split.SetArea(CBoundedRect::FromRelative(pixels, letterbox));

    // The factors are widened before the multiplication, so the pixel count cannot overflow an
    // int.
    m_Buffer.tCreate(std::uint64_t(w) * std::uint64_t(h), Helper::eCP_ON_CREATE);
    uint32_t* picture = m_Buffer.GetData();
    float x1, y1, x2, y2;
    m_Split.RelativeLine(x1, y1, x2, y2);
    // The after image of post-processing is already in display gamma; every other image is linear.
    const int gammaBefore = source.gammaView ? 1 : 0;
    // With gamma view on, post-processing gives 1 for before and 0 for after, and without
    // post-processing both get 1. With gamma view off both are 0.
    const int gammaAfter = source.gammaView && !source.postProcessing ? 1 : 0;
    // This engine call reports failure with 0. The last argument asks for colour, hence the
    // inverted grey switch.
    if (MP_RenderSplitCompare(w, h, picture, source.beforeWidth, source.beforeHeight, source.before, source.after,
                              gammaBefore, gammaAfter, x1, y1, x2, y2, flipped ? 1 : 0, low, high, zoneType,
                              grey ? 0 : 1) == 0)
        return false;
    // The image only wraps m_Buffer, at 4 bytes per pixel with no gap between rows, so the buffer
    // must stay untouched until the pixmap has been made.
    const QImage image(reinterpret_cast<const uchar*>(picture), w, h, 4 * w, QImage::Format_ARGB32);
    const QPixmap made = CThreadSafePixmap(image).m_Pixmap;
    if (made.isNull()) return false;
    setPixmap(made);
    return true;
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        // One call serves hovering and dragging; the second argument tells the split whether any
        // button is down.
        m_Split.MoveTo(event->position().toPoint(), event->buttons() != Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        // Only the left button acts on the split, though a press of any button asks for a redraw.
        if (event->button() == Qt::LeftButton) m_Split.Press(event->position().toPoint());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        if (event->button() == Qt::LeftButton) m_Split.Release(event->position().toPoint());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        m_Split.Leave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

// Paints the finished picture and lays the split line and two nested frames over it. The line is
// not part of the pixmap.
void CCompareLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, pixmap());
    if (!m_Split.IsAreaValid()) return;
    const CBoundedRect& area = m_Split.m_Area;
    // Keeps the line out of the empty margins beside the fitted image.
    painter.setClipRect(Helper::RectOf(area));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine line = m_Split.Line();
    // A 3 pixel stroke under a 1 pixel stroke gives the line a core with an outline. Hovering
    // moves both one grey step on, from 0 and 1 to 1 and 2.
    painter.setPen(QPen(m_Split.m_bHover ? DockGrey(1) : DockGrey(0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(m_Split.m_bHover ? DockGrey(2) : DockGrey(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    // Only a slanted line gains from smoothing; the frames run along the pixel grid and stay sharp
    // without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(DockGrey(0));
    painter.drawRect(QRect(QPoint(area.Left() + 1, area.Top() + 1), QPoint(area.Right() - 2, area.Bottom() - 2)));
    painter.setPen(DockGrey(1));
    painter.drawRect(QRect(QPoint(area.Left(), area.Top()), QPoint(area.Right() - 1, area.Bottom() - 1)));
}

// ---- The dock

int CCompareDockWidget::DockSize(int screenWidth, int screenHeight)
{
    const GUI::EScreenClass screen = GUI::ScreenClassOf(QSize(screenWidth, screenHeight));
    // The results are 532, 432 and 362.
    return 282 + (screen == GUI::eSCREEN_LARGE ? 250 : screen == GUI::eSCREEN_MEDIUM ? 150 : 80);
}

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags)
{
    m_strTitle = tr("Compare Window");
    setWindowTitle(m_strTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    // No child exists yet. Qt holds back the resize event of a hidden widget until it is shown, so
    // resizeEvent does not run here with a null label.
    ApplySize();

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    const int button = screenScaled(26);

    auto* top = new QHBoxLayout();
    top->addItem(DockSpacer());
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    // idPressed also fires for the button that is already checked, so pressing it again puts the
    // line back in the middle.
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    const char* const tips[4] = {"tooltip Compare Window Vertikal", "tooltip Compare Window Horizontal",
                                 "tooltip Compare Window Diagonal1", "tooltip Compare Window Diagonal2"};
    for (int id = 0; id < 4; ++id) {
        auto* b = new GUI::CPushButton(content);
        b->setFixedSize(button, button);
        b->setCheckable(true);
        b->setToolTip(DockToolTip(tips[id]));
        m_pOrientationGroup->addButton(b, id);
        top->addWidget(b, 0, Qt::AlignHCenter);
        m_pOrientationButtons[id] = b;
    }
    top->addSpacing(10);
    m_pFlipButton = new GUI::CPushButton(content);
    m_pFlipButton->setFixedSize(button, button);
    m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip")));
    m_pFlipButton->setCheckable(true);
    m_pFlipButton->setToolTip(DockToolTip("tooltip Compare Window Buffer Flip"));
    // toggled fires for setChecked as well as for clicks, which is why Reset blocks it.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    top->addWidget(m_pFlipButton, 0, Qt::AlignHCenter);
    top->addItem(DockSpacer());
    layout->addLayout(top);

    m_pCompareLabel = new CCompareLabel(content);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    layout->addWidget(m_pCompareLabel);

    auto* bottom = new QHBoxLayout();
    bottom->addItem(DockSpacer());
    m_pLuminanceToggle = new GUI::CPushButton(content);
    m_pLuminanceToggle->setFixedSize(button, button);
    m_pLuminanceToggle->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff")));
    m_pLuminanceToggle->setCheckable(true);
    m_pLuminanceToggle->setToolTip(DockToolTip("tooltip Compare Window Luminance Toggle"));
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    bottom->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    m_pLuminanceModeButton = new GUI::CPushButton(content);
    m_pLuminanceModeButton->setFixedSize(button, button);
    m_pLuminanceModeButton->setToolTip(DockToolTip("tooltip Compare Window Luminance Mode"));
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    bottom->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    m_pLuminanceLabel = new CLuminanceLabel(content);
    m_pLuminanceLabel->setFixedHeight(button - 1);
    m_pLuminanceLabel->setMinimumWidth(button);
    m_pLuminanceLabel->setMaximumWidth(20 * button);
    m_pLuminanceLabel->setToolTip(DockToolTip("tooltip Compare Window Luminance Thresholds"));
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    bottom->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    bottom->addItem(DockSpacer());
    layout->addLayout(bottom);

    setWidget(content);
    content->adjustSize();
    // Must stay last, since it uses the label, the luminance bar and the buttons made above.
    Reset();
}

// Docked, the widget is a fixed square. Floating, that square is only the minimum, and the maximum
// has to be lifted explicitly because setFixedSize had set it as well.
void CCompareDockWidget::ApplySize()
{
    const int size = DockSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    if (isFloating()) {
        setMinimumSize(size, size);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size, size);
    }
}

void CCompareDockWidget::RestoreDefaultSize(bool adjust)
{
    ApplySize();
    if (isFloating() && adjust) adjustSize();
}

// Puts the split, the switches and the buttons back to their defaults without drawing; the picture
// follows with the next UpdateView.
void CCompareDockWidget::Reset()
{
    CCompareSplit& split = m_pCompareLabel->Split();
    split.m_bHover = false;
    split.m_bDragging = false;
    split.m_DragOffset = QPoint();
    split.m_Position.Set(0.0f);
    // Stays empty until Render gets far enough to set the area again.
    split.m_Area.Set(0, 0, 0, 0);
    m_pLuminanceLabel->ResetMarkers();
    {
        const QSignalBlocker block(m_pOrientationButtons[0]);
        m_pOrientationButtons[0]->setChecked(true);
    }
    // Orientations count from 1 while button ids count from 0. It is set by hand because
    // setChecked does not emit idPressed.
    split.m_iOrientation = 1;
    split.m_Position.Set(0.5f);
    {
        // Unblocked, these two would run OnFlipSide and OnLuminanceEnable and redraw a half-reset
        // dock. The matching flags are therefore cleared by hand below.
        const QSignalBlocker blockFlip(m_pFlipButton);
        const QSignalBlocker blockToggle(m_pLuminanceToggle);
        m_pFlipButton->setChecked(false);
        m_pLuminanceToggle->setChecked(false);
    }
    // The update lock goes too, so a lock scope that is still open no longer holds back
    // UpdateView.
    m_bFlipped = m_bLuminanceEnabled = m_bGrey = m_bUpdateLocked = false;
    m_iLuminanceMode = 0;
    UpdateIcons();
}

void CCompareDockWidget::UpdateIcons()
{
    for (int id = 0; id < 4; ++id) {
        // Id 1 gives "CompareHorizontal", or "CompareHorizontalFlipped" with the sides swapped.
        const QString name = QLatin1String(kOrientationIcons[id]) + (m_bFlipped ? QStringLiteral("Flipped") : QString());
        m_pOrientationButtons[id]->setIcon(QIcon::fromTheme(name));
    }
    m_pLuminanceModeButton->setIcon(
        QIcon::fromTheme(QStringLiteral("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1)));
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible()) return false;
    UpdateView();
    return true;
}

// The lock is a flag, not a counter: repeated calls with the same value do nothing, and a single
// unlock ends it.
void CCompareDockWidget::SetUpdateLocked(bool locked, bool refreshNow)
{
    if (locked == m_bUpdateLocked) return;
    m_bUpdateLocked = locked;
    if (!locked && refreshNow && isVisible()) UpdateView();
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (locked ? 1 : 0) << std::endl;
}

void CCompareDockWidget::UpdateView()
{
    if (m_bUpdateLocked) return;
    // 0 means no zone display; modes 0 to 2 become zone types 1 to 3.
    const int zoneType = m_bLuminanceEnabled ? m_iLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    m_pLuminanceLabel->UpdateBar(zoneType);
    // With no source installed an empty pair is passed, which Render rejects.
    m_pCompareLabel->Render(m_Source ? m_Source() : SCompareSource(), zoneType, m_bFlipped, m_bGrey,
                            m_pLuminanceLabel->LowThreshold(), m_pLuminanceLabel->HighThreshold());
    // Read after Render, which is what sets the area.
    const bool valid = m_pCompareLabel->Split().IsAreaValid();
    for (GUI::CPushButton* b : m_pOrientationButtons) b->setEnabled(valid);
    m_pFlipButton->setEnabled(valid);
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
    update();
    m_pCompareLabel->update();
    m_pLuminanceLabel->update();
}

void CCompareDockWidget::OnUpdate() { UpdateView(); }

void CCompareDockWidget::OnOrientationChanged(int id)
{
    // The slot is public, so ids outside the four buttons are ignored. A new orientation starts
    // with the line in the middle.
    if (id >= 0 && id <= 3) {
        CCompareSplit& split = m_pCompareLabel->Split();
        split.m_iOrientation = id + 1;
        split.m_Position.Set(0.5f);
    }
    UpdateView();
}

void CCompareDockWidget::OnFlipSide(bool flipped)
{
    m_bFlipped = flipped;
    // The orientation icons have a variant for swapped sides.
    UpdateIcons();
    UpdateView();
}

void CCompareDockWidget::OnGreyEnable(bool grey)
{
    m_bGrey = grey;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceEnable(bool enabled)
{
    m_bLuminanceEnabled = enabled;
    UpdateView();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Cycles 0, 1, 2 and back to 0.
    m_iLuminanceMode = (m_iLuminanceMode + 1) % 3;
    UpdateIcons();
    UpdateView();
}

// Refresh skips a hidden dock, so the picture may be out of date when the dock appears. The size
// is applied anew because it depends on whether the dock floats.
void CCompareDockWidget::showEvent(QShowEvent* event)
{
    ApplySize();
    UpdateView();
    QDockWidget::showEvent(event);
}

// The picture is made for one exact label size and has to be rendered again for another.
void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    UpdateView();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

CCompareDockUpdateLock::CCompareDockUpdateLock(CCompareDockWidget* dock) : m_pDock(dock)
{
    // If the dock is already locked, m_bLocked stays false and the unlocking is left to whoever
    // locked it.
    if (m_pDock == nullptr || m_pDock->IsUpdateLocked()) return;
    m_pDock->SetUpdateLocked(true, false);
    m_bLocked = true;
}

CCompareDockUpdateLock::~CCompareDockUpdateLock()
{
    // The dock's reset during the scope may have unlocked it already; unlocking again does nothing.
    if (m_bLocked && m_pDock != nullptr) m_pDock->SetUpdateLocked(false, false);
}
