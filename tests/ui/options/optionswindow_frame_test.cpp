// The options window's frame: the first start's file, the tabs and buttons, and the sizes per desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>

#include "gui/kit/hdrslider.h"
#include "tests/ui/options/options_support.h"

using options_test::OptionsScope;

TEST(OptionsWindowFrame, FirstStartWritesEveryKeyWithItsDefault)
{
    OptionsScope scope;
    ASSERT_FALSE(QFile::exists(scope.File()));
    HDROptionsWindow window;
    ASSERT_TRUE(QFile::exists(scope.File()));
    QSettings file(scope.File(), QSettings::IniFormat);
    EXPECT_EQ(file.allKeys().size(), HDROptionsWindow::kOptionsKeyCount);
    EXPECT_EQ(HDROptionsWindow::kOptionsKeyCount, 74);
    const struct {
        const char* key;
        const char* value;
    } defaults[] = {{"external/saveformat", "1"},
                    {"external/useoriginalpath", "true"},
                    {"external/exportsuffix", "Quorrel"},
                    {"external/editorname_cs6", "Bildbearbeiter CS6"},
                    {"external/editorname12", "---"},
                    {"gamma/value", "2.2"},
                    {"compression/undoamountindex", "5"},
                    {"compression/level", "0.2"},
                    {"compression/undosafetymem", "50"},
                    {"quality/samplerate", "0.65"},
                    {"luminance/preset", "1"},
                    {"ProgressBar/m_pProgressBarComboBox", "3"},
                    {"fileformat/m_pFFpngCompressionComboBox", "2"},
                    {"automatics/m_pAutoUndoRAWCheckBox", "false"},
                    {"automatics/m_pResetGrainEngineCheckBox", "true"},
                    {"paths/projects", ""}};
    for (const auto& d : defaults) {
        ASSERT_TRUE(file.contains(QLatin1String(d.key))) << d.key;
        EXPECT_EQ(file.value(QLatin1String(d.key)).toString(), QLatin1String(d.value)) << d.key;
    }
    for (const char* key : {"luminance/r", "luminance/g", "luminance/b"})
        EXPECT_NEAR(file.value(QLatin1String(key)).toDouble(), 1.0 / 3.0, 1e-6) << key;
    EXPECT_FALSE(window.m_pApplyButton->isEnabled());
}

TEST(OptionsWindowFrame, FourTabsTheExternalPageIsNoneYetItsKeysAreReadAndWritten)
{
    OptionsScope scope;
    scope.SetKeys({{"external/editorname5", QStringLiteral("Malprogramm")}, {"external/exportprefix", QStringLiteral("pre_")}});
    HDROptionsWindow window;
    ASSERT_EQ(window.m_pTabWidget->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(window.m_pTabWidget->widget(i), window.m_pExternalPage) << i;
    EXPECT_EQ(window.m_pTabWidget->widget(0), window.m_pProgramPage);
    EXPECT_EQ(window.m_pTabWidget->tabText(1), QStringLiteral("Berechnung  "));
    EXPECT_EQ(window.m_pExternalPage->parent(), nullptr);
    EXPECT_EQ(window.m_pExternalEditorCheckBox[4]->text(), QStringLiteral("Malprogramm"));
    EXPECT_EQ(window.fileNamePrefix(), QStringLiteral("pre_"));
    EXPECT_EQ(scope.Value("external/editorname5").toString(), QStringLiteral("Malprogramm"));
    EXPECT_EQ(window.focusWidget(), window.m_pConfirmButton) << "OK has the focus";
}

TEST(OptionsWindowFrame, SizesFollowTheDesktop)
{
    const struct {
        QSize desktop;
        int slider;
        int confirmWidth;
        int formatGroup;
    } cases[] = {{QSize(1920, 1080), 276, 76, 689}, {QSize(2560, 1440), 300, 76, 689}, {QSize(3840, 2160), 333, 126, 877}};
    for (const auto& c : cases) {
        OptionsScope scope(c.desktop);
        HDROptionsWindow window;
        for (HDRSlider* slider : {window.m_pQualitySlider, window.m_pLuminanceRSlider, window.m_pCompressionSlider,
                                  window.m_pFFjpgQualitySlider})
            EXPECT_EQ(slider->width(), c.slider) << c.desktop.width();
        EXPECT_EQ(window.m_pConfirmButton->width(), c.confirmWidth) << c.desktop.width();
        EXPECT_EQ(window.m_pFileFormatGroupBoxes[3]->width(), c.formatGroup) << c.desktop.width();
        EXPECT_EQ(window.m_pAutomaticsGroupBoxes[0]->width(), c.formatGroup) << c.desktop.width();
        const int paths = window.m_pPathsGroupBox->width();
        for (QGroupBox* box : {window.m_pLanguageGroupBox, window.m_pOpenCLGroupBox, window.m_pQualityGroupBox,
                               window.m_pHDROptionsGroupBox, window.m_pLuminanceGroupBox})
            EXPECT_EQ(box->width(), paths) << box->title().toStdString();
    }
}

TEST(OptionsWindowFrame, TabsFitOnTheScreen)
{
    const char* tabs[4] = {"programm", "berechnung", "speicherformate", "automatiken"};
    for (const QSize desktop : {QSize(1920, 1080), QSize(1366, 768), QSize(3840, 2160)}) {
        OptionsScope scope(desktop);
        HDROptionsWindow window;
        for (QPushButton* button : {window.m_pConfirmButton, window.m_pCancelButton, window.m_pApplyButton})
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 8) << button->text().toStdString();
        EXPECT_GE(window.m_pAutoFirstImageComboBox->width(), window.m_pAutoFirstImageComboBox->sizeHint().width());
        for (int i = 0; i < 4; ++i) {
            window.m_pTabWidget->setCurrentIndex(i);
            window.adjustSize();
            EXPECT_LE(window.width(), desktop.width()) << tabs[i];
            EXPECT_LE(window.height(), desktop.height()) << tabs[i];
            // For looking at by eye: QUORREL_VIEW_SHOTS=<folder> keeps each tab there.
            if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS")) {
                window.show();
                window.m_pTabWidget->setCurrentIndex(i);  // showing starts on the first tab
                window.InfoBrowser()->show();  // the help area, as with the information window on
                window.adjustSize();
                QApplication::processEvents();
                window.grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") +
                                   QStringLiteral("/options_%1_%2.png").arg(desktop.width()).arg(QLatin1String(tabs[i])));
                window.hide();
            }
        }
    }
}
