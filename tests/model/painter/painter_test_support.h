#pragma once
// Shared pieces of the painter model's tests: the side-file switches and routines for one test, buffers
// filled with distinct values, and a capture of the trace lines.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "gui/base/data_buffers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "model/loading/image_reading.h"
#include "model/painter/painter_buffers.h"
#include "model/painter/painter_host.h"
#include "model/side_files.h"

namespace painter_test {

// Compression, the parallel split and the worker count for one test; the buffer file routines installed.
struct SideFileSetup {
    int compression = MP_UI_GetProjectCompression();
    int threads = MP_UI_GetThreadCount();
    SideFileSetup(int compressed, bool multithreaded, int workers)
    {
        Helper::SetDataBufferFileRoutines(&WriteSideFile, &ReadSideFile);
        Set(compressed, multithreaded, workers);
    }
    static void Set(int compressed, bool multithreaded, int workers)
    {
        MP_UI_SetProjectCompression(compressed);
        MP_UI_SetThreadCountForTests(workers);
        SetMultithreadCompressionQuery(multithreaded ? +[] { return true; } : +[] { return false; });
    }
    ~SideFileSetup()
    {
        Helper::SetDataBufferFileRoutines(nullptr, nullptr);
        SetMultithreadCompressionQuery(nullptr);
        MP_UI_SetProjectCompression(compression);
        MP_UI_SetThreadCountForTests(threads);
    }
};

// Sample i of the buffer holds (i * step + offset) mod 65536: every pixel of a small buffer differs.
template <class B>
void FillDistinct(B& buffer, unsigned step = 1, unsigned offset = 0)
{
    unsigned short* data = buffer.GetData();
    for (std::uint64_t i = 0; i < buffer.SampleCount(); ++i) data[i] = static_cast<unsigned short>(i * step + offset);
}

// Value of pixel (x, y), channel c of a buffer.
template <class B>
unsigned short At(B& buffer, int x, int y, int c = 0)
{
    return buffer.GetData()[(std::size_t(y) * std::size_t(buffer.GetSize().width()) + std::size_t(x)) * B::kChannels +
                            std::size_t(c)];
}

// The main window's side of the painter for one test: a current and a series image of one size, an
// open dialog that answers with a fixed name, the real grey loader, and a record of gradient calls.
// Installed for its lifetime.
class FakeHost : public IPainterHost {
public:
    explicit FakeHost(int width = 0, int height = 0) { SetImage(width, height); SetPainterHost(this); }
    ~FakeHost() override { SetPainterHost(nullptr); }
    void SetImage(int width, int height)
    {
        m_iWidth = width;
        m_iHeight = height;
        current.assign(size_t(width) * size_t(height) * 3, 20000);
        series = current;
    }
    uint16_t* currentImageBuffer(int* width, int* height) override
    {
        *width = m_iWidth;
        *height = m_iHeight;
        return current.empty() ? nullptr : current.data();
    }
    uint16_t* seriesImageBuffer(int* width, int* height) override
    {
        *width = m_iWidth;
        *height = m_iHeight;
        return series.empty() ? nullptr : series.data();
    }
    QString getOpenImageFileNameInFolder(const QString&, bool) override { return openName; }
    void setLastDialogValue(const QString& path, const QString& key, bool folderOnly) override
    {
        dialogValues.push_back({key, folderOnly ? QFileInfo(path).absolutePath() : path});
    }
    int loadImageToGreyBuffer(const QString& path, int width, int height, uint16_t* buffer) override
    {
        const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
        return LoadImageToGreyBuffer(path, width, height, buffer, values);
    }
    int loadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* fileWidth, int* fileHeight,
                          bool) override
    {
        const size_t values = width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
        return LoadImageToBuffer(path, width, height, buffer, values, fileWidth, fileHeight, false);
    }
    int saveComposingImage(const QString&, const uint16_t*, int width, int height) override
    {
        savedComposingSizes.push_back(QSize(width, height));
        return 0;
    }
    void addGradientToMask(int index, unsigned short*, int, int, int mode) override
    {
        gradients.push_back({index, mode});
    }

    std::vector<uint16_t> current, series;
    QString openName;
    std::vector<std::pair<int, int>> gradients;  // (picture, mode)
    std::vector<std::pair<QString, QString>> dialogValues;  // (key, remembered value)
    std::vector<QSize> savedComposingSizes;

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

class StdoutCapture {
public:
    StdoutCapture() { ::testing::internal::CaptureStdout(); }
    ~StdoutCapture()
    {
        if (!m_bTaken) ::testing::internal::GetCapturedStdout();
    }
    std::string Text()
    {
        std::fflush(stdout);
        m_bTaken = true;
        return ::testing::internal::GetCapturedStdout();
    }

private:
    bool m_bTaken = false;
};

}  // namespace painter_test
