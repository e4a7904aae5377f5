// The masks under the photo's geometry changes: exact pixel moves of occupied masks, zeros for the
// others, history and clipboard dropped, and the composite records' original size after a turn.
#include <gtest/gtest.h>

#include <functional>

#include "gui/base/exceptions.h"
#include "model/painter/mask_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// Runs each geometry change on a freshly prepared container and compares samples at chosen
// positions with where they came from. One mask is painted and occupied, the other has samples but
// no occupied flag, so the flag alone separates moved content from zeros. The fixture also leaves
// an undo state behind, which a successful change must drop and a refused crop must keep.
const CSePa_MaskDescription kPainted(1, 100), kBlank(1, 101);

struct SFixture {
    CSePa_MaskContainer masks;
    // The order matters: masks must exist before InitImages, and a selection is only accepted
    // after it. The undo state is saved here so that there is history to lose.
    SFixture()
    {
        masks.tCreateMasks(QSize(300, 200));
        masks.InitImages();
        masks.OnSelectMask(kPainted);
        masks.SaveUndoState(true);
        CSePa_MaskBuffer& painted = *masks.GetMaskBuffer(kPainted);
        // 300 * 200 = 60000 samples hold 1 to 60000, so nothing wraps, each value occurs once and
        // a zero can only come from clearing.
        FillDistinct(painted, 1, 1);  // (x, y) holds y * 300 + x + 1 (mod 65536)
        painted.GetParam()->bOccupied = true;
        CSePa_MaskBuffer& blank = *masks.GetMaskBuffer(kBlank);
        FillDistinct(blank, 1, 1);  // pixels, but not occupied
        SSePa_TypeParam& record = *masks.GetMaskParam(kPainted);
        // Unequal sides make a swap after a turn visible.
        record.iCOM_OriginalWidth = 640;
        record.iCOM_OriginalHeight = 480;
    }
};

// Mirrors the fill of the painted mask: Old(299, 199) = 199 * 300 + 299 + 1 = 60000.
unsigned short Old(int x, int y) { return static_cast<unsigned short>(y * 300 + x + 1); }

}  // namespace

TEST(SePaMaskGeometry, MasksFollowTheGeometryChanges)
{
    struct {
        const char* what;
        std::function<void(CSePa_MaskContainer&)> change;
        QSize size;
        // A left turn sends (x, y) to (y, 299 - x), a right turn to (199 - y, x). The crop's right
        // and bottom edges are exclusive: 110 - 10 = 100 columns, and the last one kept, 109,
        // becomes 99.
        std::vector<std::pair<QPoint, QPoint>> moves;  // old position -> new position
        bool turned;
    } cases[] = {
        {"rotate left", [](CSePa_MaskContainer& m) { m.RotateLeft(nullptr); }, QSize(200, 300),
         {{QPoint(0, 0), QPoint(0, 299)}, {QPoint(299, 0), QPoint(0, 0)}, {QPoint(299, 199), QPoint(199, 0)}}, true},
        {"rotate right", [](CSePa_MaskContainer& m) { m.RotateRight(nullptr); }, QSize(200, 300),
         {{QPoint(0, 0), QPoint(199, 0)}, {QPoint(299, 199), QPoint(0, 299)}}, true},
        {"mirror", [](CSePa_MaskContainer& m) { m.Mirror(nullptr); }, QSize(300, 200),
         {{QPoint(0, 17), QPoint(299, 17)}, {QPoint(299, 199), QPoint(0, 199)}}, false},
        {"flip", [](CSePa_MaskContainer& m) { m.Flip(nullptr); }, QSize(300, 200),
         {{QPoint(23, 0), QPoint(23, 199)}, {QPoint(0, 199), QPoint(0, 0)}}, false},
        {"crop", [](CSePa_MaskContainer& m) { m.Crop(nullptr, 10, 20, 110, 70); }, QSize(100, 50),
         {{QPoint(10, 20), QPoint(0, 0)}, {QPoint(109, 69), QPoint(99, 49)}}, false},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps one change from building on another.
        SFixture f;
        c.change(f.masks);
        CSePa_MaskBuffer& painted = *f.masks.GetMaskBuffer(kPainted);
        EXPECT_EQ(f.masks.GetSize(), c.size) << c.what;
        // This stops the test on a wrong size, because the positions read next would not fit the
        // buffer.
        ASSERT_EQ(painted.GetSize(), c.size) << c.what;
        for (const auto& [from, to] : c.moves)
            EXPECT_EQ(At(painted, to.x(), to.y()), Old(from.x(), from.y())) << c.what << " " << from.x() << "," << from.y();
        CSePa_MaskBuffer& blank = *f.masks.GetMaskBuffer(kBlank);
        EXPECT_EQ(blank.GetSize(), c.size) << c.what;
        bool zeros = true;
        // The blank mask started with non-zero samples, so zeros prove it was cleared and not
        // moved.
        for (std::uint64_t i = 0; i < blank.SampleCount(); ++i) zeros = zeros && blank.GetData()[i] == 0;
        EXPECT_TRUE(zeros) << c.what;
        EXPECT_EQ(f.masks.StoreBuffer(0)->GetSize(), c.size) << c.what;
        EXPECT_FALSE(f.masks.CanUndoRedo(0)) << c.what;
        EXPECT_FALSE(f.masks.CanPaste()) << c.what;
        const SSePa_TypeParam& record = *f.masks.GetMaskParam(kPainted);
        EXPECT_EQ(record.iCOM_OriginalWidth, c.turned ? 480 : 640) << c.what;
        EXPECT_EQ(record.iCOM_OriginalHeight, c.turned ? 640 : 480) << c.what;
    }
}

TEST(SePaMaskGeometry, ACropThatDoesNotFitKeepsEverything)
{
    SFixture f;
    // The right edge 310 lies beyond the width of 300. The refusal must come before anything is
    // touched, so even the undo history is still there.
    EXPECT_THROW(f.masks.Crop(nullptr, 10, 20, 310, 70), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(f.masks.GetSize(), QSize(300, 200));
    EXPECT_TRUE(f.masks.CanUndoRedo(0));
    EXPECT_EQ(At(*f.masks.GetMaskBuffer(kPainted), 299, 199), Old(299, 199));
}
