/*
 * Works out what a dropped path is and builds the names used when a clip is split into numbered
 * frames or a video is saved. SequenceFolder gives the folder, SequencePattern and
 * SequenceArguments turn it into the extraction command, and SequenceLoadList picks from the
 * resulting file names. It is text work on paths; only ClassifyDrop and NormalisedClipPath ask the
 * disk.
 */
#include "model/loading/video_names.h"

#include <QFileInfo>
#include <algorithm>

namespace video_files {

const QStringList& VideoDropExtensions()
{
    // The dot belongs to each entry, since IsDropVideo compares plain endings: "clip.MP4" matches,
    // "clipmp4" does not.
    static const QStringList extensions{
        QStringLiteral(".mpg"), QStringLiteral(".mpe"),  QStringLiteral(".mpeg"), QStringLiteral(".mp4"),
        QStringLiteral(".mts"), QStringLiteral(".mp2"),  QStringLiteral(".wmv"),  QStringLiteral(".asf"),
        QStringLiteral(".webm"), QStringLiteral(".vp8"), QStringLiteral(".vp9"),  QStringLiteral(".avi"),
        QStringLiteral(".flv"), QStringLiteral(".mov"),  QStringLiteral(".mkv"),  QStringLiteral(".divx"),
        QStringLiteral(".mxf")};
    return extensions;
}

bool IsDropVideo(const QString& path)
{
    for (const QString& extension : VideoDropExtensions())
        if (path.endsWith(extension, Qt::CaseInsensitive)) return true;
    return false;
}

EDropKind ClassifyDrop(const QStringList& localPaths)
{
    if (localPaths.isEmpty()) return eDROP_NOTHING;
    if (localPaths.size() > 1) return eDROP_SEVERAL;
    const QString& path = localPaths.first();
    // The program's own endings are compared exactly as it writes them; other letter cases are unknown.
    if (path.endsWith(QLatin1String(".quorrelProject"))) return eDROP_PROJECT;
    if (path.endsWith(QLatin1String(".praddon"))) return eDROP_ADDON;
    if (path.endsWith(QLatin1String(".lif"))) return eDROP_HANDOVER;
    // Before the folder test: a folder named "x.mp4" is taken as a video (and fails to open as one).
    if (IsDropVideo(path)) return eDROP_VIDEO;
    // Reached only when no known ending matched; a path that does not exist falls through to
    // eDROP_OTHER.
    if (!path.isEmpty() && QFileInfo(path).isDir()) return eDROP_FOLDER;
    return eDROP_OTHER;
}

QString NormalisedClipPath(const QString& path)
{
    // A backslash is a legal character in Linux file names, so a path that names an existing file
    // is kept. Otherwise it is read as a separator: "clips\a.mp4" becomes "clips/a.mp4".
    if (!path.contains(QLatin1Char('\\')) || QFileInfo(path).isFile()) return path;
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return normalised;
}

// "/v/my.clip.mp4" with ".jpg" gives "/v/my_clip_mp4_jpg/". Keeping the clip's ending separates
// a.mp4 from a.mov. The closing slash is required, as the pattern and the load list append file
// names directly.
QString SequenceFolder(const QString& clipPath, const QString& extension)
{
    const qsizetype slash = clipPath.lastIndexOf(QLatin1Char('/'));
    QString name = clipPath.mid(slash + 1);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString suffix = extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension;
    const QString parent = slash >= 0 ? clipPath.left(slash + 1) : QString();
    return parent + name + QLatin1Char('_') + suffix + QLatin1Char('/');
}

QString SequencePattern(const QString& folder, const QString& extension)
{
    QString escaped = folder;
    // The pattern is read printf-style, so a percent sign in the folder has to be doubled:
    // "/v/50%/" becomes "/v/50%%/frame_%05d.jpg".
    escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
    return escaped + QStringLiteral("frame_%05d") + extension;
}

QStringList SequenceArguments(const QString& absoluteClipPath, const QString& folder, const QString& extension)
{
    return {QStringLiteral("-nostdin"), QStringLiteral("-i"), absoluteClipPath, QStringLiteral("-q:v"),
            QStringLiteral("2"),        SequencePattern(folder, extension)};
}

QStringList SequenceLoadList(const QString& folder, const QStringList& names, int step)
{
    // A step of 0 or less would keep the loop below from advancing.
    step = std::max(1, step);
    QStringList list;
    // Picks by position before sorting, so names should arrive in frame order. Frames 1 to 5 with
    // step 2 give 1, 3, 5, and the descending sort returns 5, 3, 1.
    for (qsizetype i = 0; i < names.size(); i += step) list << folder + names[i];
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) > 0; });
    return list;
}

QString VideoSaveProposal(const QString& videoFilePath, const QString& programName, const QString& fallback)
{
    QString path = videoFilePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString base = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // Cuts only the last ending: "trip.2.mp4" leaves "trip.2", while ".mp4" leaves nothing and
    // yields the fallback.
    if (dot >= 0) base.truncate(dot);
    if (base.isEmpty()) return fallback;
    QString proposal = base + QLatin1Char('_') + programName;
    // Runs on the joined text, so " Video" also disappears from the clip's own name: "My
    // Video.mp4" with "Tool Video" gives "My_Tool".
    proposal.remove(QLatin1String(" Video"), Qt::CaseSensitive);
    return proposal;
}

// Expects the ending without its dot: "mp4" gives "*.mp4".
QString VideoSaveFilter(const QString& containerExtension) { return QStringLiteral("*.%1").arg(containerExtension); }

}  // namespace video_files
