// The mask container: which buffers get memory, creation kept at the same size and resampled at
// another, the placeholders, the selection signal and the parameter fall-back.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "gui/base/exceptions.h"
#include "model/painter/mask_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// Follows the mask buffers from creation through resizing, selection and parameter lookup.
// Composite turns slots 0 to 11 into descriptions of type 1 with sub-types 100 to 111, the ones
// that get memory here. Lookups hand out pointers into the container, and the tests write flags
// such as bOccupied, bActive and m_bInUse through them to steer later calls. Selection needs
// tCreateMasks first and InitImages second; before that a selection has no effect.
CSePa_MaskDescription Composite(int slot) { return CSePa_MaskDescription(1, 100 + slot); }

}  // namespace

TEST(SePaMaskContainer, OnlyEnabledSlotsAndTheWorkingBuffersGetMemory)
{
    CSePa_MaskContainer masks;
    // The capture has to exist before tCreateMasks runs, because the memory message is printed
    // during that call.
    StdoutCapture log;
    masks.tCreateMasks(QSize(100, 50));
    const std::string text = log.Text();
    EXPECT_NE(text.find("Memory needed for UNDO/REDO: 0 MB."), std::string::npos) << text;
    // Twelve Composite masks, five store buffers, the clipboard and the overlay make 19. Each has
    // 100 * 50 = 5000 samples of two bytes, hence 10000 bytes apiece.
    EXPECT_EQ(masks.GetBufferCount(), 19u);
    EXPECT_EQ(masks.GetByteTotal(), 19u * 10000u);

    std::uint64_t storeBytes = 0;
    for (int i = 0; i < CSePa_MaskContainer::kStoreBuffers; ++i) {
        EXPECT_EQ(masks.StoreBuffer(i)->SampleCount(), 5000u);
        storeBytes += masks.StoreBuffer(i)->ByteCount();
    }
    EXPECT_EQ(storeBytes, 50000u);
    EXPECT_EQ(masks.ClipboardBuffer()->SampleCount(), 5000u);
    EXPECT_EQ(masks.OverlayBuffer()->SampleCount(), 5000u);
    for (int slot = 0; slot < 12; ++slot) {
        CSePa_MaskBuffer* mask = masks.GetMaskBuffer(Composite(slot));
        EXPECT_TRUE(mask->HasData()) << slot;
        EXPECT_EQ(mask->GetParam()->m_iKind, 14);
        EXPECT_EQ(mask->GetParam()->m_iIndex, slot);
    }
    // Standard slots are known to the catalogue but not enabled, so their buffers can be looked up
    // yet hold no samples.
    for (int i = 0; i < 15; ++i)
        EXPECT_FALSE(masks.GetMaskBuffer(CSePa_MaskDescription(0, i))->HasSamples()) << "Standard " << i;
    // A fresh mask reads as zeros.
    EXPECT_EQ(At(*masks.GetMaskBuffer(Composite(11)), 99, 49), 0);

    // (0, 3) names the Standard slot 3, which holds no memory; (1, 112) names nothing.
    CSePa_MaskBuffer* standard = masks.GetMaskBuffer(CSePa_MaskDescription(0, 3));
    EXPECT_EQ(standard->GetParam()->m_iKind, 13);
    EXPECT_EQ(standard->GetParam()->m_iIndex, 3);
    CSePa_MaskBuffer* none = masks.GetMaskBuffer(CSePa_MaskDescription(1, 112));
    // Kind 0 marks the placeholder. HasSamples() is false for the Standard slot as well, so only
    // the kind tells a known slot without memory from a description that names nothing.
    EXPECT_EQ(none->GetParam()->m_iKind, 0);
    EXPECT_FALSE(none->HasSamples());
}

TEST(SePaMaskContainer, SizeChangesKeepPaintedMasksAndDropTheHistory)
{
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(100, 50));
    // This pointer is used across the later tCreateMasks calls: the buffer object stays where it
    // is while its samples may be replaced. The data pointer below is only compared while the size
    // is unchanged.
    CSePa_MaskBuffer* painted = masks.GetMaskBuffer(Composite(2));
    unsigned short* data = painted->GetData();
    for (int i = 0; i < 5000; ++i) data[i] = 40000;
    painted->GetParam()->bOccupied = true;
    painted->GetParam()->bActive = true;

    masks.tCreateMasks(QSize(100, 50));
    EXPECT_EQ(painted->GetData(), data);
    EXPECT_EQ(At(*painted, 99, 49), 40000);

    StdoutCapture log;
    masks.tCreateMasks(QSize(200, 100));
    EXPECT_NE(log.Text().find("ClearUndoRedo() -> Mode: 2 -> Done."), std::string::npos);
    EXPECT_EQ(masks.GetSize(), QSize(200, 100));
    EXPECT_EQ(painted->GetSize(), QSize(200, 100));
    // A mask of one value keeps that value under resampling, so the corners can be checked exactly
    // after doubling both sides.
    EXPECT_EQ(At(*painted, 0, 0), 40000);
    EXPECT_EQ(At(*painted, 199, 99), 40000);
    // The parameter record survives the resize together with the picture.
    EXPECT_TRUE(painted->GetParam()->bActive);
    EXPECT_EQ(masks.StoreBuffer(4)->GetSize(), QSize(200, 100));
    EXPECT_EQ(At(*masks.GetMaskBuffer(Composite(3)), 150, 80), 0);
    EXPECT_TRUE(masks.UndoList().empty());
    EXPECT_FALSE(masks.Copied().IsValid());

    // A refused size costs the container everything: masks, store buffers and clipboard are all
    // without samples afterwards.
    EXPECT_THROW(masks.tCreateMasks(QSize(0, 100)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(masks.IsCreated());
    for (int slot = 0; slot < 12; ++slot) EXPECT_FALSE(masks.GetMaskBuffer(Composite(slot))->HasData()) << slot;
    EXPECT_FALSE(masks.StoreBuffer(0)->HasSamples());
    EXPECT_FALSE(masks.ClipboardBuffer()->HasSamples());
}

TEST(SePaMaskContainer, SelectingEmitsOnceAfterTheViewIsReady)
{
    CSePa_MaskContainer masks;
    // The view cannot be prepared before there are masks, and this is reported by an exception of
    // its own.
    EXPECT_THROW(masks.InitImages(), CSePa_ExceptionMasksNotAvailable);
    masks.tCreateMasks(QSize(30, 20));
    QSignalSpy spy(&masks, &CSePa_MaskContainer::SigUpdate);
    masks.OnSelectMask(Composite(0));
    // Masks exist but InitImages has not run, so the selection is ignored: no signal is sent and
    // the selected description stays invalid.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(masks.Selected().IsValid());

    masks.InitImages();
    masks.OnSelectMask(Composite(0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 17u);
    EXPECT_EQ(masks.Selected(), Composite(0));
    // Selecting a mask does not activate it; the answer follows the bActive flag in the selected
    // mask's record.
    EXPECT_FALSE(masks.IsSelectedMaskActive());
    masks.GetMaskBuffer(Composite(0))->GetParam()->bActive = true;
    EXPECT_TRUE(masks.IsSelectedMaskActive());
}

TEST(SePaMaskContainer, ParametersOfAnUnusedMaskFallBack)
{
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(10, 10));
    masks.GetMaskBuffer(Composite(0))->GetParam()->m_bInUse = false;
    masks.GetMaskBuffer(Composite(1))->GetParam()->m_bInUse = false;
    // With slots 0 and 1 out of use, the request for slot 0 passes on to slot 2, the first one
    // still in use. Slot 5 is in use and gets its own record.
    EXPECT_EQ(masks.GetMaskBufferParam(Composite(0)), masks.GetMaskBuffer(Composite(2))->GetParam());
    EXPECT_EQ(masks.GetMaskBufferParam(Composite(5)), masks.GetMaskBuffer(Composite(5))->GetParam());

    for (int slot = 0; slot < 12; ++slot) masks.GetMaskBuffer(Composite(slot))->GetParam()->m_bInUse = false;
    // When no Composite slot is in use the result is still a valid pointer, to the placeholder's
    // record with kind 0 and full intensity.
    SSePa_MaskBufferParam* fallback = masks.GetMaskBufferParam(Composite(0));
    EXPECT_EQ(fallback->m_iKind, 0);
    EXPECT_FLOAT_EQ(fallback->fIntensityRel, 1.0f);
    // The Standard type has no sub-type ids: its unused slots fall back to the placeholder at once.
    masks.GetMaskBuffer(CSePa_MaskDescription(0, 4))->GetParam()->m_bInUse = false;
    EXPECT_EQ(masks.GetMaskBufferParam(CSePa_MaskDescription(0, 4))->m_iKind, 0);
    // A description that names nothing gets the reset type record.
    SSePa_TypeParam* type = masks.GetMaskParam(CSePa_MaskDescription(1, 112));
    EXPECT_EQ(type->m_iKind, 0);
    EXPECT_EQ(type->iTXT_TextureIdx, -1);
}
