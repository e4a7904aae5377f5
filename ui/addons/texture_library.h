#pragma once
// The system texture library: the program's fixed list of 771 texture files with the engine slot each
// fills, walked once per run at the first image or project load. Five groups: the base rows always, the
// "2d", "cd0", "cd2" and "nat" rows only while an accepted add-on declares that texture set. The loader
// reads a row only when its slot is required (the catalogues mark theirs; the walk marks a few fixed ones),
// and a later row for the same slot replaces what an earlier one loaded.
#include <QString>

#include <functional>
#include <vector>

struct SAddonDescription;

enum class ETextureGroup : int { kBase = 0, k2d = 1, kCd0 = 2, kCd2 = 3, kNat = 4 };

struct STextureRow {
    ETextureGroup group;
    QString file;  // bare name ending in ".dat"
    int slot;
    int width;
    int height;
    int thumbnailMode;  // 0..4, how the slot's thumbnail is drawn
    bool eightBit;      // reduced to packed 8-bit RGB after reading
};

// The 771 rows in walking order.
const std::vector<STextureRow>& TextureLibraryRows();

struct STextureGroupSwitches {
    bool d2 = false;
    bool cd0 = false;
    bool cd2 = false;
    bool nat = false;
    bool On(ETextureGroup group) const;
};

// A group is on when an accepted add-on slot declares its texture set.
STextureGroupSwitches TextureGroupSwitches(const SAddonDescription* table);

// Marks the slots the library needs whatever the catalogues say: 440..471, with "2d" 2, 3 and 40..45,
// with "nat" 32 and 1, then 900..917 and 870..877.
void MarkFixedRequiredTextures(const STextureGroupSwitches& switches);

// Marks the fixed table, then hands every row of a switched-on group to load, in order. Returns the
// number of rows handed over.
int WalkTextureLibrary(const SAddonDescription* table, const std::function<void(const STextureRow&)>& load);
