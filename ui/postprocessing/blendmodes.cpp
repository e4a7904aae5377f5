// The blend-mode list of the parameter pages, the LUT area and the selective painter.
#include "ui/postprocessing/blendmodes.h"

#include <QComboBox>
#include <QIcon>

#include "engine/core/blend.h"
#include "ui/postprocessing/postprocessingdock.h"

void HDRPostProcessingDockWidget::fillBlendModeComboBox(QComboBox* combo)
{
    if (combo == nullptr) return;
    // Appended after whatever the box holds; texts are translated at fill time.
    for (const int mode : MP_blendModeListOrder) {
        if (mode == MP_BLENDMODE_SEPARATOR)
            combo->insertSeparator(combo->count());
        else
            combo->insertItem(combo->count(), QIcon(), tr(MP_getBlendModeKey(mode)), mode);
    }
}

namespace blend_modes {

int RowOfMode(const QComboBox* combo, int mode)
{
    if (combo == nullptr) return -1;
    for (int row = 0; row < combo->count(); ++row) {
        const QVariant data = combo->itemData(row);
        if (data.isValid() && data.toInt() == mode) return row;
    }
    return -1;
}

}  // namespace blend_modes
