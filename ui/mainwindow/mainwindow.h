#pragma once
// The program's single main window. For now it holds what start-up and the application object use: the
// per-user folder, the system text, the OpenCL state, the program's command line and the hand-overs of
// later starts; the docks, the central view, menus and projects fill it in later.
#include <QMainWindow>
#include <QSize>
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

    // The program's identifier: nine fixed digits, "_" and the milliseconds since 1970. Two calls share
    // the digits before the underscore; the video job names its temporary files with it.
    static QString GetProgramID();
    // size with width and height each rounded down to a multiple of the engine's video size modulo.
    static QSize videoAlignedSize(const QSize& size);

    // The video job's frame hand-over: frames are packed 8-bit RGB. Calls processVideoFrame only when both
    // frames hold data and all four sizes are positive; the destination is completely written on return.
    void processVideoFramePair(const unsigned char* source, int sourceWidth, int sourceHeight,
                               unsigned char* destination, int destinationWidth, int destinationHeight);
    // Pushes one video frame through the current processing into the destination frame.
    void processVideoFrame(const unsigned char* source, int sourceWidth, int sourceHeight,
                           unsigned char* destination, int destinationWidth, int destinationHeight);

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
