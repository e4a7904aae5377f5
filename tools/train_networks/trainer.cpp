/*
 * Trains a network with four weight layers on one synthetic picture pair, writes it to a file, and
 * measures a written file again on a pair of a given seed. Training fills the trainer's state in a
 * fixed order: configuration, first weights, images, feature planes, means, then gradient descent,
 * the trainer's own loop and the export. The MP_NN_ calls take no handle, so training and
 * comparing share one trainer and must not overlap. Judging runs a file through the operator,
 * while comparing evaluates the same weights through both trainer and operator to show how far
 * they agree.
 */
#include "tools/train_networks/trainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/netslots.h"
#include "engine/ops/ai/drivers.h"
#include "engine/ops/ai/network.h"
#include "ui/postprocessing/networkfile.h"

namespace train_networks {

namespace {

constexpr float kEtaDecay = 0.95f, kWobbleAmplitude = 0.05f, kWobblePeriod = 20.0f;

// Evaluates the weights the trainer holds at the moment of the call, so the result depends on
// where it stands between the training stages. Mode 0 gives the error on the training samples,
// mode 1 the one on the check samples.
float CheckError(const SPair& pair, const SNetworkSpec& spec, int mode)
{
    return MP_NN_CalcTrainError(pair.source.data(), pair.target.data(), pair.w, pair.h, MP_NN_GetWeights1(),
                                MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4(), spec.step, spec.tasks,
                                mode);
}

// A start for the trainer found by plain gradient descent (Adam) on the squared error of every second pixel
// of every second row, the same inputs and activations as the trainer's network: the trainer's moves of
// one weight at a time then polish a network that already does the job instead of searching for one.
// Single-threaded and in a fixed order, so it gives the same weights on every run.
void FitStart(const SPair& pair, int steps, float rate)
{
    // Layer sizes come from the configured trainer, so MP_NN_Configure must have succeeded before
    // this runs.
    const int n[5] = {MP_NN_GetInputNeurons(), MP_NN_GetHidden1Neurons(), MP_NN_GetHidden2Neurons(),
                      MP_NN_GetHidden3Neurons(), MP_NN_GetOutputNeurons()};
    // These point at the trainer's own arrays: the descent updates them in place and nothing has
    // to be copied back.
    float* W[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
    int64_t count[4];
    // Each block holds the weights row by row, one row per receiving neuron, followed by one bias
    // per receiving neuron. From 3 neurons to 2 that is (3 + 1) * 2 = 8 values: 0 to 5 are
    // weights, 6 and 7 biases.
    for (int k = 0; k < 4; ++k) count[k] = (int64_t(n[k]) + 1) * n[k + 1];
    std::vector<float> inputs, targets;
    std::vector<float> v(static_cast<size_t>(n[0]));
    // The inputs are gathered once, since they do not depend on the weights. A 256 x 256 pair
    // gives 128 * 128 = 16384 samples, all held in memory at n[0] floats each.
    for (int y = 0; y < pair.h; y += 2)
        for (int x = 0; x < pair.w; x += 2) {
            MP_NN_InputVector(v.data(), pair.source.data(), x, y, pair.w, pair.h);
            inputs.insert(inputs.end(), v.begin(), v.end());
            for (int c = 0; c < 3; ++c) targets.push_back(float(pair.target[(size_t(y) * pair.w + x) * 3 + c]) / 65535.0f);
        }
    const size_t samples = targets.size() / 3;
    std::vector<float> grad[4], m[4], s2[4];
    for (int k = 0; k < 4; ++k) {
        grad[k].assign(size_t(count[k]), 0.0f);
        m[k].assign(size_t(count[k]), 0.0f);
        s2[k].assign(size_t(count[k]), 0.0f);
    }
    std::vector<float> act[5], delta[5];
    for (int k = 0; k < 5; ++k) {
        act[k].resize(size_t(n[k]));
        delta[k].resize(size_t(n[k]));
    }
    const float b1 = 0.9f, b2 = 0.999f;
    float p1 = 1.0f, p2 = 1.0f;
    for (int step = 0; step < steps; ++step) {
        for (int k = 0; k < 4; ++k) std::fill(grad[k].begin(), grad[k].end(), 0.0f);
        // Full-batch descent: the gradients of all samples are summed before any weight moves, so
        // the order of the samples carries no bias into the step.
        for (size_t i = 0; i < samples; ++i) {
            std::copy_n(inputs.begin() + ptrdiff_t(i * size_t(n[0])), n[0], act[0].begin());
            for (int k = 0; k < 4; ++k) {
                const float* w = W[k];
                const float* bias = w + int64_t(n[k]) * n[k + 1];
                for (int j = 0; j < n[k + 1]; ++j) {
                    float z = bias[j];
                    const float* row = w + int64_t(j) * n[k];
                    for (int q = 0; q < n[k]; ++q) z += row[q] * act[k][size_t(q)];
                    // A sigmoid of half the sum: z = 0 gives 0.5. Its slope is 0.5 * o * (1 - o),
                    // the factor that both delta formulas below repeat; changing the activation
                    // means changing all three.
                    act[k + 1][size_t(j)] = 1.0f / (1.0f + std::exp(-z * 0.5f));
                }
            }
            for (int j = 0; j < n[4]; ++j) {
                const float o = act[4][size_t(j)];
                // Outputs beyond the three colour channels have no target in the pair and are
                // pulled towards 0.
                const float t = j < 3 ? targets[i * 3 + size_t(j)] : 0.0f;
                // Slope of the squared error times slope of the activation. With o = 0.5 and t = 1
                // it is 2 * -0.5 * 0.5 * 0.25 = -0.125, and the negative sign makes the update
                // raise the output.
                delta[4][size_t(j)] = 2.0f * (o - t) * 0.5f * o * (1.0f - o);
            }
            for (int k = 3; k >= 0; --k) {
                float* g = grad[k].data();
                float* gb = g + int64_t(n[k]) * n[k + 1];
                for (int j = 0; j < n[k + 1]; ++j) {
                    const float d = delta[k + 1][size_t(j)];
                    float* row = g + int64_t(j) * n[k];
                    for (int q = 0; q < n[k]; ++q) row[q] += d * act[k][size_t(q)];
                    gb[j] += d;
                }
                // The inputs are not trained, so layer 0 needs no delta.
                if (k == 0) break;
                for (int q = 0; q < n[k]; ++q) {
                    float sum = 0.0f;
                    for (int j = 0; j < n[k + 1]; ++j) sum += W[k][int64_t(j) * n[k] + q] * delta[k + 1][size_t(j)];
                    const float a = act[k][size_t(q)];
                    delta[k][size_t(q)] = sum * 0.5f * a * (1.0f - a);
                }
            }
        }
        // Running powers of b1 and b2, advanced before use: on the first step 1 - p1 is 0.1, not
        // 0, which keeps the divisions below defined.
        p1 *= b1;
        p2 *= b2;
        for (int k = 0; k < 4; ++k)
            for (int64_t x = 0; x < count[k]; ++x) {
                const float g = grad[k][size_t(x)] / float(samples);
                m[k][size_t(x)] = b1 * m[k][size_t(x)] + (1.0f - b1) * g;
                s2[k][size_t(x)] = b2 * s2[k][size_t(x)] + (1.0f - b2) * g * g;
                // Undoes the pull towards the zero start of the averages. On the first step m is
                // 0.1 * g and 1 - p1 is 0.1, so mh is g again and the weight moves by about
                // `rate`, however large the gradient.
                const float mh = m[k][size_t(x)] / (1.0f - p1), sh = s2[k][size_t(x)] / (1.0f - p2);
                W[k][x] -= rate * mh / (std::sqrt(sh) + 1e-8f);
            }
    }
}

}  // namespace

// Returns true once the file is written; on the failures handled here it returns false with the
// reason in `why`. The trainer's previous contents are discarded at the reset, so a caller must
// not keep work there.
bool TrainNetwork(const SNetworkSpec& spec, const QString& path, QString* why)
{
    SPair pair;
    if (!MakePair(spec.recipe, uint32_t(spec.seed), spec.size, spec.size, &pair)) {
        *why = spec.file + QStringLiteral(": unknown recipe");
        return false;
    }
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    // Both calls report success as 0, and the images are allocated only after the configuration
    // was accepted. CompareNetwork repeats these arguments and has to change with them, or the
    // stored weights would be read under another layout.
    if (MP_NN_Configure(spec.block, spec.block, 1, 1, spec.step, spec.subdivide, 3, 3, 1, 1, spec.position, 0,
                        spec.extended, 0, 0, 0, spec.averages, spec.planes, spec.planeChannels, -1, -1, -1, -1, -1,
                        spec.seed) != 0 ||
        MP_NN_AllocTrainImages(pair.w, pair.h) != 0) {
        *why = spec.file + QStringLiteral(": the network cannot be configured");
        return false;
    }
    const char* refused = nullptr;
    if (!MP_NN_CheckDescription(MP_NN_GetDescription(), &refused)) {
        *why = spec.file + QStringLiteral(": ") + QString::fromLatin1(refused);
        return false;
    }
    MP_NN_InitWeights();
    // One size serves both copies because source and target each hold w * h * 3 values.
    const size_t bytes = pair.source.size() * sizeof(uint16_t);
    std::memcpy(MP_NN_GetTrainSourceImage(), pair.source.data(), bytes);
    std::memcpy(MP_NN_GetTrainDestImage(), pair.target.data(), bytes);
    if (!MP_NN_PrepareFeatures(pair.source.data(), pair.w, pair.h)) {
        *why = spec.file + QStringLiteral(": the feature planes cannot be prepared");
        return false;
    }
    MP_NN_ComputeMeans(pair.source.data(), pair.w, pair.h);
    // Wanted only for the trace line below; it has to be taken before FitStart overwrites the
    // first weights.
    const float seeded = CheckError(pair, spec, 0);
    if (spec.startSteps > 0) FitStart(pair, spec.startSteps, float(spec.startRate));
    // The loop takes a move only when it lowers the recorded error: start from the real one.
    const float start = CheckError(pair, spec, 0);
    // The three 1e9 values hold the places of the check errors until a real one is measured after
    // training.
    MP_NN_SetTrainingState(start, 1e9f, 1e9f, 1e9f, MP_NN_GetEta(), 0.0f, 0);
    MP_NN_Train(kEtaDecay, kWobbleAmplitude, kWobblePeriod, pair.source.data(), pair.target.data(), pair.w, pair.h,
                -1, spec.iterations, spec.tasks, 0, 0.0f, 1.0f);
    // Measured on the finished weights while the feature planes still exist, then stored in place
    // of the 1e9 values so that the export finds real figures.
    const float check = CheckError(pair, spec, 1);
    // The variable's presence is enough, even with an empty value.
    if (qEnvironmentVariableIsSet("QUORREL_TRAIN_TRACE"))
        std::fprintf(stderr, "%s: seeded %g, after the start %g, trained %g, check %g\n", qPrintable(spec.file),
                     double(seeded), double(start), double(MP_NN_GetError()), double(check));
    MP_NN_SetTrainingState(MP_NN_GetError(), check, check, check, MP_NN_GetEta(), 0.0f, MP_NN_GetIterations());
    MP_NN_FreeFeaturePlanes();
    bool written = false;
    try {
        // The export is given no weights and takes them from the trainer, so it must come before
        // the reset.
        written = CNetworkFile::exportTrainer(path, true);
    } catch (const CNetworkFileError& e) {
        *why = e.message();
        return false;
    }
    MP_NN_FreeTrainImages();
    MP_NN_Reset();
    if (!written) *why = spec.file + QStringLiteral(": nothing written");
    return written;
}

// Measures a file on the pair of `seed`, which may differ from the training seed and so show
// scenes the network was not fitted to. True means that both figures were obtained, not that the
// network beats its baseline.
bool JudgeNetwork(const SNetworkSpec& spec, const QString& path, uint32_t seed, SJudgement* judgement, QString* why)
{
    SPair pair;
    if (!MakePair(spec.recipe, seed, spec.size, spec.size, &pair)) {
        *why = spec.file + QStringLiteral(": unknown recipe");
        return false;
    }
    try {
        if (!CNetworkFile::importSlot(path, spec.slot)) {
            *why = path + QStringLiteral(": no network read");
            return false;
        }
    } catch (const CNetworkFileError& e) {
        *why = e.message();
        return false;
    }
    static const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    // Starting from the source gives the buffer its size and makes any pixel the operator leaves
    // alone count as unchanged.
    std::vector<uint16_t> result = pair.source;
    MP_AIApplySlot(spec.slot, pair.source.data(), result.data(), pair.w, pair.h, 1.0f, kFlat, -1, 0.0f, 0.0f);
    MP_UI_FreeAINet(spec.slot);

    const size_t pixels = size_t(pair.w) * size_t(pair.h);
    const double unit = 1.0 / 65535.0;
    double network = 0.0, through = 0.0, sum = 0.0, squares = 0.0;
    for (size_t i = 0; i < pixels; ++i) {
        if (IsMaskRecipe(spec.recipe)) {
            // The operators read a mask as the mean of the three outputs.
            const double t = pair.target[i * 3] * unit;
            const double o = (result[i * 3] + result[i * 3 + 1] + result[i * 3 + 2]) * unit / 3.0;
            network += (o - t) * (o - t);
            // Sum and sum of squares are enough to get the variance afterwards without a second
            // pass.
            sum += t;
            squares += t * t;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            const double t = pair.target[i * 3 + c] * unit;
            const double o = result[i * 3 + c] * unit, s = pair.source[i * 3 + c] * unit;
            network += (o - t) * (o - t) / 3.0;
            through += (s - t) * (s - t) / 3.0;
        }
    }
    judgement->network = network / double(pixels);
    if (IsMaskRecipe(spec.recipe)) {
        const double mean = sum / double(pixels);
        // The best constant answer is the mean, and its error is the variance. A mask half 1 and
        // half 0 has mean 0.5 and mean square 0.5, giving a baseline of 0.5 - 0.25 = 0.25.
        judgement->baseline = squares / double(pixels) - mean * mean;
    } else {
        judgement->baseline = through / double(pixels);
    }
    return true;
}

namespace {

// The mean squared error of `result` against the pair's target over every pixel, as the judge forms it.
double PictureError(const SNetworkSpec& spec, const SPair& pair, const std::vector<uint16_t>& result)
{
    const size_t pixels = size_t(pair.w) * size_t(pair.h);
    const double unit = 1.0 / 65535.0;
    double sum = 0.0;
    for (size_t i = 0; i < pixels; ++i) {
        if (IsMaskRecipe(spec.recipe)) {
            const double t = pair.target[i * 3] * unit;
            const double o = (result[i * 3] + result[i * 3 + 1] + result[i * 3 + 2]) * unit / 3.0;
            sum += (o - t) * (o - t);
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // The 16-bit values widen to int before the subtraction, so a result darker than its
            // target gives a negative difference and does not wrap.
            const double d = (result[i * 3 + c] - pair.target[i * 3 + c]) * unit;
            sum += d * d / 3.0;
        }
    }
    return sum / double(pixels);
}

}  // namespace

// Loads the file into the slot, evaluates those weights with the trainer, then runs the operator
// on the same pair. The slot has to stay loaded until the operator is done.
bool CompareNetwork(const SNetworkSpec& spec, const QString& path, uint32_t seed, SAgreement* agreement, QString* why)
{
    SPair pair;
    if (!MakePair(spec.recipe, seed, spec.size, spec.size, &pair)) {
        *why = spec.file + QStringLiteral(": unknown recipe");
        return false;
    }
    try {
        if (!CNetworkFile::importSlot(path, spec.slot)) {
            *why = path + QStringLiteral(": no network read");
            return false;
        }
    } catch (const CNetworkFileError& e) {
        *why = e.message();
        return false;
    }
    // The trainer configured as for training, evaluating the slot's weights.
    MP_NN_Reset();
    if (MP_NN_Configure(spec.block, spec.block, 1, 1, spec.step, spec.subdivide, 3, 3, 1, 1, spec.position, 0,
                        spec.extended, 0, 0, 0, spec.averages, spec.planes, spec.planeChannels, -1, -1, -1, -1, -1,
                        spec.seed) != 0 ||
        !MP_NN_PrepareFeatures(pair.source.data(), pair.w, pair.h)) {
        MP_UI_FreeAINet(spec.slot);
        *why = spec.file + QStringLiteral(": the network cannot be configured");
        return false;
    }
    MP_NN_ComputeMeans(pair.source.data(), pair.w, pair.h);
    // Borrowed from the slot, so they must not be used after MP_UI_FreeAINet.
    const float* W[4] = {MP_GetAINetWeights1(spec.slot), MP_GetAINetWeights2(spec.slot),
                         MP_GetAINetWeights3(spec.slot), MP_GetAINetWeights4(spec.slot)};
    for (int mode = 0; mode < 2; ++mode) {
        const float e = MP_NN_CalcTrainError(pair.source.data(), pair.target.data(), pair.w, pair.h, W[0], W[1], W[2],
                                             W[3], spec.step, spec.tasks, mode);
        (mode == 0 ? agreement->trainerTraining : agreement->trainerCheck) = e;
    }
    MP_NN_FreeFeaturePlanes();
    MP_NN_Reset();

    static const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::vector<uint16_t> result = pair.source;
    MP_AIApplySlot(spec.slot, pair.source.data(), result.data(), pair.w, pair.h, 1.0f, kFlat, -1, 0.0f, 0.0f);
    MP_UI_FreeAINet(spec.slot);
    agreement->operatorError = PictureError(spec, pair, result);
    // The operator's error on the trainer's check samples: the points of odd index on the trainer's grid
    // (spacing size / step, from half a block in, short of the last columns and rows).
    const int stepX = std::min(pair.w, std::max(1, pair.w / std::max(1, spec.step)));
    // Size 256 with step 64 gives a spacing of 4. A step above the size would divide to 0 and is
    // raised to 1, which visits neighbouring pixels.
    const int stepY = std::min(pair.h, std::max(1, pair.h / std::max(1, spec.step)));
    double atCheck = 0.0;
    int checks = 0, g = 0;
    for (int y = spec.block / 2; y < pair.h - stepY - 2; y += stepY)
        for (int x = spec.block / 2; x < pair.w - stepX - 2; x += stepX, ++g) {
            // The index runs on across row ends and also advances on skipped points. With an even
            // number of columns each row therefore uses the same columns; with an odd number the
            // points alternate like a chessboard.
            if (g % 2 == 0) continue;
            const size_t i = size_t(y) * size_t(pair.w) + size_t(x);
            // Channels are compared one by one here, for masks too. Outputs 0.2, 0.4 and 0.6
            // against 0.4 give about 0.027, while PictureError averages them first and gets 0.
            for (int c = 0; c < 3; ++c) {
                const double d = (double(result[i * 3 + c]) - double(pair.target[i * 3 + c])) / 65535.0;
                atCheck += d * d / 3.0;
            }
            ++checks;
        }
    // A picture too small for any check point yields 0 instead of a division by zero.
    agreement->operatorAtCheck = atCheck / double(std::max(1, checks));
    return true;
}

}  // namespace train_networks
