// Every operator that reads the system textures, run on a synthetic picture with the generated texture
// of its first and of its last slot: it succeeds and changes the picture visibly, and differently from
// a run whose slot is empty, so the texture itself is what changed it.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "model/textures/texture_files.h"
#include "tests/engine/ops/op_test_util.h"
#include "ui/addons/texture_library.h"
#include "ui/postprocessing/ppcatalogue.h"

namespace {

// The operators by kernel name; fixed lists the slots of operators without a texture slider.
// imageFirst: the first slot of the range is the picture itself, which the operator writes into it.
// strong: a control block set to its largest value where the default is too faint to see.
struct TextureOperator {
    const char* kernel;
    std::vector<int> fixed;
    bool imageFirst = false;
    int strong = -1;
};

const TextureOperator kOperators[] = {
    {"MP_calcPixelGlasStruct", {2}}, {"MP_calcPixelCubify", {3}}, {"MP_calcPixelStructureCloth", {}},
    {"MP_calcPixelStructureCrack", {}}, {"MP_calcPixelStructurePaper", {}}, {"MP_calcPixelStructureMetal", {}},
    {"MP_calcPixelStructurePuzzle", {}}, {"MP_calcPixelAirBubbles", {40, 41, 42, 43, 44, 45}},
    {"MP_calcPixelSoapBubbles", {40, 41, 42, 43, 44, 45}}, {"MP_calcPixelStructureLinen", {}},
    {"MP_calcPixelStructureWave", {}}, {"MP_calcPixelPaintbrush", {}}, {"MP_calcPixelChalkPaint", {}},
    {"MP_calcPixelThemeMosaik", {}}, {"MP_calcPixelAquaPaintbrush", {}}, {"MP_calcPixelColorHarmonic", {}},
    {"MP_calcPixelColorDHarmonic", {}}, {"MP_calcPixelColorAHarmonic", {}}, {"MP_calcPixelColorBHarmonic", {}},
    {"MP_calcPixelColorCHarmonic", {}}, {"MP_calcPixelStructureGradientTone", {}}, {"MP_calcPixelFlags", {}},
    {"MP_calcPixelMotiv", {}}, {"MP_calcPixelHWMotiv", {}}, {"MP_calcPixelSnow", {32}}, {"MP_calcPixelMoon", {1}},
    {"MP_calcPixelTiltFog", {}}, {"MP_calcPixelStructureGlow", {}}, {"MP_calcPixelLightBorder", {}},
    {"MP_calcPixelBokehLight", {}}, {"MP_calcPixelFaultExposure", {}}, {"MP_calcPixelStructureFirework", {}},
    {"MP_calcPixelStructureSpot", {}}, {"MP_calcPixelLightWindow", {}}, {"MP_calcPixelStructureLaser", {}},
    {"MP_calcPixelBokehGlow", {}}, {"MP_calcPixelStructureNeonLights", {}}, {"MP_calcPixelBokehHeartGlow", {}},
    {"MP_calcPixelBokehStarGlow", {}}, {"MP_calcPixelStructureSparkler", {}}, {"MP_calcPixelStructureCoffee", {}},
    {"MP_calcPixelStructureStone", {}}, {"MP_calcPixelStructureDust", {}}, {"MP_calcPixelBokehBlur", {}},
    {"MP_calcPixelStructureLight", {}}, {"MP_calcPixelStructureTone", {}}, {"MP_calcPixelStructureVignette", {}},
    {"MP_calcPixelStructureDouble", {}, true}, {"MP_calcPixelStructureFilmframe", {}},
    {"MP_calcPixelStructureProjection", {}}, {"MP_calcPixelAnalogGrain", {}, false, 1}, {"MP_calcPixelAnalogHSLGrain", {}},
    {"MP_calcPixelAnalogHSVGrain", {}},
};

QDomElement CatalogueEntry(const char* kernel)
{
    static QDomDocument document = [] {
        QDomDocument d;
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        if (file.open(QIODevice::ReadOnly)) d.setContent(&file);
        return d;
    }();
    const QDomNodeList entries = document.elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < entries.size(); ++i) {
        const QDomElement e = entries.at(i).toElement();
        if (e.attribute(QStringLiteral("kernel")) == QLatin1String(kernel)) return e;
    }
    return {};
}

// The record of the entry's defaults; textureBlock receives the block of its texture slider (or -1) and
// its slot range.
std::unique_ptr<MP_Params> Defaults(const QDomElement& entry, int* textureBlock, int* firstSlot, int* lastSlot)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;  // a render at full size: particles and flakes at their own size
    *textureBlock = -1;
    const QList<EPPParameterType> kinds = SlotKinds(entry);
    int ofKind[7] = {};
    for (int block = 0; block < kinds.size() && block < MP_MAX_PARAMETER; ++block) {
        const EPPParameterType kind = kinds[block];
        const SPPControlDescription d = ReadControlDescription(ControlElements(entry, kind)[ofKind[kind]++], kind, false);
        float* b = p->p[block];
        switch (kind) {
        case eSLIDER:
            b[0] = d.fDefault;
            if (d.bHasTexture && *textureBlock < 0) {
                *textureBlock = block;
                *firstSlot = d.iMin;
                *lastSlot = d.iMax;
            }
            break;
        case ePOS: b[0] = d.fX, b[1] = d.fY; break;
        case eLINE: b[0] = d.fX1, b[1] = d.fY1, b[2] = d.fX2, b[3] = d.fY2; break;
        case eCOLOR: b[2] = d.fR, b[3] = d.fG, b[4] = d.fB; break;
        case eSPLINE: std::copy(optest::kDiagonalKnots.begin(), optest::kDiagonalKnots.end(), b); break;
        case eCOMBO: b[0] = 0.0f, b[1] = 100.0f; break;
        case eGEO: break;
        }
    }
    return p;
}

// Fills a slot from the program's texture folder as the library walk does: the last row naming it.
void LoadSlot(int slot)
{
    const STextureRow* found = nullptr;
    for (const STextureRow& row : TextureLibraryRows())
        if (row.slot == slot) found = &row;
    ASSERT_NE(found, nullptr) << slot;
    MP_UI_SetTextureRequired(slot, 1);
    const STextureFolders folders = STextureFolders::Of(QStringLiteral("/nonexistent/"), Program::ProgramFolder());
    ASSERT_EQ(LoadTextureFile(folders, found->file, slot, found->width, found->height, 6, found->thumbnailMode, found->eightBit),
              ETextureLoad::kFilled)
        << found->file.toStdString();
}

// A picture with smooth colour ramps, a bright disc and a dark block, so that edges, shadows and
// highlights are all present.
optest::Image Scene()
{
    optest::Image img(120, 80);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint16_t* p = img.at(x, y);
            const int dx = x - 40, dy = y - 40;
            const bool disc = dx * dx + dy * dy < 225, block = x > 80 && x < 105 && y > 20 && y < 60;
            p[0] = uint16_t(disc ? 60000 : block ? 4000 : 12000 + 400 * x);
            p[1] = uint16_t(disc ? 58000 : block ? 3000 : 10000 + 500 * y);
            p[2] = uint16_t(disc ? 50000 : block ? 5000 : 30000 - 150 * x);
        }
    return img;
}

// The share of pixels in which some channel moved by at least 1/64 of full scale (four 8-bit steps).
double VisiblyChanged(const optest::Image& a, const optest::Image& b)
{
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 3) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
        changed += most >= 1024;
    }
    return double(changed) / double(a.pixels.size() / 3);
}

// Visible: at least one pixel in 400 (24 of the 9600) changed so. Dust and a single small firework
// burst touch little of the picture by design.
constexpr double kVisible = 0.0025;

class TextureOperators : public ::testing::TestWithParam<TextureOperator> {
protected:
    void TearDown() override
    {
        for (int slot : m_Loaded) MP_UI_FreeTexture(slot);
    }
    void Load(int slot)
    {
        LoadSlot(slot);
        m_Loaded.push_back(slot);
    }
    std::vector<int> m_Loaded;
};

TEST_P(TextureOperators, FirstAndLastSlotChangeThePictureVisibly)
{
    const TextureOperator& op = GetParam();
    const QDomElement entry = CatalogueEntry(op.kernel);
    ASSERT_FALSE(entry.isNull()) << op.kernel;
    int block = -1, first = 0, last = 0;
    const std::unique_ptr<MP_Params> defaults = Defaults(entry, &block, &first, &last);
    if (op.strong >= 0) defaults->p[op.strong][0] = 1.0f;
    const optest::Image scene = Scene();

    struct Choice {
        std::vector<int> places;
        float value;
    };
    std::vector<Choice> choices;
    if (op.fixed.empty()) {
        ASSERT_GE(block, 0) << op.kernel << " has no texture slider";
        choices = {{{first}, 0.0f}, {{last}, 1.0f}};
    } else {
        choices = {{op.fixed, 0.0f}};
    }
    for (const Choice& choice : choices) {
        SCOPED_TRACE(std::string(op.kernel) + " slot " + std::to_string(choice.places.front()));
        for (int slot : choice.places) MP_UI_FreeTexture(slot);
        auto params = std::make_unique<MP_Params>(*defaults);
        if (block >= 0) params->p[block][0] = choice.value;
        optest::Image in = scene, without(scene.width, scene.height);
        const int emptyResult = optest::run(op.kernel, in, without, *params);

        for (int slot : choice.places) Load(slot);
        params = std::make_unique<MP_Params>(*defaults);
        if (block >= 0) params->p[block][0] = choice.value;
        in = scene;
        optest::Image out(scene.width, scene.height);
        ASSERT_EQ(optest::run(op.kernel, in, out, *params), MP_SUCCESS);
        EXPECT_GT(VisiblyChanged(scene, out), kVisible);
        const bool ownPicture = op.imageFirst && choice.value == 0.0f;
        if (emptyResult == MP_SUCCESS && !ownPicture) EXPECT_GT(VisiblyChanged(without, out), kVisible);
    }
}

INSTANTIATE_TEST_SUITE_P(Library, TextureOperators, ::testing::ValuesIn(kOperators),
                         [](const ::testing::TestParamInfo<TextureOperator>& info) {
                             return std::string(info.param.kernel).substr(std::string("MP_calcPixel").size());
                         });

}  // namespace
