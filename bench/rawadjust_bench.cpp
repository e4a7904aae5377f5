// The RAW adjust window's data as its construction and its updates pay for it. BM_RawAdjustTables builds
// the three descriptor tables, the default set, the group data and the preset lists, as the window does
// once; BM_RawAdjustIsEqual compares two parameter sets that agree everywhere (the worst case: all 123
// values and both switches are read), which every window update runs once per preset of eleven boxes.
// Read both against BM_MemcpyRawAdjustRecord, one copy of the record's 512-byte numeric block.
#include <benchmark/benchmark.h>

#include <cstring>

#include "model/raw_module_content.h"
#include "model/raw_module_data.h"
#include "ui/tools/rawadjust/rawdescriptors.h"
#include "ui/tools/rawadjust/rawgroups.h"

namespace {

void BM_RawAdjustTables(benchmark::State& state)
{
    for (auto _ : state) {
        CRawModuleValueContainer values;
        const SRawModuleData defaults = values.DefaultData();
        CRawModuleGroupData groups(nullptr, &values, &defaults);
        CRawModuleGroupData::BuildGroupPresets(groups);
        benchmark::DoNotOptimize(groups.GetPresets(CRawModuleGroupData::eGRP_AI).size());
        state.PauseTiming();  // the destructor's log line is not construction
        std::fflush(stdout);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawAdjustTables)->Unit(benchmark::kMillisecond);

void BM_RawAdjustIsEqual(benchmark::State& state)
{
    const CRawModuleValueContainer values;
    const SRawModuleData a = values.DefaultData();
    SRawModuleData b = a;
    b.strName = QStringLiteral("other");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&b);
        benchmark::DoNotOptimize(a.IsEqual(b));
    }
}
BENCHMARK(BM_RawAdjustIsEqual)->Unit(benchmark::kNanosecond);

void BM_MemcpyRawAdjustRecord(benchmark::State& state)
{
    const SRawModuleData a;
    SRawModuleData b;
    for (auto _ : state) {
        std::memcpy(static_cast<void*>(&b), static_cast<const void*>(&a), 512);
        benchmark::DoNotOptimize(&b);
    }
}
BENCHMARK(BM_MemcpyRawAdjustRecord)->Unit(benchmark::kNanosecond);

}  // namespace
