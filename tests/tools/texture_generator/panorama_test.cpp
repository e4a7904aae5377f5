// The benchmark window's panorama: the drawing matches its recorded fingerprint, the generator writes it
// as a PNG of the right size with exactly those pixels, and the picture the program embeds is that output.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdint>
#include <vector>

#include "tools/texture_generator/panorama.h"

namespace {

// The fingerprint recorded for a picture in the generator's list; empty when it has none.
QString RecordedFingerprint(const QString& name)
{
    QFile list(QStringLiteral(QUORREL_PICTURE_HASHES));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.startsWith(QLatin1Char('#')) && line.section(QLatin1Char(' '), 1) == name)
            return line.section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

QString Hex(uint64_t fingerprint) { return QStringLiteral("%1").arg(fingerprint, 16, 16, QLatin1Char('0')); }

// An image's pixels as 8-bit RGB samples, rows top to bottom: the drawing's layout.
std::vector<uint8_t> Samples(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<uint8_t> samples;
    samples.reserve(size_t(rgb.width()) * size_t(rgb.height()) * 3);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        samples.insert(samples.end(), line, line + size_t(rgb.width()) * 3);
    }
    return samples;
}

TEST(TextureGeneratorPanorama, GeneratorAndEmbeddedPictureHoldTheRecordedDrawing)
{
    const QString recorded = RecordedFingerprint(QStringLiteral("Benchmark1.png"));
    ASSERT_FALSE(recorded.isEmpty());
    const std::vector<uint8_t> drawing = texgen::DrawPanorama();
    ASSERT_EQ(drawing.size(), size_t(texgen::kPanoramaWidth) * texgen::kPanoramaHeight * 3);
    EXPECT_EQ(Hex(texgen::Fingerprint(drawing)), recorded);

    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("panorama.png"));
    QProcess run;
    run.start(QStringLiteral(QUORREL_TEXTURE_GENERATOR), {QStringLiteral("--panorama"), written, QStringLiteral("--hashes")});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLatin1(run.readAllStandardOutput()).trimmed(), recorded + QStringLiteral(" Benchmark1.png"));

    const struct {
        const char* what;
        QString path;
    } kPictures[] = {{"generator output", written}, {"embedded picture", QStringLiteral(":/images/Benchmark1.png")}};
    for (const auto& picture : kPictures) {
        SCOPED_TRACE(picture.what);
        const QImage image(picture.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(texgen::kPanoramaWidth, texgen::kPanoramaHeight));
        EXPECT_FALSE(image.hasAlphaChannel());
        EXPECT_TRUE(Samples(image) == drawing);
    }
}

}  // namespace
