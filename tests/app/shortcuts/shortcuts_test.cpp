// Keyboard shortcuts read from a shortcut file: the three binding forms, variants, the remembered list,
// skipped bindings, and the file the program ships.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include "app/shortcuts/shortcuts.h"
#include "qt_print.h"

namespace {

// Gives a test a real file on disk for as long as the object lives. The tests declare it before
// the CShortcutSettings that receives its path, so the file is removed only after the settings
// object is gone.
class ShortcutFile {
public:
    explicit ShortcutFile(const QByteArray& content)
    {
        // The QFile is local, so leaving the constructor flushes and closes it before a test reads
        // the path. If it cannot be opened nothing is written, and the expectations for bound keys
        // fail instead.
        QFile f(Path());
        if (f.open(QIODevice::WriteOnly)) f.write(content);
    }
    QString Path() const { return m_Dir.filePath("shortcuts.ini"); }

private:
    // Constructed before the constructor's body runs, so Path() already works there; its
    // destructor removes the folder together with the file.
    QTemporaryDir m_Dir;
};

// chordAct needs its quotes: in Qt's INI format an unquoted comma splits a value into a list.
// Unusable entries stand between good ones, so the tests also notice when a bad entry spoils those
// after it.
const QByteArray kFile = "[Menu]\n"
                         "openProjectAct=QKeySequence::Open\n"
                         "undoAct=QKeySequence::Undo\n"
                         "exitAct=QKeySequence::NoSuchKey\n"
                         "fullscreenAct=QKeySequence::FullScreen\n"
                         "saveProjectAsAct=Ctrl+Shift+S\n"
                         "homepageAct=\n"
                         "chordAct=\"Ctrl+K, Ctrl+C\"\n"
                         "brokenAct=Ctrl+Nonsense\n"
                         "[Other]\n"
                         "zoomIn=Qt::Key_Plus\n"
                         "realtimeMode=F5\n"
                         "magnifierLock=Qt::Key_Space\n"
                         "unknownKey=Qt::Key_Escape\n";

}  // namespace

TEST(CShortcutSettings, ParsesTheThreeForms)
{
    ShortcutFile file(kFile);
    CShortcutSettings settings(file.Path());
    // Variant 1 adds Shift and variant 2 adds Ctrl, both for a Qt::Key_ name and for plain text:
    // F5 becomes Shift+F5 or Ctrl+F5. A QKeySequence:: name gives the same sequence with a variant
    // as without.
    struct Case {
        const char* group;
        const char* action;
        int variant;
        QKeySequence expected;
    };
    const Case cases[] = {
        {"Menu", "openProjectAct", 0, QKeySequence(QKeySequence::Open)},
        {"Menu", "undoAct", 2, QKeySequence(Qt::CTRL | Qt::Key_Z)},  // the variant does not apply
        {"Menu", "saveProjectAsAct", 0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Menu", "chordAct", 0, QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C)},
        {"Other", "zoomIn", 0, QKeySequence(Qt::Key_Plus)},
        {"Other", "zoomIn", 2, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"Other", "magnifierLock", 1, QKeySequence(Qt::SHIFT | Qt::Key_Space)},
        {"Other", "realtimeMode", 1, QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"Other", "realtimeMode", 2, QKeySequence(Qt::CTRL | Qt::Key_F5)},
        // Nothing usable: empty value, missing key, names outside the tables, text that does not parse.
        {"Menu", "homepageAct", 0, QKeySequence()},
        {"Menu", "missingAct", 0, QKeySequence()},
        {"Menu", "exitAct", 0, QKeySequence()},
        {"Menu", "fullscreenAct", 0, QKeySequence()},  // past Quit in Qt's list
        {"Menu", "brokenAct", 0, QKeySequence()},
        {"Other", "unknownKey", 0, QKeySequence()},
    };
    // One settings object serves the whole table, whose groups run Menu, Other, Menu, Other;
    // SetGroup therefore has to replace the earlier group, not nest inside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.action + " variant " + std::to_string(c.variant));
        settings.SetGroup(c.group);
        EXPECT_EQ(settings.KeySequence(c.action, c.variant), c.expected);
    }
}

TEST(CShortcutSettings, SkippedBindingsAreLogged)
{
    ShortcutFile file(kFile);
    CShortcutSettings settings(file.Path());
    settings.SetGroup("Menu");
    // Capturing starts after SetGroup, so the text holds only what the two lookups print. It is
    // compared as a whole: a single extra line for homepageAct would fail the test.
    testing::internal::CaptureStdout();
    settings.KeySequence("brokenAct");
    settings.KeySequence("homepageAct");  // empty on purpose: no shortcut, no complaint
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "CShortcutSettings::KeySequence() -> Binding skipped: Menu/brokenAct = Ctrl+Nonsense\n");
}

// The list is kept per group and action, in the order the sequences were first handed out. Here
// zoomIn gives Plus, Plus again and Ctrl+Plus, so the count is 2 and index 1 holds Ctrl+Plus.
TEST(CShortcutSettings, RemembersEachHandedOutSequenceOnce)
{
    ShortcutFile file(kFile);
    CShortcutSettings settings(file.Path());
    EXPECT_TRUE(settings.KeySequence("zoomIn").isEmpty()) << "no group set";
    EXPECT_EQ(settings.Count("Other", "zoomIn"), 0);

    settings.SetGroup("Other");
    settings.KeySequence("zoomIn");
    settings.KeySequence("zoomIn");
    settings.KeySequence("zoomIn", 2);
    // Yields an empty sequence, which must not enter the list; the count for it below stays 0.
    settings.KeySequence("unknownKey");
    EXPECT_EQ(settings.Count("Other", "zoomIn"), 2);
    EXPECT_EQ(settings.CachedSequence("Other", "zoomIn", 1), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Index 2 is one past the last entry and must answer with an empty sequence.
    EXPECT_TRUE(settings.CachedSequence("Other", "zoomIn", 2).isEmpty());
    EXPECT_EQ(settings.Count("Other", "unknownKey"), 0);
    settings.ClearCache();
    EXPECT_EQ(settings.Count("Other", "zoomIn"), 0);
}

TEST(CShortcutSettings, CreatesShortcutsOnlyForBoundActions)
{
    ShortcutFile file(kFile);
    CShortcutSettings settings(file.Path());
    settings.SetGroup("Other");
    // As the parent, the window owns the shortcut and deletes it, so the raw pointer below needs
    // no delete.
    QWidget window;
    QShortcut* shortcut = settings.CreateShortcut(&window, "realtimeMode");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &window);
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
    EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(settings.CreateShortcut(&window, "notInTheFile"), nullptr);
    // Counts the window's children to show that the call which returned null left no shortcut
    // behind either.
    EXPECT_EQ(window.findChildren<QShortcut*>().size(), 1);
}

TEST(CShortcutSettings, ShippedFileBindsEveryActionItLists)
{
    // The copy the build lays out in the program folder next to the executables.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/settings/shortcuts.ini");
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // A second, plain reader of the same file: it says which keys are there, while settings says
    // what they turn into.
    QSettings raw(path, QSettings::IniFormat);
    CShortcutSettings settings(path);
    const QStringList groups = {"Menu", "Other", "HDRAlgorithmBrowser", "CropWindow", "GeometryPainter",
                                "RawModule", "SelectivePainter", "SRCompareWindow", "ColorModule"};
    // The count catches a group added to the file but not to the list; a group that was renamed
    // shows up below as one without keys.
    EXPECT_EQ(raw.childGroups().size(), groups.size());
    for (const QString& group : groups) {
        // Each beginGroup needs its endGroup, or the next group would be looked up inside this
        // one.
        raw.beginGroup(group);
        const QStringList actions = raw.childKeys();
        raw.endGroup();
        EXPECT_FALSE(actions.isEmpty()) << group.toStdString();
        settings.SetGroup(group);
        for (const QString& action : actions) {
            if (group == "Menu" && action == "homepageAct") continue;  // unbound on purpose
            EXPECT_FALSE(settings.KeySequence(action).isEmpty()) << (group + "/" + action).toStdString();
        }
    }
    // The opposite direction: an action missing from the file is never met by the loop above, so
    // the names are spelled out. homepageAct belongs here too, since contains() asks for the key
    // and not for a value.
    for (const char* action : {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
                               "loadVideoAct", "loadImageAct", "loadExposureLatitudeAct", "saveResultVideoAct", "setUndoAct", "timelineWindowAct",
                               "printResultImageAct", "clipboardResultImageAct", "exitAct", "rawModuleAct",
                               "postProcessingAct", "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct",
                               "aboutAct", "showExifAct", "showHistogramMenuAct", "showFullscreenAct"})
        EXPECT_TRUE(raw.contains(QStringLiteral("Menu/") + action)) << action;
    for (const char* action : {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode", "magnifierLock"})
        EXPECT_TRUE(raw.contains(QStringLiteral("Other/") + action)) << action;

    // The main window's keys share one window: no two of them may be bound to the same sequence.
    QMap<QString, QString> owner;
    for (const char* group : {"Menu", "Other"}) {
        raw.beginGroup(QLatin1String(group));
        const QStringList actions = raw.childKeys();
        raw.endGroup();
        settings.SetGroup(QLatin1String(group));
        for (const QString& action : actions) {
            // Comparing the portable text makes two spellings of one sequence collide, such as a
            // standard key name and the plain text it stands for.
            const QString keys = settings.KeySequence(action).toString(QKeySequence::PortableText);
            if (keys.isEmpty()) continue;
            EXPECT_FALSE(owner.contains(keys)) << keys.toStdString() << ": " << owner.value(keys).toStdString() << " and "
                                               << action.toStdString();
            // Inserting replaces the earlier owner, so a third action with the same keys is
            // reported against the second.
            owner.insert(keys, action);
        }
    }
}
