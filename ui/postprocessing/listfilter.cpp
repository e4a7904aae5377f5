/*
 * Matches an item's background against the table of type tints and decides whether the importance
 * buttons hide a level.
 */
#include "ui/postprocessing/listfilter.h"

#include "ui/postprocessing/ppcatalogue.h"

namespace list_filter {

int TintType(const QBrush& background)
{
    if (background.style() == Qt::NoBrush) return 0;
    const QColor colour = background.color();
    for (int t = 1; t <= 8; ++t)
        if (colour == g_OperatorTypeTints[t]) return t;
    return 0;
}

bool HiddenByLevel(bool allImportance, const std::array<bool, 4>& levelShown, int level)
{
    // A level outside 1 to 3 has no button and stays visible; this also keeps the index below in
    // range.
    if (allImportance || level < 1 || level > 3) return false;
    return !levelShown[size_t(level)];
}

}  // namespace list_filter
