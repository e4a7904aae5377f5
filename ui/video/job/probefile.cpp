/*
 * Turns report text into a flat list of group, key and value, and answers lookups by scanning that
 * list. Load hands the file's bytes to Parse, which replaces whatever was held before. Int and
 * Float go through Value, which filters the text that RawValue finds.
 */
#include "ui/video/job/probefile.h"

#include <QFile>

bool CProbeFile::Load(const QString& path)
{
    m_Entries.clear();
    QFile file(path);
    // Reports are a few kilobytes; a file far larger than any report is not one of ours.
    constexpr qint64 kLimit = 64LL * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLimit) return false;
    Parse(file.readAll());
    return true;
}

void CProbeFile::Parse(const QByteArray& text)
{
    m_Entries.clear();
    QString group;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) continue;
        // Closing lines match here too: "[/STREAM]" makes the current group "/stream", so keys
        // after it no longer land in "stream". Entries before the first bracket line get the empty
        // group name.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Drops lines without "=" and lines with an empty key. Only the first "=" splits, so
        // "a=b=c" gives key "a" and value "b=c".
        if (eq <= 0) continue;
        QString value = line.mid(eq + 1).trimmed();
        value.replace(QStringLiteral("\\:"), QStringLiteral(":"));
        m_Entries.push_back({group, line.left(eq).trimmed().toLower(), value});
    }
}

std::optional<QString> CProbeFile::RawValue(const QString& group, const QString& key) const
{
    const QString g = group.toLower();
    const QString k = key.toLower();
    for (const SEntry& entry : m_Entries) {
        if (entry.group == g && entry.key == k) return entry.value;
    }
    return std::nullopt;
}

std::optional<QString> CProbeFile::Value(const QString& group, const QString& key) const
{
    std::optional<QString> value = RawValue(group, key);
    if (!value || value->isEmpty() || *value == QStringLiteral("N/A")) return std::nullopt;
    return value;
}

std::optional<int> CProbeFile::Int(const QString& group, const QString& key) const
{
    const std::optional<QString> value = Value(group, key);
    if (!value) return std::nullopt;
    return value->toInt();
}

std::optional<float> CProbeFile::Float(const QString& group, const QString& key) const
{
    const std::optional<QString> value = Value(group, key);
    if (!value) return std::nullopt;
    return value->toFloat();
}
