// Image stacking without widgets: the selection rules, the sharpness statistics and rejection, the batch
// size of the memory probe, the mean and the name of the result, and runs on frames written here.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "model/loading/bitmap_convert.h"
#include "model/model_services.h"
#include "model/stacking.h"
#include "tests/luminance_weights.h"
#include "tests/model/model_test_support.h"

namespace {

using Sample = std::function<uint16_t(int x, int y, int channel)>;

// A 16-bit RGB TIFF whose upright pixel (x, y) has the given samples.
bool WriteFrame(const QString& path, int width, int height, const Sample& sample)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first, so row y of the upright picture goes to scan line
        // height - 1 - y. The expected values can then be indexed from the top left.
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            line[x].red = sample(x, y, 0);
            line[x].green = sample(x, y, 1);
            line[x].blue = sample(x, y, 2);
        }
    }
    // LZW loses nothing, so the stacker reads back exactly the samples written.
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_LZW) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// An 8-bit grey TIFF of one value, LZW-compressed: large sizes stay small files.
bool WriteGreyFrame(const QString& path, int width, int height, BYTE value)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 8);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    // Entry i is the grey value i, so a pixel's byte is also its brightness.
    for (int i = 0; i < 256; ++i) palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
    // One value fills the picture, so the row order doesn't matter here.
    for (int y = 0; y < height; ++y) std::memset(FreeImage_GetScanLine(bitmap, y), value, size_t(width));
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_LZW) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// A picture with structure in every direction: a diagonal ramp with a bright block near the top left.
uint16_t Scene(int x, int y, int channel, int width, int height)
{
    // At 96 x 64 the block covers x from 13 to 31 and y from 9 to 20. It lies off the centre, so a
    // half turn moves it to another place.
    const bool block = x > width / 8 && x < width / 3 && y > height / 8 && y < height / 3;
    // Multiplies before dividing, as whole numbers would otherwise lose the ramp. At 96 x 64 the
    // largest value is 5000 + 29687 + 19687 + 6000 = 60374, in the third channel at the bottom
    // right, so nothing wraps in 16 bits.
    const int ramp = (x * 30000 / width + y * 20000 / height) + channel * 3000;
    return uint16_t(block ? 60000 : 5000 + ramp);
}

// GoogleTest builds a new fixture for each test, so each one has its own empty folder and its own
// raw settings, both gone at its end.
class Stacking : public ::testing::Test {
protected:
    // Runs once, before the first test of this fixture; the tests written with plain TEST don't
    // get it.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    stacking::SStackSettings Settings(int kind) const
    {
        stacking::SStackSettings s;
        s.kind = kind;
        // Two frames a batch makes a run of three or four frames cross a batch boundary.
        s.batchSize = 2;
        s.accuracy = stacking::AlignmentFraction(0.5f);
        s.radius = stacking::AlignmentFraction(0.5f);
        return s;
    }
    QTemporaryDir dir;
    model_test::ScopedRawSettings raw{model_test::AllOff()};
};

}  // namespace

// The last entry is looked at first: from a.txt and b.log the log goes, and a.txt then stays as
// the only one left. Capital LOG is not recognised as a side file. Backslashes become slashes in
// the entries that are kept.
TEST(StackingSelection, SideFilesLeaveOnlyWhileTwoEntriesRemainAndLetterCaseCounts)
{
    struct Case {
        QStringList chosen, kept;
    };
    const Case cases[] = {
        {{"a.txt"}, {"a.txt"}},
        {{"/f/a.tif", "/f/b.LOG"}, {"/f/a.tif", "/f/b.LOG"}},
        {{"/f/a.tif", "/f/b.log"}, {"/f/a.tif"}},
        {{"C:\\f\\a.dat", "C:\\f\\b.tif", "C:\\f\\c.txt"}, {"C:/f/b.tif"}},
        {{"a.txt", "b.log"}, {"a.txt"}},
    };
    for (const Case& c : cases) {
        // CleanSelection changes the list in place, so it works on a copy and the message can
        // still show the original choice.
        QStringList list = c.chosen;
        stacking::CleanSelection(list);
        EXPECT_EQ(list, c.kept) << c.chosen.join(QLatin1Char(' ')).toStdString();
    }
}

// The entry past the cap is left entirely alone: it is neither removed as a side file nor given
// forward slashes, while the first entry is.
TEST(StackingSelection, OnlyTheFirstThirtyThousandEntriesTakePart)
{
    QStringList list;
    for (int i = 0; i < 30000; ++i) list << QStringLiteral("d\\f%1.tif").arg(i);
    list << QStringLiteral("d\\last.txt");
    stacking::CleanSelection(list);
    EXPECT_EQ(stacking::FrameCount(list.size()), 30000);
    EXPECT_EQ(list.size(), 30001) << "the side file past the cap is not looked at";
    EXPECT_EQ(list[0], QStringLiteral("d/f0.tif"));
    EXPECT_EQ(list.last(), QStringLiteral("d\\last.txt"));
}

// The values are divided by the largest, 4, in place. Their mean is 0.625, and the squared
// distances add up to 0.3125. Divided by all four values, not by three, this gives the variance
// 0.078125. The sigma limit is then about 0.066, below every value, so all four frames are kept.
TEST(StackingSharpness, StatisticsOfAHandComputedSet)
{
    std::vector<float> values{1.0f, 2.0f, 3.0f, 4.0f};
    const stacking::SSharpnessStatistics s = stacking::SharpnessStatistics(values);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f})) << "the sharpest frame has 1";
    EXPECT_FLOAT_EQ(s.minimum, 0.25f);
    EXPECT_FLOAT_EQ(s.maximum, 1.0f);
    EXPECT_FLOAT_EQ(s.mean, 0.625f);
    EXPECT_NEAR(s.sigma, std::sqrt(0.078125f), 1e-6f);
    EXPECT_NEAR(s.sigmaLimit, 0.625f - 2.0f * std::sqrt(0.078125f), 1e-6f);
    EXPECT_EQ(s.keptSigma, 4);
    // Half the values lie strictly below the median limit: it settles between 0.5 and 0.75.
    EXPECT_GT(s.q50, 0.5f);
    EXPECT_LE(s.q50, 0.75f);
    EXPECT_EQ(s.kept50, 2);
}

// The only value becomes 1.0 and the spread 0, so mean and sigma limit fall on the value itself. A
// frame exactly on its limit has to stay, or a run with one frame would have nothing to stack.
TEST(StackingSharpness, OneFrameHasNoSpreadAndNothingIsRemoved)
{
    std::vector<float> values{0.37f};
    const stacking::SSharpnessStatistics s = stacking::SharpnessStatistics(values);
    EXPECT_EQ(s.sigma, 0.0f);
    QStringList list{QStringLiteral("only.tif")};
    // Counts through the limits as numbers, so they must stay consecutive from eLimit90 to
    // eLimitSigma.
    for (int limit = stacking::eLimit90; limit <= stacking::eLimitSigma; ++limit) {
        stacking::RejectBlurredFrames(list, values, {0.5f}, stacking::LimitThreshold(s, limit));
        EXPECT_EQ(list, QStringList{QStringLiteral("only.tif")}) << "limit " << limit;
    }
}

TEST(StackingSharpness, OneMuchBlurrierFrameOfTenIsRemovedBySigmaAndByNinetyPercent)
{
    // The largest value is already 1.0, so scaling changes nothing. The mean is 0.871 and sigma
    // about 0.242, which puts the sigma limit near 0.387: only 0.15 lies below it, and the next
    // value up is 0.90.
    const std::vector<float> raw{0.90f, 0.95f, 1.0f, 0.92f, 0.97f, 0.15f, 0.93f, 0.99f, 0.96f, 0.94f};
    QStringList paths;
    for (int i = 0; i < 10; ++i) paths << QStringLiteral("/f/%1.tif").arg(i);
    struct Case {
        int limit;
        QString removed;
    };
    for (const Case& c : {Case{stacking::eLimitSigma, "/f/5.tif"}, Case{stacking::eLimit90, "/f/5.tif"}}) {
        // A fresh copy for each limit, because the statistics rescale the values and the rejection
        // works on the list it is given.
        std::vector<float> values = raw;
        const stacking::SSharpnessStatistics s = stacking::SharpnessStatistics(values);
        QStringList list = paths;
        stacking::RejectBlurredFrames(list, values, std::vector<float>(10, 0.5f), stacking::LimitThreshold(s, c.limit));
        EXPECT_EQ(list.size(), 9) << "limit " << c.limit;
        EXPECT_FALSE(list.contains(c.removed));
        EXPECT_EQ(s.keptSigma, 9);
        EXPECT_EQ(s.kept90, 9);
    }
    // The report marks each frame under every limit it reaches: the blurry one under none.
    std::vector<float> values = raw;
    const stacking::SSharpnessStatistics s = stacking::SharpnessStatistics(values);
    const QStringList report = stacking::SharpnessReport(values, s, paths);
    // value(0) gives an empty string when no line matches, so a missing line fails the check below
    // instead of reading past the end.
    const QString blurry = report.filter(QStringLiteral("/f/5.tif")).value(0);
    const QString sharpest = report.filter(QStringLiteral("/f/2.tif")).value(0);
    // The report counts frames from 1, so the file at index 5 is number 6. The spaces are part of
    // the check, since they keep the columns aligned.
    EXPECT_TRUE(blurry.startsWith(QStringLiteral("   6 | 0.1500000 |       |       |       |       | ")))
        << blurry.toStdString();
    EXPECT_TRUE(sharpest.startsWith(QStringLiteral("   3 | 1.0000000 |   +   |   +   |   +   |   +   | ")))
        << sharpest.toStdString();
    EXPECT_EQ(report.first(), QString(141, QLatin1Char('-')));
}

TEST(StackingSharpness, ReportIsWrittenBesideTheFirstFrameWithWindowsLineEnds)
{
    QTemporaryDir dir;
    // The report takes the folder of the first frame and replaces only the file name.
    const QString path = stacking::ReportPath(dir.filePath(QStringLiteral("frame1.tif")));
    EXPECT_EQ(path, dir.filePath(QStringLiteral("Stacking_log.txt")));
    ASSERT_TRUE(stacking::WriteReport(path, {QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_TRUE(stacking::WriteReport(path, {QStringLiteral("c")}));
    QFile file(path);
    // Opened without the text flag, so Qt passes the carriage return through and the check sees
    // the bytes as they are on disk.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("c\r\n")) << "an older report is replaced";
    // A missing folder is not created; the call returns false.
    EXPECT_FALSE(stacking::WriteReport(dir.filePath(QStringLiteral("missing/Stacking_log.txt")), {}));
}

// The batch asked for is an upper bound, and memory can only lower it. With 2880 MB there is room
// for 2880 / 288 = 10 frames, so 8 stays 8 and 16 becomes 10. With 100 MB not even one frame fits,
// but the result never drops below 1. Small frames would fit in thousands and still give the 64
// asked for.
TEST(StackingRun, BatchSizeKeepsTwoCopiesOfEveryFrameInMemory)
{
    struct Case {
        int batch, width, height;
        float availableMB;
        int expected;
    };
    // 6000 x 4000 frames: M = 144 MB, two copies 288 MB.
    for (const Case& c : {Case{8, 6000, 4000, 2880.0f, 8}, Case{16, 6000, 4000, 2880.0f, 10},
                          Case{16, 6000, 4000, 100.0f, 1}, Case{64, 100, 100, 1024.0f, 64}})
        EXPECT_EQ(stacking::BatchSizeForMemory(c.batch, c.width, c.height, c.availableMB), c.expected)
            << c.batch << " " << c.availableMB;
}

TEST(StackingRun, MeanTruncatesTheSixteenBitResultAndKeepsTheFloatExact)
{
    // Sums need 32 bits: three white samples already make 196605. Even 30000 white frames, the cap
    // on a selection, add up to 1966050000, which still fits.
    const uint32_t sums[3] = {5, 0, 3 * 65535};
    uint16_t result16[3] = {7, 7, 7};
    float resultFloat[3] = {};
    ASSERT_TRUE(stacking::MeanOfSums(sums, 3, 3, result16, resultFloat));
    // 5 / 3 is 1.67 and becomes 1, since the fraction is cut off and not rounded. The float result
    // keeps it.
    EXPECT_EQ(result16[0], 1);
    EXPECT_EQ(result16[2], 65535);
    EXPECT_FLOAT_EQ(resultFloat[0], 5.0f / 65535.0f / 3.0f);
    EXPECT_FLOAT_EQ(resultFloat[2], 1.0f) << "full white";
}

TEST(StackingRun, NoFrameTakenNeitherDividesByZeroNorGivesAResult)
{
    const uint32_t sums[3] = {5, 6, 7};
    // Filled with 7 beforehand, so that an unwanted write would show.
    uint16_t result16[3] = {7, 7, 7};
    float resultFloat[3] = {};
    EXPECT_FALSE(stacking::MeanOfSums(sums, 3, 0, result16, resultFloat));
    EXPECT_EQ(result16[0], 7) << "nothing is written";
}

// Only the last ending goes, so dark.a.tif keeps its inner dot. The number is the frame count less
// one, because the first frame is the one named. Backslashes separate folders as well, and an
// empty master name adds no underscore at the end.
TEST(StackingRun, ResultNameCountsTheFurtherFramesAndNamesTheMaster)
{
    struct Case {
        QString first;
        int frames;
        QString master, expected;
    };
    for (const Case& c : {Case{"D:\\astro\\m31_0001.CR2", 25, "Masterlight", "m31_0001_plus_24_Masterlight"},
                          Case{"/f/dark.a.tif", 3, "Masterdark", "dark.a_plus_2_Masterdark"},
                          Case{"/f/noending", 1, "", "noending_plus_0"}})
        EXPECT_EQ(stacking::ResultNameProposal(c.first, c.frames, c.master, "MyImage"), c.expected);
}

// The turned frame has as many pixels as the others, 12000000, so a comparison of pixel counts
// alone would let it in.
TEST_F(Stacking, FramesOfAnotherSizeAndUnreadableFilesAreSkipped)
{
    // The rule needs the full sizes: 4000 x 3000 frames and one turned to 3000 x 4000.
    ASSERT_TRUE(WriteGreyFrame(Path("dark1.tif"), 4000, 3000, 10));
    ASSERT_TRUE(WriteGreyFrame(Path("dark2.tif"), 3000, 4000, 200));
    ASSERT_TRUE(WriteGreyFrame(Path("dark3.tif"), 4000, 3000, 20));
    QFile broken(Path("dark4.tif"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("II*\0 this is no picture");
    broken.close();
    stacking::CImageStacker stacker;
    const QStringList frames{Path("dark1.tif"), Path("dark2.tif"), Path("dark3.tif"), Path("dark4.tif")};
    // The return value counts the frames actually added, here dark1 and dark3, and not the four
    // that were passed.
    EXPECT_EQ(stacker.Run(frames, Settings(stacking::eDark), QStringLiteral("Stapeln")), 2);
    EXPECT_EQ(stacker.Width(), 4000);
    EXPECT_EQ(stacker.Height(), 3000);
    EXPECT_EQ(stacker.FirstFramePath(), Path("dark1.tif"));
    ASSERT_NE(stacker.Sums(), nullptr);
    // The two frames give 30 x 256 = 7680. Had the turned frame been added, its value of 200 would
    // show in the sum.
    EXPECT_EQ(stacker.Sums()[0], uint32_t((10 + 20) << 8)) << "8-bit samples count in the high byte";
}

// Takes the sum of 5 over three frames through real files, the stacker and the mean. With a batch
// size of two, the third frame comes in a batch of its own, so the sums must carry over from one
// batch to the next.
TEST_F(Stacking, SamplesOfOneTwoAndTwoAverageToOne)
{
    const uint16_t values[3] = {1, 2, 2};
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        frames << Path(QStringLiteral("bias%1.tif").arg(i));
        ASSERT_TRUE(WriteFrame(frames.last(), 8, 6, [&](int, int, int) { return values[i]; }));
    }
    stacking::CImageStacker stacker;
    ASSERT_EQ(stacker.Run(frames, Settings(stacking::eBias), QStringLiteral("Stapeln")), 3);
    std::vector<uint16_t> result16(8 * 6 * 3);
    std::vector<float> resultFloat(result16.size());
    ASSERT_TRUE(stacking::MeanOfSums(stacker.Sums(), result16.size(), 3, result16.data(), resultFloat.data()));
    EXPECT_EQ(result16[0], 1);
    EXPECT_FLOAT_EQ(resultFloat[0], 5.0f / 65535.0f / 3.0f);
}

TEST_F(Stacking, OneLightFrameStacksToItselfUpToTheRoundingOfItsReferenceMappings)
{
    const int w = 96, h = 64;
    const QString path = Path("light.tif");
    ASSERT_TRUE(WriteFrame(path, w, h, [&](int x, int y, int c) { return Scene(x, y, c, w, h); }));
    // Declared before the stacker and so destroyed after it: the engine scope is still in force
    // for as long as the stacker exists.
    stacking::CStackingEngineScope engine(1, 0);
    stacking::CImageStacker stacker;
    ASSERT_EQ(stacker.Run({path}, Settings(stacking::eLight), QStringLiteral("Stapeln")), 1);
    int largest = 0;
    // The sums are unsigned, so each is cast to int before the subtraction; a sum below the
    // scene's value would otherwise wrap to a huge number.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(int(stacker.Sums()[(size_t(y) * w + x) * 3 + c]) - Scene(x, y, c, w, h)));
    // The bound applies to the worst single sample. 64 of 65535 is less than 0.1 percent.
    EXPECT_LE(largest, 64);
}

// The second file is the same scene turned by 180 degrees: pixel (0, 0) takes the scene's value at
// (95, 63).
TEST_F(Stacking, ALightFrameShotUpsideDownIsTurnedBackBeforeItIsAdded)
{
    const int w = 96, h = 64;
    ASSERT_TRUE(WriteFrame(Path("a.tif"), w, h, [&](int x, int y, int c) { return Scene(x, y, c, w, h); }));
    ASSERT_TRUE(WriteFrame(Path("b.tif"), w, h,
                           [&](int x, int y, int c) { return Scene(w - 1 - x, h - 1 - y, c, w, h); }));
    stacking::CStackingEngineScope engine(1, 0);
    stacking::CImageStacker stacker;
    ASSERT_EQ(stacker.Run({Path("a.tif"), Path("b.tif")}, Settings(stacking::eLight), QStringLiteral("Stapeln")), 2);
    EXPECT_EQ(stacker.TurnedFrames(), QStringList{Path("b.tif")});
    // Both frames now lie as the first: the mean is the first frame (the block stays bright).
    int largest = 0;
    // Half the sum is the mean of the two frames; the first channel is enough to see a turn.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            largest = std::max(largest, std::abs(int(stacker.Sums()[(size_t(y) * w + x) * 3] / 2) - Scene(x, y, 0, w, h)));
    // An unturned frame would miss this by far. At (20, 15) the first frame has 60000 and the
    // turned one 43437, so the mean would be 51718, which is 8282 off.
    EXPECT_LE(largest, 256);
}

TEST_F(Stacking, ALighterOrDarkerFrameIsBroughtToTheFirstFramesBrightnessBeforeItIsAdded)
{
    // The first frame is added as it is, so the sums less the first frame are the second frame as matched.
    // Its mean must have moved from where it was shot to the first frame's mean, in the right direction.
    const int w = 96, h = 64;
    struct Case {
        const char* name;
        double scale;
    };
    for (const Case& c : {Case{"darker", 0.45}, Case{"lighter", 1.2}}) {
        const auto second = [&](int x, int y, int ch) {
            // The lighter frame reaches white: the block would be 60000 x 1.2 = 72000 and is held
            // at 65535. Without the limit the conversion to 16 bits would not keep it bright.
            return uint16_t(std::min(65535.0, Scene(x, y, ch, w, h) * c.scale));
        };
        // Both cases write to the same two names, so the second case replaces the files of the
        // first.
        ASSERT_TRUE(WriteFrame(Path("first.tif"), w, h, [&](int x, int y, int ch) { return Scene(x, y, ch, w, h); }));
        ASSERT_TRUE(WriteFrame(Path("second.tif"), w, h, second));
        stacking::CStackingEngineScope engine(1, 0);
        stacking::CImageStacker stacker;
        ASSERT_EQ(stacker.Run({Path("first.tif"), Path("second.tif")}, Settings(stacking::eLight),
                              QStringLiteral("Stapeln")),
                  2)
            << c.name;
        // Totals can stand for means, because all three are taken over the same 18432 samples.
        double first = 0.0, shot = 0.0, matched = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    first += Scene(x, y, ch, w, h);
                    shot += second(x, y, ch);
                    matched += double(stacker.Sums()[(size_t(y) * w + x) * 3 + ch]) - Scene(x, y, ch, w, h);
                }
        EXPECT_NEAR(matched / first, 1.0, 0.08) << c.name << ": shot at " << shot / first;
        // At most a quarter of the original distance may remain. For the lighter frame this is the
        // stricter check: it was shot at most 20 percent too bright, so no more than 5 percent may
        // be left, where the line before allows 8.
        EXPECT_LT(std::abs(matched - first), std::abs(shot - first) * 0.25) << c.name;
    }
}

TEST_F(Stacking, WithoutMemoryForTheSumsOrAFrameNoFrameIsTakenAndTheErrorIsPosted)
{
    QStringList frames;
    for (int i = 0; i < 2; ++i) {
        frames << Path(QStringLiteral("flat%1.tif").arg(i));
        ASSERT_TRUE(WriteFrame(frames.last(), 8, 6, [](int, int, int) { return uint16_t(100); }));
    }
    struct Case {
        uint64_t refusedBytes;
        const char* error;
    };
    // The sums take 8 x 6 x 3 x 4 bytes, a frame's buffer 8 x 6 x 3 x 2.
    for (const Case& c : {Case{8 * 6 * 12, "Nicht genug Speicher für das Stacking-Ergebnisbild"},
                          Case{8 * 6 * 6, "Nicht genug Speicher für die Bildverrechnung"}}) {
        model_test::MessageRecorder messages;
        // Only a request of exactly this size fails, 576 bytes for the sums or 288 for a frame, so
        // each case reaches its own error. The hook refers to the loop's variable and must be
        // taken out before this turn ends.
        SetAllocationFailureHook([&](uint64_t bytes) { return bytes == c.refusedBytes; });
        stacking::CImageStacker stacker;
        const int taken = stacker.Run(frames, Settings(stacking::eFlat), QStringLiteral("Stapeln"));
        SetAllocationFailureHook(nullptr);
        // With no frame taken the run returns 0; it does not throw or end the program.
        EXPECT_EQ(taken, 0) << c.error;
        EXPECT_EQ(stacker.Width(), 8) << "the first frame still set the size";
        // At least one message, since the same error may be posted again for another frame.
        EXPECT_GE(messages.CountContaining(QString::fromUtf8(c.error)), 1) << c.error;
    }
}

TEST(StackingEngineScope, LuminanceWeightsAreThirdsForTheRunAndComeBackAfterIt)
{
    const test_support::LuminanceWeightsScope restore;  // the next test finds the weights as they were
    // Three different values, none of them a third, so both the change inside the scope and the
    // return after it can be seen.
    MP_UI_SetLuminanceWeights(0.2f, 0.7f, 0.1f);
    {
        stacking::CStackingEngineScope engine(1, 0);
        float r = 0, g = 0, b = 0;
        ApplyLuminanceWeightsHook();  // what every picture conversion does at its end
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, 0.33333334f);
        EXPECT_FLOAT_EQ(g, 0.33333334f);
    }
    float r = 0, g = 0, b = 0;
    // Read again after the engine scope has closed. The value set before it, 0.7, must be back, or
    // later conversions would go on weighting the channels equally.
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.7f);
}
