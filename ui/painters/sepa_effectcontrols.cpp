// How strongly and in which way the selected mask's effect is applied: the intensity slider, the layer
// effect (blend mode) selector and the standard page's smart mode. Each writes the mask's record, has
// the painter recompute the whole image and reports flags 1.
#include <QComboBox>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/sliders.h"
#include "model/painter/mask_container.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"

void CSePa_MaskControls::OnIntensity()
{
    CSePa_MaskContainer* masks = Window()->Masks();
    masks->GetMaskBuffer(masks->Selected())->GetParam()->fIntensityRel = Helper::ValueRel(*m_pIntensity);
    Recalculate();
}

void CSePa_MaskControls::OnLayerFXSelected(int index)
{
    if (!IsType(CurrentType()) || index < 0 || index >= m_pLayerFx->count()) return;
    const unsigned fx = m_pLayerFx->itemData(index).toUInt();
    SePa_Trace(QStringLiteral("OCSePa_MaskControls::OnLayerFXSelected() -> Index: %1   FX: %2").arg(index).arg(fx));
    CSePa_MaskContainer* masks = Window()->Masks();
    masks->GetMaskBuffer(masks->Selected())->GetParam()->iLayerFX = int(fx);
    Recalculate();
}

void CSePa_MaskControls::STD_OnSmartMode()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::STD_OnSmartMode()"));
    CSePa_MaskContainer* masks = Window()->Masks();
    masks->GetMaskParam(masks->Selected())->bSTD_SmartMode = m_pSTD_SmartMode->isChecked();
    Recalculate();
}
