#pragma once
// What the command line, a second start and a host hand-over file ask the program to open, decided
// without a window: the argument list (each argument one path, whole, blanks included) becomes a plan
// (a project, a hand-over file, one image or a series), hand-over files are read and checked, and the
// load road's list of files loses the endings that are plainly not images.
#include <QString>
#include <QStringList>

namespace command_line {

constexpr const char* kRawDevelopmentToken = "-rawdevelopment";
constexpr const char* kProjectExtension = ".quorrelProject";
constexpr const char* kHandOverExtension = ".lif";

// The image endings the command line takes (compared with a lower-case copy of the path).
const QStringList& ImageExtensions();
// Endings the load road drops without looking at the file (".xmp", ".txt", ...), any letter case.
bool HasSkippedEnding(const QString& path);
QStringList WithoutSkippedEndings(const QStringList& paths);

struct SCommandPlan {
    bool rawDevelopment = false;  // "-rawdevelopment" was given: the RAW options apply as set
    QString project;              // a project file to open (then nothing else)
    QString handOver;             // a hand-over file to read (then nothing else)
    QString video;                // the first video clip, by the endings a drop takes (then no images)
    QStringList images;           // image paths in their order, with forward slashes
    QStringList ignored;          // arguments of no kind the program opens (folders, other files, options)
};
// Arguments are items, never split inside: "a.jpeg b.jpeg" with a blank is one path. The project and the
// hand-over extension are case-sensitive; image and video endings are not. Arguments of no kind, and
// videos after the first, are listed as ignored.
SCommandPlan PlanArguments(const QStringList& arguments);

// A host's hand-over file.
struct SHandOver {
    QString sourceApplication;
    int imageCount = 1;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    QString sourcePath;  // with "/" appended; empty for "NA" or none
    QStringList images;  // import folder + "/" + the image elements' names, in file order
    QString filePath;    // the file read
    QString damage;      // why the file is no hand-over (unreadable, empty, damaged, a count out of range); empty when whole
    bool IsFilter() const { return pluginType == QLatin1String("FILTER"); }
};
// Hand-over files name a few folders and images; a larger file is refused.
constexpr qint64 kMaxHandOverBytes = qint64(1) << 20;
// Hand-over files name at most this many images ("Image0000" .. "Image9999").
constexpr int kMaxHandOverImages = 10000;
// Reads the file (a file that cannot be opened, no regular file or one above the limit reads as empty:
// no images, with the reason in damage, as for an empty or damaged file, one without any hand-over element
// and a count that is no number in 0 .. kMaxHandOverImages). Elements are taken wherever
// they stand; an image element "ImageNNNN" counts only while NNNN is below the "ImageCount" read so far.
SHandOver ReadHandOverFile(const QString& path);
// Why the hand-over must be refused, or an empty text: a damaged file (named with its damage), the export image must be a plain file name (no
// folder separator, no "..") with an ending the image writer knows, the export path an existing folder;
// a filter hand-over needs both.
QString HandOverRefusal(const SHandOver& handOver);

}  // namespace command_line
