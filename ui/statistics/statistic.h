#pragma once
// Usage counters: 104 named counts kept in "statistic.ini" in the per-user folder and rewritten at every
// change, so the file always holds the current counts. Three counters keep a maximum, the others a sum.
// Counted from the GUI thread and from the batch run's thread: one lock guards every change and its
// write. The file is read at the start (and again only after someone else wrote it); a count writes the
// text of the whole file from memory beside it and renames it into place, so the file never holds half a
// state.
#include <QByteArray>
#include <QMutex>
#include <QString>

#include <array>
#include <cstdint>

#include "platform/savefile.h"

class HDRStatistic {
public:
    static constexpr int kCounters = 104;

    // Stores the folder (ending in a separator), then reads the file and writes it back at once.
    explicit HDRStatistic(const QString& userDataFolder);
    virtual ~HDRStatistic() = default;

    // Reads the counters the file holds; a value that is no integer reads as 0, a missing key keeps the
    // counter. A damaged file is rewritten whole by the next save.
    void load();
    // Writes the six header keys and every counter; other keys the file held when it was read stay.
    void save();
    // A maximum takes the amount only when it is larger (and writes nothing otherwise); a sum adds it,
    // staying within 32 bits. An unknown key changes nothing but the file is written all the same.
    void addValue(const QString& key, qint64 amount);
    // The counter's value; 0 for a key that names none.
    qint64 value(const QString& key) const;

    // The report the statistics window shows: 40 of the counters as HTML, read under the lock. Kept in
    // the object until the next call.
    QString getStatisticReport();

    // The counter keys in file order.
    static const std::array<const char*, kCounters>& Keys();
    const QString& filePath() const { return m_strFile; }

private:
    void saveLocked();
    void keepForeignLines();
    static int IndexOf(const QString& key);

    QString m_strStatisticFolder;
    QString m_strStatisticReport;
    QString m_strFile;
    mutable QMutex m_Lock;
    std::array<int32_t, kCounters> m_Counters{};
    // The lines of the file that are not ours, byte for byte: other keys of the general section and
    // every other section. Empty after a file that could not be parsed, which is then replaced whole.
    QByteArray m_KeptGeneral;
    QByteArray m_KeptSections;
    // The file as our last write left it: another version means someone else wrote it since.
    platform::SFileVersion m_Written;
    QByteArray m_Text;  // the text of the last write, its buffer reused
};
