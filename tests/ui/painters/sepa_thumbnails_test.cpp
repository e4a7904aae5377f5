// The painter's thumbnails: icon and overlay button sizes per screen class, rendering only on change, the
// checkerboard of an empty placeholder, a slot without pixels, the selection frame's rings, and the
// overlay buttons taking the cell's presses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>
#include <cstring>

#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "gui/kit/style.h"
#include "tests/desktop_support.h"
#include "ui/painters/sepa_thumbnails.h"

namespace {

// Checks thumbnail widgets by the pixels of their icons, by the rectangles of their overlay
// buttons and by the signals they emit. The texture under test lives in one global slot: a scoped
// helper fills and frees it, while the thumbnail's parameter record names it by index. The desktop
// size is shared style state as well, so tests that depend on the screen class hold a size for as
// long as they use the widget. Mouse events are delivered directly to the cell, and the suite
// prepares the lookup tables once before its first test.
constexpr int kSlot = 1300;

// A 64 x 64 texture of one colour in kSlot, shown in plain colour.
class ThumbnailTexture {
public:
    explicit ThumbnailTexture(uint8_t r, uint8_t g, uint8_t b)
    {
        // A non-fatal check, because a fatal one returns from its function and cannot be used in a
        // constructor.
        EXPECT_EQ(MP_UI_AllocTexture(kSlot, 64, 64, 3, 4), 0);
        auto* p = static_cast<uint8_t*>(MP_GetTextureData(kSlot));
        // Pixels lie packed at three bytes each, red first, so pixel i starts at byte 3 * i and
        // the loop fills 64 x 64 x 3 = 12288 bytes.
        for (int i = 0; i < 64 * 64; ++i) {
            p[3 * i] = r;
            p[3 * i + 1] = g;
            p[3 * i + 2] = b;
        }
    }
    // The end of the scope empties the slot, which one test uses to leave a thumbnail with an
    // index that has no pixels.
    ~ThumbnailTexture() { MP_UI_FreeTexture(kSlot); }
};

// Carries the slot number, not the pixels, so it can also be built when the slot is empty.
SSePa_ThumbnailParam TextureParam(bool selected)
{
    SSePa_ThumbnailParam param;
    param.bSelected = selected;
    param.bExists = true;
    param.iTextureIdx = kSlot;
    return param;
}

QRgb IconPixel(const CSePa_Thumbnail& thumbnail, int x, int y)
{
    // The mask drops the alpha byte so that results compare with plain RGB values: 0xFFC8280A
    // becomes 0xC8280A.
    return thumbnail.icon().pixmap(thumbnail.iconSize()).toImage().pixel(x, y) & 0xFFFFFF;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint point)
{
    // This is the state after the event: the left button is down after a press and up after a
    // release. Moves are sent as hovering, with no button held.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, widget->mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // sendEvent handles the event before it returns, so the callers can check signal counts
    // straight away.
    QApplication::sendEvent(widget, &event);
}

class SePaThumbnails : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

TEST_F(SePaThumbnails, CellIconAndOverlayButtonSizesFollowTheScreenClass)
{
    const struct {
        QSize desktop;
        int cell, icon, button;
    } cases[] = {
        {{1920, 1080}, 70, 60, 20},  // b = 20
        {{3840, 2160}, 70, 60, 30},  // b = 20 with twice the large screen's quarter
        {{1920, 1080}, 200, 190, 24},  // b clamped to 24
        {{1920, 1080}, 40, 30, 10},    // b = 10, the icon inset 0
        {{1920, 1080}, 10, 10, 10},    // a cell is never below 20 x 20
    };
    for (const auto& c : cases) {
        // Kept for the whole round, so the cell is built and measured under one desktop size.
        test_support::DesktopSize desktop(c.desktop);
        CSePa_TextureThumbnail cell(false);
        cell.SetThumbnailSize(QSize(c.cell, c.cell));
        cell.UpdateButtonGeometry();
        // A request for 10 ends at 20, and the icon is 10 less than the resulting side: 20 gives
        // 10, 70 gives 60.
        const int side = std::max(c.cell, 20);
        EXPECT_EQ(cell.size(), QSize(side, side)) << c.cell;
        EXPECT_EQ(cell.iconSize(), QSize(c.icon, c.icon)) << c.cell;
        // The margin keeps the button's icon at 20 pixels or less: a button of 30 gets a margin of
        // 5, one of 24 a margin of 2, and one of 10 would come out negative and gets 0.
        const int margin = std::max(0, (c.button - 20) / 2);
        for (int i = 0; i < CSePa_TextureThumbnail::eButtons; ++i) {
            EXPECT_EQ(cell.Button(i)->Rect().size(), QSize(c.button, c.button)) << c.cell << " button " << i;
            EXPECT_EQ(cell.Button(i)->IconRect().size(), QSize(c.button - 2 * margin, c.button - 2 * margin));
        }
        // 10 pixels in from the corners of the icon area.
        EXPECT_EQ(cell.Button(CSePa_TextureThumbnail::eLoad)->Rect().topLeft(), QPoint(10, 10));
        // For a cell of 70 this is 60 - 20 = 40, so the button ends at 60 and leaves 10 pixels to
        // the cell's edge.
        EXPECT_EQ(cell.Button(CSePa_TextureThumbnail::eDelete)->Rect().topLeft(),
                  QPoint(c.icon - c.button, c.icon - c.button));
    }
}

TEST_F(SePaThumbnails, RendersOnlyWhenSizeOrSourceChange)
{
    test_support::DesktopSize desktop(QSize(1920, 1080));
    ThumbnailTexture texture(200, 40, 10);
    CSePa_Thumbnail thumbnail(false);
    thumbnail.SetTexture(TextureParam(false));
    // Later counts are taken relative to this one, so the test does not depend on how often the
    // set-up itself renders.
    const int first = thumbnail.RenderCount();
    EXPECT_EQ(thumbnail.ShownState(), CSePa_Thumbnail::eTexture);
    thumbnail.SetThumbnailSize(QSize(70, 70));
    EXPECT_EQ(thumbnail.RenderCount(), first + 1);
    thumbnail.SetThumbnailSize(QSize(70, 70));
    EXPECT_EQ(thumbnail.RenderCount(), first + 1);
    // Asking for the icon again with size and source unchanged reuses the rendered picture.
    thumbnail.UpdateIcon();
    EXPECT_EQ(thumbnail.RenderCount(), first + 1);
    thumbnail.SetThumbnailSize(QSize(80, 80));
    EXPECT_EQ(thumbnail.RenderCount(), first + 2);
    // 200, 40 and 10 are C8, 28 and 0A. In a cell of 80 the icon measures 70, so (35, 35) is its
    // middle.
    EXPECT_EQ(IconPixel(thumbnail, 35, 35), 0xC8280Au);
    thumbnail.SetTexture(TextureParam(false));  // a new source record renders again
    EXPECT_EQ(thumbnail.RenderCount(), first + 3);
}

TEST_F(SePaThumbnails, EmptyShowsTheCheckerboardOnlyWithThePlaceholder)
{
    CSePa_Thumbnail withPlaceholder(true);
    CSePa_Thumbnail without(false);
    for (CSePa_Thumbnail* t : {&withPlaceholder, &without}) {
        t->SetThumbnailSize(QSize(210, 170));
        t->SetEmpty();
    }
    EXPECT_TRUE(without.icon().isNull());
    EXPECT_EQ(without.ShownState(), CSePa_Thumbnail::eNothing);
    ASSERT_FALSE(withPlaceholder.icon().isNull());
    // 200 x 160 icon: squares of 25 pixels, light where row plus column is odd.
    EXPECT_EQ(IconPixel(withPlaceholder, 0, 0), 0x585858u);
    // x = 25 starts column 1; with row 0 the sum is 1, odd and light. One pixel to the left still
    // belongs to column 0 and is dark.
    EXPECT_EQ(IconPixel(withPlaceholder, 25, 0), 0xA8A8A8u);
    EXPECT_EQ(IconPixel(withPlaceholder, 24, 0), 0x585858u);
    // Column 1 and row 1 add up to 2, which is even, so the square on the diagonal is dark again.
    EXPECT_EQ(IconPixel(withPlaceholder, 30, 30), 0x585858u);
    EXPECT_EQ(IconPixel(withPlaceholder, 199, 0), 0xA8A8A8u);  // column 7, one pixel wider
}

TEST_F(SePaThumbnails, SlotWithoutPixelsShowsNoPicture)
{
    CSePa_Thumbnail thumbnail(false);
    thumbnail.SetThumbnailSize(QSize(70, 70));
    {
        // Destroyed at the end of the inner block, which frees the slot while the thumbnail lives
        // on.
        ThumbnailTexture texture(10, 20, 30);
        thumbnail.SetTexture(TextureParam(false));
        EXPECT_FALSE(thumbnail.icon().isNull());
    }
    thumbnail.SetTexture(TextureParam(false));  // the slot was freed
    // The old picture must go as well; a record marked as existing is not enough without pixels in
    // its slot.
    EXPECT_TRUE(thumbnail.icon().isNull());
}

TEST_F(SePaThumbnails, SelectedTextureIsFramedInRingsByScreenClass)
{
    bool ok = false;
    // The frame colour comes from the style as bare hexadecimal digits, so the test follows the
    // style and not a fixed colour.
    const QRgb select = GUI::Style().applyStyleSheetPlaceholders("STYLE_SELECTCOLOR").toUInt(&ok, 16);
    ASSERT_TRUE(ok);
    ThumbnailTexture texture(10, 20, 30);
    const struct {
        QSize desktop;
        int coloured, dark;
    } cases[] = {{{3840, 2160}, 4, 2}, {{1920, 1080}, 2, 1}};
    for (const auto& c : cases) {
        test_support::DesktopSize desktop(c.desktop);
        CSePa_Thumbnail thumbnail(false);
        thumbnail.SetThumbnailSize(QSize(70, 70));
        thumbnail.SetTexture(TextureParam(true));
        // Runs one step past the rings to reach the plain texture. At 1920 x 1080, steps 0 and 1
        // are coloured, 2 is dark and 3 shows 0x0A141E, the texture's 10, 20, 30.
        for (int k = 0; k < c.coloured + c.dark + 1; ++k) {
            const QRgb expected = k < c.coloured ? select : k < c.coloured + c.dark ? 0x2E2E2Eu : 0x0A141Eu;
            EXPECT_EQ(IconPixel(thumbnail, 30, k), expected) << "ring " << k;
            // Counts inwards from column 58, since the icon is 60 wide and its last column, 59, is
            // not framed.
            EXPECT_EQ(IconPixel(thumbnail, 58 - k, 30), expected) << "ring " << k;
        }
        // The last row and column lie outside every ring.
        EXPECT_EQ(IconPixel(thumbnail, 59, 30), 0x0A141Eu);
    }
}

TEST_F(SePaThumbnails, OverlayButtonTakesThePressAndTheCellTheRest)
{
    test_support::DesktopSize desktop(QSize(1920, 1080));
    CSePa_TextureThumbnail cell(false);
    cell.SetThumbnailSize(QSize(70, 70));
    cell.show();
    QSignalSpy load(&cell, &CSePa_TextureThumbnail::SigLoad);
    QSignalSpy released(&cell, &QPushButton::released);
    cell.OnOpenPresssed();
    ASSERT_TRUE(cell.Button(CSePa_TextureThumbnail::eLoad)->IsVisible());
    EXPECT_TRUE(cell.Button(CSePa_TextureThumbnail::eClose)->IsPending());
    // The load button covers 10 to 29 on both axes, so the first point is inside it. The second
    // lies beyond it and before the delete button, which starts at 40.
    const QPoint onLoad(20, 20), onPicture(35, 35);

    SendMouse(&cell, QEvent::MouseMove, onLoad);
    SendMouse(&cell, QEvent::MouseButtonPress, onLoad);
    SendMouse(&cell, QEvent::MouseButtonRelease, onPicture);
    // A press that begins on the button belongs to it to the end: released elsewhere, it triggers
    // neither the button nor the cell.
    EXPECT_EQ(load.count(), 0);
    EXPECT_EQ(released.count(), 0);

    SendMouse(&cell, QEvent::MouseMove, onPicture);
    SendMouse(&cell, QEvent::MouseButtonPress, onPicture);
    SendMouse(&cell, QEvent::MouseButtonRelease, onPicture);
    EXPECT_EQ(load.count(), 0);
    // Away from the overlay buttons the cell behaves as an ordinary push button.
    EXPECT_EQ(released.count(), 1);

    SendMouse(&cell, QEvent::MouseMove, onLoad);
    SendMouse(&cell, QEvent::MouseButtonPress, onLoad);
    SendMouse(&cell, QEvent::MouseButtonRelease, onLoad);
    EXPECT_EQ(load.count(), 1);
    // The complete click on the button stays hidden from the cell, whose count remains at the one
    // from the picture.
    EXPECT_EQ(released.count(), 1);

    // The delete button reacts only while the texture exists.
    EXPECT_FALSE(cell.Button(CSePa_TextureThumbnail::eDelete)->IsEnabled());
    cell.OnClosePresssed();
    EXPECT_FALSE(cell.Button(CSePa_TextureThumbnail::eLoad)->IsVisible());
    EXPECT_FALSE(cell.IsPanelOpen());
}

}  // namespace
