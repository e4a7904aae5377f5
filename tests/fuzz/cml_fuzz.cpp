// Fuzz target of the ".cml" layer-file reader: any bytes as a file. A read never yields more than ten
// layers or a float outside 0..1 (NaN included), and the layers it yields save and read back equal.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/colormodule/color_layer.h"

using ColorModule::SColorLayerData;

namespace {

bool InRange(float x) { return x >= 0.0f && x <= 1.0f; }

void Check(const SColorLayerData& d)
{
    const float values[] = {d.m_fSrcHue, d.m_fSrcHueMin, d.m_fSrcHueMax, d.m_fSrcHueReset, d.m_fSrcSat,
                            d.m_fSrcSatMin, d.m_fSrcSatMax, d.m_fSrcSatReset, d.m_fSrcVal, d.m_fSrcValReset,
                            d.m_fSrcSoftness, d.m_fDstHue, d.m_fDstHueReset, d.m_fDstSat, d.m_fDstSatReset,
                            d.m_fDstVal, d.m_fDstValReset, d.m_fDstSatContrast, d.m_fDstValContrast};
    for (float v : values)
        if (!InRange(v)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.cml"));
    const QString again = dir.filePath(QStringLiteral("again.cml"));
    QFile::remove(path);
    QFile::remove(again);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(input), qint64(size));
    }
    std::vector<SColorLayerData> layers(2);
    if (ColorModule::LoadLayerFile(path, layers, nullptr) != ColorModule::ELayerFileResult::eLOADED) {
        if (layers.size() != 2) std::abort();  // a refused file changes nothing
        return 0;
    }
    if (layers.size() > size_t(ColorModule::kMaxLayers)) std::abort();
    for (const SColorLayerData& d : layers) Check(d);
    if (!ColorModule::SaveLayerFile(again, layers, nullptr)) return 0;
    std::vector<SColorLayerData> reread;
    if (ColorModule::LoadLayerFile(again, reread, nullptr) != ColorModule::ELayerFileResult::eLOADED) std::abort();
    if (reread.size() != layers.size()) std::abort();
    for (size_t i = 0; i < layers.size(); ++i)
        if (!reread[i].EqualsParams(layers[i]) || reread[i].m_bActive != layers[i].m_bActive) std::abort();
    return 0;
}
