// The LUT area of the post-processing dock: its construction for the screen classes, the LUT from an
// image file, the size buttons, a new identity LUT, the difference LUT's size check, Hald export and
// import, and the database and layer browsers answered through the variants browser. Everything runs
// offscreen in a temporary home folder on pictures the tests write.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/kit/edits.h"
#include "gui/kit/style.h"
#include "model/loading/image_writer.h"
#include "model/lut/cube_file.h"
#include "model/lut/lut_from_image.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/views/algorithmbrowser.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

// A picture of width x height: red across, green down, blue in stripes.
std::vector<uint16_t> Picture(int width, int height)
{
    // Interleaved RGB, row by row. The size_t factor comes first so that the whole product is
    // computed in size_t.
    std::vector<uint16_t> p(size_t(3) * width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* q = &p[size_t(3) * (size_t(y) * width + x)];
            // Scales the column to the full 16-bit range: at width 120, x = 0 gives 0 and x = 119
            // gives 65535. The max() keeps a picture one pixel wide or high from dividing by zero.
            q[0] = uint16_t(65535 * x / std::max(1, width - 1));
            q[1] = uint16_t(65535 * y / std::max(1, height - 1));
            // The value changes every 8 pixels in both directions: x = 8, y = 0 sums to 1 and
            // gives 50000, while x = 8, y = 8 sums to 2 and gives 9000.
            q[2] = uint16_t(((x / 8 + y / 8) & 1) ? 50000 : 9000);
        }
    return p;
}

bool Write(const QString& path, const std::vector<uint16_t>& pixels, int width, int height)
{
    SImageWriteRequest request;
    request.path = path;
    // The request holds only a pointer, so the vector must live until SaveImageFile() returns. It
    // must also hold 3 * width * height values, which nothing here checks against the given size.
    request.pixels = pixels.data();
    request.width = width;
    request.height = height;
    return SaveImageFile(request, SFileFormatOptions());
}

using ppdocktest::DesktopScope;

// Gives each test a dock with a finished LUT area and no LUT loaded, on a 1920 x 1080 desktop and
// a home folder of its own. The user folder is created and set before InitializeLUTArea() runs.
class LUTAreaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Home.IsValid());
        QDir().mkpath(m_Home.UserFolder());
        m_Dock = std::make_unique<Dock>(QStringLiteral("Post"));
        m_Dock->setUserDataFolder(m_Home.UserFolder() + QLatin1Char('/'));
        m_Dock->InitializeLUTArea();
    }
    // The dock is released while the temporary home folder still exists. The member order below
    // gives the same sequence, since m_Dock is declared last and so destroyed first.
    void TearDown() override { m_Dock.reset(); }

    QString File(const char* name) const { return m_Home.Path() + QLatin1Char('/') + QLatin1String(name); }

    // A database of cube files of size 2, each a grey of its value; a value below 0 writes a file that
    // cannot be read (size 65).
    void Database(const std::vector<std::pair<const char*, float>>& entries)
    {
        // The trailing slash lets the entry name be appended directly, so entry A becomes
        // db/A.cube.
        const QString folder = m_Home.Path() + QStringLiteral("/db/");
        QDir().mkpath(folder);
        for (const auto& [name, grey] : entries) {
            const std::vector<float> lattice(24, grey);
            ASSERT_TRUE(cube::WriteFile(folder + QLatin1String(name) + QStringLiteral(".cube"), grey < 0 ? 65 : 2,
                                        QLatin1String(name), lattice.data()));
        }
        // Applied only after all the files are written, so that the folder is complete when the
        // dock is given it.
        m_Dock->applyLUTDatabaseFolder(folder);
    }

    test_support::TempHome m_Home;
    DesktopScope m_Desktop{QSize(1920, 1080)};
    std::unique_ptr<Dock> m_Dock;
};

TEST(LUTAreaConstruction, SizesFollowTheScreenClass)
{
    test_support::TempHome home;
    // The last row is only 1920 wide but 1836 high and gets the sizes of the 3840 x 2160 screen.
    // The two smaller screens share the button size and differ in box width and label height.
    const struct {
        QSize desktop;
        int boxWidth, labelHeight;
        QSize sizeButton;
    } cases[] = {
        {QSize(3840, 2160), 504, 245, QSize(44, 32)},
        {QSize(2560, 1440), 404, 195, QSize(36, 26)},
        {QSize(1920, 1080), 334, 160, QSize(36, 26)},
        {QSize(1920, 1836), 504, 245, QSize(44, 32)},  // either dimension makes a large screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop.width() << " x " << c.desktop.height());
        DesktopScope desktop(c.desktop);
        Dock dock(QStringLiteral("Post"));
        // A spy counts only what is emitted after it was made, so it has to exist before
        // InitializeLUTArea() for the check on renders to mean anything.
        QSignalSpy renders(&dock, &Dock::updateCurrentPostProcessing);
        dock.InitializeLUTArea();
        EXPECT_EQ(renders.count(), 0);  // construction runs no slot
        ASSERT_NE(dock.m_pLUTGroupBox, nullptr);
        // Equal minimum and maximum pin the width, so the layout cannot stretch or squeeze the
        // box. The label height and the size buttons are pinned the same way.
        EXPECT_EQ(dock.m_pLUTGroupBox->minimumWidth(), c.boxWidth);
        EXPECT_EQ(dock.m_pLUTGroupBox->maximumWidth(), c.boxWidth);
        EXPECT_EQ(dock.m_pLUTImageLabel->minimumHeight(), c.labelHeight);
        EXPECT_EQ(dock.m_pLUTImageLabel->maximumHeight(), c.labelHeight);
        for (QPushButton* b : {dock.m_pLUTSize17Button, dock.m_pLUTSize25Button, dock.m_pLUTSize32Button,
                               dock.m_pLUTSize64Button}) {
            EXPECT_EQ(b->minimumSize(), c.sizeButton);
            EXPECT_EQ(b->maximumSize(), c.sizeButton);
        }
        // The starting choices: size 17, type 2, no LUT.
        EXPECT_TRUE(dock.m_pLUTSize17Button->isChecked());
        EXPECT_TRUE(dock.m_pLUTType2Button->isChecked());
        EXPECT_FALSE(dock.m_pLUTType1Button->isChecked());
        // Two different sizes: the create size is the one the next LUT will be made with, while
        // getLUTSize() is that of the loaded LUT and is 0 when there is none.
        EXPECT_EQ(dock.getLUTCreateSize(), 17);
        EXPECT_EQ(dock.getLUTSize(), 0);
        // indexOf() gives -1 for a widget the layout does not hold, so this shows that the slider
        // sits directly in the layout of the group box.
        EXPECT_GE(dock.m_pLUTGroupBox->layout()->indexOf(dock.m_pLUTIntensitySlider), 0);
    }
}

TEST_F(LUTAreaFixture, LUTFromAnImageIsNamedAfterTheFileAndShowsItsThumbnail)
{
    Dock& dock = *m_Dock;
    // The name has two dots on purpose: only the last suffix may be dropped, so the title is
    // "holiday.photo" and not "holiday".
    const QString path = File("holiday.photo.jpg");
    ASSERT_TRUE(Write(path, Picture(120, 80), 120, 80));
    QSignalSpy renders(&dock, &Dock::updateCurrentPostProcessing);
    dock.LoadLUTFromImage(path, true);
    EXPECT_EQ(renders.count(), 1);
    EXPECT_EQ(dock.getLUTSize(), 17);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("holiday.photo"));
    EXPECT_EQ(dock.lutModel().imagePath(), path);
    // Stops the test here if the render settings carry no LUT, because the next check dereferences
    // the pointer.
    ASSERT_NE(dock.renderSettings().lut, nullptr);
    EXPECT_EQ(dock.renderSettings().lut->size, 17);
    const QPixmap thumbnail = dock.m_pLUTImageLabel->pixmap();
    EXPECT_EQ(thumbnail.size(), lut_from_image::ThumbnailSize(120, 80, 80));
    EXPECT_FALSE(dock.m_pLUTImageLabel->isHidden());
    EXPECT_FALSE(dock.m_pLUTNextImageButton->isHidden());

    // A file that is no picture leaves the LUT as it was.
    QFile text(File("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();
    // Keeps a copy of the values, 3 * 17 * 17 * 17 = 14739 floats, because getLUT() only gives a
    // pointer to the dock's current lattice. Comparing the contents shows that the failed load
    // changed none of them.
    const std::vector<float> before(dock.getLUT(), dock.getLUT() + 3 * 17 * 17 * 17);
    dock.LoadLUTFromImage(File("notes.jpg"), false);
    EXPECT_EQ(dock.getLUTSize(), 17);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("holiday.photo"));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), dock.getLUT()));
}

TEST_F(LUTAreaFixture, ResetAndACancelledDialogLeaveNoLUTAndRenderWithoutIt)
{
    Dock& dock = *m_Dock;
    // A LUT of size 2 has 2 * 2 * 2 = 8 points with three floats each.
    const std::vector<float> grey(3 * 8, 0.5f);
    dock.lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
    dock.updateLUTArea();
    QSignalSpy renders(&dock, &Dock::updateCurrentPostProcessing);
    // The answer must be set up before the call, since a modal dialog keeps LoadLUTFromImage()
    // from returning until it is closed.
    test_support::WhenModal([](QWidget* modal) { modal->close(); });
    // The empty path is what brings up the file dialog. Cancelling it does not keep the previous
    // LUT: the size drops to 0 and one render goes out without a LUT.
    dock.LoadLUTFromImage(QString(), true);
    EXPECT_EQ(dock.getLUTSize(), 0);
    EXPECT_EQ(renders.count(), 1);
    EXPECT_EQ(dock.renderSettings().lut, nullptr);
}

TEST_F(LUTAreaFixture, ActiveSizeButtonMakesNothingNewAnotherSizeRemakesTheLUT)
{
    Dock& dock = *m_Dock;
    const QString path = File("scene.png");
    ASSERT_TRUE(Write(path, Picture(64, 48), 64, 48));
    dock.LoadLUTFromImage(path, true);
    ASSERT_EQ(dock.getLUTSize(), 17);
    QSignalSpy renders(&dock, &Dock::updateCurrentPostProcessing);
    // The click lands on the size already in use. The button must stay checked, and no render may
    // follow because nothing was remade.
    dock.m_pLUTSize17Button->click();
    EXPECT_TRUE(dock.m_pLUTSize17Button->isChecked());
    EXPECT_EQ(renders.count(), 0);
    dock.m_pLUTSize25Button->click();
    EXPECT_FALSE(dock.m_pLUTSize17Button->isChecked());
    EXPECT_TRUE(dock.m_pLUTSize25Button->isChecked());
    EXPECT_EQ(dock.getLUTSize(), 25);
    EXPECT_EQ(renders.count(), 1);
    dock.m_pLUTType1Button->click();  // another type remakes it too, with only that type checked
    EXPECT_FALSE(dock.m_pLUTType2Button->isChecked());
    EXPECT_EQ(dock.getLUTCreateTypes(), 1);
    // The spy counts through the whole test: one render for the change of size and a second one
    // for the change of type.
    EXPECT_EQ(renders.count(), 2);
}

TEST_F(LUTAreaFixture, NewIdentityLUTReplacesThePresentOneWithoutAskingWhenSafetyQuestionsAreOff)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(false);
    Dock& dock = *m_Dock;
    const std::vector<float> grey(3 * 8, 0.5f);
    dock.lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
    // No answer for a modal window is set up here, so a question would stop the test at this call
    // instead of failing a check.
    dock.lutCreateNewButtonClicked();
    ASSERT_EQ(dock.getLUTSize(), 32);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("LUT Name create new"));
    // Red runs fastest, then green, then blue. The point r = 31, g = 16, b = 0 is entry 31 + 32 *
    // 16 = 543 and starts at float 1629. In an identity LUT it holds its own coordinates divided
    // by 31.
    const float* e = dock.getLUT() + 3 * (31 + 32 * (16 + 32 * 0));
    EXPECT_FLOAT_EQ(e[0], 1.0f);
    EXPECT_FLOAT_EQ(e[1], 16.0f / 31.0f);
    EXPECT_FLOAT_EQ(e[2], 0.0f);
}

TEST_F(LUTAreaFixture, DifferenceLUTRefusesAResultOfAnotherSizeThanTheSeries)
{
    Dock& dock = *m_Dock;
    const auto series = Picture(40, 30);
    // One column more than the series is enough to be refused. The refusal must give a text and
    // leave the dock without a LUT.
    const auto wider = Picture(41, 30);
    QString refusal;
    EXPECT_FALSE(dock.makeLUTFromImageDifference(wider.data(), 41, 30, series.data(), 40, 30, &refusal));
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(dock.getLUTSize(), 0);
    // Emptied so that the check after the successful call shows that success writes no text,
    // rather than finding the old one.
    refusal.clear();
    ASSERT_TRUE(dock.makeLUTFromImageDifference(series.data(), 40, 30, series.data(), 40, 30, &refusal));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(dock.getLUTSize(), 64);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("Dateiname LUT from Difference"));
}

TEST_F(LUTAreaFixture, IdentityExportedAsSixtyFourPointPngReadsBackAsTheIdentity)
{
    Dock& dock = *m_Dock;
    dock.lutCreateNewButtonClicked();
    // The new LUT has 32 points per axis and is written with 64, so the export has to interpolate
    // between lattice points. An identity is linear, so the interpolated values still equal the
    // coordinates.
    ASSERT_TRUE(dock.exportHaldImage(File("identity.png"), 64));
    ASSERT_TRUE(dock.importHaldImage(File("identity.png"), false));
    ASSERT_EQ(dock.getLUTSize(), 64);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("LUT from Hald-64"));
    EXPECT_TRUE(dock.lutModel().imagePath().isEmpty());
    // Collects the largest deviation over all 64 * 64 * 64 points and three channels and checks it
    // once, instead of reporting up to 786432 single failures.
    float worst = 0.0f;
    for (int b = 0; b < 64; ++b)
        for (int g = 0; g < 64; ++g)
            for (int r = 0; r < 64; ++r) {
                const float* e = dock.getLUT() + 3 * (r + 64 * (g + 64 * b));
                const int idx[3] = {r, g, b};
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(e[c] - float(idx[c]) / 63.0f));
            }
    // The identity picture's levels are truncated to 16 bits and the lookup truncates once more.
    EXPECT_LE(worst, 2.0f / 65535.0f);

    // An 8-bit TIFF keeps the high bytes only: at most 255 x 256 comes back.
    ASSERT_TRUE(dock.exportHaldImage(File("identity.tif"), 25));
    ASSERT_TRUE(dock.importHaldImage(File("identity.tif"), false));
    EXPECT_EQ(dock.getLUTSize(), 25);
    const float* lattice = dock.getLUT();
    // Only an upper bound: 65280 / 65535 is about 0.9961, so a value of 1.0 would mean that the
    // low bytes had survived. The small addend leaves room for float rounding.
    EXPECT_LE(*std::max_element(lattice, lattice + 3 * 25 * 25 * 25), 65280.0f / 65535.0f + 1e-7f);
}

TEST_F(LUTAreaFixture, PicturesThatAreNoHaldImageChangeNothing)
{
    Dock& dock = *m_Dock;
    const std::vector<float> grey(3 * 8, 0.5f);
    dock.lutModel().setLUT(2, grey.data(), QStringLiteral("Grau"));
    // The first picture is not square. The second is square, but its 65536 pixels are no cube, as
    // 40 * 40 * 40 = 64000 and 41 * 41 * 41 = 68921. By contrast, 512 x 512 holds exactly 64 * 64
    // * 64.
    const struct {
        int width, height;
    } refused[] = {{512, 511}, {256, 256}};
    for (const auto& c : refused) {
        const QString path = File("refused.png");
        ASSERT_TRUE(Write(path, Picture(c.width, c.height), c.width, c.height));
        QString shown;
        // The handler closes whatever modal window appears, so the import can return, but it keeps
        // the text only of a message box. Without one, shown stays empty and the comparison fails.
        // The captured reference holds because the window closes within this pass of the loop.
        test_support::WhenModal([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
            modal->close();
        });
        EXPECT_FALSE(dock.importHaldImage(path, true));
        EXPECT_EQ(shown, QStringLiteral("Es wurde kein gueltiges Hald Bild gefunden.")) << c.width << " x " << c.height;
        EXPECT_EQ(dock.getLUTSize(), 2);
    }
    // A PNG cut short is no picture at all.
    const QString whole = File("whole.png");
    // 512 x 512 is a valid Hald size, so the cut file can only be refused for its missing data and
    // not for its dimensions.
    ASSERT_TRUE(Write(whole, Picture(512, 512), 512, 512));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 3));
    file.close();
    // This call passes false and has no handler waiting: the refusal is expected to come back as
    // the return value alone, without a dialog.
    EXPECT_FALSE(dock.importHaldImage(whole, false));
    EXPECT_EQ(dock.getLUTSize(), 2);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("Grau"));
}

TEST_F(LUTAreaFixture, LargestHaldPictureMakesASixtyFourPointLUT)
{
    Dock& dock = *m_Dock;
    // 4096 * 4096 pixels equal 256 * 256 * 256, so the picture is a Hald image of level count 256.
    // The lattice is still reduced to 64 points, while the title keeps the 256 of the picture. One
    // flat value is enough, as only size and title are checked; the buffer takes about 100 MB.
    const std::vector<uint16_t> flat(size_t(3) * 4096 * 4096, 0x8000);
    ASSERT_TRUE(Write(File("large.tif"), flat, 4096, 4096));
    ASSERT_TRUE(dock.importHaldImage(File("large.tif"), false));
    EXPECT_EQ(dock.getLUTSize(), 64);
    EXPECT_EQ(dock.lutModel().title(), QStringLiteral("LUT from Hald-256"));
}

TEST_F(LUTAreaFixture, HaldNameAndExportWithoutALUT)
{
    Dock& dock = *m_Dock;
    // Without a LUT the title part is empty and the name starts with the underscore. The number is
    // the size asked for, not that of the loaded LUT: the LUT below has size 2 and is suggested as
    // "Warm_Hald-25".
    EXPECT_EQ(dock.haldSuggestedName(64), QStringLiteral("_Hald-64"));
    const std::vector<float> grey(3 * 8, 0.5f);
    dock.lutModel().setLUT(2, grey.data(), QStringLiteral("Warm"));
    EXPECT_EQ(dock.haldSuggestedName(25), QStringLiteral("Warm_Hald-25"));
    dock.lutModel().clear();
    QString title;
    test_support::WhenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    dock.lutSaveHaldButtonClicked();
    EXPECT_EQ(title, QStringLiteral("kein LUT vorhanden"));
    // The direct call must fail as well and leave no file behind, not even an empty one.
    EXPECT_FALSE(dock.exportHaldImage(File("none.png"), 64));
    EXPECT_FALSE(QFile::exists(File("none.png")));
}

using ppdocktest::AnswerBrowser;
using ppdocktest::SBrowserSeen;

TEST_F(LUTAreaFixture, EmptyDatabaseShowsNoBrowser)
{
    QString title;
    test_support::WhenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    // No database folder was applied in this test, so the button leads to a message instead of a
    // browser.
    m_Dock->lutBrowserButtonClicked();
    EXPECT_EQ(title, QStringLiteral("kein LUT vorhanden"));
}

TEST_F(LUTAreaFixture, DatabaseBrowserMarksTheCurrentEntryAndReloadsItWhenClosed)
{
    HDROptionsWindow options;
    options.m_pAutoSafeBoxCheckBox->setChecked(true);  // no LUT loaded: still no question
    Dock& dock = *m_Dock;
    Database({{"A", 0.2f}, {"B", 0.5f}, {"C", 0.8f}});
    // The combo box has two rows before the first entry, so A, B and C are rows 2, 3 and 4. The
    // browser counts entries only, which is why B is marked as 1 below. The silent change runs no
    // slot, so no LUT is loaded yet.
    GUI::SetComboIndexSilent(dock.m_pLUTComboBox, 3, true);  // B current, not loaded
    ASSERT_EQ(dock.m_pLUTComboBox->currentText(), QStringLiteral("B"));
    SBrowserSeen seen;
    // Set up before the click handler, which does not return until the browser is closed. The -1
    // closes it without choosing a variant; a number from 0 up chooses that entry.
    AnswerBrowser(&seen, -1);
    dock.lutBrowserButtonClicked();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.count, 3);
    EXPECT_EQ(seen.marked, 1);
    EXPECT_EQ(dock.m_pLUTComboBox->currentIndex(), 3);
    // Closing without a choice goes back to the entry that was current and loads it, so B now has
    // its lattice although it had none before the browser opened.
    EXPECT_EQ(dock.getLUTSize(), 2);
    EXPECT_FLOAT_EQ(dock.getLUT()[0], 0.5f);
}

TEST_F(LUTAreaFixture, DoubleClickedVariantStaysLoadedWithDefaultSettings)
{
    Dock& dock = *m_Dock;
    Database({{"A", 0.2f}, {"B", 0.5f}, {"C", 0.8f}});
    // Moves one slider away from its default beforehand; otherwise the loop at the end could pass
    // without anything having been reset.
    dock.m_pLUTContrastSlider->setValueSilent(40);
    SBrowserSeen seen;
    AnswerBrowser(&seen, 2);
    dock.lutBrowserButtonClicked();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(dock.m_pLUTComboBox->currentText(), QStringLiteral("C"));
    EXPECT_FLOAT_EQ(dock.getLUT()[0], 0.8f);
    for (int s = 0; s < lut::kSliderCount; ++s) EXPECT_EQ(dock.lutSlider(s)->value(), dock.lutSlider(s)->defaultValue()) << s;
}

TEST_F(LUTAreaFixture, UnreadableDatabaseEntryIsMarkedAndTheOthersRenderTheirOwnLattice)
{
    Dock& dock = *m_Dock;
    Database({{"A", 0.2f}, {"B", -1.0f}, {"C", 0.8f}});
    std::vector<float> rendered;
    // Notes the first lattice value at each render, and -1 when there is no LUT. As the readable
    // entries are plain greys, this one value tells which entry was rendered.
    QObject::connect(&dock, &Dock::updateCurrentPostProcessing, &dock, [&] {
        const auto lut = dock.renderSettings().lut;
        rendered.push_back(lut != nullptr ? lut->lattice[0] : -1.0f);
    });
    SBrowserSeen seen;
    AnswerBrowser(&seen, -1);
    dock.lutBrowserButtonClicked();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.count, 3);
    // The unreadable entry keeps its place and gets the mark appended to its name, so browser
    // positions still match the database entries.
    EXPECT_EQ(dock.lastLUTBrowserNames(),
              QStringList({QStringLiteral("A"), QStringLiteral("B") + dock.lutUnreadableMark(), QStringLiteral("C")}));
    // A and C while browsing (B is not rendered at all), then the remembered choice: none.
    ASSERT_GE(rendered.size(), 2u);
    EXPECT_FLOAT_EQ(rendered[0], 0.2f);
    EXPECT_FLOAT_EQ(rendered[1], 0.8f);
    EXPECT_EQ(dock.getLUTSize(), 0);
}

TEST_F(LUTAreaFixture, LayerBrowserSkipsSeparators)
{
    Dock& dock = *m_Dock;
    // Separators are the rows with empty text. The methods are counted from the combo box itself,
    // so adding one does not break the test.
    int methods = 0;
    for (int k = 0; k < dock.m_pLUTLayerComboBox->count(); ++k)
        if (!dock.m_pLUTLayerComboBox->itemText(k).isEmpty()) ++methods;
    ASSERT_LT(methods, dock.m_pLUTLayerComboBox->count());  // the list has separators
    SBrowserSeen seen;
    AnswerBrowser(&seen, -1);
    dock.lutLayerBrowserButtonClicked();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.count, methods);
    // Row 0 of the combo box is current and is also the first method, so the marked position is 0
    // in both countings. Closing without a choice leaves that row current.
    EXPECT_EQ(seen.marked, 0);
    EXPECT_EQ(dock.m_pLUTLayerComboBox->currentIndex(), 0);
}

TEST_F(LUTAreaFixture, GrabbedAreaShowsTheThumbnailAndLaysOutItsRows)
{
    Dock& dock = *m_Dock;
    const QString path = File("scene.png");
    ASSERT_TRUE(Write(path, Picture(300, 200), 300, 200));
    dock.LoadLUTFromImage(path, true);
    QGroupBox* box = dock.m_pLUTGroupBox;
    // Without a parent the box is a window of its own and can be shown and grabbed without the
    // dock. It has to go back to the dock at the end, which then owns and deletes it again.
    box->setParent(nullptr);
    box->resize(box->minimumWidth(), box->sizeHint().height());
    box->show();
    // Lets the layout and the first paint happen before the picture is taken.
    QApplication::processEvents();
    const QImage grabbed = box->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("QUORREL_SHOT_DIR"))
        grabbed.save(QString::fromLocal8Bit(qgetenv("QUORREL_SHOT_DIR")) + QStringLiteral("/lutarea.png"));

    // The label shows the thumbnail: its centre pixel is the thumbnail's, not the background's.
    const QImage thumbnail = dock.m_pLUTImageLabel->pixmap().toImage();
    ASSERT_FALSE(thumbnail.isNull());
    // geometry() is in the coordinates of the label's parent, the grabbed box, so it can be used
    // directly as a position in the grabbed picture.
    const QRect label = dock.m_pLUTImageLabel->geometry();
    const QPoint centre = label.center();
    const QRgb shown = grabbed.pixel(centre);
    const QRgb expected = thumbnail.pixel(thumbnail.width() / 2, thumbnail.height() / 2);
    // The three channel differences are added up and may reach 12 in total, which leaves room for
    // small rounding between the pixmap and the painted label.
    EXPECT_LE(std::abs(qRed(shown) - qRed(expected)) + std::abs(qGreen(shown) - qGreen(expected)) +
                  std::abs(qBlue(shown) - qBlue(expected)),
              12);
    // A point at the left edge in the same row is background. If it had the colour of the centre,
    // the comparison above would prove nothing.
    EXPECT_NE(shown, grabbed.pixel(2, label.center().y()));

    // The rows and the size buttons (shown here on purpose) have room of their own.
    for (QPushButton* b : {dock.m_pLUTSize17Button, dock.m_pLUTSize25Button, dock.m_pLUTSize32Button, dock.m_pLUTSize64Button})
        b->show();
    // Showing the buttons changes the space the rows need. The layout is recomputed here so that
    // the rectangles read below are the new ones.
    box->layout()->activate();
    QApplication::processEvents();
    std::vector<QWidget*> widgets = {dock.m_pLUTResetButton,     dock.m_pLUTLoadFromImageButton, dock.m_pLUTActiveButton,
                                     dock.m_pLUTPrevImageButton, dock.m_pLUTImageLabel,          dock.m_pLUTNextImageButton,
                                     dock.m_pLUTSize17Button,    dock.m_pLUTSize25Button,        dock.m_pLUTSize32Button,
                                     dock.m_pLUTSize64Button,    dock.m_pLUTComboBox,            dock.m_pLUTIntensitySlider};
    for (size_t i = 0; i < widgets.size(); ++i) {
        const QRect a = widgets[i]->geometry();
        EXPECT_GT(a.width(), 0) << i;
        EXPECT_GT(a.height(), 0) << i;
        // Starts at i + 1 so that each pair is tested once and no widget against itself: 12
        // widgets give 66 pairs.
        for (size_t j = i + 1; j < widgets.size(); ++j) EXPECT_FALSE(a.intersects(widgets[j]->geometry())) << i << " " << j;
    }
    box->hide();
    box->setParent(&dock);
}

}  // namespace
