// A load request that brings its own bitmap: the series takes the bitmap and never reads the file.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QTemporaryDir>

#include "model/series.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

TEST(SeriesLoad, ARequestWithItsBitmapIsNotReadFromItsFile)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    // The path names no file: only the bitmap can make the exposure.
    FIBITMAP* bitmap = FreeImage_Allocate(640, 480, 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    ASSERT_NE(bitmap, nullptr);
    for (unsigned y = 0; y < 480; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, int(y));
        for (unsigned x = 0; x < 640 * 3; ++x) line[x] = BYTE((x + y) & 0xff);
    }
    MessageRecorder messages;
    CExposureSeries series;
    VecSExp requests{{dir.filePath("frame.bmp"), bitmap, -1.0f}};
    series.Load(requests);
    EXPECT_EQ(requests[0].bitmap, nullptr) << "the series took it over";
    ASSERT_EQ(series.Count(), 1);
    EXPECT_EQ(series.Exposure(0)->GetFileName(), "frame.bmp");
    EXPECT_GT(series.m_iWidth, series.m_iHeight);  // the landscape bitmap, in the series' working size
    EXPECT_NE(series.m_pPreview, nullptr);  // merged
    EXPECT_EQ(messages.CountContaining("Datei konnte nicht geladen werden"), 0);
}

TEST(SeriesLoad, GivenBitmapsAreTakenOrReleased)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    QTemporaryDir dir;
    VecSExp requests;
    for (int i = 0; i < 3; ++i) {
        FIBITMAP* bitmap = FreeImage_Allocate(600, 500, 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
        ASSERT_NE(bitmap, nullptr);
        requests.push_back({dir.filePath(QString("frame%1.bmp").arg(i)), bitmap, -1.0f});
    }
    MessageRecorder messages;
    CExposureSeries series;
    series.Load(requests);
    EXPECT_EQ(series.Count(), 3);
    for (const SExp& request : requests) EXPECT_EQ(request.bitmap, nullptr);  // taken or released, none left over
    EXPECT_EQ(messages.CountContaining("Es konnten nicht alle Bilder geladen werden."), 0);
}
