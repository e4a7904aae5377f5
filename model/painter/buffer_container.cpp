// Geometry copies of the painter's buffers and the container operations built on them. Pixels move
// whole (one sample for masks, three for images); the quarter turns walk 64 x 64 tiles so that both the
// reads and the writes stay within a few cache lines per row.
#include "model/painter/buffer_container.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/runlock.h"
#include "engine/core/services/mirror.h"
#include "gui/base/exceptions.h"

namespace buffer_container {

// A tile is 64 x 64 pixels: 8192 bytes for a mask and 24576 for an image with its six bytes per
// pixel. Both edges use the same constant, because a quarter turn swaps rows and columns.
constexpr int kTile = 64;

// One pixel of C samples. It is a plain array of 16-bit values without padding, so a sample
// pointer can be read as a pixel pointer and one assignment moves all channels together.
template <int C>
struct SPixel {
    unsigned short v[C];
};

// Copies the rectangle row by row and packs it, with the rectangle's own width as the destination
// stride. With left 2, top 1, width 3 and a source 10 wide, row 0 goes from pixel 12 to 0 and row
// 1 from 22 to 3. Nothing is checked here; tCrop does that first.
template <int C>
void CopyRows(const SPixel<C>* source, int sourceWidth, SPixel<C>* destination, const QRect& rect)
{
    const size_t width = size_t(rect.width());
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(destination + size_t(y) * width,
                    source + size_t(rect.top() + y) * size_t(sourceWidth) + size_t(rect.left()), width * sizeof(SPixel<C>));
}

// Source and destination must be different blocks: in place, the right half would be overwritten
// before it is read. At width 5, pixel 0 goes to 4 and pixel 2 stays in the middle.
template <int C>
void MirrorRows(const SPixel<C>* source, SPixel<C>* destination, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const SPixel<C>* s = source + size_t(y) * size_t(width);
        SPixel<C>* d = destination + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) d[width - 1 - x] = s[x];
    }
}

// Whole rows move with memcpy, so the two blocks must not overlap. At height 4, row 0 lands in row
// 3 and row 1 in row 2.
template <int C>
void FlipRows(const SPixel<C>* source, SPixel<C>* destination, int width, int height)
{
    for (int y = 0; y < height; ++y)
        std::memcpy(destination + size_t(height - 1 - y) * size_t(width), source + size_t(y) * size_t(width),
                    size_t(width) * sizeof(SPixel<C>));
}

// left: destination (y, W - 1 - x) = source (x, y); right: destination (H - 1 - y, x) = source (x, y).
// The destination is H wide.
template <int C>
void Turn(const SPixel<C>* source, SPixel<C>* destination, int width, int height, bool left)
{
    // The destination's rows are as long as the source is high. Turning a 4 x 3 picture left sends
    // its top right pixel (3, 0) to index 0; turning it right sends the top left pixel (0, 0) to
    // column 2 of row 0.
    const size_t outWidth = size_t(height);
    for (int y0 = 0; y0 < height; y0 += kTile) {
        // The tiles at the lower and right edges are cut short: a side of 100 is walked as 0..63
        // and 64..99.
        const int y1 = std::min(height, y0 + kTile);
        for (int x0 = 0; x0 < width; x0 += kTile) {
            const int x1 = std::min(width, x0 + kTile);
            for (int y = y0; y < y1; ++y) {
                const SPixel<C>* s = source + size_t(y) * size_t(width);
                if (left) {
                    for (int x = x0; x < x1; ++x) destination[size_t(width - 1 - x) * outWidth + size_t(y)] = s[x];
                } else {
                    // In a right turn one source row fills one destination column, so the column
                    // is worked out once per row and only the destination row changes with x.
                    const size_t column = size_t(height - 1 - y);
                    for (int x = x0; x < x1; ++x) destination[size_t(x) * outWidth + column] = s[x];
                }
            }
        }
    }
}


}  // namespace buffer_container


QString SePa_SizeText(std::uint64_t bytes)
{
    // Units are powers of two: 144000000 bytes, an image of 6000 x 4000, give "137.3 MB".
    const double megabytes = double(bytes) / 1048576.0;
    // The switch comes at 1000 but the divisor is 1024, so exactly 1000 MB is 0.977 and reads "1.0
    // GB".
    if (megabytes >= 1000.0) return QStringLiteral("%1 GB").arg(megabytes / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(megabytes, 0, 'f', 1);
}

// ---- Geometry copies of one buffer

template <class B, class P>
bool CSePa_Buffer<B, P>::tCrop(const QRect& rect, CSePa_Buffer& destination)
{
    // The destination must have exactly the rectangle's size, because CopyRows takes its row
    // stride from the rectangle, and the rectangle must lie inside the source so that no row is
    // read past the block. On false no pixel was written.
    if (!HasData() || !destination.HasData() || destination.GetSize() != rect.size() || rect.isEmpty() ||
        !QRect(QPoint(0, 0), this->GetSize()).contains(rect))
        return false;
    using Pixel = buffer_container::SPixel<kChannels>;
    buffer_container::CopyRows(reinterpret_cast<const Pixel*>(this->GetData()), this->GetSize().width(),
             reinterpret_cast<Pixel*>(destination.GetData()), rect);
    return true;
}

template <class B, class P>
bool CSePa_Buffer<B, P>::tMirror(CSePa_Buffer& destination)
{
    // Mirroring keeps the size, so any other destination size is refused before a pixel moves.
    if (!HasData() || !destination.HasData() || destination.GetSize() != this->GetSize()) return false;
    using Pixel = buffer_container::SPixel<kChannels>;
    buffer_container::MirrorRows(reinterpret_cast<const Pixel*>(this->GetData()), reinterpret_cast<Pixel*>(destination.GetData()),
               this->GetSize().width(), this->GetSize().height());
    return true;
}

template <class B, class P>
bool CSePa_Buffer<B, P>::tFlip(CSePa_Buffer& destination)
{
    if (!HasData() || !destination.HasData() || destination.GetSize() != this->GetSize()) return false;
    using Pixel = buffer_container::SPixel<kChannels>;
    buffer_container::FlipRows(reinterpret_cast<const Pixel*>(this->GetData()), reinterpret_cast<Pixel*>(destination.GetData()),
             this->GetSize().width(), this->GetSize().height());
    return true;
}

template <class B, class P>
bool CSePa_Buffer<B, P>::tRotateLeft(CSePa_Buffer& destination)
{
    // A quarter turn swaps the sides: a 4 x 3 source needs a 3 x 4 destination. An equal-sized
    // destination passes only when the picture is square.
    if (!HasData() || !destination.HasData() || destination.GetSize() != this->GetSize().transposed()) return false;
    using Pixel = buffer_container::SPixel<kChannels>;
    buffer_container::Turn(reinterpret_cast<const Pixel*>(this->GetData()), reinterpret_cast<Pixel*>(destination.GetData()),
         this->GetSize().width(), this->GetSize().height(), true);
    return true;
}

template <class B, class P>
bool CSePa_Buffer<B, P>::tRotateRight(CSePa_Buffer& destination)
{
    if (!HasData() || !destination.HasData() || destination.GetSize() != this->GetSize().transposed()) return false;
    using Pixel = buffer_container::SPixel<kChannels>;
    buffer_container::Turn(reinterpret_cast<const Pixel*>(this->GetData()), reinterpret_cast<Pixel*>(destination.GetData()),
         this->GetSize().width(), this->GetSize().height(), false);
    return true;
}

// Replaces the block and does not carry the pixels over. Whoever needs them copies them out first,
// as tPerformTask does with the work buffer.
template <class B, class P>
void CSePa_Buffer<B, P>::tResize(const QSize& size)
{
    SePa_Trace(QStringLiteral("CSePa_Buffer::tResize()"));
    // The policy is read before the old block is destroyed and given to the new one, so a change
    // of size does not change how the buffer is cleared.
    const Helper::EClearPolicy policy = this->GetClearPolicy();
    B::Destroy();
    this->Create(size, policy);
}

// The member templates are defined in this source file, so they exist for other files only through
// these instantiations. A further buffer type needs its own line here.
template class CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
template class CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

// ---- Container

template <class T>
CSePa_BufferContainer<T>::~CSePa_BufferContainer()
{
    // The jobs hold plain pointers to buffers that belong to others; dropping them frees no
    // buffer.
    m_Jobs.clear();
    m_Pack.Clear();
    m_WorkBuffer.Empty();
}

// The traced count and bytes are those gathered by CountBuffer, so the owner counts its buffers
// before it calls this. With a count of zero only the flag and the size are set.
template <class T>
void CSePa_BufferContainer<T>::SetCreated(const QSize& size)
{
    m_bCreated = true;
    m_Size = size;
    if (m_uBufferCount != 0)
        SePa_Trace(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                .arg(m_uBufferCount)
                .arg(size.width())
                .arg(size.height())
                .arg(SePa_SizeText(m_uByteTotal)));
}

// Only writes the trace; flag, size and counters stay until ClearState. CountBuffer adds to the
// same counters for created and destroyed buffers, so without ClearState in between the two sums
// would run together.
template <class T>
void CSePa_BufferContainer<T>::CommitDestroy()
{
    if (m_uBufferCount != 0)
        SePa_Trace(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                .arg(m_uBufferCount)
                .arg(SePa_SizeText(m_uByteTotal)));
}

// The work buffer must already have the target size: the transforms refuse any other, and the
// buffer takes its new size from it. The rectangle matters for a crop only.
template <class T>
void CSePa_BufferContainer<T>::tPerformTask(int task, const QRect& rect, T& work, T& buffer)
{
    bool copied = false;
    if (buffer.GetParam()->bOccupied) {
        SePa_Trace(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task."));
        switch (task) {
        case eSEPA_TASK_CROP: copied = buffer.tCrop(rect, work); break;
        case eSEPA_TASK_MIRROR: copied = buffer.tMirror(work); break;
        case eSEPA_TASK_FLIP: copied = buffer.tFlip(work); break;
        case eSEPA_TASK_ROTATE_LEFT: copied = buffer.tRotateLeft(work); break;
        case eSEPA_TASK_ROTATE_RIGHT: copied = buffer.tRotateRight(work); break;
        default: break;
        }
    }
    // The resize does not depend on the copy, so empty buffers follow the new size too. A buffer
    // without samples gets none here.
    if (buffer.HasSamples()) buffer.tResize(work.GetSize());
    // One work buffer serves all buffers of a run. Without the flag, a buffer that was not
    // transformed would receive the pixels left there by the one before it.
    if (copied) CopyData(buffer, work);
}

template <class T>
void CSePa_BufferContainer<T>::Crop(const int* index, int left, int top, int right, int bottom)
{
    // Without created buffers a crop is a quiet no-op; the rectangle is not even checked.
    if (!m_bCreated) return;
    // QRect's corner constructor takes inclusive corners, hence the - 1: left 10 and right 110
    // give a right edge of 109 and a width of 100.
    const QRect rect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // An empty rectangle, or one reaching outside the buffers, would leave every mask without content.
    if (right - left < 1 || bottom - top < 1 || !QRect(QPoint(0, 0), m_Size).contains(rect))
        throw Helper::CExceptionInvalidParameter();
    // Corners are traced with the vertical position first, and the lower right one is inclusive.
    SePa_Trace(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
            .arg(rect.top())
            .arg(rect.left())
            .arg(rect.bottom())
            .arg(rect.right()));
    m_WorkBuffer.Create(rect.size(), Helper::eCP_ON_CREATE);
    m_WorkBuffer.GetParam()->Reset();
    tPerformCrop(index, rect, m_WorkBuffer);
    EmptyWorkBuffer();
    // The size changes last, so while tPerformCrop runs GetSize() still gives the size before the
    // crop.
    m_Size = rect.size();
}

// Shared course of the four whole-picture changes: size the work buffer for the result, let the
// owner run the task on its buffers, empty the work buffer, then take over the new size.
template <class T>
void CSePa_BufferContainer<T>::Turn(const int* index, int task)
{
    if (!m_bCreated) return;
    if (m_Size.width() <= 0 || m_Size.height() <= 0) throw Helper::CExceptionInvalidParameter();
    const bool quarter = task == eSEPA_TASK_ROTATE_LEFT || task == eSEPA_TASK_ROTATE_RIGHT;
    // For a quarter turn, 6000 x 4000 becomes 4000 x 6000; mirror and flip keep the size.
    const QSize size = quarter ? m_Size.transposed() : m_Size;
    m_WorkBuffer.Create(size, Helper::eCP_ON_CREATE);
    m_WorkBuffer.GetParam()->Reset();
    switch (task) {
    case eSEPA_TASK_MIRROR: tPerformMirror(index, m_WorkBuffer); break;
    case eSEPA_TASK_FLIP: tPerformFlip(index, m_WorkBuffer); break;
    case eSEPA_TASK_ROTATE_LEFT: tPerformRotateLeft(index, m_WorkBuffer); break;
    // Only the four public methods below call this, so the default case is the right turn.
    default: tPerformRotateRight(index, m_WorkBuffer); break;
    }
    EmptyWorkBuffer();
    m_Size = size;
}

template <class T>
void CSePa_BufferContainer<T>::Mirror(const int* index) { Turn(index, eSEPA_TASK_MIRROR); }
template <class T>
void CSePa_BufferContainer<T>::Flip(const int* index) { Turn(index, eSEPA_TASK_FLIP); }
template <class T>
void CSePa_BufferContainer<T>::RotateLeft(const int* index) { Turn(index, eSEPA_TASK_ROTATE_LEFT); }
template <class T>
void CSePa_BufferContainer<T>::RotateRight(const int* index) { Turn(index, eSEPA_TASK_ROTATE_RIGHT); }

// Compares sample counts, not shapes, and takes the row layout from the source, so the caller sees
// to equal shapes. In tPerformTask the resize just before does that.
template <class T>
bool CSePa_BufferContainer<T>::CopyData(T& destination, T& source)
{
    if (!destination.HasData() || !source.HasData() || destination.SampleCount() != source.SampleCount())
        return false;
    // In row bands: a snapshot often lands in a store buffer touched for the first time, and one core
    // alone pays every fresh page of it.
    MP_EngineRunLock lock;
    MP_MT_CopySamples(source.GetData(), destination.GetData(), source.GetSize().width(), source.GetSize().height(),
                      T::kChannels);
    return true;
}

// Compares the size only; whether the buffer holds samples or content is not part of the answer.
template <class T>
bool CSePa_BufferContainer<T>::IsBufferValid(const T& buffer, const QSize& size)
{
    const bool valid = buffer.GetSize() == size;
    SePa_Trace(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                       "Requested size: ( %3 / %4 ) -> %5")
            .arg(buffer.GetSize().width())
            .arg(buffer.GetSize().height())
            .arg(size.width())
            .arg(size.height())
            .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
    return valid;
}

template <class T>
QString CSePa_BufferContainer<T>::FilePath(const QString& folder, const QString& prefix, int index)
{
    // Index 3 with prefix "Mask" gives "Mask03.dat". Two digits are the minimum width, so 100
    // stays "100".
    return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QLatin1Char('0'));
}

template <class T>
void CSePa_BufferContainer<T>::ClearFileJobs()
{
    m_Pack.Clear();
    m_Jobs.clear();
}

// The pointer is kept, not owned: the buffer has to outlive the job, until the list is cleared.
// The same buffer or path can be listed twice.
template <class T>
void CSePa_BufferContainer<T>::AddFileJob(const QString& path, T* buffer)
{
    m_Jobs.emplace_back(path, buffer);
}

template <class T>
void CSePa_BufferContainer<T>::PrepareFileJobs(Helper::CArgumentPack& pack)
{
    if (m_Jobs.empty()) throw Helper::CExceptionIOFailure();
    // Entries of an earlier run go first; their sample pointers may belong to blocks replaced
    // since.
    pack.Clear();
    for (auto& [path, buffer] : m_Jobs) {
        // GetData zero-fills a block that waits for its first use, so a file never holds stale memory.
        unsigned char* data = buffer->HasSamples() ? reinterpret_cast<unsigned char*>(buffer->GetData()) : nullptr;
        // The last value is bytes per pixel, 2 for masks and 6 for images. A buffer without
        // samples is still listed, with a null pointer.
        pack.Add(path, data, buffer->GetSize().width(), buffer->GetSize().height(), 2 * T::kChannels);
        SePa_Trace(QStringLiteral("%1  0x%2   %3   %4   %5")
                .arg(path)
                .arg(quintptr(data), 0, 16)
                .arg(buffer->GetSize().width())
                .arg(buffer->GetSize().height())
                .arg(2 * T::kChannels));
    }
}

template <class T>
void CSePa_BufferContainer<T>::tSaveFileJobs()
{
    if (m_Jobs.empty()) return;
    PrepareFileJobs(m_Pack);
    m_Pack.RunSave();
}

template <class T>
void CSePa_BufferContainer<T>::tLoadFileJobs()
{
    if (m_Jobs.empty()) return;
    // Fresh blocks of each buffer's size; they take the buffers' places only after every file was read.
    std::vector<std::unique_ptr<T>> fresh;
    std::vector<std::pair<QString, T*>> targets;
    // The member list is emptied into a local one and refilled with the fresh blocks under the
    // same paths, so that PrepareFileJobs points the pack at them and not at the live buffers.
    targets.swap(m_Jobs);
    for (auto& [path, buffer] : targets) {
        auto block = std::make_unique<T>();
        if (buffer->GetSize().width() > 0 && buffer->GetSize().height() > 0)
            block->Create(buffer->GetSize(), Helper::eCP_NO_CLEAR);
        m_Jobs.emplace_back(path, block.get());
        fresh.push_back(std::move(block));
    }
    try {
        PrepareFileJobs(m_Pack);
        m_Pack.RunLoad();
    } catch (...) {
        // The caller's job list comes back before the exception goes on. The pack is cleared
        // because its pointers lead into fresh blocks that are freed on the way out.
        m_Jobs.swap(targets);
        m_Pack.Clear();
        throw;
    }
    m_Pack.Clear();
    m_Jobs.swap(targets);
    // Both lists were built in the same order, so entry i of each belongs to the same file. A
    // block without data, as for a buffer of size zero, leaves its buffer alone.
    for (size_t i = 0; i < m_Jobs.size(); ++i) {
        T* buffer = m_Jobs[i].second;
        if (!fresh[i]->HasData()) continue;
        // Taken before the exchange, since the fresh block was created with eCP_NO_CLEAR and that
        // must not become the buffer's policy.
        const Helper::EClearPolicy policy = buffer->GetClearPolicy();
        buffer->SwapSamples(*fresh[i]);
        // The read block holds the file's content: nothing is left to clear, and later creations keep
        // the buffer's own policy.
        buffer->SetLoadedPolicy(policy);
    }
}

// Counterpart of the extern template lines in the header, which keep other files from
// instantiating the container themselves.
template class CSePa_BufferContainer<CSePa_MaskBuffer>;
template class CSePa_BufferContainer<CSePa_ImageBuffer>;
