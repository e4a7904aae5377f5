// The image container: creation kept at the same size and rescaled at another, the placeholder, the
// checkerboard working image after a geometry change, and storage with its resolution checks.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "gui/base/exceptions.h"
#include "model/loading/image_files.h"
#include "model/painter/image_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// Drives the container through its public calls and reads the result back from the slot buffers.
// Paint fills a slot with one value and sets bOccupied itself, since that flag, not the samples,
// is expected to decide whether a picture is rescaled, mirrored or stored. The tests then follow
// painted slots through re-creation, mirroring, and a save and load, next to slots left
// unoccupied. A refused size has two outcomes: tCreateImages empties the container, while tLoad
// leaves the old pictures in place.
void Paint(CSePa_ImageBuffer& image, unsigned short value)
{
    unsigned short* data = image.GetData();
    for (std::uint64_t i = 0; i < image.SampleCount(); ++i) data[i] = value;
    image.GetParam()->bOccupied = true;
}

}  // namespace

TEST(SePaImageContainer, CreatingAgainKeepsOrRescalesThePictures)
{
    CSePa_ImageContainer images;
    images.tCreateImages(QSize(40, 30));
    ASSERT_TRUE(images.IsCreated());
    for (int i = 0; i < CSePa_ImageContainer::kImages; ++i) EXPECT_EQ(images.GetImageBuffer(i)->GetSize(), QSize(40, 30));
    Paint(*images.GetImageBuffer(3), 1234);
    // The address is kept so that the second creation can be shown to reuse the memory, not merely
    // to copy equal values into a new block.
    const unsigned short* block = images.GetImageBuffer(3)->GetData();

    images.tCreateImages(QSize(40, 30));
    EXPECT_EQ(images.GetImageBuffer(3)->GetData(), block);
    // This is the last sample of the buffer: (29 * 40 + 39) * 3 + 2 = 3599 of 3600.
    EXPECT_EQ(At(*images.GetImageBuffer(3), 39, 29, 2), 1234);

    // Another size: the picture follows it, empty slots come back empty.
    images.tCreateImages(QSize(20, 60));
    CSePa_ImageBuffer& scaled = *images.GetImageBuffer(3);
    EXPECT_EQ(scaled.GetSize(), QSize(20, 60));
    EXPECT_TRUE(scaled.GetParam()->bOccupied);
    // Width is halved and height doubled, so one step both shrinks and enlarges. With a single
    // value in the source, averaging or interpolating neighbours still gives 1234, and the check
    // does not depend on the filter.
    EXPECT_EQ(At(scaled, 0, 0, 0), 1234);
    EXPECT_EQ(At(scaled, 19, 59, 1), 1234);
    EXPECT_EQ(At(*images.GetImageBuffer(4), 10, 10, 0), 0);
    EXPECT_FALSE(images.GetImageBuffer(4)->GetParam()->bOccupied);

    // A zero width does not leave the previous pictures standing: after the exception the
    // container counts as not created and slot 3 has no samples.
    EXPECT_THROW(images.tCreateImages(QSize(0, 60)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(images.IsCreated());
    EXPECT_FALSE(images.GetImageBuffer(3)->HasSamples());
}

TEST(SePaImageContainer, PlaceholderAnswersRequestsThatCannotBeServed)
{
    CSePa_ImageContainer images;
    EXPECT_FALSE(images.GetImageBuffer(0)->HasSamples());  // not created
    images.tCreateImages(QSize(8, 8));
    // Index 12 is one past the last slot. An index out of range yields a shared empty buffer
    // instead of a null pointer, so callers have to test HasSamples().
    CSePa_ImageBuffer* placeholder = images.GetImageBuffer(12);
    EXPECT_FALSE(placeholder->HasSamples());
    EXPECT_EQ(placeholder->GetSize(), QSize(0, 0));
    EXPECT_EQ(images.GetImageBuffer(-1), placeholder);
    EXPECT_NE(images.GetImageBuffer(11), placeholder);
}

TEST(SePaImageContainer, MirrorMovesEveryOccupiedPictureAndRepaintsTheCheckerboard)
{
    CSePa_ImageContainer images;
    images.tCreateImages(QSize(64, 40));
    for (int i : {0, 11}) {
        // Sample n holds n + i. The slot number in the value would reveal pictures that were
        // swapped between slots.
        FillDistinct(*images.GetImageBuffer(i), 1, unsigned(i));
        images.GetImageBuffer(i)->GetParam()->bOccupied = true;
    }
    CSePa_ImageBuffer reference;
    reference.Create(QSize(64, 40), Helper::eCP_NO_CLEAR);
    reference.SetCheckerboard();
    images.Mirror(nullptr);
    for (int i : {0, 11}) {
        CSePa_ImageBuffer& image = *images.GetImageBuffer(i);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(At(image, 63, 0, c), static_cast<unsigned short>(c + i)) << i;
            // Column 63 of the last row lands in column 0. For slot 11 and channel 2 the value is
            // (39 * 64 + 63) * 3 + 2 + 11 = 7690, well within 16 bits.
            EXPECT_EQ(At(image, 0, 39, c), static_cast<unsigned short>((39 * 64 + 63) * 3 + c + i)) << i;
        }
    }
    CSePa_ImageBuffer& working = *images.GetWorkingImage();
    ASSERT_EQ(working.GetSize(), QSize(64, 40));
    // The working image has to match a freshly painted board sample for sample, whatever it held
    // before the mirror.
    EXPECT_EQ(std::memcmp(working.GetData(), reference.GetData(), size_t(reference.ByteCount())), 0);
}

TEST(SePaImageContainer, SaveAndLoadRoundTrip)
{
    QTemporaryDir dir;
    SideFileSetup setup(1, true, 3);
    const QString ini = dir.filePath("SelectivePainter.ini");
    {
        // Saving a container that was never created must add no keys, not even a resolution.
        CSePa_ImageContainer never;
        QSettings s(ini, QSettings::IniFormat);
        never.tSave(&s, dir.path());
        s.sync();
        EXPECT_TRUE(s.allKeys().isEmpty());
    }
    {
        CSePa_ImageContainer images;
        images.tCreateImages(QSize(33, 21));
        FillDistinct(*images.GetImageBuffer(5), 3);
        images.GetImageBuffer(5)->GetParam()->bOccupied = true;
        QSettings s(ini, QSettings::IniFormat);
        images.tSave(&s, dir.path());
        EXPECT_EQ(s.value("CompositeImageResolution").toSize(), QSize(33, 21));
        EXPECT_TRUE(s.value("Image_Composite_05/bOccupied").toBool());
        // The occupied flag is written for empty slots too; only the .dat file depends on the slot
        // being occupied.
        EXPECT_TRUE(s.contains("Image_Composite_00/bOccupied"));
    }
    EXPECT_TRUE(QFile::exists(dir.filePath("CompositeImage05.dat")));
    EXPECT_FALSE(QFile::exists(dir.filePath("CompositeImage04.dat")));
    // A stale file of an unoccupied slot is never read.
    QFile::copy(dir.filePath("CompositeImage05.dat"), dir.filePath("CompositeImage04.dat"));

    QSettings s(ini, QSettings::IniFormat);
    CSePa_ImageContainer loaded;
    const int version[2] = {2, 1};
    loaded.tLoad(&s, dir.path(), version, QSize(33, 21));
    ASSERT_TRUE(loaded.IsCreated());
    CSePa_ImageBuffer& image = *loaded.GetImageBuffer(5);
    EXPECT_TRUE(image.GetParam()->bOccupied);
    // Sample n was filled with 3n, and this is the last one: n = (20 * 33 + 32) * 3 + 2 = 2078, so
    // 6234 is expected.
    EXPECT_EQ(At(image, 32, 20, 2), static_cast<unsigned short>(((20 * 33 + 32) * 3 + 2) * 3));
    EXPECT_FALSE(loaded.GetImageBuffer(4)->GetParam()->bOccupied);
    // The copied file has the right size and readable content, so only the stored bOccupied flag
    // keeps it out. Had it been read, this sample would be 6234.
    EXPECT_EQ(At(*loaded.GetImageBuffer(4), 32, 20, 2), 0);
}

// The engine reads composite images at the masks' size, so any other stored resolution is refused and
// the container stays as it was.
TEST(SePaImageContainer, StoredResolutionsThatCannotBeRightAreRefused)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("SelectivePainter.ini");
    // The division rounds down, so adding one always takes the product past the limit: a limit of
    // 2500 pixels would give 3 x 1000 = 3000.
    const QSize huge(int(kMaxImagePixels / 1000) + 1, 1000);
    struct {
        const char* what;
        QVariant stored;
        // In the first three cases the masks' size equals the stored one, so the refusal must come
        // from the value itself. In the last the stored size is plausible and only one row off.
        QSize masks;
    } cases[] = {{"zero", QSize(0, 21), QSize(0, 21)},
                 {"negative", QSize(-5, 21), QSize(-5, 21)},
                 {"beyond the pixel limit", huge, huge},
                 {"unlike the masks", QSize(33, 21), QSize(33, 20)}};
    for (const auto& c : cases) {
        QSettings s(ini, QSettings::IniFormat);
        // The cases share one ini file, so keys of the case before are removed first.
        s.clear();
        s.setValue("CompositeImageResolution", c.stored);
        CSePa_ImageContainer images;
        // A size that no case stores, with a painted slot, makes a load that changed the container
        // before refusing visible.
        images.tCreateImages(QSize(7, 5));
        Paint(*images.GetImageBuffer(0), 77);
        EXPECT_THROW(images.tLoad(&s, dir.path(), nullptr, c.masks), Helper::CExceptionIOFailure) << c.what;
        EXPECT_EQ(images.GetSize(), QSize(7, 5)) << c.what;
        EXPECT_EQ(At(*images.GetImageBuffer(0), 6, 4, 1), 77) << c.what;
    }
}
