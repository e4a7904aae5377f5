// The welcome window's switch "Fenster immer anzeigen": read from "welcome.ini" without writing it, stored
// at every click and by the reset, other keys kept, damaged files read as a missing value.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "ui/welcome/welcomewindow.h"

namespace {

// Each test gives HDRWelcomeWindow a temporary folder of its own and looks at the switch from both
// sides: the check box in the window and the text in the ini file. Starting files are written as
// raw bytes by this helper, not through QSettings, so that malformed content can be tested too.
// The constructor reads the file, while clicks and the reset are checked by reading it again with
// a separate QSettings.
void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE returns from the function it stands in, so the helper must return void, and a
    // failed open ends the helper but not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(WelcomeWindow, SwitchStartsFromTheFileAndLogsOnlyAStoredValue)
{
    // Only a readable true or false counts as stored and is logged. No file, no key, "maybe" and
    // garbage all leave the box checked and the log silent.
    const struct {
        const char* file;  // nullptr: no file
        bool checked;
        const char* log;  // the line written, or nullptr for none
    } cases[] = {
        {nullptr, true, nullptr},
        {"[General]\nOther=5\n", true, nullptr},
        {"ShowAlways=false\n", false, "WelcomeShowAlways 0"},
        {"ShowAlways=true\n", true, "WelcomeShowAlways 1"},
        {"ShowAlways=maybe\n", true, nullptr},
        {"\x01\x02garbage[[[=\n=\n", true, nullptr},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        // The tests append the file name directly to this string, so the slash has to be part of
        // it.
        const QString folder = dir.path() + "/";
        if (c.file != nullptr) WriteRaw(folder + "welcome.ini", c.file);
        ::testing::internal::CaptureStdout();
        // Built between the start and the end of the capture, so the output examined is what
        // construction printed.
        HDRWelcomeWindow window("<p>Hallo</p>", folder, nullptr);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(window.m_pShowAlwaysCheckBox->isChecked(), c.checked) << (c.file ? c.file : "no file");
        if (c.log != nullptr) {
            // The added newline makes the whole end of the line match: "WelcomeShowAlways 1" would
            // otherwise be found in "WelcomeShowAlways 10" as well.
            EXPECT_NE(out.find(std::string(c.log) + "\n"), std::string::npos) << out;
        } else {
            EXPECT_EQ(out.find("WelcomeShowAlways"), std::string::npos) << out;
        }
        if (c.file == nullptr) {
            EXPECT_FALSE(QFile::exists(folder + "welcome.ini")) << "reading writes nothing";
        }
    }
}

TEST(WelcomeWindow, ClicksAndTheResetStoreTheSwitchAndKeepOtherKeys)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    WriteRaw(folder + "welcome.ini", "Other=kept\nShowAlways=true\n");
    HDRWelcomeWindow window("<p>Hallo</p>", folder, nullptr);
    window.show();

    // The file starts the box checked, so one click turns it off and must store "false"; the reset
    // below then has a real change to make, back to "true".
    window.m_pShowAlwaysCheckBox->click();
    {
        const QSettings stored(window.settingsPath(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("ShowAlways").toString(), "false");
        EXPECT_EQ(stored.value("Other").toString(), "kept");
    }
    window.resetShowAlways();
    EXPECT_TRUE(window.m_pShowAlwaysCheckBox->isChecked());
    {
        const QSettings stored(window.settingsPath(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("ShowAlways").toString(), "true");
        EXPECT_EQ(stored.value("Other").toString(), "kept");
    }
    window.closeButton()->click();
    EXPECT_FALSE(window.isVisible());
}

TEST(WelcomeWindow, PageAndControls)
{
    QTemporaryDir dir;
    HDRWelcomeWindow window("<html><body><a href=\"https://example.org/\">Seite</a></body></html>", dir.path() + "/",
                            nullptr);
    EXPECT_EQ(window.windowTitle(), "Willkommen");
    EXPECT_EQ(window.browser()->size(), QSize(640, 670));
    EXPECT_TRUE(window.browser()->isReadOnly());
    EXPECT_TRUE(window.browser()->openExternalLinks());
    EXPECT_EQ(window.browser()->contextMenuPolicy(), Qt::NoContextMenu);
    // The plain text holds the link's caption without its markup, which shows that the page was
    // taken as HTML.
    EXPECT_EQ(window.browser()->toPlainText(), "Seite");
    EXPECT_EQ(window.closeButton()->size(), QSize(76, 34));
    EXPECT_EQ(window.closeButton()->toolTip(), "<H4><p>Welcome verlassen</p></H4><p></p>");
    EXPECT_EQ(window.m_pShowAlwaysCheckBox->text(), "Fenster immer anzeigen");
    // For looking at by eye: QUORREL_VIEW_SHOTS=<folder> keeps the window there.
    if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS")) {
        window.show();
        window.grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") + QStringLiteral("/welcome.png"));
        window.hide();
    }
}

}  // namespace
