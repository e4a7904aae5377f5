#pragma once
// Test support of the web animation: a window whose series image is black and whose rendered result is
// white, so each frame's left and right parts tell which picture they came from, with the folder and
// movie dialogs answered by fixed paths and the desktop's "file" handler caught.
#include <QDesktopServices>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/exposure/exposuredock.h"

namespace webanim_test {

// Catches what would be opened in the browser or the player while it lives.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> m_Opened;

public slots:
    void Open(const QUrl& url) { m_Opened.push_back(url); }
};

class WebAnimationTest : public series_test::WindowTest {
protected:
    // A w x h series whose merged image is black, and a white result of the same size.
    void GiveImages(int w, int h)
    {
        window->setExposureSeries(series_test::MakeSeries({series_test::MakeExposure(w, h, 20000, 30000, "/x/img.tif")}, 0));
        int sw = 0, sh = 0;
        uint16_t* merged = window->seriesImageBuffer(sw, sh);
        ASSERT_NE(merged, nullptr);
        ASSERT_EQ(QSize(sw, sh), QSize(w, h));
        std::fill(merged, merged + size_t(w) * h * 3, uint16_t(0));
        window->setCurrentPostProcessing(&stack);
        const std::vector<uint16_t> white(size_t(w) * h * 3, 65535);
        ASSERT_TRUE(PrepareWorkBuffer(white.data(), w, h, w, h, false));
        window->exposureDock()->hide();
        window->setWebAnimationChoosers([this](const QString&, const QString&) { return folderAnswer; },
                                        [this](const QString&, const QString& proposal) {
                                            movieProposal = proposal;
                                            return movieAnswer;
                                        });
    }

    // Ten samples across the middle row: 'W' for the white result, 'B' for the black merged image.
    static QString Pattern(const QImage& frame)
    {
        QString pattern;
        for (int i = 0; i < 10; ++i) {
            const int red = frame.pixelColor((2 * i + 1) * frame.width() / 20, frame.height() / 2).red();
            pattern += red > 215 ? QLatin1Char('W') : red < 40 ? QLatin1Char('B') : QLatin1Char('?');
        }
        return pattern;
    }

    QTemporaryDir dir;
    CPostProcessing stack;
    UrlCatcher urls;
    QString folderAnswer;
    QString movieAnswer;
    QString movieProposal;
};

}  // namespace webanim_test
