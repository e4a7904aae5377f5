#pragma once
// The mask panel of the selective painter window in its first form: it knows which mask types the
// window offers and which mask is selected, and forwards the selection to the mask container. The type
// buttons, sub-type lists, composite page and mask operations grow here.
#include <QColor>
#include <vector>

#include "gui/kit/frames.h"
#include "model/painter/mask_description.h"
#include "ui/painters/sepa_controlbase.h"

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
    void TXT_OnSelect(int) {}
    void OnImageEntered() {}
    // Masks from outside sources into the selected mask (sepa_maskcontrols_ai.cpp): the network sky mask,
    // the network depth map and the focus fusion's depth map, each undoable.
    void OnAIMaskSky();
    void OnAIMaskDepthmap();
    void OnGetDepthmap();

private:
    std::vector<int> m_EnabledTypes;
    int m_iFirstEnabledType = -1;
};
