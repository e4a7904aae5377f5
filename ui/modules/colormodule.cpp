// The colour adjust window's layers and calculation. Its view, layer list, radar and histogram follow; until then the
// window holds the layer panels, the display controls and the close button in one row.
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colordisplaycontrols.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/modules.h"

CColorModule::CColorModule(QWidget* parent) : QDialog(parent)
{
    auto* column = new QVBoxLayout(this);
    m_pDisplayControls = new ColorModule::CDisplayControls(this);
    auto* scroll = new ColorModule::CScrollArea(this);
    scroll->setWidgetResizable(true);
    m_pColorControls = new ColorModule::CColorControls(scroll);
    scroll->setWidget(m_pColorControls);
    m_pPageControls = new ColorModule::CPageControls(this);
    column->addWidget(m_pDisplayControls);
    column->addWidget(scroll, 1);
    column->addWidget(m_pPageControls);
    m_pColorControls->m_pDisplayControls = m_pDisplayControls;
}

CColorModule::~CColorModule() = default;

void CColorModule::Clear()
{
    ++m_iClears;
    m_pColorControls->RemoveAllLayers();
    m_pColorControls->m_bClipboardValid = false;
    m_pDisplayControls->Reset();
    m_Calc.Reset();
}

const MP_CMEffectsParams* CColorModule::GetCalcParams()
{
    return m_Calc.GetCalcParams(m_pColorControls->GetLayerData());
}

namespace {
// The main window's preview result: null and 0 x 0 without a series or while the exposure dock is shown.
uint16_t* PreviewResult(QObject* parent, int& width, int& height)
{
    width = height = 0;
    auto* window = qobject_cast<HDRMainWindow*>(parent);
    return window != nullptr ? window->resultImageBuffer(width, height) : nullptr;
}
}  // namespace

MP_CMEffectsParams* CColorModule::PrepareCalc(int limit, bool mask)
{
    int width = 0, height = 0;
    uint16_t* source = PreviewResult(parent(), width, height);
    return m_Calc.PrepareCalc(m_pColorControls->GetLayerData(), limit, mask, source, width, height);
}

bool CColorModule::CalcImage(const MP_CMEffectsParams* params) { return m_Calc.CalcImage(params); }

void CColorModule::tCreateImages()
{
    int width = 0, height = 0;
    PreviewResult(parent(), width, height);
    m_Calc.tCreateImages(width, height);
}
