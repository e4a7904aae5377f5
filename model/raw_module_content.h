#pragma once
// The RAW adjust window's content registry: one per process, eight lists of distinct integers kept in
// the order of adding. The available lists say which items, values and groups the window has controls
// for, the active lists which of them suit the current image; a record stores and loads only the active
// values. Touched from the GUI thread only.
#include <QList>

class CRawModuleContentManagement {
public:
    static CRawModuleContentManagement& Instance();

    void AddAvailableItem(int item) { Add(m_AvailableItems, item); }
    void AddActiveItem(int item) { Add(m_ActiveItems, item); }
    void AddAvailableFloatValue(int id) { Add(m_AvailableFloatValues, id); }
    void AddActiveFloatValue(int id) { Add(m_ActiveFloatValues, id); }
    void AddAvailableBoolValue(int id) { Add(m_AvailableBoolValues, id); }
    void AddActiveBoolValue(int id) { Add(m_ActiveBoolValues, id); }
    void AddAvailableGroup(int group) { Add(m_AvailableGroups, group); }
    void AddActiveGroup(int group) { Add(m_ActiveGroups, group); }

    bool IsAvailableItem(int item) const { return m_AvailableItems.contains(item); }
    bool IsActiveItem(int item) const { return m_ActiveItems.contains(item); }
    bool IsActiveFloatValue(int id) const { return m_ActiveFloatValues.contains(id); }
    bool IsActiveBoolValue(int id) const { return m_ActiveBoolValues.contains(id); }
    bool IsAvailableGroup(int group) const { return m_AvailableGroups.contains(group); }
    bool IsActiveGroup(int group) const { return m_ActiveGroups.contains(group); }

    const QList<int>& AvailableItems() const { return m_AvailableItems; }
    const QList<int>& ActiveItems() const { return m_ActiveItems; }
    const QList<int>& AvailableFloatValues() const { return m_AvailableFloatValues; }
    const QList<int>& ActiveFloatValues() const { return m_ActiveFloatValues; }
    const QList<int>& AvailableBoolValues() const { return m_AvailableBoolValues; }
    const QList<int>& ActiveBoolValues() const { return m_ActiveBoolValues; }
    const QList<int>& AvailableGroups() const { return m_AvailableGroups; }
    const QList<int>& ActiveGroups() const { return m_ActiveGroups; }

    // Empties the four active lists before the controls are evaluated again.
    void ClearActive();
    // Empties all eight lists (a window built anew, or a test starting clean).
    void ClearAll();
    // Eight lines on standard output: each list's size against its limit.
    void Log() const;

private:
    CRawModuleContentManagement() = default;
    static void Add(QList<int>& list, int value)
    {
        if (!list.contains(value)) list.append(value);
    }

    QList<int> m_AvailableItems, m_ActiveItems;
    QList<int> m_AvailableFloatValues, m_ActiveFloatValues;
    QList<int> m_AvailableBoolValues, m_ActiveBoolValues;
    QList<int> m_AvailableGroups, m_ActiveGroups;
};
