// The combiner window over a source of three presets: the lists, a combination of a preset with
// itself, a cancelled name question, and a confirmed combination that leaves exactly one new user file.
#include <gtest/gtest.h>

#include <QDir>
#include <QInputDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "modal_support.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/presets/presetcombiner.h"
#include "ui/presets/presetsdock.h"

namespace {

// Drives the combiner window against an in-memory preset source and a temporary folder, so the
// files the window writes can be listed and compared. The fixture fills the source with three
// presets, the middle one flagged as failed, and gives the window a raw pointer to it. Each test
// shows the window, changes a list or the selection, and then looks at the combined preset, the
// files in the folder or the paths recorded by the source. The name question is modal and is
// answered by a handler registered beforehand.
class FakeCombineSource : public IPresetCombineSource {
public:
    explicit FakeCombineSource(QString folder) : m_Folder(std::move(folder)) {}

    CPostProcessing& Add(const QString& name, const QStringList& kernels, bool failed = false)
    {
        auto preset = std::make_unique<CPostProcessing>();
        preset->SetDisplayName(name);
        preset->SetCategory("user");
        for (const QString& kernel : kernels) {
            SPPOperator op;
            op.Kernel = kernel;
            // Two parameters are created so that index 1 exists when the next line sets its type;
            // the parameter at index 0 keeps its default type.
            op.Parameters.resize(2);
            op.Parameters[1].eType = eGEO;
            preset->m_Operators.append(op);
        }
        // The three vectors are parallel: index i means the same preset in each, so they have to
        // grow together. Because the presets are held by unique_ptr, the returned reference stays
        // valid when a later Add() makes the vector reallocate.
        presets.push_back(std::move(preset));
        failedFlags.push_back(failed);
        selectedFlags.push_back(false);
        return *presets.back();
    }

    int PresetCount() const override { return int(presets.size()); }
    QString PresetTitle(int i) const override { return presets[size_t(i)]->GetTitle(); }
    bool PresetLoadFailed(int i) const override { return failedFlags[size_t(i)]; }
    bool PresetSelected(int i) const override { return selectedFlags[size_t(i)]; }
    CPostProcessing* Preset(int i) const override { return presets[size_t(i)].get(); }
    // Gives the same path on each call and creates no file, so a test can name the expected result
    // in advance. The folder must end in a slash because the name is simply appended.
    QString NewUserPresetPath() override { return m_Folder + "quorrelpp_vu_000005.ini"; }
    void AddUserPreset(const QString& path) override { added.append(path); }
    QString UserFolder() const override { return m_Folder; }
    bool HasImage() const override { return false; }
    void CountUsage(const QString&) override {}

    std::vector<std::unique_ptr<CPostProcessing>> presets;
    std::vector<bool> failedFlags, selectedFlags;
    QStringList added;

private:
    QString m_Folder;
};

class PresetCombineWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Source = std::make_unique<FakeCombineSource>(m_Dir.path() + "/");
        m_Source->Add("Warm", {"MP_calcPixelSepia", "MP_calcPixelVignette"});
        m_Source->Add("Broken", {"MP_calcPixelSepia"}, true);
        m_Source->Add("Grain", {"MP_calcPixelAddGrain"});
        m_Window = std::make_unique<HDRPresetCombineWindow>(nullptr, m_Source.get());
    }
    // The window goes while the source and the folder still exist, since it holds a raw pointer to
    // the first and keeps its scratch files in the second.
    void TearDown() override { m_Window.reset(); }
    QStringList Files() const { return QDir(m_Dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_Dir;
    std::unique_ptr<FakeCombineSource> m_Source;
    std::unique_ptr<HDRPresetCombineWindow> m_Window;
};

TEST_F(PresetCombineWindow, ListsSkipFailedPresetsAndStartOnTheSelectedOne)
{
    // The window was already built in SetUp(), so the expected start row also shows that the
    // selection is read after construction.
    m_Source->selectedFlags[2] = true;
    m_Window->show();
    ASSERT_EQ(m_Window->listA()->count(), 2);
    // Rows and source indices differ: "Broken" at index 1 is skipped, so row 1 carries source
    // index 2, "Grain".
    EXPECT_EQ(m_Window->listA()->itemData(1).toInt(), 2);
    EXPECT_EQ(m_Window->listA()->currentIndex(), 1);
    EXPECT_EQ(m_Window->listB()->currentIndex(), 0);
    EXPECT_EQ(m_Window->resultEntry()->preset()->m_strDisplayName, "Grain + Warm");
    // Showing the window is enough to write both inputs and the combined result, before anything
    // is confirmed.
    EXPECT_EQ(Files(), (QStringList{"_tempA.ini", "_tempB.ini", "quorrelpp_vu_000005.ini"}));
    m_Window->close();
    EXPECT_TRUE(Files().isEmpty()) << "closing removes the scratch files and the unconfirmed result";
}

TEST_F(PresetCombineWindow, APresetWithItselfGivesItsOperatorsTwice)
{
    m_Window->show();
    m_Window->listB()->setCurrentIndex(0);
    const CPostProcessing* result = m_Window->resultEntry()->preset();
    EXPECT_EQ(result->m_strDisplayName, "Warm + Warm");
    // "Warm" has two operators, so combining it with itself gives 2 + 2 = 4. Index 2 is where the
    // second copy starts, again with the sepia kernel.
    ASSERT_EQ(result->m_Operators.size(), 4);
    EXPECT_EQ(result->m_Operators[2].Kernel, "MP_calcPixelSepia");
    m_Window->close();
}

TEST_F(PresetCombineWindow, CancellingTheNameWritesNothingAndConfirmingLeavesOneUserFile)
{
    m_Window->show();
    // The handler has to be registered first, because the question opens and is answered while
    // confirmClicked() is still running.
    test_support::WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    m_Window->confirmClicked();
    EXPECT_TRUE(m_Window->isVisible()) << "the window stays open";
    EXPECT_TRUE(m_Source->added.isEmpty());

    // Row 1 is "Grain", which fixes the name the dialog proposes below, whatever the list showed
    // after the cancelled attempt.
    m_Window->listB()->setCurrentIndex(1);
    test_support::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), "Warm + Grain");
        dialog->setTextValue("Mine");
        dialog->accept();
    });
    m_Window->confirmClicked();
    EXPECT_FALSE(m_Window->isVisible());
    ASSERT_EQ(m_Source->added, QStringList{m_Dir.path() + "/quorrelpp_vu_000005.ini"});
    // Both scratch files are gone after confirming; the result stays because it is now a user
    // preset.
    EXPECT_EQ(Files(), QStringList{"quorrelpp_vu_000005.ini"});
    const QSettings file(m_Source->added[0], QSettings::IniFormat);
    EXPECT_EQ(file.value("Category").toString(), "user");
    EXPECT_EQ(file.value("TimeStamp").toInt(), 0);
    EXPECT_EQ(file.value("DisplayName").toString(), "Mine");
}

}  // namespace
