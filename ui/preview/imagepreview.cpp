/*
 * Shows the current picture in a scroll area with zoom, panning and a status bar, and holds the
 * buttons for the render modes. The slider is where the zoom is kept: handlers change its value
 * and then call resizeLabel, which sizes the label from the pixmap and that zoom and places the
 * scroll bars. The checked state of the fit button decides whether a resized area fits the picture
 * again. Wheel, drag and pointer signals come from the scroll area and the label; pointer
 * positions also move the radar of the postprocessing dock.
 */
#include "ui/preview/imagepreview.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "gui/kit/buttons.h"
#include "gui/kit/cursors.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/exposure.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/docks/richtooltip.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/preview/previewlabel.h"

// Both pointers are set by the constructor and refer to the view built last; they are null before
// the first view and after that view is destroyed.
HDRImagePreview* g_pImagePreview = nullptr;
_QPreviewLabel* g_pPreviewLabel = nullptr;

namespace {

// Largest zoom in percent for the screen class.
int MaximumZoom()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 2000;
    case GUI::eSCREEN_MEDIUM: return 1500;
    default: return 1000;
    }
}

int ButtonSide()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 52;
    case GUI::eSCREEN_MEDIUM: return 44;
    default: return 40;
    }
}

// One of these stands at each end of the tool bar; both expand, share the free width and so keep
// the controls centred between them.
QWidget* TransparentSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}

// The size S the pixmap positions of the current series refer to: preview size in preview mode, else full.
bool SeriesViewSize(int& width, int& height)
{
    // Callers divide by both sizes, so they must not go on when this returns false, which it does
    // without a series or when either size is not positive.
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr) return false;
    width = PreviewMode() ? series->m_iPreviewWidth : series->m_iWidth;
    height = PreviewMode() ? series->m_iPreviewHeight : series->m_iHeight;
    return width > 0 && height > 0;
}

}  // namespace

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar, bool rowWithToolBar) : QWidget(parent)
{
    g_pImagePreview = this;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    QHBoxLayout* row = nullptr;
    // row stays null when a tool bar takes the controls and no extra row is asked for. The group
    // lambda below uses it only without a tool bar, where it has been created.
    if (toolBar == nullptr || rowWithToolBar) {
        row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(15);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addLayout(row);
    }

    m_pPreviewMode = makeButton("PreviewMode", "Vorschaumodus an/aus", true);
    // The starting states are set before the connects below, so building the view emits no mode
    // change to the main window.
    m_pPreviewMode->setChecked(PreviewMode());
    m_pRealtimeMode = makeButton("RealtimeMode", "Echtzeitberechnung an/aus", true);
    m_pRealtimeMode->setChecked(RealTimeMode());
    m_pRefresh = makeButton("RealtimeModeRefresh", "neu berechnen", false);
    m_pRefresh->setEnabled(!RealTimeMode());
    m_pDisplayQuality = makeButton("DisplayQuality", "Tooltip DisplayQuality", true);
    m_pDisplayQuality->setChecked(true);
    MP_UI_SetDisplayQuality(1);
    m_pZoom1to1 = makeButton("Zoom1to1", "Originalgröße", false);
    m_pZoomFit = makeButton("ZoomFit2Screen", "passende Größe", true);

    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5,
                                  MaximumZoom(), 5, 1, true, QString(), false);
    m_pZoomSlider->m_bResetOnDoubleClick = false;
    m_pZoomSlider->setDefault(100);
    m_pZoomSlider->setValueSilent(100);
    m_pZoomSlider->setFixedWidth(GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE ? 300 : 220);

    // The main window's slot runs first (it renders in the new mode), then the view's own.
    connect(m_pPreviewMode, &QPushButton::toggled, this, [this](bool on) {
        emit previewModeToggled(on);
        ownPreviewModeToggled(on);
    });
    connect(m_pRealtimeMode, &QPushButton::toggled, this, [this](bool on) {
        emit realTimeModeToggled(on);
        ownRealTimeModeToggled(on);
    });
    connect(m_pRefresh, &QPushButton::clicked, this, &HDRImagePreview::refreshClicked);
    connect(m_pDisplayQuality, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    connect(m_pZoom1to1, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    // Connected to clicked, so a setChecked on the fit button only records the state and does not
    // itself change the zoom.
    connect(m_pZoomFit, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

    if (toolBar != nullptr) {
        toolBar->addWidget(TransparentSpacer(toolBar));
        // The returned action is kept because QToolBar shows and hides an added widget through its
        // action; hidePreviewModeButton and resetControls rely on it.
        m_pPreviewModeAction = toolBar->addWidget(m_pPreviewMode);
        toolBar->addWidget(m_pRealtimeMode);
        toolBar->addWidget(m_pRefresh);
        toolBar->addSeparator();
        m_pDisplayQualityAction = toolBar->addWidget(m_pDisplayQuality);
        toolBar->addSeparator();
        toolBar->addSeparator();
        toolBar->addWidget(m_pZoom1to1);
        toolBar->addWidget(m_pZoomSlider);
        toolBar->addWidget(m_pZoomFit);
        toolBar->addWidget(TransparentSpacer(toolBar));
    } else {
        auto group = [row, this](std::initializer_list<QWidget*> widgets) {
            auto* box = new QWidget(this);
            auto* boxLayout = new QHBoxLayout(box);
            boxLayout->setContentsMargins(0, 0, 0, 0);
            boxLayout->setSpacing(2);
            boxLayout->setAlignment(Qt::AlignLeft);
            for (QWidget* w : widgets) boxLayout->addWidget(w);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            row->addWidget(box);
            return box;
        };
        group({m_pPreviewMode, m_pRealtimeMode, m_pRefresh});
        group({m_pDisplayQuality});
        // The leading dot in the selector limits the rule to plain QWidget objects, so the buttons
        // and the slider inside the box keep their own backgrounds.
        group({m_pZoom1to1, m_pZoomSlider, m_pZoomFit})
            ->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    }
    updateModeIcons();

    auto* areaRow = new QHBoxLayout();
    areaRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(areaRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_CursorOpenHand);
    // Hidden bars still have ranges and values, and these are what panning, zooming and
    // saveViewState work with.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    areaRow->addWidget(m_pScrollArea);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::drawQuit, this, &HDRImagePreview::drawQuit);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    m_pLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pLabel);
    // The pixmap is stretched to the label's size, so zooming only resizes the label and never
    // rescales m_Pixmap.
    m_pLabel->setScaledContents(true);
    g_pPreviewLabel = m_pLabel;
    connect(m_pLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);

    buildStatusBar();
    layout->addWidget(m_pStatusBar);
    connect(m_pLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
    updateFrameColor(false);
}

HDRImagePreview::~HDRImagePreview()
{
    // Compared first, so that destroying an older view does not clear the pointers of one built
    // after it.
    if (g_pImagePreview == this) g_pImagePreview = nullptr;
    if (g_pPreviewLabel == m_pLabel) g_pPreviewLabel = nullptr;
}

GUI::CPushButton* HDRImagePreview::makeButton(const char* icon, const char* tooltip, bool checkable)
{
    auto* button = new GUI::CPushButton(this);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(RichToolTip(tr(tooltip)));
    const int side = ButtonSide();
    button->setFixedSize(side, side);
    // The icon leaves 4 pixels free on each side: a 40 pixel button carries a 32 pixel icon.
    button->setIconSize(QSize(side - 8, side - 8));
    button->setCheckable(checkable);
    button->setObjectName(QString::fromLatin1(icon));
    return button;
}

void HDRImagePreview::buildStatusBar()
{
    m_pStatusBar = new QWidget(this);
    auto* bar = new QHBoxLayout(m_pStatusBar);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* right = new QHBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addLayout(left);
    bar->addLayout(right);

    auto* spacer = new QLabel(m_pStatusBar);
    spacer->setFixedWidth(4);
    left->addWidget(spacer);
    // All labels exist before any is configured, as the loops below index them by name. The order
    // inside those loops is the order on screen.
    for (int i = 0; i < eLABELS; ++i) m_pStatus[i] = new QLabel(m_pStatusBar);
    for (EStatusLabel which : {eFILE, eSHOOTING}) {
        m_pStatus[which]->setMinimumWidth(20);
        m_pStatus[which]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        left->addWidget(m_pStatus[which]);
    }
    m_pStatus[eCAPTION]->setMinimumWidth(20);
    m_pStatus[eCOORDINATES]->setMinimumWidth(70);
    const int cell = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE ? 30 : 20;
    for (EStatusLabel which : {eRED, eGREEN, eBLUE, eSWATCH}) m_pStatus[which]->setFixedSize(cell, cell);
    m_pStatus[eRED]->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pStatus[eGREEN]->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pStatus[eBLUE]->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    for (EStatusLabel which : {eCAPTION, eCOORDINATES, eRED, eGREEN, eBLUE, eSWATCH}) {
        m_pStatus[which]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->addWidget(m_pStatus[which]);
    }
}

// ---- Showing pictures

void HDRImagePreview::setPreviewPixmap(const QPixmap& pixmap)
{
    // Size and scroll positions are taken before anything changes, because resizeLabel(false)
    // centres the bars. If the label ends up at the same size, as when a picture is rendered
    // again, the old positions are put back and the view does not jump; at a different size the
    // picture stays centred.
    const QSize labelBefore = m_pLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    m_Pixmap = pixmap;
    m_iPixmapWidth = pixmap.width();
    m_iPixmapHeight = pixmap.height();
    m_pLabel->setPixmap(pixmap);
    // The frame colour is copied before updateFrameColor, which builds the style sheet from
    // m_FrameColor.
    std::copy(IExposure::s_BorderColor, IExposure::s_BorderColor + 3, m_FrameColor);
    updateFrameColor(m_bAmbient);
    // Works from m_iPixmapWidth and m_iPixmapHeight, so both must already hold the new picture's
    // size.
    resizeLabel(false);
    if (m_pLabel->size() == labelBefore) {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    // A newly set picture counts as no histogram view, so the next fitToScreenOnChange(true) fits
    // again.
    m_bHistogramView = false;
    ++m_iPixmapUpdates;
}

void HDRImagePreview::clearPreview()
{
    m_pLabel->clear();
    m_Pixmap = QPixmap();
    m_pLabel->resize(m_pLabel->sizeHint());
    m_pZoomSlider->resetToDefault();
    m_pZoomFit->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    // Both pictures belong to the main window; without it the view keeps what it shows.
    if (g_pMainWindow == nullptr) return;
    setPreviewPixmap(bSource ? g_pMainWindow->originalPixmap() : g_pMainWindow->resultPixmap());
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    QString sheet;
    if (bAmbient)
        sheet = QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                    .arg(m_FrameColor[0])
                    .arg(m_FrameColor[1])
                    .arg(m_FrameColor[2]);
    else
        sheet = QStringLiteral(
            "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(sheet));
    // Remembered so that setPreviewPixmap can rebuild the sheet in the same mode with the new
    // picture's colour.
    m_bAmbient = bAmbient;
}

void HDRImagePreview::updateDisplayQuality()
{
    MP_UI_SetDisplayQuality(m_pDisplayQuality->isChecked() ? 1 : 0);
    // The engine setting has to be changed first, since repaint draws at once.
    m_pLabel->repaint();
}

// ---- Zoom and panning

int HDRImagePreview::zoom() const { return m_pZoomSlider->value(); }

void HDRImagePreview::setZoom(int percent)
{
    // A zoom chosen by its percentage no longer fits the picture to the window: a view lent and given
    // back comes back at that percentage, not fitted again.
    m_pZoomFit->setChecked(false);
    setZoomValue(percent);
}

void HDRImagePreview::setZoomValue(int percent)
{
    // Out-of-range requests end at the slider's limits, so callers may pass 0 or less. The fit
    // button is left alone and the label is not resized here; callers follow with resizeLabel.
    m_pZoomSlider->setValueSilent(std::clamp(percent, m_pZoomSlider->minimum(), m_pZoomSlider->maximum()));
}

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* hBar = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vBar = m_pScrollArea->verticalScrollBar();
    // A bar without range has no position to keep, so it counts as centred, as do both bars when
    // the position is not to be kept. With a bar at 300 of 600 the share is 0.5, and if its range
    // grows to 1400 it moves to 700.
    float relX = 0.5f, relY = 0.5f;
    if (bKeepScrollBarPos) {
        if (hBar->maximum() > 0) relX = float(hBar->value()) / float(hBar->maximum());
        if (vBar->maximum() > 0) relY = float(vBar->value()) / float(vBar->maximum());
    }
    // W x Z / 100 in single precision: 4000 x 19 / 100 is exactly 760.
    const float z = float(zoom());
    m_pLabel->resize(int(float(m_iPixmapWidth) * z / 100.0f), int(float(m_iPixmapHeight) * z / 100.0f));
    // The maximum is read again after the resize, because QScrollArea derives the range from the
    // label's size; the old maximum would misplace the view.
    hBar->setValue(int(float(hBar->maximum()) * relX));
    vBar->setValue(int(float(vBar->maximum()) * relY));
}

void HDRImagePreview::zoomInClicked()
{
    // Integer division drops to the multiple of 25 below before adding a step: 110 goes to 125,
    // and 125 goes to 150.
    setZoom(zoom() / 25 * 25 + 25);
    m_pZoomFit->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int z = zoom();
    // Off the grid this goes down to the next multiple, 110 to 100; on the grid it takes a full
    // step, 100 to 75. From 25 the result is 0, which setZoomValue raises to the slider's minimum.
    setZoom(z % 25 == 0 ? z - 25 : z / 25 * 25);
    m_pZoomFit->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    // The default was set to 100 in the constructor, so this shows one picture pixel per label
    // pixel.
    m_pZoomSlider->resetToDefault();
    m_pZoomFit->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    // The picture and area heights are divisors below, so an empty picture or area leaves the zoom
    // alone.
    if (m_iPixmapWidth <= 0 || m_iPixmapHeight <= 0) return;
    const float areaW = float(m_pScrollArea->width());
    const float areaH = float(m_pScrollArea->height());
    if (areaW <= 0.0f || areaH <= 0.0f) return;
    // One percent margin: the scale is taken times 99, not 100.
    const float scale = areaW / areaH >= float(m_iPixmapWidth) / float(m_iPixmapHeight)
                            ? areaH / float(m_iPixmapHeight)
                            : areaW / float(m_iPixmapWidth);
    // The side that runs out first sets the scale. A 4000 x 3000 picture in a 1000 x 600 area is
    // limited by height: 600 / 3000 = 0.2, times 99 is 19.8, cut to 19 percent, so the label
    // becomes 760 x 570. setZoomValue is used instead of setZoom, which would uncheck the fit
    // button and stop later resizes from fitting again.
    setZoomValue(int(scale * 99.0f));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    // Only a view in fit mode follows the window's size; a zoom chosen by hand survives the
    // resize.
    if (m_pZoomFit->isChecked()) fitToScreenClicked();
}

void HDRImagePreview::fitToScreenAndCheck()
{
    fitToScreenClicked();
    // setChecked emits no clicked, so the fit is not run a second time; the mark makes later
    // resizes fit again.
    m_pZoomFit->setChecked(true);
}

void HDRImagePreview::fitToScreenOnChange(bool shown)
{
    // Fits only on entering or leaving the histogram view, so repeated calls with the same value
    // keep a zoom the user has set meanwhile.
    if (shown != m_bHistogramView) fitToScreenClicked();
    m_bHistogramView = shown;
}

void HDRImagePreview::sliderValueUpdated()
{
    // Moving the slider is a choice of percentage, so the fit mode ends.
    m_pZoomFit->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    // Wheel deltas come in units of 120 per notch, but only the sign is used below: one event is
    // one zoom step, however large its delta.
    const float notches = float(iDelta) / 120.0f;
    const int z = zoom();
    int next = z;
    if (notches < 0.0f) {
        next = int(float(z) * 0.9090909f);
        if (next == z) --next;
    } else if (notches > 0.0f) {
        // At 100 this gives 110. At small values the cut to int would swallow the step: 5 * 1.101
        // is 5.505 and falls back to 5, so the value is raised to 6 by hand.
        next = int(float(z) * 1.101f);
        if (next == z) ++next;
    }
    setZoom(next);
    m_pZoomFit->setChecked(false);
    resizeLabel(true);
    // The radar is moved to the pointer as well, since a wheel turn need not come with a mouse
    // move.
    moveRadar(iPos);
}

void HDRImagePreview::moveRadar(const QPoint& pos)
{
    if (g_pMainWindow == nullptr || g_pMainWindow->postProcessingDock() == nullptr) return;
    int width = 0, height = 0;
    if (!SeriesViewSize(width, height)) return;
    // The half pixel aims at the pixel's centre: x = 0 in a view 800 wide gives 0.5 / 800 =
    // 0.000625 rather than 0.
    g_pMainWindow->postProcessingDock()->updateRadar((float(pos.x()) + 0.5f) / float(width),
                                                     (float(pos.y()) + 0.5f) / float(height));
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    // One pixel of pointer movement moves a bar by one unit from where it stood at the press; the bars
    // clamp to their ranges, and a bar without range stays at 0.
    QScrollBar* hBar = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vBar = m_pScrollArea->verticalScrollBar();
    // The start is unsigned and the delta signed, so both are widened before adding. A start of 30
    // and a delta of -50 give -20, which the bar clamps to its minimum, instead of wrapping to a
    // huge number.
    if (hBar->maximum() > 0) hBar->setValue(int(int64_t(iDeltaX) + int64_t(uiScrollStartX)));
    if (vBar->maximum() > 0) vBar->setValue(int(int64_t(iDeltaY) + int64_t(uiScrollStartY)));
}

void HDRImagePreview::doubleClick()
{
    // click() is used rather than calling the slots, so the checkable fit button switches its
    // state as well. Actual size clears that state, which makes the next double click fit again.
    if (m_pZoomFit->isChecked())
        m_pZoom1to1->click();
    else
        m_pZoomFit->click();
}

// ---- View state for borrowing windows

void HDRImagePreview::saveViewState()
{
    // There is one set of saved values, so a second save before the restore overwrites the first.
    // Zoom is kept relative to the slider, scroll positions in the bars' own units.
    m_fSavedZoom = m_pZoomSlider->valueRel();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
    m_bSavedFit = m_pZoomFit->isChecked();
}

void HDRImagePreview::restoreViewState()
{
    // Zoom comes first, then the label's size, then the bars: their ranges follow from the label,
    // and positions set earlier would be clamped to the borrower's ranges.
    m_pZoomSlider->setValueRel(m_fSavedZoom);
    m_pZoomFit->setChecked(false);
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
    // A view lent while it fitted the picture to the window fits again, to the picture it shows now: a
    // borrower that rendered at another size meanwhile would otherwise leave the fit's percentage on a
    // picture of a different size, or the 100 % of its own render.
    if (m_bSavedFit) fitToScreenAndCheck();
}

// ---- Render controls

void HDRImagePreview::ownPreviewModeToggled(bool enabled)
{
    // Preview mode brings real-time calculation with it; if that was off, this emits toggled and
    // so runs the real-time handlers too. Leaving preview mode does not switch real-time off.
    if (enabled) m_pRealtimeMode->setChecked(true);
    updateModeIcons();
}

void HDRImagePreview::ownRealTimeModeToggled(bool)
{
    // Disabled whichever way the switch went; a later setRefreshEnabled(true) can turn the button
    // on again.
    m_pRefresh->setEnabled(false);
    updateModeIcons();
}

// Goes through the button, so the toggled signal reaches the main window exactly as for a user's
// click.
void HDRImagePreview::realTimeModeClicked() { m_pRealtimeMode->click(); }

void HDRImagePreview::updateModeIcons()
{
    // The icons follow the buttons' states rather than the model's, so this has to run after each
    // state change.
    m_pPreviewMode->setIcon(QIcon::fromTheme(m_pPreviewMode->isChecked() ? QStringLiteral("PreviewMode")
                                                                          : QStringLiteral("PreviewMode_off")));
    m_pRealtimeMode->setIcon(QIcon::fromTheme(m_pRealtimeMode->isChecked() ? QStringLiteral("RealtimeMode")
                                                                           : QStringLiteral("RealtimeMode_off")));
}

void HDRImagePreview::setRefreshEnabled(bool changed)
{
    // The change is recorded even when the lock below keeps the button as it is.
    if (changed && g_pMainWindow != nullptr) g_pMainWindow->recordImageChange();
    // The lock holds back a single update: it is cleared right after, so the next call sets the
    // button again.
    if (!m_bRefreshLock) m_pRefresh->setEnabled(changed);
    m_bRefreshLock = false;
}

bool HDRImagePreview::isRefreshEnabled() const { return m_pRefresh->isEnabled(); }

void HDRImagePreview::hidePreviewModeButton()
{
    m_pPreviewMode->hide();
    // The action exists only when the controls sit in a tool bar; in the view's own row hiding the
    // button is enough.
    if (m_pPreviewModeAction != nullptr) m_pPreviewModeAction->setVisible(false);
}

void HDRImagePreview::resetControls()
{
    m_pPreviewMode->show();
    if (m_pPreviewModeAction != nullptr) m_pPreviewModeAction->setVisible(true);
    // The order matters. Checking preview mode may switch real-time on through
    // ownPreviewModeToggled, so the real-time button is set from the model afterwards. Either
    // toggle can disable refresh, so that button comes last.
    m_pPreviewMode->setChecked(PreviewMode());
    m_pRealtimeMode->setChecked(RealTimeMode());
    m_pRefresh->setEnabled(!RealTimeMode());
    m_pZoomFit->setChecked(false);
    m_pDisplayQuality->setChecked(true);
    m_pDisplayQuality->show();
    if (m_pDisplayQualityAction != nullptr) m_pDisplayQualityAction->setVisible(true);
    // setChecked does not emit clicked, so updateDisplayQuality has not run and the engine is told
    // here.
    MP_UI_SetDisplayQuality(m_pDisplayQuality->isChecked() ? 1 : 0);
    updateModeIcons();
}

// ---- Status bar

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr) return;
    const int fullW = series->m_iWidth, fullH = series->m_iHeight;
    const CExposure* master = series->Master();
    QString file = g_pMainWindow != nullptr ? g_pMainWindow->videoFilePath() : QString();
    // An open video's path takes precedence; the path of the series' master picture is used only
    // when there is none.
    if (file.isEmpty() && master != nullptr) file = master->GetFilePath();
    // The pixel count is taken as an unsigned 32-bit product, the megapixels in single precision.
    const float megapixels = float(uint32_t(fullW) * uint32_t(fullH)) / 1000000.0f;
    // Two decimals in the user's locale: 6000 x 4000 pixels show as 24.00 in English and 24,00 in
    // German.
    m_pStatus[eFILE]->setText(file + QStringLiteral(" - %1x%2 ").arg(fullW).arg(fullH) + tr("Pixel") +
                              QStringLiteral(" (%1 ").arg(QLocale().toString(double(megapixels), 'f', 2)) + tr("Abkürzung Megapixel") +
                              QStringLiteral(")"));
    QString shooting;
    if (master != nullptr) {
        // A negative value is left out, while 0 is still shown.
        if (master->m_iISO >= 0) shooting += QStringLiteral(" - ") + tr("ISO %1").arg(master->m_iISO);
        if (!master->GetModel().isEmpty()) shooting += QStringLiteral(" - ") + master->GetModel();
    }
    m_pStatus[eSHOOTING]->setText(shooting);
    m_pStatus[eCAPTION]->setText(tr("Position"));
    int sw = 0, sh = 0;
    if (SeriesViewSize(sw, sh)) {
        // Always full-image pixels, whatever picture size the view shows.
        const float reduction = float(MP_UI_GetPreviewReduction());
        // The pointer's pixel centre is scaled from the view's size to the full picture. With a
        // reduction of 1, a picture 4000 wide seen at 1000 and x = 250, this gives 4000 * 250.5 /
        // 1000 = 1002.
        const int x = int(reduction * (float(fullW) * (float(pos.x()) + 0.5f) / float(sw)));
        const int y = int(reduction * (float(fullH) * (float(pos.y()) + 0.5f) / float(sh)));
        m_pStatus[eCOORDINATES]->setText(QStringLiteral("(%1,%2)").arg(x).arg(y) + QStringLiteral(" -"));
    }
    m_pStatus[eRED]->setText(QStringLiteral("%1").arg(qRed(rgb)));
    m_pStatus[eGREEN]->setText(QStringLiteral("%1").arg(qGreen(rgb)));
    m_pStatus[eBLUE]->setText(QStringLiteral("%1").arg(qBlue(rgb)));
    // The swatch has no text; the pixel's colour is its background, set through the sheet.
    m_pStatus[eSWATCH]->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    moveRadar(pos);
}

void HDRImagePreview::clearStatusBar()
{
    // Texts are emptied here, but the swatch shows its colour through its style sheet, so that is
    // cleared separately. The radar stays at its last position.
    for (EStatusLabel which : {eFILE, eSHOOTING, eCAPTION, eCOORDINATES, eRED, eGREEN, eBLUE})
        m_pStatus[which]->setText(QString());
    m_pStatus[eSWATCH]->setStyleSheet(QString());
}
