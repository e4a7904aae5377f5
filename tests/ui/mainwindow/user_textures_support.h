#pragma once
// One shared main window for the suites of the user textures: the progress window stays off, the per-user
// texture folder exists at every test's start and is gone, with the database dialogs' stand-in, at its end.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "model/textures/user_textures.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace test_support {

class UserTextureWindowTest : public SharedWindowTest {
protected:
    void SetUp() override
    {
        m_iDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        QDir().mkpath(Folder());
    }
    void TearDown() override
    {
        HDRProgressThread::setDisplaySetting(m_iDisplay);
        HDRMainWindow::SetTextureDatabaseChooser({});
        QDir(Folder()).removeRecursively();
    }
    QString Folder() const { return sharedHome().UserFolder() + "/textures/"; }
    // A texture file whose 16-bit values are value * 257 (both bytes value), so it also survives the 8-bit
    // database unchanged.
    void WriteTexture(int place, char value) const
    {
        QFile f(Folder() + user_textures::FileName(place));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(user_textures::kBytes16, value));
    }
    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    int m_iDisplay = 0;
};

}  // namespace test_support
