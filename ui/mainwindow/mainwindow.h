#pragma once
// The program's single main window. For now it holds what start-up and the application object use: the
// per-user folder, the system text, the OpenCL state, the program's command line and the hand-overs of
// later starts; the docks, the central view, menus and projects fill it in later.
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QCloseEvent;

class HDRMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // openCLErrorFlag: 0 when OpenCL on the graphics device is ready, -1 otherwise. arguments: the
    // program's arguments after its name, each one whole (paths with blanks stay one argument). Builds the
    // window without showing it and logs its steps to standard output; sets g_pMainWindow first.
    HDRMainWindow(int openCLErrorFlag, const QStringList& arguments, const QString& operatingSystemText,
                  QWidget* parent = nullptr);
    ~HDRMainWindow() override;

    // Home folder + "/Quorrel 2 Pro/".
    QString userDataFolder() const { return m_strUserDataFolder; }
    const QString& operatingSystemText() const { return m_strWindowsVersion; }
    int openCLErrorFlag() const { return m_iOpenCLErrorFlag; }

    // Saves the open project to path when the save action is enabled; false (nothing saved) otherwise.
    bool saveProjectTo(const QString& path);

public slots:
    // The arguments of a later start, handed over through the single-instance channel.
    void receiveMessage(const QStringList& arguments);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The command-line handler: the program's own arguments (fromCommandLine) or a later start's.
    void InterpretReceivedMessage(const QStringList& arguments, bool fromCommandLine);

    QString m_strUserDataFolder;
    QString m_strHomePath;
    QString m_strWindowsVersion;
    int m_iOpenCLErrorFlag = -1;
    double m_dInitTimeStamp = 0.0;
};

// The one main window; null before its constructor runs, never cleared.
extern HDRMainWindow* g_pMainWindow;
