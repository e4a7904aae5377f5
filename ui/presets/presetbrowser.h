#pragma once
// The preset browser run: the current image rendered at preview size with every preset the dock shows
// (at most 512), handed with the preset titles to the variants browser; afterwards the preset of the
// double-clicked variant is applied, or the one that was selected before. Drives the dock and the main
// window through IPresetRunHost (ui/presets/presetrun.h). GUI thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

class IPresetRunHost;

namespace preset_browser {

constexpr int kMaxVariants = 512;
// Above this many variants the run asks before it renders (when safety questions are on).
constexpr int kQuestionAbove = 100;

// Positions of the shown entries in list order, the first kMaxVariants of them.
std::vector<int> CollectShown(const IPresetRunHost& host);

// The 8-bit picture of a 16-bit one: the high byte of each of the `values` channel values.
void HighBytes(const uint16_t* source, size_t values, uint8_t* target);

// The run of the browser button. Returns the position of the entry applied at the end, or -1 when the
// run stopped early (no image, nothing shown, the question answered "Nein", a project reset).
int Run(IPresetRunHost& host);

}  // namespace preset_browser
