#pragma once
// The colour adjust window's list of up to ten colour layers, each a layer panel in list order. It numbers the panels,
// keeps the layer clipboard, ends picking in every panel, refreshes the panels and the open panel's wheel on every
// update code, and stores the layers in projects and ".cml" files.
#include <QWidget>
#include <vector>

#include "model/colormodule/color_layer.h"

class QShortcut;
class QSettings;
class QVBoxLayout;

namespace ColorModule {

class CColorLayer;
class CDisplayControls;

class CColorControls : public QWidget {
    Q_OBJECT
public:
    explicit CColorControls(QWidget* parent);
    ~CColorControls() override;

    // Appends a layer, numbers the list and opens the new layer; null when the list is full.
    CColorLayer* AddLayer();
    void RemoveAllLayers();
    int GetLayerCount() const { return int(m_Layers.size()); }
    CColorLayer* GetLayer(int index) const;
    // A copy of every layer's record in list order.
    std::vector<SColorLayerData> GetLayerData() const;
    // Index of the open layer, -1 when none.
    int GetOpenLayer() const;

    void StopPicking();
    // Refreshes every panel, and the open panel's wheel (pictures on bit 16).
    void UpdateControls(uint uiUpdateFlags);
    // Releases the shared pictures of every wheel.
    void CleanUpColorImages();

    // "Layer" and the "Layer<i>" groups at the settings' current level.
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings);
    // Replaces the layers by a ".cml" file's; a file that cannot be read shows a message and changes nothing, a file of
    // another version is ignored. True when the layers were replaced.
    bool LoadLayerFile(const QString& path);
    bool SaveLayerFile(const QString& path);

    // The layer clipboard of copy and paste.
    bool m_bClipboardValid = false;
    SColorLayerData m_Clipboard;

    // The window's Escape shortcut (stops a pick) and display controls; both may be null.
    QShortcut* m_pEscapeShortcut = nullptr;
    CDisplayControls* m_pDisplayControls = nullptr;
    // The image view's destination-pick mode (it shows a colour wheel to pick from while set).
    bool m_bDstPickMode = false;

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnRemoveLayer(int iIndex);
    void OnMoveLayerUp(int iIndex);
    void OnMoveLayerDown(int iIndex);

private:
    void Renumber();

    QVBoxLayout* m_pLayout;
    std::vector<CColorLayer*> m_Layers;
};

}  // namespace ColorModule
