#pragma once
// Names one mask of the selective painter by its mask type and sub-type id, and the fixed catalogue of
// slots: six mask types with 62 slots in all, of which only the twelve Composite sub-types are enabled
// (pixel memory, storage and the window exist only for enabled sub-types).
//
// Types: 0 Standard (15 slots, id = slot index), 1 Composite (12, ids 100..111), 2 Texture (16),
// 3 3D (1), 4 Colorfilter (10), 5 Colorize (8); -1 none. The id lists of types 2..5 are empty.
#include <QMetaType>
#include <QString>
#include <array>
#include <vector>

class CSePa_MaskDescription {
public:
    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(int type, int subType) : m_iType(type), m_iSubType(subType) {}

    bool operator==(const CSePa_MaskDescription& other) const = default;

    // Type and sub-type set and the id names one of the type's slots (enablement is not asked).
    bool IsValid() const;
    // Slot index of the description (sGetIndex), -1 when there is none.
    int Index() const { return sGetIndex(m_iType, m_iSubType); }

    // Slots of the type; 0 for an unknown type.
    static unsigned int sGetCount(int type);
    // Slot index -> sub-type id; -1 when the slot has none.
    static int sGetSubType(int type, int index);
    // Sub-type id -> slot index; -1 when the type has no slot with that id.
    static int sGetIndex(int type, int subType);
    // Length of the type's id list (the Standard list is empty).
    static int sGetSubTypeCount(int type);
    static bool sIsEnabled(int type, int subType);
    // "Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"; "___UNKNOWN___" otherwise.
    static QString sTypeName(int type);

    static constexpr int kTypeCount = 6;

    // The sub-type ids of each type in slot order; the enabled set is built from them. The program's
    // lists give ids to Composite only.
    using IdLists = std::array<std::vector<int>, kTypeCount>;
    // Puts other id lists in place (and rebuilds the enabled set from them) and returns the lists they
    // replace, so that a test can offer a type the program leaves empty and restore the lists afterwards.
    // Ids must be unique across types. Only while no painter window exists: the window and its containers
    // read the lists when they are built.
    static IdLists sSetIdListsForTests(IdLists lists);

    int m_iType = -1;
    int m_iSubType = -1;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
