// The mask generators of the selective painter: the setting boxes, the softening of the sky mask, the
// codes returned without networks, and the gradient presets drawn into a mask. The saves of the depth
// map, masks, user textures and the composing image: their dialogs, the written pictures, the memory
// shortage and the composing-image warning.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "model/model_services.h"
#include "engine/core/netslots.h"
#include "tests/engine/ops/ai/ai_test_util.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"

using namespace model_test;

namespace {

// Fixture with an 8 x 3 series open in the window and no networks loaded. The tests pass plain
// uint16_t buffers that the window changes in place, and they compare them with a fresh copy to
// see whether anything was written. A test that needs a working network registers one itself.
class MainWindowMasks : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // These cases are about what the window does around the engine, so they run without the shipped
        // networks (the main window loads them at start).
        MP_UI_ClearAINets();
        // The exposure is 8 x 3 because the generators are called with that size. A mask of 24
        // values and the picture it belongs to have to agree.
        window->setExposureSeries(
            series_test::MakeSeries({series_test::MakeExposure(8, 3, 20000, 30000, QStringLiteral("/photos/sky.tif"))}, 0));
    }
    // A zero mask of the series' size with one white pixel in the middle row of each half.
    std::vector<uint16_t> TwoDots() const
    {
        std::vector<uint16_t> mask(size_t(8) * 3, 0);
        // Index 9 is row 1, column 1 and index 14 is row 1, column 6. The dots stand apart on
        // black, so softening has edges to work on in both halves.
        mask[8 + 1] = 65535;
        mask[8 + 6] = 65535;
        return mask;
    }
    // Runs the sky generator with one prepared answer to its setting box and hands back the
    // window's code; the result lands in the given mask. The answer has to be queued before the
    // call, since the box opens inside it.
    int Sky(const char* answer, std::vector<uint16_t>& mask)
    {
        auto log = std::make_shared<series_test::SAnswers>();
        series_test::AnswerInOrder(log, {answer});
        return window->createAISkyMask(nullptr, 8, 3, mask.data());
    }
};

}  // namespace

TEST_F(MainWindowMasks, FailedSkyMaskIsNotSoftenedIntoTheUsersMask)
{
    // Without the sky network the engine writes nothing and returns its code; the mask stays as it was.
    for (const char* answer : {"Intensiv", "Schwach"}) {
        // A fresh mask for each answer, so a change made under the first one could not be hidden
        // in the second round.
        std::vector<uint16_t> mask = TwoDots();
        EXPECT_EQ(Sky(answer, mask), -1) << answer;
        EXPECT_EQ(mask, TwoDots()) << answer;
    }
}

TEST_F(MainWindowMasks, SkyMaskEdgeIsSoftenedByTheChosenContour)
{
    // With a network registered the call gets past the -1 of the test above. Random weights are
    // enough, because the results are compared with the input and with each other, not with a
    // known sky.
    aitest::Net::make(3, 3, 3, 1, 3).randomise(101, 2.0f).registerIn(101);
    int w = 0, h = 0;
    uint16_t* source = window->seriesImageBuffer(w, h);
    ASSERT_NE(source, nullptr);
    // The multiplication spreads the 72 samples over the 16-bit range: 0, 7919, 15838 and so on,
    // wrapping at sample 9 to 71271 - 65536 = 5735. The largest product, 71 * 7919, still fits an
    // int.
    for (int i = 0; i < w * h * 3; ++i) source[i] = uint16_t((i * 7919) % 65536);  // no flat picture
    // Both masks start from the same dots and see the same picture, so the answer to the box is
    // the one input that differs between the two runs.
    std::vector<uint16_t> strong = TwoDots(), weak = TwoDots();
    EXPECT_EQ(Sky("Intensiv", strong), 0);
    EXPECT_EQ(Sky("Schwach", weak), 0);
    EXPECT_NE(strong, TwoDots());
    EXPECT_NE(strong, weak) << "the contour weighs the grown copy";
    // Takes the random network out again, so that it does not stay registered for a test that
    // expects none.
    MP_UI_ClearAINets();
}

TEST_F(MainWindowMasks, CancelledSettingBoxesReturnMinusElevenAndLeaveTheMask)
{
    std::vector<uint16_t> mask = TwoDots();
    // A cancelled box gives -11 and an engine without its network gives -1, so the code tells how
    // far the call came.
    EXPECT_EQ(Sky("Abbrechen", mask), -11);
    EXPECT_EQ(mask, TwoDots());
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Abbrechen"});
    EXPECT_EQ(window->createAIDepthMap(nullptr, 8, 3, mask.data()), -11);
    EXPECT_EQ(mask, TwoDots());
    // A depth map the engine could not make is neither written nor normalised.
    series_test::AnswerInOrder(log, {"Weich"});
    // "Weich" answers the box, so this call reaches the engine. The -1 proves it: a cancelled box
    // would have given -11 as above.
    EXPECT_EQ(window->createAIDepthMap(nullptr, 8, 3, mask.data()), -1);
    EXPECT_EQ(mask, TwoDots());
}

TEST_F(MainWindowMasks, GradientOutsideThePresetsOrWithoutMaskDoesNothing)
{
    // The fill value is neither black nor white, so a draw that replaces, raises or lowers pixels
    // can show up against it.
    std::vector<uint16_t> mask(size_t(40) * 30, 1234);
    for (int index : {0, 89, -1}) {
        window->addGradientToMask(index, mask.data(), 40, 30, 0);
        EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](uint16_t v) { return v == 1234; })) << index;
    }
    window->addGradientToMask(1, nullptr, 40, 30, 0);  // no mask: no crash
}

// The last argument picks how the gradient meets the mask: 0 overwrites it, 1 keeps the larger
// value, 2 keeps the smaller. White makes the results easy to foresee: max(65535, g) is 65535 and
// min(65535, g) is g.
TEST_F(MainWindowMasks, GradientModesReplaceRaiseOrLower)
{
    const int w = 40, h = 30;
    std::vector<uint16_t> replaced(size_t(w) * h, 0);
    window->addGradientToMask(1, replaced.data(), w, h, 0);
    // minmax_element gives iterators, hence the dereferencing below. The later comparison with
    // this mask says something only because it is known here not to be flat.
    const auto [low, high] = std::minmax_element(replaced.begin(), replaced.end());
    EXPECT_LT(*low, *high) << "a gradient, not a flat mask";

    // Overwriting would pull the darker parts of the gradient below white, so an all-white result
    // sets mode 1 apart from mode 0.
    std::vector<uint16_t> white(size_t(w) * h, 65535);
    window->addGradientToMask(1, white.data(), w, h, 1);
    EXPECT_TRUE(std::all_of(white.begin(), white.end(), [](uint16_t v) { return v == 65535; }));

    std::vector<uint16_t> lowered(size_t(w) * h, 65535);
    window->addGradientToMask(1, lowered.data(), w, h, 2);
    EXPECT_EQ(lowered, replaced) << "the minimum with white is the gradient itself";
}

// ---- Saving the depth map, masks, textures and composing images

namespace {

// The arguments of one request for a file name, kept so that a test can check what the user would
// have been shown.
struct SDialogCall {
    QString caption, proposed, filters, selected;
};

// The picture of a written file: its FreeImage type, bits per pixel and the red, green and blue sample of
// every pixel in reading order (top row first), whatever the depth.
struct SFile {
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    unsigned bpp = 0;
    int width = 0, height = 0;
    std::vector<std::array<int, 3>> rgb;
};

// Reads a written picture back through FreeImage. A file that is missing or cannot be loaded gives
// the default SFile, with FIT_UNKNOWN and no pixels, so tests assert the type or the pixel count
// before they index into rgb.
SFile ReadFile(const QString& path)
{
    SFile file;
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData()), name.constData());
    if (bitmap == nullptr) return file;
    file.type = FreeImage_GetImageType(bitmap);
    file.bpp = FreeImage_GetBPP(bitmap);
    file.width = int(FreeImage_GetWidth(bitmap));
    file.height = int(FreeImage_GetHeight(bitmap));
    for (int y = 0; y < file.height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, file.height - 1 - y);
        for (int x = 0; x < file.width; ++x) {
            if (file.type == FIT_RGB16) {
                const auto* p = reinterpret_cast<const FIRGB16*>(line) + x;
                file.rgb.push_back({p->red, p->green, p->blue});
            } else {
                // Steps by whole bytes: at 24 bits, pixel 2 starts at byte 6. The FI_RGBA
                // constants are needed because the order of the bytes in memory depends on the
                // platform. This branch expects at least three bytes per pixel.
                const BYTE* p = line + x * int(file.bpp / 8);
                file.rgb.push_back({p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]});
            }
        }
    }
    // The scan line pointers lead into the bitmap, so it is released only after the samples have
    // been copied.
    FreeImage_Unload(bitmap);
    return file;
}

// Fixture that puts a recording function in place of the save dialog. Each request is stored in
// calls and gets the current value of answer, so a test sets answer first, saves, then looks at
// calls and at the files in out.
class MainWindowPictureSaves : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The acceptance of the warning is held by the class, not by one window, so it is reset
        // before and after each test to keep the tests independent of their order.
        HDRMainWindow::ResetComposingWarning();
        // The function captures this and reads answer when it is called, so a test can change
        // answer after SetUp. It also means that the function must be removed before the fixture
        // is gone, which TearDown does.
        HDRMainWindow::SetImageSaveChooser([this](const QString& caption, const QString& proposed,
                                                  const QString& filters, const QString& selected) {
            calls.push_back({caption, proposed, filters, selected});
            return answer;
        });
    }
    void TearDown() override
    {
        HDRMainWindow::SetImageSaveChooser(nullptr);
        HDRMainWindow::ResetComposingWarning();
        // The texture slots the tests name, released whether or not a test filled them.
        for (int slot : {800, 805, 863}) MP_UI_FreeTexture(slot);
        WindowTest::TearDown();
    }
    // A series of one exposure of the file name, with a w x h depth map whose pixel i is (i, 1000 + i, 7).
    void GiveSeries(const QString& path, int w, int h)
    {
        CExposureSeries* series = series_test::MakeSeries({series_test::MakeExposure(4, 4, 20000, 30000, path)}, 0);
        // Allocated with AllocPixels, the partner of the FreePixels call with which a test below
        // takes the map away again.
        series->m_pDepthMap = AllocPixels(w, h, 3);
        series->m_iDepthMapWidth = w;
        series->m_iDepthMapHeight = h;
        for (int i = 0; i < w * h; ++i) {
            // Each channel gets its own values, so a written file tells which one it came from:
            // pixel 2 is (2, 1002, 7).
            series->m_pDepthMap[i * 3] = uint16_t(i);
            series->m_pDepthMap[i * 3 + 1] = uint16_t(1000 + i);
            series->m_pDepthMap[i * 3 + 2] = 7;
        }
        window->setExposureSeries(series);
    }
    QString Start() const { return window->getLastDialogValue(QStringLiteral("lastDialogPath")); }
    // Where the dialogs start: the remembered folder, the home folder while nothing is remembered.
    QString Folder() const { return Start().isEmpty() ? home.Path() : Start(); }

    QTemporaryDir out;
    // The path the replaced dialog returns. Left empty, it stands for a cancelled dialog.
    QString answer;
    std::vector<SDialogCall> calls;
};

// The 8-bit and 16-bit TIFF entries differ in their suffix, .tif against .tiff. Tests that check
// exact 16-bit samples therefore name their file .tiff.
const char* const kFormats = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";

}  // namespace

TEST_F(MainWindowPictureSaves, DialogsProposeTheirNamesCaptionsAndFormats)
{
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    const std::vector<uint16_t> mask(6, 100);
    struct Case {
        const char* what;
        std::function<void()> save;
        const char* caption;
        QString proposed;
        const char* selected;
    };
    // The save functions that return a code give -8 for the cancelled dialog. Texture names count
    // from the first user slot, so slot 805 is proposed as 805 - 800 = 5, padded to "Texture_005".
    const Case cases[] = {
        {"depth map", [&] { window->saveDepthMap(); }, "Tiefenkarte speichern", "/IMG_0001_depthmap", "TIFF 16-Bit (*.tiff)"},
        {"mask", [&] { window->saveMask(3, 2, mask.data()); }, "Maske speichern", "/IMG_0001_mask", "TIFF 16-Bit (*.tiff)"},
        {"texture", [&] { EXPECT_EQ(window->saveTextureImage(QString(), 805), -8); }, "Textur als Bilddatei speichern",
         "/Texture_005", "Jpeg 8-Bit (*.jpg)"},
        {"composing image", [&] {
             auto log = std::make_shared<series_test::SAnswers>();
             // The composing warning comes before the save dialog, so it has to be accepted for
             // the dialog to be reached at all.
             series_test::AnswerInOrder(log, {"Akzeptieren"});
             // The six mask values serve here as a 1 x 2 picture with three channels.
             EXPECT_EQ(window->saveComposingImage(QString(), mask.data(), 1, 2), -8);
         },
         "Composingbild speichern", "/Mein Composingbild", "Jpeg 8-Bit (*.jpg)"},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.save();
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].caption, QString::fromUtf8(c.caption)) << c.what;
        EXPECT_EQ(calls[0].proposed, Folder() + c.proposed) << c.what;
        EXPECT_EQ(calls[0].filters, QLatin1String(kFormats)) << c.what;
        EXPECT_EQ(calls[0].selected, QLatin1String(c.selected)) << c.what;
    }
    EXPECT_TRUE(QDir(out.path()).isEmpty()) << "a cancelled dialog writes nothing";

    // Without a common file name the series is "MyImage".
    GiveSeries(QString(), 3, 2);
    calls.clear();
    window->saveDepthMap();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].proposed, Folder() + QStringLiteral("/MyImage_depthmap"));
}

// Before: with no folder remembered and no results folder set, the save dialogs proposed "/" + the name.
TEST_F(MainWindowPictureSaves, DialogsStartInTheHomeFolderWhenNothingWasRemembered)
{
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    // The expectations below hold only while no folder is remembered, so the test stops here if
    // one is.
    ASSERT_TRUE(Start().isEmpty());
    const std::vector<uint16_t> mask(6, 100);
    window->saveDepthMap();
    window->saveMask(3, 2, mask.data());
    ASSERT_EQ(calls.size(), 2u);
    for (const SDialogCall& call : calls)
        EXPECT_EQ(QFileInfo(call.proposed).absolutePath(), QDir::homePath()) << call.proposed.toStdString();
    EXPECT_EQ(window->resultsStartFolder(), QDir::homePath());
    EXPECT_EQ(window->proposedSeriesPath(), QDir::homePath() + QStringLiteral("/IMG_0001"));
}

TEST_F(MainWindowPictureSaves, ResultsFolderStartsTheDialogAndLeavesTheDialogMemory)
{
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    HDROptionsWindow* options = HDROptionsWindow::instance();
    ASSERT_NE(options, nullptr);
    QTemporaryDir results;
    options->m_pDefaultFolderEdits[3]->setText(results.path());
    // Taken before the save, to show afterwards that a save started from the results folder did
    // not replace it.
    const QString remembered = Start();
    answer = out.path() + QStringLiteral("/depth.tiff");
    window->saveDepthMap();
    // Emptied before the first assertion that could end the test. The options window is a shared
    // instance, and the second half of this test needs the field empty too.
    options->m_pDefaultFolderEdits[3]->clear();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].proposed, results.path() + QStringLiteral("/IMG_0001_depthmap"));
    EXPECT_EQ(Start(), remembered);
    EXPECT_TRUE(QFileInfo::exists(answer));

    // Without it the chosen folder is remembered.
    answer = out.path() + QStringLiteral("/mask.tiff");
    const std::vector<uint16_t> mask(6, 100);
    window->saveMask(3, 2, mask.data());
    // Compared as QDir so that the folders are compared, not the spelling of their paths.
    EXPECT_EQ(QDir(Start()), QDir(out.path()));
}

TEST_F(MainWindowPictureSaves, DepthMapIsWrittenAsItsGreenChannelInGrey)
{
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    answer = out.path() + QStringLiteral("/depth.tiff");
    window->saveDepthMap();
    const SFile file = ReadFile(answer);
    ASSERT_EQ(file.type, FIT_RGB16);
    ASSERT_EQ(file.rgb.size(), 6u);
    // Pixel 4 went in as (4, 1004, 7) and is expected back as (1004, 1004, 1004).
    for (int i = 0; i < 6; ++i) EXPECT_EQ(file.rgb[size_t(i)], (std::array<int, 3>{1000 + i, 1000 + i, 1000 + i})) << i;
}

TEST_F(MainWindowPictureSaves, MaskSavedAsJpegIsEightBitWithThreeEqualChannels)
{
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    const int w = 16, h = 4;
    std::vector<uint16_t> mask(size_t(w) * h);
    // A ramp from 0 to 63 * 1000 = 63000, which stays below 65535 and so does not wrap.
    for (int i = 0; i < w * h; ++i) mask[size_t(i)] = uint16_t(i * 1000);
    answer = out.path() + QStringLiteral("/mask.jpg");
    window->saveMask(w, h, mask.data());
    const SFile file = ReadFile(answer);
    ASSERT_EQ(file.type, FIT_BITMAP);
    EXPECT_EQ(file.bpp, 24u);
    ASSERT_EQ(file.rgb.size(), mask.size());
    int darkest = 255, brightest = 0;
    for (const auto& p : file.rgb) {
        EXPECT_EQ(p[0], p[1]);
        EXPECT_EQ(p[1], p[2]);
        darkest = std::min(darkest, p[0]);
        brightest = std::max(brightest, p[0]);
    }
    // JPEG is lossy, so no exact samples are expected. The ramp covers nearly the whole 8-bit
    // range, which leaves ample room above the 100 steps asked for.
    EXPECT_LT(darkest + 100, brightest) << "the mask's ramp, not a flat picture";
}

TEST_F(MainWindowPictureSaves, MissingDepthMapOrSeriesAsksNothing)
{
    window->saveDepthMap();  // no series
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    FreePixels(window->exposureSeries()->m_pDepthMap);
    // The pointer is cleared along with the memory, so the save sees a series without a depth map
    // and not a dangling one.
    window->exposureSeries()->m_pDepthMap = nullptr;
    window->saveDepthMap();
    window->saveMask(0, 2, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainWindowPictureSaves, MemoryShortageIsPostedAsAnErrorAndWritesNothing)
{
    GiveSeries(QStringLiteral("/photos/IMG_0001.tif"), 3, 2);
    answer = out.path() + QStringLiteral("/depth.tiff");
    MessageRecorder messages;
    // The hook refuses by size: 3 x 2 pixels with three 16-bit channels take 6 bytes each, 36 in
    // all. Requests of other sizes still succeed, so it is the picture buffer that fails.
    SetAllocationFailureHook([](uint64_t bytes) { return bytes == 3ull * 2 * 6; });
    window->saveDepthMap();
    // Removed right after the save, before the checks, so that later allocations are not refused.
    SetAllocationFailureHook(nullptr);
    EXPECT_FALSE(QFileInfo::exists(answer));
    // Counts the lines that have both the text and the value 2, so the same text posted at another
    // level would not pass.
    int errors = 0;
    for (const SMessageLine& line : messages.Lines())
        if (line.text == QStringLiteral("Nicht genug RAM zum Speichern verfügbar.")) errors += line.value == 2 ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

TEST_F(MainWindowPictureSaves, TextureSlotsOutsideTheUserRangeAreRefusedWithoutADialog)
{
    // 799 and 864 are the direct neighbours of the range 800 to 863. The code -10 for a refused
    // slot differs from the -8 of a cancelled dialog, which the last valid slot gives below.
    for (int slot : {799, 864, -1}) EXPECT_EQ(window->saveTextureImage(QString(), slot), -10) << slot;
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(window->saveTextureImage(QString(), 863), -8);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].proposed.endsWith(QStringLiteral("/Texture_063")));
}

TEST_F(MainWindowPictureSaves, WhiteEightBitTextureIsSavedAs65280)
{
    ASSERT_EQ(MP_UI_AllocTexture(800, 2, 2, 3, 0), 0);
    auto* bytes = static_cast<uint8_t*>(MP_GetTextureData(800));
    // 2 x 2 pixels with three channels of one byte each make 12 bytes.
    std::fill(bytes, bytes + 12, uint8_t(255));
    bytes[0] = 1;  // the first pixel's red
    const QString path = out.path() + QStringLiteral("/texture.tiff");
    EXPECT_EQ(window->saveTextureImage(path, 800), 0);
    const SFile file = ReadFile(path);
    ASSERT_EQ(file.type, FIT_RGB16);
    ASSERT_EQ(file.rgb.size(), 4u);
    // Bytes are widened by a factor of 256: 1 becomes 256 and 255 becomes 65280, so white does not
    // reach 65535.
    EXPECT_EQ(file.rgb[0], (std::array<int, 3>{256, 65280, 65280}));
    EXPECT_EQ(file.rgb[3], (std::array<int, 3>{65280, 65280, 65280}));
    // An empty slot writes nothing and still reports done.
    const QString empty = out.path() + QStringLiteral("/empty.tiff");
    EXPECT_EQ(window->saveTextureImage(empty, 805), 0);
    EXPECT_FALSE(QFileInfo::exists(empty));
}

TEST_F(MainWindowPictureSaves, ComposingWarningShowsUntilAcceptedOnce)
{
    const std::vector<uint16_t> pixels(size_t(2) * 2 * 3, 40000);
    const QString path = out.path() + QStringLiteral("/composing.tiff");
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Abbrechen"});
    // Refusing the warning gives -99, not the -8 of a cancelled save dialog.
    EXPECT_EQ(window->saveComposingImage(path, pixels.data(), 2, 2), -99);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(log->texts, QStringList({"Composingbild speichern"}));

    // Refused, the warning comes again; accepted, the picture is written.
    series_test::AnswerInOrder(log, {"Akzeptieren"});
    // The path is passed in, so no file name has to be asked for; answer is empty here and would
    // have led to -8.
    EXPECT_EQ(window->saveComposingImage(path, pixels.data(), 2, 2), 0);
    EXPECT_TRUE(log->unanswered.isEmpty());
    EXPECT_EQ(log->texts, QStringList({"Composingbild speichern", "Composingbild speichern"}));
    EXPECT_TRUE(QFileInfo::exists(path));

    // Accepted once: no more warning (a box would be cancelled here and give -99).
    series_test::AnswerInOrder(log, {"Abbrechen"}, 50);
    EXPECT_EQ(window->saveComposingImage(path, pixels.data(), 2, 2), 0);
    QTest::qWait(700);  // past the watch
    // The queued answer found no box to press, which shows that the warning stayed away. The list
    // is read after the wait because the watch must have ended first.
    EXPECT_EQ(log->unanswered, QStringList({"Abbrechen"}));
    const SFile file = ReadFile(path);
    ASSERT_EQ(file.rgb.size(), 4u);
    // The samples are 16-bit already and are written unchanged, without the factor of 256 that
    // 8-bit textures get.
    EXPECT_EQ(file.rgb[0], (std::array<int, 3>{40000, 40000, 40000}));
}
