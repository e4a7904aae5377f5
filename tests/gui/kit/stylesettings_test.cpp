// The style settings file and the style, font-size and font menus with their reset and start page.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <optional>

#include "engine/core/settings/style.h"
#include "gui/kit/stylechoice.h"
#include "gui/kit/stylesettings.h"
#include "kit_test_support.h"
#include "modal_support.h"
#include "qt_print.h"
#include "temp_home.h"

namespace {

// Gathers the five stored values so that one comparison covers them all. It is filled by position,
// so the member order has to match the braces in ReadAllFive and in the expected values.
struct SStored {
    int code;
    int color;
    bool rounded;
    int step;
    QString family;
    bool operator==(const SStored&) const = default;
};

// googletest finds this overload through the argument's namespace and uses it when a comparison
// fails. The colour is printed in hex, and std::dec follows at once because the base stays set on
// the stream and would otherwise turn the step into hex too.
void PrintTo(const SStored& s, std::ostream* os)
{
    *os << "{" << s.code << ", 0x" << std::hex << s.color << std::dec << ", " << s.rounded << ", " << s.step << ", \""
        << s.family.toStdString() << "\"}";
}

// Braced initialisers are evaluated from left to right, so the readers run, and write their log
// lines, in the order given here.
SStored ReadAllFive()
{
    return {StyleCodeFromFolderSettings(), StyleColorFromFolderSettings(), StyleBorderFromFolderSettings(),
            StyleFontSizeFromFolderSettings(), StyleFontFamilyFromFolderSettings()};
}

// Replaces the whole settings file, since WriteOnly truncates it. A failed open ends only this
// helper and marks the test as failed; the caller goes on. The text reaches the disk when f is
// destroyed at the end, before the caller reads it.
void WriteRaw(const QString& text)
{
    // QFile::open creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(StyleSettingsPath()).path());
    QFile f(StyleSettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

}  // namespace

TEST(StyleSettingsFile, MissingFileGivesTheDefaults)
{
    test_support::TempHome home;
    testing::internal::CaptureStdout();
    const SStored s = ReadAllFive();
    const std::string log = testing::internal::GetCapturedStdout();
    // 0x5D564F is 93 * 65536 + 86 * 256 + 79 = 6116943, the number the reset test expects in
    // decimal.
    EXPECT_EQ(s, (SStored{99, 0x5D564F, false, 2, QString()}));
    // The newline belongs to the search text: it pins the end of the number, as "99" alone would
    // also be found in "990".
    EXPECT_NE(log.find("StyleCodeFromFolderSettings: 99\n"), std::string::npos);
    // The colour is logged in lower-case hex without a prefix, unlike the decimal numbers around
    // it.
    EXPECT_NE(log.find("StyleColorFromFolderSettings: 5d564f\n"), std::string::npos);
    EXPECT_NE(log.find("StyleBorderFromFolderSettings: 0\n"), std::string::npos);
    EXPECT_NE(log.find("StyleFontSizeFromFolderSettings: 2\n"), std::string::npos);
}

// The defaults hold only while there is no file at all. Once one exists, an absent key reads as 0,
// false or an empty string: with just stylefontsize=4 stored, the code is 0 and not 99.
TEST(StyleSettingsFile, ExistingFileReadsMissingKeysAsZero)
{
    test_support::TempHome home;
    struct Case {
        const char* content;
        SStored expected;
    };
    const Case cases[] = {
        {"[General]\nstylefontsize=4\n", {0, 0, false, 4, QString()}},
        {"[General]\nstylefontsize=9\nstylecode=5\n", {5, 0, false, 9, QString()}},  // stored as written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        WriteRaw(c.content);
        EXPECT_EQ(ReadAllFive(), c.expected);
    }
}

TEST(StyleSettingsFile, WrittenSettingsReadBack)
{
    test_support::TempHome home;
    // WriteStyleSettings changes the live GUI::Style() object as well as the file, as the last two
    // checks show, hence the style scope around it.
    kit_test::StyleScope style(GUI::kStyleCodeFreeColor);
    WriteStyleSettings(7, 0x6F675F, false, 1, "Arial");

    // A second QSettings object looks at the keys and their text, which a mere round trip through
    // the readers would not pin down. The colour is stored in decimal: 0x6F675F is 7300959.
    QSettings raw(StyleSettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("stylecode").toString(), "7");
    EXPECT_EQ(raw.value("stylecolor").toString(), "7300959");
    EXPECT_EQ(raw.value("styleborder").toString(), "false");
    EXPECT_EQ(raw.value("stylefontsize").toString(), "1");
    EXPECT_EQ(raw.value("stylefontfamily").toString(), "Arial");
    EXPECT_EQ(ReadAllFive(), (SStored{7, 0x6F675F, false, 1, "Arial"}));
    EXPECT_EQ(GUI::Style().GetStyleCode(), 7);
    EXPECT_EQ(GUI::Style().GetStyleFontFamily(), "Arial");
}

namespace {

// Stands in for the window that CStyleChoice works on. A test sets the answers in the confirm
// fields before it triggers an action, and afterwards reads the counters and the start page.
class FakeHost : public GUI::IStyleChoiceHost {
public:
    QWidget* StyleWindow() override { return &window; }
    // Both references carry the current values in and the confirmed ones out. With confirmColor at
    // -1 and confirmRounded empty they leave unchanged, which is the case of a user who confirms
    // without an edit.
    void RunFreeColorWindow(int& color, bool& rounded) override
    {
        ++freeColorRuns;
        // Black is 0 and counts as a real answer, so only negative numbers can mean that no colour
        // was set.
        if (confirmColor >= 0) color = confirmColor;
        rounded = confirmRounded.value_or(rounded);
    }
    // False lets the reset run without a question; true makes it ask first.
    bool ConfirmInterfaceReset() const override { return confirm; }
    void RefreshStyledViews() override { ++refreshes; }
    void ShowStartPage(const QString& html) override { startPage = html; }
    void ShowProcessedImage() override { ++processedShown; }
    void ResetWindowState() override { ++windowResets; }

    QWidget window;
    int confirmColor = -1;  // -1: confirm the colour given
    std::optional<bool> confirmRounded;
    bool confirm = false;
    int freeColorRuns = 0;
    int refreshes = 0;
    int processedShown = 0;
    int windowResets = 0;
    QString startPage;
};

// The member order matters: choice is given pointers to host and its window, so it is built after
// them and destroyed before them. The home and the style scope likewise exist before choice is
// constructed.
struct ChoiceFixture {
    ChoiceFixture() : choice(&host, {"Arial", "DejaVu Sans"}, &host.window) {}
    test_support::TempHome home;
    kit_test::StyleScope style{GUI::kStyleCodeFreeColor};
    FakeHost host;
    GUI::CStyleChoice choice;
};

// Checking one action alone would not reveal a second one left checked, so the tests count the
// marks over the whole menu.
int CheckedStyleCount(const GUI::CStyleChoice& c)
{
    int n = 0;
    for (QAction* a : c.StyleMenu()->actions()) n += a->isChecked() ? 1 : 0;
    return n;
}

}  // namespace

TEST(StyleChoice, FixedStyleStoresItsSeedColour)
{
    ChoiceFixture f;
    // Starts with rounded corners and a colour of its own, so that the check below shows both
    // being replaced by the fixed style while size 3 and Arial are kept.
    WriteStyleSettings(99, 0x123456, true, 3, "Arial");
    f.choice.StyleAction(3)->trigger();
    EXPECT_EQ(ReadAllFive(), (SStored{3, 0xBFBFBF, false, 3, "Arial"}));
    // The title counts from one: style code 3 appears as StyleSheet 4.
    EXPECT_EQ(f.choice.StyleMenu()->title(), "Styles... (StyleSheet 4)");
    EXPECT_TRUE(f.choice.StyleAction(3)->isChecked());
    EXPECT_EQ(CheckedStyleCount(f.choice), 1);
    EXPECT_EQ(f.host.refreshes, 1);
    EXPECT_EQ(f.host.processedShown, 1);

    f.choice.StyleAction(3)->trigger();  // the same style again: stored, nothing refreshed
    EXPECT_EQ(f.host.refreshes, 1);
}

TEST(StyleChoice, FreeColourSwitchesOnlyWhenSomethingChanged)
{
    ChoiceFixture f;
    f.choice.StyleAction(5)->trigger();
    // Switching to style 5 has already refreshed the views, so the later check compares with this
    // count and not with zero.
    const int refreshes = f.host.refreshes;

    f.choice.StyleAction(GUI::kStyleCodeFreeColor)->trigger();  // confirmed unchanged
    EXPECT_EQ(f.host.freeColorRuns, 1);
    // The colour window did run, but the values came back as they went in, so the stored style
    // remains 5.
    EXPECT_EQ(StyleCodeFromFolderSettings(), 5);
    EXPECT_EQ(f.host.refreshes, refreshes);

    f.host.confirmColor = 0x406080;
    f.choice.StyleAction(GUI::kStyleCodeFreeColor)->trigger();
    EXPECT_EQ(ReadAllFive(), (SStored{99, 0x406080, false, 2, QString()}));
    EXPECT_TRUE(f.choice.StyleAction(GUI::kStyleCodeFreeColor)->isChecked());
    EXPECT_EQ(CheckedStyleCount(f.choice), 1);
    EXPECT_EQ(f.choice.StyleMenu()->title(), "Styles... (StyleSheet free)");
}

TEST(StyleChoice, FontSizeChoiceKeepsTheFreeColourCorners)
{
    ChoiceFixture f;
    WriteStyleSettings(99, 0x406080, false, 2, QString());
    f.choice.FontSizeAction(4)->trigger();
    EXPECT_EQ(ReadAllFive(), (SStored{99, 0x406080, false, 4, QString()}));
    EXPECT_TRUE(f.choice.FontSizeAction(4)->isChecked());
    EXPECT_EQ(f.host.refreshes, 1);

    // With a fixed style, choosing the checked size again changes nothing and refreshes nothing.
    f.choice.StyleAction(0)->trigger();
    const int refreshes = f.host.refreshes;
    f.choice.FontSizeAction(4)->trigger();
    EXPECT_FALSE(StyleBorderFromFolderSettings());
    EXPECT_EQ(f.host.refreshes, refreshes);
}

TEST(StyleChoice, FontFamilyAndDefaultFont)
{
    ChoiceFixture f;
    // Index 0 is the default font and the two families follow it, which makes three. The assertion
    // stops the test before index 2 is used on a shorter menu.
    ASSERT_EQ(f.choice.FontActionCount(), 3);
    f.choice.FontAction(2)->trigger();
    EXPECT_EQ(StyleFontFamilyFromFolderSettings(), "DejaVu Sans");
    EXPECT_EQ(f.choice.FontMenu()->title(), "Font... (DejaVu Sans)");
    f.choice.FontAction(0)->trigger();
    // The default font is stored as an empty family, and the title then loses its bracket.
    EXPECT_EQ(StyleFontFamilyFromFolderSettings(), "");
    EXPECT_EQ(f.choice.FontMenu()->title(), "Font...");
}

TEST(StyleChoice, ResetReturnsToTheDefaults)
{
    ChoiceFixture f;
    WriteStyleSettings(4, 0x5F5F67, false, 0, "Arial");
    f.choice.resetInterfaceSettings();  // confirmation off: no question
    EXPECT_EQ(ReadAllFive(), (SStored{99, 6116943, false, 2, QString()}));
    EXPECT_TRUE(f.choice.StyleAction(GUI::kStyleCodeFreeColor)->isChecked());
    EXPECT_TRUE(f.choice.FontSizeAction(2)->isChecked());
    EXPECT_EQ(f.host.refreshes, 1);
    EXPECT_EQ(f.host.windowResets, 1);
    EXPECT_FALSE(f.host.startPage.isEmpty());
}

TEST(StyleChoice, ResetAnsweredNoChangesNothing)
{
    ChoiceFixture f;
    f.host.confirm = true;
    WriteStyleSettings(4, 0x5F5F67, false, 0, "Arial");
    // The watcher has to be set up before the reset, because the question runs its own event loop
    // and the reset does not return until it is answered. The watcher's timer fires inside that
    // loop.
    test_support::WhenModal([](QWidget* box) {
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == "Nein") b->click();
    });
    f.choice.resetInterfaceSettings();
    EXPECT_EQ(ReadAllFive(), (SStored{4, 0x5F5F67, false, 0, "Arial"}));
    EXPECT_EQ(f.host.refreshes, 0);
    EXPECT_EQ(f.host.windowResets, 0);
}

TEST(StyleChoice, StartPageCarriesTheBackgroundColour)
{
    ChoiceFixture f;
    // The background colour is a global setting, so it is put back at the end. EXPECT_EQ does not
    // leave the test on failure, so that line is reached even when the page differs.
    const int old = MP_UI_GetBackgroundColor();
    MP_UI_SetBackgroundColor(0x0A1020);
    // 0x0A1020 must keep its leading zero and come out as six lower-case digits, #0a1020.
    EXPECT_EQ(f.choice.buildStartPage(),
              "<html><body bgcolor=\"#0a1020\"><center> <p><img src=\"images/quorrelbackpro.png\" ></p></center>");
    MP_UI_SetBackgroundColor(old);
}
