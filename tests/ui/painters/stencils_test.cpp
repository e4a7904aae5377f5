// The stencil pool's rules and its ".sec" files, written by the program and written by anyone.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/painters/stencils.h"

namespace {

// Exercises the stencil pool without any window or picture: slot order, selection, limits, and
// writing and reading its settings files. Stencils are mostly put straight into slots, and the
// pool's own operations are then judged by what each slot holds afterwards. Export and import work
// on files in a temporary directory; some are produced by the pool, others typed out as text or
// filled with noise. Import takes values as they stand, so clamping them to an image is a separate
// step with the image size.
SStencilData Stencil(float radius, QPointF dst = {0.5, 0.5}, QPointF src = {0.2, 0.2})
{
    SStencilData d;
    d.fRadiusRel = radius;
    d.fPntDstPosRel = dst;
    d.fPntSrcPosRel = src;
    return d;
}

// Writes past NewStencil, so nothing is ordered, searched or limited here. The caller keeps the
// slots filled from 0 without gaps, and in falling radius where the order matters.
void Put(CStencilPool& pool, int slot, const SStencilData& d)
{
    pool[slot].m_bInUse = true;
    pool[slot].data = d;
}

class Stencils : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_Dir.filePath(QLatin1String(name)); }
    void writeFile(const char* name, const QByteArray& bytes) const
    {
        // The file is closed when the function returns, so its bytes are written out before the
        // pool opens it. A failed open ends this helper but not the calling test.
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Removed together with its files when the fixture is destroyed.
    QTemporaryDir m_Dir;
    CStencilPool m_Pool;
};

}  // namespace

TEST_F(Stencils, ExportWritesEveryStencilInUseUnderItsSlotNumber)
{
    // Every field of its own: centres off the diagonal, source and destination apart, flags that differ.
    for (int n = 0; n < 3; ++n) {
        // The radii fall from 0.04 through 0.03 to 0.02, the pool's own order, so the slots can be
        // compared one to one after reading back.
        Put(m_Pool, n, Stencil(0.04f - 0.01f * float(n), {0.1 * (n + 1), 0.35 + 0.2 * n}, {0.62 - 0.1 * n, 0.15 + 0.05 * n}));
        m_Pool[n].data.fOpacity = 0.9f - 0.25f * float(n);
    }
    // One flag differs from its neighbours, so an exchanged slot or a default value would be
    // noticed.
    m_Pool[1].data.bFindBestMatch = false;
    writeFile("set.sec", "stale=1\n");
    ASSERT_EQ(m_Pool.Export(path("set.sec")), CStencilPool::eFILE_OK);

    // Read with QSettings and not with Import, so the stored keys are checked on their own and not
    // just as a round trip.
    QSettings file(path("set.sec"), QSettings::IniFormat);
    EXPECT_FALSE(file.contains(QStringLiteral("stale"))) << "the file is written from scratch";
    EXPECT_EQ(file.value(QStringLiteral("VersionMajor")).toInt(), 1);
    EXPECT_EQ(file.value(QStringLiteral("VersionMinor")).toInt(), 0);
    file.beginGroup(QStringLiteral("Stencils"));
    EXPECT_EQ(file.value(QStringLiteral("eMAX_STENCILS")).toInt(), 500);
    // Three groups and no more: unused slots leave no trace in the file.
    EXPECT_EQ(file.childGroups(), (QStringList{"Stencil0", "Stencil1", "Stencil2"}));
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(file.value(QStringLiteral("Stencil%1/m_bInUse").arg(n)).toBool());
    EXPECT_FALSE(file.value(QStringLiteral("Stencil1/bFindBestMatch")).toBool());
    file.endGroup();

    CStencilPool back;
    ASSERT_EQ(back.Import(path("set.sec")), CStencilPool::eFILE_OK);
    ASSERT_EQ(back.CountInUse(), 3);
    for (int n = 0; n < 3; ++n) {
        // Compared exactly, so a value must survive its conversion to text and back without losing
        // a digit.
        EXPECT_EQ(back[n].data.fRadiusRel, m_Pool[n].data.fRadiusRel);
        EXPECT_EQ(back[n].data.fPntDstPosRel, m_Pool[n].data.fPntDstPosRel);
        EXPECT_EQ(back[n].data.fPntSrcPosRel, m_Pool[n].data.fPntSrcPosRel);
        EXPECT_EQ(back[n].data.bFindBestMatch, m_Pool[n].data.bFindBestMatch);
        EXPECT_EQ(back[n].data.fOpacity, m_Pool[n].data.fOpacity);
    }
}

TEST_F(Stencils, ImportedValuesAreClampedOntoTheImage)
{
    CStencilPool written;
    // The destination lies beyond the right and the upper edge, the source in a corner, and the
    // radius is too large, so every limit is reached at once.
    Put(written, 0, Stencil(0.2f, {1.5, -0.2}, {0.0, 1.0}));
    ASSERT_EQ(written.Export(path("far.sec")), CStencilPool::eFILE_OK);
    ASSERT_EQ(m_Pool.Import(path("far.sec")), CStencilPool::eFILE_OK);
    EXPECT_EQ(m_Pool[0].data.fRadiusRel, 0.2f) << "taken as it is; the window's update clamps";
    m_Pool.ClampAll(400, 200);
    const SStencilData& d = m_Pool[0].data;
    EXPECT_EQ(d.fRadiusRel, 0.05f);
    // For the destination it is enough that the centre is on the image: 1.5 becomes the last of
    // 400 columns and -0.2 becomes 0. The limit is computed in float and widened, so the
    // expectation has to do the same to match.
    EXPECT_DOUBLE_EQ(d.fPntDstPosRel.x(), double(399.0f / 400.0f));
    EXPECT_EQ(d.fPntDstPosRel.y(), 0.0);
    // The source circle whole inside: 0.05 x 200 = 10 pixels, so 10 / 400 and 10 / 200.
    EXPECT_DOUBLE_EQ(d.fPntSrcPosRel.x(), double(0.05f * 200.0f / 400.0f));
    // The source keeps its whole circle inside, so y stops at 1 - 10 / 200 = 0.95.
    EXPECT_DOUBLE_EQ(d.fPntSrcPosRel.y(), double(1.0f - 0.05f * 200.0f / 200.0f));
}

TEST_F(Stencils, NewStencilIsOrderedByRadiusAndSearchedWhereItWasPlaced)
{
    Put(m_Pool, 0, Stencil(0.04f));
    Put(m_Pool, 1, Stencil(0.02f));
    Put(m_Pool, 2, Stencil(0.01f));
    int searched = -1;
    // The position argument replaces the one in the template, whose default would be the centre.
    const int slot = m_Pool.NewStencil(Stencil(0.03f), QPointF(0.7, 0.6), [&](int n) { searched = n; });
    EXPECT_EQ(searched, 3) << "searched in slot n before the ordering";
    // 0.03 belongs between 0.04 and 0.02, so the stencil moves from slot 3 to slot 1 and the two
    // smaller ones shift up. The return value is the final slot, the callback's number the
    // temporary one.
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(m_Pool[1].data.fPntDstPosRel, QPointF(0.7, 0.6));
    EXPECT_EQ(m_Pool[2].data.fRadiusRel, 0.02f);
    EXPECT_EQ(m_Pool[3].data.fRadiusRel, 0.01f);

    for (int n = 4; n < CStencilPool::eMAX_STENCILS; ++n) Put(m_Pool, n, Stencil(0.01f));
    // The refusal is the pool size, which is one past the last valid slot. A radius of 0.05 would
    // have gone to slot 0, so the unchanged 0.04 there proves that nothing moved.
    EXPECT_EQ(m_Pool.NewStencil(Stencil(0.05f), QPointF(0.1, 0.1)), 500) << "a full pool refuses";
    EXPECT_EQ(m_Pool[0].data.fRadiusRel, 0.04f);
}

TEST_F(Stencils, DeletingPassesTheSelectionToTheStencilBefore)
{
    for (int n = 0; n < 3; ++n) Put(m_Pool, n, Stencil(0.03f, {0.1 * (n + 1), 0.5}));
    m_Pool.SelectDestination(0);
    // Slot 0 has no stencil before it, so the selection goes round to the last one, which has
    // moved from slot 2 to slot 1.
    ASSERT_TRUE(m_Pool.DeleteSelected());
    EXPECT_EQ(m_Pool.CountInUse(), 2);
    EXPECT_EQ(m_Pool.FirstSelected(), 1) << "the former last one, now in slot 1";
    EXPECT_DOUBLE_EQ(m_Pool[1].data.fPntDstPosRel.x(), 0.1 * 3);

    m_Pool.SelectOther(m_Pool.FirstSelected(), true);
    EXPECT_EQ(m_Pool.FirstSelected(), 0) << "forward from the last wraps to slot 0";
    m_Pool.ClearSelection();
    m_Pool.SelectOther(-1, false);
    EXPECT_EQ(m_Pool.FirstSelected(), 1) << "backward with none selected takes the last";

    int dx = 0, dy = 0;
    CStencilPool::MoveStep(5, dx, dy);
    ASSERT_EQ(dx, 5);
    ASSERT_TRUE(m_Pool.MoveSelected(dx, dy, 1000, 500));
    // 5 pixels of a width of 1000 are 0.005, which takes 0.3 to 0.305.
    EXPECT_DOUBLE_EQ(m_Pool[1].data.fPntDstPosRel.x(), 0.305);

    m_Pool.DeleteSelected();
    m_Pool.SelectDestination(0);
    m_Pool.DeleteSelected();
    EXPECT_EQ(m_Pool.CountInUse(), 0);
    // Removing the last stencil leaves nothing to pass the selection to, and deleting or moving
    // without a selection reports false.
    EXPECT_EQ(m_Pool.FirstSelected(), -1);
    EXPECT_FALSE(m_Pool.DeleteSelected());
    EXPECT_FALSE(m_Pool.MoveSelected(1, 0, 1000, 500));
}

// Files from anywhere: what each does to a pool holding one stencil of radius 0.04.
TEST_F(Stencils, HostileFilesChangeNothingOrAreCompacted)
{
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char& c : noise) c = char(random.bounded(256));
    const QByteArray good = "[General]\nVersionMajor=1\nVersionMinor=0\n[Stencils]\neMAX_STENCILS=500\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        CStencilPool::EFileResult result;
        // One stencil with radius 0.04 is the state before each import; finding it again means the
        // file changed nothing.
        int inUse;  // afterwards
        float radius0;
    };
    const Case cases[] = {
        {"major 2", "[General]\nVersionMajor=2\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n",
         CStencilPool::eFILE_IGNORED, 1, 0.04f},
        {"no major", "[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n", CStencilPool::eFILE_IGNORED, 1, 0.04f},
        {"count 0", "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=0\nStencil0\\m_bInUse=true\n",
         CStencilPool::eFILE_IGNORED, 1, 0.04f},
        {"count 501", "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=501\nStencil0\\m_bInUse=true\n",
         CStencilPool::eFILE_IGNORED, 1, 0.04f},
        {"gaps", good + "Stencil0\\m_bInUse=true\nStencil0\\fRadiusRel=0.02\nStencil5\\m_bInUse=true\n"
                        "Stencil5\\fRadiusRel=0.03\nStencil700\\m_bInUse=true\nStencil700\\fRadiusRel=0.01\n",
         CStencilPool::eFILE_OK, 2, 0.02f},
        {"nan", good + "Stencil0\\m_bInUse=true\nStencil0\\fRadiusRel=nan\nStencil0\\fOpacity=0.5\n"
                       "Stencil0\\fPntDstPosRel=garbage\n",
         CStencilPool::eFILE_OK, 1, 0.025f},
        {"random bytes", noise, CStencilPool::eFILE_IGNORED, 1, 0.04f},
        {"empty", QByteArray(), CStencilPool::eFILE_UNREADABLE, 1, 0.04f},
    };
    for (const Case& c : cases) {
        // Empties the pool between files, so the outcome of one import cannot carry over into the
        // next case.
        m_Pool.ResetStencils();
        Put(m_Pool, 0, Stencil(0.04f, {0.3, 0.3}));
        writeFile("in.sec", c.bytes);
        const CStencilPool::EFileResult result = m_Pool.Import(path("in.sec"));
        // An accepted file must give exactly this result. For a refused one either of the other
        // results will do, since the state of the pool checked below is what counts.
        if (c.result == CStencilPool::eFILE_OK) {
            EXPECT_EQ(result, c.result) << c.name;
        } else {
            EXPECT_NE(result, CStencilPool::eFILE_OK) << c.name;
        }
        EXPECT_EQ(m_Pool.CountInUse(), c.inUse) << c.name;
        EXPECT_EQ(m_Pool[0].data.fRadiusRel, c.radius0) << c.name;
    }
    // Gaps: slot 1 holds "Stencil5"; "Stencil700" is beyond the pool.
    writeFile("in.sec", cases[4].bytes);
    // Slots 0 and 5 of the file close up to 0 and 1. The case is taken by its position in the
    // table, so inserting a row above it would shift these indices.
    m_Pool.Import(path("in.sec"));
    EXPECT_EQ(m_Pool[1].data.fRadiusRel, 0.03f);
    // Not a number keeps the present (default) value, a readable one is taken.
    writeFile("in.sec", cases[5].bytes);
    m_Pool.Import(path("in.sec"));
    EXPECT_EQ(m_Pool[0].data.fOpacity, 0.5f);
    // The text that is no point leaves the default centre, although the readable opacity of the
    // same stencil was taken.
    EXPECT_EQ(m_Pool[0].data.fPntDstPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(m_Pool.Import(path("missing.sec")), CStencilPool::eFILE_UNREADABLE);
}
