#include "engine/core/settings/render_inputs.h"
#include "engine/exec/dispatcher.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/runlock.h"
#include "engine/core/settings.h"
#include "engine/exec/dispatcher_table.h"
#include "engine/core/params.h"

namespace dispatcher {

struct Slot {
    std::string_view name;
    const MP_KernelRow* row = nullptr;
    MP_KernelDriver driver = nullptr;  // the row's, or a test's replacement
    std::atomic<bool> logged{false};  // the pending line has been printed
};

struct Key {
    std::string_view name;
    int slot;
};

// Built once from the families' rows: the slots in table order and a name-sorted key array for a binary
// search (about nine comparisons for 389 names, each a length check plus a memcmp). Built on first use,
// under the guard of a function-local static, so any thread may ask first.
struct Index {
    int count = 0;
    std::unique_ptr<Slot[]> slots;
    std::unique_ptr<Key[]> keys;

    Index()
    {
        for (int s = 0; s < MP_kernelFamilyCount; ++s)
            count += MP_kernelFamilies[s]->count;
        slots = std::make_unique<Slot[]>(count);
        keys = std::make_unique<Key[]>(count);
        int i = 0;
        for (int s = 0; s < MP_kernelFamilyCount; ++s) {
            for (int e = 0; e < MP_kernelFamilies[s]->count; ++e, ++i) {
                const MP_KernelRow& row = MP_kernelFamilies[s]->entries[e];
                slots[i].name = row.name;
                slots[i].row = &row;
                slots[i].driver = row.driver;
                keys[i] = {slots[i].name, i};
            }
        }
        // A name two families both list finds the first family's row; the consistency test refuses it.
        std::stable_sort(keys.get(), keys.get() + count,
                         [](const Key& a, const Key& b) { return a.name < b.name; });
    }

    Slot* find(std::string_view name) const
    {
        const Key* end = keys.get() + count;
        const Key* it = std::lower_bound(static_cast<const Key*>(keys.get()), end, name,
                                         [](const Key& k, std::string_view n) { return k.name < n; });
        return it != end && it->name == name ? &slots[it->slot] : nullptr;
    }
};

Index& index()
{
    static Index built;
    return built;
}

}  // namespace dispatcher

// One run at a time: the engine run lock (engine/core/runlock.h) is held for the whole call, so a second
// thread's run waits. Besides what the header says, the record's panorama switch is set from the engine
// setting before the driver runs (as the run-kernel operation sets it for the twin), and a driver that
// succeeded while the run was cancelled returns MP_CANCELLED (engine/core/codes.h).
int MP_calcKernelCPU(const char* kernelName, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params, int progressCode, float progressBase, float progressScale)
{
    const MP_EngineRunLock run;
    MP_SetProgressTarget(progressCode, progressBase, progressScale);
    if (!source || !destination || !params || !kernelName)
        return MP_ZEROPOINTER;

    dispatcher::Slot* slot = dispatcher::index().find(kernelName);
    if (!slot)
        return MP_SUCCESS;
    if (!slot->driver) {
        if (!slot->logged.exchange(true))
            std::printf("MP_calcKernelCPU: no processor driver for %s yet\r\n", kernelName);
        return MP_SUCCESS;
    }
    // Controls that are not numbers take their lower end, 0; the caller's record stays as it was.
    std::unique_ptr<MP_Params> cleaned;
    if (MP_HasNaNControl(params)) {
        cleaned = std::make_unique<MP_Params>(*params);
        MP_ZeroNaNControls(cleaned.get());
        params = cleaned.get();
    }
    // The record carries the panorama switch to the driver, as the run-kernel operation hands it to the twin.
    params->panoramamode = MP_UI_GetPanoramaMode();
    const int result =
        slot->driver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
    // A cancel stops the task pool from starting bands, so the driver's destination is incomplete.
    return result == MP_SUCCESS && MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : result;
}

int MP_ZeroNaNControls(MP_Params* params)
{
    int count = 0;
    if (params)
        for (auto& block : params->p)
            for (float& v : block)
                if (v != v) {
                    v = 0.0f;
                    ++count;
                }
    return count;
}

int MP_HasNaNControl(const MP_Params* params)
{
    if (params)
        for (const auto& block : params->p)
            for (float v : block)
                if (v != v)
                    return 1;
    return 0;
}

int MP_GetKernelTableSize() { return dispatcher::index().count; }

MP_KernelEntry MP_GetKernelTableEntry(int index)
{
    dispatcher::Index& all = dispatcher::index();
    if (index < 0 || index >= all.count)
        return {nullptr, nullptr};
    MP_KernelEntry entry = *all.slots[index].row;
    entry.driver = all.slots[index].driver;
    return entry;
}

const MP_KernelRow* MP_FindKernelRow(const char* kernelName)
{
    if (!kernelName)
        return nullptr;
    const dispatcher::Slot* slot = dispatcher::index().find(kernelName);
    return slot ? slot->row : nullptr;
}

MP_KernelBlocks MP_GetKernelBlocks(const char* kernelName)
{
    const MP_KernelRow* row = MP_FindKernelRow(kernelName);
    return row ? MP_KernelBlocks{row->layer, row->geometryBlock} : MP_KernelBlocks{-1, -1};
}

MP_KernelDriver MP_FindKernelDriver(const char* kernelName)
{
    if (!kernelName)
        return nullptr;
    dispatcher::Slot* slot = dispatcher::index().find(kernelName);
    return slot ? slot->driver : nullptr;
}

int MP_SetKernelDriverForTests(const char* kernelName, MP_KernelDriver driver)
{
    dispatcher::Slot* slot = kernelName ? dispatcher::index().find(kernelName) : nullptr;
    if (!slot)
        return 0;
    slot->driver = driver;
    slot->logged = false;
    MP_UI_TouchRenderInputs();
    return 1;
}
