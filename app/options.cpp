/*
 * Chooses the interface language, loads its translation and keeps the choice in a settings file,
 * next to two program-wide mode switches. The singleton is created first and initialised second:
 * init reads the stored code or maps the system locale, replaces an unsupported or untranslated
 * choice, and passes the result to setLanguage, which writes it back. The static members work from
 * the constant tables alone, so a code can be stored or checked without the singleton, as main
 * does on its installer road. Translation files are found through the current folder, which must
 * therefore be set before init.
 */
#include "app/options.h"
#include "model/model_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <iostream>

#include "app/startup.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

// Null before the first Instance call and again after Release, so code that may run outside that
// span tests it first, as the callbacks in main do.
COptions* g_Options = nullptr;

namespace options {

const char kLanguageFile[] = "language.ini";
const char kLocaleKey[] = "locale";
const char kProgramContext[] = "Program";
const char kVersionKey[] = QT_TRANSLATE_NOOP("Program", "VERSION_NAME QUORREL");
const char kNeutralVersionKey[] = QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL QUORREL");

struct SLanguage {
    const char* code;
    const char* displayName;  // context "HDROptionsWindow"
};

// The order matters: SupportedCodes keeps it, and init takes the first entry with a usable
// translation when the chosen language has none.
const SLanguage kLanguages[] = {
    {"de_DE", QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch")},
    {"en_GB", QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB")},
    {"en_US", QT_TRANSLATE_NOOP("HDROptionsWindow", "English US")},
    {"fr_FR", QT_TRANSLATE_NOOP("HDROptionsWindow", "French")},
    {"it_IT", QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian")},
    {"es_ES", QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")},
    {"jp_JP", QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese")},
    {"ru_RU", QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian")},
    {"pl_PL", QT_TRANSLATE_NOOP("HDROptionsWindow", "Polish")},
    {"pt_PT", QT_TRANSLATE_NOOP("HDROptionsWindow", "Portuguese")},
    {"nl_NL", QT_TRANSLATE_NOOP("HDROptionsWindow", "Dutch")},
    {"dk_DK", QT_TRANSLATE_NOOP("HDROptionsWindow", "Danish")},
    {"cn_CN", QT_TRANSLATE_NOOP("HDROptionsWindow", "Chinese")},
    {"in_IN", QT_TRANSLATE_NOOP("HDROptionsWindow", "Indian")},
    {"no_NO", QT_TRANSLATE_NOOP("HDROptionsWindow", "Norwegian")},
    {"se_SE", QT_TRANSLATE_NOOP("HDROptionsWindow", "Swedish")},
    {"fi_FI", QT_TRANSLATE_NOOP("HDROptionsWindow", "Finnish")},
};

// System locale names that stand for a program code, grouped by the code, applied in this order.
struct SLocaleGroup {
    const char* code;
    const char* names;  // blank-separated
};

const SLocaleGroup kLocaleMapping[] = {
    {"de_DE", "de_AT de_CH de_LU de_LI"},
    {"en_GB", "en_AU en_BZ en_CA en_CB en_IN en_IE en_JM en_NZ en_PH en_ZA en_TT"},
    {"fr_FR", "fr_BE fr_BF fr_BI fr_BJ fr_BL fr_CA fr_CD fr_CF fr_CG fr_CH fr_DJ fr_DZ fr_GA fr_GF fr_GN fr_GP "
              "fr_GQ fr_HT fr_KM fr_LU fr_MA fr_MC fr_MF fr_MG fr_ML fr_MQ fr_MR fr_MU fr_NC fr_NE fr_PF fr_PM "
              "fr_RE fr_RW fr_SC fr_SN fr_SY fr_TD fr_TG fr_TN fr_VU fr_WF fr_YT"},
    {"es_ES", "es_AR es_BO es_CL es_CO es_CR es_DE es_EC es_GT es_HN es_MX es_NI es_PA es_PE es_PR es_PY es_SV "
              "es_US es_UY es_VE"},
    {"it_IT", "it_CH"},
    {"jp_JP", "ja_JP"},
    {"pt_PT", "pt_AO pt_BR pt_CH pt_CV pt_GQ pt_GW pt_LU pt_MO pt_MZ pt_ST pt_TL"},
    {"nl_NL", "nl_AW nl_BE nl_BQ nl_CW nl_SR nl_SX"},
    {"dk_DK", "da_DK da_GL"},
    {"cn_CN", "ii_CN yue_Hans_CN zh_Hans_CN"},
    {"se_SE", "se_FI se_NO"},
    {"no_NO", "nb_NO nb_SJ"},
};

QString languageFilePath()
{
    // The two parts are joined without a separator, so the folder text has to end in one. Reading
    // in init and writing in StoreLanguage both use this path.
    return Program::UserDataFolder() + QLatin1String(kLanguageFile);
}

// True when the translator's file is this program's: it translates the key of the context "Program".
bool translatesKey(const QTranslator& translator, const char* key)
{
    return !translator.translate(kProgramContext, key).isEmpty();
}

}  // namespace options

COptions* COptions::Instance()
{
    if (g_Options == nullptr) {
        g_Options = new COptions();
        // Hands out the addresses of two members of the new object, which is why Release has to
        // withdraw them.
        SetModeSwitches(&g_Options->m_bPreviewMode, &g_Options->m_bRealTimeMode);
    }
    return g_Options;
}

void COptions::Release()
{
    // Comes before the delete: the addresses passed in Instance point into the object that is
    // about to go.
    SetModeSwitches(nullptr, nullptr);
    delete g_Options;
    g_Options = nullptr;
}

const QStringList& COptions::SupportedCodes()
{
    // Built once, at the first call; the returned reference stays valid for later callers.
    static const QStringList codes = [] {
        QStringList list;
        for (const auto& language : options::kLanguages) list << QLatin1String(language.code);
        return list;
    }();
    return codes;
}

QString COptions::DisplayName(const QString& code)
{
    for (const auto& language : options::kLanguages) {
        if (code == QLatin1String(language.code)) return QLatin1String(language.displayName);
    }
    return QString();
}

bool COptions::IsSupported(const QString& code)
{
    // Case counts: "de_DE" is supported, "de_de" is not.
    return SupportedCodes().contains(code, Qt::CaseSensitive);
}

QString COptions::MapSystemLocale(const QString& systemName)
{
    QString name = systemName;
    for (const auto& group : options::kLocaleMapping) {
        const QStringList names = QString::fromLatin1(group.names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Each replacement works on the result of the earlier ones and ignores case: "fr_CA"
        // becomes "fr_FR". A name that no entry matches comes back unchanged, so the caller still
        // has to check it with IsSupported.
        for (const QString& from : names) name.replace(from, QLatin1String(group.code), Qt::CaseInsensitive);
    }
    return name;
}

QLocale COptions::LocaleOf(const QString& code)
{
    // The table's codes that are not locale names of their own.
    static const struct {
        const char* code;
        const char* locale;
    } kOwnCodes[] = {{"dk_DK", "da_DK"}, {"jp_JP", "ja_JP"}, {"cn_CN", "zh_CN"},
                     {"se_SE", "sv_SE"}, {"no_NO", "nb_NO"}, {"in_IN", "hi_IN"}};
    for (const auto& own : kOwnCodes)
        if (code == QLatin1String(own.code)) return QLocale(QLatin1String(own.locale));
    return QLocale(code);
}

QString COptions::TranslationFile(const QString& code)
{
    return QDir::currentPath() + QStringLiteral("/translations/translation_") + code;
}

bool COptions::StoreLanguage(const QString& code)
{
    if (!IsSupported(code)) return false;
    // The folder may not exist yet, for example when the installer road stores a language before
    // any full run.
    QDir().mkpath(Program::UserDataFolder());
    // Written whole or not at all, never through a link onto its target.
    return platform::WriteIniFile(
        options::languageFilePath(),
        [&code](QSettings& settings) { return settings.setValue(QLatin1String(options::kLocaleKey), code), true; },
        platform::EIniWrite::kUpdate);
}

bool COptions::isLanguageAvailable(const QString& code) const
{
    QTranslator translator;
    // Loading alone is not enough: a translation file of another program loads as well but lacks
    // the version key.
    return translator.load(TranslationFile(code)) && !translator.isEmpty()
           && options::translatesKey(translator, options::kVersionKey);
}

void COptions::setLanguage(const QString& code)
{
    if (!IsSupported(code)) return;
    // The result is not looked at: where the folder cannot be written, the language still holds
    // for this run through m_sLocale.
    StoreLanguage(code);
    m_sLocale = code;
}

void COptions::init()
{
    m_bPreviewMode = MP_UI_GetBatchMode() != 0;
    m_bRealTimeMode = true;

    const QString languageFile = options::languageFilePath();
    // The start sets aside a language file that is no regular file; where that failed, a pipe or device
    // in its place would block the start for good: it is not read.
    const platform::EOwnFile own = platform::CheckOwnFile(languageFile, kMaxSettingsFileBytes);
    // Only a file that passed the check is opened. If it has no "locale" entry the code is empty
    // and becomes "en_GB" below; the system locale is asked only when the file was not read.
    if (own == platform::EOwnFile::kOk) {
        const QSettings settings(languageFile, QSettings::IniFormat);
        m_sLocale = settings.value(QLatin1String(options::kLocaleKey)).toString();
    } else {
        // A missing file is the normal first start and is not logged.
        if (own != platform::EOwnFile::kMissing)
            std::cout << "language.ini is no readable settings file, not read: " << languageFile.toStdString() << std::endl;
        m_sLocale = MapSystemLocale(QLocale::system().name());
    }
    if (!IsSupported(m_sLocale)) m_sLocale = QStringLiteral("en_GB");

    (void)m_Translator.load(TranslationFile(m_sLocale));
    // This also covers a failed load, whose result is dropped above: a translator without content
    // translates nothing, so the key comes back empty.
    if (!options::translatesKey(m_Translator, options::kNeutralVersionKey)) {
        // Takes the first usable language in table order and reloads the member translator with
        // it. When no language is usable, the loop ends without a change and m_sLocale keeps the
        // chosen code.
        for (const QString& code : SupportedCodes()) {
            if (!isLanguageAvailable(code)) continue;
            m_sLocale = code;
            (void)m_Translator.load(TranslationFile(code));
            break;
        }
    }
    // Numbers, sizes and dates in texts follow the chosen language.
    QLocale::setDefault(LocaleOf(m_sLocale));
    std::cout << "Selected Locale: " << m_sLocale.toStdString() << std::endl;
    // Writes the outcome back, so a mapped or substituted code becomes the stored one, and the
    // next start reads it instead of asking the system locale.
    setLanguage(m_sLocale);
}
