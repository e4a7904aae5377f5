// The gradient and grain-default choosers: the number each button returns, the grid, the pictures the
// buttons show, and -1 for every close without a choice.
#include <gtest/gtest.h>

#include <QIcon>
#include <QPushButton>
#include <QSet>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/icons.h"
#include "modal_support.h"
#include "ui/presetwindows/choosers.h"
#include "ui/presetwindows/gradientpictures.h"

namespace {

// Runs the dialog and lets act() work on it once it is shown.
template <typename Window>
int RunChooser(Window& window, std::function<void(Window&)> act)
{
    // The action has to be registered before exec(), which blocks until the dialog closes. The
    // action must therefore close the window itself, or exec() would not return. The window is
    // captured by reference, which holds because it outlives the call.
    test_support::WhenModal([&window, act](QWidget*) { act(window); });
    window.exec();
    // Read after the dialog has closed, so this is the value a caller of the window would get.
    return window.chosen();
}

TEST(GradientChooser, ButtonsReturnTheirNumberAndCloseReturnsMinusOne)
{
    // The theme is installed before the window is built, so that the buttons can find their icons
    // by name.
    GUI::InstallIconTheme();
    HDRGradientWindow window(nullptr);
    // The window type is spelled out because a lambda cannot be matched to
    // std::function<void(Window&)> while the template argument is still being deduced.
    EXPECT_EQ(RunChooser<HDRGradientWindow>(window, [](HDRGradientWindow& w) { w.gradientButton(0)->click(); }), 0);
    EXPECT_EQ(window.gradientButton(0)->icon().name(), "Gradient01");
    EXPECT_EQ(RunChooser<HDRGradientWindow>(window, [](HDRGradientWindow& w) { w.gradientButton(87)->click(); }), 87);
    // Buttons count from 0 and pictures from 1, so button 87 shows Gradient88.
    EXPECT_EQ(window.gradientButton(87)->icon().name(), "Gradient88");
    // The same window has just returned 87, so this also shows that an earlier choice is not kept
    // for the next showing.
    EXPECT_EQ(RunChooser<HDRGradientWindow>(window, [](HDRGradientWindow& w) { w.closeButton()->click(); }), -1);
    EXPECT_EQ(RunChooser<HDRGradientWindow>(window, [](HDRGradientWindow& w) { w.gradientButton(5)->click(); }), 5);
    EXPECT_EQ(RunChooser<HDRGradientWindow>(window, [](HDRGradientWindow& w) { w.close(); }), -1);
    EXPECT_EQ(RunChooser<HDRGradientWindow>(window, [](HDRGradientWindow& w) { w.reject(); }), -1) << "Escape";
}

TEST(GradientChooser, ElevenRowsOfEightAndTheCloseButtonBelow)
{
    HDRGradientWindow window(nullptr);
    window.show();
    // QMap sorts by key, so walking the map goes through the rows from top to bottom.
    QMap<int, QList<int>> rows;  // y -> x of the buttons
    for (int i = 0; i < HDRGradientWindow::kButtons; ++i) {
        const QPoint at = window.gradientButton(i)->pos();
        rows[at.y()].append(at.x());
    }
    ASSERT_EQ(rows.size(), 11);
    int row = 0;
    for (auto it = rows.begin(); it != rows.end(); ++it, ++row) {
        ASSERT_EQ(it.value().size(), 8) << row;
        // The first button of row r has the index r * 8; row 10, the last, starts with button 80.
        EXPECT_EQ(window.gradientButton(row * 8)->pos().y(), it.key()) << "buttons fill the rows in order";
    }
    EXPECT_GT(window.closeButton()->pos().y(), rows.lastKey());
    window.hide();
}

TEST(GradientChooser, EmbeddedPicturesAreTheRenderedPresets)
{
    // The tables are set up before the first Render, since the pictures are computed here and not
    // just read.
    MP_InitLookupTables();
    GUI::InstallIconTheme();
    for (int i = 0; i < HDRGradientWindow::kButtons; ++i) {
        const QImage rendered = gradient_pictures::Render(i);
        ASSERT_FALSE(rendered.isNull()) << i;
        // The number is one higher than the index and padded to two digits, so index 4 reads
        // Gradient05.png. The folder is named 16x16, yet the pictures in it are 80 x 80.
        const QImage embedded(QString::asprintf(":/icons/silk/16x16/Gradient%02d.png", i + 1));
        ASSERT_EQ(embedded.size(), QSize(80, 80)) << i;
        // QImage counts pictures of different formats as unequal, and a PNG may load in another
        // format than the rendered one, so it is converted first.
        EXPECT_EQ(embedded.convertToFormat(QImage::Format_RGB32), rendered) << "Gradient" << i + 1;
        EXPECT_FALSE(QIcon::fromTheme(QString::asprintf("Gradient%02d", i + 1)).isNull()) << i;
    }
    // The pictures differ: no two presets draw the same mask.
    QSet<QByteArray> seen;
    for (int i = 0; i < HDRGradientWindow::kButtons; ++i) {
        const QImage picture = gradient_pictures::Render(i);
        // QByteArray copies the pixels, so the entry stays valid after the picture is gone. RGB32
        // rows of 80 pixels have no padding that could make equal pictures differ.
        seen.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), int(picture.sizeInBytes())));
    }
    // A set stores equal entries once, so two identical pictures would make it smaller than the
    // number of buttons.
    EXPECT_EQ(seen.size(), HDRGradientWindow::kButtons);
    // 88 is the first index past the last button, and it has to give a null image.
    EXPECT_TRUE(gradient_pictures::Render(88).isNull());
}

TEST(GrainDefaultChooser, ColumnsReturnTheirNumber)
{
    GUI::InstallIconTheme();
    HDRGrainDefaultWindow window(nullptr);
    // No choice is -1 and not 0, because 0 is the number of the first column. This holds even
    // before the window was shown.
    EXPECT_EQ(window.chosen(), -1);
    EXPECT_EQ(RunChooser<HDRGrainDefaultWindow>(window, [](HDRGrainDefaultWindow& w) { w.styleButton(1)->click(); }), 1);
    EXPECT_EQ(window.styleButton(1)->icon().name(), "graindefault_02");
    EXPECT_FALSE(window.styleButton(0)->icon().isNull());
    EXPECT_EQ(RunChooser<HDRGrainDefaultWindow>(window, [](HDRGrainDefaultWindow& w) { w.styleButton(0)->click(); }), 0);
    EXPECT_EQ(RunChooser<HDRGrainDefaultWindow>(window, [](HDRGrainDefaultWindow& w) { w.reject(); }), -1);
}

}  // namespace
