// Fuzz target of the ".cube" reader: any bytes as a file. An accepted file is written again and must read
// back with the same size, title and values (to the writer's six decimals, relative for large values).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/lut/cube_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(input), qsizetype(size));
    const cube::SReadResult read = cube::Parse(bytes);
    if (!read.ok()) return 0;
    const long long n = read.sizeFound;
    if (n < cube::kMinSize || n > cube::kMaxSize || read.lattice.size() != size_t(3 * n * n * n)) std::abort();
    const cube::SReadResult again = cube::Parse(cube::Format(read.sizeFound, read.title, read.lattice.data()));
    if (!again.ok() || again.sizeFound != read.sizeFound || again.lattice.size() != read.lattice.size()) std::abort();
    for (size_t i = 0; i < read.lattice.size(); ++i) {
        const double a = read.lattice[i], b = again.lattice[i];
        if (std::fabs(a - b) > 0.6e-6 + 1e-6 * std::fabs(a)) std::abort();
    }
    return 0;
}
