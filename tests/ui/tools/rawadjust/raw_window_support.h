#pragma once
// Test support of the RAW adjust window, its preview and its strip: a small series of synthetic exposures
// with capture data, a stand-in for the RAW adjustment that counts its runs and can be held, a series host
// that switches video mode, and waiting until no calculation runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "gui/kit/messages.h"
#include "model/model_services.h"
#include "model/raw_module_content.h"
#include "model/series.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/tools/rawadjust/rawcalcthread.h"
#include "ui/tools/rawadjust/rawcontrols.h"
#include "ui/tools/rawadjust/rawmodule.h"

namespace raw_window_test {

// The adjustment's stand-in: the destination becomes the source with every channel at the level the
// record's temperature gives (temperature × 60000), so a result tells which values it was made with.
struct SFakeCalc {
    std::atomic<int> calls{0};
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
    std::atomic<bool> hold{false};
    std::mutex mutex;
    std::vector<float> temperatures;  // of every run, in order
    std::vector<int> widths;

    void Reset()
    {
        calls = inFlight = maxInFlight = 0;
        hold = false;
        std::lock_guard<std::mutex> lock(mutex);
        temperatures.clear();
        widths.clear();
    }
};

inline SFakeCalc& Fake()
{
    static SFakeCalc fake;
    return fake;
}

inline void FakeAdjust(SRawModuleData data, uint16_t* source, uint16_t* destination, int width, int height, int, float,
                       float, float)
{
    SFakeCalc& f = Fake();
    const int now = ++f.inFlight;
    int seen = f.maxInFlight.load();
    while (now > seen && !f.maxInFlight.compare_exchange_weak(seen, now)) {
    }
    while (f.hold.load()) QThread::msleep(1);
    const float t = data.GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
    const auto level = uint16_t(std::clamp(t, 0.0f, 1.0f) * 60000.0f);
    const size_t n = size_t(width) * size_t(height) * 3u;
    (void)source;
    std::fill(destination, destination + n, level);
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        f.temperatures.push_back(t);
        f.widths.push_back(width);
    }
    ++f.calls;
    --f.inFlight;
}

// Puts the stand-in in place of the adjustment for the life of the scope.
class FakeCalcScope {
public:
    FakeCalcScope() : m_Previous(CRawModuleCalcThread::SetCalcFunction(&FakeAdjust)) { Fake().Reset(); }
    ~FakeCalcScope()
    {
        Fake().hold = false;
        CRawModuleCalcThread::SetCalcFunction(m_Previous);
    }
    FakeCalcScope(const FakeCalcScope&) = delete;
    FakeCalcScope& operator=(const FakeCalcScope&) = delete;

private:
    RawAdjustFunction m_Previous;
};

// Runs the event loop until no calculation has run for a few turns (the finished one's update may start
// the next); false when one is still running after the limit.
inline bool WaitIdle(int limitMs = 4000)
{
    QElapsedTimer timer;
    timer.start();
    int quiet = 0;
    while (timer.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        quiet = CRawModuleCalcThread::Running() == nullptr ? quiet + 1 : 0;
        if (quiet >= 5) return true;
        QThread::msleep(1);
    }
    return false;
}

// One exposure of w x h at a grey level, with capture data.
inline CExposure* MakeExposure(int w, int h, uint16_t level, const QString& name)
{
    CExposure* e = series_test::MakeExposure(w, h, level, 30000, QStringLiteral("/photos/") + name);
    e->m_strMake = QStringLiteral("Nikon");
    e->m_strModel = QStringLiteral("D850");
    e->m_iISO = 64;
    e->m_strFNumber = QStringLiteral("F8.0");
    e->m_fExposureTime = 1.0f / 125.0f;
    e->m_strFocalLength = QStringLiteral("50.0 mm");
    return e;
}

// A series (the process's current one) of `count` exposures of w x h, the exposure `master` the master.
inline CExposureSeries* MakeSeries(int count, int w, int h, int master = 0)
{
    auto* series = new CExposureSeries;
    series->m_iWidth = series->m_iPreviewWidth = w;
    series->m_iHeight = series->m_iPreviewHeight = h;
    for (int i = 0; i < count; ++i)
        series->m_Exposures.push_back(
            MakeExposure(w, h, uint16_t(8000 * (i + 1)), QStringLiteral("DSC_%1.NEF").arg(100 + i)));
    if (count > 0) {
        series->m_Exposures[size_t(master)]->m_bMaster = true;
        series->m_pMaster = series->m_Exposures[size_t(master)];
    }
    return series;
}

// A series host whose video flag the test sets; installed for the life of the object.
class VideoHost : public ISeriesHost {
public:
    VideoHost() { SetSeriesHost(this); }
    ~VideoHost() override { SetSeriesHost(nullptr); }
    bool VideoIsLoaded() const override { return video; }
    bool video = false;
};

class NoQuestions : public GUI::IMessageOptions {
public:
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return true; }
};

// A RAW adjust window over a series the test makes, in a temporary home, with the stand-in adjustment;
// its log is captured and taken apart with Output.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRawModuleContentManagement::Instance().ClearAll();
        GUI::SetMessageOptions(&noQuestions);
        ::testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        Fake().hold = false;
        WaitIdle();
        delete window;
        delete series;
        ::testing::internal::GetCapturedStdout();
        GUI::SetMessageOptions(nullptr);
        CRawModuleContentManagement::Instance().ClearAll();
    }
    // The window of the given fixed size over the series made now.
    void Build(CExposureSeries* made, QSize size)
    {
        series = made;
        window = new CRawModule(nullptr);
        window->setFixedSize(size);
    }
    // Standard output since the last call.
    std::string Output()
    {
        std::string out = ::testing::internal::GetCapturedStdout();
        ::testing::internal::CaptureStdout();
        return out;
    }
    template <typename T>
    T* Control(int item) const
    {
        return dynamic_cast<T*>(window->Controls()->FindControlById(item));
    }

    test_support::TempHome home;
    FakeCalcScope fake;
    NoQuestions noQuestions;
    CExposureSeries* series = nullptr;
    CRawModule* window = nullptr;
};

}  // namespace raw_window_test
