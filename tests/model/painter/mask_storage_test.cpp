// Storing the masks with a project: what a save writes (records of every enabled slot, files only for
// occupied masks, nothing for masks never created), the round trip, data of the first storage
// generation, and stored data that cannot be right.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>

#include "gui/base/exceptions.h"
#include "model/loading/image_files.h"
#include "model/painter/mask_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

CSePa_MaskDescription Composite(int slot) { return CSePa_MaskDescription(1, 100 + slot); }

class SePaMaskStorage : public ::testing::Test {
protected:
    QString Ini() const { return dir.filePath("SelectivePainter.ini"); }

    // Masks of 33 x 21: slot 2 painted with distinct values, active, intensity 0.25, blend mode 7 and a
    // composite picture's settings; slot 4 active but never painted.
    void SaveTwoMasks()
    {
        CSePa_MaskContainer masks;
        masks.tCreateMasks(QSize(33, 21));
        CSePa_MaskBuffer& painted = *masks.GetMaskBuffer(Composite(2));
        FillDistinct(painted, 7, 3);
        SSePa_MaskBufferParam& param = *painted.GetParam();
        param.bOccupied = param.bActive = true;
        param.fIntensityRel = 0.25f;
        param.iLayerFX = 7;
        SSePa_TypeParam& type = *masks.GetMaskParam(Composite(2));
        type.strCOM_ImagePath = "/pictures/sky.png";
        type.iCOM_OriginalWidth = 4000;
        type.bCOM_Tiling = true;
        type.fCOM_ZoomRel = 1.0f;
        masks.GetMaskBuffer(Composite(4))->GetParam()->bActive = true;
        QSettings s(Ini(), QSettings::IniFormat);
        masks.tSave(&s, dir.path());
    }

    QTemporaryDir dir;
    SideFileSetup files{1, true, 3};
};

}  // namespace

TEST_F(SePaMaskStorage, SaveWritesEveryEnabledSlotAndFilesOnlyForPaintedMasks)
{
    StdoutCapture log;
    SaveTwoMasks();
    const std::string text = log.Text();
    EXPECT_NE(text.find("CSePa_MaskContainer::tSave() -> Composit Mask 4 isn't occupied -> Skipping save of buffer data."),
              std::string::npos) << text;
    EXPECT_NE(text.find("CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter."),
              std::string::npos) << text;

    QSettings s(Ini(), QSettings::IniFormat);
    EXPECT_EQ(s.value("MaskResolution").toSize(), QSize(33, 21));
    const QStringList groups = s.childGroups();
    for (int slot = 0; slot < 12; ++slot) {
        const QString nn = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(groups.contains("Type_Composite_" + nn)) << slot;
        EXPECT_TRUE(groups.contains("Mask_Composite_" + nn)) << slot;
        EXPECT_EQ(QFile::exists(dir.filePath("CompositeMask" + nn + ".dat")), slot == 2) << slot;
    }
    // Slots of disabled sub-types and the disabled 3D type leave no trace.
    for (const char* absent : {"Type_3D", "Mask_3D_00", "Type_Standard_00", "Mask_Texture_00", "Mask_Colorize_00"})
        EXPECT_FALSE(groups.contains(absent)) << absent;
    EXPECT_FALSE(QFile::exists(dir.filePath("3DMask00.dat")));
    EXPECT_TRUE(s.value("Mask_Composite_04/bActive").toBool());
    EXPECT_FALSE(s.value("Mask_Composite_04/bOccupied").toBool());
}

TEST_F(SePaMaskStorage, RoundTripRestoresSamplesAndRecords)
{
    SaveTwoMasks();
    CSePa_MaskBuffer reference;
    reference.Create(QSize(33, 21), Helper::eCP_NO_CLEAR);
    FillDistinct(reference, 7, 3);

    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(8, 8));
    FillDistinct(*masks.GetMaskBuffer(Composite(5)));
    masks.GetMaskBuffer(Composite(5))->GetParam()->bOccupied = true;
    QSettings s(Ini(), QSettings::IniFormat);
    const int version[2] = {2, 1};
    masks.tLoad(&s, dir.path(), version);

    ASSERT_TRUE(masks.IsCreated());
    EXPECT_EQ(masks.GetSize(), QSize(33, 21));
    CSePa_MaskBuffer& painted = *masks.GetMaskBuffer(Composite(2));
    ASSERT_TRUE(painted.HasData());
    EXPECT_EQ(std::memcmp(painted.GetData(), reference.GetData(), size_t(reference.ByteCount())), 0);
    const SSePa_MaskBufferParam& param = *painted.GetParam();
    EXPECT_TRUE(param.bOccupied && param.bActive);
    EXPECT_FLOAT_EQ(param.fIntensityRel, 0.25f);
    EXPECT_EQ(param.iLayerFX, 7);
    const SSePa_TypeParam& type = *masks.GetMaskParam(Composite(2));
    EXPECT_EQ(type.strCOM_ImagePath, "/pictures/sky.png");
    EXPECT_EQ(type.iCOM_OriginalWidth, 4000);
    EXPECT_TRUE(type.bCOM_Tiling);
    EXPECT_FLOAT_EQ(type.fCOM_ZoomRel, 1.0f);
    EXPECT_FLOAT_EQ(type.fCOM_TemperaturRel, 0.35f);
    // The load starts from nothing: what the container held before is gone.
    EXPECT_FALSE(masks.GetMaskBuffer(Composite(5))->GetParam()->bOccupied);
    EXPECT_EQ(At(*masks.GetMaskBuffer(Composite(5)), 1, 0), 0);
    EXPECT_TRUE(masks.GetMaskBuffer(Composite(4))->GetParam()->bActive);
    EXPECT_FALSE(masks.GetMaskBuffer(Composite(4))->GetParam()->bOccupied);
}

// Every field of every record of the Standard, Composite and Texture slots with a value of its own: after
// the save and the load each record holds, field by field, what was stored.
TEST_F(SePaMaskStorage, EveryRecordFieldOfEverySlotComesBackAsStored)
{
    // Standard and Texture slots offered besides the Composite ones while the test runs.
    struct SOffered {
        CSePa_MaskDescription::IdLists program = CSePa_MaskDescription::sSetIdListsForTests({});
        SOffered()
        {
            CSePa_MaskDescription::IdLists lists = program;
            for (int i = 0; i < 15; ++i) lists[0].push_back(i);
            for (int i = 0; i < 16; ++i) lists[2].push_back(200 + i);
            CSePa_MaskDescription::sSetIdListsForTests(lists);
        }
        ~SOffered() { CSePa_MaskDescription::sSetIdListsForTests(program); }
    } offered;
    struct SSlot {
        CSePa_MaskDescription mask;
        int kind;  // its type record's kind
    };
    std::vector<SSlot> all;
    for (int type : {0, 1, 2})
        for (int i = 0; i < int(CSePa_MaskDescription::sGetCount(type)); ++i)
            all.push_back({CSePa_MaskDescription(type, CSePa_MaskDescription::sGetSubType(type, i)), type + 1});
    std::vector<SSePa_TypeParam> types;
    std::vector<SSePa_MaskBufferParam> records;
    {
        CSePa_MaskContainer masks;
        masks.tCreateMasks(QSize(19, 7));
        for (size_t n = 0; n < all.size(); ++n) {
            ASSERT_NE(masks.GetMaskParam(all[n].mask), nullptr) << n;
            FillRecord(*masks.GetMaskParam(all[n].mask), TypeRecordFields(), int(n), all[n].kind);
            FillRecord(*masks.GetMaskBufferParam(all[n].mask), MaskRecordFields(), int(n));
            types.push_back(*masks.GetMaskParam(all[n].mask));
            records.push_back(*masks.GetMaskBufferParam(all[n].mask));
        }
        QSettings s(Ini(), QSettings::IniFormat);
        masks.tSave(&s, dir.path());
    }
    CSePa_MaskContainer masks;
    QSettings s(Ini(), QSettings::IniFormat);
    const int version[2] = {2, 1};
    masks.tLoad(&s, dir.path(), version);
    ASSERT_TRUE(masks.IsCreated());
    for (size_t n = 0; n < all.size(); ++n) {
        const std::string what = CSePa_MaskDescription::sTypeName(all[n].mask.m_iType).toStdString() + " slot " +
                                 std::to_string(all[n].mask.Index());
        ExpectSameRecord(types[n], *masks.GetMaskParam(all[n].mask), TypeRecordFields(), what, all[n].kind);
        ExpectSameRecord(records[n], *masks.GetMaskBufferParam(all[n].mask), MaskRecordFields(), what);
    }
}

TEST_F(SePaMaskStorage, MasksNeverCreatedWriteNothingAndLoadNothing)
{
    {
        CSePa_MaskContainer never;
        QSettings s(Ini(), QSettings::IniFormat);
        never.tSave(&s, dir.path());
        s.sync();
        EXPECT_TRUE(s.allKeys().isEmpty());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(8, 8));
    StdoutCapture log;
    QSettings s(Ini(), QSettings::IniFormat);
    masks.tLoad(&s, dir.path(), nullptr);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CSePa_MaskContainer::tLoad() -> There is nothing to load..."), std::string::npos) << text;
    EXPECT_FALSE(masks.IsCreated());
}

// The first storage generation kept active, intensity and layer effect in the slot's type group.
TEST_F(SePaMaskStorage, FirstGenerationDataReadsTheMaskStateFromTheTypeGroup)
{
    {
        QSettings s(Ini(), QSettings::IniFormat);
        s.setValue("MaskResolution", QSize(9, 4));
        s.setValue("Type_Composite_03/bActive", true);
        s.setValue("Type_Composite_03/fIntensityRel", 0.5);
        s.setValue("Type_Composite_03/iLayerFX", 12);
        s.setValue("Mask_Composite_03/bActive", false);
    }
    QSettings s(Ini(), QSettings::IniFormat);
    for (int major : {1, 2}) {
        CSePa_MaskContainer masks;
        const int version[2] = {major, 0};
        masks.tLoad(&s, dir.path(), version);
        const SSePa_MaskBufferParam& param = *masks.GetMaskBuffer(Composite(3))->GetParam();
        EXPECT_EQ(param.bActive, major == 1) << major;
        EXPECT_FLOAT_EQ(param.fIntensityRel, major == 1 ? 0.5f : 1.0f) << major;
        EXPECT_EQ(param.iLayerFX, major == 1 ? 12 : 0) << major;
    }
}

// Projects come from other people: sizes no loader of this program produces, missing or damaged buffer
// files and values no control can hold are refused or held to what the engine can draw.
TEST_F(SePaMaskStorage, HostileStoredDataIsRefusedOrHeldToItsRange)
{
    SaveTwoMasks();
    const QString file = dir.filePath("CompositeMask02.dat");
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    struct Case {
        const char* what;
        QVariant resolution;  // invalid: keep the saved one
        QByteArray maskFile;  // null: keep it; empty: remove it
        bool throwsMetric;  // else an unreadable file
    };
    const QSize huge(int(kMaxImagePixels / 1000) + 1, 1000);
    const Case cases[] = {
        {"resolution 0", QSize(0, 21), QByteArray(), true},
        {"negative resolution", QSize(33, -1), QByteArray(), true},
        {"beyond the pixel cap", huge, QByteArray(), true},
        {"no size at all", QStringLiteral("plenty"), QByteArray(), true},
        {"missing buffer file", QVariant(), QByteArray(""), false},
        {"truncated buffer file", QVariant(), bytes.left(bytes.size() / 2), false},
    };
    for (const Case& c : cases) {
        {
            QSettings s(Ini(), QSettings::IniFormat);
            s.setValue("MaskResolution", c.resolution.isValid() ? c.resolution : QVariant(QSize(33, 21)));
        }
        QFile::remove(file);
        if (c.maskFile.isNull() || !c.maskFile.isEmpty()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.maskFile.isNull() ? bytes : c.maskFile);
        }
        CSePa_MaskContainer masks;
        QSettings s(Ini(), QSettings::IniFormat);
        if (c.throwsMetric) {
            EXPECT_THROW(masks.tLoad(&s, dir.path(), nullptr), Helper::CExceptionInvalidImageMetric) << c.what;
        } else {
            EXPECT_THROW(masks.tLoad(&s, dir.path(), nullptr), Helper::CExceptionIOFailure) << c.what;
        }
    }

    // Values no control can hold: non-numbers keep the default, others are held to 0..1; a number that
    // names no blend mode draws the plain mix.
    {
        QSettings s(Ini(), QSettings::IniFormat);
        s.setValue("MaskResolution", QSize(33, 21));
        s.setValue("Mask_Composite_02/bOccupied", false);
        s.setValue("Mask_Composite_02/fIntensityRel", "nan");
        s.setValue("Mask_Composite_02/iLayerFX", 106);
        s.setValue("Type_Composite_02/fCOM_ZoomRel", 7.5);
        s.setValue("Type_Composite_02/fCOM_TemperaturRel", "-inf");
        s.setValue("Mask_Composite_03/iLayerFX", -3);
    }
    CSePa_MaskContainer masks;
    QSettings s(Ini(), QSettings::IniFormat);
    masks.tLoad(&s, dir.path(), nullptr);
    const SSePa_MaskBufferParam& param = *masks.GetMaskBuffer(Composite(2))->GetParam();
    EXPECT_FLOAT_EQ(param.fIntensityRel, 1.0f);
    EXPECT_EQ(param.iLayerFX, 0);
    EXPECT_EQ(masks.GetMaskBuffer(Composite(3))->GetParam()->iLayerFX, 0);
    EXPECT_FLOAT_EQ(masks.GetMaskParam(Composite(2))->fCOM_ZoomRel, 1.0f);
    EXPECT_FLOAT_EQ(masks.GetMaskParam(Composite(2))->fCOM_TemperaturRel, 0.35f);
}
