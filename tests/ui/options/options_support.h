#pragma once
// A fresh per-user folder, a fixed desktop, drive and language list for the options window's tests; all
// restored when the scope ends.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>

#include "engine/core/settings/calc.h"
#include "gui/kit/style.h"
#include "tests/temp_home.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"

namespace options_test {

class OptionsScope {
public:
    explicit OptionsScope(QSize desktop = QSize(1920, 1080), double driveGB = 500.0)
        : m_OldDesktop(GUI::Style().DesktopSize()), m_iOldForceMode(MP_UI_GetCalcForceMode())
    {
        GUI::Style().SetDesktopSize(desktop);
        SetDrive(driveGB);
        // The window's notices are collected instead of shown.
        HDROptionsWindow::SetNoticeSink([this](const QString& text) { m_Notices.append(text); });
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    ~OptionsScope()
    {
        GUI::Style().SetDesktopSize(m_OldDesktop);
        HDROptionsWindow::SetDiskSpaceQuery(nullptr);
        HDROptionsWindow::SetLanguageServices({});
        HDROptionsWindow::SetNoticeSink(nullptr);
        HDROptionsWindow::SetFolderChooser(nullptr);
        HDROptionsWindow::SetPathFileChooser(nullptr);
        HDROptionsWindow::SetNameInput(nullptr);
        HDROptionsWindow::SetProgramChooser(nullptr);
        MP_UI_SetCalcForceMode(m_iOldForceMode);
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    }
    static void SetDrive(double totalGB)
    {
        HDROptionsWindow::SetDiskSpaceQuery([totalGB](const char*, double* total, double* free) {
            *total = totalGB;
            *free = totalGB;
        });
    }
    QString File() const { return HDROptionsWindow::OptionsFilePath(); }
    QString UserFolder() const { return m_Home.UserFolder(); }
    // Writes raw bytes as "options.ini".
    void WriteFile(const QByteArray& bytes) const
    {
        QDir().mkpath(m_Home.UserFolder());
        QFile file(File());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }
    QByteArray ReadFile() const
    {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Changes keys of the present file (a missing file is made).
    void SetKeys(std::initializer_list<std::pair<const char*, QVariant>> values, std::initializer_list<const char*> removed = {}) const
    {
        QDir().mkpath(m_Home.UserFolder());
        QSettings s(File(), QSettings::IniFormat);
        for (const auto& v : values) s.setValue(QString::fromLatin1(v.first), v.second);
        for (const char* key : removed) s.remove(QString::fromLatin1(key));
        s.sync();
    }
    // The notices the window gave, in order; Take empties the list.
    QStringList TakeNotices() { return std::exchange(m_Notices, {}); }
    QVariant Value(const char* key) const { return QSettings(File(), QSettings::IniFormat).value(QString::fromLatin1(key)); }

private:
    test_support::TempHome m_Home;
    QStringList m_Notices;
    QSize m_OldDesktop;
    int m_iOldForceMode;
};

}  // namespace options_test
