// The main window's keyboard shortcuts from the shortcut file: no file, a file of the test's own, and the
// shipped file that the variants browser and the compare window read.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>

#include "app/shortcuts/shortcuts.h"
#include "tests/temp_home.h"
#include "ui/compare/comparewindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/views/views.h"

namespace {

// Installs a reader of the given file (whatever path the window asks for) for the life of the object.
class ShortcutFile {
public:
    // The installed lambda captures this, so the object has to be declared before the window that
    // uses it and stay alive as long as the factory is set.
    explicit ShortcutFile(QString path) : m_Path(std::move(path))
    {
        HDRMainWindow::SetShortcutSourceFactory([this](const QString& asked) {
            m_Asked = asked;
            // An empty m_Path lets the window's own path through. Otherwise the given file is read
            // in its place.
            return std::unique_ptr<IShortcutSource>(new CShortcutSettings(m_Path.isEmpty() ? asked : m_Path));
        });
    }
    // The factory is static and would outlive this object. Without the reset the next window would
    // call a lambda with a dangling this.
    ~ShortcutFile() { HDRMainWindow::SetShortcutSourceFactory(nullptr); }
    const QString& Asked() const { return m_Asked; }

private:
    QString m_Path;
    // The path from the latest request, kept even when another file is read in its place.
    QString m_Asked;
};

}  // namespace

TEST(MainWindowShortcuts, WithoutTheFileNothingIsBound)
{
    test_support::TempHome home;
    QTemporaryDir dir;
    // The folder "missing" is not created, so there is no file to read at this path.
    ShortcutFile file(dir.filePath(QStringLiteral("missing/shortcuts.ini")));
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    for (QAction* action : {window.newProjectAction(), window.openProjectAction(), window.saveProjectAction()})
        EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_EQ(window.zoomInShortcut, nullptr);
    EXPECT_EQ(window.magnifierLockShortcut, nullptr);
    EXPECT_EQ(window.algorithmBrowser()->shortcut(0), nullptr);
    // The window's default path can be checked although the reader was pointed elsewhere.
    EXPECT_TRUE(file.Asked().endsWith(QStringLiteral("/settings/shortcuts.ini")));
}

TEST(MainWindowShortcuts, OwnFileBindsItsKeysAndIgnoresUnknownActions)
{
    test_support::TempHome home;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile ini(path);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // getUndoAct stands in the same section as newProjectAct, so its missing shortcut below comes
    // from the action's name and not from the section.
    ini.write("[Menu]\nnewProjectAct=Ctrl+N\ngetUndoAct=Ctrl+G\n[Other]\nzoomIn=Ctrl+Shift+Z\n");
    // Closing flushes the buffered text to disk before the window reads the file.
    ini.close();
    ShortcutFile file(path);
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    EXPECT_EQ(window.newProjectAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_TRUE(window.getUndoAction()->shortcut().isEmpty()) << "not an action the file may bind";
    ASSERT_NE(window.zoomInShortcut, nullptr);
    EXPECT_EQ(window.zoomInShortcut->key(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    // As a child of the window the shortcut is deleted along with it.
    EXPECT_EQ(window.zoomInShortcut->parent(), &window);
    // Actions that the file does not name keep a null shortcut pointer, so callers must check
    // before use.
    EXPECT_EQ(window.magnifierLockShortcut, nullptr);
    EXPECT_EQ(window.zoomOutShortcut, nullptr);
}

TEST(MainWindowShortcuts, ShippedFileGivesTheBrowserAndTheCompareWindowTheirKeys)
{
    test_support::TempHome home;
    ShortcutFile file{QString()};  // the window's own path: the shipped file next to the program
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    // Stops here if the file is absent, since the checks below would then fail for that reason and
    // say nothing about the bindings.
    ASSERT_TRUE(QFile::exists(HDRMainWindow::ShortcutFilePath())) << HDRMainWindow::ShortcutFilePath().toStdString();
    EXPECT_FALSE(window.openProjectAction()->shortcut().isEmpty());
    for (int i = 0; i < 12; ++i) EXPECT_NE(window.algorithmBrowser()->shortcut(i), nullptr) << i;
    // findChildren searches all levels, so the size check also rules out a second shortcut deeper
    // in the controls.
    const QList<QShortcut*> compare = window.compareWindow()->TopControls()->findChildren<QShortcut*>();
    ASSERT_EQ(compare.size(), 1);
    EXPECT_EQ(compare.front()->key(), QKeySequence(QStringLiteral("Z")));
    ASSERT_NE(window.magnifierLockShortcut, nullptr);
}
