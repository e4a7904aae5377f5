#pragma once
// Common base of the painter's two buffer owners (masks, composite images): whether the buffers exist
// and at which size, what was last created or destroyed, the geometry changes that every buffer follows
// (crop, mirror, flip, quarter turns) and the file jobs through which the buffers are written and read.
//
// A geometry change copies each occupied buffer, transformed, into the work buffer, brings every buffer
// with samples to the new size and copies the result back; unoccupied buffers only change size. The
// owners implement the five tasks and pick which of their buffers take part.
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "gui/base/argument_pack.h"
#include "model/painter/painter_buffers.h"

// Geometry task numbers of tPerformTask.
enum ESePa_Task : int {
    eSEPA_TASK_CROP = 0,
    eSEPA_TASK_MIRROR = 1,
    eSEPA_TASK_FLIP = 2,
    eSEPA_TASK_ROTATE_LEFT = 3,
    eSEPA_TASK_ROTATE_RIGHT = 4,
};

template <class T_BUFFER>
class CSePa_BufferContainer {
public:
    CSePa_BufferContainer() = default;
    virtual ~CSePa_BufferContainer();
    CSePa_BufferContainer(const CSePa_BufferContainer&) = delete;
    CSePa_BufferContainer& operator=(const CSePa_BufferContainer&) = delete;

    // index: -1 for every buffer. The rectangle of a crop is inclusive.
    virtual bool tPerformCrop(const int* index, const QRect& rect, T_BUFFER& work) = 0;
    virtual bool tPerformMirror(const int* index, T_BUFFER& work) = 0;
    virtual bool tPerformFlip(const int* index, T_BUFFER& work) = 0;
    virtual bool tPerformRotateLeft(const int* index, T_BUFFER& work) = 0;
    virtual bool tPerformRotateRight(const int* index, T_BUFFER& work) = 0;

    bool IsCreated() const { return m_bCreated; }
    QSize GetSize() const { return m_Size; }
    std::uint64_t GetBufferCount() const { return m_uBufferCount; }
    std::uint64_t GetByteTotal() const { return m_uByteTotal; }

    // right and bottom lie one past the last pixel kept. Throws Helper::CExceptionInvalidParameter for an
    // empty rectangle or one that does not lie inside the container, before any buffer is touched.
    void Crop(const int* index, int left, int top, int right, int bottom);
    void Mirror(const int* index);
    void Flip(const int* index);
    // Throw Helper::CExceptionInvalidParameter when the container has no positive size.
    void RotateLeft(const int* index);
    void RotateRight(const int* index);

    // One task on one buffer (see the file comment).
    void tPerformTask(int task, const QRect& rect, T_BUFFER& work, T_BUFFER& buffer);

    // Copies every sample when both hold data of the same element count.
    static bool CopyData(T_BUFFER& destination, T_BUFFER& source);
    static bool IsBufferValid(const T_BUFFER& buffer, const QSize& size);

    // "%1/%2%3.dat" with a two-digit index.
    static QString FilePath(const QString& folder, const QString& prefix, int index);
    void ClearFileJobs();
    void AddFileJob(const QString& path, T_BUFFER* buffer);
    int FileJobCount() const { return int(m_Jobs.size()); }
    // Fills the pack from the job list; throws Helper::CExceptionIOFailure for an empty list.
    void PrepareFileJobs(Helper::CArgumentPack& pack);
    // Writes every listed buffer (nothing for an empty list). Throws Helper::CExceptionIOFailure.
    void tSaveFileJobs();
    // Reads every listed buffer into fresh samples of the buffer's size (never zero-filled: the files
    // overwrite them) and hands them over only when every file was read whole, so a failed load leaves
    // each buffer as it was. Throws Helper::CExceptionIOFailure.
    void tLoadFileJobs();

protected:
    void SetCreated(const QSize& size);
    void CommitDestroy();
    // Counts one created or destroyed buffer.
    void CountBuffer(const T_BUFFER& buffer)
    {
        ++m_uBufferCount;
        m_uByteTotal += buffer.ByteCount();
    }
    void ClearState()
    {
        m_bCreated = false;
        m_Size = QSize(0, 0);
        m_uBufferCount = 0;
        m_uByteTotal = 0;
    }
    void EmptyWorkBuffer() { m_WorkBuffer.Empty(); }

    bool m_bCreated = false;
    QSize m_Size{0, 0};
    T_BUFFER m_WorkBuffer;
    Helper::CArgumentPack m_Pack;
    std::vector<std::pair<QString, T_BUFFER*>> m_Jobs;
    std::uint64_t m_uBufferCount = 0;
    std::uint64_t m_uByteTotal = 0;

private:
    void Turn(const int* index, int task);
};

extern template class CSePa_BufferContainer<CSePa_MaskBuffer>;
extern template class CSePa_BufferContainer<CSePa_ImageBuffer>;

// "12.3 MB", or from 1000 MB on "1.2 GB".
QString SePa_SizeText(std::uint64_t bytes);
