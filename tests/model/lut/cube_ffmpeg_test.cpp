// Another program reads our ".cube" files: ffmpeg's lut3d filter (trilinear) applies a 33-point LUT that
// we wrote to a 16-bit PNG, and its result matches our LUT stage on the same image. ffmpeg runs as a child
// process in a temporary folder; a missing ffmpeg fails the test.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/tables.h"
#include "model/lut/cube_file.h"
#include "model/lut/lut_stage.h"

namespace {

// Largest difference in 16-bit codes allowed between ffmpeg and our stage. Both interpolate the same
// six-decimal lattice trilinearly in floating point; ffmpeg rounds the result, the engine truncates it,
// so the two differ by at most one code plus float rounding.
constexpr int kTolerance = 2;

TEST(CubeFileFfmpeg, Lut3dFilterReadsOurFileAsOurStageApplies)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(ffmpeg.isEmpty()) << "ffmpeg is needed to check our .cube files (scripts/test installs it)";
    MP_InitLookupTables();

    const int n = 33;
    std::vector<float> lattice(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const float o[3] = {float(r) / float(n - 1), float(g) / float(n - 1), float(b) / float(n - 1)};
                float* e = &lattice[3 * (size_t(b) * n * n + size_t(g) * n + r)];
                e[0] = std::sqrt(o[0]) * 0.85f + 0.15f * o[2];
                e[1] = o[1] * o[1] * 0.7f + 0.3f * o[0];
                e[2] = 0.6f * o[2] + 0.2f * (o[0] + o[1]);
            }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cubePath = dir.filePath(QStringLiteral("grade.cube"));
    ASSERT_TRUE(cube::WriteFile(cubePath, n, QStringLiteral("Grade"), lattice.data()));

    const int W = 61, H = 37;
    std::mt19937 random(7);
    std::vector<uint16_t> image(size_t(W) * H * 3);
    for (uint16_t& v : image) v = uint16_t(random() & 0xFFFF);
    QImage png(W, H, QImage::Format_RGBX64);
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgba64*>(png.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const uint16_t* p = &image[3 * (size_t(y) * W + x)];
            line[x] = QRgba64::fromRgba64(p[0], p[1], p[2], 0xFFFF);
        }
    }
    const QString pngPath = dir.filePath(QStringLiteral("in.png"));
    ASSERT_TRUE(png.save(pngPath, "PNG"));

    const QString rawPath = dir.filePath(QStringLiteral("out.raw"));
    QProcess process;
    process.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                           QStringLiteral("-y"), QStringLiteral("-i"), pngPath, QStringLiteral("-vf"),
                           QStringLiteral("lut3d=file=%1:interp=trilinear").arg(cubePath), QStringLiteral("-f"),
                           QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("rgb48le"),
                           rawPath});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile raw(rawPath);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    ASSERT_EQ(bytes.size(), qsizetype(image.size() * 2));
    std::vector<uint16_t> theirs(image.size());
    for (size_t i = 0; i < theirs.size(); ++i)
        theirs[i] = uint16_t(uint8_t(bytes[qsizetype(2 * i)]) | (uint8_t(bytes[qsizetype(2 * i + 1)]) << 8));

    const cube::SReadResult read = cube::ReadFile(cubePath);
    ASSERT_TRUE(read.ok());
    auto snapshot = std::make_shared<lut::SLUTSnapshot>();
    snapshot->size = read.sizeFound;
    snapshot->lattice = read.lattice;
    snapshot->settings = lut::SLUTSettings::Defaults();
    std::vector<uint16_t> ours = image;
    CLUTStage stage;
    ASSERT_TRUE(stage.Apply(snapshot, true, W, H, ours.data()));

    int largest = 0;
    for (size_t i = 0; i < ours.size(); ++i) largest = std::max(largest, std::abs(int(ours[i]) - int(theirs[i])));
    EXPECT_LE(largest, kTolerance);
    EXPECT_NE(ours, image);  // the LUT did change the picture
}

}  // namespace
