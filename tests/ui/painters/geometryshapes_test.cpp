// The 32 shapes of a geometry control without widgets: reading and writing the control's floats, the
// list rules, the pixel conversions and the pointer rules of moving and resizing.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <array>
#include <cmath>

#include "ui/painters/geometryshapes.h"
#include "ui/postprocessing/positionpicker.h"

namespace {

using Shape = std::array<float, 8>;

// Slot n as the control holds it, for comparing a stored shape as a whole. Float 0 is the
// direction; floats 1 to 7 are the values named in the field table further down.
Shape ShapeOf(const HDRPositionPicker& picker, unsigned n)
{
    Shape s{};
    picker.getGeometry(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &s[7], n);
    return s;
}

// The counterpart of ShapeOf with the same order of floats. It writes to the control, so a set
// sees the values only after LoadFromPicker.
void SetShape(HDRPositionPicker& picker, unsigned n, const Shape& s)
{
    picker.setGeometry(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], n);
}

// A picker holding shapes with the given directions at slots 0.., sizes marking the slot.
void Fill(HDRPositionPicker& picker, std::initializer_list<float> directions)
{
    unsigned n = 0;
    for (float d : directions) {
        // Size x tells the slots apart: slot 0 gets 0.01, slot 3 gets 0.04. A direction of 0
        // leaves the slot free although its other floats are filled.
        SetShape(picker, n, {d, 0.01f * float(n + 1), 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.5f});
        ++n;
    }
}

// The image at view pixels (left, top) .. (left + width, top + height).
void Place(CGeometrySet& set, int left, int top, int width, int height)
{
    set.m_ImageRect = CBoundedRect();
    set.m_ImageRect.SetXRange({left, left + width});
    set.m_ImageRect.SetYRange({top, top + height});
    set.m_ImageRect.Set(left, top, left + width, top + height);
    set.m_HitArea = CBoundedRect();
    set.m_HitArea.SetXRange({0, left + width + 6});
    set.m_HitArea.SetYRange({0, top + height + 6});
    // The hit area reaches 6 pixels past the image on each side. An image placed at (6, 6) with
    // 400 x 200 spans 6..406 and 6..206, and its hit area 0..412 and 0..212.
    set.m_HitArea.Set(left - 6, top - 6, left + width + 6, top + height + 6);
}

// Brings the handles of the shapes in use up to date. Tests that change a size or centre directly
// call it before they look at a handle or drag one.
void Refresh(CGeometrySet& set)
{
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n)
        if (set[n].InUse()) set[n].UpdateHandles();
}

// A left drag as the label passes it on: hover at from, press, move, release.
void Drag(CGeometrySet& set, QPoint from, QPoint to)
{
    // Without this first move nothing would be hovered and the press would have no shape to take.
    set.MouseMove(from, true);
    set.MousePress(from, Qt::LeftButton);
    set.MouseMove(to, false);
    set.MouseRelease(to, Qt::LeftButton, true);
    Refresh(set);
}

class GeometryShapes : public ::testing::Test {
protected:
    // A fresh control and a fresh set for each test, so all slots start free. The control is
    // declared first and so outlives the set.
    HDRPositionPicker m_Picker{5, QStringLiteral("Form"), nullptr};
    CGeometrySet m_Set;
};

}  // namespace

TEST_F(GeometryShapes, ReadingTheControlRoundsTheDirectionAndClampsValues)
{
    // 1.4 rounds to 1, a positive shape. The size of 1.7 is cut to 1 and the size of -0.3 is
    // raised to 0.
    SetShape(m_Picker, 5, {1.4f, 1.7f, -0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    // 2.6 rounds to 3, which is no direction, so the slot counts as free. The 1.6 in the next slot
    // rounds to 2 and gives a negative shape.
    SetShape(m_Picker, 6, {2.6f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    SetShape(m_Picker, 7, {1.6f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f});
    m_Set.LoadFromPicker(&m_Picker);
    EXPECT_EQ(m_Set[5].Params().iDirection, eGD_POSITIVE);
    EXPECT_EQ(m_Set[5].Params().sizeX.Get(), 1.0f);
    EXPECT_EQ(m_Set[5].Params().sizeY.Get(), 0.0f);
    EXPECT_EQ(m_Set[6].Params().iDirection, eGD_NONE);
    EXPECT_EQ(m_Set[7].Params().iDirection, eGD_NEGATIVE);
    // Slots 5 and 7; the one with the unknown direction is not counted.
    EXPECT_EQ(m_Set.UsedCount(), 2);
}

// All 32 shapes with values of their own (sizes not square, centres off the diagonal, both signs): written
// into the control and read back by another set, each shape holds its own values field by field, and the
// control's eight floats lie in their order.
TEST_F(GeometryShapes, EveryShapeGoesThroughTheControlFieldByField)
{
    // The entries stand in the order of the control's floats, so entry f belongs to float f + 1;
    // float 0 is the direction.
    const struct {
        const char* name;
        Helper::SClampedValue SGeometryParams::*field;
    } fields[] = {{"size x", &SGeometryParams::sizeX},       {"size y", &SGeometryParams::sizeY},
                  {"sharpness", &SGeometryParams::sharpness}, {"exponent", &SGeometryParams::exponent},
                  {"intensity", &SGeometryParams::intensity}, {"centre x", &SGeometryParams::centerX},
                  {"centre y", &SGeometryParams::centerY}};
    // Gives every field of every shape its own value, so two swapped fields or slots show up.
    // Results lie between 0.05 and 0.95, where no clamping can touch them. For shape 0, field 0
    // becomes 0.05 + 0.9 * 0.618 = 0.606, and field 1 wraps from 1.236 to 0.236 and becomes 0.262.
    const auto value = [](int shape, int field) {
        return float(0.05 + 0.9 * std::fmod(double(shape * 7 + field + 1) * 0.6180339887498949, 1.0));
    };
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) {
        SGeometryParams& p = m_Set[n].Params();
        // Shapes 2, 5, 8 and so on are negative, the others positive; none is left free.
        p.iDirection = n % 3 == 2 ? eGD_NEGATIVE : eGD_POSITIVE;
        for (int f = 0; f < 7; ++f) (p.*fields[f].field).Set(value(n, f));
        m_Set[n].StoreToPicker(&m_Picker);
    }
    // A second set does the reading, so values still lying in m_Set cannot make the comparison
    // succeed.
    CGeometrySet back;
    back.LoadFromPicker(&m_Picker);
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) {
        const Shape stored = ShapeOf(m_Picker, unsigned(n));
        EXPECT_EQ(back[n].Params().iDirection, m_Set[n].Params().iDirection) << "shape " << n;
        EXPECT_EQ(stored[0], float(m_Set[n].Params().iDirection)) << "shape " << n;
        for (int f = 0; f < 7; ++f) {
            // Compared exactly, without a tolerance: a float has to come back from the control
            // unchanged.
            EXPECT_EQ((back[n].Params().*fields[f].field).Get(), value(n, f)) << "shape " << n << ", " << fields[f].name;
            EXPECT_EQ(stored[size_t(f + 1)], value(n, f)) << "shape " << n << ", float " << f + 1 << " of the control";
        }
    }
}

TEST_F(GeometryShapes, AddFillsTheFirstFreeSlotAndWritesTheDefaults)
{
    // Slot 1 is the gap between two shapes in use, and the new shape has to go there and not
    // behind slot 2.
    Fill(m_Picker, {1, 0, 2});
    m_Set.LoadFromPicker(&m_Picker);
    QSignalSpy selected(&m_Set[1], &CGeometry::SigSelectionChanged);
    m_Set.AddGeometry(true);
    EXPECT_EQ(m_Set.SelectedIndex(), 1);
    EXPECT_EQ(selected.count(), 1);
    m_Set.StoreToPicker(&m_Picker);
    // The defaults replace everything Fill had put into the slot, such as its size x of 0.02.
    EXPECT_EQ(ShapeOf(m_Picker, 1), (Shape{1, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f}));

    m_Set.AddGeometry(false);
    EXPECT_EQ(m_Set[3].Params().iDirection, eGD_NEGATIVE);

    // Makes every slot a positive shape, so neither adding nor duplicating finds a free one.
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) m_Set[n].ResetAs(true);
    m_Set.SelectGeometry(7);
    m_Set.AddGeometry(false);
    m_Set.DuplicateSelected();
    EXPECT_EQ(m_Set.SelectedIndex(), 7) << "a full list adds nothing and selects nothing anew";
    EXPECT_FALSE(m_Set.HasFree());
}

TEST_F(GeometryShapes, DeleteShiftsLaterShapesDownAndSelectsTheLastInUse)
{
    Fill(m_Picker, {1, 2, 1, 2, 1, 2});
    m_Set.LoadFromPicker(&m_Picker);
    // Taken before the delete, as the slots are overwritten by the store. The two differ in
    // direction and in size x, 0.05 against 0.06.
    const Shape former4 = ShapeOf(m_Picker, 4);
    const Shape former5 = ShapeOf(m_Picker, 5);
    m_Set.SelectGeometry(3);
    m_Set.DeleteSelected();
    EXPECT_EQ(m_Set.UsedCount(), 5);
    // Five shapes are left in slots 0 to 4, and the selection goes to the last of them, not to the
    // one that moved into slot 3.
    EXPECT_EQ(m_Set.SelectedIndex(), 4);
    m_Set.StoreToPicker(&m_Picker);
    EXPECT_EQ(ShapeOf(m_Picker, 3), former4);
    EXPECT_EQ(ShapeOf(m_Picker, 4), former5);
    // The slot freed at the end is written as zeros; otherwise the control would keep a second
    // copy of the last shape.
    EXPECT_EQ(ShapeOf(m_Picker, 5), Shape{});
}

TEST_F(GeometryShapes, NextAndPreviousCycleThroughTheShapesInUse)
{
    Fill(m_Picker, {1, 1, 2, 1});
    m_Set.LoadFromPicker(&m_Picker);
    struct Step {
        int from;  // -1: nothing selected
        bool next;
        int expected;
    };
    // With nothing selected, next starts at the first shape and previous at the last. From 3 next
    // wraps to 0 and from 0 previous wraps to 3, so the free slots from 4 on are never selected.
    for (const Step& step : {Step{-1, true, 0}, Step{-1, false, 3}, Step{3, true, 0}, Step{0, false, 3}, Step{1, true, 2}}) {
        // Drops the selection of the step before, which the cases starting from -1 depend on.
        m_Set.SetAllIdle();
        if (step.from >= 0) m_Set.SelectGeometry(step.from);
        m_Set.SelectOther(step.next);
        EXPECT_EQ(m_Set.SelectedIndex(), step.expected) << step.from << (step.next ? " next" : " previous");
    }
}

TEST_F(GeometryShapes, DuplicateKeepsTheShapeAndSitsInTheMiddle)
{
    SetShape(m_Picker, 0, {2, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.9f, 0.1f});
    m_Set.LoadFromPicker(&m_Picker);
    m_Set.SelectGeometry(0);
    m_Set.DuplicateSelected();
    ASSERT_EQ(m_Set.SelectedIndex(), 1);
    m_Set.StoreToPicker(&m_Picker);
    // All values are taken over except the centre, which goes from (0.9, 0.1) to (0.5, 0.5).
    EXPECT_EQ(ShapeOf(m_Picker, 1), (Shape{2, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.5f, 0.5f}));
    EXPECT_EQ(m_Set[0].State(), eGS_IDLE);

    m_Set.InvertGeometry(1);
    EXPECT_EQ(m_Set[1].Params().iDirection, eGD_POSITIVE);
    m_Set.InvertGeometry(2);
    EXPECT_EQ(m_Set[2].Params().iDirection, eGD_NONE) << "a free shape stays free";
    // An index past the 32 slots; the call just has to return, so nothing is checked after it.
    m_Set.InvertGeometry(40);
}

TEST_F(GeometryShapes, PixelConversionsStayInsideTheImage)
{
    Place(m_Set, 6, 6, 400, 200);
    m_Set.AddGeometry(true);
    CGeometry& s = m_Set[0];
    s.Params().centerX.Set(1.0f);
    // x is 6 + 1.0 * 400 = 406 and y is 6 + 0.5 * 200 = 106.
    EXPECT_EQ(s.CenterPixel(), QPoint(406, 106)) << "centre 1.0 on the right edge, not beyond";
    // The default size of 0.25 is half the extent: 0.25 * 400 = 100 and 0.25 * 200 = 50.
    EXPECT_EQ(s.HalfSizePixel(), QPoint(100, 50));
    const CBoundedRect box = s.BoundingRect();
    // 406 - 100 = 306 on the left; the right side would lie at 506 and is cut to 406.
    EXPECT_EQ(box.Left(), 306);
    EXPECT_EQ(box.Right(), 406) << "clipped to the image";
    // Left of the image and below it, so the centre ends at 0.0 and 1.0.
    s.SetCenterPixel(QPoint(-50, 500));
    EXPECT_EQ(s.Params().centerX.Get(), 0.0f);
    EXPECT_EQ(s.Params().centerY.Get(), 1.0f);

    // An image without extent has no scale to convert with: reading gives a null point and writing
    // leaves the shape as it was.
    Place(m_Set, 0, 0, 0, 0);
    EXPECT_EQ(s.CenterPixel(), QPoint());
    s.SetHalfSizePixel(QPoint(10, 10));
    EXPECT_EQ(s.Params().sizeX.Get(), 0.25f) << "no image, no change";
}

TEST_F(GeometryShapes, MovingPastTheBorderClampsTheCentreAndSignalsOnRelease)
{
    Place(m_Set, 6, 6, 400, 200);
    m_Set.AddGeometry(true);  // centre (206, 106), half size (100, 50)
    Refresh(m_Set);
    QSignalSpy finished(&m_Set[0], &CGeometry::SigUpdateGeometry);
    // The target lies far right of the image's edge at 406, so the centre stops at 1.0. The whole
    // drag gives one signal.
    Drag(m_Set, QPoint(206, 106), QPoint(900, 106));
    EXPECT_EQ(m_Set[0].Params().centerX.Get(), 1.0f);
    EXPECT_EQ(m_Set[0].State(), eGS_SELECTED);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_Set[0].BoundingRect().Right(), 406);
    // The right side is clipped at the image's edge: its handles need 22 pixels there, the left ones 10.
    const auto& handles = m_Set[0].HandleSet().Handles();
    EXPECT_FALSE(handles[1].bVisible);  // top right
    EXPECT_TRUE(handles[0].bVisible);   // top left
}

TEST_F(GeometryShapes, HandlesNeedTenPixelsAndResizingKeepsTheMinimum)
{
    Place(m_Set, 6, 6, 400, 200);
    m_Set.AddGeometry(true);
    CGeometry& s = m_Set[0];
    // One pixel short of the ten a handle needs, so all of them are hidden.
    s.SetHalfSizePixel(QPoint(9, 9));
    Refresh(m_Set);
    for (const SGeometryHandle& h : s.HandleSet().Handles()) EXPECT_FALSE(h.bVisible) << h.iSides;

    s.SetHalfSizePixel(QPoint(60, 60));
    Refresh(m_Set);
    // Handle 4 sits in the middle of the left side: 206 - 60 = 146, at the centre's height of 106.
    const SGeometryHandle& left = s.HandleSet().Handles()[4];
    ASSERT_TRUE(left.bVisible);
    ASSERT_EQ(left.position, QPoint(146, 106));
    QSignalSpy finished(&s, &CGeometry::SigUpdateGeometry);
    // 300 is 94 pixels beyond the centre at 206. The shape does not flip over to a half width of
    // 94 but stops at the minimum.
    Drag(m_Set, left.position, QPoint(300, 106));
    EXPECT_EQ(s.HalfSizePixel().x(), 11) << "past the centre gives the minimum half width";
    // A side handle changes one axis, and the centre stays where it is, so both sides move
    // together.
    EXPECT_EQ(s.HalfSizePixel().y(), 60);
    EXPECT_EQ(s.CenterPixel(), QPoint(206, 106));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(GeometryShapes, APressTakesTheLowerHoveredShapeAndAClickOutsideDeselectsSilently)
{
    Place(m_Set, 6, 6, 400, 200);
    m_Set.AddGeometry(true);
    m_Set.AddGeometry(false);
    m_Set[1].SetCenterPixel(QPoint(216, 106));
    // Adding has left the second shape selected; both have to be idle to be hovered alike by the
    // next move.
    m_Set.SetAllIdle();
    Refresh(m_Set);
    // x 210 lies inside both shapes, which span 106..306 and 116..316.
    m_Set.MouseMove(QPoint(210, 106), true);
    ASSERT_EQ(m_Set[0].State(), eGS_HOVERED);
    ASSERT_EQ(m_Set[1].State(), eGS_HOVERED);
    m_Set.MousePress(QPoint(210, 106), Qt::LeftButton);
    EXPECT_EQ(m_Set[0].State(), eGS_MOVING);
    EXPECT_EQ(m_Set[1].State(), eGS_IDLE);
    m_Set.MouseRelease(QPoint(210, 106), Qt::LeftButton, true);

    // The spies are set up after the first release, so a signal from that move is not counted
    // here.
    QSignalSpy written0(&m_Set[0], &CGeometry::SigUpdateGeometry);
    QSignalSpy written1(&m_Set[1], &CGeometry::SigUpdateGeometry);
    const SGeometryParams before = m_Set[0].Params();
    // Inside the image but below both shapes, which end at y 156.
    m_Set.MouseMove(QPoint(20, 190), true);
    m_Set.MousePress(QPoint(20, 190), Qt::LeftButton);
    m_Set.MouseRelease(QPoint(20, 190), Qt::LeftButton, true);
    EXPECT_EQ(m_Set.SelectedIndex(), -1);
    EXPECT_EQ(m_Set[0].Params().centerX.Get(), before.centerX.Get());
    EXPECT_EQ(written0.count() + written1.count(), 0);
}

TEST_F(GeometryShapes, DisplayBlockHoldsOnlyShownShapes)
{
    m_Set.AddGeometry(true);
    m_Set.AddGeometry(false);
    // Eight floats for each of the 32 slots, so shape n starts at n * 8.
    float block[256] = {};
    m_Set.m_iDisplayMode = eGDM_SINGLE;
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) m_Set[n].WriteDisplayValues(block);
    EXPECT_EQ(block[0], 0.0f) << "idle shape 0 is not shown singly";
    // The first float of shape 1: its direction, negative. It was added last and is therefore the
    // selected one.
    EXPECT_EQ(block[8], 2.0f);
    m_Set.m_iDisplayMode = eGDM_ALL;
    // Written over the same block, where shape 0 now fills the floats it had left at zero.
    for (int n = 0; n < MP_MAX_GEOMETRYSETS; ++n) m_Set[n].WriteDisplayValues(block);
    EXPECT_EQ(block[0], 1.0f);
    EXPECT_EQ(block[1], 0.25f);
}
