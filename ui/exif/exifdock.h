#pragma once
// The EXIF dock: a floating dock that lists the metadata of one exposure group by group (FreeImage's
// metadata models 1 to 8) as HTML tables in eight collapsible sections. The exposure reads and formats
// the groups; the dock only arranges them. The tables are shown as rich text that never follows links,
// so a tag value holding markup or a link stays text in a browser that goes nowhere.
#include <QCloseEvent>
#include <QString>

#include "ui/docks/dockwidget.h"

class CExposure;
class CExposureSeries;
class HDRCollapsible;
class QPushButton;
class QShowEvent;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
public:
    static constexpr int kGroups = 8;

    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    void getDescription(QString&) override {}

    // Shows the metadata groups of exposure (not owned; kept until the next call).
    void setExposureSeries(CExposure* exposure);
    // The series' master exposure; nothing without a series or master.
    void setExposureSeries(CExposureSeries* series);
    // Expands the first two sections and collapses the others, without resizing signals.
    void resetGroups();

    // The web map at zoom 17 on the position: "#map=17/" + latitude + "/" + longitude, each in decimal
    // degrees with 8 decimals, with "-" in front for a southern latitude ("S") or western longitude ("W").
    static QString MapAddress(const QString& latitudeRef, double latitude, const QString& longitudeRef,
                              double longitude);
    // The map service the GPS button opens; it takes the position after "#map=".
    static constexpr const char* kMapService = "https://www.openstreetmap.org/";
    // Height of an expanded section showing a table of rows rows.
    static int ExpandedSectionHeight(int rows, bool largeScreen) { return (rows + 1) * (largeScreen ? 24 : 18) + 50; }

    HDRCollapsible* section(int slot) const { return m_pSections[slot]; }
    QTextBrowser* browser(int slot) const { return m_pBrowsers[slot]; }
    QPushButton* gpsButton() const { return m_pGpsButton; }

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override
    {
        emit closeClicked();
        HDRDockWidget::closeEvent(event);
    }
    void showEvent(QShowEvent* event) override;

private:
    HDRCollapsible* m_pSections[kGroups] = {};
    QTextBrowser* m_pBrowsers[kGroups] = {};
    QPushButton* m_pGpsButton = nullptr;
    const CExposure* m_pExposure = nullptr;
};
