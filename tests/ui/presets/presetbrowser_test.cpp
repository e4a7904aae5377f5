// Preset browser run: which entries become variants, when the run asks first, what is applied after the
// browser closed and how the preview mode is restored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "fake_run_host.h"
#include "gui/kit/dialogs.h"
#include <QPushButton>
#include "modal_support.h"
#include "ui/presets/presetbrowser.h"

namespace {

using test_support::FakeRunHost;

struct SQuestionCase {
    int shown;
    bool safety;
    bool asks;
};

TEST(PresetBrowserRun, MoreThanAHundredPresetsAskFirst)
{
    // The limit lies between 100 and 101 shown entries, and without safety questions 101 pass
    // unasked too.
    const SQuestionCase cases[] = {{100, true, false}, {101, true, true}, {101, false, false}};
    for (const SQuestionCase& c : cases) {
        FakeRunHost host;
        host.AddEntries(c.shown);
        host.safety = c.safety;
        QString asked;
        // Answers "Nein"; without a question the watcher ends after 300 ms.
        test_support::WhenModal(
            [&asked](QWidget* modal) {
                // The cast gives null for another kind of window. The ASSERT then leaves this
                // callback only, not the test.
                auto* box = qobject_cast<HDRMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                asked = box->windowTitle();
                box->secondButton()->click();
            },
            c.asks ? 2000 : 30);
        preset_browser::Run(host);
        // Outlasts the watcher's 300 ms, so it is gone before the variable it writes to and cannot
        // meet the next case's question.
        if (!c.asks) QTest::qWait(400);
        EXPECT_EQ(asked, c.asks ? "Viele Bilder zur Berechnung" : "") << c.shown;
        // -1 is the host's starting value, so it shows that the browser was not opened after
        // "Nein".
        EXPECT_EQ(host.browserCount, c.asks ? -1 : c.shown) << c.shown << " " << c.safety;
        if (c.asks) {
            EXPECT_TRUE(host.applied.empty()) << "Nein renders nothing";
        }
    }
}

TEST(PresetBrowserRun, SixHundredShownPresetsGiveTheFirst512)
{
    FakeRunHost host;
    // With the questions on, 600 entries would bring up the one about many pictures.
    host.safety = false;
    host.AddEntries(2, false);
    host.AddEntries(600);
    preset_browser::Run(host);
    ASSERT_EQ(host.browserCount, 512);
    ASSERT_EQ(host.browserNames.size(), 512);
    // The two hidden entries come first and are passed over, and do not count towards the 512: the
    // names run from index 2 to 2 + 511 = 513.
    EXPECT_EQ(host.browserNames.front(), "Preset 2");
    EXPECT_EQ(host.browserNames.back(), "Preset 513");
    EXPECT_EQ(host.variantImages.size(), 512u);
}

TEST(PresetBrowserRun, ClosingWithoutAChoiceReappliesTheFormerEntry)
{
    FakeRunHost host;
    host.AddEntries(6);
    // Makes positions and indices differ: the collected entries are 0, 2, 3, 4, 5, so entry 4 is
    // at position 3.
    host.entries[1].shown = false;
    host.entries[4].highlighted = true;
    host.browserAnswer = -1;
    EXPECT_EQ(preset_browser::Run(host), 4);
    EXPECT_EQ(host.browserReference, 3) << "entry 4 is the fourth collected";
    // The five shown entries are each applied once in order for their variants, then the formerly
    // highlighted entry 4 once more.
    EXPECT_EQ(host.applied, (std::vector<int>{0, 2, 3, 4, 5, 4}));
    EXPECT_EQ(host.Highlighted(), std::vector<int>{4});
    EXPECT_EQ(host.previewUpdates, 1);
}

TEST(PresetBrowserRun, AChosenVariantIsAppliedInTheFormerSizeMode)
{
    FakeRunHost host;
    host.AddEntries(6);
    host.entries[0].shown = false;
    host.previewMode = false;
    // A position among the collected entries 1, 2, 3, 4, 5, since entry 0 is hidden; position 3 is
    // entry 4.
    host.browserAnswer = 3;
    EXPECT_EQ(preset_browser::Run(host), 4);
    EXPECT_EQ(host.applied.back(), 4);
    EXPECT_EQ(host.Highlighted(), std::vector<int>{4});
    EXPECT_EQ(host.previewToggles, 2) << "rendered at preview size, back to full size afterwards";
    EXPECT_FALSE(host.previewMode);
    // No entry was highlighted before the run, so there is no reference to mark.
    EXPECT_EQ(host.browserReference, -1);
}

TEST(PresetBrowserRun, AProjectResetLeavesEverythingAsTheBrowserFoundIt)
{
    FakeRunHost host;
    host.AddEntries(3);
    host.previewMode = false;
    // The prepared answer for a project reset. The run must then leave out what it does after a
    // plain close: applying an entry, switching the mode back and updating the previews.
    host.browserAnswer = -2;
    EXPECT_EQ(preset_browser::Run(host), -1);
    EXPECT_EQ(host.applied.size(), 3u) << "nothing is applied after the browser";
    EXPECT_EQ(host.previewToggles, 1) << "the preview mode is not restored";
    EXPECT_EQ(host.previewUpdates, 0);
}

TEST(PresetBrowserRun, NoImageOrNoShownEntryRendersNothing)
{
    FakeRunHost host;
    host.AddEntries(3);
    host.hasImage = false;
    EXPECT_EQ(preset_browser::Run(host), -1);
    EXPECT_EQ(host.noImageReports, 1);

    FakeRunHost hidden;
    hidden.AddEntries(3, false);
    QString title;
    // A message is expected here, and the run does not return until it is closed.
    test_support::WhenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        qobject_cast<HDRMessageBox*>(modal)->secondButton()->click();
    });
    EXPECT_EQ(preset_browser::Run(hidden), -1);
    EXPECT_EQ(title, "Leere Auswahl");
    EXPECT_TRUE(hidden.applied.empty());
    EXPECT_EQ(hidden.browserCount, -1);
}

TEST(PresetBrowserPictures, TheHighByteOfEachChannelIsKept)
{
    // The pairs around a step show that the low byte is cut off and not rounded: 0x00FF gives 0
    // and 0x0100 gives 1, 0x7FFF gives 0x7F and not 0x80.
    const uint16_t source[6] = {0x0000, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFFFF};
    uint8_t target[6] = {};
    preset_browser::HighBytes(source, 6, target);
    EXPECT_EQ(std::vector<uint8_t>(target, target + 6), (std::vector<uint8_t>{0, 0, 1, 0x7F, 0x80, 0xFF}));
}

}  // namespace
