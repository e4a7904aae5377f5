// Operator stack and preset files: the layer state of a stack row, value round trips through the file,
// the header keys, user copies, the catalogue check of the reader, the group sequence rules, appending and
// the mended save over a file that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <string>

#include "model/postprocessing/postprocessing.h"
#include "tests/temp_home.h"
#include "tests/write_limit.h"

namespace {

// Tests the operator stack and its preset files by building rows in memory, saving them and
// loading the result into a fresh stack, or by writing the INI text by hand where the writer would
// not produce it. Slot and Operator build the rows, and the PresetFile fixture gives each of its
// tests a folder of its own. Messages of the reader go to standard output, which is captured
// around Load. The kernel check is state shared by all stacks; CatalogueScope sets it for one test
// and clears it again.
SPPParameter Slot(int kind, std::initializer_list<float> values)
{
    SPPParameter slot;
    slot.eType = kind;
    int k = 0;
    // Values beyond the list keep what a new slot starts with. The tests count on that being zero:
    // Slot(eGEO, {}) stands for a geometry without shapes.
    for (float v : values) slot.pfValues[k++] = v;
    return slot;
}

// Takes the slots by value and moves them into the row. The id is derived from the kernel name
// here, as the reader is expected to do, so both can be compared.
SPPOperator Operator(const QString& kernel, std::vector<SPPParameter> slotList)
{
    SPPOperator op;
    op.Kernel = kernel;
    op.id = OperatorId(kernel);
    op.bActive = true;
    op.Parameters = std::move(slotList);
    return op;
}

// An unreadable file gives the same empty result as an empty one, so a test that compares contents
// must first make sure that the old bytes are not empty.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue of a fixture post-processing dock: two kernels, matched without regard to letter case.
bool FixtureCatalogue(QString& kernel)
{
    for (const char* known : {"MP_calcPixelSepia", "MP_calcPixelBasicTools"}) {
        if (kernel.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) {
            // The name is handed back in the catalogue's own spelling, which is how a preset with
            // other letter case ends up with the right kernel and id.
            kernel = QLatin1String(known);
            return true;
        }
    }
    return false;
}

// Clearing the check in the destructor also covers a test that returns early from a failed ASSERT.
// If it stayed set, later tests with invented kernels such as MP_calcPixelA would lose their
// operators.
struct CatalogueScope {
    CatalogueScope() { SetPresetKernelCheck(FixtureCatalogue); }
    ~CatalogueScope() { SetPresetKernelCheck(nullptr); }
};

class PresetFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Writes the stack to a file and reads it into a fresh stack.
    CPostProcessing RoundTrip(const CPostProcessing& stack)
    {
        CPostProcessing copy;
        // The cast lets callers pass a const stack to SaveAs. EXPECT does not stop the helper, so
        // after a failed save the Load below still runs and the caller's own checks report the
        // rest.
        EXPECT_TRUE(const_cast<CPostProcessing&>(stack).SaveAs(Path("trip.ini"), false));
        copy.SetFilePath(Path("trip.ini"));
        EXPECT_TRUE(copy.Load());
        return copy;
    }
};

}  // namespace

TEST(PostProcessingStack, LayerStateOfRows)
{
    CPostProcessing stack;
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {}));
    SPPParameter shapes = Slot(eGEO, {});
    // The value sits at index 40, so looking at the start of the geometry alone would miss it.
    shapes.pfValues[8 * 5] = 0.3f;  // one shape, not the first
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eCOMBO, {38, 100}), shapes}));
    SPPParameter nanShape = Slot(eGEO, {});
    // NaN differs from zero in a comparison, so a damaged shape counts as a shape: row 2 must
    // report 0x80.
    nanShape.pfValues[0] = std::numeric_limits<float>::quiet_NaN();
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eCOMBO, {0, 100}), nanShape}));
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eCOMBO, {37, 100}), Slot(eCOMBO, {39, 50}), Slot(eGEO, {})}));
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eCOMBO, {12, 100}), Slot(eGEO, {})}));
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eSLIDER, {0.5f})}));

    // The bit 0x80 says that the geometry holds a value other than zero, and the low bits follow
    // the combo slot. Row 1 has combo value 38, which gives 3, plus a shape: 0x80 + 3 = 0x83. Row
    // 4 with 12 and no shape gives 1. An index outside the list, a row without slots and a row
    // with just a slider all give 0xFFFF.
    const struct {
        int index;
        uint16_t state;
    } cases[] = {{-1, 0xFFFF}, {6, 0xFFFF}, {0, 0xFFFF}, {1, 0x83}, {2, 0x80}, {3, 4}, {4, 1}, {5, 0xFFFF}};
    for (const auto& c : cases) EXPECT_EQ(stack.GetLayerState(c.index), c.state) << "row " << c.index;
}

TEST(PostProcessingStack, FreshStackAndTitles)
{
    CPostProcessing stack;
    EXPECT_EQ(stack.TimeStamp, 0);
    EXPECT_TRUE(stack.m_Operators.isEmpty());
    for (uint32_t colour : stack.m_uiStructureColor) EXPECT_EQ(colour, 0xFFFFFFu);
    stack.SetDisplayName("Kalt");
    // Without a category the title is the bare name, with no leading space; a category is put in
    // front with one space between.
    EXPECT_EQ(stack.GetTitle(), QString("Kalt"));
    stack.SetCategory("Landschaft");
    EXPECT_EQ(stack.GetTitle(), QString("Landschaft Kalt"));
    stack.SetCategory("user");
    EXPECT_EQ(stack.GetDisplayName(), QString("Kalt"));
    // A fixed seed of 0 keeps the id the same in every run, while Qt's default hash seed can
    // change from process to process.
    EXPECT_EQ(OperatorId("MP_calcPixelSepia"), uint32_t(qHash(QString("MP_calcPixelSepia"), 0)));
}

TEST_F(PresetFile, ValuesKeepThreeDecimalsAndNegativeValuesSurvive)
{
    CPostProcessing stack;
    SPPParameter curve = Slot(eSPLINE, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1});
    // Slots 0 to 4 each probe one case of storing thousandths: 0.5 fits exactly, 0.12345 is cut to
    // 0.123, 0.0004 falls to 0, -0.25 tests the sign and 0.0 the absent value.
    stack.m_Operators.append(Operator("MP_calcPixelBasicTools",
                                      {Slot(eSLIDER, {0.5f}), Slot(eSLIDER, {0.12345f}), Slot(eSLIDER, {0.0004f}),
                                       Slot(eSLIDER, {-0.25f}), Slot(eSLIDER, {0.0f}), curve,
                                       Slot(eCOMBO, {38, 100}), Slot(eGEO, {})}));
    const CPostProcessing copy = RoundTrip(stack);
    ASSERT_EQ(copy.m_Operators.size(), 1);
    const SPPOperator& op = copy.m_Operators[0];
    ASSERT_EQ(op.Parameters.size(), 8u);
    const float expected[] = {0.5f, 0.123f, 0.0f, -0.25f, 0.0f};
    for (int j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(op.Parameters[size_t(j)].pfValues[0], expected[j]) << "slot " << j;
    // The tolerance is slightly more than one thousandth, so a curve point may be one stored step
    // off, as when 0.7 x 1000 lands just below 700 in floating point.
    for (int k = 0; k < 12; ++k) EXPECT_NEAR(op.Parameters[5].pfValues[k], curve.pfValues[k], 0.0011f);
    EXPECT_EQ(op.Parameters[5].eType, eSPLINE);
    EXPECT_FLOAT_EQ(op.Parameters[6].pfValues[0], 38.0f);
    EXPECT_FLOAT_EQ(op.Parameters[6].pfValues[1], 100.0f);
    EXPECT_EQ(op.id, OperatorId("MP_calcPixelBasicTools"));

    // 0.0004 and 0 are stored without a value key; -0.25 as the 32 bits of -250.
    QSettings file(Path("trip.ini"), QSettings::IniFormat);
    // Slots are counted from 0 but stored values from 1, so this is the first value of the third
    // slot.
    EXPECT_FALSE(file.contains("Operator_000000/Parameter_2/pfValues/1/uiValue"));
    EXPECT_EQ(file.value("Operator_000000/Parameter_4/pfValues/size").toInt(), 0);
    // 2^32 - 250 = 4294967046. That lies beyond a signed 32-bit integer, so the raw key has to be
    // read as 64 bits.
    EXPECT_EQ(file.value("Operator_000000/Parameter_3/pfValues/1/uiValue").toLongLong(), 4294967046LL);
}

TEST_F(PresetFile, HeaderKeysAndSearchTagInOtherLetterCase)
{
    {
        // The enclosing block ends the life of this QSettings, which puts the keys on disk before
        // the stack loads them.
        QSettings file(Path("tag.ini"), QSettings::IniFormat);
        file.setValue("TimeStamp", 4000000000u);
        file.setValue("DisplayName", "Nacht");
        file.setValue("Category", "user");
        file.setValue("searchtag", "Stadt");
    }
    CPostProcessing stack;
    stack.SetFilePath(Path("tag.ini"));
    EXPECT_TRUE(stack.Load());
    EXPECT_EQ(stack.SearchTag, QString("Stadt"));
    EXPECT_EQ(stack.GetSearchTag(), QString("Stadt"));
    EXPECT_EQ(stack.m_strDisplayName, QString("Nacht"));
    // A stamp that fits 32 unsigned bits is accepted and keeps its bits in the signed member:
    // 4000000000 - 2^32 = -294967296.
    EXPECT_EQ(stack.TimeStamp, int32_t(uint32_t(4000000000u)));

    CPostProcessing missing;
    missing.SetFilePath(Path("none.ini"));
    // A file that does not exist loads successfully as an empty stack. A file that exists but is
    // empty is refused, as a later test shows.
    EXPECT_TRUE(missing.Load());
    EXPECT_TRUE(missing.m_Operators.isEmpty());
}

TEST_F(PresetFile, UserCopyOfAShippedPresetGetsUserAndTheCurrentTime)
{
    CPostProcessing stack;
    stack.SetCategory("Landschaft");
    stack.TimeStamp = 1000;
    // Taken before the save, so it is a lower bound for the stamp in the copy whatever time the
    // save needs.
    const uint32_t before = CurrentTimeUtc();
    ASSERT_TRUE(stack.SaveAs(Path("copy.ini"), true));
    QSettings copy(Path("copy.ini"), QSettings::IniFormat);
    EXPECT_EQ(copy.value("Category").toString(), QString("user"));
    EXPECT_GE(copy.value("TimeStamp").toLongLong(), qint64(before));
    EXPECT_EQ(copy.value("VersionBuild").toInt(), 4078);
    // The new category and time go into the file alone. The stack in memory keeps its own values,
    // and its path stays empty instead of moving to the copy.
    EXPECT_EQ(stack.GetCategory(), QString("Landschaft"));
    EXPECT_EQ(stack.TimeStamp, 1000);
    EXPECT_TRUE(stack.GetFilePath().isEmpty());

    // A preset that is already the user's own keeps its stamp of 1000 even when it is saved with
    // the same flag.
    stack.SetCategory("user");
    ASSERT_TRUE(stack.SaveAs(Path("own.ini"), true));
    QSettings own(Path("own.ini"), QSettings::IniFormat);
    EXPECT_EQ(own.value("TimeStamp").toLongLong(), 1000);
}

TEST_F(PresetFile, KernelMissingFromTheCatalogueIsReportedAndLeftOut)
{
    CPostProcessing stack;
    stack.m_Operators.append(Operator("mp_calcpixelsepia", {Slot(eGEO, {})}));
    stack.m_Operators.append(Operator("MP_calcPixelGone", {Slot(eGEO, {})}));
    stack.m_Operators.append(Operator("MP_calcPixelBasicTools", {Slot(eGEO, {})}));
    ASSERT_TRUE(stack.SaveAs(Path("gone.ini"), false));

    // Set after the save, so the check acts on the reading alone and the unknown kernel is certain
    // to be in the file.
    const CatalogueScope catalogue;
    CPostProcessing read;
    read.SetFilePath(Path("gone.ini"));
    ::testing::internal::CaptureStdout();
    // False here does not mean that nothing was read: the unknown operator is dropped and the
    // other two stay, in their order.
    EXPECT_FALSE(read.Load());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" - Missing Effect: MP_calcPixelGone"), std::string::npos) << out;
    ASSERT_EQ(read.m_Operators.size(), 2);
    EXPECT_EQ(read.m_Operators[0].Kernel, QString("MP_calcPixelSepia"));
    // The id must come from the corrected spelling. A hash of the lower-case name in the file
    // would be a different number.
    EXPECT_EQ(read.m_Operators[0].id, OperatorId("MP_calcPixelSepia"));
    EXPECT_EQ(read.m_Operators[1].Kernel, QString("MP_calcPixelBasicTools"));
}

TEST_F(PresetFile, GroupsOutOfSequenceEndTheListsAndAMissingGeometryIsAdded)
{
    {
        QSettings file(Path("gaps.ini"), QSettings::IniFormat);
        file.setValue("Operator_000000/Kernel", "MP_calcPixelSepia");
        file.setValue("Operator_000000/bActive", true);
        file.setValue("Operator_000000/Parameter_0/eType", 0);
        file.setValue("Operator_000000/Parameter_0/pfValues/size", 3);
        // Values are stored as thousandths, so 700 reads back as 0.7.
        file.setValue("Operator_000000/Parameter_0/pfValues/1/uiValue", 700);
        file.setValue("Operator_000000/Parameter_0/pfValues/2/uiValue", 900);  // beyond a slider's one value
        file.setValue("Operator_000000/Parameter_1/eType", 9);                   // unknown kind: dropped
        file.setValue("Operator_000000/Parameter_3/eType", 5);                   // after a gap: not read
        // Number 000001 is absent, so the operator list ends after the first group and this one is
        // not read.
        file.setValue("Operator_000002/Kernel", "MP_calcPixelBasicTools");
    }
    CPostProcessing stack;
    stack.SetFilePath(Path("gaps.ini"));
    ::testing::internal::CaptureStdout();
    // Gaps, surplus values and unknown slot kinds do not fail the load, unlike a kernel that the
    // catalogue lacks.
    EXPECT_TRUE(stack.Load());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MP_calcPixelSepia - added missing eGEO Param"), std::string::npos) << out;
    ASSERT_EQ(stack.m_Operators.size(), 1);
    const SPPOperator& op = stack.m_Operators[0];
    EXPECT_TRUE(op.bActive);
    EXPECT_FALSE(op.bCalcBW);
    // Of the three slots in the file only the slider survives; the second is the geometry that the
    // reader adds because none was read.
    ASSERT_EQ(op.Parameters.size(), 2u);
    EXPECT_FLOAT_EQ(op.Parameters[0].pfValues[0], 0.7f);
    EXPECT_EQ(op.Parameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(op.Parameters[1].eType, eGEO);
}

TEST_F(PresetFile, AppendingKeepsHeaderAndPathAndAddsTheOperatorsBehind)
{
    CPostProcessing other;
    other.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eGEO, {})}));
    other.m_Operators.append(Operator("MP_calcPixelBasicTools", {Slot(eGEO, {})}));
    other.SetDisplayName("Anderer");
    ASSERT_TRUE(other.SaveAs(Path("two.ini"), false));

    CPostProcessing stack;
    stack.SetDisplayName("Eigener");
    // This file is never written. The path is set to prove that appending from two.ini does not
    // redirect a later Save.
    stack.SetFilePath(Path("own.ini"));
    for (const char* kernel : {"MP_calcPixelA", "MP_calcPixelB", "MP_calcPixelC"})
        stack.m_Operators.append(Operator(kernel, {Slot(eGEO, {})}));
    stack.AppendFromFile(Path("two.ini"));
    QStringList kernels;
    for (const SPPOperator& op : stack.m_Operators) kernels << op.Kernel;
    // The three own operators stay in front and the two from the file follow in file order, since
    // the position in the stack is part of the preset.
    EXPECT_EQ(kernels, QStringList({"MP_calcPixelA", "MP_calcPixelB", "MP_calcPixelC", "MP_calcPixelSepia",
                                    "MP_calcPixelBasicTools"}));
    EXPECT_EQ(stack.m_strDisplayName, QString("Eigener"));
    EXPECT_EQ(stack.GetFilePath(), Path("own.ini"));
}

TEST_F(PresetFile, SavingOverAReadOnlyFileFailsAndLeavesItAsItWas)
{
    CPostProcessing stack;
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eSLIDER, {0.25f}), Slot(eGEO, {})}));
    stack.SetFilePath(Path("locked.ini"));
    ASSERT_TRUE(stack.Save(false));
    const QByteArray old = Bytes(Path("locked.ini"));
    ASSERT_FALSE(old.isEmpty());
    // On POSIX systems, replacing a file by a rename asks for write permission on the folder, not
    // on the file. A writer that works this way has to test the file itself to refuse here.
    ASSERT_TRUE(QFile::setPermissions(Path("locked.ini"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    // Value and name both change, so any write that got through would show up as different bytes.
    stack.m_Operators[0].Parameters[0].pfValues[0] = 0.75f;
    stack.SetDisplayName("Neu");
    EXPECT_FALSE(stack.Save(false));
    EXPECT_FALSE(stack.SaveAs(Path("locked.ini"), true));
    EXPECT_EQ(Bytes(Path("locked.ini")), old);
    // The save does not create missing folders; it fails.
    EXPECT_FALSE(stack.SaveAs(Path("no/such/folder/p.ini"), false));
}

// Before: a preset of 5,000 operators was read whole and stalled every thumbnail it rendered.
TEST_F(PresetFile, OperatorsBeyondTheLimitAreLeftOutAndTheFileIsRefused)
{
    CPostProcessing stack;
    // Five more than the limit. The writer itself sets no limit, so the save below succeeds and
    // the reader is the one that refuses.
    for (int i = 0; i < CPostProcessing::kMaxOperators + 5; ++i)
        stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eSLIDER, {0.25f}), Slot(eGEO, {})}));
    ASSERT_TRUE(stack.SaveAs(Path("many.ini"), false));
    CPostProcessing read;
    read.SetFilePath(Path("many.ini"));
    EXPECT_FALSE(read.Load());
    // Load reports failure but keeps the operators up to the limit, so a caller that ignores the
    // result works with a shortened stack.
    EXPECT_EQ(read.m_Operators.size(), CPostProcessing::kMaxOperators);
}

TEST_F(PresetFile, ALinkInThePresetsPlaceIsRefusedAndItsTargetKept)
{
    CPostProcessing stack;
    stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eSLIDER, {0.25f, 0.5f}), Slot(eGEO, {})}));
    ASSERT_TRUE(stack.SaveAs(Path("p.ini"), false));
    const QByteArray old = Bytes(Path("p.ini"));
    stack.SetDisplayName("Neu");
    // The target lies in a second folder, so writing through the link would change a file outside
    // the preset's own folder.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target.ini"));
    ASSERT_TRUE(QFile::copy(Path("p.ini"), target));
    ASSERT_TRUE(QFile::link(target, Path("link.ini")));
    EXPECT_FALSE(stack.SaveAs(Path("link.ini"), false));
    EXPECT_EQ(Bytes(target), old) << "the link's target is never written";
    // The link must also survive as a link: a save that replaced it with a regular file would
    // leave the target intact and still be wrong.
    EXPECT_TRUE(QFileInfo(Path("link.ini")).isSymLink());
}

// Before: on a nearly full disk the preset was cut short and the save reported success.
TEST_F(PresetFile, FullDiskFailsTheSaveAndKeepsTheOldPresetByteForByte)
{
    CPostProcessing stack;
    // Forty operators bring the file above the 8000 bytes asserted below, so a room of 4000 runs
    // out in the middle of the write.
    for (int i = 0; i < 40; ++i)
        stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eSLIDER, {0.25f, 0.5f, 0.75f}), Slot(eGEO, {})}));
    ASSERT_TRUE(stack.SaveAs(Path("p.ini"), false));
    const QByteArray old = Bytes(Path("p.ini"));
    ASSERT_GT(old.size(), 8000);
    stack.SetDisplayName("Neu");
    // No room at all, room for less than half, and room that ends just before the finish. The new
    // name makes the file longer than the old one, so old.size() - 10 is also too little.
    for (const int64_t room : {int64_t(0), int64_t(4000), int64_t(old.size() - 10)}) {
        SCOPED_TRACE(room);
        bool saved = true;
        {
            // The limit holds until the end of this block, so the reads and checks that follow run
            // without it.
            test_support::DiskRoom disk(room);
            ASSERT_TRUE(disk.IsHeld());
            saved = stack.SaveAs(Path("p.ini"), false);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Bytes(Path("p.ini")), old);
        // Counts hidden files too: the preset must be alone in the folder, with no temporary file
        // left behind by the failed save.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    // With room again the same stack saves completely, which shows that the failed attempts did
    // not harm it.
    ASSERT_TRUE(stack.SaveAs(Path("p.ini"), false));
    CPostProcessing read;
    read.SetFilePath(Path("p.ini"));
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.m_Operators.size(), 40);
    EXPECT_EQ(read.GetDisplayName(), QStringLiteral("Neu"));
}

// Before: a preset cut short read as good with the operators and values it still held.
TEST_F(PresetFile, APresetCutShortIsRefusedAndAWholeOneReads)
{
    CPostProcessing stack;
    for (int i = 0; i < 5; ++i)
        stack.m_Operators.append(Operator("MP_calcPixelSepia", {Slot(eSLIDER, {0.25f, 0.5f}), Slot(eGEO, {})}));
    ASSERT_TRUE(stack.SaveAs(Path("whole.ini"), false));
    const QByteArray whole = Bytes(Path("whole.ini"));
    // The cuts go from half of the file down to a single lost byte at the end.
    for (const qsizetype length : {whole.size() / 2, whole.size() - 3, whole.size() - 1}) {
        QFile file(Path("cut.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(length));
        file.close();
        CPostProcessing read;
        read.SetFilePath(Path("cut.ini"));
        EXPECT_FALSE(read.Load()) << length;
        // A cut file leaves the stack empty, whereas a preset with too many operators or an
        // unknown kernel keeps what could be read.
        EXPECT_TRUE(read.m_Operators.isEmpty()) << length;
    }
    CPostProcessing read;
    read.SetFilePath(Path("whole.ini"));
    EXPECT_TRUE(read.Load());
    EXPECT_EQ(read.m_Operators.size(), 5);
}

// Before: a preset in the shipped format (no key count) cut in half loaded with fewer operators, and a
// garbage, empty or UTF-16 one loaded as an empty preset, all without a word.
TEST_F(PresetFile, ShippedFormatPresetCutGarbageEmptyOrUtf16IsRefusedWithALogLine)
{
    QByteArray shipped = "[General]\nTimeStamp=0\nDisplayName=\"Sepia Abzug\"\nCategory=\"vintage\"\n";
    for (int op = 0; op < 4; ++op)
        shipped += QStringLiteral("\n[Operator_%1]\nKernel=MP_calcPixelSepia\neType=3\nbActive=true\n"
                                  "Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=500\n"
                                  "Parameter_0\\pfValues\\size=1\n")
                       .arg(op, 6, 10, QLatin1Char('0'))
                       .toLatin1();
    const QString utf16 = QString::fromLatin1(shipped);
    // The first case searches for a value key from the middle of the file and cuts three letters
    // into it, so the text ends in "uiV" within a group. The UTF-16 case is the whole preset with
    // a byte order mark in front, so its encoding alone must get it refused.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut in half", shipped.left(shipped.indexOf("uiValue", shipped.size() / 2) + 3)},
        {"garbage", "\x89PNG\r\n\x1a\n\x01\xfe\x02 no preset \x03"},
        {"empty", ""},
        {"UTF-16", QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(Path("shipped.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        CPostProcessing read;
        read.SetFilePath(Path("shipped.ini"));
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(read.Load());
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(read.m_Operators.isEmpty());
        // The message starts with the path, so the log tells which preset was refused.
        EXPECT_NE(out.find(Path("shipped.ini").toStdString() + " - preset file"), std::string::npos) << out;
    }
    // The same text uncut must load with all four operators. This proves that the cases above fail
    // for their damage and not for the absent key count.
    QFile file(Path("shipped.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(shipped);
    file.close();
    CPostProcessing read;
    read.SetFilePath(Path("shipped.ini"));
    EXPECT_TRUE(read.Load());
    EXPECT_EQ(read.m_Operators.size(), 4);
}

// Before: a time stamp beyond 32 bits was wrapped into one silently.
TEST_F(PresetFile, TimeStampOutOfRangeIsTakenAsZeroWithALogLine)
{
    // Wrapped to 32 bits, the first two would become -1 and 1. 4294967296 is 2^32 and would wrap
    // to exactly 0, so for that one the log line is what tells a rejected stamp from a wrapped
    // one.
    for (const char* stamp : {"9223372036854775807", "-9223372036854775807", "4294967296", "soon"}) {
        SCOPED_TRACE(stamp);
        QFile file(Path("stamp.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[General]\nTimeStamp=") + stamp + "\nDisplayName=x\nCategory=y\n");
        file.close();
        CPostProcessing read;
        read.SetFilePath(Path("stamp.ini"));
        ::testing::internal::CaptureStdout();
        // The result is left unchecked on purpose of scope: this test fixes the stamp and the
        // message, not whether such a file counts as loaded.
        read.Load();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(read.TimeStamp, 0);
        EXPECT_NE(out.find("time stamp out of range"), std::string::npos) << out;
    }
}

// Before: in a home folder without "Pictures" the open dialogs proposed "Pictures" as the file name.
TEST(UserFolders, AMissingPicturesOrMoviesFolderGivesTheHomeFolder)
{
    // Puts a temporary home folder in place for the test, so the result does not depend on the
    // folders of the account that runs it.
    test_support::TempHome home;
    ASSERT_TRUE(home.IsValid());
    EXPECT_EQ(UserPicturesFolder(), QDir::homePath());
    EXPECT_EQ(UserMoviesFolder(), QDir::homePath());
    // Once the folder exists the same call must return it, so the answer may not be remembered
    // from the first call.
    ASSERT_TRUE(QDir(home.Path()).mkdir(QStringLiteral("Pictures")));
    // Both sides go through QFileInfo to compare absolute paths, whichever form the function
    // returns.
    EXPECT_EQ(QFileInfo(UserPicturesFolder()).absoluteFilePath(), QFileInfo(home.Path() + QStringLiteral("/Pictures")).absoluteFilePath());
}
