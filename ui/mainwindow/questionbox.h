#pragma once
// The question boxes of the series commands: a QMessageBox whose texts are translated in the context
// "CExposureSeries", whose choices have the action role and whose cancel button ("Abbrechen" unless
// given otherwise) is red with the reject role, so Escape and closing the box cancel.
#include <QMessageBox>
#include <QPoint>
#include <QStringList>

struct SQuestion {
    QMessageBox::Icon icon = QMessageBox::Question;
    const char* text = "";
    const char* informative = "";
    QList<const char*> choices;   // untranslated keys, action role
    int green = -1;               // index of the choice drawn green, -1 none
    int minWidth = 160;
    int minHeight = 30;
    const char* cancel = "Abbrechen";  // null: no cancel button
    bool cancelGreen = false;
    // When set, the box keeps its size and its top-left corner goes this far left of and 50 pixels above
    // the parent's centre.
    int leftOfCentre = -1;
    // Untranslated key of the window title; null: the box has none of its own.
    const char* title = nullptr;
};

// The index of the clicked choice; -1 for the cancel button or any other way out.
int AskSeriesQuestion(QWidget* parent, const SQuestion& question);
