// Fuzz target of the selective painter's project folder: the input holds "SelectivePainter.ini", the
// buffer file "CompositeMask00.dat" and the buffer file "CompositeImage00.dat" (arbitrary bytes each). They are read as the masks' and images' load reads them:
// the stored sizes, every composite slot's type and mask records, and the buffer files of occupied slots
// through the containers' file jobs. Stored sizes that are refused must throw, never allocate; every
// loaded slider position must be finite and in 0..1 and every layer effect a blend mode.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "engine/core/blend.h"
#include "gui/base/data_buffers.h"
#include "model/painter/buffer_container.h"
#include "model/painter/buffer_files.h"
#include "model/painter/painter_buffers.h"
#include "model/side_files.h"

namespace {

// The containers' file jobs without their geometry.
template <class T>
class CFileJobs : public CSePa_BufferContainer<T> {
public:
    bool tPerformCrop(const int*, const QRect&, T&) override { return false; }
    bool tPerformMirror(const int*, T&) override { return false; }
    bool tPerformFlip(const int*, T&) override { return false; }
    bool tPerformRotateLeft(const int*, T&) override { return false; }
    bool tPerformRotateRight(const int*, T&) override { return false; }
};

// The fuzzer's memory limit, not the program's: larger stored sizes are valid but only cost memory.
constexpr int64_t kLargestFuzzedPixels = int64_t(1) << 20;

bool InRange(float rel) { return std::isfinite(rel) && rel >= 0.0f && rel <= 1.0f; }

void CheckRecords(const SSePa_TypeParam& type, const SSePa_MaskBufferParam& mask)
{
    const float rels[] = {type.fCOM_ZoomRel, type.fCOM_ScrollHRel, type.fCOM_ScrollVRel, type.fCOM_DistortHRel,
                          type.fCOM_DistortVRel, type.fCOM_LuminanceRel, type.fCOM_ContrastRel, type.fCOM_SaturationRel,
                          type.fCOM_TemperaturRel, type.fCOM_BalanceRedRel, type.fCOM_BalanceGrnRel, type.fCOM_BalanceBluRel,
                          type.fCOM_BalanceLightRel, type.fCOM_BalanceShadowRel, type.fCOM_AspectRel, mask.fIntensityRel};
    for (float rel : rels)
        if (!InRange(rel)) std::abort();
    if (MP_isBlendMode(mask.iLayerFX) == 0) std::abort();
}

// Reads one buffer of the slot at size through a file job; a refused file must leave no samples.
template <class T>
void LoadBuffer(const QString& folder, const char* prefix, const QSize& size)
{
    T buffer;
    buffer.Create(size, Helper::eCP_ON_FIRST_USE);
    CFileJobs<T> jobs;
    jobs.AddFileJob(CFileJobs<T>::FilePath(folder, QString::fromLatin1(prefix), 0), &buffer);
    try {
        jobs.tLoadFileJobs();
    } catch (const std::exception&) {
    }
    if (buffer.GetSize() != size) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static int argc = 1;
    static char name[] = "painter_project_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        Helper::SetDataBufferFileRoutines(nullptr, &ReadSideFile);
        std::freopen("/dev/null", "w", stdout);  // the painter's trace
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    static QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/SelectivePainter");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    // Two little-endian 16-bit lengths (the ini and the mask file, each cut to what is left), then the
    // three files one after another; the image file takes the rest.
    if (size < 4) return 0;
    size_t lengths[3] = {size_t(input[0] | (input[1] << 8)), size_t(input[2] | (input[3] << 8)), 0};
    const uint8_t* part = input + 4;
    size_t left = size - 4;
    const char* names[] = {"SelectivePainter.ini", "CompositeMask00.dat", "CompositeImage00.dat"};
    for (int i = 0; i < 3; ++i) {
        const size_t length = i < 2 ? std::min(lengths[i], left) : left;
        QFile file(folder + QLatin1Char('/') + QLatin1String(names[i]));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(part), qint64(length));
        file.close();
        part += length;
        left -= length;
    }

    QSettings settings(folder + QStringLiteral("/SelectivePainter.ini"), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return 0;
    const int version[2] = {SePa_ReadInt(&settings, "VersionMajor", -1), SePa_ReadInt(&settings, "VersionMinor", -1)};
    QSize masks, images;
    try {
        masks = SePa_ReadStoredSize(&settings, QStringLiteral("MaskResolution"));
        images = SePa_ReadStoredSize(&settings, QStringLiteral("CompositeImageResolution"));
    } catch (const std::exception&) {
        return 0;
    }
    for (const QSize& s : {masks, images})
        if (!s.isEmpty() && (s.width() <= 0 || s.height() <= 0)) std::abort();
    if (int64_t(masks.width()) * masks.height() > kLargestFuzzedPixels) return 0;
    if (int64_t(images.width()) * images.height() > kLargestFuzzedPixels) return 0;

    for (int slot = 0; slot < 12; ++slot) {
        SSePa_TypeParam type(eSEPA_KIND_TYPE_FIRST + 1, slot);
        type.LoadData(&settings);
        SSePa_MaskBufferParam mask;
        mask.m_iKind = eSEPA_KIND_MASK_FIRST + 1;
        mask.m_iIndex = slot;
        if (mask.BeginGroup(&settings)) {
            mask.LoadData(&settings, version);
            settings.endGroup();
        }
        CheckRecords(type, mask);
        SSePa_BufferParam image;
        image.m_iKind = eSEPA_KIND_IMAGE;
        image.m_iIndex = slot;
        if (image.BeginGroup(&settings)) {
            image.LoadData(&settings, version);
            settings.endGroup();
        }
        if (slot != 0) continue;
        if (mask.bOccupied && !masks.isEmpty()) LoadBuffer<CSePa_MaskBuffer>(folder, "CompositeMask", masks);
        if (image.bOccupied && !images.isEmpty()) LoadBuffer<CSePa_ImageBuffer>(folder, "CompositeImage", images);
    }
    return 0;
}
