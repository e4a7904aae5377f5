// Rows of the glow accumulator read straight from the shared cells and the tracing windows that hold them,
// against the cells that merging the windows leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ops/smooth/glow_test_util.h"
#include "engine/ops/smooth/glowfield.h"

namespace {

struct Adds {
    const glow::OwnedCells* owned;
};

// A traced row r adds to pixels up to a few windows' margins away (wrapped at the frame), so some additions
// land in the task's own window and some in the shared cells.
void addsBand(TaskFuncParams t)
{
    const glow::OwnedCells& o = *static_cast<const Adds*>(t.shared)->owned;
    const glow::CellTarget target = glow::cellTarget(o, t);
    const int reach = 3 * o.margin + 2;
    for (int r = t.first_row; r < t.end_row; ++r)
        for (int j = 0; j < 19; ++j) {
            const int row = ((r + (j * 29) % (2 * reach + 1) - reach) % o.rows + o.rows) % o.rows;
            const size_t pixel = static_cast<size_t>(row) * o.rowLength + static_cast<size_t>(j * 11 + r) % o.rowLength;
            for (int k = 0; k < o.channels; ++k)
                target.add(pixel, o.channels, k, (int64_t{r} * 7919 + j * 104729 + k) % 1000003 - 500001 + (int64_t{j} << 38));
        }
}

TEST(GlowRows, RowPartsAddUpToTheMergedCells)
{
    struct Case {
        int rowLength, rows, channels, workers, regions, margin;
    };
    const Case cases[] = {
        {37, 50, 3, 1, 1, 8},    // one window over everything
        {37, 50, 3, 4, 8, 3},    // rows held by several windows
        {20, 123, 1, 8, 16, 0},  // windows without margins
        {16, 9, 3, 8, 16, 40},   // more regions than rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.regions) + " regions");
        optest::ScopedThreads threads(c.workers);
        const size_t rowCells = static_cast<size_t>(c.rowLength) * c.channels;
        std::vector<int64_t> cells(rowCells * c.rows, 0);
        glow::OwnedCells owned;
        glow::ownCells(owned, cells.data(), c.channels, c.rowLength, c.rows, c.regions, c.margin);
        ASSERT_NE(owned.block, nullptr);
        Adds adds{&owned};
        ASSERT_EQ(glow::traceRegions(addsBand, MP_MT_Task(&adds), c.rows, 3, c.regions), MP_SUCCESS);
        std::vector<int64_t> read(rowCells * c.rows, 0);
        for (int y = 0; y < c.rows; ++y) {
            const int64_t* parts[1 + glow::OwnedCells::kMaxRegions];
            const int n = glow::rowParts(owned, y, parts);
            ASSERT_EQ(parts[0], cells.data() + rowCells * y);
            for (int p = 0; p < n; ++p)
                for (size_t i = 0; i < rowCells; ++i)
                    read[rowCells * y + i] += parts[p][i];
        }
        glow::mergeOwned(owned);
        EXPECT_EQ(read, cells);
    }
}

}  // namespace
