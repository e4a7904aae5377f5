// Whole-mask operations on the selected mask: exact values of invert, paste and gamma, the refusals, the
// host's gradient and file services, and image files that must not reach a mask.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <random>
#include <vector>

#include "model/painter/mask_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// Applies whole-mask operations to a small selected mask and compares its samples with a copy
// taken beforehand. The selected mask kA and the second mask kB start with different known
// patterns and no flags set, so a flag found later was set by the operation. Files and gradients
// go through the fake host, whose openName stands for the user's choice of file. Refused
// operations return false, and failed loads must leave samples, flags and history unchanged.
const CSePa_MaskDescription kA(1, 100), kB(1, 101);

// Members are built in the order they are declared and destroyed in reverse, so the host is there
// before the masks and outlives them.
struct SFixture {
    FakeHost host;
    CSePa_MaskContainer masks;
    SFixture()
    {
        masks.tCreateMasks(QSize(16, 8));
        masks.InitImages();
        masks.OnSelectMask(kA);
        // Sample n is (4099 * n + 7) mod 65536 in kA and 257 * n + 3 in kB. Because kA wraps,
        // neither mask is the larger one throughout.
        FillDistinct(*masks.GetMaskBuffer(kA), 4099, 7);
        FillDistinct(*masks.GetMaskBuffer(kB), 257, 3);
    }
    CSePa_MaskBuffer& Mask(const CSePa_MaskDescription& d) { return *masks.GetMaskBuffer(d); }
    std::vector<unsigned short> Values(const CSePa_MaskDescription& d)
    {
        CSePa_MaskBuffer& m = Mask(d);
        // Returns a copy, so values taken before an operation are not changed by it.
        return std::vector<unsigned short>(m.GetData(), m.GetData() + m.SampleCount());
    }
};

}  // namespace

TEST(SePaMaskOperations, InvertTwiceRestoresEveryValue)
{
    SFixture f;
    const std::vector<unsigned short> before = f.Values(kA);
    ASSERT_TRUE(f.masks.InvertSelectedMask());
    // Sample 5 starts as 4099 * 5 + 7 = 20502 and becomes 45033.
    EXPECT_EQ(f.Values(kA)[5], 65535 - before[5]);
    // The fixture left the flag off; inverting sets it, and clearing below takes it away again.
    EXPECT_TRUE(f.Mask(kA).GetParam()->bOccupied);
    ASSERT_TRUE(f.masks.InvertSelectedMask());
    EXPECT_EQ(f.Values(kA), before);

    ASSERT_TRUE(f.masks.ClearSelectedMask());
    EXPECT_FALSE(f.Mask(kA).GetParam()->bOccupied);
    EXPECT_EQ(f.Values(kA), std::vector<unsigned short>(before.size(), 0));
}

TEST(SePaMaskOperations, CopyAndPaste)
{
    SFixture f;
    EXPECT_FALSE(f.masks.PasteToSelectedMask(0));  // nothing copied yet
    const std::vector<unsigned short> a = f.Values(kA), b = f.Values(kB);
    f.masks.CopySelectedMask();
    EXPECT_EQ(f.masks.Copied(), kA);
    f.masks.OnSelectMask(kB);
    ASSERT_TRUE(f.masks.PasteToSelectedMask(1));
    // Mode 1 keeps the larger value of each pair. Sample 0 has 7 against 3 and takes the
    // clipboard's; sample 16 has 55 against 4115 and keeps its own.
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(f.Values(kB)[i], std::max(a[i], b[i])) << i;
    EXPECT_EQ(f.Values(kA), a);
    EXPECT_TRUE(f.Mask(kB).GetParam()->bOccupied && f.Mask(kB).GetParam()->bActive);

    // A clipboard of another size does not fit.
    f.masks.ClipboardBuffer()->Create(QSize(8, 16));
    // 8 x 16 has the same 128 samples as 16 x 8, so comparing the sample count would not be enough
    // to refuse it.
    const std::vector<unsigned short> kept = f.Values(kB);
    EXPECT_FALSE(f.masks.PasteToSelectedMask(0));
    EXPECT_EQ(f.Values(kB), kept);

    StdoutCapture log;
    // An unknown mode becomes 0 and the translation is logged; a known one such as 3 passes
    // unchanged.
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(7), 0);
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(3), 3);
    EXPECT_NE(log.Text().find("TranslateCopyMode() -> Enum: 7   Int: 0"), std::string::npos);
}

TEST(SePaMaskOperations, GammaKeepsTheEnds)
{
    struct {
        int strength;
        unsigned short full;
    } cases[] = {{840, 65535}, {1160, 65460}};
    for (const auto& c : cases) {
        SFixture f;
        CSePa_MaskBuffer& m = f.Mask(kA);
        m.GetData()[0] = 0;
        m.GetData()[1] = 65535;
        ASSERT_TRUE(f.masks.PerformOnSelectedMask(2, c.strength));
        // Zero stays zero at both strengths, while full scale is kept at 840 and drops by 75 at
        // 1160.
        EXPECT_EQ(m.GetData()[0], 0) << c.strength;
        EXPECT_EQ(m.GetData()[1], c.full) << c.strength;
    }
    SFixture f;
    // Operation 3 is refused, whereas 0 and 2 are carried out.
    EXPECT_FALSE(f.masks.PerformOnSelectedMask(3, 1));
    EXPECT_TRUE(f.masks.PerformOnSelectedMask(0, 5));
    EXPECT_TRUE(f.masks.SmoothSelectedMask(1));
}

TEST(SePaMaskOperations, GradientsReachTheHostInRange)
{
    SFixture f;
    StdoutCapture log;
    EXPECT_FALSE(f.masks.AddGradientToSelectedMask(0));
    EXPECT_FALSE(f.masks.AddGradientToSelectedMask(89));
    EXPECT_TRUE(f.masks.AddGradientToSelectedMask(88));
    const std::string text = log.Text();
    // The number is logged even when the gradient is refused, so the log shows requests and the
    // host's list shows what was passed on.
    EXPECT_NE(text.find("AddGradientToSelectedMask() -> Gradient: 0"), std::string::npos);
    EXPECT_NE(text.find("AddGradientToSelectedMask() -> Gradient: 89"), std::string::npos);
    ASSERT_EQ(f.host.gradients.size(), 1u);
    EXPECT_EQ(f.host.gradients[0], std::make_pair(88, 1));
    EXPECT_TRUE(f.Mask(kA).GetParam()->bOccupied && f.Mask(kA).GetParam()->bActive);
}

TEST(SePaMaskOperations, LoadingAnImageFile)
{
    SFixture f;
    {
        StdoutCapture log;
        EXPECT_FALSE(f.masks.LoadToSelectedMask());  // dialog cancelled
        // Cancelling prints nothing, unlike a load that fails on the file.
        EXPECT_EQ(log.Text().find("LoadToSelectedMask"), std::string::npos);
    }
    QTemporaryDir dir;
    // Twice the mask's size in both directions, so loading has to scale. A single colour keeps the
    // result exact: (30 + 60 + 90) / 3 = 60, stored as 15360.
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(QColor(30, 60, 90));  // grey mean 60, widened to 16 bits as 60 x 256
    f.host.openName = dir.filePath(QStringLiteral("grey.png"));
    ASSERT_TRUE(picture.save(f.host.openName));
    StdoutCapture log;
    const bool loaded = f.masks.LoadToSelectedMask();
    const std::string text = log.Text();
    ASSERT_TRUE(loaded) << text;
    // The logged resolution is the mask's, not the 32 x 16 of the file.
    EXPECT_NE(text.find("Resolution: 16/8    Result: MP_SUCCESS"), std::string::npos);
    EXPECT_EQ(f.Values(kA), std::vector<unsigned short>(16 * 8, 60 * 256));
    EXPECT_TRUE(f.Mask(kA).GetParam()->bOccupied && f.Mask(kA).GetParam()->bActive);
}

TEST(SePaMaskOperations, HostileImageFilesLeaveTheMaskAsItWas)
{
    QTemporaryDir dir;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(64, 64, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImage(4, 4, QImage::Format_RGB32).save(&buffer, "BMP");
    }
    const qint32 side = 60000;  // 3.6 gigapixels claimed by the header
    // In a BMP file the width is at byte 18 and the height at byte 22, four bytes each. Only these
    // change, so the file still carries data for just 16 pixels.
    std::memcpy(bmp.data() + 18, &side, 4);
    std::memcpy(bmp.data() + 22, &side, 4);
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(97);
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = char(random() & 0xFF);
    struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"empty.png", {}}, {"truncated.png", png.left(png.size() / 2)}, {"noise.jpg", noise}, {"huge.bmp", bmp}};
    for (const auto& c : cases) {
        SFixture f;
        // One saved state makes the history checkable: a failed load may neither add an entry nor
        // use this one up.
        f.masks.SaveUndoState(true);
        const std::vector<unsigned short> before = f.Values(kA);
        f.host.openName = dir.filePath(QLatin1String(c.name));
        QFile file(f.host.openName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes out buffered bytes before the load opens the same path.
        file.close();
        StdoutCapture log;
        const bool loaded = f.masks.LoadToSelectedMask();
        const std::string text = log.Text();
        EXPECT_FALSE(loaded) << c.name;
        // Only the prefix of the result is compared, so the cases may fail with different codes.
        EXPECT_NE(text.find("LoadToSelectedMask() -> Resolution: 16/8    Result: MP_"), std::string::npos) << c.name;
        EXPECT_EQ(f.Values(kA), before) << c.name;
        EXPECT_FALSE(f.Mask(kA).GetParam()->bOccupied) << c.name;
        EXPECT_FALSE(f.Mask(kA).GetParam()->bActive) << c.name;
        EXPECT_EQ(f.masks.UndoList().size(), 1u) << c.name;
        EXPECT_TRUE(f.masks.RedoList().empty()) << c.name;
    }
}
