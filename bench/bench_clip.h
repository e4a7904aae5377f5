#pragma once
// The benchmarks' generated video clip: 1920 x 1080, 25 frames per second, 2 s of ffmpeg's test pattern
// in H.264, made once per run in a private temporary folder.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace bench {

struct SVideoBenchClip {
    QTemporaryDir dir;
    QString path;
    SVideoBenchClip()
    {
        path = dir.path() + "/hd.mp4";
        QProcess ffmpeg;
        ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                     {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=25:duration=2", "-c:v",
                      "libx264", "-pix_fmt", "yuv420p", path});
        ffmpeg.waitForFinished(-1);
    }
};

inline const SVideoBenchClip& VideoBenchClip()
{
    static SVideoBenchClip clip;
    return clip;
}

}  // namespace bench
