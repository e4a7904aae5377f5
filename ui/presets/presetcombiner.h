#pragma once
// The preset combiner: a new user preset made of two presets of the dock, A's operators followed by B's.
// While the window is open the per-user folder holds the scratch copies "_tempA.ini" and "_tempB.ini"
// of both presets as they are in memory and the result file; closing removes them, and only a confirmed
// result stays, as a new user preset.
#include <QString>
#include <QDialog>

class CPostProcessing;
class HDRPresetsDockWidget;

namespace preset_combiner {

// The scratch copies of preset A and B in the per-user folder.
QString ScratchPathA(const QString& userFolder);
QString ScratchPathB(const QString& userFolder);

// Writes A and B (with unsaved changes) to their scratch copies, then the sum to resultPath: the
// operators of A followed by those of B, display name "<A> + <B>", category "user", no search tag, time
// stamp 0. False when the result could not be written.
bool WriteCombination(CPostProcessing& a, CPostProcessing& b, const QString& userFolder, const QString& resultPath);

// Removes both scratch copies, and the result unless it was confirmed.
void RemoveScratchFiles(const QString& userFolder, const QString& resultPath, bool confirmed);

}  // namespace preset_combiner

class HDRPresetCombineWindow : public QDialog {
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presets) : QDialog(parent), m_pPresets(presets) {}

private:
    HDRPresetsDockWidget* m_pPresets;
};
