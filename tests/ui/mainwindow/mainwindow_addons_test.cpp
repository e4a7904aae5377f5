// The main window's add-on slots, texture walk and import application: getters outside the slots, an
// accepted add-on's catalogue and presets reaching both docks, the walk's one timing line, its single run
// (also against a nested call) and the batch window's showing as its trigger.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <tuple>

#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "gui/base/program.h"
#include "model/loading/crop_compose.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/texture_walk.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"
#include "ui/presets/presetentry.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/statistics/statistic.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"

namespace {

using mainwindow_test::CoutCapture;
using test_support::TempHome;
using test_support::WhenModal;

// A package with a catalogue and one texture in folder: file name + ".praddon", family and identity as
// given, version 2.13.build.
void WritePackage(const QString& folder, const QString& file, int build = Program::kVersionBuild,
                  int family = Program::kAddonFamily)
{
    // Creates the package folder and its texture subfolder in one go, since mkpath makes missing
    // parents too.
    QDir().mkpath(folder + "/tex");
    {
        // The block ends the life of d before the function returns, and that makes QSettings write
        // the description to disk. An import straight after the call would otherwise not be sure
        // to find it.
        QSettings d(folder + "/" + file, QSettings::IniFormat);
        d.setValue("Addon/name", "Looks");
        d.setValue("Addon/ppxml", "looks.xml");
        d.setValue("Addon/textures", "tex");
        d.setValue("Addon/family", family);
        d.setValue("Addon/hash", Program::kAddonIdentity);
        d.setValue("Addon/majorversion", 2);
        d.setValue("Addon/minorversion", 13);
        d.setValue("Addon/buildversion", build);
    }
    // The two names must match the ppxml and textures fields above: looks.xml beside the
    // description and a.dat inside tex. The ten digits are mere filler; the import tests succeed
    // without valid catalogue content.
    for (const char* name : {"/looks.xml", "/tex/a.dat"}) {
        QFile f(folder + name);
        if (f.open(QIODevice::WriteOnly)) f.write("0123456789");
    }
}

// Writes the name and a fitting family into description d, asking for version 2.13.build.
void Describe(QSettings& d, const QString& name, int build = 4078)
{
    // Unlike WritePackage, this sets no hash and no content fields. The caller adds what its case
    // needs, and the file is only sure to be complete once the caller's d is destroyed.
    d.setValue("Addon/name", name);
    d.setValue("Addon/family", Program::kAddonFamily);
    d.setValue("Addon/majorversion", 2);
    d.setValue("Addon/minorversion", 13);
    d.setValue("Addon/buildversion", build);
}

// Answers the next box with its second button (the only one of a one-button box), keeping its text.
void AnswerSecond(QString* text)
{
    // Must be called before the code that opens the box, because a modal box blocks that code
    // until it is answered. The string behind text has to outlive the callback, which runs later.
    WhenModal([text](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        // Any other modal widget is closed, so that the test goes on and fails on its text instead
        // of hanging.
        if (box == nullptr) {
            modal->close();
            return;
        }
        *text = box->text();
        // The text is copied before the click, as the click ends the box.
        box->secondButton()->click();
    });
}

QMenu* AddonMenuOf(HDRMainWindow& window)
{
    // Recognises the menu by the German label of one of its actions, so changing that label breaks
    // the lookup. Callers check for the null result before using the menu.
    for (QMenu* menu : window.findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (action->text() == QLatin1String("Addon importieren")) return menu;
    return nullptr;
}

// These tests work on one shared window, so they compare counters with a starting value and put
// back what they change. Tests of the program start build their own window instead.
class MainWindowAddons : public test_support::SharedWindowTest {};

TEST_F(MainWindowAddons, GettersOutsideTheSlotsAnswerNothing)
{
    // Indexes on both sides of the slot range are tried: the flag reads false and the texts come
    // back empty instead of a slot being read.
    EXPECT_FALSE(window->isAddonLoaded(-1));
    EXPECT_FALSE(window->isAddonLoaded(128));
    EXPECT_TRUE(window->getAddonPPXml(200).isEmpty());
    EXPECT_TRUE(window->getAddonPresets(-5).isEmpty());
}

TEST_F(MainWindowAddons, ImportApplicationIsLogged)
{
    for (const char* host : {"Photoshop", "none"}) {
        // A new capture for each host, so the line of the first host cannot satisfy the check for
        // the second.
        CoutCapture out;
        window->setImportApplication(QLatin1String(host), QString());
        EXPECT_TRUE(out.Text().contains(QStringLiteral("Set ImportApplication: %1\n").arg(host))) << host;
    }
}

TEST_F(MainWindowAddons, CropPixelRectFitsTheRatioAboutTheCentre)
{
    // Ratio -1 leaves the rectangle as given: 0.3333 of 1000 pixels becomes 333. Ratio 1 on 4000 x
    // 3000 keeps 3000 columns about the middle, 500 to 3500. A ratio of 1.0005 must give that same
    // result, while 1.002 gives 3000 * 1.002 = 3006 columns, 497 to 3503. A right edge of 1.2 is
    // cut at the image's 1000 pixels.
    const struct {
        float left, top, right, bottom, ratio;
        int w, h;
        // Mind the order: the expected values are left, right, top, bottom, whereas the input row
        // above is left, top, right, bottom.
        SCropRect expected;
    } cases[] = {
        {0, 0, 1, 1, -1, 4000, 3000, {0, 4000, 0, 3000}},
        {0.3333f, 0, 1, 1, -1, 1000, 1000, {333, 1000, 0, 1000}},
        {0, 0, 1, 1, 1, 4000, 3000, {500, 3500, 0, 3000}},
        {0, 0, 1, 1, 1.0005f, 4000, 3000, {500, 3500, 0, 3000}},
        {0, 0, 1, 1, 1.002f, 4000, 3000, {497, 3503, 0, 3000}},
        {0.9f, 0, 1.2f, 1, -1, 1000, 500, {900, 1000, 0, 500}},
    };
    for (const auto& c : cases) {
        SCropData crop;
        crop.fLeft = c.left;
        crop.fTop = c.top;
        crop.fRight = c.right;
        crop.fBottom = c.bottom;
        crop.fAspectRatio = c.ratio;
        const SCropRect r = CalcCropPixelRect(crop, c.w, c.h);
        EXPECT_EQ(std::tie(r.left, r.right, r.top, r.bottom),
                  std::tie(c.expected.left, c.expected.right, c.expected.top, c.expected.bottom))
            << c.left << " " << c.right << " ratio " << c.ratio;
    }

    // The crop window's size label: the same rectangle on the current series at full size.
    model_test::ScopedRawSettings off(model_test::AllOff());
    auto* series = new CExposureSeries();
    SExp request{QStringLiteral("/photos/crop.tif"), model_test::MakeBitmap24(800, 600), -1.0f};
    ASSERT_TRUE(series->AddImage(request));
    window->setExposureSeries(series);
    SCropData square;
    square.fAspectRatio = 1.0f;
    int w = 0, h = 0;
    // The crop is otherwise at its defaults and so covers the whole 800 x 600 image; ratio 1 then
    // limits the width to the height, 600 x 600.
    window->calcCropPixelSize(square, &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 600);
    // A null height pointer is allowed, and the width is still delivered. The default crop sets no
    // ratio, hence the full 800.
    window->calcCropPixelSize(SCropData(), &w, nullptr);
    EXPECT_EQ(w, 800);
}

// Installation through the main window: cancel, success twice, a newer version, a foreign family and a
// failed copy, each with its box, its count and the run's list of installed names.
TEST_F(MainWindowAddons, ImportShowsItsBoxesAndListsEachNameOnce)
{
    QTemporaryDir packages;
    const QString user = sharedHome().UserFolder() + "/";
    HDRStatistic* counters = window->statistic();
    // The shared window may have counted imports in earlier tests, so only the difference from
    // this value is checked.
    const qint64 counted = counters->value("m_iAddonImported");
    // Replaces the file dialog; an empty path stands for cancelling. The calls of importAddon
    // below pass their path directly and never reach the chooser.
    HDRMainWindow::SetAddonFileChooser([](const QString&, const QString&, const QString&) { return QString(); });
    window->importAddonClicked();
    EXPECT_EQ(counters->value("m_iAddonImported"), counted);

    WritePackage(packages.path(), "looks.praddon");
    QString text;
    // The second round installs over the files of the first. It has to succeed as well, and the
    // name must still appear only once in the list and in the information text.
    for (int i = 0; i < 2; ++i) {
        AnswerSecond(&text);
        window->importAddon(packages.path() + "/looks.praddon");
        EXPECT_TRUE(text.startsWith("Das Addon wurde erfolgtreich importiert.")) << text.toStdString();
    }
    EXPECT_EQ(window->importedAddons(), QStringList{"looks.praddon"});
    EXPECT_TRUE(QFileInfo::exists(user + "Addons/textures/a.dat"));
    const QString info = window->addonInformationText();
    // Lines with this prefix describe add-ons found at the program start. A package installed
    // during the run is listed only as pending until the restart.
    EXPECT_FALSE(info.contains("Addon -> "));
    EXPECT_TRUE(info.contains("NEUSTART erforderlich"));
    EXPECT_EQ(info.count("Aktivierung"), 1);
    EXPECT_TRUE(info.contains("<font color=\"#5fbf5f\">looks.praddon - Aktivierung</font>")) << info.toStdString();

    // Each row breaks one condition: build 4079 is one above the accepted 4078, and family 7
    // differs from the program's own.
    const struct {
        const char* file;
        int build, family;
        const char* box;
    } refused[] = {
        {"newer.praddon", 4079, Program::kAddonFamily, "Dieses Addon benötigt mindestens die Programmversion V2.13.4079"},
        {"foreign.praddon", 4078, 7, "Dieses Addon ist nicht kompatibel zu "},
    };
    for (const auto& r : refused) {
        QTemporaryDir other;
        WritePackage(other.path(), r.file, r.build, r.family);
        AnswerSecond(&text);
        window->importAddon(other.path() + "/" + r.file);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(r.box))) << text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(user + "Addons/" + r.file));
    }

    QTemporaryDir failing;
    WritePackage(failing.path(), "broken.praddon");
    // The replacement really copies every file except the texture, for which it reports failure.
    // The import thus breaks off on a package that is itself valid, and the description must not
    // be left in the add-on folder.
    HDRMainWindow::SetAddonFileCopy([](const QString& from, const QString& to) {
        return !from.endsWith("a.dat") && QFile::copy(from, to);
    });
    AnswerSecond(&text);
    window->importAddon(failing.path() + "/broken.praddon");
    // Both hooks are static and would carry over into later tests, so they are emptied here.
    HDRMainWindow::SetAddonFileCopy({});
    HDRMainWindow::SetAddonFileChooser({});
    EXPECT_TRUE(text.startsWith("Das Addon konnte nicht importiert werden.")) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(user + "Addons/broken.praddon"));
    EXPECT_EQ(window->importedAddons(), QStringList{"looks.praddon"});
    // Two successes, two refusals and one failed copy make five: every attempt with a file counts,
    // whatever its outcome, but the cancelled dialog does not.
    EXPECT_EQ(counters->value("m_iAddonImported"), counted + 5);
}

// Every file below folder, by path relative to it.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and system files are included so that no written file escapes the comparison.
    // Directories themselves are not listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and two snapshots can be compared only when sorted.
    files.sort();
    return files;
}

// Packages whose fields point outside their folder, or that lie inside the add-on folder itself, are
// refused with the incompatibility box: nothing is written into the per-user folder or beside the package.
TEST_F(MainWindowAddons, PackagesReachingOutsideTheirFoldersAreRefusedWithNothingWritten)
{
    const QString user = sharedHome().UserFolder() + "/";
    QTemporaryDir root;
    const QString packages = root.path() + "/pkg";
    // Three rows each set one field to a path outside the package. The last row leaves the fields
    // valid, so its location alone must cause the refusal.
    const struct {
        const char* key;
        const char* value;
        bool insideAddons;
    } cases[] = {
        {"Addon/ppxml", "../../x.xml", false},
        {"Addon/settings", "/etc", false},
        {"Addon/textures", "../tex", false},
        {nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key != nullptr ? c.key : "inside Addons/");
        const QString folder = c.insideAddons ? user + "Addons/incoming" : packages;
        WritePackage(folder, "hostile.praddon");
        // The temporary QSettings is destroyed at the end of the statement, so the changed field
        // is in the file before the snapshots and the import.
        if (c.key != nullptr) QSettings(folder + "/hostile.praddon", QSettings::IniFormat).setValue(c.key, c.value);
        // Taken after the package is written, since in the last case the package itself lies below
        // the user folder.
        const QStringList userBefore = FilesBelow(user), rootBefore = FilesBelow(root.path());
        QString text;
        AnswerSecond(&text);
        window->importAddon(folder + "/hostile.praddon");
        EXPECT_TRUE(text.startsWith("Dieses Addon ist nicht kompatibel zu ")) << text.toStdString();
        EXPECT_EQ(FilesBelow(user), userBefore);
        EXPECT_EQ(FilesBelow(root.path()), rootBefore);
        EXPECT_FALSE(window->importedAddons().contains("hostile.praddon"));
        // Without this, the next WritePackage would reopen the old description and keep keys it
        // does not set itself: the "/etc" in Addon/settings would still be there in the textures
        // case.
        QDir(folder).removeRecursively();
    }
}

// Counts the timing lines in the captured output, one for each completed walk.
int WalkLines(const CoutCapture& out) { return out.Text().count(QStringLiteral(" ms - LoadAllTextures - Texture Memory: ")); }

// The batch window's first showing walks the library once; a call from the walk's own event runs, a
// second call and the after-load test all do nothing.
TEST_F(MainWindowAddons, BatchWindowShowingWalksTheLibraryOnce)
{
    // The display setting and the verbosity are not tied to this test, so both are saved here and
    // put back at the end.
    const int display = HDRProgressThread::displaySetting();
    HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    test_support::TextureWalkOn walk;
    auto* batch = window->findChild<QDialog*>(QStringLiteral("batch_window"));
    ASSERT_NE(batch, nullptr);
    // The walk runs once for a window. If an earlier test had already caused it, showing the batch
    // window would print no line.
    ASSERT_FALSE(window->texturesLoaded());
    {
        CoutCapture out;
        // Starts as true so that the check also fails when the timer does not fire during the
        // walk.
        bool nestedSawLoaded = true;
        // The zero timer fires as soon as the walk handles events. The call made there returns
        // with the textures still not loaded, which shows that it neither started a second walk
        // nor waited for the first.
        QTimer::singleShot(0, window, [&] {
            window->LoadAllTextures();
            nestedSawLoaded = window->texturesLoaded();
        });
        // The walk happens inside show(): the loaded flag is checked below without the test
        // running an event loop of its own.
        batch->show();
        batch->hide();
        EXPECT_FALSE(nestedSawLoaded);
        EXPECT_TRUE(window->texturesLoaded());
        window->ensureTexturesLoaded();
        window->LoadAllTextures();
        // One line in all covers the nested call and both calls made after loading.
        EXPECT_EQ(WalkLines(out), 1);
    }
    EXPECT_EQ(MP_UI_GetTextureRequired(900), 1);  // a fixed slot of the library
    MP_UI_SetVerbose(verbose);
    HDRProgressThread::setDisplaySetting(display);
}

TEST(MainWindowAddonStart, AcceptedAddonReachesBothDocksAndTheMenu)
{
    // The window reads the add-on folder while it is constructed, so the temporary home and all
    // files in it must be complete before that.
    TempHome home;
    const QString addons = home.UserFolder() + "/Addons/";
    for (const char* sub : {"xml", "settings", "textures"}) QDir().mkpath(addons + sub);
    {
        QFile xml(addons + "xml/extra.xml");
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
        // These are 24 bytes, the figure entered as size1 below. Changing the text without that
        // number would make the add-on count as altered.
        xml.write("<operators></operators>\n");
        // The name begins with "extra_", the value the description gives in Addon/presets.
        QFile preset(addons + "settings/extra_one.ini");
        ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
        preset.write("[General]\nDisplayName=Extra\n");
    }
    {
        QSettings d(addons + "extra.praddon", QSettings::IniFormat);
        Describe(d, "Extra Looks");
        d.setValue("Addon/ppxml", "extra.xml");
        d.setValue("Addon/presets", "extra_");
        // The bookkeeping file lists the installed files as numbered entries, with Amount giving
        // their number. The order of writing does not matter, and only entry 1 asks for its size
        // to be checked.
        QSettings k(addons + "extra.ini", QSettings::IniFormat);
        k.setValue("Amount", 3);
        k.setValue("name2", addons + "settings/extra_one.ini");
        k.setValue("name0", addons + "extra.praddon");
        k.setValue("name1", addons + "xml/extra.xml");
        k.setValue("size1", 24);
        k.setValue("checksize1", true);
        // An add-on for a newer program, rejected at start.
        QSettings n(addons + "newer.praddon", QSettings::IniFormat);
        Describe(n, "Newer Looks", 4079);
        QSettings(addons + "newer.ini", QSettings::IniFormat).setValue("Amount", 1);
    }
    // Capturing starts before the window exists, because the lines checked below are printed by
    // its constructor.
    CoutCapture out;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    EXPECT_TRUE(window.isAddonLoaded(0));
    EXPECT_EQ(window.getAddonPPXml(0), "extra.xml");
    const QString text = out.Text();
    EXPECT_TRUE(text.contains(" Addon 'Extra Looks' accepted")) << text.toStdString();
    EXPECT_TRUE(text.contains("Addon XML " + addons + "xml/extra.xml successful"));
    QStringList presets;
    // The presets dock holds full paths, so the comparison is with the file inside the add-on
    // folder.
    for (const auto* box : window.presetsDock()->presetGroupBoxes()) presets << box->presetFile();
    EXPECT_TRUE(presets.contains(addons + "settings/extra_one.ini")) << presets.join(' ').toStdString();
    EXPECT_TRUE(text.indexOf("AddonLoadAllInformation") < text.indexOf("Addon XML "));

    // The menu: the three actions, a separator and the accepted add-on only.
    QMenu* menu = AddonMenuOf(window);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    // An assertion that ends the test, since the next lines use the indexes 3 and 4.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_EQ(actions[4]->text(), "Extra Looks");

    // The information box with an active, a rejected and a newly installed add-on; kept for looking at by
    // eye when QUORREL_VIEW_SHOTS=<folder> is set.
    QTemporaryDir package;
    WritePackage(package.path(), "fresh.praddon");
    QString answered;
    // The import's own box is answered first; it would otherwise block before the information box
    // is opened.
    AnswerSecond(&answered);
    window.importAddon(package.path() + "/fresh.praddon");
    QString shown;
    // Does the same as AnswerSecond but needs its own handler, since the picture has to be taken
    // before the click closes the box.
    WhenModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<HDRMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        shown = box->text();
        if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS"))
            box->grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") + "/addon_information.png");
        box->secondButton()->click();
    });
    window.infoAddonClicked();
    // Entries are separated by two line breaks. The restart heading has three in front of it, so
    // one stays at the start of lines[2]. Empty parts are dropped, which keeps a separator at the
    // end from adding a fifth entry.
    const QStringList lines = shown.split("<br/><br/>", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << shown.toStdString();
    EXPECT_EQ(lines[0], "<font color=\"#5fbf5f\">Addon -> Extra Looks -  aktiv</font>");
    EXPECT_TRUE(lines[1].startsWith("<font color=\"#bf5f5f\">Addon -> Newer Looks -  deaktiviert - erfordert "));
    EXPECT_TRUE(lines[1].endsWith(Program::ProductName() + " " + Program::EditionName() + " V2.13.04078</font>"))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font>");
    EXPECT_EQ(lines[3], "<font color=\"#5fbf5f\">fresh.praddon - Aktivierung</font>");
}

// An add-on rejected for a changed file: red in the list, no menu entry or separator, yet removable; "Nein"
// keeps everything (the removal was counted all the same), "Ja" deletes what the bookkeeping marks inside
// the add-on folder only.
TEST(MainWindowAddonStart, RejectedAddonIsListedAndRemovable)
{
    TempHome home;
    const QString addons = home.UserFolder() + "/Addons/";
    QDir().mkpath(addons + "xml");
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + "/keep.xml";
    // Both files hold the same 12 bytes; one lies in the add-on folder, the other outside it.
    for (const QString& path : {addons + "xml/worn.xml", outside}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<operators/>");
    }
    {
        QSettings d(addons + "worn.praddon", QSettings::IniFormat);
        // The markup in the name checks that it is escaped: the information text is rich text, and
        // the tags must appear there as plain characters.
        Describe(d, "Worn <b>Set</b>");
        QSettings k(addons + "worn.ini", QSettings::IniFormat);
        k.setValue("Amount", 3);
        k.setValue("name0", addons + "worn.praddon");
        k.setValue("remove0", true);
        k.setValue("name1", addons + "xml/worn.xml");
        // The file has 12 bytes, not 999, and this difference is what gets the add-on rejected.
        k.setValue("size1", 999);
        k.setValue("checksize1", true);
        k.setValue("remove1", true);
        // Marked for removal just like the other two entries, yet the file must survive because it
        // lies outside the add-on folder.
        k.setValue("name2", outside);
        k.setValue("remove2", true);
    }
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    // Status 2 is the state of a slot whose files do not match the bookkeeping.
    EXPECT_EQ(window.addonSlot(0).status, 2);
    const QString info = window.addonInformationText();
    EXPECT_TRUE(info.startsWith("<font color=\"#bf5f5f\">Addon -> Worn &lt;b&gt;Set&lt;/b&gt; - ")) << info.toStdString();
    EXPECT_TRUE(info.contains("veränderte Dateien wurden festgestellt."));
    QMenu* menu = AddonMenuOf(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 3) << "no separator, no entry";

    // "Nein", then "Ja", then "Ja" for a description without its bookkeeping file (nothing to remove, said
    // so, and not listed as removed). Each box's text is kept: the question's, or the one after "Ja".
    {
        // Opening for writing creates an empty file, and the block closes it. The window is
        // already running, so this description has taken no part in the start.
        QFile stray(addons + "stray.praddon");
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    }
    // The order of the rows matters: the second deletes the files, so the third expects them gone
    // and the list of removed names unchanged.
    const struct {
        const char* file;
        bool yes;
        bool wornKept;
        const char* box;
        QStringList removed;
    } steps[] = {
        {"worn.praddon", false, true, "worn.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?", {}},
        {"worn.praddon", true, false, "Das Addon wurde erfolgtreich entfernt.", {"worn.praddon"}},
        {"stray.praddon", true, false, "Das Addon konnte nicht entfernt werden.", {"worn.praddon"}},
    };
    int counted = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.file) + (step.yes ? " Ja" : " Nein"));
        // The file name is appended directly, which relies on the folder passed in ending with a
        // slash. The lambda holds references to the current step, so it is set anew in each round
        // and cleared after the loop.
        HDRMainWindow::SetAddonFileChooser([&](const QString&, const QString& folder, const QString&) {
            return folder + step.file;
        });
        QString text;
        if (step.yes) {
            WhenModal([&text](QWidget* modal) {
                auto* box = qobject_cast<HDRMessageBox*>(modal);
                if (box == nullptr) {
                    modal->close();
                    return;
                }
                // Armed before "Ja" is clicked, because that click leads to the result box, which
                // must find its answer waiting. The text kept is therefore that of the second box.
                AnswerSecond(&text);
                box->firstButton()->click();
            });
        } else {
            // "Nein" is the second button, so the helper both keeps the question's text and
            // declines.
            AnswerSecond(&text);
        }
        window.removeAddonClicked();
        // The window is new, so counting starts at zero. Each round adds one, including the
        // declined and the failed removal.
        EXPECT_EQ(window.statistic()->value("m_iAddonDeleted"), ++counted);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(step.box))) << text.toStdString();
        EXPECT_EQ(QFileInfo::exists(addons + "worn.praddon"), step.wornKept);
        EXPECT_EQ(QFileInfo::exists(addons + "xml/worn.xml"), step.wornKept);
        EXPECT_EQ(window.removedAddons(), step.removed);
    }
    HDRMainWindow::SetAddonFileChooser({});
    // Checked after every removal has run, the one with the outside entry included.
    EXPECT_TRUE(QFileInfo::exists(outside));

    QString shown;
    AnswerSecond(&shown);
    window.infoAddonClicked();
    EXPECT_TRUE(shown.contains("worn.praddon - Deaktivierung")) << shown.toStdString();
}

// The menu entry of an add-on filters the presets by its name without hyphens and blanks.
TEST_F(MainWindowAddons, MenuEntryFiltersThePresetsByItsName)
{
    QAction entry(QStringLiteral("My Add-on Set"));
    // Connected instead of called directly, because the slot has to take the name from the action
    // that triggered it.
    QObject::connect(&entry, &QAction::triggered, window, &HDRMainWindow::menuAddonClicked);
    const bool wasShown = window->isVisible();
    // Asks isHidden, not isVisible: a dock inside a window that is not shown is never visible,
    // even when it was not hidden itself.
    const bool dockShown = !window->postProcessingDock()->isHidden();
    window->show();
    window->postProcessingDock()->show();
    entry.trigger();
    // "My Add-on Set" loses its hyphen and both blanks and becomes "MyAddonSet".
    EXPECT_EQ(window->presetsDock()->searchLine()->text(), "MyAddonSet");
    // Clears the filter so that later tests on the shared window see all presets again.
    window->presetsDock()->searchLine()->clear();
    window->postProcessingDock()->setVisible(dockShown);
    window->setVisible(wasShown);
}

}  // namespace
