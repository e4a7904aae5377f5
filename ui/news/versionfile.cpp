#include "ui/news/versionfile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace News {

namespace {

// An unquoted value with commas reads as a list; the text is the list joined again.
QString TextOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) return value.toString();
    return QString();
}

void ReadText(const QSettings& file, const QString& key, QString& target)
{
    const QVariant value = file.value(key);
    if (value.isValid()) target = TextOf(value);
}

// A number that does not read as an integer counts as 0.
void ReadNumber(const QSettings& file, const QString& key, int& target)
{
    const QVariant value = file.value(key);
    if (!value.isValid()) return;
    bool ok = false;
    const int number = TextOf(value).trimmed().toInt(&ok);
    target = ok ? number : 0;
}

}  // namespace

QString EntryPrefix(const QString& productName, const QString& editionName)
{
    QString prefix = productName + QLatin1Char(' ') + editionName;
    prefix.remove(QLatin1Char('#'));
    return prefix;
}

QString LanguageSuffix(const QString& localeName)
{
    if (localeName == QLatin1String("de_DE")) return QStringLiteral("_de_DE");
    if (localeName == QLatin1String("fr_FR")) return QStringLiteral("_fr_FR");
    return QStringLiteral("_en_GB");
}

SVersionInfo ReadVersionFile(const QString& path, const QString& prefix, const QString& languageSuffix)
{
    SVersionInfo info;
    const QFileInfo about(path);
    if (!about.isFile() || about.size() > kVersionFileLimit + 1) return info;
    const QSettings file(path, QSettings::IniFormat);
    ReadNumber(file, prefix + QStringLiteral("_major"), info.iMajor);
    ReadNumber(file, prefix + QStringLiteral("_minor"), info.iMinor);
    ReadNumber(file, prefix + QStringLiteral("_build"), info.iBuild);
    ReadText(file, prefix + QStringLiteral("_win_url"), info.sDownloadAddress);
    ReadText(file, prefix + languageSuffix, info.sNewsText);
    ReadText(file, prefix + QStringLiteral("_forced") + languageSuffix, info.sForcedNewsText);
    ReadNumber(file, prefix + QStringLiteral("_forced_hours"), info.iForcedNewsHours);
    ReadText(file, prefix + QStringLiteral("_videolink") + languageSuffix, info.sVideoManualLink);
    ReadText(file, prefix + QStringLiteral("_newsletter") + languageSuffix, info.sNewsletterLink);
    return info;
}

qint64 PackedVersion(int major, int minor, int build)
{
    return qint64(major) * 100000000 + qint64(minor) * 100000 + qint64(build);
}

qint64 PackedVersion(const SVersionInfo& info) { return PackedVersion(info.iMajor, info.iMinor, info.iBuild); }

bool IsWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

QString UpdateText(const SVersionInfo& info, const QString& prefix, const QString& newVersionText,
                   const QString& clickText)
{
    const QString address = info.sDownloadAddress.toHtmlEscaped();
    const QString link = IsWebAddress(info.sDownloadAddress)
                             ? QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + address +
                                   QStringLiteral("</a>")
                             : address;
    return QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\"><b>") + newVersionText +
           QStringLiteral("</b><br/>") + prefix.toHtmlEscaped() +
           QString::asprintf(" V%d.%02d.%05d", info.iMajor, info.iMinor, info.iBuild) +
           QStringLiteral("<br/><br/>") + clickText + QStringLiteral("</font><br/><font size=\"5\" color=\"#1f0000\">") +
           link + QStringLiteral("</font><br/></p></center>");
}

bool ForcedNewsDue(quint32 now, quint32 lastShown, int hours)
{
    if (hours == 0) return true;
    return quint32(now - lastShown) >= quint32(hours) * 3600u;
}

}  // namespace News
