#pragma once
// One main window for all tests of a suite, for suites whose tests only read the window or call its
// helpers: built under a temporary home before the suite's first test and destroyed, home and all, after
// its last. Building a window costs far more than most such tests; a test that changes what the window
// shows or holds builds its own.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"

namespace test_support {

class SharedWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Home = std::make_unique<TempHome>();
        s_Window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    }
    static void TearDownTestSuite()
    {
        s_Window.reset();
        s_Home.reset();
    }
    static const TempHome& sharedHome() { return *s_Home; }

    HDRMainWindow* const window = s_Window.get();

private:
    inline static std::unique_ptr<TempHome> s_Home;
    inline static std::unique_ptr<HDRMainWindow> s_Window;
};

}  // namespace test_support
