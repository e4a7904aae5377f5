// The composite image page of the mask panel: the collection buttons, a new mask's page, loading a
// picture into the composite image (and refusing files that cannot be read), the sliders and check
// buttons writing the mask's type record, the flips of the picture and the texture page's hand-over.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstring>
#include <utility>

#include "gui/base/program.h"
#include "model/painter/buffer_files.h"

using namespace sepa_test;

namespace {

class SePaCompositePage : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(400, 300);
        controls = window->MaskControls();
        ASSERT_EQ(window->Masks()->Selected(), CSePa_MaskDescription(1, 100));
    }
    SSePa_TypeParam& Record() const { return *window->Masks()->GetMaskParam(window->Masks()->Selected()); }
    CSePa_ImageBuffer& Picture() const { return *window->Images()->GetImageBuffer(0); }
    void Activate()
    {
        window->MaskParam(0)->bActive = true;
        window->Update(0x10);
    }
    // A picture file of one colour; the chooser answers with it.
    QString WritePicture(const QString& name, QSize size, QColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(picture.save(path));
        host.openName = path;
        return path;
    }
    std::vector<uint16_t> PictureSamples() const
    {
        return std::vector<uint16_t>(Picture().GetData(), Picture().GetData() + Picture().SampleCount());
    }

    QTemporaryDir dir;
    CSePa_MaskControls* controls = nullptr;
};

}  // namespace

TEST_F(SePaCompositePage, ANewMaskShowsTheCheckerboardAndOffersOnlyTheCollectionsAndTheSelector)
{
    Activate();  // the panel shows a type's page for an active mask only
    EXPECT_FALSE(controls->COM_CollectionButton(CSePa_MaskControls::eCOM_SKY)->isVisibleTo(window.get()));
    for (int c : {CSePa_MaskControls::eCOM_WALL, CSePa_MaskControls::eCOM_PAINT, CSePa_MaskControls::eCOM_LIGHT})
        EXPECT_TRUE(controls->COM_CollectionButton(c)->isVisibleTo(window.get())) << c;
    EXPECT_EQ(CSePa_MaskControls::COM_CollectionFolder(CSePa_MaskControls::eCOM_WALL), Program::ProgramFolder() + "/backgrounds/Wall/");

    // Inactive: nothing but the collections; active without a picture: the selector too.
    for (bool active : {false, true}) {
        window->MaskParam(0)->bActive = active;
        window->Update(0x10);
        EXPECT_TRUE(ShowsCheckerboard(controls->COM_ImageSelector())) << active;
        EXPECT_EQ(controls->COM_ImageSelector()->isEnabled(), active);
        for (int row = 0; row < CSePa_MaskControls::kCOM_Sliders; ++row) EXPECT_FALSE(controls->COM_Slider(row)->isEnabled()) << row;
        for (int b = 0; b < 5; ++b) EXPECT_FALSE(controls->COM_Button(b)->isEnabled()) << b;
    }
    // "Temperatur" stands at its neutral 0.35, every other slider in the middle.
    EXPECT_EQ(controls->COM_Slider(9)->GetValue(), 35);
    EXPECT_EQ(controls->COM_Slider(1)->GetValue(), 50);
}

TEST_F(SePaCompositePage, ALargeFileFillsTheCompositeImageAndStoresItsOwnSize)
{
    Activate();
    const QString path = WritePicture("large.png", QSize(4000, 3000), QColor(255, 0, 0));
    QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
    painter_test::StdoutCapture log;
    controls->COM_OnImageClicked();
    const std::string text = log.Text();

    EXPECT_NE(text.find(("CSePa_MaskControls::LoadImage() -> Size: 4000 / 3000   File: " + path).toStdString()), std::string::npos) << text;
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 17u);
    EXPECT_EQ(Record().strCOM_ImagePath, path);
    EXPECT_EQ(Record().iCOM_OriginalWidth, 4000);
    EXPECT_EQ(Record().iCOM_OriginalHeight, 3000);
    EXPECT_TRUE(Picture().GetParam()->bOccupied);
    // Stretched over the whole composite image, which keeps the masks' size.
    EXPECT_EQ(Picture().GetSize(), QSize(400, 300));
    for (QPoint p : {QPoint(0, 0), QPoint(399, 299), QPoint(200, 150)}) {
        EXPECT_GT(painter_test::At(Picture(), p.x(), p.y(), 0), 60000) << p.x();
        EXPECT_LT(painter_test::At(Picture(), p.x(), p.y(), 1), 1000) << p.x();
    }
    // The page now offers its controls and shows the picture.
    EXPECT_TRUE(controls->COM_Slider(0)->isEnabled());
    EXPECT_FALSE(ShowsCheckerboard(controls->COM_ImageSelector()));
}

// A file that cannot be read keeps the previous picture, its path and its size, and says so.
TEST_F(SePaCompositePage, UnreadableFilesKeepThePreviousPicturePathAndSize)
{
    Activate();
    const QString good = WritePicture("good.png", QSize(40, 30), QColor(0, 0, 255));
    ASSERT_TRUE(controls->LoadImage(QString(), true));
    const std::vector<uint16_t> before = PictureSamples();

    QFile original(good);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {{"unreadable.png", QByteArray("no picture at all, only words")},
                          {"truncated.png", bytes.left(bytes.size() / 3)},
                          {"empty.png", QByteArray()}};
    for (const Case& c : cases) {
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        host.openName = file.fileName();
        QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
        const auto message = CaptureNextBox();
        controls->COM_OnImageClicked();
        EXPECT_TRUE(message->contains(file.fileName())) << c.name << ": " << message->toStdString();
        EXPECT_EQ(updates.count(), 0) << c.name;
        EXPECT_EQ(Record().strCOM_ImagePath, good) << c.name;
        EXPECT_EQ(Record().iCOM_OriginalWidth, 40) << c.name;
        EXPECT_EQ(Record().iCOM_OriginalHeight, 30) << c.name;
        EXPECT_TRUE(PictureSamples() == before) << c.name;
    }
    // A cancelled dialog changes nothing and sends nothing.
    host.openName.clear();
    QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
    controls->COM_OnImageCollectionWallClicked();
    EXPECT_EQ(updates.count(), 0);
}

TEST_F(SePaCompositePage, SlidersAndSwitchesWriteTheRecordAndRecompute)
{
    Activate();
    WritePicture("small.png", QSize(40, 30), QColor(0, 200, 0));
    ASSERT_TRUE(controls->LoadImage(QString(), true));
    window->Update(0x10);
    QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
    // "Zoom" at its right end: 1.0 stored, 1.5 in the painter's block.
    controls->COM_Slider(1)->SetValue(100, false);
    EXPECT_FLOAT_EQ(Record().fCOM_ZoomRel, 1.0f);
    EXPECT_FLOAT_EQ(window->GetPaintData()->compositeZoom[0], 1.5f);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 1u);

    // Automatic aspect stores its state and disables the "Aspect" slider; turning it off enables it again
    // with its stored value.
    Record().fCOM_AspectRel = 0.8f;
    for (bool on : {true, false}) {
        controls->COM_Button(CSePa_MaskControls::eCOM_AUTOASPECT)->click();
        window->Update(0);
        EXPECT_EQ(Record().bCOM_AutoAspect, on);
        EXPECT_EQ(controls->COM_Slider(0)->isEnabled(), !on);
        EXPECT_EQ(controls->COM_Slider(0)->GetValue(), 80);
    }
    controls->COM_Button(CSePa_MaskControls::eCOM_TILING)->click();
    EXPECT_TRUE(Record().bCOM_Tiling);
    EXPECT_EQ(window->GetPaintData()->compositeTiling[0], 1);
}

TEST_F(SePaCompositePage, FlippingTwiceRestoresThePictureAndLeavesTheRecord)
{
    Activate();
    // A picture whose columns and rows differ.
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) picture.setPixelColor(x, y, QColor(x * 6, y * 8, 0));
    host.openName = dir.filePath("ramp.png");
    ASSERT_TRUE(picture.save(host.openName));
    ASSERT_TRUE(controls->LoadImage(QString(), true));
    window->Update(0x10);
    const std::vector<uint16_t> loaded = PictureSamples();
    const QString path = Record().strCOM_ImagePath;
    for (int b : {CSePa_MaskControls::eCOM_FLIPX, CSePa_MaskControls::eCOM_FLIPY}) {
        QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
        controls->COM_Button(b)->click();
        EXPECT_FALSE(PictureSamples() == loaded) << b;
        controls->COM_Button(b)->click();
        EXPECT_TRUE(PictureSamples() == loaded) << b;
        ASSERT_EQ(updates.count(), 2) << b;
        for (const QList<QVariant>& update : updates) EXPECT_EQ(update.at(0).toUInt(), 17u) << b;
        EXPECT_EQ(Record().strCOM_ImagePath, path);
    }
    controls->COM_Button(CSePa_MaskControls::eCOM_SAVE)->click();
    ASSERT_EQ(host.savedComposingSizes.size(), 1u);
    EXPECT_EQ(host.savedComposingSizes.front(), QSize(400, 300));
}

// This build offers no texture masks: the texture page then works on the container's placeholder record,
// hands its index to the selector and keeps its sliders disabled.
TEST_F(SePaCompositePage, TheTexturePageWithoutATextureMaskAsksTheSelectorAndStaysDisabled)
{
    QSignalSpy selects(controls, &CSePa_MaskControls::SigSelectTexture);
    controls->TXT_TextureButton()->setEnabled(true);
    controls->TXT_TextureButton()->click();
    ASSERT_EQ(selects.count(), 1);
    EXPECT_EQ(selects.first().at(0).toInt(), -1);
    QSignalSpy updates(controls, &CSePa_MaskControls::SigUpdate);
    controls->TXT_OnSelect(805);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 17u);
    EXPECT_EQ(controls->TXT_ThumbnailIndex(), -1);
    for (int row = 0; row < CSePa_MaskControls::kTXT_Sliders; ++row) EXPECT_FALSE(controls->TXT_Slider(row)->isEnabled()) << row;
    EXPECT_FALSE(controls->TXT_TextureButton()->isEnabled());
}

// The window with the mask panel showing the composite page of a mask with its own picture, on a large and
// a small desktop (saved as selective_painter_panel.png and selective_painter_panel_1366.png when
// QUORREL_SCREENSHOT_DIR is set): the page's thumbnail shows the picture, not the checkerboard, the
// page's controls are usable, and the panel's content is no wider than the panel shows.
TEST(SePaCompositePageShot, ThePageShowsTheMasksPicture)
{
    MP_InitLookupTables();
    QTemporaryDir dir;
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) picture.setPixelColor(x, y, QColor(40 + x / 2, 120 + y / 4, 220));
    const QString sky = dir.filePath("sky.png");
    ASSERT_TRUE(picture.save(sky));
    for (const auto& [desktopSize, name] : {std::pair(QSize(1920, 1080), "selective_painter_panel.png"),
                                            std::pair(QSize(1366, 768), "selective_painter_panel_1366.png")}) {
        SCOPED_TRACE(desktopSize.width());
        const Desktop desktop(desktopSize);
        painter_test::FakeHost host(1200, 800);
        PaintRedPatch(host, 1200);
        host.openName = sky;
        CSelectivePainter window(nullptr);
        ASSERT_TRUE(window.Init(-1));
        window.show();
        QApplication::processEvents();
        window.MaskParam(0)->bActive = true;
        CSePa_MaskControls* controls = window.MaskControls();
        controls->COM_OnImageClicked();
        ASSERT_TRUE(window.Images()->GetImageBuffer(0)->GetParam()->bOccupied);
        QApplication::processEvents();

        const QImage shot = window.grab().toImage();
        GUI::CPushButton* selector = controls->COM_ImageSelector();
        ASSERT_TRUE(selector->isVisible());
        const QPoint centre = selector->mapTo(&window, selector->rect().center());
        const QColor shown = shot.pixelColor(centre);
        EXPECT_GT(shown.blue(), 180) << "the picture, not the grey checkerboard";
        EXPECT_GT(shown.blue() - shown.red(), 40);
        EXPECT_TRUE(controls->COM_Slider(1)->isEnabled());
        EXPECT_LE(controls->widget()->width(), controls->viewport()->width()) << "nothing cut off at the right";
        EXPECT_FALSE(controls->horizontalScrollBar()->isVisible());
        const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + QLatin1String(name)));
        }
    }
}
