/*
 * Makes a file name from free text in three steps: replace unsuitable characters, trim both ends,
 * shorten by UTF-8 size.
 */
#include "ui/presets/presettexts.h"

namespace preset_texts {

QString SafeFileName(const QString& text)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        const bool bad = c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
                         reserved.contains(c);
        name.append(bad ? QChar(u'_') : c);
    }
    qsizetype first = 0;
    while (first < name.size() && (name[first] == u'.' || name[first].isSpace())) ++first;
    // Text of dots alone moves first to the end, so nothing is left and "_" results.
    qsizetype end = name.size();
    while (end > first && (name[end - 1] == u'.' || name[end - 1].isSpace())) --end;
    name = name.mid(first, end - first);
    // Cut whole characters (a surrogate pair stays together) until the UTF-8 form fits.
    while (name.toUtf8().size() > kMaxFileNameBytes) {
        // A character outside the 16-bit range takes two units; stepping back from the low one
        // removes both.
        qsizetype cut = name.size() - 1;
        if (cut > 0 && name[cut].isLowSurrogate()) --cut;
        name.truncate(cut);
    }
    return name.isEmpty() ? QStringLiteral("_") : name;
}

}  // namespace preset_texts
