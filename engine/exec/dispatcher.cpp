#include "engine/exec/dispatcher.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/core/progress.h"
#include "engine/core/settings.h"
#include "engine/exec/dispatcher_table.h"
#include "engine/exec/params.h"

namespace dispatcher {

struct Slot {
    std::string_view name;
    MP_KernelDriver driver = nullptr;
    std::atomic<bool> logged{false};  // the pending line has been printed
};

struct Key {
    std::string_view name;
    int slot;
};

// Built once from the compiled table: the slots in table order and a name-sorted key array for a
// binary search (about nine comparisons for 389 names, each a length check plus a memcmp).
struct Index {
    int count = 0;
    std::unique_ptr<Slot[]> slots;
    std::unique_ptr<Key[]> keys;

    Index()
    {
        for (int s = 0; s < MP_kernelSectionCount; ++s)
            count += MP_kernelSections[s].count;
        slots = std::make_unique<Slot[]>(count);
        keys = std::make_unique<Key[]>(count);
        int i = 0;
        for (int s = 0; s < MP_kernelSectionCount; ++s) {
            for (int e = 0; e < MP_kernelSections[s].count; ++e, ++i) {
                const MP_KernelEntry& entry = MP_kernelSections[s].entries[e];
                slots[i].name = entry.name;
                slots[i].driver = entry.driver;
                keys[i] = {slots[i].name, i};
            }
        }
        std::sort(keys.get(), keys.get() + count, [](const Key& a, const Key& b) { return a.name < b.name; });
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

int MP_calcKernelCPU(const char* kernelName, int width, int height, unsigned short* source,
                     unsigned short* destination, int sourceBytesPerPixel, int destinationBytesPerPixel,
                     MP_Params* params, int progressCode, float progressBase, float progressScale)
{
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
    std::unique_ptr<MP_Params> cleaned;
    if (MP_HasNaNControl(params)) {
        cleaned = std::make_unique<MP_Params>(*params);
        MP_ZeroNaNControls(cleaned.get());
        params = cleaned.get();
    }
    return slot->driver(width, height, source, destination, sourceBytesPerPixel, destinationBytesPerPixel, params);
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
    return {all.slots[index].name.data(), all.slots[index].driver};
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
    return 1;
}
