/*
 * Builds one main window in an inner scope, without showing it, and compares the global pointer
 * before, during and after its life.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "ui/mainwindow/mainwindow.h"

TEST(MainWindow, GlobalPointerLivesExactlyAsLongAsTheWindow)
{
    // Holds only while no other window is alive in the test process.
    ASSERT_EQ(g_pMainWindow, nullptr);
    {
        HDRMainWindow window(-1, {QStringLiteral("a b.jpg")}, QStringLiteral("Linux (x64 Client)"));
        EXPECT_EQ(g_pMainWindow, &window);
        EXPECT_EQ(window.userDataFolder(), QDir::homePath() + QStringLiteral("/Quorrel 2 Pro/"));
        EXPECT_EQ(window.openCLErrorFlag(), -1);
        EXPECT_FALSE(window.isVisible()) << "built without being shown";
        EXPECT_FALSE(window.saveRecoveryProject(QDir::tempPath() + QStringLiteral("/Recover.quorrelProject")));
    }
    EXPECT_EQ(g_pMainWindow, nullptr) << "no dangling pointer for the application's last-chance handler";
}
