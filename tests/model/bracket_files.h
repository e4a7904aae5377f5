#pragma once
// Synthetic exposure brackets on disk: one scene (soft gradients with a few sharp bars) written at
// exposure factors such as 0.25, 1 and 4, clipped to 8 bits, in the format the file name's ending names.
#include <FreeImage.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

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

}  // namespace bracket_test
