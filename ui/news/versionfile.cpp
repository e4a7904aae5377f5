/*
 * Turns an ini text into one product's version numbers, texts and links, and offers the checks and
 * the message built from them. ReadVersionFile bounds the size, ReadEntries cuts the bytes into
 * lines and sections, and ValueText decodes each value, giving one flat table of text. ReadText
 * and ReadNumber then look up keys that start with the caller's prefix and write only where a key
 * exists, so the defaults of SVersionInfo survive. No state is kept between calls.
 */
#include "ui/news/versionfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QUrl>

namespace News {

namespace {

// The file comes from outside, so it is read by a plain reader of our own: every value is text, and a
// value that looks like a serialised object ("@Variant(...)" and the like) stays the text it is. The ini
// rules kept: lines "key=value", ";" and "#" lines are comments, "[General]" is the top level and other
// sections prefix their keys with "Section/"; a value may be quoted, knows the backslash escapes, and an
// unquoted value with commas is a list whose text is its items joined with ", ".
using Entries = QHash<QString, QString>;

// Returns -1 for anything but a hex digit, which ends the digit loop in ValueText; 'c' gives 99 -
// 97 + 10 = 12.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// One pass over the text after the equals sign; a backslash works the same inside and outside
// quotes. In "a, b" , c the quoted comma stays in the first item, the second comma splits, and the
// joined result is a, b, c.
QString ValueText(const QString& raw)
{
    QStringList items;
    QString item;
    bool quoted = false;
    bool wasQuoted = false;
    const auto finish = [&] {
        items << (wasQuoted ? item : item.trimmed());
        item.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            if (quoted) {
                // Drops the blanks gathered before the opening quote; finish() does not trim a
                // quoted item, so blanks inside the quotes survive.
                item = item.trimmed();
                wasQuoted = true;
            }
        } else if (!quoted && wasQuoted && c.isSpace()) {
            continue;  // blanks after a closing quote
        } else if (c == QLatin1Char(',') && !quoted) {
            finish();
        } else if (c == QLatin1Char(';') && !quoted) {
            break;
        } else if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            // Taking the next character here keeps an escaped quote, comma or semicolon from
            // acting as syntax. A backslash at the very end is kept as it stands.
            const QChar e = raw.at(++i);
            switch (e.unicode()) {
            case 'n': item += QLatin1Char('\n'); break;
            case 't': item += QLatin1Char('\t'); break;
            case 'r': item += QLatin1Char('\r'); break;
            case 'a': item += QLatin1Char('\a'); break;
            case 'b': item += QLatin1Char('\b'); break;
            case 'f': item += QLatin1Char('\f'); break;
            case 'v': item += QLatin1Char('\v'); break;
            case 'x': {
                uint code = 0;
                int digits = 0;
                // At most four digits, so the code fits one UTF-16 unit: \x41 gives 65, the letter
                // A, and \x00412 gives A followed by a plain 2. A zero code or no digits adds
                // nothing.
                while (i + 1 < raw.size() && digits < 4 && HexDigit(raw.at(i + 1)) >= 0) {
                    code = code * 16 + uint(HexDigit(raw.at(++i)));
                    ++digits;
                }
                if (code != 0) item += QChar(char16_t(code));
                break;
            }
            default: item += e; break;
            }
        } else {
            item += c;
        }
    }
    finish();
    return items.join(QStringLiteral(", "));
}

Entries ReadEntries(const QByteArray& bytes)
{
    Entries entries;
    QString section;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            // A header that is empty or lacks its closing bracket puts the keys after it at the
            // top level.
            section = end > 1 ? line.mid(1, end - 1).trimmed() : QString();
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) section.clear();
            continue;
        }
        // Only the first equals sign splits, so later ones, as in a link's query, stay in the
        // value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        if (key.isEmpty()) continue;
        // A key that occurs twice keeps its last value.
        entries.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key, ValueText(line.mid(equals + 1)));
    }
    return entries;
}

void ReadText(const Entries& file, const QString& key, QString& target)
{
    const auto found = file.constFind(key);
    if (found != file.constEnd()) target = *found;
}

// A number that does not read as an integer counts as 0.
void ReadNumber(const Entries& file, const QString& key, int& target)
{
    const auto found = file.constFind(key);
    if (found == file.constEnd()) return;
    bool ok = false;
    const int number = found->trimmed().toInt(&ok);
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
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) return info;
    // Asks for one byte more than the largest accepted size, 65538 against 65537, so a file that
    // grew after the size check is rejected instead of being cut short.
    const QByteArray bytes = source.read(kVersionFileLimit + 2);
    if (bytes.size() > kVersionFileLimit + 1) return info;
    const Entries file = ReadEntries(bytes);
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

// Gives versions one number that sorts by major, minor, then build: 5.3.42 becomes 500300042. The
// order holds while minor stays below 1000 and build below 100000, since minor 1000 equals one
// major step.
qint64 PackedVersion(int major, int minor, int build)
{
    return qint64(major) * 100000000 + qint64(minor) * 100000 + qint64(build);
}

qint64 PackedVersion(const SVersionInfo& info) { return PackedVersion(info.iMajor, info.iMinor, info.iBuild); }

bool IsWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // A bare word also parses as a valid, relative URL, so a host is required as well.
    if (!url.isValid() || url.host().isEmpty()) return false;
    return url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
}

QString UpdateText(const SVersionInfo& info, const QString& prefix, const QString& newVersionText,
                   const QString& clickText)
{
    // Escaped once for both the attribute and the visible text; the link check uses the raw
    // address.
    const QString address = info.sDownloadAddress.toHtmlEscaped();
    const QString link = IsWebAddress(info.sDownloadAddress)
                             ? QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + address +
                                   QStringLiteral("</a>")
                             : address;
    // Minor and build are zero-padded: 5, 3 and 42 show as V5.03.00042.
    return QStringLiteral("<center><p><font size=\"5\" color=\"#001f00\"><b>") + newVersionText +
           QStringLiteral("</b><br/>") + prefix.toHtmlEscaped() +
           QString::asprintf(" V%d.%02d.%05d", info.iMajor, info.iMinor, info.iBuild) +
           QStringLiteral("<br/><br/>") + clickText + QStringLiteral("</font><br/><font size=\"5\" color=\"#1f0000\">") +
           link + QStringLiteral("</font><br/></p></center>");
}

bool ForcedNewsDue(quint32 now, quint32 lastShown, int hours)
{
    if (hours == 0) return true;
    // The difference wraps: 10 seconds before lastShown gives 4294967286, far above the 86400 of a
    // 24-hour interval.
    return quint32(now - lastShown) >= quint32(hours) * 3600u;
}

}  // namespace News
