// The painter model's storage and creation at 24 megapixels: twelve masks (576 MB) and twelve composite
// images (1.73 GB) saved and loaded through the buffer files, raw and compressed, beside one sequential
// write and one memcpy of the same bytes; and creating both containers the first time and again.
// Painting: strokes through the painter (each move's stamp and partial view, the release's
// recalculation), full recalculations with composite masks, and one undo snapshot beside a memcpy of
// the mask.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "bench_image.h"
#include "bench_painter_host.h"
#include "engine/core/settings/project.h"
#include "gui/base/data_buffers.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "model/side_files.h"

namespace {

const QSize kSize(bench::kFullWidth, bench::kFullHeight);
// Used both as the number of masks made here and as the index range into the image container, so
// that container must hold at least this many images.
constexpr int kCount = 12;

// A folder beside the benchmark program, so the files land on the build disk (not a memory file system).
QString BenchFolder()
{
    // On Linux this link leads to the running program, so the result doesn't depend on the working
    // directory. QTemporaryDir replaces the six X's with random characters, which keeps two runs
    // apart.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath() +
           QStringLiteral("/painter_bench_XXXXXX");
}

// The buffer file routines of the application (the parallel split on, as the options start).
void InstallSideFileRoutines() { Helper::SetDataBufferFileRoutines(&WriteSideFile, &ReadSideFile); }
// Null pointers take the routines out again, so benchmarks that run later in the same process
// don't inherit them.
void RemoveSideFileRoutines() { Helper::SetDataBufferFileRoutines(nullptr, nullptr); }

// A container used just for its file job list. Nothing here crops, mirrors, flips or rotates, so
// the five geometry hooks touch no data and return false.
class CMaskFiles : public CSePa_BufferContainer<CSePa_MaskBuffer> {
public:
    bool tPerformCrop(const int*, const QRect&, CSePa_MaskBuffer&) override { return false; }
    bool tPerformMirror(const int*, CSePa_MaskBuffer&) override { return false; }
    bool tPerformFlip(const int*, CSePa_MaskBuffer&) override { return false; }
    bool tPerformRotateLeft(const int*, CSePa_MaskBuffer&) override { return false; }
    bool tPerformRotateRight(const int*, CSePa_MaskBuffer&) override { return false; }
};

// Smooth content with some texture, as painted masks and photographs have.
void Fill(unsigned short* data, std::uint64_t samples, int shift)
{
    // The shift must be smaller than the image's sample count: at equality the loop would copy
    // nothing and never end, and beyond it the unsigned subtraction would wrap.
    const bench::Image16& image = bench::fullImage();
    for (std::uint64_t at = 0; at < samples;) {
        // Each pass starts again at the shift, not at sample 0. An image buffer of as many samples
        // as the source, filled with shift 1024, gets all but 1024 samples in the first pass and
        // the last 1024 in a second one; a mask has a third of the samples and is done in one
        // pass.
        const std::uint64_t n = std::min<std::uint64_t>(samples - at, image.pixels.size() - size_t(shift));
        std::memcpy(data + at, image.pixels.data() + shift, size_t(n) * 2);
        at += n;
    }
}

// The job list is handed plain pointers to buffers that the masks vector owns. Keep files declared
// after masks: members are destroyed in reverse order, so the list goes before the buffers it was
// given.
struct SMaskSet {
    QTemporaryDir dir{BenchFolder()};
    std::vector<std::unique_ptr<CSePa_MaskBuffer>> masks;
    CMaskFiles files;
    SMaskSet()
    {
        for (int i = 0; i < kCount; ++i) {
            masks.push_back(std::make_unique<CSePa_MaskBuffer>());
            // No clearing is asked for because the next line overwrites every sample.
            masks.back()->Create(kSize, Helper::eCP_NO_CLEAR);
            // A different shift for each mask, from 0 to 11 * 1024 = 11264 samples, so the twelve
            // files don't all hold the same content.
            Fill(masks.back()->GetData(), masks.back()->SampleCount(), i * 1024);
        }
    }
    void List()
    {
        // Emptied first because the list is built again before every round; otherwise the second
        // round would add twelve more jobs to the first twelve.
        files.ClearFileJobs();
        for (int i = 0; i < kCount; ++i)
            files.AddFileJob(CMaskFiles::FilePath(dir.path(), QStringLiteral("CompositeMask"), i), masks[size_t(i)].get());
    }
    // The cast on the first factor carries the whole product in 64 bits: 12 masks * 24 million
    // pixels * 2 bytes = 576 million.
    static std::uint64_t Bytes() { return std::uint64_t(kCount) * kSize.width() * kSize.height() * 2; }
};

// Shared body of the four mask benchmarks. The compression setting and the file routines reach
// beyond this function, so both are put back at the end; a new early return would have to do the
// same.
void MaskFiles(benchmark::State& state, int compressed, bool load)
{
    InstallSideFileRoutines();
    const int before = MP_UI_GetProjectCompression();
    MP_UI_SetProjectCompression(compressed);
    SMaskSet set;
    set.List();
    // An untimed save first: the load variant needs files to read, and the save variant then
    // rewrites existing files in every round instead of creating them in the first.
    set.files.tSaveFileJobs();
    for (auto _ : state) {
        // Inside the timed loop, so building twelve paths and jobs counts too, which is tiny
        // beside hundreds of megabytes of file work.
        set.List();
        if (load)
            set.files.tLoadFileJobs();
        else
            set.files.tSaveFileJobs();
    }
    MP_UI_SetProjectCompression(before);
    RemoveSideFileRoutines();
    state.counters["MB"] = double(SMaskSet::Bytes()) / 1e6;
}

void BM_PainterMasksSave(benchmark::State& state) { MaskFiles(state, 0, false); }
void BM_PainterMasksLoad(benchmark::State& state) { MaskFiles(state, 0, true); }
void BM_PainterMasksSaveCompressed(benchmark::State& state) { MaskFiles(state, 1, false); }
void BM_PainterMasksLoadCompressed(benchmark::State& state) { MaskFiles(state, 1, true); }
// Wall-clock time is used because waiting for the disk and work on other threads don't show in the
// main thread's CPU time. The fixed count keeps the library from choosing its own number of such
// heavy rounds.
BENCHMARK(BM_PainterMasksSave)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterMasksLoad)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterMasksSaveCompressed)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterMasksLoadCompressed)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same scheme as MaskFiles for the image container, which saves and loads through an ini file
// plus the folder instead of an explicit job list.
void ImageFiles(benchmark::State& state, int compressed, bool load)
{
    InstallSideFileRoutines();
    const int before = MP_UI_GetProjectCompression();
    MP_UI_SetProjectCompression(compressed);
    QTemporaryDir dir(BenchFolder());
    const QString ini = dir.filePath(QStringLiteral("SelectivePainter.ini"));
    CSePa_ImageContainer images;
    images.tCreateImages(kSize);
    for (int i = 0; i < kCount; ++i) {
        CSePa_ImageBuffer& image = *images.GetImageBuffer(i);
        Fill(image.GetData(), image.SampleCount(), i * 1024);
        image.GetParam()->bOccupied = true;
    }
    {
        // The block ends the settings object's life, and its destructor writes pending entries to
        // the ini file, so the first timed round finds the file complete.
        QSettings settings(ini, QSettings::IniFormat);
        images.tSave(&settings, dir.path());
    }
    const int version[2] = {2, 1};
    for (auto _ : state) {
        // A new object in each round, so opening the ini file and, when saving, writing it out on
        // destruction are part of the measured time.
        QSettings settings(ini, QSettings::IniFormat);
        if (load)
            images.tLoad(&settings, dir.path(), version, kSize);
        else
            images.tSave(&settings, dir.path());
    }
    MP_UI_SetProjectCompression(before);
    RemoveSideFileRoutines();
    // Six bytes a pixel, three 16-bit channels: 12 * 24 million * 6 = 1728 MB. Starting with a
    // double keeps the product out of int arithmetic.
    state.counters["MB"] = double(kCount) * kSize.width() * kSize.height() * 6 / 1e6;
}

void BM_PainterImagesSave(benchmark::State& state) { ImageFiles(state, 0, false); }
void BM_PainterImagesLoad(benchmark::State& state) { ImageFiles(state, 0, true); }
void BM_PainterImagesSaveCompressed(benchmark::State& state) { ImageFiles(state, 1, false); }
void BM_PainterImagesLoadCompressed(benchmark::State& state) { ImageFiles(state, 1, true); }
BENCHMARK(BM_PainterImagesSave)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterImagesLoad)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterImagesSaveCompressed)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterImagesLoadCompressed)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardsticks: one sequential write of the same bytes into one file, and a memcpy of them.
void SequentialWrite(benchmark::State& state, std::uint64_t bytes)
{
    QTemporaryDir dir(BenchFolder());
    std::vector<unsigned char> data(static_cast<size_t>(bytes));
    // The byte count is halved into 16-bit samples, so it should be even; an odd last byte would
    // keep the vector's zero.
    Fill(reinterpret_cast<unsigned short*>(data.data()), bytes / 2, 0);
    const QByteArray path = dir.filePath(QStringLiteral("sequential.dat")).toLocal8Bit();
    for (auto _ : state) {
        // Truncating makes every round write the file from empty. If the open fails, fd is -1 and
        // the round skips both the writing and the close.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::uint64_t at = 0;
        while (fd >= 0 && at < bytes) {
            // One write call may take fewer bytes than offered, and Linux caps a single call just
            // below 2 GiB, so the data goes out in pieces of at most 1 GiB. The 1.728 GB of the
            // images need at least two calls: 1073741824 bytes, then the remaining 654258176.
            const ssize_t n = ::write(fd, data.data() + at, size_t(std::min<std::uint64_t>(bytes - at, 1u << 30)));
            // Stops on an error or when nothing was taken; without it the position would not
            // advance and the loop could run forever.
            if (n <= 0) break;
            at += std::uint64_t(n);
        }
        // Closing doesn't wait for the disk, so the time covers handing the bytes to the system,
        // not their arrival on the device.
        if (fd >= 0) ::close(fd);
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

void Memcpy(benchmark::State& state, std::uint64_t bytes)
{
    // Filling both vectors touches their pages before the clock starts, so the loop measures
    // copying and not first page faults.
    std::vector<unsigned char> source(static_cast<size_t>(bytes), 1), destination(static_cast<size_t>(bytes), 0);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), size_t(bytes));
        benchmark::ClobberMemory();
    }
    state.counters["MB"] = double(bytes) / 1e6;
}

const std::uint64_t kMaskBytes = SMaskSet::Bytes();
// Three 16-bit channels a pixel against a mask's one: 3 * 576 MB = 1.728 GB.
const std::uint64_t kImageBytes = kMaskBytes * 3;

void BM_PainterSequentialWriteMaskBytes(benchmark::State& state) { SequentialWrite(state, kMaskBytes); }
void BM_PainterSequentialWriteImageBytes(benchmark::State& state) { SequentialWrite(state, kImageBytes); }
void BM_MemcpyPainterMaskBytes(benchmark::State& state) { Memcpy(state, kMaskBytes); }
void BM_MemcpyPainterImageBytes(benchmark::State& state) { Memcpy(state, kImageBytes); }
BENCHMARK(BM_PainterSequentialWriteMaskBytes)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PainterSequentialWriteImageBytes)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemcpyPainterMaskBytes)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MemcpyPainterImageBytes)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Both containers created at 24 megapixels: the first time (fresh containers) and again at that size.
void BM_PainterContainersCreateFirst(benchmark::State& state)
{
    for (auto _ : state) {
        // Only the two create calls are timed. Constructing the empty containers happens with the
        // clock stopped.
        state.PauseTiming();
        auto masks = std::make_unique<CSePa_MaskContainer>();
        auto images = std::make_unique<CSePa_ImageContainer>();
        state.ResumeTiming();
        masks->tCreateMasks(kSize);
        images->tCreateImages(kSize);
        state.PauseTiming();
        // Freed with the clock stopped, so no round pays for the release of the one before. The
        // clock must run again before the round ends, because the library stops it itself after
        // the last one.
        masks.reset();
        images.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PainterContainersCreateFirst)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PainterContainersCreateRepeated(benchmark::State& state)
{
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    // The untimed first creation; the loop then asks for the size the containers already have.
    masks.tCreateMasks(kSize);
    images.tCreateImages(kSize);
    for (auto _ : state) {
        masks.tCreateMasks(kSize);
        images.tCreateImages(kSize);
    }
}
BENCHMARK(BM_PainterContainersCreateRepeated)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

// ---- Painting

using CBenchHost = bench::CPainterBenchHost;

// Member order matters: the painter is built from the addresses of masks, images and params, so it
// has to stay after them. Being last, it is also destroyed before them.
struct SPainterSet {
    CBenchHost host;
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    CSePa_PaintParamTable params;
    CSePa_Painter painter{&masks, &images, &params};
    SPainterSet()
    {
        masks.tCreateMasks(kSize);
        masks.InitImages();
        images.tCreateImages(kSize);
        params.InitBrushRanges(kSize.width(), kSize.height());
        painter.Init(int(MP_SP_FLAG_COMPOSITES));
        masks.SetPainter(&painter);
        // Selects the mask that SetActive() reaches as slot 0. Stroke() and the undo benchmark get
        // it back through Selected().
        masks.OnSelectMask(CSePa_MaskDescription(1, 100));
        // Every undo store touched once, as after the first edits of a session: first touches of fresh
        // pages are not what a stroke costs.
        for (int i = 0; i < CSePa_MaskContainer::kStoreBuffers; ++i) masks.SaveUndoState(true);
    }
    void SetActive(int slot, bool active)
    {
        // Slots count from 0 while the mask numbers start at 100, so slot 11 is mask 111.
        masks.GetMaskBuffer(CSePa_MaskDescription(1, 100 + slot))->GetParam()->bActive = active;
    }
};

double Milliseconds(std::chrono::steady_clock::time_point from)
{
    // A steady clock never jumps with changes of the system time, and the double keeps fractions
    // of a millisecond, which short moves need.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

// One stroke of 100 stamps 5 pixels apart (press, 99 moves, release), then one click: the median move,
// the stroke's release and the click's release, in milliseconds.
void Stroke(benchmark::State& state, float size, bool active)
{
    SPainterSet set;
    set.params.GetPaintParam(set.masks.Selected())->SetBrushSizeRel(size);
    set.painter.SetActive(1, -1);
    std::vector<double> moves;
    double release = 0.0, click = 0.0;
    for (auto _ : state) {
        // Set again before the stroke and before the click, so both start from the requested state
        // whatever the painting before them did to it.
        set.SetActive(0, active);
        // Emptied in each round, and the two release times are overwritten, so the counters
        // describe the last round only.
        moves.clear();
        auto step = [&](QPoint p, bool press) {
            const auto start = std::chrono::steady_clock::now();
            // The cursor is placed before the press and the paint call, which has no position of
            // its own. The press is timed as part of the first of the 100 steps.
            set.painter.UpdateBrushCursor(p, p);
            if (press) set.painter.BeginDrawBlock();
            set.painter.PaintAtCursor();
            moves.push_back(Milliseconds(start));
        };
        step(QPoint(2500, 2000), true);
        // Together with the press this makes 100 stamps, from x = 2500 to 2500 + 5 * 99 = 2995.
        for (int i = 1; i < 100; ++i) step(QPoint(2500 + 5 * i, 2000), false);
        auto start = std::chrono::steady_clock::now();
        set.painter.EndDrawBlock();
        release = Milliseconds(start);
        set.SetActive(0, active);
        // The click lands 500 rows below the stroke. Moving the cursor there happens before the
        // clock is read, so the click time holds just press, stamp and release.
        set.painter.UpdateBrushCursor(QPoint(3000, 2500), QPoint(3000, 2500));
        start = std::chrono::steady_clock::now();
        set.painter.BeginDrawBlock();
        set.painter.PaintAtCursor();
        set.painter.EndDrawBlock();
        click = Milliseconds(start);
    }
    // Puts the element of rank 50 out of 100, the upper median, in its sorted place without
    // sorting the rest. The vector can't be empty here, since every round adds 100 times.
    std::nth_element(moves.begin(), moves.begin() + long(moves.size() / 2), moves.end());
    state.counters["move_median_ms"] = moves[moves.size() / 2];
    state.counters["stroke_release_ms"] = release;
    state.counters["click_ms"] = click;
    state.counters["stamps"] = double(set.painter.GetStampCount());
}

void BM_PainterStrokeActive02(benchmark::State& state) { Stroke(state, 0.2f, true); }
void BM_PainterStrokeActive10(benchmark::State& state) { Stroke(state, 1.0f, true); }
void BM_PainterStrokeInactive02(benchmark::State& state) { Stroke(state, 0.2f, false); }
// The reported time covers a whole stroke and click, so the counters are what tells the cost of
// one move or one release.
BENCHMARK(BM_PainterStrokeActive02)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PainterStrokeActive10)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PainterStrokeInactive02)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// A whole-image recalculation with the given number of active composite masks, each covering the picture.
void FullRecalculation(benchmark::State& state, int count)
{
    SPainterSet set;
    for (int i = 0; i < count; ++i) {
        CSePa_MaskBuffer& mask = *set.masks.GetMaskBuffer(CSePa_MaskDescription(1, 100 + i));
        // The largest 16-bit value in every sample, so no part of the picture is left unpainted.
        std::fill(mask.GetData(), mask.GetData() + mask.SampleCount(), 65535);
        set.SetActive(i, true);
    }
    for (auto _ : state) set.painter.CalcResult(SSePa_BrushCursor());
}

void BM_PainterCalcResultOneComposite(benchmark::State& state) { FullRecalculation(state, 1); }
void BM_PainterCalcResultTwelveComposites(benchmark::State& state) { FullRecalculation(state, 12); }
BENCHMARK(BM_PainterCalcResultOneComposite)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PainterCalcResultTwelveComposites)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// One undo snapshot of the selected 24-megapixel mask (48 MB), beside a memcpy of the same bytes.
void BM_PainterUndoSnapshot(benchmark::State& state)
{
    SPainterSet set;
    CSePa_MaskBuffer& mask = *set.masks.GetMaskBuffer(set.masks.Selected());
    // Gives the mask varied content before the timing starts. The undo stores were already touched
    // in the set-up, so the loop saves into used memory.
    Fill(mask.GetData(), mask.SampleCount(), 0);
    for (auto _ : state) set.masks.SaveUndoState(true);
    state.counters["MB"] = double(mask.ByteCount()) / 1e6;
}
BENCHMARK(BM_PainterUndoSnapshot)->UseRealTime()->Unit(benchmark::kMillisecond);

// 24 million pixels * 2 bytes = 48 MB, the size of the single mask that the undo benchmark saves.
void BM_MemcpyPainterOneMask(benchmark::State& state) { Memcpy(state, std::uint64_t(kSize.width()) * kSize.height() * 2); }
BENCHMARK(BM_MemcpyPainterOneMask)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
