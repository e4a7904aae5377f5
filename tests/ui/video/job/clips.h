#pragma once
// Tiny clips made with ffmpeg's generated sources, once per test process, in a private temporary folder;
// and small readers of what a finished file holds. A missing ffmpeg or ffprobe fails the tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

#include "gui/kit/messages.h"

namespace video_test {

enum EClip {
    ePLAIN,        // testsrc 64 x 48, 25 fps, 2 s, with a sine in AAC (mp4)
    eTWO_AUDIO,    // AAC and Opus (mkv)
    eNINE_AUDIO,   // nine audio streams (mkv)
    eSUBTITLE,     // an srt subtitle muxed as mov_text (mp4)
    eROTATED,      // rotation tag -90 (mp4)
    eCOVER,        // a still at half a frame per second as video stream 0, the film as stream 1 (mkv)
    eTWO_VIDEO,    // two moving video streams (mkv)
    eAUDIO_ONLY,   // a sine alone (m4a)
    eMTS,          // mpegts
    eWMV,          // asf
};

inline QString Tool(const char* name)
{
    const QString path = QStandardPaths::findExecutable(QLatin1String(name));
    EXPECT_FALSE(path.isEmpty()) << name << " is not installed";
    return path;
}

// Runs a tool; its standard output, or an empty array when it failed.
inline QByteArray RunTool(const char* name, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(Tool(name), arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) return {};
    const QByteArray out = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << name << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return out;
}

class Clips {
public:
    static Clips& Instance()
    {
        static Clips clips;
        return clips;
    }

    QString Folder() const { return m_Dir.path(); }

    const QString& Path(EClip clip)
    {
        auto it = m_Paths.find(clip);
        if (it != m_Paths.end()) return it->second;
        return m_Paths[clip] = Make(clip);
    }

private:
    QString Make(EClip clip)
    {
        const QString folder = m_Dir.path() + QLatin1Char('/');
        const QStringList video{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=2"};
        const QStringList sine{"-f", "lavfi", "-i", "sine=frequency=440:duration=2"};
        QStringList args{"-v", "error", "-y"};
        QString out;
        switch (clip) {
        case ePLAIN:
            out = folder + "plain.mp4";
            args << video << sine << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-c:a" << "aac";
            break;
        case eTWO_AUDIO:
            out = folder + "twoaudio.mkv";
            args << video << sine << sine << "-map" << "0" << "-map" << "1" << "-map" << "2" << "-c:v" << "libx264"
                 << "-c:a:0" << "aac" << "-c:a:1" << "libopus";
            break;
        case eNINE_AUDIO:
            out = folder + "nineaudio.mkv";
            args << video;
            for (int i = 0; i < 9; ++i) args << sine;
            for (int i = 0; i <= 9; ++i) args << "-map" << QString::number(i);
            args << "-c:v" << "libx264" << "-c:a" << "aac";
            break;
        case eSUBTITLE: {
            const QString srt = folder + "subtitle.srt";
            QFile file(srt);
            if (file.open(QIODevice::WriteOnly)) file.write("1\n00:00:00,000 --> 00:00:01,500\nHallo\n");
            file.close();
            out = folder + "subtitle.mp4";
            args << video << sine << "-i" << srt << "-map" << "0" << "-map" << "1" << "-map" << "2" << "-c:v" << "libx264"
                 << "-c:a" << "aac" << "-c:s" << "mov_text";
            break;
        }
        case eROTATED:
            // The tag becomes the stream's display matrix only when the stream is copied.
            out = folder + "rotated.mp4";
            args << "-i" << Path(ePLAIN) << "-map" << "0:v" << "-c" << "copy" << "-metadata:s:v:0" << "rotate=-90";
            break;
        case eCOVER:
            out = folder + "cover.mkv";
            args << "-f" << "lavfi" << "-i" << "color=c=red:s=64x48:r=1/2:d=2" << video << "-map" << "0" << "-map" << "1"
                 << "-c:v:0" << "mjpeg" << "-c:v:1" << "libx264";
            break;
        case eTWO_VIDEO:
            out = folder + "twovideo.mkv";
            args << video << video << "-map" << "0" << "-map" << "1" << "-c:v" << "libx264";
            break;
        case eAUDIO_ONLY:
            out = folder + "audio.m4a";
            args << sine << "-c:a" << "aac";
            break;
        case eMTS:
            out = folder + "CLIP.MTS";
            args << video << sine << "-c:v" << "libx264" << "-c:a" << "aac" << "-f" << "mpegts";
            break;
        case eWMV:
            out = folder + "clip.wmv";
            args << video << sine << "-c:v" << "wmv2" << "-c:a" << "wmav2" << "-f" << "asf";
            break;
        }
        args << out;
        QProcess process;
        process.start(Tool("ffmpeg"), args);
        const bool ok = process.waitForFinished(60000) && process.exitCode() == 0;
        EXPECT_TRUE(ok) << "making " << out.toStdString() << ": " << process.readAllStandardError().toStdString();
        return out;
    }

    QTemporaryDir m_Dir;
    std::map<EClip, QString> m_Paths;
};

inline const QString& Clip(EClip clip) { return Clips::Instance().Path(clip); }

// The codec name of every stream, in stream order, as ffprobe reports them.
inline QStringList Streams(const QString& path)
{
    const QByteArray out = RunTool("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path});
    return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Frames of the first video stream, counted by decoding.
inline int CountFrames(const QString& path)
{
    const QByteArray out = RunTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                              "stream=nb_read_frames", "-of", "csv=p=0", path});
    return QString::fromUtf8(out).trimmed().toInt();
}

// Frame n of the first video stream as packed rgb24.
inline QByteArray DecodeFrame(const QString& path, int n)
{
    return RunTool("ffmpeg", {"-v", "error", "-i", path, "-map", "0:v:0", "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
                              "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
}

// Every security question answers yes without being shown.
class NoQuestions : public GUI::IMessageOptions {
public:
    NoQuestions() : m_Previous(GUI::MessageOptions()) { GUI::SetMessageOptions(this); }
    ~NoQuestions() override { GUI::SetMessageOptions(m_Previous); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }

private:
    GUI::IMessageOptions* m_Previous;
};

// The names left in a folder, sorted.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace video_test
