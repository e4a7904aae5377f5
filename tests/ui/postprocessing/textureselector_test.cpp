// The texture selector: the grid chosen for the screen and the range, the thumbnails of synthetic texture
// slots as the grid shows them, the frame of the current texture, and the texture button of a page.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "gui/kit/buttons.h"
#include "gui/kit/hdrslider.h"
#include "modal_support.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/stacklist.h"
#include "ui/postprocessing/textureselector.h"

namespace {

using namespace ppdocktest;

// The expected icon size is the smaller of width / columns and height / rows, less 10. For 10 x 5
// that is min(134 - 10, 151 - 10) = 124, for 7 x 3 it is min(192 - 10, 252 - 10) = 182. 18
// textures fill the 6 x 3 grid exactly, so the 19th forces the next layout.
TEST(TextureGrid, CandidateAndIconSizeForScreenAndRange)
{
    struct Case {
        QSize screen;
        int count;
        int layout;
        int columns, rows, icon;
    } cases[] = {
        {{1920, 1080}, 18, 7, 6, 3, 214},   // sx = 1344 / 6 - 10, sy = 756 / 3 - 10
        {{1920, 1080}, 3, 0, 3, 1, 438},    // min(448 - 10, 756 - 10)
        {{1920, 1080}, 60, 16, 10, 5, 124}, // more than 50: the largest grid
        {{1920, 1080}, 50, 16, 10, 5, 124},
        {{1920, 1080}, 19, 8, 7, 3, 182},
        {{1920, 1080}, 1, 0, 3, 1, 438},
        {{40, 40}, 3, 16, 0, 0, 0},         // no candidate fits: an empty grid
    };
    // Runs the steps in the order they depend on each other: screen to available area, area to
    // candidates, candidates and count to an index. The index must be valid even if no candidate
    // fits, since it is used at once to read the entry.
    for (const Case& c : cases) {
        const QSize available = texture_grid::AvailableArea(c.screen);
        const auto candidates = texture_grid::Candidates(available);
        const int n = texture_grid::ChooseLayout(candidates, c.count);
        EXPECT_EQ(n, c.layout) << c.count;
        EXPECT_EQ(candidates[size_t(n)].columns, c.columns) << c.count;
        EXPECT_EQ(candidates[size_t(n)].rows, c.rows) << c.count;
        EXPECT_EQ(candidates[size_t(n)].iconSize, c.icon) << c.count;
    }
    // Each side is 70 % of the screen's: 1920 * 0.7 = 1344 and 1080 * 0.7 = 756.
    EXPECT_EQ(texture_grid::AvailableArea({1920, 1080}), QSize(1344, 756));
}

TEST(TextureGrid, SelectionFrameOnTheOutermostPixels)
{
    // These colours have no alpha part. The image is filled opaque, so the comparisons below mask
    // the alpha off with 0xFFFFFF.
    const QRgb select = 0x59B02F, background = 0x102030, dark = 0x2E2E2E;
    // The last colour in each row is the background, which shows that the frame ends there: after
    // 2 + 1 pixels for the small frame and 4 + 2 for the large one.
    struct Case {
        bool large;
        std::vector<QRgb> fromEdge;  // columns 0, 1, ... at half height
    } cases[] = {{false, {select, select, dark, background}},
                 {true, {select, select, select, select, dark, dark, background}}};
    const int b = 40;
    for (const Case& c : cases) {
        QImage image(b, b, QImage::Format_ARGB32);
        image.fill(0xFF000000u | background);
        texture_grid::DrawSelectionFrame(image, b, select, c.large);
        // Checks pixel m counted inwards from each of the four edges. With b = 40, m = 2 reads
        // columns 2 and 37 at row 20, and rows 2 and 37 at column 20; there the bands of the other
        // two edges are far away.
        for (size_t m = 0; m < c.fromEdge.size(); ++m) {
            EXPECT_EQ(image.pixel(int(m), b / 2) & 0xFFFFFFu, c.fromEdge[m]) << c.large << " left " << m;
            EXPECT_EQ(image.pixel(b - 1 - int(m), b / 2) & 0xFFFFFFu, c.fromEdge[m]) << c.large << " right " << m;
            EXPECT_EQ(image.pixel(b / 2, int(m)) & 0xFFFFFFu, c.fromEdge[m]) << c.large << " top " << m;
            EXPECT_EQ(image.pixel(b / 2, b - 1 - int(m)) & 0xFFFFFFu, c.fromEdge[m]) << c.large << " bottom " << m;
        }
    }
}

// Slots 900 and on hold uniform 2 x 2 textures of distinct colours while the fixture lives.
class TextureSelector : public ::testing::Test {
protected:
    static constexpr int kFirst = 900;
    void SetUp() override { MP_InitLookupTables(); }
    // Frees the whole block of 64 and not just what a test has filled, so no texture is left for
    // the next test. A test must not fill slots beyond it.
    void TearDown() override
    {
        for (int slot = kFirst; slot < kFirst + 64; ++slot) MP_UI_FreeTexture(slot);
    }
    // Red rises by 9 and green falls by 7 with each slot: slot 907 gives 103, 151, 128. Use this
    // up to slot 923 only; slot 924 would need a red of 256, which no longer fits into a byte.
    static QRgb colourOf(int slot) { return qRgb(40 + 9 * (slot - kFirst), 200 - 7 * (slot - kFirst), 128); }
    // An ASSERT in here leaves just this helper, not the test that called it, and needs the void
    // return type.
    static void fill(int first, int last)
    {
        for (int slot = first; slot <= last; ++slot) {
            ASSERT_EQ(MP_UI_AllocTexture(slot, 2, 2, 6, 1), 0);
            auto* px = static_cast<uint16_t*>(MP_GetTextureData(slot));
            const QRgb c = colourOf(slot);
            // Four pixels of three 16-bit channels, written without a gap between the rows. The
            // 8-bit colour goes into the high byte, so a red of 40 is stored as 40 * 256 = 10240.
            for (int i = 0; i < 4; ++i) {
                px[3 * i] = uint16_t(qRed(c) << 8);
                px[3 * i + 1] = uint16_t(qGreen(c) << 8);
                px[3 * i + 2] = uint16_t(qBlue(c) << 8);
            }
        }
    }
    // A member, so it is in force before SetUp and until the fixture is destroyed.
    DesktopScope m_Desktop{QSize(1920, 1080)};
};

TEST_F(TextureSelector, GridShowsTheThumbnailsAndFramesTheCurrentTexture)
{
    fill(kFirst, kFirst + 17);
    // The gap lies inside the requested range. Its button must keep its place in the grid,
    // disabled and without an icon, so that the slots after it do not move up.
    MP_UI_FreeTexture(kFirst + 4);  // an empty slot
    CTextureSelector selector(nullptr);
    QImage grabbed;
    // Has to be set up before chooseTexture, which does not return until the window closes. The
    // picture is taken before the click, since the click ends the window.
    test_support::WhenModal([&](QWidget*) {
        grabbed = selector.grab().toImage();
        selector.button(2)->click();
    });
    // The result is the slot and not the button index: button 2 shows slot 902.
    EXPECT_EQ(selector.chooseTexture(kFirst, kFirst + 17, kFirst + 7, QSize(1920, 1080)), kFirst + 2);
    EXPECT_EQ(selector.layoutIndex(), 7);
    ASSERT_FALSE(grabbed.isNull());

    for (int i = 0; i < texture_grid::kButtons; ++i) {
        const GUI::CPushButton* b = selector.button(i);
        // The buttons are numbered in rows of 10 whatever the layout, while the slots run in rows
        // of 6. Button 10 is therefore row 1, column 0 and shows slot 906, and buttons 6 to 9 are
        // hidden. Button 21 shows 900 + 6 * 2 + 1 = 913.
        const int column = i % 10, row = i / 10;
        const bool inGrid = column < 6 && row < 3;
        EXPECT_EQ(b->isVisibleTo(&selector), inGrid) << i;
        if (!inGrid) continue;
        const int slot = kFirst + 6 * row + column;
        // The icon's 214 plus the 10 that the layout subtracts for each button.
        EXPECT_EQ(b->size(), QSize(224, 224)) << i;
        EXPECT_EQ(b->iconSize(), QSize(214, 214)) << i;
        EXPECT_EQ(b->isEnabled(), slot != kFirst + 4) << i;
        EXPECT_EQ(b->icon().isNull(), slot == kFirst + 4) << i;
        if (slot == kFirst + 4) continue;
        // The middle of the button is the middle of its thumbnail: the texture's colour.
        const QPoint middle = b->geometry().center();
        EXPECT_EQ(grabbed.pixel(middle) & 0xFFFFFFu, colourOf(slot) & 0xFFFFFFu) << i;
        // Only the current texture's thumbnail carries the frame in the selection colour.
        const QRgb frame = texture_grid::StyleSelectColor();
        bool framed = false;
        // Looks down one column from the top edge of the button, 112 above its middle. The
        // thumbnail starts 107 above the middle, so the 17 rows cover the button's border and the
        // outermost pixels of the thumbnail, where the frame lies. One hit is enough.
        for (int y = middle.y() - 112; y < middle.y() - 95; ++y)
            framed = framed || (grabbed.pixel(middle.x(), y) & 0xFFFFFFu) == frame;
        EXPECT_EQ(framed, slot == kFirst + 7) << i;
    }
}

TEST_F(TextureSelector, ClosingKeepsTheValueAndBadRangesShowNothing)
{
    fill(kFirst, kFirst + 5);
    CTextureSelector selector(nullptr);
    test_support::WhenModal([&](QWidget*) { selector.reject(); });
    EXPECT_EQ(selector.chooseTexture(kFirst, kFirst + 5, kFirst + 1), kFirst + 1);

    // A negative minimum, a negative maximum, a minimum above the maximum and a negative value.
    // Each must return the value as passed, even one outside the range such as 3.
    struct Case {
        int minimum, maximum, value;
    } refused[] = {{-1, 5, 3}, {kFirst, -1, 3}, {kFirst + 5, kFirst, kFirst}, {kFirst, kFirst + 5, -1}};
    for (const Case& c : refused) {
        bool shown = false;
        // Closes a window that should not have come up, so a failure does not leave the test
        // waiting in it.
        test_support::WhenModal([&](QWidget* modal) { shown = true, modal->close(); }, 5);
        EXPECT_EQ(selector.chooseTexture(c.minimum, c.maximum, c.value), c.value);
        // Gives a wrongly opened window time to be noticed and lets the watcher end before the
        // variable it refers to goes out of scope.
        QTest::qWait(100);
        EXPECT_FALSE(shown) << c.minimum << " " << c.maximum << " " << c.value;
    }
}

TEST_F(TextureSelector, TextureButtonSetsTheSliderAndAnnouncesIt)
{
    fill(kFirst, kFirst + 5);
    AddonFolder folder;
    // Written before Build, which gets the folder as its source. The slider's range 900 to 905
    // matches the six slots filled above.
    folder.write(QStringLiteral("Addons/xml/texture.xml"),
                 Catalogue(Operator(QStringLiteral("MP_calcPixelTexFixture"), QStringLiteral("Textur"),
                                    QStringLiteral("enhance"), {}, QStringLiteral("visible=\"1\""),
                                    QStringLiteral("0"),
                                    QStringLiteral("<slider visible=\"1\" isradius=\"0\" hastexture=\"1\" version=\"0\" "
                                                   "style=\" \" tooltip=\"t\" name=\"Textur\" low=\"l\" high=\"h\" "
                                                   "unit=\"\" min=\"900\" max=\"905\" default=\"0.4\" grating=\"0\"/>"))));
    BuiltDock built = Build(folder.source({{0, QStringLiteral("texture.xml")}}));
    HDRPostProcessingDockWidget& dock = *built.dock;
    CTextureSelector selector(nullptr);
    dock.m_pTextureSelectorWindow = &selector;
    const int index = int(dock.m_OperatorKernels.indexOf(QStringLiteral("MP_calcPixelTexFixture")));
    // indexOf gives -1 for an unknown kernel, and the index is used for element access right
    // below.
    ASSERT_GE(index, 0);
    // The stack list takes ownership of what is added, so it gets a clone and the dock's own item
    // stays where it is.
    dock.m_pFilterStackList->addItem(dock.m_OperatorItems[index]->clone());
    {
        // Keeps the row change from reaching the slots connected to the list. The block ends with
        // the braces, before the button is clicked.
        QSignalBlocker block(dock.m_pFilterStackList);
        dock.m_pFilterStackList->setCurrentRow(0);
    }
    HDRSlider* slider = dock.operatorControls(index).Sliders[0];
    const int before = slider->value();
    QSignalSpy announced(slider, &HDRSlider::valueUpdated);

    test_support::WhenModal([&](QWidget*) { selector.reject(); });
    dock.operatorControls(index).SliderButtons[0]->click();
    EXPECT_EQ(slider->value(), before) << "closing keeps the texture";

    // Button 5 shows slot 905, the last of the range; the slider must take the slot number itself.
    test_support::WhenModal([&](QWidget*) { selector.button(5)->click(); });
    dock.operatorControls(index).SliderButtons[0]->click();
    EXPECT_EQ(slider->value(), kFirst + 5);
    // The spy has been there since before the first click, so the count covers both clicks.
    EXPECT_EQ(announced.count(), 2);
}

}  // namespace
