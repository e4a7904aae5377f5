#pragma once
// Training one standard network with the engine's trainer and judging a network file on a scene it never
// saw. Both use the engine's single trainer record and network slots: one at a time, GUI thread.
#include <QString>

#include "tools/train_networks/network_list.h"

namespace train_networks {

// Configures the trainer from the spec, trains it on the recipe's pair of the spec's seed with the fixed
// task count, and writes the network (weights only) to `path` and its side file. The recorded training
// time is 0, so that two runs give the same bytes. False with the reason in *why.
bool TrainNetwork(const SNetworkSpec& spec, const QString& path, QString* why);

// The network's mean squared error on the recipe's pair of `seed`, and what it is measured against:
// passing the source through, or for masks the best constant mask (the target's variance). The network
// is read from `path` into its slot, run at full intensity and the slot emptied again.
struct SJudgement {
    double network = 0.0, baseline = 0.0;
};
bool JudgeNetwork(const SNetworkSpec& spec, const QString& path, uint32_t seed, SJudgement* judgement, QString* why);

// One network on one pair, both ways: the error the trainer's evaluation gives (its training and its check
// samples) and the error of the network run over the whole picture as the AI operators run it, over every
// pixel and on the trainer's check samples alone (per channel, also for mask networks).
struct SAgreement {
    double trainerTraining = 0.0, trainerCheck = 0.0, operatorError = 0.0, operatorAtCheck = 0.0;
};
bool CompareNetwork(const SNetworkSpec& spec, const QString& path, uint32_t seed, SAgreement* agreement, QString* why);

}  // namespace train_networks
