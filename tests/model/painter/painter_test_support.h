#pragma once
// Shared pieces of the painter model's tests: the side-file switches and routines for one test, buffers
// filled with distinct values, and a capture of the trace lines.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <cstdio>
#include <string>

#include "gui/base/data_buffers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "model/painter/painter_buffers.h"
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
