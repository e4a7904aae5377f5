/*
 * Keeps one process-wide settings record, copied in and out under a mutex so that no thread sees
 * it half written, and maps the value identifiers of SRawModuleData to the places that store them.
 */
#include "model/raw_settings.h"

#include <cstring>
#include <mutex>

#include "model/raw_module_data.h"

namespace raw_settings {
std::mutex mutex;
SRawDevelopmentSettings current;
}  // namespace raw_settings

SRawDevelopmentSettings CurrentRawSettings()
{
    std::lock_guard lock(raw_settings::mutex);
    return raw_settings::current;
}

void SetCurrentRawSettings(const SRawDevelopmentSettings& settings)
{
    std::lock_guard lock(raw_settings::mutex);
    raw_settings::current = settings;
}

// Identifiers and fields are ordered differently: id 75 lies in the run from 71, so its field is
// 79 + (75 - 71) = 83. Ids outside the runs give -1.
int SRawModuleData::FieldOfValue(int id)
{
    // Runs of the field order: field = id + shift over [first, last] of the identifiers.
    struct Run {
        int first, last, field;
    };
    static constexpr Run runs[] = {
        {0, 51, 0},    {62, 62, 52},   {52, 61, 53},   {63, 70, 63},   {97, 104, 71},  {71, 83, 79},
        {84, 87, 93},  {90, 92, 97},   {88, 88, 100},  {89, 89, 101},  {93, 96, 102},  {105, 105, 106},
        {107, 107, 107}, {109, 109, 108}, {110, 110, 109}, {106, 106, 110}, {108, 108, 111}, {111, 122, 112},
    };
    for (const Run& r : runs)
        if (id >= r.first && id <= r.last) return r.field + (id - r.first);
    return -1;
}

// Points into this record, so it is valid only while the record lives; unknown ids give null.
float* SRawModuleData::GetFloatPtr(int id)
{
    const int field = FieldOfValue(id);
    return field >= 0 ? &fValues[field] : nullptr;
}

int32_t* SRawModuleData::GetBoolPtr(int id)
{
    if (id == eDISTORTION_AUTOFIT) return reinterpret_cast<int32_t*>(&fValues[kAutofitField]);
    if (id == ePANORAMA_MODE) return &iPanoramaMode;
    return nullptr;
}
