// OpenCLCheck: loads the OpenCL runtime, checks the device the program would use (the graphics device,
// or the first processor device with QUORREL_OPENCL_DEVICE=cpu), creates a context on it and builds a
// trivial kernel. The start-up tries OpenCL only when this program exits with 0.
//
// Exit codes: 0 usable; 1 no runtime (library or entry point missing); 2 no usable device; 3 the context
// or the kernel could not be built; 4 wrong arguments.
// Option: --library <file> loads that file in place of the system's "OpenCL" library.

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"

namespace {

const char kTrivialKernel[] =
    "__kernel void MP_calcPixelCheck(__global unsigned short* dest)\n"
    "{\n"
    "    dest[get_global_id(0)] = (unsigned short)get_global_id(0);\n"
    "}\n";

int check(const QString& libraryFile)
{
    OpenCLManager* manager = OpenCLManager::instance();
    if (!libraryFile.isEmpty())
        manager->setLibraryFileName(libraryFile);
    if (!manager->loadLibrary())
        return 1;
    if (manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) != 0
        || !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0))
        return 2;
    manager->setProgramSource(QByteArray(kTrivialKernel));
    if (manager->init(MP_CALCMODE_OPENCL_GPU) != 0 || !manager->gpu_context || !manager->gpu_queue)
        return 3;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString libraryFile;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--library") && i + 1 < args.size()) {
            libraryFile = args[++i];
        } else {
            std::fprintf(stderr, "usage: OpenCLCheck [--library <file>]\n");
            return 4;
        }
    }
    const int code = check(libraryFile);
    OpenCLManager::deleteInstance();
    std::printf("OpenCLCheck: %d\r\n", code);
    return code;
}
