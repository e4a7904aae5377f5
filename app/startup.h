#pragma once
// Pieces of the program's start-up that main puts together: the start-up log, the installer's language
// option, the page opened once from the installation's link file, the OpenCL check program and the
// FreeImage message handler.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// Creates the per-user folder when missing and makes "startup.log" in it the buffer of the standard
// output stream object (std::cout): emptied first, or, with keepEarlier (a start that hands over to a
// running instance), kept with this start's lines appended. Writes always go to the end of the file, so
// two processes logging at once do not overwrite each other. Text printed through C stdio (the engine's
// log lines, the FreeImage handler) does not reach the log. False when the log cannot be opened (output
// stays where it was).
bool redirectStartupLog(bool keepEarlier = false);
// Gives std::cout its earlier buffer back and closes the log; nothing when it is not redirected.
void restoreStartupLog();

// The language code stored for an installer option ("-Lang_DK" gives "dk_DK"); empty for any other text.
// The comparison is exact and case-sensitive.
QString languageOfInstallerOption(const QString& option);

// The arguments after the program name joined with one blank, for the logs.
QString joinedCommandLine(const QStringList& arguments);

// The arguments with every relative path made absolute against folder (the starting process's working
// folder), so that they mean the same after the program changes its folder and in the instance they are
// handed to. Options (starting with "-"), absolute paths and paths with a drive letter stay as given.
QStringList absoluteArguments(const QStringList& arguments, const QString& folder);

// The page of "openbrowserpage" in linkFile to open at this start: at the first two starts that see a
// non-empty address, counted under "loaded" in oemFile (made when missing). Only an http or https address
// with a host counts; anything else is ignored and not counted. Empty when nothing is to be opened.
QUrl takeStartPage(const QString& linkFile, const QString& oemFile);

// Runs the OpenCL check program (absolute path, no arguments) and waits at most timeoutMs. Its exit code;
// -1 when it crashed or did not finish in time (it is then killed), -2 when it could not be started.
// What it printed is written to std::cout.
int runOpenCLCheck(const QString& program, int timeoutMs);

// FreeImage's output handler: "\n*** ", the format's name and " Format" unless the format is unknown,
// the message, " ***" (C stdio).
void freeImageMessageHandler(int format, const char* message);

// What to tell the user when the program would start without any display to show its windows on; empty
// when a display may be there: a platform is chosen (QT_QPA_PLATFORM, or "-platform" among arguments),
// WAYLAND_DISPLAY is set, or DISPLAY names a remote X server or a local one whose socket exists.
// program: the program's path as started; xSocketFolder: where local X servers keep their sockets.
QString missingDisplayReport(const QString& program, const QStringList& arguments,
                             const QString& xSocketFolder = QStringLiteral("/tmp/.X11-unix"));

// How long the main window still waits for its show once it is built: the splash screen stays up for
// holdMs from its own show, and the time the window took to build counts towards that, so a start that
// builds longer than holdMs (a large picture on the command line) shows the window at once (0). A
// negative splashShownMs counts as 0.
int remainingSplashMs(qint64 splashShownMs, int holdMs);

// True when a file can be made in folder (made first when missing): the user's settings can be saved.
bool isFolderWritable(const QString& folder);

// Settings files are small (the largest holds a few hundred KB). An "*.ini" directly in folder that is
// larger than limitBytes, or that is no regular file (a pipe or device would block or never end), is set
// aside as damaged before anything reads it: a regular file is copied to "<name>.damaged" and removed,
// anything else (a link too) is renamed to that name; the program then starts with its defaults. One line
// on std::cout for each. Returns the names set aside.
constexpr qint64 kMaxSettingsFileBytes = qint64(1) << 20;
QStringList setAsideDamagedSettings(const QString& folder, qint64 limitBytes = kMaxSettingsFileBytes);

// The engine's diagnostics (operator timings, merge and load steps) at start: on in a debug build, off in
// a release build unless the environment value QUORREL_VERBOSE (given as verboseEnvironment) is a
// number other than 0. Returns the engine's verbose flag, 0 or 1.
int startVerbosity(bool debugBuild, const QByteArray& verboseEnvironment);
