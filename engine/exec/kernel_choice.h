#pragma once
// Per-kernel device choice. For three kernels that have both an OpenCL twin and a processor driver the
// start-up measures which side is faster on this machine (OpenCLManager::compareKernelSpeeds) and keeps
// the answers as the force-CPU flags that the rows of those kernels point at (traits.h). The application
// stores them between starts ("kernel.ini") and hands them back through MP_TakeOverKernelChoice; they are
// taken over at the next 19 starts and measured again at the 20th.

// The flags in force and the starts since the last measurement.
struct MP_KernelChoice {
    int starts = 0;  // 0..19
    int syntheticExposePicture = 0;
    int colorSpaceConversion = 0;
    int deNoiseLumHD = 0;
    int hdLumSharpen = 0;
};

// Starts between two measurements.
inline constexpr int MP_KERNEL_CHOICE_MEASURE_EVERY = 20;

MP_KernelChoice MP_GetKernelChoice();

// Counts this start on top of the stored choice: below 20 starts the stored flags are put in force and the
// result is true (the caller stores the new count); at the 20th the count restarts at 0, the flags stay
// as they are and the result is false (the caller measures, then stores MP_GetKernelChoice()).
bool MP_TakeOverKernelChoice(const MP_KernelChoice& stored);
