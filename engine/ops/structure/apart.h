#pragma once
// Whether two images of `bytes` bytes each share no byte: a worker that reads one at shifted positions may
// then write the other directly instead of going through a scratch image.
#include <cstdint>

inline bool MP_ImagesApart(const void* a, const void* b, uint64_t bytes)
{
    const auto first = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(a));
    const auto second = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(b));
    return first + bytes <= second || second + bytes <= first;
}
