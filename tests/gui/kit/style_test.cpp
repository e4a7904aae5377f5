// Style-sheet placeholder expansion, the application style sheet and the button state styles.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>

#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "kit_test_support.h"

using kit_test::Expand;
using kit_test::StyleScope;

namespace {

const QSize kSmall(1920, 1080);
const QSize kMedium(2560, 1440);
const QSize kLarge(3840, 2160);

// Rules of a sheet by selector ("QPushButton:hover" -> its body).
QMap<QString, QString> RulesOf(const QString& sheet)
{
    QMap<QString, QString> rules;
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const auto m = it.next();
        rules.insert(m.captured(1).trimmed(), m.captured(2).trimmed());
    }
    return rules;
}

}  // namespace

TEST(StyleExpansion, Style0BackgroundAndTextColoursOnEveryScreenClass)
{
    const struct {
        const char* placeholder;
        const char* expected;
    } cases[] = {
        {"STYLE_BACKGROUND", "232228"},    {"STYLE_TEXTCOLOR", "b6b6b6"},      {"STYLE_TEXTCOLOR-9", "8d8d8d"},
        {"STYLE_TEXTCOLOR-8", "919191"},   {"STYLE_TEXTCOLOR-4", "a3a3a3"},    {"STYLE_TEXTCOLOR-1", "b1b1b1"},
        {"STYLE_TEXTCOLOR+1", "bababa"},   {"STYLE_TEXTCOLOR+2", "bfbfbf"},    {"STYLE_TEXTRGBCOLOR", "182,182,182"},
        {"STYLE_BORDERCOLOR", "161519"},   {"STYLE_MAINCOLOR", "464450"},
    };
    for (const QSize desktop : {kSmall, kMedium, kLarge}) {
        StyleScope style(0, desktop);
        for (const auto& c : cases)
            EXPECT_EQ(Expand(c.placeholder), QString::fromLatin1(c.expected))
                << c.placeholder << " on " << desktop.width() << "x" << desktop.height();
    }
}

TEST(StyleExpansion, ColoursOfFixedAndFreeStyles)
{
    const struct {
        int code;
        int color;
        const char* placeholder;
        const char* expected;
    } cases[] = {
        {10, 0, "STYLE_BACKGROUND", "323232"},  // mean 127 still takes the dark set
        {10, 0, "STYLE_TEXTCOLOR", "fefefe"},
        {8, 0, "STYLE_BACKGROUND", "9caaaa"},  // light set
        {8, 0, "STYLE_MAINCOLOR+5", "e1f4f4"},
        {8, 0, "STYLE_TEXTCOLOR", "525252"},
        {8, 0, "STYLE_SELECTCOLOR", "81ff44"},
        {8, 0, "STYLE_PROBARTEXTCOL", "212121"},
        {0, 0, "STYLE_SELECTCOLOR", "59b02f"},
        {0, 0, "STYLE_PROBARTEXTCOL", "f1e7df"},
        {99, 0x5D564F, "STYLE_BACKGROUND", "25221f"},
        {99, 0xB43C3C, "STYLE_BACKGROUND+5", "742727"},  // 180 x 0.65f truncates to 116
        {99, 0x1E1E1E, "STYLE_TEXTCOLOR+2", "3e3e3e"},   // grey 30 x 2.1f truncates to 62
        {99, 0xFF0000, "STYLE_BACKGROUND+A", "ff0000"},  // 255 x 1.15 clamps
        {42, 0x000000, "STYLE_BACKGROUND", "25221f"},    // unknown code: the free default colour
    };
    for (const auto& c : cases) {
        StyleScope style(c.code, kSmall, c.color);
        EXPECT_EQ(Expand(c.placeholder), QString::fromLatin1(c.expected)) << "code " << c.code << " " << c.placeholder;
    }
}

TEST(StyleExpansion, SuffixedPlaceholdersAreNotEatenByTheirBareWord)
{
    StyleScope style(0);
    EXPECT_EQ(Expand("border-color: #STYLE_BACKGROUND+1;"), QStringLiteral("border-color: #27262d;"));
    EXPECT_EQ(Expand("a #STYLE_MAINCOLOR-2 b #STYLE_BOXCOLOR-1"), QStringLiteral("a #44424e b #2b2931"));
    EXPECT_EQ(Expand("style_background STYLE_Background"), QStringLiteral("style_background STYLE_Background"));
    EXPECT_EQ(Expand("no placeholders { color: red; }"), QStringLiteral("no placeholders { color: red; }"));
}

TEST(StyleExpansion, EngineColoursFollowEveryExpansion)
{
    static GUI::SEngineStyleColors received;
    StyleScope style(0);
    GUI::Style().SetEngineSink([](const GUI::SEngineStyleColors& c) { received = c; });
    Expand(QString());
    EXPECT_EQ(received.iBackground, 0x232228);
    EXPECT_EQ(received.iLight, 0x302E37);
    EXPECT_EQ(received.iBase, 0x464450);
    EXPECT_EQ(received.iGrey, 0xAFAFAF);
    EXPECT_EQ(received, GUI::Style().EngineColors());

    GUI::Style().SetStyle(8, 0, false, 2, QString());
    Expand(QString());
    EXPECT_EQ(received.iBase, 0xC4D5D5);
    EXPECT_EQ(received.iBackground, 0x9CAAAA);
    EXPECT_EQ(received.iGrey3, 0x4F4F4F);
}

TEST(StyleExpansion, CornerRadii)
{
    const char* sheet = "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 "
                        "STYLE_BORDERRADIUS+1";
    {
        StyleScope fixed(3, kSmall, 0, true);  // fixed styles are square even with the flag set
        EXPECT_EQ(Expand(sheet), QStringLiteral("1px 0px 0px 1px 6px"));
    }
    {
        StyleScope free(99, kSmall, 0x5D564F, true);
        EXPECT_EQ(Expand(sheet), QStringLiteral("6px 4px 5px 5px 6px"));
    }
    {
        StyleScope free(99, kSmall, 0x5D564F, false);
        EXPECT_EQ(Expand(sheet), QStringLiteral("1px 0px 0px 1px 6px"));
    }
}

TEST(StyleExpansion, FontSizesByStepAndScreenClass)
{
    const char* sheet = "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX";
    const struct {
        QSize desktop;
        int step;
        const char* expected;
    } cases[] = {
        {kSmall, 2, "17px 14px 14px 13px"},
        {kLarge, 2, "21px 18px 16px 16px"},
        {QSize(3264, 1000), 2, "21px 18px 16px 16px"},
        {QSize(1000, 1836), 2, "21px 18px 16px 16px"},
        {QSize(3263, 1835), 2, "17px 14px 14px 13px"},
        {kMedium, 0, "11px 10px 10px 11px"},
        {kLarge, 4, "28px 20px 20px 20px"},
        {kSmall, 9, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"},
    };
    for (const auto& c : cases) {
        StyleScope style(0, c.desktop, 0, false, c.step);
        EXPECT_EQ(Expand(sheet), QString::fromLatin1(c.expected)) << c.desktop.width() << "x" << c.desktop.height();
    }
}

TEST(StyleExpansion, ColorCodeStringScalesTruncatesAndClamps)
{
    EXPECT_EQ(GUI::CStyle::colorCodeString(180, 60, 60, 0.65f), QStringLiteral("742727"));
    EXPECT_EQ(GUI::CStyle::colorCodeString(0, 0, 1, 1.0f), QStringLiteral("000001"));
    EXPECT_EQ(GUI::CStyle::colorCodeString(200, 10, 0, 2.0f), QStringLiteral("ff1400"));
    EXPECT_EQ(GUI::CStyle::colorRgbString(200, 10, 0, 2.0f), QStringLiteral("255,20,0"));
}

TEST(ApplicationStyleSheet, EveryStyleLeavesNoPlaceholderBehind)
{
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}) {
        StyleScope style(code, kLarge, 0x6F675F, true, 3, QStringLiteral("DejaVu Sans"));
        const QString sheet = GUI::Style().ApplicationStyleSheet();
        ASSERT_FALSE(sheet.isEmpty());
        EXPECT_FALSE(sheet.contains(QStringLiteral("STYLE_"))) << "code " << code;
        EXPECT_TRUE(sheet.contains(QStringLiteral("font-family: \"DejaVu Sans\"")));
    }
}

TEST(ApplicationStyleSheet, FontFamilyOutsideLatin1SurvivesTheSheet)
{
    const QString family = QStringLiteral("思源黑体 Ωmega");
    StyleScope style(0, kSmall, 0, false, 2, family);
    QWidget window;
    ASSERT_TRUE(GUI::Style().setStyleSheetFromCSS(&window));
    EXPECT_TRUE(window.styleSheet().contains(QStringLiteral("font-family: \"") + family + QStringLiteral("\"")));
}

TEST(ApplicationStyleSheet, EmptyFontFamilyNamesNoFamily)
{
    StyleScope style(0);
    EXPECT_TRUE(GUI::Style().ApplicationStyleSheet().contains(QStringLiteral("font-family: \"\"")));
}

TEST(ApplicationStyleSheet, ImagesTheSheetNamesAreEmbedded)
{
    const QString sheet = GUI::Style().ApplicationStyleSheet();
    static const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    int count = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext(); ++count) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_EQ(count, 12);
}

TEST(ButtonStyles, ToggleColoursFollowTheEngineBackground)
{
    const struct {
        int code;
        const char* normal;
        const char* hover;
    } cases[] = {
        {0, "rgb(61, 72, 64)", "rgb(95, 121, 96)"},
        {8, "rgb(140, 160, 149)", "rgb(120, 148, 122)"},
    };
    for (const auto& c : cases) {
        StyleScope style(c.code);
        Expand(QString());  // the toggle colours read the engine background of the last expansion
        QPushButton button;
        GUI::Style().setToggleButtonStyle(&button);
        const auto rules = RulesOf(button.styleSheet());
        EXPECT_TRUE(rules.value("QPushButton").contains(c.normal)) << rules.value("QPushButton").toStdString();
        EXPECT_TRUE(rules.value("QPushButton:hover").contains(c.hover));
        EXPECT_TRUE(rules.value("QPushButton:hover:checked").contains("rgb(122, 157, 122)"));
        EXPECT_TRUE(rules.value("QPushButton:checked").contains("rgb(111, 143, 111)"));
        EXPECT_FALSE(button.styleSheet().contains(QStringLiteral("STYLE_")));
    }
}

TEST(ButtonStyles, ColourStyleTakesTheCheckedColourFirst)
{
    StyleScope style(0);
    QPushButton button;
    setButtonColorStyle(&button, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    const auto rules = RulesOf(button.styleSheet());
    EXPECT_TRUE(rules.value("QPushButton").contains("rgb(10, 11, 12)"));
    EXPECT_TRUE(rules.value("QPushButton:hover").contains("rgb(4, 5, 6)"));
    EXPECT_TRUE(rules.value("QPushButton:hover:checked").contains("rgb(7, 8, 9)"));
    EXPECT_TRUE(rules.value("QPushButton:checked").contains("rgb(1, 2, 3)"));
    EXPECT_TRUE(rules.value("QPushButton:pressed").contains("#44424e"));  // STYLE_MAINCOLOR-2 of style 0
    setButtonColorStyle(nullptr, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);  // ignored
}

TEST(ButtonStyles, RedAndGreenDifferOnlyInTheNormalBackground)
{
    StyleScope style(0);
    QPushButton green, red;
    setGreenButtonStyle(&green);
    setRedButtonStyle(&red);
    const auto g = RulesOf(green.styleSheet());
    const auto r = RulesOf(red.styleSheet());
    ASSERT_EQ(g.keys(), r.keys());
    EXPECT_EQ(g.size(), 6);
    for (const QString& selector : g.keys()) {
        if (selector == QLatin1String("QPushButton"))
            EXPECT_NE(g.value(selector), r.value(selector));
        else
            EXPECT_EQ(g.value(selector), r.value(selector)) << selector.toStdString();
    }
    EXPECT_TRUE(g.value("QPushButton").contains("#6f8f6f"));
    EXPECT_TRUE(r.value("QPushButton").contains("#8f6f6f"));
    EXPECT_TRUE(g.value("QPushButton:hover").contains("border: 1px solid #494653"));  // STYLE_MAINCOLOR+3
    EXPECT_TRUE(g.value("QPushButton:disabled").contains("color: #a3a3a3"));         // STYLE_TEXTCOLOR-4
    setGreenButtonStyle(nullptr);
    setRedButtonStyle(nullptr);
}

TEST(ColorTags, KitControlsFillTheirOwnColour)
{
    EXPECT_EQ(GUI::ReplaceColorTags("a COLOR_TAG b COLOR_TAG0 c COLOR_TAG1", QColor(100, 50, 20)),
              QStringLiteral("a #643214 b #643214 c ") + QColor(100, 50, 20).lighter(130).name());
    StyleScope style(0);
    EXPECT_EQ(Expand("COLOR_TAG COLOR_TAG1"), QStringLiteral("COLOR_TAG COLOR_TAG1"));
}

TEST(ScreenClass, ScaledSizesAndBoundaries)
{
    const struct {
        QSize desktop;
        GUI::EScreenClass screenClass;
        int scaled24;
    } cases[] = {
        {QSize(2176, 1000), GUI::eSCREEN_MEDIUM, 26}, {QSize(2175, 1223), GUI::eSCREEN_SMALL, 24},
        {QSize(2175, 1224), GUI::eSCREEN_MEDIUM, 26}, {QSize(3264, 1000), GUI::eSCREEN_LARGE, 30},
        {QSize(1920, 1836), GUI::eSCREEN_LARGE, 30},
    };
    for (const auto& c : cases) {
        StyleScope style(0, c.desktop);
        EXPECT_EQ(GUI::CurrentScreenClass(), c.screenClass);
        EXPECT_EQ(screenScaled(24), c.scaled24);
    }
    StyleScope large(0, kLarge);
    EXPECT_EQ(screenScaled(24, 1.25f), 32);
    EXPECT_EQ(screenScaled(26), 33);
}
