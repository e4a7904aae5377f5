// Projects and presets with damaged numbers, as a broken disk, another program or a crafted file leaves
// them: every numeric key at NaN, the infinities, +-1e30, the 64-bit limits, -1, text or
// missing, read by the series' project reader, the project header and version check, the preset reader
// and the preset import check. The test build aborts on any undefined conversion (float-cast-overflow
// included), so a read that ends is one without a sanitizer report.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

#include "model/postprocessing/postprocessing.h"
#include "model/project.h"
#include "model/series.h"
#include "model/side_files.h"
#include "platform/inifile.h"
#include "tests/file_tree_support.h"
#include "tests/model/model_test_support.h"
#include "ui/presets/presetimport.h"

using test_support::FileBytes;

namespace {

// nullptr: the key is removed.
const char* const kDamaged[] = {"nan", "inf", "-inf", "1e30", "-1e30", "-9223372036854775808",
                                "9223372036854775807", "-1", "text", nullptr};

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The keys of the ini file whose value is a number.
QStringList NumericKeys(const QString& path)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?$"));
    QStringList keys;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        if (number.match(settings.value(key).toString()).hasMatch()) keys << key;
    return keys;
}

// The keys damaged together: each header key alone (a refused header could hide the rest), and either
// each other key alone or all others at once (every field of an operator record is read on its own, so
// one file damages them all).
QList<QStringList> DamagedSets(const QString& path, bool othersAtOnce)
{
    QList<QStringList> sets;
    QStringList others;
    for (const QString& key : NumericKeys(path)) {
        if (!key.contains(QLatin1Char('/')) || !othersAtOnce)
            sets << QStringList{key};
        else
            others << key;
    }
    if (!others.isEmpty()) sets << others;
    return sets;
}

// For each set of keys and each damaged value: the file as it was with those keys damaged, then read. The
// original bytes are put back afterwards.
void WalkDamagedKeys(const QString& path, bool othersAtOnce, const std::function<void()>& read)
{
    const QByteArray original = FileBytes(path);
    const QList<QStringList> sets = DamagedSets(path, othersAtOnce);
    ASSERT_GT(sets.size(), 5);
    for (const QStringList& keys : sets) {
        for (const char* value : kDamaged) {
            SCOPED_TRACE((keys.join(QLatin1Char(' ')).left(200) + QStringLiteral(" = ") +
                          QLatin1String(value ? value : "(missing)")).toStdString());
            WriteBytes(path, original);
            {
                QSettings settings(path, QSettings::IniFormat);
                for (const QString& key : keys) {
                    if (value != nullptr)
                        settings.setValue(key, QLatin1String(value));
                    else
                        settings.remove(key);
                }
            }
            read();
        }
    }
    WriteBytes(path, original);
}

// The shipped settings files beside the program.
QString ShippedSettings() { return QFileInfo(QStringLiteral(QUORREL_PROGRAM)).absolutePath() + QStringLiteral("/settings/"); }

}  // namespace

TEST(DamagedValues, ProjectReadersTakeEveryDamagedNumberWithoutUndefinedBehaviour)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("p.quorrelProject"));
    const QString data = dir.filePath(QStringLiteral("p.quorreldata"));
    ASSERT_TRUE(QDir().mkpath(data));
    {
        CExposureSeries saved;
        saved.m_iWidth = 8, saved.m_iHeight = 6, saved.m_iPreviewWidth = 4, saved.m_iPreviewHeight = 3;
        auto* e = new CExposure();
        saved.m_Exposures.push_back(e);
        e->m_iWidth = 8, e->m_iHeight = 6, e->m_iPreviewWidth = 4, e->m_iPreviewHeight = 3;
        ASSERT_TRUE(e->Allocate());
        e->m_strFilePath = QStringLiteral("/pictures/a.tif");
        e->m_fGlobalWeight = 0.25f;
        e->m_fExposureValue = 0.625f;
        saved.m_pMaster = e;
        QSettings settings(ini, QSettings::IniFormat);
        ProjectFile::SHeader header;
        header.videoFrameNumber = 12;
        header.videoDuration = 3.5f;
        header.Write(settings);
        model_test::MessageRecorder messages;
        saved.SaveProject(&settings, data);
    }
    int loaded = 0;
    WalkDamagedKeys(ini, false, [&] {
        const QSettings settings(ini, QSettings::IniFormat);
        volatile int sink = int(ProjectFile::CheckVersion(settings)) + int(platform::CheckKeyCount(settings));
        const ProjectFile::SHeader header = ProjectFile::SHeader::Read(settings);
        sink = sink + header.saveMode + header.videoFrameNumber + int(header.videoDuration > 0.0f);
        (void)sink;
        CExposureSeries series;
        model_test::MessageRecorder messages;
        QSettings again(ini, QSettings::IniFormat);
        series.LoadProject(&again, data);
        if (series.Count() == 1) {
            ++loaded;
            EXPECT_GT(series.Exposure(0)->m_iWidth, 0);
        }
    });
    EXPECT_GT(loaded, 0) << "damage to keys the reader takes a default for still loads";
}

TEST(DamagedValues, PresetReadersTakeEveryDamagedNumberWithoutUndefinedBehaviour)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorrelpp_vu_damaged.ini"));
    preset_import::SPresetFolders folders;
    folders.systemFolder = dir.filePath(QStringLiteral("system"));
    folders.userFolder = dir.filePath(QStringLiteral("user"));
    // Two shipped presets: one of plain controls, one of several operators with curves and blends.
    for (const char* shipped : {"quorrelpp_v3_001_sepia.ini", "quorrelpp_v3_012_obscura.ini"}) {
        SCOPED_TRACE(shipped);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(ShippedSettings() + QLatin1String(shipped), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        WalkDamagedKeys(path, true, [&] {
            CPostProcessing stack;
            stack.SetFilePath(path);
            stack.Load();
            stack.AppendFromFile(path);
            for (int i = 0; i < stack.m_Operators.size(); ++i) stack.GetLayerState(i);
            preset_import::ValidateImportFile(path, folders);
        });
    }
}
