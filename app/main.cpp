// The program's entry: one running instance, the interface language, the per-user folder, the start-up
// log, the engine and OpenCL, the splash screen, the main window, the event loop and the orderly release
// after it.
//
// A start ends on one of three roads: the installer road ("-InitializeAndExit", optionally followed by a
// language option: the language is stored, exit code 0, nothing logged, no window), the hand-over road
// (another instance runs and takes the arguments: exit code 0) and the full run, which a start whose
// hand-over was not taken also takes. "startup.log" in the per-user folder takes what is written to std::cout from the moment the
// arguments are looked at until just before the event loop.
//
// QUORREL_QUIT_AFTER_MS (tests only): when set to a number of milliseconds, the main window closes that
// long after it has been shown, so that a test can watch a whole run end normally.
#include <QByteArray>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include <FreeImage.h>

#include <functional>
#include <iostream>

#include "app/application.h"
#include "app/calculation_start.h"
#include "app/download/filedownloader.h"
#include "app/family_registration.h"
#include "app/file_association.h"
#include "gui/kit/global_state.h"
#include "app/helper/side_file_routines.h"
#include "app/logging/logging.h"
#include "app/options.h"
#include "ui/options/optionswindow.h"
#include "app/startup.h"
#include "app/shortcuts/shortcuts.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/exec/opencl.h"
#include "engine/ops/init.h"
#include "gui/base/program.h"
#include "gui/kit/screen.h"
#include "gui/kit/settingsfailures.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/video/job/moviehandling.h"
#include "platform/ownfile.h"

namespace {

constexpr int kWindowDelayMs = 2500;
constexpr int kOpenCLCheckTimeoutMs = 30000;
constexpr double kProcessorAllocationLimit = 1073741824.0;  // 1 GiB

void logSeparator()
{
    std::cout << std::string(61, '_') << std::endl;
}

// Decides between OpenCL on the graphics device and the processor. 0 when OpenCL is ready, -1 otherwise.
int initialiseCalculation()
{
    logSeparator();
    std::cout << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, kProcessorAllocationLimit);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU) << " Megapixel"
              << std::endl;

    const int check = runOpenCLCheck(Program::ProgramFolder() + QStringLiteral("/OpenCLCheck"), kOpenCLCheckTimeoutMs);
    std::cout << "OpenCLCheck = " << check << std::endl;
    // The device start-up, the per-kernel device choice and the pack size: the sequence the tests run too.
    const int errorFlag = startCalculation(check == 0) ? 0 : -1;
    if (errorFlag == 0) {
        std::cout << "OpenCL GPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU)
                  << " Megapixel" << std::endl;
    }
    std::cout << "siErrorFlag: " << errorFlag << std::endl;
    std::cout << (errorFlag == 0 ? "OpenCL init successful" : "OpenCL init failed") << std::endl;
    logSeparator();
    std::cout << "OpenCL initialisation finished" << std::endl;
    return errorFlag;
}

// The page named in the installation's link file, at the first two starts that see it.
void openStartPageOnce()
{
    const QUrl page = takeStartPage(Program::ProgramFolder() + QStringLiteral("/settings/link_quorrel.ini"),
                                    Program::UserDataFolder() + QStringLiteral("oem.ini"));
    if (!page.isEmpty()) QDesktopServices::openUrl(page);
}

}  // namespace

int main(int argc, char** argv)
{
    const double startTime = MP_GetTimeStamp();
    {
        // Without a display Qt would end the process with a text about platform plugins.
        QStringList raw;
        for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
        const QString noDisplay = missingDisplayReport(QString::fromLocal8Bit(argv[0]), raw);
        if (!noDisplay.isEmpty()) {
            std::cerr << noDisplay.toLocal8Bit().constData() << std::flush;
            return 1;
        }
    }
    HDRApplication app(argc, argv, Program::InstanceKey());
    QCoreApplication::setOrganizationName(QLatin1String(Program::kOrganisation));
    // Settings files of garbage or pipes in their place would stall the start: set aside before any is read.
    setAsideDamagedSettings(Program::UserDataFolder());
    setAsideDamagedSettings(Program::FamilyFolder());
    writeFamilyRegistration();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("-InitializeAndExit")) {
        if (arguments.size() > 1) {
            const QString code = languageOfInstallerOption(arguments[1]);
            if (!code.isEmpty()) COptions::StoreLanguage(code);
        }
        return 0;
    }

    // Relative paths mean the folder the user started in: made absolute before the program changes its
    // folder and before they are handed to a running instance, which started elsewhere.
    arguments = absoluteArguments(arguments, QDir::currentPath());
    // A start that hands over must not wipe the log of the instance it hands over to.
    redirectStartupLog(app.isRunning());
    std::cout << "Programm-ID: " << Program::InstanceKey().toStdString() << std::endl;
    std::cout << "Programm-Version: " << Program::VersionText().toStdString() << std::endl;

    // Without its channel this start receives no hand-overs: a later start opens a second window. Said in the
    // log and, once the window shows, to the user.
    const QString channelProblem = app.channelProblem();
    if (!channelProblem.isEmpty())
        std::cout << "Single-instance channel not available (" << channelProblem.toStdString()
                  << "): a second start opens a second window" << std::endl;
    const QString commandLine = joinedCommandLine(arguments);
    if (app.isRunning()) {
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << commandLine.toStdString() << std::endl;
        if (app.sendMessage(arguments)) {
            restoreStartupLog();
            return 0;
        }
        // An instance that does not take the hand-over cannot be told apart from a dead one: this start
        // runs on its own rather than leave the user without a window.
        std::cout << "SendMessage failed: the running instance did not take the message; running on its own" << std::endl;
    }

    // A read-only or full home: the program runs with what it has and says so once.
    const bool settingsWritable = isFolderWritable(Program::UserDataFolder());
    QDir::setCurrent(Program::ProgramFolder());
    openStartPageOnce();

    COptions* options = COptions::Instance();
    options->init();
    QCoreApplication::installTranslator(&options->m_Translator);
    std::cout << std::endl;

    const QPixmap splashImage(Program::ProgramFolder() + QStringLiteral("/images/quorrelstartuppro.png"));
    QSplashScreen splash(splashImage);
    splash.show();
    QElapsedTimer splashShown;
    splashShown.start();
    splash.showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System"),
                       Qt::AlignBottom | Qt::AlignHCenter, QColor(150, 150, 150, 255));
    QCoreApplication::processEvents();

    const QString operatingSystem = Program::OperatingSystemText();
    std::cout << operatingSystem.toStdString() << std::endl;
    std::cout << "QSysInfo::kernelVersion: " << Program::OperatingSystemVersion().toStdString() << std::endl;

    const QRect desktop = desktopScreenGeometry();
    const QByteArray textureFolder = (Program::ProgramFolder() + QStringLiteral("/textures/")).toLocal8Bit();
    const int idealThreads = QThread::idealThreadCount();
    MP_UI_Init(textureFolder.constData(), idealThreads, desktop.width(), desktop.height());
#ifdef NDEBUG
    constexpr bool kDebugBuild = false;
#else
    constexpr bool kDebugBuild = true;
#endif
    MP_UI_SetVerbose(startVerbosity(kDebugBuild, qgetenv("QUORREL_VERBOSE")));
    // Operator drivers report their bands to the progress service through the engine's hook.
    HDRProgressThread::installEngineHook();
    // Data buffers of the tool windows share the project's side-file format.
    InstallSideFileRoutines();
    // The widget kit takes its screen class from the size the engine holds.
    GUI::Style().SetDesktopSize(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << " (ReadValue: " << idealThreads << ")"
              << std::endl;
    std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
              << std::endl;

    const int openCLErrorFlag = initialiseCalculation();
    FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT format, const char* message) {
        freeImageMessageHandler(int(format), message);
    });

    std::cout << "Argc: " << argc << " Argv: " << commandLine.toStdString() << std::endl;
    registerProjectFileType();

    // The start-up downloads go through the checked downloader, and only to the product-information
    // address this installation names (none by default).
    HDRMainWindow::SetProductInfoAddress(
        QSettings(platform::SettingsReadPath(Program::UserDataFolder() + QStringLiteral("productinfo.ini")),
                  QSettings::IniFormat)
            .value(QStringLiteral("address"))
            .toString());
    HDRMainWindow::SetDownloadStarter(
        [](const QUrl& url, QObject* context, std::function<void(const QByteArray&)> done) {
            auto* downloader = new FileDownloader(url, context);
            QObject::connect(downloader, &FileDownloader::downloaded, context, [downloader, done] {
                done(downloader->data());
                downloader->deleteLater();
            });
        });
    // The shortcut file's reader lives in this layer; the main window binds its keys through it.
    HDRMainWindow::SetShortcutSourceFactory(
        [](const QString& path) { return std::unique_ptr<IShortcutSource>(new CShortcutSettings(path)); });
    // The options window lists the installed languages and stores the chosen one through the options
    // singleton of this layer.
    HDROptionsWindow::SetLanguageServices(
        {[] { return COptions::SupportedCodes(); }, [](const QString& code) { return COptions::DisplayName(code); },
         [](const QString& code) { return g_Options != nullptr && g_Options->isLanguageAvailable(code); },
         [] { return g_Options != nullptr ? g_Options->m_sLocale : QString(); },
         [](const QString& code) {
             if (g_Options != nullptr) g_Options->setLanguage(code);
         }});
    // The video job's log file and keep-awake lock live in this layer; the job reaches them through these.
    CMovieHandling::SetJobServices({[](const QString& name) { Helper::StartLogging(name); },
                                    [] { Helper::StopLogging(true); }, [] { Helper::DiableOSSleep(); },
                                    [] { Helper::RestoreOSSleepState(); }});
    // The help document is the one of the interface language ("de_DE" reads the document "de").
    if (g_Options != nullptr && !g_Options->m_sLocale.isEmpty())
        HDRMainWindow::SetHelpLanguageCode(g_Options->m_sLocale.section(QLatin1Char('_'), 0, 0).toLower());
    if (g_Options != nullptr) HDRMainWindow::SetLanguageLocale(g_Options->m_sLocale);
    HDRMainWindow window(openCLErrorFlag, arguments, operatingSystem);
    // A home that cannot be written is told once below; its settings writes need no warning each.
    if (!settingsWritable) settings_failures::Uninstall(&window);
    const int quitAfterMs = qEnvironmentVariableIsSet("QUORREL_QUIT_AFTER_MS")
                                ? qEnvironmentVariableIntValue("QUORREL_QUIT_AFTER_MS")
                                : -1;
    // The splash's time counts from its own show: the window's construction (with a picture from the
    // command line, most of the start) is not followed by a further fixed wait.
    const int showDelayMs = remainingSplashMs(splashShown.elapsed(), kWindowDelayMs);
    QTimer::singleShot(showDelayMs, &splash, &QWidget::close);
    QString settingsNotice;
    if (!settingsWritable) {
        settingsNotice = QCoreApplication::translate("HDRMainWindow",
                                                     "Einstellungen können nicht gespeichert werden: %1 ist nicht beschreibbar.")
                             .arg(QDir::toNativeSeparators(Program::UserDataFolder()));
        std::cerr << settingsNotice.toLocal8Bit().constData() << std::endl;
    }
    if (!channelProblem.isEmpty()) {
        const QString channelNotice = QCoreApplication::translate(
            "HDRMainWindow", "Das Programm kann keine weiteren Starts empfangen: ein weiterer Start öffnet ein zweites Fenster.");
        settingsNotice = settingsNotice.isEmpty() ? channelNotice : settingsNotice + QStringLiteral("  ") + channelNotice;
    }
    QTimer::singleShot(showDelayMs, &window, [&app, &window, quitAfterMs, settingsNotice] {
        window.show();
        // Later starts' files that came while the window was built waited in the channel; they follow
        // now. Before the window shows, a load's progress window would close as the last window and end
        // the program.
        QObject::connect(&app, &HDRApplication::messageAvailable, &window, &HDRMainWindow::receiveMessage);
        if (!settingsNotice.isEmpty()) window.statusBar()->showMessage(settingsNotice);
        if (quitAfterMs >= 0) QTimer::singleShot(quitAfterMs, &window, &QWidget::close);
    });

    logSeparator();
    std::cout << "Starting..." << std::endl;
    restoreStartupLog();
    std::cout << "Startup-Time: " << int(MP_GetElapsedTime(startTime)) << " ms" << std::endl;

    const int result = QApplication::exec();

    MP_UI_Exit();
    COptions::Release();
    OpenCLManager::deleteInstance();
    CGlobalState::Remove();
    return result;
}
