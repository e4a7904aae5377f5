/*
 * Moves raw buffers between memory and disk, one parallel job per buffer, and folds the job
 * statuses into one result. The save and load entry points differ only in the direction they hand
 * to Run, which picks the installed routine or the default one, starts the jobs and blocks until
 * they are done. The default routines walk a buffer with a running offset over numbered files, so
 * the pieces of one buffer are handled in order while separate buffers proceed independently.
 */
#include "gui/base/data_buffers.h"
#include "platform/savefile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <cstdio>
#include <vector>

namespace Helper {

namespace data_buffers {

// Null stands for the default routine.
std::atomic<DataBufferWriter> g_Writer{nullptr};
std::atomic<DataBufferReader> g_Reader{nullptr};

// For "mask.raw" the pieces are "mask.raw", "mask.raw1", "mask.raw2".
QString PiecePath(const QString& path, std::uint64_t piece)
{
    return piece == 0 ? path : path + QString::number(piece);
}

enum class EDirection { eSave, eLoad };

int Run(EDirection direction, int count, const QString* paths, unsigned char* const* buffers, const int* widths,
        const int* heights, const int* bytesPerPixel)
{
    const char* name = direction == EDirection::eSave ? "MT_SaveDataBuffer" : "MT_LoadDataBuffer";
    QElapsedTimer timer;
    timer.start();
    int result = 0;
    // Tested before count, so a missing array gives -2 even for an empty list.
    if (paths == nullptr || buffers == nullptr || widths == nullptr || heights == nullptr || bytesPerPixel == nullptr) {
        result = -2;
    } else if (count > 0) {
        // Entries without a buffer get no job; their status stays 0 and counts as success.
        std::vector<int> jobs;
        for (int i = 0; i < count; ++i)
            if (buffers[i] != nullptr) jobs.push_back(i);
        // One slot per entry, sized before the jobs start, lets each job write its own result
        // without a lock.
        std::vector<int> status(std::size_t(count), 0);
        const DataBufferWriter writer = g_Writer.load() != nullptr ? g_Writer.load() : &WriteDataBufferFile;
        const DataBufferReader reader = g_Reader.load() != nullptr ? g_Reader.load() : &ReadDataBufferFile;
        QtConcurrent::blockingMap(jobs, [&](int i) {
            // A negative factor would become a huge unsigned number in the product below.
            if (widths[i] < 0 || heights[i] < 0 || bytesPerPixel[i] < 0) {
                status[std::size_t(i)] = 1;
                return;
            }
            const std::uint64_t bytes =
                std::uint64_t(widths[i]) * std::uint64_t(heights[i]) * std::uint64_t(bytesPerPixel[i]);
            status[std::size_t(i)] =
                direction == EDirection::eSave ? writer(buffers[i], bytes, paths[i]) : reader(buffers[i], bytes, paths[i]);
        });
        // The first failure in list order decides, so a failed read or write never reports success.
        for (int s : status) {
            if (s != 0) {
                result = s;
                break;
            }
        }
    }
    std::printf("%s - Error:%d - Time: %.4f ms\n", name, result, double(timer.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    return result;
}

}  // namespace data_buffers

void SetDataBufferFileRoutines(DataBufferWriter writer, DataBufferReader reader)
{
    data_buffers::g_Writer.store(writer);
    data_buffers::g_Reader.store(reader);
}

int WriteDataBufferFile(const unsigned char* data, std::uint64_t bytes, const QString& path)
{
    std::uint64_t offset = 0;
    std::uint64_t piece = 0;
    // The body runs at least once, so a buffer of 0 bytes still produces an empty file, which the
    // reader expects to find.
    do {
        // 2,000,000,000 bytes give a first piece of 1,879,048,191 and a second of 120,951,809.
        const std::uint64_t length = std::min(bytes - offset, kDataBufferPieceLimit);
        QSaveFile file(data_buffers::PiecePath(path, piece));
        if (!file.open(QIODevice::WriteOnly)) return 1;
        if (length > 0 && file.write(reinterpret_cast<const char*>(data + offset), qint64(length)) != qint64(length))
            return 1;
        if (!platform::CommitWhole(file)) return 1;
        offset += length;
        ++piece;
    } while (offset < bytes);
    return 0;
}

int ReadDataBufferFile(unsigned char* data, std::uint64_t bytes, const QString& path)
{
    std::uint64_t offset = 0;
    std::uint64_t piece = 0;
    do {
        QFile file(data_buffers::PiecePath(path, piece));
        if (!file.open(QIODevice::ReadOnly)) return 1;
        // The file's own size sets the step, not the piece limit: 10 bytes stored as 6 and 4 load
        // with offsets 0 and 6.
        const qint64 size = file.size();
        if (size < 0 || std::uint64_t(size) > bytes - offset) return 1;  // more than the buffer holds
        if (size > 0 && file.read(reinterpret_cast<char*>(data + offset), size) != size) return 1;
        if (size == 0 && offset < bytes) return 1;  // an empty piece would never end the buffer
        offset += std::uint64_t(size);
        ++piece;
    } while (offset < bytes);
    return 0;
}

int MT_SaveDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    return data_buffers::Run(data_buffers::EDirection::eSave, count, paths, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, const QString* paths, unsigned char* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    return data_buffers::Run(data_buffers::EDirection::eLoad, count, paths, buffers, widths, heights, bytesPerPixel);
}

}  // namespace Helper
