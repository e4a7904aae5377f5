// Members of a project's data folder that are damaged, empty, a pipe or a device: the project opens
// within a second, without the part, and one warning names each part that was not loaded and its file.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>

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
    void OpenWithEachDamage(const SMember& member)
    {
        LoadSeries(true);
        const QString path = ProjectPath("members.quorrelProject");
        answers = {path};
        window->saveProjectAs();
        ASSERT_EQ(window->projectPath(), path);
        const QString file = ProjectFile::SPaths::Of(path).dataFolder + QLatin1Char('/') + QLatin1String(member.file);
        for (const EDamage damage : {EDamage::kGarbage, EDamage::kEmpty, EDamage::kPipe, EDamage::kDevice}) {
            SCOPED_TRACE(int(damage));
            ASSERT_TRUE(window->newProject());
            ASSERT_TRUE(Damage(file, damage));
            QString told;
            test_support::WhenModal([&told](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) told = box->text();
                modal->close();
            });
            const test_support::CWorkClock clock;
            window->openProject(path);
            EXPECT_LT(clock.WallMs(), 1000);
            EXPECT_EQ(window->projectPath(), path) << "the project opens without the part";
            EXPECT_TRUE(told.contains(QLatin1String(member.part) + QStringLiteral(": ") + file)) << told.toStdString();
        }
    }
};

}  // namespace

// Before: each of these opened with its part silently dropped (25 cases).
TEST_F(ProjectMembers, DamagedLUTIsNamed) { OpenWithEachDamage({"lut.cube", "LUT der Nachbearbeitung"}); }
TEST_F(ProjectMembers, DamagedTimelineIsNamed) { OpenWithEachDamage({"timeline.ini", "Zeitleiste"}); }
TEST_F(ProjectMembers, DamagedColourModuleIsNamed) { OpenWithEachDamage({"ColorModule/ColorModule.ini", "Farbmodul"}); }
TEST_F(ProjectMembers, DamagedRawModuleIsNamed) { OpenWithEachDamage({"RawModule/RawModule.ini", "RAW-Modul"}); }
TEST_F(ProjectMembers, DamagedSelectivePainterIsNamed)
{
    OpenWithEachDamage({"SelectivePainter/SelectivePainter.ini", "Selektives Malen"});
}
