#pragma once
// The blend-mode chooser of the post-processing dock: HDRPostProcessingDockWidget::fillBlendModeComboBox
// (declared with the dock) appends the engine's 103 layer blend modes in their 22 kind groups, divided by
// separators, each item carrying its mode number as user data. RowOfMode finds a stored mode in a combo box so
// filled, as a page does when it shows a stack entry.
class QComboBox;

namespace blend_modes {

// The first row whose user data is the mode number; -1 when none is. Separators carry no data and are
// skipped.
int RowOfMode(const QComboBox* combo, int mode);

}  // namespace blend_modes
