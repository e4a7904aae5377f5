/*
 * Checks which input events are held back while the engine is busy, how the report for an
 * exception is put together, and the fixed names of the instance and its folders. The busy state
 * and the escape request are process-wide flags, which the fixture sets before and clears after
 * each of its tests.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/application.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"

namespace {

// Runs with the slider animation on (the engine counts as busy) and restores the flags afterwards.
class EngineBusy : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetSliderAnimation(1);
        MP_UI_SetEscapePressed(0);
    }
    // Both flags go to 0, not to what they were before, so that later tests start from an idle
    // engine.
    void TearDown() override
    {
        MP_UI_SetSliderAnimation(0);
        MP_UI_SetEscapePressed(0);
    }
};

}  // namespace

TEST_F(EngineBusy, InputIsHeldBackAndEscapeSetsTheEngineFlag)
{
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QEvent paint(QEvent::Paint);
    QEvent resize(QEvent::Resize);
    QEvent timer(QEvent::Timer);
    QKeyEvent keyA(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent keyRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    // True means the event is swallowed. A mouse press, a timer and a key release are held back,
    // while painting, resizing and the press of an ordinary key go through.
    EXPECT_TRUE(swallowWhileEngineBusy(&click));
    EXPECT_TRUE(swallowWhileEngineBusy(&timer));
    EXPECT_TRUE(swallowWhileEngineBusy(&keyRelease));
    EXPECT_FALSE(swallowWhileEngineBusy(&paint));
    EXPECT_FALSE(swallowWhileEngineBusy(&resize));
    EXPECT_FALSE(swallowWhileEngineBusy(&keyA));
    // The events so far, the press of A included, must not raise the escape flag, so the 1 below
    // comes from Escape.
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(swallowWhileEngineBusy(&escape));
    EXPECT_EQ(MP_UI_GetEscapePressed(), 1);

    // With the animation off the very same events pass.
    MP_UI_SetSliderAnimation(0);
    EXPECT_FALSE(swallowWhileEngineBusy(&click));
    EXPECT_FALSE(swallowWhileEngineBusy(&timer));
}

TEST(ExceptionReport, MemoryErrorWithSavedProjectNamesVersionSystemAndDetail)
{
    const QString report = HDRApplication::exceptionReport(true, true, QStringLiteral("Error std::bad_alloc sending ..."),
                                                           QStringLiteral("Betriebssystem: Linux"));
    // The build number is padded to five digits here, 04078, whereas VersionText below gives 4078.
    EXPECT_EQ(report, QStringLiteral("Client Version: V2.13.04078 (64-Bit)\r\nBetriebssystem: Linux\r\n\r\n"
                                     "Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"
                                     "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                                     "regulären Programmstart automatisch geladen.\r\n\r\n"
                                     "Error std::bad_alloc sending ..."));
}

TEST(ExceptionReport, OtherErrorWithoutProjectHasNeitherSavedSentenceNorDetail)
{
    // With both switches false the detail text is left out, and the report ends after the error
    // sentence and a blank line.
    const QString report = HDRApplication::exceptionReport(false, false, QStringLiteral("ignored"), QStringLiteral("OS"));
    EXPECT_EQ(report, QStringLiteral("Client Version: V2.13.04078 (64-Bit)\r\nOS\r\n\r\n"
                                     "Ein schwerwiegender Fehler ist aufgetreten\r\n\r\n"));
}

TEST(Program, InstanceKeyAndFolders)
{
    EXPECT_EQ(Program::InstanceKey(), QStringLiteral("QUORREL_BRIMVALE_2_3_CF2177DE"));
    EXPECT_EQ(Program::VersionText(), QStringLiteral("2.13.4078"));
    EXPECT_TRUE(Program::UserDataFolder().endsWith(QStringLiteral("/Quorrel 2 Pro/")));
    EXPECT_TRUE(Program::FamilyFolder().endsWith(QStringLiteral("/BrimvaleData/")));
}
