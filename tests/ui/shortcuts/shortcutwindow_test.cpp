// The shortcut list: which actions get an entry, how a key sequence reads, the browser's size by screen
// and the export to "shortcuts.html".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <map>
#include <vector>

#include "gui/base/program.h"
#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/shortcuts/shortcutsource.h"
#include "ui/shortcuts/shortcutwindow.h"

namespace {

// Sequences by (group, action), as a reader hands them out.
class FakeShortcuts : public IShortcutSource {
public:
    std::map<std::pair<QString, QString>, std::vector<QKeySequence>> bound;

    void SetGroup(const QString&) override {}
    // KeySequence answers with an empty sequence and CreateShortcut with null, so the keys seen in
    // the list can only come from Count and CachedSequence.
    QKeySequence KeySequence(const QString&, int) override { return QKeySequence(); }
    QShortcut* CreateShortcut(QWidget*, const QString&, int) override { return nullptr; }
    int Count(const QString& group, const QString& action) const override
    {
        const auto it = bound.find({group, action});
        return it != bound.end() ? int(it->second.size()) : 0;
    }
    QKeySequence CachedSequence(const QString& group, const QString& action, int index) const override
    {
        // Both lookups throw for an unbound action or an index past the end, so a caller has to
        // ask Count first and stay below it.
        return bound.at({group, action}).at(std::size_t(index));
    }
};

// Addresses the window hands to the main window's opener.
class OpenedAddresses {
public:
    OpenedAddresses()
    {
        // The opener is set for the whole class and not for one window. Returning true reports
        // success, so no real browser is started.
        HDRMainWindow::SetUrlOpener([this](const QUrl& url) {
            urls.push_back(url);
            return true;
        });
    }
    // The lambda holds a pointer to this object, so it has to be removed before the object is
    // gone.
    ~OpenedAddresses() { HDRMainWindow::SetUrlOpener(nullptr); }
    std::vector<QUrl> urls;
};

TEST(ShortcutWindow, OnlyBoundActionsGetEntriesUnderEveryHeading)
{
    HDRShortcutWindow window(nullptr);
    FakeShortcuts shortcuts;
    shortcuts.bound[{QStringLiteral("Menu"), QStringLiteral("newProjectAct")}] = {QKeySequence(QStringLiteral("Ctrl+N"))};
    // Two sequences for one action must end up in a single entry, joined by a comma.
    shortcuts.bound[{QStringLiteral("Other"), QStringLiteral("zoomIn")}] = {QKeySequence(QStringLiteral("+")),
                                                                           QKeySequence(QStringLiteral("Ctrl+="))};
    window.buildShortcutList(&shortcuts);
    const QString html = window.listHtml();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                               "<center><p><font size=5>VERSION_NAME_NEUTRAL QUORREL QUORREL "
                                               "VERSION_PRO - V2.13.04078</font></p></center>")))
        << html.left(300).toStdString();
    EXPECT_TRUE(html.endsWith(QStringLiteral("</center><br>")));
    // Only the first two groups have a bound action here. The other headings appear all the same,
    // with nothing below them.
    for (const char* heading : {"Menu", "Other", "RawModule", "HDRAlgorithmBrowser", "SelectivePainter",
                                "GeometryPainter", "ColorModule"})
        EXPECT_TRUE(html.contains(QStringLiteral("<br><center><p><font size=6><u>Category [") + QLatin1String(heading) +
                                  QStringLiteral("]</u></font></p></center>")))
            << heading;
    // This entry prints the action in lower case although it is bound as newProjectAct, while
    // zoomIn below keeps its capital. In the key text "Ctrl" becomes KEY_Ctrl and the plus sign a
    // space.
    EXPECT_TRUE(html.contains(QStringLiteral("<center><p><font size=5>[Menu]newprojectact</font><br><font size=4><b>"
                                             "KEY_Ctrl N</b></font></p></center>")));
    // A plus sign that is the key itself stays, while the one joining "Ctrl+=" turns into a space.
    EXPECT_TRUE(html.contains(QStringLiteral("<font size=5>[Other]zoomIn</font><br><font size=4><b>+, KEY_Ctrl =</b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("[Menu]helpAct")));
    // The key text is the part set in size 4, once per entry, so this counts the entries: two out
    // of a catalogue of 106 actions.
    EXPECT_EQ(html.count(QStringLiteral("<font size=4>")), 2);
    EXPECT_EQ(HDRShortcutWindow::Catalogue().size(), 106);

    // Without a source the stored list is emptied, so listHtml and the page on display differ from
    // here on.
    window.buildShortcutList(nullptr);
    EXPECT_TRUE(window.listHtml().isEmpty());
    EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("[Other]zoomIn"))) << "the browser keeps its page";
}

TEST(ShortcutWindow, KeyNamesAreSpacedAndReplacedInsideLongerNamesToo)
{
    HDRShortcutWindow window(nullptr);
    // Replacement works on parts of the text, not on whole key names: "Backspace" contains a space
    // key and becomes BackKEY_Space. The comma between the chords of "Ctrl+K, Home" stays, and F11
    // has nothing to replace.
    const struct {
        const char* sequence;
        const char* shown;
    } cases[] = {
        {"Ctrl+Shift+S", "KEY_Ctrl KEY_Shift S"}, {"PgUp", "KEY_PgU"},         {"PgDown", "KEY_PgD"},
        {"Backspace", "BackKEY_Space"},           {"Alt+Left", "KEY_Alt KEY_Left"}, {"Ctrl+End", "KEY_Ctrl KEY_End"},
        {"Up", "KEY_Up"},                         {"Del", "KEY_Del"},          {"Ctrl+K, Home", "KEY_Ctrl K, KEY_Home"},
        {"F11", "F11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.displayText(QKeySequence(QLatin1String(c.sequence))), QLatin1String(c.shown)) << c.sequence;
}

TEST(ShortcutWindow, TheBrowserShrinksInFivePercentStepsUntilItFitsTheScreen)
{
    // The width starts at 0.70 of the screen's and the height is half the width. On 5120 x 1440
    // the factors 0.70, 0.65 and 0.60 are too high (0.60 gives 3072 x 1536), so 0.55 is taken.
    // Repeated subtraction in single precision ends just below 0.55, which makes the width 2815
    // and not 2816. In the last case even 0.10 does not fit a height of 10, but the shrinking ends
    // there.
    const struct {
        QSize screen;
        QSize browser;
    } cases[] = {
        {{1920, 1080}, {1344, 672}},
        {{5120, 1440}, {2815, 1407}},
        {{1366, 768}, {956, 478}},
        {{4000, 10}, {399, 199}},  // the factor stops at 0.10 (0.0999999 in single precision)
    };
    for (const auto& c : cases) EXPECT_EQ(HDRShortcutWindow::BrowserSize(c.screen), c.browser) << c.screen.width();
}

TEST(ShortcutWindow, ExportReplacesTheFileAndOpensIt)
{
    // The temporary home comes first, so that the export path lies inside it and the user's own
    // folder is left alone.
    test_support::TempHome home;
    // QFile creates no folders, so the user folder has to exist before the files below can be
    // written.
    QDir().mkpath(home.UserFolder());
    OpenedAddresses opened;
    HDRShortcutWindow window(nullptr);
    FakeShortcuts shortcuts;
    shortcuts.bound[{QStringLiteral("Menu"), QStringLiteral("exitAct")}] = {QKeySequence(QStringLiteral("Ctrl+Q"))};
    window.buildShortcutList(&shortcuts);
    const QString path = HDRShortcutWindow::ExportPath();
    ASSERT_EQ(path, home.UserFolder() + QStringLiteral("/shortcuts.html"));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        // The old content is far longer than the exported page. If the export wrote over it
        // without cutting it off, the rest would show in the comparison below. The block closes
        // the file before the button is clicked.
        older.write(QByteArray(100000, 'o'));
    }
    window.exportButton()->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The whole file is compared: the font tag, the list exactly as the window holds it in UTF-8,
    // and one line end.
    EXPECT_EQ(written, "<font face=Arial,Verdana>" + window.listHtml().toUtf8() + '\n');
    EXPECT_TRUE(written.endsWith("<br>\n"));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(path));

    // A file that cannot be written opens nothing.
    file.close();
    QFile::remove(path);
    // A folder that is not empty now has the file's name, so opening that path for writing fails.
    // The file had to be closed and removed first to free the name.
    QDir().mkpath(path + QStringLiteral("/blocked"));
    // Calls the export directly this time, without the button. The count stays at the one address
    // from the first export.
    window.browserClicked();
    EXPECT_EQ(opened.urls.size(), 1u);
}

TEST(ShortcutWindow, ButtonsAndTitleOnASmallScreen)
{
    HDRShortcutWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Shortcut Window Title"));
    // Both buttons have the same fixed size, whatever the length of their texts.
    EXPECT_EQ(window.exportButton()->size(), QSize(126, 34));
    EXPECT_EQ(window.closeButton()->size(), QSize(126, 34));
    EXPECT_EQ(window.exportButton()->text(), QStringLiteral("im Browser öffnen"));
    EXPECT_EQ(window.closeButton()->toolTip(), QStringLiteral("<H4><p>Shortcut Window verlassen</p></H4><p></p>"));
    EXPECT_EQ(window.browser()->contextMenuPolicy(), Qt::NoContextMenu);
    // A window that was never shown is not visible either, so it must be shown first for the check
    // after the click to mean anything.
    window.show();
    window.closeButton()->click();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
