// Undo points of the main window: the stack of folders with its level and icon, the count limit, the
// picture on its canvas, the copy's keys, failed and damaged copies, undo copies inside saved projects,
// their recovery on open and the clean-up at exit.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QSettings>
#include <map>
#include <vector>

#include "engine/core/settings/project.h"
#include "engine/core/settings/style.h"
#include "gui/kit/style.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/timeline/timelinedock.h"

using project_test::ProjectWindowTest;
using test_support::WhenModal;

namespace {

// Fixture for undo points. It changes state that outlives a test (the desktop size, the undo
// saving flag, the write check), so TearDown has to set back whatever SetUp or a test body
// changed.
class UndoTest : public ProjectWindowTest {
protected:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        // The canvas follows from the desktop size: 1920 / 3 = 640 wide and 640 * 3 / 4 = 480
        // high. The picture test below counts its pixels on that canvas.
        GUI::Style().SetDesktopSize(QSize(1920, 1080));
        // Read before a test body can change it, so that TearDown writes back the value found
        // here.
        undoSave = MP_UI_GetUndoSave();
        SetSafetyQuestions(false);
    }
    void TearDown() override
    {
        // Takes out the check a test may have installed. Left in place, one that answers false
        // would make the undo copies of later tests fail.
        HDRMainWindow::SetUndoWriteCheck(nullptr);
        MP_UI_SetUndoSave(undoSave);
        ProjectWindowTest::TearDown();
        GUI::Style().SetDesktopSize(QSize());
    }
    // The folder of the point at level i, without a slash at the end; callers append names that
    // begin with one.
    QString Temp(int i) const { return home.UserFolder() + QStringLiteral("/temp%1").arg(i); }
    int undoSave = 0;
};

}  // namespace

TEST_F(UndoTest, SetAndGetWorkAsAStackOfNumberedFolders)
{
    LoadSeries(true);
    // Three triggers give the levels 0, 1 and 2. The level is the index of the newest point, so it
    // is one less than the number of timeline entries, and -1 means no point.
    for (int i = 0; i < 3; ++i) window->setUndoAction()->trigger();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ProjectFile::IsComplete(Temp(i) + QStringLiteral("/undo.quorrelProject"))) << i;
    EXPECT_FALSE(QFileInfo::exists(Temp(3)));
    EXPECT_EQ(window->undoLevel(), 2);
    // The icon counts from one: level 2 shows 03.
    EXPECT_EQ(window->undoIconName(), QStringLiteral("UndoLaden03"));
    EXPECT_EQ(window->timelineDock()->entryCount(), 3);
    EXPECT_TRUE(window->timelineWindowAction()->isChecked());
    EXPECT_EQ(window->changeCount(), 2);
    // The window as it is seen with three points in its timeline (looked at by hand, not compared).
    window->grab().save(QStringLiteral("/tmp/quorrel_mainwindow_undo.png"));

    // The command uses up the point it restores: temp2 goes, the level falls from 2 to 1 and the
    // timeline loses an entry. With two points left the command stays enabled.
    window->getUndoAction()->trigger();
    EXPECT_NE(window->exposureSeries(), nullptr) << "the point was restored";
    EXPECT_FALSE(QFileInfo::exists(Temp(2)));
    EXPECT_TRUE(QFileInfo::exists(Temp(1)));
    EXPECT_EQ(window->undoLevel(), 1);
    EXPECT_EQ(window->undoIconName(), QStringLiteral("UndoLaden02"));
    EXPECT_EQ(window->timelineDock()->entryCount(), 2);
    EXPECT_TRUE(window->getUndoAction()->isEnabled());
}

TEST(UndoIcon, FollowsTheLevel)
{
    // Both ends of the numbering: no number at -1, level + 1 in two digits for 0 to 9, and one
    // common name with a p from 10 on, however high the level.
    const std::pair<int, const char*> cases[] = {{-1, "UndoLaden"},  {0, "UndoLaden01"}, {8, "UndoLaden09"},
                                                 {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {400, "UndoLaden10p"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(HDRMainWindow::UndoIconName(level), QLatin1String(name)) << level;
}

TEST(UndoCanvas, PicturesAreShrunkIntoTheCanvasKeepingTheirAspect)
{
    struct Case {
        QSize picture, expected;
    };
    // The smaller of the two ratios decides. For 4000 x 3000 both are 0.16, giving 640 x 480; for
    // 3000 x 4000 the height's 0.12 wins, giving 360 x 480. A picture that already fits is not
    // enlarged, and an empty one stays empty.
    const Case cases[] = {{{4000, 3000}, {640, 480}}, {{3000, 4000}, {360, 480}}, {{300, 200}, {300, 200}}, {{0, 0}, {0, 0}}};
    for (const Case& c : cases)
        EXPECT_EQ(HDRMainWindow::FitIntoCanvas(c.picture.width(), c.picture.height(), 640, 480), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

TEST_F(UndoTest, ThePictureSitsCentredOnTheBackgroundOfADesktopThirdCanvas)
{
    LoadSeries(false, 600, 800, 250, 10, 10);  // portrait: 360 x 480 on 640 x 480
    window->setUndo();
    const QImage picture(Temp(0) + QStringLiteral("/undo.png"));
    ASSERT_EQ(picture.size(), QSize(640, 480));
    const QColor background = QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor()));
    // The side bands are (640 - 360) / 2 = 140 pixels wide, so the picture covers the columns 140
    // to 499. The points at 139 and 500 are the last and first background columns beside it; a
    // picture off by one column would show here. The mask leaves alpha out of the comparison.
    for (const QPoint band : {QPoint(10, 240), QPoint(139, 240), QPoint(500, 240), QPoint(630, 10)})
        EXPECT_EQ(picture.pixelColor(band).rgb() & 0xFFFFFF, background.rgb() & 0xFFFFFF) << band.x();
    // One column inside each edge, near the top and the bottom, and the middle. The tolerance of 3
    // leaves room for rounding while the picture is developed and scaled.
    for (const QPoint inside : {QPoint(141, 2), QPoint(320, 240), QPoint(498, 477)}) {
        const QColor c = picture.pixelColor(inside);
        EXPECT_NEAR(c.red(), 250, 3) << inside.x();
        EXPECT_NEAR(c.green(), 10, 3) << inside.x();
    }
    EXPECT_EQ(QFileInfo(Temp(0) + QStringLiteral("/undo.dat")).size(), 115200);
    EXPECT_TRUE(QSettings(Temp(0) + QStringLiteral("/undo.quorrelProject"), QSettings::IniFormat)
                    .value(QStringLiteral("IsActualProjectUndo"))
                    .toBool());
    EXPECT_FALSE(QSettings(Temp(0) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("datetime"))
                     .toString()
                     .isEmpty());
}

TEST_F(UndoTest, TheCountLimitRemovesTheOldestAndRenumbersTheRest)
{
    // The limit is set before the points are made, so the second one already exceeds it when the
    // space is checked.
    HDROptionsWindow::instance()->m_pUndoMaxComboBox->setCurrentIndex(0);  // at most 1
    LoadSeries(true);
    window->saveUndoPoint();
    window->saveUndoPoint();
    // Marks the newer copy, so that after the renumbering temp0 can be told from the copy that was
    // there before. The temporary QSettings writes its file when it is destroyed at the end of the
    // statement, before the folders are moved.
    QSettings(Temp(1) + QStringLiteral("/datetime.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("datetime"), QStringLiteral("newest"));
    // Two points against a limit of 1: the old temp0 goes, temp1 takes its name, and the level
    // falls from 1 to 0.
    window->checkUndoSpace(false);
    EXPECT_EQ(window->undoLevel(), 0);
    EXPECT_EQ(window->timelineDock()->entryCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(Temp(1)));
    EXPECT_EQ(QSettings(Temp(0) + QStringLiteral("/datetime.ini"), QSettings::IniFormat).value("datetime").toString(),
              QStringLiteral("newest"));
}

TEST_F(UndoTest, AFailedCopyAddsNoPoint)
{
    LoadSeries(true);
    // Stands in for a write that fails. The copy then has to leave nothing behind: no folder, no
    // timeline entry, level -1 and a disabled command.
    HDRMainWindow::SetUndoWriteCheck([] { return false; });
    window->setUndo();
    EXPECT_EQ(window->undoLevel(), -1);
    EXPECT_EQ(window->timelineDock()->entryCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(Temp(0)));
    EXPECT_FALSE(window->getUndoAction()->isEnabled());
}

TEST_F(UndoTest, ADamagedCopyIsRefusedBeforeTheCurrentStateIsTouched)
{
    struct Case {
        const char* name;
        // Runs on the finished copy, between storing the point and asking for it back.
        std::function<void(const QString& folder)> damage;
    };
    const Case cases[] = {
        {"data folder missing",
         [](const QString& folder) { ProjectFile::RemoveTree(folder + QStringLiteral("/undo.quorreldata")); }},
        {"written by a newer version",
         [](const QString& folder) {
             QSettings(folder + QStringLiteral("/undo.quorrelProject"), QSettings::IniFormat)
                 .setValue(QStringLiteral("Version"), 301);
         }},
    };
    for (const Case& c : cases) {
        LoadSeries(true);
        window->setUndo();
        c.damage(Temp(0));
        // Kept to compare the address afterwards: the same object still in place shows that the
        // refusal came before the current series was replaced.
        CExposureSeries* series = window->exposureSeries();
        // Has to be armed before getUndo, which does not return while its message box is open.
        WhenModal([](QWidget* modal) { modal->close(); });
        window->getUndo();
        EXPECT_EQ(window->exposureSeries(), series) << c.name;
        // A refused point is not used up: its level, timeline entry and folder stay.
        EXPECT_EQ(window->undoLevel(), 0) << c.name;
        EXPECT_EQ(window->timelineDock()->entryCount(), 1) << c.name;
        EXPECT_TRUE(QFileInfo::exists(Temp(0))) << c.name;
        // Each case expects level 0 after a single setUndo, so the point of this one must not
        // carry over into the next.
        ASSERT_TRUE(window->newProject());
    }
}

TEST_F(UndoTest, ProjectsCarryTheirUndoCopiesOnlyWithUndoSavingOn)
{
    LoadSeries(true);
    window->setUndo();
    window->setUndo();
    const QString path = ProjectPath("withundo.quorrelProject");
    const QString data = ProjectFile::SPaths::Of(path).dataFolder;

    MP_UI_SetUndoSave(0);
    // The path with which the save dialog is answered.
    answers = {path};
    window->saveProjectAs();
    // With undo saving off the project is written without the timeline file and without the first
    // copy, although two points exist.
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/timeline.ini")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp0")));

    MP_UI_SetUndoSave(1);
    window->recordImageChange();
    window->saveProject();
    // The file holds the level, not the number of copies: two points give 1.
    EXPECT_EQ(QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat).value("undolevel").toInt(), 1);
    EXPECT_TRUE(ProjectFile::IsComplete(data + QStringLiteral("/temp1/undo.quorrelProject")));

    // A lower level drops the surplus copies up to the first gap; a copy beyond the gap stays.
    QDir().mkpath(data + QStringLiteral("/temp3"));
    // Leaves one point, level 0. The next save finds temp1 as surplus and removes it, then meets
    // the missing temp2 and stops there, which is why temp3 survives.
    window->timelineDock()->removeEntry(1);
    window->recordImageChange();
    window->saveProject();
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/temp0")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp1")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/temp3")));
    EXPECT_EQ(QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat).value("undolevel").toInt(), 0);

    // Opening lists the copies again from the project.
    window->clearUndo();
    // With the points cleared and an empty project, whatever openProject lists can come only from
    // the project's data folder.
    ASSERT_TRUE(window->newProject());
    window->openProject(path);
    EXPECT_EQ(window->undoLevel(), 0);
    EXPECT_EQ(window->timelineDock()->entryCount(), 1);
    // The copy is back in the user folder, where the undo command looks for it, and not merely
    // listed.
    EXPECT_TRUE(ProjectFile::IsComplete(Temp(0) + QStringLiteral("/undo.quorrelProject")));
    EXPECT_TRUE(window->timelineWindowAction()->isChecked());
}

TEST_F(UndoTest, TimelineLevelsFromTheFileAreBounded)
{
    struct Case {
        const char* name;
        // A QVariant, because one case stores a number that does not fit a 32-bit int.
        QVariant level;
        int copies;  // temp0 .. temp(copies - 1) in the data folder
        int expected;
    };
    // The stored level is an upper bound, not a promise. Level 5 with two copies takes temp0 and
    // temp1, misses temp2 and ends at 1; 1 << 40 with one copy ends at 0. At -1 nothing is
    // restored even though two copies lie there.
    const Case cases[] = {
        {"level -1 restores nothing", -1, 2, -1},
        {"level beyond the copies stops at the first missing one", 5, 2, 1},
        {"huge level", QVariant(qint64(1) << 40), 1, 0},
        {"damaged thumbnail shows an empty picture", 0, 1, 0},
    };
    MP_UI_SetUndoSave(1);
    for (const Case& c : cases) {
        LoadSeries(true);
        for (int i = 0; i < c.copies; ++i) window->saveUndoPoint();
        const QString path = ProjectPath("bounded.quorrelProject");
        const QString data = ProjectFile::SPaths::Of(path).dataFolder;
        answers = {path};
        window->saveProjectAs();
        // Changed after the save and before the project is opened again; a later save would write
        // the true level back.
        QSettings(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat).setValue("undolevel", c.level);
        QFile thumbnail(data + QStringLiteral("/temp0/undo.dat"));
        // The case is picked by the word in its name, so renaming it would switch the damage off
        // unnoticed. ReadWrite keeps the content, and resize then cuts the file to its first 1000
        // bytes.
        if (QString::fromLatin1(c.name).contains(QLatin1String("thumbnail")) && thumbnail.open(QIODevice::ReadWrite))
            thumbnail.resize(1000);
        // Closed before the project is opened, so that the shortened file is what gets read. In
        // the cases that did not open it this does nothing.
        thumbnail.close();
        window->clearUndo();
        ASSERT_TRUE(window->newProject());
        window->openProject(path);
        EXPECT_EQ(window->undoLevel(), c.expected) << c.name;
        // One timeline entry for each restored level, so -1 gives none.
        EXPECT_EQ(window->timelineDock()->entryCount(), c.expected + 1) << c.name;
        ASSERT_TRUE(window->newProject());
    }
}

TEST_F(UndoTest, ClearingAtExitRemovesOnlyTheUndoFolders)
{
    // The last three names are near misses: temp in the middle of a word, temp without a number,
    // and a letter after the number. Only the whole name, temp followed by digits, may count as an
    // undo folder.
    for (const char* name : {"temp0", "temp1", "temp2", "temp3", "mytemplates", "temp", "temp2x"})
        QDir().mkpath(home.UserFolder() + QLatin1Char('/') + QLatin1String(name));
    // No point was set in this test, so the folders have to be found by their names and not
    // through the level.
    window->clearUndo();
    for (const char* gone : {"temp0", "temp1", "temp2", "temp3"})
        EXPECT_FALSE(QFileInfo::exists(home.UserFolder() + QLatin1Char('/') + QLatin1String(gone))) << gone;
    for (const char* kept : {"mytemplates", "temp", "temp2x"})
        EXPECT_TRUE(QFileInfo::exists(home.UserFolder() + QLatin1Char('/') + QLatin1String(kept))) << kept;
}

TEST_F(UndoTest, TheFirstChangeAfterALoadedPointTakesItsHighlightAway)
{
    LoadSeries(true);
    for (int i = 0; i < 2; ++i) window->setUndoAction()->trigger();
    HDRTimelineDockWidget* timeline = window->timelineDock();
    timeline->highlightEntry(0);
    ASSERT_TRUE(timeline->entryLabel(0)->m_bHighlighted);
    // The undo point set the count to 2: its own picture is still the one shown.
    EXPECT_EQ(window->changeCount(), 2);
    window->recordImageChange();
    EXPECT_FALSE(timeline->entryLabel(0)->m_bHighlighted) << "the picture now differs from every point";
}

TEST_F(UndoTest, EachLevelRestoresTheStateStoredAtThatLevelInAnyOrder)
{
    // Every level holds a participant value of its own, in the project keys and in its data file, so a
    // point restored from the neighbouring level or with another level's data shows.
    project_test::StubParticipant stub;
    LoadSeries(true);
    for (int level = 0; level < 4; ++level) {
        // Level 2 stores 102, for example, so a wrong value also tells which level it came from.
        stub.value = 100 + level;
        window->recordImageChange();
        window->saveUndoPoint();
        ASSERT_EQ(window->undoLevel(), level);
    }
    // Goes up and down and comes back to 0 and 2, which shows that a point can be restored more
    // than once and does not depend on the one restored before.
    for (const int level : {2, 0, 3, 1, 0, 2}) {
        // Without the reset a value left by the previous round could hide a restore that loaded
        // nothing.
        stub.loaded = stub.loadedFile = -1;
        // Unlike the undo command, loading by level leaves the points in place, so the level stays
        // 3 throughout.
        ASSERT_TRUE(window->loadUndoPoint(level)) << level;
        EXPECT_NE(window->exposureSeries(), nullptr) << level;
        EXPECT_EQ(stub.loaded, 100 + level) << level;
        EXPECT_EQ(stub.loadedFile, 100 + level) << level;
        EXPECT_EQ(window->undoLevel(), 3) << "restoring a point keeps every point";
    }
}

namespace {
// A participant whose state is the value it stored: what an undo point restores shows in the next save.
class RestoringParticipant : public project_test::StubParticipant {
public:
    // The base call comes first because it fills loaded. Copying that into value makes the next
    // save write the restored state; otherwise it would write whatever the test had set last.
    void LoadProject(QSettings* settings, const QString& dataFolder) override
    {
        StubParticipant::LoadProject(settings, dataFolder);
        value = loaded;
    }
};

// The whole state as the participants write it, key by key, into a scratch file.
std::map<QString, QString> WholeState(const QString& scratchFolder)
{
    // Keys and data files of an earlier call must not mix into this state, as the callers pass the
    // same folder each time.
    QDir(scratchFolder).removeRecursively();
    QDir().mkpath(scratchFolder + QStringLiteral("/data"));
    std::map<QString, QString> state;
    QSettings scratch(scratchFolder + QStringLiteral("/state.ini"), QSettings::IniFormat);
    IProject::SaveAll(&scratch, scratchFolder + QStringLiteral("/data"));
    // Read through the object that was just written, which already knows the new values, so no
    // sync is needed first.
    for (const QString& key : scratch.allKeys()) state[key] = scratch.value(key).toString();
    return state;
}
}  // namespace

// Points with states of their own, taken back one by one with the undo command as the user gives it: each
// step restores the whole state of the newest remaining point, from its own project and data file.
TEST_F(UndoTest, TheUndoCommandRestoresTheWholeStateOfEachPointInTurn)
{
    RestoringParticipant stub;
    LoadSeries(true);
    const QString scratch = folder.path() + QStringLiteral("/state");
    std::vector<std::map<QString, QString>> stored;
    for (int level = 0; level < 3; ++level) {
        stub.value = 100 + level;
        window->recordImageChange();
        window->setUndoAction()->trigger();
        ASSERT_EQ(window->undoLevel(), level);
        // Nothing changes between storing the point and this snapshot, so it is the state the
        // point has to bring back.
        stored.push_back(WholeState(scratch));
    }
    QAction* undo = window->getUndoAction();
    ASSERT_EQ(undo->text(), QStringLiteral("Undopunkt holen"));
    for (int level = 2; level >= 0; --level) {
        // At the first step value is still 102, the very number expected back, so the comparison
        // would pass without any restore. -1 forces it to come from the point.
        stub.value = -1;
        stub.loadedFile = -1;
        ASSERT_TRUE(undo->isEnabled()) << level;
        undo->trigger();
        EXPECT_EQ(stub.loadedFile, 100 + level) << "the data file of point " << level;
        EXPECT_EQ(window->undoLevel(), level - 1);
        const std::map<QString, QString> now = WholeState(scratch);
        // Finds keys that were lost or changed by the restore; the loop after it finds keys that
        // the restore added.
        for (const auto& [key, value] : stored[size_t(level)]) {
            const auto back = now.find(key);
            EXPECT_TRUE(back != now.end() && back->second == value)
                << "point " << level << ", " << key.toStdString() << ": stored \"" << value.toStdString()
                << "\", restored \"" << (back != now.end() ? back->second.toStdString() : std::string("(missing)")) << "\"";
        }
        for (const auto& [key, value] : now)
            EXPECT_TRUE(stored[size_t(level)].count(key)) << "point " << level << ": " << key.toStdString() << " was not stored";
    }
    // The last point is used up and the level is -1, so there is nothing left to take back.
    EXPECT_FALSE(undo->isEnabled());
}
