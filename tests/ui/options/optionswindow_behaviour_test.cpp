// The options window while the user works in it: cleaned export names and their example, the guard
// against this program as an editor, the notices, the help per tab and the default button.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "gui/kit/hdrslider.h"
#include "tests/ui/options/options_support.h"

using options_test::OptionsScope;

// The expected label text is compared straight after the setters, with no event loop run in
// between, so cleaning and the example have to follow from the edits' own change signals.
TEST(OptionsWindowBehaviour, ExportNamesAreCleanedAndTheExampleFollows)
{
    OptionsScope scope;
    HDROptionsWindow window;
    const struct {
        const char* prefix;
        const char* suffix;
        // This is the row of the save format combo box. The expected examples show 0 ending in
        // .tif, 1 in .jpg and 2 in .tiff.
        int format;
        const char* cleanPrefix;
        const char* cleanSuffix;
        const char* example;
    } cases[] = {
        {"Bild/1.a", "Gr\xc3\xbcn", 0, "Bild_1_a", "Gr_n", "-> <b>Bild_1_a_Dateiname_Gr_n.tif</b>"},
        {"Ab 9(x)#_-+", "", 2, "Ab 9(x)#_-+", "", "-> <b>Ab 9(x)#_-+_Dateiname.tiff</b>"},
        {"", "", 1, "", "", "-> <b>Dateiname.jpg</b>"},
        {"Export", "ab", 2, "Export", "ab", "-> <b>Export_Dateiname_ab.tiff</b>"},
    };
    // In the first row "/" and "." each become "_", and the two UTF-8 bytes of the u-umlaut are
    // one QString character, so "Gr_n" gets a single underscore. The second row holds characters
    // that must survive: space, digits, parentheses, "#", "_", "-" and "+". An empty prefix or
    // suffix also drops its joining underscore, as "Dateiname.jpg" shows.
    for (const auto& c : cases) {
        window.m_pExternalSaveFormatComboBox->setCurrentIndex(c.format);
        window.m_pFileNamePrefixEdit->setText(QString::fromUtf8(c.prefix));
        window.m_pFileNameSuffixEdit->setText(QString::fromUtf8(c.suffix));
        EXPECT_EQ(window.fileNamePrefix(), QString::fromUtf8(c.cleanPrefix)) << c.prefix;
        EXPECT_EQ(window.fileNameSuffix(), QString::fromUtf8(c.cleanSuffix)) << c.suffix;
        EXPECT_EQ(window.m_pExportExampleLabel->text(), QString::fromUtf8(c.example)) << c.prefix;
    }
    window.m_pExternalUseOriginalPathCheckBox->click();
    // The window is never shown here, so isVisible() would be false in any case. isVisibleTo()
    // asks whether the label would appear together with its page.
    EXPECT_FALSE(window.m_pExportExampleLabel->isVisibleTo(window.m_pExternalPage));
}

TEST(OptionsWindowBehaviour, ThisProgramIsNoEditorAndEachEmptiedFieldIsNamed)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // Within the test run, "this program" is the test executable itself.
    const QString own = QCoreApplication::applicationFilePath();
    QTemporaryDir folder;
    const QString link = folder.path() + QStringLiteral("/editor");
    // Without the link the third variant would merely name a file that does not exist, so the test
    // stops here if it cannot be made.
    ASSERT_TRUE(QFile::link(own, link));
    QString backslashed = own;
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Three spellings of the same program that differ from its path as text: backslashes for
    // slashes, capitals, and a link with another name.
    const QString variants[3] = {backslashed, own.toUpper(), link};
    for (int i = 0; i < 3; ++i) {
        // The index 3 + 2 * i uses rows 3, 5 and 7, so every spelling meets a row that has not
        // been touched yet.
        window.m_pExternalEditorEdits[3 + 2 * i]->setText(variants[i]);
        EXPECT_TRUE(window.m_pExternalEditorEdits[3 + 2 * i]->text().isEmpty()) << variants[i].toStdString();
    }
    // One notice per refused path: emptying the field changes its text again, and that change must
    // not raise a second notice. Taking the notices also clears them for the check on /bin/sh
    // below.
    EXPECT_EQ(scope.TakeNotices(), QStringList(3, QStringLiteral("Unzulässiger Export exe Pfad gefunden")));
    window.m_pExternalEditorEdits[2]->setText(QStringLiteral("/bin/sh"));
    EXPECT_EQ(window.m_pExternalEditorEdits[2]->text(), QStringLiteral("/bin/sh"));
    EXPECT_TRUE(scope.TakeNotices().isEmpty());
}

TEST(OptionsWindowBehaviour, LanguageAndSafetyNotices)
{
    OptionsScope scope;
    // The services are set before the window exists, so that its language box has the two entries
    // the test switches between.
    HDROptionsWindow::SetLanguageServices({[] { return QStringList{"de_DE", "en_US"}; },
                                           [](const QString& code) { return code; }, [](const QString&) { return true; },
                                           [] { return QStringLiteral("de_DE"); }, [](const QString&) {}});
    HDROptionsWindow window;
    const QString restart = QStringLiteral("Messagebox Erfordert einen Neustart des Programms.");
    window.m_pLanguageComboBox->setCurrentIndex(1);
    // Returning to the first entry counts as a change as well, hence two restart notices.
    window.m_pLanguageComboBox->setCurrentIndex(0);
    EXPECT_EQ(scope.TakeNotices(), QStringList(2, restart));

    // Hidden (the file is being read): no warning.
    window.m_pAutoSafeBoxCheckBox->setChecked(false);
    // The box ends checked, so the first click after show() is the one that switches it off.
    window.m_pAutoSafeBoxCheckBox->setChecked(true);
    EXPECT_TRUE(scope.TakeNotices().isEmpty());
    window.show();
    window.m_pAutoSafeBoxCheckBox->click();
    EXPECT_FALSE(window.m_pAutoSafeBoxCheckBox->isChecked());
    window.m_pAutoSafeBoxCheckBox->click();
    // Two clicks give one notice: switching the queries off warns, switching them on again does
    // not.
    EXPECT_EQ(scope.TakeNotices(), QStringList{QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich.")});
    window.close();
}

TEST(OptionsWindowBehaviour, OpeningShowsTheProgramTabWithItsHelpAndNothingToApply)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // Another tab and a changed gamma are set up first, so that show() has something to put back.
    window.m_pTabWidget->setCurrentIndex(3);
    window.m_pGammaSpinBox->setValue(1.8);
    // If the button were not enabled here, finding it disabled after show() would mean nothing.
    ASSERT_TRUE(window.m_pApplyButton->isEnabled());
    window.show();
    EXPECT_EQ(window.m_pTabWidget->currentIndex(), 0);
    EXPECT_FALSE(window.m_pApplyButton->isEnabled());
    EXPECT_TRUE(window.InfoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Programm MAC quorrel")));
    EXPECT_TRUE(window.InfoBrowser()->toPlainText().contains(QStringLiteral("HDROptionsWindow Undo")));
    // The program tab joins several help texts, so two of them are looked for above. This tab has
    // just one, and the whole text is compared, which also shows that the earlier help was
    // replaced.
    window.m_pTabWidget->setCurrentIndex(2);
    EXPECT_EQ(window.InfoBrowser()->toPlainText(), QStringLiteral("HDROptionsWindow Fileformat"));
    window.m_pFFwebpLosslessCheckBox->click();
    EXPECT_FALSE(window.m_pFFwebpQualitySlider->isEnabled());
    window.m_pFFwebpLosslessCheckBox->click();
    EXPECT_TRUE(window.m_pFFwebpQualitySlider->isEnabled());
    window.close();
}

TEST(OptionsWindowBehaviour, TheDefaultButtonResetsOnlyTheShownPage)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // Two controls of the file format page and three from elsewhere move away from their defaults.
    // After the click the first two must be back and the other three must not have moved.
    window.m_pFFjpgQualitySlider->setValueRel(0.1f);
    window.m_pFFpngCompressionComboBox->setCurrentIndex(0);
    window.m_pGammaSpinBox->setValue(1.8);
    window.m_pAutoUndoRAWCheckBox->setChecked(true);
    window.m_pFileNameSuffixEdit->setText(QStringLiteral("mine"));
    // The button works on the tab that is shown at the time of the click, so the page is chosen
    // first.
    window.m_pTabWidget->setCurrentIndex(2);
    window.m_pDefaultButton->click();
    EXPECT_EQ(window.m_pFFjpgQualitySlider->value(), window.m_pFFjpgQualitySlider->defaultValue());
    EXPECT_EQ(window.m_pFFpngCompressionComboBox->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(window.m_pGammaSpinBox->value(), 1.8);
    EXPECT_TRUE(window.m_pAutoUndoRAWCheckBox->isChecked());
    EXPECT_EQ(window.fileNameSuffix(), QStringLiteral("mine"));
}
