// The slots that fill the selected mask from outside sources: the network sky mask, the network depth map
// and the depth map of a focus fusion. No control offers them yet; they are reached by their slots.
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"

namespace sepa_maskcontrols_ai {

// The undo state first, so a generated mask can be taken back; then the operation. A mask that now holds
// the result is recalculated and sent with flag 1, anything else with 0.
void Generate(CSePa_MaskControls& controls, bool (CSePa_MaskContainer::*operation)(), const char* name)
{
    SePa_Trace(QString::fromLatin1(name));
    CSePa_MaskContainer* masks = controls.Window()->Masks();
    masks->SaveUndoState(true);
    if ((masks->*operation)()) {
        controls.Window()->Painter()->CalcResult(SSePa_BrushCursor());
        Q_EMIT controls.SigUpdate(1);
    } else {
        Q_EMIT controls.SigUpdate(0);
    }
}

}  // namespace sepa_maskcontrols_ai

void CSePa_MaskControls::OnAIMaskSky()
{
    sepa_maskcontrols_ai::Generate(*this, &CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask,
                                   "CSePa_MaskControls::OnAIMaskSky()");
}

void CSePa_MaskControls::OnAIMaskDepthmap()
{
    sepa_maskcontrols_ai::Generate(*this, &CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask,
                                   "CSePa_MaskControls::OnAIMaskDepthmap()");
}

void CSePa_MaskControls::OnGetDepthmap()
{
    sepa_maskcontrols_ai::Generate(*this, &CSePa_MaskContainer::CopyDepthmapToSelectedMask,
                                   "CSePa_MaskControls::OnGetDepthmap()");
}
