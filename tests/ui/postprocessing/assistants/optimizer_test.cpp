// The optimizer section: trends against automatic values, the learned trend an optimizer starts with,
// what the section shows, its reset, its start-up choice, its type browser and the trend store behind it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>

#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "tests/fake_clock.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/views/algorithmbrowser.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Each test gets a new dock and a home folder of its own, so trends learned in one test don't
// reach the next. The entries are addressed by index: 0 is denoise, 1 gamma, 2 contrast and 4
// sharpen, as the setters, render settings and store groups used below show.
class Optimizer : public ::testing::Test {
protected:
    void SetUp() override { m_Dock = std::move(ppdocktest::Build().dock); }
    QString storePath() const { return m_Home.UserFolder() + QStringLiteral("/optimizer.ini"); }
    Dock::SOptimizerEntry& entry(int i) { return m_Dock->m_Optimizer[i]; }
    // The controls that are hidden while all optimizers are off. The optimizers' own buttons are
    // left out, and so are the all-on and all-off buttons.
    std::vector<QWidget*> sectionControls()
    {
        std::vector<QWidget*> controls = {m_Dock->m_pOptimizeOpacitySlider, m_Dock->m_pOptimizeProtectLabel,
                                          m_Dock->m_pOptimizeProtectComboBox, m_Dock->m_pOptimizeProtectSpacer};
        for (const auto& e : m_Dock->m_Optimizer) controls.push_back(e.m_pOptimizeSlider);
        return controls;
    }

    test_support::TempHome m_Home;  // before the dock: its constructor reads the trend store
    std::unique_ptr<Dock> m_Dock;
};

// Answers the next question box with its first ("Ja") or second button and reports whether one came.
void Answer(bool yes, bool* asked)
{
    // The answer is taken by value because the lambda runs after this function has returned; the
    // flag behind the pointer must live until then. A window of another kind is closed and leaves
    // the flag false, so the test fails instead of hanging.
    test_support::WhenModal([yes, asked](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        *asked = true;
        (yes ? box->firstButton() : box->secondButton())->click();
    });
}

TEST_F(Optimizer, SwitchingOnStartsAtTheLearnedTrendAndASliderMoveChangesOnlyTheTrend)
{
    QSignalSpy renders(m_Dock.get(), &Dock::updateCurrentPostProcessing);
    // Set before the click, because switching on copies the learned trend into the current one.
    entry(0).m_fLearnedTrend = 0.1f;
    entry(0).m_pOptimizeButton->click();
    EXPECT_FLOAT_EQ(entry(0).m_fTrend, 0.1f);
    EXPECT_TRUE(m_Dock->m_pOptimizeAllActiveButton->isChecked());
    EXPECT_TRUE(m_Dock->renderSettings().optimizeDeNoise);

    const QString groove = entry(0).m_pOptimizeSlider->innerSlider()->styleSheet();
    renders.clear();
    // The slider shows the automatic value plus the trend, so moving it to 0.8 over an automatic
    // 0.5 leaves a trend of 0.3.
    entry(0).m_pOptimizeSlider->setValueRel(0.8f);
    m_Dock->optimizeDenoiseSliderChanged();
    EXPECT_FLOAT_EQ(entry(0).m_fTrend, 0.3f);
    EXPECT_FLOAT_EQ(entry(0).m_fAutoValue, 0.5f);
    EXPECT_FLOAT_EQ(m_Dock->renderSettings().trendDeNoise, 0.3f);
    EXPECT_EQ(renders.count(), 1);
    EXPECT_EQ(entry(0).m_pOptimizeSlider->innerSlider()->styleSheet(), groove);  // the band moves with the next report

    // Off and on again drops the manual 0.3 and starts from the learned 0.1 once more.
    entry(0).m_pOptimizeButton->click();
    entry(0).m_pOptimizeButton->click();
    EXPECT_FLOAT_EQ(entry(0).m_fTrend, 0.1f);
}

TEST_F(Optimizer, AutomaticValuePlusTrendPlacesTheSliderClamped)
{
    entry(1).m_pOptimizeButton->click();
    entry(1).m_fTrend = 0.5f;
    // 0.7 + 0.5 gives 1.2, which the slider shows as 100. Only the position is clamped: the trend
    // stays 0.5, so the next report of 0.3 lands on 80 and not on a value worked out from a
    // shortened trend.
    m_Dock->setOptimizeGammaValue(0.7f);
    EXPECT_EQ(entry(1).m_pOptimizeSlider->value(), 100);
    EXPECT_FLOAT_EQ(entry(1).m_fTrend, 0.5f);
    m_Dock->setOptimizeGammaValue(0.3f);
    EXPECT_EQ(entry(1).m_pOptimizeSlider->value(), 80);
    // The first argument is the automatic value, the second the applied one: 0.3 and 0.3 + 0.5.
    EXPECT_TRUE(entry(1).m_pOptimizeSlider->innerSlider()->styleSheet().contains(Dock::optimizerTrendGradient(0.3f, 0.8f)));
    EXPECT_FLOAT_EQ(entry(1).m_fAutoValue, 0.3f);
}

TEST_F(Optimizer, GrooveMarksTheAutomaticAndTheAppliedValue)
{
    // With equal values the band would have no width. The dark stops a thousandth to either side
    // leave a thin mark at the value.
    EXPECT_EQ(Dock::optimizerTrendGradient(0.5f, 0.5f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, "
                             "stop:1 #5f5f5f"));
    // A trend that raises the value gives the lighter grey, running from the automatic value up to
    // the applied one.
    EXPECT_EQ(Dock::optimizerTrendGradient(0.3f, 0.8f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #bfbfbf, stop:0.800000 #bfbfbf, "
                             "stop:0.801000 #5f5f5f, stop:1 #5f5f5f"));
    // A trend that lowers the value gives the darker grey. The stops still run upwards, so the
    // applied 0.2 now comes before the automatic 0.6.
    EXPECT_EQ(Dock::optimizerTrendGradient(0.6f, 0.2f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.199000 #5f5f5f, stop:0.200000 #9f9f9f, stop:0.600000 #9f9f9f, "
                             "stop:0.601000 #5f5f5f, stop:1 #5f5f5f"));
}

TEST_F(Optimizer, ResetButtonFollowsTrendsOfAHundredthAndTheOpacity)
{
    // The amount counts, not the sign: -0.01 enables the button and -0.009 does not. A learned
    // trend or an opacity below 100 is enough by itself.
    const struct {
        float trend, learned;
        int opacity;
        bool enabled;
    } cases[] = {
        {-0.01f, 0.0f, 100, true}, {-0.009f, 0.0f, 100, false}, {0.0f, 0.01f, 100, true},
        {0.0f, 0.0f, 99, true},    {0.0f, 0.0f, 100, false},
    };
    for (const auto& c : cases) {
        entry(3).m_fTrend = c.trend;
        entry(3).m_fLearnedTrend = c.learned;
        m_Dock->m_pOptimizeOpacitySlider->setValueSilent(c.opacity);
        // Writing the fields and setting the slider silently don't refresh the button, so the
        // update is called by hand.
        m_Dock->updateOptimizerResetButton();
        EXPECT_EQ(m_Dock->m_pOptimizeResetButton->isEnabled(), c.enabled) << c.trend << " " << c.learned << " " << c.opacity;
    }
}

TEST_F(Optimizer, AllOffHidesTheSectionsControlsAndAllOnRestoresTheLearnedTrends)
{
    // Built with the start-up option off.
    EXPECT_TRUE(m_Dock->m_pOptimizeAllInActiveButton->isChecked());
    for (QWidget* w : sectionControls()) EXPECT_TRUE(w->isHidden());

    // Each entry gets a different learned trend, from 0 to 0.2, so a trend restored to the wrong
    // entry would show.
    for (int i = 0; i < 5; ++i) entry(i).m_fLearnedTrend = 0.05f * float(i);
    m_Dock->m_pOptimizeAllActiveButton->click();
    for (QWidget* w : sectionControls()) EXPECT_FALSE(w->isHidden());
    // Differs from this entry's learned 0.1, so the second click has something to replace.
    entry(2).m_fTrend = 0.4f;
    m_Dock->m_pOptimizeAllActiveButton->click();  // already on: stays checked, manual trends replaced
    EXPECT_TRUE(m_Dock->m_pOptimizeAllActiveButton->isChecked());
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(entry(i).m_fTrend, 0.05f * float(i));

    m_Dock->m_pOptimizeAllInActiveButton->click();
    for (QWidget* w : sectionControls()) EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(m_Dock->isOptimizeDenoiseActive());
    EXPECT_FALSE(m_Dock->isOptimizeToneActive());
    EXPECT_FLOAT_EQ(entry(4).m_fTrend, 0.2f);  // switched off, the trend stays
}

TEST_F(Optimizer, SavedStateComesBackAfterTheBatchWindowChangedIt)
{
    entry(1).m_pOptimizeButton->click();
    entry(1).m_fTrend = 0.25f;
    // The state has to be taken before all optimizers are switched on. Switching on starts at the
    // learned trend, here 0, so restoring must bring back the 0.25 itself and not just the button.
    m_Dock->saveOptimizerState();
    m_Dock->activateAllOptimizers();
    m_Dock->restoreOptimizerState();
    EXPECT_FALSE(entry(0).m_pOptimizeButton->isChecked());
    EXPECT_TRUE(entry(1).m_pOptimizeButton->isChecked());
    EXPECT_FLOAT_EQ(entry(1).m_fTrend, 0.25f);
    EXPECT_TRUE(m_Dock->isOptimizeToneActive());
    EXPECT_FALSE(m_Dock->isOptimizeDenoiseActive());
}

TEST_F(Optimizer, StartUpOptionSwitchesAllOptimizersOn)
{
    HDROptionsWindow options;
    // The option is set before the second dock is built, because the dock applies it while it is
    // being built. The fixture's own dock came earlier and is not looked at here.
    options.m_pResetPPOptimizerCheckBox->setChecked(true);
    const auto dock = std::move(ppdocktest::Build().dock);
    for (const auto& e : dock->m_Optimizer) EXPECT_TRUE(e.m_pOptimizeButton->isChecked());
    EXPECT_TRUE(dock->m_pOptimizeAllActiveButton->isChecked());
    EXPECT_FALSE(dock->m_pOptimizeAllInActiveButton->isChecked());
}

TEST_F(Optimizer, SavesRecordTheTrendsOfTheOptimizersThatAreOnAndTeachTheLearnedTrend)
{
    EXPECT_FALSE(QFile::exists(storePath()));
    for (const auto& e : m_Dock->m_Optimizer) EXPECT_EQ(e.m_fLearnedTrend, 0.0f);
    entry(0).m_pOptimizeButton->click();
    entry(4).m_pOptimizeButton->click();
    // Neither trend is a whole number of hundredths, and both would round away from zero. The
    // store cuts them off instead: 23.7 becomes 23 and -5.9 becomes -5, where rounding would give
    // 24 and -6.
    entry(0).m_fTrend = 0.237f;
    entry(4).m_fTrend = -0.059f;
    m_Dock->recordOptimizerTrends();
    const QSettings s(storePath(), QSettings::IniFormat);
    // The optimizers that are off leave no group behind, not even one with a zero trend.
    EXPECT_EQ(s.childGroups(), (QStringList{QStringLiteral("DeNoise"), QStringLiteral("Sharpen")}));
    EXPECT_EQ(s.value(QStringLiteral("DeNoise/0/trend")).toInt(), 23);
    EXPECT_EQ(s.value(QStringLiteral("Sharpen/0/trend")).toInt(), -5);
    // The learned trend matches the stored 23 hundredths, not the exact 0.237.
    EXPECT_FLOAT_EQ(entry(0).m_fLearnedTrend, 0.23f);
    EXPECT_FLOAT_EQ(entry(0).m_fTrend, 0.237f);  // the trend itself stays

    // A new dock starts with the learned trends as its trends.
    const auto next = std::move(ppdocktest::Build().dock);
    // The new dock shares the home folder, so its constructor reads the -5 written above.
    EXPECT_FLOAT_EQ(next->m_Optimizer[4].m_fTrend, -0.05f);
}

TEST_F(Optimizer, ResetAsksThenForgetsTheStoreAndReturnsToTheAutomaticValues)
{
    entry(2).m_pOptimizeButton->click();
    entry(2).m_fTrend = 0.3f;
    // Creates the store file and a learned trend, so that the reset has both to remove.
    m_Dock->recordOptimizerTrends();
    m_Dock->setOptimizeContrastValue(0.4f);
    m_Dock->m_pOptimizeOpacitySlider->setValueSilent(60);
    ASSERT_TRUE(m_Dock->m_pOptimizeResetButton->isEnabled());

    bool asked = false;
    Answer(false, &asked);
    // Refused, so the store file must still be there.
    m_Dock->m_pOptimizeResetButton->click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QFile::exists(storePath()));

    asked = false;
    Answer(true, &asked);
    m_Dock->m_pOptimizeResetButton->click();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(QFile::exists(storePath()));
    EXPECT_EQ(entry(2).m_fTrend, 0.0f);
    EXPECT_EQ(entry(2).m_fLearnedTrend, 0.0f);
    // With the trend gone only the automatic 0.4 is left; before the reset the trend of 0.3
    // counted on top of it.
    EXPECT_EQ(entry(2).m_pOptimizeSlider->value(), 40);
    EXPECT_EQ(m_Dock->m_pOptimizeOpacitySlider->value(), 100);
    EXPECT_FALSE(m_Dock->m_pOptimizeResetButton->isEnabled());
    // The reset clears trends but switches no optimizer off.
    EXPECT_TRUE(entry(2).m_pOptimizeButton->isChecked());
}

TEST_F(Optimizer, SlidersAcceptAKeyAtMostEvery400Milliseconds)
{
    // Stands in for the clock before the first key is sent, so the waiting time is exact and
    // doesn't depend on the machine's speed.
    test_clock::FakeClock clock;
    m_Dock->m_pOptimizeAllActiveButton->click();
    // The clock isn't moved between the two sliders, yet the second one has to accept its first
    // key at once. So each slider keeps its own waiting time.
    for (HDRSlider* slider : {entry(3).m_pOptimizeSlider, m_Dock->m_pOptimizeOpacitySlider}) {
        slider->setValueSilent(50);
        const int step = slider->innerSlider()->singleStep();
        auto press = [slider] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(slider->innerSlider(), &key);
        };
        press();
        clock.Advance(399.0);
        press();
        EXPECT_EQ(slider->value(), 50 + step);
        // This makes 400 since the accepted key. The key refused at 399 must not have started the
        // wait anew, or the next one would be refused too.
        clock.Advance(1.0);
        press();
        EXPECT_EQ(slider->value(), 50 + 2 * step);
    }
}

using ppdocktest::AnswerBrowser;
using ppdocktest::SBrowserSeen;

TEST_F(Optimizer, TypeBrowserAsksForGammaAndContrastFirst)
{
    bool asked = false;
    Answer(false, &asked);
    // Gamma and contrast are both off in a new dock, which is what brings the question. Refusing
    // it must leave them off.
    m_Dock->optimizeTypBrowserButtonClicked();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(entry(1).m_pOptimizeButton->isChecked());

    // "Ja" switches both on, then the browser shows the twelve types.
    asked = false;
    SBrowserSeen seen;
    test_support::WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        asked = true;
        // Armed only now, while the question is open and just before it is answered. Armed
        // earlier, the browser's watcher could have met the question box instead.
        AnswerBrowser(&seen, -1);
        box->firstButton()->click();
    });
    m_Dock->optimizeTypBrowserButtonClicked();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(entry(1).m_pOptimizeButton->isChecked());
    EXPECT_TRUE(entry(2).m_pOptimizeButton->isChecked());
    // The "Ja" concerns gamma and contrast only, so denoise stays off.
    EXPECT_FALSE(entry(0).m_pOptimizeButton->isChecked());
}

TEST_F(Optimizer, TypeBrowserSelectsTheChosenTypeSilentlyAndRestoresItWhenClosed)
{
    // With gamma and contrast both on, the browser opens without asking first.
    entry(1).m_pOptimizeButton->click();
    entry(2).m_pOptimizeButton->click();
    GUI::SetComboIndexSilent(m_Dock->m_pOptimizeTypComboBox, 4, true);
    const struct {
        int choice;
        int type;
    } cases[] = {{-1, 4}, {7, 7}};
    for (const auto& c : cases) {
        // Read before the browser opens, since that entry must be the marked one: 4 in both
        // rounds, because the first ends where it began.
        const int before = m_Dock->m_pOptimizeTypComboBox->currentIndex();
        SBrowserSeen seen;
        AnswerBrowser(&seen, c.choice);
        ::testing::internal::CaptureStdout();
        m_Dock->optimizeTypBrowserButtonClicked();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(seen.opened);
        EXPECT_EQ(seen.count, 12);
        EXPECT_EQ(seen.marked, before);
        EXPECT_EQ(m_Dock->m_pOptimizeTypComboBox->currentIndex(), c.type) << c.choice;
        EXPECT_EQ(m_Dock->renderSettings().optimizeTypeIndex, c.type);
        // The handler's name must not turn up in the captured output, while the render settings
        // checked just before still have to follow the new type.
        EXPECT_EQ(out.find("optimizeTypComboBoxChanged"), std::string::npos);
    }
}

}  // namespace
