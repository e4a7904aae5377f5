// The panel's information assistant, send-to buttons, video split getters and tool launchers: the dock on
// its own, and the launch sequences inside a main window with a small synthetic series.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "engine/core/settings/interface.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "tests/ui/mainwindow/series_support.h"
#include "tests/ui/postprocessing/ppdock_test_util.h"
#include "ui/modules/modules.h"
#include "ui/painters/painters.h"
#include "ui/preview/imagepreview.h"

namespace {

using D = HDRPostProcessingDockWidget;

// Ends every modal dialog that comes up while it lives (a message box is closed, a tool window rejected,
// which counts as the user closing it) and records what came: a box by its text, a window by its object
// name. onModal runs first, while the dialog is still open.
class ModalWatch {
public:
    // A modal dialog runs its own event loop and blocks the test until it closes. The timer still
    // fires inside that loop, which is how the dialog gets ended from within. A watch must
    // therefore exist before the call that opens the dialog.
    explicit ModalWatch(std::function<void(QWidget*)> onModal = {}) : m_OnModal(std::move(onModal))
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            seen << (box != nullptr ? box->text() : modal->objectName());
            if (m_OnModal) m_OnModal(modal);
            // The callback may already have closed the window, so visibility is checked again
            // before rejecting it.
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
                dialog->reject();
        });
        m_Timer.start(5);
    }
    QStringList seen;

private:
    // Members are destroyed in reverse order, so the timer goes before the callback and the list
    // that its handler uses.
    std::function<void(QWidget*)> m_OnModal;
    QTimer m_Timer;
};

// Registers itself as the process-wide message options while it lives. The destructor sets them to
// null and does not bring back an earlier object, so two instances must not overlap.
class InfoOptions : public GUI::IMessageOptions {
public:
    explicit InfoOptions(bool info) : m_bInfo(info) { GUI::SetMessageOptions(this); }
    ~InfoOptions() override { GUI::SetMessageOptions(nullptr); }
    bool AlwaysShowSecurityQueries() const override { return true; }
    bool AlwaysShowInformation() const override { return m_bInfo; }

private:
    bool m_bInfo;
};

QStringList ShownRows(const D& dock)
{
    QStringList rows;
    for (int i = 0; i < D::eINFO_ROWS; ++i)
        if (dock.expertInfoRowShown(i)) rows << dock.m_ExpertInfoRows[size_t(i)].label->text();
    // isHidden reports the widget's own flag. isVisible would be false for every row here, because
    // most of these tests never show the dock.
    if (!dock.m_pExpertInfoNoneLabel->isHidden()) rows << dock.m_pExpertInfoNoneLabel->text();
    return rows;
}

// A film-type list of two types, read into the dock (entry 0 is "no film type").
void GiveFilmTypes(D& dock)
{
    // The folder is deleted when the function returns, so the dock has to read the file before
    // that.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("filmtypes.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<filmtypes><operator visible=\"1\" version=\"0\" name=\"kein Film\"/>"
               "<operator visible=\"1\" version=\"0\" name=\"Film\" grainstrength=\"0.3\"/></filmtypes>");
    // Closing writes out the buffered bytes; the dock opens the file by name and could otherwise
    // find it incomplete.
    file.close();
    // An ASSERT leaves only this function, so a caller that must not go on wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(dock.readFilmTypes(file.fileName()), 2);
}

}  // namespace

// ---- Information assistant

TEST(PanelInfoAssistant, EachActiveFunctionShowsItsRowAndNothingActiveShowsTheNoneLabel)
{
    ppdocktest::DesktopScope desktop(QSize(1920, 1080));
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    dock.RecalcExpertInfoArea();
    EXPECT_EQ(ShownRows(dock), QStringList{QStringLiteral("keine Sonderfunktionen aktiv")})
        << "an empty film-type list is no film type";
    ASSERT_NO_FATAL_FAILURE(GiveFilmTypes(dock));
    dock.RecalcExpertInfoArea();
    // The list now has two types, but entry 0 is still selected and counts as no film type.
    EXPECT_EQ(ShownRows(dock), QStringList{QStringLiteral("keine Sonderfunktionen aktiv")});

    // The cases build on each other: nothing is reset in between, so by the last one all four
    // functions are active. That is why the loop asks whether the row is contained and does not
    // compare the whole list.
    struct SCase {
        const char* name;
        std::function<void()> activate;
        QString row;
    } cases[] = {
        {"hsl blend one step up", [&] { dock.m_pHSLBlendSlider->setValueRel(0.01f); }, QStringLiteral("X Color aktiv")},
        {"film type", [&] { dock.m_pFilmTypComboBox->setCurrentIndex(1); }, QStringLiteral("Fotofilm aktiv")},
        {"colour tone", [&] { dock.colorTonesButton(3)->setChecked(true); }, QStringLiteral("Farbtonung aktiv")},
        {"lut", [&] {
             // A grid of 2 x 2 x 2 points with three channels needs 24 values.
             const std::vector<float> grey(size_t(2 * 2 * 2 * 3), 0.5f);
             dock.lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
             dock.updateLUTArea();
         }, QStringLiteral("LUT aktiv")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(c.activate());
        dock.RecalcExpertInfoArea();
        EXPECT_TRUE(ShownRows(dock).contains(c.row)) << ShownRows(dock).join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(ShownRows(dock).contains(QStringLiteral("keine Sonderfunktionen aktiv")));
    }
}

// Together with the step of 0.01 in the test above this brackets the threshold: 0.01 shows the
// row, 0 does not.
TEST(PanelInfoAssistant, HslBlendBelowTheThresholdShowsNoRow)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    dock.m_pHSLBlendSlider->setValueRel(0.0f);
    dock.RecalcExpertInfoArea();
    EXPECT_FALSE(dock.expertInfoRowShown(D::eINFO_HSLBLEND));
}

TEST(PanelInfoAssistant, ClearButtonResetsTheFilmTypeAndHidesItsRow)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    GiveFilmTypes(dock);
    dock.m_pFilmTypComboBox->setCurrentIndex(1);
    dock.RecalcExpertInfoArea();
    ASSERT_TRUE(dock.expertInfoRowShown(D::eINFO_FILMTYPE));

    // The click must refresh the area by itself; the test does not call RecalcExpertInfoArea again
    // before it reads the rows.
    dock.m_ExpertInfoRows[D::eINFO_FILMTYPE].clear->click();
    EXPECT_EQ(dock.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(ShownRows(dock), QStringList{QStringLiteral("keine Sonderfunktionen aktiv")});
}

TEST(PanelInfoAssistant, IntensityBoxComesOncePerRunAndOnlyWhileInformationIsAllowed)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    // The flags are static and outlive a dock, so an earlier test could have used up the one box.
    // They are reset again at the end for the tests that follow.
    D::resetRunInformationFlags();
    const QString text = QStringLiteral("Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.");
    {
        // A box that the options suppress must not use up the one showing per run. The block ends
        // the first options object before the second one registers.
        InfoOptions off(false);
        ModalWatch watch;
        dock.m_pPPIntensitySlider->setValueRel(0.8f);
        dock.PPIntensityChanged();
        EXPECT_TRUE(watch.seen.isEmpty());
        EXPECT_FALSE(D::ppIntensityInfoShown()) << "the box stays due for later in the run";
    }
    InfoOptions on(true);
    ModalWatch watch;
    dock.m_pPPIntensitySlider->setValueRel(0.5f);  // back at the default: nothing to tell
    dock.PPIntensityChanged();
    EXPECT_TRUE(watch.seen.isEmpty());
    dock.m_pPPIntensitySlider->setValueRel(0.7f);
    dock.PPIntensityChanged();
    // The second departure from the default, 0.3 after 0.7, must stay silent. The list is read
    // with no event processing in between, so the one box has to open and close inside these
    // calls.
    dock.m_pPPIntensitySlider->setValueRel(0.3f);
    dock.PPIntensityChanged();
    EXPECT_EQ(watch.seen, QStringList{text});
    D::resetRunInformationFlags();
}

// The first change of the intensity by the mouse opened the box inside the slider's own mouse handling:
// the slider kept its pressed state and the drag went on without a button. The box comes once the
// gesture is over, whether it was a click on the groove or a drag of the handle.
TEST(PanelInfoAssistant, IntensityBoxDoesNotInterruptTheFirstDrag)
{
    // Each gesture gets a new dock and reset flags, so both are the first change of a run.
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "drag of the handle" : "click on the groove");
        const auto built = ppdocktest::Build();
        D& dock = *built.dock;
        D::resetRunInformationFlags();
        InfoOptions on(true);
        QSlider* groove = dock.m_pPPIntensitySlider->innerSlider();
        // The group that holds the slider belongs to the expert mode; shown here with its parents.
        dock.show();
        // A child becomes visible only when all its parents are, so every widget from the slider
        // up to the dock is shown.
        for (QWidget* w = groove; w != nullptr && w != &dock; w = w->parentWidget()) w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
        // The press and release points lie at 1/2 and 7/8 of the width. A slider that was not laid
        // out would bring them too close together to count as a drag.
        ASSERT_GT(groove->width(), 20);
        const QPoint middle(groove->width() / 2, groove->height() / 2);
        const QPoint nearEnd(groove->width() * 7 / 8, groove->height() / 2);

        bool gestureOver = false;
        bool sliderHeld = false;
        bool boxDuringGesture = false;
        // This runs while the box is open, so it records the state at that moment: whether the
        // gesture was still going on and whether the slider still believed itself held.
        ModalWatch watch([&](QWidget*) {
            boxDuringGesture = !gestureOver;
            sliderHeld = groove->isSliderDown();
        });
        if (drag) {
            // The slider starts at its default of 0.5, so a press in the middle meets the handle
            // and the move drags it along.
            QTest::mousePress(groove, Qt::LeftButton, Qt::NoModifier, middle);
            QTest::mouseMove(groove, nearEnd);
            QTest::mouseRelease(groove, Qt::LeftButton, Qt::NoModifier, nearEnd);
        } else {
            QTest::mouseClick(groove, Qt::LeftButton, Qt::NoModifier, nearEnd);
        }
        gestureOver = true;
        // The box is opened later from the event loop, so the test keeps processing events, for
        // about one second at most (100 x 10 ms).
        for (int i = 0; i < 100 && watch.seen.isEmpty(); ++i) QTest::qWait(10);
        EXPECT_GT(dock.m_pPPIntensitySlider->valueRel(), 0.6f);
        EXPECT_EQ(watch.seen, QStringList{QStringLiteral(
                                  "Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt.")});
        EXPECT_FALSE(boxDuringGesture) << "the box opened inside the mouse handling";
        EXPECT_FALSE(sliderHeld);
        EXPECT_FALSE(groove->isSliderDown());
        D::resetRunInformationFlags();
    }
}

// ---- Send-to and video split

TEST(PanelSendTo, HostNamesAreComparedExactlyAndFilterAddsTheCancelButton)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    // The import type alone decides about the cancel button, while the host name selects at most
    // one send button. "photoshop" in lower case matches none. One dock serves all rows, so each
    // row also checks that the buttons of the row before are hidden again.
    const struct {
        const char* host;
        const char* type;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"photoshop", "", false, false, false, false},
        {"Lightroom", "PLUGIN", true, false, false, false},
        {"Photoshop Elements", "FILTER", false, false, true, true},
        {"none", "", false, false, false, false},  // the project reset after a hand-over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        dock.setImportApplication(QLatin1String(c.host), QLatin1String(c.type));
        EXPECT_EQ(!dock.m_pExportLRButton->isHidden(), c.lr);
        EXPECT_EQ(!dock.m_pExportPSButton->isHidden(), c.ps);
        EXPECT_EQ(!dock.m_pExportPSEButton->isHidden(), c.pse);
        EXPECT_EQ(!dock.m_pExportCancelButton->isHidden(), c.cancel);
    }
}

TEST(PanelSendTo, VideoSplitGettersGiveDefaultsWithoutControlsAndFollowTheirTables)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    // The dock has no split controls at this point, so the getters must cope with null pointers
    // and return their defaults.
    EXPECT_EQ(dock.videoSplitMode(), 0);
    EXPECT_EQ(dock.videoSplitFrameCount(), 1);
    EXPECT_EQ(dock.videoSplitCombineMode(), 0);

    // These controls belong to the test and are destroyed before the dock. The dock only borrows
    // their addresses, so its pointers are set back to null at the end.
    QComboBox frames, mode;
    for (int i = 0; i < 14; ++i) frames.addItem(QString::number(i));
    mode.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    dock.m_pVideoSplitFramesComboBox = &frames;
    dock.m_pVideoSplitModeComboBox = &mode;
    // The index is looked up in a table and is not the count itself: 3 means 5 frames, 8 means 100
    // and 12 means 1000. Index 13 lies past the table and falls back to 1, which is why the box
    // gets 14 entries.
    const std::pair<int, int> frameCases[] = {{0, 1}, {3, 5}, {8, 100}, {12, 1000}, {13, 1}};
    for (const auto& [index, count] : frameCases) {
        frames.setCurrentIndex(index);
        EXPECT_EQ(dock.videoSplitFrameCount(), count) << "index " << index;
    }
    mode.setCurrentIndex(2);
    EXPECT_EQ(dock.videoSplitCombineMode(), 3);

    QPushButton first, second;
    for (QPushButton* b : {&first, &second}) {
        b->setCheckable(true);
        QObject::connect(b, &QPushButton::clicked, &dock, &D::VideoSplitButtonClicked);
    }
    dock.m_pVideoSplitButton1 = &first;
    dock.m_pVideoSplitButton2 = &second;
    // setChecked does not emit clicked, so the slot that keeps the buttons exclusive does not run
    // and both stay on. This reaches the state in which the getter has to choose.
    first.setChecked(true);
    second.setChecked(true);
    EXPECT_EQ(dock.videoSplitMode(), 2) << "the second toggle wins";
    // The button must be off first, because a click toggles it. The click then turns it on and
    // runs the slot, which releases the second button.
    first.setChecked(false);
    first.click();
    EXPECT_FALSE(second.isChecked());
    EXPECT_EQ(dock.videoSplitMode(), 1);
    dock.m_pVideoSplitButton1 = dock.m_pVideoSplitButton2 = nullptr;
    dock.m_pVideoSplitFramesComboBox = dock.m_pVideoSplitModeComboBox = nullptr;
}

// ---- Toggles and the reset of all adjustments (dock alone)

TEST(PanelLaunchers, ToggleClicksSetTheEngineSwitchesAndTheOptimizerSwitchesThePainterOn)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);
    EXPECT_EQ(MP_UI_GetColorModuleActive(), 1);
    EXPECT_TRUE(dock.m_pStencilPainterGroupBox->isHidden());

    dock.m_pSelectivePainterActiveButton->click();
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    // The painter was switched off just before, so this shows that turning on the optimizer also
    // turns on the painter's button and its engine switch.
    dock.m_pSelectivePainterOptimizerButton->click();
    EXPECT_TRUE(dock.m_pSelectivePainterOptimizerButton->isChecked());
    EXPECT_TRUE(dock.m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 1);

    dock.m_pColorModuleActiveButton->click();
    EXPECT_EQ(MP_UI_GetColorModuleActive(), 0);
    dock.m_pStencilActiveButton->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    // A second click turns both switches on again. They are global to the process, so leaving them
    // off would reach into later tests. The casts give the list one common element type.
    for (QPushButton* b : {static_cast<QPushButton*>(dock.m_pColorModuleActiveButton),
                           static_cast<QPushButton*>(dock.m_pStencilActiveButton)})
        b->click();
    EXPECT_EQ(MP_UI_GetColorModuleActive(), 1);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
}

TEST(PanelLaunchers, ResetOfAllAdjustmentsKeepsTheLutOnlyWhenAskedTo)
{
    const auto built = ppdocktest::Build();
    D& dock = *built.dock;
    GiveFilmTypes(dock);
    const std::vector<float> grey(size_t(2 * 2 * 2 * 3), 0.5f);
    // Sets all three adjustments. It runs before each reset, because the first reset already
    // clears the film type and the blend.
    auto arrange = [&] {
        dock.lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
        dock.updateLUTArea();
        dock.m_pFilmTypComboBox->setCurrentIndex(1);
        dock.m_pHSLBlendSlider->setValueRel(0.4f);
        dock.updateHSLBlendResetButton();
    };
    arrange();
    // With false the LUT survives and its row is the only one left; with true the LUT goes as
    // well. The rows are read straight after the call, so the reset must refresh the info area
    // itself.
    dock.resetAllAdjustments(false);
    EXPECT_TRUE(dock.lutModel().hasLUT());
    EXPECT_EQ(dock.m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_LT(dock.m_pHSLBlendSlider->valueRel(), 0.001f);
    EXPECT_EQ(ShownRows(dock), QStringList{QStringLiteral("LUT aktiv")});

    arrange();
    dock.resetAllAdjustments(true);
    EXPECT_FALSE(dock.lutModel().hasLUT());
    EXPECT_EQ(ShownRows(dock), QStringList{QStringLiteral("keine Sonderfunktionen aktiv")});
}

// ---- Launch sequences and the copy into the source (main window)

namespace {

class PanelLaunchWindow : public series_test::WindowTest {
protected:
    // The base class goes first because it provides the window. The window and the dock both point
    // to the fixture's own stack, so the stack must outlive their use of it. The engine switches
    // are saved here because they are global and the launches change them.
    void SetUp() override
    {
        series_test::WindowTest::SetUp();
        exposures = {series_test::MakeExposure(8, 6, 12000, 30000, QStringLiteral("/a.tif")),
                     series_test::MakeExposure(8, 6, 30000, 30000, QStringLiteral("/b.tif"))};
        window->setExposureSeries(series_test::MakeSeries(exposures, 0));
        window->setCurrentPostProcessing(&stack);
        dock = window->postProcessingDock();
        dock->m_pPostProcessing = &stack;
        D::resetRunInformationFlags();
        m_Switches = {MP_UI_GetSelectivePainterActive(), MP_UI_GetStencilActive(), MP_UI_GetColorModuleActive(),
                      MP_UI_GetPainterWindowOpen(), MP_UI_GetToolWindowOpen()};
    }
    void TearDown() override
    {
        // The dock must let go of the stack before the window is torn down.
        if (dock != nullptr) dock->m_pPostProcessing = nullptr;
        D::resetRunInformationFlags();
        series_test::WindowTest::TearDown();
        // The switches are written last, so changes made during the teardown are overwritten too.
        // The indices follow the order in which SetUp saved them.
        MP_UI_SetSelectivePainterActive(m_Switches[0]);
        MP_UI_SetStencilActive(m_Switches[1]);
        MP_UI_SetColorModuleActive(m_Switches[2]);
        MP_UI_SetPainterWindowOpen(m_Switches[3]);
        MP_UI_SetToolWindowOpen(m_Switches[4]);
    }
    // selective, stencil, colour, painter window, tool window
    static std::vector<int> Switches()
    {
        return {MP_UI_GetSelectivePainterActive(), MP_UI_GetStencilActive(), MP_UI_GetColorModuleActive(),
                MP_UI_GetPainterWindowOpen(), MP_UI_GetToolWindowOpen()};
    }
    // Counts the updates of the preview's pixmap. The tests compare differences of this number to
    // see how many results were put on view before, during and after a tool window.
    int Shown() const { return window->imagePreview()->pixmapUpdates(); }

    CPostProcessing stack;
    std::vector<CExposure*> exposures;
    D* dock = nullptr;
    std::vector<int> m_Switches;
};

// What a tool window finds while it is open. It is filled from the ModalWatch callback, since the
// launching click returns only after the window has closed.
struct SInWindow {
    bool preview = false;
    int shown = 0;
    std::vector<int> switches;
};

}  // namespace

TEST_F(PanelLaunchWindow, SelectivePainterRendersFullSizeBeforeItsWindowAndSwitchesBackAfter)
{
    // All five switches get a known start value, so each difference seen later comes from the
    // launch.
    MP_UI_SetSelectivePainterActive(1);
    MP_UI_SetStencilActive(1);
    MP_UI_SetColorModuleActive(1);
    MP_UI_SetPainterWindowOpen(0);
    MP_UI_SetToolWindowOpen(0);
    // The button starts off, so the last check can show that the launch switched it on.
    dock->m_pSelectivePainterActiveButton->setChecked(false);
    const int before = Shown();
    SInWindow in;
    ModalWatch watch([&](QWidget* modal) {
        // Other modal windows may come up as well; only the painter's own window is recorded.
        if (modal != window->selectivePainter()) return;
        in = {PreviewMode(), Shown(), Switches()};
    });
    dock->m_pSelectivePainterOpenButton->click();

    ASSERT_EQ(watch.seen, QStringList{QStringLiteral("selective_painter_window")}) << "no video note on a photo";
    EXPECT_FALSE(in.preview) << "the painter works on the full-size image";
    EXPECT_EQ(in.shown, before + 1);
    // In the order of Switches(): the painter stays on, stencil and colour are off while it works,
    // and both window flags are up. After closing, stencil and colour are back at 1 and the flags
    // at 0.
    EXPECT_EQ(in.switches, (std::vector<int>{1, 0, 0, 1, 1}));
    EXPECT_TRUE(PreviewMode());
    // One update comes before the window and one after it, the second already back in preview
    // mode.
    EXPECT_EQ(Shown(), before + 2);
    EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked()) << "opening the tool switches it on";

}

// The note about local adjustments in videos comes before the painter on the first launch with a video,
// and once a run.
TEST_F(PanelLaunchWindow, SelectivePainterVideoNoteComesOnlyWithAVideoAndOnceARun)
{
    ModalWatch watch;
    // The order of the record matters: the note has to be closed before the painter appears. The
    // second launch still counts as a video, so the missing note is due to the once-a-run flag
    // alone.
    window->setVideoLoadedForTest(true);
    dock->m_pSelectivePainterOpenButton->click();
    EXPECT_EQ(watch.seen, (QStringList{QStringLiteral("SelectivePainter Video Info Text"),
                                       QStringLiteral("selective_painter_window")}));
    watch.seen.clear();
    dock->m_pSelectivePainterOpenButton->click();
    window->setVideoLoadedForTest(false);
    EXPECT_EQ(watch.seen, QStringList{QStringLiteral("selective_painter_window")}) << "the note comes once a run";
}

TEST_F(PanelLaunchWindow, ColourModuleRendersOnceBeforeAndOnceAfterAndKeepsThePreviewMode)
{
    int undoRequests = 0;
    // Stands in for the settings lookup. It answers yes only to the colour module's own key, so
    // asking for a different option would leave the undo level unchanged.
    dock->m_AutoUndoOption = [&](const QString& key) {
        ++undoRequests;
        return key == QLatin1String("automatics/m_pAutoUndoColorModuleCheckBox");
    };
    const int undoBefore = window->undoLevel();
    MP_UI_SetColorModuleActive(1);
    MP_UI_SetStencilActive(1);
    const int before = Shown();
    SInWindow in;
    ModalWatch watch([&](QWidget* modal) {
        if (modal == window->colorModule()) in = {PreviewMode(), Shown(), Switches()};
    });
    dock->m_pColorModuleOpenButton->click();

    EXPECT_EQ(watch.seen.count(QStringLiteral("color_adjust_window")), 1);
    EXPECT_TRUE(in.preview);
    EXPECT_EQ(in.shown, before + 1);
    // Unlike the selective painter, this launch leaves the stencil switch on while the window is
    // open.
    EXPECT_EQ(in.switches[1], 1) << "the window runs with the switches as they were";
    EXPECT_EQ(in.switches[2], 1);
    EXPECT_TRUE(PreviewMode());
    EXPECT_EQ(Shown(), before + 2);
    EXPECT_EQ(undoRequests, 1);
    EXPECT_EQ(window->undoLevel(), undoBefore + 1) << "the option asked for an undo point";
}

TEST_F(PanelLaunchWindow, StencilPainterWorksOnThePreviewSizeResultAndReturnsToFullSize)
{
    // The preview mode and its button are set together so that they agree; the launch starts from
    // full size and must return there.
    SetPreviewMode(false);
    window->imagePreview()->previewModeButton()->setChecked(false);
    SInWindow in;
    ModalWatch watch([&](QWidget* modal) {
        if (modal == window->stencilPainter()) in.preview = PreviewMode();
    });
    dock->m_pStencilOpenButton->click();
    EXPECT_EQ(watch.seen.count(QStringLiteral("stencil_painter_window")), 1);
    EXPECT_TRUE(in.preview);
    EXPECT_FALSE(PreviewMode());
}

TEST_F(PanelLaunchWindow, PainterClosedByTheProgramLeavesFullSizeAndRendersNothingAfter)
{
    int shownInWindow = 0;
    ModalWatch watch([&](QWidget* modal) {
        if (modal != window->selectivePainter()) return;
        shownInWindow = Shown();
        // Closing by the program is told apart from closing by the user. After a user's close the
        // dock goes back to preview mode and renders once more; here it must do neither.
        window->selectivePainter()->closeByProgram();
    });
    dock->selectivePainterOpen(false, false);
    EXPECT_EQ(watch.seen, QStringList{QStringLiteral("selective_painter_window")});
    EXPECT_FALSE(PreviewMode());
    // The count is the one taken inside the window, so any update after closing would make it
    // differ.
    EXPECT_EQ(Shown(), shownInWindow);
}

TEST_F(PanelLaunchWindow, CopyToOriginalFillsTheLoadedExposuresAndLeavesDarkFlatAndSyntheticOnesAlone)
{
    auto* dark = series_test::MakeExposure(8, 6, 500, 30000, QStringLiteral("/dark.tif"));
    auto* flat = series_test::MakeExposure(8, 6, 60000, 30000, QStringLiteral("/flat.tif"));
    auto* synthetic = series_test::MakeExposure(8, 6, 20000, 30000, QStringLiteral("/syn.tif"));
    // The marks alone set these exposures apart, since their size and exposure time equal those of
    // the loaded ones. Each has its own pixel value, so an overwritten one would be noticed.
    dark->m_bDark = true;
    flat->m_bFlat = true;
    synthetic->m_bSynthetic = true;
    CExposureSeries* series = window->exposureSeries();
    for (CExposure* e : {dark, flat, synthetic}) series->m_Exposures.push_back(e);

    SetPreviewMode(false);
    window->imagePreview()->previewModeButton()->setChecked(false);
    // The result has to be rendered in full size first, because the copy needs an image with the
    // dimensions of the exposures.
    window->updateCurrentPostProcessing();
    int w = 0, h = 0;
    const uint16_t* shown = window->shownImageBuffer(w, h);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(w, 8);
    // A copy is kept, since the buffer on view may change during the call. It holds 8 x 6 x 3 =
    // 144 values; the cast comes first so that the product is computed as size_t.
    const std::vector<uint16_t> result(shown, shown + size_t(w) * h * 3);

    // Ends any dialog the copy may open, which would otherwise block the test.
    ModalWatch watch;
    dock->copyToOriginalClicked();
    for (CExposure* e : exposures)
        EXPECT_EQ(std::vector<uint16_t>(e->m_pImage, e->m_pImage + result.size()), result) << e->m_strFilePath.toStdString();
    EXPECT_EQ(dark->m_pImage[0], 500);
    // The first and the last value are checked, so a copy that touched only one end of the dark
    // exposure would show up too.
    EXPECT_EQ(dark->m_pImage[result.size() - 1], 500);
    EXPECT_EQ(flat->m_pImage[7], 60000);
    // The synthetic exposure is not filled but switched off, while the dark one stays active.
    EXPECT_FALSE(synthetic->m_bActive);
    EXPECT_TRUE(dark->m_bActive);
}

TEST_F(PanelLaunchWindow, CopyToOriginalRefusesAResultOfAnotherSizeWhichWouldOverrunTheExposures)
{
    // The LUT is an adjustment whose survival can be checked after the refusal.
    const std::vector<float> grey(size_t(2 * 2 * 2 * 3), 0.5f);
    dock->lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
    dock->updateLUTArea();
    SetPreviewMode(false);
    window->imagePreview()->previewModeButton()->setChecked(false);
    int w = 0, h = 0;
    const uint16_t* source = window->seriesImageBuffer(w, h);
    // The work buffer becomes 4 x 3 while the exposures stay 8 x 6. Such a result has 36 values
    // against 144 in an exposure, so copying by the exposure's size would read past its end.
    ASSERT_TRUE(PrepareWorkBuffer(source, w, h, 4, 3, false));  // a half-size result on view
    window->imagePreview()->realTimeButton()->setChecked(false);
    // Taken from the second exposure, to show that the refusal holds for the whole series and not
    // just for the exposure on view.
    const std::vector<uint16_t> before(exposures[1]->m_pImage, exposures[1]->m_pImage + size_t(w) * h * 3);

    ModalWatch watch;
    dock->copyToOriginalClicked();
    // The refusal must be reported exactly once, not once per exposure.
    EXPECT_EQ(watch.seen.filter(QStringLiteral("nicht übernommen")).size(), 1) << watch.seen.join('|').toStdString();
    EXPECT_EQ(std::vector<uint16_t>(exposures[1]->m_pImage, exposures[1]->m_pImage + before.size()), before);
    EXPECT_TRUE(dock->lutModel().hasLUT()) << "a refused copy keeps the adjustments";
}
