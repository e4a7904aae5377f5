#pragma once
// Renders of a browser's variants. While set, a render of the main window's current stack fills the work
// buffer only, for the browser to take as one of its variants: the shown picture, the docks, the histogram
// and the selected preset's own preview follow the choice made at the end, not every variant.
void SetVariantRenders(bool on);
bool VariantRenders();
