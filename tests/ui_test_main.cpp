#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gui/kit/cursors.h"
#include "tests/modal_support.h"
#include "ui/mainwindow/mainwindow.h"

int main(int argc, char** argv)
{
    // Widget tests run without a display unless the caller chose a platform (screenshots under Xvfb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Windows write their settings into the per-user folder (the options window at every construction):
    // the whole run keeps them in one temporary home; tests that need a fresh one make their own.
    QTemporaryDir home;
    if (home.isValid()) qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The program's cursors exist once the application does (the main window loads them at start); a view
    // built on its own in a test needs them too.
    loadProgramCursors();
    test_support::InstallModalWatchdog();
    // Window tests load pictures without the system texture walk; tests that need it turn it on
    // (tests/texture_walk.h).
    HDRMainWindow::SetSystemTextureWalk(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
