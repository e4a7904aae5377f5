/*
 * Checks how the stored language code, the translation files present and the system locale decide
 * the language the program runs in. Most tests prepare a language.ini and a translations folder,
 * run init on the shared COptions object, then read back the chosen code, the loaded texts and the
 * file. COptions, HOME, the current folder, the default QLocale and the engine's batch flag belong
 * to the whole process, so they have to be put back after use. A test that starts over within its
 * body calls COptions::Release first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "app/options.h"
#include "engine/core/settings/interface.h"

namespace {

// A temporary home folder and a temporary program folder holding the translation files of the given
// codes, copied from the built program's folder; the current folder is the program folder.
class LanguageFixture : public ::testing::Test {
protected:
    // Both redirections must be in place before a test first calls COptions::Instance, so that the
    // user's real settings are not touched.
    void SetUp() override
    {
        m_SavedHome = qgetenv("HOME");
        m_SavedCurrent = QDir::currentPath();
        qputenv("HOME", m_Home.path().toUtf8());
        QDir(m_Program.path()).mkpath(QStringLiteral("translations"));
        QDir::setCurrent(m_Program.path());
    }
    void TearDown() override
    {
        // Released first, while HOME and the current folder still point at the temporary folders.
        COptions::Release();
        QLocale::setDefault(QLocale::system());  // init sets the chosen language's locale
        // The temporary folders are deleted with the fixture object, after TearDown, so the
        // process has to leave the program folder here.
        QDir::setCurrent(m_SavedCurrent);
        qputenv("HOME", m_SavedHome);
    }

    // A failed copy ends only this helper, not the test. QFile::copy does not overwrite, so a code
    // may be installed once per test.
    void install(const QStringList& codes)
    {
        const QString built = QFileInfo(QStringLiteral(QUORREL_PROGRAM)).absolutePath() + QStringLiteral("/translations/");
        for (const QString& code : codes) {
            const QString name = QStringLiteral("translation_") + code + QStringLiteral(".qm");
            ASSERT_TRUE(QFile::copy(built + name, m_Program.path() + QStringLiteral("/translations/") + name)) << name.toStdString();
        }
    }
    QString languageFile() const { return m_Home.path() + QStringLiteral("/Quorrel 2 Pro/language.ini"); }
    void writeLanguage(const QString& code)
    {
        QDir(m_Home.path()).mkpath(QStringLiteral("Quorrel 2 Pro"));
        // The QSettings object is a temporary: its destructor writes the file at the end of this
        // statement, so the code is on disk before init reads it.
        QSettings(languageFile(), QSettings::IniFormat).setValue(QStringLiteral("locale"), code);
    }
    QString storedLanguage() const
    {
        // A missing file or key gives an empty string, which no test expects as a stored code.
        return QSettings(languageFile(), QSettings::IniFormat).value(QStringLiteral("locale")).toString();
    }

    QTemporaryDir m_Home;
    QTemporaryDir m_Program;
    QByteArray m_SavedHome;
    QString m_SavedCurrent;
};

}  // namespace

TEST(Options, SystemLocalesMapToProgramCodes)
{
    // The cases cover regional variants reduced to one code (de_AT to de_DE), codes the program
    // spells its own way (da_DK to dk_DK), input in another letter case (EN_au to en_GB) and codes
    // that come back unchanged.
    const struct {
        const char* system;
        const char* mapped;
    } cases[] = {
        {"de_AT", "de_DE"}, {"ja_JP", "jp_JP"}, {"da_DK", "dk_DK"}, {"fr_PF", "fr_FR"}, {"es_MX", "es_ES"},
        {"pt_BR", "pt_PT"}, {"nb_NO", "no_NO"}, {"EN_au", "en_GB"}, {"en_US", "en_US"}, {"ru_RU", "ru_RU"},
        {"hi_IN", "hi_IN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(COptions::MapSystemLocale(QLatin1String(c.system)), QLatin1String(c.mapped)) << c.system;
    }
    EXPECT_EQ(COptions::SupportedCodes().size(), 17);
    // Mapping is no support check: hi_IN passes through it unchanged and is still unsupported. The
    // support check also minds letter case, which the mapping of EN_au does not.
    EXPECT_FALSE(COptions::IsSupported(QStringLiteral("hi_IN")));
    EXPECT_FALSE(COptions::IsSupported(QStringLiteral("DK_dk")));
    EXPECT_EQ(COptions::DisplayName(QStringLiteral("es_ES")), QStringLiteral("Espanol"));
}

TEST_F(LanguageFixture, StoredLanguageWithUsableFileIsKept)
{
    install({QStringLiteral("en_US"), QStringLiteral("de_DE")});
    writeLanguage(QStringLiteral("en_US"));
    COptions* options = COptions::Instance();
    options->init();
    EXPECT_EQ(options->m_sLocale, QStringLiteral("en_US"));
    // The source texts are German, so an English result proves that the en_US file was loaded and
    // not just that the code was kept.
    EXPECT_EQ(options->m_Translator.translate("SplashScreen", "Initialisiere System"), QStringLiteral("Initializing system"));
}

TEST_F(LanguageFixture, UnsupportedStoredCodeBecomesEnGbAndIsWrittenBack)
{
    install({QStringLiteral("en_GB")});
    writeLanguage(QStringLiteral("xx_XX"));
    COptions::Instance()->init();
    EXPECT_EQ(g_Options->m_sLocale, QStringLiteral("en_GB"));
    EXPECT_EQ(storedLanguage(), QStringLiteral("en_GB"));
}

TEST_F(LanguageFixture, MissingFileFallsBackToTheFirstUsableLanguageOfTheTable)
{
    install({QStringLiteral("fr_FR"), QStringLiteral("dk_DK")});
    // de_DE is a supported code, but its file is not installed, so the choice falls to the two
    // that are.
    writeLanguage(QStringLiteral("de_DE"));
    COptions::Instance()->init();
    EXPECT_EQ(g_Options->m_sLocale, QStringLiteral("fr_FR"));
    EXPECT_EQ(storedLanguage(), QStringLiteral("fr_FR"));
    // A key the translator does not know gives an empty string, so this shows that the fallback
    // file is loaded and carries the version key.
    EXPECT_FALSE(g_Options->m_Translator.translate("Program", "VERSION_NAME_NEUTRAL QUORREL").isEmpty());
}

TEST_F(LanguageFixture, WithoutAnyFileALanguageIsStillStoredAndGermanShows)
{
    writeLanguage(QStringLiteral("it_IT"));
    COptions::Instance()->init();
    EXPECT_EQ(g_Options->m_sLocale, QStringLiteral("it_IT"));
    // The empty translator leaves the German source texts on show, while the stored it_IT is kept
    // although it has no file.
    EXPECT_TRUE(g_Options->m_Translator.isEmpty());
    EXPECT_EQ(storedLanguage(), QStringLiteral("it_IT"));
}

TEST_F(LanguageFixture, AvailabilityNeedsThisProgramsVersionKey)
{
    install({QStringLiteral("dk_DK")});
    QFile foreign(m_Program.path() + QStringLiteral("/translations/translation_se_SE.qm"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    // The three checks below separate a usable file, a file that exists but holds no translation,
    // and no file at all.
    foreign.write("not a translation file");
    foreign.close();
    const COptions* options = COptions::Instance();
    EXPECT_TRUE(options->isLanguageAvailable(QStringLiteral("dk_DK")));
    EXPECT_FALSE(options->isLanguageAvailable(QStringLiteral("se_SE")));
    EXPECT_FALSE(options->isLanguageAvailable(QStringLiteral("fi_FI")));
}

// A translation file cut short (a broken download or copy) is refused like a missing one: the next usable
// language of the table is taken and its texts are there.
TEST_F(LanguageFixture, TruncatedTranslationFileIsRefusedAndTheNextLanguageTaken)
{
    install({QStringLiteral("en_US"), QStringLiteral("en_GB")});
    const QString path = m_Program.path() + QStringLiteral("/translations/translation_en_GB.qm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read once before the loop, because each round overwrites the file; every cut is then a
    // prefix of the full content, whatever the round before left.
    const QByteArray whole = file.readAll();
    file.close();
    // Half the file still has an intact beginning, so looking at the first bytes alone would not
    // reveal the damage. The other rounds leave 20 bytes and an empty file.
    for (const qsizetype length : {whole.size() / 2, qsizetype(20), qsizetype(0)}) {
        COptions::Release();
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(whole.left(length));
        cut.close();
        // Needed in each round, as the previous init replaced the stored code with en_US.
        writeLanguage(QStringLiteral("en_GB"));
        COptions::Instance()->init();
        EXPECT_EQ(g_Options->m_sLocale, QStringLiteral("en_US")) << "length " << length;
        EXPECT_EQ(storedLanguage(), QStringLiteral("en_US")) << "length " << length;
        EXPECT_EQ(g_Options->m_Translator.translate("SplashScreen", "Initialisiere System"), QStringLiteral("Initializing system"))
            << "length " << length;
    }
}

// Numbers in texts take the format of the chosen language, also for the table's own codes.
TEST_F(LanguageFixture, NumbersFollowTheChosenLanguage)
{
    const struct {
        const char* code;
        const char* number;
    } cases[] = {{"en_GB", "1,234.5"}, {"de_DE", "1.234,5"}, {"dk_DK", "1.234,5"}};
    // dk_DK is the program's own spelling and no locale name for Danish, so its expected 1.234,5
    // requires init to set a matching locale rather than pass the code on.
    install({QStringLiteral("en_GB"), QStringLiteral("de_DE"), QStringLiteral("dk_DK")});
    for (const auto& c : cases) {
        COptions::Release();
        writeLanguage(QLatin1String(c.code));
        COptions::Instance()->init();
        ASSERT_EQ(g_Options->m_sLocale, QLatin1String(c.code));
        // A default-constructed QLocale takes the process-wide default, which is what init is
        // expected to have set.
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QLatin1String(c.number)) << c.code;
    }
}

TEST_F(LanguageFixture, SetLanguageStoresOnlySupportedCodes)
{
    COptions* options = COptions::Instance();
    // Wrong letter case is enough for a refusal: no file is created and the code in memory stays
    // empty.
    options->setLanguage(QStringLiteral("en_us"));
    EXPECT_FALSE(QFile::exists(languageFile()));
    EXPECT_TRUE(options->m_sLocale.isEmpty());
    // No translation file is installed here, so storing depends on the supported codes and not on
    // the file being present.
    options->setLanguage(QStringLiteral("pl_PL"));
    EXPECT_EQ(options->m_sLocale, QStringLiteral("pl_PL"));
    EXPECT_EQ(storedLanguage(), QStringLiteral("pl_PL"));
}

TEST_F(LanguageFixture, PreviewModeFollowsTheEngineBatchFlag)
{
    for (const int batch : {1, 0}) {
        MP_UI_SetBatchMode(batch);
        COptions* options = COptions::Instance();
        // Both flags start with the opposite of the expected value, so init has to set them. With
        // batch 1, preview starts false and must become true; with batch 0, it starts true and
        // must become false.
        options->m_bPreviewMode = !batch;
        options->m_bRealTimeMode = false;
        options->init();
        EXPECT_EQ(options->m_bPreviewMode, batch == 1);
        EXPECT_TRUE(options->m_bRealTimeMode);
    }
    // The flag is held by the engine, and TearDown does not reset it.
    MP_UI_SetBatchMode(0);
}
