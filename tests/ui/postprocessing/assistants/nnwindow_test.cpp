// The network area inside a main window. The database's browser needs a picture, hands every entry over
// as a variant with the current one marked, loads the chosen entry and reloads the former one when closed.
// A training run saves its frames numbered before the extension; the training images are saved in the
// format their name asks for; both save dialogs start in the results folder when one is set, and only
// otherwise go by and update the dialog memory.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "engine/core/services/display.h"
#include "engine/ops/ai/network.h"
#include "gui/kit/messages.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "tests/model/model_test_support.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/views/algorithmbrowser.h"

namespace {

using D = HDRPostProcessingDockWidget;
using ppdocktest::AnswerBrowser;
using ppdocktest::SBrowserSeen;
constexpr int kSteps = 30000;  // every entry is loaded and rendered before the browser shows

class NoQuestions : public GUI::IMessageOptions {
public:
    NoQuestions() { GUI::SetMessageOptions(this); }
    ~NoQuestions() override { GUI::SetMessageOptions(nullptr); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return false; }
};

class NetworkAreaInAWindow : public mainwindow_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        GUI::SetMessageOptions(&m_Quiet);  // over the options window's own
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        D::setSystemNNDatabasePath(m_System.path() + QLatin1Char('/'));
        ASSERT_TRUE(QDir().mkpath(folder()));
    }
    void TearDown() override
    {
        window->setCurrentPostProcessing(nullptr);
        WindowTest::TearDown();
        D::setSystemNNDatabasePath(QString());
        MP_NN_Reset();
        MP_NN_FreeTrainImages();
        MP_NN_FreeFeaturePlanes();
    }
    QString folder() const { return home.Path() + QStringLiteral("/BrimvaleData/AI/"); }
    D& dock() const { return *window->postProcessingDock(); }
    // Writes a network of block size sx into the database as name.
    void Store(const char* name, int sx)
    {
        MP_NN_Reset();
        ASSERT_EQ(MP_NN_Configure(sx, sx, 1, 1, 56, 1, 3, 3, 1, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, -1, -1, -1, -1, -1, 7), 0);
        MP_NN_InitWeights();
        dock().ExportNNToPath(folder() + QLatin1String(name) + QStringLiteral(".xai"), false);
        ASSERT_TRUE(dock().lastNNError().isEmpty()) << dock().lastNNError().toStdString();
        MP_NN_Reset();
    }
    // A picture on screen: a series and an empty stack rendered once.
    void GivePicture()
    {
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), model_test::MakeBitmap24(600, 500));
        window->setCurrentPostProcessing(&stack);
        stack.m_bChanged = true;
        window->updateCurrentPostProcessing();
    }

    // Answers the next save dialog with the file name inside out, noting the folder it started in.
    void AnswerSave(const QString& name)
    {
        test_support::WhenModal([this, name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) {
                modal->close();
                return;
            }
            m_strStartedIn = dialog->directory().absolutePath();
            dialog->selectFile(out.path() + QLatin1Char('/') + name);
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    QString lastDialogPath() const { return window->getLastDialogValue(QStringLiteral("lastDialogPath")); }
    void SetResultsFolder(const QString& folder) { HDROptionsWindow::instance()->m_pDefaultFolderEdits[3]->setText(folder); }

    QTemporaryDir m_System;
    QTemporaryDir out;
    QString m_strStartedIn;
    NoQuestions m_Quiet;
};

// A small training pair: destination = 0.25 + 0.5 x source.
void MakePair(int w = 12, int h = 12)
{
    ASSERT_EQ(MP_NN_AllocTrainImages(w, h), 0);
    for (int i = 0; i < w * h * 3; ++i) {
        const float v = float((i * 53) % 997) / 996.0f;
        MP_NN_GetTrainSourceImage()[i] = static_cast<unsigned short>(v * 65535.0f);
        MP_NN_GetTrainDestImage()[i] = static_cast<unsigned short>((0.25f + 0.5f * v) * 65535.0f);
    }
}

}  // namespace

TEST_F(NetworkAreaInAWindow, WithoutAPictureOnlyANoticeShows)
{
    Store("A", 3);
    dock().fillNNDatabaseComboBox();
    QString text;
    bool browserOpened = false;
    test_support::WhenModal([&](QWidget* modal) {
        browserOpened = qobject_cast<HDRAlgorithmBrowser*>(modal) != nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
        modal->close();
    });
    dock().NNDatabaseBrowserButtonClicked();
    EXPECT_FALSE(browserOpened);
    EXPECT_EQ(text, QStringLiteral("NN Browser: kein Bild geladen"));
}

TEST_F(NetworkAreaInAWindow, MarksTheCurrentEntryLoadsTheChoiceAndReloadsTheFormerOneWhenClosed)
{
    GivePicture();
    Store("A", 3);
    Store("B", 5);
    Store("C", 7);
    dock().fillNNDatabaseComboBox();
    SetRealTimeMode(false);  // the variants' pictures are not looked at: no render per entry
    QComboBox* combo = dock().m_pNNComboBox;
    combo->setCurrentIndex(3);
    ASSERT_EQ(combo->currentText(), QStringLiteral("B"));
    ASSERT_EQ(MP_NN_GetSourceBlockWidth(), 5);

    // Closed without a choice: every entry but the separator was a variant, B marked and loaded again.
    SBrowserSeen seen;
    AnswerBrowser(&seen, -1, kSteps);
    dock().NNDatabaseBrowserButtonClicked();
    ASSERT_TRUE(seen.opened) << seen.others.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(seen.count, 4);
    EXPECT_EQ(seen.marked, 2);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(MP_NN_GetSourceBlockWidth(), 5);

    // A chosen variant stays loaded; the first variant is the entry without a network.
    const struct {
        int choice, index, blockWidth;
    } cases[] = {{3, 4, 7}, {1, 2, 3}, {0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        SBrowserSeen chosen;
        AnswerBrowser(&chosen, c.choice, kSteps);
        dock().NNDatabaseBrowserButtonClicked();
        ASSERT_TRUE(chosen.opened) << chosen.others.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(combo->currentIndex(), c.index);
        if (c.blockWidth > 0) EXPECT_EQ(MP_NN_GetSourceBlockWidth(), c.blockWidth);
    }
    EXPECT_EQ(MP_NN_GetNeuronCount(), 0u);
}

// The browser's variants are the pictures choosing each entry renders, to the byte, while the window keeps
// showing the entry it started from until the choice is loaded.
TEST_F(NetworkAreaInAWindow, VariantsAreTheChosenEntriesPicturesAndTheWindowFollowsOnlyTheChoice)
{
    GivePicture();
    Store("A", 3);
    Store("B", 1);
    dock().fillNNDatabaseComboBox();
    QComboBox* combo = dock().m_pNNComboBox;
    ASSERT_EQ(combo->itemText(2), QStringLiteral("A"));
    ASSERT_EQ(combo->itemText(3), QStringLiteral("B"));
    const auto shown = [this] {
        int width = 0, height = 0;
        const uint16_t* pixels = window->shownImageBuffer(width, height);
        QImage rgb(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y)
            MP_ConvertRGB48ToRGB24(width, 1, width, 1, pixels + size_t(y) * size_t(width) * 3, rgb.scanLine(y));
        return rgb;
    };
    const auto onScreen = [this] { return window->imagePreview()->previewPixmap().toImage(); };
    combo->setCurrentIndex(3);
    const QImage pictureB = shown(), screenB = onScreen();
    combo->setCurrentIndex(2);
    const QImage pictureA = shown(), screenA = onScreen();
    ASSERT_NE(pictureA, pictureB);

    bool opened = false;
    QImage screenWhileOpen;
    test_support::WhenModal([&](QWidget* modal) {
        auto* browser = qobject_cast<HDRAlgorithmBrowser*>(modal);
        if (browser == nullptr) {
            modal->close();
            return;
        }
        opened = true;
        screenWhileOpen = onScreen();
        browser->m_iResultVariant = 2;
        browser->accept();
    });
    dock().NNDatabaseBrowserButtonClicked();
    ASSERT_TRUE(opened);
    const HDRAlgorithmBrowser* browser = window->algorithmBrowser();
    EXPECT_EQ(browser->variantPictureAt(1), pictureA);
    EXPECT_EQ(browser->variantPictureAt(2), pictureB);
    EXPECT_EQ(screenWhileOpen, screenA);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(shown(), pictureB);
    EXPECT_EQ(onScreen(), screenB);
}

TEST_F(NetworkAreaInAWindow, AFolderOfSixHundredEntriesBrowsesTheFirst512)
{
    GivePicture();
    for (int i = 0; i < 600; ++i) {
        QFile file(folder() + QStringLiteral("n%1.xai").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // empty: unreadable, marked as such
    }
    dock().fillNNDatabaseComboBox();
    ASSERT_EQ(dock().m_pNNComboBox->count(), 602);
    SetRealTimeMode(false);
    SBrowserSeen seen;
    AnswerBrowser(&seen, -1, kSteps);
    dock().NNDatabaseBrowserButtonClicked();
    ASSERT_TRUE(seen.opened) << seen.others.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(seen.count, 512);
    EXPECT_EQ(dock().m_pNNComboBox->currentIndex(), 0);
}

TEST_F(NetworkAreaInAWindow, AutoSavedFramesAreNumberedBeforeTheExtension)
{
    GivePicture();
    D& d = dock();
    d.m_pNNIterSpinBox->setValue(3);
    d.m_pNNCheckImprovementButton->setChecked(false);
    d.m_pNNCheckOverfittingButton->setChecked(false);
    d.m_pNNAutoSaveImageButton->setChecked(true);
    QTemporaryDir results;
    const struct {
        const char* typed;
        const char* frames[3];
        bool resultsFolder;
    } cases[] = {
        {"a.tif", {"a_00001.tif", "a_00002.tif", "a_00003.tif"}, false},
        {"A.TIF", {"A_00004.TIF", "A_00005.TIF", "A_00006.TIF"}, true},  // the network goes on training
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MakePair();
        SetResultsFolder(c.resultsFolder ? results.path() : QString());
        const QString remembered = lastDialogPath();
        AnswerSave(QLatin1String(c.typed));
        testing::internal::CaptureStdout();
        d.TrainNNButtonClicked();
        testing::internal::GetCapturedStdout();
        for (const char* frame : c.frames) {
            const QString path = out.path() + QLatin1Char('/') + QLatin1String(frame);
            EXPECT_TRUE(QFile::exists(path)) << frame;
            EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(path).constData()), FIF_TIFF) << frame;
        }
        if (c.resultsFolder) {
            EXPECT_EQ(m_strStartedIn, QDir(results.path()).absolutePath());
            EXPECT_EQ(lastDialogPath(), remembered);
        } else {
            EXPECT_FALSE(lastDialogPath().isEmpty());
            EXPECT_NE(lastDialogPath(), remembered);
        }
    }
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 6);
}

TEST_F(NetworkAreaInAWindow, TrainingImagesAreSavedInTheFormatTheirNameAsks)
{
    GivePicture();
    MakePair(8, 6);
    QTemporaryDir results;
    SetResultsFolder(results.path());
    const QString remembered = lastDialogPath();
    AnswerSave(QStringLiteral("before.png"));  // the dialog offers "TIF 8-Bit (*.tif)" first
    dock().SaveNNOriginalImageButtonClicked();
    const QByteArray png = QFile::encodeName(out.path() + QStringLiteral("/before.png"));
    ASSERT_EQ(FreeImage_GetFileType(png.constData()), FIF_PNG);
    FIBITMAP* read = FreeImage_Load(FIF_PNG, png.constData());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(read), FIT_RGB16);
    EXPECT_EQ(FreeImage_GetWidth(read), 8u);
    const auto* first = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(read, 5));  // the top row
    EXPECT_EQ(first[1].red, MP_NN_GetTrainSourceImage()[3]);
    FreeImage_Unload(read);
    EXPECT_EQ(m_strStartedIn, QDir(results.path()).absolutePath());
    EXPECT_EQ(lastDialogPath(), remembered);

    SetResultsFolder(QString());
    AnswerSave(QStringLiteral("after.tif"));
    dock().SaveNNDestinationImageButtonClicked();
    EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(out.path() + QStringLiteral("/after.tif")).constData()), FIF_TIFF);
    EXPECT_NE(lastDialogPath(), remembered);
}
