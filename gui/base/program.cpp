/*
 * Builds names, version strings and folder paths from the header's constants, the installed
 * translators and what Qt reports about the system, afresh at each call, so that the names follow
 * a translator installed later.
 */
#include "gui/base/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace Program {

QString InstanceKey()
{
    return QStringLiteral("QUORREL_BRIMVALE_%1_%2_CF2177DE").arg(kVersionMajor).arg(kFamilyVersion);
}

QString VersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild);
}

namespace {

QString TranslatedOr(const char* key, const char* fallback)
{
    // Qt hands the key itself back when no translator knows it, so a result equal to the key
    // counts as untranslated.
    const QString text = QCoreApplication::translate("Program", key);
    return text.isEmpty() || text == QLatin1String(key) ? QString::fromUtf8(fallback) : text;
}

}  // namespace

QString ProductName() { return TranslatedOr(QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL QUORREL"), "Quorrel 2 Pro"); }

QString EditionName() { return TranslatedOr(QT_TRANSLATE_NOOP("Program", "EDITION_KEY QUORREL"), "Brimvale Edition"); }

QString ProductWithEdition(const QString& product, const QString& edition)
{
    const QString name = product.trimmed();
    const QString suffix = edition.trimmed();
    // The blank before the suffix makes only a whole last word count: "Quorrel 2 Pro" with "Pro"
    // stays as it is, while "QuorrelPro" would become "QuorrelPro Pro".
    if (suffix.isEmpty() || name.compare(suffix, Qt::CaseInsensitive) == 0 ||
        name.endsWith(QLatin1Char(' ') + suffix, Qt::CaseInsensitive))
        return product;
    return product + QLatin1Char(' ') + edition;
}

QString ClientVersionText()
{
    // Padded to at least five digits: 4078 gives 04078.
    return QStringLiteral("V%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionBuild, 5, 10, QLatin1Char('0'));
}

QString UserDataFolder()
{
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(kProductFolder) + QLatin1Char('/');
}

QString FamilyFolder()
{
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(kFamilyFolder) + QLatin1Char('/');
}

QString ProgramFolder()
{
    // Qt knows this path only once the application object exists.
    return QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
}

QString OperatingSystemText()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    const QString client = arch == QLatin1String("x86_64") ? QStringLiteral("x64") : arch;
    return QSysInfo::prettyProductName() + QStringLiteral(" (%1 Client)").arg(client);
}

QString OperatingSystemVersion()
{
    return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
}

}  // namespace Program
