/*
 * Switches the middle of the window between the painting view and two pages that cover it for a
 * while. The open slots prepare their page and then go through OpenPage, which arms Escape, shows
 * the page and sends the signals; the close slot returns to the view. Escape is enabled only while
 * one of the two pages is open, so each change of page has to set both together. A separate small
 * panel carries the window's close button.
 */
#include "ui/painters/sepa_centralcontrols.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "model/painter/painter_buffers.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_colorwheel.h"
#include "ui/painters/sepa_image.h"
#include "ui/painters/sepa_radar.h"
#include "ui/painters/sepa_selector.h"

CSePa_CentralControls::CSePa_CentralControls(CSelectivePainter* window)
    : GUI::CLocalSectionFrame(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack, 0);
    // The order of these three calls fixes the page numbers, because each appends its page to the
    // stack. OpenPage(1), OpenPage(2) and setCurrentIndex(0) rely on it.
    InitImagePage();
    InitSelector();
    InitColorWheel();
    m_pCloseShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // Works wherever the keyboard focus is inside the window, not just on the open page.
    m_pCloseShortcut->setContext(Qt::WindowShortcut);
    // While the view shows, the disabled shortcut does not take the Escape key, which then goes
    // the normal way through the window.
    m_pCloseShortcut->setEnabled(false);
    connect(m_pCloseShortcut, &QShortcut::activated, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::InitImagePage()
{
    m_pViewPage = new QWidget(this);
    m_pViewPage->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(m_pViewPage);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pView = new CSePa_Image(m_pWindow, m_pViewPage);
    layout->addWidget(m_pView);
    m_pStack->addWidget(m_pViewPage);
}

void CSePa_CentralControls::InitSelector()
{
    m_pSelector = new CSePa_Selector(this);
    m_pStack->addWidget(m_pSelector);
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::InitColorWheel()
{
    m_pColorWheel = new CSePa_ColorWheel(this);
    m_pStack->addWidget(m_pColorWheel);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

int CSePa_CentralControls::CurrentPage() const { return m_pStack->currentIndex(); }

// Null for an index outside 0..2, as the stack has no widget there.
QWidget* CSePa_CentralControls::Page(int index) const { return m_pStack->widget(index); }

void CSePa_CentralControls::OpenPage(int page)
{
    m_pCloseShortcut->setEnabled(true);
    // Opening one page over the other simply replaces it. No earlier page is remembered; closing
    // leads to the view in either case.
    m_pStack->setCurrentIndex(page);
    Q_EMIT SigStopPainting();
    // Zero sets none of the update bits: the signal tells that the page changed without naming
    // anything to rebuild.
    Q_EMIT SigUpdate(0);
}

void CSePa_CentralControls::OnOpenSelector(int textureIndex)
{
    // Selection and thumbnails are brought up to date before the page shows, so it does not appear
    // with its former state.
    m_pSelector->SetSelectedTextureIndex(textureIndex);
    m_pSelector->UpdateThumbnails();
    OpenPage(1);
}

void CSePa_CentralControls::OnOpenColorWheel(int colorId, QColor color)
{
    m_pColorWheel->SetColorId(colorId);
    m_pColorWheel->SetCurrentColor(color);
    OpenPage(2);
}

// Leaves the stack and Escape alone: a selector that is open stays open.
void CSePa_CentralControls::OnResetSelector()
{
    SePa_Trace(QStringLiteral("CSePa_CentralControls::OnResetSelector()"));
    m_pSelector->HideThumbnailButtons();
}

// Reached by Escape and by the SigClose of both pages. Calling it with the view already showing
// changes no page but still sends an update.
void CSePa_CentralControls::OnCloseCentralControls()
{
    m_pCloseShortcut->setEnabled(false);
    m_pStack->setCurrentIndex(0);
    Q_EMIT SigUpdate(0);
}

// Unlike the close slot this sends no SigUpdate, so listeners do not hear of the change of page
// from here.
void CSePa_CentralControls::Clear()
{
    m_pCloseShortcut->setEnabled(false);
    m_pStack->setCurrentIndex(0);
    m_pView->ReleaseDisplay();
    m_pView->Reset();
}

// ---- Page controls

CSePa_PageControls::CSePa_PageControls(CSelectivePainter* window) : CSePa_ControlBase(window, window)
{
    setFixedWidth(CSePa_MainControls::ScreenClassWidth() + 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_pClose = new GUI::CPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(CSePa_MainControls::GetPanelInnerWidth(), screenScaled(34));
    m_pClose->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    // The click goes straight to the window's slot; this panel has no signal of its own for it.
    connect(m_pClose, &QPushButton::clicked, window, &CSelectivePainter::OnClose);
}
