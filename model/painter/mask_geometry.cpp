// The masks follow the photo's crop, mirror, flip and quarter turns: every enabled mask with content is
// transformed through the work buffer, every other buffer only takes the new size, and the undo history
// and the clipboard are dropped.
#include <utility>

#include "model/painter/mask_container.h"

bool CSePa_MaskContainer::tPerformTaskOnMasks(int task, const int*, const QRect& rect, CSePa_MaskBuffer& work)
{
    // The history, the clipboard and the pick preview belong to the old geometry.
    ClearUndoRedo(2);
    m_Copied = CSePa_MaskDescription();
    for (CSePa_MaskBuffer* buffer : ExtraBuffers()) {
        if (!buffer->HasSamples()) continue;
        buffer->GetParam()->Reset();
        buffer->tResize(work.GetSize());
    }
    const bool quarter = task == eSEPA_TASK_ROTATE_LEFT || task == eSEPA_TASK_ROTATE_RIGHT;
    for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type)
        for (size_t i = 0; i < m_Slots[size_t(type)].size(); ++i) {
            if (!CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sGetSubType(type, int(i)))) continue;
            tPerformTask(task, rect, work, *m_Slots[size_t(type)][i]);
            // The composite picture's original size turns with the photo.
            SSePa_TypeParam& record = *m_Types[size_t(type)][i];
            if (quarter && type == 1) std::swap(record.iCOM_OriginalWidth, record.iCOM_OriginalHeight);
        }
    if (m_bViewReady) {
        // Views of the new size, so that nothing renders past them before the window rebuilds them.
        m_ViewA.Create(work.GetSize(), Helper::eCP_ON_CREATE);
        m_ViewB.Create(work.GetSize(), Helper::eCP_ON_CREATE);
        m_bMaskImageValid = m_bOverlayImageValid = false;
    }
    return true;
}

bool CSePa_MaskContainer::tPerformCrop(const int* index, const QRect& rect, CSePa_MaskBuffer& work)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tPerformCrop()"));
    return tPerformTaskOnMasks(eSEPA_TASK_CROP, index, rect, work);
}

bool CSePa_MaskContainer::tPerformMirror(const int* index, CSePa_MaskBuffer& work)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tPerformMirror()"));
    return tPerformTaskOnMasks(eSEPA_TASK_MIRROR, index, QRect(), work);
}

bool CSePa_MaskContainer::tPerformFlip(const int* index, CSePa_MaskBuffer& work)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tPerformFlip()"));
    return tPerformTaskOnMasks(eSEPA_TASK_FLIP, index, QRect(), work);
}

bool CSePa_MaskContainer::tPerformRotateLeft(const int* index, CSePa_MaskBuffer& work)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tPerformRotateLeft()"));
    return tPerformTaskOnMasks(eSEPA_TASK_ROTATE_LEFT, index, QRect(), work);
}

bool CSePa_MaskContainer::tPerformRotateRight(const int* index, CSePa_MaskBuffer& work)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tPerformRotateRight()"));
    return tPerformTaskOnMasks(eSEPA_TASK_ROTATE_RIGHT, index, QRect(), work);
}
