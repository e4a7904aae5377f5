// Writers of the program's own files on a disk that runs full: with no room at all and with room for
// part of the file, each reports the failure, the file it would have replaced stays byte for byte, and
// nothing is left beside it. (Images, projects, presets, networks and the options file have tests of
// their own beside their writers.)
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "app/family_registration.h"
#include "app/options.h"
#include "gui/base/program.h"
#include "model/colormodule/color_layer.h"
#include "model/lut/cube_file.h"
#include "model/side_files.h"
#include "tests/file_tree_support.h"
#include "tests/temp_home.h"
#include "tests/write_limit.h"
#include "ui/postprocessing/curvetools.h"
#include "ui/views/measuremodule.h"

using test_support::FileBytes;

namespace {

struct SWritten {
    bool ok = false;
    QString message;  // the writer's own message, where it gives one
};

struct SWriter {
    const char* name;
    const char* fileName;  // in the test's folder; empty: the writer names its file itself
    bool givesMessage;
    // Writes generation g (1 or 2, each with different content) to path.
    std::function<SWritten(const QString& path, int g)> write;
};

std::vector<SWriter> Writers()
{
    return {
        {"LUT", "look.cube", true,
         [](const QString& p, int g) {
             std::vector<float> lattice(3 * 9 * 9 * 9, 0.125f * float(g));
             SWritten w;
             w.ok = cube::WriteFile(p, 9, QStringLiteral("look %1").arg(g), lattice.data(), &w.message);
             return w;
         }},
        {"side file", "MWMap0000.dat", false,
         [](const QString& p, int g) {
             const std::vector<unsigned char> bytes(40000, static_cast<unsigned char>(g * 37));
             return SWritten{WriteSideFile(bytes.data(), bytes.size(), p) == 0, QString()};
         }},
        {"measure profile", "Profile.mmp", true,
         [](const QString& p, int g) {
             MeasureModule::SProfile profile;
             profile.m_iNumber = g;
             profile.m_strName = QStringLiteral("Wall %1").arg(g);
             profile.m_strUnit = QStringLiteral("m");
             profile.m_fReferenceLength = 2.5f * float(g);
             profile.m_strFileName = QStringLiteral("Profile");
             profile.m_Elements.resize(size_t(20 * g));
             SWritten w;
             w.ok = MeasureModule::WriteProfileFile(p, profile, &w.message);
             return w;
         }},
        {"colour layers", "layers.cml", true,
         [](const QString& p, int g) {
             std::vector<ColorModule::SColorLayerData> layers(size_t(3 * g));
             for (auto& layer : layers) layer.m_fSrcHue = 0.1f * float(g);
             SWritten w;
             w.ok = ColorModule::SaveLayerFile(p, layers, &w.message);
             return w;
         }},
        {"curve", "curve.ini", false,
         [](const QString& p, int g) {
             float knots[2 * curve_tools::kKnots];
             for (int k = 0; k < curve_tools::kKnots; ++k) {
                 knots[2 * k] = float(k) / float(curve_tools::kKnots - 1);
                 knots[2 * k + 1] = knots[2 * k] * 0.5f * float(g);
             }
             return SWritten{curve_tools::WriteFile(p, knots), QString()};
         }},
        {"family settings", "Quorrel 2 Pro.ini", false,
         [](const QString& p, int g) {
             return SWritten{writeFamilyRegistrationFile(p, QStringLiteral("/opt/generation %1/quorrel").arg(g)),
                             QString()};
         }},
        {"language settings", "", false,
         [](const QString&, int g) {
             return SWritten{COptions::StoreLanguage(COptions::SupportedCodes().at(g)), QString()};
         }},
    };
}

}  // namespace

// Before: the colour layers, the curve, the family and the language settings went through the ini writer
// unchecked, which reports no error when the disk runs full part way and leaves the file cut short.
TEST(HostileWriters, FullDiskFailsEveryWriterAndKeepsTheOldFile)
{
    const test_support::TempHome home;
    ASSERT_TRUE(home.IsValid());
    QTemporaryDir dir;
    for (const SWriter& writer : Writers()) {
        const QString folder = writer.fileName[0] != '\0' ? dir.path() : home.UserFolder();
        const QString path = writer.fileName[0] != '\0' ? dir.filePath(QLatin1String(writer.fileName))
                                                          : Program::UserDataFolder() + QStringLiteral("language.ini");
        SCOPED_TRACE(writer.name);
        ASSERT_TRUE(writer.write(path, 1).ok);
        const QByteArray old = FileBytes(path);
        ASSERT_FALSE(old.isEmpty());
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // What the new generation takes: written once elsewhere to know its size.
        QTemporaryDir sizing;
        int64_t size = old.size();
        if (writer.fileName[0] != '\0') {
            const QString probe = sizing.filePath(QLatin1String(writer.fileName));
            ASSERT_TRUE(writer.write(probe, 2).ok);
            size = FileBytes(probe).size();
        }
        for (const int64_t room : {int64_t(0), size / 2}) {
            SCOPED_TRACE(QStringLiteral("room %1 of %2 bytes").arg(room).arg(size).toStdString());
            SWritten written;
            {
                test_support::DiskRoom disk(room);
                ASSERT_TRUE(disk.IsHeld());
                written = writer.write(path, 2);
            }
            EXPECT_FALSE(written.ok);
            if (writer.givesMessage) {
                EXPECT_FALSE(written.message.isEmpty());
            }
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries)
                << "nothing is left beside it";
        }
        EXPECT_TRUE(writer.write(path, 2).ok) << "with room the same write succeeds";
        EXPECT_NE(FileBytes(path), old);
    }
}
