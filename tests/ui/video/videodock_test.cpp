// The video dock: choice lists, what a clip shows, the frame handed to the main view, the button rules,
// the project round trip and bad input.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/settings/video.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/spinboxes.h"
#include "tests/modal_support.h"
#include "tests/ui/video/dock_support.h"

using dock_test::DockFixture;

namespace {

// Reads the entries in list order, so a comparison covers both the texts and their sequence.
QStringList Texts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// Gives -1 for a text that is not in the list. Codecs are chosen by text because their place in
// the list differs from their number.
int IndexOf(QComboBox* combo, const QString& text) { return Texts(combo).indexOf(text); }

// Closes the next message box and counts it; the count outlives a helper that is still waiting.
void CountNextBox(const std::shared_ptr<int>& count)
{
    // The lambda holds its own reference to the counter, so a helper that never met a box can
    // still run after the test has let go of it. Closing the box also ends the modal wait that
    // would otherwise block the test.
    test_support::WhenModal([count](QWidget* modal) {
        ++*count;
        modal->close();
    });
}

}  // namespace

TEST_F(DockFixture, ChoiceListsAndWhatTheyStore)
{
    // The list is not in numeric order and has no codec 3 or 5, so a row must be translated before
    // it is stored. Storing the row itself would pick the wrong codec: row 1 stands for codec 4.
    EXPECT_EQ(Texts(m_pDock->m_pCodecComboBox),
              QStringList({"Video Codec 0", "Video Codec 4", "Video Codec 2", "Video Codec 6", "Video Codec 7",
                           "Video Codec 1"}));
    EXPECT_EQ(m_pDock->m_pQualityComboBox->count(), 9);
    EXPECT_EQ(m_pDock->m_pQualityComboBox->itemText(0), QStringLiteral("Video Quality Best"));
    EXPECT_EQ(m_pDock->m_pArtefactComboBox->count(), 5);
    EXPECT_EQ(m_pDock->m_pArtefactComboBox->itemText(4), QStringLiteral("Video Artefact Maximal"));

    // The quality list runs from best to worst while the stored value falls: row 2 stores 6 and
    // row 8 stores 0. The artefact list stores its row unchanged.
    m_pDock->m_pQualityComboBox->setCurrentIndex(2);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eQuality, 6);
    m_pDock->m_pQualityComboBox->setCurrentIndex(8);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eQuality, 0);
    m_pDock->m_pArtefactComboBox->setCurrentIndex(3);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eArtefact, 3);

    EXPECT_TRUE(m_pDock->m_pQualityComboBox->isEnabled());
    // This codec takes no quality, so the quality choice is switched off while the stored quality
    // stays.
    m_pDock->m_pCodecComboBox->setCurrentIndex(IndexOf(m_pDock->m_pCodecComboBox, "Video Codec 1"));
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eCodec, 1);
    EXPECT_FALSE(m_pDock->m_pQualityComboBox->isEnabled());

    // Indices outside the lists change nothing.
    m_pDock->OnQualitySelected(9);
    m_pDock->OnArtefactSelected(-1);
    m_pDock->OnCodecSelected(6);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eQuality, 0);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eArtefact, 3);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eCodec, 1);
}

TEST_F(DockFixture, GraphicsCardNoteShowsOncePerRun)
{
    const auto shown = std::make_shared<int>(0);
    // Armed before the selection, since the note is modal and setCurrentIndex does not return
    // until it is closed.
    CountNextBox(shown);
    m_pDock->m_pCodecComboBox->setCurrentIndex(IndexOf(m_pDock->m_pCodecComboBox, "Video Codec 4"));
    EXPECT_EQ(*shown, 1);
    EXPECT_TRUE(m_pDock->m_bGPUInfoShown);
    // A second box would block here until the helper closes it and counts it.
    CountNextBox(shown);
    // Moves to another codec and back, so that codec 4 is really selected anew and the slot has a
    // reason to show the note again.
    m_pDock->m_pCodecComboBox->setCurrentIndex(IndexOf(m_pDock->m_pCodecComboBox, "Video Codec 6"));
    m_pDock->m_pCodecComboBox->setCurrentIndex(IndexOf(m_pDock->m_pCodecComboBox, "Video Codec 4"));
    EXPECT_EQ(*shown, 1);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eCodec, 4);
}

TEST_F(DockFixture, ProjectWithAnUnofferedCodecLoadsTheDefaults)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/project.ini";
    // The two codec numbers that the choice list leaves out. A project can still hold them, and
    // loading must not keep a codec the list cannot show.
    for (const int codec : {3, 5}) {
        // A reference into the dock, so the checks after LoadProject see the loaded values and not
        // the ones written here.
        CMovieHandling::SDstDesc& dst = m_pDock->m_DstDesc;
        dst.m_PersistentSettings.m_eCodec = CMovieHandling::SDstDesc::ECodec(codec);
        // These settings differ from the defaults checked below, so a load that skipped one of
        // them would be noticed. One codec that is not offered discards the whole group, not just
        // the codec.
        dst.m_PersistentSettings.m_eQuality = CMovieHandling::SDstDesc::eLOW;
        dst.m_PersistentSettings.m_eArtefact = CMovieHandling::SDstDesc::eSTRONG;
        dst.m_PersistentSettings.m_bCopyAudio = false;
        dst.m_bFlipX = true;
        dst.m_bSrcFPS = false;
        dst.m_fFPS = 12.0f;
        {
            // The block ends the life of this QSettings object, which writes the file out before
            // the next one reads it.
            QSettings settings(file, QSettings::IniFormat);
            m_pDock->SaveProject(&settings, dir.path());
        }
        QSettings settings(file, QSettings::IniFormat);
        m_pDock->LoadProject(&settings, dir.path());
        EXPECT_EQ(dst.m_PersistentSettings, CMovieHandling::SDstDesc::SPersistentSettings()) << codec;
        EXPECT_EQ(dst.m_PersistentSettings.m_eQuality, 6);
        EXPECT_TRUE(dst.m_PersistentSettings.m_bCopyMetadata);
        EXPECT_FALSE(dst.m_bFlipX);
        EXPECT_TRUE(dst.m_bSrcFPS);
        // -2 is the default that stands for no rate being set; the rate box test starts from the
        // same value.
        EXPECT_EQ(dst.m_fFPS, -2.0f);
    }
}

TEST_F(DockFixture, ProjectRoundTripsTwiceWithTheSameState)
{
    QTemporaryDir dir;
    // No such file is created. The round trip concerns the stored state and must work without the
    // clip.
    m_pDock->m_SrcDesc.m_strPath = dir.path() + "/holiday.mp4";
    m_pDock->m_SrcDesc.m_fPosRangeMinRel = 0.25f;
    m_pDock->m_SrcDesc.m_fPosRangeMaxRel = 0.75f;
    // 0.4 has no exact binary form, so it shows whether the float survives being written as text;
    // 0.25, 0.75 and 12.5 are exact.
    m_pDock->m_pTimeline->m_fXPosRel = 0.4f;
    m_pDock->m_pTimeline->m_bRangeEnabled = false;
    m_pDock->m_DstDesc.m_PersistentSettings.m_eCodec = CMovieHandling::SDstDesc::eCODEC7;
    m_pDock->m_DstDesc.m_PersistentSettings.m_eQuality = CMovieHandling::SDstDesc::EQuality(3);
    m_pDock->m_DstDesc.m_bFlipY = true;
    m_pDock->m_DstDesc.m_bSrcFPS = false;
    m_pDock->m_DstDesc.m_fFPS = 12.5f;

    // Saves the dock and returns the stored state as "key=value" texts, so two saves can be
    // compared as a whole and a missing, added or changed key all show up.
    const auto save = [this, &dir](const QString& name) {
        QSettings settings(dir.path() + "/" + name, QSettings::IniFormat);
        m_pDock->SaveProject(&settings, dir.path());
        settings.sync();
        QStringList pairs;
        for (const QString& key : settings.allKeys()) pairs << key + "=" + settings.value(key).toString();
        return pairs;
    };
    const QStringList first = save("first.ini");
    EXPECT_TRUE(first.filter("CVideoDockWidget/SrcDesc/").size() > 0);
    EXPECT_TRUE(first.filter("CVideoDockWidget/DstDesc/PersistentSettings/").size() > 0);
    // The filter looks for a substring; exactly one match shows that the value is written in short
    // form under a single key.
    EXPECT_EQ(first.filter("CVideoDockWidget/Timeline/m_fXPosRel=0.4").size(), 1);
    EXPECT_TRUE(first.contains("CVideoDockWidget/Timeline/m_bRangeEnabled=false"));

    // The first round loads over the state that was saved, the second over a state that was itself
    // loaded. Equal lists in both show that loading leaves nothing behind that changes the next
    // save.
    for (int round = 0; round < 2; ++round) {
        QSettings settings(dir.path() + "/first.ini", QSettings::IniFormat);
        m_pDock->LoadProject(&settings, dir.path());
        EXPECT_EQ(save("again.ini"), first) << round;
    }
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.25f);
    EXPECT_EQ(m_pDock->m_pTimeline->m_fXPosRel, 0.4f);
    EXPECT_EQ(m_pDock->m_DstDesc.m_PersistentSettings.m_eCodec, CMovieHandling::SDstDesc::eCODEC7);
    EXPECT_EQ(m_pDock->m_DstDesc.m_fFPS, 12.5f);
}

TEST_F(DockFixture, ProjectWithTextOrNaNInTheTimelineLoads)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/damaged.ini";
    // Text that is no number fails to convert, but Qt accepts "nan" and "inf" as floating point
    // numbers. A check for a successful conversion is therefore not enough; the value has to be
    // tested for being finite.
    const char* values[] = {"abc", "nan", "inf", "-nan"};
    for (const char* value : values) {
        {
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue("CVideoDockWidget/Timeline/m_fXPosRel", value);
            settings.setValue("CVideoDockWidget/Timeline/m_bRangeEnabled", value);
            settings.setValue("CVideoDockWidget/SrcDesc/m_fPosRangeMinRel", value);
            settings.setValue("CVideoDockWidget/SrcDesc/m_fPosRangeMaxRel", value);
            // A real clip, so the calls after loading go on to use the position and range instead
            // of stopping at a missing source.
            settings.setValue("CVideoDockWidget/SrcDesc/m_strPath", dock_test::Clip(2, 25));
        }
        QSettings settings(file, QSettings::IniFormat);
        m_pDock->LoadProject(&settings, dir.path());
        EXPECT_TRUE(std::isfinite(m_pDock->m_pTimeline->m_fXPosRel)) << value;
        EXPECT_TRUE(std::isfinite(m_pDock->m_SrcDesc.m_fPosRangeMinRel)) << value;
        EXPECT_TRUE(std::isfinite(m_pDock->m_SrcDesc.m_fPosRangeMaxRel)) << value;
        // These calls turn the loaded values into times and pixels. Converting NaN or infinity to
        // an integer is undefined in C++, so they would misbehave here if such a value had got
        // through. They have no expectations of their own and only need to complete.
        m_pDock->Update();
        m_pDock->UpdateMainImage();
        m_pDock->m_pTimeline->m_bDirty = true;
        m_pDock->m_pTimeline->Refresh(false);
        m_pDock->m_pTimeline->grab();
    }
}

TEST_F(DockFixture, DescribesALoadedClip)
{
    const QString clip = dock_test::Clip(10, 25);
    Load(clip);
    EXPECT_EQ(m_pDock->m_pResolutionLabel->text(), QStringLiteral("Auflösung: 64 x 48 px"));
    EXPECT_EQ(m_pDock->m_pLengthLabel->text(), QStringLiteral("Länge: 00:00:10.000"));
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Videoeinstellungen - ") + QFileInfo(clip).fileName());
    EXPECT_EQ(m_pDock->m_iSrcDuration, 10000);
    EXPECT_EQ(m_pDock->m_iSrcFrameRate, 25);
    EXPECT_EQ(m_pDock->m_pRangeEndLabel->text(), QStringLiteral("Ende: 00:00:10.000"));

    // Half the clip: the length follows the range.
    m_pDock->m_SrcDesc.m_fPosRangeMaxRel = 0.5f;
    m_pDock->Update();
    EXPECT_EQ(m_pDock->m_pLengthLabel->text(), QStringLiteral("Länge: 00:00:05.000"));

    // After the reset there is no clip, and the title has to lose the separator together with the
    // file name.
    m_pDock->Reset(true);
    m_pDock->Update();
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Videoeinstellungen"));
}

TEST(VideoDockRates, StoredSourceRate)
{
    // Rates are rounded to the nearest whole number, and a result above 300 becomes 0: 300.4 gives
    // 300, but 300.6 would give 301. NaN and 1e30 also give 0, so they must be caught before the
    // conversion to int, which could not hold them. -1 passes through unchanged.
    const struct {
        float fps;
        int stored;
    } cases[] = {{29.97f, 30}, {25.0f, 25}, {300.4f, 300}, {300.6f, 0}, {-1.0f, -1},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {1.0e30f, 0}};
    for (const auto& c : cases) EXPECT_EQ(CVideoDockWidget::StoredFrameRate(c.fps), c.stored) << c.fps;
}

TEST_F(DockFixture, MainImageIsTheFrameAtThePosition)
{
    Load(dock_test::Clip(10, 25));
    // Flipping and artefact removal are not in the extracted picture alone; the checks below
    // expect them to be handed over with the frame as flags and a level.
    m_pDock->m_DstDesc.m_bFlipX = true;
    m_pDock->m_DstDesc.m_PersistentSettings.m_eArtefact = CMovieHandling::SDstDesc::eSTRONG;
    // The time is the position times the 10000 ms of the clip, in whole milliseconds: 0.33333
    // gives 3333.
    const struct {
        float position;
        int ms;
    } cases[] = {{0.5f, 5000}, {0.33333f, 3333}, {0.0f, 0}};
    for (const auto& c : cases) {
        // Cleared in each round, so the count of one below proves that a single update delivers a
        // single frame.
        m_Frames.clear();
        m_pDock->m_pTimeline->m_fXPosRel = c.position;
        m_pDock->UpdateMainImage();
        EXPECT_EQ(m_pHandler->ExtractPositions(), std::vector<int>({c.ms})) << c.position;
        ASSERT_EQ(m_Frames.size(), 1u) << c.position;
        EXPECT_TRUE(m_Frames[0].path.endsWith(".bmp"));
        EXPECT_TRUE(m_Frames[0].mirror);
        EXPECT_FALSE(m_Frames[0].flip);
        EXPECT_EQ(m_Frames[0].artefact, m_pDock->m_DstDesc.GetArtefactLevel());
        // The extraction uses the window and a job bracket for its duration. Both must be released
        // afterwards, or the user would face a locked window and the next job would be refused.
        EXPECT_TRUE(m_pWindow->isEnabled());
        EXPECT_FALSE(m_pHandler->IsJobOpen());
    }
}

TEST_F(DockFixture, FrameNumberOfThePositionGoesToTheEngine)
{
    Load(dock_test::Clip(10, 30));
    m_pDock->m_pTimeline->m_fXPosRel = 0.5f;
    // Zeroed beforehand, so the 150 read back can only come from the GetFrameNr call: 0.5 * 10
    // seconds * 30 frames.
    MP_UI_SetVideoFrameNumber(0);
    EXPECT_EQ(m_pDock->GetFrameNr(m_pDock->m_SrcDesc), 150);
    EXPECT_EQ(MP_UI_GetVideoFrameNumber(), 150);
    // Without a source neither duration nor rate is known.
    EXPECT_EQ(m_pDock->GetFrameNr(CMovieHandling::SSrcDesc()), -1);
}

TEST_F(DockFixture, RateBoxShowsItsRangeWhileNoRateIsSet)
{
    ASSERT_EQ(m_pDock->m_DstDesc.m_fFPS, -2.0f);
    // The box cannot show -2 and displays its minimum of 1 instead. Filling the box must not count
    // as input, or merely updating the dock would replace the unset rate by 1.
    m_pDock->Update();
    EXPECT_EQ(m_pDock->m_pFPSSpinBox->value(), 1.0);
    EXPECT_EQ(m_pDock->m_DstDesc.m_fFPS, -2.0f);
    EXPECT_FALSE(m_pDock->m_pResetFPSButton->isEnabled());

    // Here the value comes in as the user's choice: it is stored and ends the use of the source
    // rate.
    m_pDock->m_pFPSSpinBox->setValue(12.0);
    EXPECT_EQ(m_pDock->m_DstDesc.m_fFPS, 12.0f);
    EXPECT_FALSE(m_pDock->m_DstDesc.m_bSrcFPS);
    EXPECT_TRUE(m_pDock->m_pResetFPSButton->isEnabled());

    // Restoring the source rate turns the reset button off again.
    Load(dock_test::Clip(2, 25));
    m_pDock->m_pFPSSpinBox->setValue(12.0);
    // Has to exist before the reset is called, because the reset asks for confirmation and a real
    // box would block the test.
    video_test::NoQuestions answerYes;
    m_pDock->OnResetDstFPS();
    EXPECT_EQ(m_pDock->m_DstDesc.m_fFPS, 25.0f);
    EXPECT_TRUE(m_pDock->m_DstDesc.m_bSrcFPS);
    EXPECT_FALSE(m_pDock->m_pResetFPSButton->isEnabled());
}

TEST_F(DockFixture, ResetAndResultButtonsFollowTheDescriptions)
{
    QTemporaryDir dir;
    m_pDock->Update();
    EXPECT_FALSE(m_pDock->m_pResetDstButton->isEnabled());
    // Goes through the button and not the field, so the button's own handler has to store the
    // value and enable the reset.
    m_pDock->m_pCopyAudioButton->setChecked(false);
    EXPECT_TRUE(m_pDock->m_pResetDstButton->isEnabled());
    {
        // The block limits the automatic answer to this one call.
        video_test::NoQuestions answerYes;
        m_pDock->OnResetDstSettings();
    }
    EXPECT_TRUE(m_pDock->m_DstDesc.m_PersistentSettings.m_bCopyAudio);
    EXPECT_TRUE(m_pDock->m_pCopyAudioButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pResetDstButton->isEnabled());

    // A rendered result enables playing it; a change of the destination forgets it, the rate does not.
    const struct {
        const char* change;
        bool keeps;
    } cases[] = {{"flip", false}, {"audio", false}, {"quality", false}, {"rate", true}};
    for (const auto& c : cases) {
        // Set again in each round, because a change of the destination in the round before has
        // cleared it.
        m_pDock->m_DstDesc.m_strPath = dir.path() + "/result";
        // The file name comes from the handler, as the extension depends on the codec. The job is
        // built by hand and never opened. An empty file is enough, since the play button only asks
        // whether the result exists.
        QFile result(m_pHandler->DstMovieFile(CMovieHandling::SJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc)));
        ASSERT_TRUE(result.open(QIODevice::WriteOnly));
        result.close();
        m_pDock->Update();
        ASSERT_TRUE(m_pDock->m_pDstPlayButton->isEnabled()) << c.change;
        const QString change = c.change;
        if (change == "flip") m_pDock->m_pFlipXButton->toggle();
        if (change == "audio") m_pDock->m_pCopyAudioButton->toggle();
        if (change == "quality") m_pDock->m_pQualityComboBox->setCurrentIndex(4);
        if (change == "rate") m_pDock->m_pFPSSpinBox->setValue(17.0);
        // No update is called between the change and this check, so the handler of the changed
        // control has to bring the button up to date itself.
        EXPECT_EQ(m_pDock->m_pDstPlayButton->isEnabled(), c.keeps) << c.change;
    }
}

TEST_F(DockFixture, NavigationButtonsFollowPositionAndRange)
{
    // The limits come from the least span of 0.02: a start at 0.98 cannot move right and an end at
    // 0.02 cannot move left. In the third row the span is already the shortest, yet both handles
    // can still move either way because each pushes the other along.
    const struct {
        float position, min, max;
        bool posLeft, posRight, minLeft, minRight, maxLeft, maxRight;
    } cases[] = {
        {0.0f, 0.0f, 1.0f, false, true, false, true, true, false},
        {1.0f, 0.98f, 1.0f, true, false, true, false, true, false},
        {0.5f, 0.97f, 0.99f, true, true, true, true, true, true},
        {0.5f, 0.0f, 0.02f, true, true, false, true, false, true},
    };
    for (const auto& c : cases) {
        m_pDock->m_pTimeline->m_fXPosRel = c.position;
        m_pDock->m_SrcDesc.m_fPosRangeMinRel = c.min;
        m_pDock->m_SrcDesc.m_fPosRangeMaxRel = c.max;
        m_pDock->Update();
        for (auto* b : {m_pDock->m_pPosStartButton, m_pDock->m_pPosLeftButton, m_pDock->m_pPosStepLeftButton})
            EXPECT_EQ(b->isEnabled(), c.posLeft) << c.position;
        for (auto* b : {m_pDock->m_pPosStepRightButton, m_pDock->m_pPosRightButton, m_pDock->m_pPosEndButton})
            EXPECT_EQ(b->isEnabled(), c.posRight) << c.position;
        // The start has no button that jumps to the end, and the end has none that jumps to the
        // start, so these groups have three buttons on one side and two on the other.
        for (auto* b : {m_pDock->m_pRangeMinStartButton, m_pDock->m_pRangeMinLeftButton, m_pDock->m_pRangeMinStepLeftButton})
            EXPECT_EQ(b->isEnabled(), c.minLeft) << c.min;
        for (auto* b : {m_pDock->m_pRangeMinStepRightButton, m_pDock->m_pRangeMinRightButton})
            EXPECT_EQ(b->isEnabled(), c.minRight) << c.min;
        for (auto* b : {m_pDock->m_pRangeMaxLeftButton, m_pDock->m_pRangeMaxStepLeftButton})
            EXPECT_EQ(b->isEnabled(), c.maxLeft) << c.max;
        for (auto* b : {m_pDock->m_pRangeMaxStepRightButton, m_pDock->m_pRangeMaxRightButton, m_pDock->m_pRangeMaxEndButton})
            EXPECT_EQ(b->isEnabled(), c.maxRight) << c.max;
    }
}

TEST_F(DockFixture, PlayButtonsOpenOnlyExistingVideos)
{
    // Catches the addresses that would be opened, so no player is started and the test can look at
    // them.
    dock_test::UrlCatcher catcher;
    // Without a source or a result both buttons must do nothing, even when their slots are called
    // directly.
    m_pDock->OnSrcPlay();
    m_pDock->OnDstPlay();
    EXPECT_TRUE(catcher.m_Opened.isEmpty());
    const QString clip = dock_test::Clip(2, 25);
    Load(clip);
    m_pDock->OnSrcPlay();
    ASSERT_EQ(catcher.m_Opened.size(), 1);
    EXPECT_EQ(catcher.m_Opened[0].toLocalFile(), QFileInfo(clip).absoluteFilePath());
}

TEST_F(DockFixture, BadSourcesChangeNothing)
{
    QTemporaryDir dir;
    const QString corrupt = dir.path() + "/corrupt.mp4";
    {
        QFile file(corrupt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray junk(4096, '\0');
        // Junk from a fixed formula, the same in each run: the first bytes are 13 and 252. A
        // failure can thus be repeated.
        for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919 + 13) & 0xFF);
        file.write(junk);
    }
    const QString deleted = dir.path() + "/deleted.mp4";
    // Works on a copy, because the file is removed later and the clip itself is needed again.
    ASSERT_TRUE(QFile::copy(dock_test::Clip(2, 25), deleted));

    enum { eCORRUPT, eDELETED, eNO_TOOLS };
    // The case without tools has to come last: the path overrides stay in the handler and would
    // make the other two fail for the wrong reason.
    for (const int kind : {eCORRUPT, eDELETED, eNO_TOOLS}) {
        // A text no clip could produce. If it is still there at the end, the bad source has not
        // written to the label.
        m_pDock->m_pResolutionLabel->setText("unchanged");
        m_pDock->m_pLengthLabel->setText("unchanged");
        m_Frames.clear();
        if (kind == eCORRUPT) {
            Load(corrupt);
        } else if (kind == eDELETED) {
            // Described while it existed, then gone: the labels keep the clip's texts.
            Load(deleted);
            ASSERT_TRUE(QFile::remove(deleted));
            m_pDock->m_pLengthLabel->setText("unchanged");
            m_pDock->m_pResolutionLabel->setText("unchanged");
            // Drops the resolution learnt while the file existed, so the update cannot simply show
            // it again and has to cope with the missing file.
            m_pDock->m_SrcResolution = QSize(-2, -2);
            m_pDock->Update();
        } else {
            m_pHandler->FFmpeg()->SetPathOverride(dir.path() + "/no-ffmpeg");
            m_pHandler->FFprobe()->SetPathOverride(dir.path() + "/no-ffprobe");
            Load(dock_test::Clip(2, 25));
        }
        // Asks for a frame in the middle of each bad source. None may arrive, and the window and
        // the job bracket must be released on this failing path too.
        m_pDock->m_pTimeline->m_fXPosRel = 0.5f;
        m_pDock->UpdateMainImage();
        EXPECT_EQ(m_pDock->m_pResolutionLabel->text(), QStringLiteral("unchanged")) << kind;
        EXPECT_EQ(m_pDock->m_pLengthLabel->text(), QStringLiteral("unchanged")) << kind;
        EXPECT_TRUE(m_Frames.empty()) << kind;
        EXPECT_TRUE(m_pWindow->isEnabled()) << kind;
        EXPECT_EQ(m_pDock->m_iSrcDuration, 0) << kind;
        EXPECT_FALSE(m_pHandler->IsJobOpen()) << kind;
    }
}

// Showing the dock extracted the frame and the timeline's thumbnails inside the show, and the extraction
// waits for its tool with events running: the main window's geometry animation of the dock, deleted there
// once it had run, was still on the list of the dock's children the show went on to walk, and the show
// read the freed object (a crash in most runs of the release build). Nothing deleted late may go inside
// the show; once it is over the frame and the thumbnails arrive as before.
TEST_F(DockFixture, ShowingTheDockRunsNoEventsInsideTheShow)
{
    Load(dock_test::Clip(1, 10));
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_Frames.clear();
    // A probe for running events: deleteLater takes effect only when events are processed, and
    // QPointer turns null once the object is gone. If the pointer is still set right after show(),
    // no events ran inside it.
    QPointer<QObject> late = new QObject(m_pDock);
    late->deleteLater();
    m_pDock->show();
    EXPECT_FALSE(late.isNull()) << "events ran inside the show";
    // Waits up to 1000 * 10 ms for both the frame and the thumbnails and stops as soon as they are
    // there. The checks that follow tell which of the two was missing.
    for (int i = 0; i < 1000 && (m_Frames.empty() || m_pDock->m_pTimeline->m_bDirty); ++i) QTest::qWait(10);
    ASSERT_FALSE(m_Frames.empty()) << "no frame for the main view";
    EXPECT_TRUE(m_Frames.back().path.endsWith(".bmp"));
    EXPECT_FALSE(m_pDock->m_pTimeline->m_bDirty) << "the thumbnails were not extracted";
    EXPECT_FALSE(m_pDock->m_pTimeline->m_Images[0].isNull());
}

// At 1366 x 768 the settings row was wider than the screen: the main window grew past it, maximised or not,
// and the artefact choice and the buttons at the right were cut off behind a side scroll bar. The rows are
// laid out at the width a main window has on the screen (the dock is never wider than the test's screen).
TEST_F(DockFixture, SettingsRowFitsTheScreenWidthWithoutOverlaps)
{
    Load(dock_test::Clip(1, 10));
    m_pWindow->show();
    m_pDock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    auto* scroll = qobject_cast<QScrollArea*>(m_pDock->widget());
    ASSERT_NE(scroll, nullptr);
    QWidget* content = scroll->widget();
    // The wide screen comes first, so the second round also shows that the rows can become
    // narrower again after having been laid out wide.
    for (const int screen : {1920, 1366}) {
        SCOPED_TRACE(screen);
        const int room = screen - 2 * CVideoDockWidget::kWindowMargin;
        m_pDock->FitToScreenWidth(screen);
        EXPECT_LE(m_pDock->minimumWidth(), room);
        // A content whose least width exceeds the room would force the scroll area to scroll
        // sideways.
        EXPECT_LE(content->minimumSizeHint().width(), room) << "a side scroll bar";
        const QRect area(0, 0, room, content->sizeHint().height());
        // The layout is given its area directly instead of resizing the window, so the result does
        // not depend on the size of the screen the test runs on.
        content->layout()->setGeometry(area);
        std::vector<QRect> placed;
        // Only direct children are compared, since a nested widget always overlaps its parent.
        // Hidden ones are skipped because the layout does not place them.
        for (QWidget* w : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden()) continue;
            const QRect r = w->geometry();
            EXPECT_TRUE(area.contains(r)) << w->metaObject()->className() << " cut off";
            // Each widget is checked against those placed before it, which covers every pair once.
            // Rectangles that merely adjoin do not count as intersecting.
            for (const QRect& other : placed) EXPECT_FALSE(r.intersects(other)) << w->metaObject()->className();
            placed.push_back(r);
        }
    }
}
