#pragma once
// The list of standard networks to train (networks.txt): one line per network, the file's name relative
// to the program's "ai" folder in double quotes, its slot, then key=value fields (a value with blanks in
// double quotes); "#" starts a comment line. The keys:
//   purpose      what the network is for (text)
//   recipe       the pair recipe (recipes.h); every key the list does not know goes to the recipe
//   block        source block side (3 or 5), destination 1 x 1, RGB in and out
//   extended     shape of the hidden layers (the trainer's option of that name)
//   position     1: position inputs;  averages: bits of the image-mean inputs
//   planes       feature-plane bits (a decimal number); planechannels 1 or 3
//   size         side of the square training pair; step: sample grid per side; subdivide: every n-th weight
//   start        steps of the gradient-descent start before the trainer (0: the seeded weights);
//   startrate    its step size
//   seed         scene seed and weight seed; iterations: passes of the trainer; tasks: fixed task count
#include <QString>

#include <cstdint>
#include <vector>

#include "tools/train_networks/recipes.h"

namespace train_networks {

struct SNetworkSpec {
    QString file;
    int slot = -1;
    QString purpose;
    SRecipe recipe;
    int block = 3, extended = -4, position = 0, averages = 0, planeChannels = 1;
    uint64_t planes = 0;
    int size = 96, step = 40, subdivide = 1, seed = 1, iterations = 40, tasks = 2, startSteps = 0;
    double startRate = 0.01;
};

// Reads the list; false with the line and the reason in *why for the first line it cannot read.
bool ReadNetworkList(const QString& path, std::vector<SNetworkSpec>* specs, QString* why);

}  // namespace train_networks
