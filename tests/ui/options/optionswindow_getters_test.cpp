// What other windows read of the options window: default folders with their fall-back, the external
// editor, the file-name texts and the undo limit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "gui/kit/hdrslider.h"
#include "model/loading/image_writer.h"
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

TEST(OptionsWindowGetters, EditorSlotsGiveOnlyExecutableProgramsAndTheirKeys)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/edit");
    const QString plain = dir.path() + QStringLiteral("/notes.txt");
    for (const QString& path : {program, plain}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    HDROptionsWindow window;
    EXPECT_TRUE(window.selectedExternalEditorPath().isEmpty());
    window.setExternalEditors({plain, program, dir.path() + QStringLiteral("/gone"), dir.path()}, 1);
    EXPECT_EQ(window.selectedExternalEditorPath(), program);
    EXPECT_EQ(window.m_pExternalEditorNameEdits[1]->text(), QStringLiteral("edit"));
    for (int slot : {0, 2, 3}) {
        window.setExternalEditorIndex(slot);
        EXPECT_TRUE(window.selectedExternalEditorPath().isEmpty()) << "slot " << slot;
    }
    window.setExternalEditorIndex(12);
    EXPECT_EQ(window.externalEditorIndex(), 3) << "numbers above 11 are ignored";

    const struct {
        int slot;
        const char* path;
        const char* name;
    } keys[] = {{0, "external/editor", "external/editorname"},
                {1, "external/editor_cs6", "external/editorname_cs6"},
                {2, "external/editor_lr4", "external/editorname_lr4"},
                {3, "external/editor_ele11", "external/editorname_ele11"},
                {4, "external/editor5", "external/editorname5"},
                {11, "external/editor12", "external/editorname12"},
                {12, "", ""}};
    for (const auto& k : keys) {
        EXPECT_EQ(HDROptionsWindow::ExternalEditorPathKey(k.slot), QLatin1String(k.path)) << k.slot;
        EXPECT_EQ(HDROptionsWindow::ExternalEditorNameKey(k.slot), QLatin1String(k.name)) << k.slot;
    }

    const char* formats[] = {".tif", ".jpg", ".tiff"};
    for (int i = 0; i < 3; ++i) {
        window.m_pExternalSaveFormatComboBox->setCurrentIndex(i);
        EXPECT_EQ(window.externalSaveFormat(), QLatin1String(formats[i]));
    }
}

TEST(OptionsWindowGetters, ProgramChooserFillsTheSelectedSlotAndCancelKeepsIt)
{
    HDROptionsWindow window;
    window.setExternalEditorIndex(5);
    HDROptionsWindow::SetProgramChooser([](const QString&) { return QStringLiteral("/opt/tools/paint"); });
    window.selectExternalClicked();
    HDROptionsWindow::SetProgramChooser([](const QString&) { return QString(); });
    window.selectExternalClicked();
    HDROptionsWindow::SetProgramChooser(nullptr);
    EXPECT_EQ(window.m_pExternalEditorEdits[5]->text(), QDir::toNativeSeparators(QStringLiteral("/opt/tools/paint")));
    EXPECT_EQ(window.m_pExternalEditorNameEdits[5]->text(), QStringLiteral("paint"));
    EXPECT_TRUE(window.m_pExternalEditorEdits[0]->text().isEmpty());
}

TEST(OptionsWindowGetters, FileNameTexts)
{
    HDROptionsWindow window;
    window.m_pFileNamePrefixEdit->setText(QStringLiteral("pre_"));
    window.m_pFileNameSuffixEdit->setText(QStringLiteral("_post"));
    EXPECT_EQ(window.fileNamePrefix(), QStringLiteral("pre_"));
    EXPECT_EQ(window.fileNameSuffix(), QStringLiteral("_post"));
}

TEST(OptionsWindowGetters, FileFormatPageStartsAtItsFactoryValuesAndIsReadAsSet)
{
    HDROptionsWindow window;
    const SFileFormatOptions start = window.fileFormatOptions();
    EXPECT_EQ(EffectiveJpegQuality(start, 100), 95);
    EXPECT_EQ(WebpFlags(start), 75) << "lossy WebP at quality 75";
    EXPECT_EQ(TiffFlags(start.tifCompression), TIFF_NONE);
    EXPECT_EQ(start.pngCompression, 2);
    EXPECT_FALSE(start.jpgProgressive || start.jpgOptimize || start.pngInterlace || start.webpLossless);

    window.m_pFFjpgQualitySlider->setValue(55);
    window.m_pFFjpgProgressiveCheckBox->setChecked(true);
    window.m_pFFjpgOptimizeCheckBox->setChecked(true);
    window.m_pFFtifCompressionComboBox->setCurrentIndex(0);
    window.m_pFFpngCompressionComboBox->setCurrentIndex(3);
    window.m_pFFpngInterlaceCheckBox->setChecked(true);
    window.m_pFFwebpQualitySlider->setValue(50);
    window.m_pFFwebpLosslessCheckBox->setChecked(true);
    const SFileFormatOptions o = window.fileFormatOptions();
    EXPECT_EQ(EffectiveJpegQuality(o, 100), 55);
    EXPECT_TRUE(o.jpgProgressive && o.jpgOptimize && o.pngInterlace && o.webpLossless);
    EXPECT_EQ(o.tifCompression, 0);
    EXPECT_EQ(o.pngCompression, 3);
    EXPECT_EQ(int(o.webpQuality * 99.0f + 1.5f), 50);
}

TEST(OptionsWindowGetters, ToolTipsUndoSpaceAndCalculationReset)
{
    HDROptionsWindow window;
    EXPECT_TRUE(window.toolTipsEnabled());
    EXPECT_TRUE(window.autoRawDevelopmentOnImport());
    window.m_pToolTipCheckBox->setTristate(true);
    window.m_pToolTipCheckBox->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(window.toolTipsEnabled()) << "only a fully checked box shows tool-tips";
    window.m_pUndoSafetyMemSpinBox->setValue(5.0);
    EXPECT_DOUBLE_EQ(window.undoMinimumFreeGB(), 5.0);

    QTemporaryDir projects;
    window.m_pDefaultFolderEdits[0]->setText(projects.path());
    window.m_pDefaultFolderEdits[3]->setText(projects.path() + QStringLiteral("/gone"));
    EXPECT_EQ(window.getProjectFolder(), projects.path());
    EXPECT_EQ(window.getResultsFolder(), QDir::currentPath());

    const float red = window.m_pLuminanceRSlider->valueRel();
    window.m_pLuminanceRSlider->setValueRel(0.0f);
    window.m_pMultithreadCompressionCheckBox->setChecked(false);
    window.resetCalcSettings();
    EXPECT_FLOAT_EQ(window.m_pLuminanceRSlider->valueRel(), red);
    EXPECT_TRUE(window.multithreadCompression());
}
