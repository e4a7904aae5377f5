#include "ui/modules/colorcontrols.h"

#include <QSettings>
#include <QVBoxLayout>
#include <cstdio>

#include "gui/kit/messages.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colorwheel.h"

namespace ColorModule {

CColorControls::CColorControls(QWidget* parent) : QWidget(parent), m_pLayout(new QVBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(2);
    m_pLayout->addStretch();
}

CColorControls::~CColorControls()
{
    // The panels go before the list's members they read.
    for (CColorLayer* layer : m_Layers) delete layer;
    m_Layers.clear();
}

CColorLayer* CColorControls::GetLayer(int index) const
{
    return index >= 0 && index < GetLayerCount() ? m_Layers[size_t(index)] : nullptr;
}

CColorLayer* CColorControls::AddLayer()
{
    if (GetLayerCount() >= kMaxLayers) return nullptr;
    auto* layer = new CColorLayer(this);
    m_pLayout->insertWidget(GetLayerCount(), layer);
    m_Layers.push_back(layer);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    Renumber();
    layer->Open();
    UpdateControls(0);
    return layer;
}

void CColorControls::RemoveAllLayers()
{
    for (CColorLayer* layer : m_Layers) delete layer;
    m_Layers.clear();
}

std::vector<SColorLayerData> CColorControls::GetLayerData() const
{
    std::vector<SColorLayerData> data;
    data.reserve(m_Layers.size());
    for (const CColorLayer* layer : m_Layers) data.push_back(layer->Data());
    return data;
}

int CColorControls::GetOpenLayer() const
{
    for (int i = 0; i < GetLayerCount(); ++i)
        if (m_Layers[size_t(i)]->IsOpen()) return i;
    return -1;
}

void CColorControls::Renumber()
{
    for (int i = 0; i < GetLayerCount(); ++i) m_Layers[size_t(i)]->SetIndex(i);
}

void CColorControls::StopPicking()
{
    for (CColorLayer* layer : m_Layers) layer->StopPicking();
}

void CColorControls::UpdateControls(uint uiUpdateFlags)
{
    for (CColorLayer* layer : m_Layers) layer->UpdateControls();
    const int open = GetOpenLayer();
    if (open < 0) return;
    CColorImage* wheel = m_Layers[size_t(open)]->ColorImage();
    bool repaint = wheel->UpdateHoverMode();
    repaint = wheel->UpdateDrag() || repaint;
    if (uiUpdateFlags & 16u) {
        repaint = wheel->CreateBackgroundImage() || repaint;
        repaint = wheel->CreateImages() || repaint;
    }
    if (repaint) wheel->repaint();
}

void CColorControls::CleanUpColorImages()
{
    for (CColorLayer* layer : m_Layers)
        if (layer->ColorImage()->IsInitialised()) layer->ColorImage()->Release();
}

void CColorControls::OnUpdate(uint uiUpdateFlags)
{
    UpdateControls(uiUpdateFlags);
    emit SigUpdate(uiUpdateFlags);
}

void CColorControls::OnRemoveLayer(int iIndex)
{
    CColorLayer* layer = GetLayer(iIndex);
    if (layer == nullptr) return;
    m_Layers.erase(m_Layers.begin() + iIndex);
    layer->deleteLater();
    layer->hide();
    Renumber();
    OnUpdate(115);
}

void CColorControls::OnMoveLayerUp(int iIndex)
{
    if (iIndex <= 0 || iIndex >= GetLayerCount()) return;
    std::swap(m_Layers[size_t(iIndex)], m_Layers[size_t(iIndex - 1)]);
    m_pLayout->removeWidget(m_Layers[size_t(iIndex - 1)]);
    m_pLayout->insertWidget(iIndex - 1, m_Layers[size_t(iIndex - 1)]);
    Renumber();
    OnUpdate(115);
}

void CColorControls::OnMoveLayerDown(int iIndex) { OnMoveLayerUp(iIndex + 1); }

void CColorControls::tSave(QSettings& settings) const
{
    std::printf("ColorModule::CColorControls::tSave()\n");
    ColorModule::SaveLayers(settings, GetLayerData());
}

void CColorControls::tLoad(QSettings& settings)
{
    std::printf("ColorModule::CColorControls::tLoad()\n");
    RemoveAllLayers();
    for (const SColorLayerData& data : ColorModule::LoadLayers(settings)) {
        CColorLayer* layer = AddLayer();
        if (layer != nullptr) layer->Data() = data;
    }
    UpdateControls(0);
}

bool CColorControls::LoadLayerFile(const QString& path)
{
    std::vector<SColorLayerData> layers;
    QString error;
    const ELayerFileResult result = ColorModule::LoadLayerFile(path, layers, &error);
    if (result == ELayerFileResult::eFAILED) {
        GUI::Information(this, tr("Layer einladen"), tr("Die Layer-Datei kann nicht gelesen werden:\n%1").arg(path),
                         tr("Ok"));
        return false;
    }
    if (result != ELayerFileResult::eLOADED) return false;
    std::printf("ColorModule::CColorControls::tLoad()\n");
    RemoveAllLayers();
    for (const SColorLayerData& data : layers) {
        CColorLayer* layer = AddLayer();
        if (layer != nullptr) layer->Data() = data;
    }
    OnUpdate(35);
    return true;
}

bool CColorControls::SaveLayerFile(const QString& path)
{
    QString error;
    std::printf("ColorModule::CColorControls::tSave()\n");
    if (ColorModule::SaveLayerFile(path, GetLayerData(), &error)) return true;
    GUI::Information(this, tr("Layer speichern"), tr("Die Layer-Datei kann nicht geschrieben werden:\n%1").arg(path),
                     tr("Ok"));
    return false;
}

}  // namespace ColorModule
