/*
 * Builds the mask slots, gives them pixel memory at a common size, and answers lookups by mask
 * description. The constructor makes all buffer and record objects once; tCreateMasks and
 * DestroyMasks only change the samples and records inside them. The expected order is
 * tCreateMasks, InitImages, then OnSelectMask, because InitImages needs existing masks and a
 * selection is ignored until the view is ready. Lookups that cannot be served return shared
 * placeholders, which GetMaskBufferParam recognises by address.
 */
#include "model/painter/mask_container.h"

#include <cmath>
#include <utility>

#include "engine/core/services/rescale.h"
#include "gui/base/exceptions.h"
#include "model/painter/painter.h"

namespace mask_container {

// Update flag of a new selection: the mask display and the controls refresh.
constexpr quint32 kSelectionFlags = 17;

}  // namespace mask_container


CSePa_MaskContainer::CSePa_MaskContainer(QObject* window)
    : QObject(window),
      m_pWindow(window),
      m_pPlaceholder(std::make_unique<CSePa_MaskBuffer>()),
      m_pPlaceholderParam(std::make_unique<SSePa_MaskBufferParam>()),
      m_pPlaceholderType(std::make_unique<SSePa_TypeParam>(eSEPA_KIND_NONE, -1)),
      m_pClipboard(std::make_unique<CSePa_MaskBuffer>()),
      m_pOverlay(std::make_unique<CSePa_MaskBuffer>())
{
    for (auto& store : m_Store) store = std::make_unique<CSePa_MaskBuffer>();
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type) {
        const int count = int(CSePa_MaskDescription::sGetCount(type));
        for (int i = 0; i < count; ++i) {
            // Type 3 differs twice: its buffer is built with false, and its type record gets index
            // -1, which gives the group name "Type_3D" without a number.
            const bool is3D = type == 3;
            auto buffer = std::make_unique<CSePa_MaskBuffer>(!is3D);  // the 3D mask is shown opaque
            buffer->GetParam()->m_iKind = eSEPA_KIND_MASK_FIRST + type;
            buffer->GetParam()->m_iIndex = i;
            m_Slots[size_t(type)].push_back(std::move(buffer));
            // Both vectors grow in step, so one pair of type and index addresses a slot's buffer
            // and its type record.
            m_Types[size_t(type)].push_back(
                std::make_unique<SSePa_TypeParam>(eSEPA_KIND_TYPE_FIRST + type, is3D ? -1 : i));
        }
    }
    m_pPlaceholderType->Clear();
    ResetSelection();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    DestroyMasks();
    ReleaseImages();
}

std::vector<CSePa_MaskBuffer*> CSePa_MaskContainer::ExtraBuffers() const
{
    // These pointers do not own anything; they stay valid because the container never replaces the
    // objects behind them.
    std::vector<CSePa_MaskBuffer*> buffers{m_pClipboard.get(), m_pOverlay.get()};
    for (const auto& store : m_Store) buffers.push_back(store.get());
    return buffers;
}

std::vector<CSePa_MaskBuffer*> CSePa_MaskContainer::EnabledSlots() const
{
    std::vector<CSePa_MaskBuffer*> buffers;
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type)
        for (size_t i = 0; i < m_Slots[size_t(type)].size(); ++i)
            if (CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sGetSubType(type, int(i))))
                buffers.push_back(m_Slots[size_t(type)][i].get());
    return buffers;
}

void CSePa_MaskContainer::CreateBuffer(CSePa_MaskBuffer& buffer, const QSize& size)
{
    // Zeroed on first use: a fresh 24-megapixel block costs nothing until it is touched.
    buffer.Create(size, Helper::eCP_ON_FIRST_USE);
    buffer.GetParam()->Reset();
    CountBuffer(buffer);
}

void CSePa_MaskContainer::tCreateMasks(const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0) {
        DestroyMasks();
        throw Helper::CExceptionInvalidParameter();
    }
    const std::vector<CSePa_MaskBuffer*> extras = ExtraBuffers();
    const std::vector<CSePa_MaskBuffer*> slots = EnabledSlots();
    // When every buffer already fits, the call returns before anything is dropped, so undo
    // history, clipboard and view survive too.
    if (m_bCreated) {
        bool same = true;
        for (CSePa_MaskBuffer* buffer : extras)
            if (same) same = IsBufferValid(*buffer, size);
        for (CSePa_MaskBuffer* buffer : slots)
            if (same) same = IsBufferValid(*buffer, size);
        if (same) return;
    }
    // A new size: history and clipboard belong to the old picture.
    ClearUndoRedo(2);
    // CanPaste reads this description, so it has to be reset along with the clipboard buffer,
    // which is recreated empty below.
    m_Copied = CSePa_MaskDescription();
    ClearState();
    for (CSePa_MaskBuffer* buffer : extras) {
        buffer->Destroy();
        CreateBuffer(*buffer, size);
    }
    for (CSePa_MaskBuffer* buffer : slots) {
        // A resampled mask keeps its parameter record, flags included. The other branch resets the
        // record through CreateBuffer.
        if (buffer->GetParam()->bOccupied && buffer->HasData()) {
            CSePa_MaskBuffer scaled;
            scaled.Create(size, Helper::eCP_NO_CLEAR);
            const QSize from = buffer->GetSize();
            MP_MT_ResampleImage(float(size.width()), float(size.height()), float(size.width()), float(from.width()),
                                float(from.height()), 0.0f, 0.0f, float(from.width()), float(from.height()),
                                buffer->GetData(), scaled.GetData());
            buffer->SwapSamples(scaled);
            // Replaces the eCP_NO_CLEAR policy under which the temporary was created.
            buffer->SetLoadedPolicy(Helper::eCP_ON_FIRST_USE);
            CountBuffer(*buffer);
        } else {
            buffer->Destroy();
            CreateBuffer(*buffer, size);
        }
    }
    SetCreated(size);
    std::uint64_t storeBytes = 0;
    for (const auto& store : m_Store) storeBytes += store->ByteCount();
    // The factor is 1 / 1048576, and rounding at ten times the value leaves one decimal:
    // 240,000,000 bytes (five masks of 6000 x 4000 at 2 bytes) give 228.88 and are traced as
    // 228.9.
    const double megabytes = std::round(double(storeBytes) * 9.5367432e-07 * 10.0) / 10.0;
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: %1 MB.").arg(megabytes));
    if (m_bViewReady) {
        // The selection stays in force here, unlike in InitImages, so the views are cleared on
        // creation and both images marked stale until they are drawn again.
        m_ViewA.Create(size, Helper::eCP_ON_CREATE);
        m_ViewB.Create(size, Helper::eCP_ON_CREATE);
        m_bMaskImageValid = m_bOverlayImageValid = false;
    }
}

void CSePa_MaskContainer::DestroyMasks()
{
    ClearState();
    for (CSePa_MaskBuffer* buffer : {m_pClipboard.get(), m_pOverlay.get()}) {
        if (!buffer->HasSamples()) continue;
        // Counting has to come before Empty, while the buffer still has the samples to be counted.
        CountBuffer(*buffer);
        buffer->Empty();
    }
    // The undo and redo lists point into the store buffers, so they are emptied before the
    // snapshots go.
    ClearUndoRedo(2);
    for (auto& store : m_Store) {
        if (!store->HasSamples()) continue;
        CountBuffer(*store);
        store->Empty();
    }
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type) {
        for (auto& buffer : m_Slots[size_t(type)]) {
            if (buffer->HasSamples()) {
                CountBuffer(*buffer);
                buffer->Empty();
            }
        }
        // Type records are cleared for every slot, including those that never had samples.
        for (auto& record : m_Types[size_t(type)]) ResetTypeRecord(*record);
    }
    CommitDestroy();
}

void CSePa_MaskContainer::InitImages()
{
    // Both calls come before the check, so a throw leaves the view released and unready.
    // ResetSelection also lowers m_bViewReady, which is why the flag is raised only at the very
    // end; a mask must be selected anew afterwards.
    ReleaseImages();
    ResetSelection();
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    // Not cleared: neither view is shown before a whole drawing (or the clearing of an inactive mask) has
    // written every pixel, and a clearing here would touch 8 bytes per pixel of fresh memory once more.
    m_ViewA.Create(m_Size, Helper::eCP_NO_CLEAR);
    m_ViewB.Create(m_Size, Helper::eCP_NO_CLEAR);
    m_bViewReady = true;
}

void CSePa_MaskContainer::ReleaseImages()
{
    m_ViewA.Destroy();
    m_ViewB.Destroy();
    m_ViewC.Destroy();
    // The images share the view buffers' memory, so they must not outlive its release.
    m_MaskImage = QImage();
    m_OverlayImage = QImage();
    m_bViewReady = false;
}

void CSePa_MaskContainer::ResetSelection()
{
    m_bViewReady = false;
    m_bMaskImageValid = false;
    m_bOverlayImageValid = false;
    m_Selected = CSePa_MaskDescription();
    m_Copied = CSePa_MaskDescription();
    m_UndoOwner = CSePa_MaskDescription();
    // Only the lists of pointers are emptied; the store buffers keep their samples.
    m_Undo.clear();
    m_Redo.clear();
}

void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription description)
{
    if (!m_bViewReady) return;
    // The description is not checked: an invalid one counts as no selection, and the redraw then
    // clears the view.
    m_Selected = description;
    m_bMaskImageValid = false;
    UpdateSelectedMask();
    if (m_pPainter != nullptr) m_pPainter->CalcResult(SSePa_BrushCursor());
    // Emitted last, so that receivers find the new selection, its drawn view and the painter's
    // result in place.
    Q_EMIT SigUpdate(mask_container::kSelectionFlags);
}

CSePa_MaskBuffer* CSePa_MaskContainer::GetMaskBuffer(const CSePa_MaskDescription& description)
{
    // Validity is tested first because type and index go unchecked into the arrays.
    if (m_bCreated && description.IsValid())
        return m_Slots[size_t(description.m_iType)][size_t(description.Index())].get();
    m_pPlaceholder->Empty();
    return m_pPlaceholder.get();
}

SSePa_TypeParam* CSePa_MaskContainer::GetMaskParam(const CSePa_MaskDescription& description)
{
    if (m_bCreated && description.IsValid())
        return m_Types[size_t(description.m_iType)][size_t(description.Index())].get();
    m_pPlaceholderType->Clear();
    return m_pPlaceholderType.get();
}

SSePa_MaskBufferParam* CSePa_MaskContainer::GetMaskBufferParam(const CSePa_MaskDescription& description)
{
    CSePa_MaskBuffer* buffer = GetMaskBuffer(description);
    if (buffer != m_pPlaceholder.get() && buffer->GetParam()->m_bInUse) return buffer->GetParam();
    const int type = description.m_iType;
    // Slots are searched in index order: if 0 and 1 are not in use but 2 and 4 are, slot 2
    // supplies the parameters. The result can therefore belong to another mask than the one asked
    // for, and writing through it changes that mask.
    for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeCount(type); ++i) {
        CSePa_MaskBuffer* candidate =
            GetMaskBuffer(CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, i)));
        if (candidate != m_pPlaceholder.get() && candidate->GetParam()->m_bInUse) return candidate->GetParam();
    }
    m_pPlaceholderParam->Reset();
    return m_pPlaceholderParam.get();
}

bool CSePa_MaskContainer::IsSelectedMaskActive()
{
    // The order matters: GetMaskBuffer is reached only with a valid selection.
    return m_bViewReady && m_Selected.IsValid() && GetMaskBuffer(m_Selected)->GetParam()->bActive;
}

// Looks only at the view flag and the two descriptions, not at the clipboard's pixels.
bool CSePa_MaskContainer::CanPaste() const { return m_bViewReady && m_Selected.IsValid() && m_Copied.IsValid(); }
