// What the command line and hand-over files ask for: arguments stay whole, the skipped endings, the
// hand-over file's elements and image count, and the refusal of unsafe export names and folders.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/loading/command_line.h"

using namespace command_line;

TEST(CommandLine, SkippedEndingsAreDroppedInAnyCase)
{
    // Only the last ending of the file name decides: a.xmp.tif stays, and so does a picture in a
    // folder called d.xml. A name without a dot has no ending to skip.
    const struct {
        const char* path;
        bool skipped;
    } cases[] = {{"a.xmp", true},     {"a.XMP", true},       {"a.xml.jpg", false}, {"notes.TXT", true},
                 {"a.docx", true},    {"a.jpg", false},      {"a.xmp.tif", false}, {"x", false},
                 {"/d/a.Html", true}, {"/d.xml/a.cr2", false}};
    for (const auto& c : cases) EXPECT_EQ(HasSkippedEnding(QLatin1String(c.path)), c.skipped) << c.path;
    // The remaining paths keep their order.
    EXPECT_EQ(WithoutSkippedEndings({QStringLiteral("a.jpg"), QStringLiteral("a.XMP"), QStringLiteral("b.tif")}),
              QStringList({QStringLiteral("a.jpg"), QStringLiteral("b.tif")}));
}

TEST(CommandLine, ArgumentsArePathsNeverSplitInside)
{
    // Backslashes come out as slashes. Picture endings match in any case, but those of the
    // hand-over file and the project match only as spelled: host.LIF and x.QUORRELPROJECT fill no
    // field of the plan.
    const struct {
        QStringList arguments;
        bool raw;
        const char* project;
        const char* handOver;
        QStringList images;
    } cases[] = {
        // A blank inside a path and an extension inside a folder name stay one path each.
        {{"/p/a.jpeg", "/p/b.jpeg"}, false, "", "", {"/p/a.jpeg", "/p/b.jpeg"}},
        {{"/my pics/a b.jpeg"}, false, "", "", {"/my pics/a b.jpeg"}},
        {{"/x.jpg/folder.tif/c.png"}, false, "", "", {"/x.jpg/folder.tif/c.png"}},
        {{"C:\\Bilder\\A.JPG"}, false, "", "", {"C:/Bilder/A.JPG"}},
        {{"-rawdevelopment", "C:\\x\\a.cr2"}, true, "", "", {"C:/x/a.cr2"}},
        {{"/a.tif", "/b.tif", "/c.tif"}, false, "", "", {"/a.tif", "/b.tif", "/c.tif"}},
        {{"/s/a.arw"}, false, "", "", {"/s/a.arw"}},
        {{"/h/host.lif"}, false, "", "/h/host.lif", {}},
        {{"/h/host.LIF"}, false, "", "", {}},
        {{"C:\\p\\x.quorrelProject"}, false, "C:/p/x.quorrelProject", "", {}},
        {{"/p/x.QUORRELPROJECT"}, false, "", "", {}},
        {{"/p/readme.txt", "--flag"}, false, "", "", {}},
    };
    for (const auto& c : cases) {
        // Each argument list is planned from scratch; the joined arguments in the messages tell
        // which row failed.
        const SCommandPlan plan = PlanArguments(c.arguments);
        EXPECT_EQ(plan.rawDevelopment, c.raw) << c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(plan.project, QLatin1String(c.project)) << c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(plan.handOver, QLatin1String(c.handOver)) << c.arguments.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(plan.images, c.images) << c.arguments.join(QLatin1Char('|')).toStdString();
    }
    // What is of no kind is kept, so that the window can say what it did not open.
    EXPECT_EQ(PlanArguments({"/p/readme.txt", "--flag", "/p/a.jpg", "/p/folder"}).ignored,
              QStringList({"/p/readme.txt", "--flag", "/p/folder"}));
}

namespace {

// Wraps the body in the XML frame and writes it as it is, so special characters must already be
// escaped. Each call in one folder overwrites the same host.lif, so a file has to be read before
// the next is written. Returns an empty path if the file cannot be opened.
QString WriteHandOver(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("host.lif"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write("<?xml version=\"1.0\"?>\n<Handover>" + body + "</Handover>\n");
    // The file object closes on return, which flushes the text before the caller reads it.
    return path;
}

}  // namespace

TEST(CommandLine, HandOverReadsOnlyTheCountedImages)
{
    QTemporaryDir dir;
    const QString path = WriteHandOver(
        dir, "<SourceApplication>Host &amp; Co</SourceApplication><ImageCount>2</ImageCount><ImportPath>/in</ImportPath>"
             "<Image0000>a.tif</Image0000><Image0001>b.tif</Image0001><Image0002>c.tif</Image0002>"
             "<Image0003>d.tif</Image0003><Image0004>e.tif</Image0004><ExportPath>/out</ExportPath>"
             "<PluginType>FILTER</PluginType><ExportImage>result.tif</ExportImage><SourcePath>NA</SourcePath>");
    const SHandOver h = ReadHandOverFile(path);
    // Five images are listed but the count is 2, so the last three are left out. The import folder
    // is put in front of each name, although its element comes after the count.
    EXPECT_EQ(h.images, QStringList({QStringLiteral("/in/a.tif"), QStringLiteral("/in/b.tif")}));
    // The entity in the text is decoded to a plain ampersand.
    EXPECT_EQ(h.sourceApplication, QStringLiteral("Host & Co"));
    EXPECT_TRUE(h.IsFilter());
    EXPECT_TRUE(h.sourcePath.isEmpty()) << "\"NA\" keeps the dialog memory";
    EXPECT_EQ(h.exportImage, QStringLiteral("result.tif"));

    const SHandOver single =
        ReadHandOverFile(WriteHandOver(dir, "<ImportPath>/in</ImportPath><Image0000>a.tif</Image0000>"
                                            "<Image0001>b.tif</Image0001><SourcePath>D:/Shots</SourcePath>"));
    EXPECT_EQ(single.images, QStringList({QStringLiteral("/in/a.tif")})) << "without a count only image 0000";
    // A source folder gets a closing slash if it has none.
    EXPECT_EQ(single.sourcePath, QStringLiteral("D:/Shots/"));
    // A file without a plugin type is not taken for a filter call.
    EXPECT_FALSE(single.IsFilter());

    // A missing file yields an empty list instead of an error the caller must catch.
    EXPECT_TRUE(ReadHandOverFile(dir.filePath(QStringLiteral("missing.lif"))).images.isEmpty());
    EXPECT_TRUE(ReadHandOverFile(WriteHandOver(dir, "<ImageCount>x</ImageCount><Image0000>a</Image0000>")).images.isEmpty())
        << "a count that is no number counts as 0";
}

// Before: an empty, garbage, cut-short or oversized file and counts of -2147483648 or NaN gave an empty
// refusal text, and the hand-over went on as one that names no image.
TEST(CommandLine, DamagedHandOverIsRefusedNamingTheFile)
{
    QTemporaryDir dir;
    // The intact text from which the cut and the miscounted cases are made, so each of them
    // differs from a valid file in one point.
    const QByteArray whole = "<?xml version=\"1.0\"?>\n<Handover><SourceApplication>Host</SourceApplication>"
                             "<ImageCount>1</ImageCount><ImportPath>/in</ImportPath><Image0000>a.tif</Image0000>"
                             "</Handover>\n";
    // Each replace works on a copy, because it changes the array in place and the intact text is
    // needed again below. 4294967297 is 2^32 + 1: cut down to 32 bits it would read as 1 and pass
    // for the correct count.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"garbage", "\x89\x01\xfe no hand-over \x02\x03"},
        {"other XML", "<?xml version=\"1.0\"?><svg><g/></svg>"},
        {"cut short", whole.left(whole.size() / 2)},
        {"count -2147483648", QByteArray(whole).replace("<ImageCount>1<", "<ImageCount>-2147483648<")},
        {"count NaN", QByteArray(whole).replace("<ImageCount>1<", "<ImageCount>NaN<")},
        {"count beyond the names", QByteArray(whole).replace("<ImageCount>1<", "<ImageCount>4294967297<")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("damaged.lif"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closed before reading, since the bytes may still sit in the write buffer until then.
        file.close();
        const SHandOver h = ReadHandOverFile(path);
        EXPECT_TRUE(h.images.isEmpty());
        // The damage text separates a broken file from a sound one that names no image.
        EXPECT_FALSE(h.damage.isEmpty());
        // The refusal must carry the full path, so that the user can tell which file was meant.
        EXPECT_TRUE(HandOverRefusal(h).contains(path)) << HandOverRefusal(h).toStdString();
    }
    // The counterpart: the unchanged text is accepted, so the refusals above come from the damage
    // and not from the frame.
    QFile file(dir.filePath(QStringLiteral("whole.lif")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole);
    file.close();
    const SHandOver h = ReadHandOverFile(file.fileName());
    EXPECT_TRUE(h.damage.isEmpty()) << h.damage.toStdString();
    EXPECT_EQ(h.images.size(), 1);
    EXPECT_TRUE(HandOverRefusal(h).isEmpty());
}

TEST(CommandLine, HandOverWithUnsafeExportIsRefused)
{
    QTemporaryDir dir;
    const struct {
        const char* exportImage;
        bool existingFolder;
        const char* pluginType;
        bool refused;
    } cases[] = {
        {"result.tif", true, "FILTER", false},  {"../x.tif", true, "FILTER", true},
        {"sub/x.tif", true, "FILTER", true},    {"x.bmp", true, "FILTER", true},
        {"result.tif", false, "FILTER", true},  {"", true, "FILTER", true},
        {"", false, "AUTOMATE", false},         {"C:x.tif", true, "", true},
    };
    for (const auto& c : cases) {
        // Filled by hand instead of read from a file, so just the export rules are tested. The
        // image list stays empty in every row, and the accepted rows show that this alone is no
        // ground for refusal.
        SHandOver h;
        h.exportImage = QLatin1String(c.exportImage);
        // Three outcomes: the temporary folder, which exists; no path at all when there is no
        // export name either; or a subfolder that was never created. The last makes result.tif
        // fail although its name is fine.
        h.exportPath = c.existingFolder ? dir.path() : (h.exportImage.isEmpty() ? QString() : dir.filePath(QStringLiteral("no")));
        h.pluginType = QLatin1String(c.pluginType);
        // A filter call without an export name is refused, while the same gap passes for AUTOMATE.
        // C:x.tif holds no slash but names a drive, so looking for separators alone would let it
        // through.
        EXPECT_EQ(!HandOverRefusal(h).isEmpty(), c.refused) << c.exportImage << " " << c.pluginType;
    }
}
