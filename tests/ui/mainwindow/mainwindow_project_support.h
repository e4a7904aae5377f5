#pragma once
// Test support of projects and undo points: a window shown offscreen in a temporary home with the
// progress window off (errors would wait for a click), a solid-colour one-image series, a file chooser
// that answers from a queue, and a participant that stores one value and can be told to fail.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "gui/base/exceptions.h"
#include "model/project.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"

namespace project_test {

// width x height of one colour (8-bit channels).
inline FIBITMAP* MakeSolidBitmap(int width, int height, int red, int green, int blue)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(red);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(green);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(blue);
        }
    }
    return bitmap;
}

class StubParticipant : public IProject {
public:
    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        settings->setValue(QStringLiteral("Stub/Value"), value);
        QFile file(dataFolder + QStringLiteral("/stub.dat"));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(value));
        if (failSave) throw Helper::CExceptionIOFailure();
    }
    void LoadProject(QSettings* settings, const QString& dataFolder) override
    {
        loaded = settings->value(QStringLiteral("Stub/Value"), -1).toInt();
        QFile file(dataFolder + QStringLiteral("/stub.dat"));
        loadedFile = file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : -1;
    }
    int value = 0;
    int loaded = -1;
    int loadedFile = -1;
    bool failSave = false;
};

class ProjectWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        // The options window applies its progress setting while it is built.
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        window->show();
        HDRMainWindow::SetProjectFileChooser(
            [this](QWidget*, bool save, const QString&, const QString& proposed, const QString&) {
                (save ? proposedSaves : proposedOpens).push_back(proposed);
                if (answers.empty()) return QString();
                const QString answer = answers.front();
                answers.pop_front();
                return answer;
            });
    }
    void TearDown() override
    {
        HDRMainWindow::SetProjectFileChooser(nullptr);
        ProjectFile::SetStepHook(nullptr);
        window.reset();
        HDRProgressThread::setDisplaySetting(-1);
    }
    // A loaded one-image series in the exposure (postView false) or post-processing view, with unsaved work.
    void LoadSeries(bool postView, int width = 600, int height = 500, int red = 200, int green = 40, int blue = 20)
    {
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"),
                                            MakeSolidBitmap(width, height, red, green, blue));
        window->setupAfterLoad(false, false);  // a loaded series lands in the post-processing view
        if (!postView) window->updateDockWidgets(eEXPOSURESERIES);
        window->recordImageChange();
    }
    void SetSafetyQuestions(bool on) { HDROptionsWindow::instance()->m_pAutoSafeBoxCheckBox->setChecked(on); }
    QString ProjectPath(const char* name) const { return folder.path() + QLatin1Char('/') + QLatin1String(name); }

    test_support::TempHome home;
    QTemporaryDir folder;
    std::unique_ptr<HDRMainWindow> window;
    std::deque<QString> answers;
    std::vector<QString> proposedSaves;
    std::vector<QString> proposedOpens;
};

}  // namespace project_test
