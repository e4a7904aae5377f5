#pragma once
// Points HOME at a fresh temporary folder for the life of the scope, so that the per-user folder
// ("Quorrel 2 Pro" in the home folder) of a test starts empty and nothing touches the real one.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace test_support {

class TempHome {
public:
    TempHome() : m_Old(qgetenv("HOME")), m_bHadHome(qEnvironmentVariableIsSet("HOME"))
    {
        qputenv("HOME", m_Dir.path().toLocal8Bit());
    }
    ~TempHome()
    {
        if (m_bHadHome)
            qputenv("HOME", m_Old);
        else
            qunsetenv("HOME");
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString Path() const { return m_Dir.path(); }
    QString UserFolder() const { return m_Dir.path() + QStringLiteral("/Quorrel 2 Pro"); }
    bool IsValid() const { return m_Dir.isValid(); }

private:
    QTemporaryDir m_Dir;
    QByteArray m_Old;
    bool m_bHadHome;
};

}  // namespace test_support
