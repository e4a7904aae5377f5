// Training by weight perturbation: every subdivide-th weight is moved by the step eta one way and, when
// that does not lower the training error, the other way; a move stays only when the error falls. After
// each pass the step shrinks when progress stalls, gets a small push when it stops, and wobbles slowly;
// the check samples' error is recorded for the overfitting test of the training run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/ai/network_state.h"

namespace {

// Change of the training error over one pass below which the step decays. A change below kStop is
// also below kStall, so such a pass decays the step first and then adds the push.
constexpr float kStall = 1e-4f;
constexpr float kStop = 1e-6f;
constexpr float kPush = 2.5e-4f;
constexpr float kWobbleExponent = 0.333f;
constexpr int kTimingRounds = 11;
constexpr double kReportMs = 1000.0;
constexpr int kLogEvery = 64;

bool Cancelled() { return MP_UI_GetCancelCalculation() != 0; }

// Reports progress at most once a second (the first check after start always reports).
void MaybeReport(int code, float fraction)
{
    // The time stamp lives in the shared network, so the one-second limit spans the weights and
    // passes of the loop; 0 means nothing has been reported yet.
    MP_NeuralNetwork& n = MP_NN;
    if (n.lastTrainReport != 0.0 && MP_GetElapsedTime(n.lastTrainReport) <= kReportMs) return;
    MP_EngineProgress(code, fraction);
    n.lastTrainReport = MP_GetTimeStamp();
}

}  // namespace

// Stores the three step-size settings in the shared network, where the loop reads them, and runs
// the loop with the network's own sampling step.
int MP_NN_Train(float etaDecay, float wobbleAmplitude, float wobblePeriod, const unsigned short* source,
                const unsigned short* dest, int w, int h, int progressCode, int iterations, int taskCount,
                int prepare, float progressOffset, float progressScale)
{
    MP_NN.etaDecay = etaDecay;
    MP_NN.wobbleAmplitude = wobbleAmplitude;
    MP_NN.wobblePeriod = wobblePeriod;
    return MP_NN_TrainLoop(source, dest, w, h, progressCode, iterations, MP_NN.step, taskCount, prepare,
                           progressOffset, progressScale);
}

// When training runs through, the result is the task setting c, which stands for c + 1 tasks.
// Passing a nonzero c back as taskCount skips the timing phase. It stays 0 if the run ends before
// the timings are compared, or if there is only one candidate.
int MP_NN_TrainLoop(const unsigned short* source, const unsigned short* dest, int w, int h, int progressCode,
                    int iterations, int step, int taskCount, int prepare, float progressOffset, float progressScale)
{
    MP_NeuralNetwork& net = MP_NN;
    // The loop works on a local copy that is written back at the end, so the early returns leave
    // the stored step size as it was.
    float eta = net.eta;
    const int workers = MP_UI_GetThreadCount();
    const int E = std::max(1, int(float(workers) / 2.0f));
    const int S = std::max(1, workers / 8);
    int c = taskCount;

    if (prepare == 1) {
        if (!MP_NN_PrepareFeatures(source, w, h)) return 1;
        MP_NN_ComputeMeans(source, w, h);
    }
    std::vector<double> timing;
    try {
        timing.assign(size_t(E), 0.0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // With taskCount 0, settings S to E - 1 are timed. For 16 workers E is 8 and S is 2, so 3 to 8
    // tasks are tried. A given taskCount starts j at E, which turns timing off.
    int u = c != 0 ? E : S;
    int j = u;
    int rounds = 0;
    bool tablePrinted = false;
    const double t0 = MP_GetTimeStamp();

    float* W[4] = {net.W[0], net.W[1], net.W[2], net.W[3]};
    const int sizes[5] = {net.d.s1, net.d.s2, net.d.s3, net.d.s4, net.d.se};
    const bool matrices = W[0] && W[1] && W[2] && W[3];
    if (matrices) {
        int64_t counts[4];
        int64_t M = 0;
        for (int k = 0; k < 4; ++k) {
            counts[k] = MP_NN_MatrixCount(sizes[k], sizes[k + 1]);
            M += counts[k];
        }
        std::printf(" Neurons:  %d \r\n", int(M));
        // Treats the four matrices as one flat array: with counts 100 and 50 first, x = 120 is
        // element 20 of the second matrix. x must be below M, or k runs past the last matrix.
        const auto weightAt = [&](int64_t x) -> float& {
            int k = 0;
            while (x >= counts[k]) x -= counts[k++];
            return W[k][x];
        };
        const auto evaluate = [&](int mode, int tasks) {
            return MP_NN_CalcTrainError(source, dest, w, h, W[0], W[1], W[2], W[3], step, tasks, mode);
        };
        int log = 0;
        for (int it = 0; it < iterations; ++it) {
            const int K = std::max(1, net.subdivide);
            const float L = net.error;
            float best = 1e9f;
            int improved = 0;
            bool cancelled = false;
            // The start moves on with net.iter, so K consecutive passes reach every weight once:
            // with K = 4 and iter = 6 this pass takes 2, 6, 10 and so on.
            for (int64_t x = net.iter % K; x < M && !cancelled; x += K) {
                float& weight = weightAt(x);
                const float old = weight;
                for (int k = 0; k < 2; ++k) {
                    float s = k == 0 ? -1.0f : 1.0f;
                    // Odd passes try the upward move first, so neither direction is favoured.
                    if (net.iter % 2 != 0) s = -s;
                    weight = old + s * eta;
                    float e;
                    if (j < E) {
                        const double stamp = MP_GetTimeStamp();
                        // Timed evaluations are ordinary training steps whose results count. j and
                        // u advance together after kTimingRounds of them, so timing[j] holds the
                        // sum for j + 1 tasks.
                        e = evaluate(0, u + 1);
                        timing[size_t(j)] += MP_GetElapsedTime(stamp);
                        if (++rounds == kTimingRounds) {
                            rounds = 0;
                            ++j;
                            ++u;
                        }
                    } else {
                        // Runs once, as c is then at least 1. The strict comparison keeps the
                        // smaller task count when sums are equal.
                        if (c == 0 && S < E && !tablePrinted) {
                            double smallest = 1e9;
                            for (int l = S; l < E; ++l) {
                                std::printf("T:%d - Sumtime: %f ", l, timing[size_t(l)]);
                                if (timing[size_t(l)] < smallest) {
                                    smallest = timing[size_t(l)];
                                    c = l;
                                    std::printf(" *");
                                }
                                std::printf(" \r\n");
                            }
                            tablePrinted = true;
                        }
                        e = evaluate(0, c + 1);
                    }
                    // An evaluation during which a cancel came may be missing tasks: never take it.
                    if (Cancelled()) {
                        weight = old;
                        cancelled = true;
                        break;
                    }
                    best = std::min(best, e);
                    // An equal error is rejected too, so the weight goes back and the other
                    // direction gets its turn.
                    if (e >= net.error) {
                        weight = old;
                        continue;
                    }
                    // The lowered error is the bar for the following weights, which are judged
                    // with this move in place.
                    net.error = e;
                    ++improved;
                    if (log == 0)
                        std::printf(" Iter: %05d - Precision: %16.14f (%d) - Eta: %f \r\n", net.iter + 1,
                                    1.0 - std::sqrt(double(e)), int(x), double(eta));
                    log = (log + 1) % kLogEvery;
                    break;
                }
                MaybeReport(progressCode, progressOffset + progressScale * (float(x) / float(M) + float(it)) /
                                                               float(iterations));
                if (Cancelled()) cancelled = true;
            }
            // Moves already accepted stay, but the step size, check errors and net.iter do not
            // advance, so the next run starts at the same offset.
            if (cancelled) break;

            const float delta = std::fabs(net.error - L);
            const float fK = float(K);
            // A pass touches about 1/K of the weights, so the decay is spread over K passes:
            // etaDecay 0.9 with K = 4 gives a factor of 0.975.
            if (delta < kStall) eta = eta * (1.0f - (1.0f - net.etaDecay) / fK);
            if (delta < kStop) eta = eta + kPush / fK;
            const float pi = 3.1415927f;
            const float period = std::pow(fK, kWobbleExponent) * net.wobblePeriod;
            // For eta below 1 a larger exponent means a smaller step: 0.01 becomes about 0.0063 at
            // exponent 1.1 and 0.0158 at 0.9. The test also prevents a division by a zero period.
            if (period > 0.0f)
                eta = std::pow(eta, 1.0f + net.wobbleAmplitude * std::sin(2.0f * pi * float(net.iter) / period));

            const float checks[3] = {net.error_overfit, net.error_overfit_last, net.error_overfit_last2};
            // The oldest value is overwritten first; the other order would copy the newest error
            // into both older slots.
            net.error_overfit_last2 = net.error_overfit_last;
            net.error_overfit_last = net.error_overfit;
            net.error_overfit = evaluate(1, u + 1);
            if (Cancelled()) {  // a partial check error would fake an improvement: keep the former ones
                net.error_overfit = checks[0];
                net.error_overfit_last = checks[1];
                net.error_overfit_last2 = checks[2];
            }
            MP_EngineProgress(progressCode, progressOffset + progressScale * float(it + 1) / float(iterations));
            std::printf("Iter: %04d - Precision: %16.14f (%16.14f) - Eta: %f - Imp: %d - BestIterErr: %16.14f \r\n",
                        net.iter + 1, 1.0 - std::sqrt(double(net.error)), 1.0 - std::sqrt(double(net.error_overfit)),
                        double(eta), improved, 1.0 - std::sqrt(double(best)));
            if (Cancelled()) break;
            ++net.iter;
        }
    }
    const double ms = MP_GetElapsedTime(t0);
    if (MP_UI_GetVerbose()) std::printf("%11.4f ms Neural Network \r\n", ms);
    std::fflush(stdout);
    net.time += ms;
    net.eta = eta;
    return c;
}
