// The RAW adjust window's data as its construction and its updates pay for it. BM_RawAdjustTables builds
// the three descriptor tables, the default set, the group data and the preset lists, as the window does
// once; BM_RawAdjustIsEqual compares two parameter sets that agree everywhere (the worst case: all 123
// values and both switches are read), which every window update runs once per preset of eleven boxes.
// Read both against BM_MemcpyRawAdjustRecord, one copy of the record's 512-byte numeric block.
// BM_RawAdjustValueChange runs one value change as the window's update does: the slider's report, the
// store into the current set, the panel's refresh with the eleven preset boxes synchronising and the group
// marks (standard output, where the panel logs, goes to /dev/null meanwhile).
#include <benchmark/benchmark.h>

#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "model/raw_module_content.h"
#include "model/raw_module_data.h"
#include "ui/tools/rawadjust/rawcontrols.h"
#include "ui/tools/rawadjust/rawdescriptors.h"
#include "ui/tools/rawadjust/rawgroups.h"

namespace {

// The window's part in an update: sets and group data, and a refresh on bit 2.
class PanelHost : public QWidget, public IRawModuleControlsOwner {
public:
    PanelHost() : values(this), defaults(values.DefaultData()), current(defaults), groups(this, &values, &defaults)
    {
        panel = new CRawModuleControls(this, this);
        (new QVBoxLayout(this))->addWidget(panel);
        QObject::connect(panel, &CRawModuleControls::SigUpdate, this, [this](quint32 flags) {
            if ((flags & 4) != 0) panel->RefreshFromData(true);
        });
    }
    const SRawModuleData& CurrentData() const override { return current; }
    const SRawModuleData& DefaultData() const override { return defaults; }
    QString CameraText() const override { return QStringLiteral("Bench"); }
    bool IsVideoLoaded() const override { return false; }
    QSize SeriesSize() const override { return {6000, 4000}; }
    SRawModuleData& CurrentDataRef() override { return current; }
    CRawModuleGroupData& GroupData() override { return groups; }

    CRawModuleValueContainer values;
    SRawModuleData defaults, current;
    CRawModuleGroupData groups;
    CRawModuleControls* panel;
};

void BM_RawAdjustValueChange(benchmark::State& state)
{
    std::fflush(stdout);
    const int saved = dup(1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    {
        PanelHost host;
        host.panel->ResetControls();
        host.show();
        host.panel->OnGroupSelected(-1);
        auto* contrast = dynamic_cast<CRawModuleSlider*>(host.panel->FindControlById(28));
        int value = 10;
        for (auto _ : state) {
            value = value == 10 ? 20 : 10;
            contrast->SetValue(value, false);
        }
        benchmark::DoNotOptimize(host.current.GetValue(SRawModuleData::eEXPOSE_CONTRAST));
    }
    std::fflush(stdout);
    dup2(saved, 1);
    close(quiet);
    close(saved);
    CRawModuleContentManagement::Instance().ClearAll();
}
BENCHMARK(BM_RawAdjustValueChange)->Unit(benchmark::kMillisecond);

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
