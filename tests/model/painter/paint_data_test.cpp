// The paint data block: its reset state against the engine, what the painter puts into it from the
// containers, and the brush values of a mask slot.
#include <gtest/gtest.h>

#include <vector>

#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/paint_data.h"
#include "model/painter/painter.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// Checks the block that carries masks, pictures and control values from the containers to the
// engine call MP_UI_CalcSPEffects. SModel ties a painter to its containers; a test changes their
// records, calls PrepareData and reads the outcome through GetPaintData. PrepareData leaves the
// source and result pointers null, so a test that runs the engine copies the block, enters its own
// image size and buffers, and compares the result with the source. The brush test needs no painter
// and works on the parameter table alone.
CSePa_MaskDescription Composite(int slot) { return CSePa_MaskDescription(1, 100 + slot); }

struct SModel {
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    CSePa_PaintParamTable params;
    // Holds pointers to the three members above, so it has to stay declared after them: they are
    // then built before it and destroyed after it.
    CSePa_Painter painter{&masks, &images, &params};
    SModel()
    {
        masks.tCreateMasks(QSize(24, 16));
        images.tCreateImages(QSize(24, 16));
    }
};

}  // namespace

TEST(SePaPaintData, ResetBlockAppliesNothing)
{
    SSePa_PaintData block;
    // Any non-null address will do here; it is not read through, and Reset has to remove it.
    block.effectMask[3] = reinterpret_cast<uint16_t*>(&block);
    block.compositeActive[2] = 1;
    block.textureIndex[5] = 7;
    block.Reset();
    for (int i = 0; i < MP_SP_EFFECTSLOTS; ++i) EXPECT_TRUE(block.effectMask[i] == nullptr && block.effectActive[i] == 0);
    for (int i = 0; i < MP_SP_COMPOSITESLOTS; ++i)
        EXPECT_TRUE(block.compositeMask[i] == nullptr && block.compositeImage[i] == nullptr && block.compositeActive[i] == 0);
    for (int i = 0; i < MP_SP_TEXTURESLOTS; ++i)
        EXPECT_TRUE(block.textureMask[i] == nullptr && block.textureActive[i] == 0 && block.textureIndex[i] == -1);
    EXPECT_TRUE(block.unprocessed == nullptr && block.source == nullptr && block.result == nullptr);
    EXPECT_EQ(block.areaX, -1);
    EXPECT_EQ(block.areaY, -1);

    // A render's copy of the reset block with images of its own changes nothing.
    const int w = 37, h = 11;
    std::vector<uint16_t> source(size_t(w * h * 3)), result(source.size(), 0);
    // Wrapped to 16 bits this gives 13, 990, 1967 and so on, so neighbouring samples differ and a
    // shifted or blended one would show up in the comparison.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(i * 977 + 13);
    MP_SPPaintData copy = block;
    copy.width = w;
    copy.height = h;
    // Source and result are separate buffers and the result starts at zero, so equality at the end
    // means that the engine really wrote the picture through.
    copy.unprocessed = copy.source = source.data();
    copy.result = result.data();
    ASSERT_EQ(MP_UI_CalcSPEffects(&copy, ~0u), 0);
    EXPECT_EQ(result, source);
}

TEST(SePaPaintData, BlockCarriesTheMasksAndTheirParameters)
{
    SModel m;
    CSePa_MaskBuffer& active = *m.masks.GetMaskBuffer(Composite(0));
    active.GetParam()->bActive = true;
    active.GetParam()->fIntensityRel = 0.25f;
    active.GetParam()->iLayerFX = 4;
    CSePa_MaskBuffer& inactive = *m.masks.GetMaskBuffer(Composite(1));
    // A painted pixel does not make the slot active: its mask pointer must stay null below, while
    // its intensity and type values are still carried over.
    inactive.GetData()[0] = 5;
    inactive.GetParam()->fIntensityRel = 0.75f;
    SSePa_TypeParam& record = *m.masks.GetMaskParam(Composite(1));
    record.iCOM_OriginalWidth = 640;
    record.fCOM_ZoomRel = 1.0f;
    // Values beyond the controls' ends are held to the block's ranges.
    record.fCOM_ScrollHRel = 1.7f;
    record.fCOM_LuminanceRel = -0.5f;
    record.fCOM_AspectRel = 3.0f;
    record.fCOM_TemperaturRel = -1.0f;
    m.images.GetImageBuffer(0)->GetParam()->bOccupied = false;

    m.painter.PrepareData(false);
    // Refers to the painter's own block, so the second PrepareData below changes what d shows
    // without fetching it again.
    const SSePa_PaintData& d = *m.painter.GetPaintData();
    EXPECT_EQ(d.maskWidth, 24);
    EXPECT_EQ(d.maskHeight, 16);
    EXPECT_EQ(d.compositeMask[0], active.GetData());
    EXPECT_EQ(d.compositeImage[0], nullptr) << "no picture of its own: nothing to lay in";
    EXPECT_EQ(d.compositeActive[0], 1);
    EXPECT_FLOAT_EQ(d.compositeIntensity[0], 0.25f);
    EXPECT_EQ(d.compositeBlendMode[0], 4);
    EXPECT_EQ(d.compositeMask[1], nullptr);
    EXPECT_EQ(d.compositeImage[1], nullptr);
    EXPECT_EQ(d.compositeActive[1], 0);
    EXPECT_FLOAT_EQ(d.compositeIntensity[1], 0.75f);
    EXPECT_EQ(d.compositeOriginalWidth[1], 640);
    // Control positions are mapped onto the block's own ranges, so position 1.0 arrives as zoom
    // 1.5 and the default 0.5 as 1.0. Positions past an end stop at the range limit: scroll 1.7
    // gives 1.0, luminance -0.5 gives 0.1, aspect 3.0 gives 1.9.
    EXPECT_FLOAT_EQ(d.compositeZoom[1], 1.5f);
    EXPECT_FLOAT_EQ(d.compositeScrollH[1], 1.0f);
    EXPECT_FLOAT_EQ(d.compositeLuminance[1], 0.1f);
    EXPECT_FLOAT_EQ(d.compositeAspect[1], 1.9f);
    EXPECT_FLOAT_EQ(d.compositeTemperature[1], 0.0f);
    EXPECT_FLOAT_EQ(d.compositeZoom[2], 1.0f);  // default position 0.5
    EXPECT_TRUE(d.unprocessed == nullptr && d.source == nullptr && d.result == nullptr);

    // An occupied picture is the slot's own; a reordered list reorders the slots.
    m.images.GetImageBuffer(0)->GetParam()->bOccupied = true;
    // Swaps the first two positions of type 1 (1 - 0 = 1, 1 - 1 = 0) and leaves the rest alone.
    // The active mask and its picture therefore move to block position 1, and the width 640 set
    // for the second mask moves to position 0.
    m.painter.SetSubTypeOrder([](int type, int position) { return type == 1 && position < 2 ? 1 - position : position; });
    m.painter.PrepareData(false);
    EXPECT_EQ(d.compositeMask[1], active.GetData());
    EXPECT_EQ(d.compositeImage[1], m.images.GetImageBuffer(0)->GetData());
    EXPECT_EQ(d.compositeMask[0], nullptr);
    EXPECT_EQ(d.compositeOriginalWidth[0], 640);
}

// Before: an active composite mask without a picture of its own was handed the container's grey
// checkerboard as its picture, and every stroke on it stamped the checkerboard into the photograph.
TEST(SePaPaintData, EmptyCompositeMaskStampedACheckerboard)
{
    SModel m;
    CSePa_MaskBuffer& mask = *m.masks.GetMaskBuffer(Composite(0));
    mask.GetParam()->bActive = mask.GetParam()->bOccupied = true;
    mask.GetParam()->fIntensityRel = 1.0f;
    for (int i = 0; i < 24 * 16; ++i) mask.GetData()[i] = 65535;  // painted everywhere
    ASSERT_FALSE(m.images.GetImageBuffer(0)->GetParam()->bOccupied);

    // Twice the 24 x 16 mask in each direction, so mask and photograph do not match pixel for
    // pixel.
    const int w = 48, h = 32;
    std::vector<uint16_t> source(size_t(w * h * 3)), result(source.size(), 0);
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint16_t>(i * 977 + 13);
    // Prepares the block anew on each call because the picture's occupied flag changes between the
    // two renders; a copy of an earlier block would still lack the picture pointer.
    const auto render = [&] {
        m.painter.PrepareData(false);
        MP_SPPaintData copy = *m.painter.GetPaintData();
        copy.width = w;
        copy.height = h;
        copy.unprocessed = copy.source = source.data();
        copy.result = result.data();
        return MP_UI_CalcSPEffects(&copy, ~0u);
    };
    ASSERT_EQ(render(), 0);
    EXPECT_EQ(result, source) << "the photograph bit for bit";

    // With a picture of its own the same mask lays it in.
    CSePa_ImageBuffer& picture = *m.images.GetImageBuffer(0);
    for (int i = 0; i < 24 * 16 * 3; ++i) picture.GetData()[i] = 40000;
    picture.GetParam()->bOccupied = true;
    // The result still equals the source from the first render, so a difference now can only come
    // from this one.
    ASSERT_EQ(render(), 0);
    EXPECT_NE(result, source);
}

TEST(SePaPaintData, BrushValuesOfASlot)
{
    CSePa_PaintParamTable table;
    CSePa_PaintParam& param = *table.GetPaintParam(Composite(0));
    EXPECT_EQ(param.m_iKind, 8);
    EXPECT_FLOAT_EQ(param.m_Current.m_fBrushSizeRel, 1.0f);
    // Held to the upper end, 1.0, even before the ranges have been set.
    param.SetBrushSizeRel(1.7f);
    EXPECT_EQ(param.m_Current.m_fBrushSizeRel, 1.0f);

    table.InitBrushRanges(6000, 4000);
    EXPECT_EQ(param.m_iLargestBrush, 1414);
    EXPECT_TRUE(param.m_bRangesSet);
    SSePa_BrushParam brush = param.GetBrushParam();
    EXPECT_EQ(brush.iBrushPx, 1414);
    EXPECT_EQ(brush.fBrushRel, 1.0f);
    EXPECT_EQ(brush.iBrushKind, 2);

    table.InitBrushRanges(3000, 2000);  // a quarter of the area: half the brush
    EXPECT_EQ(param.m_iLargestBrush, 707);
    // A picture without area leaves the ranges as they were, so 707 from the call before still
    // stands.
    table.InitBrushRanges(0, 0);
    EXPECT_EQ(param.m_iLargestBrush, 707);
    // The largest brush does not fall below the smallest, 2 pixels; the range shrinks to that one
    // size and the fraction no longer matters.
    table.InitBrushRanges(1, 1);
    for (float fraction : {0.0f, 0.3f, 1.0f}) {
        param.SetBrushSizeRel(fraction);
        EXPECT_EQ(param.GetBrushParam().iBrushPx, 2) << fraction;
    }
    // An unset description yields the shared fallback entry, not null. The four InitBrushRanges
    // calls above have passed it by, so its ranges are still unset.
    EXPECT_EQ(table.GetPaintParam(CSePa_MaskDescription()), table.Fallback());
    EXPECT_FALSE(table.Fallback()->m_bRangesSet);
}
