#include "model/postprocessing/optimizer_trends.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

#include <QFile>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

namespace optimizer_trends {

const char* const kStoreNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

namespace {

QString AmountKey(const char* name) { return QLatin1String(name) + QStringLiteral("/amount"); }
QString RecordKey(const char* name, qint64 n, const char* field)
{
    return QLatin1String(name) + QLatin1Char('/') + QString::number(n) + QLatin1Char('/') + QLatin1String(field);
}

// An int key; 0 when missing or not a number that fits an int.
qint64 IntValue(const QSettings& s, const QString& key)
{
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok ? v : 0;
}

// A time stamp: the key's int value taken as an unsigned 32-bit number; 0 when missing or not a number.
uint32_t TimeValue(const QSettings& s, const QString& key)
{
    bool ok = false;
    const qlonglong v = s.value(key).toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > UINT32_MAX) return 0;
    return uint32_t(v);
}

struct SRecord {
    int trend = 0;  // x 100
    uint32_t time = 0;
};

// The newest kMaxRecords records of one optimizer, newest first.
std::vector<SRecord> NewestRecords(const QSettings& s, const char* name)
{
    const qint64 amount = IntValue(s, AmountKey(name));
    std::vector<SRecord> records;
    for (qint64 j = amount - 1; j >= 0 && j >= amount - kMaxRecords; --j) {
        SRecord r;
        r.trend = int(IntValue(s, RecordKey(name, j, "trend")));
        r.time = TimeValue(s, RecordKey(name, j, "timestamp"));
        records.push_back(r);
    }
    return records;
}

}  // namespace

float ReadLearnedTrend(const QString& path, const char* storeName)
{
    const QSettings s(platform::SettingsReadPath(path), QSettings::IniFormat);
    const std::vector<SRecord> records = NewestRecords(s, storeName);
    // Records with a time stamp of 0 take no part; the reference times are the newest and the oldest of
    // the others. In a file written by the program these are the first and the last record read; taking
    // the extremes keeps every weight within e^-1..1 even when a damaged file has them out of order.
    uint32_t newest = 0, oldest = UINT32_MAX;
    for (const SRecord& r : records) {
        if (r.time == 0) continue;
        newest = std::max(newest, r.time);
        oldest = std::min(oldest, r.time);
    }
    if (newest == 0) return 0.0f;
    const double span = std::max(1.0, double(newest) - double(oldest));
    double sum = 0.0, total = 0.0;
    for (const SRecord& r : records) {
        if (r.time == 0) continue;
        const double w = std::exp(-(double(newest) - double(r.time)) / span);
        sum += double(float(r.trend) * 0.01f) * w;
        total += w;
    }
    return total > 0.0 ? float(sum / total) : 0.0f;
}

void RecordTrends(const QString& path, const bool on[5], const float trend[5], uint32_t time)
{
    platform::WriteSettingsFile(path, [&](QSettings& s) {
        for (int i = 0; i < 5; ++i) {
            const char* name = kStoreNames[i];
            const qint64 amount = IntValue(s, AmountKey(name));
            const int value = int(trend[i] * 100.0f);  // truncated toward zero
            if (on[i] && amount >= 0 && amount < kMaxRecords) {
                s.setValue(AmountKey(name), int(amount + 1));
                s.setValue(RecordKey(name, amount, "trend"), value);
                s.setValue(RecordKey(name, amount, "timestamp"), time);
                continue;
            }
            if (!on[i] && amount <= kMaxRecords) continue;
            // A full, overfull or damaged group: keep the newest records the reader uses (one fewer when a
            // new record follows), renumbered oldest first.
            std::vector<SRecord> kept = NewestRecords(s, name);
            const size_t room = size_t(on[i] ? kMaxRecords - 1 : kMaxRecords);
            if (kept.size() > room) kept.resize(room);
            std::reverse(kept.begin(), kept.end());
            if (on[i]) kept.push_back({value, time});
            s.remove(QLatin1String(name));
            s.setValue(AmountKey(name), int(kept.size()));
            for (size_t n = 0; n < kept.size(); ++n) {
                s.setValue(RecordKey(name, qint64(n), "trend"), kept[n].trend);
                s.setValue(RecordKey(name, qint64(n), "timestamp"), kept[n].time);
            }
        }
    });
}

bool RemoveStore(const QString& path) { return !QFile::exists(path) || QFile::remove(path); }

}  // namespace optimizer_trends
