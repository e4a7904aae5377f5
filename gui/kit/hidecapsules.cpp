/*
 * Answers the check in SetVisibleIndex for sliders: one control left enabled is enough for a
 * hidden member to be disabled again.
 */
#include "gui/kit/hidecapsules.h"

#include "gui/kit/spinboxes.h"

namespace GUI {

bool CSliderHideCapsule::IsObjectEnabled(int index) const
{
    const CSlider* slider = m_Members[std::size_t(index)];
    return (slider->Slider() != nullptr && slider->Slider()->isEnabled()) ||
           (slider->SpinBox() != nullptr && slider->SpinBox()->isEnabled());
}

}  // namespace GUI
