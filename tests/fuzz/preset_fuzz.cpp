// Fuzz target of the preset reader: any bytes as a preset file, read with a catalogue check in place and
// then appended to the stack read from it.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "model/postprocessing/postprocessing.h"

// The stack attaches series only for renders; the reader never does.
CExposureSeries* g_pCurrentExposureSeries = nullptr;
// The stack's LUT stage holds nothing while presets are read; its engine side is not linked here.
CLUTStage::~CLUTStage() = default;

namespace {

bool KnowsShortKernels(QString& kernel)
{
    if (kernel.size() > 24) return false;
    kernel = kernel.toLower();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath("fuzz.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(input), qint64(size));
    }
    SetPresetKernelCheck((size & 1) != 0 ? KnowsShortKernels : nullptr);
    CPostProcessing stack;
    stack.SetFilePath(path);
    stack.Load();
    stack.AppendFromFile(path);
    for (int i = 0; i < stack.m_Operators.size(); ++i) stack.GetLayerState(i);
    return 0;
}
