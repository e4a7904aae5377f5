#pragma once
// The vector-against-plain check of the footprint operators' table tests.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ops/op_test_util.h"

namespace optest {

// The picture of kernel on in with params at every vector level the processor has (AVX2, and AVX-512
// where it runs) has the same bits as the plain loop's. Asserts: a caller stops at the first mismatch
// with ASSERT_NO_FATAL_FAILURE.
inline void expectEveryLevelEqualsPlain(const char* kernel, const Image& in, const MP_Params& params)
{
    std::vector<MP_VectorLevel> levels = {MP_VECTOR_AVX2};
    if (MP_VectorLevelNow() == MP_VECTOR_AVX512)
        levels.push_back(MP_VECTOR_AVX512);
    Image plain;
    {
        ScopedVectorCap cap;
        plain = applied(kernel, in, params);
    }
    for (MP_VectorLevel level : levels) {
        ScopedVectorCap cap(level);
        ASSERT_EQ(applied(kernel, in, params), plain) << "level " << level;
    }
}

}  // namespace optest
