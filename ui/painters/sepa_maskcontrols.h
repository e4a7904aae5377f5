#pragma once
// The mask panel of the selective painter window in its first form: it knows which mask types the
// window offers and which mask is selected, and forwards the selection to the mask container. The type
// buttons, sub-type lists, composite page and mask operations grow here.
#include <QColor>
#include <array>
#include <vector>

#include "gui/base/buffers.h"
#include "gui/kit/frames.h"
#include "model/painter/mask_description.h"
#include "ui/painters/sepa_controlbase.h"

class QVBoxLayout;
struct SSePa_TypeParam;
namespace GUI {
class CSlider;
class CPushButton;
}  // namespace GUI

class CSePa_MaskControls : public CSePa_ControlBase<GUI::CScrollArea> {
    Q_OBJECT
public:
    explicit CSePa_MaskControls(CSelectivePainter* window);

    // The mask-type flag of a type (Standard 1, Composite 4, Texture 8, 3D 32, Colorfilter 2,
    // Colorize 16); 0 for an unknown type.
    static int TypeFlag(int type);
    // Offers the types whose flag is set and that have enabled sub-types; without a selection among
    // them the first enabled sub-type of the first offered type is selected.
    void SetEnabledTypes(int flags);
    void ResetTypes();
    void Update(quint32 flags);
    // Selects the mask (SigSelected) and sends an update.
    void SelectMask(const CSePa_MaskDescription& description);

    // Offered types in the panel's order: Standard, Colorfilter, Colorize, Composite, Texture, 3D.
    const std::vector<int>& EnabledTypes() const { return m_EnabledTypes; }
    int FirstEnabledType() const { return m_iFirstEnabledType; }

signals:
    void SigStopPainting();
    void SigSelected(const CSePa_MaskDescription& description);
    void SigUpdate(quint32 flags);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int id, QColor color);

public slots:
    void OnImageEntered() {}

private:
    std::vector<int> m_EnabledTypes;
    int m_iFirstEnabledType = -1;

    // Composite and texture pages (sepa_compositepage.cpp, sepa_texturepage.cpp)
public:
    static constexpr int kCOM_Sliders = 15;
    static constexpr int kTXT_Sliders = 15;
    enum ECOM_Collection : int { eCOM_SKY = 0, eCOM_WALL = 1, eCOM_PAINT = 2, eCOM_LIGHT = 3 };
    enum ECOM_Button : int { eCOM_TILING = 0, eCOM_AUTOASPECT = 1, eCOM_FLIPX = 2, eCOM_FLIPY = 3, eCOM_SAVE = 4 };

    // The pages, built with the panel into the layouts the panel hands over.
    void COM_BuildPage(QVBoxLayout* layout);
    void TXT_BuildPage(QVBoxLayout* layout);
    // Lets the user pick an image file (in path, or the remembered folder) and loads it into the current
    // composite mask's picture; true when it was loaded. A picture that cannot be read keeps the previous
    // picture, path and size and is reported.
    bool LoadImage(QString path, bool rememberFolder);
    // Rebuild the thumbnail records (update flag 0x10).
    void UpdateImageParam();
    void UpdateTextureParam();
    // Mirror the current record in the page's controls, silently.
    void COM_UpdateControls();
    void TXT_UpdateControls();

    // Widgets in page order, for the panel's refresh and tests.
    GUI::CSlider* COM_Slider(int row) const { return m_COM_Sliders[size_t(row)]; }
    GUI::CSlider* TXT_Slider(int row) const { return m_TXT_Sliders[size_t(row)]; }
    GUI::CPushButton* COM_CollectionButton(int collection) const { return m_COM_Collections[size_t(collection)]; }
    GUI::CPushButton* COM_Button(int button) const { return m_COM_Buttons[size_t(button)]; }
    GUI::CPushButton* COM_ImageSelector() const { return m_pCOM_ImageSelector; }
    GUI::CPushButton* TXT_TextureButton() const { return m_pTXT_TextureButton; }
    const Helper::SImageRef& COM_ThumbnailImage() const { return m_COM_ImageParam; }
    int TXT_ThumbnailIndex() const { return m_iTXT_ThumbnailIndex; }
    // Where the collection buttons open the file dialog: the program folder's "backgrounds/<name>/".
    static QString COM_CollectionFolder(int collection);

public slots:
    void COM_OnImageCollectionSkyClicked();
    void COM_OnImageCollectionWallClicked();
    void COM_OnImageCollectionPaintClicked();
    void COM_OnImageCollectionLightClicked();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnDistortH();
    void COM_OnDistortV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnTemperatur();
    void COM_OnBalanceRed();
    void COM_OnBalanceGrn();
    void COM_OnBalanceBlu();
    void COM_OnBalanceLight();
    void COM_OnBalanceShadow();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void COM_OnImageSave();

    void TXT_OnTextureClicked();
    void TXT_OnSelect(int index);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnColorSource();
    void TXT_OnSpecularity();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();

private:
    // Slot index of the current mask when it is a composite (texture) mask; -1 otherwise.
    int COM_CurrentIndex() const;
    int TXT_CurrentIndex() const;
    SSePa_TypeParam* CurrentTypeParam() const;
    void COM_StoreSlider(int row);
    void TXT_StoreSlider(int row);
    void COM_OnCollection(int collection);
    void COM_OnFlip(bool vertical);
    void RecalculateAndSend(quint32 flags);

    std::array<GUI::CSlider*, kCOM_Sliders> m_COM_Sliders{};
    std::array<GUI::CPushButton*, 4> m_COM_Collections{};
    std::array<GUI::CPushButton*, 5> m_COM_Buttons{};
    GUI::CPushButton* m_pCOM_ImageSelector = nullptr;
    Helper::SImageRef m_COM_ImageParam;
    bool m_bCOM_ThumbnailShown = false;
    std::array<GUI::CSlider*, kTXT_Sliders> m_TXT_Sliders{};
    GUI::CPushButton* m_pTXT_TextureButton = nullptr;
    int m_iTXT_ThumbnailIndex = -1;
    bool m_bTXT_ThumbnailShown = false;
};
