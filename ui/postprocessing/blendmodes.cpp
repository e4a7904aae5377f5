// The blend-mode list of the parameter pages, the LUT area and the selective painter.
#include "ui/postprocessing/blendmodes.h"

#include <QComboBox>
#include <QIcon>
#include <QStandardItemModel>

#include "engine/core/blend.h"
#include "gui/kit/edits.h"
#include "ui/postprocessing/postprocessingdock.h"

void HDRPostProcessingDockWidget::fillBlendModeComboBox(QComboBox* combo)
{
    if (combo == nullptr) return;
    // Appended after whatever the box holds; texts are translated at fill time.
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    if (model == nullptr || combo->rootModelIndex().isValid() || combo->modelColumn() != 0 ||
        qint64(combo->count()) + MP_BLENDMODE_LIST_LENGTH > qint64(combo->maxCount())) {
        for (const int mode : MP_blendModeListOrder) {
            if (mode == MP_BLENDMODE_SEPARATOR)
                combo->insertSeparator(combo->count());
            else
                combo->insertItem(combo->count(), QIcon(), tr(MP_getBlendModeKey(mode)), mode);
        }
        return;
    }
    // The box's own item model takes the whole list in one insertion: one row signal for the box instead
    // of one per row. The rows are those insertItem and insertSeparator make: the text and the mode as
    // user data, or an empty, disabled, unselectable row described as a separator.
    QList<QStandardItem*> rows;
    rows.reserve(MP_BLENDMODE_LIST_LENGTH);
    for (const int mode : MP_blendModeListOrder) {
        if (mode == MP_BLENDMODE_SEPARATOR) {
            auto* row = new QStandardItem(QString());
            row->setData(QStringLiteral("separator"), Qt::AccessibleDescriptionRole);
            row->setFlags(row->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            rows.append(row);
        } else {
            auto* row = new QStandardItem(tr(MP_getBlendModeKey(mode)));
            row->setData(mode, Qt::UserRole);
            rows.append(row);
        }
    }
    model->invisibleRootItem()->insertRows(model->rowCount(), rows);
}

namespace blend_modes {

int RowOfMode(const QComboBox* combo, int mode) { return GUI::FindComboBoxIndexByData(combo, mode); }

}  // namespace blend_modes
