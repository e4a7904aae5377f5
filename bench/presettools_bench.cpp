// Preset tools. BM_PresetGalleryImage writes one gallery image (the image writer's JPEG) of the
// 24-megapixel image (argument 0) and of the preview (argument 1), read against BM_PresetGalleryMemcpy of
// the same bytes. BM_PresetBrowserRun is a whole preset-browser run over the shipped system presets on the
// preview image: each preset rendered, its picture cut to 8 bits and handed over, the browser itself left
// out (it answers at once).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings.h"
#include "engine/exec/opencl.h"
#include "gui/base/program.h"
#include "model/loading/image_writer.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "ui/presets/presetbrowser.h"
#include "ui/presets/presetrun.h"

namespace {

// Argument 0 picks the full image and any other value the preview. The gallery benchmark and its
// memcpy both go through here with arguments 0 and 1, so rows with the same argument cover the
// same pixels.
const bench::Image16& ImageOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
}

void BM_PresetGalleryImage(benchmark::State& state)
{
    const bench::Image16& img = ImageOf(state);
    // Every iteration writes to the same path in here; the folder and its content are deleted when
    // the function returns.
    QTemporaryDir folder;
    SImageWriteRequest request;
    request.path = folder.filePath(QStringLiteral("001_Vintage Warm.jpg"));
    request.pixels = img.pixels.data();
    request.width = img.width;
    request.height = img.height;
    request.quality = 100;
    // The level found here is put back after the loop, so benchmarks that run later in the same
    // process keep it.
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    for (auto _ : state)
        if (!SaveImageFile(request, SFileFormatOptions())) state.SkipWithError("the image was not written");
    MP_UI_SetVerbose(verbose);
    bench::setMegapixels(state, img.width, img.height);
}
// Wall-clock time also counts waiting for the disk and work done on other threads, which the main
// thread's CPU time would miss.
BENCHMARK(BM_PresetGalleryImage)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PresetGalleryMemcpy(benchmark::State& state) { bench::memcpyOf(state, ImageOf(state)); }
BENCHMARK(BM_PresetGalleryMemcpy)->Arg(0)->Arg(1)->UseRealTime();

// The dock and main window of a browser run: the shipped presets, rendered on the preview image.
class BenchRunHost : public IPresetRunHost {
public:
    // Reads the presets before any timing starts. A folder that is missing or has no match leaves
    // the host empty, which the benchmark checks through EntryCount().
    explicit BenchRunHost(const QString& folder)
    {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("quorrelpp_v3_*.ini")}, QDir::Files, QDir::Name)) {
            auto preset = std::make_unique<CPostProcessing>();
            // The path has to be set first, because Load() takes no argument.
            preset->SetFilePath(dir.filePath(name));
            preset->Load();
            m_Presets.push_back(std::move(preset));
        }
        // One flag per preset, all off: an index from 0 to EntryCount() - 1 fits both vectors, and
        // the accessors do not check it.
        m_Highlighted.assign(m_Presets.size(), false);
    }
    int EntryCount() const override { return int(m_Presets.size()); }
    bool EntryShown(int) const override { return true; }
    QString EntryTitle(int index) const override { return m_Presets[size_t(index)]->GetTitle(); }
    bool EntryHighlighted(int index) const override { return m_Highlighted[size_t(index)]; }
    void SetEntryHighlighted(int index, bool on) override { m_Highlighted[size_t(index)] = on; }
    // Refills the work buffer from the untouched preview pixels before each render, so one
    // preset's result never feeds the next. The result stays in that shared buffer, where
    // CurrentImage() picks it up.
    void ApplyEntry(int index) override
    {
        const bench::Image16& img = bench::previewImage();
        PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
        m_Presets[size_t(index)]->Process(img.width, img.height, false);
    }
    void EnsureSelectedVisible() override {}
    void WaitForPreviews() override {}
    void UpdatePresetPreviews() override {}
    bool DockVisible() const override { return false; }
    QString CheckedFilterKey() const override { return QString(); }
    QWidget* DialogParent() override { return nullptr; }
    bool HasImage() const override { return true; }
    void ReportNoImage() override {}
    const uint16_t* CurrentImage(int& width, int& height) const override
    {
        return GetWorkBuffer(false, &width, &height);
    }
    // Hands out the same work buffer as CurrentImage(), so after ApplyEntry() this is the rendered
    // picture too.
    const uint16_t* MasterImage(int& width, int& height) const override { return CurrentImage(width, height); }
    bool SaveImage(const QString&, const uint16_t*, int, int) override { return false; }
    bool PreviewMode() const override { return true; }
    void TogglePreviewMode() override {}
    void SaveViewState() override {}
    void RestoreViewState() override {}
    bool SafetyQuestionsOn() const override { return false; }
    void CountUsage(const QString&) override {}
    QString LastDialogPath() const override { return QString(); }
    QString ChooseFolder(const QString&, const QString&) override { return QString(); }
    void MasterCamera(QString& model, int& iso) const override { model.clear(), iso = 0; }
    QString HomePage() const override { return QString(); }
    void OpenPage(const QUrl&) override {}
    // Marks the picture's pointer as used, so that the compiler cannot drop the work of producing
    // it.
    void SetVariantImage(const uint8_t* rgb, int, int, int) override { benchmark::DoNotOptimize(rgb); }
    int RunBrowser(int, const QStringList&, int) override { return -1; }

private:
    std::vector<std::unique_ptr<CPostProcessing>> m_Presets;
    std::vector<bool> m_Highlighted;
};

void BM_PresetBrowserRun(benchmark::State& state)
{
    BenchRunHost host(Program::ProgramFolder() + QStringLiteral("/settings/"));
    // Leaves before the verbosity is changed or anything is rendered, so there is nothing to undo
    // on this path.
    if (host.EntryCount() == 0) {
        state.SkipWithError("no shipped presets beside the benchmark program");
        return;
    }
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    for (auto _ : state) benchmark::DoNotOptimize(preset_browser::Run(host));
    MP_UI_SetVerbose(verbose);
    state.counters["presets"] = host.EntryCount();
    const bench::Image16& img = bench::previewImage();
    // One run renders every preset, so the height is multiplied by their number: a 1500 x 1000
    // preview with 20 presets would count as 1500 x 20000, or 30 megapixels.
    bench::setMegapixels(state, img.width, img.height * host.EntryCount());
    // The last ApplyEntry() leaves its work buffer allocated; it is released here, outside the
    // timed loop, and pointers from CurrentImage() must not be used afterwards.
    FreeWorkBuffers();
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_PresetBrowserRun)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
