// Both network file readers on arbitrary pairs: the first two bytes give the length of the description
// (ini text), the rest is the side file. Every input must be read or refused with CNetworkFileError, never
// crash, read out of bounds or allocate beyond the checked sizes.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "engine/core/netslots.h"
#include "engine/core/tasks.h"
#include "engine/ops/ai/network.h"
#include "ui/postprocessing/networkfile.h"

// The engine services the readers reach, without the rest of the engine; the last three belong to the
// image loaders linked for the size check and are never called here.
bool MP_AllocationRefused() { return false; }
int MP_UI_GetVideoProcessing() { return 0; }
int MP_MT_RunBands(MP_TaskFunc, const TaskFuncParams&, int, int) { return 0; }
void MP_UI_SetSourceIsFloat(int) {}
float MP_UI_GetGamma() { return 1.0f; }

namespace {

void write(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static unsigned counter = 0;
    if (size < 2)
        return 0;
    size_t split = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8;
    data += 2;
    size -= 2;
    split = split < size ? split : size;
    // A new name per input: the settings class caches what it read of a path.
    const QString description = dir.filePath(QStringLiteral("n%1.xai").arg(counter++));
    write(description, data, split);
    write(CNetworkFile::sideFilePath(description), data + split, size - split);
    for (bool load : {true, false})
        try {
            CNetworkFile::importTrainer(description, load, 7);
        } catch (const CNetworkFileError&) {
        }
    try {
        CNetworkFile::importSlot(description, 3);
    } catch (const CNetworkFileError&) {
    }
    QFile::remove(description);
    QFile::remove(CNetworkFile::sideFilePath(description));
    MP_NN_Reset();
    MP_NN_FreeTrainImages();
    MP_UI_FreeAINet(3);
    return 0;
}
