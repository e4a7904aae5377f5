// Preset combination: the sum of two presets as they are in memory, its identity, and the scratch files
// of the per-user folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "model/postprocessing/postprocessing.h"
#include "ui/presets/presetcombiner.h"

namespace {

// Makes an active operator with two parameters, so a combination has to carry more than a single
// slider. The value sits in parameter 0, which the tests read back.
SPPOperator Operator(const char* kernel, float value)
{
    SPPOperator op;
    op.Kernel = kernel;
    op.id = OperatorId(op.Kernel);
    op.bActive = true;
    SPPParameter slider;
    slider.pfValues[0] = value;
    op.Parameters.push_back(slider);
    SPPParameter geometry;
    geometry.eType = eGEO;
    op.Parameters.push_back(geometry);
    return op;
}

class PresetCombination : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.isValid());
        // Ends with a slash because the file names are appended to it directly.
        m_User = m_Folder.path() + "/";
        m_A.SetDisplayName("Warm");
        m_A.SetCategory("user");
        // The tag and the time stamp are set on A so that a test can show they do not pass into
        // the sum.
        m_A.SearchTag = "tag a";
        m_A.TimeStamp = 77;
        m_A.m_Operators = {Operator("MP_calcPixelSepia", 0.25f), Operator("MP_calcPixelVignette", 0.5f)};
        m_A.SetFilePath(m_User + "quorrelpp_vu_000003.ini");
        // Only A gets a file. B exists in memory alone, so combining it shows that no saved source
        // is needed.
        ASSERT_TRUE(m_A.Save(false));
        m_B.SetDisplayName("Grain");
        m_B.SetCategory("user");
        m_B.m_Operators = {Operator("MP_calcPixelAddGrain", 0.75f)};
    }
    // Loads into a new object, so the tests see what was written to the file and not what is left
    // in memory.
    CPostProcessing Result() const
    {
        CPostProcessing result;
        result.SetFilePath(m_User + "quorrelpp_vu_000009.ini");
        result.Load();
        return result;
    }
    static QStringList Kernels(const CPostProcessing& p)
    {
        QStringList kernels;
        for (const SPPOperator& op : p.m_Operators) kernels.append(op.Kernel);
        return kernels;
    }

    QTemporaryDir m_Folder;
    QString m_User;
    CPostProcessing m_A, m_B;
};

TEST_F(PresetCombination, ThePresetWithItselfGivesItsOperatorsTwice)
{
    // The same object is passed for both sides, so writing one side must not disturb the other.
    // A's two operators have to come out as a whole sequence twice, not each one doubled in place.
    ASSERT_TRUE(preset_combiner::WriteCombination(m_A, m_A, m_User, m_User + "quorrelpp_vu_000009.ini"));
    const CPostProcessing result = Result();
    EXPECT_EQ(Kernels(result), (QStringList{"MP_calcPixelSepia", "MP_calcPixelVignette", "MP_calcPixelSepia",
                                            "MP_calcPixelVignette"}));
    EXPECT_EQ(result.m_strDisplayName, "Warm + Warm");
    EXPECT_EQ(result.GetCategory(), "user");
    EXPECT_EQ(result.TimeStamp, 0);
    EXPECT_TRUE(result.SearchTag.isEmpty());
}

TEST_F(PresetCombination, UnsavedChangesAreCombinedAndTheSourceFileIsKept)
{
    const QSettings before(m_A.GetFilePath(), QSettings::IniFormat);
    const QStringList keysBefore = before.allKeys();
    // Changed in memory only: the file still holds 0.25, so finding 0.125 in the sum proves that
    // it was made from the object.
    m_A.m_Operators[0].Parameters[0].pfValues[0] = 0.125f;
    ASSERT_TRUE(preset_combiner::WriteCombination(m_A, m_B, m_User, m_User + "quorrelpp_vu_000009.ini"));
    const CPostProcessing result = Result();
    ASSERT_EQ(Kernels(result), (QStringList{"MP_calcPixelSepia", "MP_calcPixelVignette", "MP_calcPixelAddGrain"}));
    EXPECT_FLOAT_EQ(result.m_Operators[0].Parameters[0].pfValues[0], 0.125f);
    // A's two operators come first, so B's single one has index 2.
    EXPECT_FLOAT_EQ(result.m_Operators[2].Parameters[0].pfValues[0], 0.75f);
    EXPECT_EQ(result.m_strDisplayName, "Warm + Grain");
    CPostProcessing reread;
    // Reads A's file afresh, since m_A itself now holds the changed value.
    reread.SetFilePath(m_A.GetFilePath());
    reread.Load();
    EXPECT_FLOAT_EQ(reread.m_Operators[0].Parameters[0].pfValues[0], 0.25f) << "the source file is not touched";
    // Writing the scratch copies must not leave A pointing to one of them, or a later save would
    // go to the wrong file.
    EXPECT_EQ(m_A.GetFilePath(), m_User + "quorrelpp_vu_000003.ini");
}

TEST_F(PresetCombination, ClosingRemovesTheScratchFilesAndAnUnconfirmedResult)
{
    const QString result = m_User + "quorrelpp_vu_000009.ini";
    ASSERT_TRUE(preset_combiner::WriteCombination(m_A, m_B, m_User, result));
    EXPECT_TRUE(QFile::exists(m_User + "_tempA.ini"));
    EXPECT_TRUE(QFile::exists(m_User + "_tempB.ini"));
    // True stands for a confirmed result: the two scratch files go and the result stays, beside
    // A's own file.
    preset_combiner::RemoveScratchFiles(m_User, result, true);
    EXPECT_EQ(QDir(m_User).entryList(QDir::Files, QDir::Name),
              (QStringList{"quorrelpp_vu_000003.ini", "quorrelpp_vu_000009.ini"}));
    // Writes over the result kept above and makes the scratch files anew, so the second removal
    // has all three to delete.
    ASSERT_TRUE(preset_combiner::WriteCombination(m_A, m_B, m_User, result));
    preset_combiner::RemoveScratchFiles(m_User, result, false);
    EXPECT_EQ(QDir(m_User).entryList(QDir::Files), QStringList{"quorrelpp_vu_000003.ini"});
}

}  // namespace
