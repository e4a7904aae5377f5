// Hostile and damaged image files: each is refused with a message naming it while a good file loaded
// beside it arrives, and the pixel memory of all loads stays within the loader's budget.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <map>
#include <tuple>

#include "model/loading/image_decoder.h"
#include "tests/file_tree_support.h"
#include "model/loading/load_threads.h"
#include "ui/progress/progress_capture.h"

using progress_test::Capture;
using progress_test::ContinueWhenPrompted;

namespace {

const QString kHostile = QStringLiteral(QUORREL_TEST_DATA "/hostile-images/");

struct TimeLimitScope {
    explicit TimeLimitScope(int ms) { SetDecodeTimeLimitMs(ms); }
    ~TimeLimitScope() { SetDecodeTimeLimitMs(saved); }
    int saved = DecodeTimeLimitMs();
};

bool SavePicture(FREE_IMAGE_FORMAT format, const QString& path, int width, int height, int flags = 0)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width * 3; ++x) line[x] = BYTE((x * 7 + y * 13) & 255);
    }
    const bool saved = FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags);
    FreeImage_Unload(bitmap);
    return saved;
}

// The first part of a file, as a copy cut short in transfer leaves it.
bool Truncate(const QString& from, const QString& to, double keep)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes.left(qsizetype(bytes.size() * keep))) > 0;
}

std::map<QString, QString> ErrorsByFile(Capture& capture)
{
    std::map<QString, QString> errors;
    for (const auto& [message, fraction] : capture.Got()) {
        if (message.value != 2 || message.code != CATEGORY_LOAD) continue;
        const qsizetype colon = message.text.indexOf(QStringLiteral(": "));
        if (colon > 0) errors[message.text.left(colon)] = message.text.mid(colon + 2);
    }
    return errors;
}

}  // namespace

TEST(HostileImageFiles, EachIsRefusedWithItsMessageWhileAGoodFileArrives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(SavePicture(FIF_PNG, at("good.png"), 64, 48));
    ASSERT_TRUE(SavePicture(FIF_JPEG, at("whole.jpg"), 300, 200, JPEG_QUALITYGOOD));
    ASSERT_TRUE(SavePicture(FIF_TIFF, at("whole.tif"), 300, 200, TIFF_NONE));
    ASSERT_TRUE(Truncate(at("whole.jpg"), at("truncated.jpg"), 0.5));
    ASSERT_TRUE(Truncate(at("whole.tif"), at("truncated.tif"), 0.5));
    // Before: plainly stored formats (BMP, TGA, PSD, PPM) cut short loaded silently as good pictures, and a tiny
    // file claiming a huge picture kept the decoder busy and reserved its memory before failing.
    const struct {
        FREE_IMAGE_FORMAT format;
        const char* whole;
        const char* cut;
    } plain[] = {{FIF_BMP, "whole.bmp", "truncated.bmp"}, {FIF_TARGA, "whole.tga", "truncated.tga"},
                 {FIF_PSD, "whole.psd", "truncated.psd"}, {FIF_PPMRAW, "whole.ppm", "truncated.ppm"}};
    for (const auto& p : plain) {
        ASSERT_TRUE(SavePicture(p.format, at(p.whole), 300, 200)) << p.whole;
        ASSERT_TRUE(Truncate(at(p.whole), at(p.cut), 0.6)) << p.cut;
    }
    {
        QByteArray claim = test_support::FileBytes(at("whole.bmp")).left(54);
        const uint32_t side = 60000;
        std::memcpy(claim.data() + 18, &side, 4);
        std::memcpy(claim.data() + 22, &side, 4);
        QFile file(at("huge_claim.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(claim + QByteArray(64, '\0'));
    }
    // Before: a pixmap stating a negative size was read as 2 x 2, a float map with the scale "nan" loaded.
    for (const auto& [name, header, samples] :
         {std::tuple{"negative_size.ppm", "P6 -2 -2 255\n", 12}, std::tuple{"nan_scale.pfm", "PF\n2 2\nnan\n", 48}}) {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(header) + QByteArray(samples, '\x10'));
    }
    for (const char* sample : {"crash_sample.psd", "crash_sample.jxr", "hang_sample.exr", "big_under_cap.tif"})
        ASSERT_TRUE(QFile::copy(kHostile + QLatin1String(sample), at(sample))) << sample;
    ASSERT_TRUE(QFile::copy(kHostile + QStringLiteral("crash_sample.psd"), at("psd_renamed.jpg")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    // A link to itself cannot be opened by anyone, the administrator included.
    ASSERT_EQ(::symlink("loop.jpg", QFile::encodeName(at("loop.jpg")).constData()), 0);

    // name -> the text of its message
    std::map<QString, QString> expected = {
        // Their header promises more than the file holds: refused before the decoder meets them.
        {"crash_sample.psd", "Datei ist beschädigt oder unvollständig"},
        {"psd_renamed.jpg", "Datei ist beschädigt oder unvollständig"},
        {"crash_sample.jxr", "Der Bilddecoder ist an dieser Datei gescheitert"},
        {"hang_sample.exr", "Zeitlimit beim Lesen der Datei überschritten"},
        {"truncated.jpg", "Datei ist beschädigt oder unvollständig"},
        {"truncated.tif", "Datei ist beschädigt oder unvollständig"},
        {"truncated.bmp", "Datei ist beschädigt oder unvollständig"},
        {"truncated.tga", "Datei ist beschädigt oder unvollständig"},
        {"truncated.psd", "Datei ist beschädigt oder unvollständig"},
        {"truncated.ppm", "Datei ist beschädigt oder unvollständig"},
        {"negative_size.ppm", "Datei ist beschädigt oder unvollständig"},
        {"nan_scale.pfm", "Datei ist beschädigt oder unvollständig"},
        // Beyond the pixel cap: named as too large from its header alone, before any pixel memory.
        {"huge_claim.bmp", "Bild ist zu groß"},
        {"pipe.jpg", "Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)"},
        {"folder.jpg", "Keine gewöhnliche Datei (Ordner, Pipe oder Gerät)"},
        {"loop.jpg", "Datei kann nicht gelesen werden"},
        {"big_under_cap.tif", "Bild ist zu groß"},
    };
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::copy(at("good.png"), at("locked.png")));
        ASSERT_TRUE(QFile::setPermissions(at("locked.png"), QFileDevice::Permissions()));
        expected["locked.png"] = "Datei kann nicht gelesen werden";
    }  // as the administrator a file without permissions is still readable: the link loop stands for it

    const TimeLimitScope limit(3000);
    ContinueWhenPrompted user;
    CImageLoader loader(-1, uint64_t(1) << 30);  // all at once, within 1 GiB of pixels
    std::map<QString, QString> errors;
    QElapsedTimer clock;
    clock.start();
    {
        HDRProgressThread progress(1, 1000);
        Capture capture(&progress);
        user.Arm(progress);
        loader.Add(at("good.png"), true);
        for (const auto& [name, text] : expected) loader.Add(dir.filePath(name), true);
        loader.LoadAll();
        errors = ErrorsByFile(capture);
    }
    // The hanging decoder is stopped at its time limit, not waited for.
    EXPECT_LT(clock.elapsed(), 30000);

    ASSERT_EQ(loader.m_Results.size(), expected.size() + 1);
    FIBITMAP* good = loader.m_Results[0];
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(good), 64u);
    EXPECT_EQ(FreeImage_GetHeight(good), 48u);
    FreeImage_Unload(good);
    for (size_t i = 1; i < loader.m_Results.size(); ++i) EXPECT_EQ(loader.m_Results[i], nullptr) << i;
    for (const auto& [name, text] : expected) EXPECT_EQ(errors[name], text) << name.toStdString();
    EXPECT_EQ(errors.count("good.png"), 0u);
}

// A pipe named like a picture kept a check waiting for ever: it is refused before it is opened.
TEST(HostileImageFiles, PipeNamedLikeAPictureNoLongerHangsTheCheck)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("x.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const SDecodeResult checked = DecodeImageFile(pipe, decoder_protocol::kModeCheck, nullptr, nullptr);
    EXPECT_EQ(checked.outcome, EDecodeOutcome::kNotAFile);
}

// The decoded bitmap is the one FreeImage gives in the program: type, size, palette, pixels and the EXIF
// orientation the loaders turn by.
TEST(HostileImageFiles, DecodedBitmapMatchesTheInProcessLoad)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int bpp;
    };
    for (const Case& c : {Case{"grey.png", FIF_PNG, 8}, Case{"colour.tif", FIF_TIFF, 24}, Case{"alpha.png", FIF_PNG, 32},
                          Case{"bits.bmp", FIF_BMP, 1}, Case{"wide.tif", FIF_TIFF, 48}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        FIBITMAP* made = c.bpp == 48 ? FreeImage_AllocateT(FIT_RGB16, 37, 11) : FreeImage_Allocate(37, 11, c.bpp);
        if (c.bpp <= 8) {
            RGBQUAD* palette = FreeImage_GetPalette(made);
            for (unsigned i = 0; i < FreeImage_GetColorsUsed(made); ++i)
                palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
        }
        for (unsigned y = 0; y < 11; ++y) {
            BYTE* line = FreeImage_GetScanLine(made, int(y));
            for (unsigned x = 0; x < FreeImage_GetLine(made); ++x) line[x] = BYTE(x * 31 + y * 17);
        }
        ASSERT_TRUE(FreeImage_Save(c.format, made, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(made);

        FIBITMAP* direct = FreeImage_Load(c.format, QFile::encodeName(path).constData(), 0);
        const SDecodeResult decoded = DecodeImageFile(path, decoder_protocol::kModeLoad, nullptr, nullptr);
        ASSERT_EQ(decoded.outcome, EDecodeOutcome::kOk) << decoded.detail.toStdString();
        ASSERT_NE(decoded.bitmap, nullptr);
        EXPECT_EQ(decoded.format, int(c.format));
        EXPECT_EQ(FreeImage_GetImageType(decoded.bitmap), FreeImage_GetImageType(direct));
        EXPECT_EQ(FreeImage_GetBPP(decoded.bitmap), FreeImage_GetBPP(direct));
        EXPECT_EQ(FreeImage_GetColorType(decoded.bitmap), FreeImage_GetColorType(direct));
        EXPECT_EQ(FreeImage_GetColorsUsed(decoded.bitmap), FreeImage_GetColorsUsed(direct));
        if (FreeImage_GetColorsUsed(direct) > 0) {
            EXPECT_EQ(std::memcmp(FreeImage_GetPalette(decoded.bitmap), FreeImage_GetPalette(direct),
                                  FreeImage_GetColorsUsed(direct) * sizeof(RGBQUAD)), 0);
        }
        for (unsigned y = 0; y < FreeImage_GetHeight(direct); ++y)
            EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(decoded.bitmap, int(y)), FreeImage_GetScanLine(direct, int(y)),
                                  FreeImage_GetLine(direct)), 0) << "line " << y;
        FreeImage_Unload(direct);
        FreeImage_Unload(decoded.bitmap);
    }
}

// The browser's quick look: JPEG with the fast decoding (which a full load does not use), other formats as
// a full load gives them, and a header claiming too many pixels refused before decoding, as in a full load.
TEST(HostileImageFiles, QuickLookDecodesJpegFastAndEverythingElseInFull)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(SavePicture(FIF_JPEG, at("photo.jpg"), 300, 200, JPEG_QUALITYGOOD));
    ASSERT_TRUE(SavePicture(FIF_PNG, at("graphic.png"), 64, 48));
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int flags;
    } cases[] = {{"photo.jpg", FIF_JPEG, JPEG_FAST | JPEG_EXIFROTATE}, {"graphic.png", FIF_PNG, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* direct = FreeImage_Load(c.format, QFile::encodeName(at(c.name)).constData(), c.flags);
        ASSERT_NE(direct, nullptr);
        const SDecodeResult decoded = DecodeImageFile(at(c.name), decoder_protocol::kModeBrowse, nullptr, nullptr);
        ASSERT_EQ(decoded.outcome, EDecodeOutcome::kOk) << decoded.detail.toStdString();
        ASSERT_NE(decoded.bitmap, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(decoded.bitmap), FreeImage_GetWidth(direct));
        ASSERT_EQ(FreeImage_GetHeight(decoded.bitmap), FreeImage_GetHeight(direct));
        ASSERT_EQ(FreeImage_GetBPP(decoded.bitmap), FreeImage_GetBPP(direct));
        for (unsigned y = 0; y < FreeImage_GetHeight(direct); ++y)
            ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(decoded.bitmap, int(y)), FreeImage_GetScanLine(direct, int(y)),
                                  FreeImage_GetLine(direct)), 0) << "line " << y;
        FreeImage_Unload(direct);
        FreeImage_Unload(decoded.bitmap);
    }
    {
        ASSERT_TRUE(SavePicture(FIF_BMP, at("small.bmp"), 4, 4));
        QByteArray claim = test_support::FileBytes(at("small.bmp")).left(54);
        const uint32_t side = 60000;
        std::memcpy(claim.data() + 18, &side, 4);
        std::memcpy(claim.data() + 22, &side, 4);
        QFile file(at("huge_claim.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(claim + QByteArray(64, '\0'));
    }
    const SDecodeResult huge = DecodeImageFile(at("huge_claim.bmp"), decoder_protocol::kModeBrowse, nullptr, nullptr);
    EXPECT_EQ(huge.outcome, EDecodeOutcome::kTooLarge);
    EXPECT_EQ(huge.bitmap, nullptr);
}

// The pixels arrive the same whether the program copies them out of the decoder's memory or reads them
// from its output: a paletted picture (its palette comes on the output before the pixels are taken) and a
// 16-bit one whose lines are padded to the pitch, against FreeImage's own load in the program.
TEST(HostileImageFiles, EveryPixelPathGivesTheInProcessBitmap)
{
    QTemporaryDir dir;
    const QString paletted = dir.filePath(QStringLiteral("paletted.bmp"));
    const QString wide = dir.filePath(QStringLiteral("wide.tif"));
    FIBITMAP* made = FreeImage_Allocate(37, 11, 8);
    for (unsigned i = 0; i < 256; ++i) FreeImage_GetPalette(made)[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 37; ++x) FreeImage_GetScanLine(made, y)[x] = BYTE(x * 29 + y * 7);
    ASSERT_TRUE(FreeImage_Save(FIF_BMP, made, QFile::encodeName(paletted).constData(), 0));
    FreeImage_Unload(made);
    made = FreeImage_AllocateT(FIT_RGB16, 37, 11);
    ASSERT_NE(FreeImage_GetPitch(made), FreeImage_GetLine(made));
    for (int y = 0; y < 11; ++y) {
        auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(made, y));
        for (int x = 0; x < 37 * 3; ++x) line[x] = uint16_t(x * 977 + y * 4099);
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, made, QFile::encodeName(wide).constData(), 0));
    FreeImage_Unload(made);

    const EPixelPath saved = DecoderPixelPath();
    for (const EPixelPath way : {EPixelPath::kDecoderMemory, EPixelPath::kPipe}) {
        SetDecoderPixelPath(way);
        for (const QString& path : {paletted, wide}) {
            SCOPED_TRACE(path.toStdString() + (way == EPixelPath::kPipe ? " through the pipe" : " from memory"));
            const SDecodeResult decoded = DecodeImageFile(path, decoder_protocol::kModeLoad, nullptr, nullptr);
            ASSERT_EQ(decoded.outcome, EDecodeOutcome::kOk) << decoded.detail.toStdString();
            FIBITMAP* direct = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                              QFile::encodeName(path).constData(), 0);
            ASSERT_EQ(FreeImage_GetBPP(decoded.bitmap), FreeImage_GetBPP(direct));
            ASSERT_EQ(FreeImage_GetColorsUsed(decoded.bitmap), FreeImage_GetColorsUsed(direct));
            if (FreeImage_GetColorsUsed(direct) > 0) {
                EXPECT_EQ(std::memcmp(FreeImage_GetPalette(decoded.bitmap), FreeImage_GetPalette(direct),
                                      FreeImage_GetColorsUsed(direct) * sizeof(RGBQUAD)), 0);
            }
            for (int y = 0; y < 11; ++y)
                EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(decoded.bitmap, y), FreeImage_GetScanLine(direct, y),
                                      FreeImage_GetLine(direct)), 0) << "line " << y;
            FreeImage_Unload(direct);
            FreeImage_Unload(decoded.bitmap);
        }
    }
    SetDecoderPixelPath(saved);
}

// A 16-bit RGB TIFF goes from the decoder strip by strip as libtiff decodes it: stored plainly and with
// each coder, in one strip, in many with a short last one and in strips of one line, it gives the bitmap
// FreeImage's own load gives in the program.
TEST(HostileImageFiles, SixteenBitTiffStripsGiveTheInProcessBitmap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strips.tif"));
    const struct {
        int width, height;
    } sizes[] = {{37, 11}, {301, 103}, {1501, 5}};
    for (const int compression : {TIFF_NONE, TIFF_LZW, TIFF_ADOBE_DEFLATE, TIFF_PACKBITS})
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << "compression " << compression << ", " << size.width << " x " << size.height);
            FIBITMAP* made = FreeImage_AllocateT(FIT_RGB16, size.width, size.height);
            for (int y = 0; y < size.height; ++y) {
                auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(made, y));
                for (int x = 0; x < size.width * 3; ++x) line[x] = uint16_t(x * 977 + y * 4099 + (x * y) % 13);
            }
            FreeImage_SetDotsPerMeterX(made, 11811);
            FreeImage_SetDotsPerMeterY(made, 5906);
            ASSERT_TRUE(FreeImage_Save(FIF_TIFF, made, QFile::encodeName(path).constData(), compression));
            FreeImage_Unload(made);
            FIBITMAP* direct = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
            ASSERT_NE(direct, nullptr);
            const SDecodeResult decoded = DecodeImageFile(path, decoder_protocol::kModeLoad, nullptr, nullptr);
            ASSERT_EQ(decoded.outcome, EDecodeOutcome::kOk) << decoded.detail.toStdString();
            ASSERT_EQ(FreeImage_GetImageType(decoded.bitmap), FreeImage_GetImageType(direct));
            ASSERT_EQ(FreeImage_GetWidth(decoded.bitmap), FreeImage_GetWidth(direct));
            ASSERT_EQ(FreeImage_GetHeight(decoded.bitmap), FreeImage_GetHeight(direct));
            EXPECT_EQ(FreeImage_GetDotsPerMeterX(decoded.bitmap), FreeImage_GetDotsPerMeterX(direct));
            EXPECT_EQ(FreeImage_GetDotsPerMeterY(decoded.bitmap), FreeImage_GetDotsPerMeterY(direct));
            for (int y = 0; y < size.height; ++y)
                ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(decoded.bitmap, y), FreeImage_GetScanLine(direct, y),
                                      FreeImage_GetLine(direct)), 0) << "line " << y;
            FreeImage_Unload(direct);
            FreeImage_Unload(decoded.bitmap);
        }
}

// Asked for a picture, a 16-bit RGB file comes as one, with FreeImage's lines in the other order (the top
// line first), by each road its pixels take: a TIFF's strips through the pipe, a PNG from the decoder's
// memory and through the pipe. An 8-bit file still comes as its bitmap.
TEST(HostileImageFiles, SixteenBitRgbComesAsThePictureOfItsLines)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        FREE_IMAGE_FORMAT format;
        int flags;
        bool sixteen;
        EPixelPath way;
    } cases[] = {{"strips.tif", FIF_TIFF, TIFF_LZW, true, EPixelPath::kDecoderMemory},
                 {"wide.png", FIF_PNG, 0, true, EPixelPath::kDecoderMemory},
                 {"wide.png", FIF_PNG, 0, true, EPixelPath::kPipe},
                 {"narrow.png", FIF_PNG, 0, false, EPixelPath::kDecoderMemory}};
    const EPixelPath saved = DecoderPixelPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.way == EPixelPath::kPipe ? " through the pipe" : ""));
        const int width = 301, height = 103;
        const QString path = dir.filePath(QLatin1String(c.name));
        FIBITMAP* made = c.sixteen ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(made, y);
            for (unsigned x = 0; x < FreeImage_GetLine(made); ++x) line[x] = BYTE(x * 31 + y * 17 + (x * y) % 7);
        }
        ASSERT_TRUE(FreeImage_Save(c.format, made, QFile::encodeName(path).constData(), c.flags));
        FreeImage_Unload(made);
        SetDecoderPixelPath(c.way);
        SDecodeResult decoded = DecodeImageFile(path, decoder_protocol::kModeLoad, nullptr, nullptr, true);
        ASSERT_EQ(decoded.outcome, EDecodeOutcome::kOk) << decoded.detail.toStdString();
        FIBITMAP* direct = FreeImage_Load(c.format, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(direct, nullptr);
        if (!c.sixteen) {
            EXPECT_TRUE(decoded.picture.IsEmpty());
            ASSERT_NE(decoded.bitmap, nullptr);
            EXPECT_EQ(FreeImage_GetBPP(decoded.bitmap), FreeImage_GetBPP(direct));
            FreeImage_Unload(decoded.bitmap);
        } else {
            EXPECT_EQ(decoded.bitmap, nullptr);
            ASSERT_FALSE(decoded.picture.IsEmpty());
            ASSERT_EQ(decoded.picture.Width(), width);
            ASSERT_EQ(decoded.picture.Height(), height);
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(std::memcmp(decoded.picture.Pixels() + size_t(y) * width * 3,
                                      FreeImage_GetScanLine(direct, height - 1 - y), size_t(width) * 6), 0)
                    << "line " << y;
        }
        FreeImage_Unload(direct);
    }
    SetDecoderPixelPath(saved);
}

// A 16-bit TIFF whose compressed data is garbled while the file keeps its length is refused as damaged,
// though its lines break off only after the decoder has described the picture.
TEST(HostileImageFiles, GarbledSixteenBitTiffStripsAreRefusedAsDamaged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("garbled.tif"));
    FIBITMAP* made = FreeImage_AllocateT(FIT_RGB16, 301, 103);
    for (int y = 0; y < 103; ++y) {
        auto* line = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(made, y));
        for (int x = 0; x < 301 * 3; ++x) line[x] = uint16_t(x * 977 + y * 4099);
    }
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, made, QFile::encodeName(path).constData(), TIFF_ADOBE_DEFLATE));
    FreeImage_Unload(made);
    // The directory follows the strips: a third into the file lies in their data.
    QByteArray bytes = test_support::FileBytes(path);
    std::memset(bytes.data() + bytes.size() / 3, 0xff, 64);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    for (const bool asPicture : {false, true}) {
        const SDecodeResult decoded = DecodeImageFile(path, decoder_protocol::kModeLoad, nullptr, nullptr, asPicture);
        EXPECT_EQ(decoded.outcome, EDecodeOutcome::kDamaged) << "as picture " << asPicture;
        EXPECT_EQ(decoded.bitmap, nullptr);
        EXPECT_TRUE(decoded.picture.IsEmpty());
    }
}

// Pixel memory: a picture larger than the whole budget is refused, one that does not fit beside a running
// load waits for it, and one that does not fit beside what is loaded and finished is refused.
TEST(HostileImageFiles, PixelBudgetHoldsTheLoadsInFlight)
{
    CPixelBudget budget(1000);
    EXPECT_FALSE(budget.Reserve(1001, QDeadlineTimer(0)));
    ASSERT_TRUE(budget.Reserve(600, QDeadlineTimer(1000)));
    std::promise<void> started;
    auto second = std::async(std::launch::async, [&] {
        started.set_value();
        return budget.Reserve(600, QDeadlineTimer(5000));
    });
    started.get_future().wait();
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout) << "waits for room";
    budget.Release(300, true);  // the first is done and keeps 300 for its bitmap
    EXPECT_TRUE(second.get());
    budget.Release(0, true);
    EXPECT_FALSE(budget.Reserve(200, QDeadlineTimer(1000))) << "900 held by finished loads: nothing will make room";
    EXPECT_TRUE(budget.Reserve(100, QDeadlineTimer(0)));
}
