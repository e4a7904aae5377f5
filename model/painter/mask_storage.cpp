// Storing the masks with a project: the resolution, the type and mask records of every enabled slot and
// one buffer file per occupied mask (group and file names in buffer_files.h).
#include <QSettings>

#include "model/painter/buffer_files.h"
#include "model/painter/mask_container.h"

namespace mask_storage {

constexpr int k3DType = 3;

// The types in the order the slots are walked: 3D sits between Texture and Colorfilter.
constexpr int kWalkOrder[CSePa_MaskDescription::kTypeCount] = {0, 1, 2, k3DType, 4, 5};

// Slot names of the skip lines ("Composit" is how the trace has always spelled it).
const char* SkipName(int type)
{
    static const char* const kNames[CSePa_MaskDescription::kTypeCount] = {"Standard", "Composit", "Texture",
                                                                          "3D", "Colorfilter", "Colorize"};
    return kNames[type];
}

void LogSkipped(const char* operation, int type, int index)
{
    const bool save = QLatin1String(operation) == QLatin1String("tSave");
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::%1() -> %2 Mask %3 isn't occupied -> Skipping %4 of buffer data.")
                   .arg(QLatin1String(operation), QLatin1String(SkipName(type)))
                   .arg(index)
                   .arg(save ? QStringLiteral("save") : QStringLiteral("load")));
}

// The 3D type takes part when the first sub-type of its list is enabled (-1 for an empty list).
bool Is3DEnabled() { return CSePa_MaskDescription::sIsEnabled(k3DType, CSePa_MaskDescription::sGetSubType(k3DType, 0)); }

bool IsSlotEnabled(int type, int index)
{
    return CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sGetSubType(type, index));
}

}  // namespace mask_storage


void CSePa_MaskContainer::tSave(QSettings* settings, const QString& folder)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tSave()"));
    if (!m_bCreated) {
        SePa_Trace(QStringLiteral("CSePa_MaskContainer::Save() -> There is nothing to save..."));
        return;
    }
    ClearFileJobs();
    settings->setValue("MaskResolution", m_Size);
    for (int type : mask_storage::kWalkOrder) {
        if (type == mask_storage::k3DType) {
            if (!mask_storage::Is3DEnabled()) {
                SePa_Trace(QStringLiteral(
                    "CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter."));
                continue;
            }
        }
        for (size_t i = 0; i < m_Slots[size_t(type)].size(); ++i) {
            const int index = int(i);
            if (type != mask_storage::k3DType && !mask_storage::IsSlotEnabled(type, index)) continue;
            CSePa_MaskBuffer& mask = *m_Slots[size_t(type)][i];
            // The 3D type keeps one record for the whole type, written after its mask.
            if (type != mask_storage::k3DType) m_Types[size_t(type)][i]->SaveData(settings);
            if (mask.GetParam()->BeginGroup(settings)) {
                mask.GetParam()->SaveData(settings);
                settings->endGroup();
            }
            if (mask.GetParam()->bOccupied)
                AddFileJob(FilePath(folder, SePa_MaskFilePrefix(type), index), &mask);
            else
                mask_storage::LogSkipped("tSave", type, index);
            if (type == mask_storage::k3DType) m_Types[size_t(type)][i]->SaveData(settings);
        }
    }
    try {
        tSaveFileJobs();
    } catch (...) {
        ClearFileJobs();
        throw;
    }
    ClearFileJobs();
}

void CSePa_MaskContainer::tLoad(QSettings* settings, const QString& folder, const int* version)
{
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::tLoad()"));
    DestroyMasks();
    // A size that is not positive, or that no loader of this program would have produced, is no mask
    // this program stored: it throws rather than being allocated.
    const QSize size = SePa_ReadStoredSize(settings, QStringLiteral("MaskResolution"));
    if (size.isEmpty()) {
        SePa_Trace(QStringLiteral("CSePa_MaskContainer::tLoad() -> There is nothing to load..."));
        return;
    }
    tCreateMasks(size);
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();

    ClearFileJobs();
    for (int type : mask_storage::kWalkOrder) {
        const bool is3D = type == mask_storage::k3DType;
        for (size_t i = 0; i < m_Slots[size_t(type)].size(); ++i) {
            const int index = int(i);
            // The whole-type record of 3D is read whether the type is enabled or not.
            if (is3D) m_Types[size_t(type)][i]->LoadData(settings);
            if (is3D ? !mask_storage::Is3DEnabled() : !mask_storage::IsSlotEnabled(type, index)) continue;
            if (!is3D) m_Types[size_t(type)][i]->LoadData(settings);
            CSePa_MaskBuffer& mask = *m_Slots[size_t(type)][i];
            SSePa_MaskBufferParam& param = *mask.GetParam();
            param.Reset();
            if (param.BeginGroup(settings)) {
                param.LoadData(settings, version);
                settings->endGroup();
            }
            if (param.bOccupied)
                AddFileJob(FilePath(folder, SePa_MaskFilePrefix(type), index), &mask);
            else
                mask_storage::LogSkipped("tLoad", type, index);
        }
    }
    try {
        tLoadFileJobs();
    } catch (...) {
        ClearFileJobs();
        throw;
    }
    ClearFileJobs();
}
