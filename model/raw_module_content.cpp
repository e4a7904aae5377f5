/*
 * Creates, empties and reports the process-wide lists; the active ones decide which RAW adjust
 * values a record stores and loads. The active lists can be cleared on their own when the controls
 * are evaluated again, while the available ones go only in a full clear, since they describe the
 * window and not the image. Logging reads the sizes and changes nothing.
 */
#include "model/raw_module_content.h"

#include <cstdio>

CRawModuleContentManagement& CRawModuleContentManagement::Instance()
{
    // Built on the first call and kept until the process ends, so every caller shares the same
    // lists.
    static CRawModuleContentManagement registry;
    return registry;
}

void CRawModuleContentManagement::ClearActive()
{
    m_ActiveItems.clear();
    m_ActiveFloatValues.clear();
    m_ActiveBoolValues.clear();
    m_ActiveGroups.clear();
}

void CRawModuleContentManagement::ClearAll()
{
    ClearActive();
    m_AvailableItems.clear();
    m_AvailableFloatValues.clear();
    m_AvailableBoolValues.clear();
    m_AvailableGroups.clear();
}

void CRawModuleContentManagement::Log() const
{
    // The available lists report against the window's fixed counts (128 items, 123 values, 2 switches,
    // 12 groups), the active ones against what is available. The limits are reported, never enforced.
    const struct {
        const char* text;
        qsizetype count, limit;
    } lines[] = {
        {"Available items", m_AvailableItems.size(), 128},
        {"Active items", m_ActiveItems.size(), m_AvailableItems.size()},
        {"Available float-values", m_AvailableFloatValues.size(), 123},
        {"Active float-values", m_ActiveFloatValues.size(), m_AvailableFloatValues.size()},
        {"Available bool-values", m_AvailableBoolValues.size(), 2},
        {"Active bool-values", m_ActiveBoolValues.size(), m_AvailableBoolValues.size()},
        {"Available groups", m_AvailableGroups.size(), 12},
        {"Active groups", m_ActiveGroups.size(), m_AvailableGroups.size()},
    };
    // The casts make the arguments match %lld, as qsizetype is not long long on every platform.
    for (const auto& line : lines)
        std::printf("CRawModuleContentManagement() -> %s: %lld/%lld\n", line.text, static_cast<long long>(line.count),
                    static_cast<long long>(line.limit));
    std::fflush(stdout);
}
