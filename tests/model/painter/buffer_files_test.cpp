// Settings groups, keys and buffer files of the painter: names, load defaults, the split into parallel
// pieces, compression decided by content, and hostile files refused with the buffers left as they were.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "gui/base/exceptions.h"
#include "model/painter/buffer_container.h"
#include "model/painter/buffer_files.h"
#include "model/painter/image_container.h"
#include "model/side_files.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

// A container of loose mask buffers: the file jobs without the slot catalogue.
class CJobs : public CSePa_BufferContainer<CSePa_MaskBuffer> {
public:
    // The file tests never crop or turn anything, so the geometry hooks do nothing and report
    // false.
    bool tPerformCrop(const int*, const QRect&, CSePa_MaskBuffer&) override { return false; }
    bool tPerformMirror(const int*, CSePa_MaskBuffer&) override { return false; }
    bool tPerformFlip(const int*, CSePa_MaskBuffer&) override { return false; }
    bool tPerformRotateLeft(const int*, CSePa_MaskBuffer&) override { return false; }
    bool tPerformRotateRight(const int*, CSePa_MaskBuffer&) override { return false; }
    using CSePa_BufferContainer::m_Pack;
};

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper, not the calling test. The file is closed, and so
    // flushed, when `file` goes out of scope, before the caller loads it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

TEST(SePaBufferFiles, GroupAndFileNames)
{
    // Three numberings meet here. For the standard and 3D masks, type records use 1 and 4, mask
    // buffers use kinds 13 and 16, and the file prefixes use 0 and 3. The index -1 leaves the
    // number off, giving "Type_3D".
    SSePa_TypeParam standardType(1, 7), type3D(4, -1);
    SSePa_MaskBufferParam mask3D;
    mask3D.m_iKind = 16;
    mask3D.m_iIndex = 0;
    SSePa_MaskBufferParam standard;
    standard.m_iKind = 13;
    standard.m_iIndex = 7;
    SSePa_BufferParam image;
    image.m_iKind = 19;
    image.m_iIndex = 5;
    SSePa_BufferParam none;
    EXPECT_EQ(standard.GroupName(), "Mask_Standard_07");
    EXPECT_EQ(standardType.GroupName(), "Type_Standard_07");
    EXPECT_EQ(mask3D.GroupName(), "Mask_3D_00");
    EXPECT_EQ(type3D.GroupName(), "Type_3D");
    EXPECT_EQ(image.GroupName(), "Image_Composite_05");
    // The argument replaces the buffer's own kind 13 for this one name, while the index 7 is kept.
    EXPECT_EQ(standard.GroupName(8), "PaintParam_Composite_07");
    // A default-constructed parameter belongs to no group, which shows as an empty name.
    EXPECT_TRUE(none.GroupName().isEmpty());
    EXPECT_EQ(CJobs::FilePath("/p", SePa_MaskFilePrefix(0), 7), "/p/StandardMask07.dat");
    EXPECT_EQ(CJobs::FilePath("/p", SePa_MaskFilePrefix(3), 0), "/p/3DMask00.dat");
    EXPECT_EQ(CJobs::FilePath("/p", SePa_ImageFilePrefix(), 11), "/p/CompositeImage11.dat");
}

TEST(SePaBufferFiles, TypeRecordKeysAndLoadDefaults)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("painter.ini");
    {
        // The writer lives in its own scope: its destructor writes the pending values to disk
        // before the file is opened for reading.
        QSettings s(ini, QSettings::IniFormat);
        SSePa_TypeParam composite(2, 1);
        composite.strCOM_ImagePath = "/backgrounds/Sky/a.jpg";
        composite.iCOM_OriginalWidth = 640;
        composite.fCOM_ZoomRel = 0.8125f;
        composite.SaveData(&s);
        s.beginGroup("Type_Standard_00");  // no smart-mode key
        s.setValue("unrelated", 1);
        s.endGroup();
        s.beginGroup("Type_Texture_02");
        s.setValue("iTXT_TextureQuality", 5);
        s.setValue("fTXT_ScaleRel", "0.5");  // plain decimal text
        s.endGroup();
    }
    QSettings s(ini, QSettings::IniFormat);
    // Fresh records are loaded, so the values checked below cannot be left over from the ones that
    // were saved.
    SSePa_TypeParam composite(2, 1), standard(1, 0), texture(3, 2);
    composite.LoadData(&s);
    standard.LoadData(&s);
    texture.LoadData(&s);
    EXPECT_EQ(composite.strCOM_ImagePath, "/backgrounds/Sky/a.jpg");
    EXPECT_EQ(composite.iCOM_OriginalWidth, 640);
    EXPECT_FLOAT_EQ(composite.fCOM_ZoomRel, 0.8125f);
    EXPECT_FLOAT_EQ(composite.fCOM_TemperaturRel, 0.35f);
    EXPECT_FALSE(standard.bSTD_SmartMode);  // a missing key turns smart mode off
    // The stored 5 comes back as 2, so loading does not take the number over as it stands.
    EXPECT_EQ(texture.iTXT_TextureQuality, 2);
    EXPECT_FLOAT_EQ(texture.fTXT_ScaleRel, 0.5f);
    // The texture group exists but lacks this key, so -1 is the value for a missing index.
    EXPECT_EQ(texture.iTXT_TextureIdx, -1);
}

TEST(SePaBufferFiles, ALargeMaskIsWrittenInEightParallelPieces)
{
    QTemporaryDir dir;
    // Compression is off here, which makes the piece sizes predictable; with it on they would
    // depend on the content.
    SideFileSetup setup(0, true, 8);
    CJobs jobs;
    CSePa_MaskBuffer mask;
    mask.Create(QSize(4000, 3000), Helper::eCP_NO_CLEAR);
    FillDistinct(mask, 7);
    const QString path = CJobs::FilePath(dir.path(), SePa_MaskFilePrefix(0), 0);
    // A job holds only the address of the buffer, so the mask has to live until the jobs have run.
    jobs.AddFileJob(path, &mask);
    jobs.tSaveFileJobs();
    EXPECT_TRUE(path.endsWith("/StandardMask00.dat"));
    // 4000 * 3000 samples of 2 bytes are 24,000,000 bytes, so each of the 8 pieces holds
    // 3,000,000. Pieces count from 0, so a suffix of 8 would mean a ninth.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(QFile(SideFilePiecePath(path, k)).size(), 3000000) << "piece " << k;
    EXPECT_FALSE(QFile::exists(path + "8"));
}

// Files saved under one compression setting read back byte for byte under the other: the reader looks
// at each piece instead of the switch.
TEST(SePaBufferFiles, CompressionChangedBetweenSaveAndLoadReadsBack)
{
    QTemporaryDir dir;
    for (int saved : {1, 0}) {
        SideFileSetup setup(saved, true, 3);
        CJobs jobs;
        CSePa_MaskBuffer mask, back;
        // 301 * 97 * 2 = 58394 bytes do not divide by 3, so the pieces cannot all be equally long
        // and the reader must find the same uneven borders as the writer.
        mask.Create(QSize(301, 97), Helper::eCP_NO_CLEAR);
        FillDistinct(mask, 3, unsigned(saved));
        back.Create(mask.GetSize(), Helper::eCP_ON_CREATE);
        const QString path = dir.filePath(QString("mask%1.dat").arg(saved));
        jobs.AddFileJob(path, &mask);
        jobs.tSaveFileJobs();
        // The load runs with the opposite compression setting and without parallel work, but with
        // the same piece count.
        SideFileSetup::Set(1 - saved, false, 3);
        // Without clearing, the save job would still be listed and the load would read into `mask`
        // too, the very buffer `back` is compared with.
        jobs.ClearFileJobs();
        jobs.AddFileJob(path, &back);
        jobs.tLoadFileJobs();
        ASSERT_TRUE(back.HasData());
        EXPECT_EQ(std::memcmp(back.GetData(), mask.GetData(), size_t(mask.ByteCount())), 0) << "saved " << saved;

        // The series' side files share the reader.
        SideFileSetup::Set(saved, true, 4);
        // 33210 bytes do not divide evenly by the 4 pieces either.
        std::vector<unsigned char> image(6 * 123 * 45);
        for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned char>(i * 31 / 7);
        const QString series = dir.filePath(QString("CMap%1.dat").arg(saved));
        ASSERT_EQ(WriteSideFile(image.data(), image.size(), series), 0);
        SideFileSetup::Set(1 - saved, true, 4);
        // The target starts as zeros, so a match can only come from the bytes read.
        std::vector<unsigned char> seriesBack(image.size());
        EXPECT_EQ(ReadSideFile(seriesBack.data(), seriesBack.size(), series), 0);
        EXPECT_EQ(seriesBack, image) << "saved " << saved;
    }
}

TEST(SePaBufferFiles, HostileFilesLeaveTheBuffersAsTheyWere)
{
    QTemporaryDir dir;
    struct {
        const char* what;
        int compressed;
        // `spoil` gets the path of the second file. With three pieces, the first has the plain
        // path and the others end in 1 and 2.
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"truncated piece", 0, [](const QString& p) { WriteBytes(p + "1", FileBytes(p + "1").left(100)); }},
        {"over-long piece", 0, [](const QString& p) { WriteBytes(p + "2", FileBytes(p + "2") + QByteArray(8, 'x')); }},
        {"missing piece", 1, [](const QString& p) { QFile::remove(p + "1"); }},
        {"corrupted stream", 1,
         [](const QString& p) {
             QByteArray b = FileBytes(p + "1");
             // The first 8 bytes stay as written, so the damage lies in the data behind them. XOR
             // with a non-zero value changes every byte it touches.
             for (int i = 8; i < b.size(); i += 5) b[i] = char(b[i] ^ 0x5A);
             WriteBytes(p + "1", b);
         }},
        {"4 GB length header", 1,
         [](const QString& p) {
             QByteArray b = FileBytes(p);
             // Four bytes of 0xFF read as the length 4294967295, far more than the file holds even
             // with the 40000 bytes added behind it.
             b[0] = b[1] = b[2] = b[3] = char(0xFF);
             WriteBytes(p, b + QByteArray(40000, 'y'));
         }},
    };
    for (const auto& c : cases) {
        SideFileSetup setup(c.compressed, true, 3);
        CJobs jobs;
        CSePa_MaskBuffer first, second;
        first.Create(QSize(200, 100), Helper::eCP_NO_CLEAR);
        second.Create(QSize(200, 100), Helper::eCP_NO_CLEAR);
        FillDistinct(first, 5);
        FillDistinct(second, 11);
        const QString a = dir.filePath("CompositeMask00.dat"), b = dir.filePath("CompositeMask01.dat");
        jobs.AddFileJob(a, &first);
        jobs.AddFileJob(b, &second);
        jobs.tSaveFileJobs();
        // Only the second file is damaged, yet the first buffer must stay untouched as well. The
        // load therefore has to read and check all files before it changes any buffer.
        c.spoil(b);
        // Other content in memory than in the files: a failed load must leave it.
        FillDistinct(first, 13, 1);
        FillDistinct(second, 17, 2);
        // The address is compared after the failed load, to show that the buffer was not replaced.
        const unsigned short* before = second.GetData();
        jobs.ClearFileJobs();
        jobs.AddFileJob(a, &first);
        jobs.AddFileJob(b, &second);
        EXPECT_THROW(jobs.tLoadFileJobs(), Helper::CExceptionIOFailure) << c.what;
        EXPECT_EQ(second.GetData(), before) << c.what;
        EXPECT_EQ(At(first, 7, 3), static_cast<unsigned short>((3 * 200 + 7) * 13 + 1)) << c.what;
        EXPECT_EQ(At(second, 199, 99), static_cast<unsigned short>((99 * 200 + 199) * 17 + 2)) << c.what;
        // The next case uses the same file names, so the pieces are removed to keep damaged
        // leftovers out of it. Removing a piece that does not exist merely returns false.
        for (int k = 0; k < 4; ++k) {
            QFile::remove(SideFilePiecePath(a, k));
            QFile::remove(SideFilePiecePath(b, k));
        }
    }
}
