#pragma once
// Synthetic exposure brackets on disk: one scene (soft gradients with a few sharp bars) written at
// exposure factors such as 0.25, 1 and 4, clipped to 8 bits, in the format the file name's ending names.
#include <FreeImage.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bracket_test {

// The scene's value 0..1 at (x, y) of a width x height picture.
inline double SceneValue(int x, int y, int width, int height, int channel)
{
    const double u = double(x) / width, v = double(y) / height;
    // Dark enough that four times the exposure clips little and a quarter is not black.
    double value = 0.03 + 0.12 * u + 0.06 * v + 0.01 * channel;
    if ((x / 40) % 5 == 0) value *= 0.5;  // dark bars give the threshold bitmaps structure
    if ((y / 50) % 4 == 1) value *= 1.6;
    return value;
}

inline FREE_IMAGE_FORMAT FormatOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return FIF_PNG;
    if (path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive)) return FIF_TIFF;
    return FIF_JPEG;
}

// Writes the scene times factor; false when it could not be written.
inline bool WriteExposure(const QString& path, int width, int height, double factor, int sceneShift = 0)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (bitmap == nullptr) return false;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const int sx = (x + sceneShift) % width;
            const int channels[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
            for (int c = 0; c < 3; ++c) {
                const double v = SceneValue(sx, sceneShift != 0 ? height - 1 - y : y, width, height, c) * factor;
                line[x * 3 + channels[c]] = BYTE(std::clamp(std::lround(v * 255.0), 0L, 255L));
            }
        }
    }
    const FREE_IMAGE_FORMAT format = FormatOf(path);
    const int flags = format == FIF_JPEG ? JPEG_QUALITYGOOD : format == FIF_TIFF ? TIFF_NONE : PNG_Z_BEST_SPEED;
    const bool ok = FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// Writes folder/<stem>_<i><ending> for the factors 0.25, 1 and 4; returns the paths (empty on failure).
inline QStringList WriteBracket(const QString& folder, const QString& stem, const QString& ending, int width = 600,
                                int height = 500, int sceneShift = 0)
{
    QStringList paths;
    const double factors[3] = {0.25, 1.0, 4.0};
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + QLatin1Char('/') + stem + QStringLiteral("_%1").arg(i) + ending;
        if (!WriteExposure(path, width, height, factors[i], sceneShift)) return {};
        paths << path;
    }
    return paths;
}

// ---- A bracket of known radiance

// The scene of the radiance brackets at (x, y) of a width x height picture, linear, in units where the
// middle frame (exposure 1) clips at 1: a sun-lit sky with clouds in the upper third (2 .. 3.6: the
// middle frame clips it, the dark frame does not), a dark interior at the lower left (0.004 .. 0.02),
// and uniform wall strips (0.08 and 0.3) with colour patches at the lower right.
inline double SceneRadiance(int x, int y, int width, int height, int channel)
{
    if (y < height / 3) {
        const double cloud = 0.5 + 0.5 * std::sin(x * 0.09) * std::cos(y * 0.13);
        return (2.0 + 1.6 * cloud) * (channel == 2 ? 1.0 : 0.9);
    }
    if (x < width / 2) return (0.004 + 0.016 * double((x / 25 + y / 25) % 2 != 0)) * (1.0 + 0.1 * channel);
    if (y < height * 2 / 3) return (x / 50) % 2 == 0 ? 0.08 : 0.3;
    const double patch[3][3] = {{0.4, 0.1, 0.1}, {0.1, 0.4, 0.1}, {0.1, 0.1, 0.4}};
    return patch[(x / 40) % 3][channel];
}

// A frame of the scene at relative exposure t through a gamma 2.2 camera that clips at 1, with a little
// noise, as a 16-bit TIFF. With object set, a light square (radiance 0.6) stands with its corner at
// (objectX, objectY). The scene's content lies dx further right and dy further down than in the frame
// of the unmoved camera. The exposure time (seconds) goes into the EXIF information. False when it
// could not be written.
inline bool WriteRadianceFrame(const QString& path, int width, int height, double t, double exposureTime,
                               unsigned seed, int objectX = -1, int objectY = -1, int dx = 0, int dy = 0)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (bitmap == nullptr) return false;
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 0.002);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            const bool object = objectX >= 0 && x >= objectX && x < objectX + 60 && y >= objectY && y < objectY + 60;
            double v[3];
            for (int c = 0; c < 3; ++c) {
                const double e = object ? 0.6 : SceneRadiance(x - dx, y - dy, width, height, c);
                v[c] = std::clamp(std::pow(std::min(e * t, 1.0), 1.0 / 2.2) + noise(random), 0.0, 1.0);
            }
            line[x].red = uint16_t(std::lround(v[0] * 65535.0));
            line[x].green = uint16_t(std::lround(v[1] * 65535.0));
            line[x].blue = uint16_t(std::lround(v[2] * 65535.0));
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    if (!ok) return false;
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                QStringLiteral("-ExposureTime=%1").arg(exposureTime, 0, 'g', 6),
                                                QStringLiteral("-FNumber=8"), QStringLiteral("-ISO=100"), path});
    return exiftool.waitForFinished(20000) && exiftool.exitCode() == 0;
}

// folder/<stem>_<i>.tif at -2, 0 and +2 EV (exposures 0.25, 1 and 4; times 1/400, 1/100, 1/25 s). With a
// moving object, its square (in the wall strips) moves 90 pixels to the right from frame to frame. shifts
// (when given) holds the whole-pixel offset (dx, dy) of each frame's content. Empty on failure.
inline QStringList WriteRadianceBracket(const QString& folder, const QString& stem, int width = 600, int height = 500,
                                        bool movingObject = false, const int (*shifts)[2] = nullptr)
{
    QStringList paths;
    const double t[3] = {0.25, 1.0, 4.0};
    for (int i = 0; i < 3; ++i) {
        const QString path = folder + QLatin1Char('/') + stem + QStringLiteral("_%1.tif").arg(i);
        const int ox = movingObject ? width / 2 + 10 + 90 * i : -1;
        const int dx = shifts ? shifts[i][0] : 0, dy = shifts ? shifts[i][1] : 0;
        if (!WriteRadianceFrame(path, width, height, t[i], t[i] / 100.0, 17u + unsigned(i), ox, height / 2 - 40, dx, dy))
            return {};
        paths << path;
    }
    return paths;
}

}  // namespace bracket_test
