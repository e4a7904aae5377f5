// The gradient chooser: its grid of 88 buttons, their size on the desktop classes, the number a released
// button hands back, the closes that reject, and the dialog's picture (saved as gradient_dialog.png when
// QUORREL_SCREENSHOT_DIR is set).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/icons.h"
#include "tests/desktop_support.h"
#include "tests/modal_support.h"
#include "ui/painters/gradientdialog.h"

namespace {

// The icon theme is installed once, before any dialog is built; the checks for button icons and
// their colours rely on it.
class GradientDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GUI::InstallIconTheme(); }
};

// The button's row and column in the dialog's layout.
std::pair<int, int> GridPlace(const CGradientDialog& dialog, const QWidget* button)
{
    // The dialog's layout is a column of rows. Entries that are no horizontal row are skipped but
    // still counted in r, so the row number is the true place in the column. An unknown button
    // gives (-1, -1), which matches no expected place.
    const auto* column = qobject_cast<QVBoxLayout*>(dialog.layout());
    for (int r = 0; r < column->count(); ++r) {
        const auto* row = qobject_cast<QHBoxLayout*>(column->itemAt(r)->layout());
        if (row == nullptr) continue;
        for (int c = 0; c < row->count(); ++c)
            if (row->itemAt(c)->widget() == button) return {r, c};
    }
    return {-1, -1};
}

}  // namespace

TEST_F(GradientDialog, ElevenRowsOfEightNumberedFromTheTopLeft)
{
    // Set before the dialog is built, as the buttons take their size from the desktop.
    const test_support::DesktopSize desktop(QSize(1920, 1080));
    CGradientDialog dialog(nullptr);
    EXPECT_EQ(dialog.findChildren<GUI::CPushButton*>().size(), 88);
    EXPECT_EQ(dialog.GetGradient(), -1);
    for (int n = 1; n <= 88; ++n) {
        const GUI::CPushButton* button = dialog.GradientButton(n);
        ASSERT_NE(button, nullptr) << n;
        // Numbers start at 1 and run along the rows: button 17 is at row 2, column 0, and button
        // 88 at row 10, column 7.
        EXPECT_EQ(GridPlace(dialog, button), std::make_pair((n - 1) / 8, (n - 1) % 8)) << n;
        EXPECT_FALSE(button->icon().isNull()) << n;
        EXPECT_TRUE(button->toolTip().isEmpty()) << n;
    }
    EXPECT_EQ(dialog.GradientButton(1)->objectName(), QStringLiteral("Gradient01"));
    EXPECT_EQ(dialog.GradientButton(88)->objectName(), QStringLiteral("Gradient88"));
    // 0 and 89 are the nearest numbers outside the range and give a null pointer.
    EXPECT_EQ(dialog.GradientButton(0), nullptr);
    EXPECT_EQ(dialog.GradientButton(89), nullptr);
    EXPECT_EQ(dialog.CloseButton()->text(), QStringLiteral("Schließen"));
}

TEST_F(GradientDialog, ButtonSideFollowsTheDesktopClass)
{
    struct Case {
        QSize desktop;
        int side;
    };
    // A width of 3264 or a height of 1836 is enough on its own for the large buttons. 3263 x 1835
    // is one pixel short on both sides and gets the small ones.
    for (const Case& c : {Case{QSize(3264, 1000), 92}, Case{QSize(1000, 1836), 92}, Case{QSize(3263, 1835), 72},
                          Case{QSize(1920, 1080), 72}}) {
        const test_support::DesktopSize desktop(c.desktop);
        CGradientDialog dialog(nullptr);
        for (int n : {1, 44, 88}) EXPECT_EQ(dialog.GradientButton(n)->size(), QSize(c.side, c.side)) << c.desktop.width();
    }
}

TEST_F(GradientDialog, ReleasedButtonAcceptsWithItsNumberAndClosesReject)
{
    const test_support::DesktopSize desktop(QSize(1920, 1080));
    // One dialog serves all the cases, so a number chosen in one is still stored in the next.
    CGradientDialog dialog(nullptr);
    struct Case {
        const char* how;
        std::function<void(CGradientDialog&)> act;
        GUI::CDialog::EResult result;
        int stored;
    };
    // The order counts: the two closes come after button 17 and must leave its number in place
    // while the result says rejected. Button 88 then shows that a new choice replaces the old one.
    const Case cases[] = {
        {"button 17", [](CGradientDialog& d) { QTest::mouseClick(d.GradientButton(17), Qt::LeftButton); },
         GUI::CDialog::eACCEPTED, 17},
        {"close button", [](CGradientDialog& d) { d.CloseButton()->click(); }, GUI::CDialog::eREJECTED, 17},
        {"window close", [](CGradientDialog& d) { d.close(); }, GUI::CDialog::eREJECTED, 17},
        {"button 88", [](CGradientDialog& d) { QTest::mouseClick(d.GradientButton(88), Qt::LeftButton); },
         GUI::CDialog::eACCEPTED, 88},
    };
    for (const Case& c : cases) {
        // Queued before Show, which blocks until the action has closed the dialog.
        test_support::WhenModal([&](QWidget* modal) { c.act(*static_cast<CGradientDialog*>(modal)); });
        EXPECT_EQ(dialog.Show(), c.result) << c.how;
        EXPECT_EQ(dialog.GetGradient(), c.stored) << c.how;
    }
    // A press without release chooses nothing.
    QTest::mousePress(dialog.GradientButton(5), Qt::LeftButton);
    // The 88 of the last case is still there although button 5 is held down.
    EXPECT_EQ(dialog.GetGradient(), 88);
    // Ends the press after the check, so that no button stays held down.
    QTest::mouseRelease(dialog.GradientButton(5), Qt::LeftButton);
}

TEST_F(GradientDialog, PictureShowsTheGradientIcons)
{
    const test_support::DesktopSize desktop(QSize(1920, 1080));
    CGradientDialog dialog(nullptr);
    // Shown without a modal loop, so the events are processed by hand before the picture is taken.
    dialog.show();
    QApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    // Every button shows its picture, not the plain button face: the button's inner square holds more
    // than a handful of colours.
    for (int n : {1, 8, 81, 88}) {
        // The four numbers tested are the corners of the grid.
        const QWidget* button = dialog.GradientButton(n);
        // Mapped into the dialog's coordinates, as the picture shows the whole dialog. Trimming 14
        // pixels on each side leaves 44 x 44 of a 72 pixel button, clear of its frame.
        const QRect inner = QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size()).adjusted(14, 14, -14, -14);
        QSet<QRgb> colours;
        // Every second pixel in both directions is enough: 22 x 22 samples for each button.
        for (int y = inner.top(); y <= inner.bottom(); y += 2)
            for (int x = inner.left(); x <= inner.right(); x += 2) colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 8) << n;
    }
    const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
    // Without the variable the name is empty and no picture is written.
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/gradient_dialog.png")));
    }
}
