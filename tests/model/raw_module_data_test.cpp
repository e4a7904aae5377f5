// The RAW adjust parameter set: key names, comparison, store and load of profile files under the
// content registry's active values, damaged files, and the registry itself.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <string>

#include "model/raw_module_content.h"
#include "model/raw_module_data.h"

namespace {

using R = SRawModuleData;

// The tests drive the parameter record through ini files in a temporary folder of each test's own.
// The registry is one instance shared by the whole process, and its active lists decide which
// values Store writes and Load looks for. So the fixture fills it before each test and empties it
// afterwards, and tests that need other lists change them midway. A typical test sets fields or
// writes raw text, reads the file into a new record with a fallback, and compares the values with
// what the file or the fallback held.
class RawModuleRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registry().ClearAll();
        // Store skips an id that is not active, so each one is entered here; otherwise the round
        // trip would lose it.
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) Registry().AddActiveFloatValue(id);
        Registry().AddActiveBoolValue(R::eDISTORTION_AUTOFIT);
        Registry().AddActiveBoolValue(R::ePANORAMA_MODE);
    }
    void TearDown() override { Registry().ClearAll(); }
    static CRawModuleContentManagement& Registry() { return CRawModuleContentManagement::Instance(); }

    QString Path(const char* name) const { return m_Dir.filePath(QLatin1String(name)); }
    // An ini file with the text as it stands.
    QString WriteText(const char* name, const QByteArray& text) const
    {
        // The file object closes when the function returns, so the text is on disk before a caller
        // opens the path with QSettings.
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    // Loads into a new record, so nothing in the result can be left over from an earlier load.
    static R Loaded(const QString& path, const R& fallback)
    {
        QSettings ini(path, QSettings::IniFormat);
        R data;
        data.Load(ini, fallback);
        return data;
    }
    // A fallback whose every value is 0.25 and whose switches are on.
    static R Fallback()
    {
        R data;
        // A new record holds 0, so 0.25 in a loaded record shows that the fallback was used and
        // not merely an untouched field.
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) data.SetValue(id, 0.25f);
        data.SetSwitch(R::eDISTORTION_AUTOFIT, true);
        data.SetSwitch(R::ePANORAMA_MODE, true);
        return data;
    }

    QTemporaryDir m_Dir;
};

TEST_F(RawModuleRecord, KeyNamesAndAddresses)
{
    EXPECT_EQ(R::GetFloatName(R::eWHITEBALANCE_TEMPERATURE), "eWHITEBALANCE_TEMPERATURE");
    EXPECT_EQ(R::GetFloatName(R::eCOLOR_RYBHUE), "eCOLOR_RYBHUE");
    EXPECT_EQ(R::GetFloatName(R::eAI_LANDSCAPE_WINTER), "eAI_LANDSCAPE_WINTER");
    // 60 lies inside the range but has no name of its own, 123 is one past the last id and -1 is
    // before the first. All three give the same placeholder.
    for (int id : {60, 123, -1}) EXPECT_EQ(R::GetFloatName(id), "___UNKNOWN___") << id;
    EXPECT_EQ(R::GetBoolName(0), "eDISTORTION_AUTOFIT");
    EXPECT_EQ(R::GetBoolName(1), "ePANORAMA_MODE");
    EXPECT_EQ(R::GetBoolName(2), "___UNKNOWN___");
    EXPECT_EQ(R::GetBoolName(-1), "___UNKNOWN___");
    R data;
    EXPECT_EQ(data.GetFloatPtr(-1), nullptr);
    EXPECT_EQ(data.GetFloatPtr(123), nullptr);
    EXPECT_EQ(data.GetBoolPtr(2), nullptr);
    // The pointer for this id is null, yet reading by id gives 0 and does not fail.
    EXPECT_EQ(data.GetValue(-1), 0.0f);
    data.SetValue(-1, 0.7f);  // skipped, no fault
    // No two identifiers share a key, the hue angle's "___UNKNOWN___" included.
    QSet<QString> names;
    // The names are the ini keys. A second nameless id would leave the set one short, and in a
    // file the two values would overwrite each other.
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) names.insert(R::GetFloatName(id));
    EXPECT_EQ(names.size(), R::eVALUE_FLOAT_COUNT);
}

TEST_F(RawModuleRecord, ResetGivesVersionOneAndEmptyHeader)
{
    R data;
    // Each field gets something other than its reset value, so one that Reset forgets would show
    // below.
    data.strName = "Nikon";
    data.strHash = "abc";
    data.iProfileType = 1;
    data.iVersionMajor = 7;
    data.iType = 3;
    data.fSoften = 0.9f;
    data.SetValue(R::eEXPOSE_EV, 0.8f);
    data.SetSwitch(R::ePANORAMA_MODE, true);
    data.Reset();
    // A reset record has version 1, whereas loading a file without a header gives version 0.
    EXPECT_EQ(data.iVersionMajor, 1);
    EXPECT_EQ(data.iVersionMinor, 0);
    EXPECT_EQ(data.iProfileType, 0);
    EXPECT_TRUE(data.strName.isEmpty());
    EXPECT_TRUE(data.strHash.isEmpty());
    EXPECT_EQ(data.iType, 0);
    EXPECT_EQ(data.bShow, 0);
    // The reset value here is 0.05, not zero as for the adjust values.
    EXPECT_FLOAT_EQ(data.fSoften, 0.05f);
    EXPECT_EQ(data.GetValue(R::eEXPOSE_EV), 0.0f);
    EXPECT_FALSE(data.GetSwitch(R::ePANORAMA_MODE));
}

TEST_F(RawModuleRecord, ComparisonIgnoresHeaderAndProtectAndUsesTheFloatTolerance)
{
    R a, b;
    b.strName = "other";
    b.strHash = "0123";
    b.iProfileType = 1;
    b.iVersionMajor = 4;
    b.iVersionMinor = 2;
    b.iType = 2;
    b.bShow = 1;
    b.fSoften = 0.5f;
    EXPECT_TRUE(a.IsEqual(b));

    // 0.5 and 0.5000009 lie about 9e-7 apart and count as equal, while 0.500002 is 2e-6 away and
    // does not. Out-of-range numbers are clamped first: 1.7 becomes 1.0 and -0.2 becomes 0.0, so
    // both of those pairs match.
    const struct {
        float first, second;
        bool equal;
    } cases[] = {{0.5f, 0.5000009f, true}, {0.5f, 0.500002f, false}, {1.0f, 1.7f, true}, {0.0f, -0.2f, true}};
    for (const auto& c : cases) {
        R x, y;
        *x.GetFloatPtr(R::eAI_DEHAZE) = c.first;  // raw fields: the comparison clamps
        *y.GetFloatPtr(R::eAI_DEHAZE) = c.second;
        EXPECT_EQ(x.IsEqual(y), c.equal) << c.first << " " << c.second;
    }
    R on;
    on.SetSwitch(R::eDISTORTION_AUTOFIT, true);
    // One differing switch is enough to make two records unequal, even when all float values
    // agree.
    EXPECT_FALSE(a.IsEqual(on));
    *on.GetBoolPtr(R::eDISTORTION_AUTOFIT) = 5;  // any non-zero flag is on
    R one;
    one.SetSwitch(R::eDISTORTION_AUTOFIT, true);
    EXPECT_TRUE(on.IsEqual(one));
}

TEST_F(RawModuleRecord, CopyValuesKeepsTheHeader)
{
    R source;
    source.iType = 2;
    source.SetValue(R::eFX_AURA, 0.75f);
    source.SetSwitch(R::ePANORAMA_MODE, true);
    source.strName = "source";
    R target;
    target.strName = "target";
    target.iVersionMinor = 3;
    target.CopyValuesFrom(source);
    // iType travels with the values although IsEqual ignores it; the name and the version stay
    // with the target.
    EXPECT_EQ(target.iType, 2);
    EXPECT_FLOAT_EQ(target.GetValue(R::eFX_AURA), 0.75f);
    EXPECT_TRUE(target.GetSwitch(R::ePANORAMA_MODE));
    EXPECT_EQ(target.strName, "target");
    EXPECT_EQ(target.iVersionMinor, 3);
}

TEST_F(RawModuleRecord, StoreAndLoadRoundTripIncludingTheUnnamedHueAngle)
{
    // Every value, switch and header field of its own, so a field read from another's key shows.
    R data;
    // With 123 ids the values run from 1/124 to 123/124: all distinct, none at 0 or 1 where a
    // default or a clamp could hide an error. Neighbours are about 0.008 apart, far more than the
    // comparison tolerance.
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) data.SetValue(id, float(id + 1) / float(R::eVALUE_FLOAT_COUNT + 1));
    // 0.625 is 77.5/124, halfway between two steps of the series above, so no other id holds it.
    data.SetValue(R::eCOLOR_HUE, 0.625f);
    // Only one of the two switches is on, so swapped keys would be noticed.
    data.SetSwitch(R::eDISTORTION_AUTOFIT, true);
    // The ini format splits unquoted text at a comma into a list, so the name also checks that a
    // comma survives.
    data.strName = "Nikon D850, ISO 64";
    data.strHash = "0123456789abcdef0123456789abcdef";
    data.iProfileType = 1;
    data.iVersionMajor = 2;
    data.iVersionMinor = 4;
    data.iType = 3;  // protect settings are never stored
    {
        // The inner block ends the QSettings object, whose destructor writes pending changes to
        // disk before the file is loaded.
        QSettings ini(Path("a.prf"), QSettings::IniFormat);
        data.Store(ini);
        EXPECT_EQ(ini.value("Param/eAI_DEHAZE").typeId(), QMetaType::Float);
        EXPECT_TRUE(ini.contains("Param/___UNKNOWN___"));
        // This header key exists although the record's own iType field is not saved: it comes back
        // as 0 below, not 3.
        EXPECT_TRUE(ini.contains("Header/iType"));
        // The hue angle is saved under the placeholder key only. Giving it a proper name would
        // stop existing files from delivering it.
        EXPECT_FALSE(ini.contains("Param/eCOLOR_HUE"));
    }
    // The fallback is all zeros, so a value missing from the file would come back as 0 and break
    // the comparison.
    const R back = Loaded(Path("a.prf"), R());
    EXPECT_TRUE(back.IsEqual(data));
    EXPECT_FLOAT_EQ(back.GetValue(R::eCOLOR_HUE), 0.625f);
    EXPECT_EQ(back.strName, data.strName);
    EXPECT_EQ(back.strHash, data.strHash);
    EXPECT_EQ(back.iProfileType, 1);
    EXPECT_EQ(back.iVersionMinor, 4);
    EXPECT_EQ(back.iType, 0);
    EXPECT_FLOAT_EQ(back.fSoften, 0.05f);
}

TEST_F(RawModuleRecord, InactiveValueIsSkippedAndLaterLoadsTheFallback)
{
    Registry().ClearActive();
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id)
        if (id != R::eDENOISE_BANDING) Registry().AddActiveFloatValue(id);
    R data;
    data.SetValue(R::eDENOISE_BANDING, 0.9f);
    ::testing::internal::CaptureStdout();
    {
        QSettings ini(Path("b.prf"), QSettings::IniFormat);
        data.Store(ini);
        EXPECT_FALSE(ini.contains("Param/eDENOISE_BANDING"));
    }
    // Fetching the text also ends the capture. Googletest allows one capture at a time, so each
    // start needs its fetch.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("SRawModuleData::Store() -> File: "), std::string::npos);
    // The line breaks at both ends pin the complete line, indent included.
    EXPECT_NE(out.find("\n  SRawModuleData::WriteToSettings() -> Skipping unused value 'eDENOISE_BANDING'.\n"),
              std::string::npos);
    // Both switches are inactive too: skipped alike.
    EXPECT_NE(out.find("Skipping unused value 'ePANORAMA_MODE'."), std::string::npos);

    // The id becomes active again only after the save. Load now looks for the key, finds none and
    // takes 0.25; the 0.9 never reached the file.
    Registry().AddActiveFloatValue(R::eDENOISE_BANDING);
    Registry().AddActiveBoolValue(R::ePANORAMA_MODE);
    const R back = Loaded(Path("b.prf"), Fallback());
    EXPECT_FLOAT_EQ(back.GetValue(R::eDENOISE_BANDING), 0.25f);
    EXPECT_TRUE(back.GetSwitch(R::ePANORAMA_MODE));
    // A stored zero is a value like any other and wins over the fallback's 0.25.
    EXPECT_FLOAT_EQ(back.GetValue(R::eDENOISE_SMOOTH), 0.0f);  // from the file

    // An inactive value is not looked for: the fallback's even when the file has it.
    Registry().ClearActive();
    const R inactive = Loaded(WriteText("c.prf", "[Param]\neEXPOSE_EV=0.9\n"), Fallback());
    EXPECT_FLOAT_EQ(inactive.GetValue(R::eEXPOSE_EV), 0.25f);
}

TEST_F(RawModuleRecord, EmptyFileGivesVersionZeroAndTheFallback)
{
    const R fallback = Fallback();
    const R data = Loaded(WriteText("empty.prf", ""), fallback);
    EXPECT_EQ(data.iVersionMajor, 0);
    EXPECT_EQ(data.iVersionMinor, 0);
    EXPECT_EQ(data.iProfileType, 0);
    EXPECT_TRUE(data.strName.isEmpty());
    EXPECT_TRUE(data.strHash.isEmpty());
    // Both switches are on in the fallback, so equality covers them as well as the floats.
    EXPECT_TRUE(data.IsEqual(fallback));
}

// Damaged or hostile profile files: every value ends finite in 0..1, from the file or the fallback.
TEST_F(RawModuleRecord, DamagedProfilesLoadFiniteValues)
{
    const QByteArray big(1 << 20, 'x');
    QByteArray garbage;
    // 7919 is odd, so 256 steps in a row give each byte value once. The 4096 bytes thus hold every
    // value 16 times, zero bytes and line breaks included, and are the same on every run.
    for (int i = 0; i < 4096; ++i) garbage.append(char((i * 7919) & 0xFF));
    // A finite number outside the range is clamped, so 1.7 gives 1.0 and -0.2 gives 0.0. Whatever
    // is not one finite number takes the fallback's 0.25: 1e999 overflows, and "0.5, 0.6" reads as
    // a list of two.
    const struct {
        const char* name;
        QByteArray text;
        float expected;  // eEXPOSE_EV after the load
    } cases[] = {
        {"above one", "[Param]\neEXPOSE_EV=1.7\n", 1.0f},
        {"below zero", "[Param]\neEXPOSE_EV=-0.2\n", 0.0f},
        {"nan", "[Param]\neEXPOSE_EV=nan\n", 0.25f},
        {"infinity", "[Param]\neEXPOSE_EV=inf\n", 0.25f},
        {"minus infinity", "[Param]\neEXPOSE_EV=-inf\n", 0.25f},
        {"overflow", "[Param]\neEXPOSE_EV=1e999\n", 0.25f},
        {"text", "[Param]\neEXPOSE_EV=hello\n", 0.25f},
        {"empty value", "[Param]\neEXPOSE_EV=\n", 0.25f},
        {"list", "[Param]\neEXPOSE_EV=0.5, 0.6\n", 0.25f},
        {"variant of another type", "[Param]\neEXPOSE_EV=@Rect(1 2 3 4)\n", 0.25f},
        {"decimal text", "[Param]\neEXPOSE_EV=0.75\n", 0.75f},
        {"no header", "[Param]\neEXPOSE_EV=0.5\n", 0.5f},
        {"empty name", "[Header]\nstrName=\n[Param]\neEXPOSE_EV=0.5\n", 0.5f},
        {"huge name", "[Header]\nstrName=" + big + "\niVersionMajor=x\n", 0.25f},
        {"binary", garbage, 0.25f},
    };
    const R fallback = Fallback();
    int n = 0;
    for (const auto& c : cases) {
        const QString path = WriteText(qPrintable(QString("d%1.prf").arg(n++)), c.text);
        const R data = Loaded(path, fallback);
        EXPECT_FLOAT_EQ(data.GetValue(R::eEXPOSE_EV), c.expected) << c.name;
        for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) {
            // Reads the field itself, so the check sees what Load stored.
            const float v = *data.GetFloatPtr(id);
            ASSERT_TRUE(std::isfinite(v) && v >= 0.0f && v <= 1.0f) << c.name << " id " << id;
        }
        // The name of 1048576 characters must not come through at full length.
        EXPECT_LE(data.strName.size(), R::kMaxHeaderText) << c.name;
        EXPECT_EQ(data.iType, 0) << c.name;
    }
}

TEST_F(RawModuleRecord, SwitchesReadFromBoolsTextAndNumbers)
{
    // "nan" and "maybe" decide nothing and take the fallback's on, while "false" and "0" must
    // override it.
    const struct {
        const char* value;
        bool expected;  // fallback is on
    } cases[] = {{"true", true}, {"false", false}, {"0", false}, {"1", true}, {"nan", true}, {"maybe", true}};
    // One file per case: "0" and "1" rewritten in place within one time-stamp tick keep the file's size and
    // time, and the settings cache would hand back the earlier parse.
    int n = 0;
    for (const auto& c : cases) {
        const QString name = QString("s%1.prf").arg(n++);
        const R data = Loaded(WriteText(qPrintable(name), QByteArray("[Param]\nePANORAMA_MODE=") + c.value + "\n"),
                              Fallback());
        EXPECT_EQ(data.GetSwitch(R::ePANORAMA_MODE), c.expected) << c.value;
        // A loaded flag is exactly 1 or 0, although the comparison accepts any non-zero number as
        // on.
        EXPECT_EQ(*data.GetBoolPtr(R::ePANORAMA_MODE), c.expected ? 1 : 0) << c.value;
    }
}

TEST_F(RawModuleRecord, RegistryKeepsInsertionOrderDistinctMembersAndReportsEightLines)
{
    auto& reg = Registry();
    // The fixture has already entered its active values, which would otherwise count in the log
    // below.
    reg.ClearAll();
    for (int item : {5, 0, 5, 127, 0}) reg.AddAvailableItem(item);
    // The repeated 5 and 0 are dropped, and the rest stay in the order of their first entry, not
    // sorted.
    EXPECT_EQ(reg.AvailableItems(), (QList<int>{5, 0, 127}));
    reg.AddActiveItem(127);
    reg.AddAvailableFloatValue(3);
    reg.AddActiveFloatValue(3);
    reg.AddActiveFloatValue(3);
    reg.AddAvailableBoolValue(1);
    reg.AddAvailableGroup(11);
    reg.AddAvailableGroup(2);
    reg.AddActiveGroup(2);
    EXPECT_EQ(reg.AvailableGroups(), (QList<int>{11, 2}));
    EXPECT_TRUE(reg.IsActiveFloatValue(3));
    EXPECT_FALSE(reg.IsActiveBoolValue(1));
    ::testing::internal::CaptureStdout();
    reg.Log();
    // An available list is counted against its full range, an active list against the available
    // one: three items entered out of 128, then one active out of those three. The float value
    // entered twice counts once.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "CRawModuleContentManagement() -> Available items: 3/128\n"
              "CRawModuleContentManagement() -> Active items: 1/3\n"
              "CRawModuleContentManagement() -> Available float-values: 1/123\n"
              "CRawModuleContentManagement() -> Active float-values: 1/1\n"
              "CRawModuleContentManagement() -> Available bool-values: 1/2\n"
              "CRawModuleContentManagement() -> Active bool-values: 0/1\n"
              "CRawModuleContentManagement() -> Available groups: 2/12\n"
              "CRawModuleContentManagement() -> Active groups: 1/2\n");
    // Only the active lists are emptied; the three available items remain.
    reg.ClearActive();
    EXPECT_TRUE(reg.ActiveItems().isEmpty());
    EXPECT_TRUE(reg.ActiveGroups().isEmpty());
    EXPECT_EQ(reg.AvailableItems().size(), 3);
}

}  // namespace
