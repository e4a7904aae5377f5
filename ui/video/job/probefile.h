#pragma once
// Reader of the tools' ini reports. A "[name]" line opens a group (closing lines such as "[/STREAM]" open
// groups of their own, which nobody asks for); a "key=value" line belongs to the group opened last.
// Group and key names are compared without regard to case, and a value that is empty or "N/A" counts as
// missing. Values are kept whole (no splitting at commas), and the ini writer's "\:" escapes are undone.
#include <QString>
#include <optional>
#include <vector>

class CProbeFile {
public:
    // False when the file cannot be read; the reader is then empty.
    bool Load(const QString& path);
    void Parse(const QByteArray& text);

    // The first value of the key in a group of that name; nullopt when absent, empty or "N/A".
    std::optional<QString> Value(const QString& group, const QString& key) const;
    // The raw text, "N/A" included; nullopt only when absent.
    std::optional<QString> RawValue(const QString& group, const QString& key) const;
    // Decimal integer or float; a text that is not a number reads as 0; nullopt when missing.
    std::optional<int> Int(const QString& group, const QString& key) const;
    std::optional<float> Float(const QString& group, const QString& key) const;

private:
    struct SEntry {
        QString group;  // lower case
        QString key;    // lower case
        QString value;
    };
    std::vector<SEntry> m_Entries;
};
