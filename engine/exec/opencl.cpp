#include "engine/exec/opencl.h"

#include "engine/core/settings.h"

OpenCLManager* g_OpenCLManager = nullptr;

OpenCLManager* OpenCLManager::instance()
{
    if (!g_OpenCLManager)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::deleteInstance()
{
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

OpenCLManager::OpenCLManager() { kernel_events.reserve(1024); }

OpenCLManager::~OpenCLManager()
{
    // Image buffers a chain left on the device go back before the contexts that own them (the runtime's
    // destructor runs after this one).
    releaseEvents();
    releaseImageBuffers();
}

const char* MP_calcModeLabel(int mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU:
        return "CPU";
    case MP_CALCMODE_OPENCL_CPU:
        return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU:
        return "OCL_GPU";
    default:
        return "none";
    }
}
