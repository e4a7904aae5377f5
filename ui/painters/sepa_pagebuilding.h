#pragma once
// Building blocks of the mask panel's type pages (composite image, texture): a table row per slider,
// icon buttons with their disabled twins, and the large thumbnail button with its checkerboard
// placeholder. All texts are translated in the context of CSePa_MaskControls.
#include <QSize>
#include <QString>

#include "model/painter/painter_buffers.h"
#include "ui/painters/sepa_maskcontrols.h"

class QSpacerItem;
class QVBoxLayout;

namespace sepa_pages {

// One slider of a page: title and end texts (translation keys), the record field it mirrors, its
// default position (where a double click on the handle returns it), tool-tip key, groove colour stops,
// the gap in pixels before it and its slot.
struct SSliderRow {
    const char* title;
    const char* minimumText;
    const char* maximumText;
    float SSePa_TypeParam::*field;
    float defaultRel;
    const char* tip;
    const char* gradient;
    int spacingBefore;
    void (CSePa_MaskControls::*slot)();
};

// A 1-pixel spacer that takes the room left in a row, so the row's buttons sit in the middle.
QSpacerItem* Expanding();
// A button of the screen-scaled size with the theme icon and its "_disabled" twin.
GUI::CPushButton* IconButton(const char* icon, const QString& toolTip, const QSize& size, bool checkable);
// A flat button showing a picture of the size; it starts with the placeholder.
GUI::CPushButton* ThumbnailButton(const QSize& size);
// The grey checkerboard a thumbnail shows without a picture.
void ShowPlaceholder(GUI::CPushButton* button);
// Builds, adds and connects the rows' sliders (integer range 0..100, no spin box) into sliders[0..count).
void AddSliders(CSePa_MaskControls* owner, QVBoxLayout* layout, const SSliderRow* rows, GUI::CSlider** sliders, int count);

}  // namespace sepa_pages
