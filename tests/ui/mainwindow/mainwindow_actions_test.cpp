// The main window's commands: sizes by screen class, the two histogram actions, the font-family filter,
// the Information menu and the main toolbar's layouts.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "engine/core/settings/image.h"
#include "gui/kit/buttons.h"
#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

QStringList VisibleEntries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* a : actions)
        if (a->isVisible() && !a->isSeparator()) texts << a->text();
    return texts;
}

class MainWindowActions : public ::testing::Test {
protected:
    void SetUp() override { window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux")); }
    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

TEST(MainWindowCommands, ButtonSizeFollowsTheScreenClass)
{
    struct Case {
        int width, height, side;
    };
    for (const Case c : {Case{2176, 1000, 42}, Case{3264, 1000, 50}, Case{1920, 1080, 38}, Case{1920, 1224, 42},
                         Case{3840, 2160, 50}, Case{1000, 1836, 50}}) {
        EXPECT_EQ(HDRMainWindow::ToolButtonSize(c.width, c.height), c.side) << c.width << " x " << c.height;
    }
}

TEST(MainWindowCommands, FontFilterKeepsPlainFamiliesAndAtMostNinetyNine)
{
    const QStringList offered = {QStringLiteral("Arial"),          QStringLiteral("Arial Black"),
                                 QStringLiteral("Courier New"),    QStringLiteral("Arial Narrow"),
                                 QStringLiteral("Times New Roman"), QStringLiteral("Calibri Light"),
                                 QStringLiteral("Tahoma"),         QStringLiteral("Lucida Handwriting"),
                                 QStringLiteral("Trebuchet MS"),   QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Lucida Console"), QStringLiteral("Bookman Old Style"),
                                 QStringLiteral("ARIAL"),          QStringLiteral("Segoe UI")};
    EXPECT_EQ(HDRMainWindow::AcceptedFontFamilies(offered),
              QStringList({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                           QStringLiteral("Tahoma"), QStringLiteral("Trebuchet MS"), QStringLiteral("Lucida Console"),
                           QStringLiteral("ARIAL")}));

    QStringList many;
    for (int i = 0; i < 150; ++i) many << QStringLiteral("Verdana %1").arg(i);
    const QStringList kept = HDRMainWindow::AcceptedFontFamilies(many);
    ASSERT_EQ(kept.size(), 99);
    EXPECT_EQ(kept.front(), many.front());
    EXPECT_EQ(kept.back(), many.at(98));
}

TEST_F(MainWindowActions, LogoButtonAndToolbarIconsHaveTheScreenClassSize)
{
    const int side = HDRMainWindow::ToolButtonSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    EXPECT_EQ(window->logoButtonWidget()->size(), QSize(68, side));
    for (QToolBar* bar : {window->mainToolBarWidget(), window->imageToolBarWidget()}) {
        EXPECT_EQ(bar->iconSize(), QSize(side, side)) << bar->objectName().toStdString();
        EXPECT_FALSE(bar->toggleViewAction()->isEnabled());
        EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    }
    EXPECT_EQ(window->mainToolBarWidget()->objectName(), QStringLiteral("toolBar"));
    EXPECT_EQ(window->imageToolBarWidget()->objectName(), QStringLiteral("toolBarImage"));
}

TEST_F(MainWindowActions, BothHistogramActionsKeepOneCheckedState)
{
    QAction* bar = window->showHistogramAction();
    QAction* menu = window->showHistogramMenuAction();
    bar->setEnabled(true);
    menu->setEnabled(true);
    bar->trigger();
    EXPECT_TRUE(bar->isChecked());
    EXPECT_TRUE(menu->isChecked());
    menu->trigger();
    EXPECT_FALSE(bar->isChecked());
    EXPECT_FALSE(menu->isChecked());
    menu->trigger();
    EXPECT_TRUE(bar->isChecked());
    window->histogramDockClosed();
    EXPECT_FALSE(bar->isChecked());
    EXPECT_FALSE(menu->isChecked());
}

TEST_F(MainWindowActions, InformationMenuShowsItsFourEntries)
{
    EXPECT_EQ(VisibleEntries(window->informationMenuWidget()->actions()),
              QStringList({QStringLiteral("Neutral Homepage"), QStringLiteral("Shortcut Window..."),
                           QStringLiteral("Updateprüfung"), QStringLiteral("Über dieses Programm...")}));
}

TEST_F(MainWindowActions, MainToolbarSwitchesBetweenStartAndWorkLayouts)
{
    QToolBar* bar = window->mainToolBarWidget();
    const QStringList start = VisibleEntries(bar->actions());
    ASSERT_EQ(start.size(), 3) << "logo, video, project";
    EXPECT_EQ(start.at(1), QStringLiteral("Video einladen..."));
    EXPECT_EQ(start.at(2), QStringLiteral("Projekt öffnen..."));

    window->switchToolBarLayout(true);
    const QStringList work = VisibleEntries(bar->actions());
    EXPECT_TRUE(work.contains(QStringLiteral("Tonemapping/Post-Processing")));
    EXPECT_FALSE(work.contains(QStringLiteral("Video speichern..."))) << "disabled when the layout was built";
    EXPECT_EQ(work.back(), QStringLiteral("Histogramm"));
    window->switchToolBarLayout(false);
    EXPECT_EQ(VisibleEntries(bar->actions()), start);
}
