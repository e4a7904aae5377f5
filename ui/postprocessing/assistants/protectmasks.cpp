/*
 * Fills a combo box from a fixed table of grouped choices and reads the selected choice's number
 * back. ProtectGroups holds the table, one inner vector per block of the list.
 * fillProtectMaskComboBox walks it in order, adds a translated text, a number and a theme icon for
 * each entry and puts a separator between blocks. protectMaskNumber then returns the number kept
 * with the current row, not the row's position. The two methods share only the combo and the item
 * role that holds the number, so a combo has to be filled by the first before the second can tell
 * the choices apart.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

#include <vector>

#include "ui/postprocessing/postprocessingdock.h"

// The protect-mask choices every assistant offers. The combo index is what projects store and the item
// data (the protect-mask number, not a running index) is what the render hands to the mask builder, so
// neither the order, nor the separators, nor the numbers may change.

namespace {

// One selectable row of the list. The entries in ProtectGroups fill it by position, so changing
// the field order means changing each entry as well. Both pointers refer to string literals, which
// live as long as the program, so nobody has to free or copy them.
struct SProtectChoice {
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it unchanged;
    // the lookup happens in fillProtectMaskComboBox. An edited text no longer matches its entry in
    // the translation files, and without a match the German source text is shown, prefix included.
    // The key is decoded as UTF-8, so the umlauts need the literals to be stored in that encoding.
    const char* text;  // the translation key, "ShProt: " and the choice
    // Each number from 0 to 121 occurs exactly once in the table, so a number identifies one
    // choice and a new entry must not reuse any of them. The numbers do not follow the row order:
    // the five entries from "Soft0" to "Soft4" carry 101, 7, 8, 9 and 102.
    int number;
    const char* icon;  // after "SharpenProtectMask"
};

// Gives read access to the table without copying it. The nesting is the layout of the list:
// entries in one inner vector appear as one block, and each further inner vector costs one
// separator row. Splitting a block in two therefore moves all rows after the split down by one,
// even though no choice was added.
const std::vector<std::vector<SProtectChoice>>& ProtectGroups()
{
    // Built once, on the first call, and kept until the program ends, which is what makes
    // returning a reference valid. It stores untranslated keys on purpose of the lookup being done
    // per fill: a combo filled after a language change gets the new language, while one filled
    // earlier keeps its texts.
    static const std::vector<std::vector<SProtectChoice>> groups = {
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: None"), 0, "None"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne leicht schützen"), 1, "Skin1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne schützen"), 2, "Skin2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne intensiv schützen"), 3, "Skin3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur Hauttöne zulassen"), 20, "AllowSkin1"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel leicht schützen"), 4, "Sky1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel schützen"), 5, "Sky2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Blauen Himmel intensiv schützen"), 6, "Sky3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur blauen Himmel zulassen"), 21, "AllowSky1"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün leicht schützen"), 17, "Organic1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün schützen"), 18, "Organic2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Organisches Grün intensiv schützen"), 19, "Organic3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: nur organisches Grün zulassen"), 22, "AllowOrganic1"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 25% Glatte B. minimal"), 103, "Soft_25"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 50% Glatte B. minimal"), 104, "Soft_50"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: 75% Glatte B. minimal"), 105, "Soft_75"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche minimal schützen"), 101, "Soft0"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche leicht schützen"), 7, "Soft1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche schützen"), 8, "Soft2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche stark schützen"), 9, "Soft3"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche intensiv schützen"), 102, "Soft4"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details leicht schützen"), 10, "Detail1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details schützen"), 11, "Detail2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Details stark schützen"), 12, "Detail3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben leicht schützen"), 23, "Saturation1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben schützen"), 24, "Saturation2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Farben intensiv schützen"), 25, "Saturation3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne leicht schützen"), 26, "Grey1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne schützen"), 27, "Grey2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Grautöne intensiv schützen"), 28, "Grey3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Tiefe Schatten schützen"), 115, "DeepShadow"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten schützen"), 13, "Shadow"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Mitteltöne schützen"), 14, "Midtones"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Lichter schützen"), 15, "Light"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Spitzlichter schützen"), 116, "HighLight"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten + Lichter schützen"), 16, "ShadowLight"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Tiefe Schatten zulassen"), 117, "AllowDeepShadow"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Schatten zulassen"), 118, "AllowShadow"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Mitteltöne zulassen"), 119, "AllowMidtones"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Lichter zulassen"), 120, "AllowLight"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Spitzlichter zulassen"), 121, "AllowHighLight"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum leicht schützen"), 29, "Center1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum schützen"), 30, "Center2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Zentrum intensiv schützen"), 31, "Center3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: ZentrumQ leicht schützen"), 109, "ExpCenter1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: ZentrumQ schützen"), 110, "ExpCenter2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: ZentrumQ intensiv schützen"), 111, "ExpCenter3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche leicht schützen"), 32, "Border1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche schützen"), 33, "Border2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Randbereiche intensiv schützen"), 34, "Border3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: RandbereicheQ leicht schützen"), 112, "ExpBorder1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: RandbereicheQ schützen"), 113, "ExpBorder2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: RandbereicheQ intensiv schützen"), 114, "ExpBorder3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand leicht schützen"), 35, "Top1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand schützen"), 36, "Top2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Oberen Bildrand intensiv schützen"), 37, "Top3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand leicht schützen"), 38, "Bottom1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand schützen"), 39, "Bottom2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Unteren Bildrand intensiv schützen"), 40, "Bottom3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand leicht schützen"), 41, "Left1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand schützen"), 42, "Left2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Linken Bildrand intensiv schützen"), 43, "Left3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand leicht schützen"), 44, "Right1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand schützen"), 45, "Right2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Rechten Bildrand intensiv schützen"), 46, "Right3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne leicht schützen"), 47, "SoftSkin1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne schützen"), 48, "SoftSkin2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Hauttöne stark schützen"), 49, "SoftSkin3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau leicht schützen"), 59, "SoftSky1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau schützen"), 60, "SoftSky2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Himmelblau stark schützen"), 61, "SoftSky3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün leicht schützen"), 50, "SoftOrganic1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün schützen"), 51, "SoftOrganic2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Organisches Grün stark schützen"), 52, "SoftOrganic3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum leicht schützen"), 53, "SoftCenter1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum schützen"), 54, "SoftCenter2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Zentrum stark schützen"), 55, "SoftCenter3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche leicht schützen"), 56, "SoftBorder1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche schützen"), 57, "SoftBorder2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Randbereiche stark schützen"), 58, "SoftBorder3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten leicht schützen"), 62, "SoftShadow1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten schützen"), 63, "SoftShadow2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Schatten stark schützen"), 64, "SoftShadow3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter leicht schützen"), 65, "SoftLight1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter schützen"), 66, "SoftLight2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Lichter stark schützen"), 67, "SoftLight3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details leicht schützen"), 106, "SoftDetail1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details schützen"), 107, "SoftDetail2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Glatte Bereiche + Details stark schützen"), 108, "SoftDetail3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau leicht schützen"), 68, "SkinSky1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau schützen"), 69, "SkinSky2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Himmelblau stark schützen"), 70, "SkinSky3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün leicht schützen"), 71, "SkinOrganic1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün schützen"), 72, "SkinOrganic2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Organisches Grün stark schützen"), 73, "SkinOrganic3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum leicht schützen"), 74, "SkinCenter1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum schützen"), 75, "SkinCenter2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Zentrum stark schützen"), 76, "SkinCenter3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche leicht schützen"), 77, "SkinBorder1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche schützen"), 78, "SkinBorder2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Randbereiche stark schützen"), 79, "SkinBorder3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten leicht schützen"), 80, "SkinShadow1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten schützen"), 81, "SkinShadow2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Schatten stark schützen"), 82, "SkinShadow3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter leicht schützen"), 83, "SkinLight1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter schützen"), 84, "SkinLight2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Hauttöne + Lichter stark schützen"), 85, "SkinLight3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün leicht schützen"), 86, "SkyOrganic1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün schützen"), 87, "SkyOrganic2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Organisches Grün stark schützen"), 88, "SkyOrganic3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten leicht schützen"), 89, "SkyShadow1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten schützen"), 90, "SkyShadow2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Schatten stark schützen"), 91, "SkyShadow3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter leicht schützen"), 92, "SkyLight1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter schützen"), 93, "SkyLight2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Lichter stark schützen"), 94, "SkyLight3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details leicht schützen"), 95, "SkyDetail1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details schützen"), 96, "SkyDetail2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Details stark schützen"), 97, "SkyDetail3"}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben leicht schützen"), 98, "SkyTop1"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben schützen"), 99, "SkyTop2"},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "ShProt: Himmelblau + Oben stark schützen"), 100, "SkyTop3"}},
    };
    return groups;
}

}  // namespace

// Appends the whole table to the combo. Separators are rows of their own and count in the index:
// "None" is row 0, a separator row 1, "Skin1" to "Skin3" rows 2 to 4, a separator row 5 and
// "AllowSkin1" row 6. Nothing is cleared first, so the combo must be empty; rows already present
// would stay in front and shift these positions. Filling an empty combo without placeholder text
// also selects row 0, which emits the index change signals to whatever is already connected.
void HDRPostProcessingDockWidget::fillProtectMaskComboBox(QComboBox* combo)
{
    // A null combo is accepted and leaves nothing to do.
    if (combo == nullptr) return;
    const auto& groups = ProtectGroups();
    // Counts groups by index because the separator test below has to know whether another group
    // follows. The 42 groups hold 122 choices, and with 41 separators between them an empty combo
    // ends up with 163 rows, index 0 to 162.
    for (size_t g = 0; g < groups.size(); ++g) {
        for (const SProtectChoice& choice : groups[g]) {
            // The context name must be the same one the table's QT_TRANSLATE_NOOP entries use, or
            // no translation is found. The second argument is stored under Qt::UserRole, the role
            // protectMaskNumber reads, so the two places have to change together.
            combo->addItem(QCoreApplication::translate("HDRPostProcessingDockWidget", choice.text), choice.number);
            // Joins the common prefix and the entry's tail, so "Skin1" becomes
            // "SharpenProtectMaskSkin1". The tail is read as Latin-1, unlike the text above, so it
            // should stay plain ASCII.
            const QString icon = QStringLiteral("SharpenProtectMask") + QLatin1String(choice.icon);
            // The row just appended is the last one, hence count() - 1; this has to run before a
            // separator is added, or the icon would go to the separator's row. If the theme lacks
            // the name, the empty fallback icon is used and the row simply shows its text.
            combo->setItemIcon(combo->count() - 1, QIcon::fromTheme(icon, QIcon()));
        }
        // Only between groups, never after the last: with 42 groups, g = 40 still adds a separator
        // and g = 41 does not. Writing the test as g + 1 < size also avoids subtracting from an
        // unsigned size. Inserting at count() puts the separator at the end, behind the group just
        // added.
        if (g + 1 < groups.size()) combo->insertSeparator(combo->count());
    }
    // A limit on the rows the open list shows at once, not on the rows it holds. The filled list
    // has more than 80 rows, so the remainder is reached by scrolling. Styles that show the list
    // as a popup menu ignore this setting.
    combo->setMaxVisibleItems(80);
}

// Turns the current selection into the mask number by reading the item data, never by calculating
// from the index. Row 6 gives 20 and row 24 gives 101, so using the index in place of this result
// would pick a different mask.
int HDRPostProcessingDockWidget::protectMaskNumber(const QComboBox* combo)
{
    // A null combo and a combo without a selection, such as one not yet filled, both give 0. That
    // is the number of the "None" choice, so callers cannot tell "nothing selected" from "None"
    // and need no special case for it. The null test comes first because the second test
    // dereferences the pointer.
    if (combo == nullptr || combo->currentIndex() < 0) return 0;
    // Reads the number that addItem stored for the row. A row without such data yields an invalid
    // variant, which toInt also turns into 0.
    return combo->currentData(Qt::UserRole).toInt();
}
