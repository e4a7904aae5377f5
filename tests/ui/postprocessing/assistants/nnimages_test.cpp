// The training pair of the network area: loading by size, the network that goes with every change of the
// pair, the exchange, and damaged or hostile files that change nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "engine/ops/ai/network.h"
#include "gui/kit/messages.h"
#include "model/loading/image_writer.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/progress/progress.h"

namespace {

using D = HDRPostProcessingDockWidget;

// Registers itself as the message options for as long as it lives, so a test declares one at the
// point from which no question should appear. The destructor sets nullptr and does not bring back
// options registered earlier, so two of these must not overlap.
class NoQuestions : public GUI::IMessageOptions {
public:
    NoQuestions() { GUI::SetMessageOptions(this); }
    ~NoQuestions() override { GUI::SetMessageOptions(nullptr); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }
};

// The reset comes first so that no state of an earlier network is carried over. A failed ASSERT
// here leaves only this helper, not the calling test, which then shows the failure through its
// neuron count checks.
void MakeNetwork()
{
    MP_NN_Reset();
    ASSERT_EQ(MP_NN_Configure(2, 2, 1, 1, 56, 1, 3, 3, 1, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 7), 0);
}

// Returns a copy, so a result taken before a load or an exchange can be compared with the engine's
// buffer afterwards. There are three values per pixel: a 6 x 4 image gives 72. Without a pair the
// vector is empty.
std::vector<unsigned short> Image(bool source)
{
    const unsigned short* p = source ? MP_NN_GetTrainSourceImage() : MP_NN_GetTrainDestImage();
    if (p == nullptr) return {};
    return std::vector<unsigned short>(p, p + size_t(MP_NN_GetTrainImageWidth()) * MP_NN_GetTrainImageHeight() * 3);
}

// The network and the training pair live in the engine, not in the dock, so they outlast a test.
// Both are dropped before the dock is built and again after each test.
class TrainingImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        m_Built = ppdocktest::Build();
    }
    void TearDown() override
    {
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
    }
    D& dock() { return *m_Built.dock; }
    // A PNG of one colour.
    QString Png(const char* name, int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_Dir.path() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Loads, answering the notice when one is expected; true when one came, its title in *title.
    bool Load(bool source, const QString& path, QString* title = nullptr, bool expected = false)
    {
        bool noticed = false;
        // The watcher has to be armed before the load, because a modal notice holds up the call
        // until it is closed. The limit is short when no notice is expected, so that the watcher
        // soon gives up.
        test_support::WhenModal(
            [&](QWidget* modal) {
                noticed = true;
                if (title != nullptr) *title = modal->windowTitle();
                modal->close();
            },
            expected ? 2000 : 15);
        if (source)
            dock().LoadNNOriginalImageFromFilepath(path);
        else
            dock().LoadNNDestinationImageFromFilepath(path);
        // The watcher's lambda refers to the local variable above and must have ended before this
        // function returns. Left running, it could also catch a window meant for the next step.
        if (!expected) QTest::qWait(200);  // past the watcher
        return noticed;
    }

    // Declared before the dock, so it is destroyed after it and the home folder outlives the dock.
    test_support::TempHome m_Home;
    QTemporaryDir m_Dir;
    ppdocktest::BuiltDock m_Built;
};

}  // namespace

TEST_F(TrainingImages, TheSizeRuleKeepsOrBlackensTheOtherImage)
{
    EXPECT_FALSE(Load(true, Png("a.png", 6, 4, qRgb(255, 0, 0))));
    ASSERT_EQ(MP_NN_GetTrainImageWidth(), 6);
    const std::vector<unsigned short> red = Image(true);
    // Eight-bit values are shifted up, not stretched to the full range: 255 becomes 65280, not
    // 65535.
    EXPECT_EQ(red[0], 255 << 8);
    EXPECT_EQ(Image(false), std::vector<unsigned short>(red.size(), 0));  // the other image is black
    EXPECT_FALSE(Load(false, Png("b.png", 6, 4, qRgb(0, 0, 255))));
    EXPECT_EQ(Image(true), red);  // same size: the source stays
    // Index 2 is the first pixel's third channel. The picture is pure blue, so this also fixes the
    // order as red, green, blue.
    EXPECT_EQ(Image(false)[2], 255 << 8);
    // 3 x 5 differs from the pair's 6 x 4, so the pair takes the new size and the red source
    // cannot stay. It turns into 45 zeros.
    EXPECT_FALSE(Load(false, Png("c.png", 3, 5, qRgb(0, 255, 0))));
    EXPECT_EQ(MP_NN_GetTrainImageWidth(), 3);
    EXPECT_EQ(Image(true), std::vector<unsigned short>(3 * 5 * 3, 0));

    // With a network the notice comes and the network goes.
    MakeNetwork();
    QString title;
    // The size stays 3 x 5 here, so it is the change of the pair itself that costs the network,
    // not a change of size.
    EXPECT_TRUE(Load(true, Png("d.png", 3, 5, qRgb(9, 9, 9)), &title, true));
    EXPECT_EQ(title, QStringLiteral("NN Bilder laden entfernt das aktuelle neuronale Netzwerk"));
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
}

TEST_F(TrainingImages, DamagedOrHostileFilesChangeNothing)
{
    ASSERT_FALSE(Load(true, Png("a.png", 6, 4, qRgb(200, 100, 50))));
    // Made after the first load, since a load that succeeds would remove it again.
    MakeNetwork();
    const std::vector<unsigned short> before = Image(true);
    // A TIFF cut in half, a text, a PNG header claiming 100000 x 100000 pixels, and a folder.
    const std::vector<uint16_t> grey(size_t(64) * 64 * 3, 30000);
    const QString cut = m_Dir.path() + QStringLiteral("/cut.tif");
    SImageWriteRequest request;
    request.path = cut;
    request.pixels = grey.data();
    request.width = request.height = 64;
    ASSERT_TRUE(SaveImageFile(request, SFileFormatOptions()));
    // The start of the file stays, so it can still be taken for a TIFF although half of its data
    // is gone.
    QFile::resize(cut, QFileInfo(cut).size() / 2);
    const QString text = m_Dir.path() + QStringLiteral("/text.png");
    {
        // The inner block closes the file at its end, so the text is on disk before the load reads
        // it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    const QString huge = m_Dir.path() + QStringLiteral("/huge.png");
    {
        static const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                               0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 2, 0, 0, 0, 0x27, 0x30, 0x9C, 0x9F};
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is passed because the data contains zero bytes; written as a C string it
        // would end at the first one.
        f.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    // The path exists and has a picture's extension, so neither of these two checks alone would
    // turn it away.
    const QString folder = m_Dir.path() + QStringLiteral("/folder.png");
    QDir().mkpath(folder);
    for (const QString& path : {cut, text, huge, folder}) {
        SCOPED_TRACE(path.toStdString());
        QString title;
        EXPECT_TRUE(Load(false, path, &title, true));
        EXPECT_EQ(title, QStringLiteral("NN keine gültige Bilddatei"));
        EXPECT_EQ(MP_NN_GetTrainImageWidth(), 6);
        EXPECT_EQ(Image(true), before);
        // The destination was never loaded, so it must still be the black image that came with the
        // source.
        EXPECT_EQ(Image(false), std::vector<unsigned short>(before.size(), 0));
        EXPECT_GT(MP_NN_GetNeuronCount(), 0u);
    }
}

TEST_F(TrainingImages, ExchangeSwapsAndRemovesTheNetwork)
{
    dock().NNExchangeImagesButtonClicked();  // no pair: nothing
    EXPECT_EQ(MP_NN_GetTrainImageWidth(), 0);
    ASSERT_FALSE(Load(true, Png("a.png", 4, 4, qRgb(255, 0, 0))));
    ASSERT_FALSE(Load(false, Png("b.png", 4, 4, qRgb(0, 0, 255))));
    const std::vector<unsigned short> a = Image(true), b = Image(false);

    // "Nein" changes nothing.
    MakeNetwork();
    // An ASSERT inside the lambda ends only the lambda, not the test.
    test_support::WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->secondButton()->click();
    });
    dock().NNExchangeImagesButtonClicked();
    EXPECT_EQ(Image(true), a);
    EXPECT_GT(MP_NN_GetNeuronCount(), 0u);

    // From here on no watcher is armed, so a question box would hold up the test. The network is
    // still there after the "Nein", and the next exchange has to remove it without asking.
    NoQuestions quiet;
    dock().NNExchangeImagesButtonClicked();
    EXPECT_EQ(Image(true), b);
    EXPECT_EQ(Image(false), a);
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
    // Swapping twice gives the first pair back, this time with no network to remove.
    dock().NNExchangeImagesButtonClicked();
    EXPECT_EQ(Image(true), a);
    EXPECT_EQ(Image(false), b);
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
}

TEST_F(TrainingImages, GetWithoutAPictureOnlyTellsSo)
{
    QString title;
    test_support::WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    dock().GetNNOriginalImageButtonClicked();
    EXPECT_EQ(title, QStringLiteral("NN kein aktuelles Bild"));
    EXPECT_EQ(MP_NN_GetTrainImageWidth(), 0);
    // The refusal has to come before the temporary picture is written to the user folder.
    EXPECT_FALSE(QFile::exists(m_Home.UserFolder() + QStringLiteral("/nn_temp_img.jpg")));
    dock().CompareNNTrainImagesButtonClicked();  // no pair: nothing, no window
}
