// The EXIF information of an exposure: FreeImage's metadata models as titled HTML tables for the EXIF
// dock, and the few values the rest of the program reads (capture time, ISO, resolution, camera, exposure
// time, focal length, dates, GPS position). Tag texts come from the file, so they are escaped before they
// go into a table.
#include "model/exif.h"

#include <exiv2/exiv2.hpp>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <mutex>

#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "model/exposure.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"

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

// The exposure settings of a file as the metadata library reads them, typed: FreeImage formats the
// rationals of a TIFF's EXIF wrongly (1/250 s comes out as 16318714/65537) and reads past tags of the
// wrong type, so these four values are taken from here wherever the file holds them.
struct SExposureData {
    bool hasTime = false, hasFNumber = false, hasISO = false, hasBias = false;
    int64_t timeNumerator = 0, timeDenominator = 0;
    double fNumber = 0.0, bias = 0.0;
    int64_t iso = 0;
};

// The values of the file being read, for ReadExifModel's table rows; set only during LoadExif.
thread_local const SExposureData* reading = nullptr;

// A rational of EXIF or XMP: only an (un)signed rational tag, or XMP text, with a count of at least one.
bool RationalOf(const Exiv2::Metadatum& datum, int64_t* numerator, int64_t* denominator)
{
    const Exiv2::TypeId type = datum.typeId();
    if ((type != Exiv2::unsignedRational && type != Exiv2::signedRational && type != Exiv2::xmpText) ||
        datum.count() < 1)
        return false;
    const Exiv2::Rational r = datum.toRational(0);
    if (!datum.value().ok()) return false;
    // Unsigned rationals come back through signed 32-bit fields.
    *numerator = type == Exiv2::unsignedRational ? int64_t(uint32_t(r.first)) : int64_t(r.first);
    *denominator = type == Exiv2::unsignedRational ? int64_t(uint32_t(r.second)) : int64_t(r.second);
    return *denominator != 0;
}

template <typename Data, typename Key>
const Exiv2::Metadatum* Find(const Data& data, const char* first, const char* second)
{
    for (const char* name : {first, second}) {
        if (name == nullptr) continue;
        const auto it = data.findKey(Key(name));
        if (it != data.end()) return &*it;
    }
    return nullptr;
}

// Reads the exposure settings; false when the library cannot read the file. The caller has made sure
// the path is a regular file: the library opens it by name and would wait for ever on a pipe.
bool ReadExposureData(const QString& path, SExposureData* out)
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        if (image.get() == nullptr) return false;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const Exiv2::XmpData& xmp = image->xmpData();
        auto find = [&](const char* photo, const char* ifd0, const char* xmpKey) -> const Exiv2::Metadatum* {
            if (const Exiv2::Metadatum* d = Find<Exiv2::ExifData, Exiv2::ExifKey>(exif, photo, ifd0)) return d;
            return Find<Exiv2::XmpData, Exiv2::XmpKey>(xmp, xmpKey, nullptr);
        };
        int64_t n = 0, d = 0;
        if (const auto* datum = find("Exif.Photo.ExposureTime", "Exif.Image.ExposureTime", "Xmp.exif.ExposureTime");
            datum != nullptr && RationalOf(*datum, &n, &d) && n > 0 && d > 0) {
            out->hasTime = true;
            out->timeNumerator = n;
            out->timeDenominator = d;
        }
        if (const auto* datum = find("Exif.Photo.FNumber", "Exif.Image.FNumber", "Xmp.exif.FNumber");
            datum != nullptr && RationalOf(*datum, &n, &d) && n > 0 && d > 0) {
            out->hasFNumber = true;
            out->fNumber = double(n) / double(d);
        }
        if (const auto* datum = find("Exif.Photo.ExposureBiasValue", "Exif.Image.ExposureBiasValue",
                                     "Xmp.exif.ExposureBiasValue");
            datum != nullptr && RationalOf(*datum, &n, &d)) {
            out->hasBias = true;
            out->bias = double(n) / double(d);
        }
        if (const auto* datum = find("Exif.Photo.ISOSpeedRatings", "Exif.Image.ISOSpeedRatings", nullptr);
            datum != nullptr && (datum->typeId() == Exiv2::unsignedShort || datum->typeId() == Exiv2::unsignedLong) &&
            datum->count() >= 1) {
            out->hasISO = true;
            out->iso = int64_t(datum->toLong(0));
        } else if (const auto* seq = Find<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.exif.ISOSpeedRatings", nullptr);
                   seq != nullptr && seq->count() >= 1) {
            const long iso = seq->toLong(0);
            if (seq->value().ok()) {
                out->hasISO = true;
                out->iso = iso;
            }
        }
        return true;
    } catch (const Exiv2::AnyError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// The texts of these values in the form FreeImage gives them, so that the value rules apply unchanged.
QString TimeText(const SExposureData& d)
{
    return QStringLiteral("%1/%2 sec").arg(d.timeNumerator).arg(d.timeDenominator);
}
QString FNumberText(const SExposureData& d) { return QStringLiteral("F%1").arg(d.fNumber, 0, 'f', 1); }
QString BiasText(const SExposureData& d) { return QString::asprintf("%.2f EV", d.bias); }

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
        // Single precision on purpose: 1/250 gives 249, which the snapping brings back to 250. A time
        // whose inverse does not fit an int (1/2147483647 gives 2147483648.0) keeps the largest int.
        const volatile float quotient = float(numerator) / float(denominator);
        const float inverse = 1.0f / quotient;
        int n = inverse < 2147483520.0f ? int(inverse) : INT_MAX;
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
    m_bExifLoaded = true;
    if (!IsRegularFilePath(m_strFilePath)) {
        // A pipe would block the readers for ever; a missing file simply has no information.
        if (QFileInfo::exists(m_strFilePath)) {
            std::printf("%s: not a regular file, no EXIF information read\n",
                        QFile::encodeName(m_strFilePath).constData());
            PostText(1, FileNameFromPath(m_strFilePath) + QStringLiteral(": ") +
                            ModelTr("HDRMainWindow", "keine gewöhnliche Datei (Ordner, Pipe oder Gerät)"), 2);
        }
        return;
    }
    exif::SExposureData data;
    const bool typed = exif::ReadExposureData(m_strFilePath, &data);
    exif::reading = typed ? &data : nullptr;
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
    exif::reading = nullptr;
    if (typed) {
        // Where the library reads the file, a time or f-number it does not find as a rational is a tag of
        // the wrong type, whose FreeImage value is not to be trusted: the exposure is estimated.
        m_fExposureTime = data.hasTime ? float(double(data.timeNumerator) / double(data.timeDenominator)) : 0.0f;
        if (data.hasTime) m_strExposureTime = exif::TimeText(data);
        m_strFNumber = data.hasFNumber ? exif::FNumberText(data) : QString();
        if (data.hasISO) m_iISO = int(std::min<int64_t>(data.iso, INT_MAX));
    }
    // Values no camera records are a damaged or made-up tag: the exposure is then estimated from the
    // frames. The texts stay as the file has them, for the EXIF dock.
    const double fNumber = data.hasFNumber ? data.fNumber : 0.0;
    const bool timeOut = m_fExposureTime != 0.0f && !(m_fExposureTime >= 1.0e-5f && m_fExposureTime <= 86400.0f);
    const bool fOut = fNumber != 0.0 && !(fNumber >= 0.5 && fNumber <= 256.0);
    const bool isoOut = m_iISO > 10000000;
    if (timeOut || fOut || isoOut) {
        std::printf("%s: exposure settings outside what a camera records (%s, F%g, ISO %d), exposure estimated "
                    "from the frames\n",
                    QFile::encodeName(m_strFilePath).constData(), m_strExposureTime.toUtf8().constData(), fNumber,
                    m_iISO);
        m_fExposureTime = 0.0f;
    }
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
            QString raw = exif::Text(tag, model);
            // The typed values where the metadata library has them (the dock shows what the merge uses).
            if (const exif::SExposureData* d = exif::reading; d != nullptr) {
                if (key == QLatin1String("ExposureTime") && d->hasTime) raw = exif::TimeText(*d);
                else if (key == QLatin1String("FNumber") && d->hasFNumber) raw = exif::FNumberText(*d);
                else if (key == QLatin1String("ExposureBiasValue") && d->hasBias) raw = exif::BiasText(*d);
                else if (key == QLatin1String("ISOSpeedRatings") && d->hasISO) raw = QString::number(d->iso);
            }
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
