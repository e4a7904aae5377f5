/*
 * Stores a neural network as two files: an INI description with the block sizes, options and
 * training state, and a raw side file with the optional training images followed by four weight
 * matrices. The side file has no header, so the description alone gives its layout, and its length
 * must match to the byte. Both importers parse the description through one reader class, check the
 * sizes, load the side file into local buffers, and only then take the engine lock and change the
 * trainer or a slot. The exporter holds the same lock while it writes both files. Damaged or
 * unreadable input and failed writes end in a CNetworkFileError; a false or empty result means
 * there was nothing to save or load.
 */
#include "ui/postprocessing/networkfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/netslots.h"
#include "engine/core/runlock.h"
#include "engine/ops/ai/network.h"
#include "model/loading/image_files.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"
#include "platform/savefile.h"

namespace {

// ---- Keys of the description, in the order the writer sets them

const char* const kSx = "sx";
// These spellings are the file format, shared by the exporter and both importers. Renaming a key
// would not make older files fail: the importer would find it missing and quietly take the
// default.
const char* const kSy = "sy";
const char* const kDx = "dx";
const char* const kDy = "dy";
const char* const kSp = "sp";
// Input layer, three hidden layers, output layer. readShape pairs this table by index with its own
// table of pointers, so both must keep the same order.
const char* const kLayers[5] = {"s1", "s2", "s3", "s4", "se"};
const char* const kSourceChannel = "sourcechannel";
const char* const kDestChannel = "destchannel";
const char* const kError = "error";
const char* const kErrorOverfit = "error_overfit";
const char* const kErrorOverfitLast = "error_overfit_last";
const char* const kErrorOverfitLast2 = "error_overfit_last2";
const char* const kTime = "time";
const char* const kIter = "iter";
const char* const kStep = "step";
const char* const kSubdivide = "subdivide";
const char* const kEta = "eta";
const char* const kPosition = "position";
const char* const kGridSize = "gridsize";
const char* const kFourier = "fourier";
const char* const kAverages = "averages";
const char* const kExtended = "extended";
const char* const kPermutation = "permutation";
const char* const kContrast = "contrast";
const char* const kConvolutionBlur = "convolutionblur";
const char* const kConvolutionBlurChannel = "convolutionblurchannel";
const char* const kImageWidth = "imagewidth";
const char* const kImageHeight = "imageheight";
const char* const kTrainGridW = "traingridsizew";
const char* const kTrainGridH = "traingridsizeh";
const char* const kDisableImageSaving = "disableImageSaving";

// A description holds some forty keys; anything far larger is no description.
constexpr int64_t kMaxDescriptionBytes = int64_t(256) << 10;

// The one way out for bad files. Being noreturn, it lets callers go on without an else branch, and
// lets the switch in openSide have cases without a break.
[[noreturn]] void refuse(const QString& file, const QString& why)
{
    throw CNetworkFileError(QStringLiteral("Network file %1: %2").arg(file, why));
}

// Reads the keys of one description; a missing key takes its default, a value that does not convert is
// refused.
class Description {
public:
    // The comma expression makes checkFile run before the QSettings constructor sees the path,
    // since that constructor already opens the file. Checking in the body would come too late.
    explicit Description(const QString& path) : path_(path), settings_((checkFile(path), path), QSettings::IniFormat)
    {
        if (settings_.status() != QSettings::NoError)
            refuse(path_, QStringLiteral("not a readable description"));
        // A description cut short would import with the options it lost at their defaults; one without any
        // key (empty, garbage, another encoding) is none at all.
        const platform::EIniWhole whole = platform::CheckKeyCount(settings_);
        // A file with a key count is judged by that count. A file without one can only be judged
        // by its end: a last line without a line break is taken as a sign of truncation.
        if (whole == platform::EIniWhole::kCutShort || (whole == platform::EIniWhole::kUnstamped && !endsWithWholeLine(path_)))
            refuse(path_, QStringLiteral("is cut short"));
        if (settings_.allKeys().isEmpty())
            refuse(path_, QStringLiteral("holds no network description"));
    }
    // The four numeric readers differ only in the QVariant conversion they hand to number(). With
    // a fallback of 3, a missing key gives 3, the text 12 gives 12, and 12x is refused.
    int integer(const char* key, int fallback) { return number(key, fallback, &QVariant::toInt); }
    // int64_t is long on some platforms while toLongLong returns qlonglong. The cast makes both
    // arguments yield the same T, without which template deduction would fail.
    int64_t integer64(const char* key, int64_t fallback) { return number(key, qlonglong(fallback), &QVariant::toLongLong); }
    float real(const char* key, float fallback) { return number(key, fallback, &QVariant::toFloat); }
    double real64(const char* key, double fallback) { return number(key, fallback, &QVariant::toDouble); }
    // Does not go through number(), because toBool reports no failure: empty text, 0 and false
    // give false, and other text gives true. A flag is therefore never refused.
    bool flag(const char* key, bool fallback)
    {
        const QVariant v = settings_.value(QLatin1String(key));
        return v.isValid() ? v.toBool() : fallback;
    }

private:
    static bool endsWithWholeLine(const QString& path)
    {
        QByteArray bytes;
        // An empty file counts as ending properly, so that the constructor's test for keys can
        // refuse it with the fitting message instead of calling it cut short.
        return platform::ReadOwnFile(path, kMaxDescriptionBytes, &bytes) == platform::EOwnFile::kOk &&
               (bytes.isEmpty() || bytes.endsWith('\n'));
    }
    // Before the settings class opens it: a pipe would block it, a device would never end.
    static void checkFile(const QString& path)
    {
        if (platform::CheckOwnFile(path, kMaxDescriptionBytes) != platform::EOwnFile::kOk)
            refuse(path, QStringLiteral("not a readable description"));
    }
    // The value under key through the settings class's conversion (which takes the serialised float and
    // plain decimals alike); the fallback when the key is missing.
    template <class T>
    T number(const char* key, T fallback, T (QVariant::*convert)(bool*) const)
    {
        // An invalid QVariant means that the key is absent. A key that is present with empty text
        // is valid, so it goes on to the conversion and is refused there.
        const QVariant v = settings_.value(QLatin1String(key));
        if (!v.isValid())
            return fallback;
        bool ok = false;
        const T value = (v.*convert)(&ok);
        if (!ok)
            bad(key);
        return value;
    }
    [[noreturn]] void bad(const char* key) { refuse(path_, QStringLiteral("the value of %1 is not a number").arg(key)); }
    QString path_;
    QSettings settings_;
};

// The block and option values both readers check.
struct Shape {
    MP_NN_Description d;
    int imageWidth = 0, imageHeight = 0;
    bool disableImageSaving = false;
};

// Only reads, and leaves ranges to checkNetwork and imageBytes. Both callers pass -1 as
// layerFallback, so a missing layer size ends up not above 0 and can be told from a real one.
void readShape(Description& in, Shape& s, int layerFallback)
{
    MP_NN_Description& d = s.d;
    d.sx = in.integer(kSx, 0);
    d.sy = in.integer(kSy, 0);
    d.dx = in.integer(kDx, 0);
    d.dy = in.integer(kDy, 0);
    int* layers[5] = {&d.s1, &d.s2, &d.s3, &d.s4, &d.se};
    for (int k = 0; k < 5; ++k)
        *layers[k] = in.integer(kLayers[k], layerFallback);
    d.sourcechannel = in.integer(kSourceChannel, 3);
    d.destchannel = in.integer(kDestChannel, 3);
    d.position = in.integer(kPosition, 0);
    d.gridsize = in.integer(kGridSize, 0);
    d.fourier = in.integer(kFourier, 0);
    d.averages = in.integer(kAverages, 0);
    d.extended = in.integer(kExtended, 0);
    // The exporter stores these flags as a signed 64-bit number. Reading them signed and casting
    // back keeps all the bits: with only the top bit set, the file holds -9223372036854775808,
    // which a read as unsigned would not accept.
    d.convolutionblur = static_cast<uint64_t>(in.integer64(kConvolutionBlur, 0));
    d.convolutionblurchannel = in.integer(kConvolutionBlurChannel, 1);
    s.imageWidth = in.integer(kImageWidth, 0);
    s.imageHeight = in.integer(kImageHeight, 0);
    s.disableImageSaving = in.flag(kDisableImageSaving, false);
}

// Checks a network description; `derive` completes layer sizes as the trainer's configuration does when
// any of them is not above 0.
void checkNetwork(const QString& file, MP_NN_Description& d, bool derive)
{
    const char* why = nullptr;
    // One size that is not above 0 is enough to replace all five. With s1 = 100 and s2 = -1, the
    // given 100 is dropped too, so the result does not mix given and derived layers.
    if (derive && (d.s1 <= 0 || d.s2 <= 0 || d.s3 <= 0 || d.s4 <= 0 || d.se <= 0)) {
        // The sizes follow from block and options; those must be in range before they are multiplied.
        MP_NN_Description probe = d;
        // This copy serves only to get the checker's wording for the refusal. With its layers
        // zeroed, unusable sizes from the file play no part, and if no reason comes back the
        // general text is used.
        probe.s1 = probe.s2 = probe.s3 = probe.s4 = probe.se = 0;
        if (d.sx < 1 || d.sx > MP_NN_MAXBLOCK || d.sy < 1 || d.sy > MP_NN_MAXBLOCK || d.dx < 1 || d.dx > 3 ||
            d.dy < 1 || d.dy > 3 || (d.sourcechannel != 1 && d.sourcechannel != 3) ||
            (d.destchannel != 1 && d.destchannel != 3) ||
            (d.convolutionblurchannel != 1 && d.convolutionblurchannel != 3) || d.fourier > MP_NN_MAXFOURIER ||
            d.gridsize > MP_NN_MAXGRID) {
            MP_NN_CheckDescription(probe, &why);
            refuse(file, QString::fromLatin1(why ? why : "options out of range"));
        }
        const int features = MP_NN_FeatureCount(d.position, d.fourier, d.gridsize, d.averages, d.convolutionblur,
                                                d.convolutionblurchannel);
        int s[5];
        MP_NN_LayerSizes(d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, features, d.extended, s);
        // D is the number of values in one destination block, at most 3 * 3 * 3 = 27.
        const int D = d.dx * d.dy * d.destchannel;
        // Each layer after the input is raised to at least D. For a 2 x 2 block with 3 channels D
        // is 12, so a derived layer of 8 becomes 12 while one of 40 stays. The input size s[0] is
        // left alone.
        for (int k = 1; k < 5; ++k)
            s[k] = s[k] < D ? D : s[k];
        d.s1 = s[0];
        d.s2 = s[1];
        d.s3 = s[2];
        d.s4 = s[3];
        d.se = s[4];
    }
    // Derived sizes pass through here as well as given ones, so whatever leaves this function has
    // been accepted by the same check.
    if (!MP_NN_CheckDescription(d, &why))
        refuse(file, QString::fromLatin1(why));
}

// Floats in all four matrices. Each neuron has one weight per neuron of the layer before it plus
// one extra, hence the + 1. Layers 12, 8, 8, 8, 3 give 13*8 + 9*8 + 9*8 + 9*3 = 275. The sizes are
// widened to 64 bits first, so the products are not computed in int.
int64_t weightCount(const MP_NN_Description& d)
{
    const int64_t s[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
    int64_t n = 0;
    for (int k = 0; k < 4; ++k)
        n += (s[k] + 1) * s[k + 1];
    return n;
}

// Bytes of both training images of a description, 0 when it holds none; refuses an unaccepted size.
int64_t imageBytes(const QString& file, const Shape& s)
{
    // Only two zeros mean that there are no images. A single zero, as in 640 x 0, goes on to the
    // size check.
    if (s.disableImageSaving || (s.imageWidth == 0 && s.imageHeight == 0))
        return 0;
    if (!IsAcceptedImageSize(s.imageWidth, s.imageHeight))
        refuse(file, QStringLiteral("training image size %1 x %2 refused").arg(s.imageWidth).arg(s.imageHeight));
    // Two images of three 16-bit samples per pixel make 12 bytes: 640 x 480 gives 307200 * 12 =
    // 3686400.
    return int64_t(s.imageWidth) * s.imageHeight * 12;
}

// Opens the side file and checks that it holds exactly `expected` bytes.
void openSide(const QString& description, QFile& side, int64_t expected)
{
    side.setFileName(CNetworkFile::sideFilePath(description));
    // The expected length doubles as the limit here, so a file that is too long is refused before
    // it is opened. One that is too short is found by the size comparison after opening.
    switch (platform::CheckOwnFile(side.fileName(), expected)) {
    case platform::EOwnFile::kOk: break;
    case platform::EOwnFile::kTooLarge: refuse(side.fileName(), QStringLiteral("holds more bytes than the description gives"));
    default: refuse(side.fileName(), QStringLiteral("cannot be opened"));
    }
    if (!side.open(QIODevice::ReadOnly))
        refuse(side.fileName(), QStringLiteral("cannot be opened"));
    // The length is the only evidence that description and side file belong together. A looser
    // test would let weights be read from the wrong offset when the sizes disagree.
    if (side.size() != expected)
        refuse(side.fileName(), QStringLiteral("holds %1 bytes where the description gives %2")
                                    .arg(side.size())
                                    .arg(expected));
}

// Little-endian blocks of 16-bit samples and floats, read and written whole.
template <class T>
void readBlock(QFile& f, T* data, int64_t count)
{
    const int64_t bytes = count * int64_t(sizeof(T));
    // A count of 0 reads nothing, so the null pointer of an empty vector is fine here. A short
    // read is refused and never leaves a partly filled buffer in use.
    if (count > 0 && f.read(reinterpret_cast<char*>(data), bytes) != bytes)
        refuse(f.fileName(), QStringLiteral("cannot be read"));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        for (int64_t i = 0; i < count; ++i)
            data[i] = qFromLittleEndian(data[i]);
}

// A weight that is no finite number spreads through every output of the network: such a file is damaged.
void refuseUnlessFinite(const QString& file, const std::vector<float>& weights)
{
    for (const float w : weights)
        if (!std::isfinite(w))
            refuse(file, QStringLiteral("holds weights that are no finite numbers"));
}

// The source belongs to the trainer and is const, so on a big-endian machine the bytes are swapped
// in a copy. readBlock can swap in place because it owns its target.
template <class T>
void writeBlock(QSaveFile& f, const T* data, int64_t count)
{
    const int64_t bytes = count * int64_t(sizeof(T));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        std::vector<T> copy(data, data + count);
        for (T& v : copy)
            v = qToLittleEndian(v);
        if (f.write(reinterpret_cast<const char*>(copy.data()), bytes) != bytes)
            refuse(f.fileName(), QStringLiteral("cannot be written"));
    } else if (count > 0 && f.write(reinterpret_cast<const char*>(data), bytes) != bytes) {
        refuse(f.fileName(), QStringLiteral("cannot be written"));
    }
}

// Resolves a fall-back in the file name only: `from` in the name becomes `to`, folders stay as they are.
QString fallback(const QString& path, const QString& from, const QString& to)
{
    // An existing file wins under its requested name. Otherwise /a.xai/net.xai becomes
    // /a.xai/net.ai: only the part after the last slash changes. The result need not exist either,
    // so both callers test it again.
    if (QFileInfo::exists(path))
        return path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    QString name = path.mid(slash + 1);
    name.replace(from, to);
    return path.left(slash + 1) + name;
}

// Turns a failed allocation into false, so that the caller can refuse with the name of the file.
template <class T>
bool allocate(std::vector<T>& v, int64_t count)
{
    try {
        v.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

// Only the last suffix is replaced: dir/net.v2.xai gives dir/net.v2.dat. As a consequence net.xai,
// net.ai and net.aix all share net.dat, and descriptions in one folder need different base names
// to keep separate data.
QString CNetworkFile::sideFilePath(const QString& descriptionPath)
{
    const QFileInfo info(descriptionPath);
    const QString name = info.completeBaseName() + QStringLiteral(".dat");
    const int slash = descriptionPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : descriptionPath.left(slash + 1) + name;
}

// Adds the suffix unless one of the two known ones is there in either case: net.v2 becomes
// net.v2.xai, while NET.AI stays. Applying it twice changes nothing more.
QString CNetworkFile::exportPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".xai"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".ai"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".xai");
}

// Returns false only before any file is touched, for an empty path or a trainer with neither block
// sizes nor images. Later failures throw.
bool CNetworkFile::exportTrainer(const QString& requested, bool disableImageSaving)
{
    if (requested.isEmpty())
        return false;
    // Held until the function returns, so that the sizes in the description and the buffers
    // written to the side file come from one state of the trainer. importTrainer changes that
    // state under the same lock.
    MP_EngineRunLock lock;
    const bool images = MP_NN_GetTrainSourceImage() != nullptr || MP_NN_GetTrainDestImage() != nullptr;
    if (MP_NN_GetSourceBlockWidth() <= 0 && MP_NN_GetSourceBlockHeight() <= 0 && MP_NN_GetDestBlockWidth() <= 0 &&
        MP_NN_GetDestBlockHeight() <= 0 && !images)
        return false;
    const QString path = exportPath(requested);
    // Both files are written beside the pair they replace and renamed over it only when each is whole, so a
    // full disk leaves the earlier pair as it was; the temporaries go on every failure.
    const QString descriptionTemp = path + QStringLiteral(".saving");
    const QString sideTemp = sideFilePath(path) + QStringLiteral(".saving");
    // Declared before the first write, so its destructor also runs when refuse throws. After a
    // successful export both names have been renamed away and the removal finds nothing.
    struct Temporaries {
        QStringList paths;
        ~Temporaries()
        {
            for (const QString& p : paths)
                QFile::remove(p);
        }
    } temporaries{{descriptionTemp, sideTemp}};
    QFile::remove(descriptionTemp);
    {
        platform::CIniWriter writer(descriptionTemp, platform::EIniWrite::kReplace);
        QSettings& out = writer.Settings();
        out.setValue(kSx, MP_NN_GetSourceBlockWidth());
        out.setValue(kSy, MP_NN_GetSourceBlockHeight());
        out.setValue(kDx, MP_NN_GetDestBlockWidth());
        out.setValue(kDy, MP_NN_GetDestBlockHeight());
        // Written for the record: importTrainer reads sp only to refuse a value that is no number,
        // and checkNetwork computes the feature count anew from the options.
        out.setValue(kSp, MP_NN_GetFeatureInputs());
        const int layers[5] = {MP_NN_GetInputNeurons(), MP_NN_GetHidden1Neurons(), MP_NN_GetHidden2Neurons(),
                               MP_NN_GetHidden3Neurons(), MP_NN_GetOutputNeurons()};
        for (int k = 0; k < 5; ++k)
            out.setValue(kLayers[k], layers[k]);
        out.setValue(kSourceChannel, MP_NN_GetSourceChannels());
        out.setValue(kDestChannel, MP_NN_GetDestChannels());
        out.setValue(kError, MP_NN_GetError());
        out.setValue(kErrorOverfit, MP_NN_GetErrorOverfit());
        out.setValue(kErrorOverfitLast, MP_NN_GetErrorOverfitLast());
        out.setValue(kErrorOverfitLast2, MP_NN_GetErrorOverfitLast2());
        out.setValue(kTime, MP_NN_GetTime());
        out.setValue(kIter, MP_NN_GetIterations());
        out.setValue(kStep, MP_NN_GetStep());
        out.setValue(kSubdivide, MP_NN_GetSubdivide());
        out.setValue(kEta, MP_NN_GetEta());
        out.setValue(kPosition, MP_NN_GetPosition());
        out.setValue(kGridSize, MP_NN_GetGridSize());
        out.setValue(kFourier, MP_NN_GetFourier());
        out.setValue(kAverages, MP_NN_GetAverages());
        out.setValue(kExtended, MP_NN_GetExtended());
        out.setValue(kPermutation, MP_NN_GetPermutation());
        out.setValue(kContrast, MP_NN_GetContrast());
        out.setValue(kConvolutionBlur, static_cast<qint64>(MP_NN_GetConvolutionFlags()));
        out.setValue(kConvolutionBlurChannel, MP_NN_GetConvolutionBlurChannel());
        // The image size is written even when the images are left out. The importer can then
        // allocate buffers of that size, while disableImageSaving tells it that the side file
        // holds no samples for them.
        out.setValue(kImageWidth, MP_NN_GetTrainImageWidth());
        out.setValue(kImageHeight, MP_NN_GetTrainImageHeight());
        out.setValue(kTrainGridW, MP_NN_GetTrainGridWidth());
        out.setValue(kTrainGridH, MP_NN_GetTrainGridHeight());
        out.setValue(kDisableImageSaving, disableImageSaving);
        // Has to come after the last setValue, since the reader compares this count to detect a
        // truncated file. A key added below it would not be counted.
        platform::StampKeyCount(out);
        if (!writer.Commit())
            refuse(path, QStringLiteral("cannot be written"));
    }

    QSaveFile side(sideTemp);
    if (!side.open(QIODevice::WriteOnly))
        refuse(side.fileName(), QStringLiteral("cannot be created"));
    const int64_t samples = int64_t(MP_NN_GetTrainImageWidth()) * MP_NN_GetTrainImageHeight() * 3;
    int64_t expected = 0;  // bytes the side file must hold
    if (!disableImageSaving) {
        // Source first, then destination, then the weights: importTrainer splits the samples into
        // halves by this order, and importSlot skips both images to reach the weights.
        if (const unsigned short* s = MP_NN_GetTrainSourceImage()) {
            writeBlock(side, s, samples);
            expected += samples * int64_t(sizeof(unsigned short));
        }
        if (const unsigned short* d = MP_NN_GetTrainDestImage()) {
            writeBlock(side, d, samples);
            expected += samples * int64_t(sizeof(unsigned short));
        }
    }
    const float* matrices[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
    const int64_t counts[4] = {MP_NN_GetWeightCount1(), MP_NN_GetWeightCount2(), MP_NN_GetWeightCount3(),
                               MP_NN_GetWeightCount4()};
    // A matrix that does not exist is left out and adds nothing to expected, so a trainer holding
    // only images still gets a valid side file.
    for (int k = 0; k < 4; ++k)
        if (matrices[k] && counts[k] > 0) {
            writeBlock(side, matrices[k], counts[k]);
            expected += counts[k] * int64_t(sizeof(float));
        }
    // The buffered writer reports success when the disk runs full in its last flush: the length is checked.
    if (!platform::CommitWhole(side) || QFileInfo(sideTemp).size() != expected)
        refuse(sideFilePath(path), QStringLiteral("cannot be written"));
    // QFile::rename will not replace an existing file, whereas std::rename does so in one step on
    // POSIX systems. Both temporaries are complete by now.
    if (std::rename(QFile::encodeName(sideTemp).constData(), QFile::encodeName(sideFilePath(path)).constData()) != 0)
        refuse(sideFilePath(path), QStringLiteral("cannot be written"));
    if (std::rename(QFile::encodeName(descriptionTemp).constData(), QFile::encodeName(path).constData()) != 0)
        refuse(path, QStringLiteral("cannot be written"));
    return true;
}

// With loadDataBuffer false the side file is not opened: the options and training state are taken
// over, but no images or stored weights. The result tells apart a missing file, a description
// without a network, and a configured network.
CNetworkFile::TrainerImport CNetworkFile::importTrainer(const QString& requested, bool loadDataBuffer, int seed)
{
    TrainerImport result;
    // An empty path leaves the trainer as it is, unlike a missing file, which clears it.
    if (requested.isEmpty())
        return result;
    const QString path = fallback(requested, QStringLiteral(".xai"), QStringLiteral(".ai"));
    if (!QFileInfo::exists(path)) {
        // No description: the trainer ends cleared, without training images.
        MP_EngineRunLock lock;
        MP_NN_FreeTrainImages();
        MP_NN_Reset();
        return result;
    }

    // Read and check everything before the trainer changes.
    Description in(path);
    Shape shape;
    readShape(in, shape, -1);
    (void)in.integer(kSp, 0);
    const float error = in.real(kError, 1e9f), errorOverfit = in.real(kErrorOverfit, 1e9f);
    const float errorLast = in.real(kErrorOverfitLast, 1e9f), errorLast2 = in.real(kErrorOverfitLast2, 1e9f);
    const double time = in.real64(kTime, 0.0);
    const int iter = in.integer(kIter, 0);
    const int step = in.integer(kStep, 20);
    const int subdivide = in.integer(kSubdivide, 1);
    const float eta = in.real(kEta, 0.5f);
    const int permutation = in.integer(kPermutation, 0);
    const int contrast = in.integer(kContrast, 0);
    const int gridW = in.integer(kTrainGridW, 1), gridH = in.integer(kTrainGridH, 1);

    MP_NN_Description d = shape.d;
    // The layer sizes as they stood in the file, kept before checkNetwork fills in d.
    // MP_NN_Configure gets these and completes them itself; the filled-in sizes serve for checking
    // and for the weight count.
    const int given[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
    // Without a source block there is no network, but the description may still carry training
    // images, so the import goes on.
    const bool network = d.sx > 0 && d.sy > 0;
    if (network)
        checkNetwork(path, d, true);
    std::vector<unsigned short> images;
    std::vector<float> weights;
    if (loadDataBuffer) {
        // Tested here although imageBytes has a size test too: that one is skipped when image
        // saving is disabled, yet buffers of this size are still allocated further down.
        if (shape.imageWidth < 0 || shape.imageHeight < 0 ||
            ((shape.imageWidth > 0 || shape.imageHeight > 0) &&
             !IsAcceptedImageSize(shape.imageWidth, shape.imageHeight)))
            refuse(path, QStringLiteral("training image size %1 x %2 refused")
                             .arg(shape.imageWidth)
                             .arg(shape.imageHeight));
        const int64_t imageSize = imageBytes(path, shape);
        const int64_t weightTotal = network ? weightCount(d) : 0;
        // Images of 64 x 64 take 49152 bytes and 275 weights take 1100, so the side file must hold
        // 50252. If the sum is 0, no side file is needed at all.
        const int64_t expected = imageSize + 4 * weightTotal;
        if (expected > 0) {
            QFile side;
            openSide(path, side, expected);
            if (!allocate(images, imageSize / 2) || !allocate(weights, weightTotal))
                refuse(path, QStringLiteral("too large for the memory"));
            readBlock(side, images.data(), imageSize / 2);
            readBlock(side, weights.data(), weightTotal);
            refuseUnlessFinite(side.fileName(), weights);
        }
    }

    // Taken only after the slow reading is done, so other users of the engine are not held up by
    // the disk. Refusals above this point leave the trainer unchanged.
    MP_EngineRunLock lock;
    MP_NN_FreeTrainImages();
    if (loadDataBuffer && shape.imageWidth > 0 && shape.imageHeight > 0) {
        if (MP_NN_AllocTrainImages(shape.imageWidth, shape.imageHeight) != 0)
            refuse(path, QStringLiteral("training images too large for the memory"));
        // Empty when the description says that images were not saved. The buffers then exist at
        // the right size, but nothing is copied into them.
        if (!images.empty()) {
            const size_t half = images.size() / 2;
            std::memcpy(MP_NN_GetTrainSourceImage(), images.data(), half * sizeof(unsigned short));
            std::memcpy(MP_NN_GetTrainDestImage(), images.data() + half, half * sizeof(unsigned short));
        }
    }
    MP_NN_Reset();
    result.found = true;
    result.subdivide = subdivide;
    if (!network)
        return result;
    if (MP_NN_Configure(d.sx, d.sy, d.dx, d.dy, step, subdivide, d.sourcechannel, d.destchannel, gridW, gridH,
                        d.position, d.fourier, d.extended, permutation, contrast, d.gridsize, d.averages,
                        d.convolutionblur, d.convolutionblurchannel, given[0], given[1], given[2], given[3], given[4],
                        seed) != 0)
        refuse(path, QStringLiteral("network too large for the memory"));
    // Follows MP_NN_Configure so that the stored errors, eta, time and iteration count are applied
    // to the network just set up.
    MP_NN_SetTrainingState(error, errorOverfit, errorLast, errorLast2, eta, static_cast<float>(time), iter);
    if (!weights.empty()) {
        // The counts come from the configured trainer and have to add up to the weightTotal read
        // above. That rests on checkNetwork and MP_NN_Configure completing layer sizes by the same
        // rule, so a change to one needs the same change in the other.
        float* matrices[4] = {MP_NN_GetWeights1(), MP_NN_GetWeights2(), MP_NN_GetWeights3(), MP_NN_GetWeights4()};
        const int64_t counts[4] = {MP_NN_GetWeightCount1(), MP_NN_GetWeightCount2(), MP_NN_GetWeightCount3(),
                                   MP_NN_GetWeightCount4()};
        const float* from = weights.data();
        for (int k = 0; k < 4; ++k) {
            std::memcpy(matrices[k], from, static_cast<size_t>(counts[k]) * sizeof(float));
            from += counts[k];
        }
    }
    result.network = true;
    return result;
}

// Returns true only when the slot holds the loaded network. A missing file or a slot number out of
// range gives false and leaves the slots alone; a description without a network gives false and
// empties the slot.
bool CNetworkFile::importSlot(const QString& requested, int slot)
{
    if (requested.isEmpty())
        return false;
    const QString path = fallback(requested, QStringLiteral(".aix"), QStringLiteral(".ai"));
    if (!QFileInfo::exists(path) || slot < 0 || slot >= MP_AINETSLOTS)
        return false;

    Description in(path);
    Shape shape;
    readShape(in, shape, -1);
    MP_NN_Description d = shape.d;
    // Unlike the trainer import, this one derives no layer sizes: a single missing one, read as
    // -1, counts as no network.
    if (d.sx <= 0 || d.sy <= 0 || d.dx <= 0 || d.dy <= 0 || d.s1 <= 0 || d.s2 <= 0 || d.s3 <= 0 || d.s4 <= 0 ||
        d.se <= 0) {
        // No network in the description: the slot ends empty.
        MP_EngineRunLock lock;
        MP_UI_FreeAINet(slot);
        return false;
    }
    checkNetwork(path, d, false);
    // imageBytes returns 0 without looking at the size when image saving is disabled, so negative
    // sizes have to be caught here.
    if (shape.imageWidth < 0 || shape.imageHeight < 0)
        refuse(path, QStringLiteral("negative training image size"));
    // A slot needs no training images. Their length is still required, both for the exact size
    // test and to find the first weight.
    const int64_t skip = imageBytes(path, shape);
    const int64_t total = weightCount(d);
    QFile side;
    openSide(path, side, skip + 4 * total);
    std::vector<float> weights;
    if (!allocate(weights, total))
        refuse(path, QStringLiteral("too large for the memory"));
    if (!side.seek(skip))
        refuse(side.fileName(), QStringLiteral("cannot be read"));
    readBlock(side, weights.data(), total);
    refuseUnlessFinite(side.fileName(), weights);

    // The weights are already in memory and checked, so a damaged file has been refused before the
    // slot's earlier network is replaced.
    MP_EngineRunLock lock;
    if (MP_UI_SetAINet(slot, d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3, d.s4, d.se,
                       d.position, d.fourier, d.gridsize, d.averages, d.extended,
                       static_cast<int64_t>(d.convolutionblur), d.convolutionblurchannel) != 0)
        refuse(path, QStringLiteral("network too large for the memory"));
    float* matrices[4] = {MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                          MP_GetAINetWeights4(slot)};
    const float* from = weights.data();
    for (int k = 0; k < 4; ++k) {
        // Matrix numbers start at 1 in this call, while the array index starts at 0. Moving from
        // on by each count keeps the copy in the order in which the exporter wrote the matrices.
        const int64_t count = MP_GetAINetWeightCount(slot, k + 1);
        std::memcpy(matrices[k], from, static_cast<size_t>(count) * sizeof(float));
        from += count;
    }
    return true;
}
