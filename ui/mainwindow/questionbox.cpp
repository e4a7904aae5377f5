/*
 * Builds a modal message box from the question's fields, runs it and maps the clicked button back
 * to the index of its choice.
 */
#include "ui/mainwindow/questionbox.h"

#include <QCoreApplication>
#include <QPushButton>
#include <vector>

#include "gui/kit/style.h"

int AskSeriesQuestion(QWidget* parent, const SQuestion& q)
{
    const auto tr = [](const char* key) { return QCoreApplication::translate("CExposureSeries", key); };
    QMessageBox box(parent);
    if (q.title != nullptr) box.setWindowTitle(tr(q.title));
    box.setIcon(q.icon);
    box.setText(tr(q.text));
    if (q.informative != nullptr && *q.informative != '\0') box.setInformativeText(tr(q.informative));
    std::vector<QPushButton*> choices;
    for (int i = 0; i < q.choices.size(); ++i) {
        QPushButton* button = box.addButton(tr(q.choices[i]), QMessageBox::ActionRole);
        // With green = -1 no index matches, so no choice is coloured.
        if (i == q.green) setGreenButtonStyle(button);
        choices.push_back(button);
    }
    if (q.cancel != nullptr) {
        QPushButton* cancel = box.addButton(tr(q.cancel), QMessageBox::RejectRole);
        if (q.cancelGreen)
            setGreenButtonStyle(cancel);
        else
            setRedButtonStyle(cancel);
    }
    box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
        QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                       "QPushButton { min-width:%1px; min-height: %2px; }")
            .arg(q.minWidth)
            .arg(q.minHeight)));
    // An offset of 0 counts as set and puts the left edge on the parent's centre; without a parent
    // the position is left to Qt.
    if (q.leftOfCentre >= 0 && parent != nullptr) {
        const QPoint centre = parent->mapToGlobal(parent->rect().center());
        box.move(centre.x() - q.leftOfCentre, centre.y() - 50);
    }
    box.exec();
    // For buttons added by the caller the result of exec() is opaque, so the clicked button is
    // compared by pointer. The cancel button is not in the list and therefore ends at -1.
    for (size_t i = 0; i < choices.size(); ++i)
        if (box.clickedButton() == choices[i]) return int(i);
    return -1;
}
