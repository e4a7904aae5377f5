// The sequence player on synthetic series: speeds per series size, the frame pair of a position, the
// play modes at the ends, blending, the Defaults button and a series too short to play.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <vector>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/sliders.h"
#include "tests/fake_clock.h"
#include "ui/video/sequenceplayer/sequenceplayer.h"

namespace {

// n flat images of 16 x 12: image i has grey level i / (n - 1), planes at zero.
class SyntheticSeries {
public:
    // All vectors get their final length here, since Source() hands out raw pointers into them.
    // With n = 3 the levels are 0, 32767 and 65535; a single image gets 32768, which avoids
    // dividing by n - 1 = 0.
    explicit SyntheticSeries(int n) : m_Images(size_t(n)), m_Weights(size_t(n)), m_Corrections(size_t(n))
    {
        for (int i = 0; i < n; ++i) {
            const uint16_t level = n > 1 ? uint16_t(65535 * i / (n - 1)) : 32768;
            // The ramp written below replaces the first sample of each pixel, so this level
            // survives in the second and third. Those two samples are what tells one image from
            // the next. The ramp ends at 15 * 4000 = 60000 and fits 16 bits.
            m_Images[size_t(i)].assign(size_t(kW * kH * 3), level);
            // A horizontal ramp in every channel makes a real picture, neither uniform nor flat.
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) m_Images[size_t(i)][size_t((y * kW + x) * 3)] = uint16_t(x * 4000);
            m_Weights[size_t(i)].assign(size_t(kW * kH), 0);
            m_Corrections[size_t(i)].assign(size_t(kW * kH), 0);
        }
    }
    // The result points into this object and owns no pixels, so the series must outlive each use
    // of the source. The fixture keeps it in m_pSeries for that reason.
    SSequenceSource Source()
    {
        SSequenceSource source;
        source.size = QSize(kW, kH);
        for (size_t i = 0; i < m_Images.size(); ++i) {
            source.images.push_back(m_Images[i].data());
            source.weights.push_back(m_Weights[i].data());
            source.corrections.push_back(m_Corrections[i].data());
            source.names << QStringLiteral("image %1.tif").arg(i);
        }
        return source;
    }
    static constexpr int kW = 16;
    static constexpr int kH = 12;

private:
    std::vector<std::vector<uint16_t>> m_Images;
    std::vector<std::vector<uint16_t>> m_Weights;
    std::vector<std::vector<int16_t>> m_Corrections;
};

class PlayerFixture : public ::testing::Test {
protected:
    // The series is created before the provider is set, because the provider reads m_pSeries when
    // it is called, not when it is installed. The events are processed so that the show has been
    // handled before a test acts on the player.
    void Open(int n)
    {
        m_pSeries = std::make_unique<SyntheticSeries>(n);
        m_Player.SetSourceProvider([this] { return m_pSeries->Source(); });
        m_Player.show();
        QApplication::processEvents();
    }
    // One tick after dt milliseconds.
    void Tick(double ms)
    {
        // The clock moves first, so the tick that follows sees the elapsed time. Calling OnTimer
        // directly keeps the tests independent of real time.
        m_Clock.Advance(ms);
        m_Player.OnTimer();
    }
    QRgb CentrePixel() const
    {
        // The label must already hold a rendered picture; a test calls OnUpdate before it reads
        // the pixel.
        const QImage image = m_Player.m_pImageLabel->pixmap().toImage();
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    // Declared before the player, so the clock exists when the player is constructed and is still
    // there when it is destroyed.
    test_clock::FakeClock m_Clock;
    CSequencePlayer m_Player{nullptr};
    std::unique_ptr<SyntheticSeries> m_pSeries;
};

}  // namespace

TEST(SequencePlayerSpeeds, RangeAndDefaultFollowTheSeriesSize)
{
    // The default is 0.4 * n in each row, which makes one pass last 2.5 seconds. The ends follow
    // 0.08 * n and 2 * n only in the middle: two images give 0.2 and 5 instead of 0.16 and 4, and
    // a thousand give 1 and 500 instead of 80 and 2000.
    const struct {
        int n;
        float min, max, def;
    } cases[] = {{10, 0.8f, 20.0f, 4.0f}, {2, 0.2f, 5.0f, 0.8f}, {3, 0.24f, 6.0f, 1.2f}, {1000, 1.0f, 500.0f, 400.0f}};
    for (const auto& c : cases) {
        SSePlParam param;
        param.InitForCount(c.n);
        EXPECT_FLOAT_EQ(param.m_fSpeedMin, c.min) << c.n;
        EXPECT_FLOAT_EQ(param.m_fSpeedMax, c.max) << c.n;
        EXPECT_FLOAT_EQ(param.m_fSpeedDefault, c.def) << c.n;
        EXPECT_FLOAT_EQ(param.m_fSpeed, c.def) << c.n;
    }
}

TEST(SequencePlayerFrames, PairOfAPosition)
{
    const int n = 4;
    SSePlFramePair pair;
    // Each of the n - 1 transitions has 255 steps, plus one for the last position: 255 * 3 + 1 =
    // 766 for four images.
    pair.m_uSteps = 255u * n - 254u;
    // Position 0.4 falls on step 306 = 255 + 51, hence pair 1 and 2 with 51/256. Position 1 stays
    // on the last pair with a full transition, so no index runs past the last image.
    const struct {
        float position;
        int first, second;
        float transition;
    } cases[] = {{0.0f, 0, 1, 0.0f}, {1.0f, 2, 3, 1.0f}, {0.5f, 1, 2, 0.5f}, {0.4f, 1, 2, 51.0f / 256.0f}};
    for (const auto& c : cases) {
        pair.SetPosRel(c.position, n);
        EXPECT_EQ(pair.m_iFirst, c.first) << c.position;
        EXPECT_EQ(pair.m_iSecond, c.second) << c.position;
        EXPECT_FLOAT_EQ(pair.m_fTransition, c.transition) << c.position;
    }
}

TEST_F(PlayerFixture, PingPongReversesAtEachEndForwardWraps)
{
    Open(3);
    m_Player.OnPlay();
    ASSERT_TRUE(m_Player.m_bPlaying);
    // Three images play at 1.2 by default, so a pass lasts 2500 ms and the first tick below is
    // 1500 ms.
    const float speed = m_Player.m_Param.m_fSpeed;
    // One pass takes n / speed seconds.
    const double pass = 3.0 / speed * 1000.0;
    Tick(pass * 0.6);
    EXPECT_NEAR(m_Player.m_Param.m_fPosRel, 0.6f, 1e-3);
    // This would reach 1.2. The position stops at exactly 1 and the direction flips; the overshoot
    // is dropped and not reflected to 0.8, which is why the next tick of 0.3 ends at 0.7.
    Tick(pass * 0.6);
    EXPECT_EQ(m_Player.m_Param.m_fPosRel, 1.0f);
    EXPECT_EQ(m_Player.m_Param.m_fDirection, -1.0f);
    EXPECT_EQ(m_Player.m_FramePair.m_iSecond, 2);
    EXPECT_EQ(m_Player.m_FramePair.m_fTransition, 1.0f);
    Tick(pass * 0.3);
    EXPECT_NEAR(m_Player.m_Param.m_fPosRel, 0.7f, 1e-3);
    Tick(pass);
    EXPECT_EQ(m_Player.m_Param.m_fPosRel, 0.0f);
    EXPECT_EQ(m_Player.m_Param.m_fDirection, 1.0f);

    // Forward play restarts at exactly 0 when 0.9 + 0.2 passes the end, without carrying the 0.1
    // over. Backward play mirrors this: from 0 a tick of 0.1 jumps to 1.
    m_Player.OnModeChanged(SSePlParam::eFORWARD);
    Tick(pass * 0.9);
    Tick(pass * 0.2);
    EXPECT_EQ(m_Player.m_Param.m_fPosRel, 0.0f);
    EXPECT_EQ(m_Player.m_Param.m_fDirection, 1.0f);
    m_Player.OnModeChanged(SSePlParam::eBACKWARD);
    Tick(pass * 0.1);
    EXPECT_EQ(m_Player.m_Param.m_fPosRel, 1.0f);
}

TEST_F(PlayerFixture, BlendOffCutsWithoutCrossFade)
{
    Open(2);
    m_Player.m_Param.m_fWeight = 0.0f;  // the plain images
    const struct {
        bool blend;
        float position;
    } cases[] = {{false, 0.3f}, {false, 0.0f}, {true, 0.3f}};
    QRgb seen[3] = {};
    for (int i = 0; i < 3; ++i) {
        m_Player.m_Param.m_bBlend = cases[i].blend;
        m_Player.m_Param.m_fPosRel = cases[i].position;
        // The parameters were written directly, past the controls, so the picture has to be
        // redrawn by hand before the pixel is read.
        m_Player.OnUpdate(true);
        seen[i] = CentrePixel();
    }
    // Without blending, position 0.3 still shows the first image unmixed, the same as position 0.
    // With blending the second image must already be visible in the pixel.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_NE(seen[2], seen[1]);
}

TEST_F(PlayerFixture, ImageLabelShowsAPicture)
{
    Open(3);
    m_Player.m_Param.m_fPosRel = 0.5f;
    m_Player.OnUpdate(true);
    const QImage image = m_Player.m_pImageLabel->grab().toImage();
    // The screenshot is written only on request through the environment and has no influence on
    // the checks.
    if (qEnvironmentVariableIsSet("QUORREL_VIDEO_SCREENSHOT_DIR")) {
        const QString dir = qEnvironmentVariable("QUORREL_VIDEO_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        m_Player.grab().save(dir + "/sequence_player.png");
    }
    const QImage picture = m_Player.m_pImageLabel->pixmap().toImage();
    ASSERT_FALSE(picture.isNull());
    QRgb first = picture.pixel(0, 0);
    bool uniform = true;
    // Every third pixel in both directions is compared with the corner; one different pixel is
    // enough to clear the flag.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) uniform &= picture.pixel(x, y) == first;
    EXPECT_FALSE(uniform);
    EXPECT_FALSE(m_Player.m_pTimelineLabel->pixmap().isNull());
    EXPECT_FALSE(image.isNull());
}

TEST_F(PlayerFixture, DefaultsButtonFollowsTheParameters)
{
    Open(10);
    EXPECT_FALSE(m_Player.m_pBottomControls->m_pDefaultButton->isEnabled());
    // Each change moves one parameter away from its default. OnDefault at the end of a round
    // restores the start state, so every round tests its own change alone.
    const std::function<void()> changes[] = {
        [this] { m_Player.OnModeChanged(SSePlParam::eFORWARD); },
        [this] { m_Player.m_pTopControls->m_pWeightSlider->SetValueRelSilent(0.2f, false); },
        [this] { m_Player.m_pTopControls->m_pBlendButton->toggle(); },
        [this] {
            // A speed written straight into the parameters reaches no slider, so the controls have
            // to be told to look again.
            m_Player.m_Param.m_fSpeed = m_Player.m_Param.m_fSpeedMax;
            m_Player.UpdateControls();
        },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_TRUE(m_Player.m_pBottomControls->m_pDefaultButton->isEnabled()) << i;
        m_Player.OnDefault();
        EXPECT_FALSE(m_Player.m_pBottomControls->m_pDefaultButton->isEnabled()) << i;
        EXPECT_EQ(m_Player.m_Param.m_eMode, SSePlParam::ePINGPONG);
    }
}

TEST_F(PlayerFixture, OneImageRendersNothingAndIgnoresTheStrip)
{
    // One image forms no pair. Even after a tick both labels stay without a pixmap, and a position
    // asked for through the strip is refused and stays at 0.
    Open(1);
    Tick(100);
    EXPECT_TRUE(m_Player.m_pImageLabel->pixmap().isNull());
    EXPECT_TRUE(m_Player.m_pTimelineLabel->pixmap().isNull());
    m_Player.OnSequencePosRel(0.5f);
    EXPECT_EQ(m_Player.m_Param.m_fPosRel, 0.0f);
}
