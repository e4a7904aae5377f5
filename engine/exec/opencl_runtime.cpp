/*
 * Loads the OpenCL library at run time, picks the first device of the first platform and builds
 * the kernel program for it. Start-up runs in a fixed order: resolve the entry points, record how
 * much memory one allocation may take, then create context, queue and program. The recorded limit
 * is the link between the last two steps, because initialisation refuses a mode whose limit is not
 * above zero. Handles are kept separately for the two OpenCL modes and looked up by mode. When a
 * step of the start-up fails, the calculation mode is set back to the processor.
 */
#include "engine/exec/opencl_runtime.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/exec/dispatcher_table.h"

namespace opencl {

// Bytes kept free below the device's largest allocation.
constexpr double kAllocReserve = 131072.0;

// Feature lines put in front of the program, in this order, each in front of the text so far: layer blend
// groups and local shapes are compiled into the kernels. The CL_DISABLE_Pixel switch lines come after
// them from the kernel rows whose twin is switched off (their processor drivers are faster or they need
// more than one pass), so those kernels are left out.
const char* const kFeatures[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT3",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT4",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT5",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT6",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL",
    "FEATURE_FILTERLIST_GEOMETRY",
};

// Works from the inside out: whatever is prepended last ends up first in the program. The switch
// lines must stand above the kernel source, since the preprocessor applies a define only to the
// text after it.
void prependSwitches(QString& text)
{
    // The line break inside the string keeps the next text on its own line. After this loop the
    // GEOMETRY line stands at the top and the plain LAYEREFFECT line directly above the source.
    for (const char* name : kFeatures)
        text.prepend(QStringLiteral("#define %1 \r\n").arg(QLatin1String(name)));
    // Walks the kernel families of the dispatcher table, so a kernel is left out of the program by
    // changing its row's twin there, with no edit here.
    for (int s = 0; s < MP_kernelFamilyCount; ++s) {
        const MP_KernelSection& family = *MP_kernelFamilies[s];
        for (int i = 0; i < family.count; ++i) {
            const MP_KernelRow& row = family.entries[i];
            if (row.twin != kernel_traits::Twin::SwitchedOff)
                continue;
            // Pointer arithmetic skips the common prefix of the row name without copying. The name
            // must therefore begin with kKernelPrefix; the remainder is joined to CL_DISABLE_Pixel
            // and has to match the spelling tested in the kernel source.
            const QLatin1String operatorName(row.name + kernel_traits::kKernelPrefix.size());
            text.prepend(QStringLiteral("#define CL_DISABLE_Pixel%1 \r\n").arg(operatorName));
        }
    }
}

// At most this many platforms and devices are fetched; only the first of each is used.
constexpr cl_uint kEntries = 2;

// The text is passed as an argument and not as the format, so a percent sign in it is printed as
// it stands.
void logLine(const char* text) { std::printf("%s\r\n", text); }

}  // namespace opencl

void OpenCLRuntime::logSeparator()
{
    opencl::logLine("_____________________________________________________________");
}

// Sets the name without loading anything. QLibrary adds the platform's own prefix and suffix when
// load is called.
OpenCLRuntime::OpenCLRuntime() { library.setFileName(QStringLiteral("OpenCL")); }

// For either mode the program and the queue go before the context they were created in. Null
// handles are skipped, so a runtime that never got as far as init makes no OpenCL call here.
OpenCLRuntime::~OpenCLRuntime()
{
    if (cpu_program) {
        err = clReleaseProgram(cpu_program);
        checkErr(err, "clReleaseProgram");
    }
    if (cpu_queue) {
        err = clReleaseCommandQueue(cpu_queue);
        checkErr(err, "clReleaseCommandQueue");
    }
    if (cpu_context) {
        err = clReleaseContext(cpu_context);
        checkErr(err, "clReleaseContext");
    }
    if (gpu_program) {
        err = clReleaseProgram(gpu_program);
        checkErr(err, "clReleaseProgram");
    }
    if (gpu_queue) {
        err = clReleaseCommandQueue(gpu_queue);
        checkErr(err, "clReleaseCommandQueue");
    }
    if (gpu_context) {
        err = clReleaseContext(gpu_context);
        checkErr(err, "clReleaseContext2");
    }
}

// Has an effect only before the library is loaded; later calls are ignored. The flag is set before
// the entry points are resolved, so the name stays fixed even when one of them turns out to be
// missing.
void OpenCLRuntime::setLibraryFileName(const QString& fileName)
{
    if (!library_loaded)
        library.setFileName(fileName);
}

// Read by init when it assembles the program, so it must be set before that call. An empty array
// selects the embedded kernel file.
void OpenCLRuntime::setProgramSource(const QByteArray& source) { program_source = source; }

// The environment variable can send the GPU mode to a processor device, for example to run the
// device path on a machine without a graphics device. The comparison is exact: "cpu" switches,
// while "CPU" or an unset variable leaves the GPU type. Handles are still filed under the mode, so
// such a run uses the gpu_ members.
cl_device_type OpenCLRuntime::deviceTypeForMode(int mode)
{
    if (mode == MP_CALCMODE_OPENCL_CPU)
        return CL_DEVICE_TYPE_CPU;
    const char* wanted = std::getenv("QUORREL_OPENCL_DEVICE");
    if (wanted && std::strcmp(wanted, "cpu") == 0)
        return CL_DEVICE_TYPE_CPU;
    return CL_DEVICE_TYPE_GPU;
}

// Modes other than the two OpenCL ones give null, as they do in queueFor and programFor. An OpenCL
// mode also gives null as long as init has not stored a handle for it.
cl_context OpenCLRuntime::contextFor(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_context : mode == MP_CALCMODE_OPENCL_GPU ? gpu_context : nullptr;
}

cl_command_queue OpenCLRuntime::queueFor(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_queue : mode == MP_CALCMODE_OPENCL_GPU ? gpu_queue : nullptr;
}

cl_program OpenCLRuntime::programFor(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_program : mode == MP_CALCMODE_OPENCL_GPU ? gpu_program : nullptr;
}

// Logs found and missing entry points alike, so the log of a failed load ends with the name that
// stopped it.
bool OpenCLRuntime::checkFuncPtr(const void* address, const char* name)
{
    std::printf("%scheckFuncPtr: %s %p\r\n", address ? "SUCCESS " : "ERROR ", name, address);
    return address != nullptr;
}

// Reports without acting: the caller decides whether a failure ends the work. setMaxMemAllocSize
// returns on it, while init ignores the result for its informational queries.
bool OpenCLRuntime::checkErr(cl_int code, const char* name)
{
    if (code == CL_SUCCESS)
        return true;
    std::printf("ERROR checkErr: %s (%d)\r\n", name, code);
    return false;
}

// Like checkErr, but adds the compiler's messages, which belong to one program on one device.
// Without them a failed build would show just an error number.
bool OpenCLRuntime::checkBuildErr(cl_int code, const char* name, cl_device_id device, cl_program program)
{
    if (code == CL_SUCCESS)
        return true;
    std::printf("ERROR checkBuildErr: %s (%d)\r\n", name, code);
    // Asked twice: the first call, with no buffer, delivers the length of the log, the second its
    // text.
    size_t size = 0;
    if (clGetProgramBuildInfo && program
        && clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // One byte more than reported, filled with zeros, so the print below finds an end even if
        // the second call writes nothing.
        std::vector<char> text(size + 1, '\0');
        clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, text.data(), nullptr);
        std::printf("%s\r\n", text.data());
    }
    return false;
}

// Returns false when the library or one of the required entry points is missing; startUp then
// makes no OpenCL call.
bool OpenCLRuntime::loadLibrary()
{
    if (!library.load()) {
        // The loader tries the plain development name first; a runtime-only system has the versioned one.
        const QString plain = library.fileName();
        // On Linux, for instance, this moves from libOpenCL.so to libOpenCL.so.1.
        library.setFileNameAndVersion(plain, 1);
        if (!library.load()) {
            // Puts the unversioned name back, so another attempt starts from the same state as the
            // first.
            library.setFileName(plain);
            opencl::logLine("OpenCL.dll could not be loaded");
            return false;
        }
    }
    library_loaded = true;
    opencl::logLine("OpenCL.dll loaded");

    // Resolves one entry point into its member, logs it and stops the load at the first missing one.
#define QUORREL_RESOLVE(fn)                                                               \
    fn = reinterpret_cast<decltype(fn)>(library.resolve(#fn));                            \
    if (!checkFuncPtr(reinterpret_cast<const void*>(fn), #fn))                            \
        return false;
    // The member name serves three purposes in the macro: assignment target, source of the pointer
    // type and, as a string, the symbol looked up. Each member must therefore be spelled exactly
    // like the exported function.
    QUORREL_RESOLVE(clGetPlatformIDs)
    QUORREL_RESOLVE(clGetPlatformInfo)
    QUORREL_RESOLVE(clGetDeviceIDs)
    QUORREL_RESOLVE(clGetDeviceInfo)
    QUORREL_RESOLVE(clCreateContext)
    QUORREL_RESOLVE(clReleaseContext)
    QUORREL_RESOLVE(clCreateProgramWithSource)
    QUORREL_RESOLVE(clBuildProgram)
    QUORREL_RESOLVE(clGetProgramBuildInfo)
    QUORREL_RESOLVE(clReleaseProgram)
    QUORREL_RESOLVE(clCreateCommandQueue)
    QUORREL_RESOLVE(clReleaseCommandQueue)
    QUORREL_RESOLVE(clEnqueueWriteBuffer)
    QUORREL_RESOLVE(clEnqueueReadBuffer)
    QUORREL_RESOLVE(clCreateBuffer)
    QUORREL_RESOLVE(clReleaseMemObject)
    QUORREL_RESOLVE(clCreateKernel)
    QUORREL_RESOLVE(clSetKernelArg)
    QUORREL_RESOLVE(clEnqueueNDRangeKernel)
    QUORREL_RESOLVE(clReleaseKernel)
    QUORREL_RESOLVE(clFlush)
    QUORREL_RESOLVE(clFinish)
#undef QUORREL_RESOLVE
    clReleaseEvent = reinterpret_cast<decltype(clReleaseEvent)>(library.resolve("clReleaseEvent"));
    // clReleaseEvent was resolved without the check, so it is optional: the load succeeds with a
    // null pointer there, and a call through it needs a null test first.
    return true;
}

// Records the largest single allocation for the mode and returns 0, or -1 when a query fails or no
// device fits. 0 does not by itself mean a usable device: when the device or its compiler is
// unavailable the limit stays 0.0, and init then refuses the mode.
int OpenCLRuntime::setMaxMemAllocSize(int mode)
{
    using opencl::logLine;
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return -1;
    const cl_device_type type = deviceTypeForMode(mode);
    logSeparator();
    logLine("OpenCLManager::setMaxMemAllocSize");
    // Cleared first, so that every early return below leaves the mode without memory and a value
    // from an earlier call cannot survive.
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    std::printf("Device Type: %d\r\n", static_cast<int>(type));
    // Null as long as the library has not been loaded.
    if (!clGetPlatformIDs)
        return -1;

    cl_uint numPlatforms = 0;
    logLine("call clGetPlatformIDs(0, NULL, &num_platforms)");
    // Asks for the count alone. A runtime may answer with success and zero platforms, which the
    // test below treats like an error.
    err = clGetPlatformIDs(0, nullptr, &numPlatforms);
    std::printf("%d - num_platforms:%u\r\n", err, numPlatforms);
    if (!checkErr(err, "clGetPlatformIDs") || numPlatforms == 0)
        return -1;

    cl_platform_id platforms[opencl::kEntries] = {};
    logLine("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    // The count returned is the number of platforms present and can exceed the two entries of the
    // array, so it must not be used as an index limit.
    err = clGetPlatformIDs(opencl::kEntries, platforms, &numPlatforms);
    std::printf("%d\r\n", err);
    if (!checkErr(err, "clGetPlatformIDs"))
        return -1;

    cl_device_id devices[opencl::kEntries] = {};
    cl_uint numDevices = 0;
    logLine("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    err = clGetDeviceIDs(platforms[0], type, opencl::kEntries, devices, &numDevices);
    std::printf("%d\r\n", err);
    // A platform without a device of this type answers CL_DEVICE_NOT_FOUND, an ordinary outcome;
    // its number has just been printed, and no error line is added.
    if (err != CL_SUCCESS || numDevices == 0)
        return -1;

    cl_bool available = CL_FALSE;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    std::printf("%d\r\n", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;

    cl_bool compilerAvailable = CL_FALSE;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
            "&compileravailable, NULL)");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable), &compilerAvailable,
                          nullptr);
    std::printf("%d\r\n", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    // Ends with 0 although the limit is still 0.0. startUp goes on to init, which fails on that
    // limit and leads to the processor fallback.
    if (!available || !compilerAvailable)
        return 0;

    // The starting value equals the reserve, so taken alone it would give a limit of 0.
    cl_ulong maxMemAllocSize = 131072;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxMemAllocSize), &maxMemAllocSize,
                          nullptr);
    std::printf("%d\r\n", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;

    char version[512] = {};
    size_t versionSize = 0;
    logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
            "&device_version_size_ret)");
    // One byte less than the zeroed array is offered, which keeps a terminator in place for the
    // string comparison.
    err = clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionSize);
    std::printf("%d\r\n", err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;

    // OpenCL 1.0 devices lack what the kernels need (byte-addressable stores, the 1.1 built-ins).
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) {
        // Ten characters are compared, so "OpenCL 1.0" followed by vendor text ends here, while
        // "OpenCL 1.2" or "OpenCL 3.0" goes on.
        MP_UI_SetMaxMemAllocSize(mode, 0.0);
        return -1;
    }
    // A device that reports 1073741824 bytes (1 GiB) gets a limit of 1073610752. One that reports
    // 131072 or less gets zero or a negative value, which init rejects.
    MP_UI_SetMaxMemAllocSize(mode, static_cast<double>(maxMemAllocSize) - opencl::kAllocReserve);
    return 0;
}

// Needs setMaxMemAllocSize for the same mode beforehand, because the device is accepted only with
// a limit above zero. Most of the queries serve the log; what remains afterwards is the context,
// the queue, the program and the OpenCL C version string.
int OpenCLRuntime::init(int mode)
{
    using opencl::logLine;
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU)
        return -1;
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    const double start = MP_GetTimeStamp();
    const cl_device_type type = deviceTypeForMode(mode);
    logSeparator();
    logLine("OpenCLManager::init");
    logLine(gpu ? "Initializing OpenCL: GPU" : "Initializing OpenCL: CPU");
    int result = 0;

    cl_platform_id platforms[opencl::kEntries] = {};
    cl_uint numPlatforms = 0;
    cl_device_id devices[opencl::kEntries] = {};
    cl_uint numDevices = 0;
    if (!clGetPlatformIDs) {
        result = -1;
    } else {
        logLine("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
        err = clGetPlatformIDs(opencl::kEntries, platforms, &numPlatforms);
        checkErr(err, "clGetPlatformIDs");

        char text[512];
        // Steps through five consecutive query codes, 0x0900 to 0x0904: profile, version, name,
        // vendor and extensions. The answers overwrite each other and are not printed; a query
        // that fails, such as an extension list longer than 512 bytes, just leaves an error line.
        for (cl_uint i = 0; i < 5 && numPlatforms > 0; ++i) {
            logLine("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                    "&param_value_size_ret)");
            size_t size = 0;
            err = clGetPlatformInfo(platforms[0], CL_PLATFORM_PROFILE + i, sizeof(text), text, &size);
            checkErr(err, "clGetPlatformInfo");
        }

        logLine("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
        // Without a platform, platforms[0] is null, so an error code is supplied in place of the
        // call.
        err = numPlatforms > 0 ? clGetDeviceIDs(platforms[0], type, opencl::kEntries, devices, &numDevices)
                               : CL_INVALID_PLATFORM;
        // Written as a negated comparison, so a limit that is not a number is refused along with
        // zero and negative ones.
        if (err != CL_SUCCESS || numDevices == 0 || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0))
            result = -1;
    }

    // From here to the version string a failed query is logged and does not change the result, so
    // a device that withholds a detail can still be used.
    if (result == 0) {
        const cl_device_id device = devices[0];
        cl_uint computeUnits = 0;
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
                "&max_compute_units, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(computeUnits), &computeUnits, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        std::printf("Compute units: %u\r\n", computeUnits);

        cl_uint dimensions = 0;
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
                "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions), &dimensions, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        std::printf("Max. workitem dimensions: %u\r\n", dimensions);

        // A runtime reports 3 dimensions; more than 16 would be a broken answer and is not followed.
        std::vector<size_t> sizes(dimensions > 0 && dimensions <= 16 ? dimensions : 1, 0);
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizes.size() * sizeof(size_t), sizes.data(),
                              nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        QByteArray joined;
        // Joins the sizes with slashes, for example 1024/1024/1024. The vector starts with zeros,
        // so a query that writes nothing shows up as 0.
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (i > 0)
                joined += '/';
            joined += QByteArray::number(static_cast<qulonglong>(sizes[i]));
        }
        std::printf("Max. workitem sizes: %s\r\n", joined.constData());

        size_t workGroupSize = 0;
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
                "&max_work_group_size, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(workGroupSize), &workGroupSize, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        std::printf("Max. workgroup size: %zu\r\n", workGroupSize);

        // One variable receives four answers in turn; the allocation size is printed before the
        // next query overwrites it.
        cl_ulong bytes = 0;
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                "&max_mem_alloc_size, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(bytes), &bytes, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        // 1073741824 bytes are shown as 1024 MB. The limit used for work is the one recorded by
        // setMaxMemAllocSize, not this value.
        std::printf("Max. memory allocsize: %g MB\r\n", static_cast<double>(static_cast<float>(bytes) / 1048576.0f));

        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
                "&global_mem_size, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(bytes), &bytes, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
                "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(bytes), &bytes, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
                "&local_mem_size, NULL)");
        err = clGetDeviceInfo(device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(bytes), &bytes, nullptr);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");

        char name[512] = {};
        size_t nameSize = 0;
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
                "&device_name_size_ret)");
        err = clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, &nameSize);
        checkErr(err, "clGetDeviceInfo:CL_DEVICE_NAME");
        std::printf("Device: %s\r\n", name);

        char version[512] = {};
        size_t versionSize = 0;
        logLine("call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
                "device_opencl_version, &device_opencl_version_size_ret)");
        err = clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof(version) - 1, version, &versionSize);
        std::printf("%s\r\n", version);
        // Kept after init; it is an empty string when the query wrote nothing into the zeroed
        // array.
        device_opencl_version = QString::fromLatin1(version);

        // Context and queue of the one device. An out-of-order queue lets uploads and packs overlap; the
        // events order them. A runtime that refuses one (-35) gets an in-order queue.
        const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM,
                                                    reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        // The property list consists of name and value pairs closed by a zero. Naming the platform
        // ties the context to the one the device came from.
        logLine("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
        cl_context context = clCreateContext(properties, 1, &device, nullptr, nullptr, &err);
        checkErr(err, "clCreateContext");
        cl_command_queue queue =
            clCreateCommandQueue(context, device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &err);
        // Only this error is worth a second attempt, since it concerns the requested queue
        // property. An in-order queue also meets the event dependencies, as its commands run in
        // the order they were enqueued.
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            logLine(gpu ? "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)"
                        : "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)");
            queue = clCreateCommandQueue(context, device, 0, &err);
        }
        // Checks whichever attempt came last, because both write their outcome to err.
        checkErr(err, "clCreateCommandQueue");
        (gpu ? gpu_context : cpu_context) = context;
        (gpu ? gpu_queue : cpu_queue) = queue;

        // Program text: the embedded source (or the replacement set for tools and tests) behind the
        // switch lines.
        QString text;
        if (!program_source.isEmpty()) {
            text = QString::fromLatin1(program_source);
        } else {
            QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
            if (file.open(QIODevice::ReadOnly)) {
                QTextStream stream(&file);
                text = stream.readAll();
                file.close();
            } else {
                checkErr(-1, "MP_calc.cl");
            }
        }
        // Applies to a replacement source as well, so tools and tests compile with the same
        // switches as the embedded kernels.
        opencl::prependSwitches(text);
        // The pointer array below refers to the memory of this byte array, which must stay alive
        // until clCreateProgramWithSource returns; OpenCL keeps its own copy of the text.
        const QByteArray source = text.toLatin1();
        const char* strings[] = {source.constData()};
        const size_t lengths[] = {static_cast<size_t>(source.size()) + 1};

        logLine("Creating program from source");
        logLine("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
        cl_program program = clCreateProgramWithSource(context, 1, strings, lengths, &err);
        checkErr(err, "clCreateProgramWithSource");
        (gpu ? gpu_program : cpu_program) = program;
        std::printf("%d ms - clCreateProgramWithSource\r\n", static_cast<int>(MP_GetElapsedTime(start)));

        // Lets the compiler replace a * b + c by a faster multiply-add of reduced accuracy, so
        // results can differ slightly between devices and from the processor drivers.
        const char options[] = "-cl-mad-enable";
        if (gpu)
            std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\r\n", options);
        // The program is already stored in its member, so the destructor releases it even when the
        // build fails. With no callback given, the call returns after the build has finished.
        err = clBuildProgram(program, 1, &device, options, nullptr, nullptr);
        const bool built = checkBuildErr(err, "clBuildProgram", device, program);
        // This sends startUp to the processor. A program that could not be created is caught here
        // too, since building a null program returns an error.
        if (gpu && !built)
            result = -1;
    }

    std::printf("%d ms - OpenCL Init\r\n", static_cast<int>(MP_GetElapsedTime(start)));
    return result;
}

// Returns true when the graphics device is ready for use. Either way it leaves the limits, the
// calculation mode and the forced mode set to match the outcome, so the caller has nothing to
// undo.
bool OpenCLRuntime::startUp(bool allowed)
{
    bool usable = false;
    // When OpenCL is not allowed the library is not even loaded, and control goes straight to the
    // fallback below.
    if (allowed && loadLibrary()) {
        const int result = setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        std::printf("g_OpenCLManager.setMaxMemAllocSize finished, error: %d\r\n", result);
        if (result == 0) {
            opencl::logLine("call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)");
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
            opencl::logLine("call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)");
            // The OpenCL processor mode gets no memory, so an init for it would be refused until
            // setMaxMemAllocSize records a limit.
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            opencl::logLine("call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)");
            usable = init(MP_CALCMODE_OPENCL_GPU) == 0;
        }
    }
    // Reached when OpenCL is not allowed, the library fails to load, no device fits or init fails.
    // Both limits are cleared, because the GPU one may already hold a positive value when init
    // fails.
    if (!usable) {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        opencl::logLine("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)");
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        // The mode may have been moved to the graphics device before its initialisation failed.
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        return false;
    }
    opencl::logLine("call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)");
    // The calculation mode stays at MP_CALCMODE_OPENCL_GPU as set above; only the forced mode is
    // reset to none.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    return true;
}
