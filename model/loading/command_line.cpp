/*
 * Interprets what the program is started with. PlanArguments sorts the arguments into project,
 * hand-over file, video, images and leftovers. ReadHandOverFile parses the XML of a hand-over file
 * into a record and notes trouble in its damage text instead of failing. HandOverRefusal then
 * checks that record and words the message, so it belongs between reading the record and using it.
 */
#include "model/loading/command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <cstdio>

#include "model/loading/image_writer.h"
#include "model/loading/video_names.h"
#include "model/model_services.h"
#include "platform/ownfile.h"

namespace command_line {

// PlanArguments compares these with a lower-cased argument, so a new entry must be lower case and
// begin with its dot.
const QStringList& ImageExtensions()
{
    static const QStringList extensions = {
        QStringLiteral(".ppm"),  QStringLiteral(".pfm"), QStringLiteral(".jpg"),   QStringLiteral(".jpe"),
        QStringLiteral(".jpeg"), QStringLiteral(".jif"), QStringLiteral(".tiff"),  QStringLiteral(".tif"),
        QStringLiteral(".tif32"), QStringLiteral(".webp"), QStringLiteral(".bmp"), QStringLiteral(".png"),
        QStringLiteral(".psd"),  QStringLiteral(".pcx"), QStringLiteral(".tga"),   QStringLiteral(".exr"),
        QStringLiteral(".hdr"),  QStringLiteral(".cr2"), QStringLiteral(".cr3"),   QStringLiteral(".crw"),
        QStringLiteral(".raf"),  QStringLiteral(".fff"), QStringLiteral(".3fr"),   QStringLiteral(".dng"),
        QStringLiteral(".kdc"),  QStringLiteral(".dcr"), QStringLiteral(".mrw"),   QStringLiteral(".nef"),
        QStringLiteral(".nrw"),  QStringLiteral(".nrf"), QStringLiteral(".orf"),   QStringLiteral(".rw2"),
        QStringLiteral(".raw"),  QStringLiteral(".rwl"), QStringLiteral(".pef"),   QStringLiteral(".srw"),
        QStringLiteral(".sr2"),  QStringLiteral(".srf"), QStringLiteral(".arw"),   QStringLiteral(".pcd"),
        QStringLiteral(".koa"),  QStringLiteral(".iff"), QStringLiteral(".lbm"),   QStringLiteral(".pict"),
        QStringLiteral(".pct"),  QStringLiteral(".pic"), QStringLiteral(".sgi")};
    return extensions;
}

bool HasSkippedEnding(const QString& path)
{
    static const char* const skipped[] = {".ini", ".txt", ".log", ".xmp",  ".tmp", ".temp", ".exe", ".dll",
                                          ".nfo", ".info", ".xml", ".htm", ".html", ".doc", ".docx", ".xmlx"};
    // The tail of the whole path is compared, so photo.jpg.xmp is skipped in spite of its inner
    // ending.
    for (const char* ending : skipped)
        if (path.endsWith(QLatin1String(ending), Qt::CaseInsensitive)) return true;
    return false;
}

QStringList WithoutSkippedEndings(const QStringList& paths)
{
    QStringList kept;
    for (const QString& path : paths)
        if (!HasSkippedEnding(path)) kept << path;
    return kept;
}

// Each argument goes to the first test that fits, in the order token, project, hand-over, video,
// image. Only the first project and the first hand-over file count; later ones are dropped without
// appearing in ignored, whereas further videos are listed there.
SCommandPlan PlanArguments(const QStringList& arguments)
{
    SCommandPlan plan;
    for (const QString& argument : arguments) {
        const QString item = argument.trimmed();
        if (item.isEmpty()) continue;
        if (item == QLatin1String(kRawDevelopmentToken)) {
            plan.rawDevelopment = true;
            continue;
        }
        if (item.endsWith(QLatin1String(kProjectExtension))) {
            if (plan.project.isEmpty()) plan.project = QString(item).replace(QLatin1Char('\\'), QLatin1Char('/'));
            continue;
        }
        if (item.endsWith(QLatin1String(kHandOverExtension))) {
            if (plan.handOver.isEmpty()) plan.handOver = item;
            continue;
        }
        if (video_files::IsDropVideo(item)) {
            if (plan.video.isEmpty())
                plan.video = video_files::NormalisedClipPath(item);
            else
                plan.ignored << item;
            continue;
        }
        // Lower case is for comparing only. The stored path keeps its spelling, which matters on
        // case-sensitive file systems.
        const QString lower = item.toLower();
        bool image = false;
        for (const QString& extension : ImageExtensions()) {
            if (lower.endsWith(extension)) {
                plan.images << QString(item).replace(QLatin1Char('\\'), QLatin1Char('/'));
                image = true;
                break;
            }
        }
        if (!image) plan.ignored << item;
    }
    return plan;
}

namespace {

QString ElementText(QXmlStreamReader& reader)
{
    // Reads up to the element's end tag, so the caller's loop goes on behind it, and takes in the
    // text of nested elements instead of raising an error. The HTML step then resolves a second
    // layer of escaping, such as an ampersand that was escaped twice.
    const QString raw = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    return QTextDocumentFragment::fromHtml(raw).toPlainText();
}

}  // namespace

// Works through the elements in file order. Image elements are checked against the count and
// joined to the import path read so far, so ImageCount and ImportPath have to come before them. A
// record with a damage text holds no images.
SHandOver ReadHandOverFile(const QString& path)
{
    SHandOver h;
    h.filePath = path;
    // Only a regular file of hand-over size: "/dev/zero" or a pipe under that name would never end.
    QByteArray bytes;
    switch (platform::ReadOwnFile(path, kMaxHandOverBytes, &bytes)) {
    case platform::EOwnFile::kOk: break;
    case platform::EOwnFile::kNotRegular:
        h.damage = ModelTr("HDRMainWindow", "keine gewöhnliche Datei (Ordner, Pipe oder Gerät)");
        return h;
    case platform::EOwnFile::kTooLarge:
        h.damage = ModelTr("HDRMainWindow", "zu groß für eine Übergabedatei");
        return h;
    case platform::EOwnFile::kMissing:
    case platform::EOwnFile::kUnreadable:
        h.damage = ModelTr("HDRMainWindow", "kann nicht gelesen werden");
        return h;
    }
    if (bytes.trimmed().isEmpty()) {
        h.damage = ModelTr("HDRMainWindow", "die Datei ist leer");
        return h;
    }
    bool known = false;  // any element of a hand-over seen
    // Stays true when there is no ImageCount, so its absence alone is not damage.
    bool countValid = true;
    const QString text = QString::fromUtf8(bytes);
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            std::printf("Invalid token found\n");
            break;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = reader.name().toString();
        static const QStringList kElements = {"SourceApplication", "ImageCount", "ImportPath", "ExportPath",
                                              "PluginType", "ExportImage", "SourcePath"};
        // Image elements such as Image0000 are not in the list, so they alone do not make a file
        // known.
        known = known || kElements.contains(name);
        if (name == QLatin1String("SourceApplication")) {
            h.sourceApplication = ElementText(reader);
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            const qlonglong count = ElementText(reader).trimmed().toLongLong(&ok);
            // A count that is no number, negative or beyond the element names (-2147483648, NaN) is damage.
            countValid = ok && count >= 0 && count <= kMaxHandOverImages;
            // A rejected count becomes 0, which also shuts out the image elements that follow.
            h.imageCount = countValid ? int(count) : 0;
        } else if (name == QLatin1String("ImportPath")) {
            h.importPath = ElementText(reader);
        } else if (name == QLatin1String("ExportPath")) {
            h.exportPath = ElementText(reader);
        } else if (name == QLatin1String("PluginType")) {
            h.pluginType = ElementText(reader);
        } else if (name == QLatin1String("ExportImage")) {
            h.exportImage = ElementText(reader);
        } else if (name == QLatin1String("SourcePath")) {
            const QString source = ElementText(reader);
            // NA and an empty element both give no path. Otherwise the added slash lets a file
            // name follow directly: /a/b becomes /a/b/.
            h.sourcePath = source == QLatin1String("NA") || source.isEmpty() ? QString() : source + QLatin1Char('/');
        } else if (name.startsWith(QLatin1String("Image")) && name.size() == 9) {
            // Nine characters are Image plus four digits, counted from 0. With a count of 3,
            // Image0000 to Image0002 are taken and Image0003 is passed over.
            bool ok = false;
            const int number = name.mid(5).toInt(&ok);
            // Rebuilding the name refuses spellings that toInt accepts but that are not
            // zero-padded digits, such as Image+007, which parses as 7.
            if (ok && number >= 0 && number < h.imageCount &&
                name == QStringLiteral("Image%1").arg(number, 4, 10, QLatin1Char('0')))
                h.images << h.importPath + QLatin1Char('/') + ElementText(reader);
        }
    }
    // A file cut short ends inside an element; garbage is no XML or holds no element of a hand-over.
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        h.damage = ModelTr("HDRMainWindow", "beschädigt oder unvollständig (Zeile %1)").arg(reader.lineNumber());
    else if (!known)
        h.damage = ModelTr("HDRMainWindow", "enthält keine Übergabedaten");
    else if (!countValid)
        h.damage = ModelTr("HDRMainWindow", "ungültige Bildanzahl");
    // A damaged file must not yield part of a list, so the images gathered so far are dropped. The
    // path fields stay as read.
    if (!h.damage.isEmpty()) {
        h.images.clear();
        h.sourceApplication.clear();
    }
    return h;
}

// Returns the message for the first check that fails, or an empty string when there is no
// objection.
QString HandOverRefusal(const SHandOver& h)
{
    const QString title = ModelTr("HDRMainWindow", "Übergabedatei abgelehnt:");
    if (!h.damage.isEmpty()) return title + QLatin1Char(' ') + h.filePath + QStringLiteral(": ") + h.damage;
    // A filter needs both the export file and the folder. For other hand-overs each is checked
    // only when given.
    if (h.IsFilter() && (h.exportImage.isEmpty() || h.exportPath.isEmpty()))
        return title + QLatin1Char(' ') + ModelTr("HDRMainWindow", "Exportdatei oder Exportordner fehlt.");
    if (!h.exportImage.isEmpty()) {
        // The name must denote a file directly in the export folder: scan.tif passes, while
        // sub/scan.tif, ../scan.tif and C:scan.tif do not. Two dots in a row are refused anywhere,
        // so a..b.tif fails too.
        const bool plain = !h.exportImage.contains(QLatin1Char('/')) && !h.exportImage.contains(QLatin1Char('\\')) &&
                           !h.exportImage.contains(QLatin1String("..")) && !h.exportImage.contains(QLatin1Char(':'));
        if (!plain || ImageFileFormatOf(h.exportImage).kind == EImageFileKind::kNone)
            return title + QLatin1Char(' ') + ModelTr("HDRMainWindow", "ungültige Exportdatei") + QLatin1Char(' ') +
                   h.exportImage;
    }
    // isDir() is false for a missing path and also for a plain file, so both get this message.
    if (!h.exportPath.isEmpty() && !QFileInfo(h.exportPath).isDir())
        return title + QLatin1Char(' ') + ModelTr("HDRMainWindow", "Exportordner existiert nicht:") + QLatin1Char(' ') +
               h.exportPath;
    return QString();
}

}  // namespace command_line
