/*
 * Keeps the exposures of one bracket, decides what may join them and picks the master from which
 * the synthetic ones are made. A new image passes Full, is described or loaded, and goes through
 * JoinExposure, where the first image fixes the size that the later ones must match. Removal runs
 * through DetachExposure and, in most cases, on to UpdateMaster, which rebuilds the synthetic
 * exposures when the master changes. The list owns its exposures, and the buffer getters hand out
 * either preview or full-size data depending on the mode.
 */
#include "model/series.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/loading/decoded_picture.h"
#include "model/loading/image_files.h"
#include "engine/core/buffers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings.h"
#include "model/bitmap_rescale.h"
#include "model/model_services.h"
#include "platform/memory.h"
#include "platform/sysinfo.h"

// Names the series built last; the destructor clears it only if it still names the series being
// destroyed.
CExposureSeries* g_pCurrentExposureSeries = nullptr;

namespace series {

constexpr uint64_t kLoadReserveBytes = 168000000;

QString Tr(const char* text) { return ModelTr("CExposureSeries", text); }
QString OutOfMemoryText() { return ModelTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."); }

// Fresh pages cost far more to fault in than pages used before, and a series is mostly closed to load the
// next one of the same camera. So the allocator keeps freed blocks of as many bytes as the loaded
// exposures' full pictures (6 bytes a pixel) and weight maps (2) and the shared scratch (4) take, beside
// the blocks it keeps already (those of another size would else take the room), within a quarter of the
// memory available: the next load of that size takes pages already in.
void KeepFreedExposureBlocks(size_t exposures, int width, int height)
{
    // Negative sides count as 0, and the product is formed in 64 bits because 50000 x 50000 pixels
    // would already overflow an int.
    const uint64_t pixels = uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0));
    using platform::largeBlockCapacity;
    // Three exposures of 6000 x 4000 pixels ask for 3 * (144 + 48) + 96 = 672 million bytes,
    // before largeBlockCapacity adjusts each block.
    const uint64_t bytes =
        exposures * (largeBlockCapacity(pixels * 6) + largeBlockCapacity(pixels * 2)) + largeBlockCapacity(pixels * 4);
    platform::MemoryStatus status;
    // When the memory query fails, the kept amount stays as it is.
    if (platform::queryMemoryStatus(status))
        platform::raiseKeptLargeBytes(std::min(bytes + platform::keptLargeBytes(), status.availablePhysical / 4));
}

// The order matters: CameraDescription does not stop at the first hit, so "Sony Ericsson" has to
// follow "Sony" for the longer name to win.
const char* const kMakers[] = {"Canon",        "Fujifilm", "Leica",         "Nikon",   "Olympus",  "Panasonic",
                               "Pentax",       "Ricoh",    "Samsung",       "Sigma",   "Sony",     "Apple",
                               "Asus",         "BenQ",     "Casio",         "Epson",   "Hewlett Packard", "HTC",
                               "JVC",          "Kodak",    "Konica",        "Kyocera", "LG Electronics",  "Maxell",
                               "Medion",       "Minolta",  "Motorola",      "Sanyo",   "Sony Ericsson",   "Toshiba"};

// Of 3 items, index 7 becomes 2 and -1 becomes 0. With no items the result is still 0, so the
// getters that index with it need at least one exposure.
int ClampIndex(int index, int count) { return std::clamp(index, 0, std::max(count - 1, 0)); }

}  // namespace series

CExposureSeries::CExposureSeries()
{
    ResetMergeSnapshot();
    g_pCurrentExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    for (CExposure* e : m_Exposures) delete e;
    m_Exposures.clear();
    // The master is one of the exposures deleted above, so it is only cleared, not deleted a
    // second time.
    m_pMaster = nullptr;
    FreePixels(m_pDepthMap);
    m_pDepthMap = nullptr;
    FreePixels(m_pLoadReserve);
    // Nothing may read the pointer to a destroyed series, batch mode included.
    if (g_pCurrentExposureSeries == this) g_pCurrentExposureSeries = nullptr;
}

int CExposureSeries::LoadedCount() const
{
    return int(std::count_if(m_Exposures.begin(), m_Exposures.end(), [](const CExposure* e) { return !e->m_bSynthetic; }));
}

// True means that no further exposure may join, either because the count is reached or because
// memory is short. With post false the question is asked silently.
bool CExposureSeries::Full(bool post, const QString& refused) const
{
    // The refused file, when there is one, leads the line so that the log says which image stayed out.
    const QString lead = refused.isEmpty() ? QString() : refused + QStringLiteral(": ");
    if (m_Exposures.size() >= size_t(kMaxExposures)) {
        if (post)
            PostText(0,
                     lead + series::Tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht.") +
                         QStringLiteral(" (%1)").arg(kMaxExposures),
                     1);
        return true;
    }
    // Without a first exposure there is no picture size to calculate with, so the memory test is
    // left out.
    if (m_Exposures.empty() || m_iWidth <= 0 || m_iHeight <= 0) return false;
    // An exposure holds its picture and two maps at full and at preview size (10 bytes a pixel each),
    // and the merge keeps about as much again while it runs: the next one joins only while the memory
    // the system can hand out covers that twice.
    const double pixels = double(m_iWidth) * double(m_iHeight) + double(m_iPreviewWidth) * double(m_iPreviewHeight);
    // With 6000 x 4000 pixels and a preview of 1500 x 1000, pixels is 25.5 million and need is 510
    // million bytes, about 486 MB.
    const double need = pixels * 10.0 * 2.0;
    float totalMB = 0.0f, availableMB = 0.0f;
    MP_UI_GetSystemMemory(&totalMB, &availableMB);
    // A reading of zero or less counts as no answer, and the image may join.
    if (availableMB <= 0.0f || double(availableMB) * 1048576.0 >= need) return false;
    if (post) {
        const int fit = LoadedCount() + int(double(availableMB) * 1048576.0 / need);
        PostText(0,
                 lead + series::Tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht.") + QLatin1Char(' ') +
                     series::Tr("Der Arbeitsspeicher reicht für %1 Bilder von %2 x %3 Pixeln.")
                         .arg(fit)
                         .arg(m_iWidth)
                         .arg(m_iHeight),
                 1);
    }
    return true;
}

// The bitmap leaves the request only inside the prepare step. When the series is full, the load
// fails or the size is refused, request.bitmap is still set and remains the caller's to deal with.
bool CExposureSeries::AddImage(SExp& request)
{
    if (Full(true, FileNameFromPath(request.path))) return false;
    auto* exposure = new CExposure();
    if (!exposure->Load(request.path, request.bitmap)) {
        if (request.bitmap != nullptr) PostText(2, series::OutOfMemoryText(), 2);
        delete exposure;
        return false;
    }
    return JoinExposure(exposure, [&] {
        FIBITMAP* bitmap = request.bitmap;
        request.bitmap = nullptr;  // the exposure takes it over
        return exposure->Prepare(bitmap, request.targetLuminance);
    });
}

// Describe hands the size over first because JoinExposure compares it before any pixels are
// prepared. The picture is moved only in the prepare step, so after a refused size the caller
// still has it.
bool CExposureSeries::AddImage(const QString& path, CDecodedPicture& picture, float targetLuminance)
{
    if (Full(true, FileNameFromPath(path))) return false;
    auto* exposure = new CExposure();
    exposure->Describe(path, picture.Width(), picture.Height());
    return JoinExposure(exposure, [&] { return exposure->PreparePicture(std::move(picture), targetLuminance); });
}

// Takes over the exposure: it either ends up in the list or is deleted here, so callers must not
// touch it after false. prepare runs only once the size is accepted, which spares the pixel work
// for refused images.
template <typename Prepare>
bool CExposureSeries::JoinExposure(CExposure* exposure, Prepare&& prepare)
{
    if (!m_Exposures.empty()) {
        if (MP_UI_GetVerbose() != 0)
            std::printf("  Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight, exposure->m_iWidth,
                        exposure->m_iHeight);
        if (exposure->m_iWidth != m_iWidth || exposure->m_iHeight != m_iHeight) {
            PostText(1,
                     exposure->GetFileName() + QStringLiteral(": ") +
                         series::Tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                     2);
            delete exposure;
            return false;
        }
    } else {
        // Applies to the first image alone, since the later ones have to equal its size anyway.
        // Both sides must reach the minimum.
        if (exposure->m_iWidth < kSeriesShortestSide || exposure->m_iHeight < kSeriesShortestSide) {
            PostText(1,
                     exposure->GetFileName() + QStringLiteral(": ") +
                         series::Tr("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                     2);
            delete exposure;
            return false;
        }
        // Set before prepare runs. Should that fail, the list is still empty and the next image
        // sets all four values anew.
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    if (prepare()) {
        m_Exposures.push_back(exposure);
        // Called after the push so that the count includes the new exposure.
        series::KeepFreedExposureBlocks(m_Exposures.size(), m_iWidth, m_iHeight);
        return true;
    }
    PostText(2, exposure->GetFileName() + QStringLiteral(": ") + series::OutOfMemoryText(), 2);
    delete exposure;
    return false;
}

// Ownership moves only when this returns true. Unlike JoinExposure, it does not delete a refused
// exposure, which stays with the caller.
bool CExposureSeries::AddBatchExposure(CExposureBatch* exposure)
{
    if (exposure == nullptr) return false;
    if (m_Exposures.empty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    if (m_Exposures.size() >= size_t(kMaxExposures)) {
        PostText(2,
                 exposure->GetFileName() + QStringLiteral(": ") +
                     series::Tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht.") +
                     QStringLiteral(" (%1)").arg(kMaxExposures),
                 1);
        return false;
    }
    m_Exposures.push_back(exposure);
    SortByLuminance();
    return true;
}

// A null parameters pointer keeps the earlier values; otherwise it must point to at least as many
// bytes as m_HDRParameters holds.
void CExposureSeries::SetMergeSettings(const QString& kernelName, const float* parameters, const SFusionSettings& fusion)
{
    m_strHDRKernelName = kernelName;
    if (parameters != nullptr) std::memcpy(m_HDRParameters, parameters, sizeof(m_HDRParameters));
    m_Fusion = fusion;
}

// Has an effect in preview mode only. The pointer is cleared so that the freed block is not used
// again.
void CExposureSeries::FreeFullBuffer()
{
    if (!PreviewMode()) return;
    FreePixels(m_pImage);
    m_pImage = nullptr;
}

// Darkest first. Only a strictly brighter left neighbour is swapped, so equal exposures keep their
// order: 0.5, 0.2, 0.3 becomes 0.2, 0.3, 0.5 in the first pass. Writing i + 1 < n avoids the wrap
// of n - 1 for an empty list.
void CExposureSeries::SortByLuminance()
{
    const size_t n = m_Exposures.size();
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (m_Exposures[i]->m_fAvgLuminance > m_Exposures[i + 1]->m_fAvgLuminance)
                std::swap(m_Exposures[i], m_Exposures[i + 1]);
}

// Picks the loaded exposure whose luminance is nearest to a base value. Synthetic ones are left
// out because they are made from the master themselves. The sort works on a separate list, so the
// order of m_Exposures does not change.
void CExposureSeries::UpdateMaster()
{
    std::vector<CExposure*> candidates;
    for (CExposure* e : m_Exposures) {
        if (e->m_bSynthetic) continue;
        e->m_bMaster = false;
        candidates.push_back(e);
    }
    CExposure* previous = m_pMaster;
    if (candidates.empty()) {
        m_pMaster = nullptr;
        return;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CExposure* a, const CExposure* b) { return a->m_fAvgLuminance < b->m_fAvgLuminance; });
    // The limits start reversed so that the first luminance within 0.07 to 0.9 sets both.
    float lo = 1.0f, hi = 0.0f;
    bool inRange = false;
    for (const CExposure* e : candidates) {
        const float l = e->m_fAvgLuminance;
        if (l >= 0.07f && l <= 0.9f) {
            lo = std::min(lo, l);
            hi = std::max(hi, l);
            inRange = true;
        }
    }
    // The base leans towards the dark end. For 0.05, 0.2 and 0.6 the first is out of range, so
    // base = 0.7 * 0.2 + 0.3 * 0.6 = 0.32 and the exposure at 0.2 is nearest. With none in range,
    // 0.25 is used.
    const float base = inRange ? 0.7f * lo + 0.3f * hi : 0.25f;
    // The middle exposure remains the choice only if no distance is below 1. On equal distances
    // the strict comparison keeps the darker one.
    size_t choice = candidates.size() / 2;
    float best = 1.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const float d = std::fabs(candidates[i]->m_fAvgLuminance - base);
        if (d < best) {
            best = d;
            choice = i;
        }
    }
    m_pMaster = candidates[choice];
    m_pMaster->m_bMaster = true;
    if (MP_UI_GetVerbose() != 0) {
        std::printf("UpdateMaster()\n");
        for (size_t i = 0; i < candidates.size(); ++i) {
            const float l = candidates[i]->m_fAvgLuminance;
            std::printf("%s%d - Lum: %f\n", l >= 0.07f && l <= 0.9f ? "->Exposure: " : "  Exposure: ", int(i), double(l));
        }
        std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", double(lo), double(hi), double(base));
        std::printf("Masterindex: %d (%d) - Lum: %f\n", int(choice), int(candidates.size()),
                    double(m_pMaster->m_fAvgLuminance));
    }
    // Synthetic pictures of the old master no longer fit the new one. After a forced removal of
    // the master, previous is null, so this branch runs then too.
    if (m_pMaster != previous) {
        UpdateSyntheticExposures();
        // Both maps are dropped; the call is made for its effect on the master.
        if (!m_pMaster->m_bExifLoaded) {
            QMap<int, QString> titles, tables;
            m_pMaster->GetExifMaps(titles, tables);
        }
    }
}

// Takes the exposure out of the list (and deletes it when asked); false when it stays: the master without
// force, or not in this series.
bool CExposureSeries::DetachExposure(CExposure* exposure, bool deleteIt, bool force)
{
    if (!force && exposure == m_pMaster) return false;
    const auto it = std::find(m_Exposures.begin(), m_Exposures.end(), exposure);
    if (it == m_Exposures.end()) return false;
    m_Exposures.erase(it);
    // With force the master can go as well; clearing the pointer before the delete keeps it from
    // naming a destroyed exposure until UpdateMaster chooses again.
    if (exposure == m_pMaster) m_pMaster = nullptr;
    if (deleteIt) delete exposure;
    return true;
}

// Chooses the master before merging, so that the merge starts with a valid one. A series left
// empty is not merged.
void CExposureSeries::RemoveExposure(CExposure* exposure, bool deleteIt, bool force)
{
    if (!DetachExposure(exposure, deleteIt, force)) return;
    if (!m_Exposures.empty()) {
        UpdateMaster();
        CalculateHDR(false, true);
    }
}

// Without force no new master is chosen, even though the removed exposure may have helped to set
// the base luminance.
void CExposureSeries::RemoveExposureNoMerge(CExposure* exposure, bool deleteIt, bool force)
{
    if (!DetachExposure(exposure, deleteIt, force)) return;
    if (!m_Exposures.empty() && force) UpdateMaster();
}

void CExposureSeries::SwapExposures(int a, int b)
{
    const int n = Count();
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    std::swap(m_Exposures[size_t(a)], m_Exposures[size_t(b)]);
}

// Without an exposure, builds a new synthetic one from the master; with a synthetic one, changes
// its exposure value; with a loaded one, turns it into a synthetic one. The result mainly says
// whether the series is full, not whether the change worked: a failed build also ends in
// Full(false), and a missing master gives true.
bool CExposureSeries::SyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool recalculate)
{
    if (exposure != nullptr) {
        // The master cannot become synthetic, as it is the source of the others; exposures not in
        // this list are ignored as well.
        if (exposure == m_pMaster || std::find(m_Exposures.begin(), m_Exposures.end(), exposure) == m_Exposures.end())
            return Full(false);
        if (exposure->m_bSynthetic) {
            // The null source marks a change of value on an exposure that is already synthetic. If
            // it fails, the exposure is removed and deleted, so the caller's pointer is then
            // invalid.
            if (!exposure->MakeSynthetic(nullptr, exposureValue)) {
                RemoveExposure(exposure, true, false);
                return Full(false);
            }
            UpdateMaster();
            SortByLuminance();
        } else if (!exposure->MakeSynthetic(m_pMaster, -1.0f)) {
            RemoveExposure(exposure, true, false);
            return Full(false);
        }
    } else {
        if (m_pMaster == nullptr || Full(true)) return true;
        // Acquiring counts a user even when it fails, which is why the failure path releases too.
        if (!AcquireLoadReserve()) {
            PostText(2, series::OutOfMemoryText(), 2);
            ReleaseLoadReserve();
            return false;
        }
        auto* synthetic = new CExposure();
        const bool made = synthetic->MakeSynthetic(m_pMaster, exposureValue);
        ReleaseLoadReserve();
        if (!made) {
            delete synthetic;
            return Full(false);
        }
        if (append)
            m_Exposures.push_back(synthetic);
        else
            m_Exposures.insert(m_Exposures.begin(), synthetic);
    }
    if (RealTimeMode() && recalculate) CalculateHDR(false, true);
    return Full(false);
}

// Each synthetic exposure is rebuilt with its own stored value, so the values chosen for them
// outlast a change of master. UpdateMaster has to set m_pMaster before calling this.
void CExposureSeries::UpdateSyntheticExposures()
{
    if (m_pMaster == nullptr) return;
    for (CExposure* e : m_Exposures)
        if (e->m_bSynthetic) e->MakeSynthetic(m_pMaster, e->m_fExposureValue);
}

// Scales each whole full-size picture down into the existing preview buffer; exposures lacking
// either buffer are skipped.
void CExposureSeries::UpdatePreviews()
{
    for (CExposure* e : m_Exposures)
        if (e->m_pImage != nullptr && e->m_pPreview != nullptr)
            MP_MT_RescaleImage(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                               float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                               e->m_pImage, e->m_pPreview);
}

// The maps hold two bytes a pixel, so 6000 x 4000 pixels clear 48 million bytes. The maps stay
// allocated; only their content is reset.
void CExposureSeries::ClearDeGhostMaps()
{
    for (CExposure* e : m_Exposures) {
        if (e->m_pDeGhostMap != nullptr) std::memset(e->m_pDeGhostMap, 0, size_t(e->m_iWidth) * size_t(e->m_iHeight) * 2);
        if (e->m_pPreviewDeGhostMap != nullptr)
            std::memset(e->m_pPreviewDeGhostMap, 0, size_t(e->m_iPreviewWidth) * size_t(e->m_iPreviewHeight) * 2);
    }
}

int CExposureSeries::ActiveCount() const
{
    return int(std::count_if(m_Exposures.begin(), m_Exposures.end(), [](const CExposure* e) { return e->m_bActive; }));
}

// The index is clamped rather than checked, but the list must not be empty. The buffer still
// belongs to the exposure and must not be freed by the caller; the two map getters below work the
// same way.
uint16_t* CExposureSeries::ExposureBuffer(int index) const
{
    const CExposure* e = m_Exposures[size_t(series::ClampIndex(index, Count()))];
    return PreviewMode() ? e->m_pPreview : e->m_pImage;
}

uint16_t* CExposureSeries::ExposureWeightMap(int index) const
{
    const CExposure* e = m_Exposures[size_t(series::ClampIndex(index, Count()))];
    return PreviewMode() ? e->m_pPreviewWeightMap : e->m_pWeightMap;
}

int16_t* CExposureSeries::ExposureDeGhostMap(int index) const
{
    const CExposure* e = m_Exposures[size_t(series::ClampIndex(index, Count()))];
    return PreviewMode() ? e->m_pPreviewDeGhostMap : e->m_pDeGhostMap;
}

QString CExposureSeries::ExposureFileName(int index) const
{
    return m_Exposures[size_t(series::ClampIndex(index, Count()))]->GetFileName();
}

// Joins the file names without their common start: IMG_1001 to IMG_1009 give
// "IMG_1001_2_3_4_5_6_7_8_9". If that exceeds maxLength, the first two and the last remain, as in
// "IMG_1001_2___9"; the limit only selects this form and does not cut the text.
QString CExposureSeries::CommonFileName(int maxLength) const
{
    QStringList names;
    for (const CExposure* e : m_Exposures) {
        if (e->m_bSynthetic || e->GetFileName().isEmpty()) continue;
        QString name = e->GetFileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) name.truncate(dot);
        names << name;
    }
    if (names.isEmpty()) return QString();
    // The order decides which name is kept whole at the front: the last in the alphabet for this
    // import, otherwise the first.
    const bool descending = SeriesHost().ImportApplication() == QStringLiteral("Lightroom");
    std::sort(names.begin(), names.end(), [descending](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
    qsizetype shortest = names[0].size();
    for (const QString& n : names) shortest = std::min(shortest, n.size());
    qsizetype common = 0;
    for (qsizetype j = 1; j <= shortest; ++j) {
        const QString prefix = names[0].left(j);
        if (std::all_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(prefix); }))
            common = j;
        else
            break;
    }
    // Starts at 1 because the first name keeps the common part. A single name is its own prefix
    // and would otherwise come out empty.
    for (qsizetype i = 1; i < names.size(); ++i) names[i] = names[i].mid(common);
    QString result = names.join(QLatin1Char('_'));
    if (result.size() > maxLength) {
        result = names[0];
        if (names.size() >= 2) result += QLatin1Char('_') + names[1];
        if (names.size() >= 3) result += QStringLiteral("___") + names.back();
    }
    return result;
}

// Describes the exposure marked as master; without one the text is empty. Make "NIKON CORPORATION"
// with model "NIKON D850" first shortens the make to "Nikon", then drops it because the model
// names a maker, and the last loop turns the rest into "Nikon D850".
QString CExposureSeries::CameraDescription(bool withISO) const
{
    QString result;
    for (const CExposure* e : m_Exposures) {
        if (!e->m_bMaster) continue;
        QString make = e->GetMake().trimmed();
        QString model = e->GetModel().trimmed();
        for (const char* maker : series::kMakers)
            if (make.contains(QLatin1String(maker), Qt::CaseInsensitive)) make = QLatin1String(maker);
        for (const char* maker : series::kMakers)
            if (model.contains(QLatin1String(maker), Qt::CaseInsensitive)) make.clear();
        model.truncate(25);
        make.truncate(20);
        if (make.size() > 1) result += make + QLatin1Char(' ');
        if (model.size() > 1) {
            result += model;
            if (withISO && e->m_iISO >= 1) result += QStringLiteral(" - ISO ") + QString::number(e->m_iISO);
        }
    }
    for (const char* maker : series::kMakers) {
        const QString name = QLatin1String(maker);
        result.replace(name.toUpper(), name, Qt::CaseSensitive);
    }
    return result;
}

// Works on the current series, not on a given one. In batch mode, without a series or with an
// empty description it returns "Unknown".
QString CExposureSeries::CameraMakerText(bool sanitise)
{
    QString text;
    if (g_pCurrentExposureSeries != nullptr && MP_UI_GetBatchMode() == 0)
        text = g_pCurrentExposureSeries->CameraDescription(true);
    if (text.isEmpty()) return QStringLiteral("Unknown");
    if (sanitise) {
        static const QString allowed =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
        for (QChar& c : text)
            if (!allowed.contains(c)) c = QLatin1Char('_');
        // Trimming comes last because the space is an allowed character. The replacement is one
        // for one, so "a/b" becomes "a_b".
        text = text.trimmed();
    }
    return text;
}

bool CExposureSeries::AcquireLoadReserve()
{
    if (m_pLoadReserve == nullptr) {
        // The block is never touched, so under overcommit its allocation alone proves nothing: the memory
        // the system can hand out decides.
        float totalMB = 0.0f, availableMB = 0.0f;
        MP_UI_GetSystemMemory(&totalMB, &availableMB);
        // 168000000 bytes are about 160.2 MB, so 160 MB available is too little and 161 is enough.
        const bool enough = double(availableMB) * 1048576.0 >= double(series::kLoadReserveBytes);
        if (enough) m_pLoadReserve = AllocPixels(int64_t(series::kLoadReserveBytes / 2), 1, 1);
    }
    // Counts failed attempts too, so every call needs one matching ReleaseLoadReserve. While the
    // block is missing, the next call tries to allocate it again.
    ++m_iLoadReserveUsers;
    return m_pLoadReserve != nullptr;
}

// Returns the users still left and frees the block with the last one. A surplus call returns 0 and
// cannot push the count below zero.
int CExposureSeries::ReleaseLoadReserve()
{
    if (m_iLoadReserveUsers == 0) return 0;
    if (--m_iLoadReserveUsers == 0) {
        FreePixels(m_pLoadReserve);
        m_pLoadReserve = nullptr;
    }
    return m_iLoadReserveUsers;
}
