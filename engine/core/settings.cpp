#include "engine/core/settings.h"

#include <algorithm>
#include <thread>

namespace {
int clampThreads(int n) { return std::clamp(n, 1, 64); }
}

int MP_threadcount = clampThreads(static_cast<int>(std::thread::hardware_concurrency()));
static int MP_cancelcalculation = 0;

int MP_UI_GetThreadCount() { return MP_threadcount; }
void MP_UI_SetThreadCountForTests(int count) { MP_threadcount = clampThreads(count); }

int MP_UI_GetCancelCalculation() { return MP_cancelcalculation; }
void MP_UI_SetCancelCalculation(int cancel) { MP_cancelcalculation = cancel; }
