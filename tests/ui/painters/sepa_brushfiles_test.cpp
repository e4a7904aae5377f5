// Brush settings files: what is written, what every kind of file loads (versions, the 2.0 luminance
// switch, hostile values and bytes), and the paint controls' save and load with their question, dialogs
// and remembered folder.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QButtonGroup>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "ui/painters/sepa_brushfiles.h"

using namespace sepa_test;

namespace {

// A brush unlike the defaults in every field.
SSePa_PaintSettings Distinct()
{
    // The fractions are all whole eighths, which a float holds exactly and short decimal text
    // brings back unchanged; Same can therefore compare a brush that went through a file with ==.
    SSePa_PaintSettings s;
    s.m_bRayCastEnabled = true;
    s.m_iPickMode = 3;
    s.m_fBrushSizeRel = 0.125f;
    s.m_fOpacityRel = 0.25f;
    s.m_fEdgeDetectRel = 0.375f;
    s.m_fSoftnessRel = 0.625f;
    s.m_fToleranceRel = 0.875f;
    return s;
}

// Compares field by field and exactly, so a field added to the brush has to be added here too. A
// NaN in a fraction makes the result false even against itself.
bool Same(const SSePa_PaintSettings& a, const SSePa_PaintSettings& b)
{
    return a.m_bRayCastEnabled == b.m_bRayCastEnabled && a.m_iPickMode == b.m_iPickMode &&
           a.m_fBrushSizeRel == b.m_fBrushSizeRel && a.m_fOpacityRel == b.m_fOpacityRel &&
           a.m_fEdgeDetectRel == b.m_fEdgeDetectRel && a.m_fSoftnessRel == b.m_fSoftnessRel &&
           a.m_fToleranceRel == b.m_fToleranceRel;
}

// The file is closed by its destructor on return, so the bytes are written out before a reader
// opens the path.
QString WriteBytes(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

}  // namespace

TEST(BrushFiles, WrittenBrushReadsBackAndARangelessOneHasOnlyItsVersion)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full.spb")), bare = dir.filePath(QStringLiteral("bare.spb"));
    const SSePa_PaintSettings brush = Distinct();
    ASSERT_TRUE(sepa_brushfiles::WriteFile(full, &brush));
    // A null brush is how a brush without set ranges is saved: the version is written without the
    // brush group.
    ASSERT_TRUE(sepa_brushfiles::WriteFile(bare, nullptr));
    SSePa_PaintSettings read;
    EXPECT_EQ(sepa_brushfiles::ReadFile(full, read), sepa_brushfiles::eLOADED);
    EXPECT_TRUE(Same(read, Distinct()));
    // Read with QSettings directly, so that a wrong key name shared by WriteFile and ReadFile
    // cannot cancel out.
    QSettings file(full, QSettings::IniFormat);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 1);
    EXPECT_EQ(file.value("PaintParam_User/m_fToleranceRel").toString(), QStringLiteral("0.875"));
    EXPECT_EQ(QSettings(bare, QSettings::IniFormat).allKeys(),
              (QStringList{QStringLiteral("VersionMajor"), QStringLiteral("VersionMinor")}));
    // Below a plain file no folder can be made.
    EXPECT_FALSE(sepa_brushfiles::WriteFile(WriteBytes(dir, "plain", "x") + QStringLiteral("/x.spb"), &brush));
}

TEST(BrushFiles, EveryKindOfFileLoadsOnlyWhatItMayAndClamps)
{
    QTemporaryDir dir;
    // A brush with no default values, so a field that a load resets instead of leaving alone shows
    // up.
    const SSePa_PaintSettings before = Distinct();
    // One file and its outcome: `expect` edits a copy of `before` into the brush that must be
    // there after the read, so a row names just the fields that change.
    struct Case {
        const char* name;
        QByteArray bytes;
        sepa_brushfiles::EResult result;
        std::function<void(SSePa_PaintSettings&)> expect;  // applied to before
    };
    const auto same = [](SSePa_PaintSettings&) {};
    // The two luminance rows differ in the minor version alone: in 2.0 the switch turns pick mode
    // 1 into 2, in 2.1 it is ignored and 1 stays. Among the hostile values, nan, inf and a word
    // leave size, opacity and tolerance at 0.125, 0.25 and 0.875, while -4 is clamped to 0 and
    // 1e30 to 1. A pick mode of -7 is raised to 1. Unknown versions and unreadable bytes change
    // nothing.
    const Case cases[] = {
        {"v21", "[General]\nVersionMajor=2\nVersionMinor=1\n[PaintParam_User]\nm_iPickMode=1\nm_fOpacityRel=0.5\n",
         sepa_brushfiles::eLOADED, [](SSePa_PaintSettings& s) { s.m_iPickMode = 1, s.m_fOpacityRel = 0.5f; }},
        {"v20 luminance", "[General]\nVersionMajor=2\nVersionMinor=0\n[PaintParam_User]\nm_iPickMode=1\n"
                          "m_bPickLuminanceEnabled=true\n",
         sepa_brushfiles::eLOADED, [](SSePa_PaintSettings& s) { s.m_iPickMode = 2; }},
        {"v21 luminance", "[General]\nVersionMajor=2\nVersionMinor=1\n[PaintParam_User]\nm_iPickMode=1\n"
                          "m_bPickLuminanceEnabled=true\n",
         sepa_brushfiles::eLOADED, [](SSePa_PaintSettings& s) { s.m_iPickMode = 1; }},
        {"version only", "[General]\nVersionMajor=2\nVersionMinor=1\n", sepa_brushfiles::eLOADED, same},
        {"v3", "[General]\nVersionMajor=3\nVersionMinor=0\n[PaintParam_User]\nm_iPickMode=1\n",
         sepa_brushfiles::eUNKNOWN_VERSION, same},
        {"v1", "[General]\nVersionMajor=1\nVersionMinor=0\n[PaintParam_User]\nm_iPickMode=1\n",
         sepa_brushfiles::eUNKNOWN_VERSION, same},
        {"zero bytes", "", sepa_brushfiles::eUNKNOWN_VERSION, same},
        {"random bytes", QByteArray::fromHex("00ff13a7c85d20e17f9b0a0d5b5d3d3d00c3"), sepa_brushfiles::eUNREADABLE, same},
        {"hostile values", "[General]\nVersionMajor=2\nVersionMinor=1\n[PaintParam_User]\nm_fBrushSizeRel=nan\n"
                           "m_fOpacityRel=inf\nm_fEdgeDetectRel=-4\nm_fSoftnessRel=1e30\nm_fToleranceRel=word\n"
                           "m_iPickMode=99999999999\nm_bRayCastEnabled=maybe\n",
         sepa_brushfiles::eLOADED, [](SSePa_PaintSettings& s) { s.m_fEdgeDetectRel = 0.0f, s.m_fSoftnessRel = 1.0f, s.m_iPickMode = 3; }},
        {"pick below", "[General]\nVersionMajor=2\nVersionMinor=1\n[PaintParam_User]\nm_iPickMode=-7\n",
         sepa_brushfiles::eLOADED, [](SSePa_PaintSettings& s) { s.m_iPickMode = 1; }},
    };
    for (const Case& c : cases) {
        SSePa_PaintSettings brush = before, expected = before;
        c.expect(expected);
        EXPECT_EQ(sepa_brushfiles::ReadFile(WriteBytes(dir, c.name, c.bytes), brush), c.result) << c.name;
        EXPECT_TRUE(Same(brush, expected)) << c.name;
        EXPECT_TRUE(std::isfinite(brush.m_fBrushSizeRel) && std::isfinite(brush.m_fOpacityRel)) << c.name;
    }
    SSePa_PaintSettings brush = before;
    EXPECT_EQ(sepa_brushfiles::ReadFile(dir.filePath(QStringLiteral("missing.spb")), brush), sepa_brushfiles::eUNREADABLE);
    EXPECT_EQ(sepa_brushfiles::ReadFile(dir.path(), brush), sepa_brushfiles::eUNREADABLE) << "a folder";
    EXPECT_TRUE(Same(brush, before));
}

namespace {

// Replaces the file dialog by a chooser that logs each request in `asked` and returns `chosen`, so
// a test sets `chosen` before it saves or loads and reads afterwards what was asked and with which
// start path.
class BrushFileButtons : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        controls = window->PaintControls();
        controls->SetFileChooser([this](bool save, const QString& start) {
            asked << (save ? QStringLiteral("save ") : QStringLiteral("open ")) + start;
            return chosen;
        });
    }

    // Answers the coming boxes in order by button text, noting each box's text.
    static void AnswerBoxes(std::shared_ptr<QStringList> texts, QStringList answers)
    {
        if (answers.isEmpty()) return;
        test_support::WhenModal([texts, answers](QWidget* modal) mutable {
            const QString answer = answers.takeFirst();
            // A modal widget that is not a message box is logged as an empty text, so the number
            // of texts still matches the number of boxes.
            auto* box = qobject_cast<QMessageBox*>(modal);
            *texts << (box != nullptr ? box->text() : QString());
            // The next watch is set before the click, since the click can open the next box before
            // it returns.
            AnswerBoxes(texts, answers);
            for (QPushButton* b : modal->findChildren<QPushButton*>())
                if (b->text() == answer) return b->click();
            // Reached when no button has the wanted text; closing keeps the modal loop from
            // waiting forever.
            modal->close();
        });
    }

    QTemporaryDir dir;
    CSePa_PaintControls* controls = nullptr;
    QString chosen;
    QStringList asked;
};

}  // namespace

TEST_F(BrushFileButtons, SavingRightAfterOpeningWritesTheVersionOnlyAndLoadingItOnlyRefreshes)
{
    Open(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    // The record belongs to the selected mask, so this pointer stays the right one here, where the
    // selection does not change.
    CSePa_PaintParam* record = controls->SelectedPaintParam();
    record->m_bRangesSet = false;  // as before the first image
    chosen = dir.filePath(QStringLiteral("mine.spb"));
    controls->OnSave();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().startsWith(QStringLiteral("save ")));
    EXPECT_TRUE(asked.front().endsWith(QStringLiteral("/Meine Pinsel Einstellungen")));
    // The two keys are the version numbers; with the ranges unset the brush itself is not written.
    EXPECT_EQ(QSettings(chosen, QSettings::IniFormat).allKeys().size(), 2);
    EXPECT_TRUE(host.dialogValues.empty()) << "saving remembers no folder";

    const SSePa_PaintSettings kept = record->m_Current;
    // Loading a file without a brush leaves the record alone, so the slider is moved away from it
    // first; its return to the record's opacity is the sign that the controls were refreshed.
    controls->Slider(CSePa_PaintControls::eOPACITY)->SetValueRelSilent(0.9f, true);  // out of step with the brush
    AnswerBoxes(std::make_shared<QStringList>(), {QStringLiteral("Ja")});
    controls->OnLoad();
    EXPECT_TRUE(Same(record->m_Current, kept));
    EXPECT_FLOAT_EQ(Helper::ValueRel(*controls->Slider(CSePa_PaintControls::eOPACITY)), kept.m_fOpacityRel)
        << "the controls were refreshed";
    ASSERT_EQ(host.dialogValues.size(), 1u);
    // The folder is remembered, not the file: dir.path() without mine.spb.
    EXPECT_EQ(host.dialogValues.front(), std::make_pair(QStringLiteral("lastDialogPath"), dir.path()));
}

TEST_F(BrushFileButtons, ASavedBrushLoadsIntoAnotherMask)
{
    Open(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    controls->SelectedPaintParam()->m_Current = Distinct();
    chosen = dir.filePath(QStringLiteral("brush.spb"));
    controls->OnSave();
    // Another mask has its own brush, and the next line confirms that it does not match yet;
    // otherwise the load would prove nothing.
    window->Masks()->OnSelectMask(CSePa_MaskDescription(1, 103));
    ASSERT_FALSE(Same(controls->SelectedPaintParam()->m_Current, Distinct()));
    AnswerBoxes(std::make_shared<QStringList>(), {QStringLiteral("Ja")});
    controls->OnLoad();
    EXPECT_TRUE(Same(controls->SelectedPaintParam()->m_Current, Distinct()));
    EXPECT_TRUE(controls->BrushModeGroup()->button(1)->isChecked());
}

TEST_F(BrushFileButtons, NoAnswerOrAFileOfAnotherVersionChangesNothing)
{
    Open(400, 300);
    ASSERT_FALSE(HasFatalFailure());
    const SSePa_PaintSettings kept = controls->SelectedPaintParam()->m_Current;
    struct Case {
        const char* name;
        QStringList answers;
        QByteArray file;
        QStringList texts;  // what the boxes said
        int dialogs;
    };
    const QString question = QStringLiteral("Sollen bestehende Pinsel Einstellungen wirklich überschrieben werden?");
    const QByteArray good = "[General]\nVersionMajor=2\nVersionMinor=1\n[PaintParam_User]\nm_iPickMode=3\n";
    const QByteArray newer = "[General]\nVersionMajor=3\nVersionMinor=0\n[PaintParam_User]\nm_iPickMode=3\n";
    // Nein ends at the question, so no dialog opens. With version 3 the question, one dialog and a
    // second box follow each other; the second text is not compared with the table, as that box is
    // checked just for containing the file's name.
    const Case cases[] = {
        {"Nein", {QStringLiteral("Nein")}, good, {question}, 0},
        {"version 3", {QStringLiteral("Ja"), QStringLiteral("OK")}, newer, {question, QString()}, 1},
    };
    for (const Case& c : cases) {
        asked.clear();
        chosen = WriteBytes(dir, c.name, c.file);
        auto texts = std::make_shared<QStringList>();
        AnswerBoxes(texts, c.answers);
        controls->OnLoad();
        // Checked with ASSERT because front() below needs at least one text.
        ASSERT_EQ(texts->size(), c.texts.size()) << c.name;
        EXPECT_EQ(texts->front(), c.texts.front()) << c.name;
        if (c.texts.size() > 1) {
            EXPECT_TRUE(texts->back().contains(QLatin1String(c.name))) << c.name << ": " << texts->back().toStdString();
        }
        EXPECT_EQ(asked.size(), c.dialogs) << c.name;
        EXPECT_TRUE(Same(controls->SelectedPaintParam()->m_Current, kept)) << c.name;
    }
}
