// What other windows read of the options window: default folders with their fall-back, the external
// editor, the file-name texts and the undo limit.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ui/options/optionswindow.h"

TEST(OptionsWindowGetters, DefaultFoldersFallBackToTheCurrentFolder)
{
    HDROptionsWindow window;
    QTemporaryDir existing;
    window.m_pDefaultFolderEdits[2]->setText(existing.path());
    window.m_pDefaultFolderEdits[4]->setText(existing.path() + QStringLiteral("/gone"));
    EXPECT_EQ(window.singleImagePath(), existing.path());
    EXPECT_EQ(window.presetPath(), QDir::currentPath());
    EXPECT_TRUE(window.getDefaultFolder(0).isEmpty()) << "an empty field stays empty";
    EXPECT_TRUE(window.getDefaultFolder(5).isEmpty());
}

TEST(OptionsWindowGetters, UndoLimitByEntry)
{
    HDROptionsWindow window;
    const int expected[6] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i) {
        window.m_pUndoMaxComboBox->setCurrentIndex(i);
        EXPECT_EQ(window.undoMaxAmount(), expected[i]) << i;
    }
}

TEST(OptionsWindowGetters, EditorAndFileNameTexts)
{
    HDROptionsWindow window;
    EXPECT_TRUE(window.selectedExternalEditorPath().isEmpty());
    window.setExternalEditors({QStringLiteral("/usr/bin/gimp"), QStringLiteral("/opt/editor/bin/edit")}, 1);
    EXPECT_EQ(window.selectedExternalEditorPath(), QStringLiteral("/opt/editor/bin/edit"));
    window.m_pFileNamePrefixEdit->setText(QStringLiteral("pre_"));
    window.m_pFileNameSuffixEdit->setText(QStringLiteral("_post"));
    EXPECT_EQ(window.fileNamePrefix(), QStringLiteral("pre_"));
    EXPECT_EQ(window.fileNameSuffix(), QStringLiteral("_post"));
}
