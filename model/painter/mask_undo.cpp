// Undo and redo of the selected mask: whole-mask snapshots in five preallocated store buffers, so an
// edit, an undo or a redo allocates nothing. A store buffer is free while it is in neither list.
#include <algorithm>

#include "model/painter/mask_container.h"

namespace mask_undo {

// One less than the number of store buffers. With four snapshots in the lists, the fifth buffer
// can still take the current mask before UndoRedo removes an entry.
constexpr size_t kDepth = 4;


}  // namespace mask_undo

// Mode 1 drops the redo list, mode 2 both lists and their owner. The lists hold plain pointers
// into m_Store, so clearing them releases the buffers for reuse without freeing memory.
void CSePa_MaskContainer::ClearUndoRedo(int mode)
{
    if (mode == 2) {
        m_UndoOwner = CSePa_MaskDescription();
        m_Undo.clear();
    }
    if (mode == 1 || mode == 2) m_Redo.clear();
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::ClearUndoRedo() -> Mode: %1 -> Done.").arg(mode));
}

bool CSePa_MaskContainer::IsUndoRedoBuffer(const CSePa_MaskBuffer* buffer) const
{
    return std::find(m_Undo.begin(), m_Undo.end(), buffer) != m_Undo.end() ||
           std::find(m_Redo.begin(), m_Redo.end(), buffer) != m_Redo.end();
}

// Puts the first free buffer into the list before it is filled; CopySelectedMaskToUndoRedo copies
// the samples in and takes the buffer out again if that fails.
CSePa_MaskBuffer* CSePa_MaskContainer::UndoRedoStoreBuffer(int mode)
{
    for (int i = 0; i < kStoreBuffers; ++i) {
        CSePa_MaskBuffer* store = m_Store[size_t(i)].get();
        if (IsUndoRedoBuffer(store)) continue;
        SePa_Trace(QStringLiteral("CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: %1").arg(i));
        return PushUndoRedo(mode, store) ? store : nullptr;
    }
    return nullptr;
}

bool CSePa_MaskContainer::PushUndoRedo(int mode, CSePa_MaskBuffer* buffer)
{
    if (buffer == nullptr || !buffer->HasData()) return false;
    std::vector<CSePa_MaskBuffer*>& list = mode == 1 ? m_Redo : m_Undo;
    list.insert(list.begin(), buffer);
    // The newest entry is at the front, so a fifth push cuts off the oldest one, whose buffer
    // becomes free again.
    if (list.size() > mask_undo::kDepth) list.resize(mask_undo::kDepth);
    return true;
}

CSePa_MaskBuffer* CSePa_MaskContainer::TopUndoRedo(int mode, bool remove)
{
    std::vector<CSePa_MaskBuffer*>& list = mode == 0 ? m_Undo : m_Redo;
    if (list.empty()) return nullptr;
    CSePa_MaskBuffer* top = list.front();
    if (remove) list.erase(list.begin());
    return top->HasData() ? top : nullptr;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int mode)
{
    CSePa_MaskBuffer* store = UndoRedoStoreBuffer(mode);
    if (store == nullptr) return false;
    if (!CopyData(*store, *GetMaskBuffer(m_Selected))) {
        // Nothing was saved: the buffer must not stand in the list as a snapshot.
        std::vector<CSePa_MaskBuffer*>& list = mode == 1 ? m_Redo : m_Undo;
        list.erase(std::remove(list.begin(), list.end(), store), list.end());
        return false;
    }
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: %1 -> Done.").arg(mode));
    return true;
}

void CSePa_MaskContainer::SaveUndoState(bool clearRedo)
{
    if (!m_bViewReady || !m_Selected.IsValid()) return;
    // The history belongs to one mask: saving for another mask starts it afresh. Redo passes
    // clearRedo as false so that its remaining steps survive.
    if (!(m_UndoOwner == m_Selected))
        ClearUndoRedo(2);
    else if (clearRedo)
        ClearUndoRedo(1);
    if (CopySelectedMaskToUndoRedo(0)) m_UndoOwner = m_Selected;
}

void CSePa_MaskContainer::SaveRedoState()
{
    if (m_bViewReady && m_Selected.IsValid() && m_UndoOwner == m_Selected) CopySelectedMaskToUndoRedo(1);
}

bool CSePa_MaskContainer::CanUndoRedo(int mode)
{
    // Looks at the top entry without removing it.
    return m_bViewReady && m_Selected.IsValid() && m_UndoOwner.IsValid() && m_Selected == m_UndoOwner &&
           TopUndoRedo(mode, false) != nullptr;
}

bool CSePa_MaskContainer::UndoRedo(int mode)
{
    if (!m_bViewReady || !m_Selected.IsValid() || !CanUndoRedo(mode)) return false;
    CSePa_MaskBuffer* mask = GetMaskBuffer(m_Selected);
    if (!mask->HasData()) return false;
    // The current mask is saved to the opposite list before the entry is taken. Once removed, the
    // entry's buffer counts as free, and the save could pick it and overwrite the snapshot about
    // to be restored.
    if (mode == 0)
        SaveRedoState();
    else if (mode == 1)
        SaveUndoState(false);
    CSePa_MaskBuffer* entry = TopUndoRedo(mode, true);
    // The removed buffer still holds its samples, since no new store buffer is requested in
    // between.
    if (entry == nullptr || !CopyData(*mask, *entry)) return false;
    mask->GetParam()->bOccupied = true;
    // With the flag down, UpdateSelectedMaskImage cannot take its brush-square path and has to
    // redraw the whole mask.
    m_bMaskImageValid = false;
    UpdateSelectedMask();
    return true;
}
