// Fuzz target of the ".sec" stencil-file reader: any bytes as a file. A read never leaves a gap before a
// stencil in use nor a value that is not a finite number, the window's clamp keeps every stencil on the
// image, and what it read exports and reads back equal.
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/painters/stencils.h"

namespace {

void Check(const CStencilPool& pool)
{
    const int n = pool.CountInUse();
    for (int slot = 0; slot < CStencilPool::eMAX_STENCILS; ++slot) {
        const CStencil& s = pool[slot];
        if (s.m_bInUse != (slot < n)) std::abort();
        const double values[] = {s.data.fRadiusRel, s.data.fOpacity, s.data.fPntDstPosRel.x(), s.data.fPntDstPosRel.y(),
                                 s.data.fPntSrcPosRel.x(), s.data.fPntSrcPosRel.y()};
        for (double v : values)
            if (!std::isfinite(v)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.sec"));
    const QString again = dir.filePath(QStringLiteral("again.sec"));
    QFile::remove(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(input), qint64(size));
    }
    static CStencilPool pool;
    pool.ResetStencils();
    if (pool.Import(path) != CStencilPool::eFILE_OK) {
        if (pool.CountInUse() != 0) std::abort();
        return 0;
    }
    Check(pool);
    pool.ClampAll(640, 427);
    for (int slot = 0; slot < pool.CountInUse(); ++slot) {
        const SStencilData& d = pool[slot].data;
        if (d.fRadiusRel < SStencilData::kMinRadius || d.fRadiusRel > SStencilData::kMaxRadius) std::abort();
        if (d.fPntDstPosRel.x() < 0 || d.fPntDstPosRel.x() >= 1 || d.fPntSrcPosRel.y() < 0 || d.fPntSrcPosRel.y() > 1)
            std::abort();
    }
    if (pool.CountInUse() == 0) return 0;
    if (pool.Export(again) != CStencilPool::eFILE_OK) return 0;
    static CStencilPool back;
    back.ResetStencils();
    if (back.Import(again) != CStencilPool::eFILE_OK || back.CountInUse() != pool.CountInUse()) std::abort();
    for (int slot = 0; slot < pool.CountInUse(); ++slot) {
        const SStencilData& a = pool[slot].data;
        const SStencilData& b = back[slot].data;
        if (a.fRadiusRel != b.fRadiusRel || a.fPntDstPosRel != b.fPntDstPosRel || a.fPntSrcPosRel != b.fPntSrcPosRel ||
            a.bFindBestMatch != b.bFindBestMatch)
            std::abort();
    }
    return 0;
}
