// The system presets shipped in the program folder: the program starts with them, ends with the critical
// message without them, and every one of them loads and changes a synthetic image.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QSet>
#include <cstring>
#include <vector>

#include "engine/core/tables.h"
#include "gui/base/program.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/postprocessing/ppcatalogue.h"
#include "ui/presets/presetsdock.h"

namespace {

// The first two tests start the real program as a child process through RunProgram and judge it by
// exit code and output; the last two load the preset files inside the test process. Those two
// install a kernel check before the first Load and take it out again at the end, because the check
// is state that later tests in the same process would share. The image test also needs a
// calculated series first and then refills the work buffer before each preset, so every preset
// starts from the same preview picture.
const QString kProgram = QStringLiteral(QUORREL_PROGRAM);

// Runs program with its own home and runtime folders; its exit code (-2 when it crashed or hung) and output.
int RunProgram(const QString& program, const QString& root, QByteArray& output)
{
    for (const char* folder : {"home", "run", "share", "config", "cache"}) QDir(root).mkdir(QLatin1String(folder));
    // The XDG rules want the runtime folder open to its owner alone. Qt complains on stderr about
    // other permissions, and that text would end up in the merged output.
    QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // LC_ALL outranks LANG and the other LC_ variables, so the child asks for this locale whatever
    // the calling environment has set.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // Nothing else here asks a started program to end. A run that ignored this value would sit
    // until the 90 second limit below and count as -2.
    env.insert(QStringLiteral("QUORREL_QUIT_AFTER_MS"), QStringLiteral("300"));
    // The environment starts as a copy of the caller's, so a device set there would otherwise
    // reach the child.
    env.remove(QStringLiteral("QUORREL_OPENCL_DEVICE"));
    QProcess process;
    process.setProcessEnvironment(env);
    // Stdout and stderr come back as one stream, so a message is found no matter which of the two
    // it was written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Started from the test's own folder: the current folder must not matter.
    process.setWorkingDirectory(root);
    process.start(program, {});
    // A program that cannot be started also gives -2, and output is left as it was passed in.
    if (!process.waitForStarted(10000)) return -2;
    if (!process.waitForFinished(90000)) {
        process.kill();
        // The second wait collects the killed child, so that the QProcess object is not destroyed
        // while its process still runs.
        process.waitForFinished(5000);
        return -2;
    }
    output = process.readAll();
    // exitCode() means something after a normal exit only, so a crash is mapped to -2, a value no
    // normal exit can give because those arrive as 0 to 255.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

}  // namespace

TEST(ShippedPresets, TheProgramStartsWithThemAndEveryOneLoads)
{
    QTemporaryDir root;
    // A preset in the current folder's "settings" must not be read.
    QDir(root.path()).mkdir(QStringLiteral("settings"));
    // The copy follows the name pattern of the shipped file, so the name gives no reason to skip
    // it, and it carries the word "injected" that the last check looks for in the output.
    QFile::copy(QFileInfo(kProgram).absolutePath() + QStringLiteral("/settings/quorrelpp_v3_001_sepia.ini"),
                root.path() + QStringLiteral("/settings/quorrelpp_v3_999_injected.ini"));
    QByteArray output;
    ASSERT_EQ(RunProgram(kProgram, root.path(), output), 0) << output.toStdString();
    // The text searched for starts after the measured figure, so the time itself may vary from run
    // to run.
    EXPECT_TRUE(output.contains("ms - System CreatePresetGroupBoxes")) << output.toStdString();
    EXPECT_FALSE(output.contains(" - Missing Effect: ")) << output.toStdString();
    EXPECT_FALSE(output.contains("injected"));
}

TEST(ShippedPresets, WithoutAnyTheProgramShowsTheCriticalMessageAndEndsWithMinusOne)
{
    // The program file alone in a folder of its own: its folder holds no "settings".
    QTemporaryDir root(QFileInfo(kProgram).absolutePath() + QStringLiteral("/../presets_run_XXXXXX"));
    // The folder is made beside the program's own folder, which must be writable. The paths below
    // are built from it, so the test stops here when it could not be created.
    ASSERT_TRUE(root.isValid());
    const QString alone = root.path() + QStringLiteral("/bin/quorrel");
    QDir(root.path()).mkdir(QStringLiteral("bin"));
    // A hard link is a full file name of its own, so the program's path stays in this folder,
    // where a symbolic link could be resolved back to the folder with the presets. link() needs
    // both names on one file system; when it fails, a real copy takes its place.
    if (::link(QFile::encodeName(kProgram).constData(), QFile::encodeName(alone).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(kProgram, alone));
    }
    // A current folder that does hold presets changes nothing.
    QDir(root.path()).mkdir(QStringLiteral("settings"));
    QFile::copy(QFileInfo(kProgram).absolutePath() + QStringLiteral("/settings/quorrelpp_v3_001_sepia.ini"),
                root.path() + QStringLiteral("/settings/quorrelpp_v3_001_sepia.ini"));
    QByteArray output;
    // The system keeps the low eight bits of an exit code, so -1 arrives as 255.
    EXPECT_EQ(RunProgram(alone, root.path(), output), 255) << output.toStdString();
    EXPECT_TRUE(output.contains("Critical error: No post-processing presets found! Please reinstall..."))
        << output.toStdString();
}

TEST(ShippedPresets, EachLoadsWithoutMissingOperatorsAndChangesAnImage)
{
    MP_InitLookupTables();
    // The check has to be in place before the first Load. It stays set for the whole process until
    // it is replaced by nullptr at the end.
    SetPresetKernelCheck(&HDRPresetsDockWidget::CatalogueHasKernel);
    const QStringList files = HDRPresetsDockWidget::ListPresetFiles(Program::ProgramFolder() + QStringLiteral("/settings/"),
                                                                     HDRPresetsDockWidget::SystemPresetFilter());
    // With an empty list the loop below would run zero times and pass without testing anything.
    ASSERT_GE(files.size(), 10);
    model_test::ScopedRawSettings off(model_test::AllOff());
    CExposureSeries series;
    SExp request{QStringLiteral("/photos/IMG_1.tif"), model_test::MakeBitmap24(800, 600), -1.0f};
    ASSERT_TRUE(series.AddImage(request));
    series.UpdateMaster();
    // The loop reads the series' preview and its sizes, so the picture has to be calculated before
    // the first preset is processed.
    series.CalculateHDR(true, false);
    QStringList categories;
    for (const QString& path : files) {
        CPostProcessing preset;
        preset.SetFilePath(path);
        EXPECT_TRUE(preset.Load()) << path.toStdString();
        EXPECT_GE(preset.m_Operators.size(), 2) << path.toStdString();
        EXPECT_FALSE(preset.m_strDisplayName.isEmpty());
        categories << preset.GetCategory();
        preset.SetExposureSeries(&series);
        // The buffer is filled from the preview again for each preset, otherwise one preset would
        // work on the result of the one before. 160 x 120 keeps the 4:3 shape of the 800 x 600
        // image. The test stops on failure because the pixels read next would not be usable.
        ASSERT_TRUE(PrepareWorkBuffer(series.m_pPreview, series.m_iPreviewWidth, series.m_iPreviewHeight, 160, 120, true));
        int width = 0, height = 0;
        const uint16_t* pixels = GetWorkBuffer(true, &width, &height);
        // A real copy is needed because Process changes the picture behind the pointer. Each pixel
        // has three 16-bit values, so 160 x 120 pixels make 57,600 values.
        const std::vector<uint16_t> before(pixels, pixels + size_t(width) * size_t(height) * 3);
        preset.Process(series.m_iWidth, series.m_iHeight, true);
        // The pointer is fetched again, so the comparison does not depend on Process leaving its
        // result in the same memory.
        pixels = GetWorkBuffer(true, &width, &height);
        // memcmp counts bytes while before.size() counts 16-bit values, hence the factor 2. One
        // differing byte is enough to pass.
        EXPECT_NE(std::memcmp(before.data(), pixels, before.size() * 2), 0) << path.toStdString();
    }
    categories.removeDuplicates();
    EXPECT_GE(categories.size(), 8);
    SetPresetKernelCheck(nullptr);
    FreeWorkBuffers();
}

TEST(ShippedPresets, EveryOperatorTheCatalogueOffersIsInOne)
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument catalogue;
    // Depending on the Qt version, setContent returns a bool or a result object that converts to
    // bool only explicitly; the cast fits both.
    ASSERT_TRUE(bool(catalogue.setContent(&file)));
    SetPresetKernelCheck(&HDRPresetsDockWidget::CatalogueHasKernel);
    QSet<QString> used;
    for (const QString& path : HDRPresetsDockWidget::ListPresetFiles(Program::ProgramFolder() + QStringLiteral("/settings/"),
                                                                     HDRPresetsDockWidget::SystemPresetFilter())) {
        CPostProcessing preset;
        preset.SetFilePath(path);
        // A preset that failed to load would add no kernels, and its operators would then be
        // reported as missing below, so the test stops at the real cause.
        ASSERT_TRUE(preset.Load()) << path.toStdString();
        for (const SPPOperator& op : preset.m_Operators) used.insert(op.Kernel);
    }
    SetPresetKernelCheck(nullptr);
    QStringList missing;
    int offered = 0;
    const QDomNodeList operators = catalogue.elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement element = operators.at(i).toElement();
        // Entries that are not shown need no preset and are left out of both the count and the
        // missing list.
        if (!ppcat::IsShown(element)) continue;
        ++offered;
        if (!used.contains(element.attribute(QStringLiteral("kernel")))) missing << element.attribute(QStringLiteral("kernel"));
    }
    // Without this check a catalogue with no shown operator would leave the missing list empty and
    // pass.
    EXPECT_GT(offered, 0);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}
