// Readers of the program's own files against what may stand under their names: a pipe nobody writes to,
// a device that never ends, a folder, and a file ten times the reader's limit. Each is refused within a
// second, and nothing is taken from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/startup.h"
#include "model/colormodule/color_layer.h"
#include "model/loading/command_line.h"
#include "model/lut/cube_file.h"
#include "model/postprocessing/postprocessing.h"
#include "model/project.h"
#include "model/raw_module_project.h"
#include "model/side_files.h"
#include "platform/ownfile.h"
#include "ui/postprocessing/curvetools.h"
#include "ui/postprocessing/networkfile.h"
#include "ui/presets/presetimport.h"
#include "ui/views/measuremodule.h"
#include "tests/work_clock.h"

namespace {

enum class EKind { kPipe, kDevice, kFolder, kTenTimesTheLimit };

// Makes the hostile entry at path; the oversized file is sparse, so it costs no disk.
bool Make(EKind kind, const QString& path, int64_t limit)
{
    const QByteArray local = QFile::encodeName(path);
    switch (kind) {
    case EKind::kPipe: return ::mkfifo(local.constData(), 0600) == 0;
    case EKind::kDevice: return ::symlink("/dev/zero", local.constData()) == 0;
    case EKind::kFolder: return QDir().mkdir(path);
    case EKind::kTenTimesTheLimit: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("[General]\n") == 10 && file.resize(limit * 10);
    }
    }
    return false;
}

struct SReader {
    const char* name;
    const char* fileName;
    int64_t limit;
    std::function<bool(const QString&)> refuses;  // reads the file; true when it was refused
};

}  // namespace

// Before: a pipe named ".cube", a project member, a network or a hand-over file given as "/dev/zero" hung
// the reader for minutes or for ever; a pipe named like a preset hung "Presets importieren" for good, and a
// refused hand-over file said nothing.
TEST(HostileReaders, PipesDevicesFoldersAndOversizedFilesAreRefusedAtOnce)
{
    std::vector<unsigned char> sideBuffer(1000);
    const SReader readers[] = {
        {"LUT", "a.cube", cube::kMaxFileBytes, [](const QString& p) { return !cube::ReadFile(p).ok(); }},
        {"hand-over", "h.lif", command_line::kMaxHandOverBytes,
         [](const QString& p) {
             const command_line::SHandOver h = command_line::ReadHandOverFile(p);
             return h.sourceApplication.isEmpty() && h.images.isEmpty() && command_line::HandOverRefusal(h).contains(p);
         }},
        {"preset", "quorrelpp_vu_x.ini", int64_t(16) << 20,
         [](const QString& p) {
             CPostProcessing preset;
             preset.SetFilePath(p);
             return !preset.Load();
         }},
        {"network", "n.xai", int64_t(256) << 10,
         [](const QString& p) {
             try {
                 CNetworkFile::importSlot(p, 3);
             } catch (const CNetworkFileError& error) {
                 return error.message().contains(p);
             }
             return false;
         }},
        {"preset import", "quorrelpp_vu_import.ini", CPostProcessing::kMaxFileBytes,
         [](const QString& p) {
             return preset_import::ValidateImportFile(p, preset_import::SPresetFolders()) != preset_import::eACCEPTED;
         }},
        {"side file", "CMap0000.dat", 1000,
         [&sideBuffer](const QString& p) { return ReadSideFile(sideBuffer.data(), sideBuffer.size(), p) != 0; }},
        {"measure profile", "Profile.txt", int64_t(4) << 20,
         [](const QString& p) {
             MeasureModule::SProfile profile;
             QString error;
             return !MeasureModule::ReadProfileFile(p, profile, &error) && error.contains(p);
         }},
        {"project file", "p.quorrelProject", ProjectFile::kMaxFileBytes,
         [](const QString& p) {
             // With its data folder beside it, so that nothing but the entry itself is wrong.
             QDir().mkpath(ProjectFile::SPaths::Of(p).dataFolder);
             return ProjectFile::CheckOpenable(p) == ProjectFile::eOPEN_REFUSED;
         }},
        {"colour data of a project", "colormodule.ini", int64_t(1) << 20,
         [](const QString& p) {
             QString error;
             return !ColorModule::CheckSettingsFile(p, &error) && error.contains(p);
         }},
        {"colour layers", "l.cml", int64_t(1) << 20,
         [](const QString& p) {
             std::vector<ColorModule::SColorLayerData> layers(2);
             QString error;
             return ColorModule::LoadLayerFile(p, layers, &error) == ColorModule::ELayerFileResult::eFAILED &&
                    error.contains(p) && layers.size() == 2;
         }},
        {"RAW profile of a project", "v.prf", RawModuleProject::kMaxFileBytes,
         [](const QString& p) {
             SRawModuleProjectProfile profile;
             return !RawModuleProject::ReadProfile(p, SRawModuleData(), profile);
         }},
        {"curve", "spline.ini", curve_tools::kMaxFileBytes,
         [](const QString& p) {
             float knots[2 * curve_tools::kKnots] = {};
             return curve_tools::ReadFile(p, knots) == curve_tools::eREAD_REFUSED;
         }},
        {"settings", "options.ini", kMaxSettingsFileBytes,
         [](const QString& p) {
             // Set aside before anything reads it: the program starts with its defaults.
             const QFileInfo entry(p);
             return setAsideDamagedSettings(entry.absolutePath()) == QStringList{entry.fileName()} &&
                    !QFileInfo(p).exists() && !QFileInfo(p).isSymLink();
         }},
        {"own file", "any", 4096,
         [](const QString& p) {
             QByteArray bytes;
             return platform::ReadOwnFile(p, 4096, &bytes) != platform::EOwnFile::kOk && bytes.isEmpty();
         }},
    };
    for (const SReader& reader : readers) {
        for (const EKind kind : {EKind::kPipe, EKind::kDevice, EKind::kFolder, EKind::kTenTimesTheLimit}) {
            SCOPED_TRACE(QStringLiteral("%1, case %2").arg(QLatin1String(reader.name)).arg(int(kind)).toStdString());
            QTemporaryDir dir;
            const QString path = dir.filePath(QLatin1String(reader.fileName));
            ASSERT_TRUE(Make(kind, path, reader.limit));
            const test_support::CWorkClock clock;
            EXPECT_TRUE(reader.refuses(path));
            EXPECT_LT(clock.CpuMs(), 1000);
            EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
        }
    }
}
