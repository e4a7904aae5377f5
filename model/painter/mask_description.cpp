/*
 * Translates between slot indexes and sub-type ids, and answers which ids are enabled, from one
 * catalogue shared by the whole process. The first lookup that needs the catalogue builds it: the
 * id lists first, then the flat enabled list derived from them. Type 0 has no list because its
 * slot index is its id, so its index lookups return before touching the catalogue. Whoever
 * replaces the id lists must rebuild the enabled list in the same step.
 */
#include "model/painter/mask_description.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace mask_description {

constexpr unsigned int kSlots[CSePa_MaskDescription::kTypeCount] = {15, 12, 16, 1, 10, 8};
constexpr const char* kNames[CSePa_MaskDescription::kTypeCount] = {"Standard",    "Composite",  "Texture", "3D",
                                                                   "Colorfilter", "Colorize"};

struct SCatalogue {
    CSePa_MaskDescription::IdLists ids;
    std::vector<int> enabled;

    SCatalogue()
    {
        // Only the Composite sequence has entries; every other type keeps its slots without ids.
        for (int id = 100; id <= 111; ++id) ids[1].push_back(id);
        // Has to follow the filling of ids, since the enabled list is copied from them.
        BuildEnabled();
        qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    }

    // Each type contributes at most as many ids as it has slots.
    void BuildEnabled()
    {
        enabled.clear();
        for (int type = 0; type < CSePa_MaskDescription::kTypeCount; ++type) {
            // A list of 20 ids for Texture would enable the first 16; an empty list adds nothing.
            const size_t n = std::min<size_t>(ids[size_t(type)].size(), kSlots[type]);
            enabled.insert(enabled.end(), ids[size_t(type)].begin(), ids[size_t(type)].begin() + std::ptrdiff_t(n));
        }
    }
};

// Built on first use; changed afterwards only by sSetIdListsForTests.
SCatalogue& Store()
{
    static SCatalogue catalogue;
    return catalogue;
}

const SCatalogue& Catalogue() { return Store(); }

bool KnownType(int type) { return type >= 0 && type < CSePa_MaskDescription::kTypeCount; }

}  // namespace mask_description


bool CSePa_MaskDescription::IsValid() const
{
    // An index of -1 turns into 4294967295 as unsigned and fails the comparison. Composite 105
    // gives index 5, below 12, and is valid.
    return m_iType != -1 && m_iSubType != -1 && unsigned(sGetIndex(m_iType, m_iSubType)) < sGetCount(m_iType);
}

unsigned int CSePa_MaskDescription::sGetCount(int type) { return mask_description::KnownType(type) ? mask_description::kSlots[type] : 0u; }

int CSePa_MaskDescription::sGetSubType(int type, int index)
{
    if (type == 0) return index >= 0 && index < int(mask_description::kSlots[0]) ? index : -1;
    if (!mask_description::KnownType(type)) return -1;
    const std::vector<int>& ids = mask_description::Catalogue().ids[size_t(type)];
    // The cast makes a negative index huge, so one comparison rejects both ends. For Composite,
    // index 5 gives 105 and index 12 gives -1.
    return unsigned(index) < ids.size() ? ids[size_t(index)] : -1;
}

int CSePa_MaskDescription::sGetIndex(int type, int subType)
{
    if (type == 0) return subType >= 0 && subType < int(mask_description::kSlots[0]) ? subType : -1;
    if (!mask_description::KnownType(type)) return -1;
    const std::vector<int>& ids = mask_description::Catalogue().ids[size_t(type)];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == subType) return int(i);
    return -1;
}

int CSePa_MaskDescription::sGetSubTypeCount(int type)
{
    return mask_description::KnownType(type) ? int(mask_description::Catalogue().ids[size_t(type)].size()) : 0;
}

bool CSePa_MaskDescription::sIsEnabled(int type, int subType)
{
    if (!mask_description::KnownType(type)) return false;
    // The type has passed its range check by now; the match itself is on the id alone.
    for (int id : mask_description::Catalogue().enabled)
        if (id == subType) return true;
    return false;
}

CSePa_MaskDescription::IdLists CSePa_MaskDescription::sSetIdListsForTests(IdLists lists)
{
    mask_description::SCatalogue& catalogue = mask_description::Store();
    // After the swap the parameter holds the previous lists, which are returned to the caller for
    // restoring.
    std::swap(catalogue.ids, lists);
    catalogue.BuildEnabled();
    return lists;
}

QString CSePa_MaskDescription::sTypeName(int type)
{
    return mask_description::KnownType(type) ? QString::fromLatin1(mask_description::kNames[type]) : QStringLiteral("___UNKNOWN___");
}
