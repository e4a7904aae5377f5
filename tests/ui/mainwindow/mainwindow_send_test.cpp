// Sending the result to an external editor, to a sibling application and back to a host, and exporting
// the exposures as layer files. The receiving program is a shell script that appends the number of its
// arguments and the arguments, one a line, to a record file.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "app/family_registration.h"
#include "gui/base/program.h"
#include "gui/kit/edits.h"
#include "model/loading/image_files.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/options/optionswindow.h"


// Writes an executable script at path that appends "$#" and "$@" to record.
void WriteRecorder(const QString& path, const QString& record)
{
    // QFile creates no folders, so the script's parent folder has to exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile script(path);
    // The function returns void because ASSERT_* needs that. A failure leaves only this helper,
    // and the calling SetUp or test goes on.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The doubled backslash reaches the script as \n, which printf expands itself. One call with
    // /a/img.tif appends two lines, "1" and "/a/img.tif". Because of >>, later calls add to the
    // record instead of replacing it. The record path stands in single quotes, so it must not
    // contain one.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '%1'\n").arg(record).toUtf8());
    script.close();
    // Without the execute bit the script could not be started as a program.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The record's lines once it holds at least `lines` of them (waits up to ten seconds for the program).
QStringList ReadRecord(const QString& record, int lines)
{
    QStringList result;
    // The started program runs on its own, so the file is polled: 100 rounds of 100 ms. After the
    // last round whatever was read is returned, possibly nothing, and the caller's comparison
    // fails on it.
    for (int i = 0; i < 100; ++i) {
        QFile file(record);
        if (file.open(QIODevice::ReadOnly))
            result = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // More lines than asked for are returned as well, so a caller that compares the whole list
        // also notices a surplus argument or start already recorded.
        if (result.size() >= lines) break;
        // qWait keeps the event loop running, so the window under test can go on working
        // meanwhile.
        QTest::qWait(100);
    }
    return result;
}

// Leaves a small file that is no picture, whatever its ending says. A test that later loads a
// picture from the same path therefore knows that the file was written anew.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
}

// Fixture for a window whose only configured editor is the recorder script. Tests send something,
// then compare the record with the files on disk; a record file that does not exist means that the
// editor was not started.
class MainWindowSend : public series_test::WindowTest {
protected:
    // The send settings these tests were written for, on the window's options: the editor, the export
    // folder, 16-bit TIFF, no name parts, and no progress window (a held one would wait for a click).
    void UseSendSettings()
    {
        // Fetched again on each call, since Rebuild() replaces the window and calls this a second
        // time.
        options = HDROptionsWindow::instance();
        ASSERT_NE(options, nullptr);
        options->setExternalEditors({editor}, 0);
        // Unchecked, the result goes to the export folder and not beside the source picture.
        options->m_pExternalUseOriginalPathCheckBox->setChecked(false);
        // Entry 2 yields names ending in .tiff, entry 0 names ending in .tif; the expected names
        // in the tests depend on this.
        options->m_pExternalSaveFormatComboBox->setCurrentIndex(2);
        options->m_pFileNameSuffixEdit->clear();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    }
    void SetUp() override
    {
        // The base class comes first: the paths below need its temporary home, and
        // UseSendSettings() the options that belong to its window.
        series_test::WindowTest::SetUp();
        record = home.Path() + QStringLiteral("/record.txt");
        editor = home.Path() + QStringLiteral("/bin/editor");
        WriteRecorder(editor, record);
        UseSendSettings();
        exportFolder = home.UserFolder() + QStringLiteral("/Export/");
        // A fixed clock makes the time part of a name predictable: 2024-01-01 09:30:05 becomes
        // _20240101_093005.
        HDRMainWindow::SetSendDateTimeSource(
            [] { return QDateTime(QDate(2024, 1, 1), QTime(9, 30, 5)); });
    }
    // The clock and the program chooser are static and would outlive this test, so both are reset
    // before the window goes.
    void TearDown() override
    {
        HDRMainWindow::SetSendDateTimeSource(nullptr);
        HDROptionsWindow::SetProgramChooser(nullptr);
        series_test::WindowTest::TearDown();
    }
    // A one-exposure series of the picture at path (the file itself need not exist).
    void GiveSeries(const QStringList& paths)
    {
        std::vector<CExposure*> exposures;
        // One exposure for each path, 16 x 8 pixels. The 0 below makes the first one the master,
        // whose path gives the sent file its name.
        for (const QString& p : paths) exposures.push_back(series_test::MakeExposure(16, 8, 20000, 30000, p));
        window->setExposureSeries(series_test::MakeSeries(exposures, 0));
    }

    HDROptionsWindow* options = nullptr;
    // Grows with each start of the editor during a test, so expected line counts add up over
    // several sends.
    QString record;
    QString editor;
    // Ends with a slash; tests append file names to it directly.
    QString exportFolder;
};

TEST_F(MainWindowSend, ExportFolderIsEmptiedOfImagesAndTheEditorGetsTheOneWrittenFile)
{
    // Four endings that the send clears away and two that it must leave alone. PNG is a picture
    // too, yet it stays.
    for (const char* name : {"a.tif", "b.jpg", "c.tiff", "d.jpeg", "keep.txt", "keep.png"})
        Touch(exportFolder + QLatin1String(name));
    GiveSeries({QStringLiteral("/x/img.tif")});
    options->m_pExternalSaveFormatComboBox->setCurrentIndex(2);
    window->sendResultImageTo();

    // Sorted by name, so the new img.tiff comes before the two kept files.
    const QStringList left = QDir(exportFolder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, QStringList({"img.tiff", "keep.png", "keep.txt"}));
    const QStringList passed = ReadRecord(record, 2);
    ASSERT_EQ(passed, QStringList({"1", exportFolder + "img.tiff"})) << "exactly one argument";
    // Loading passed[1] rather than a path built here proves that the editor was given a file it
    // can open. The type check below shows 16 bits a channel without alpha.
    FIBITMAP* back = LoadFiBitmapFromPath(FIF_TIFF, passed[1], 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGB16);
    FreeImage_Unload(back);
}

TEST_F(MainWindowSend, ANewExportFolderIsTheUsersAloneAndNoSeriesSendsNothing)
{
    // No series has been given yet. The send must stop before it creates the folder, otherwise the
    // mode checked below would not belong to a folder made by the second send.
    window->sendResultImageTo();
    EXPECT_FALSE(QFileInfo::exists(exportFolder)) << "nothing to send without a series";
    GiveSeries({QStringLiteral("/x/img.tif")});
    window->sendResultImageTo();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(exportFolder).constData(), &info), 0);
    // The mask drops the file type bits; what remains must be read, write and enter for the owner
    // and nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(MainWindowSend, FileNamesFollowTheSeriesTheSourceFolderAndTheFormat)
{
    const QString source = home.Path() + QStringLiteral("/photos/");
    QDir().mkpath(source);
    // The order of the rows matters because their files stay on disk. The second row repeats the
    // first, finds img.tif taken and gets the time in its name. Prefix and suffix count only
    // beside the source picture: row three gives A_img_B.jpg, row four plain img.jpg. An exposure
    // without a path is called MyImage, and the format .tif32 is written with the ending .tif.
    const struct {
        QStringList exposures;
        bool sourceFolder;
        const char* prefix;
        const char* suffix;
        const char* format;
        QString expected;
    } cases[] = {
        {{source + "img.tif"}, true, "", "", ".tif", source + "img.tif"},
        {{source + "img.tif"}, true, "", "", ".tif", source + "img_20240101_093005.tif"},
        {{source + "img.tif"}, true, "A", "B", ".jpg", source + "A_img_B.jpg"},
        {{source + "img.tif"}, false, "A", "B", ".jpg", exportFolder + "img.jpg"},
        {{QString()}, false, "", "", ".tiff", exportFolder + "MyImage.tiff"},
        {{source + "hdr.tif"}, false, "", "", ".tif32", exportFolder + "hdr.tif"},
    };
    // Each send adds two lines, the count and the path. After the third row the record must hold
    // exactly six, with the newest path last.
    int lines = 0;
    for (const auto& c : cases) {
        GiveSeries(c.exposures);
        options->m_pFileNamePrefixEdit->setText(QLatin1String(c.prefix));
        options->m_pFileNameSuffixEdit->setText(QLatin1String(c.suffix));
        const QString written = window->saveResultImageAndSendTo(editor, c.sourceFolder, QLatin1String(c.format));
        EXPECT_EQ(written, c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isFile()) << c.expected.toStdString();
        lines += 2;
        const QStringList passed = ReadRecord(record, lines);
        ASSERT_EQ(passed.size(), lines);
        EXPECT_EQ(passed.last(), c.expected);
    }
}

TEST_F(MainWindowSend, AFailedWriteStartsNothing)
{
    // A regular file stands where the target's folder would have to be. This makes the write fail
    // for the administrator as well, whom folder permissions would not stop.
    Touch(home.Path() + QStringLiteral("/blocker"));
    GiveSeries({home.Path() + QStringLiteral("/blocker/img.tif")});
    EXPECT_TRUE(window->saveResultImageAndSendTo(editor, true, QStringLiteral(".tif")).isEmpty());
    // A send that works afterwards is the only one the editor saw.
    GiveSeries({QStringLiteral("/x/img.tif")});
    window->saveResultImageAndSendTo(editor, false, QStringLiteral(".tif"));
    // The record is appended to, so a start by the failed send would stand before these two lines
    // or add to them.
    EXPECT_EQ(ReadRecord(record, 2), QStringList({"1", exportFolder + "img.tif"}));
}

TEST_F(MainWindowSend, AnExportFolderThatIsNotTheUsersOwnIsRefused)
{
    GiveSeries({QStringLiteral("/x/img.tif")});
    const QString elsewhere = home.Path() + QStringLiteral("/elsewhere");
    // The name ends in .tif, so emptying the export folder through a link would delete it.
    Touch(elsewhere + QStringLiteral("/precious.tif"));
    QDir().mkpath(home.UserFolder());
    // Without the trailing slash, so that the path names the link or file itself and not what lies
    // behind it.
    const QString folder = home.UserFolder() + QStringLiteral("/Export");
    enum { eLINK, eFILE, eOTHER_OWNER };
    // Each round puts a different obstacle at the folder's place, expects the refusal and clears
    // the obstacle away for the next one.
    for (int kind : {eLINK, eFILE, eOTHER_OWNER}) {
        QString kept = elsewhere + QStringLiteral("/precious.tif");
        if (kind == eLINK) {
            ASSERT_TRUE(QFile::link(elsewhere, folder));
        }
        if (kind == eFILE) Touch(folder);
        if (kind == eOTHER_OWNER) {
            // Skipping here leaves nothing behind, because this round has created nothing yet.
            if (::geteuid() != 0) continue;  // only the administrator can hand a folder to someone else
            kept = folder + QStringLiteral("/precious.tif");
            Touch(kept);
            // The id only has to differ from that of the running user. The file inside was created
            // before the change of owner and must survive the refusal.
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        }
        QString shown;
        // Has to be set up before the send, which does not return while its modal box is open.
        test_support::WhenModal([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
            modal->close();
        });
        EXPECT_TRUE(window->saveResultImageAndSendTo(editor, false, QStringLiteral(".tif")).isEmpty()) << kind;
        EXPECT_TRUE(shown.contains(QStringLiteral("Exportordner"))) << kind;
        EXPECT_TRUE(QFileInfo::exists(kept)) << kind;
        // Through the link, a send that was not refused would have put its file here.
        EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/img.tif"))) << kind;
        // A link must be removed as a link: clearing it as a folder would delete the contents of
        // elsewhere, which later rounds still check. isFile() follows links and reports false for
        // one to a folder, hence the separate isSymLink().
        if (QFileInfo(folder).isSymLink() || QFileInfo(folder).isFile())
            QFile::remove(folder);
        else
            QDir(folder).removeRecursively();
    }
    EXPECT_FALSE(QFileInfo::exists(record)) << "no editor was started";
}

TEST_F(MainWindowSend, HostExportChoosesTheHostsSlotAndIgnoresOtherNames)
{
    const QString other = home.Path() + QStringLiteral("/bin/host");
    const QString otherRecord = home.Path() + QStringLiteral("/host.txt");
    WriteRecorder(other, otherRecord);
    // Slot 0 stays selected at first, so a change to slot 1 can only come from the host's name.
    options->setExternalEditors({editor, other}, 0);
    GiveSeries({QStringLiteral("/x/img.tif")});
    window->setImportApplication(QStringLiteral("photoshop"), QString());
    window->sendResultImageToImportApplication();
    EXPECT_FALSE(QFileInfo::exists(exportFolder)) << "a host name in lower case sends nothing";

    window->setImportApplication(QStringLiteral("Photoshop"), QString());
    window->sendResultImageToImportApplication();
    // The send has also moved the selection from 0 to 1. Only the second program has a record; the
    // first was not started.
    EXPECT_EQ(options->externalEditorIndex(), 1);
    EXPECT_EQ(ReadRecord(otherRecord, 2).value(0), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(record));
}

TEST_F(MainWindowSend, WithoutAUsableEditorTheChooserAsksAndCancelWritesNothing)
{
    options->setExternalEditors({}, 0);
    GiveSeries({QStringLiteral("/x/img.tif")});
    // An empty path from the chooser stands for a cancelled dialog.
    HDROptionsWindow::SetProgramChooser([](const QString&) { return QString(); });
    window->sendResultImageTo();
    // The program is settled before the export folder is touched, so a cancel leaves no trace on
    // disk.
    EXPECT_FALSE(QFileInfo::exists(exportFolder));
    HDROptionsWindow::SetProgramChooser([this](const QString&) { return editor; });
    window->sendResultImageTo();
    EXPECT_EQ(ReadRecord(record, 2), QStringList({"1", exportFolder + "img.tiff"}));
}

TEST_F(MainWindowSend, FilterPluginModeWritesTheHostsFileAndClosesOnlyAfterAWrite)
{
    const QString host = home.Path() + QStringLiteral("/host");
    QDir().mkpath(host);
    series_test::EnterFilterPluginMode(*window, host);
    // A failed ASSERT_* inside the helper ends only the helper; without this check the test would
    // go on in a window that is not in plugin mode.
    ASSERT_FALSE(HasFatalFailure());
    const QString target = host + QStringLiteral("/result.tif");

    // A folder in place of the host's file: the write fails, the window stays open and says so.
    QDir().mkpath(target);
    QString shown;
    test_support::WhenModal([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
        modal->close();
    });
    {
        // The inner block ends this capture before the second one starts, so output of the failed
        // attempt cannot satisfy the later checks.
        mainwindow_test::CoutCapture out;
        window->sendResultImageTo();
        EXPECT_FALSE(out.Text().contains(QStringLiteral("Closing  Time")));
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Host-Anwendung")));
    QDir(target).removeRecursively();

    Touch(target);
    // With no editor configured, the write below must succeed without one: in this mode the host's
    // file is the whole result.
    options->setExternalEditors({}, 0);
    mainwindow_test::CoutCapture out;
    window->sendResultImageTo();
    EXPECT_TRUE(out.Text().contains(QStringLiteral("HDRMainWindow::exit()")));
    EXPECT_TRUE(out.Text().contains(QStringLiteral("Closing  Time"))) << "the window closed";
    FIBITMAP* back = LoadFiBitmapFromPath(FIF_TIFF, target, 0);
    ASSERT_NE(back, nullptr) << "the old file was written over";
    EXPECT_EQ(FreeImage_GetWidth(back), 600u);
    FreeImage_Unload(back);
    EXPECT_FALSE(QFileInfo::exists(record));
}

// ---- Sibling applications

class MainWindowSiblings : public MainWindowSend {
protected:
    // Registers program name (an executable recorder) as family f, version v in file iniName.
    QString Register(const QString& iniName, const QString& name, int family, int version)
    {
        const QString program = home.Path() + QStringLiteral("/apps/") + name;
        // Each sibling records into a file named after itself, so a test can tell which one was
        // started.
        WriteRecorder(program, home.Path() + QStringLiteral("/") + name + QStringLiteral(".txt"));
        const QString ini = Program::FamilyFolder() + iniName;
        QDir().mkpath(Program::FamilyFolder());
        // EXPECT and not ASSERT, because the function returns a value. Family and version are then
        // set over those just written for this program.
        EXPECT_TRUE(writeFamilyRegistrationFile(ini, program));
        // The values reach the disk at the latest when this object is destroyed on return, before
        // a caller opens the file again.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Version_Family"), family);
        settings.setValue(QStringLiteral("Version_Version"), version);
        return ini;
    }
    void Rebuild()
    {
        // The old window is destroyed before the new one is built, so the two do not exist side by
        // side. Registrations and settings files a test has written are in place by then.
        window.reset();
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        UseSendSettings();
    }
};

TEST_F(MainWindowSiblings, OfferOrderAndWhatIsNeverOffered)
{
    Register("a.ini", "one", 1, 0);
    Register("b.ini", "zerotwo", 0, 2);
    Register("c.ini", "zerofour", 0, 4);
    Register("d.ini", "versionfive", 0, 5);
    Register("e.ini", "negative", -1, 2);
    Register("f.ini", "ourselves", Program::kFamily, Program::kFamilyVersion);
    Register("g.ini", "myvideo", 0, 3);
    Register("h.ini", "sister", Program::kFamily, 2);
    const QString mismatched = Register("i.ini", "mismatch", 0, 1);
    // The entry now names another program than the one registered. That program exists and can be
    // run, so its mere presence is not enough for an offer.
    QSettings(mismatched, QSettings::IniFormat).setValue(QStringLiteral("Application"), editor);
    QFile noise(Program::FamilyFolder() + QStringLiteral("j.ini"));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    QByteArray bytes(4096, '\0');
    // Looks random but is the same in each run: the first bytes are 13 and 252. Such a file must
    // be passed over without disturbing the entries beside it.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) & 0xff);
    noise.write(bytes);
    noise.close();

    Rebuild();
    // Within family 0 the higher version comes first, 4 before 2; then family 1, and last the
    // other version of the program's own family. Version 5, the negative family, the program
    // itself, the mismatch and the noise are missing, as is myvideo, although its version 3 lies
    // between two that are offered.
    EXPECT_EQ(window->productNames(), QStringList({"zerofour", "zerotwo", "one", "sister"}));
    // Runs parallel to the names: index 0 is the path of zerofour.
    EXPECT_EQ(window->productApplications().value(0), home.Path() + QStringLiteral("/apps/zerofour"));
    GUI::CComboBox* combo = window->siblingComboBox();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("zerotwo"));
}

TEST_F(MainWindowSiblings, TheChoiceIsRememberedAndTheSiblingGetsTheFile)
{
    Register("a.ini", "first", 0, 1);
    Register("b.ini", "second", 0, 0);
    const QString remembered = home.UserFolder() + QStringLiteral("/selectedexternal.ini");
    QDir().mkpath(home.UserFolder());
    // The temporary object writes the file at the end of this statement, before Rebuild() creates
    // the window that reads it.
    QSettings(remembered, QSettings::IniFormat).setValue(QStringLiteral("Selected"), QStringLiteral("second"));
    Rebuild();
    GUI::CComboBox* combo = window->siblingComboBox();
    ASSERT_NE(combo, nullptr);
    // Version 1 sorts before version 0, so "second" is at index 1. The remembered name selected
    // it, not the default first place.
    EXPECT_EQ(combo->currentIndex(), 1);

    // Set after Rebuild(), which puts the format back to entry 2.
    HDROptionsWindow::instance()->m_pExternalSaveFormatComboBox->setCurrentIndex(0);
    GiveSeries({QStringLiteral("/x/img.tif")});
    window->sendResultImageToBrimvale();
    EXPECT_EQ(ReadRecord(home.Path() + QStringLiteral("/second.txt"), 2), QStringList({"1", exportFolder + "img.tif"}));

    combo->setCurrentIndex(0);
    // A fresh QSettings reads what the change of selection stored, with no explicit save in
    // between.
    EXPECT_EQ(QSettings(remembered, QSettings::IniFormat).value(QStringLiteral("Selected")).toString(),
              QStringLiteral("first"));
}

TEST_F(MainWindowSiblings, AnEmptyFamilyFolderOffersNothingAndSendsNothing)
{
    // The folder exists but holds no registration, so the box is there with no entries.
    QDir().mkpath(Program::FamilyFolder());
    Rebuild();
    ASSERT_NE(window->siblingComboBox(), nullptr);
    EXPECT_EQ(window->siblingComboBox()->count(), 0);
    GiveSeries({QStringLiteral("/x/img.tif")});
    window->sendResultImageToBrimvale();
    // Called directly with nothing selected; it must not leave a file with an empty choice.
    window->saveSelectedExternal();
    EXPECT_FALSE(QFileInfo::exists(exportFolder));
    EXPECT_FALSE(QFileInfo::exists(home.UserFolder() + QStringLiteral("/selectedexternal.ini")));
}

// ---- Exposure-series export

// "<depth> <channels>" of the file as ImageMagick reads it.
QString Identify(const QString& path)
{
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%z %[channels]"), path});
    // Also false when the program cannot be started. The empty result then fails the caller's
    // comparison.
    if (!identify.waitForFinished(30000)) return QString();
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

// The alpha samples of a layer file, top row first.
std::vector<int> AlphaOf(const QString& path)
{
    std::vector<int> alpha;
    FIBITMAP* bitmap = LoadFiBitmapFromPath(FIF_TIFF, path, 0);
    // A file that cannot be loaded gives an empty list, which matches none of the expected ones.
    if (bitmap == nullptr) return alpha;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const bool sixteen = FreeImage_GetImageType(bitmap) == FIT_RGBA16;
    // FreeImage keeps the bottom row first, so counting down yields the top row first.
    for (int y = h - 1; y >= 0; --y) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, y);
        // Anything but 16-bit RGBA is read as four bytes a pixel.
        for (int x = 0; x < w; ++x)
            alpha.push_back(sixteen ? reinterpret_cast<const FIRGBA16*>(line)[x].alpha : line[x * 4 + FI_RGBA_ALPHA]);
    }
    FreeImage_Unload(bitmap);
    return alpha;
}

TEST_F(MainWindowSend, SeriesExportWritesLayersWithTheirWeightsAndOpensThemAll)
{
    // The third argument fills the picture, the fourth the weights. The weights reappear below as
    // alpha.
    auto* base = series_test::MakeExposure(4, 2, 10000, 100, QStringLiteral("/x/img_a.tif"));
    auto* bright = series_test::MakeExposure(4, 2, 40000, 60000, QStringLiteral("/x/img_b.tif"));
    auto* dark = series_test::MakeExposure(4, 2, 50000, 100, QStringLiteral("/x/img_c.tif"));
    // Each map has 4 x 2 = 8 entries. Zeroed, they leave the weights unchanged, so only the pixels
    // set below differ.
    for (CExposure* e : {base, bright, dark}) {
        std::fill(e->m_pDeGhostMap, e->m_pDeGhostMap + 8, int16_t(0));
        std::fill(e->m_pPreviewDeGhostMap, e->m_pPreviewDeGhostMap + 8, int16_t(0));
    }
    // Pixel 0 of the second layer: 60000 + 10000 clamps to full; pixel 0 of the third: 100 - 200 to 0.
    bright->m_pDeGhostMap[0] = bright->m_pPreviewDeGhostMap[0] = 10000;
    dark->m_pDeGhostMap[0] = dark->m_pPreviewDeGhostMap[0] = -200;
    window->setExposureSeries(series_test::MakeSeries({base, bright, dark}, 0));
    const QString out = home.Path() + QStringLiteral("/x");
    QDir().mkpath(out);

    window->exportExposureSeries(out + QStringLiteral("/img.tiff"));
    const QStringList names = {out + "/img_01.tiff", out + "/img_02.tiff", out + "/img_03.tiff"};
    // One start with three arguments, not three starts: the count comes first, then the layers in
    // series order.
    EXPECT_EQ(ReadRecord(record, 4), QStringList({"3"}) + names);
    for (const QString& name : names) EXPECT_EQ(Identify(name), QStringLiteral("16 srgba")) << name.toStdString();
    // The base layer is opaque throughout, although its weights are 100.
    EXPECT_EQ(AlphaOf(names[0]), std::vector<int>(8, 65535));
    EXPECT_EQ(AlphaOf(names[1]), std::vector<int>({65535, 60000, 60000, 60000, 60000, 60000, 60000, 60000}));
    EXPECT_EQ(AlphaOf(names[2]), std::vector<int>({0, 100, 100, 100, 100, 100, 100, 100}));

    // 8 bits, and the ending keeps its case.
    window->exportExposureSeries(out + QStringLiteral("/low.TIF"));
    // The 8-bit alpha is the high byte of the weight: 60000 / 256 = 234.4 gives 234, and the
    // clamped 65535 gives 255.
    EXPECT_EQ(AlphaOf(out + "/low_02.TIF"), std::vector<int>({255, 234, 234, 234, 234, 234, 234, 234}));
    EXPECT_EQ(AlphaOf(out + "/low_03.TIF").front(), 0);
    EXPECT_EQ(Identify(out + "/low_01.TIF"), QStringLiteral("8 srgba"));
}

TEST_F(MainWindowSend, SeriesExportRefusesOtherEndingsAndNumbersPastNinetyNine)
{
    std::vector<CExposure*> exposures;
    // One exposure more than two digits can number, each a single pixel to keep the export quick.
    for (int i = 0; i < 100; ++i)
        exposures.push_back(series_test::MakeExposure(1, 1, 1000, 1000, QStringLiteral("/x/s%1.tif").arg(i)));
    window->setExposureSeries(series_test::MakeSeries(exposures, 0));
    const QString out = home.Path() + QStringLiteral("/x");
    QDir().mkpath(out);

    QString shown;
    test_support::WhenModal([&shown](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
        modal->close();
    });
    window->exportExposureSeries(out + QStringLiteral("/img.png"));
    EXPECT_TRUE(shown.contains(QStringLiteral("TIFF"))) << shown.toStdString();
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());

    // Without a path the export asks this chooser, whose empty answer stands for a cancel.
    window->setExposureExportChooser([](const QString&) { return QString(); });
    window->exportExposureSeries();
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty()) << "a cancelled dialog writes nothing";

    window->exportExposureSeries(out + QStringLiteral("/n.tif"));
    const QStringList passed = ReadRecord(record, 101);
    // The count and 100 paths make 101 lines. A start by one of the two earlier calls would have
    // added more.
    ASSERT_EQ(passed.size(), 101) << "nothing was started for the refused ending";
    EXPECT_EQ(passed[0], QStringLiteral("100"));
    EXPECT_EQ(passed[9], out + QStringLiteral("/n_09.tif"));
    EXPECT_EQ(passed[100], out + QStringLiteral("/n_100.tif"));
}

