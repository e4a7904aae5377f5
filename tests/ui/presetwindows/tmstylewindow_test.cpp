// The tone-mapping look chooser: the index each picture button returns, -1 at every showing and after
// any close without a choice, the two centred rows and the embedded pictures.
#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QMap>

#include "gui/kit/buttons.h"
#include "gui/kit/icons.h"
#include "modal_support.h"
#include "ui/presetwindows/tmstylewindow.h"

namespace {

// Each choice is tested by showing the dialog through RunWindow, which registers an action, blocks
// in exec() until that action has closed the window, and then reads the selected index. One window
// object is shown again and again, so the index of an earlier showing must be gone when the next
// one starts. The layout test shows the window without exec() and reads positions and pictures
// directly.
int RunWindow(HDRTMStyleWindow& window, std::function<void(HDRTMStyleWindow&)> act)
{
    test_support::WhenModal([&window, act](QWidget*) {
        // This runs while the window is open and before the action, so an index left from the last
        // showing would be caught here.
        EXPECT_EQ(window.selectedStyle(), -1) << "every showing starts without a choice";
        act(window);
    });
    window.exec();
    return window.selectedStyle();
}

TEST(TMStyleWindow, ButtonsReturnTheirIndexAndEveryOtherCloseMinusOne)
{
    HDRTMStyleWindow window(nullptr);
    EXPECT_EQ(window.selectedStyle(), -1);
    EXPECT_EQ(RunWindow(window, [](HDRTMStyleWindow& w) { w.lookButton(2)->click(); }), 2);
    // This comes right after a showing that returned 2, so -1 means that the old choice was not
    // handed out again.
    EXPECT_EQ(RunWindow(window, [](HDRTMStyleWindow& w) { w.close(); }), -1);
    EXPECT_EQ(RunWindow(window, [](HDRTMStyleWindow& w) { w.lookButton(4)->click(); }), 4);
    EXPECT_EQ(RunWindow(window, [](HDRTMStyleWindow& w) { w.reject(); }), -1) << "Escape or a project reset";
    EXPECT_EQ(RunWindow(window, [](HDRTMStyleWindow& w) { w.lookButton(0)->click(); }), 0);
    // Confirming without having clicked a look counts as no choice.
    EXPECT_EQ(RunWindow(window, [](HDRTMStyleWindow& w) { w.confirmClicked(); }), -1);
}

TEST(TMStyleWindow, ThreeLooksAboveTwoBelowBothRowsCentred)
{
    GUI::InstallIconTheme();
    HDRTMStyleWindow window(nullptr);
    window.show();
    // The map is sorted by y, so first() is the upper row and last() the lower one.
    QMap<int, QList<int>> rows;  // y -> indices
    for (int i = 0; i < HDRTMStyleWindow::kLooks; ++i) rows[window.lookButton(i)->pos().y()].append(i);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first(), QList<int>({0, 1, 2}));
    EXPECT_EQ(rows.last(), QList<int>({3, 4}));
    EXPECT_GT(window.lookButton(0)->pos().y(), window.headline()->geometry().bottom());

    // Centred: each row's buttons sit as far from the left as from the right of the window.
    for (const QList<int>& row : rows) {
        const int left = window.lookButton(row.first())->geometry().left();
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: in a window
        // 800 wide, a button ending at pixel 779 leaves 20 pixels.
        const int right = window.width() - 1 - window.lookButton(row.last())->geometry().right();
        // Space that does not divide evenly may fall to one side, so a difference of 2 pixels is
        // accepted.
        EXPECT_NEAR(left, right, 2) << row.first();
    }
    for (int i = 0; i < HDRTMStyleWindow::kLooks; ++i) {
        GUI::CPushButton* button = window.lookButton(i);
        EXPECT_EQ(button->size(), QSize(370, 250));
        const QString name = QString::asprintf("TMStyle%02d", i + 1);
        EXPECT_EQ(button->icon().name(), name);
        // The picture is 10 pixels smaller than the button in both directions, which leaves a rim
        // of 5 on each side.
        EXPECT_EQ(QImage(":/icons/silk/16x16/" + name + ".png").size(), QSize(360, 240)) << name.toStdString();
        EXPECT_EQ(window.lookName(i)->text(), QString::asprintf("TMStyle %d Name", i + 1));
        // Each name stands above its button, without overlapping it.
        EXPECT_GT(button->pos().y(), window.lookName(i)->geometry().bottom());
    }
    EXPECT_EQ(window.windowTitle(), "Select a TMStyle Preset");
    EXPECT_EQ(window.headline()->text(), "Welchen HDR-Stil bevorzugen Sie?");
    // For looking at by eye: QUORREL_VIEW_SHOTS=<folder> keeps the window there.
    if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS"))
        window.grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") + QStringLiteral("/tmstyle.png"));
    window.hide();
}

}  // namespace
