// Masks from outside sources in the selective painter, over a real main window: the network sky mask and
// depth map with small networks in their slots and with empty slots, the focus fusion's depth map, the
// cancelled question, the guard without a selection, and the slots' undo.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/core/netslots.h"
#include "model/model_services.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "tests/engine/ops/ai/ai_test_util.h"
#include "tests/model/painter/painter_test_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"

namespace {

// Fills the selected composite mask from sources other than the brush and compares the return
// value, the trace on stdout, and the mask's pixels and flags with what is expected. The fixture
// loads a 24 x 16 series into the shared main window and prefills the mask with a known ramp, so
// an unwanted write shows. Run queues the answers for the modal question, calls one container
// operation and hands back its trace. Network slots and the progress setting outlive a test, so
// SetUp and TearDown put both in order around it.
constexpr int kW = 24, kH = 16;

class PainterAIMasks : public test_support::SharedWindowTest {
protected:
    static void SetUpTestSuite()
    {
        MP_InitLookupTables();
        SharedWindowTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        m_iProgressDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        MP_UI_ClearAINets();
        window->setExposureSeries(series_test::MakeSeries(
            {series_test::MakeExposure(kW, kH, 20000, 30000, QStringLiteral("/photos/sky.tif"))}, 0));
        int w = 0, h = 0;
        uint16_t* source = window->seriesImageBuffer(w, h);
        ASSERT_NE(source, nullptr);
        // The product wraps at 65536: sample 8 holds 63352 and sample 9 holds 71271 - 65536 =
        // 5735, so neighbours differ strongly.
        for (int i = 0; i < w * h * 3; ++i) source[i] = uint16_t((i * 7919) % 65536);  // no flat picture
        painter = window->selectivePainter();
        ASSERT_NE(painter, nullptr);
        // Masks at the series' size, the first composite mask selected.
        painter->SetSize(kW, kH);
        masks = painter->Masks();
        masks->InitImages();
        masks->OnSelectMask(CSePa_MaskDescription(1, 100));
        ASSERT_EQ(masks->GetMaskBuffer(masks->Selected())->GetSize(), QSize(kW, kH));
        ResetMask();
    }
    // The original pixels, not occupied, switched off.
    void ResetMask()
    {
        const std::vector<uint16_t> original = Original();
        std::copy(original.begin(), original.end(), Data());
        Param()->bOccupied = false;
        Param()->bActive = false;
    }
    void TearDown() override
    {
        MP_UI_ClearAINets();
        // `painter` is still null when an assertion in SetUp stopped early, and TearDown runs even
        // then.
        if (painter != nullptr) painter->Clear();
        window->setExposureSeries(nullptr);
        HDRProgressThread::setDisplaySetting(m_iProgressDisplay);
    }
    // Looks the buffer up through the selection on each call, so it needs a selected mask and
    // follows a change of it.
    uint16_t* Data() { return masks->GetMaskBuffer(masks->Selected())->GetData(); }
    SSePa_MaskBufferParam* Param() { return masks->GetMaskBuffer(masks->Selected())->GetParam(); }
    std::vector<uint16_t> Pixels() { return std::vector<uint16_t>(Data(), Data() + size_t(kW) * kH); }
    std::vector<uint16_t> Original() const
    {
        std::vector<uint16_t> v(size_t(kW) * kH);
        // The largest value is 383 * 101 = 38683, so nothing wraps and no two pixels are equal.
        for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i * 101);
        return v;
    }
    // Runs the operation with the answers; the trace it wrote.
    std::string Run(bool (CSePa_MaskContainer::*operation)(), QStringList answers, bool* result)
    {
        auto log = std::make_shared<series_test::SAnswers>();
        series_test::AnswerInOrder(log, answers);
        painter_test::StdoutCapture capture;
        *result = (masks->*operation)();
        return capture.Text();
    }

    CSelectivePainter* painter = nullptr;
    CSePa_MaskContainer* masks = nullptr;
    int m_iProgressDisplay = 0;
};

// One row per network source: the operation, the button that answers its question, the slot its
// network is registered in and the start of its trace, to which the result's name is appended.
struct SGenerator {
    const char* name;
    bool (CSePa_MaskContainer::*operation)();
    const char* answer;
    int slot;
    const char* trace;
};
const SGenerator kGenerators[] = {
    {"sky", &CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask, "Ausgewogen", 101,
     "CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask() -> Resolution: 24/16    Result: "},
    {"depth", &CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask, "Weich", 100,
     "CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask() -> Resolution: 24/16    Result: "},
};

}  // namespace

TEST_F(PainterAIMasks, CancelledSkyQuestionTracesUnknownAndLeavesMaskAndFlags)
{
    // Switched on against the reset state, so that a cancel which clears the flag would show.
    Param()->bActive = true;
    bool result = true;
    const std::string trace = Run(&CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask, {"Abbrechen"}, &result);
    EXPECT_FALSE(result);
    EXPECT_NE(trace.find(std::string(kGenerators[0].trace) + "___UNKNOWN___"), std::string::npos) << trace;
    EXPECT_FALSE(Param()->bOccupied);
    EXPECT_TRUE(Param()->bActive);
    EXPECT_EQ(Pixels(), Original());
}

TEST_F(PainterAIMasks, NetworkMaskFillsAnInactiveMaskAndShowsIt)
{
    for (const SGenerator& g : kGenerators) {
        ResetMask();
        // The slot number also serves as the seed, which makes the weights repeatable and
        // different for 101 and 100.
        aitest::Net::make(3, 3, 3, 1, 3).randomise(uint32_t(g.slot), 2.0f).registerIn(g.slot);
        bool result = false;
        const std::string trace = Run(g.operation, {g.answer}, &result);
        EXPECT_TRUE(result) << g.name;
        EXPECT_NE(trace.find(std::string(g.trace) + "MP_SUCCESS"), std::string::npos) << g.name << trace;
        EXPECT_TRUE(Param()->bOccupied) << g.name;
        EXPECT_TRUE(Param()->bActive) << g.name;
        EXPECT_NE(Pixels(), Original()) << g.name;
        const std::vector<uint16_t> made = Pixels();
        const auto [low, high] = std::minmax_element(made.begin(), made.end());
        // Random weights give no picture known beforehand, so the check asks just for more than
        // one value in the mask.
        EXPECT_LT(*low, *high) << g.name << ": the network's mask, stretched";
    }
}

// The sky mask was softened into the user's mask also when the network failed.
TEST_F(PainterAIMasks, EmptyNetworkSlotsLeavePixelsAndFlagsEvenForTheSkyMask)
{
    // SetUp has emptied the slots and no network is registered here, so the question is answered
    // and the operation fails after it with its own trace.
    for (const SGenerator& g : kGenerators) {
        bool result = true;
        const std::string trace = Run(g.operation, {g.answer}, &result);
        EXPECT_FALSE(result) << g.name;
        EXPECT_NE(trace.find(std::string(g.trace) + "MP_OUTOFMEMORY"), std::string::npos) << g.name << trace;
        EXPECT_EQ(Pixels(), Original()) << g.name;
        EXPECT_FALSE(Param()->bOccupied) << g.name;
        EXPECT_FALSE(Param()->bActive) << g.name;
    }
}

TEST_F(PainterAIMasks, FocusFusionQuestionComesOnlyOnTheFirstCopy)
{
    CExposureSeries* series = window->exposureSeries();
    ASSERT_NE(series, nullptr);
    series->m_pDepthMap = AllocPixels(kW, kH, 3);
    series->m_iDepthMapWidth = kW;
    series->m_iDepthMapHeight = kH;
    for (int i = 0; i < kW * kH; ++i) {
        // The outer samples hold 1 and 2 so that a copy from the wrong channel shows; the middle
        // one carries the depth, 383 * 7 = 2681 at the last pixel.
        series->m_pDepthMap[i * 3] = 1;
        series->m_pDepthMap[i * 3 + 1] = uint16_t(i * 7);
        series->m_pDepthMap[i * 3 + 2] = 2;
    }
    auto log = std::make_shared<series_test::SAnswers>();
    // Two answers are queued for two copies. A second question would use the other one and add its
    // text to the log, so the single logged text proves that it stayed away.
    series_test::AnswerInOrder(log, {"Tiefenkarte kopieren", "Tiefenkarte kopieren"}, 60);
    EXPECT_TRUE(masks->CopyDepthmapToSelectedMask());
    EXPECT_TRUE(masks->CopyDepthmapToSelectedMask());
    QTest::qWait(700);  // past the watch
    EXPECT_EQ(log->texts, QStringList{QStringLiteral("Tiefenkarte aus Focus-Fusion kopieren")});
    for (int i = 0; i < kW * kH; ++i) ASSERT_EQ(Data()[i], uint16_t(i * 7)) << i;
    EXPECT_TRUE(Param()->bOccupied && Param()->bActive);

    // A depth map of another size: -2, the mask stays.
    series->m_iDepthMapWidth = kW - 1;
    // A flat 5 replaces the copied depth, which would otherwise equal a second copy and hide it.
    std::fill(Data(), Data() + kW * kH, uint16_t(5));
    Param()->bActive = false;
    bool result = true;
    const std::string trace = Run(&CSePa_MaskContainer::CopyDepthmapToSelectedMask, {}, &result);
    EXPECT_FALSE(result);
    EXPECT_NE(trace.find("MP_ZEROPOINTER"), std::string::npos) << trace;
    EXPECT_EQ(Pixels(), std::vector<uint16_t>(size_t(kW) * kH, 5));
    EXPECT_FALSE(Param()->bActive);
    // Sets the width back to that of the allocated map before the series is used or released
    // again.
    series->m_iDepthMapWidth = kW;
}

TEST_F(PainterAIMasks, NoSelectionAsksNothing)
{
    masks->ResetSelection();
    auto asked = std::make_shared<bool>(false);
    test_support::WhenModal([asked](QWidget* modal) { *asked = true; modal->close(); }, 30);
    bool result = true;
    std::string trace = Run(&CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask, {}, &result);
    EXPECT_FALSE(result);
    trace += Run(&CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask, {}, &result);
    EXPECT_FALSE(result);
    trace += Run(&CSePa_MaskContainer::CopyDepthmapToSelectedMask, {}, &result);
    EXPECT_FALSE(result);
    // The names of all three operations begin with this text, CreateAIMask twice and CopyDepthmap
    // once, so one search covers the joined traces.
    EXPECT_EQ(trace.find("CSePa_MaskContainer::C"), std::string::npos) << trace;
    QTest::qWait(400);  // past the watch
    EXPECT_FALSE(*asked);
}

TEST_F(PainterAIMasks, SlotsRecordUndoAndSendTheirFlag)
{
    aitest::Net::make(3, 3, 3, 1, 3).randomise(101, 2.0f).registerIn(101);
    CSePa_MaskControls* controls = painter->MaskControls();
    QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Intensiv"});
    controls->OnAIMaskSky();
    ASSERT_FALSE(updates.isEmpty());
    // takeLast also removes the entry, so the check after the failed depth map cannot read this
    // one again.
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 1u);
    EXPECT_NE(Pixels(), Original());
    EXPECT_TRUE(masks->UndoRedo(0));
    EXPECT_EQ(Pixels(), Original()) << "the generated mask is taken back";

    // The undo has restored the ramp, so the run on empty slots must leave exactly that, and it
    // reports 0 in place of 1.
    MP_UI_ClearAINets();
    series_test::AnswerInOrder(log, {"Weich"});
    controls->OnAIMaskDepthmap();
    EXPECT_EQ(updates.takeLast().at(0).toUInt(), 0u);
    EXPECT_EQ(Pixels(), Original());
}
