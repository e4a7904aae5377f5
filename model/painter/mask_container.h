#pragma once
// Every mask of the selective painter: one 16-bit grey buffer and one type record per slot of the mask
// catalogue (62 slots, pixel memory only for enabled ones), the clipboard, the pick-preview overlay, five
// undo store buffers, the current selection and the view buffers the selection is shown through.
//
// Creation is cheap: every block is zeroed on its first use, not when allocated. Creating again at the
// same size keeps all masks; at another size the masks with content are resampled to it, while the undo
// history and the clipboard are dropped as after any geometry change.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <array>
#include <memory>
#include <vector>

#include "model/painter/brush_cursor.h"
#include "model/painter/buffer_container.h"
#include "model/painter/mask_description.h"

class CSePa_Painter;
class IPainterHost;
class QSettings;

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<CSePa_MaskBuffer> {
    Q_OBJECT
public:
    static constexpr int kStoreBuffers = 5;

    explicit CSePa_MaskContainer(QObject* window = nullptr);
    ~CSePa_MaskContainer() override;

    // Throws Helper::CExceptionInvalidParameter for a size that is not positive; every mask is then
    // destroyed.
    void tCreateMasks(const QSize& size);
    void DestroyMasks();

    // View buffers at the container size; throws CSePa_ExceptionMasksNotAvailable without masks.
    void InitImages();
    void ReleaseImages();
    void ResetSelection();

    // The slot's buffer (or type record) while the masks exist and the description is valid; otherwise
    // the placeholder, emptied (or reset). Never null.
    CSePa_MaskBuffer* GetMaskBuffer(const CSePa_MaskDescription& description);
    SSePa_TypeParam* GetMaskParam(const CSePa_MaskDescription& description);
    // The parameters shown for a mask: its own while its record is in use, else those of the first slot
    // of the type in use, else the placeholder parameters, reset.
    SSePa_MaskBufferParam* GetMaskBufferParam(const CSePa_MaskDescription& description);

    bool IsViewReady() const { return m_bViewReady; }
    bool IsSelectedMaskActive();
    bool CanPaste() const;
    const CSePa_MaskDescription& Selected() const { return m_Selected; }
    const CSePa_MaskDescription& Copied() const { return m_Copied; }
    CSePa_MaskBuffer* ClipboardBuffer() { return m_pClipboard.get(); }
    CSePa_MaskBuffer* OverlayBuffer() { return m_pOverlay.get(); }
    CSePa_MaskBuffer* StoreBuffer(int i) { return m_Store[size_t(i)].get(); }
    const std::vector<CSePa_MaskBuffer*>& UndoList() const { return m_Undo; }
    const std::vector<CSePa_MaskBuffer*>& RedoList() const { return m_Redo; }

    // Undo and redo: two stacks of whole-mask snapshots of one mask (the undo owner), front entry most
    // recent, each cut to four entries; the five store buffers hold them. Mode 0 is undo, 1 redo.
    // ClearUndoRedo: mode 1 empties the redo list, mode 2 both lists and the owner.
    void ClearUndoRedo(int mode);
    bool IsUndoRedoBuffer(const CSePa_MaskBuffer* buffer) const;
    CSePa_MaskBuffer* UndoRedoStoreBuffer(int mode);
    bool PushUndoRedo(int mode, CSePa_MaskBuffer* buffer);
    CSePa_MaskBuffer* TopUndoRedo(int mode, bool remove);
    bool CopySelectedMaskToUndoRedo(int mode);
    // Before a change to the selected mask: its pixels go to the front of the undo list.
    void SaveUndoState(bool clearRedo);
    void SaveRedoState();
    bool CanUndoRedo(int mode);
    // One step; true when the selected mask's pixels were replaced.
    bool UndoRedo(int mode);
    const CSePa_MaskDescription& UndoOwner() const { return m_UndoOwner; }

    // ---- View images: the selected mask and the pick preview drawn in the mask colour over the photo.
    // The images share the view buffers' memory, so a re-render shows without a copy.
    void SetMaskColor(const QColor& color) { m_MaskColor = color; }
    QColor GetMaskColor() const { return m_MaskColor; }
    // The painter that recomputes its result when the selection changes (not owned; may be null).
    void SetPainter(CSePa_Painter* painter) { m_pPainter = painter; }
    // A usable brush cursor re-renders only the brush square grown by 2 pixels, anything else the whole
    // mask. An inactive or missing selection clears view A, so it shows nothing.
    void UpdateSelectedMaskImage(const SSePa_BrushCursor& cursor);
    void UpdateSelectedMask() { UpdateSelectedMaskImage(SSePa_BrushCursor()); }
    // After a stroke: only the area (mask pixels) that its stamps changed is drawn again, when the rest of
    // the view still shows the mask; otherwise the whole mask.
    void UpdateSelectedMaskArea(const QRect& area);
    // After a stamp, a fill or a committed pick: the mask is occupied and active, its view re-rendered.
    bool SetSelectedMaskPainted(const SSePa_BrushCursor& cursor);
    void UpdateMaskImage();
    void UpdateOverlayImage();
    // The pick preview shown: occupied and re-rendered when the overlay holds data. Always false.
    bool ShowOverlayMask();
    void ClearOverlayMask();
    QImage GetSelectedMaskImage() const;
    QImage GetOverlayImage() const { return m_bOverlayImageValid ? m_OverlayImage : m_EmptyImage; }
    bool IsMaskImageValid() const { return m_bMaskImageValid; }
    Helper::CARGB32Buffer& ViewBufferA() { return m_ViewA; }
    Helper::CARGB32Buffer& ViewBufferB() { return m_ViewB; }

    // ---- Whole-mask operations on the selected mask; false (nothing changed) when the selection holds
    // no data. Those that change pixels re-render the view.
    // Operation 0 erode, 1 dilate (strength = passes), 2 gamma (strength / 1000).
    bool PerformOnSelectedMask(int operation, int strength);
    bool InvertSelectedMask();
    bool ClearSelectedMask();
    bool SmoothSelectedMask(int level);
    void CopySelectedMask();
    static int TranslateCopyMode(int copyMode);
    bool PasteToSelectedMask(int copyMode);
    bool AddGradientToSelectedMask(int gradient);
    // Asks the host for a file in the given folder; a cancelled dialog gives false without a trace. A
    // file that cannot be read leaves the mask and its flags as they were.
    bool LoadToSelectedMask(const QString& folder = QString());
    void SaveSelectedMask();
    // Masks from outside sources written straight into the selected mask by the host: the network sky
    // mask, the network depth map and the focus fusion's depth map. True when the mask now holds the
    // result (occupied and active, re-rendered); otherwise the flags stay, and whatever the host wrote
    // stays in the mask for the undo state saved before. No selection with data: false, nothing asked.
    bool CreateAIMaskSkyToSelectedMask();
    bool CreateAIMaskDepthmapToSelectedMask();
    bool CopyDepthmapToSelectedMask();
    // The trace name of an engine or loader result code.
    static QString ResultName(int code);

    // ---- Project storage (mask_storage.cpp). The save writes "MaskResolution", the type and mask
    // record groups of every enabled slot and one buffer file per occupied mask into folder; nothing at
    // all while the masks were never created. Throws Helper::CExceptionIOFailure.
    void tSave(QSettings* settings, const QString& folder);
    // Destroys every mask, then reads them back. Without "MaskResolution" nothing is loaded. A stored
    // resolution that is not positive or beyond the loaders' pixel limit throws
    // Helper::CExceptionInvalidImageMetric; unreadable files throw Helper::CExceptionIOFailure.
    // version: major and minor of the stored data.
    void tLoad(QSettings* settings, const QString& folder, const int* version);

    bool tPerformCrop(const int* index, const QRect& rect, CSePa_MaskBuffer& work) override;
    bool tPerformMirror(const int* index, CSePa_MaskBuffer& work) override;
    bool tPerformFlip(const int* index, CSePa_MaskBuffer& work) override;
    bool tPerformRotateLeft(const int* index, CSePa_MaskBuffer& work) override;
    bool tPerformRotateRight(const int* index, CSePa_MaskBuffer& work) override;

Q_SIGNALS:
    void SigUpdate(quint32 flags);

public Q_SLOTS:
    void OnSelectMask(CSePa_MaskDescription description);

private:
    // Draws the area (inside the selected mask, which has the view's size) into view A through view C.
    void DrawSelectedMaskArea(const QRect& area);
    // Buffers of the extra and store family, then of the enabled slots, in creation order.
    std::vector<CSePa_MaskBuffer*> ExtraBuffers() const;
    std::vector<CSePa_MaskBuffer*> EnabledSlots() const;
    void CreateBuffer(CSePa_MaskBuffer& buffer, const QSize& size);
    void ResetTypeRecord(SSePa_TypeParam& record) { record.Clear(); }
    // View ready, a valid selection and a selected buffer that holds data; the buffer or null.
    CSePa_MaskBuffer* GuardedSelection();
    // One generator of the host into the selected mask, traced under name.
    bool GenerateIntoSelectedMask(const char* name, int (IPainterHost::*generator)(int, int, unsigned short*));
    // After the host wrote into the mask: the trace line with the code; for code 0 the mask is occupied,
    // active and re-rendered and the result is true.
    bool ConcludeHostWrite(const char* name, CSePa_MaskBuffer* mask, int code);
    bool tPerformTaskOnMasks(int task, const int* index, const QRect& rect, CSePa_MaskBuffer& work);

    QObject* m_pWindow = nullptr;
    CSePa_Painter* m_pPainter = nullptr;
    QColor m_MaskColor{224, 224, 32};
    bool m_bViewReady = false;
    bool m_bMaskImageValid = false;
    QColor m_DrawnColor;  // the colour of view A's last whole drawing
    bool m_bOverlayImageValid = false;
    CSePa_MaskDescription m_Selected;
    CSePa_MaskDescription m_Copied;
    CSePa_MaskDescription m_UndoOwner;
    QImage m_MaskImage;
    QImage m_OverlayImage;
    QImage m_EmptyImage;
    Helper::CARGB32Buffer m_ViewA;
    Helper::CARGB32Buffer m_ViewB;
    Helper::CARGB32Buffer m_ViewC;

    std::unique_ptr<CSePa_MaskBuffer> m_pPlaceholder;
    std::unique_ptr<SSePa_MaskBufferParam> m_pPlaceholderParam;
    std::unique_ptr<SSePa_TypeParam> m_pPlaceholderType;
    std::unique_ptr<CSePa_MaskBuffer> m_pClipboard;
    std::unique_ptr<CSePa_MaskBuffer> m_pOverlay;
    std::array<std::unique_ptr<CSePa_MaskBuffer>, kStoreBuffers> m_Store;
    std::vector<CSePa_MaskBuffer*> m_Undo;  // front: most recent
    std::vector<CSePa_MaskBuffer*> m_Redo;
    std::array<std::vector<std::unique_ptr<CSePa_MaskBuffer>>, CSePa_MaskDescription::kTypeCount> m_Slots;
    std::array<std::vector<std::unique_ptr<SSePa_TypeParam>>, CSePa_MaskDescription::kTypeCount> m_Types;
};
