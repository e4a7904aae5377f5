/*
 * Manages a fixed set of image buffers and one generated working image, giving pixel memory only
 * to slots whose composite mask is enabled. The buffer objects live as long as the container;
 * creating and destroying only changes the samples they hold, so the methods use the pointers
 * without null checks. tLoad ends in tCreateImages, which finishes with SetCreated. GetImageBuffer
 * and tSave depend on the resulting m_bCreated. Creation, geometry tasks and GetWorkingImage share
 * m_bCheckerboardPending, which postpones painting the pattern.
 */
#include "model/painter/image_container.h"

#include <QSettings>
#include <cstdio>

#include "engine/core/services/rescale.h"
#include "gui/base/exceptions.h"
#include "model/loading/image_files.h"
#include "model/painter/buffer_files.h"
#include "model/painter/mask_description.h"

namespace image_container {

void Log(const char* text)
{
    // The text is an argument and not the format, so a percent sign in it prints as it stands.
    std::printf("%s\n", text);
    std::fflush(stdout);
}

constexpr int kCompositeType = 1;

}  // namespace image_container


CSePa_ImageContainer::CSePa_ImageContainer(QObject* parent)
    : QObject(parent),
      m_pPlaceholder(std::make_unique<CSePa_ImageBuffer>()),
      m_pWorkingImage(std::make_unique<CSePa_ImageBuffer>())
{
    for (int i = 0; i < kImages; ++i) {
        m_Images[size_t(i)] = std::make_unique<CSePa_ImageBuffer>();
        // Kind and index select the settings group that BeginGroup opens, so slot 5 is stored
        // under "Image_Composite_05". They are set once here and not again when the record is
        // reset.
        m_Images[size_t(i)]->GetParam()->m_iKind = eSEPA_KIND_IMAGE;
        m_Images[size_t(i)]->GetParam()->m_iIndex = i;
    }
}

CSePa_ImageContainer::~CSePa_ImageContainer() { tDestroyImages(); }

bool CSePa_ImageContainer::IsEnabled(int index)
{
    return CSePa_MaskDescription::sIsEnabled(image_container::kCompositeType, CSePa_MaskDescription::sGetSubType(image_container::kCompositeType, index));
}

void CSePa_ImageContainer::tCreateImages(const QSize& size)
{
    const bool valid = size.width() >= 1 && size.height() >= 1;
    if (!valid) {
        tDestroyImages();
        throw Helper::CExceptionInvalidParameter();
    }
    // Only enabled slots are compared, since disabled ones never receive samples here; the first
    // mismatch ends the loop and forces a rebuild.
    if (m_bCreated) {
        bool same = true;
        for (int i = 0; i < kImages && same; ++i)
            if (IsEnabled(i)) same = IsBufferValid(*m_Images[size_t(i)], size);
        if (same) return;
    }
    ClearState();
    for (int i = 0; i < kImages; ++i) {
        if (!IsEnabled(i)) continue;
        CSePa_ImageBuffer& image = *m_Images[size_t(i)];
        if (image.GetParam()->bOccupied && image.HasData()) {
            // A picture with content follows the new size instead of being lost.
            CSePa_ImageBuffer scaled;
            scaled.Create(size, Helper::eCP_NO_CLEAR);
            const QSize from = image.GetSize();
            // The whole source is mapped onto the whole target: going from 6000 x 4000 to 3000 x
            // 2000 passes 3000, 2000, 3000, then 6000, 4000, the offsets 0, 0 and the extent 6000,
            // 4000.
            MP_MT_RescaleImage(float(size.width()), float(size.height()), float(size.width()), float(from.width()),
                               float(from.height()), 0.0f, 0.0f, float(from.width()), float(from.height()),
                               image.GetData(), scaled.GetData());
            // Read before the exchange and set again after it, so the picture keeps its own clear
            // policy and not the eCP_NO_CLEAR of the temporary, which takes the old samples with
            // it when the block ends.
            const Helper::EClearPolicy policy = image.GetClearPolicy();
            image.SwapSamples(scaled);
            image.SetLoadedPolicy(policy);
        } else {
            image.Destroy();
            image.Create(size, Helper::eCP_ON_FIRST_USE);
            image.GetParam()->Reset();
        }
        // Counted once the buffer has its new samples; tDestroyImages does the reverse and counts
        // before it empties them.
        CountBuffer(image);
    }
    m_pWorkingImage->Destroy();
    m_pWorkingImage->Create(size, Helper::eCP_NO_CLEAR);
    m_pWorkingImage->GetParam()->Reset();
    // The working image is never rescaled, because its content can be generated again at the new
    // size.
    m_bCheckerboardPending = true;
    CountBuffer(*m_pWorkingImage);
    SetCreated(size);
}

// Can be called repeatedly: buffers without samples are skipped, which also passes over the
// disabled slots.
void CSePa_ImageContainer::tDestroyImages()
{
    ClearState();
    m_bCheckerboardPending = false;
    if (m_pWorkingImage->HasSamples()) {
        CountBuffer(*m_pWorkingImage);
        m_pWorkingImage->Empty();
    }
    for (auto& image : m_Images) {
        if (!image->HasSamples()) continue;
        CountBuffer(*image);
        image->Empty();
    }
    CommitDestroy();
}

CSePa_ImageBuffer* CSePa_ImageContainer::GetImageBuffer(int index)
{
    // A disabled slot still returns its own buffer, just without samples. An index of -1 or 12
    // gets the shared placeholder, emptied each time so that nothing written by one caller reaches
    // the next.
    if (m_bCreated && index >= 0 && index < kImages) return m_Images[size_t(index)].get();
    m_pPlaceholder->Empty();
    return m_pPlaceholder.get();
}

CSePa_ImageBuffer* CSePa_ImageContainer::GetWorkingImage()
{
    // The flag falls only after the pattern was painted; while there is no data it stays set and a
    // later request tries again.
    if (m_bCheckerboardPending && m_pWorkingImage->HasData()) {
        m_pWorkingImage->SetCheckerboard();
        m_bCheckerboardPending = false;
    }
    return m_pWorkingImage.get();
}

void CSePa_ImageContainer::tSave(QSettings* settings, const QString& folder)
{
    image_container::Log("CSePa_ImageContainer::tSave()");
    if (!m_bCreated) {
        image_container::Log("CSePa_ImageContainer::Save() -> There is nothing to save...");
        return;
    }
    ClearFileJobs();
    settings->setValue("CompositeImageResolution", m_Size);
    for (int i = 0; i < kImages; ++i) {
        if (!IsEnabled(i)) continue;
        CSePa_ImageBuffer& image = *m_Images[size_t(i)];
        if (!image.GetParam()->BeginGroup(settings)) continue;
        image.GetParam()->SaveData(settings);
        settings->endGroup();
        // Records are written for empty slots too, but a file only for an occupied one, for
        // example "CompositeImage05.dat" for slot 5. The job is only queued here and runs in
        // tSaveFileJobs, so the buffer must stay unchanged until then.
        if (image.GetParam()->bOccupied) AddFileJob(FilePath(folder, SePa_ImageFilePrefix(), i), &image);
    }
    tSaveFileJobs();
}

void CSePa_ImageContainer::tLoad(QSettings* settings, const QString& folder, const int* version, const QSize& maskSize)
{
    image_container::Log("CSePa_ImageContainer::tLoad()");
    const QVariant stored = settings->value("CompositeImageResolution");
    if (!stored.isValid()) {
        tDestroyImages();
        image_container::Log("CSePa_ImageContainer::tLoad() -> There is nothing to load...");
        return;
    }
    // The engine reads the composite images at the masks' size: any other size would make it read past
    // them, and a size beyond the loaders' limit is no picture this program made.
    const QSize size = stored.toSize();
    // Width and height must both match: a stored 6000 x 4000 is refused for masks of 4000 x 6000.
    // The test comes before any change to the container.
    if (!IsAcceptedImageSize(size.width(), size.height()) || size != maskSize) throw Helper::CExceptionIOFailure();

    // Records and pictures are read into fresh objects first; the container changes only once all of
    // them were read whole.
    std::array<SSePa_BufferParam, kImages> records;
    std::array<std::unique_ptr<CSePa_ImageBuffer>, kImages> loaded;
    ClearFileJobs();
    for (int i = 0; i < kImages; ++i) {
        if (!IsEnabled(i)) continue;
        SSePa_BufferParam& record = records[size_t(i)];
        record.m_iKind = eSEPA_KIND_IMAGE;
        record.m_iIndex = i;
        if (record.BeginGroup(settings)) {
            record.LoadData(settings, version);
            settings->endGroup();
        }
        // An entry of loaded that stays null marks a slot without a picture, which the last loop
        // relies on.
        if (!record.bOccupied) continue;
        loaded[size_t(i)] = std::make_unique<CSePa_ImageBuffer>();
        loaded[size_t(i)]->Create(size, Helper::eCP_NO_CLEAR);  // the file fills every sample
        AddFileJob(FilePath(folder, SePa_ImageFilePrefix(), i), loaded[size_t(i)].get());
    }
    if (FileJobCount() > 0) {
        try {
            PrepareFileJobs(m_Pack);
            m_Pack.RunLoad();
        } catch (...) {
            // The jobs point at buffers owned by the local array, which are freed as the exception
            // leaves, so the list must be cleared first. m_Images has not been touched yet.
            ClearFileJobs();
            throw;
        }
    }
    ClearFileJobs();

    // With the old samples gone, tCreateImages takes its fresh branch for every enabled slot: no
    // old picture is rescaled and each record is reset before the loaded state goes in.
    tDestroyImages();
    tCreateImages(size);
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    for (int i = 0; i < kImages; ++i) {
        if (!IsEnabled(i)) continue;
        CSePa_ImageBuffer& image = *m_Images[size_t(i)];
        image.GetParam()->bOccupied = records[size_t(i)].bOccupied;
        if (loaded[size_t(i)] == nullptr) continue;
        // Exchanging the samples avoids a copy, which for 6000 x 4000 pixels at 6 bytes each would
        // be 144,000,000 bytes.
        image.SwapSamples(*loaded[size_t(i)]);
        image.SetLoadedPolicy(Helper::eCP_ON_FIRST_USE);
    }
}

bool CSePa_ImageContainer::tPerformTaskOnImages(int task, const int* index, const QRect& rect, CSePa_ImageBuffer& work)
{
    // A null index, or one outside 0..11, applies the task to all enabled slots; 3 restricts it to
    // slot 3.
    const int selected = index != nullptr ? *index : -1;
    for (int i = 0; i < kImages; ++i) {
        if (!IsEnabled(i)) continue;
        if (selected >= 0 && selected < kImages && selected != i) continue;
        tPerformTask(task, rect, work, *m_Images[size_t(i)]);
    }
    // The working image takes part whichever slot was selected. The result tells whether it holds
    // data afterwards, not whether a slot was changed.
    tPerformTask(task, rect, work, *m_pWorkingImage);
    // The working image is painted afresh at its new size when it is next asked for.
    m_bCheckerboardPending = m_pWorkingImage->HasData();
    return m_bCheckerboardPending;
}

bool CSePa_ImageContainer::tPerformCrop(const int* index, const QRect& rect, CSePa_ImageBuffer& work)
{
    image_container::Log("CSePa_ImageContainer::tPerformCrop()");
    return tPerformTaskOnImages(eSEPA_TASK_CROP, index, rect, work);
}

bool CSePa_ImageContainer::tPerformMirror(const int* index, CSePa_ImageBuffer& work)
{
    image_container::Log("CSePa_ImageContainer::tPerformMirror()");
    return tPerformTaskOnImages(eSEPA_TASK_MIRROR, index, QRect(), work);
}

bool CSePa_ImageContainer::tPerformFlip(const int* index, CSePa_ImageBuffer& work)
{
    image_container::Log("CSePa_ImageContainer::tPerformFlip()");
    return tPerformTaskOnImages(eSEPA_TASK_FLIP, index, QRect(), work);
}

bool CSePa_ImageContainer::tPerformRotateLeft(const int* index, CSePa_ImageBuffer& work)
{
    image_container::Log("CSePa_ImageContainer::tPerformRotateLeft()");
    return tPerformTaskOnImages(eSEPA_TASK_ROTATE_LEFT, index, QRect(), work);
}

bool CSePa_ImageContainer::tPerformRotateRight(const int* index, CSePa_ImageBuffer& work)
{
    image_container::Log("CSePa_ImageContainer::tPerformRotateRight()");
    return tPerformTaskOnImages(eSEPA_TASK_ROTATE_RIGHT, index, QRect(), work);
}
