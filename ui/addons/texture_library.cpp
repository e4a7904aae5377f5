/*
 * Expands a compact table of numbered file runs into one row per texture file and walks those rows
 * for a loader supplied by the caller. The add-on table decides which groups are switched on, and
 * the same switches steer both the marking of required slots and the choice of rows. The expanded
 * list is built once and shared, while the switches are worked out again at each walk. Marking
 * comes before the first row is handed over, because the loader looks at the marks to decide what
 * to read.
 */
#include "ui/addons/texture_library.h"

#include "engine/core/texslots.h"
#include "ui/addons/addon_files.h"

namespace {

// A run of numbered files: stem + number (written with `digits` digits) + ".dat", first..last, filling
// slots from firstSlot upwards. digits 0 names a single file without a number.
struct STextureRun {
    ETextureGroup group;
    const char* stem;
    int first;
    int last;
    int digits;
    int firstSlot;
    int width;
    int height;
    int mode;
    bool eightBit;
};

using TG = ETextureGroup;

// Order matters where runs share slots: an_paper reuses 18..24 of 2d_paper, and an_lierr reuses
// 680..689 of li_lierr. The an_ runs stand later, so their files win; moving them up would change
// the picture in those slots. The blank at the end of some stems belongs to the file name, as in
// "li_lightbokeh 01.dat".
constexpr STextureRun kTextureRuns[] = {
    {TG::k2d, "2d_structure", 0, 0, 0, 2, 993, 993, 0, false},
    {TG::k2d, "2d_cubes", 0, 0, 0, 3, 512, 512, 0, false},
    {TG::k2d, "2d_Fabric", 1, 7, 2, 4, 512, 512, 0, true},
    {TG::k2d, "2d_crack", 1, 7, 2, 11, 512, 512, 0, true},
    {TG::k2d, "2d_paper", 1, 7, 2, 18, 512, 512, 0, true},
    {TG::k2d, "2d_metal", 1, 7, 2, 25, 512, 512, 0, true},
    {TG::k2d, "2d_puzzle", 1, 7, 1, 33, 0, 0, 0, true},  // sizes per file below
    {TG::k2d, "2d_bubble", 1, 6, 1, 40, 128, 128, 0, false},
    {TG::k2d, "2d_linen", 1, 7, 2, 46, 512, 512, 0, true},
    {TG::k2d, "2d_wave", 1, 4, 2, 400, 1024, 1024, 0, true},
    {TG::k2d, "2d_pbrush", 1, 32, 2, 440, 64, 64, 0, false},
    {TG::k2d, "2d_chalk", 1, 4, 2, 510, 512, 512, 1, true},
    {TG::k2d, "2d_theme", 1, 4, 2, 540, 384, 384, 1, false},
    {TG::k2d, "2d_Aquarell", 1, 16, 2, 770, 128, 128, 0, false},
    {TG::k2d, "2d_harmonic", 1, 30, 2, 950, 50, 50, 1, false},
    {TG::k2d, "2d_harmonicA", 1, 10, 2, 880, 50, 50, 1, false},
    {TG::k2d, "2d_harmonicB", 1, 12, 2, 690, 50, 50, 1, false},
    {TG::k2d, "2d_harmonicC", 1, 10, 2, 710, 50, 50, 1, false},
    {TG::k2d, "2d_gradtone", 1, 50, 2, 1310, 128, 128, 1, false},
    {TG::kCd0, "cd0_flag", 1, 32, 2, 360, 1024, 768, 1, true},
    {TG::kCd0, "cd0_motiv_", 1, 10, 2, 420, 1024, 768, 1, true},
    {TG::kCd2, "cd2_hwmotiv", 1, 18, 2, 480, 1024, 1024, 1, true},
    {TG::kNat, "nat_snow", 0, 0, 0, 32, 576, 640, 1, false},
    {TG::kNat, "nat_moon", 0, 0, 0, 1, 1000, 1000, 0, true},
    {TG::kNat, "nat_fog", 1, 8, 2, 520, 512, 512, 1, true},
    {TG::kBase, "li_glow", 1, 24, 2, 600, 1000, 1000, 1, true},
    {TG::kBase, "li_border", 1, 24, 2, 630, 1000, 1000, 1, true},
    {TG::kBase, "li_bokeh", 1, 18, 2, 660, 64, 64, 0, false},
    {TG::kBase, "li_lierr", 1, 10, 2, 680, 1024, 1024, 1, true},
    {TG::kBase, "li_firework", 1, 18, 2, 720, 512, 512, 1, true},
    {TG::kBase, "li_spot", 1, 24, 2, 740, 600, 600, 1, true},
    {TG::kBase, "li_window", 1, 10, 2, 790, 1000, 1000, 1, true},
    {TG::kBase, "li_laser", 1, 12, 2, 930, 1000, 1000, 1, true},
    {TG::kBase, "li_lightbokeh ", 1, 24, 2, 1200, 1024, 1024, 4, true},
    {TG::kBase, "li_neonlight ", 1, 24, 2, 1230, 1024, 1024, 4, true},
    {TG::kBase, "li_heartbokeh ", 1, 15, 2, 1255, 1024, 1024, 4, true},
    {TG::kBase, "li_starbokeh ", 1, 15, 2, 1270, 1024, 1024, 4, true},
    {TG::kBase, "li_sparkler", 1, 10, 2, 1290, 1024, 1024, 1, true},
    {TG::kBase, "li_coffee", 1, 10, 2, 1300, 1024, 1024, 1, true},
    {TG::kBase, "an_paper", 1, 7, 2, 18, 512, 512, 0, true},
    {TG::kBase, "an_lierr", 1, 10, 2, 680, 1024, 1024, 1, true},
    {TG::kBase, "an_stone", 1, 28, 2, 200, 512, 512, 0, true},
    {TG::kBase, "an_Staub", 1, 7, 2, 61, 512, 512, 0, false},
    {TG::kBase, "an_Bokeh", 1, 32, 2, 68, 64, 64, 0, false},
    {TG::kBase, "an_light", 1, 30, 2, 110, 512, 512, 1, false},
    {TG::kBase, "an_tone", 1, 32, 2, 140, 128, 128, 1, false},
    {TG::kBase, "an_vignette", 1, 21, 2, 240, 320, 320, 1, true},
    {TG::kBase, "an_double", 1, 12, 2, 280, 768, 768, 2, true},
    {TG::kBase, "an_frame", 1, 30, 2, 300, 1024, 1024, 1, true},
    {TG::kBase, "an_obscura", 1, 6, 2, 340, 1024, 1024, 3, true},
    {TG::kBase, "gr_grain", 1, 18, 2, 900, 64, 64, 0, false},
    {TG::kBase, "nn_mat", 0, 7, 2, 870, 2048, 2048, 1, true},
};

// The puzzle pieces differ in size, in file order.
constexpr int kPuzzlePieceSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                    {1024, 768}, {768, 1024}, {512, 512}};

std::vector<STextureRow> BuildTextureRows()
{
    std::vector<STextureRow> rows;
    // The number of files all runs add up to. It only spares reallocations, but a changed run
    // changes this total as well.
    rows.reserve(771);
    for (const STextureRun& run : kTextureRuns) {
        const QString stem = QLatin1String(run.stem);
        // The digit count, not the first number, marks a single file: nn_mat also starts at 0, yet
        // is a numbered run that begins with "nn_mat00.dat".
        if (run.digits == 0) {
            rows.push_back({run.group, stem + QStringLiteral(".dat"), run.firstSlot, run.width, run.height, run.mode,
                            run.eightBit});
            continue;
        }
        for (int n = run.first; n <= run.last; ++n) {
            int width = run.width;
            int height = run.height;
            // Width 0 stands for "look up the size by position". The lookup table has seven
            // entries, so a run using it may not have more files than that. The second puzzle file
            // becomes 768 x 1024.
            if (width == 0) {
                width = kPuzzlePieceSizes[n - run.first][0];
                height = kPuzzlePieceSizes[n - run.first][1];
            }
            // The number is padded with zeros to the run's digits, and slots count from the run's
            // first number. For an_stone, n = 28 gives "an_stone28.dat" in slot 200 + 28 - 1 =
            // 227; for nn_mat, n = 7 gives "nn_mat07.dat" in slot 877. The arg call works on the
            // suffix alone, before the stem is put in front.
            rows.push_back({run.group, stem + QStringLiteral("%1.dat").arg(n, run.digits, 10, QLatin1Char('0')),
                            run.firstSlot + n - run.first, width, height, run.mode, run.eightBit});
        }
    }
    return rows;
}

void MarkRequiredRange(int first, int last)
{
    for (int slot = first; slot <= last; ++slot) MP_UI_SetTextureRequired(slot, 1);
}

}  // namespace

const std::vector<STextureRow>& TextureLibraryRows()
{
    // Built at the first call and kept, so callers may hold the reference.
    static const std::vector<STextureRow> rows = BuildTextureRows();
    return rows;
}

bool STextureGroupSwitches::On(ETextureGroup group) const
{
    switch (group) {
    case ETextureGroup::k2d: return d2;
    case ETextureGroup::kCd0: return cd0;
    case ETextureGroup::kCd2: return cd2;
    case ETextureGroup::kNat: return nat;
    // The base group has no switch and falls through to true. Without a default label, a compiler
    // can warn when a new group is missing here.
    case ETextureGroup::kBase: break;
    }
    return true;
}

// The table must hold kAddonSlots entries, since that many are read. A set is on as soon as one
// accepted add-on declares it; what a slot that is not accepted declares has no effect.
STextureGroupSwitches TextureGroupSwitches(const SAddonDescription* table)
{
    STextureGroupSwitches on;
    for (int i = 0; i < kAddonSlots; ++i) {
        const SAddonDescription& addon = table[i];
        if (!addon.accepted) continue;
        on.d2 = on.d2 || addon.textures2d;
        on.cd0 = on.cd0 || addon.texturesCd0;
        on.cd2 = on.cd2 || addon.texturesCd2;
        on.nat = on.nat || addon.texturesNat;
    }
    return on;
}

// The ranges repeat slot numbers from kTextureRuns: 900..917 are gr_grain 1 to 18, 870..877 are
// nn_mat 0 to 7, and 32 and 1 are nat_snow and nat_moon. Moving such a run to other slots means
// changing the range here too. Marks are only set, not taken back.
void MarkFixedRequiredTextures(const STextureGroupSwitches& switches)
{
    MarkRequiredRange(440, 471);
    if (switches.d2) {
        MarkRequiredRange(2, 3);
        MarkRequiredRange(40, 45);
    }
    if (switches.nat) {
        MP_UI_SetTextureRequired(32, 1);
        MP_UI_SetTextureRequired(1, 1);
    }
    MarkRequiredRange(900, 917);
    MarkRequiredRange(870, 877);
}

int WalkTextureLibrary(const SAddonDescription* table, const std::function<void(const STextureRow&)>& load)
{
    const STextureGroupSwitches switches = TextureGroupSwitches(table);
    MarkFixedRequiredTextures(switches);
    int handed = 0;
    for (const STextureRow& row : TextureLibraryRows()) {
        if (!switches.On(row.group)) continue;
        load(row);
        // Counts rows handed over, whether or not the loader read them. With no group switched on
        // the result is 479, the base rows; with "nat" alone it is 489.
        ++handed;
    }
    return handed;
}
