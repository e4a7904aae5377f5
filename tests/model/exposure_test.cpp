// Exposure images: defaults, the geometry round trip, the bitmap conversion of every pixel type, the
// load-time size rule and the aspect fit of the pictures.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "model/loading/bitmap_convert.h"
#include "engine/core/settings.h"
#include "model/bitmap_rescale.h"
#include "model/exposure.h"
#include "model/pictures.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

// A developed exposure of the bitmap's size (every development option off).
std::unique_ptr<CExposure> Developed(int width, int height)
{
    // The options stay off until this function returns, so Load and Prepare both run under them;
    // the exposure handed back outlives that scope.
    ScopedRawSettings off(AllOff());
    auto exposure = std::make_unique<CExposure>();
    FIBITMAP* bitmap = MakeBitmap24(width, height);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns a pointer. After a failure the exposure is still handed back and the
    // calling test goes on.
    EXPECT_TRUE(exposure->Load("/photos/a.tif", bitmap));
    EXPECT_TRUE(exposure->Prepare(bitmap, -1.0f));
    return exposure;
}

// Snapshots a buffer as 16-bit words for a later comparison. The size is in bytes and must be
// even: the vector is sized by bytes / 2, so an odd count would make memcpy write one byte past
// it. Signed map entries keep their bit pattern, which is enough for equality.
std::vector<uint16_t> Copy(const void* data, size_t bytes)
{
    std::vector<uint16_t> v(bytes / 2);
    std::memcpy(v.data(), data, bytes);
    return v;
}

}  // namespace

TEST(ExposureImages, FreshExposureHasItsDefaults)
{
    CExposure e;
    EXPECT_EQ(e.m_iWidth, -1);
    EXPECT_EQ(e.m_iHeight, -1);
    EXPECT_EQ(e.m_iPreviewWidth, -1);
    EXPECT_EQ(e.m_iPreviewHeight, -1);
    EXPECT_TRUE(e.m_bActive);
    EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_EQ(e.m_iCaptureTime, -1);
    EXPECT_EQ(e.m_iISO, -1);
    EXPECT_EQ(e.m_iResolutionX, 0);
    EXPECT_EQ(e.m_iResolutionY, 0);
    // One check for four flags: a single set flag fails it, without telling which.
    EXPECT_FALSE(e.m_bMaster || e.m_bSynthetic || e.m_bDark || e.m_bFlat);
}

TEST(ExposureImages, LoadWithoutBitmapPostsOneMessageAndKeepsTheExposure)
{
    MessageRecorder messages;
    CExposure e;
    // The path mixes both separators. Cutting it at the last slash alone would leave day\a.tif, so
    // the expected text also needs the backslash to count.
    EXPECT_FALSE(e.Load("C:\\photos/day\\a.tif", nullptr));
    ASSERT_EQ(messages.Lines().size(), 1u);
    EXPECT_EQ(messages.Lines()[0].text, "a.tif: Datei konnte nicht geladen werden.");
    EXPECT_TRUE(e.GetFilePath().isEmpty());
    EXPECT_EQ(e.m_iWidth, -1);
}

TEST(ExposureImages, RotateLeftThenRightRestoresPicturesMapsAndSizes)
{
    RecordingRunner runner;
    auto e = Developed(1500, 1000);  // preview below full size
    // The preview must be smaller than the picture, or the preview checks would not cover a size
    // of their own.
    ASSERT_LT(e->m_iPreviewWidth, 1500);
    const size_t full = size_t(e->m_iWidth) * e->m_iHeight;
    const size_t preview = size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight;
    // Neighbouring entries differ, so a misplaced one shows. The products wrap in 16 bits, which
    // does no harm; as 7 and 3 are odd, the values repeat after 65536 entries at the earliest.
    for (size_t i = 0; i < full; ++i) e->m_pDeGhostMap[i] = int16_t(i * 7);
    for (size_t i = 0; i < preview; ++i) e->m_pPreviewDeGhostMap[i] = int16_t(i * 3);
    // Six bytes a pixel are three 16-bit channels; the maps hold two bytes an entry.
    const auto image = Copy(e->m_pImage, full * 6);
    const auto previewImage = Copy(e->m_pPreview, preview * 6);
    const auto map = Copy(e->m_pDeGhostMap, full * 2);
    const auto previewMap = Copy(e->m_pPreviewDeGhostMap, preview * 2);
    // Kept apart because the rotation swaps the members themselves.
    const int pw = e->m_iPreviewWidth, ph = e->m_iPreviewHeight;

    e->RotateLeft();
    EXPECT_EQ(e->m_iWidth, 1000);
    EXPECT_EQ(e->m_iHeight, 1500);
    EXPECT_EQ(e->m_iPreviewWidth, ph);
    EXPECT_EQ(e->m_iPreviewHeight, pw);
    // Pixel (x, y) went to (y, W - 1 - x): the old top-right corner is the new top-left.
    EXPECT_EQ(e->m_pImage[0], image[1499 * 3]);
    // Turning back must be an exact inverse: the comparisons below allow no tolerance in the
    // pictures or the maps.
    e->RotateRight();

    EXPECT_EQ(e->m_iWidth, 1500);
    EXPECT_EQ(e->m_iPreviewWidth, pw);
    EXPECT_EQ(Copy(e->m_pImage, full * 6), image);
    EXPECT_EQ(Copy(e->m_pPreview, preview * 6), previewImage);
    EXPECT_EQ(Copy(e->m_pDeGhostMap, full * 2), map);
    EXPECT_EQ(Copy(e->m_pPreviewDeGhostMap, preview * 2), previewMap);
}

TEST(ExposureImages, CropThatCannotAllocateLeavesTheExposureUnchanged)
{
    RecordingRunner runner;
    auto e = Developed(600, 600);
    e->Crop(0, 0, 500, 500, true);  // preview shrinks: buffers kept
    const auto image = Copy(e->m_pImage, size_t(500) * 500 * 6);
    // The hook refuses every request put to it, whatever its size, and stays in force until it is
    // cleared. The check made under it is an EXPECT, since an ASSERT would leave the test with the
    // hook still set.
    SetAllocationFailureHook([](uint64_t) { return true; });
    // A larger preview than the current 500 x 500 one cannot come from a crop of a 500 x 500 picture, so
    // make the current preview small first.
    e->m_iPreviewWidth = 10;
    // Just the recorded size changes, not the buffer. Measured against 10 x 10, the 400 x 400 crop
    // needs a larger preview and has to allocate.
    e->m_iPreviewHeight = 10;
    EXPECT_FALSE(e->Crop(0, 0, 400, 400, true));
    SetAllocationFailureHook(nullptr);
    EXPECT_EQ(e->m_iWidth, 500);
    // Still 10, so the failed crop wrote no new size before it gave up.
    EXPECT_EQ(e->m_iPreviewWidth, 10);
    EXPECT_EQ(Copy(e->m_pImage, size_t(500) * 500 * 6), image);
}

// Resident anonymous memory of this process in KiB (RssAnon of /proc/self/status).
uint64_t AnonymousKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Without a readable status file both readings are 0 and the growth check passes with nothing
    // measured.
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // Files under /proc report a size of 0, so the content is read in one go and then split. In
    // the matching line, mid(8) skips "RssAnon:" and the first word after the blanks is the
    // number, ahead of its unit.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:")) return line.mid(8).trimmed().split(' ').value(0).toULongLong();
    return 0;
}

// A new exposure's weight maps give it the full weight. The full-size map was filled by writing it, two
// bytes a pixel of fresh memory for every frame a load prepares (192 MB for a 96-megapixel one), though
// only a merge at full size writes it: it now takes memory only where it is written.
TEST(ExposureImages, FullSizeWeightMapTakesNoMemoryUntilWritten)
{
    const int w = 4000, h = 3000;
    // 4000 x 3000 entries of two bytes are 23437 KiB, so the limit below, a quarter of it, is 5859
    // KiB.
    const uint64_t mapKiB = uint64_t(w) * h * 2 / 1024;
    CExposure e;
    // The sizes are set by hand and Allocate is called directly, so no bitmap or development adds
    // to the memory measured.
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = 400;
    e.m_iPreviewHeight = 300;
    const uint64_t before = AnonymousKiB();
    ASSERT_TRUE(e.Allocate());
    const uint64_t after = AnonymousKiB();
    // The smaller reading is subtracted, so memory that shrank counts as no growth instead of
    // wrapping round to a huge unsigned number. A map filled in Allocate would exceed the limit
    // about four times over.
    EXPECT_LT(after - std::min(before, after), mapKiB / 4);
    int width = 0, height = 0;
    const bool saved = PreviewMode();
    // The preview switch is shared by the whole program. It is put back right after the call,
    // before an ASSERT can leave the test.
    SetPreviewMode(false);
    const uint16_t* full = e.CurrentWeightMap(width, height);
    SetPreviewMode(saved);
    ASSERT_EQ(full, e.m_pWeightMap);
    size_t wrong = 0;
    // About 12000 samples stand for the full map. The step 997 does not divide the width of 4000,
    // so they fall in changing columns. Misses are counted, to give one failure instead of
    // thousands.
    for (size_t i = 0; i < size_t(w) * h; i += 997) wrong += full[i] != 65535;
    for (size_t i = 0; i < size_t(400) * 300; ++i) wrong += e.m_pPreviewWeightMap[i] != 65535;
    EXPECT_EQ(wrong, 0u);
    e.m_pWeightMap[size_t(w) * h - 1] = 7;
    EXPECT_EQ(e.m_pWeightMap[size_t(w) * h - 1], 7);
    // The neighbour of the written entry must keep the full weight, although both lie in the same
    // stretch of memory.
    EXPECT_EQ(e.m_pWeightMap[size_t(w) * h - 2], 65535);
}

TEST(ExposureImages, ScratchBufferOutlivesOneExposureWhileAnotherLives)
{
    RecordingRunner runner;
    auto first = Developed(600, 500);
    auto second = Developed(600, 500);
    ASSERT_NE(IExposure::ScratchBuffer(), nullptr);
    first.reset();
    EXPECT_NE(IExposure::ScratchBuffer(), nullptr);
    second.reset();
    // Exposures held elsewhere in the process keep the buffer alive too, so its release is checked
    // just when none is left.
    if (IExposure::InstanceCount() == 0) {
        EXPECT_EQ(IExposure::ScratchBuffer(), nullptr);
    }
}

// ---- Conversion

namespace {

// One row of the conversion table. isFloat is the source flag expected after the conversion, not
// an input.
struct SConvertCase {
    const char* name;
    FREE_IMAGE_TYPE type;
    bool threaded;
    std::vector<float> samples;     // per pixel, the type's channels
    std::vector<uint16_t> expected;  // per pixel, red green blue
    int isFloat;
};

// Builds a bitmap one row high, so the row order plays no part. The number of samples must be a
// multiple of the channels; pixels receives the quotient.
FIBITMAP* MakeTyped(FREE_IMAGE_TYPE type, const std::vector<float>& samples, int channels, int& pixels)
{
    pixels = int(samples.size()) / channels;
    FIBITMAP* bitmap = type == FIT_BITMAP ? FreeImage_Allocate(pixels, 1, 24) : FreeImage_AllocateT(type, pixels, 1);
    BYTE* line = FreeImage_GetScanLine(bitmap, 0);
    for (int i = 0; i < int(samples.size()); ++i) {
        switch (type) {
        case FIT_BITMAP: {
            // samples are red, green, blue; stored blue, green, red
            const int pixel = i / 3, c = i % 3;
            // The byte position of a colour depends on the platform, hence the library's offsets
            // instead of fixed ones.
            const int offset = c == 0 ? FI_RGBA_RED : (c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE);
            line[pixel * 3 + offset] = BYTE(samples[i]);
            break;
        }
        case FIT_UINT16:
        case FIT_RGB16:
        case FIT_RGBA16: reinterpret_cast<uint16_t*>(line)[i] = uint16_t(samples[i]); break;
        // Whatever is not named above is written as 32-bit floats, so a type with wider samples
        // must not be passed in.
        default: reinterpret_cast<float*>(line)[i] = samples[i]; break;
        }
    }
    return bitmap;
}

// Alpha counts as a channel here, although the conversion drops it. The 24-bit bitmap falls under
// the default.
int ChannelsOf(FREE_IMAGE_TYPE type)
{
    switch (type) {
    case FIT_UINT16:
    case FIT_FLOAT: return 1;
    case FIT_RGBA16:
    case FIT_RGBAF: return 4;
    default: return 3;
    }
}

}  // namespace

TEST(BitmapConversion, EveryTypeByItsRule)
{
    const float g = 1.0f / 2.2f;
    auto gam = [g](float v) { return uint16_t(std::pow(v, g) * 65535.0f); };
    // Eight-bit values move up by eight bits, so 255 gives 65280 and not 65535. With gamma 2.2,
    // 0.25 gives about 34900. The alpha of 9 in the RGBAF row must not count as the largest value,
    // or 1.0 would no longer reach 65535.
    const std::vector<SConvertCase> cases = {
        {"8-bit inline", FIT_BITMAP, false, {255, 128, 0}, {65280, 32768, 0}, 0},
        {"8-bit threaded", FIT_BITMAP, true, {255, 128, 0}, {65280, 32768, 0}, 0},
        {"grey 16", FIT_UINT16, false, {1234, 65535}, {1234, 1234, 1234, 65535, 65535, 65535}, 0},
        // Several pixels, so a wrong step from pixel to pixel shows.
        {"rgb16 inline", FIT_RGB16, false, {1, 2, 3, 11, 12, 13, 21, 22, 23}, {1, 2, 3, 11, 12, 13, 21, 22, 23}, 0},
        {"rgb16 threaded", FIT_RGB16, true, {1, 2, 3, 11, 12, 13}, {1, 2, 3, 11, 12, 13}, 0},
        {"rgba16 drops alpha", FIT_RGBA16, true, {4, 5, 6, 7, 14, 15, 16, 17, 24, 25, 26, 27},
         {4, 5, 6, 14, 15, 16, 24, 25, 26}, 0},
        {"rgba16 inline drops alpha", FIT_RGBA16, false, {4, 5, 6, 7, 14, 15, 16, 17}, {4, 5, 6, 14, 15, 16}, 0},
        {"flat float is 0", FIT_FLOAT, false, {2.0f, 2.0f}, {0, 0, 0, 0, 0, 0}, 1},
        {"float 0..1 is the gamma curve", FIT_FLOAT, false, {0.0f, 0.25f, 1.0f},
         {0, 0, 0, gam(0.25f), gam(0.25f), gam(0.25f), 65535, 65535, 65535}, 1},
        {"negative float is 0", FIT_RGBAF, false, {-3.0f, 0.5f, 1.0f, 9.0f, 0.0f, 0.0f, 0.0f, 9.0f},
         {0, gam(0.5f), 65535, 0, 0, 0}, 1},
        {"rgbf inline", FIT_RGBF, false, {0.25f, -1.0f, 1.0f}, {gam(0.25f), 0, 65535}, 1},
    };
    for (const SConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetGamma(2.2f);
        // Starts from the opposite of the expected flag, so the check after the conversion proves
        // that the conversion set it.
        MP_UI_SetSourceIsFloat(1 - c.isFloat);
        int pixels = 0;
        FIBITMAP* bitmap = MakeTyped(c.type, c.samples, ChannelsOf(c.type), pixels);
        // The filler is none of the expected values, so a sample that was never written fails the
        // comparison.
        std::vector<uint16_t> picture(size_t(pixels) * 3, 0xABCD);
        ConvertFiBitmapToRGB48(bitmap, picture.data(), c.threaded);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(picture[i], c.expected[i], 1) << "sample " << i;
        EXPECT_EQ(MP_UI_GetSourceIsFloat(), c.isFloat);
        FreeImage_Unload(bitmap);
    }
}

TEST(BitmapConversion, NegativeFloatsBecomeZeroInTheBitmapToo)
{
    int pixels = 0;
    FIBITMAP* bitmap = MakeTyped(FIT_FLOAT, {-1.0f, 0.5f, 1.0f}, 1, pixels);
    std::vector<uint16_t> picture(9);
    ConvertFiBitmapToRGB48(bitmap, picture.data(), false);
    // The conversion clamps the source in place: a caller cannot count on the bitmap keeping its
    // negative values.
    EXPECT_EQ(reinterpret_cast<float*>(FreeImage_GetScanLine(bitmap, 0))[0], 0.0f);
    EXPECT_EQ(picture[0], 0);
    FreeImage_Unload(bitmap);
}

TEST(BitmapConversion, RowsComeOutTopFirstAndUnknownTypesAreLeftAlone)
{
    FIBITMAP* bitmap = MakeBitmap24(4, 3);
    std::vector<uint16_t> picture(4 * 3 * 3);
    ConvertFiBitmapToRGB48(bitmap, picture.data(), false);
    // The sample has index 28 and must be 512. FreeImage stores the bottom row first; without the
    // flip, row 0 would stand here and give 0.
    EXPECT_EQ(picture[(2 * 4 + 1) * 3 + 1], 2 << 8);  // pixel (1, 2): green = y
    FreeImage_Unload(bitmap);

    FIBITMAP* complex = FreeImage_AllocateT(FIT_COMPLEX, 2, 2);
    std::vector<uint16_t> untouched(12, 77);
    ConvertFiBitmapToRGB48(complex, untouched.data(), true);
    EXPECT_EQ(untouched, std::vector<uint16_t>(12, 77));
    FreeImage_Unload(complex);
}

// ---- Rescale size rule and pictures

TEST(RescaleSize, SizeRule)
{
    struct {
        int w, h;
        double percent;
        int width, height;
        float ew, eh;
    } cases[] = {
        {400, 300, 100.0, -1, -1, 667.0f, 500.25f},
        {1000, 800, 50.0, -1, -1, 700.0f, 560.0f},
        {6000, 4000, 100.0, -1, -1, 6000.0f, 4000.0f},
        {6000, 4000, 100.0, 300, 200, 300.0f, 200.0f},
    };
    // 50 percent does not halve the sides: 1000 x 800 becomes 700 x 560. The small 400 x 300
    // picture even grows, by 1.6675, while an explicit 300 x 200 replaces the computed size.
    for (const auto& c : cases) {
        const SRescaleSize s = CalcRescaleSize(c.w, c.h, c.percent, -1.0f, c.width, c.height);
        EXPECT_NEAR(s.width, c.ew, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.height, c.eh, 0.5f) << c.w << "x" << c.h;
    }
    // 40000 x 20000 is 800 megapixels. Eleven steps of 0.995 on each side leave about 716.5, still
    // above the limit, and the twelfth about 709.3.
    const SRescaleSize giant = CalcRescaleSize(40000, 20000, 100.0, -1.0f, -1, -1);
    EXPECT_LE(giant.width * giant.height / 1e6f, 715.827881f);
    EXPECT_GT(giant.width * giant.height / 1e6f / 0.995f / 0.995f, 715.827881f);  // one step fewer is too big
    EXPECT_NEAR(giant.width / giant.height, 2.0f, 1e-3f);
}

TEST(RescaleLoadedBitmap, FilterPluginModeKeepsTheFullScale)
{
    struct Host : ISeriesHost {
        bool IsFilterPluginMode() const override { return true; }
    } host;
    SetSeriesHost(&host);
    SRawDevelopmentSettings s;
    s.scalePercent = 25.0;
    FIBITMAP* bitmap = MakeBitmap24(2400, 1800);
    FIBITMAP* result = RescaleLoadedBitmap(bitmap, -1.0f, -1, -1, s);
    // The host lives on this test's stack, so it is unregistered before the test can end.
    SetSeriesHost(nullptr);
    EXPECT_EQ(result, bitmap);
    // With no host the 25 percent applies to the area: each side is halved, and 2400 becomes 1200.
    FIBITMAP* reduced = RescaleLoadedBitmap(result, -1.0f, -1, -1, s);  // a quarter of the pixels
    EXPECT_EQ(FreeImage_GetWidth(reduced), 1200u);
    FreeImage_Unload(reduced);
}

TEST(ExposurePictures, FitSizeKeepAspect)
{
    struct {
        int w, h, ew, eh;
        bool requested;
    } cases[] = {{200, 200, 200, 150, true}, {0, 0, 4000, 3000, false}, {5000, 100, 4000, 3000, true}};
    for (const auto& c : cases) {
        // Width and height are both input and result, so the call works on copies. A 200 x 200 box
        // gives 200 x 150; 0 x 0 means no request and gives the full size; 5000 x 100 is wider
        // than the picture and gives the full size too, yet counts as requested.
        int w = c.w, h = c.h;
        EXPECT_EQ(FitSizeKeepAspect(w, h, 4000, 3000), c.requested);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
}

TEST(ExposurePictures, HistogramSetsTheNeutralBorderAndFullPictureTakesTheBorderColour)
{
    RecordingRunner runner;
    auto e = Developed(600, 500);
    const bool preview = PreviewMode();
    SetPreviewMode(false);
    // The border colour is shared by all exposures. A known start value makes the change by the
    // full picture visible, and the histogram comes second because it overwrites the same colour.
    IExposure::s_BorderColor[0] = 1;
    const QPixmap full = e->CreatePixmap(-1, -1);
    EXPECT_EQ(full.size(), QSize(600, 500));
    EXPECT_NE(IExposure::s_BorderColor[0], 1);
    const QPixmap histogram = e->CreateHistogramPixmap(300, 200, 1, 1, 1, 1, 0);
    EXPECT_EQ(histogram.size(), QSize(300, 200));
    EXPECT_EQ(IExposure::s_BorderColor[1], 46);
    SetPreviewMode(preview);
}
