#pragma once
// Test support of the image model: a kernel runner that records every operator run (name, size and the
// control blocks) and leaves the picture alone, a message recorder, scoped settings, and small pictures.
#include <FreeImage.h>

#include <QString>
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/params.h"
#include "model/model_services.h"
#include "model/raw_settings.h"

namespace model_test {

struct SRun {
    std::string name;
    int width, height;
    std::vector<float> controls;  // the 11 control blocks, 256 floats each
    float Control(int block, int element = 0) const { return controls[size_t(block) * 256 + size_t(element)]; }
};

class RecordingRunner : public IKernelRunner {
public:
    RecordingRunner() { SetKernelRunner(this); }
    ~RecordingRunner() override { SetKernelRunner(nullptr); }
    int Run(const char* kernelName, int width, int height, uint16_t* source, uint16_t* destination, int, int,
            MP_Params* params, int, float, float, bool, bool) override
    {
        std::lock_guard lock(m_Mutex);
        SRun run{kernelName, width, height, {}};
        run.controls.assign(&params->p[0][0], &params->p[0][0] + MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
        m_Runs.push_back(std::move(run));
        if (source != destination && source != nullptr && destination != nullptr)
            std::memcpy(destination, source, size_t(width) * size_t(height) * 6);
        return 0;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SRun& r : m_Runs) names.push_back(r.name);
        return names;
    }
    std::vector<SRun> m_Runs;

private:
    std::mutex m_Mutex;
};

struct SMessageLine {
    int code;
    QString text;
    int value;
};

class MessageRecorder {
public:
    MessageRecorder()
    {
        SetMessageObserver([this](int code, const QString& text, int value) {
            std::lock_guard lock(m_Mutex);
            m_Lines.push_back({code, text, value});
        });
    }
    ~MessageRecorder() { SetMessageObserver(nullptr); }
    std::vector<SMessageLine> Lines()
    {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }
    int CountContaining(const QString& text)
    {
        int n = 0;
        for (const SMessageLine& l : Lines()) n += l.text.contains(text) ? 1 : 0;
        return n;
    }

private:
    std::mutex m_Mutex;
    std::vector<SMessageLine> m_Lines;
};

// Sets the RAW development settings for the scope and puts the previous ones back.
class ScopedRawSettings {
public:
    explicit ScopedRawSettings(const SRawDevelopmentSettings& settings) : m_Saved(CurrentRawSettings())
    {
        SetCurrentRawSettings(settings);
    }
    ~ScopedRawSettings() { SetCurrentRawSettings(m_Saved); }

private:
    SRawDevelopmentSettings m_Saved;
};

// Every option of the RAW development window off.
inline SRawDevelopmentSettings AllOff()
{
    SRawDevelopmentSettings s;
    s.rawJpgPreviewLuminance = false;
    s.alignmentGroup = false;
    s.alignDisplacement = false;
    return s;
}

// 24-bit bitmap with a gradient: pixel (x, y) of the upright picture red = x, green = y, blue = x + y (mod 256).
inline FIBITMAP* MakeBitmap24(int width, int height)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(x);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(y);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(x + y);
        }
    }
    return bitmap;
}

}  // namespace model_test
