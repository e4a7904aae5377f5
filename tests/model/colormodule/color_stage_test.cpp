// The render's colour stage: the layer table handed in through the render settings changes the working
// image while the colour module is switched on, and never the preset previews.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/settings/interface.h"
#include "engine/core/tables.h"
#include "model/colormodule/color_calc.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"

namespace {

using Image = std::vector<uint16_t>;

class ColorStage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_InitLookupTables();
        MP_CM_InitHSVTable();
    }
    void SetUp() override { m_iSwitch = MP_UI_GetColorModuleActive(); }
    void TearDown() override
    {
        MP_UI_SetColorModuleActive(m_iSwitch);
        SetRenderSettings(SRenderSettings());
        FreeWorkBuffers();
    }
    // Renders an empty stack over a red pixel row into the main or the preset-preview buffer.
    static Image Render(bool preview)
    {
        Image in(size_t(kW) * 3 * 2, 0);
        for (size_t i = 0; i < in.size(); i += 3) in[i] = 50000;
        EXPECT_TRUE(PrepareWorkBuffer(in.data(), kW, 2, kW, 2, preview));
        CPostProcessing stack;
        stack.Process(kW, 2, preview);
        int w = 0, h = 0;
        const uint16_t* out = GetWorkBuffer(preview, &w, &h);
        return out != nullptr ? Image(out, out + size_t(w) * h * 3) : Image();
    }
    static constexpr int kW = 6;
    int m_iSwitch = 0;
};

TEST_F(ColorStage, LayerTableTurnsRedGreenOnlyInTheMainRenderWhileSwitchedOn)
{
    std::vector<ColorModule::SColorLayerData> layers(1);
    layers[0].ApplySrcPick(QColor(255, 0, 0), QPointF(0.5, 0.5));
    layers[0].m_fDstHue = 1.0f / 3.0f;
    ColorModule::CColorCalc calc;
    SRenderSettings settings;
    settings.colorModule = std::make_shared<const MP_CMEffectsJob>(calc.GetCalcParams(layers)->job);
    SetRenderSettings(settings);

    MP_UI_SetColorModuleActive(0);
    const Image off = Render(false);
    ASSERT_FALSE(off.empty());
    EXPECT_GT(off[0], off[1] + 20000);
    MP_UI_SetColorModuleActive(1);
    const Image on = Render(false);
    EXPECT_GT(on[1], on[0] + 20000) << "the red became green";
    const Image preview = Render(true);
    ASSERT_FALSE(preview.empty());
    EXPECT_GT(preview[0], preview[1] + 20000) << "the preset previews render without the stage";
}

}  // namespace
