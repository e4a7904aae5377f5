/*
 * Checks that the processor is chosen when its time plus the copy is at most 98 % of the device
 * time: 90 + 8 against 100 wins, 90 + 9 loses.
 */
#include <gtest/gtest.h>

#include "engine/exec/opencl.h"

namespace {

TEST(KernelChoiceRatio, ProcessorWinsBelowNinetyEightPercentOfTheDeviceTime)
{
    struct Case {
        double cpu, copy, device;
        bool processor;
    };
    for (const Case& c : {Case{90, 7, 100, true}, Case{90, 8, 100, true}, Case{90, 9, 100, false},
                          Case{100, -5, 100, true}, Case{5, 0, 0, false}}) {
        EXPECT_EQ(OpenCLManager::processorWins(c.cpu, c.copy, c.device), c.processor)
            << c.cpu << " + " << c.copy << " vs " << c.device;
    }
}

}  // namespace
