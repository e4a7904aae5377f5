// The main window's load road, command line, hand-over files and result save on real files: what loads,
// what is refused with which notice, what the dialog memory keeps, and which picture is written.
#include <gtest/gtest.h>

#include <QTest>

#include <FreeImage.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/settings/project.h"
#include "engine/core/tables.h"
#include "model/loading/dialog_memory.h"
#include "model/loading/image_files.h"
#include "model/model_services.h"
#include "model/loading/image_writer.h"
#include "model/postprocessing/postprocessing.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/texture_walk.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "ui/tools/rawdevelopmentwindow.h"

namespace {

// Text of the next modal box, which is closed; empty when none opened while events ran.
class ModalWatch {
public:
    // The check is queued with a zero timer, so it runs in the next event loop to turn: that of a
    // modal box opened by the call under test, or the one in Settle(). Create the watch before the
    // call that may open a box, and keep it until the check has run, because the lambda holds
    // this. It fires once, so one watch covers one box.
    ModalWatch()
    {
        QTimer::singleShot(0, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // A modal that is no message box is closed as well; it leaves the text empty but
                // still counts as opened.
                if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
                opened = true;
                // Closing ends the box's own event loop, so the blocked call under test can
                // return.
                modal->close();
            }
        });
    }
    // Runs the pending check when no modal event loop ran it.
    void Settle() { QCoreApplication::processEvents(); }
    // Kept apart from the text, so a box without text can still be told from no box at all.
    bool opened = false;
    QString text;
};

// Gives a test a freshly built main window, two pictures on disk and helpers to write more input.
// The pictures and hand-over files lie in a temporary folder that goes with the fixture. No
// translator is installed, so titles, buttons and notices are compared in their German source
// text.
class MainWindowLoading : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        // The progress setting is static and outlives the window, so the value found here is
        // remembered and put back in TearDown.
        m_iDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        // The options window applies its progress setting while it is built.
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        // The blank in the name matters: the command line test relies on it, and HandOver names
        // the same file in its XML, so a rename has to be made in both places.
        image = Picture(QStringLiteral("photo one.tiff"), 64, 48, 20000);
        second = Picture(QStringLiteral("second.png"), 64, 48, 50000);
    }
    void TearDown() override
    {
        // The window goes first, while the stack whose address a test may have given it and the
        // temporary folder still exist.
        window.reset();
        HDRProgressThread::setDisplaySetting(m_iDisplay);
        // The switch is global; tests set it for their own questions, and the next test starts
        // with it on.
        MP_UI_SetAskSaveProject(1);
    }
    // Writes a picture in which every sample of all three channels has the same 16-bit value; 64 x
    // 48 takes 64 * 48 * 3 = 9216 samples. The request borrows the pixel pointer, so the vector
    // has to live until the save returns. A failed write gives an empty path, which a test can
    // assert on.
    QString Picture(const QString& name, int width, int height, uint16_t value)
    {
        std::vector<uint16_t> pixels(size_t(width) * height * 3, value);
        SImageWriteRequest request;
        request.path = dir.filePath(name);
        request.pixels = pixels.data();
        request.width = width;
        request.height = height;
        return SaveImageFile(request, SFileFormatOptions()) ? request.path : QString();
    }
    // Writes a hand-over that lists one image, with the test's folder as both import and export
    // path. The file name is fixed, so a second call in a test overwrites the first hand-over. An
    // empty path means the file could not be opened.
    QString HandOver(const QString& pluginType, const QString& exportImage, const QString& sourcePath)
    {
        const QString path = dir.filePath(QStringLiteral("host.lif"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return QString();
        // The four values go in with a single arg() call, which replaces all places in one pass,
        // so a percent sign inside a path is not taken for a place to fill.
        const QString xml = QStringLiteral(
                                "<?xml version=\"1.0\"?><Handover><SourceApplication>Host</SourceApplication>"
                                "<ImageCount>1</ImageCount><ImportPath>%1</ImportPath><Image0000>photo one.tiff</Image0000>"
                                "<ExportPath>%1</ExportPath><PluginType>%2</PluginType><ExportImage>%3</ExportImage>"
                                "<SourcePath>%4</SourcePath></Handover>")
                                .arg(dir.path(), pluginType, exportImage, sourcePath);
        file.write(xml.toUtf8());
        // The file object is destroyed on return, which flushes and closes it before the window
        // reads the path.
        return path;
    }
    // Path of the picture the window works on, empty without a series or without a master.
    // Comparing it with QString() therefore checks that nothing is loaded.
    QString MasterPath() const
    {
        CExposureSeries* series = window->exposureSeries();
        return series != nullptr && series->Master() != nullptr ? series->Master()->GetFilePath() : QString();
    }
    // Declared first, so it is set up before the other members and torn down after them.
    test_support::TempHome home;
    QTemporaryDir dir;
    CPostProcessing stack;  // an empty stack: the result is rendered from the merged image
    std::unique_ptr<HDRMainWindow> window;
    QString image;
    QString second;
    int m_iDisplay = 0;
};

}  // namespace

TEST_F(MainWindowLoading, LoadRoadKeepsImagesAndLeavesOutTheRest)
{
    ASSERT_FALSE(image.isEmpty());
    const QString text = dir.filePath(QStringLiteral("notes.dat"));
    {
        // The inner block closes the file, so its text is on disk before the load looks at it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture in here\n");
    }
    const QString sidecar = dir.filePath(QStringLiteral("photo.XMP"));
    QFile::copy(image, sidecar);  // image data, but the ending says side file
    const struct {
        QStringList paths;
        QString master;
    } cases[] = {
        {{text, image}, image},  // the text file is left out with "Datei ist kein Bild", the image loads
        {{sidecar}, QString()},  // dropped by its ending without a look at the file
        {{text}, QString()},
        {{image}, image},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paths.join(QLatin1Char('|')).toStdString());
        // Empties the window before each case; otherwise a case that loads nothing would still
        // show the master of the case before.
        window->setExposureSeries(nullptr);
        window->loadExposureLatitude(c.paths, true);
        EXPECT_EQ(MasterPath(), c.master);
    }
}

TEST_F(MainWindowLoading, SaveQuestionComesOnlyWhenALoadReplacesTheWork)
{
    window->loadImage(image, true);
    // Kept to compare addresses later: the same pointer after a cancelled question shows that the
    // series was not replaced.
    CExposureSeries* loaded = window->exposureSeries();
    ASSERT_NE(loaded, nullptr);
    int asked = 0;
    // The hook stands in for the save question. Returning false cancels the load, true lets the
    // reset go on; the counter tells whether it was asked at all.
    window->setAskToSaveHook([&] {
        ++asked;
        return false;  // "Abbrechen"
    });
    MP_UI_SetAskSaveProject(1);
    // The enabled save action is what marks the work as unsaved in these tests.
    window->saveProjectAction()->setEnabled(true);  // unsaved changes: the reset asks
    // Prepares the reply to the next modal and has to be called before each load that opens one.
    // An empty choice cancels the file dialog, a path selects that file and accepts; a modal of
    // another kind is closed so that the test does not hang.
    const auto answer = [&](const QString& choice) {
        test_support::WhenModal([choice](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (files == nullptr) {
                modal->close();
            } else if (choice.isEmpty()) {
                files->reject();
            } else {
                files->selectFile(choice);
                // QFileDialog declares accept() protected, while QDialog has it public. The call
                // is virtual, so the file dialog's own check of the selection still runs.
                static_cast<QDialog*>(files)->accept();
            }
        });
    };
    answer(QString());
    // An empty path makes the window ask for a file, which the prepared reply then cancels.
    window->loadImage(QString(), true);
    answer(QString());
    window->loadExposureLatitude(QStringList(), true);
    EXPECT_EQ(asked, 0) << "a cancelled dialog replaces nothing and asks nothing";
    answer(second);
    window->loadImage(QString(), true);
    EXPECT_EQ(asked, 1) << "a good file asks before it replaces the work";
    EXPECT_EQ(window->exposureSeries(), loaded) << "and a cancelled question keeps it";
    EXPECT_EQ(MasterPath(), image);
}

// Before: the check before the reset read only the header, so a JPEG cut short, a file that is only a
// header or a frame too small for a series passed it, the reset threw the open picture or bracket away,
// and the load then found nothing to show: the window was left on its empty start page.
TEST_F(MainWindowLoading, LoadWithoutAUsableFrameThrewAwayTheOpenWork)
{
    // A JPEG with a real body: a 16-bit gradient with noise, 640 x 480.
    const QString full = dir.filePath(QStringLiteral("full.jpg"));
    {
        std::vector<uint16_t> pixels(size_t(640) * 480 * 3);
        // The fixed seed gives the same noise on every run, and the unsigned arithmetic wraps in a
        // defined way.
        uint32_t seed = 12345;
        for (size_t i = 0; i < pixels.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The gradient stays below 50000 and the top 12 bits of the seed add at most 4095, so
            // the sum is at most 54094 and fits 16 bits. For i = 2000 the gradient is 74000 %
            // 50000 = 24000. The noise compresses badly, which gives the JPEG a long body to
            // damage.
            pixels[i] = uint16_t((i * 37) % 50000 + (seed >> 20));
        }
        SImageWriteRequest request;
        request.path = full;
        request.pixels = pixels.data();
        request.width = 640;
        request.height = 480;
        request.quality = 90;
        ASSERT_TRUE(SaveImageFile(request, SFileFormatOptions()));
    }
    QFile source(full);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray jpeg = source.readAll();
    // The cuts below depend on a long file: 700 bytes have to be a small part of it, and the
    // middle third has to lie in the picture data.
    ASSERT_GT(jpeg.size(), 20000);
    // Writes the bytes under the given name and returns the path; a short write is recorded as a
    // failure of the test. The file is closed on return, before anything loads it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    // This one is a whole, readable picture, so what has to stop it is its width of one pixel and
    // not a decoding error.
    const QString thin = Picture(QStringLiteral("thin.png"), 1, 4000, 30000);
    ASSERT_FALSE(thin.isEmpty());
    const struct {
        const char* what;
        QString path;
    } files[] = {
        {"cut in half", write("broken.jpg", jpeg.left(jpeg.size() / 2))},
        {"damaged body", write("damaged.jpg", [&] {
             // Works on a copy, so the good bytes stay available for the other files.
             QByteArray bytes = jpeg;
             uint32_t seed = 777;
             // Overwrites the middle third and leaves length, start and end alone. With 30000
             // bytes that is index 10000 to 19999, so header and end marker still look right.
             for (qsizetype i = bytes.size() / 3; i < bytes.size() * 2 / 3; ++i) {
                 seed = seed * 1664525u + 1013904223u;
                 bytes[i] = char(seed >> 24);
             }
             return bytes;
         }())},
        {"header only", write("header.jpg", jpeg.left(700))},
        {"1 x 4000, refused for its size", thin},
    };
    const QString b1 = Picture(QStringLiteral("b1.tiff"), 64, 48, 8000);
    const QString b2 = Picture(QStringLiteral("b2.tiff"), 64, 48, 20000);
    const QString b3 = Picture(QStringLiteral("b3.tiff"), 64, 48, 45000);
    const struct {
        const char* what;
        QStringList paths;
    } works[] = {{"a photo", {image}}, {"a bracket", {b1, b2, b3}}};
    int asked = 0;
    // Answering true is deliberate: if a refused file did reach the question, the reset would go
    // through and the loss would show in the checks below.
    window->setAskToSaveHook([&] {
        ++asked;
        return true;  // "Nein": the reset may go on
    });
    for (const auto& work : works) {
        // The second round replaces the photo with the bracket, so both kinds of open work meet
        // the same four files.
        window->loadExposureLatitude(work.paths, true);
        CExposureSeries* series = window->exposureSeries();
        ASSERT_NE(series, nullptr) << work.what;
        ASSERT_EQ(series->Count(), work.paths.size()) << work.what;
        for (const auto& f : files) {
            SCOPED_TRACE(std::string(work.what) + ", then " + f.what);
            // One operator in the stack gives the size check something to lose. The stack is set
            // up anew for each file, so a failure does not carry over.
            stack.m_Operators = {SPPOperator()};
            window->setCurrentPostProcessing(&stack);
            window->saveProjectAction()->setEnabled(true);  // unsaved work
            MP_UI_SetAskSaveProject(1);
            // Cleared right before the load under test, because loading the work itself may have
            // asked.
            asked = 0;
            window->loadImage(f.path, true);
            // Lets queued work run first, so that a reset put off to the event loop would be seen
            // too.
            QCoreApplication::processEvents();
            // Stops the test on a mismatch, since the lines below read through the series pointer,
            // which may no longer be valid once the window has another series.
            ASSERT_EQ(window->exposureSeries(), series) << "the open series was replaced";
            EXPECT_EQ(series->Count(), work.paths.size());
            EXPECT_EQ(MasterPath(), series->Master() != nullptr ? series->Master()->GetFilePath() : QString());
            EXPECT_TRUE(work.paths.contains(MasterPath()));
            EXPECT_EQ(window->currentPostProcessing(), &stack);
            EXPECT_EQ(stack.m_Operators.size(), 1);
            EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << "the work is still unsaved, not thrown away";
            EXPECT_EQ(asked, 0) << "nothing replaces the work, so nothing asks";
        }
    }
    // The whole file still replaces the bracket, after the question.
    window->loadImage(full, true);
    EXPECT_EQ(MasterPath(), full);
    // The count is still 0 from the last refused file and the save action is still enabled, so the
    // load of the whole file accounts for exactly one question.
    EXPECT_EQ(asked, 1);
}

TEST_F(MainWindowLoading, CommandLineLoadsWholePathsAndSwitchesRawGroupsOnlyWithoutTheToken)
{
    auto* raw = window->findChild<HDRRAWDevelopmentWindow*>();
    ASSERT_NE(raw, nullptr);
    HDROptionsWindow::instance()->m_pAutoRawDevOnImportCheckBox->setChecked(false);  // imports without RAW steps
    raw->m_pDenoiseGroupBox->setChecked(true);
    std::vector<bool> seen;  // the group's states during the call
    // Connected after the group was checked, so the list holds what happens during the calls:
    // empty means the group was left alone, false then true means switched off and restored.
    QObject::connect(raw->m_pDenoiseGroupBox, &QGroupBox::toggled, [&](bool on) { seen.push_back(on); });

    window->interpretArguments({QStringLiteral("-rawdevelopment"), image}, true);
    EXPECT_EQ(MasterPath(), image) << "a path with a blank is one argument";
    EXPECT_TRUE(seen.empty()) << "with the token the groups stay as the user set them";

    window->interpretArguments({second}, false);
    EXPECT_EQ(MasterPath(), second);
    // The list was still empty after the first call, so both entries come from this import without
    // the token.
    EXPECT_EQ(seen, std::vector<bool>({false, true})) << "off for the load, back afterwards";
    EXPECT_TRUE(raw->m_pDenoiseGroupBox->isChecked());
    EXPECT_EQ(window->welcomeWindowHandled(), 1);
}

TEST_F(MainWindowLoading, FilterHandOverOfASecondStartIsRefusedWithItsNotice)
{
    const QString lif = HandOver(QStringLiteral("FILTER"), QStringLiteral("result.tif"), QStringLiteral("NA"));
    ModalWatch watch;
    // A second start hands its arguments over through receiveMessage, while the first start uses
    // interpretArguments. The same kind of hand-over is refused on this road and accepted on the
    // other, as the next test shows.
    window->receiveMessage({lif});
    watch.Settle();
    EXPECT_TRUE(watch.text.startsWith(QStringLiteral("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus")))
        << watch.text.toStdString();
    EXPECT_EQ(window->exposureSeries(), nullptr);
    EXPECT_FALSE(window->isFilterPluginMode());
}

TEST_F(MainWindowLoading, FilterHandOverAtStartEntersFilterModeAndRefusesFurtherLoads)
{
    const QString lif = HandOver(QStringLiteral("FILTER"), QStringLiteral("result.tif"), QStringLiteral("NA"));
    window->interpretArguments({lif}, true);
    EXPECT_EQ(MasterPath(), image);
    EXPECT_TRUE(window->isFilterPluginMode());
    EXPECT_TRUE(window->sourcePath().isEmpty()) << "\"NA\" keeps the dialog memory";
    EXPECT_EQ(window->exportImage(), QStringLiteral("result.tif"));

    // Made after the hand-over has loaded, because its single check could otherwise be used up by
    // events during that load.
    ModalWatch watch;
    window->loadImageFromAction(second, true);
    watch.Settle();
    EXPECT_EQ(watch.text, QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."));
    EXPECT_EQ(MasterPath(), image);
}

TEST_F(MainWindowLoading, HandOverWithAnExportOutsideItsFolderIsRefused)
{
    // The export name climbs out of the export folder. The source path is a usable one on purpose,
    // so finding it empty at the end shows that nothing was taken from the refused hand-over.
    const QString lif = HandOver(QStringLiteral("FILTER"), QStringLiteral("../x.tif"), QStringLiteral("D:/Shots"));
    ModalWatch watch;
    window->interpretArguments({lif}, true);
    watch.Settle();
    EXPECT_TRUE(watch.opened);
    EXPECT_EQ(window->exposureSeries(), nullptr) << "nothing is loaded";
    EXPECT_FALSE(window->isFilterPluginMode());
    EXPECT_TRUE(window->sourcePath().isEmpty());
}

TEST_F(MainWindowLoading, NoticeKindsOutsideTheTableShowNothing)
{
    // One value lies below the table and one above it. Each gets its own watch, since a watch
    // looks once.
    for (int kind : {-1, 6}) {
        ModalWatch watch;
        window->showFilterPluginModeInfo(kind);
        watch.Settle();
        EXPECT_FALSE(watch.opened) << kind;
    }
}

TEST_F(MainWindowLoading, ResultSaveStoresTheFormatAndWritesTheChosenPicture)
{
    window->loadImage(image, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    const QString folder = window->userDataFolder();
    const QString key = QLatin1String(dialog_memory::kSavedFormatKey);

    // The send-to has to come before the saves below: those store a format, after which the check
    // for a missing format file would say nothing.
    EXPECT_EQ(window->saveResultImageTo(dir.filePath(QStringLiteral("sent.tiff")), true),
              dir.filePath(QStringLiteral("sent.tiff")));
    EXPECT_FALSE(QFileInfo::exists(folder + QLatin1String(dialog_memory::kSaveFormatFile)))
        << "a send-to stores neither format nor folder";

    // Name asked for, name written and format code stored. The ending tif32 selects a format of
    // its own but is written as .tif. The PNG case has to stay last, because the check after the
    // loop expects its code 7 to be still stored.
    const struct {
        const char* name;
        const char* written;
        int code;
    } cases[] = {{"r.TIFF", "r.TIFF", 2}, {"r.tif32", "r.tif", 5}, {"r.png", "r.png", 7}};
    for (const auto& c : cases) {
        const QString written = window->saveResultImageTo(dir.filePath(QLatin1String(c.name)), false);
        EXPECT_EQ(written, dir.filePath(QLatin1String(c.written)));
        EXPECT_EQ(dialog_memory::LastSavedFormat(folder, key, 1), c.code) << c.name;
    }
    EXPECT_TRUE(window->saveResultImageTo(dir.filePath(QStringLiteral("r.bmp")), false).isEmpty());
    EXPECT_EQ(dialog_memory::LastSavedFormat(folder, key, 1), 7) << "an unknown ending stores nothing";

    // Render with a stack and mark the result: the merged series image is saved while the exposure dock
    // is shown, the result while it is hidden.
    window->setCurrentPostProcessing(&stack);
    // Marked as changed before the update, which has to leave a rendered result behind for the
    // next step.
    stack.m_bChanged = true;
    window->updateCurrentPostProcessing();
    int w = 0, h = 0;
    uint16_t* result = window->resultImageBuffer(w, h);
    ASSERT_NE(result, nullptr);
    // Writes straight into the window's own result buffer. The value serves as a mark: a saved
    // file whose first red sample is 1234 came from this buffer and not from the merged image.
    result[0] = 1234;
    const auto firstRed = [&](const QString& name) {
        const QString path = dir.filePath(name);
        FIBITMAP* bitmap = LoadFiBitmapFromPath(GetFiFileTypeFromPath(path, 0), path, 0);
        if (bitmap == nullptr) return -1;
        const int red = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, FreeImage_GetHeight(bitmap) - 1))[0].red;
        FreeImage_Unload(bitmap);
        return red;
    };
    window->exposureDock()->hide();
    ASSERT_FALSE(window->saveResultImageTo(dir.filePath(QStringLiteral("result.png")), false).isEmpty());
    EXPECT_EQ(firstRed(QStringLiteral("result.png")), 1234);
    window->exposureDock()->show();
    ASSERT_FALSE(window->saveResultImageTo(dir.filePath(QStringLiteral("merged.png")), false).isEmpty());
    EXPECT_NE(firstRed(QStringLiteral("merged.png")), 1234);
}

// Before: the dialog proposed the source's own name without ending ("photo"), the ending was added after the
// dialog's replace check, and pressing Save wrote over photo.jpg without a question.
TEST_F(MainWindowLoading, DefaultSaveNameOverwroteTheSourceWithoutAQuestion)
{
    const QString photo = Picture(QStringLiteral("photo.jpg"), 64, 48, 20000);
    ASSERT_FALSE(photo.isEmpty());
    window->loadImage(photo, true);
    ASSERT_EQ(MasterPath(), photo);
    // Puts the source's path into the dialog memory, as the names expected below lie in its
    // folder.
    window->setLastDialogValue(photo, QLatin1String(dialog_memory::kDialogPathKey), true);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The comparison with these bytes is what shows that the source was not written over.
    const QByteArray original = bytes(photo);

    // The answers, in order: a name for the file dialog (empty: as proposed; "-": cancel) or a button's text.
    QStringList seen;
    // Answers a chain of modals, one entry for each. It has to be a std::function because the
    // lambda calls itself by name, and an empty list ends the chain.
    std::function<void(QStringList)> answer = [&](QStringList answers) {
        if (answers.isEmpty()) return;
        // The remaining answers are copied into the handler, which runs after this call has
        // returned, and mutable lets it take the first one off.
        test_support::WhenModal([&, answers](QWidget* modal) mutable {
            const QString next = answers.takeFirst();
            // The next handler is prepared before anything is pressed, because the press may open
            // the next modal from inside this one.
            answer(answers);
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                // Logged before a name is selected, so the entry shows what the dialog proposed.
                seen << QStringLiteral("dialog ") + QFileInfo(files->selectedFiles().value(0)).fileName();
                if (next == QStringLiteral("-")) {
                    files->reject();
                } else {
                    if (!next.isEmpty()) files->selectFile(next);
                    static_cast<QDialog*>(files)->accept();
                }
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            seen << (box != nullptr ? box->text() : QStringLiteral("?"));
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                // Button texts can carry an accelerator mark, so it is removed before the
                // comparison.
                if (QString(button->text()).remove(QLatin1Char('&')) == next) {
                    button->click();
                    return;
                }
            }
            // Without a matching button the modal is closed, so a changed text shows up in the
            // checks and does not leave the test waiting.
            modal->close();
        });
    };

    answer({QString()});
    const QString written = window->saveResultImageTo(QString(), false);
    EXPECT_EQ(seen, QStringList{QStringLiteral("dialog photo_quorrel.jpg")});
    EXPECT_EQ(written, dir.filePath(QStringLiteral("photo_quorrel.jpg")));
    EXPECT_EQ(bytes(photo), original);

    // The source's name typed without ending: the ending is added, then the replace question and a second
    // one naming the source come; declining the second opens the dialog again on that name.
    seen.clear();
    // The chain runs: dialog given "photo", replace question answered "Ja", question about the
    // source answered "Abbrechen", dialog again and cancelled. That makes four entries.
    answer({QStringLiteral("photo"), QStringLiteral("Ja"), QStringLiteral("Abbrechen"), QStringLiteral("-")});
    EXPECT_TRUE(window->saveResultImageTo(QString(), false).isEmpty());
    // The size is asserted first because the lines below index up to entry 3.
    ASSERT_EQ(seen.size(), 4) << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(seen[1].contains(QStringLiteral("photo.jpg")) && seen[1].contains(QStringLiteral("ersetzen")));
    EXPECT_TRUE(seen[2].contains(QDir::toNativeSeparators(photo)) && seen[2].contains(QStringLiteral("Quellbild")));
    EXPECT_EQ(seen[3], QStringLiteral("dialog photo.jpg"));
    EXPECT_EQ(bytes(photo), original);

    // Another existing file: one replace question; "Nein" asks for a name again.
    seen.clear();
    // This name exists from the first save above and is not the source. One question comes, and
    // "Nein" leads back to the dialog: three entries.
    answer({QStringLiteral("photo_quorrel"), QStringLiteral("Nein"), QStringLiteral("-")});
    EXPECT_TRUE(window->saveResultImageTo(QString(), false).isEmpty());
    EXPECT_EQ(seen.size(), 3) << seen.join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowLoading, ResultNameProposalFallsBackToMyImage)
{
    EXPECT_EQ(window->resultNameProposal(), QStringLiteral("MyImage"));
    window->loadImage(image, true);
    EXPECT_FALSE(window->resultNameProposal().isEmpty());
}

TEST_F(MainWindowLoading, ImportsFollowTheOptionsAutomaticRawDevelopment)
{
    auto* raw = window->findChild<HDRRAWDevelopmentWindow*>();
    ASSERT_NE(raw, nullptr);
    HDROptionsWindow::instance()->m_pAutoRawDevOnImportCheckBox->setChecked(true);
    raw->m_pDenoiseGroupBox->setChecked(true);
    raw->m_pRAWOptionsGroupBox->setChecked(true);
    std::vector<bool> seen;
    // Connected after the groups were checked, so the setup leaves no entries in the list.
    QObject::connect(raw->m_pRAWOptionsGroupBox, &QGroupBox::toggled, [&](bool on) { seen.push_back(on); });
    window->interpretArguments({second}, false);
    EXPECT_EQ(MasterPath(), second);
    EXPECT_TRUE(seen.empty()) << "every import develops with the options as set";

    HDROptionsWindow::instance()->m_pAutoRawDevOnImportCheckBox->setChecked(false);
    window->interpretArguments({image}, false);
    EXPECT_EQ(MasterPath(), image);
    // The list was empty after the import with the option on, so this pair belongs to the import
    // with the option off.
    EXPECT_EQ(seen, std::vector<bool>({false, true})) << "the RAW options group is one of the seven switched off";
}

TEST_F(MainWindowLoading, HandOverWithoutImagesOpensTheSeriesDialog)
{
    // Written by hand because HandOver names one image in each file, while this case needs a count
    // of 0.
    const QString lif = dir.filePath(QStringLiteral("empty.lif"));
    {
        QFile file(lif);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\"?><Handover><SourceApplication>Host</SourceApplication>"
                                  "<ImageCount>0</ImageCount><ImportPath>%1</ImportPath><ExportPath>%1</ExportPath>"
                                  "<PluginType>AUTOMATE</PluginType><ExportImage>out.tif</ExportImage></Handover>")
                       .arg(dir.path())
                       .toUtf8());
    }
    QString title;
    // Prepared before the call, which blocks in the dialog until it is closed. Without a dialog
    // the title stays empty and the check below fails.
    test_support::WhenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    window->interpretArguments({lif}, true);
    EXPECT_EQ(title, QStringLiteral("Bildsequenz laden"));
    EXPECT_EQ(window->exposureSeries(), nullptr) << "the dialog was cancelled";
}

TEST_F(MainWindowLoading, TexturesLoadWithTheFirstLoadOnly)
{
    test_support::TextureWalkOn walk;
    // Shown before the load here; the test below takes the opposite order.
    window->show();
    EXPECT_FALSE(window->texturesLoaded());
    window->loadImage(image, true);
    EXPECT_TRUE(window->texturesLoaded());
}

// A picture named at start is loaded before the window shows: the texture library (seconds with an
// add-on's textures) no longer holds the window and the picture back, it is read once the window is shown.
TEST_F(MainWindowLoading, APictureLoadedBeforeTheWindowShowsLeavesTheTexturesUntilItShows)
{
    test_support::TextureWalkOn walk;
    window->loadImage(image, true);
    ASSERT_NE(window->exposureSeries(), nullptr);
    EXPECT_FALSE(window->texturesLoaded());
    window->show();
    // Runs the event loop for a moment, since the reading may start after show() has returned.
    QTest::qWait(50);
    EXPECT_TRUE(window->texturesLoaded());
}

TEST_F(MainWindowLoading, ReplacingTheImageLoadsIntoTheFullPictureAndKeepsPreviewMode)
{
    window->loadImage(image, true);
    CExposure* master = window->exposureSeries() != nullptr ? window->exposureSeries()->Master() : nullptr;
    ASSERT_NE(master, nullptr);
    // The series is 64 x 48 and the replacement 128 x 96, so an unchanged width of 64 proves that
    // the file was scaled to the series and not the other way round.
    const int width = master->m_iWidth;
    SetPreviewMode(true);
    const QString replacement = Picture(QStringLiteral("other.tiff"), 128, 96, 40000);
    test_support::WhenModal([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {  // the once-a-run warning first
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("Akzeptieren")) button->click();
            // Two modals come in turn. The click just ends the warning's event loop, so this
            // second handler is in place before the file dialog opens.
            test_support::WhenModal([&](QWidget* next) {
                auto* dialog = qobject_cast<QFileDialog*>(next);
                ASSERT_NE(dialog, nullptr);
                dialog->selectFile(replacement);
                static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept checks the choice
            });
        }
    });
    window->loadReplaceImageFromAction();
    EXPECT_EQ(master->m_iWidth, width) << "the series keeps its size";
    // The replacement has one value throughout, so scaling leaves it at 40000 apart from rounding;
    // the old picture held 20000 and cannot pass for it.
    EXPECT_NEAR(master->m_pImage[0], 40000, 2) << "the file, rescaled, is the new full picture";
    EXPECT_TRUE(PreviewMode()) << "preview mode is taken up again";
}

TEST_F(MainWindowLoading, InFilterModeTheProjectCommandsKeepTheHostsImage)
{
    const QString lif = HandOver(QStringLiteral("FILTER"), QStringLiteral("result.tif"), QStringLiteral("NA"));
    window->interpretArguments({lif}, true);
    ASSERT_TRUE(window->isFilterPluginMode());
    for (QAction* command : {window->newProjectAction(), window->openProjectAction(), window->example1Action()}) {
        // A new watch for each command, made before the trigger because the notice blocks until it
        // is closed.
        ModalWatch watch;
        command->trigger();
        watch.Settle();
        EXPECT_EQ(watch.text, QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."))
            << command->text().toStdString();
        EXPECT_EQ(MasterPath(), image);
    }
}

// Before: a load reset the open project first and checked its files afterwards, so an unreadable file
// threw the open picture and its stack away and then loaded nothing.
TEST_F(MainWindowLoading, UnreadableFileLeavesTheOpenPictureItsStackAndProject)
{
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The ending promises a JPEG, but the content is one byte repeated 5000 times.
        file.write(QByteArray(5000, '\x5a'));
    }
    // A folder with a picture's ending: the path exists and looks right by name, yet there is no
    // file to read.
    const QString folder = dir.filePath(QStringLiteral("looks like.png"));
    ASSERT_TRUE(QDir().mkpath(folder));
    int asked = 0;
    // Returning true means that a question asked too early would not save the work by chance.
    window->setAskToSaveHook([&] {
        ++asked;
        return true;  // "do not save": the reset may go on
    });
    // One way into the window with the number of save questions it may raise; the road's name goes
    // into the trace of a failure.
    struct Case {
        const char* road;
        std::function<void()> load;
        int questions;  // the save question comes only for a load that replaces the work
    };
    const Case cases[] = {
        {"hand-over", [&] { window->receiveMessage({broken}); }, 0},
        {"command line", [&] { window->interpretArguments({broken, folder}, true); }, 0},
        {"series list", [&] { window->loadExposureLatitude({broken, folder}, true); }, 0},
        {"dialog", [&] {
             // Prepared inside the case, so the reply is waiting just when this road opens its
             // dialog and cannot catch a modal of another case.
             test_support::WhenModal([&](QWidget* modal) {
                 if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                     files->selectFile(broken);
                     static_cast<QDialog*>(files)->accept();
                 } else {
                     modal->close();
                 }
             });
             window->loadImageFromAction(QString(), true);
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        if (MasterPath() != image) window->loadImage(image, true);  // only when an earlier case lost it
        CExposureSeries* series = window->exposureSeries();
        ASSERT_NE(series, nullptr);
        stack.m_Operators = {SPPOperator()};
        window->setCurrentPostProcessing(&stack);
        window->saveProjectAction()->setEnabled(true);  // unsaved work
        MP_UI_SetAskSaveProject(1);
        // Cleared after the setup, since loading the picture again may itself have asked.
        asked = 0;
        c.load();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->exposureSeries(), series);
        EXPECT_EQ(MasterPath(), image);
        EXPECT_EQ(window->currentPostProcessing(), &stack);
        EXPECT_EQ(stack.m_Operators.size(), 1);
        EXPECT_TRUE(window->saveProjectAction()->isEnabled()) << "the work is still unsaved, not thrown away";
        EXPECT_EQ(asked, c.questions);
    }
    // A readable file after an unreadable one still replaces the picture.
    window->interpretArguments({broken, second}, true);
    // The unreadable first path is left out and the second becomes the master, with the hook's
    // true letting the reset pass.
    EXPECT_EQ(MasterPath(), second);
}
