// The calculation thread behind the RAW adjust pictures and the exposure strip: one calculation at a time,
// lazy thumbnails, the busy ring's timing and size rules, the entries a series gets, shown pictures that
// stay as they were while later ones are shown, and one run of the real adjustment through the thread.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/settings/interface.h"
#include "tests/fake_clock.h"
#include "tests/ui/tools/rawadjust/raw_window_support.h"
#include "ui/tools/rawadjust/rawexposures.h"
#include "ui/tools/rawadjust/rawimage.h"

namespace {

using R = SRawModuleData;
using namespace raw_window_test;

// A plain flag stands in for the window's busy lock. A second BeginBusy is refused until EndBusy
// is called, and the caller passed in is not remembered, so the tests can read the state directly
// from the field.
class Lock : public IRawModuleBusyLock {
public:
    bool BeginBusy(QObject*) override
    {
        if (busy) return false;
        busy = true;
        return true;
    }
    void EndBusy() override { busy = false; }
    bool IsBusy() const override { return busy; }
    bool busy = false;
};

// The window's part: preview and strip, every finished calculation driving the next update.
class Views : public QWidget {
public:
    // Strip and preview get the same lock, which is what makes them take turns. Rebuild fills the
    // strip from the series, so a test creates the series and marks its exposures before it
    // constructs this widget.
    explicit Views(int stripHeight)
    {
        auto* row = new QHBoxLayout(this);
        strip = new CRawModuleExposureSeries(this, &lock);
        strip->setFixedHeight(stripHeight);
        preview = new CRawModuleImage(this, &lock);
        preview->setFixedSize(300, 200);
        row->addWidget(strip);
        row->addWidget(preview);
        strip->Rebuild();
        const auto drive = [this](quint32 flags) { Update(flags); };
        QObject::connect(strip, &CRawModuleExposureSeries::SigUpdate, this, drive);
        QObject::connect(preview, &CRawModuleLabel::SigUpdate, this, drive);
        // The widget has to be shown, because a thumbnail is calculated only when it comes into
        // view. The strip height given to the constructor therefore decides how many are
        // calculated.
        show();
    }
    // Bit 1 reports changed values to the preview, bit 2 to the thumbnails. Both are called even
    // when their bit is clear, so that work still waiting can start. The preview is called first
    // and so gets the first chance at the lock.
    void Update(quint32 flags)
    {
        preview->Update((flags & 1) != 0, strip->SelectedExposure(), data);
        strip->UpdateThumbnails((flags & 2) != 0, data);
    }
    // Takes the position in the strip, which differs from the exposure index as soon as unusable
    // exposures are left out.
    CRawModuleExposureLabel* Thumb(int position) const { return strip->Entries()[position]->Thumbnail(); }

    Lock lock;
    R data;
    CRawModuleExposureSeries* strip;
    CRawModuleImage* preview;
};

class RawThreadAndStrip : public ::testing::Test {
protected:
    // Waits before deleting, because a calculation still running may be reading the pixels of the
    // series. Deleting is harmless for a test that made no series, as the pointer is then null.
    void TearDown() override
    {
        WaitIdle();
        delete series;
    }
    FakeCalcScope fake;
    CExposureSeries* series = nullptr;
};

TEST_F(RawThreadAndStrip, PreviewAndThumbnailsNeverCalculateAtOnce)
{
    series = MakeSeries(3, 64, 48, 1);
    // A height of 2000 brings all three thumbnails into view, so each of them is due for
    // calculation.
    Views views(2000);
    // Holding the fake keeps the preview's calculation running, so the next update meets a busy
    // lock. Without it the preview could finish first and the waiting would go unseen.
    Fake().hold = true;
    views.Update(1);
    ASSERT_NE(CRawModuleCalcThread::Running(), nullptr);
    EXPECT_TRUE(views.lock.busy);
    views.Update(2);  // the thumbnails wait for the preview
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(views.Thumb(i)->IsPending()) << i;
    EXPECT_FALSE(views.Thumb(0)->IsCalculating());
    Fake().hold = false;
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Fake().maxInFlight.load(), 1);
    // One call for the preview and one for each of the three thumbnails: an update that finds the
    // lock taken must not start, or later repeat, a calculation.
    EXPECT_EQ(Fake().calls.load(), 4);
    EXPECT_EQ(Fake().widths.front(), 64);  // the preview first, at full size
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(views.Thumb(i)->IsPending()) << i;
        EXPECT_FALSE(views.Thumb(i)->pixmap().isNull()) << i;
    }
    // Thumbnails and preview have buffers of their own.
    EXPECT_NE(views.Thumb(0)->DestinationView().pData, views.preview->DestinationView().pData);
    // One buffer serves all thumbnails, which works because only one calculation runs at a time
    // and a shown picture does not depend on the buffer afterwards.
    EXPECT_EQ(views.Thumb(0)->DestinationView().pData, views.Thumb(2)->DestinationView().pData);
    EXPECT_FALSE(views.lock.busy);
}

TEST_F(RawThreadAndStrip, HiddenThumbnailIsCalculatedOnceWithTheValuesCurrentWhenItShows)
{
    series = MakeSeries(4, 64, 48, 0);
    Views views(120);  // only the first thumbnail is in view
    // Three changes with only the thumbnail flag set give three calls, all for the visible
    // thumbnail. The preview, called with a clear flag, adds none.
    for (const float t : {0.1f, 0.2f, 0.3f}) {
        views.data.SetValue(R::eWHITEBALANCE_TEMPERATURE, t);
        views.Update(2);
        ASSERT_TRUE(WaitIdle());
    }
    EXPECT_EQ(Fake().calls.load(), 3);  // the first thumbnail, once per change
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(views.Thumb(i)->IsPending()) << i;

    // Scrolling to the end reveals the last thumbnail. It is calculated once with 0.3, the latest
    // temperature, and does not catch up on 0.1 and 0.2.
    views.strip->verticalScrollBar()->setValue(views.strip->verticalScrollBar()->maximum());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Fake().calls.load(), 4);
    EXPECT_FLOAT_EQ(Fake().temperatures.back(), 0.3f);
    EXPECT_FALSE(views.Thumb(3)->IsPending());
    EXPECT_TRUE(views.Thumb(1)->IsPending());  // never shown, never calculated
}

TEST_F(RawThreadAndStrip, RingShowsAfterHalfASecondTurnsAndFitsItsLabel)
{
    // The fake clock is in place before the label exists, and the timeout is called by hand, so
    // the timing is exact and needs no real waiting: nothing at 400 ms, the ring at 500 ms. The
    // step starts at 15 and counts down.
    test_clock::FakeClock clock;
    Lock lock;
    CRawModuleImage label(nullptr, &lock);
    label.RequestCalculation();
    clock.Advance(400);
    label.OnProgressTimeout();
    EXPECT_FALSE(label.IsProgressVisible());
    clock.Advance(100);
    label.OnProgressTimeout();
    EXPECT_TRUE(label.IsProgressVisible());
    EXPECT_EQ(label.ProgressStep(), 15);
    clock.Advance(100);
    label.OnProgressTimeout();
    EXPECT_EQ(label.ProgressStep(), 14);

    // Both sides must reach the minimum, 54 for a thumbnail and 90 for the preview. A size of 53 x
    // 200 fails on its width alone, whatever its height.
    const struct {
        QSize contents;
        bool thumbnail, fits;
    } rings[] = {{{53, 200}, true, false}, {{54, 54}, true, true}, {{89, 300}, false, false}, {{90, 90}, false, true}};
    for (const auto& r : rings)
        EXPECT_EQ(CRawModuleLabel::RingFits(r.contents, r.thumbnail), r.fits) << r.contents.width();
    // Qt measures pie angles in sixteenths of a degree and counts them anticlockwise, hence the
    // minus sign: 0.25 x 360 = 90 degrees. For 0.002 it is 0.72 degrees, which is drawn as
    // nothing.
    EXPECT_EQ(CRawModuleLabel::PieSpan16(0.25f), -90 * 16);  // clockwise from twelve o'clock
    EXPECT_EQ(CRawModuleLabel::PieSpan16(0.002f), 0);        // below one degree
}

TEST_F(RawThreadAndStrip, StripListsUsableExposuresSelectsTheMasterAndShortensLongNames)
{
    series = MakeSeries(5, 32, 24, 3);
    // Dark, flat and synthetic exposures are left out, so exposures 1 and 3 remain at positions 0
    // and 1. The master is exposure 3 and is therefore selected at position 1.
    series->m_Exposures[0]->m_bDark = true;
    series->m_Exposures[2]->m_bFlat = true;
    series->m_Exposures[4]->m_bSynthetic = true;
    const QString name = QStringLiteral("A_very_long_file_name_of_a_bracketed_exposure_taken_at_dusk_0001.NEF");
    series->m_Exposures[1]->m_strFileName = name;
    Views views(2000);
    const auto& entries = views.strip->Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->ExposureIndex(), 1);
    EXPECT_EQ(entries[1]->ExposureIndex(), 3);
    EXPECT_EQ(views.strip->GetSelectedPosition(), 1);
    EXPECT_EQ(views.strip->SelectedExposure(), 3);
    EXPECT_FALSE(views.strip->isHidden());
    EXPECT_TRUE(entries[1]->MasterLabel()->isVisible());

    // The name is cut in the middle, so that its beginning and the running number with the
    // extension stay readable. The tool tip carries the full name.
    const QString title = entries[0]->title();
    EXPECT_TRUE(title.startsWith(QStringLiteral("A_very"))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral("0001.NEF"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("...")));
    EXPECT_TRUE(entries[0]->toolTip().contains(name));

    QSignalSpy updates(views.strip, &CRawModuleExposureSeries::SigUpdate);
    views.strip->OnExposureClicked(0);
    views.strip->OnExposureClicked(7);  // no such entry: the selection stays
    // The click on the missing entry still sends an update, and only the selection is left alone.
    // The flags are 5, of which Views::Update reads bit 1, so the preview is recalculated for the
    // selection.
    ASSERT_EQ(updates.size(), 2);
    EXPECT_EQ(updates[1][0].toUInt(), 5u);
    EXPECT_EQ(views.strip->SelectedExposure(), 1);

    // The click above started a calculation. It has to end before the exposures change and Rebuild
    // sets up the entries anew.
    ASSERT_TRUE(WaitIdle());
    series->m_Exposures[1]->m_bDark = true;  // one usable exposure left
    views.strip->Rebuild();
    EXPECT_EQ(views.strip->Entries().size(), 1);
    // With a single exposure there is nothing to choose between, so the strip hides itself
    // although it still has its entry.
    EXPECT_TRUE(views.strip->isHidden());
}

// Seeded 16-bit RGB pictures of odd sizes and the 8-bit opaque picture each must show.
struct SPicture {
    int width, height;
    std::vector<uint16_t> pixels;
    // The view only points into the vector, three values per pixel, so the picture must outlive it
    // and the vector must not be resized meanwhile.
    SRawModuleBufferView View() { return {pixels.data(), width, height}; }
    bool Shows(const QPixmap& pixmap) const
    {
        // Conversion to one fixed format makes the comparison independent of how the pixmap stores
        // its pixels. The size is compared first, so the loops stay inside both pictures.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.size() != QSize(width, height)) return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint16_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
                // The upper byte is what must be shown, so 0x12FF becomes 0x12 without rounding.
                // qRgb sets alpha to 255, so a pixel that is not opaque fails as well.
                if (image.pixel(x, y) != qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8)) return false;
            }
        return true;
    }
};

SPicture MakePicture(int width, int height, uint32_t seed)
{
    SPicture picture{width, height, std::vector<uint16_t>(size_t(width) * size_t(height) * 3)};
    // The seed runs on from value to value and wraps as an unsigned number, so the same seed gives
    // the same picture on every run.
    for (uint16_t& v : picture.pixels) v = uint16_t((seed = seed * 1103515245u + 12345u) >> 13);
    return picture;
}

TEST_F(RawThreadAndStrip, EveryShownPictureKeepsItsPixelsWhileLaterOnesAreShown)
{
    std::vector<SPicture> pictures;
    // Three pictures of equal size tempt a label to reuse the memory of the one before, then a
    // larger and a smaller size follow. The seeds run from 7 to 11, so pictures of the same size
    // still differ.
    for (const auto& [w, h] : {std::pair{37, 23}, {37, 23}, {37, 23}, {61, 45}, {19, 11}})
        pictures.push_back(MakePicture(w, h, uint32_t(pictures.size() + 7)));
    for (const bool thumbnail : {false, true}) {
        Lock lock;
        std::vector<QPixmap> kept;
        QImage firstAsImage;
        {
            std::unique_ptr<CRawModuleLabel> label;
            if (thumbnail)
                label = std::make_unique<CRawModuleExposureLabel>(nullptr, &lock);
            else
                label = std::make_unique<CRawModuleImage>(nullptr, &lock);
            for (SPicture& picture : pictures) {
                label->ShowBuffer(picture.View());
                ASSERT_TRUE(picture.Shows(label->pixmap())) << thumbnail << " " << kept.size();
                // Each pixmap kept here holds on to its picture while the label goes on to show
                // others. If the label wrote into memory still in use, an earlier picture would
                // turn into a later one.
                kept.push_back(label->pixmap());
                if (firstAsImage.isNull()) firstAsImage = label->pixmap().toImage();
            }
            label->ShowBuffer({});  // an unusable view changes nothing
            EXPECT_TRUE(pictures.back().Shows(label->pixmap())) << thumbnail;
        }
        // Every picture kept, from the label that is gone, still shows what it showed.
        for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(pictures[i].Shows(kept[i])) << thumbnail << " " << i;
        EXPECT_TRUE(pictures[0].Shows(QPixmap::fromImage(firstAsImage))) << thumbnail;
    }
}

// Readying the blocks for a larger picture size leaves the block a shown picture holds as it is (a grown
// one would be freed under the picture), and pictures of the new size still come, each in a block of its
// own.
TEST_F(RawThreadAndStrip, ReservingAPictureSizeLeavesAHeldBlockAlone)
{
    CRawModuleDisplayBlocks blocks;
    QImage shown = blocks.Take(37, 23);
    ASSERT_FALSE(shown.isNull());
    const uchar* pixels = shown.constBits();
    const size_t bytes = size_t(shown.sizeInBytes());
    std::vector<uchar> before(bytes);
    for (size_t i = 0; i < bytes; ++i) before[i] = uchar(i * 7);
    // The pattern is written through the constant pointer because QImage::bits() may first detach
    // the image into a copy of its own. The bytes would then no longer lie in the block under
    // test.
    std::copy(before.begin(), before.end(), const_cast<uchar*>(pixels));
    blocks.Reserve(610, 450);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pixels));
    // Both images are alive at the same time, so neither may get the other's block, nor the one
    // still held by the first picture.
    const QImage next = blocks.Take(610, 450), after = blocks.Take(610, 450);
    ASSERT_FALSE(next.isNull());
    ASSERT_FALSE(after.isNull());
    EXPECT_NE(next.constBits(), after.constBits());
    EXPECT_NE(next.constBits(), pixels);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), pixels));
}

TEST_F(RawThreadAndStrip, RealAdjustmentThroughTheThreadMatchesADirectRun)
{
    // Drops the fake set up by the fixture, so that the thread runs the real adjustment. This must
    // happen before the update below starts a calculation.
    CRawModuleCalcThread::SetCalcFunction(nullptr);
    series = MakeSeries(1, 48, 32, 0);
    CExposure* e = series->m_Exposures[0];
    // The pattern is repeatable and varies between neighbouring values: i = 1 gives 977, and i =
    // 62 gives 60574 % 60000 = 574. The picture thus covers a wide range for the adjustment to
    // work on.
    for (int i = 0; i < 48 * 32 * 3; ++i) e->m_pImage[i] = uint16_t((i * 977) % 60000);
    Lock lock;
    CRawModuleImage preview(nullptr, &lock);
    R data;
    data.Reset();
    data.SetValue(R::eEXPOSE_CONTRAST, 0.8f);
    data.SetValue(R::eWHITEBALANCE_TEMPERATURE, 0.6f);
    preview.Update(true, 0, data);
    // The real adjustment may take much longer than the fake, so the wait gets a limit of its own.
    ASSERT_TRUE(WaitIdle(20000));
    ASSERT_TRUE(preview.DestinationView().IsUsable());
    std::vector<uint16_t> direct(48 * 32 * 3);
    CExposureSeries::CalcRAWAdjustOnBuffer(data, e->m_pImage, direct.data(), 48, 32, -1, 0.0f, 1.0f, 1.0f);
    // The result must match value for value, without tolerance: going through the thread may
    // change nothing compared with calling the calculation directly.
    EXPECT_TRUE(std::equal(direct.begin(), direct.end(), preview.DestinationView().pData));
    // Without this check, a calculation that merely copied its input would pass the comparison
    // above.
    EXPECT_FALSE(std::equal(direct.begin(), direct.end(), e->m_pImage));  // the values did something
    EXPECT_EQ(preview.pixmap().size(), QSize(48, 32));
}

}  // namespace
