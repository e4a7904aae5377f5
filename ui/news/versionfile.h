#pragma once
// The product-information file the server publishes and the texts shown from it. The file is an ini text
// without groups that may serve several products: every key starts with one product's entry prefix, and
// the per-language keys end in a language suffix. Everything here is plain text work (no widgets), so the
// reader can be fuzzed on its own.
#include <QString>
#include <QtGlobal>

namespace News {

// The largest version file taken from the server and read back from the per-user folder; a stored file
// also carries the one line end written after the bytes.
constexpr qint64 kVersionFileLimit = 64 * 1024;

// What the version file says about one product; every absent key keeps its default here.
struct SVersionInfo {
    int iMajor = 0;
    int iMinor = 0;
    int iBuild = 0;
    QString sDownloadAddress;
    QString sNewsText;
    QString sForcedNewsText;
    int iForcedNewsHours = 24;
    QString sVideoManualLink;
    QString sNewsletterLink;
};

// Display name, one blank, edition name, with every "#" removed ("Name #2" contributes "Name 2").
QString EntryPrefix(const QString& productName, const QString& editionName);
// "_de_DE" and "_fr_FR" for those locales, "_en_GB" for every other.
QString LanguageSuffix(const QString& localeName);

// Reads this product's keys from the file at path. A missing, unreadable, damaged or oversized file reads
// as a file without entries; a value of the wrong type reads as the key's default.
SVersionInfo ReadVersionFile(const QString& path, const QString& prefix, const QString& languageSuffix);

// major x 100000000 + minor x 100000 + build, in 64 bits so that no number in the file can overflow it.
qint64 PackedVersion(int major, int minor, int build);
qint64 PackedVersion(const SVersionInfo& info);

// True for an absolute http or https address with a host: the only addresses shown as links or opened.
bool IsWebAddress(const QString& text);

// The update box's text. newVersionText and clickText are our own translated texts and may carry mark-up;
// the prefix and the download address come from outside and are escaped, and the address is a link only
// when it is a web address.
QString UpdateText(const SVersionInfo& info, const QString& prefix, const QString& newVersionText,
                   const QString& clickText);

// Whether the forced news is due: always for an interval of 0 hours, otherwise when at least the interval
// has passed since lastShown. Seconds since 1970 in unsigned 32-bit arithmetic, so a clock set back before
// lastShown makes it due and a negative interval never does.
bool ForcedNewsDue(quint32 now, quint32 lastShown, int hours);

}  // namespace News
