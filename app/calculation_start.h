#pragma once
// The calculation start-up that the program (initialiseCalculation in main.cpp) and the tests run: the
// engine's device start-up (OpenCLManager::startUp), then the per-kernel device choice, which this layer
// keeps between starts in "kernel.ini" in the per-user folder, then the pixels per OpenCL pack.

#include <QString>

// Returns true when OpenCL is in use. allowed: the OpenCL check program exited 0.
bool startCalculation(bool allowed);

// Per-user folder + "kernel.ini".
QString kernelChoicePath();

// Counts this start on top of the stored choice and puts the stored flags in force (the new count is
// written back); false when they must be measured: no file, or the 20th start since the last measurement.
bool loadKernelChoice();

// Writes the choice in force (count and the four flags).
void saveKernelChoice();
