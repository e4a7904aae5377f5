#include "ui/mainwindow/mainwindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

#include <iostream>

#include "engine/core/mathutil.h"
#include "engine/core/settings/video.h"
#include "gui/base/program.h"
#include "gui/base/recovery.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "gui/kit/icons.h"
#include "ui/progress/progress.h"

HDRMainWindow* g_pMainWindow = nullptr;

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QStringList& arguments, const QString& operatingSystemText,
                             QWidget* parent)
    : QMainWindow(parent)
{
    const double start = MP_GetTimeStamp();
    g_pMainWindow = this;
    CThreadSafePixmap::Install();
    setDockOptions(QMainWindow::DockOptions());
    setMinimumSize(1360, 750);
    m_iOpenCLErrorFlag = openCLErrorFlag;
    m_strWindowsVersion = operatingSystemText;
    m_strHomePath = QDir::homePath();
    m_strUserDataFolder = Program::UserDataFolder();
    GUI::InstallIconTheme();
    setWindowTitle(QLatin1String(Program::kProductFolder));

    // Until the central view exists the window shows the program's name.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* name = new QLabel(QLatin1String(Program::kProductFolder), central);
    name->setObjectName(QStringLiteral("m_pProgramNameLabel"));
    name->setAlignment(Qt::AlignCenter);
    QFont font = name->font();
    font.setPointSize(font.pointSize() * 3);
    name->setFont(font);
    layout->addWidget(name);
    setCentralWidget(central);

    // What escapes an event handler ends in the application object, which saves the open project through
    // this routine before it tells the user.
    Recovery::registerSaveRoutine(this, [this] {
        return saveProjectTo(m_strUserDataFolder + QStringLiteral("Recover") + QLatin1String(Program::kProjectExtension));
    });

    InterpretReceivedMessage(arguments, true);
    m_dInitTimeStamp = MP_GetTimeStamp();
    std::cout << int(MP_GetElapsedTime(start)) << " ms - MainWindow Init" << std::endl;
}

HDRMainWindow::~HDRMainWindow()
{
    // Neither the pointer nor the recovery routine may outlive the window.
    Recovery::unregisterSaveRoutine(this);
    if (g_pMainWindow == this) g_pMainWindow = nullptr;
}

bool HDRMainWindow::saveProjectTo(const QString& path)
{
    (void)path;
    return false;  // no project can be saved yet
}

QString HDRMainWindow::GetProgramID()
{
    return QString::asprintf("%03d%02d%04d", 21, 2, 300) +
           QStringLiteral("_%1").arg(QDateTime::currentMSecsSinceEpoch());
}

QSize HDRMainWindow::videoAlignedSize(const QSize& size)
{
    const int modulo = MP_UI_GetVideoResolutionModulo();
    if (modulo <= 1) return size;
    return QSize(size.width() / modulo * modulo, size.height() / modulo * modulo);
}

void HDRMainWindow::processVideoFramePair(const unsigned char* source, int sourceWidth, int sourceHeight,
                                          unsigned char* destination, int destinationWidth, int destinationHeight)
{
    if (source == nullptr || destination == nullptr || sourceWidth <= 0 || sourceHeight <= 0 ||
        destinationWidth <= 0 || destinationHeight <= 0) {
        return;
    }
    processVideoFrame(source, sourceWidth, sourceHeight, destination, destinationWidth, destinationHeight);
}

void HDRMainWindow::processVideoFrame(const unsigned char* source, int sourceWidth, int sourceHeight,
                                      unsigned char* destination, int destinationWidth, int destinationHeight)
{
    // Until the series takes video frames, a frame passes unchanged (nearest sample at another size).
    for (int y = 0; y < destinationHeight; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * sourceHeight / destinationHeight);
        for (int x = 0; x < destinationWidth; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * sourceWidth / destinationWidth);
            const unsigned char* s = source + (static_cast<size_t>(sy) * sourceWidth + sx) * 3;
            unsigned char* d = destination + (static_cast<size_t>(y) * destinationWidth + x) * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

void HDRMainWindow::receiveMessage(const QStringList& arguments)
{
    std::cout << "Message received: " << arguments.join(QLatin1Char(' ')).toStdString() << std::endl;
    InterpretReceivedMessage(arguments, false);
}

void HDRMainWindow::InterpretReceivedMessage(const QStringList& arguments, bool fromCommandLine)
{
    std::cout << "HDRMainWindow::InterpretReceivedMessage() -> " << (fromCommandLine ? "command line" : "hand-over")
              << ", arguments: " << arguments.size() << std::endl;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        std::cout << "  [" << i << "] " << arguments[i].toStdString() << std::endl;
    }
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // A long action still running ends its progress with the window.
    HDRProgressThread::finishActive();
    event->accept();
}
