#pragma once
// Names and lists around video clips that need no window: the kind of a file dropped on the main window,
// the folder and the ffmpeg arguments of a clip's image sequence, the thinned load list of that sequence,
// and the name and filter the video save dialog proposes. Paths use "/".
#include <QString>
#include <QStringList>

namespace video_files {

// What a drop onto the main window holds, decided in this order for a single path: project, add-on
// package, hand-over file (these three by their exact, case-sensitive ending), video (by an ending of
// VideoDropExtensions, any letter case), existing folder, anything else.
enum EDropKind : int {
    eDROP_NOTHING = 0,   // no path at all
    eDROP_PROJECT = 1,
    eDROP_ADDON = 2,
    eDROP_HANDOVER = 3,
    eDROP_VIDEO = 4,
    eDROP_FOLDER = 5,
    eDROP_OTHER = 6,     // a still image or any other file
    eDROP_SEVERAL = 7,   // more than one path: nothing is opened
};

// ".mpg" ... ".mxf", the 17 endings a drop takes as a video, in the order they are tested.
const QStringList& VideoDropExtensions();
bool IsDropVideo(const QString& path);
EDropKind ClassifyDrop(const QStringList& localPaths);

// A path written with backslashes as folder separators gets "/" instead; a path that names an existing
// file as written (a backslash is an ordinary character of a file name here) stays as it is.
QString NormalisedClipPath(const QString& path);

// The sequence folder of a clip: beside it, named after the clip's file name with every "." turned into
// "_" and the extension's letters appended after "_" (".jpg" -> "_jpg"), ending in "/". For
// "/clips/my.clip.mp4" and ".png": "/clips/my_clip_mp4_png/".
QString SequenceFolder(const QString& clipPath, const QString& extension);
// ffmpeg's output pattern for the frames in folder: "frame_%05d" + extension, where every "%" of the
// folder is doubled so that ffmpeg reads it as a plain character.
QString SequencePattern(const QString& folder, const QString& extension);
// The whole argument list of the conversion: no reading of the terminal, the clip (an absolute path, so a
// name starting with "-" is never read as an option), quality 2 and the pattern.
QStringList SequenceArguments(const QString& absoluteClipPath, const QString& folder, const QString& extension);
// folder + names at the positions 0, step, 2 step, ... (step below 1 counts as 1), sorted by name without
// regard to case in descending order: the highest frame number first.
QStringList SequenceLoadList(const QString& folder, const QStringList& names, int step);

// The name the video save dialog proposes for the loaded clip: its base name (after the last "/", before
// the last "."), "_" and programName, with every " Video" removed; fallback when the base name is empty.
QString VideoSaveProposal(const QString& videoFilePath, const QString& programName, const QString& fallback);
// "*." + the container extension ("mp4", "avi", "mkv").
QString VideoSaveFilter(const QString& containerExtension);

}  // namespace video_files
