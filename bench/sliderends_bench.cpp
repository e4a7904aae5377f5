// Every operator of the embedded catalogue with every slider at its end (1, the largest radius, iteration
// count, length or density a control can ask for; texture sliders stay at their defaults), run through the
// run-kernel operation on the processor as the render runs it. BM_OperatorAtSliderEnds/<entry>/<size>: entry
// is the catalogue position (the label names the kernel), size 1 the preview (1920 x 1280) and 0 the
// 24-megapixel image, both at full-size scaling, so the preview stands for a 2.5-megapixel photograph. The
// operators that read textures or networks get what the program ships, loaded once before the first case:
// every slot a texture slider can choose plus the library's fixed slots, read from the program folder's
// texture library with every texture set switched on, and the standard networks of its "ai" folder. Read
// against BM_MemcpyPreview and BM_Memcpy; a kernel without a processor driver or a run that fails is reported as
// an error. The cases are the catalogue's entries, registered once the program has started
// (bench::registerSliderEndCases, from main), when the embedded catalogue can be read.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_assets.h"
#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/control_traits.h"
#include "engine/exec/opencl.h"
#include "gui/base/program.h"

namespace {

struct Entry {
    std::string kernel;
    std::vector<std::vector<QXmlStreamAttributes>> kinds;  // per kind of kKinds, in document order
};

// Control blocks follow the kinds in this order: sliders, positions, lines, curves, colours, the layer
// control, the geometry control.
const QStringList kKinds = {"slider", "position", "line", "spline", "color", "combo", "geometry"};

const std::vector<Entry>& catalogue()
{
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        QFile file(":/operators/PPOperators.xml");
        if (!file.open(QIODevice::ReadOnly))
            return list;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString tag = xml.name().toString();
            if (tag == QLatin1String("operator")) {
                Entry e;
                e.kernel = xml.attributes().value("kernel").toString().toStdString();
                e.kinds.resize(kKinds.size());
                list.push_back(e);
            } else if (kKinds.contains(tag) && !list.empty()) {
                list.back().kinds[kKinds.indexOf(tag)].push_back(xml.attributes());
            }
        }
        return list;
    }();
    return entries;
}

// The shipped textures and networks, loaded once; the texture sets of every add-on group count as declared.
void loadAssets()
{
    static const bool done = [] {
        for (const Entry& e : catalogue())
            for (const QXmlStreamAttributes& a : e.kinds[0]) {
                if (a.value("hastexture") != QLatin1String("1"))
                    continue;
                const int first = std::max(a.value("min").toInt(), 0);
                const int last = std::min(a.value("max").toInt(), MP_TEXTURESLOTS - 1);
                for (int slot = first; slot <= last; ++slot)
                    MP_UI_SetTextureRequired(slot, 1);
            }
        std::vector<SAddonDescription> table(kAddonSlots);
        table[0].accepted = true;
        table[0].textures2d = table[0].texturesCd0 = table[0].texturesCd2 = table[0].texturesNat = true;
        const STextureFolders folders{QStringLiteral("/nonexistent/a/"), QStringLiteral("/nonexistent/u/"),
                                      Program::ProgramFolder() + QStringLiteral("/textures/")};
        WalkTextureLibrary(table.data(), [&](const STextureRow& row) {
            LoadTextureFile(folders, row.file, row.slot, row.width, row.height, 6, row.thumbnailMode, row.eightBit);
        });
        bench_assets::LoadStandardNetworks(Program::ProgramFolder() + QStringLiteral("/ai/"));
        return true;
    }();
    (void)done;
}

// The record of entry e: every control at its default, every slider without textures at 1, curves at the
// diagonal, the layer control plain at full opacity; the header as the model prepares it.
void fill(const Entry& e, MP_Params& p)
{
    p = MP_Params{};
    p.loopstep = MP_UI_GetLoopstep();
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    int block = 0;
    for (int k = 0; k < kKinds.size(); ++k)
        for (const QXmlStreamAttributes& a : e.kinds[k]) {
            if (block >= MP_MAX_PARAMETER)
                return;
            float* b = p.p[block++];
            const QString& kind = kKinds[k];
            if (kind == "slider") {
                b[0] = a.value("hastexture") == QLatin1String("1") ? a.value("default").toFloat() : 1.0f;
            } else if (kind == "position") {
                b[0] = a.value("x").toFloat(), b[1] = a.value("y").toFloat();
            } else if (kind == "line") {
                b[0] = a.value("x1").toFloat(), b[1] = a.value("y1").toFloat();
                b[2] = a.value("x2").toFloat(), b[3] = a.value("y2").toFloat();
            } else if (kind == "color") {
                b[2] = a.value("r").toFloat(), b[3] = a.value("g").toFloat(), b[4] = a.value("b").toFloat();
            } else if (kind == "spline") {
                for (int i = 0; i < 6; ++i)
                    b[2 * i] = b[2 * i + 1] = 0.2f * static_cast<float>(i);
            } else if (kind == "combo") {
                b[0] = 0.0f, b[1] = 100.0f;
            }
        }
}

void BM_OperatorAtSliderEnds(benchmark::State& state)
{
    const auto& entries = catalogue();
    const size_t index = static_cast<size_t>(state.range(0));
    if (index >= entries.size()) {
        state.SkipWithError("past the catalogue's end");
        return;
    }
    const Entry& e = entries[index];
    state.SetLabel(e.kernel);
    if (!MP_FindKernelDriver(e.kernel.c_str())) {
        state.SkipWithError("no processor driver");
        return;
    }
    loadAssets();
    const bench::Image16& img = state.range(1) == 0 ? bench::fullImage() : bench::previewImage();
    if (MP_isMaskKernel(e.kernel.c_str()))
        MP_UI_PrepareMaskBuffers(img.width, img.height, 1);
    std::vector<uint16_t> src = img.pixels, dst(img.pixels.size());
    auto params = std::make_unique<MP_Params>();
    OpenCLManager* manager = OpenCLManager::instance();
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill(e, *params);
        state.ResumeTiming();
        result = manager->executeKernel(e.kernel.c_str(), img.width, img.height, src.data(), dst.data(), 6, 6,
                                        params.get(), -1, 0.0f, 1.0f, true, true);
        benchmark::ClobberMemory();
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    if (result != 0)
        state.SkipWithError("the operator failed");
    bench::setMegapixels(state, img.width, img.height);
}
}  // namespace

void bench::registerSliderEndCases()
{
    // One case per entry the catalogue has (at least the first, whose error then says the catalogue is empty).
    const int last = std::max(0, static_cast<int>(catalogue().size()) - 1);
    benchmark::RegisterBenchmark("BM_OperatorAtSliderEnds", BM_OperatorAtSliderEnds)
        ->ArgsProduct({benchmark::CreateDenseRange(0, last, 1), {1, 0}})
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}
