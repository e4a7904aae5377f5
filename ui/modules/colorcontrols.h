#pragma once
// The colour adjust window's list of up to ten colour layers, each a layer panel in list order, with the buttons Add
// Layer, Save Layer Settings and Load Layer Settings. It numbers the panels, keeps the layer clipboard, hands picked
// colours to the picking layer, ends picking in every panel, refreshes the panels and the open panel's wheel on every
// update code, acts on the open layer through the window's shortcuts, and stores the layers in projects and ".cml"
// files.
#include <QColor>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/colormodule/color_layer.h"

class CColorModule;
class IShortcutSource;
class QScrollArea;
class QShortcut;
class QSettings;
class QVBoxLayout;

namespace GUI {
class CPushButton;
}

namespace ColorModule {

class CColorLayer;
class CDisplayControls;
class CImage;

class CColorControls : public QWidget {
    Q_OBJECT
public:
    // Asks for a ".cml" path to save to (save) or load from; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent, bool save, const QString& startFolder)>;

    explicit CColorControls(QWidget* parent);
    ~CColorControls() override;

    // Appends a layer, numbers the list and, when open is set, opens the new layer; null when the list is full.
    CColorLayer* AddLayer(bool open = true);
    bool RemoveLayer(int index);
    void RemoveAllLayers();
    bool SwapLayers(int a, int b);
    bool MoveLayerUp(int index);
    bool MoveLayerDown(int index);
    // Every layer removed and the clipboard emptied.
    void Clear();
    int GetLayerCount() const { return int(m_Layers.size()); }
    CColorLayer* GetLayer(int index) const;
    // A copy of every layer's record in list order.
    std::vector<SColorLayerData> GetLayerData() const;
    // The record at an index; the default record outside the list.
    SColorLayerData GetLayerDataAt(int index) const;
    // Index of the open layer, -1 when none.
    int GetOpenLayer() const;
    // True while a layer picks its source or destination colour.
    bool IsPicking() const;

    void StopPicking();
    // Refreshes every panel, the open panel's wheel (pictures on bit 16), the buttons and, while a layer picks, keeps
    // the list disabled with its scroll position remembered.
    void UpdateControls(uint uiUpdateFlags);
    // Releases the shared pictures of every wheel.
    void CleanUpColorImages();
    // Creates the list's shortcuts of the settings' current group ("ColorModule").
    void SetShortcuts(IShortcutSource* shortcuts);
    // The destination-pick mode of the image view.
    void SetDstPickMode(bool on);

    // "Layer" and the "Layer<i>" groups at the settings' current level.
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings);
    // Replaces the layers by a ".cml" file's; a file that cannot be read shows a message and changes nothing, a file of
    // another version is ignored. True when the layers were replaced.
    bool LoadLayerFile(const QString& path);
    bool SaveLayerFile(const QString& path);
    // Where the file dialogs start: the options' project folder, else the remembered "lastDialogPath".
    QString GetDialogFolder() const;
    void SetFileChooser(FileChooser chooser) { m_FileChooser = std::move(chooser); }

    // The layer clipboard of copy and paste.
    bool m_bClipboardValid = false;
    SColorLayerData m_Clipboard;

    // The window's Escape shortcut (stops a pick), display controls, image view and scroll area; all may be null.
    QShortcut* m_pEscapeShortcut = nullptr;
    CDisplayControls* m_pDisplayControls = nullptr;
    CImage* m_pImageView = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    // The image view's destination-pick mode (it shows a colour wheel to pick from while set).
    bool m_bDstPickMode = false;

    GUI::CPushButton* AddButton() const { return m_pAddButton; }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* LoadButton() const { return m_pLoadButton; }
    // The shortcuts made by SetShortcuts, by action name.
    QShortcut* Shortcut(const QString& action) const;

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnAddLayer();
    void OnRemoveLayer(int iIndex);
    void OnMoveLayerUp(int iIndex);
    void OnMoveLayerDown(int iIndex);
    void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void OnSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnSCOpenLayer(int iIndex);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Renumber();
    void UpdateLayout();
    // The open layer, null when none; with active set, only when it is active.
    CColorLayer* OpenLayer(bool active) const;
    void RefreshHover();

    QVBoxLayout* m_pLayout;
    QVBoxLayout* m_pLayersBox;
    GUI::CPushButton* m_pAddButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pLoadButton = nullptr;
    std::vector<CColorLayer*> m_Layers;
    std::vector<std::pair<QString, QShortcut*>> m_Shortcuts;
    FileChooser m_FileChooser;
    bool m_bDisabledForPick = false;
    int m_iScrollPos = -1;
};

}  // namespace ColorModule
