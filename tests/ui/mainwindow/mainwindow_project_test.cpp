// Project commands of the main window: save as and open round trip with the real series and a stub
// participant, the version rule, the layout a project opens in, damaged side files, failed saves that
// keep the previous project, the unsaved-changes question, the cancelled open dialog, example projects
// and the recovery save of the application's handler.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <cmath>

#include "engine/core/settings/project.h"
#include "gui/base/program.h"
#include "gui/base/recovery.h"
#include "model/series.h"
#include "platform/inifile.h"
#include "tests/file_tree_support.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/mainwindow_project_support.h"
#include "ui/about/aboutwindow.h"
#include "ui/video/sequenceplayer/sequenceplayer.h"
#include "ui/compare/comparedock.h"

using project_test::ProjectWindowTest;
using project_test::StubParticipant;
using test_support::WhenModal;

namespace {

// Answers the next message box by the text of one of its buttons and records its text.
void AnswerNextBox(const QString& button, QString* text = nullptr, QString* title = nullptr)
{
    // The callback runs later, once a modal widget is up, so this function has to be called before
    // the command that opens the box. The pointers are captured by value, and the strings behind
    // them must still be alive when the box is answered.
    WhenModal([button, text, title](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // Both parts are joined without a separator, so callers compare against the main text
        // directly followed by the informative text.
        if (text != nullptr) *text = box->text() + box->informativeText();
        if (title != nullptr) *title = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) {
                // The click can end the box, so the loop is left at once and neither another
                // button nor the close below touches it.
                b->click();
                return;
            }
        // Reached when no button carries the text. The box is asked to close instead of being left
        // waiting, and the caller's comparisons then show what went wrong.
        box->close();
    });
}

}  // namespace

TEST_F(ProjectWindowTest, SaveAsThenOpenRestoresTheSeriesAndEveryParticipant)
{
    // The stub is not handed to the window anywhere here. Being alive during the save and the open
    // is enough for its value to be written and read back.
    StubParticipant stub;
    stub.value = 42;
    LoadSeries(true);
    answers = {ProjectPath("mine")};  // typed without extension
    window->saveProjectAs();
    const QString path = ProjectPath("mine.quorrelProject");
    // Fatal on a mismatch, because everything below reads or reopens the file at this path.
    ASSERT_EQ(window->projectPath(), path);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(window->saveProjectAction()->isEnabled());
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - ") + path)) << window->windowTitle().toStdString();
    // A missing key reads as false as well, so this check rules out a stored true and does not
    // prove that the key was written.
    EXPECT_FALSE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("IsActualProjectUndo")).toBool());
    // The match is on the end of the string, so it also proves that the proposal carries no
    // extension after the picture's name.
    EXPECT_TRUE(proposedSaves.front().endsWith(QStringLiteral("/IMG_1"))) << proposedSaves.front().toStdString();

    // Emptying the window first makes sure that the series found after the open can come from
    // nowhere but the file.
    ASSERT_TRUE(window->newProject());
    EXPECT_EQ(window->exposureSeries(), nullptr);
    EXPECT_TRUE(window->projectPath().isEmpty());
    window->openProject(path);
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->exposureSeries()->Count(), 1);
    EXPECT_EQ(stub.loaded, 42);
    EXPECT_EQ(stub.loadedFile, 42);
    EXPECT_EQ(window->projectPath(), path);
    EXPECT_FALSE(window->saveProjectAction()->isEnabled());
    EXPECT_TRUE(window->lastProjectError().isEmpty());
}

// The extension is compared with its case. "b.QUORRELPROJECT" does not count as already having it,
// so the result is "b.QUORRELPROJECT.quorrelProject".
TEST_F(ProjectWindowTest, ANameEndingInTheExtensionInCapitalsGetsItOnceMore)
{
    LoadSeries(true);
    answers = {ProjectPath("b.QUORRELPROJECT")};
    window->saveProjectAs();
    EXPECT_EQ(window->projectPath(), ProjectPath("b.QUORRELPROJECT.quorrelProject"));
}

TEST_F(ProjectWindowTest, AProjectOpensInTheLayoutItWasSavedIn)
{
    // Saving once in each layout keeps the test from passing by a fixed default: whichever layout
    // a window starts in, one of the two rounds has to take the other one from the file.
    for (const bool postView : {true, false}) {
        LoadSeries(postView);
        const QString path = ProjectPath(postView ? "post.quorrelProject" : "exposure.quorrelProject");
        answers = {path};
        window->saveProjectAs();
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("PostProcessing")).toBool(), postView);
        ASSERT_TRUE(window->newProject());
        window->openProject(path);
        EXPECT_EQ(window->postProcessingAction()->isChecked(), postView);
        ASSERT_TRUE(window->newProject());
    }
}

// Checks both edges of the rule. Version 300 with build 4078 opens, build 4079 is refused as an
// incompatible project version, and version 301 is refused with a different text as incompatible
// files. A file without any version keys opens too.
TEST_F(ProjectWindowTest, VersionRuleOnOpen)
{
    struct Case {
        const char* keys;  // Version, major, minor, build; "-" leaves the key out
        const char* refusal;
    };
    // A refusal of nullptr means that the project has to open without a message box; no answer is
    // arranged for such a case.
    const Case cases[] = {
        {"300 2 13 4078", nullptr},
        {"- - - -", nullptr},
        {"300 2 13 4079", "Projektversion ist nicht kompatibel."},
        {"301 2 13 4078", "Projektdateien sind nicht kompatibel."},
    };
    LoadSeries(true);
    const QString path = ProjectPath("v.quorrelProject");
    answers = {path};
    window->saveProjectAs();
    // Each round leaves a series marked as unsaved. With the questions on, newProject would stop
    // at a box that nothing here answers.
    SetSafetyQuestions(false);
    for (const Case& c : cases) {
        {
            // The block ends the life of the settings object before the project is opened, because
            // its destructor writes the changed keys to the file.
            QSettings settings(path, QSettings::IniFormat);
            const QStringList values = QString::fromLatin1(c.keys).split(QLatin1Char(' '));
            const char* names[] = {"Version", "VersionMajor", "VersionMinor", "VersionBuild"};
            for (int i = 0; i < 4; ++i) {
                // All rounds edit the same file, so each one has to set or remove all four keys.
                // Otherwise a case would inherit values from the one before, such as the missing
                // keys of the second case in the third.
                if (values[i] == QLatin1String("-"))
                    settings.remove(QLatin1String(names[i]));
                else
                    settings.setValue(QLatin1String(names[i]), values[i].toInt());
            }
            platform::StampKeyCount(settings);  // edited whole, not cut short
        }
        ASSERT_TRUE(window->newProject());
        LoadSeries(true);  // unsaved work without a project file
        // After the open this pointer is compared but not followed, since in the accepted cases
        // the series it points to may be gone.
        const CExposureSeries* work = window->exposureSeries();
        QString shown;
        // The answer is arranged before the open because the box runs inside openProject and would
        // block it.
        if (c.refusal != nullptr) AnswerNextBox(QStringLiteral("Ok"), &shown);
        window->openProject(path);
        if (c.refusal != nullptr) {
            EXPECT_EQ(shown, QString::fromUtf8(c.refusal)) << c.keys;
            EXPECT_TRUE(window->projectPath().isEmpty()) << c.keys;
            EXPECT_EQ(window->exposureSeries(), work) << c.keys;
            EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << c.keys;
        } else {
            // The opened project replaced the unsaved work: nothing is left to save. (The series' address
            // says nothing here: the new series may be given the freed one's.)
            ASSERT_NE(window->exposureSeries(), nullptr) << c.keys;
            EXPECT_FALSE(window->saveProjectAction()->isEnabled()) << c.keys;
            EXPECT_EQ(window->projectPath(), path) << c.keys;
        }
    }
}

// A project the reader refuses from its file alone (damaged, of a newer version, a series whose count or
// sizes are refused) used to be refused only after the open work had been reset, and with the safety
// questions off nothing asked first: the window stood empty. The file is refused before the reset, and
// the open work, its project path and its unsaved mark stay.
TEST_F(ProjectWindowTest, ARefusedOpenKeepsTheOpenWorkAndItsPath)
{
    // Builds a damage step that changes one key and leaves the data folder alone. The key count is
    // stamped again after the change so that the refusal comes from the changed value and not from
    // a file that looks cut short. The settings object dies at the end of the inner function,
    // which writes the file.
    const auto setKey = [](const char* key, QVariant value) {
        return [key, value](const QString& path, const QString&) {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QLatin1String(key), value);
            platform::StampKeyCount(settings);
        };
    };
    const QString notLoaded = QStringLiteral("Projekt konnte nicht geladen werden");
    struct Case {
        const char* name;
        // Receives the path of the saved project file and that of its data folder, and spoils one
        // of them after a good save.
        std::function<void(const QString& path, const QString& data)> damage;
        QString message;
    };
    // The expected message shows which check refused the file. The missing data folder and the two
    // version cases have texts of their own, while unreadable files and refused counts or sizes
    // share the general one. The value 4294967295 is 2^32 - 1, which turns into -1 if it is ever
    // narrowed to a signed 32-bit number.
    const Case cases[] = {
        {"project file cut short",
         [](const QString& path, const QString&) {
             // ReadWrite keeps the content, whereas WriteOnly alone would empty the file and leave
             // nothing to halve.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(file.size() / 2));
         },
         notLoaded},
        {"project file of noise",
         [](const QString& path, const QString&) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             ASSERT_EQ(file.write(QByteArray(512, '\x7f')), 512);
         },
         notLoaded},
        {"a folder in the project file's place",
         [](const QString& path, const QString&) {
             // A folder of the same name passes a plain existence check but cannot be read as a
             // project file.
             ASSERT_TRUE(QFile::remove(path));
             ASSERT_TRUE(QDir().mkdir(path));
         },
         notLoaded},
        {"data folder missing",
         [](const QString&, const QString& data) { ASSERT_TRUE(QDir(data).removeRecursively()); },
         QStringLiteral("Projektdateien unvollständig.")},
        {"newer version", setKey("Version", 301), QStringLiteral("Projektdateien sind nicht kompatibel.")},
        {"newer build", setKey("VersionBuild", 4079), QStringLiteral("Projektversion ist nicht kompatibel.")},
        {"count beyond the stored exposures", setKey("ExposureSeries/Size", 2), notLoaded},
        {"count of 2^32 - 1", setKey("ExposureSeries/Size", QStringLiteral("4294967295")), notLoaded},
        {"count that is no number", setKey("ExposureSeries/Size", QStringLiteral("x")), notLoaded},
        {"no exposure", setKey("ExposureSeries/Size", 0), notLoaded},
        {"width of zero", setKey("ExposureSeries/Width", 0), notLoaded},
        {"height beyond the size check", setKey("ExposureSeries/Height", QStringLiteral("4294967295")), notLoaded},
        {"preview wider than the picture", setKey("ExposureSeries/WidthPrev", 601), notLoaded},
    };
    // With the questions off, the next box to appear is the refusal itself, which is the one
    // AnswerNextBox has to catch.
    SetSafetyQuestions(false);
    const QString refused = ProjectPath("refused.quorrelProject");
    const QString workPath = ProjectPath("work.quorrelProject");
    for (const Case& c : cases) {
        LoadSeries(true);
        answers = {refused};
        window->saveProjectAs();
        // The damage is done while the window still has this project open. The second series and
        // its save then move the window to the other path, so the refused file is no longer the
        // current project when it is opened.
        c.damage(refused, ProjectFile::SPaths::Of(refused).dataFolder);
        // The arguments differ from those of the refused project's series, so the open work is not
        // a twin of what the damaged file described.
        LoadSeries(true, 640, 520, 10, 90, 200);
        answers = {workPath};
        window->saveProjectAs();
        // Sets the unsaved mark after the save. Without it the checks for the enabled save action
        // and the star in the title could not tell whether the refusal left the mark alone.
        window->recordImageChange();
        const CExposureSeries* work = window->exposureSeries();

        QString shown;
        AnswerNextBox(QStringLiteral("Ok"), &shown);
        window->openProject(refused);
        EXPECT_EQ(shown, c.message) << c.name;
        EXPECT_EQ(window->lastProjectError(), c.message) << c.name;
        // Fatal because the next line reads through the pointer, which is valid only if the window
        // still holds the same series.
        ASSERT_EQ(window->exposureSeries(), work) << c.name;
        EXPECT_EQ(work->Count(), 1) << c.name;
        EXPECT_EQ(window->projectPath(), workPath) << c.name;
        EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << c.name;
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - *") + workPath)) << c.name;

        // One case leaves a folder where the next round has to save a file, and removing a file
        // does not remove a folder. The data folder goes as well, so that nothing of this round's
        // damage lies beside the next save.
        if (QFileInfo(refused).isDir()) ASSERT_TRUE(QDir().rmdir(refused));
        ProjectFile::RemoveTree(ProjectFile::SPaths::Of(refused).dataFolder);
    }
}

// Unlike a refusal over open work, the window is already empty when the damaged project is opened.
// A failure therefore has to leave it empty, without a path, and with both the message and the
// stored error set.
TEST_F(ProjectWindowTest, DamagedSideFilesEndAsANewProject)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path, const QString& data)> damage;
    };
    const Case cases[] = {
        {"truncated side file",
         [](const QString&, const QString& data) {
             // The project file stays intact here, so the fault comes to light when the side file
             // is read and not when the project's keys are.
             QFile file(data + QStringLiteral("/CMap0000.dat"));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.resize(file.size() / 2));
         }},
        {"false length in the project",
         [](const QString& path, const QString&) {
             // The temporary settings object is destroyed at the end of the statement, which
             // writes the new width to the file before the project is opened.
             QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("ExposureSeries/Width"), 4000);
         }},
        {"no exposure at all",
         [](const QString& path, const QString&) {
             QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("ExposureSeries/Size"), 0);
         }},
    };
    for (const Case& c : cases) {
        LoadSeries(true);
        const QString path = ProjectPath("damaged.quorrelProject");
        answers = {path};
        window->saveProjectAs();
        ASSERT_TRUE(window->newProject());
        c.damage(path, ProjectFile::SPaths::Of(path).dataFolder);
        QString said;
        AnswerNextBox(QStringLiteral("Ok"), &said);
        window->openProject(path);
        EXPECT_EQ(window->exposureSeries(), nullptr) << c.name;
        EXPECT_TRUE(window->projectPath().isEmpty()) << c.name;
        EXPECT_FALSE(window->lastProjectError().isEmpty()) << c.name;
        EXPECT_EQ(said, QStringLiteral("Projekt konnte nicht geladen werden")) << c.name;
    }
}

// A project file emptied, zeroed or overwritten with noise beside its intact data folder passes the
// version rule (no version keys count as version 0) and loads no exposure: the window used to end as a
// new project without a word. It says that the project could not be loaded.
TEST_F(ProjectWindowTest, AProjectFileOfNoKeysIsRefusedWithAMessageNotEmptiedSilently)
{
    struct Case {
        const char* name;
        QByteArray content;
    };
    QByteArray noise(4096, '\0');
    // Gives the same bytes on every run, so a failure can be repeated. The values start 13, 151,
    // 38 and stay within 0 to 250; the largest product, 4095 x 7919, still fits an int.
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"NUL bytes", QByteArray(4096, '\0')},
        {"noise", noise},
    };
    for (const Case& c : cases) {
        LoadSeries(true);
        const QString path = ProjectPath("noise.quorrelProject");
        answers = {path};
        window->saveProjectAs();
        ASSERT_TRUE(window->newProject());
        {
            // The block closes the file, and so flushes what was written, before the window opens
            // it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.content), c.content.size());
        }
        QString said;
        AnswerNextBox(QStringLiteral("Ok"), &said);
        window->openProject(path);
        EXPECT_EQ(window->exposureSeries(), nullptr) << c.name;
        EXPECT_TRUE(window->projectPath().isEmpty()) << c.name;
        EXPECT_EQ(said, QStringLiteral("Projekt konnte nicht geladen werden")) << c.name;
    }
}

TEST_F(ProjectWindowTest, FailedSavesKeepThePreviousProjectAndTheUnsavedMark)
{
    StubParticipant stub;
    stub.value = 1;
    LoadSeries(true);
    const QString path = ProjectPath("keep.quorrelProject");
    const QString data = ProjectFile::SPaths::Of(path).dataFolder;
    answers = {path};
    window->saveProjectAs();
    // The project file and its data folder are recorded after the one good save. Every failed save
    // below has to leave both exactly like this.
    const QByteArray file = test_support::FileBytes(path);
    const auto folder = test_support::FileTree(data);
    // Guards the comparison in the loop: two empty listings would be equal and prove nothing.
    ASSERT_FALSE(folder.isEmpty());

    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The first case fails while the content is being gathered. The second lets every step pass
    // until the hook answers false at the commit step, when the new files are already on their way
    // into place, so the old ones have to be put back.
    const Case cases[] = {
        {"participant throws", [&stub] { stub.failSave = true; }},
        {"failure half way through the swap",
         [] { ProjectFile::SetStepHook([](ProjectFile::ESaveStep step) { return step != ProjectFile::eSTEP_COMMIT; }); }},
    };
    for (const Case& c : cases) {
        // The good save wrote 1 and the failing ones try to write 2. The value read back at the
        // end of the test thus tells which save is on disk.
        stub.value = 2;
        c.arrange();
        window->recordImageChange();
        window->saveProject();
        // Both switches are reset whichever case ran, so that one case's failure does not carry
        // over into the next. The hook is not tied to the window and would stay set after this
        // test.
        stub.failSave = false;
        ProjectFile::SetStepHook(nullptr);
        EXPECT_EQ(test_support::FileBytes(path), file) << c.name;
        EXPECT_EQ(test_support::FileTree(data), folder) << c.name;
        EXPECT_TRUE(window->lastProjectError().startsWith(QStringLiteral("Dateifehler:"))) << c.name;
        EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << c.name;
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - *") + path)) << c.name;
    }
    // The kept project still opens with what the first save wrote.
    SetSafetyQuestions(false);
    // The failed saves left the work marked as unsaved, so this goes through without a box only
    // because the questions were turned off just before.
    ASSERT_TRUE(window->newProject());
    window->openProject(path);
    EXPECT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(stub.loaded, 1);
}

TEST_F(ProjectWindowTest, UnsavedChangesQuestionOfTheNewProjectCommand)
{
    struct Case {
        const char* answer;
        bool keepsWork;
        bool saved;
    };
    // Cancel keeps the work and writes nothing, No drops it and writes nothing, and Yes writes the
    // file and then still empties the window.
    const Case cases[] = {{"Abbrechen", true, false}, {"Nein", false, false}, {"Ja", false, true}};
    for (const Case& c : cases) {
        SetSafetyQuestions(true);
        LoadSeries(true);
        const QString path = ProjectPath("asked.quorrelProject");
        // A file left at this path would satisfy or break the existence check below without any
        // save in this round.
        QFile::remove(path);
        // The series has no project path yet, so answering Yes has to ask for a file name. The
        // other two answers leave this one unused.
        answers = {path};
        QString text;
        QString title;
        AnswerNextBox(QString::fromUtf8(c.answer), &text, &title);
        window->newProjectAction()->trigger();
        EXPECT_EQ(title, QStringLiteral("Warnung")) << c.answer;
        EXPECT_EQ(text, QStringLiteral("Projekt nicht gespeichert. Speichern?")) << c.answer;
        EXPECT_EQ(window->exposureSeries() != nullptr, c.keepsWork) << c.answer;
        EXPECT_EQ(QFileInfo::exists(path), c.saved) << c.answer;
        // After a cancel the series is still loaded and unsaved. It is dropped with the questions
        // off, and the next round turns them on again at its start.
        if (c.keepsWork) {
            EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << c.answer;
            SetSafetyQuestions(false);
            ASSERT_TRUE(window->newProject());
        }
    }
}

TEST_F(ProjectWindowTest, ACancelledOpenDialogChangesNothingAlsoWithoutSafetyQuestions)
{
    SetSafetyQuestions(false);
    LoadSeries(true);
    answers = {ProjectPath("kept.quorrelProject")};
    window->saveProjectAs();
    // Makes the work unsaved, so that a reset done before the dialog was answered would lose
    // something the checks can see.
    window->recordImageChange();
    CExposureSeries* series = window->exposureSeries();
    answers.clear();  // the dialog is cancelled
    window->openProjectAction()->trigger();
    // Proves that the command got as far as showing the dialog. Without it the unchanged state
    // below could also mean that nothing happened at all.
    EXPECT_EQ(proposedOpens.size(), 1u);
    EXPECT_EQ(window->exposureSeries(), series);
    EXPECT_EQ(window->projectPath(), ProjectPath("kept.quorrelProject"));
    EXPECT_TRUE(window->saveProjectAction()->isEnabled());
}

TEST_F(ProjectWindowTest, AnExampleProjectCannotBeSavedOver)
{
    // The example lies where the program looks for it; made here by the program's own writer.
    const QString example = HDRMainWindow::ExampleProjectPath(2);
    // An example that is already in place is used as it is. One is written only when none is
    // found, and only then is it removed again.
    const bool planted = !QFileInfo::exists(example);
    // Cleans up in its destructor, so the planted project also goes away when a fatal assertion
    // leaves the test early. An empty path means that the example was there before and must stay.
    struct SRemove {
        QString path;
        ~SRemove()
        {
            if (path.isEmpty()) return;
            QFile::remove(path);
            ProjectFile::RemoveTree(ProjectFile::SPaths::Of(path).dataFolder);
        }
    } plantedExample{planted ? example : QString()};
    if (planted) {
        QDir().mkpath(QFileInfo(example).absolutePath());
        LoadSeries(true);
        answers = {example};
        window->saveProjectAs();
        SetSafetyQuestions(false);
        ASSERT_TRUE(window->newProject());
    }
    // Taken after the planting and before the example is opened, so the comparison covers the open
    // and the refused save together.
    const QByteArray before = test_support::FileBytes(example);
    window->example2Action()->trigger();
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_TRUE(window->isExampleProject());
    window->recordImageChange();
    QString text;
    AnswerNextBox(QStringLiteral("Ok"), &text);
    window->saveProject();
    EXPECT_EQ(text, QStringLiteral("Beispielprojekte können nicht überschrieben werden."));
    EXPECT_EQ(test_support::FileBytes(example), before);
    // Saving under a new name is possible, and the user's file is then the open project.
    answers = {ProjectPath("own")};
    // Saving as clears the example state, so a later plain save is no longer refused. The typed
    // name gets its extension here too.
    window->saveProjectAs();
    EXPECT_EQ(window->projectPath(), ProjectPath("own.quorrelProject"));
    EXPECT_FALSE(window->isExampleProject());
}

TEST_F(ProjectWindowTest, RecoverySaveThroughTheApplicationHandlerKeepsTheProjectPath)
{
    // The handler is called without the window and has to reach it by itself. With no series it
    // reports false and leaves no file behind.
    EXPECT_FALSE(Recovery::saveRecoveryProject()) << "nothing to save yet";
    EXPECT_FALSE(QFileInfo::exists(window->recoveryProjectPath()));
    LoadSeries(true);
    answers = {ProjectPath("user.quorrelProject")};
    window->saveProjectAs();
    window->recordImageChange();
    EXPECT_TRUE(Recovery::saveRecoveryProject());
    EXPECT_TRUE(ProjectFile::IsComplete(window->recoveryProjectPath()));
    // The recovery copy goes to its own path. If it became the current project or cleared the
    // unsaved mark, the user's next save would miss the user's own file or seem unnecessary.
    EXPECT_EQ(window->projectPath(), ProjectPath("user.quorrelProject"));
    EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << "the user's own project is still unsaved";
}

// The example projects are made by the program's own writer from generated pictures: with
// QUORREL_WRITE_EXAMPLES naming a folder they are written there (that is how the shipped ones were
// made), otherwise into the test's folder. Either way each one opens again as a one-image series.
TEST_F(ProjectWindowTest, ExampleProjectsAreWrittenByTheProgramAndOpen)
{
    const QString target = qEnvironmentVariableIsSet("QUORREL_WRITE_EXAMPLES")
                               ? qEnvironmentVariable("QUORREL_WRITE_EXAMPLES")
                               : folder.path();
    QDir().mkpath(target);
    SetSafetyQuestions(false);
    const int undoSave = MP_UI_GetUndoSave();
    MP_UI_SetUndoSave(0);  // examples carry no undo points
    // A dusk sky with a sun, concentric rings, and diagonal stripes of colour.
    const std::function<void(int, int, BYTE*)> pictures[3] = {
        [](int x, int y, BYTE* p) {
            // A disc of radius 40 around (375, 170) is the sun. Outside it the colour changes by
            // row alone: from top to bottom red rises from 60 to 239 and green from 40 to 139,
            // while blue falls from 140 to 41.
            const int dx = x - 375, dy = y - 170;
            const bool sun = dx * dx + dy * dy < 40 * 40;
            p[FI_RGBA_RED] = BYTE(sun ? 255 : 60 + y * 180 / 500);
            p[FI_RGBA_GREEN] = BYTE(sun ? 230 : 40 + y * 100 / 500);
            p[FI_RGBA_BLUE] = BYTE(sun ? 160 : 140 - y * 100 / 500);
        },
        [](int x, int y, BYTE* p) {
            const int dx = x - 375, dy = y - 250;
            // Rings are 24 pixels wide and numbered from 0 at the centre. The farthest corner lies
            // about 450 pixels away, which makes it ring 18.
            const int ring = int(std::sqrt(double(dx * dx + dy * dy))) / 24;
            p[FI_RGBA_RED] = BYTE(ring % 2 == 0 ? 220 : 40);
            p[FI_RGBA_GREEN] = BYTE(90 + ring * 12);
            p[FI_RGBA_BLUE] = BYTE(ring % 3 == 0 ? 200 : 70);
        },
        [](int x, int y, BYTE* p) {
            // Bands are 32 steps of x + y wide and repeat after four. At (100, 60) the sum is 160,
            // 160 / 32 = 5 and 5 % 4 = 1, so the pixel gets red 250, green 200 and blue 40.
            const int band = ((x + y) / 32) % 4;
            p[FI_RGBA_RED] = BYTE(band == 0 ? 230 : band == 1 ? 250 : 30);
            p[FI_RGBA_GREEN] = BYTE(band == 1 ? 200 : band == 2 ? 170 : 50);
            p[FI_RGBA_BLUE] = BYTE(band == 3 ? 220 : 40);
        },
    };
    for (int n = 1; n <= 3; ++n) {
        FIBITMAP* bitmap = FreeImage_Allocate(750, 500, 24);
        for (int y = 0; y < 500; ++y) {
            // FreeImage counts scan lines from the bottom. Taking 499 - y puts row 0 of the
            // drawing at the top of the picture.
            BYTE* line = FreeImage_GetScanLine(bitmap, 499 - y);
            // Three bytes per pixel match the 24 bits asked for above; a different depth would
            // need another step here.
            for (int x = 0; x < 750; ++x) pictures[n - 1](x, y, line + x * 3);
        }
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("example%1.png").arg(n), bitmap);
        window->setupAfterLoad(false, false);
        window->recordImageChange();
        const QString path = target + QStringLiteral("/%1.quorrelProject").arg(n);
        answers = {path};
        window->saveProjectAs();
        // The window is emptied so that the series counted below is read from the file just
        // written.
        ASSERT_TRUE(window->newProject());
        window->openProject(path);
        ASSERT_NE(window->exposureSeries(), nullptr) << n;
        EXPECT_EQ(window->exposureSeries()->Count(), 1) << n;
        ASSERT_TRUE(window->newProject());
    }
    MP_UI_SetUndoSave(undoSave);
}

TEST_F(ProjectWindowTest, ProjectDialogsStartInTheProjectFolderOrTheRememberedOne)
{
    const QString lastKey = QStringLiteral("lastDialogPath");
    LoadSeries(true);
    // Without a project folder in the options the chosen file's folder is remembered and used next.
    QDir(folder.path()).mkpath(QStringLiteral("work"));
    answers = {ProjectPath("work/a.quorrelProject")};
    window->saveProjectAs();
    EXPECT_EQ(window->getLastDialogValue(lastKey), ProjectPath("work"));
    // No answer stands for a cancelled dialog. The folder it was about to start in is recorded all
    // the same, and that is what is checked.
    answers = {};
    window->openProject();
    ASSERT_FALSE(proposedOpens.empty());
    EXPECT_EQ(proposedOpens.back(), ProjectPath("work"));

    // With one, the dialogs start there and the memory is left alone.
    QTemporaryDir projects;
    // The first folder field of the options is the one the project dialogs go by, and setting its
    // text is enough for it to take effect.
    HDROptionsWindow::instance()->m_pDefaultFolderEdits[0]->setText(projects.path());
    // This file lies outside both the options' folder and the remembered "work" folder. If the
    // save still updated the memory, the check below would find another folder than "work".
    answers = {ProjectPath("b.quorrelProject")};
    window->saveProjectAs();
    // The slash keeps a sibling folder whose name merely begins the same from passing.
    EXPECT_TRUE(proposedSaves.back().startsWith(projects.path() + QLatin1Char('/'))) << proposedSaves.back().toStdString();
    EXPECT_EQ(window->getLastDialogValue(lastKey), ProjectPath("work"));
    window->openProject();
    EXPECT_EQ(proposedOpens.back(), projects.path());
}

TEST_F(ProjectWindowTest, AProjectWithAVideoProposesTheVideoFrameAsResultName)
{
    LoadSeries(true);
    answers = {ProjectPath("clip.quorrelProject")};
    window->saveProjectAs();
    {
        // The video keys are added to a project saved without a video, and the test creates no
        // such video file. The proposed name has to follow from the stored frame number, 42 giving
        // "Videoframe_42".
        QSettings ini(ProjectPath("clip.quorrelProject"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("VideoIsLoaded"), true);
        ini.setValue(QStringLiteral("VideoFilePath"), QStringLiteral("/videos/clip.mp4"));
        ini.setValue(QStringLiteral("VideoFrameNr"), 42);
    }
    ASSERT_TRUE(window->newProject());
    window->openProject(ProjectPath("clip.quorrelProject"));
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_EQ(window->resultNameProposal(), QStringLiteral("Videoframe_42"));
}

TEST_F(ProjectWindowTest, ResetClosesOpenToolWindowsAlsoWithoutASeries)
{
    auto* about = window->findChild<HDRAboutWindow*>();
    auto* player = window->findChild<CSequencePlayer*>();
    ASSERT_NE(about, nullptr);
    ASSERT_NE(player, nullptr);
    // The round without a series comes first, while the window is still fresh, so a reset that
    // returned early for lack of a series would leave the tool windows open and be caught.
    for (bool withSeries : {false, true}) {
        if (withSeries) LoadSeries(true);
        about->show();
        player->show();
        SetSafetyQuestions(false);
        ASSERT_TRUE(window->newProject());
        EXPECT_FALSE(about->isVisible()) << withSeries;
        EXPECT_FALSE(player->isVisible()) << withSeries;
    }
}

TEST_F(ProjectWindowTest, TheCompareDockIsLockedWhileAProjectIsResetOrOpened)
{
    SetSafetyQuestions(false);
    const QString path = ProjectPath("compared.quorrelProject");
    LoadSeries(true);
    answers = {path};
    window->saveProjectAs();
    ASSERT_TRUE(QFileInfo::exists(path));

    struct Case {
        const char* command;
        bool seriesLoaded;
    };
    // The order matters little because each round sets up its own start: the first command empties
    // the window, so a series is loaded again for the open, and the opened one is dropped before
    // the last case.
    const Case cases[] = {{"new", true}, {"open", true}, {"new", false}};
    CCompareDockWidget* dock = window->compareDock();
    for (const Case& c : cases) {
        if (c.seriesLoaded && window->exposureSeries() == nullptr) LoadSeries(true);
        if (!c.seriesLoaded) {
            ASSERT_TRUE(window->newProject());
        }
        dock->show();
        // The reset hides the dock while the series is going away: a refresh then would read it.
        int hides = 0;
        bool lockedWhenHidden = false;
        int readsWithoutSeries = 0;
        // Notes the lock at the very moment the dock disappears. Checking it after the command
        // would be too late, as the lock has to be released again by then.
        const QMetaObject::Connection watch = QObject::connect(dock, &QDockWidget::visibilityChanged, [&](bool visible) {
            if (visible) return;
            ++hides;
            lockedWhenHidden = dock->IsUpdateLocked();
        });
        // Replaces the real source for the length of the command. It hands back an empty picture
        // and counts the times the dock asks while the window has no series.
        dock->SetImageSource([&] {
            if (window->exposureSeries() == nullptr) ++readsWithoutSeries;
            return SCompareSource();
        });
        if (QLatin1String(c.command) == QLatin1String("open")) {
            window->openProject(path);
        } else {
            ASSERT_TRUE(window->newProject());
        }
        // The watcher and the counting source refer to variables of this round, so both are taken
        // off before the round ends.
        QObject::disconnect(watch);
        dock->SetImageSource(MainWindowCompareSource);
        // Without a series the dock is not hidden by the reset, so the count stays 0 and the lock
        // flag keeps its starting value of false.
        EXPECT_EQ(hides, c.seriesLoaded ? 1 : 0) << c.command << c.seriesLoaded;
        EXPECT_EQ(lockedWhenHidden, c.seriesLoaded) << c.command << c.seriesLoaded;
        EXPECT_EQ(readsWithoutSeries, 0) << c.command << c.seriesLoaded;
        // A lock left behind would keep the dock from refreshing after the command, so it has to
        // be free again in every case.
        EXPECT_FALSE(dock->IsUpdateLocked()) << c.command << c.seriesLoaded;
    }
}
