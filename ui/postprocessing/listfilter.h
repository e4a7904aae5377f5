#pragma once
// What the filters of the operator lists decide for one item, apart from the widgets: the search text,
// the eight type buttons, the panorama button and the importance buttons. Filters only hide and show
// items; an item's type is known by its list tint alone.
#include <QBrush>
#include <QString>

#include <array>

namespace list_filter {

// The state of the post-processing list's filter controls.
struct SState {
    QString search;                         // as typed; an empty text is part of every name
    std::array<bool, 9> typeShown{};        // by type code 1 to 8 (enhance .. AI); entry 0 unused
    bool panoramaOnly = false;              // only operators offered on panoramas
    bool allImportance = true;              // every importance level
    std::array<bool, 4> levelShown{};       // by importance level 1 to 3; entry 0 unused
};

// The type 1 to 8 whose list tint the background is; 0 for a background that is none of the eight.
int TintType(const QBrush& background);

// Whether the importance buttons hide an operator of the kernel: never while "all" is chosen, else when
// the button of its level (MP_getKernelCategory: 1, 2 or 3) is not checked.
bool HiddenByLevel(bool allImportance, const std::array<bool, 4>& levelShown, int level);

// The hidden flag of a post-processing item after a filter run. A name that contains the search text (in
// any letter case) is shown or hidden by its type button, then hidden on the panorama filter; an item
// whose tint belongs to no type button keeps hiddenBefore. Any other name is hidden. A visible item is
// then hidden by the importance buttons; level is asked only then.
template <class Level>
bool Hidden(const SState& state, bool hiddenBefore, int tintType, const QString& name, bool pano, Level level)
{
    bool hidden = hiddenBefore;
    if (name.contains(state.search, Qt::CaseInsensitive)) {
        if (tintType >= 1 && tintType <= 8) hidden = !state.typeShown[size_t(tintType)];
        if (state.panoramaOnly && !pano) hidden = true;
    } else {
        hidden = true;
    }
    if (!hidden && !state.allImportance && HiddenByLevel(false, state.levelShown, level())) hidden = true;
    return hidden;
}

}  // namespace list_filter
