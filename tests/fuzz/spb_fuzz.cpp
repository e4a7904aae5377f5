// Fuzz target of the ".spb" brush settings reader: any bytes as a file. A read either changes nothing or
// leaves every fraction a finite number in 0..1 and the pick mode in 1..3, and what it read writes and
// reads back equal.
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/painter/paint_data.h"
#include "ui/painters/sepa_brushfiles.h"

namespace {

bool Valid(const SSePa_PaintSettings& s)
{
    for (float v : {s.m_fBrushSizeRel, s.m_fOpacityRel, s.m_fEdgeDetectRel, s.m_fSoftnessRel, s.m_fToleranceRel})
        if (!std::isfinite(v) || v < 0.0f || v > 1.0f) return false;
    return s.m_iPickMode >= 1 && s.m_iPickMode <= 3;
}

bool Same(const SSePa_PaintSettings& a, const SSePa_PaintSettings& b)
{
    return a.m_bRayCastEnabled == b.m_bRayCastEnabled && a.m_iPickMode == b.m_iPickMode &&
           a.m_fBrushSizeRel == b.m_fBrushSizeRel && a.m_fOpacityRel == b.m_fOpacityRel &&
           a.m_fEdgeDetectRel == b.m_fEdgeDetectRel && a.m_fSoftnessRel == b.m_fSoftnessRel &&
           a.m_fToleranceRel == b.m_fToleranceRel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.spb"));
    const QString again = dir.filePath(QStringLiteral("again.spb"));
    QFile::remove(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(input), qint64(size));
    }
    const SSePa_PaintSettings before;
    SSePa_PaintSettings brush = before;
    const sepa_brushfiles::EResult result = sepa_brushfiles::ReadFile(path, brush);
    if (result != sepa_brushfiles::eLOADED) {
        if (!Same(brush, before)) std::abort();
        return 0;
    }
    if (!Valid(brush)) std::abort();
    if (!sepa_brushfiles::WriteFile(again, &brush)) std::abort();
    SSePa_PaintSettings back;
    if (sepa_brushfiles::ReadFile(again, back) != sepa_brushfiles::eLOADED || !Same(back, brush)) std::abort();
    return 0;
}
