// The EXIF information of an exposure: FreeImage's metadata models as titled HTML tables for the EXIF
// dock, and the few values the rest of the program reads (capture time, ISO, resolution, camera, exposure
// time, focal length, dates, GPS position). Tag texts come from the file, so they are escaped before they
// go into a table.
#include "model/exif.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/loading/image_files.h"

namespace exif {

// Whole number of a text; 0 when the text is not one.
int Number(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Snaps n to c when it lies within c - tolerance .. c + tolerance, for c = first, first + step, ... last.
int Snap(int n, int first, int last, int step, int tolerance)
{
    for (int c = first; c <= last; c += step)
        if (n >= c - tolerance && n <= c + tolerance) n = c;
    return n;
}

QString Text(FITAG* tag, int model)
{
    const char* text = FreeImage_TagToString(FREE_IMAGE_MDMODEL(model), tag, nullptr);
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

const char* kTableStart = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";

}  // namespace exif

QString ExifExposureTimeText(const QString& value, float* seconds)
{
    const int slash = value.indexOf(QLatin1Char('/'));
    const int space = value.lastIndexOf(QLatin1Char(' '));
    const int numerator = exif::Number(slash < 0 ? value : value.left(slash));
    const int from = slash + 1;
    const int denominator = exif::Number(space >= from ? value.mid(from, space - from) : value.mid(from));
    if (seconds != nullptr) {
        if (numerator != 0 && denominator != 0)
            *seconds = float(numerator) / float(denominator);
        else
            *seconds = numerator != 0 ? 0.0f : float(denominator);
    }
    if (numerator <= 0 || denominator <= 0) return value;
    const QString unit = space >= 0 ? value.mid(space + 1) : QString();
    if (numerator < denominator) {
        // Single precision on purpose: 1/250 gives 249, which the snapping brings back to 250.
        const volatile float quotient = float(numerator) / float(denominator);
        int n = int(1.0f / quotient);
        n = exif::Snap(n, 10, 100, 5, 2);
        n = exif::Snap(n, 100, 200, 10, 4);
        n = exif::Snap(n, 200, 500, 25, 12);
        n = exif::Snap(n, 500, 1000, 50, 24);
        n = exif::Snap(n, 1000, 10000, 500, 249);
        return QStringLiteral("1/%1 ").arg(n) + unit;
    }
    return QStringLiteral("%1 ").arg(numerator / denominator) + unit;
}

int ExifCaptureTimeOf(const QString& dateTime)
{
    QString text = dateTime;
    text.replace(QLatin1Char(' '), QLatin1Char(':'));
    int fields[6] = {};  // second, minute, hour, day, month, year
    for (int& field : fields) {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        field = exif::Number(text.mid(colon + 1));
        text = colon >= 0 ? text.left(colon) : QString();
    }
    const int second = fields[0], minute = fields[1], hour = fields[2], day = fields[3], month = fields[4],
              year = fields[5];
    if (year - 1980 < 0 || year - 1980 > 74) return -1;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days = (year - 1980) * 365;
    for (int y = 1980; y < year; ++y) days += y % 4 == 0 ? 1 : 0;
    if (year % 4 == 0 && month >= 3) days += 1;
    for (int m = 1; m < month && m <= 12; ++m) days += kMonthDays[m - 1];
    days += day - 1;
    return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

QString ExifGPSDegrees(const QString& text)
{
    if (text.isEmpty()) return QString();
    // The fields are cut at the separators, never found by searching for their text.
    const int first = text.indexOf(QLatin1Char(':'));
    const int second = first >= 0 ? text.indexOf(QLatin1Char(':'), first + 1) : -1;
    const int dot = second >= 0 ? text.indexOf(QLatin1Char('.'), second + 1) : -1;
    const int degrees = exif::Number(text.left(first));
    const int minutes = first >= 0 ? exif::Number(text.mid(first + 1, second >= 0 ? second - first - 1 : -1)) : 0;
    const int whole = second >= 0 ? exif::Number(text.mid(second + 1, dot >= 0 ? dot - second - 1 : -1)) : 0;
    const int hundredths = dot >= 0 ? exif::Number(text.mid(dot + 1)) : 0;
    const float value = float(degrees) + float(minutes) / 60.0f + float(whole) / 3600.0f + float(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", double(value));
}

int ExifDpiOf(unsigned dotsPerMetre) { return int(float(dotsPerMetre) / 100.0f * 2.54f + 0.5f); }

void CExposure::GetExifMaps(QMap<int, QString>& titles, QMap<int, QString>& tables)
{
    if (!m_bExifLoaded) LoadExif();
    titles = m_ExifTitles;
    tables = m_ExifTables;
}

void CExposure::LoadExif()
{
    const double stamp = MP_GetTimeStamp();
    int format = GetFiFileTypeFromPath(m_strFilePath, 0);
    if (format < 0) format = GetFiFormatFromFileName(m_strFilePath);
    if (format >= 0 && FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
        int flags = -1;
        if (format == FIF_JPEG || format == FIF_TIFF || format == FIF_PNG || format == FIF_GIF)
            flags = FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(format)) ? FIF_LOAD_NOPIXELS : 0;
        else if (format == FIF_RAW)
            flags = RAW_PREVIEW;
        if (flags >= 0) {
            if (FIBITMAP* bitmap = LoadFiBitmapFromPath(format, m_strFilePath, flags)) {
                LoadExifFromBitmap(bitmap);
                FreeImage_Unload(bitmap);
            }
        }
    }
    m_bExifLoaded = true;
    if (MP_UI_GetVerbose() != 0) std::printf("%11.4f ms LoadExif()\n", MP_GetElapsedTime(stamp));
}

void CExposure::LoadExifFromBitmap(FIBITMAP* bitmap)
{
    if (bitmap == nullptr) return;
    m_iResolutionX = m_iResolutionY = 300;
    std::printf("SetDestDPIValue: %d\n", 300);
    const int d = std::max(ExifDpiOf(FreeImage_GetDotsPerMeterX(bitmap)), ExifDpiOf(FreeImage_GetDotsPerMeterY(bitmap)));
    if (d > 0) {
        m_iResolutionX = m_iResolutionY = d;
        std::printf("SetDestDPIValue: %d\n", d);
    }
    struct {
        int model;
        const char* title;
    } const models[] = {{FIMD_COMMENTS, "Comments"},         {FIMD_EXIF_MAIN, "Exif - main info"},
                        {FIMD_EXIF_EXIF, "Exif - advanced info"}, {FIMD_EXIF_GPS, "Exif GPS"},
                        {FIMD_EXIF_INTEROP, "Exif interoperability"}, {FIMD_EXIF_MAKERNOTE, nullptr},
                        {FIMD_IPTC, "IPTC/NAA"},               {FIMD_GEOTIFF, "GEOTIFF"}};
    for (const auto& m : models) {
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(m.model), bitmap) == 0) continue;
        if (m.title != nullptr) {
            ReadExifModel(bitmap, QString::fromLatin1(m.title), m.model);
            continue;
        }
        FITAG* make = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make != nullptr)
            ReadExifModel(bitmap, exif::Text(make, FIMD_EXIF_MAIN) + QStringLiteral(" Makernote"), m.model);
    }
}

void CExposure::ReadExifModel(FIBITMAP* bitmap, const QString& title, int model)
{
    QString titleText, html;
    FITAG* tag = nullptr;
    if (FIMETADATA* search = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), bitmap, &tag)) {
        titleText = title;
        html = QString::fromLatin1(exif::kTableStart);
        do {
            const QString key = QString::fromUtf8(FreeImage_GetTagKey(tag));
            const QString raw = exif::Text(tag, model);
            QString value = raw;
            if (key == QLatin1String("ExposureTime")) {
                m_strExposureTime = raw;
                value = ExifExposureTimeText(raw, &m_fExposureTime);
            } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                m_iResolutionX = m_iResolutionY = exif::Number(raw);
                std::printf("SetDestDPIValue: %d\n", m_iResolutionX);
            } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                m_iISO = exif::Number(raw);
            } else if (key == QLatin1String("Make")) {
                m_strMake = raw;
            } else if (key == QLatin1String("DateTime")) {
                m_strDateTime = raw;
            } else if (key == QLatin1String("DateTimeOriginal")) {
                m_strDateTimeOriginal = raw;
            } else if (key == QLatin1String("Model")) {
                m_strModel = raw;
            } else if (key == QLatin1String("FNumber")) {
                m_strFNumber = raw;
            } else if (key == QLatin1String("FocalLength")) {
                m_strFocalLength = raw;
            } else if (key == QLatin1String("GPSLatitudeRef")) {
                SetGPS(raw, QString(), QString(), QString());
            } else if (key == QLatin1String("GPSLongitudeRef")) {
                SetGPS(QString(), raw, QString(), QString());
            } else if (key == QLatin1String("GPSLatitude")) {
                SetGPS(QString(), QString(), raw, QString());
            } else if (key == QLatin1String("GPSLongitude")) {
                SetGPS(QString(), QString(), QString(), raw);
            }
            const char* description = FreeImage_GetTagDescription(tag);
            if (description != nullptr)
                html += QStringLiteral("<TR><TD width=\"200\">%1</TD><TD width=\"200\">%2</TD><TD width=\"280\">%3</TD></TR>")
                            .arg(key.toHtmlEscaped(), value.toHtmlEscaped(),
                                 QString::fromUtf8(description).toHtmlEscaped());
            else
                html += QStringLiteral("<TR><TD width=\"200\">%1</TD><TD width=\"200\">%2</TD><TD width=\"280\">&nbsp;</TD></TR>")
                            .arg(key.toHtmlEscaped(), raw.toHtmlEscaped());
        } while (FreeImage_FindNextMetadata(search, &tag));
        html += QStringLiteral("</table>");
        FreeImage_FindCloseMetadata(search);
    }
    m_ExifTitles.insert(model, titleText);
    m_ExifTables.insert(model, html);
}

void CExposure::SetGPS(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                       const QString& longitude)
{
    auto upper = [](const QString& text, char a, char b) {
        if (text == QLatin1String(QByteArray(1, a)) || text == QLatin1String(QByteArray(1, b)))
            return text.toUpper();
        return text;
    };
    if (!latitudeRef.isEmpty()) m_strGPSLatitudeRef = upper(latitudeRef, 'n', 's');
    if (!longitudeRef.isEmpty()) m_strGPSLongitudeRef = upper(longitudeRef, 'w', 'e');
    if (!latitude.isEmpty()) m_strGPSLatitude = latitude;
    if (!longitude.isEmpty()) m_strGPSLongitude = longitude;
}

QString CExposure::GetGPSLatitudeDegrees() const { return ExifGPSDegrees(m_strGPSLatitude); }
QString CExposure::GetGPSLongitudeDegrees() const { return ExifGPSDegrees(m_strGPSLongitude); }

void CExposure::ReadCaptureTime(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (bitmap == nullptr || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || tag == nullptr) {
        m_iCaptureTime = -1;
        return;
    }
    m_iCaptureTime = ExifCaptureTimeOf(exif::Text(tag, FIMD_EXIF_MAIN));
}
