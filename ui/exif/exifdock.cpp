/*
 * Shows the EXIF tables of one exposure, each group in a collapsible section with its own browser.
 * Given a series, the dock takes the master exposure, fills or hides the sections and calls
 * resizeContent, which derives the section heights from the row counts and the content height from
 * their sum. Collapsing a section and showing the dock run the same calculation. The map button
 * works separately, from the master of the current global series.
 */
#include "ui/exif/exifdock.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <iostream>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "model/exposure.h"
#include "model/series.h"
#include "ui/docks/richtooltip.h"

namespace {

bool ExifLargeScreen()
{
    return GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
}

}  // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Replaces the left and right areas set by the base class, so the user cannot drag the dock
    // into the main window.
    setAllowedAreas(Qt::NoDockWidgetArea);
    setMinimumSize(760, ExifLargeScreen() ? 752 : 501);
    setMaximumSize(760, QWIDGETSIZE_MAX);
    ContentLayout()->setContentsMargins(1, 1, 1, 1);
    ContentLayout()->setSpacing(1);
    ContentLayout()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int k = 0; k < kGroups; ++k) {
        m_pSections[k] = new HDRCollapsible(this);
        m_pSections[k]->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        ContentLayout()->addWidget(m_pSections[k]);
        m_pBrowsers[k] = new QTextBrowser(this);
        m_pBrowsers[k]->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        // With links left on, a click would make the browser load the target in place of the
        // table.
        m_pBrowsers[k]->setOpenLinks(false);
        m_pBrowsers[k]->setOpenExternalLinks(false);
        m_pBrowsers[k]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[k]->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pBrowsers[k]->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pSections[k]->addWidget(m_pBrowsers[k], true, true);
        m_pSections[k]->setExpanded(k < 2);
        connect(m_pSections[k], &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
    }
    auto* gap = new QLabel(this);
    gap->setFixedHeight(10);
    ContentLayout()->addWidget(gap);
    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), this);
    m_pGpsButton->setToolTip(RichToolTip(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGpsButton->setFixedHeight(30);
    ContentLayout()->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
    resetGroups();
}

void HDRExifDockwidget::resetGroups()
{
    for (int k = 0; k < kGroups; ++k) {
        // Keeps the sections' collapse signal from running resizeContent for each group; the
        // heights follow at the next setExposureSeries or show.
        const QSignalBlocker blocker(m_pSections[k]);
        m_pSections[k]->setExpanded(k < 2);
    }
}

void HDRExifDockwidget::setExposureSeries(CExposureSeries* series)
{
    // A series that is null or has no master leaves the present content standing.
    if (series != nullptr && series->Master() != nullptr) setExposureSeries(series->Master());
}

void HDRExifDockwidget::setExposureSeries(CExposure* exposure)
{
    if (exposure == nullptr) return;
    // The title is plain text: a file name with markup shows as written.
    setWindowTitle(PlainTitle() + QStringLiteral(": ") + exposure->GetFileName());
    m_pExposure = exposure;
    for (int k = 0; k < kGroups; ++k) {
        // The title and table maps are keyed from 1, the section arrays from 0.
        const int group = k + 1;
        if (exposure->m_ExifTitles.contains(group)) {
            m_pSections[k]->setTitle(exposure->m_ExifTitles.value(group));
            m_pBrowsers[k]->setHtml(exposure->m_ExifTables.value(group));
            m_pSections[k]->show();
        } else {
            m_pSections[k]->hide();
        }
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (m_pExposure == nullptr) return;
    const bool large = ExifLargeScreen();
    int sum = 0;
    int firstWidth = -1;
    for (int k = 0; k < kGroups; ++k) {
        HDRCollapsible* s = m_pSections[k];
        // isHidden is true only for a section that is itself hidden, so the others are measured
        // even while the dock is not on screen; isVisible would be false for all of them then.
        if (s->isHidden()) continue;
        // One plain <tr> counts as one row; a row tag with attributes is not matched and adds no
        // height.
        const int rows = int(m_pExposure->m_ExifTables.value(k + 1).count(QStringLiteral("<tr>"), Qt::CaseInsensitive));
        s->setFixedHeight(s->isExpanded() ? ExpandedSectionHeight(rows, large) : (large ? 65 : 50));
        s->setFixedWidth(730);
        if (firstWidth < 0) firstWidth = s->width();
        sum += s->height();
    }
    if (firstWidth < 0) firstWidth = 730;
    ContentWidget()->setFixedWidth(firstWidth + 10);
    // The extra 50 covers the gap of 10, the button of 30, the margins and the spacing. Two
    // collapsed sections on a smaller screen give 100 + 50 = 150.
    ContentWidget()->setFixedHeight(sum + 50);
    setMaximumWidth(ContentWidget()->width());
}

void HDRExifDockwidget::showEvent(QShowEvent* event)
{
    m_pGpsButton->hide();
    HDRDockWidget::showEvent(event);
    // Must come before the limits below, as it sets the maximum width to the content's 730 + 10 =
    // 740; a floating dock then gets 740 + 20 = 760, equal to its minimum.
    resizeContent();
    if (!isVisible()) return;
    if (isFloating()) {
        setMinimumWidth(760);
        setMaximumWidth(ContentWidget()->width() + 20);
    } else {
        setFixedWidth(760);
    }
}

QString HDRExifDockwidget::MapAddress(const QString& latitudeRef, double latitude, const QString& longitudeRef,
                                      double longitude)
{
    // The reference letter carries the hemisphere and the number is expected without a sign: "S",
    // 33.5, "E", 151.25 ends in #map=17/-33.50000000/151.25000000. A letter other than S or W adds
    // no sign. QString::number writes a decimal point whatever the system language.
    const QString latSign = latitudeRef == QLatin1String("S") ? QStringLiteral("-") : QString();
    const QString lonSign = longitudeRef == QLatin1String("W") ? QStringLiteral("-") : QString();
    return QString::fromLatin1(kMapService) + QStringLiteral("#map=17/") + latSign +
           QString::number(latitude, 'f', 8) + QStringLiteral("/") + lonSign + QString::number(longitude, 'f', 8);
}

void HDRExifDockwidget::gpsButtonClicked()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr || series->Master() == nullptr) return;
    const CExposure* master = series->Master();
    const QString address = MapAddress(master->m_strGPSLatitudeRef, master->m_strGPSLatitude.toDouble(),
                                       master->m_strGPSLongitudeRef, master->m_strGPSLongitude.toDouble());
    if (MP_UI_GetVerbose() != 0) std::cout << "OpenURL: " << address.toStdString() << std::endl;
    QDesktopServices::openUrl(QUrl(address));
}
