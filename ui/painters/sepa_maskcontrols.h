#pragma once
// The mask panel of the selective painter window. It shows the mask selected in the mask container and
// lets the user choose a mask by type and sub-type, switch it active, remove it, set its intensity and
// layer effect, edit it as a whole (the operations bar) and edit the settings of its type on the type's
// page. The panel keeps no mask data: every update rewrites each control from the container.
//
// Per mask type it keeps the order in which the sub-type selector lists the sub-types and their display
// names; the user reorders and renames the sub-types of the customizable types (Composite, Texture,
// Colorize) through the selector's context menu, and both lists are stored with the project.
//
// Sources, by topic: sepa_maskcontrols.cpp (building, refresh, storage, shortcuts), sepa_typelists.cpp
// (type buttons, type page stack, sub-type lists and their context menu), sepa_effectcontrols.cpp
// (intensity, layer effect, smart mode), sepa_operationsbar.cpp (the operations bar and its slots).
#include <QColor>
#include <QIcon>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <vector>

#include "gui/base/buffers.h"
#include "gui/kit/frames.h"
#include "model/painter/mask_description.h"
#include "ui/painters/sepa_controlbase.h"

class IShortcutSource;
class QAction;
class QButtonGroup;
class QLayout;
class QMenu;
class QSettings;
class QShortcut;
class QVBoxLayout;
class CSePa_TypeControlStack;
struct SSePa_TypeParam;
namespace GUI {
class CCheckBox;
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

// The panel's scroll area: disabling and enabling it again keeps the user's scroll position, unless the
// scroll range changed in between.
class CSePa_ScrollArea : public GUI::CScrollArea {
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget* parent);

    // Hides QWidget::setEnabled: remembers the scroll position before disabling, restores it after.
    void setEnabled(bool enabled);
    void RestoreVisibleRegion();
    int RememberedPosition() const { return m_iVerticalPosition; }

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iVerticalPosition = -1;
};

class CGradientDialog;
class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea> {
    Q_OBJECT
public:
    static constexpr int kTypes = CSePa_MaskDescription::kTypeCount;
    static constexpr int kStandard = 0;
    static constexpr int kComposite = 1;
    static constexpr int kTexture = 2;
    static constexpr int k3D = 3;
    static constexpr int kColorfilter = 4;
    static constexpr int kColorize = 5;
    // Longest display name of a sub-type, in characters.
    static constexpr int kMaxNameLength = 64;
    static constexpr int kOperations = 6;
    static constexpr int kPasteModes = 4;

    explicit CSePa_MaskControls(CSelectivePainter* window);
    ~CSePa_MaskControls() override;

    // The mask-type flag of a type (Standard 1, Composite 4, Texture 8, 3D 32, Colorfilter 2, Colorize 16);
    // 0 for an unknown type.
    static int TypeFlag(int type);
    // Composite, Texture and Colorize: their sub-types can be moved and renamed.
    static bool IsCustomizableType(int type);
    // The type's name in the storage keys ("Standard", "Composite", ...).
    static QString TypeName(int type);
    // 300 plus 250, 150 or 80 pixels for a large, medium or small desktop.
    static int PanelWidth(const QSize& desktop);

    // ---- Types (sepa_typelists.cpp)
    // Counts and offers the types whose flag is set and that have enabled sub-types; a type button shows
    // only when two or more types are offered.
    void SetEnabledTypes(int flags);
    int FirstEnabledType() const { return m_iFirstEnabledType; }
    // Offered types in the order of their buttons: Standard, Colorfilter, Colorize, Composite, Texture, 3D.
    std::vector<int> EnabledTypes() const;
    int EnabledTypeCount() const { return m_iNumEnabledTypes; }
    int CurrentType() const;
    // Selects the first enabled type (forced), and with it its first listed mask; run at every show.
    void InitTypeSelector();
    void InitSubTypeSelector();
    void InitTypeControls();
    // The built-in order and names of Composite, Texture and Colorize.
    void ResetTypes();

    // ---- Sub-type lists. A position is an index into a type's order list, a sub-type index an index of
    // the type's slots (CSePa_MaskDescription::sGetSubType turns it into an id).
    // The sub-type index at the position; -1 (all bits set) for an invalid type or position.
    unsigned int SubTypeAt(int type, int position) const;
    QString SubTypeName(int type, int subTypeIndex) const;
    const QVector<unsigned int>& OrderList(int type) const { return m_Orders[size_t(ValidType(type))]; }
    const QVector<QString>& NameList(int type) const { return m_Names[size_t(ValidType(type))]; }
    void SetSubTypeItemPos(int type, int from, int to);
    void ShiftSubTypeItem(int type, int position, int direction);
    // Selects the mask (SigSelected) and sends an update.
    void SelectMask(const CSePa_MaskDescription& description);
    // The context menu of a selector row, its actions set for the row; RunContextAction performs an action
    // by id (0 first, 1 up, 2 down, 3 last, 4 rename, 5 activate this only, 6 activate all) and selects the
    // type again.
    QMenu* BuildContextMenu(int row);
    void RunContextAction(unsigned id, int row);
    // Asks for a new name; an empty answer or a cancel keeps the old one.
    void RenameSubItem(int type, int position);
    void ActivateThisOnly(int type, int position);
    void ActivateAll(int type, int position);
    bool CanActivateThisOnly(int type, int position);
    bool CanActivateAll(int type, int position);
    // A name a project may carry: 1 to kMaxNameLength characters without control characters.
    static bool IsValidSubTypeName(const QString& name);

    // ---- Refresh
    void Update(quint32 flags);
    void UpdateControls();
    void UpdateStandardPage(const SSePa_TypeParam& record);
    void UpdateSubTypeSelectability();
    // Both page thumbnails emptied and their records cleared.
    void ResetThumbnailParams();
    // A composite mask's picture goes back to the checkerboard.
    void RemoveImage();

    // ---- Storage: order and name lists in the group "SubTypes". tLoad takes a list of another length
    // silently as absent, and throws Helper::CExceptionInvalidParameter for an order list of the right
    // length that is not a permutation of the type's sub-types or for a name list with a name that is not
    // plain text of at most kMaxNameLength characters; nothing is taken then.
    void tSave(QSettings* settings) const;
    void tLoad(QSettings* settings, const int* version);

    // "undo" and "redo" of the window's shortcut group, on the bar's buttons.
    void RegisterShortcuts(IShortcutSource* shortcuts);

    // ---- Type pages built in their own files (composite, texture). Each fills the layout of its stack
    // page and hands the panel its hooks: refresh (the type's record, and whether the mask's page shows),
    // rebuilding its thumbnail record (update flag 16) and emptying its thumbnail (type selection, remove).
    struct STypePageHooks {
        std::function<void(const SSePa_TypeParam& record, bool shown)> refresh;
        std::function<void()> rebuildThumbnailParam;
        std::function<void()> emptyThumbnail;
        std::function<void()> resetThumbnailParam;
    };
    QVBoxLayout* TypePageLayout(int type) const;
    void SetTypePageHooks(int type, STypePageHooks hooks);
    // A defaults button appended to the layout (after a spacing of 20 when the layout holds items), stored in
    // the slot and connected to Common_OnDefaults; nothing without a slot.
    void AddDefaultsButton(QVBoxLayout* layout, GUI::CPushButton** slot);
    // Shows the gradient chooser; the chosen gradient 1..88, or -1 when it was cancelled or is missing.
    void SetGradientChooser(std::function<int(QWidget* parent)> chooser) { m_GradientChooser = std::move(chooser); }

    // ---- Widgets, for the window, its shortcuts and tests
    GUI::CPushButton* TypeButton(int type) const { return m_TypeButtons[size_t(ValidType(type))]; }
    GUI::CPushButton* ActivateButton() const { return m_pActivate; }
    GUI::CComboBox* SubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CPushButton* RemoveButton() const { return m_pRemove; }
    GUI::CSlider* IntensitySlider() const { return m_pIntensity; }
    GUI::CComboBox* LayerFxSelector() const { return m_pLayerFx; }
    GUI::CCheckBox* SmartModeBox() const { return m_pSTD_SmartMode; }
    QWidget* SmartModeSection() const { return m_pSTD_Section; }
    GUI::CPushButton* StandardDefaultsButton() const { return m_pSTD_Defaults; }
    CSePa_TypeControlStack* TypeStack() const { return m_pTypeStack; }
    GUI::CPushButton* UndoButton() const { return m_pUndo; }
    GUI::CPushButton* RedoButton() const { return m_pRedo; }
    GUI::CPushButton* OperationButton(int i) const { return m_Operations[size_t(i)]; }
    GUI::CPushButton* InvertButton() const { return m_pInvert; }
    GUI::CPushButton* ClearButton() const { return m_pClear; }
    GUI::CPushButton* SmoothButton(int level) const { return m_Smooth[size_t(level)]; }
    GUI::CPushButton* CopyButton() const { return m_pCopy; }
    // Mode 0 plain paste, 1 maximum, 2 minimum, 3 maximum minus minimum.
    GUI::CPushButton* PasteButton(int mode) const { return m_Paste[size_t(mode)]; }
    GUI::CPushButton* AddGradientButton() const { return m_pAddGradient; }
    GUI::CPushButton* SaveButton() const { return m_pSave; }
    GUI::CPushButton* LoadButton() const { return m_pLoad; }
    QShortcut* UndoShortcut() const { return m_pUndoShortcut; }
    QShortcut* RedoShortcut() const { return m_pRedoShortcut; }
    const QIcon& ActiveMark() const { return m_ActiveMark; }
    const QIcon& InactiveMark() const { return m_InactiveMark; }
    // The actions of the last context menu, in menu order; they live until the next menu.
    const std::vector<QAction*>& ContextMenuActions() const { return m_ContextActions; }

signals:
    void SigStopPainting();
    void SigSelected(const CSePa_MaskDescription& description);
    void SigUpdate(quint32 flags);
    void SigSelectTexture(int index);
    void SigOpenColorWheel(int id, QColor color);

public slots:
    void OnTypeSelected(int type, bool forced);
    void OnTypeSelected(int type) { OnTypeSelected(type, false); }
    void OnSubTypeSelected(int row);
    void OnSubTypeContextMenu(int row, QPoint globalPos);
    // The effect controls (sepa_effectcontrols.cpp).
    void OnIntensity();
    void OnLayerFXSelected(int index);
    void STD_OnSmartMode();
    void Common_OnDefaults();
    // The operations bar (sepa_operationsbar.cpp).
    void OnActivate();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnOperation(int operation);
    void OnInvert();
    void OnClear();
    void OnSmoothLight();
    void OnSmoothStrong();
    void OnSmoothVeryStrong();
    void OnCopy();
    void OnPaste(int mode);
    void OnAddGradient();
    void OnSave();
    void OnLoad();
    void OnImageEntered() {}
    // Masks from outside sources into the selected mask (sepa_maskcontrols_ai.cpp): the network sky mask,
    // the network depth map and the focus fusion's depth map, each undoable.
    void OnAIMaskSky();
    void OnAIMaskDepthmap();
    void OnGetDepthmap();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static int ValidType(int type) { return type >= 0 && type < kTypes ? type : 0; }
    static bool IsType(int type) { return type >= 0 && type < kTypes; }
    // Types that have at least one enabled sub-type.
    static bool IsAvailableType(int type);
    void InitSelectorRow(QVBoxLayout* box);
    void InitIntensityControls(QVBoxLayout* box);
    void InitTypeButtons(QVBoxLayout* box);
    void InitTypeControlStack(QWidget* groupBox, QVBoxLayout* box);
    // The composite and texture pages in their places of the type stack, each with its defaults button.
    void InitImagePages();
    void InitStandardPage(QVBoxLayout* layout);
    void BuildOperationBar(QVBoxLayout* box);
    GUI::CPushButton* NewBarButton(const char* icon, const char* tip);
    void FillBuiltInLists();
    // Applies the painter's whole-image recomputation and reports flags 1.
    void Recalculate();
    // The slots that save undo state, run one container operation and recalculate when it changed the mask;
    // SigUpdate 0 when it did not (or nothing when silentFailure).
    void RunMaskOperation(bool saveUndo, bool alwaysRecalculate, bool silentFailure, const std::function<bool()>& operation);
    CSePa_MaskDescription SelectedIfValid() const;

    int m_iEnabledFlags = 0;
    int m_iNumAvailableTypes = 0;
    int m_iFirstAvailableType = -1;
    int m_iNumEnabledTypes = 0;
    int m_iFirstEnabledType = -1;
    QIcon m_InactiveMark;
    QIcon m_ActiveMark;
    std::array<QVector<unsigned int>, kTypes> m_Orders;
    std::array<QVector<QString>, kTypes> m_Names;
    QVector<int> m_SmartModeSubTypes;
    std::array<STypePageHooks, kTypes> m_PageHooks;
    std::function<int(QWidget*)> m_GradientChooser;
    CGradientDialog* m_pGradientDialog = nullptr;  // built hidden with the panel, a child of it

    GUI::CPushButton* m_pActivate = nullptr;
    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
    GUI::CComboBox* m_pLayerFx = nullptr;
    QWidget* m_pSTD_Section = nullptr;
    GUI::CCheckBox* m_pSTD_SmartMode = nullptr;
    GUI::CPushButton* m_pSTD_Defaults = nullptr;
    std::array<GUI::CPushButton*, kTypes> m_TypeButtons{};
    QButtonGroup* m_pTypeGroup = nullptr;
    CSePa_TypeControlStack* m_pTypeStack = nullptr;
    std::array<QVBoxLayout*, kTypes> m_PageLayouts{};
    std::vector<QAction*> m_ContextActions;

    GUI::CPushButton* m_pUndo = nullptr;
    GUI::CPushButton* m_pRedo = nullptr;
    std::array<GUI::CPushButton*, kOperations> m_Operations{};
    GUI::CPushButton* m_pInvert = nullptr;
    GUI::CPushButton* m_pClear = nullptr;
    std::array<GUI::CPushButton*, 3> m_Smooth{};
    GUI::CPushButton* m_pCopy = nullptr;
    std::array<GUI::CPushButton*, kPasteModes> m_Paste{};
    GUI::CPushButton* m_pAddGradient = nullptr;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pLoad = nullptr;
    QShortcut* m_pUndoShortcut = nullptr;
    QShortcut* m_pRedoShortcut = nullptr;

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
    GUI::CPushButton* TXT_DefaultsButton() const { return m_pTXT_Defaults; }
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
    GUI::CPushButton* m_pCOM_Defaults = nullptr;
    GUI::CPushButton* m_pTXT_Defaults = nullptr;
    int m_iTXT_ThumbnailIndex = -1;
    bool m_bTXT_ThumbnailShown = false;
};
