// The RAW adjust window's information area: capture values as the user reads them, and "---" for all
// that is missing, a missing series included.
#include <gtest/gtest.h>

#include <QLabel>

#include "ui/tools/rawadjust/rawareas.h"

namespace {

// Checks the text functions for megapixels, exposure time and focal length directly, then the area
// that shows such texts. The area is filled, refilled with gaps and finally given null, so each
// step also proves that older text is replaced.
TEST(RawInformationArea, CaptureValuesReadAsShown)
{
    const struct {
        int width, height;
        const char* megapixels;
    } sizes[] = {{6000, 4000, "24"}, {1000, 1, "0.001"}, {4000, 3001, "12"}, {100, 1, "0.0001"}, {5472, 3648, "19.96"}};
    // Rounding drops small remainders but keeps small totals: 4000 * 3001 is 12.004 and reads 12,
    // while 100 pixels still read 0.0001.
    for (const auto& s : sizes) EXPECT_EQ(RawMegapixelText(s.width, s.height), QLatin1String(s.megapixels)) << s.width;

    const struct {
        float seconds;
        const char* text;
    } times[] = {{1.0f / 3.0f, "1/3 sec"}, {1.0f / 8000.0f, "1/8000 sec"}, {1.0f / 12345.0f, "1/12000 sec"},
                 {2.5f, "2.5 sec"},      {1.0f, "1 sec"},               {1.0f / 125.0f, "1/120 sec"},
                 {0.0f, "---"}};
    // Long denominators keep two significant digits, so 1/12345 reads 1/12000 and 1/125 reads
    // 1/120. Zero counts as missing.
    for (const auto& t : times) EXPECT_EQ(RawExposureTimeText(t.seconds), QLatin1String(t.text)) << t.text;
    EXPECT_EQ(RawFocalLengthText(QStringLiteral("50.0 mm")), QStringLiteral("50 mm"));
}

TEST(RawInformationArea, MissingValuesAndMissingSeriesRead3Dashes)
{
    CRawModuleInformationAera area;
    SRawCaptureInfo info;
    info.iWidth = 6000;
    info.iHeight = 4000;
    info.strFNumber = QStringLiteral("F8.0");
    info.fExposureTime = 1.0f / 8000.0f;
    info.strFocalLength = QStringLiteral("50.0 mm");
    info.iIso = 64;
    area.UpdateInfoField(&info);
    EXPECT_EQ(area.ResolutionLabel()->text(), QStringLiteral("Resolution: 6000x4000 Pixel (24 MP)"));
    const char* const shown[4] = {"F8.0", "1/8000 sec", "50 mm", "ISO 64"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(area.ValueLabel(i)->text(), QLatin1String(shown[i])) << i;

    // An empty string and an ISO of 0 mean "not known"; the other fields stay filled.
    info.strFNumber.clear();
    info.iIso = 0;
    area.UpdateInfoField(&info);
    EXPECT_EQ(area.ValueLabel(0)->text(), QStringLiteral("---"));
    EXPECT_EQ(area.ValueLabel(3)->text(), QStringLiteral("---"));
    // Null stands for no series and must clear the resolution too.
    area.UpdateInfoField(nullptr);
    EXPECT_EQ(area.ResolutionLabel()->text(), QStringLiteral("---"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(area.ValueLabel(i)->text(), QStringLiteral("---")) << i;
}

}  // namespace
