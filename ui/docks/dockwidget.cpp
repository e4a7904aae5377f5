/*
 * Builds the scrolling frame shared by the side docks and the information dock that displays their
 * help text. Activating a dock fetches its description through the virtual getDescription and
 * passes it to the dock in g_pInfoDockWidget. The information dock sizes its content and browser
 * by hand on each resize, while ApplySizeRules limits the dock itself according to where it is
 * docked. Page mode and fixed-size mode are independent flags, and both are consulted at every
 * show.
 */
#include "ui/docks/dockwidget.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/core/settings/image.h"
#include "gui/kit/screen.h"

HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {
constexpr int kBaseWidth = 282;
constexpr int kQtMax = 16777215;
}  // namespace

int HDRDockWidget::FixedWidthFor(int desktopWidth, int desktopHeight)
{
    switch (GUI::ScreenClassOf(QSize(desktopWidth, desktopHeight))) {
    case GUI::eSCREEN_LARGE: return kBaseWidth + 250;
    case GUI::eSCREEN_MEDIUM: return kBaseWidth + 150;
    default: return kBaseWidth + 80;
    }
}

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(FixedWidthFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));

    m_pContentWidget = new QWidget();
    // Relies on the fixed width set just above, which Qt applies at once: a dock of 532 gets
    // content of 522. The scroll area does not resize its widget by default, so derived docks must
    // size the content themselves.
    m_pContentWidget->setFixedWidth(width() - 10);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    setWidget(m_pScrollArea);
    // The inner layout stays without a parent until a derived dock nests it. Parenting it to the dock
    // itself would make the dock look like a layout to the layout's own update walk, which then writes
    // into the dock's private data.
    m_pInnerLayout = new QVBoxLayout();
    m_pInnerLayout->setContentsMargins(4, 5, 4, 5);
    setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // Nested, the inner layout goes with the content layout; never nested, it is the dock's to delete.
    if (m_pInnerLayout != nullptr && m_pInnerLayout->parent() == nullptr) delete m_pInnerLayout;
}

void HDRDockWidget::setActive(bool active)
{
    if (!active) {
        setWindowTitle(m_strTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
    // Stays empty when the dock has no help text, which blanks the information dock. Deactivating
    // leaves the last text in place.
    QString description;
    getDescription(description);
    if (g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(description);
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser(this);
    m_pContentLayout->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
}

void HDRInfoDockWidget::setInfoText(const QString& html)
{
    m_strInfoText = html;
    m_pTextBrowser->setHtml(html);
}

void HDRInfoDockWidget::setFixedSizeMode(bool on)
{
    m_bFixedSize = on;
    if (on) {
        ApplySizeRules();
    } else {
        // An explicit minimum above zero overrides the minimum size hint of the contents, so the
        // dock can shrink freely.
        setMinimumSize(1, 1);
        setMaximumSize(kQtMax, kQtMax);
    }
}

void HDRInfoDockWidget::CentreAndHideScrollBars()
{
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()}) {
        // Puts the view in the middle of its range, so a page slightly too large is cropped
        // evenly: a maximum of 40 scrolls to 20.
        bar->setValue(bar->maximum() / 2);
        bar->hide();
    }
}

void HDRInfoDockWidget::ApplySizeRules()
{
    if (m_bStartPageMode) CentreAndHideScrollBars();
    // A hidden dock only keeps the flag; showEvent calls this again once the dock is visible.
    if (!m_bFixedSize || !isVisible()) return;
    // Each branch sets the limits of both directions, because those of the previous place persist:
    // a dock moved from the bottom to the left would otherwise keep its fixed height of 188.
    if (isFloating()) {
        setMinimumWidth(kBaseWidth);
        setMaximumWidth(kQtMax);
        setMinimumHeight(200);
        setMaximumHeight(kQtMax);
        return;
    }
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = window != nullptr ? window->dockWidgetArea(this) : Qt::LeftDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(kQtMax);
        setFixedHeight(188);
    } else {
        setFixedWidth(kBaseWidth);
        setMinimumHeight(200);
        setMaximumHeight(kQtMax);
    }
}

void HDRInfoDockWidget::showEvent(QShowEvent* event)
{
    ApplySizeRules();
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    const int h = height();
    if (m_bStartPageMode) {
        // A dock of 400 x 300 gets content of 390 x 290 and a browser of 390 x 292 here, against
        // 390 x 270 and 380 x 270 in the other mode. The floor of 1 keeps sizes positive while the
        // dock is tiny.
        m_pContentWidget->setFixedSize(qMax(1, w - 10), qMax(1, h - 10));
        m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        // Repeated after each resize because the browser recomputes its scroll ranges and may show
        // the bars again.
        CentreAndHideScrollBars();
    } else {
        m_pContentWidget->setFixedSize(qMax(1, w - 10), qMax(1, h - 30));
        m_pTextBrowser->setFixedSize(qMax(1, m_pContentWidget->width() - 10), m_pContentWidget->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
