/*
 * Shows a modal question box with three buttons and turns the pressed one into an enum value. The
 * caller passes translation keys, one for the main text and one for the informative text, and they
 * are translated here in the same context as the buttons. No folder is touched and nothing is kept
 * between calls; the answer is just returned.
 */
#pragma once
// The question before a database folder is chosen anew: back to the default folder, choose a folder, or
// cancel. Its texts belong to the exposure-series context, as the other folder questions do.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "gui/kit/style.h"

namespace folderchoice {

// Cancel is zero, so a plain truth test tells whether one of the two folder actions was chosen.
enum EChoice { eCANCEL = 0, eDEFAULT = 1, eCHOOSE = 2 };

inline EChoice Ask(const char* textKey, const char* informativeKey)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    auto* standard = box.addButton(QCoreApplication::translate("CExposureSeries", "Standardordner"), QMessageBox::ActionRole);
    auto* choose = box.addButton(QCoreApplication::translate("CExposureSeries", "Ordner festlegen"), QMessageBox::ActionRole);
    auto* cancel = box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    setGreenButtonStyle(standard);
    setRedButtonStyle(cancel);
    // Named explicitly, so Escape and the window's close button end as a press of cancel.
    box.setEscapeButton(cancel);
    box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
        "QPushButton { min-width:220px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, "
        "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
        "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
        "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
        "solid #STYLE_MAINCOLOR+3; }")));
    box.setText(QCoreApplication::translate("CExposureSeries", textKey));
    box.setInformativeText(QCoreApplication::translate("CExposureSeries", informativeKey));
    box.exec();
    // The buttons are compared by pointer, as exec() returns no usable code for custom buttons.
    // Anything but the two folder buttons, null included, counts as cancel.
    if (box.clickedButton() == standard) return eDEFAULT;
    if (box.clickedButton() == choose) return eCHOOSE;
    return eCANCEL;
}

}  // namespace folderchoice
