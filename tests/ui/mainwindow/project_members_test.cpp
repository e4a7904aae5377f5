// Members of a project's data folder that are damaged, empty, a pipe or a device: the project opens
// without waiting on them and without the part, and one warning names each part that was not loaded and
// its file.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <initializer_list>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/modal_support.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"
#include "tests/work_clock.h"

using project_test::ProjectWindowTest;

namespace {

enum class EDamage { kGarbage, kEmpty, kPipe, kDevice };

struct SMember {
    const char* file;  // in the data folder
    const char* part;  // as the warning names it
};

// Puts the damage in the member's place (its folder made where the save left none).
bool Damage(const QString& path, EDamage damage)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QByteArray local = QFile::encodeName(path);
    switch (damage) {
    case EDamage::kGarbage: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("\x89\x01\xfe\x00garbage\x7f\x02 [x\n\x03", 18) == 18;
    }
    case EDamage::kEmpty: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }
    case EDamage::kPipe: return ::mkfifo(local.constData(), 0600) == 0;
    case EDamage::kDevice: return ::symlink("/dev/zero", local.constData()) == 0;
    }
    return false;
}

class ProjectMembers : public ProjectWindowTest {
protected:
    // Saves the project once, then opens it with each damage in the member's place.
    void OpenWithEachDamage(const SMember& member, std::initializer_list<EDamage> damages)
    {
        LoadSeries(true);
        const QString path = ProjectPath("members.quorrelProject");
        answers = {path};
        window->saveProjectAs();
        ASSERT_EQ(window->projectPath(), path);
        const QString file = ProjectFile::SPaths::Of(path).dataFolder + QLatin1Char('/') + QLatin1String(member.file);
        for (const EDamage damage : damages) {
            SCOPED_TRACE(int(damage));
            ASSERT_TRUE(window->newProject());
            ASSERT_TRUE(Damage(file, damage));
            QString told;
            // A loaded machine and the sanitizers make an open slow: the answer waits up to two minutes.
            test_support::WhenModal(
                [&told](QWidget* modal) {
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
                    modal->close();
                },
                12000);
            const test_support::CWorkClock clock;
            window->openProject(path);
            // A pipe or device read would never end; the open's own work is far below this.
            EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
            EXPECT_EQ(window->projectPath(), path) << "the project opens without the part";
            EXPECT_TRUE(told.contains(QLatin1String(member.part) + QStringLiteral(": ") + file)) << told.toStdString();
        }
    }
};

}  // namespace

const std::initializer_list<EDamage> kContent = {EDamage::kGarbage, EDamage::kEmpty};
const std::initializer_list<EDamage> kSpecial = {EDamage::kPipe, EDamage::kDevice};
const SMember kLUT = {"lut.cube", "LUT der Nachbearbeitung"};
const SMember kTimeline = {"timeline.ini", "Zeitleiste"};
const SMember kColour = {"ColorModule/ColorModule.ini", "Farbmodul"};
const SMember kRaw = {"RawModule/RawModule.ini", "RAW-Modul"};
const SMember kPainter = {"SelectivePainter/SelectivePainter.ini", "Selektives Malen"};

// Before: each of these opened with its part silently dropped.
TEST_F(ProjectMembers, DamagedOrEmptyLUTIsNamed) { OpenWithEachDamage(kLUT, kContent); }
TEST_F(ProjectMembers, PipeOrDeviceAsLUTIsNamed) { OpenWithEachDamage(kLUT, kSpecial); }
TEST_F(ProjectMembers, DamagedOrEmptyTimelineIsNamed) { OpenWithEachDamage(kTimeline, kContent); }
TEST_F(ProjectMembers, PipeOrDeviceAsTimelineIsNamed) { OpenWithEachDamage(kTimeline, kSpecial); }
TEST_F(ProjectMembers, DamagedOrEmptyColourModuleIsNamed) { OpenWithEachDamage(kColour, kContent); }
TEST_F(ProjectMembers, PipeOrDeviceAsColourModuleIsNamed) { OpenWithEachDamage(kColour, kSpecial); }
TEST_F(ProjectMembers, DamagedOrEmptyRawModuleIsNamed) { OpenWithEachDamage(kRaw, kContent); }
TEST_F(ProjectMembers, PipeOrDeviceAsRawModuleIsNamed) { OpenWithEachDamage(kRaw, kSpecial); }
TEST_F(ProjectMembers, DamagedOrEmptySelectivePainterIsNamed) { OpenWithEachDamage(kPainter, kContent); }
TEST_F(ProjectMembers, PipeOrDeviceAsSelectivePainterIsNamed) { OpenWithEachDamage(kPainter, kSpecial); }
