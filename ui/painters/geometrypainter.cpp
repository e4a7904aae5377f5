// The geometry painter's entry for a geometry picker: a modal window over a copy of the picker's shapes.
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/painters/painters.h"
#include "ui/postprocessing/positionpicker.h"

bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& title)
{
    if (layout() == nullptr) {
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QLabel(this));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        column->addWidget(buttons);
    }
    if (picker == nullptr) return true;
    picker->getPoints(m_Shapes);
    setWindowTitle(title);
    m_bClosedByProgram = false;
    const int result = exec();
    if (m_bClosedByProgram) return false;
    if (result == QDialog::Accepted) {
        for (int n = 0; n < HDRPositionPicker::kValues / 8; ++n) {
            const float* s = m_Shapes + 8 * n;
            picker->setGeometry(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], unsigned(n));
        }
        picker->emitValueUpdated();
    }
    return true;
}

void CGeometryPainter::closeEvent(QCloseEvent* event)
{
    // The user's close comes from the window system; a close the program asks for does not.
    if (!event->spontaneous()) m_bClosedByProgram = true;
    QDialog::closeEvent(event);
}
