// The colour layer record: defaults, range arithmetic, picks and the ".cml" layer files, including hostile ones.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>
#include <random>
#include <vector>

#include "model/colormodule/color_layer.h"

using ColorModule::ELayerFileResult;
using ColorModule::SColorLayerData;

namespace {

// A fresh layer must already be usable as a selection, so the expected values are written out as
// literals and a changed default shows up here.
TEST(ColorLayer, DefaultLayerIsARedSelectionWithDestinationEqualSource)
{
    const SColorLayerData d;
    EXPECT_FALSE(d.m_bActive);
    EXPECT_TRUE(d.m_bSrcFirstSet);
    EXPECT_TRUE(d.m_bDstFirstSet);
    EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(-1, -1));
    EXPECT_FLOAT_EQ(d.m_fSrcHue, 0.0f);
    // The minimum is larger than the maximum because hue is a circle: the range runs from 0.95 up
    // to 1, which is the same hue as 0, and on to 0.05. Code that takes minimum <= maximum for
    // granted would misread it.
    EXPECT_FLOAT_EQ(d.m_fSrcHueMin, 0.95f);
    EXPECT_FLOAT_EQ(d.m_fSrcHueMax, 0.05f);
    EXPECT_FLOAT_EQ(d.m_fSrcSatMin, 0.8f);
    EXPECT_FLOAT_EQ(d.m_fSrcSatMax, 1.0f);
    // The saturation is the middle of its range: (0.8 + 1.0) / 2 = 0.9.
    EXPECT_FLOAT_EQ(d.m_fSrcSat, 0.9f);
    EXPECT_FLOAT_EQ(d.m_fSrcVal, 1.0f);
    EXPECT_FLOAT_EQ(d.m_fSrcSoftness, 0.5f);
    // These pairs are compared exactly, not with a float tolerance, because the destination and
    // the reset values have to be the same numbers as the source.
    EXPECT_EQ(d.m_fDstHue, d.m_fSrcHue);
    EXPECT_EQ(d.m_fDstSat, d.m_fSrcSat);
    EXPECT_EQ(d.m_fDstVal, d.m_fSrcVal);
    EXPECT_EQ(d.m_fSrcSatReset, d.m_fSrcSat);
    EXPECT_EQ(d.m_fDstValReset, d.m_fSrcVal);
    EXPECT_FLOAT_EQ(d.m_fDstSatContrast, 0.5f);
    EXPECT_FLOAT_EQ(d.m_fDstValContrast, 0.5f);
}

TEST(ColorLayer, PickedColoursWithoutHueOrSaturation)
{
    struct Case {
        QColor colour;
        float satMin, satMax, sat;
    };
    // White and mid grey both have saturation 0 and differ only in brightness, so both must end in
    // the same range, 0.1 to 0.2 with 0.15 in its middle. The range is not centred on the picked
    // 0.
    for (const Case& c :
         {Case{QColor(255, 255, 255), 0.1f, 0.2f, 0.15f}, Case{QColor(128, 128, 128), 0.1f, 0.2f, 0.15f}}) {
        SColorLayerData d;
        d.SetSrcColor(c.colour, QPointF(0.25, 0.5));
        EXPECT_FLOAT_EQ(d.m_fSrcSatMin, c.satMin);
        EXPECT_FLOAT_EQ(d.m_fSrcSatMax, c.satMax);
        EXPECT_FLOAT_EQ(d.m_fSrcSat, c.sat);
        // No hue (hsvHueF is -1): the reds around 0.
        EXPECT_FLOAT_EQ(d.m_fSrcHue, 0.0f);
        EXPECT_FLOAT_EQ(d.m_fSrcHueMin, 0.95f);
        EXPECT_FLOAT_EQ(d.m_fSrcHueMax, 0.05f);
        EXPECT_EQ(d.m_pntSrcImagePosRel, QPointF(0.25, 0.5));
        // The destination needs the same care as the source: a hue of -1 taken over from QColor
        // would lie outside the circle, so 0 is stored.
        d.SetDstColor(c.colour, QPointF(0.1, 0.1));
        EXPECT_EQ(d.m_fDstHue, 0.0f);
    }
}

TEST(ColorLayer, HueWrapsByWholeTurnsAndOneIsZero)
{
    // Whole turns are added or removed until the hue is at least 0 and below 1: -0.05 + 1 = 0.95
    // and 1.25 - 1 = 0.25. The upper end is excluded, so 1, 2 and -1 all become 0 and red has a
    // single representation.
    const struct {
        float in, out;
    } cases[] = {{1.0f, 0.0f}, {-0.05f, 0.95f}, {1.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 0.0f}, {0.5f, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ColorModule::WrapHue(c.in), c.out) << c.in;
    SColorLayerData d;
    d.SetSrcRange(0.95f, 0.5f, 0.5f, -0.05f, 0.05f, -0.2f,
                  0.2f);  // maximum 0.95 + 0.05 = 1
    // The comparison is exact because 0.95f + 0.05f rounds to 1 in single precision, and that 1
    // has to be stored as 0.
    EXPECT_EQ(d.m_fSrcHueMax, 0.0f);
}

TEST(ColorLayer, FirstSourcePickActivatesAndCopiesLaterPicksKeepDestination)
{
    // Both first-set flags start out true. The first source pick clears the two of them together
    // and copies source to destination, so the layer changes no colour until one side is picked
    // again.
    SColorLayerData d;
    d.ApplySrcPick(QColor(0, 0, 255), QPointF(0.5, 0.5));
    EXPECT_TRUE(d.m_bActive);
    EXPECT_FALSE(d.m_bSrcFirstSet);
    EXPECT_FALSE(d.m_bDstFirstSet);
    // Hues are fractions of a turn: blue is 240 / 360 = 2/3, and below, green is 120 / 360 = 1/3
    // and yellow 60 / 360 = 1/6.
    EXPECT_NEAR(d.m_fSrcHue, 2.0f / 3.0f, 1e-6);
    EXPECT_EQ(d.m_fDstHue, d.m_fSrcHue);
    EXPECT_EQ(d.m_fDstSat, d.m_fSrcSat);
    EXPECT_EQ(d.m_fDstHueReset, d.m_fDstHue);
    const float blueHue = d.m_fSrcHue;

    d.ApplySrcPick(QColor(0, 255, 0), QPointF(0.1, 0.1));
    EXPECT_NEAR(d.m_fSrcHue, 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(d.m_fSrcHueReset,
              blueHue);               // the reset returns to the source before the pick
    EXPECT_EQ(d.m_fDstHue, blueHue);  // the destination stays

    d.ApplyDstPick(QColor(255, 255, 0), QPointF(0.2, 0.2));
    // The destination was still blue when yellow was picked, so blue becomes its reset value, just
    // as the second source pick kept the earlier source.
    EXPECT_EQ(d.m_fDstHueReset, blueHue);
    EXPECT_NEAR(d.m_fDstHue, 1.0f / 6.0f, 1e-6);
}

TEST(ColorLayer, EqualsParamsIgnoresFlagsAndNeverMatchesNaN)
{
    SColorLayerData a, b;
    b.m_bActive = true;
    b.m_pntSrcImagePosRel = QPointF(0.3, 0.3);
    // The layers now differ in a switch and a position, and neither counts as a parameter.
    EXPECT_TRUE(a.EqualsParams(b));
    b.m_fDstValContrast = 0.25f;
    EXPECT_FALSE(a.EqualsParams(b));
    b.ResetParams();
    EXPECT_TRUE(a.EqualsParams(b));
    // ResetParams restores the numbers but must not switch the layer off.
    EXPECT_TRUE(b.m_bActive);
    // NaN is unequal even to itself, so a layer holding one differs from itself. A shortcut for
    // identical addresses or a bytewise comparison would break this.
    a.m_fSrcSoftness = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(a.EqualsParams(a));
}

// Each test gets its own fixture object and so its own temporary folder, which is removed with it;
// file names can repeat between tests.
class ColorLayerFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_Dir.filePath(QLatin1String(name)); }
    // Pointers to members let the same loops fill and compare the fields by index. A field added
    // to the record and its file belongs in one of these lists too, and in the key count of the
    // reload test.
    static constexpr bool SColorLayerData::*kSwitches[] = {
        &SColorLayerData::m_bActive,           &SColorLayerData::m_bSrcFirstSet,      &SColorLayerData::m_bDstFirstSet,
        &SColorLayerData::m_bShowModifiedMask, &SColorLayerData::m_bShowSrcBaseCtrls, &SColorLayerData::m_bInverted};
    static constexpr float SColorLayerData::*kNumbers[] = {
        &SColorLayerData::m_fSrcHue,       &SColorLayerData::m_fSrcHueMin,      &SColorLayerData::m_fSrcHueMax,
        &SColorLayerData::m_fSrcHueReset,  &SColorLayerData::m_fSrcSat,         &SColorLayerData::m_fSrcSatMin,
        &SColorLayerData::m_fSrcSatMax,    &SColorLayerData::m_fSrcSatReset,    &SColorLayerData::m_fSrcVal,
        &SColorLayerData::m_fSrcValReset,  &SColorLayerData::m_fSrcSoftness,    &SColorLayerData::m_fDstHue,
        &SColorLayerData::m_fDstHueReset,  &SColorLayerData::m_fDstSat,         &SColorLayerData::m_fDstSatReset,
        &SColorLayerData::m_fDstVal,       &SColorLayerData::m_fDstValReset,    &SColorLayerData::m_fDstSatContrast,
        &SColorLayerData::m_fDstValContrast};
    // Two layers, every field a value of its own: switches that alternate along the record and from layer to
    // layer, positions off the diagonal, numbers far apart (fractional parts of multiples of the golden ratio).
    static std::vector<SColorLayerData> TwoLayers()
    {
        std::vector<SColorLayerData> layers(2);
        for (int i = 0; i < 2; ++i) {
            SColorLayerData& layer = layers[size_t(i)];
            int n = 0;
            // Layer 0 gets false, true, false and so on, layer 1 the opposite. A switch loaded
            // from its neighbour's key or from the other layer therefore shows.
            for (bool SColorLayerData::*flag : kSwitches) layer.*flag = ((n++ + i) & 1) != 0;
            // The counter goes on from the switches, so layer 0 uses the multiples 7 to 25 and
            // layer 1 uses 36 to 54, with no overlap. For 7 the product is 4.326, the fraction
            // 0.326 and the value about 0.344; all values stay between 0.05 and 0.95.
            for (float SColorLayerData::*number : kNumbers)
                layer.*number = float(0.05 + 0.9 * std::fmod(double(++n + 29 * i) * 0.6180339887498949, 1.0));
            layer.m_pntSrcImagePosRel = QPointF(0.125 + 0.5 * i, 0.75 - 0.25 * i);
            layer.m_pntDstImagePosRel = QPointF(0.5 - 0.125 * i, 0.25 + 0.5 * i);
        }
        return layers;
    }
    static void WriteText(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        // A failing ASSERT leaves only this helper, not the calling test. The file is closed, and
        // so written out, when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir m_Dir;
};

TEST_F(ColorLayerFile, TwoLayersReloadEqualKeyByKey)
{
    const auto layers = TwoLayers();
    ASSERT_TRUE(ColorModule::SaveLayerFile(Path("a.cml"), layers, nullptr));
    std::vector<SColorLayerData> loaded;
    ASSERT_EQ(ColorModule::LoadLayerFile(Path("a.cml"), loaded, nullptr), ELayerFileResult::eLOADED);
    ASSERT_EQ(loaded.size(), 2u);
    // Saving the reloaded layers gives the same keys and values.
    ASSERT_TRUE(ColorModule::SaveLayerFile(Path("b.cml"), loaded, nullptr));
    QSettings a(Path("a.cml"), QSettings::IniFormat), b(Path("b.cml"), QSettings::IniFormat);
    ASSERT_EQ(a.allKeys(), b.allKeys());
    // Each layer has 27 keys, matching 6 switches, 19 numbers and 2 positions. VersionMajor and
    // the layer count are among the 3 keys outside the layers.
    EXPECT_EQ(a.allKeys().size(), 3 + 2 * 27);
    for (const QString& key : a.allKeys()) EXPECT_EQ(a.value(key), b.value(key)) << key.toStdString();
    // Equal files do not prove a correct load, since a field that is never saved would be missing
    // from both. The loaded layers are therefore compared with the originals too, exactly, so the
    // floats must survive the trip through text.
    for (size_t i = 0; i < 2; ++i) {
        for (size_t n = 0; n < std::size(kSwitches); ++n)
            EXPECT_EQ(loaded[i].*kSwitches[n], layers[i].*kSwitches[n]) << "layer " << i << ", switch " << n;
        for (size_t n = 0; n < std::size(kNumbers); ++n)
            EXPECT_EQ(loaded[i].*kNumbers[n], layers[i].*kNumbers[n]) << "layer " << i << ", number " << n;
        EXPECT_TRUE(loaded[i].EqualsParams(layers[i]));
        EXPECT_EQ(loaded[i].m_bActive, layers[i].m_bActive);
        EXPECT_EQ(loaded[i].m_pntSrcImagePosRel, layers[i].m_pntSrcImagePosRel);
        EXPECT_EQ(loaded[i].m_pntDstImagePosRel, layers[i].m_pntDstImagePosRel);
    }
}

TEST_F(ColorLayerFile, NoLayersWritesZeroAndLoadingItRemovesAll)
{
    ASSERT_TRUE(ColorModule::SaveLayerFile(Path("none.cml"), {}, nullptr));
    QSettings s(Path("none.cml"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Layer").toInt(), 0);
    EXPECT_TRUE(s.childGroups().isEmpty());
    // Starting with two layers shows that a count of zero empties the list instead of leaving it
    // as it was.
    std::vector<SColorLayerData> layers = TwoLayers();
    EXPECT_EQ(ColorModule::LoadLayerFile(Path("none.cml"), layers, nullptr), ELayerFileResult::eLOADED);
    EXPECT_TRUE(layers.empty());
}

TEST_F(ColorLayerFile, OtherMajorVersionChangesNothing)
{
    ASSERT_TRUE(ColorModule::SaveLayerFile(Path("v2.cml"), TwoLayers(), nullptr));
    {
        // The inner block ends this QSettings before the load, because its destructor writes the
        // changed version to the file.
        QSettings s(Path("v2.cml"), QSettings::IniFormat);
        s.setValue("VersionMajor", 2);
    }
    std::vector<SColorLayerData> layers(1);
    QString error;
    // Another major version is a result of its own, not a failure, so no error text is set. The
    // one layer handed in would have become two had the file been read.
    EXPECT_EQ(ColorModule::LoadLayerFile(Path("v2.cml"), layers, &error), ELayerFileResult::eIGNORED);
    EXPECT_EQ(layers.size(), 1u);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(ColorLayerFile, HostileFilesKeepTheLayersOrLoadDefaults)
{
    // Huge counts and values that are not finite single-precision numbers.
    WriteText(Path("huge.cml"),
              "[General]\nVersionMajor=1\nLayer=100000\n[Layer0]\nm_fSrcSoftness=nan\n"
              "m_fDstHue=inf\nm_fDstSat=1e39\nm_fSrcVal=-inf\nm_fDstValContrast=0.25\n");
    std::vector<SColorLayerData> layers;
    ASSERT_EQ(ColorModule::LoadLayerFile(Path("huge.cml"), layers, nullptr), ELayerFileResult::eLOADED);
    // The count of 100000 is cut to kMaxLayers, and layers without a group in the file are still
    // created.
    ASSERT_EQ(layers.size(), size_t(ColorModule::kMaxLayers));
    const SColorLayerData fresh;
    EXPECT_EQ(layers[0].m_fSrcSoftness, fresh.m_fSrcSoftness);
    EXPECT_EQ(layers[0].m_fDstHue, fresh.m_fDstHue);
    // 1e39 is finite as a double but above the largest float, about 3.4e38, so it has to be
    // refused like the infinities.
    EXPECT_EQ(layers[0].m_fDstSat, fresh.m_fDstSat);
    EXPECT_EQ(layers[0].m_fSrcVal, fresh.m_fSrcVal);
    // A bad number costs only its own key; the valid one beside it is still taken.
    EXPECT_EQ(layers[0].m_fDstValContrast, 0.25f);

    // Files that cannot be read at all report an error and leave the layers alone.
    std::mt19937 random(7);
    // The generator has a fixed seed, so every run writes the same 4096 bytes and a failure can be
    // repeated.
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = char(random());
    WriteText(Path("noise.cml"), noise);
    WriteText(Path("empty.cml"), QByteArray());
    WriteText(Path("locked.cml"), "[General]\nVersionMajor=1\nLayer=1\n");
    QFile::setPermissions(Path("locked.cml"), QFileDevice::Permissions());
    const bool locked = !QFile(Path("locked.cml")).open(QIODevice::ReadOnly);  // root reads everything
    for (const char* name : {"noise.cml", "empty.cml", "missing.cml", "locked.cml"}) {
        if (QLatin1String(name) == QLatin1String("locked.cml") && !locked) continue;
        // Three layers match none of the files, so a list that was cleared or partly loaded before
        // the failure would show in its size.
        std::vector<SColorLayerData> kept(3);
        QString error;
        EXPECT_EQ(ColorModule::LoadLayerFile(Path(name), kept, &error), ELayerFileResult::eFAILED) << name;
        EXPECT_EQ(kept.size(), 3u) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
}

}  // namespace
