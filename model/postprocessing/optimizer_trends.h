#pragma once
// The optimizer's learned trends: every save of a result appends, for each optimizer that is on, its
// trend (x 100, truncated toward zero) with the save's UTC time stamp to "optimizer.ini" in the per-user
// folder. The learned trend of an optimizer is the time-weighted mean of its newest records: the newest
// weighs 1 and the oldest one read e^-1, whatever their absolute age.
#include <QString>

#include <cstdint>

namespace optimizer_trends {

// The reader uses the newest kMaxRecords records of an optimizer; a recording keeps no more than these.
constexpr int kMaxRecords = 30;

// The store names of the five optimizers, in the dock's order.
extern const char* const kStoreNames[5];

// The learned trend of one optimizer; 0 without records. Damaged values read as 0 and records whose time
// stamp reads as 0 are left out, so the result is always finite.
float ReadLearnedTrend(const QString& path, const char* storeName);

// Appends one record (trend, time) for every optimizer whose on[i] is set; the others get none. Every
// optimizer keeps at most its newest kMaxRecords records afterwards, renumbered from 0.
void RecordTrends(const QString& path, const bool on[5], const float trend[5], uint32_t time);

// Deletes the store; true when no file remains.
bool RemoveStore(const QString& path);

}  // namespace optimizer_trends
