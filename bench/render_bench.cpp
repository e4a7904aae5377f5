// The render routine and preset files. BM_Render10 prepares the working buffer from the image and renders a
// stack of ten operators (catalogue defaults with the first slider moved) on the 24-megapixel image
// (argument 0) and the preview (argument 1), read against BM_Memcpy and BM_MemcpyPreview; the first
// iteration grows the working buffers, later ones reuse them. BM_PresetSave20 and BM_PresetLoad20 write
// and read a 20-operator preset file, read against BM_MemcpyPresetBytes of the file's bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"

namespace {

const char* const kStack[] = {"MP_calcPixelExposureValue",   "MP_calcPixelBasicTools",
                              "MP_calcPixelColorIntensity",  "MP_calcPixelmanualbwpoint",
                              "MP_calcPixelVignette",        "MP_calcPixelGradationLagrange",
                              "MP_calcPixelColorTemperature", "MP_calcPixelLightShadow",
                              "MP_calcPixelChromaticAberration", "MP_calcPixelSepia"};

// An operator record from its catalogue entry: one slot per control in the order sliders, positions, lines,
// curves, colours, layer control, geometry, each at its default; the first slider moved by 0.15 so the
// operator is not neutral.
SPPOperator FromCatalogue(const QString& kernel)
{
    static const QStringList kinds = {"slider", "position", "line", "spline", "color", "combo", "geometry"};
    static const int types[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};
    std::map<int, std::vector<QXmlStreamAttributes>> byKind;
    QFile file(":/operators/PPOperators.xml");
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    bool inside = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("operator")) {
            if (inside) break;
            inside = xml.attributes().value("kernel") == kernel;
        } else if (inside && kinds.contains(xml.name().toString())) {
            byKind[int(kinds.indexOf(xml.name().toString()))].push_back(xml.attributes());
        }
    }
    SPPOperator op;
    op.Kernel = kernel;
    op.id = OperatorId(kernel);
    op.bActive = true;
    for (const auto& [kind, list] : byKind) {
        for (const QXmlStreamAttributes& a : list) {
            SPPParameter slot;
            slot.eType = types[kind];
            float* v = slot.pfValues;
            switch (slot.eType) {
            case eSLIDER: v[0] = a.value("default").toFloat(); break;
            case ePOS: v[0] = a.value("x").toFloat(), v[1] = a.value("y").toFloat(); break;
            case eLINE:
                v[0] = a.value("x1").toFloat(), v[1] = a.value("y1").toFloat();
                v[2] = a.value("x2").toFloat(), v[3] = a.value("y2").toFloat();
                break;
            case eSPLINE:
                for (int k = 0; k < 6; ++k) v[2 * k] = v[2 * k + 1] = 0.2f * float(k);
                break;
            case eCOLOR: v[2] = a.value("r").toFloat(), v[3] = a.value("g").toFloat(), v[4] = a.value("b").toFloat(); break;
            case eCOMBO: v[1] = 100.0f; break;
            default: break;
            }
            op.Parameters.push_back(slot);
        }
    }
    if (!op.Parameters.empty() && op.Parameters[0].eType == eSLIDER)
        op.Parameters[0].pfValues[0] = std::min(1.0f, op.Parameters[0].pfValues[0] + 0.15f);
    return op;
}

CPostProcessing& TenOperators()
{
    static CPostProcessing stack;
    if (stack.m_Operators.isEmpty())
        for (const char* kernel : kStack) stack.m_Operators.append(FromCatalogue(kernel));
    return stack;
}

void BM_Render10(benchmark::State& state)
{
    const bench::Image16& img = state.range(0) == 0 ? bench::fullImage() : bench::previewImage();
    MP_UI_SetVerbose(0);
    CPostProcessing& stack = TenOperators();
    for (auto _ : state) {
        PrepareWorkBuffer(img.pixels.data(), img.width, img.height, img.width, img.height, false);
        stack.Process(img.width, img.height, false);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
    FreeWorkBuffers();
    // The render made the OpenCL manager; it goes while Qt is still up, not among the exit handlers.
    OpenCLManager::deleteInstance();
}
BENCHMARK(BM_Render10)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A preset of the ten operators twice, written into a temporary folder that goes with the fixture (a static
// one would be removed among the exit handlers, after Qt's own statics).
struct PresetFixture {
    QTemporaryDir dir;
    CPostProcessing stack;
    QString path;
    PresetFixture()
    {
        stack.m_Operators = TenOperators().m_Operators + TenOperators().m_Operators;
        path = dir.filePath("preset.ini");
        stack.SetFilePath(path);
        stack.Save(false);
    }
};

void BM_PresetSave20(benchmark::State& state)
{
    PresetFixture preset;
    for (auto _ : state) benchmark::DoNotOptimize(preset.stack.Save(false));
}
BENCHMARK(BM_PresetSave20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PresetLoad20(benchmark::State& state)
{
    PresetFixture preset;
    CPostProcessing read;
    read.SetFilePath(preset.path);
    for (auto _ : state) benchmark::DoNotOptimize(read.Load());
}
BENCHMARK(BM_PresetLoad20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyPresetBytes(benchmark::State& state)
{
    PresetFixture preset;
    QFile file(preset.path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<char> dst(size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(dst.data(), bytes.constData(), dst.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_MemcpyPresetBytes)->UseRealTime();

}  // namespace
