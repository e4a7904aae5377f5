#pragma once
// Shared pieces of the painter model's tests: the side-file switches and routines for one test, buffers
// filled with distinct values, and a capture of the trace lines.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QString>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <variant>
#include <string>
#include <vector>

#include "gui/base/data_buffers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "model/loading/image_reading.h"
#include "model/painter/painter_buffers.h"
#include "model/painter/painter_host.h"
#include "model/side_files.h"
#include "tests/qt_print.h"

namespace painter_test {

// Compression, the parallel split and the worker count for one test; the buffer file routines installed.
struct SideFileSetup {
    int compression = MP_UI_GetProjectCompression();
    int threads = MP_UI_GetThreadCount();
    SideFileSetup(int compressed, bool multithreaded, int workers)
    {
        Helper::SetDataBufferFileRoutines(&WriteSideFile, &ReadSideFile);
        Set(compressed, multithreaded, workers);
    }
    static void Set(int compressed, bool multithreaded, int workers)
    {
        MP_UI_SetProjectCompression(compressed);
        MP_UI_SetThreadCountForTests(workers);
        SetMultithreadCompressionQuery(multithreaded ? +[] { return true; } : +[] { return false; });
    }
    ~SideFileSetup()
    {
        Helper::SetDataBufferFileRoutines(nullptr, nullptr);
        SetMultithreadCompressionQuery(nullptr);
        MP_UI_SetProjectCompression(compression);
        MP_UI_SetThreadCountForTests(threads);
    }
};

// Sample i of the buffer holds (i * step + offset) mod 65536: every pixel of a small buffer differs.
template <class B>
void FillDistinct(B& buffer, unsigned step = 1, unsigned offset = 0)
{
    unsigned short* data = buffer.GetData();
    for (std::uint64_t i = 0; i < buffer.SampleCount(); ++i) data[i] = static_cast<unsigned short>(i * step + offset);
}

// Value of pixel (x, y), channel c of a buffer.
template <class B>
unsigned short At(B& buffer, int x, int y, int c = 0)
{
    return buffer.GetData()[(std::size_t(y) * std::size_t(buffer.GetSize().width()) + std::size_t(x)) * B::kChannels +
                            std::size_t(c)];
}

// The main window's side of the painter for one test: a current and a series image of one size, an
// open dialog that answers with a fixed name, the real grey loader, and a record of gradient calls.
// Installed for its lifetime.
class FakeHost : public IPainterHost {
public:
    explicit FakeHost(int width = 0, int height = 0) { SetImage(width, height); SetPainterHost(this); }
    ~FakeHost() override { SetPainterHost(nullptr); }
    void SetImage(int width, int height)
    {
        m_iWidth = width;
        m_iHeight = height;
        current.assign(size_t(width) * size_t(height) * 3, 20000);
        series = current;
    }
    uint16_t* currentImageBuffer(int* width, int* height) override
    {
        *width = m_iWidth;
        *height = m_iHeight;
        return current.empty() ? nullptr : current.data();
    }
    uint16_t* seriesImageBuffer(int* width, int* height) override
    {
        *width = m_iWidth;
        *height = m_iHeight;
        return series.empty() ? nullptr : series.data();
    }
    QString getOpenImageFileNameInFolder(const QString&, bool) override { return openName; }
    void setLastDialogValue(const QString& path, const QString& key, bool folderOnly) override
    {
        dialogValues.push_back({key, folderOnly ? QFileInfo(path).absolutePath() : path});
    }
    int loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer) override
    {
        const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
        return LoadImageToGreyBuffer(path, width, height, buffer, values);
    }
    int loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth, int* fileHeight,
                          bool) override
    {
        const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
        return LoadImageToBuffer(path, width, height, buffer, values, fileWidth, fileHeight, false);
    }
    int saveComposingImage(const QString&, const uint16_t*, int width, int height) override
    {
        savedComposingSizes.push_back(QSize(width, height));
        return 0;
    }
    void addGradientToMask(int index, unsigned short*, int, int, int mode) override
    {
        gradients.push_back({index, mode});
    }

    std::vector<uint16_t> current, series;
    QString openName;
    std::vector<std::pair<int, int>> gradients;  // (picture, mode)
    std::vector<std::pair<QString, QString>> dialogValues;  // (key, remembered value)
    std::vector<QSize> savedComposingSizes;

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

class StdoutCapture {
public:
    StdoutCapture() { ::testing::internal::CaptureStdout(); }
    ~StdoutCapture()
    {
        if (!m_bTaken) ::testing::internal::GetCapturedStdout();
    }
    std::string Text()
    {
        std::fflush(stdout);
        m_bTaken = true;
        return ::testing::internal::GetCapturedStdout();
    }

private:
    bool m_bTaken = false;
};

// The stored fields of the painter's records by name: a generator gives every field of a record a value of
// its own (non-square picture sizes, switches that differ from each other and from slot to slot, positions
// far apart), and the comparison names the field that came back otherwise.
template <class R>
struct SRecordField {
    const char* name;
    std::variant<bool R::*, int R::*, float R::*, QString R::*> field;
    int kind = 0;       // type records: the record kind that stores the field; 0 every kind
    int low = 0;        // ints: the stored range
    int high = 0;
};

inline const std::vector<SRecordField<SSePa_TypeParam>>& TypeRecordFields()
{
    using T = SSePa_TypeParam;
    static const std::vector<SRecordField<T>> fields = {
        {"bSTD_SmartMode", &T::bSTD_SmartMode, 1},
        {"strCOM_ImagePath", &T::strCOM_ImagePath, 2},
        {"bCOM_Tiling", &T::bCOM_Tiling, 2},
        {"bCOM_AutoAspect", &T::bCOM_AutoAspect, 2},
        {"iCOM_OriginalWidth", &T::iCOM_OriginalWidth, 2, 320, 6000},
        {"iCOM_OriginalHeight", &T::iCOM_OriginalHeight, 2, 200, 4000},
        {"fCOM_ZoomRel", &T::fCOM_ZoomRel, 2},
        {"fCOM_ScrollHRel", &T::fCOM_ScrollHRel, 2},
        {"fCOM_ScrollVRel", &T::fCOM_ScrollVRel, 2},
        {"fCOM_DistortHRel", &T::fCOM_DistortHRel, 2},
        {"fCOM_DistortVRel", &T::fCOM_DistortVRel, 2},
        {"fCOM_LuminanceRel", &T::fCOM_LuminanceRel, 2},
        {"fCOM_ContrastRel", &T::fCOM_ContrastRel, 2},
        {"fCOM_SaturationRel", &T::fCOM_SaturationRel, 2},
        {"fCOM_TemperaturRel", &T::fCOM_TemperaturRel, 2},
        {"fCOM_BalanceRedRel", &T::fCOM_BalanceRedRel, 2},
        {"fCOM_BalanceGrnRel", &T::fCOM_BalanceGrnRel, 2},
        {"fCOM_BalanceBluRel", &T::fCOM_BalanceBluRel, 2},
        {"fCOM_BalanceLightRel", &T::fCOM_BalanceLightRel, 2},
        {"fCOM_BalanceShadowRel", &T::fCOM_BalanceShadowRel, 2},
        {"fCOM_AspectRel", &T::fCOM_AspectRel, 2},
        {"iTXT_TextureIdx", &T::iTXT_TextureIdx, 3, 0, 500},
        {"iTXT_TextureQuality", &T::iTXT_TextureQuality, 3, 0, 2},
        {"fTXT_ScaleRel", &T::fTXT_ScaleRel, 3},
        {"fTXT_ScaleHRel", &T::fTXT_ScaleHRel, 3},
        {"fTXT_ScaleVRel", &T::fTXT_ScaleVRel, 3},
        {"fTXT_OffsetHRel", &T::fTXT_OffsetHRel, 3},
        {"fTXT_OffsetVRel", &T::fTXT_OffsetVRel, 3},
        {"fTXT_PerspectiveHRel", &T::fTXT_PerspectiveHRel, 3},
        {"fTXT_PerspectiveVRel", &T::fTXT_PerspectiveVRel, 3},
        {"fTXT_SpecularityRel", &T::fTXT_SpecularityRel, 3},
        {"fTXT_LuminanceRel", &T::fTXT_LuminanceRel, 3},
        {"fTXT_ContrastRel", &T::fTXT_ContrastRel, 3},
        {"fTXT_GammaRRel", &T::fTXT_GammaRRel, 3},
        {"fTXT_GammaGRel", &T::fTXT_GammaGRel, 3},
        {"fTXT_GammaBRel", &T::fTXT_GammaBRel, 3},
        {"fTXT_ImageStructureRel", &T::fTXT_ImageStructureRel, 3},
        {"fTXT_DistortHRel", &T::fTXT_DistortHRel, 3},
        {"fTXT_DistortVRel", &T::fTXT_DistortVRel, 3},
        {"fTXT_ColorSourceRel", &T::fTXT_ColorSourceRel, 3},
    };
    return fields;
}

inline const std::vector<SRecordField<SSePa_MaskBufferParam>>& MaskRecordFields()
{
    using M = SSePa_MaskBufferParam;
    static const std::vector<SRecordField<M>> fields = {
        {"bOccupied", &M::bOccupied},
        {"bActive", &M::bActive},
        {"fIntensityRel", &M::fIntensityRel},
        {"iLayerFX", &M::iLayerFX, 0, 1, 105},  // a blend mode
    };
    return fields;
}

// A value of its own for field `ordinal` of the record of `slot`: switches alternate along the fields and
// from slot to slot, numbers and positions (fractional parts of multiples of the golden ratio) lie far
// apart for neighbouring fields.
template <class R>
void FillRecord(R& record, const std::vector<SRecordField<R>>& fields, int slot, int kind = 0)
{
    int ordinal = 0;
    for (const SRecordField<R>& f : fields) {
        if (f.kind != 0 && kind != 0 && f.kind != kind) continue;
        const double spread = std::fmod(double(ordinal + 1 + 17 * slot) * 0.6180339887498949, 1.0);
        std::visit(
            [&](auto member) {
                using V = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<V, bool>) record.*member = ((ordinal + slot) & 1) != 0;
                else if constexpr (std::is_same_v<V, int>) record.*member = f.low + int(spread * double(f.high - f.low + 1));
                else if constexpr (std::is_same_v<V, float>) record.*member = float(0.05 + 0.9 * spread);
                else record.*member = QStringLiteral("/pictures/%1/slot%2.png").arg(QLatin1String(f.name)).arg(slot);
            },
            f.field);
        ++ordinal;
    }
}

// Fails naming each field of `back` that differs from `stored`; what names the record.
template <class R>
void ExpectSameRecord(const R& stored, const R& back, const std::vector<SRecordField<R>>& fields, const std::string& what,
                      int kind = 0)
{
    for (const SRecordField<R>& f : fields) {
        if (f.kind != 0 && kind != 0 && f.kind != kind) continue;
        std::visit(
            [&](auto member) {
                EXPECT_TRUE(stored.*member == back.*member) << what << ": " << f.name << " stored "
                                                            << ::testing::PrintToString(stored.*member) << ", back "
                                                            << ::testing::PrintToString(back.*member);
            },
            f.field);
    }
}

}  // namespace painter_test
