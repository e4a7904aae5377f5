// The main window as a whole: its title, the default arrangement of toolbars and docks, the window state
// kept in "window.ini" from one run to the next, the view toggles that keep actions and docks in step,
// the hidden-interface mode and the application-wide event filter.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSettings>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <iostream>

#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/series.h"
#include "ui/compare/comparedock.h"
#include "ui/docks/dockwidget.h"
#include "ui/exif/exifdock.h"
#include "ui/exposure/exposuredock.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/histogram/histogramdock.h"
#include "ui/about/aboutwindow.h"
#include "ui/batch/batchwindow.h"
#include "ui/benchmark/benchmarkwindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/statistics/statistic.h"
#include "ui/statistics/statisticwindow.h"
#include "ui/timeline/timelinedock.h"
#include "ui/video/sequenceplayer/sequenceplayer.h"
#include "ui/video/videodock.h"
#include "ui/welcome/welcomewindow.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace window_state {

QString& HelpLanguageCode()
{
    static QString code = QStringLiteral("de");
    return code;
}

}  // namespace window_state

void HDRMainWindow::SetHelpLanguageCode(const QString& code) { window_state::HelpLanguageCode() = code; }

QString HDRMainWindow::HelpDocumentPath()
{
    return Program::ProgramFolder() + QStringLiteral("/help/") + QStringLiteral("quorrel") +
           QStringLiteral("help%1_").arg(3, 0, 10) + window_state::HelpLanguageCode() + QStringLiteral(".pdf");
}

// ---- Title

QString HDRMainWindow::windowTitleDocumentPart() const
{
    if (isFilterPluginMode()) return QString();
    if (m_bVideoLoaded && !m_strVideoFilePath.isEmpty()) return QStringLiteral(" - ") + m_strVideoFilePath;
    if (!m_strProjectPath.isEmpty()) {
        const bool unsaved = saveProjectAct != nullptr && saveProjectAct->isEnabled();
        return QStringLiteral(" - ") + (unsaved ? QStringLiteral("*") : QString()) + m_strProjectPath;
    }
    QString part;
    if (m_pExposureSeries != nullptr) {
        if (m_pExposureSeries->Master() != nullptr)
            part = QStringLiteral(" - ") + m_pExposureSeries->Master()->GetFilePath();
        if (m_pExposureSeries->Count() > 1)
            part += QStringLiteral(" (+%1)").arg(m_pExposureSeries->Count() - 1, 0, 10, QLatin1Char(' '));
    }
    return part;
}

void HDRMainWindow::updateWindowTitle()
{
    if (MP_UI_GetBatchMode() != 0) return;
    QString title = Program::ProductName() + QLatin1Char(' ') + Program::EditionName() + QLatin1Char(' ') +
                    QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")") + QStringLiteral(" - ") +
                    Program::ClientVersionText() + m_sCaptionSuffix + windowTitleDocumentPart();
    // Pieces that translate to nothing leave runs of blanks; five halvings fold up to 32 into one.
    for (int i = 0; i < 5; ++i) title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

// ---- Default arrangement

void HDRMainWindow::restoreDefaultWindowState()
{
    restoreDefaultWindowState(desktopScreenGeometry(), desktopAvailableGeometry());
}

void HDRMainWindow::restoreDefaultWindowState(const QRect& screen, const QRect& available)
{
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iWindowsResetted"), 1);
    mainToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, mainToolBar);
    addToolBar(Qt::TopToolBarArea, imageToolBar);
    auto place = [this](QDockWidget* dock, Qt::DockWidgetArea area, bool floating) {
        if (dock == nullptr) return;
        dock->setFloating(false);
        addDockWidget(area, dock);
        if (floating) dock->setFloating(true);
    };
    place(m_pHDROperatorDock, Qt::LeftDockWidgetArea, false);
    place(m_pExposureSeriesDock, Qt::LeftDockWidgetArea, false);
    place(m_pPresetsDockWidget, Qt::LeftDockWidgetArea, false);
    place(m_pPostProcessingDockWidget, Qt::RightDockWidgetArea, false);
    place(m_pExifDock, Qt::LeftDockWidgetArea, true);
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pExifDock->resize(0, 0);
    place(m_pHistogramDock, Qt::LeftDockWidgetArea, true);
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    place(m_pInfoDockWidget, Qt::BottomDockWidgetArea, false);
    {
        const QSignalBlocker blocker(showInfoAct);
        showInfoAct->setChecked(false);
    }
    m_pInfoDockWidget->setVisible(false);
    m_pInfoDockWidget->setFixedSizeMode(m_pExposureSeries != nullptr);
    place(m_pInfoDockWidgetStart, Qt::TopDockWidgetArea, false);
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    const auto sizeAndCentre = [this, &screen, &available] {
        // The window's least size stays within the available screen (a 1366 x 768 screen with a task bar
        // has less than the usual 750 pixels of height), its frame included. Until the window is shown its
        // frame is unknown (frame and geometry agree): room for a title bar and borders is kept then.
        const QSize frameExtra = (frameGeometry().size() - geometry().size()).expandedTo(kFrameAllowance);
        if (available.isValid())
            setMinimumSize(QSize(kLeastWidth, kLeastHeight).boundedTo(available.size() - frameExtra));
        const QSize size = DefaultWindowSize(screen.size());
        if (!size.isEmpty()) resize(size);
        // Centred with its frame; before the first show the frame is not known, so the allowance stands
        // in for it (else the title bar comes on top and the bottom runs off a 768-pixel screen).
        QRect frame = frameGeometry();
        frame.setSize(frame.size().expandedTo(this->size() + frameExtra));
        frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
        if (available.isValid()) {
            frame.moveTop(std::max(frame.top(), available.top()));
            frame.moveLeft(std::max(frame.left(), available.left()));
        }
        move(frame.topLeft());
    };
    sizeAndCentre();

    place(m_pCompareDock, Qt::LeftDockWidgetArea, true);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->RestoreDefaultSize(true);
    place(m_pTimelineDock, Qt::BottomDockWidgetArea, false);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    m_pTimelineDock->adjustFloatingSize(m_pTimelineDock, true);
    tabifyDockWidget(m_pTimelineDock, m_pInfoDockWidget);
    place(m_pVideoDock, Qt::BottomDockWidgetArea, false);
    // The floating docks passed through the dock areas on their way out and grew the window's minimum
    // size meanwhile: with the final arrangement laid out, the window takes its size and centre again.
    if (layout() != nullptr) layout()->activate();
    sizeAndCentre();
    placeFloatingDocks(available);
}

void HDRMainWindow::placeFloatingDocks(const QRect& available)
{
    // The free middle of the window: right of the left dock column, left of the right one, 120 pixels
    // below the window's top (menu and toolbars) and above the bottom docks. The docks at the sides have
    // fixed widths, so the middle is known before the window is laid out.
    const QPoint at = pos();
    int leftWidth = 0;
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_pHDROperatorDock), static_cast<QDockWidget*>(m_pExposureSeriesDock),
                              static_cast<QDockWidget*>(m_pPresetsDockWidget)})
        if (dock != nullptr && !dock->isFloating()) leftWidth = std::max(leftWidth, dock->width());
    const int rightWidth =
        m_pPostProcessingDockWidget != nullptr && !m_pPostProcessingDockWidget->isFloating() ? m_pPostProcessingDockWidget->width() : 0;
    int bottomHeight = 0;
    for (QDockWidget* dock : {static_cast<QDockWidget*>(m_pTimelineDock), static_cast<QDockWidget*>(m_pInfoDockWidget),
                              static_cast<QDockWidget*>(m_pVideoDock)})
        if (dock != nullptr && !dock->isFloating() && !dock->isHidden())
            bottomHeight = std::max({bottomHeight, dock->height(), dock->sizeHint().height()});
    constexpr int kTop = 120;   // below the menu bar and the toolbars
    constexpr int kMargin = 40;  // from the docks at the sides
    const QRect middle(QPoint(at.x() + leftWidth, at.y() + kTop),
                       QPoint(at.x() + width() - rightWidth - 1, at.y() + height() - bottomHeight - 1));

    // Moves a floating dock to its wish, then into the middle as far as it fits (its left and top edges
    // win when it is larger), then into the available screen.
    const auto put = [&](QWidget* dock, QPoint wish) {
        if (dock == nullptr) return;
        const QSize size = dock->frameGeometry().size();
        QRect r(wish, size);
        if (r.right() > middle.right()) r.moveRight(middle.right());
        if (r.bottom() > middle.bottom()) r.moveBottom(middle.bottom());
        if (r.left() < middle.left()) r.moveLeft(middle.left());
        if (r.top() < middle.top()) r.moveTop(middle.top());
        if (available.isValid()) {
            if (r.right() > available.right()) r.moveRight(available.right());
            if (r.bottom() > available.bottom()) r.moveBottom(available.bottom());
            if (r.left() < available.left()) r.moveLeft(available.left());
            if (r.top() < available.top()) r.moveTop(available.top());
        }
        dock->move(r.topLeft());
    };
    // EXIF at the middle's top right, the histogram below it (at the top when the EXIF window is not
    // shown, away from the bottom docks), the compare window at the top left.
    put(m_pExifDock, QPoint(middle.right() + 1 - m_pExifDock->width() - kMargin, middle.top()));
    const int histogramTop = m_pExifDock->isHidden() ? middle.top() : at.y() + m_pExifDock->height() - 1 + 171;
    put(m_pHistogramDock, QPoint(middle.right() + 1 - m_pHistogramDock->width() - kMargin, histogramTop));
    put(m_pCompareDock, QPoint(middle.left() + kMargin, middle.top()));
    separateCompareAndHistogram(available.isValid() ? middle.intersected(available) : middle, available);
}

namespace {
constexpr int kHiddenFrame = 4;
}

void HDRMainWindow::separateCompareAndHistogram(const QRect& middle, const QRect& available)
{
    // Where the middle is wide enough for the compare window and the histogram side by side they were put
    // so. Otherwise the histogram goes below the compare window when the middle is tall enough, else both
    // share the middle's width when neither gets narrower than its least size. On a screen too small for
    // that (1366 x 768: a middle of about 630 x 330 for windows of at least 366 x 366 and 366 x 283) they
    // stand side by side centred on the middle, reaching over the inner edges of the side docks, rather
    // than one over the other's controls.
    QWidget* compare = m_pCompareDock;
    QWidget* histogram = m_pHistogramDock;
    // Hidden ones too: shown later from the menu, they appear where the arrangement put them.
    if (compare == nullptr || histogram == nullptr) return;
    // A hidden window has no frame yet; it gets one when shown, a few pixels a side.
    const auto placed = [](const QWidget* w) {
        return w->isHidden() ? w->frameGeometry().adjusted(-kHiddenFrame, -kHiddenFrame, kHiddenFrame, kHiddenFrame)
                             : w->frameGeometry();
    };
    const QRect c = placed(compare);
    const QRect h = placed(histogram);
    if (!c.intersects(h)) return;
    constexpr int kGap = 8;
    if (c.bottom() + kGap + h.height() <= middle.bottom()) {
        histogram->move(h.left(), c.bottom() + 1 + kGap);
        return;
    }
    // The frame around a floating window's contents, which resize() does not include.
    const QSize frameC = c.size() - compare->size();
    const QSize frameH = h.size() - histogram->size();
    const int halfWidth = (middle.width() - 3 * kGap) / 2;
    if (halfWidth < std::max(compare->minimumSizeHint().width() + frameC.width(),
                             histogram->minimumSizeHint().width() + frameH.width())) {
        const QRect room = available.isValid() ? available : middle;
        const int total = c.width() + kGap + h.width();
        if (total > room.width()) return;
        const int left = std::clamp(middle.left() + (middle.width() - total) / 2, room.left(), room.right() + 1 - total);
        const int top = std::clamp(c.top(), room.top(), std::max(room.top(), room.bottom() + 1 - std::max(c.height(), h.height())));
        compare->move(left, top);
        histogram->move(left + c.width() + kGap, top);
        return;
    }
    compare->resize(std::min(c.width(), halfWidth) - frameC.width(), c.height() - frameC.height());
    histogram->resize(std::min(h.width(), halfWidth) - frameH.width(), h.height() - frameH.height());
    compare->move(middle.left() + kGap, c.top());
    histogram->move(middle.right() + 1 - kGap - histogram->frameGeometry().width(), h.top());
}

QSize HDRMainWindow::DefaultWindowSize(const QSize& screen)
{
    return QSize(int(0.8f * float(screen.width())), int(0.8f * float(screen.height())));
}

// The user's reset also brings the welcome window back at every start; the start-up layout does not.
void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow != nullptr) m_pWelcomeWindow->resetShowAlways();
}

// ---- Window state file

void HDRMainWindow::saveRestoreWindowState(bool save)
{
    const QString path = QDir::homePath() + QStringLiteral("/") + QStringLiteral("Quorrel") + QStringLiteral(" 2 Pro") +
                         QStringLiteral("/window.ini");
    const auto size = [](const QWidget* widget) { return widget->geometry(); };
    if (save) {
        platform::CIniWriter writer(path, platform::EIniWrite::kUpdate);
        QSettings& file = writer.Settings();
        file.setValue(QStringLiteral("window/geometry"), saveGeometry());
        file.setValue(QStringLiteral("window/state"), saveState(0));
        file.setValue(QStringLiteral("presetsdock/width"), size(m_pPresetsDockWidget).width());
        file.setValue(QStringLiteral("presetsdock/height"), size(m_pPresetsDockWidget).height());
        file.setValue(QStringLiteral("infoact/checked"), showInfoAct->isChecked());
        file.setValue(QStringLiteral("infodock/width"), size(m_pInfoDockWidget).width());
        file.setValue(QStringLiteral("infodock/height"), size(m_pInfoDockWidget).height());
        file.setValue(QStringLiteral("exifact/checked"), showExifAct->isChecked());
        file.setValue(QStringLiteral("histogramact/checked"), showHistogramAct->isChecked());
        file.setValue(QStringLiteral("comparewindowact/checked"), compareWindowAct->isChecked());
        file.setValue(QStringLiteral("timelinewindowact/checked"), timelineWindowAct->isChecked());
        writer.CommitSettings();
        return;
    }
    const QSettings file(platform::SettingsReadPath(path), QSettings::IniFormat);
    const auto has = [&file](const char* key) { return file.contains(QLatin1String(key)); };
    const auto checkMark = [&file, &has](const char* key, QAction* action) {
        if (!has(key) || action == nullptr) return;
        const QSignalBlocker blocker(action);
        action->setChecked(file.value(QLatin1String(key)).toBool());
    };
    if (has("window/geometry")) restoreGeometry(file.value(QStringLiteral("window/geometry")).toByteArray());
    if (has("window/state")) restoreState(file.value(QStringLiteral("window/state")).toByteArray(), 0);
    if (has("presetsdock/width") && has("presetsdock/height"))
        m_pPresetsDockWidget->resize(int(file.value(QStringLiteral("presetsdock/width")).toUInt()),
                                     int(file.value(QStringLiteral("presetsdock/height")).toUInt()));
    checkMark("infoact/checked", showInfoAct);
    if (has("infodock/width") && has("infodock/height"))
        m_pInfoDockWidget->resize(int(file.value(QStringLiteral("infodock/width")).toUInt()),
                                  int(file.value(QStringLiteral("infodock/height")).toUInt()));
    checkMark("exifact/checked", showExifAct);
    checkMark("histogramact/checked", showHistogramAct);
    checkMark("histogramact/checked", showHistogramMenuAct);
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    checkMark("comparewindowact/checked", compareWindowAct);
    checkMark("timelinewindowact/checked", timelineWindowAct);
    // Whatever the file said, the mark follows the undo points that exist now.
    syncTimelineAction();
}

// ---- Toggles

void HDRMainWindow::OnCompareWindowAct()
{
    if (m_pCompareDock == nullptr) return;
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible() && m_pHDRStatistic != nullptr)
        m_pHDRStatistic->addValue(QStringLiteral("m_iCompareWindowViewed"), 1);
}

void HDRMainWindow::OnCompareWindowClosed()
{
    const QSignalBlocker blocker(compareWindowAct);
    compareWindowAct->setChecked(false);
}

void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock != nullptr) m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    const QSignalBlocker blocker(timelineWindowAct);
    timelineWindowAct->setChecked(false);
}

void HDRMainWindow::showInfoClicked()
{
    if (m_pInfoDockWidget != nullptr) m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void HDRMainWindow::showFullscreenClicked()
{
    QWidget* bars[10] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
                         m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    mainToolBar,
                         m_pCompareDock,        m_pTimelineDock};
    QAction* actions[7] = {postProcessingAct, showInfoAct,          showExifAct,       showHistogramAct,
                           showHistogramMenuAct, restoreDefaultWindowStateAct, exposureViewAct};
    if (showFullscreenAct->isChecked()) {
        m_HiddenInterfaceGeometry = geometry();
        m_bHiddenInterfaceMaximized = isMaximized();
        if (m_pImagePreview != nullptr) {
            m_iHiddenInterfaceZoom = m_pImagePreview->zoom();
            m_bHiddenInterfaceFit = m_pImagePreview->fitButton()->isChecked();
        }
        showFullScreen();
        if (m_pImagePreview != nullptr && !m_pImagePreview->fitButton()->isChecked()) m_pImagePreview->fitButton()->toggle();
        for (int i = 0; i < 10; ++i) m_HiddenInterfaceBars[i] = bars[i] != nullptr && bars[i]->isVisible();
        for (QWidget* bar : bars)
            if (bar != nullptr) bar->hide();
        for (QAction* action : actions)
            if (action != nullptr) action->setEnabled(false);
    } else {
        setGeometry(m_HiddenInterfaceGeometry);
        if (m_bHiddenInterfaceMaximized)
            showMaximized();
        else
            showNormal();
        // The view comes back at the zoom it had: fitted again when it was fitted, else the same percent.
        if (m_pImagePreview != nullptr) {
            if (m_bHiddenInterfaceFit) {
                m_pImagePreview->fitToScreenAndCheck();
            } else {
                m_pImagePreview->fitButton()->setChecked(false);
                m_pImagePreview->setZoom(m_iHiddenInterfaceZoom);
                m_pImagePreview->resizeLabel(true);
            }
        }
        for (int i = 0; i < 10; ++i)
            if (bars[i] != nullptr) bars[i]->setVisible(m_HiddenInterfaceBars[i]);
        for (QAction* action : actions)
            if (action != nullptr) action->setEnabled(true);
    }
}

bool HDRMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // With tool-tips switched off in the options no widget shows one.
    if (event->type() == QEvent::ToolTip && m_pOptionsWindow != nullptr && !m_pOptionsWindow->toolTipsEnabled())
        return true;
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) != nullptr &&
        qobject_cast<GUI::CComboBox*>(watched) == nullptr) {
        std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        showFullscreenAct != nullptr && showFullscreenAct->isChecked()) {
        showFullscreenAct->setChecked(false);
        showFullscreenClicked();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HDRMainWindow::homepage()
{
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iHomepageOpened"), 1);
    QString address = tr("Homepage URL");
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), tr("HomepageURL NEUTRAL"), Qt::CaseInsensitive);
    std::cout << "Homepage: " << address.toStdString() << std::endl;
    // The address comes from a translation file: only a web address is handed to the browser.
    const QUrl url(address);
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        OpenAddress(url);
}

void HDRMainWindow::help()
{
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iHelpOpened"), 1);
    const QString path = HelpDocumentPath();
    if (MP_UI_GetVerbose() != 0) std::cout << "Öffne: " << path.toStdString() << std::endl;
    if (QFileInfo::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    else
        GUI::Information(this, tr("Hilfe"), tr("Es ist kein Hilfedokument installiert."), tr("Ok"), true, false);
}

// ---- Tool windows of the menus

void HDRMainWindow::countUse(const char* key)
{
    if (m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QString::fromLatin1(key), 1);
}

void HDRMainWindow::runWithPresetPreviewsSettled(const std::function<void()>& run)
{
    // The presets dock's background previews must not render into the engine while the window runs.
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    run();
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRMainWindow::showWelcomeWindow()
{
    // At most once a run, and never after files came from the command line.
    if (m_iWelcomeWindowHandled != 0) return;
    m_iWelcomeWindowHandled = 1;
    if (m_pWelcomeWindow == nullptr) return;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::statisticsWindow()
{
    if (m_pStatisticWindow != nullptr) m_pStatisticWindow->exec();
}

void HDRMainWindow::about()
{
    countUse("m_iAboutOpened");
    if (m_pAboutWindow != nullptr) m_pAboutWindow->exec();
}

QString HDRMainWindow::getOpenCLDeviceVersion() const
{
    // Empty until the runtime found a device.
    return OpenCLManager::instance()->device_opencl_version;
}

void HDRMainWindow::reportUsageEvent(const QString&) {}

void HDRMainWindow::benchmark()
{
    countUse("m_iBenchmarkOpened");
    std::cout << "IsPostProcessingModeActive(): " << (postProcessingAct->isChecked() ? 1 : 0) << std::endl;
    if (m_pBenchmarkWindow == nullptr) return;
    runWithPresetPreviewsSettled([this] { m_pBenchmarkWindow->exec(); });
}

void HDRMainWindow::sequencePlayer()
{
    countUse("m_iSequencePlayerOpened");
    if (m_pSequencePlayer == nullptr) return;
    runWithPresetPreviewsSettled([this] { m_pSequencePlayer->Show(); });
}

// ---- Link settings of the installation

QString HDRMainWindow::LinkSettingsPath() { return Program::ProgramFolder() + QStringLiteral("/settings/link_quorrel.ini"); }

void HDRMainWindow::LoadAllLinkIniInformation(const QString& linkFilePath)
{
    m_sOrderLink.clear();
    m_sCaptionSuffix.clear();
    if (!QFileInfo::exists(linkFilePath)) return;
    const QSettings links(linkFilePath, QSettings::IniFormat);
    m_sOrderLink = links.value(QStringLiteral("orderlink%1").arg(3)).toString();
    const QString caption = links.value(QStringLiteral("captiontext")).toString();
    if (!caption.isEmpty()) m_sCaptionSuffix = QStringLiteral(" - ") + caption;
}
