// Geometry changes of the buffer container: every occupied buffer keeps its pixels transformed exactly,
// unoccupied buffers only change size, buffers without samples are left alone, and rectangles that do
// not fit are refused before anything changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gui/base/exceptions.h"
#include "model/painter/buffer_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// An occupied mask, an unoccupied one with samples and one without samples.
class CThreeMasks : public CSePa_BufferContainer<CSePa_MaskBuffer> {
public:
    explicit CThreeMasks(const QSize& size)
    {
        // The samples need no clearing because FillDistinct writes them right after. The occupied
        // flag decides whether a geometry change must carry the pixels over or may just resize.
        occupied.Create(size, Helper::eCP_NO_CLEAR);
        occupied.GetParam()->bOccupied = true;
        FillDistinct(occupied);
        blank.Create(size, Helper::eCP_ON_CREATE);
        m_uBufferCount = 2;
        SetCreated(size);
    }
    // The five hooks differ only in the task number, 0 to 4 in this order. The key pointer is
    // ignored, so the tests may pass nullptr or any number.
    bool tPerformCrop(const int*, const QRect& rect, CSePa_MaskBuffer& work) override { return All(0, rect, work); }
    bool tPerformMirror(const int*, CSePa_MaskBuffer& work) override { return All(1, QRect(), work); }
    bool tPerformFlip(const int*, CSePa_MaskBuffer& work) override { return All(2, QRect(), work); }
    bool tPerformRotateLeft(const int*, CSePa_MaskBuffer& work) override { return All(3, QRect(), work); }
    bool tPerformRotateRight(const int*, CSePa_MaskBuffer& work) override { return All(4, QRect(), work); }

    // `empty` is never created, so it has no samples, and the geometry changes must not give it
    // any.
    CSePa_MaskBuffer occupied, blank, empty;

private:
    bool All(int task, const QRect& rect, CSePa_MaskBuffer& work)
    {
        // One work buffer serves the three masks in turn, so a task must cope with whatever the
        // previous mask left in it.
        for (CSePa_MaskBuffer* b : {&occupied, &blank, &empty}) tPerformTask(task, rect, work, *b);
        return true;
    }
};

// Value the distinct fill gave source pixel (x, y) of a width-wide buffer.
unsigned short Source(int x, int y, int width) { return static_cast<unsigned short>(y * width + x); }

}  // namespace

TEST(SePaBufferContainer, CropKeepsTheRectangleAndLogsItsCorners)
{
    CThreeMasks masks(QSize(100, 80));
    // The capture has to exist before Crop runs, or the log line would be missed.
    StdoutCapture log;
    const int all = -1;
    masks.Crop(&all, 10, 20, 60, 50);
    const std::string text = log.Text();
    // Right and bottom are exclusive in the call but inclusive in the log, which also prints the
    // row first: the call's 60 and 50 appear as 49/59, and the size is 60 - 10 by 50 - 20.
    EXPECT_NE(text.find("CSePa_BufferContainer::Crop() -> TL = 20/10   BR = 49/59"), std::string::npos) << text;
    EXPECT_EQ(masks.GetSize(), QSize(50, 30));
    EXPECT_EQ(masks.occupied.GetSize(), QSize(50, 30));
    EXPECT_EQ(masks.blank.GetSize(), QSize(50, 30));
    EXPECT_FALSE(masks.empty.HasSamples());
    // Destination (0, 0) must hold source (10, 20), value 20 * 100 + 10 = 2010. The old width 100
    // stays in the formula, as the values were set before the crop.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(At(masks.occupied, x, y), Source(x + 10, y + 20, 100)) << x << "," << y;
}

TEST(SePaBufferContainer, RectanglesThatDoNotFitAreRefusedBeforeAnyChange)
{
    struct {
        // Since right and bottom are exclusive, 100 and 80 would still fit this buffer; 101 and 81
        // are the first values beyond it.
        const char* what;
        int left, top, right, bottom;
    } cases[] = {{"right = left", 10, 10, 10, 50},
                 {"bottom above top", 0, 30, 50, 29},
                 {"beyond the right edge", 10, 20, 101, 50},
                 {"beyond the bottom", 0, 0, 100, 81},
                 {"negative corner", -1, 0, 50, 50}};
    for (const auto& c : cases) {
        CThreeMasks masks(QSize(100, 80));
        // An unchanged address shows that the samples were not reallocated or swapped, which a
        // check of size and content alone could miss.
        const unsigned short* before = masks.occupied.GetData();
        EXPECT_THROW(masks.Crop(nullptr, c.left, c.top, c.right, c.bottom), Helper::CExceptionInvalidParameter) << c.what;
        EXPECT_EQ(masks.GetSize(), QSize(100, 80)) << c.what;
        EXPECT_EQ(masks.occupied.GetData(), before) << c.what;
        // The last pixel, value 79 * 100 + 99 = 7999, is the one a partial crop would lose first.
        EXPECT_EQ(At(masks.occupied, 99, 79), Source(99, 79, 100)) << c.what;
    }
}

TEST(SePaBufferContainer, MirrorFlipAndQuarterTurnsMovePixelsExactly)
{
    using Map = std::function<QPoint(int x, int y, int w, int h)>;  // source (x, y) -> destination
    // `map` gets the source size, not the turned one. In a 5 x 3 buffer, rotate left takes (4, 0)
    // to (0, 0), and rotate right takes (0, 2) there.
    struct {
        const char* what;
        std::function<void(CThreeMasks&)> turn;
        bool transposed;
        Map map;
    } cases[] = {
        {"mirror", [](CThreeMasks& m) { m.Mirror(nullptr); }, false,
         [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }},
        {"flip", [](CThreeMasks& m) { m.Flip(nullptr); }, false,
         [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }},
        {"rotate left", [](CThreeMasks& m) { m.RotateLeft(nullptr); }, true,
         [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }},
        {"rotate right", [](CThreeMasks& m) { m.RotateRight(nullptr); }, true,
         [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }},
    };
    // The odd sides of 5 x 3 have a centre column and row that mirror and flip must leave in
    // place; 100 x 80 covers even sides. Both have unequal sides, so a missing swap of width and
    // height shows.
    for (const QSize size : {QSize(5, 3), QSize(100, 80)}) {
        for (const auto& c : cases) {
            CThreeMasks masks(size);
            c.turn(masks);
            const QSize expected = c.transposed ? size.transposed() : size;
            EXPECT_EQ(masks.GetSize(), expected) << c.what;
            EXPECT_EQ(masks.occupied.GetSize(), expected) << c.what;
            EXPECT_EQ(masks.blank.GetSize(), expected) << c.what;
            EXPECT_FALSE(masks.empty.HasSamples()) << c.what;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    // The loop walks the source and looks up each destination. As every map is one
                    // to one, this checks each destination pixel exactly once.
                    const QPoint d = c.map(x, y, size.width(), size.height());
                    ASSERT_EQ(At(masks.occupied, d.x(), d.y()), Source(x, y, size.width()))
                        << c.what << " " << size.width() << "x" << size.height() << " at " << x << "," << y;
                }
        }
    }
    // The top-right pixel of a 100 x 80 buffer turned left lies at (0, 0) of the 80 x 100 result.
    CThreeMasks masks(QSize(100, 80));
    // This expected position is worked out by hand, so it also guards against a wrong formula in
    // the table above.
    masks.RotateLeft(nullptr);
    EXPECT_EQ(At(masks.occupied, 0, 0), Source(99, 0, 100));
}
