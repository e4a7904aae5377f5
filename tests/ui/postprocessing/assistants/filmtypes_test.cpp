// The film type section: the list file read into the combo and the table (skipped entries, separators, the
// 512 limit, broken and missing files, the program folder's list), the slots that follow the chosen type,
// the order switch, the key interval of its sliders, the variants browser, and the shipped list rendered
// through the real operators.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/tables.h"
#include "gui/base/program.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "tests/fake_clock.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/views/algorithmbrowser.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// Feeds film type lists to the dock and follows each entry from the XML text to the combo, the
// value table, the render requests and finally the pixels. Entry builds one visible operator, Read
// wraps operators in a root element, and ReadFile writes the text, has the dock read it and keeps
// what was printed. Positions in the combo and film type indexes differ as soon as a separator
// comes before an entry, so many checks compare both. The fixture logs the film type of each
// render request. The film order is a process-wide setting, which the fixture saves and restores.
QString Entry(const QString& name, const QString& attributes = {})
{
    return QStringLiteral("<operator visible=\"1\" name=\"%1\" %2/>").arg(name, attributes);
}

// The combo as "name=item data" per entry and "|" per separator.
QStringList Entries(const Dock& dock)
{
    QStringList entries;
    const QComboBox* combo = dock.m_pFilmTypComboBox;
    // The item data carries the film type index, so the result shows both the position in the
    // combo and the type behind it. Separators are told apart by their empty text.
    for (int i = 0; i < combo->count(); ++i)
        entries << (combo->itemText(i).isEmpty() ? QStringLiteral("|")
                                                 : combo->itemText(i) + QLatin1Char('=') +
                                                       QString::number(combo->itemData(i).toInt()));
    return entries;
}

class FilmTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ends the test before a dock is built if there is no temporary home.
        ASSERT_TRUE(m_Home.IsValid());
        // Saved before the dock exists and restored in TearDown, because the order switch test
        // changes it for the whole process.
        m_iOrder = MP_UI_GetFilmTypPrePost();
        m_Dock = std::move(ppdocktest::Build().dock);
        // The index is read at the moment of the signal, so the log shows what that render would
        // have used. With the dock as context object the connection ends together with it.
        QObject::connect(m_Dock.get(), &Dock::updateCurrentPostProcessing, m_Dock.get(),
                         [this] { m_Rendered.push_back(m_Dock->renderSettings().filmTypeIndex); });
    }
    void TearDown() override
    {
        // The dock goes first, so nothing it still does on its way out can change the order after
        // it has been restored.
        m_Dock.reset();
        MP_UI_SetFilmTypPrePost(m_iOrder);
    }

    // Writes the operators into a list file and reads it; what the reader printed is kept.
    int Read(const QString& operators)
    {
        return ReadFile(QStringLiteral("<filmtypes>") + operators + QStringLiteral("</filmtypes>"));
    }
    // Takes the whole text, so a test can also pass malformed XML. Each call overwrites the same
    // file. The output capture starts just before the read and ends just after it, as googletest
    // allows only one capture of stdout at a time.
    int ReadFile(const QString& text)
    {
        QFile file(m_Dir.filePath(QStringLiteral("filmtypes.xml")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // Closing writes the buffered text out; the reader opens the file by its name.
        file.close();
        ::testing::internal::CaptureStdout();
        const int n = m_Dock->readFilmTypes(file.fileName());
        m_Output = ::testing::internal::GetCapturedStdout();
        return n;
    }

    test_support::TempHome m_Home;
    QTemporaryDir m_Dir;
    int m_iOrder = 0;
    std::unique_ptr<Dock> m_Dock;
    std::vector<int> m_Rendered;  // the film type of each render request
    std::string m_Output;
};

TEST_F(FilmTypes, ListTakesOnlyVisibleCurrentEntriesAndSeparatorsTakeNoIndex)
{
    // Only visible="1" counts, so "yes" and a missing attribute both drop the entry. Version 300
    // is still taken and 301 is not, while a version that is no number does not exclude the entry.
    // A name that contains "Separator" with a capital S makes a separator line, and operators
    // inside a group are found as well.
    const int n = Read(Entry(QStringLiteral("Keiner")) +
                       QStringLiteral("<operator visible=\"0\" name=\"Versteckt\"/>") +
                       QStringLiteral("<operator visible=\"yes\" name=\"Ja\"/>") +
                       QStringLiteral("<operator name=\"Ohne\"/>") +
                       Entry(QStringLiteral("Neuer"), QStringLiteral("version=\"301\"")) +
                       Entry(QStringLiteral("Grenze"), QStringLiteral("version=\"300\"")) +
                       Entry(QStringLiteral("Separator")) +
                       Entry(QStringLiteral("Text"), QStringLiteral("version=\"neu\"")) +
                       Entry(QStringLiteral("--- Separator ---")) +
                       Entry(QStringLiteral("separator klein")) +
                       QStringLiteral("<group>") + Entry(QStringLiteral("Tief")) + QStringLiteral("</group>"));
    EXPECT_EQ(n, 5);
    // Text has index 2 although it stands at position 3, since the separator before it has no
    // index.
    EXPECT_EQ(Entries(*m_Dock), QStringList({"Keiner=0", "Grenze=1", "|", "Text=2", "|", "separator klein=3",
                                             "Tief=4"}));
    // The printed list names the separators too, in file order, but none of the skipped entries.
    EXPECT_NE(m_Output.find("filmtypes: Keiner, Grenze, Separator, Text, "), std::string::npos) << m_Output;
    EXPECT_EQ(m_Dock->m_pFilmTypComboBox->currentIndex(), 0);
}

TEST_F(FilmTypes, EveryValueLandsInItsPlaceAndMissingValuesReadZero)
{
    // The order of these names is the order of the columns in m_FilmTypes, so position k here is
    // index k there.
    const char* const names[25] = {"gradation", "brightness", "contrast", "denoisesharp", "saturation",
                                   "temperature", "grainstrength", "grainsize", "pal_red", "pal_ora",
                                   "pal_yel", "pal_grn", "pal_cya", "pal_blu", "pal_pur",
                                   "pal_mag", "infrared", "colorize_i", "colorize_r", "colorize_g",
                                   "colorize_b", "aura", "vignette", "blackpoint", "whitepoint"};
    QString values;
    // The values run from 0.01 to 0.25. All are different and none is 0, so a swapped or unread
    // attribute cannot go unnoticed.
    for (int k = 0; k < 25; ++k) values += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(names[k])).arg(0.01 * (k + 1));
    ASSERT_EQ(Read(Entry(QStringLiteral("Keiner")) + Entry(QStringLiteral("Voll"), values) +
                   Entry(QStringLiteral("Kaputt"), QStringLiteral("contrast=\"viel\""))),
              3);
    for (int k = 0; k < 25; ++k) {
        EXPECT_FLOAT_EQ(m_Dock->m_FilmTypes[1][size_t(k)], 0.01f * float(k + 1)) << names[k];
        // The third entry sets only contrast, and to a word. Both the unreadable value and the
        // missing ones have to read as 0.
        EXPECT_EQ(m_Dock->m_FilmTypes[2][size_t(k)], 0.0f) << names[k];
    }
}

TEST_F(FilmTypes, ListKeepsTheFirst512FilmTypesAndTheSeparatorsBeforeThem)
{
    QString operators = Entry(QStringLiteral("Keiner")) + Entry(QStringLiteral("Separator"));
    // Together with the first entry this makes 520 film types, eight more than the list takes.
    for (int i = 1; i < 520; ++i) {
        operators += Entry(QStringLiteral("F%1").arg(i));
        // The separator after F300 lies within the limit. The one after F511 follows the 512th
        // film type, as the first entry counts as number 0.
        if (i == 300 || i == 511) operators += Entry(QStringLiteral("Separator"));
    }
    ASSERT_EQ(Read(operators), 512);
    const QStringList entries = Entries(*m_Dock);
    EXPECT_EQ(entries.size(), 512 + 2);  // the separator after the 512th film type is dropped as well
    EXPECT_EQ(entries.count(QStringLiteral("|")), 2);
    EXPECT_EQ(entries.last(), QStringLiteral("F511=511"));
    EXPECT_EQ(m_Dock->m_FilmTypes.size(), 512u);
}

TEST_F(FilmTypes, BrokenOrMissingFileGivesAnEmptyListAndNoFilmType)
{
    // A filled list comes first, so that the empty combo afterwards shows that the failed read
    // cleared it.
    ASSERT_GT(Read(Entry(QStringLiteral("Keiner")) + Entry(QStringLiteral("A"))), 0);
    EXPECT_EQ(ReadFile(QStringLiteral("<filmtypes>\n<operator visible=\"1\" name=\"A\">\n</filmtypes>")), 0);
    EXPECT_NE(m_Output.find("ERROR in filmtypes.xml: "), std::string::npos) << m_Output;
    EXPECT_NE(m_Output.find(" at line 3 column "), std::string::npos) << m_Output;
    EXPECT_EQ(m_Dock->m_pFilmTypComboBox->count(), 0);
    EXPECT_EQ(m_Dock->currentFilmType(), 0);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(m_Dock->readFilmTypes(m_Dir.filePath(QStringLiteral("fehlt.xml"))), 0);
    // A file that does not exist is no error and prints none; it just leaves the list empty.
    EXPECT_EQ(::testing::internal::GetCapturedStdout().find("ERROR"), std::string::npos);
    EXPECT_EQ(m_Dock->m_pFilmTypComboBox->count(), 0);
    // An empty combo has the current index -1. The slot has to turn that into film type 0 and keep
    // the sliders hidden.
    m_Dock->handleFilmTypIndexChanged();
    EXPECT_EQ(m_Dock->renderSettings().filmTypeIndex, 0);
    EXPECT_TRUE(m_Dock->m_pFilmTypIntensitySlider->isHidden());
}

TEST_F(FilmTypes, ChosenTypeShowsItsSlidersAtItsGrainAndRendersOnce)
{
    Read(Entry(QStringLiteral("Keiner")) + Entry(QStringLiteral("Separator")) +
         Entry(QStringLiteral("A"), QStringLiteral("grainstrength=\"0.35\"")) +
         Entry(QStringLiteral("B"), QStringLiteral("grainstrength=\"0.6\"")));
    // Moved away from 100 so that the check below shows that choosing a type sets the intensity
    // back.
    m_Dock->m_pFilmTypIntensitySlider->setValueRel(0.3f);
    // Drops the requests made while the list was read, so only those of the test steps are
    // counted.
    m_Rendered.clear();
    m_Dock->m_pFilmTypComboBox->setCurrentIndex(2);
    // Position 2 is type A with index 1. Setting the sliders to its values must not cause further
    // renders.
    EXPECT_EQ(m_Rendered, std::vector<int>({1}));
    EXPECT_FALSE(m_Dock->m_pFilmTypIntensitySlider->isHidden());
    EXPECT_FALSE(m_Dock->m_pFilmTypGrainingSlider->isHidden());
    EXPECT_TRUE(m_Dock->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(m_Dock->m_pFilmTypIntensitySlider->value(), 100);
    EXPECT_EQ(m_Dock->m_pFilmTypGrainingSlider->value(), 35);
    EXPECT_EQ(m_Dock->m_pFilmTypGrainingSlider->defaultValue(), 35);
    EXPECT_FLOAT_EQ(m_Dock->renderSettings().filmGrain, 0.35f);

    // Setting the value alone requests no render; the slot called next does, which brings the log
    // to two entries.
    m_Dock->m_pFilmTypGrainingSlider->setValueRel(0.8f);
    m_Dock->filmTypGrainingSliderChanged();
    EXPECT_EQ(m_Rendered.size(), 2u);
    EXPECT_FLOAT_EQ(m_Dock->renderSettings().filmGrain, 0.8f);

    m_Dock->m_pFilmTypResetButton->click();
    // Choice, grain change and reset each gave one request, the last one with film type 0.
    EXPECT_EQ(m_Rendered, std::vector<int>({1, 1, 0}));
    EXPECT_EQ(m_Dock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_TRUE(m_Dock->m_pFilmTypIntensitySlider->isHidden());
    EXPECT_TRUE(m_Dock->m_pFilmTypGrainingSlider->isHidden());
    EXPECT_FALSE(m_Dock->m_pFilmTypResetButton->isEnabled());
}

TEST_F(FilmTypes, OrderSwitchFlipsBothButtonsAndRendersOnlyWithAFilmType)
{
    Read(Entry(QStringLiteral("Keiner")) + Entry(QStringLiteral("A")));
    // Position 0 is the neutral first entry, position 1 the film type A. The buttons must work for
    // both, but only A makes a render necessary.
    for (const int position : {0, 1}) {
        SCOPED_TRACE(position);
        GUI::SetComboIndexSilent(m_Dock->m_pFilmTypComboBox, position, true);
        // Both buttons are put into the "pre" state by hand, so each pass starts alike whatever
        // the saved order was.
        m_Dock->m_pFilmTypPreButton->setChecked(true);
        m_Dock->m_pFilmTypPostButton->setChecked(false);
        m_Rendered.clear();
        m_Dock->m_pFilmTypPreButton->click();
        // Clicking the checked button does not keep it checked but hands over to the other one,
        // unlike an exclusive button group.
        EXPECT_FALSE(m_Dock->m_pFilmTypPreButton->isChecked());
        EXPECT_TRUE(m_Dock->m_pFilmTypPostButton->isChecked());
        EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
        m_Dock->m_pFilmTypPostButton->click();
        EXPECT_TRUE(m_Dock->m_pFilmTypPreButton->isChecked());
        EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
        // With A chosen, each of the two clicks requests one render.
        EXPECT_EQ(m_Rendered.size(), position == 0 ? 0u : 2u);
    }
    EXPECT_TRUE(m_Dock->m_pFilmTypPostButton->isHidden());
}

TEST_F(FilmTypes, HeldKeyMovesTheSlidersAtMostEvery400Ms)
{
    test_clock::FakeClock clock;
    for (HDRSlider* slider : {m_Dock->m_pFilmTypIntensitySlider, m_Dock->m_pFilmTypGrainingSlider}) {
        SCOPED_TRACE(slider->getTitle().toStdString());
        // Set without signals to the middle, where both steps of 10 fit below the end of the
        // range.
        slider->setValueSilent(50);
        auto press = [slider] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(slider->innerSlider(), &key);
        };
        clock.Advance(1000);
        press();
        EXPECT_EQ(slider->value(), 60);
        clock.Advance(399);
        press();
        EXPECT_EQ(slider->value(), 60);
        // Completes 400 ms since the accepted press, although another press was refused 1 ms
        // earlier. Refused presses do not extend the wait.
        clock.Advance(1);
        press();
        EXPECT_EQ(slider->value(), 70);
    }
}

TEST_F(FilmTypes, BrowserRendersEveryTypeSkipsSeparatorsAndTakesTheChoice)
{
    // The positions are Keiner 0, A 1, separator 2, B 3 and C 4, while the variants are 0, 1, 2
    // and 3.
    const QString list = Entry(QStringLiteral("Keiner")) + Entry(QStringLiteral("A")) +
                         Entry(QStringLiteral("Separator")) + Entry(QStringLiteral("B")) + Entry(QStringLiteral("C"));
    const struct {
        int choice;     // the browser's result
        int position;   // the list position afterwards
        int afterwards; // film type of the render after the browser, -1 none
    } cases[] = {{-1, 3, 2}, {1, 1, 1}, {3, 4, 3}, {-2, 4, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Reading the list again gives each case the same combo, as the case before may have left
        // it at another position.
        Read(list);
        m_Dock->m_pFilmTypComboBox->setCurrentIndex(3);  // B, variant 2 behind the separator
        m_Dock->m_pFilmTypIntensitySlider->setValueRel(0.5f);
        m_Rendered.clear();
        int count = -1, marked = -1;
        // Has to be arranged before the click, because the click returns only when the modal
        // browser has been closed.
        test_support::WhenModal([&](QWidget* modal) {
            auto* browser = qobject_cast<HDRAlgorithmBrowser*>(modal);
            if (browser == nullptr) {
                // Another dialog is closed so the test does not hang; count and marked then stay
                // at -1 and the checks fail.
                modal->close();
                return;
            }
            count = browser->variantCount();
            marked = browser->m_iSelectedVariant;
            if (c.choice == -2) {
                browser->abort();
            } else if (c.choice >= 0) {
                browser->m_iResultVariant = c.choice;
                browser->accept();
            } else {
                browser->reject();
            }
        });
        m_Dock->m_pFilmTypBrowserButton->click();
        EXPECT_EQ(count, 4);
        EXPECT_EQ(marked, 2);
        // The browser renders each of the four variants once, in index order and without a request
        // for the separator.
        std::vector<int> expected = {0, 1, 2, 3};
        if (c.afterwards >= 0) expected.push_back(c.afterwards);
        EXPECT_EQ(m_Rendered, expected);
        EXPECT_EQ(m_Dock->m_pFilmTypComboBox->currentIndex(), c.position);
        EXPECT_EQ(m_Dock->renderSettings().filmTypeIndex, m_Dock->currentFilmType());
        // The thumbnail state must be back at 0 however the browser was left, or later renders
        // would still run as thumbnails.
        EXPECT_EQ(MP_UI_GetThumbnailState(), 0);
    }
}

TEST_F(FilmTypes, ProgramFolderListIsReadNotTheCurrentFolders)
{
    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkdir(QStringLiteral("settings"));
    // A list with the expected relative path and a name of its own is placed where a lookup
    // relative to the current folder would find it.
    QFile planted(elsewhere.path() + QStringLiteral("/settings/filmtypes_quorrel.xml"));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("<f><operator visible=\"1\" name=\"Untergeschoben\"/></f>");
    planted.close();
    const QString before = QDir::currentPath();
    // The fixture's dock read its list before the folder changed, so a new one has to be built
    // from within the other folder.
    m_Dock.reset();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    m_Dock = std::move(ppdocktest::Build().dock);
    // Switched back right after the build, so later checks do not depend on it and the temporary
    // folder is not the current one when it is removed.
    QDir::setCurrent(before);
    EXPECT_GT(m_Dock->m_pFilmTypComboBox->count(), 0);
    EXPECT_FALSE(Entries(*m_Dock).join(QLatin1Char(' ')).contains(QStringLiteral("Untergeschoben")));
    // The double slash belongs to the expected path; the comparison is by text, not by the file it
    // leads to.
    EXPECT_EQ(Dock::filmTypesFilePath(), Program::ProgramFolder() + QStringLiteral("/settings//filmtypes_quorrel.xml"));
}

TEST_F(FilmTypes, ShippedListStartsNeutralAndEveryOtherTypeChangesAnImage)
{
    ASSERT_GE(m_Dock->m_FilmTypes.size(), 6u);
    const QStringList entries = Entries(*m_Dock);
    EXPECT_TRUE(entries[0].endsWith(QStringLiteral("=0")));
    EXPECT_EQ(entries[1], QStringLiteral("|"));

    // The real operators run below, so their tables have to be filled first.
    MP_InitLookupTables();
    const int width = 64, height = 48;
    std::vector<uint16_t> image(size_t(3) * width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* q = &image[size_t(3) * (size_t(y) * width + x)];
            // Red rises from left to right and green from top to bottom, both from 1000 to 61000.
            // Blue alternates in 8 pixel squares. The image thus has smooth ramps, many colours
            // and hard edges, and gives the different kinds of film values something to change.
            q[0] = uint16_t(1000 + 60000 * x / (width - 1));
            q[1] = uint16_t(1000 + 60000 * y / (height - 1));
            q[2] = uint16_t(((x / 8 + y / 8) & 1) ? 45000 : 12000);
        }
    CPostProcessing stack;
    for (int position = 0; position < m_Dock->m_pFilmTypComboBox->count(); ++position) {
        // Separators stand for no film type, so there is nothing to render for them.
        if (entries[position] == QStringLiteral("|")) continue;
        SCOPED_TRACE(entries[position].toStdString());
        m_Dock->m_pFilmTypComboBox->setCurrentIndex(position);
        SetRenderSettings(m_Dock->renderSettings());
        // The work buffer is filled from the untouched source each time, so the effects of the
        // types do not add up and each result is compared with the same input.
        ASSERT_TRUE(PrepareWorkBuffer(image.data(), width, height, width, height, false));
        stack.Process(width, height, false);
        int w = 0, h = 0;
        const uint16_t* out = GetWorkBuffer(false, &w, &h);
        // The comparison reads as many bytes as the source has, so a smaller result has to stop
        // the test here.
        ASSERT_EQ(w * h, width * height);
        const bool same = std::memcmp(out, image.data(), image.size() * sizeof(uint16_t)) == 0;
        // The first entry must leave the image identical to the last bit, and each other type must
        // change at least one value.
        EXPECT_EQ(same, position == 0);
    }
    // The settings and work buffers outlive this test, so both are cleared for the tests that
    // follow in the same process.
    SetRenderSettings(SRenderSettings());
    FreeWorkBuffers();
}

}  // namespace
