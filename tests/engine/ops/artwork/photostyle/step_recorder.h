#pragma once
// A step call that records every step a chained operator runs: its kernel, its images, a copy of the
// working record it was given and the progress base at the call. It returns the code a test sets for a
// chosen step (0 otherwise), or runs the real step when asked to.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/photostyle/chain.h"

namespace steprec {

struct Step {
    std::string kernel;
    std::shared_ptr<MP_Params> params;
    const unsigned short* source;
    const unsigned short* destination;
    float base;
};

struct Log {
    std::vector<Step> steps;
    int failAt = -1;  // index of the step that returns failCode
    int failCode = MP_OUTOFMEMORY;
    bool runReal = false;
};

inline Log& log()
{
    static Log l;
    return l;
}

inline int record(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
                  MP_Params* params)
{
    Log& l = log();
    l.steps.push_back({kernel, std::make_shared<MP_Params>(*params), source, destination, MP_progress_base});
    if (static_cast<int>(l.steps.size()) - 1 == l.failAt)
        return l.failCode;
    return l.runReal ? MP_RunStyleStep(kernel, width, height, source, destination, params) : MP_SUCCESS;
}

// Installs the recorder for one scope with an empty log.
class Scoped {
public:
    Scoped()
    {
        log() = Log{};
        before_ = MP_SetStyleStepCall(record);
    }
    ~Scoped() { MP_SetStyleStepCall(before_); }
    Log& operator*() { return log(); }
    Log* operator->() { return &log(); }
    // The kernels called, in order.
    std::vector<std::string> kernels() const
    {
        std::vector<std::string> k;
        for (const Step& s : log().steps)
            k.push_back(s.kernel);
        return k;
    }
    // The record of the first step of `kernel` (the n-th when n > 0); null when there is none.
    const MP_Params* of(const std::string& kernel, int n = 0) const
    {
        for (const Step& s : log().steps)
            if (s.kernel == kernel && n-- == 0)
                return s.params.get();
        return nullptr;
    }

private:
    MP_StyleStepCall before_ = nullptr;
};

// Six y values of the curve in block `block`, with its x checked to be 0, 0.2 ... 1 by the caller.
inline std::vector<float> curveYs(const MP_Params& p, int block)
{
    std::vector<float> y;
    for (int i = 0; i < 6; ++i)
        y.push_back(p.p[block][2 * i + 1]);
    return y;
}

}  // namespace steprec
