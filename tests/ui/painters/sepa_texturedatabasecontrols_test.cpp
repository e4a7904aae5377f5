// The texture set's controls: unfolding, folding half a second after the mouse left unless it came back,
// and folding at every show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTest>

#include "gui/kit/buttons.h"
#include "gui/kit/hidecapsules.h"
#include "tests/desktop_support.h"
#include "ui/painters/sepa_selector.h"
#include "ui/painters/sepa_texturedatabasecontrols.h"

namespace {

void Send(QWidget* widget, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(widget, &event);
    } else {
        QEvent event(type);
        QApplication::sendEvent(widget, &event);
    }
}

TEST(SePaTextureDatabaseControls, UnfoldStaysWhileTheMouseReturnsAndFoldsOnLeaveOrShow)
{
    test_support::DesktopSize desktop(QSize(1920, 1080));
    CSePa_Selector selector;
    CSePa_TextureDatabaseControls* controls = selector.DatabaseControls();
    selector.show();
    EXPECT_FALSE(controls->SetControlsShown());
    for (int i = 1; i < 4; ++i) EXPECT_EQ(controls->Capsule(i)->currentIndex(), 0) << "placeholder " << i;

    controls->DatabaseButton()->click();
    EXPECT_TRUE(controls->SetControlsShown());
    EXPECT_FALSE(controls->DatabaseButton()->isEnabled());
    for (int i = 1; i < 4; ++i) EXPECT_EQ(controls->Capsule(i)->currentIndex(), 1) << "button " << i;

    // Back within the half second: still unfolded.
    Send(controls, QEvent::Leave);
    EXPECT_TRUE(controls->HideTimer()->isActive());
    Send(controls, QEvent::Enter);
    EXPECT_FALSE(controls->HideTimer()->isActive());
    QTest::qWait(600);
    EXPECT_TRUE(controls->SetControlsShown());

    Send(controls, QEvent::Leave);
    QTest::qWait(600);
    EXPECT_FALSE(controls->SetControlsShown());
    EXPECT_TRUE(controls->DatabaseButton()->isEnabled());

    // Hiding and showing the selector folds the set buttons.
    controls->OnShowSetControls();
    selector.hide();
    selector.show();
    EXPECT_FALSE(controls->SetControlsShown());
    EXPECT_EQ(controls->Capsule(1)->currentIndex(), 0);
}

}  // namespace
