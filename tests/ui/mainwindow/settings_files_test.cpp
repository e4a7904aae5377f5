// The program's settings files against a full disk and against what may be put in their place while the
// program runs: each is written beside and renamed over the old file only when whole, so a failed write
// keeps the old file byte for byte, leaves nothing beside it, is logged and reported; a link, device or pipe
// at the file's name is never written through nor waited for. A census of the sources keeps every settings
// write on that path.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "app/calculation_start.h"
#include "app/startup.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/settingsfailures.h"
#include "gui/kit/style.h"
#include "gui/kit/stylesettings.h"
#include "model/loading/dialog_memory.h"
#include "model/lut/lut_database.h"
#include "model/postprocessing/optimizer_trends.h"
#include "platform/inifile.h"
#include "tests/file_tree_support.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "tests/work_clock.h"
#include "tests/write_limit.h"
#include "ui/batch/batchwindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/views/panoramaview.h"
#include "ui/welcome/welcomewindow.h"

using test_support::FileBytes;

namespace {

// The errors the settings writers report, for the scope.
struct SReported {
    QStringList errors;
    SReported()
    {
        platform::SetSettingsWriteReporter([this](const QString& error) { errors.append(error); });
    }
    ~SReported() { platform::SetSettingsWriteReporter({}); }
};

struct SSettingsWriter {
    const char* name;
    QString path;
    std::function<void(int generation)> write;  // generations 1 and 2 differ where the file allows it
    // Read before it is written (the window reads its file when it opens): no pipe case, the start sets a
    // pipe aside before anything reads it.
    bool readsFirst = false;
};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

class SettingsFiles : public test_support::SharedWindowTest {
protected:
    std::vector<SSettingsWriter> Writers()
    {
        const QString user = Program::UserDataFolder();
        HDRMainWindow* w = window;
        QDir().mkpath(user);
        return {
            {"window", user + "window.ini", [w](int) { w->saveRestoreWindowState(true); }},
            {"start time", user + "starttime.ini", [w](int) { w->logStartTime(); }, true},
            {"collapsibles", user + "collapsibles.ini",
             [w](int g) { w->saveCollapsibleState(QStringLiteral("section %1").arg(g), g == 2); }},
            {"style", StyleSettingsPath(),
             [](int g) { WriteStyleSettings(g, 0x102030 * g, g == 2, g, QStringLiteral("Family %1").arg(g)); }},
            {"kernel choice", kernelChoicePath(), [](int) { saveKernelChoice(); }},
            {"panorama view", HDRPanoramaView::SettingsPath(),
             [](int) {
                 HDRPanoramaView view(nullptr);
                 view.verticalInvertButton()->click();
             }, true},
            {"post-processing tool bar", HDRPostProcessingDockWidget::toolbarIniPath(),
             [w](int) { w->postProcessingDock()->SaveToolBarButtonsToIni(); }},
            {"network database", user + "nndatabasepath.ini",
             [](int g) { HDRPostProcessingDockWidget::setNNDatabasePath(QStringLiteral("/networks/%1").arg(g)); }},
            {"dialog memory", user + QLatin1String(dialog_memory::kFileFilterFile),
             [user](int g) { dialog_memory::SetLastFileFilter(user, QStringLiteral("Filter %1 (*.tif)").arg(g)); }},
            {"LUT database", user + QLatin1String(lut_database::kFolderFile),
             [user](int g) { lut_database::SetFolder(user, QStringLiteral("/luts/%1").arg(g)); }},
            {"optimizer", user + "optimizer.ini",
             [user](int g) {
                 const bool on[5] = {true, true, true, true, true};
                 const float trend[5] = {0.1f * float(g), 0.2f, 0.3f, 0.4f, 0.5f};
                 optimizer_trends::RecordTrends(user + "optimizer.ini", on, trend, 1000u + uint32_t(g));
             }},
            {"welcome window", user + "welcome.ini",
             [user](int g) {
                 HDRWelcomeWindow welcome(QStringLiteral("<p>Hallo</p>"), user, nullptr);
                 welcome.m_pShowAlwaysCheckBox->setChecked(g == 2);
                 welcome.saveShowAlways();
             }, true},
            {"batch window", HDRBatchWindow::batchSaveFormatPath(),
             [w](int g) {
                 HDRBatchWindow batch(w, w->operatorDock(), w->presetsDock());
                 batch.writeBatchSaveFormat(g);
             }, true},
            {"start page count", user + "oem.ini",
             [user](int) {
                 const QString link = user + "link_test.ini";
                 QFile file(link);
                 if (!file.exists() && file.open(QIODevice::WriteOnly)) file.write("openbrowserpage=https://example.org/\n");
                 file.close();
                 takeStartPage(link, user + "oem.ini");
             }, true},
        };
    }

    void TearDown() override
    {
        // The style writer changes the program's style state; the other tests of the program expect the default.
        GUI::Style().SetStyle(GUI::kStyleCodeFreeColor, GUI::kDefaultFreeColor, false, 2, QString());
        QFile::remove(Program::UserDataFolder() + "link_test.ini");
    }
};

}  // namespace

// Before: on a full disk Qt's ini writer renamed a cut-short temporary over the file and reported nothing:
// "window.ini" and "starttime.ini" at 0 bytes, "collapsibles.ini" with one of its keys, "stylecode.ini"
// emptied with 4,096 bytes free.
TEST_F(SettingsFiles, FullDiskKeepsEveryOldFileAndReportsIt)
{
    for (const SSettingsWriter& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const QString folder = QFileInfo(writer.path).absolutePath();
        writer.write(1);
        const QByteArray old = FileBytes(writer.path);
        ASSERT_FALSE(old.isEmpty());
        const QStringList entries = Entries(folder);
        for (const int64_t room : {int64_t(0), int64_t(old.size() / 2)}) {
            SCOPED_TRACE(QStringLiteral("room %1 of %2 bytes").arg(room).arg(old.size()).toStdString());
            SReported reported;
            {
                test_support::DiskRoom disk(room);
                ASSERT_TRUE(disk.IsHeld());
                writer.write(2);
            }
            EXPECT_EQ(FileBytes(writer.path), old);
            EXPECT_EQ(Entries(folder), entries) << "nothing is left beside it";
            ASSERT_EQ(reported.errors.size(), 1) << reported.errors.join('\n').toStdString();
            EXPECT_TRUE(reported.errors[0].contains(writer.path)) << reported.errors[0].toStdString();
        }
        SReported reported;
        writer.write(2);
        EXPECT_TRUE(reported.errors.isEmpty()) << "with room the same write succeeds";
        EXPECT_FALSE(FileBytes(writer.path).isEmpty());
    }
}

// Before: a link put in place of "window.ini" or "collapsibles.ini" after the start was written through at
// quit (a device node became a regular file holding the window settings, a file outside the folder was
// overwritten); a pipe put there blocked the writer for good.
TEST_F(SettingsFiles, LinkDeviceOrPipePutInPlaceAfterTheStartIsNeverWrittenThrough)
{
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere.ini");
    const QString node = outside.filePath("node");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
    const QString device = root ? node : QStringLiteral("/dev/null");
    enum EKind { kLinkOutside, kLinkToDevice, kPipe };
    for (const SSettingsWriter& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        writer.write(1);  // as the program left it at its start
        for (const EKind kind : {kLinkOutside, kLinkToDevice, kPipe}) {
            if (kind == kPipe && writer.readsFirst) continue;
            SCOPED_TRACE(int(kind));
            {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("[General]\nuntouched=1\n");
            }
            const QByteArray local = QFile::encodeName(writer.path);
            ASSERT_TRUE(QFile::remove(writer.path));
            if (kind == kPipe) {
                ASSERT_EQ(::mkfifo(local.constData(), 0600), 0);
            } else {
                const QByteArray to = QFile::encodeName(kind == kLinkOutside ? target : device);
                ASSERT_EQ(::symlink(to.constData(), local.constData()), 0);
            }
            SReported reported;
            const test_support::CWorkClock clock;
            ::testing::internal::CaptureStdout();
            writer.write(2);
            const std::string log = ::testing::internal::GetCapturedStdout();
            EXPECT_LT(clock.WallMs(), 1000);
            EXPECT_EQ(FileBytes(target), QByteArray("[General]\nuntouched=1\n"));
            struct stat entry {};
            ASSERT_EQ(::lstat(local.constData(), &entry), 0);
            EXPECT_EQ(kind == kPipe, S_ISFIFO(entry.st_mode)) << "the entry itself stays";
            EXPECT_EQ(kind != kPipe, S_ISLNK(entry.st_mode));
            if (root) {
                struct stat dev {};
                ASSERT_EQ(::lstat(QFile::encodeName(node).constData(), &dev), 0);
                EXPECT_TRUE(S_ISCHR(dev.st_mode)) << "the device node is no regular file now";
            }
            ASSERT_EQ(reported.errors.size(), 1);
            EXPECT_TRUE(reported.errors[0].contains(writer.path));
            EXPECT_NE(log.find(writer.path.toStdString() + " - no regular file"), std::string::npos) << log;
            QFile::remove(writer.path);
            writer.write(1);
        }
    }
}

// Failures while the window is open are told in one warning naming every file; several at once (the
// quit) make one warning, not one each.
TEST_F(SettingsFiles, FailuresAreToldInOneWarningNamingTheFiles)
{
    settings_failures::Install(window);
    const QString user = Program::UserDataFolder();
    const QStringList names = {"collapsibles.ini", "window.ini"};
    for (const QString& name : names) {
        QFile::remove(user + name);
        ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(user + name).constData()), 0);
    }
    window->saveCollapsibleState(QStringLiteral("any"), true);
    window->saveRestoreWindowState(true);
    QApplication::processEvents();
    QMessageBox* shown = nullptr;
    int boxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        ++boxes;
        shown = box;
    }
    ASSERT_EQ(boxes, 1);
    for (const QString& name : names) EXPECT_TRUE(shown->text().contains(user + name)) << shown->text().toStdString();
    EXPECT_EQ(shown->text().count(user + "window.ini"), 1);
    shown->close();
    QApplication::processEvents();
    for (const QString& name : names) QFile::remove(user + name);
    settings_failures::Uninstall(window);
}

// At quit the main window writes its settings with no event loop to follow: a link put in their place
// since the start is left alone and the user is told before the program ends.
TEST(SettingsFilesAtQuit, LinkPutInPlaceSinceTheStartIsLeftAloneAndTold)
{
    const test_support::TempHome home;
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    const QString path = home.UserFolder() + "/window.ini";
    QFile::remove(path);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    QString told;
    test_support::WhenModal([&told](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
        modal->close();
    });
    window->close();
    EXPECT_EQ(FileBytes(target), QByteArray("keep"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(told.contains(path)) << told.toStdString();
    window.reset();
}

// Where sources write a settings file around the checked writer: a QSettings object made on a file and
// written (its writes rename a cut-short file over the old one and follow links), a temporary's write, one on
// the heap. Writes belong to the QSettings& of platform::CIniWriter, WriteIniFile and WriteSettingsFile.
QStringList SettingsWritesAround(const QString& root, const QStringList& folders)
{
    static const QRegularExpression declared(QStringLiteral(R"((const\s+)?QSettings\s+(\w+)\s*[\(\{])"));
    static const QRegularExpression temporary(
        QStringLiteral(R"(QSettings\s*\([^;]*?\)\s*\.\s*(setValue|remove|clear|sync|beginWriteArray)\s*\()"));
    static const QRegularExpression heap(QStringLiteral(R"(new\s+QSettings\b|make_(unique|shared)<QSettings>)"));
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root).relativeFilePath(path);
            if (relative == QLatin1String("platform/inifile.cpp")) continue;  // the writer itself
            const QString text = QString::fromUtf8(FileBytes(path));
            const auto note = [&](qsizetype at, const QString& what) {
                found << QStringLiteral("%1:%2 %3").arg(relative).arg(text.left(at).count(QLatin1Char('\n')) + 1).arg(what);
            };
            for (auto m = declared.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch d = m.next();
                if (d.capturedLength(1) > 0) continue;  // const: read only
                // The declaration's scope: up to the brace that closes the block around it.
                qsizetype end = d.capturedEnd();
                for (int depth = 0; end < text.size(); ++end) {
                    if (text[end] == QLatin1Char('{')) ++depth;
                    if (text[end] == QLatin1Char('}') && --depth < 0) break;
                }
                const QString scope = text.mid(d.capturedEnd(), end - d.capturedEnd());
                const QRegularExpression write(
                    QStringLiteral(R"(\b%1\s*(\.|->)\s*(setValue|remove|clear|sync|beginWriteArray)\s*\()").arg(d.captured(2)));
                for (auto w = write.globalMatch(scope); w.hasNext();) {
                    const QRegularExpressionMatch hit = w.next();
                    note(d.capturedEnd() + hit.capturedStart(), hit.captured(0));
                }
            }
            for (auto m = temporary.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                note(hit.capturedStart(), hit.captured(0));
            }
            for (auto m = heap.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch hit = m.next();
                note(hit.capturedStart(), hit.captured(0));
            }
        }
    }
    return found;
}

// Before: more than twenty settings files were written with plain QSettings.
TEST(SettingsCensus, NoSourceWritesASettingsFileAroundTheCheckedWriter)
{
    const QString root = QStringLiteral(QUORREL_SOURCE_DIR);
    ASSERT_TRUE(QFileInfo(root + "/platform/inifile.cpp").isFile()) << "the sources are found";
    const QStringList found = SettingsWritesAround(root, {"app", "gui", "ui", "model", "tools", "platform"});
    EXPECT_TRUE(found.isEmpty()) << "settings written around the checked writer:\n" << found.join('\n').toStdString();
}

// The census finds each way around the writer, and passes reading and the checked writer.
TEST(SettingsCensus, FindsEachWayAroundTheWriter)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("ui"));
    QFile file(dir.filePath("ui/sample.cpp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("void a() { QSettings file(p, QSettings::IniFormat);\n file.setValue(k, 1); }\n"
               "void b() { const QSettings file(p, QSettings::IniFormat); read(file.value(k)); }\n"
               "void c() { QSettings(p, QSettings::IniFormat).setValue(k, 2); }\n"
               "void d() { auto s = std::make_unique<QSettings>(p, QSettings::IniFormat); }\n"
               "void e() { QSettings in(p, QSettings::IniFormat); in.beginGroup(g); }\n"
               "void f() { platform::WriteSettingsFile(p, [](QSettings& file) { file.setValue(k, 3); }); }\n");
    file.close();
    const QStringList found = SettingsWritesAround(dir.path(), {"ui"});
    ASSERT_EQ(found.size(), 3) << found.join('\n').toStdString();
    EXPECT_TRUE(found[0].startsWith("ui/sample.cpp:2 file.setValue("));
    EXPECT_TRUE(found[1].startsWith("ui/sample.cpp:4 "));
    EXPECT_TRUE(found[2].startsWith("ui/sample.cpp:5 "));
}
