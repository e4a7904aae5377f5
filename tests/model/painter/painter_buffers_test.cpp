// Records and buffers of the painter: defaults, Reset, and the conversion of version-1 mask parameters.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "model/painter/buffer_files.h"
#include "model/painter/painter_buffers.h"

// Pins down what mask and type records hold when new, what Reset leaves in place and how mask
// parameters are read back for two format versions. A mask record finds its settings group by kind
// and index, so both must be set before BeginGroup; LoadData then reads with that group open, and
// the caller ends it. For some kinds, version 1 takes part of the values from the slot's type
// group instead.
TEST(SePaBuffers, NewBuffersAndRecordsHoldTheirDefaults)
{
    CSePa_MaskBuffer mask;
    const SSePa_MaskBufferParam& p = *mask.GetParam();
    EXPECT_FLOAT_EQ(p.fIntensityRel, 1.0f);
    EXPECT_FALSE(p.bActive);
    EXPECT_FALSE(p.bOccupied);
    EXPECT_EQ(p.iLayerFX, 0);
    EXPECT_EQ(p.m_iKind, 0);
    EXPECT_EQ(p.m_iIndex, -1);
    EXPECT_TRUE(p.m_bInUse);
    EXPECT_TRUE(mask.IsOverlay());
    EXPECT_FALSE(mask.HasSamples());
    // The constructor argument decides this; a buffer made without one counts as an overlay.
    EXPECT_FALSE(CSePa_MaskBuffer(false).IsOverlay());

    const SSePa_TypeParam type(1, 4);
    EXPECT_TRUE(type.bSTD_SmartMode);
    EXPECT_EQ(type.iTXT_TextureIdx, -1);
    EXPECT_FLOAT_EQ(type.fCOM_TemperaturRel, 0.35f);
    EXPECT_FLOAT_EQ(type.fTXT_ImageStructureRel, 0.2f);
}

TEST(SePaBuffers, ResetKeepsTheChosenTextureAndImagePath)
{
    SSePa_TypeParam type(3, 0);
    type.iTXT_TextureIdx = 805;
    type.strCOM_ImagePath = "/pictures/sky.jpg";
    // This and the next two values are moved off their defaults first, as a Reset that skipped a
    // field would otherwise go unnoticed.
    type.bSTD_SmartMode = false;
    type.fTXT_ScaleRel = 0.9f;
    type.iTXT_TextureQuality = 2;
    type.Reset();
    EXPECT_EQ(type.iTXT_TextureIdx, 805);
    EXPECT_EQ(type.strCOM_ImagePath, "/pictures/sky.jpg");
    EXPECT_TRUE(type.bSTD_SmartMode);
    EXPECT_FLOAT_EQ(type.fTXT_ScaleRel, 0.0f);
    EXPECT_EQ(type.iTXT_TextureQuality, 0);

    CSePa_MaskBuffer mask;
    // Kind and index select the settings group, so a Reset that cleared them would cut the buffer
    // off from its stored values.
    mask.GetParam()->m_iKind = 14;
    mask.GetParam()->m_iIndex = 2;
    mask.GetParam()->bActive = true;
    mask.GetParam()->iLayerFX = 7;
    mask.GetParam()->Reset();
    EXPECT_FALSE(mask.GetParam()->bActive);
    EXPECT_EQ(mask.GetParam()->iLayerFX, 0);
    EXPECT_EQ(mask.GetParam()->m_iKind, 14);
    EXPECT_EQ(mask.GetParam()->m_iIndex, 2);
}

// Version 1 kept active, intensity and layer effect of Standard, Composite and Texture masks in the slot's
// type group; the occupied flag always lived in the mask group.
TEST(SePaBuffers, VersionOneMaskParametersComeFromTheTypeGroup)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("painter.ini");
    {
        // QSettings writes pending changes when it is destroyed, which happens at the end of this
        // inner block, before the cases read the file.
        QSettings s(ini, QSettings::IniFormat);
        // The mask groups get false, 0.25 and 1, the Standard type group true, 0.75 and 9, so each
        // loaded value shows which group it came from.
        for (const char* group : {"Mask_Standard_03", "Mask_Colorfilter_03"}) {
            s.beginGroup(group);
            s.setValue("bOccupied", true);
            s.setValue("bActive", false);
            // Stored as text here and as a float variant in the type group below; both forms must
            // load as a number.
            s.setValue("fIntensityRel", "0.25");
            s.setValue("iLayerFX", 1);
            s.endGroup();
        }
        s.beginGroup("Type_Standard_03");
        s.setValue("bActive", true);
        s.setValue("fIntensityRel", QVariant::fromValue(0.75f));
        s.setValue("iLayerFX", 9);
        s.endGroup();
        // A decoy: Colorfilter masks keep to their mask group even in version 1. If this group
        // were read, the last case would get true and 9 instead of false and 1.
        s.beginGroup("Type_Colorfilter_03");
        s.setValue("bActive", true);
        s.setValue("iLayerFX", 9);
        s.endGroup();
    }
    struct {
        const char* what;
        int kind;
        int major;
        bool active;
        float intensity;
        int layer;
    } cases[] = {
        {"Standard, version 1", 13, 1, true, 0.75f, 9},
        {"Standard, version 2", 13, 2, false, 0.25f, 1},
        {"Colorfilter, version 1", 17, 1, false, 0.25f, 1},
    };
    for (const auto& c : cases) {
        QSettings s(ini, QSettings::IniFormat);
        CSePa_MaskBuffer mask;
        mask.GetParam()->m_iKind = c.kind;
        // With index 3, kind 13 leads to Mask_Standard_03 and kind 17 to Mask_Colorfilter_03.
        mask.GetParam()->m_iIndex = 3;
        const int version[2] = {c.major, 1};
        ASSERT_TRUE(mask.GetParam()->BeginGroup(&s));
        const QString group = s.group();
        mask.GetParam()->LoadData(&s, version);
        EXPECT_EQ(s.group(), group) << c.what;  // the caller closes the group it opened
        s.endGroup();
        EXPECT_TRUE(mask.GetParam()->bOccupied) << c.what;
        EXPECT_EQ(mask.GetParam()->bActive, c.active) << c.what;
        EXPECT_FLOAT_EQ(mask.GetParam()->fIntensityRel, c.intensity) << c.what;
        EXPECT_EQ(mask.GetParam()->iLayerFX, c.layer) << c.what;
    }
}
