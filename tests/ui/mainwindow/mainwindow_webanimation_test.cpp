// The web animation: frame sizes and the wipe's border, the page's lines, the movie's image area and
// name, and the two exports run through the window with the frames, page and movie they leave on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "tests/ui/mainwindow/webanimation_support.h"
#include "tests/ui/video/job/clips.h"
#include "ui/mainwindow/webanimation.h"

namespace {

using namespace web_animation;
using webanim_test::WebAnimationTest;

// Landscape and square pictures are limited to a width of 1280, upright ones to a height of 1024.
// The other side is cut to whole pixels: 2000 x 3000 gives 2000 * 1024 / 3000 = 682. Small
// pictures are not enlarged, and a side never drops below 1, as 20000 x 1 shows.
TEST(WebAnimationGeometry, FrameSizesFitTheWebPage)
{
    const struct {
        QSize source, frame;
    } cases[] = {{{1920, 1080}, {1280, 720}}, {{2000, 3000}, {682, 1024}}, {{1500, 1500}, {1280, 1280}},
                 {{800, 600}, {800, 600}},    {{1, 3000}, {1, 1024}},      {{20000, 1}, {1280, 1}}};
    for (const auto& c : cases) EXPECT_EQ(FrameSize(c.source.width(), c.source.height()), c.frame) << c.source.width();
}

TEST(WebAnimationGeometry, BorderMovesInFifths)
{
    std::vector<int> columns;
    for (int i = 0; i < kFrameCount; ++i) columns.push_back(BorderColumn(i, 7));
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 4, 5, 0, 0, 0, 0, 0, 1, 2, 4, 5}));
}

// The two wipes have opposite sides. Frame 3 has its border at 4 and takes columns 0 to 3 from the
// result; frame 12 has the same border but takes columns 0 to 3 from the merged image. In between,
// as in frame 7, the result fills the whole width.
TEST(WebAnimationGeometry, ComposedFrameTakesResultLeftOfTheBorderThenTheMergedImage)
{
    // 7 x 2 pictures: merged holds 1, result 2 in every value.
    const std::vector<uint16_t> merged(42, 1), result(42, 2);
    const struct {
        int frame;
        const char* row;  // source of each column
    } cases[] = {{0, "1111111"}, {3, "2222111"}, {7, "2222222"}, {12, "1111222"}, {13, "1111122"}};
    for (const auto& c : cases) {
        // Starts at 0, a value neither source holds, so a column that ComposeFrame leaves
        // unwritten shows up in the row.
        std::vector<uint16_t> out(42, 0);
        ComposeFrame(merged.data(), result.data(), out.data(), 7, 2, c.frame);
        for (int y = 0; y < 2; ++y) {
            QString row;
            for (int x = 0; x < 7; ++x) {
                const uint16_t* p = &out[size_t(y * 7 + x) * 3];
                // A digit stands for a pixel only if its three channels agree; a mix of both
                // sources within one pixel turns into a question mark.
                row += (p[0] == p[1] && p[1] == p[2]) ? QString::number(p[0]) : QStringLiteral("?");
            }
            EXPECT_EQ(row, QLatin1String(c.row)) << "frame " << c.frame << " row " << y;
        }
    }
}

// The canvas is 800 x 600, and unlike the page frames small sources are enlarged: 4 x 3 fills it.
// Sizes and margins are cut to whole pixels: 1080 x 1920 becomes 337 wide, and (800 - 337) / 2
// gives the left margin 231. A flat 100000 x 1 source keeps one row, at (600 - 1) / 2 = 299.
TEST(WebAnimationGeometry, MovieAreaIsFittedAndCentredInTheCanvas)
{
    const struct {
        QSize source, size;
        QPoint origin;
    } cases[] = {{{1920, 1080}, {800, 450}, {0, 75}}, {{1080, 1920}, {337, 600}, {231, 0}}, {{4, 3}, {800, 600}, {0, 0}},
                 {{100000, 1}, {800, 1}, {0, 299}}};
    for (const auto& c : cases) {
        const SMovieArea area = MovieArea(c.source.width(), c.source.height());
        EXPECT_EQ(area.size, c.size) << c.source.width();
        EXPECT_EQ(area.origin, c.origin) << c.source.width();
    }
}

// An existing ending counts in either case and is kept as typed. A different ending is not
// replaced but extended, so a.mp4 becomes a.mp4.mov.
TEST(WebAnimationNames, MoviePathEndsInMov)
{
    const struct {
        const char *chosen, *path;
    } cases[] = {{"/v/a.MOV", "/v/a.MOV"}, {"/v/a", "/v/a.mov"}, {"/v/a.mp4", "/v/a.mp4.mov"}, {"/v/a.mov", "/v/a.mov"}};
    for (const auto& c : cases) EXPECT_EQ(MoviePath(QLatin1String(c.chosen)), QLatin1String(c.path));
    // A fixed time with one-digit parts shows the zero padding: 9:30:05 on 2 January becomes
    // 20240102_093005.
    const QDateTime when(QDate(2024, 1, 2), QTime(9, 30, 5));
    EXPECT_EQ(FolderName("Q", when), "Q_html_20240102_093005");
    EXPECT_EQ(MovieName("Q", when), "Q_20240102_093005");
}

// Page data with fixed texts, so that the tests can compare whole lines; only the heading depends
// on the arguments.
SPage Page(const QString& title, const QString& author)
{
    SPage page;
    page.pageTitle = "Quorrel Pro - V2.13.04078";
    page.heading = HeadingText(title, author);
    page.createdWith = "Erstellt mit";
    page.homePage = "www.example.org";
    page.date = "Tue Dec 15 2026";
    page.time = "20:30:00";
    return page;
}

TEST(WebAnimationPage, HeadingLineFollowsTitleAndAuthor)
{
    const QString start = " <font size=\"6\" color=\"#cfcfcf\"> ";
    const struct {
        const char *title, *author, *line60;  // null: the line is left out
    } cases[] = {{"", "Ann", "Ann</br>"}, {"Sea", "Ann", "Sea - Ann</br>"}, {"Sea", "", "Sea</br>"}, {"", "", nullptr},
                 {"<b>x</b>", "", "&lt;b&gt;x&lt;/b&gt;</br>"}};
    for (const auto& c : cases) {
        const QStringList lines = PageText(Page(c.title, c.author)).split('\n');
        // Splitting after the final line feed yields one empty entry, which is why the line counts
        // below subtract 1.
        ASSERT_EQ(lines.last(), QString()) << "every line ends with a line feed";
        if (c.line60 == nullptr) {
            EXPECT_EQ(lines.size() - 1, 83);
            EXPECT_EQ(lines[59], "<div id=\"frame\">");
        } else {
            EXPECT_EQ(lines.size() - 1, 84);
            EXPECT_EQ(lines[59], start + QString::fromUtf8(c.line60)) << c.title;
        }
    }
}

TEST(WebAnimationPage, FramesScriptAndLink)
{
    // Title and author are set, so the heading line is present and the fixed indices below apply
    // to the 84-line form of the page.
    const QString text = PageText(Page("Sea", "Ann"));
    const QStringList lines = text.split('\n');
    EXPECT_TRUE(lines[2].contains("charset=utf-8"));
    EXPECT_EQ(lines[3], " <title>Quorrel Pro - V2.13.04078</title>");
    EXPECT_EQ(lines[5], "var DelayMs = 1000;");
    EXPECT_EQ(lines[8], "    AnimationArr[0][1] = 14;");
    EXPECT_EQ(lines[79], "    window.onload = function() \t{");
    EXPECT_TRUE(lines[73].startsWith("<div id=\"LoadAllImages\"> <img src=\"ImageSequence/0000.jpg\" id=\"FP0\"/>"));
    EXPECT_TRUE(lines[73].endsWith(" <img src=\"ImageSequence/0013.jpg\" id=\"FP13\"/></div>"));
    EXPECT_EQ(lines[74], " <font size=\"4\" color=\"#cfcfcf\">Tue Dec 15 2026, 20:30:00</font></br></br>");
    EXPECT_EQ(lines[75], " <font size=\"5\" color=\"#cfcfcf\">Erstellt mit <a href=\"http://www.example.org\">Quorrel Pro - "
                         "V2.13.04078</a></font></br>");
    EXPECT_EQ(lines[83], "</html>");

    // Only an http or https address is linked.
    for (const char* setting : {"javascript:alert(1)", "HomepageURL NEUTRAL", "", "file:///etc/passwd"}) {
        SPage page = Page("", "");
        page.homePage = setting;
        EXPECT_TRUE(PageText(page).contains("Erstellt mit Quorrel Pro - V2.13.04078</font></br>\n")) << setting;
    }
    EXPECT_EQ(PageLinkAddress("https://example.org/q"), "https://example.org/q");
}

// Runs the export through the window and reads the files back. The 1600 x 900 source gives 1280 x
// 720 frames, and each pattern samples a frame in ten places, W for the result and B for the
// merged image. One fifth of the width is therefore two letters.
TEST_F(WebAnimationTest, ExportWritesTheWipeAndOpensThePage)
{
    GiveImages(1600, 900);
    folderAnswer = dir.path();
    window->exportWebAnimation(90, "Ann", "Sea");

    const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The folder name contains the time of the export, so the test looks up the single folder made
    // instead of predicting its name.
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made[0].contains("_html_"));
    const QDir target(dir.filePath(made[0]));
    const char* patterns[] = {"BBBBBBBBBB", "WWBBBBBBBB", "WWWWBBBBBB", "WWWWWWBBBB", "WWWWWWWWBB",
                              "WWWWWWWWWW", "WWWWWWWWWW", "WWWWWWWWWW", "WWWWWWWWWW", "WWWWWWWWWW",
                              "BBWWWWWWWW", "BBBBWWWWWW", "BBBBBBWWWW", "BBBBBBBBWW"};
    for (int i = 0; i < kFrameCount; ++i) {
        const QImage frame(target.filePath(QString::asprintf("ImageSequence/%04d.jpg", i)));
        ASSERT_EQ(frame.size(), QSize(1280, 720)) << i;
        EXPECT_EQ(Pattern(frame), QLatin1String(patterns[i])) << "frame " << i;
    }
    QFile page(target.filePath("Web.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll().split('\n').at(59), " <font size=\"6\" color=\"#cfcfcf\"> Sea - Ann</br>");
    ASSERT_EQ(urls.m_Opened.size(), 1);
    EXPECT_EQ(urls.m_Opened[0], QUrl::fromLocalFile(target.filePath("Web.html")));
}

// The visible exposure dock changes what is exported: the result is not used and the wipe has
// nothing to reveal. The dock must be shown before the export starts.
TEST_F(WebAnimationTest, WithTheExposureDockShownEveryFrameIsTheMergedImage)
{
    GiveImages(640, 480);
    window->exposureDock()->show();
    folderAnswer = dir.path();
    window->exportWebAnimation(50, QString(), QString());
    const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    for (int i = 0; i < kFrameCount; ++i)
        EXPECT_EQ(Pattern(QImage(dir.filePath(made[0] + QString::asprintf("/ImageSequence/%04d.jpg", i)))),
                  "BBBBBBBBBB")
            << i;
}

// A plain file stands in for the folder, since no subfolder can be created beneath it whatever
// rights the user has. The null answer is the cancelled dialog. Neither may open a page or leave
// anything beside the file.
TEST_F(WebAnimationTest, UnwritableOrCancelledFolderOpensNoPage)
{
    GiveImages(64, 48);
    QFile file(dir.filePath("plain.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& answer : {dir.filePath("plain.txt"), QString()}) {
        folderAnswer = answer;
        window->exportWebAnimation(90, "Ann", "Sea");
    }
    EXPECT_TRUE(urls.m_Opened.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"plain.txt"});
}

// Checks the movie from outside with ffprobe, then follows its sample size table by hand to one
// frame. The chosen name has no ending, so the file is expected as clip.mov.
TEST_F(WebAnimationTest, MovieIsReadByFfprobeAndHoldsTheFramesItsTableNames)
{
    GiveImages(960, 540);
    movieAnswer = dir.filePath("clip");
    window->exportWebAnimationVideo(90, "Ann", "Sea");
    const QString path = dir.filePath("clip.mov");
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(movieProposal.contains("Quorrel 2 Pro_")) << movieProposal.toStdString();
    ASSERT_EQ(urls.m_Opened.size(), 1);
    EXPECT_EQ(urls.m_Opened[0], QUrl::fromLocalFile(path));
    EXPECT_TRUE(QDir(home.UserFolder()).entryList({"*.jpg"}, QDir::Files).isEmpty()) << "the frames are removed";

    // With -count_frames ffprobe reads the stream and counts, so nb_read_frames does not just
    // repeat the header. Fourteen frames in 14 seconds means one frame per second.
    const QString probe = QString::fromUtf8(video_test::RunTool(
        "ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=codec_name,width,height,nb_read_frames:format=duration", "-of", "default=nw=1", path}));
    for (const char* line : {"codec_name=mjpeg", "width=800", "height=600", "nb_read_frames=14", "duration=14.000000"})
        EXPECT_TRUE(probe.contains(QLatin1String(line))) << line << "\n" << probe.toStdString();

    // Frame 7 shows the white result in an 800 x 450 area from row 75, the subtitle below it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The type name sits 4 bytes into its box, so this is the start of the box. If it is not
    // found, indexOf gives -1 and the sum -5, which the next check catches.
    const qsizetype stsz = bytes.indexOf("stsz") - 4;
    ASSERT_GT(stsz, 0);
    // Box fields are big-endian. The cast to uint8_t keeps bytes from 0x80 up from turning
    // negative.
    const auto be32 = [&bytes](qsizetype at) {
        return qsizetype(uint8_t(bytes[at])) << 24 | qsizetype(uint8_t(bytes[at + 1])) << 16 |
               qsizetype(uint8_t(bytes[at + 2])) << 8 | qsizetype(uint8_t(bytes[at + 3]));
    };
    // The media data box starts at 28 and has an 8-byte header, so the first frame begins at 36.
    // The frames follow each other without gaps: adding the sizes of frames 0 to 6 leads to frame
    // 7. The size entries begin 20 bytes into the stsz box.
    qsizetype at = 36, sum = 0;
    for (int i = 0; i < 7; ++i) at += be32(stsz + 20 + 4 * i);
    for (int i = 0; i < 14; ++i) sum += be32(stsz + 20 + 4 * i);
    // The size of a box includes its own 8-byte header.
    EXPECT_EQ(be32(28), sum + 8) << "mdat";
    const QImage frame = QImage::fromData(bytes.mid(at, be32(stsz + 20 + 4 * 7)), "JPG");
    ASSERT_EQ(frame.size(), QSize(800, 600));
    const auto red = [&frame](int x, int y) { return frame.pixelColor(x, y).red(); };
    // The picture covers rows 75 to 524: row 70 is still the dark margin, rows 80 and 520 are
    // white picture, and row 530 is margin again. JPEG is lossy, so the limits are loose instead
    // of exactly 0 and 255.
    EXPECT_LT(red(400, 70), 40);
    EXPECT_GT(red(400, 80), 215);
    EXPECT_GT(red(400, 520), 215);
    EXPECT_LT(red(10, 530), 40);
    // Counts bright pixels from row 526 down, just below the picture, so its white area cannot be
    // taken for text.
    int bright = 0;
    for (int y = 526; y < 600; ++y)
        for (int x = 0; x < 800; ++x) bright += red(x, y) > 128 ? 1 : 0;
    EXPECT_GT(bright, 20) << "the title and author are burnt in below the picture";
}

// The path already ends in .mov and lies beneath a plain file, so it cannot be created. The frames
// made for the movie must be gone after this failure as well.
TEST_F(WebAnimationTest, MoviePathThatCannotBeOpenedStartsNoPlayer)
{
    GiveImages(64, 48);
    QFile file(dir.filePath("plain.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    movieAnswer = dir.filePath("plain.txt/clip.mov");
    window->exportWebAnimationVideo(90, QString(), QString());
    EXPECT_TRUE(urls.m_Opened.isEmpty());
    EXPECT_TRUE(QDir(home.UserFolder()).entryList({"*.jpg"}, QDir::Files).isEmpty());
}

}  // namespace
