#pragma once
// What the dock and timeline tests share: tiny 64 x 48 clips of known length and rate, made once per test
// process with ffmpeg's generated sources, and a dock inside a plain main window whose extracted frames
// are recorded instead of loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

#include "tests/temp_home.h"
#include "tests/ui/video/job/clips.h"
#include "ui/video/job/bin.h"
#include "ui/video/job/moviehandling.h"
#include "ui/video/timelinelabel.h"
#include "ui/video/videodock.h"

namespace dock_test {

struct SClipSpec {
    int seconds;
    int fps;
};

// A clip of the given length and rate; made on first use.
inline QString Clip(int seconds, int fps)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, QString> made;
    const auto key = std::make_pair(seconds, fps);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    const QString out = dir.path() + QStringLiteral("/clip_%1s_%2fps.mp4").arg(seconds).arg(fps);
    QProcess process;
    process.start(video_test::Tool("ffmpeg"),
                  {"-v", "error", "-y", "-f", "lavfi", "-i",
                   QStringLiteral("testsrc=size=64x48:rate=%1:duration=%2").arg(fps).arg(seconds), "-c:v", "libx264",
                   "-pix_fmt", "yuv420p", "-g", "10", out});
    const bool ok = process.waitForFinished(60000) && process.exitCode() == 0;
    EXPECT_TRUE(ok) << "making " << out.toStdString();
    return made[key] = out;
}

struct SLoadedFrame {
    QString path;
    bool mirror, flip;
    int artefact;
};

class DockFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pWindow = std::make_unique<QMainWindow>();
        m_pWindow->resize(900, 400);
        m_pHandler = std::make_unique<CMovieHandling>();
        m_pDock = new CVideoDockWidget(QStringLiteral("Videoeinstellungen"), m_pWindow.get(), m_pHandler.get());
        m_pDock->SetFrameSink([this](const QString& path, bool mirror, bool flip, int artefact) {
            m_Frames.push_back({path, mirror, flip, artefact});
        });
        m_pWindow->addDockWidget(Qt::BottomDockWidgetArea, m_pDock);
    }
    void TearDown() override
    {
        m_pWindow.reset();
        m_pHandler.reset();
    }

    // The dock describes the clip, as the main window's video load leaves it.
    void Load(const QString& clip)
    {
        m_pDock->Reset(false);
        m_pDock->m_SrcDesc.m_strPath = clip;
        m_pDock->Update();
    }

    test_support::TempHome m_Home;
    std::unique_ptr<QMainWindow> m_pWindow;
    std::unique_ptr<CMovieHandling> m_pHandler;
    CVideoDockWidget* m_pDock = nullptr;  // owned by the window
    std::vector<SLoadedFrame> m_Frames;
};

// Keeps a harmless process running in the handler's ffmpeg wrapper, which is what a running video job
// looks like to the dock; stopped when the guard goes.
class RunningTool {
public:
    explicit RunningTool(CMovieHandling& handler) : m_Handler(handler)
    {
        handler.FFmpeg()->SetPathOverride(QStringLiteral("/bin/sleep"));
        handler.FFmpeg()->Start({QStringLiteral("30")});
        handler.FFmpeg()->Process()->waitForStarted(5000);
    }
    ~RunningTool()
    {
        m_Handler.FFmpeg()->Kill();
        m_Handler.FFmpeg()->Process()->waitForFinished(5000);
        m_Handler.FFmpeg()->SetPathOverride(QString());
    }

private:
    CMovieHandling& m_Handler;
};

// Catches what would be opened in the desktop's player: installed for "file" addresses while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> m_Opened;

public slots:
    void Open(const QUrl& url) { m_Opened.push_back(url); }
};

}  // namespace dock_test
