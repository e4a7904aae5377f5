#pragma once
// The options and language singleton (g_Options): two switches read all over the program and the
// interface language with its translator.
//
// The language is one of 17 program codes. At every initialisation it is taken from "language.ini" in
// the per-user folder, or on a first start mapped from the system locale, and written back; its
// translation file "translations/translation_<code>.qm" below the current folder (the program folder
// after start-up) is loaded. A file counts as this program's only when it translates the version keys of
// the context "Program"; when the chosen language has no such file, the first language of the table that
// has one is taken.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

class COptions {
public:
    // Created on first use with preview mode and real-time mode on and no language.
    static COptions* Instance();
    // Destroys the singleton and its translator; nothing when there is none.
    static void Release();

    // Decides the switches and the language, loads the translator and stores the language.
    void init();
    // True when the translation file of code is this program's (translates "VERSION_NAME QUORREL"). The
    // singleton's translator is not touched.
    bool isLanguageAvailable(const QString& code) const;
    // Stores a supported code in "language.ini" and in m_sLocale; any other code changes nothing. The
    // translator is reloaded only by the next init.
    void setLanguage(const QString& code);

    // The 17 codes in table order ("de_DE" first).
    static const QStringList& SupportedCodes();
    // The untranslated display name of a supported code (context "HDROptionsWindow"); empty otherwise.
    static QString DisplayName(const QString& code);
    static bool IsSupported(const QString& code);
    // The system locale name with every replacement of the mapping table applied, in table order.
    static QString MapSystemLocale(const QString& systemName);
    // The locale whose number and date formats go with a language code of the table ("dk_DK" is Danish,
    // "jp_JP" Japanese, ...).
    static QLocale LocaleOf(const QString& code);
    // Current folder + "/translations/translation_" + code (without suffix, as the translator loads it).
    static QString TranslationFile(const QString& code);
    // Writes a supported code under "locale" into "language.ini" in the per-user folder (made when
    // missing). False for another code or when the file could not be written.
    static bool StoreLanguage(const QString& code);

    bool m_bPreviewMode = true;   // current-image accessors use the preview-size images
    bool m_bRealTimeMode = true;  // the main window recomputes on every change
    QString m_sLocale;
    QTranslator m_Translator;

private:
    COptions() = default;
};

extern COptions* g_Options;
