// The EXIF dock: sections sized by their table rows, the title with the file name, the map address of a
// southern and western position, and browsers that never follow links.
#include <gtest/gtest.h>

#include <QTextBrowser>

#include "engine/core/settings/image.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "model/exposure.h"
#include "ui/exif/exifdock.h"

namespace {

// Builds a table of n rows with the row tag in capitals; Rows(12) holds twelve of them. The
// sections take their height from this number.
QString Rows(int n)
{
    QString html = QStringLiteral("<table>");
    for (int i = 0; i < n; ++i) html += QStringLiteral("<TR><td>Tag %1</td><td>value</td></TR>").arg(i);
    return html + QStringLiteral("</table>");
}

// Section heights depend on the screen class, so the expected values are picked at run time.
bool Large() { return GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE; }

}  // namespace

TEST(ExifDock, SectionsTakeTheirTableHeightAndCollapsingShrinksTheContent)
{
    EXPECT_EQ(HDRExifDockwidget::ExpandedSectionHeight(12, false), 284);
    CExposure exposure;
    // The markup in the name shows that the title keeps it as plain characters.
    exposure.m_strFileName = QStringLiteral("<b>a</b>.jpg");
    // The keys count from 1 and the sections from 0: key 1 belongs to section(0) and key 3 to
    // section(2). Key 2 is left out to get a hidden section.
    exposure.m_ExifTitles = {{1, QStringLiteral("Exif - main info")}, {3, QStringLiteral("Exif GPS")}};
    exposure.m_ExifTables = {{1, Rows(12)}, {3, Rows(2)}};
    HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"));
    dock.setExposureSeries(&exposure);

    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif-Informationen: <b>a</b>.jpg"));
    EXPECT_FALSE(dock.section(0)->isHidden());
    EXPECT_TRUE(dock.section(1)->isHidden()) << "group 2 has no entry";
    EXPECT_FALSE(dock.section(2)->isHidden());
    EXPECT_EQ(dock.section(0)->height(), HDRExifDockwidget::ExpandedSectionHeight(12, Large()));
    const int collapsedGps = Large() ? 65 : 50;
    EXPECT_EQ(dock.section(2)->height(), collapsedGps) << "only the first two sections start open";
    const int before = dock.ContentWidget()->height();
    // The hidden section adds nothing. On a screen that is not large this is 284 + 50 + 50 = 384,
    // and collapsing the first section below leaves 384 - 284 + 50 = 150.
    EXPECT_EQ(before, dock.section(0)->height() + collapsedGps + 50);

    dock.section(0)->setExpanded(false);
    EXPECT_EQ(dock.ContentWidget()->height(), before - HDRExifDockwidget::ExpandedSectionHeight(12, Large()) +
                                                  (Large() ? 65 : 50));
    for (int k = 0; k < HDRExifDockwidget::kGroups; ++k) EXPECT_FALSE(dock.browser(k)->openLinks()) << k;
}

TEST(ExifDock, SouthernAndWesternPositionsGetAMinusBeforeBothNumbers)
{
    struct Case {
        const char *latRef, *lonRef;
        double lat, lon;
        const char* tail;
    };
    // The sign comes from the reference letters, since the numbers themselves are positive:
    // 33.8567844 with "S" becomes -33.85678440, written with eight decimals. Empty letters add no
    // sign.
    for (const Case c : {Case{"S", "W", 33.8567844, 151.2152967, "#map=17/-33.85678440/-151.21529670"},
                         Case{"N", "E", 48.1, 11.5, "#map=17/48.10000000/11.50000000"},
                         Case{"", "", 0.0, 0.0, "#map=17/0.00000000/0.00000000"}}) {
        const QString address = HDRExifDockwidget::MapAddress(QLatin1String(c.latRef), c.lat, QLatin1String(c.lonRef), c.lon);
        EXPECT_TRUE(address.startsWith(QLatin1String(HDRExifDockwidget::kMapService)));
        // Start and end are checked separately, which leaves the part between them open.
        EXPECT_TRUE(address.endsWith(QLatin1String(c.tail))) << address.toStdString();
    }
}
