// The main window as the painter model's host: whole-mask operations reach its gradient pictures and its
// grey loader, and without a picture it offers no image.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "model/painter/mask_container.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/painters/sepa_host.h"
#include "ui/progress/progress.h"

namespace {

// Registers a host over the shared main window, creates 64 x 48 masks and checks that gradient and
// picture samples arrive in the selected mask. The host must be registered before the masks use it
// and withdrawn before it is destroyed.
class SePaMainWindowHost : public test_support::SharedWindowTest {
protected:
    void SetUp() override
    {
        // The progress setting is static, so the old value is kept and put back in TearDown().
        m_iDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        SetPainterHost(&host);
        masks.tCreateMasks(QSize(64, 48));
        masks.InitImages();
        masks.OnSelectMask(CSePa_MaskDescription(1, 100));
    }
    void TearDown() override
    {
        SetPainterHost(nullptr);
        HDRProgressThread::setDisplaySetting(m_iDisplay);
    }
    CSePa_MainWindowHost host{window};
    decltype(HDRProgressThread::displaySetting()) m_iDisplay{};
    CSePa_MaskContainer masks;
};

}  // namespace

TEST_F(SePaMainWindowHost, MaskOperationsReachTheWindow)
{
    int w = -1, h = -1;
    // Starting from -1 shows that the call itself writes 0 to both sizes.
    EXPECT_EQ(host.currentImageBuffer(&w, &h), nullptr);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);

    CSePa_MaskBuffer& mask = *masks.GetMaskBuffer(masks.Selected());
    ASSERT_TRUE(masks.AddGradientToSelectedMask(88));
    EXPECT_GT(*std::max_element(mask.GetData(), mask.GetData() + mask.SampleCount()), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("white.png"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(path));
    ASSERT_EQ(host.loadImageToGreyBuffer(path, 64, 48, mask.GetData()), 0);
    // White is 255 x 256 = 65280. The last sample shows that the 20 x 10 picture fills the whole
    // mask.
    EXPECT_EQ(mask.GetData()[64 * 48 - 1], 65280);
}
