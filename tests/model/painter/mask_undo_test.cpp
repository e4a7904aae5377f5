// Undo and redo of the selected mask: sequences of edits, undos and redos against the snapshots kept.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/painter/mask_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// Runs scripted sequences of edits, selections, undos and redos on a fresh mask container and
// compares the end state with a table. The fixture's Edit takes its snapshot before it overwrites
// the pixels, so the front of the undo list is the state before the latest edit. After a case has
// run, the loop checks the undo list front first, the length of the redo list and the value of the
// mask that is then selected. UndoRedo(0) steps back and UndoRedo(1) forward, and the return value
// tells whether a step was made.
const CSePa_MaskDescription kA(1, 100), kB(1, 101);

struct SFixture {
    CSePa_MaskContainer masks;
    SFixture()
    {
        masks.tCreateMasks(QSize(16, 8));
        masks.InitImages();
        masks.OnSelectMask(kA);
    }
    // An edit as the painter and the operations bar make it: snapshot first, then new pixels.
    void Edit(unsigned short value)
    {
        // Must come before the fill: taken after it, the snapshot would hold the new value and an
        // undo would bring back the pixels just painted.
        masks.SaveUndoState(true);
        CSePa_MaskBuffer& mask = *masks.GetMaskBuffer(masks.Selected());
        std::fill(mask.GetData(), mask.GetData() + mask.SampleCount(), value);
        mask.GetParam()->bOccupied = true;
    }
    // One pixel is enough because Edit fills the whole buffer with a single value; this reads the
    // far corner of the 16 x 8 mask, Undo() the first sample.
    unsigned short Value(const CSePa_MaskDescription& d) { return At(*masks.GetMaskBuffer(d), 15, 7); }
    std::vector<unsigned short> Undo() const
    {
        std::vector<unsigned short> values;
        for (CSePa_MaskBuffer* b : masks.UndoList()) values.push_back(b->GetData()[0]);
        return values;
    }
};

}  // namespace

TEST(SePaMaskUndo, EditSequences)
{
    struct {
        const char* what;
        std::function<void(SFixture&)> run;
        std::vector<unsigned short> undo;  // front first
        size_t redo;
        unsigned short mask;
    } cases[] = {
        {"five edits keep the states after edits 4 to 1",
         [](SFixture& f) {
             // The snapshots taken are 0, 1, 2, 3 and 4, but the list holds four, so the oldest,
             // the empty mask, has dropped out.
             for (unsigned short v = 1; v <= 5; ++v) f.Edit(v);
         },
         {4, 3, 2, 1}, 0, 5},
        {"four undos after five edits reach the state after the first",
         [](SFixture& f) {
             for (unsigned short v = 1; v <= 5; ++v) f.Edit(v);
             for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.masks.UndoRedo(0));
             // The fifth undo is refused, which leaves the mask at 1 and not at the initial 0.
             EXPECT_FALSE(f.masks.UndoRedo(0));
         },
         {}, 4, 1},
        {"edit, undo, edit empties the redo list",
         [](SFixture& f) {
             f.Edit(10);
             EXPECT_TRUE(f.masks.UndoRedo(0));
             EXPECT_EQ(f.masks.RedoList().size(), 1u);
             // Redoing 10 would no longer follow from the current pixels, so this edit drops that
             // entry and leaves only its own snapshot of 0.
             f.Edit(20);
         },
         {0}, 0, 20},
        {"four edits, four undos and four redos restore the fourth edit",
         [](SFixture& f) {
             for (unsigned short v = 1; v <= 4; ++v) f.Edit(v);
             for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.masks.UndoRedo(0));
             EXPECT_EQ(f.Value(kA), 0);
             EXPECT_EQ(f.masks.RedoList().size(), 4u);
             EXPECT_TRUE(f.masks.UndoList().empty());
             for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.masks.UndoRedo(1));
             EXPECT_FALSE(f.masks.CanUndoRedo(1));
         },
         {3, 2, 1, 0}, 0, 4},
        {"editing another mask takes the lists over",
         [](SFixture& f) {
             f.Edit(7);
             // Selecting kB only hides the history: the lists still belong to kA and work again
             // when it is selected. They change owner at the first edit of kB, and the single 0
             // left at the end is kB's snapshot.
             f.masks.OnSelectMask(kB);
             EXPECT_FALSE(f.masks.CanUndoRedo(0));
             f.masks.OnSelectMask(kA);
             EXPECT_TRUE(f.masks.CanUndoRedo(0));
             f.masks.OnSelectMask(kB);
             f.Edit(9);
             EXPECT_EQ(f.masks.UndoOwner(), kB);
             EXPECT_EQ(f.Value(kA), 7);
         },
         {0}, 0, 9},
        {"undo with an empty list changes nothing",
         [](SFixture& f) { EXPECT_FALSE(f.masks.UndoRedo(0)); }, {}, 0, 0},
        {"a geometry change empties the history",
         [](SFixture& f) {
             f.Edit(3);
             f.Edit(4);
             // The mask is uniformly 4, so mirroring leaves its value alone and the emptied lists
             // are what the case shows.
             f.masks.Mirror(nullptr);
             EXPECT_FALSE(f.masks.CanUndoRedo(0));
             EXPECT_FALSE(f.masks.UndoRedo(0));
         },
         {}, 0, 4},
    };
    for (const auto& c : cases) {
        SFixture f;
        c.run(f);
        EXPECT_EQ(f.Undo(), c.undo) << c.what;
        EXPECT_EQ(f.masks.RedoList().size(), c.redo) << c.what;
        EXPECT_EQ(f.Value(f.masks.Selected()), c.mask) << c.what;
    }
}
