#pragma once
// The selective painter window: owns the mask and image containers, the painter and the six panels,
// lays them out and is the hub of the update flags every panel sends after a change. The main window
// creates it once, opens it over the current image, forwards its crop, mirror, flip and rotations to it
// and clears it for a new project; the render reads the paint data block it keeps when closed.
//
// Update flags (SigUpdate of every panel, fanned out by OnUpdate):
//   0x01 the painter's result changed: the view rebuilds its display image
//   0x02 the radar rebuilds its overview picture
//   0x04 brush cursor refresh in the paint modes (and a stamp while a draw block runs)
//   0x08 pick preview refresh in pick mode
//   0x10 composite and texture page records and thumbnails
//   0x20 without 0x01: repaint only the brush cursor's region
// Mask-type flags of Show and Init: Standard 1, Colorfilter 2, Composite 4, Texture 8, Colorize 16,
// 3D 32; -1 all.
#include <QString>
#include <cstdint>
#include <memory>

#include "gui/kit/messages.h"
#include "model/project.h"

class IShortcutSource;
class IPainterHost;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_Painter;
class CSePa_CentralControls;
class CSePa_PaintControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_PageControls;
class CSePa_Image;
struct SSePa_PaintData;
struct SSePa_MaskBufferParam;

class QWidget;

// The actions "zoomIn", "zoomOut" and "zoom1To1" of the current shortcut group as shortcuts on the view,
// connected by name to its slots OnZoomIn(), OnZoomOut() and OnZoom1To1(); any view with these slots.
void RegisterZoomShortcuts(QWidget* view, IShortcutSource* shortcuts);

class CSelectivePainter : public GUI::CDialog, public IProject {
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent);
    ~CSelectivePainter() override;

    // The window's group "SelectivePainter" of the shortcut file: mask display, zoom, paint and mask
    // controls register their actions; null is ignored.
    void setupShortcuts(IShortcutSource* shortcuts);

    // Opens the window modally over the current image; false when it could not be prepared or the
    // program closed it (closeByProgram).
    bool Show(int maskTypes);
    // The program's close: the run ends as controlled.
    void closeByProgram() { CloseControlled(); }

    // Builds masks and images for the current image (kept when the size did not change) and resets the
    // panels; on an error everything is cleared and the critical error shown.
    bool Init(int maskTypes);
    // After the dialog: the view buffers go, masks, images and parameters stay.
    void Release();
    // Removes all content (new project, load, errors).
    void Clear();
    void Update(quint32 flags);

    const SSePa_PaintData* GetPaintData() const;
    // Start folder of the brush settings dialogs and of other tool windows.
    static QString GetDialogFolder();

    // Geometry commands of the main window. The crop rectangle is [x0, x1) x [y0, y1) in pixels of an
    // image of imageWidth x imageHeight (0: the masks' own size); other sizes are scaled to the masks.
    void PerformCrop(int x0, int y0, int x1, int y1, int imageWidth = 0, int imageHeight = 0);
    void PerformMirror();
    void PerformFlip();
    void PerformRotateLeft();
    void PerformRotateRight();

    // Project storage (selectivepainterwindow_project.cpp): everything lives in the sub-folder
    // "SelectivePainter" of the data folder; the project's own settings are not used. A save that cannot
    // create the folder or write a file throws, so the project keeps its previous state; a load that
    // fails clears the painter and shows the error.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    // folder + "/SelectivePainter.ini".
    static QString GetSettingsPath(const QString& folder);

    // ---- Views of the composite masks by slot 0..11 (tests and the series host)
    static constexpr int kSlots = 12;
    // Creates masks and images at the size (0 x 0 clears everything).
    void SetSize(int width, int height);
    int paintWidth() const;
    int paintHeight() const;
    // The composite mask's samples of the slot; null without masks.
    uint16_t* Mask(int slot);
    SSePa_MaskBufferParam* MaskParam(int slot);
    // The composite image's samples of the slot; null without images.
    uint16_t* Image(int slot);

    // ---- Parts, for the panels
    CSePa_MaskContainer* Masks() const { return m_pMasks; }
    CSePa_ImageContainer* Images() const { return m_pImages; }
    CSePa_Painter* Painter() const { return m_pPainter.get(); }
    CSePa_CentralControls* CentralControls() const { return m_pCentralControls; }
    CSePa_PaintControls* PaintControls() const { return m_pPaintControls; }
    CSePa_MainControls* MainControls() const { return m_pMainControls; }
    CSePa_MaskDisplayControls* MaskDisplayControls() const { return m_pMaskDisplayControls; }
    CSePa_MaskControls* MaskControls() const { return m_pMaskControls; }
    CSePa_PageControls* PageControls() const { return m_pPageControls; }
    CSePa_Image* View() const;

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <class F>
    void RunImageOperation(const char* name, F&& operation);
    void PrepareExternalData();

    int m_iWidth = 0;
    int m_iHeight = 0;
    CSePa_MaskContainer* m_pMasks = nullptr;
    CSePa_ImageContainer* m_pImages = nullptr;
    std::unique_ptr<CSePa_Painter> m_pPainter;
    CSePa_CentralControls* m_pCentralControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pMaskDisplayControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    CSePa_PageControls* m_pPageControls = nullptr;
    // The main window as the painter's host while it is this window's parent.
    std::unique_ptr<IPainterHost> m_pHost;
};
