// Preset gallery: the page's tables and camera line, safe file names and escaped texts, and the run over
// the shown presets with the images it writes.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "engine/core/settings/interface.h"
#include "fake_run_host.h"
#include "gui/kit/dialogs.h"
#include <QPushButton>
#include "file_tree_support.h"
#include "modal_support.h"
#include "ui/presets/presetgallery.h"

namespace {

using namespace preset_gallery;

// Checks the gallery page's text from hand-filled values, then whole runs through a FakeRunHost.
// PageWith() supplies a complete page description and PageText() turns it into HTML, in which the
// tests look for exact pieces, so spaces and line breaks in that output matter. The run tests set
// entries, camera, folder and preview mode on the host, call Run(), and compare the files on disk
// with what the host recorded.
SGalleryPage PageWith(int images)
{
    SGalleryPage page;
    page.title = "Quorrel Pro";
    page.galleryWord = "Gallery";
    page.key = "gallery";
    page.cameraWord = "Kamera";
    page.isoWord = "ISO";
    page.createdWith = "created with";
    page.homePage = "https://example.org/";
    page.date = "Tue Dec 15 2026";
    page.imageFolder = "images/gallery/";
    // Each image is titled with its own index, so index 3 gets the title "3" and the file name
    // "003_3.jpg".
    for (int i = 0; i < images; ++i) page.images.push_back({ImageFileName(i, QString::number(i)), QString::number(i)});
    return page;
}

// Cells of each table of the page, in order.
std::vector<int> CellsPerTable(const QString& text)
{
    std::vector<int> cells;
    // The piece before the first "<table" belongs to no table, and mid(1) drops it; otherwise the
    // result would start with a surplus count. The space in "<td " means that cells carrying
    // attributes are counted.
    for (const QString& table : text.split("<table").mid(1)) cells.push_back(int(table.count("<td ")));
    return cells;
}

TEST(PresetGalleryPage, TenImagesMakeTablesOfFourFourAndTwo)
{
    const QString text = PageText(PageWith(10));
    EXPECT_EQ(CellsPerTable(text), (std::vector<int>{4, 4, 2}));
    // Three tables have two gaps between them, and the blank line appears in the gaps only.
    EXPECT_EQ(text.count("\n\n        <table"), 2) << "an empty line before the second and the third table";
    EXPECT_EQ(text.count("</table>"), 3);
    EXPECT_EQ(CellsPerTable(PageText(PageWith(1))), std::vector<int>{1});
    EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(text.contains("<a href=\"https://example.org/\">Quorrel Pro V2.13.04078</a> - Tue Dec 15 2026"));
}

// One input pair with the exact paragraph it must produce; a null line means that the paragraph is
// left out altogether.
struct SCameraCase {
    const char* model;
    int iso;
    const char* line;  // null: no camera line
};

TEST(PresetGalleryPage, CameraLineFollowsModelLengthAndIso)
{
    // A one-letter model counts as no model: "X" with ISO 200 prints the ISO value alone, and "X"
    // with ISO 0 prints nothing. An ISO of 0 is left out, and " - " appears only when both parts
    // are present.
    const SCameraCase cases[] = {
        {"X", 200, "    <p align=\"center\">Kamera: ISO 200</p>\n\n"},
        {"EOS", 0, "    <p align=\"center\">Kamera: EOS</p>\n\n"},
        {"EOS", 100, "    <p align=\"center\">Kamera: EOS - ISO 100</p>\n\n"},
        {"X", 0, nullptr},
        {"", 0, nullptr},
    };
    for (const SCameraCase& c : cases) {
        SGalleryPage page = PageWith(1);
        page.model = c.model;
        page.iso = c.iso;
        const QString text = PageText(page);
        // Without a camera line the rule is followed directly by the body tag, so the check also
        // notices an empty paragraph left between them.
        if (c.line != nullptr)
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << c.model << " " << c.iso;
        else
            EXPECT_TRUE(text.contains("    <hr>\n\n    <body")) << c.model << " " << c.iso;
    }
}

TEST(PresetGalleryPage, OnlyWebAddressesAreLinked)
{
    // Two of these addresses have a scheme other than http or https, and the last has the right
    // scheme but nothing after it.
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://"}) {
        SGalleryPage page = PageWith(1);
        page.homePage = address;
        const QString text = PageText(page);
        // The name and version are still printed, as plain text instead of a link.
        EXPECT_TRUE(text.contains("created with Quorrel Pro V2.13.04078 - ")) << address;
        EXPECT_FALSE(text.contains("<a href=\"" + QString::fromUtf8(address))) << address;
    }
    EXPECT_TRUE(IsWebAddress("http://example.org"));
}

TEST(PresetGalleryNames, KeysAndImageNames)
{
    // An empty key and a one-letter key both fall back to "gallery"; "user" is used as it is.
    EXPECT_EQ(CategoryKey(""), "gallery");
    EXPECT_EQ(CategoryKey("u"), "gallery");
    EXPECT_EQ(CategoryKey("user"), "user");
    // The index is padded to three digits, so sorting by file name gives the order of the images.
    EXPECT_EQ(ImageFileName(0, "Originalbild"), "000_Originalbild.jpg");
    EXPECT_EQ(ImageFileName(12, "Vintage Warm"), "012_Vintage Warm.jpg");
    // Step by step, "../..\x" becomes ".._.._x" when both kinds of separator are replaced, then
    // "_.._x" without the leading dots, and the prefix "003_" goes in front.
    EXPECT_EQ(ImageFileName(3, "../..\\x"), "003__.._x.jpg") << "separators replaced, leading dots dropped";
    EXPECT_EQ(GalleryName("Quorrel", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))), "Quorrel Gallery 20260304_050607");
}

class PresetGalleryRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Target.isValid());
        m_Host.chosenFolder = m_Target.path();
        // The escape state lives outside the fixture, so a key press left set by an earlier test
        // would carry over into this one.
        MP_UI_SetEscapePressed(0);
    }
    // The one gallery folder the run made.
    QString GalleryFolder() const
    {
        const QStringList made = QDir(m_Target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Anything but exactly one folder gives an empty string, so the tests assert on it before
        // they build paths from it.
        return made.size() == 1 ? m_Target.filePath(made[0]) : QString();
    }

    QTemporaryDir m_Target;
    test_support::FakeRunHost m_Host;
};

TEST_F(PresetGalleryRun, NineShownPresetsWriteTenImagesAndThePage)
{
    m_Host.AddEntries(9);
    // These two entries are added as not shown. They get no image and are not applied, so 11
    // entries still give 9 preset images.
    m_Host.AddEntries(2, false);
    m_Host.entries[4].highlighted = true;
    const QString page = preset_gallery::Run(m_Host);
    const QString folder = GalleryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(page, folder + "/gallery.html");
    const QStringList images = QDir(folder + "/images/gallery").entryList(QDir::Files, QDir::Name);
    // The original image comes first as number 000, which makes 9 + 1 = 10 files and shifts each
    // preset by one: "Preset 8" is file 009.
    ASSERT_EQ(images.size(), 10);
    EXPECT_EQ(images[0], "000_Originalbild.jpg");
    EXPECT_EQ(images[9], "009_Preset 8.jpg");
    EXPECT_EQ(CellsPerTable(QString::fromUtf8(test_support::FileBytes(page))), (std::vector<int>{4, 4, 2}));
    // Every shown entry rendered in order, then the one selected before.
    EXPECT_EQ(m_Host.applied, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 4}));
    EXPECT_EQ(m_Host.Highlighted(), std::vector<int>{4});
    EXPECT_EQ(m_Host.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    // The thumbnail state is not part of the host either, so the run itself has to leave it at 0.
    EXPECT_EQ(MP_UI_GetThumbnailState(), 0);
}

TEST_F(PresetGalleryRun, HostileTitlesStayInsideTheGalleryFolderAndAreEscaped)
{
    m_Host.AddEntries(2);
    // Used as it is, this slash would name a subfolder. The file name must replace it, while the
    // page still shows "a/b" as the title.
    m_Host.entries[0].title = "a/b";
    m_Host.entries[1].title = "<script>x</script>";
    m_Host.camera = "<b>Cam</b>";
    const QString page = preset_gallery::Run(m_Host);
    const QString folder = GalleryFolder();
    ASSERT_FALSE(folder.isEmpty());
    // Each saved path must lie below the image folder and exist, so neither a title that climbs
    // out nor a failed write goes unnoticed.
    for (const QString& path : m_Host.saved) {
        EXPECT_TRUE(QFileInfo(path).absoluteFilePath().startsWith(folder + "/images/gallery/")) << path.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    const QString text = QString::fromUtf8(test_support::FileBytes(page));
    EXPECT_FALSE(text.contains("<script>"));
    EXPECT_FALSE(text.contains("<b>Cam"));
    // The raw forms being absent would also be true if the texts were dropped, so the escaped
    // forms are looked for as well.
    EXPECT_TRUE(text.contains(">&lt;script&gt;x&lt;/script&gt;</a>"));
    EXPECT_TRUE(text.contains(">a/b</a>"));
    EXPECT_TRUE(text.contains("Kamera: &lt;b&gt;Cam&lt;/b&gt;"));
}

TEST_F(PresetGalleryRun, NoImageOrNoFolderWritesNothing)
{
    m_Host.AddEntries(3);
    m_Host.hasImage = false;
    // Without an image the run reports this once and returns an empty path.
    EXPECT_EQ(preset_gallery::Run(m_Host), QString());
    EXPECT_EQ(m_Host.noImageReports, 1);

    m_Host.hasImage = true;
    m_Host.chosenFolder.clear();
    // Preview mode is off in this round, but with safety off too the run asks no question and
    // toggles nothing; no handler is registered to answer one.
    m_Host.safety = false;
    m_Host.previewMode = false;
    EXPECT_EQ(preset_gallery::Run(m_Host), QString());
    EXPECT_TRUE(m_Host.applied.empty());
    EXPECT_TRUE(test_support::FileTree(m_Target.path()).isEmpty());
    EXPECT_EQ(m_Host.previewToggles, 0);
}

TEST_F(PresetGalleryRun, PreviewQuestionAnsweredYesIsTakenBackWhenTheFolderDialogIsCancelled)
{
    m_Host.AddEntries(1);
    m_Host.previewMode = false;
    // An empty folder is the host's way of saying that the folder dialog was cancelled.
    m_Host.chosenFolder.clear();
    test_support::WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Vorschaumodus?");
        box->firstButton()->click();
    });
    preset_gallery::Run(m_Host);
    // The first toggle turns preview mode on after the yes, and the second turns it off again once
    // no folder was chosen, so the mode ends as it began.
    EXPECT_EQ(m_Host.previewToggles, 2);
    EXPECT_FALSE(m_Host.previewMode);
}

}  // namespace
