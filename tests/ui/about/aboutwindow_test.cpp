// The about window: sizes by screen class, the home-page placeholder, the texts it shows without a
// translation file, and closing with OK.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "gui/kit/style.h"
#include "qt_print.h"
#include "ui/about/aboutwindow.h"

namespace {

class DesktopScope {
public:
    explicit DesktopScope(QSize size) : m_Old(GUI::Style().DesktopSize()) { GUI::Style().SetDesktopSize(size); }
    ~DesktopScope() { GUI::Style().SetDesktopSize(m_Old); }

private:
    QSize m_Old;
};

}  // namespace

TEST(HDRAboutWindow, SizesFollowTheScreenClass)
{
    struct Case {
        QSize desktop;
        int sectionWidth;
        int browserHeight;
        QSize button;
    };
    const Case cases[] = {
        {QSize(3840, 2160), 1130, 200, QSize(126, 42)},
        {QSize(2560, 1440), 830, 150, QSize(76, 34)},
        {QSize(1920, 1080), 760, 150, QSize(76, 34)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop.width());
        DesktopScope desktop(c.desktop);
        HDRAboutWindow window;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(window.Section(i)->minimumWidth(), c.sectionWidth);
            EXPECT_EQ(window.Section(i)->maximumWidth(), c.sectionWidth);
            EXPECT_EQ(window.Browser(i)->height(), c.browserHeight);
            EXPECT_TRUE(window.Browser(i)->isReadOnly());
            EXPECT_EQ(window.Browser(i)->contextMenuPolicy(), Qt::NoContextMenu);
        }
        EXPECT_EQ(window.OkButton()->size(), c.button);
    }
}

TEST(HDRAboutWindow, ShowsVersionLicencesAndHomePage)
{
    HDRAboutWindow window(nullptr, "https://example.org/quorrel");
    EXPECT_EQ(window.windowTitle(), "Über dieses Programm");
    const QString version = window.Browser(0)->toPlainText();
    EXPECT_TRUE(version.contains("V2.13.04078"));
    EXPECT_FALSE(version.section(QLatin1Char('\n'), 0, 0).trimmed().endsWith(QLatin1Char('-'))) << "the heading ends in words";
    EXPECT_TRUE(version.contains("https://example.org/quorrel"));
    EXPECT_FALSE(version.contains("CODE_HOMEPAGEURL", Qt::CaseInsensitive));
    const QString licences = window.Browser(2)->toPlainText();
    for (const char* library : {"Qt", "FreeImage", "FFmpeg", "PoCL"}) {
        EXPECT_TRUE(window.Browser(1)->toPlainText().contains(library)) << library;
        EXPECT_TRUE(licences.contains(library)) << library;
    }
    EXPECT_TRUE(licences.contains("Lesser General Public License"));
    EXPECT_TRUE(licences.contains("MIT License"));
}

TEST(HDRAboutWindow, PlaceholderIsReplacedInAnyCase)
{
    const QString html = About::VersionHtml("HOME");
    EXPECT_TRUE(html.startsWith("<H4>"));
    EXPECT_FALSE(html.contains("code_homepageurl", Qt::CaseInsensitive));
    EXPECT_TRUE(html.contains("HOME"));
}

TEST(HDRAboutWindow, OkClosesTheWindow)
{
    HDRAboutWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}
