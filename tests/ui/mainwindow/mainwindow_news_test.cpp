// The version check at start: what the downloaded version file makes the window show and keep, the
// forced news and its timer file, the news button, the web pages and the link settings. Bytes come in as
// the download starter hands them over; the clock is the test's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/shortcuts/shortcuts.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "model/postprocessing/postprocessing.h"
#include "tests/fake_clock.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/shortcuts/shortcutwindow.h"

using mainwindow_test::CoutCapture;

namespace {

// The untranslated entry prefix: display name key, a blank, edition key.
const QByteArray kPrefix = "VERSION_NAME_NEUTRAL QUORREL QUORREL VERSION_PRO";

// One line of the version file. The ending brings its own underscore and the line its own newline,
// so calls can be joined with +: Key("_major", "2") gives "VERSION_NAME_NEUTRAL QUORREL QUORREL
// VERSION_PRO_major=2" and a newline.
QByteArray Key(const char* ending, const QByteArray& value) { return kPrefix + ending + '=' + value + '\n'; }

// What a box showed, copied out while it was still open, so that tests can compare it after the
// box has been answered.
struct SBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Runs run and answers every box it shows with the box's button, noting what each box showed; with
// QUORREL_VIEW_SHOTS=<folder> the first box is also kept there as shotName.png.
std::vector<SBox> BoxesDuring(const std::function<void()>& run, const char* shotName = nullptr)
{
    std::vector<SBox> seen;
    QTimer timer;
    // A modal box keeps run() from returning while its own event loop turns, and this timer fires
    // inside that loop. If run() opens no box and turns no event loop, the timer never fires and
    // the result is empty.
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
        // Another kind of modal widget, or a box not yet on screen, is left for a later tick.
        // Nothing here closes a modal of another class.
        if (box == nullptr || !box->isVisible()) return;
        // Noted before the click. A box still open at the next tick would be noted a second time,
        // so the size checks in the tests also prove that one click was enough.
        seen.push_back({box->windowTitle(), box->text(), box->textFormat()});
        // The box has just been added, so size 1 means the first one; later boxes of the same run
        // do not overwrite the picture.
        if (shotName != nullptr && seen.size() == 1 && qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS"))
            box->grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") + QLatin1Char('/') +
                             QLatin1String(shotName) + QStringLiteral(".png"));
        box->secondButton()->click();
    });
    timer.start();
    run();
    timer.stop();
    return seen;
}

// Translations by hand: (context, source) -> text; everything else stays untranslated.
class MapTranslator : public QTranslator {
public:
    // Installing from the body is early enough for Qt to reach the overrides below and late enough
    // for the map to be filled.
    explicit MapTranslator(std::map<std::pair<QString, QString>, QString> texts) : m_Texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    // Taken out here because the base class destructor runs only after m_Texts is gone. Every
    // translator in these tests is a local, so the untranslated names are back for the next test.
    ~MapTranslator() override { QCoreApplication::removeTranslator(this); }
    // The base class counts as empty when no file was loaded, and Qt sends no language change
    // event when an empty translator is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const auto it = m_Texts.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        // A null string, unlike an empty text, tells Qt that there is no translation here; it then
        // asks the next translator and at last falls back to the source text.
        return it != m_Texts.end() ? it->second : QString();
    }

private:
    std::map<std::pair<QString, QString>, QString> m_Texts;
};

// One window for the suite, built under a clock that stands still, so every download is within its time,
// with the shipped shortcut file bound.
class NewsWindowTest : public ::testing::Test {
protected:
    // The order matters: the home must exist before the window looks for its folders, and the
    // clock must stand still before the window is built, since the download time counts from
    // there.
    static void SetUpTestSuite()
    {
        s_Home = std::make_unique<test_support::TempHome>();
        s_Clock = std::make_unique<test_clock::FakeClock>();
        // In force only while the suite's window is built; it is taken back right after, so
        // windows built later by other tests do not get this source.
        HDRMainWindow::SetShortcutSourceFactory(
            [](const QString& path) { return std::unique_ptr<IShortcutSource>(new CShortcutSettings(path)); });
        s_Window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        HDRMainWindow::SetShortcutSourceFactory(nullptr);
    }
    // The window goes first, while the home and clock it was built on still exist. Left to the
    // static pointers, it would live on until after main has returned.
    static void TearDownTestSuite()
    {
        s_Window.reset();
        s_Clock.reset();
        s_Home.reset();
    }
    // The window is shared, so files, language and opener have to be put back for each test. News
    // read by an earlier test may still be in the window, which is why tests of the news feed it a
    // file first.
    void SetUp() override
    {
        QFile::remove(VersionPath());
        QFile::remove(TimerPath());
        HDRMainWindow::SetLanguageLocale(QString());
        // Addresses are noted in the order they are opened and no browser starts. The lambda holds
        // this fixture object, which ends with its test, so TearDown must take the opener back.
        HDRMainWindow::SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
    }
    void TearDown() override { HDRMainWindow::SetUrlOpener(nullptr); }

    static QString VersionPath() { return s_Window->userDataFolder() + QStringLiteral("versiondownload.ini"); }
    static QString TimerPath() { return s_Window->userDataFolder() + QStringLiteral("newstimer.ini"); }
    // A missing file and an empty one both give an empty array, so a comparison before and after
    // also works where no file was there.
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hands the bytes to the shared window as a finished download and returns the boxes that came
    // up meanwhile.
    std::vector<SBox> Feed(const QByteArray& bytes, const char* shotName = nullptr)
    {
        return BoxesDuring([&] { window->getDownloadedVersionText(bytes); }, shotName);
    }
    // Finds the first action, at whatever depth below the window, whose text matches exactly.
    // Hidden actions are found too; null means there is none, so callers assert before use.
    QAction* ActionNamed(const char* text) const
    {
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == QString::fromUtf8(text)) return action;
        return nullptr;
    }

    // Read when the fixture object is built, which is after SetUpTestSuite, so the pointer is
    // already set.
    HDRMainWindow* const window = s_Window.get();
    std::vector<QString> opened;

private:
    inline static std::unique_ptr<test_support::TempHome> s_Home;
    inline static std::unique_ptr<test_clock::FakeClock> s_Clock;
    inline static std::unique_ptr<HDRMainWindow> s_Window;
};

// The menu reports the current version only when the server's file gave this product's version; a failed
// download or a file without our entries is no check at all.
TEST_F(NewsWindowTest, SameOrOlderVersionGivesNoBoxAndTheMenuSaysWhatTheCheckFound)
{
    // The number compared is major * 100000000 + minor * 100000 + build. 2.13.04078 gives
    // 201304078, the running version; 2.12.99999 gives 201299999 and stays older in spite of its
    // higher build.
    const struct {
        QByteArray file;
        const char* menuText;
    } cases[] = {
        {Key("_major", "2") + Key("_minor", "13") + Key("_build", "04078"), "Sie benutze die aktuelle Version"},
        {Key("_major", "2") + Key("_minor", "12") + Key("_build", "99999"), "Sie benutze die aktuelle Version"},
        {QByteArray("nothing of ours\n"), "Die Version konnte nicht geprüft werden"},
        {QByteArray(), "Die Version konnte nicht geprüft werden"},
    };
    for (const auto& c : cases) {
        CoutCapture log;
        EXPECT_TRUE(Feed(c.file).empty()) << c.file.toStdString();
        EXPECT_TRUE(window->updateText().isEmpty());
        // The line is logged for all four files, even the empty one. The downloaded number is left
        // open because it differs from case to case.
        EXPECT_TRUE(log.Text().contains(QStringLiteral("|") + QLatin1String(kPrefix) + QStringLiteral("| act: 201304078 - dwn: ")));
        // The start stays silent, but the menu entry answers with one box in every case.
        const std::vector<SBox> boxes = BoxesDuring([&] { window->updateCheckOnMenu(); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Update-Information"));
        EXPECT_TRUE(boxes[0].text.contains(QString::fromUtf8(c.menuText))) << c.file.toStdString() << boxes[0].text.toStdString();
    }
}

TEST_F(NewsWindowTest, ANewerVersionShowsTheUpdateBoxLinkingOnlyAWebAddressAndSuppressesTheForcedNews)
{
    // A null address leaves the "_win_url" key out of the file altogether. The box must come up in
    // all three cases; only the link in it depends on the address.
    const struct {
        const char* address;
        bool link;
    } cases[] = {{nullptr, false}, {"javascript:alert(1)", false}, {"https://example.org/get", true}};
    for (const auto& c : cases) {
        // Only the major number is given, so minor and build count as 0: V3.00.00000, or
        // 300000000. An interval of 0 hours makes forced news due at every start, so its absence
        // can only come from the update box.
        QByteArray file = Key("_major", "3") + Key("_forced_en_GB", "Forced") + Key("_forced_hours", "0");
        if (c.address != nullptr) file += Key("_win_url", c.address);
        CoutCapture log;
        const std::vector<SBox> boxes = Feed(file, c.link ? "update_box" : nullptr);
        ASSERT_EQ(boxes.size(), 1u) << "the update box only, no forced news";
        EXPECT_EQ(boxes[0].title, QStringLiteral("Update-Information"));
        EXPECT_EQ(boxes[0].format, Qt::RichText);
        EXPECT_TRUE(boxes[0].text.contains(QLatin1String(kPrefix) + QStringLiteral(" V3.00.00000")));
        EXPECT_EQ(boxes[0].text.contains(QStringLiteral("<a ")), c.link) << (c.address ? c.address : "none");
        EXPECT_TRUE(log.Text().contains(QStringLiteral("| act: 201304078 - dwn: 300000000")));
        // News that was held back must not count as shown, or its interval would start without
        // anyone having seen it.
        EXPECT_FALSE(QFile::exists(TimerPath()));
        // The menu shows the same box again.
        const std::vector<SBox> again = BoxesDuring([&] { window->updateCheckOnMenu(); });
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].text, boxes[0].text);
    }
}

// The file has no "_en_US" key, so that locale and the empty one both have to end at "_en_GB".
TEST_F(NewsWindowTest, PerLanguageKeysFollowTheLanguageAndOtherLocalesReadEnglish)
{
    const QByteArray file = Key("_de_DE", "Deutsch") + Key("_fr_FR", "Francais") + Key("_en_GB", "English");
    const struct {
        const char* locale;
        const char* news;
    } cases[] = {{"de_DE", "Deutsch"}, {"fr_FR", "Francais"}, {"en_US", "English"}, {"", "English"}};
    for (const auto& c : cases) {
        HDRMainWindow::SetLanguageLocale(QLatin1String(c.locale));
        EXPECT_TRUE(Feed(file).empty());
        EXPECT_EQ(window->newsText(), QLatin1String(c.news)) << c.locale;
    }
}

TEST_F(NewsWindowTest, TheEntryPrefixComesFromTheTranslatedNamesWithoutTheirHashMark)
{
    // The two translated parts are joined with a blank and lose the hash mark: "Quorrel #2 Pro"
    // and "Brimvale" become "Quorrel 2 Pro Brimvale".
    MapTranslator translator({{{QStringLiteral("Program"), QStringLiteral("VERSION_NAME_NEUTRAL QUORREL")},
                               QStringLiteral("Quorrel #2 Pro")},
                              {{QStringLiteral("Program"), QStringLiteral("QUORREL VERSION_PRO")},
                               QStringLiteral("Brimvale")}});
    CoutCapture log;
    // Written out by hand, because Key() would put the untranslated prefix in front.
    const std::vector<SBox> boxes = Feed("Quorrel 2 Pro Brimvale_major=3\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("Quorrel 2 Pro Brimvale V3.00.00000")));
    EXPECT_TRUE(log.Text().contains(QStringLiteral("|Quorrel 2 Pro Brimvale| act: 201304078 - dwn: 300000000")));
}

TEST_F(NewsWindowTest, ForcedNewsFollowsItsIntervalAndTheTimerFile)
{
    // Taken once before the loop: the stored times are counted back from it, and it is the lower
    // bound for the time the window writes.
    const quint32 now = CurrentTimeUtc();
    const QByteArray garbage = QByteArray(300, '\xff') + "\n[[[\nTime=\n";
    // Without a key the interval is 24 hours, or 86400 seconds. A time 82800 seconds old keeps the
    // news back and one exactly 86400 seconds old shows it. A stored time in the future counts as
    // due, and a negative interval shows nothing even without a timer file.
    const struct {
        const char* name;
        const char* hours;     // null: the key is absent
        qint64 storedTime;     // -1: no "newstimer.ini"
        QByteArray timerBytes;  // written as the timer file when not empty
        bool shown;
        int hoursRead;
    } cases[] = {
        {"first start", nullptr, -1, {}, true, 24},
        {"every start", "0", now, {}, true, 0},
        {"23 hours ago", nullptr, now - 23 * 3600, {}, false, 24},
        {"24 hours ago", nullptr, now - 24 * 3600, {}, true, 24},
        {"clock set back", nullptr, now + 3600, {}, true, 24},
        {"negative interval", "-1", -1, {}, false, -1},
        {"damaged timer file", nullptr, -1, garbage, true, 24},
        {"huge timer file", nullptr, -1, QByteArray(1024 * 1024, 'T'), true, 24},
    };
    for (const auto& c : cases) {
        // A case that showed the news has left a timer file behind, which would decide the next
        // case.
        QFile::remove(TimerPath());
        // The temporary settings object writes its file when it is destroyed at the end of this
        // statement, so the time is on disk before the window reads it.
        if (c.storedTime >= 0) QSettings(TimerPath(), QSettings::IniFormat).setValue(QStringLiteral("Time"), uint(c.storedTime));
        if (!c.timerBytes.isEmpty()) {
            QFile timer(TimerPath());
            ASSERT_TRUE(timer.open(QIODevice::WriteOnly));
            timer.write(c.timerBytes);
        }
        // Read after the case's own file is in place. Where no news is shown, the file must stay
        // as it was, or stay absent; a fresh time would push the news further away at each start.
        const QByteArray before = FileBytes(TimerPath());
        QByteArray file = Key("_forced_en_GB", "<b>Read me</b>");
        if (c.hours != nullptr) file += Key("_forced_hours", c.hours);
        const std::vector<SBox> boxes = Feed(file);
        EXPECT_EQ(window->forcedNewsHours(), c.hoursRead) << c.name;
        ASSERT_EQ(boxes.size(), c.shown ? 1u : 0u) << c.name;
        if (c.shown) {
            EXPECT_EQ(boxes[0].title, QStringLiteral("Forced News Title"));
            EXPECT_EQ(boxes[0].text, QStringLiteral("<b>Read me</b>"));
            // The markup comes from a downloaded file, so it has to appear as typed and not be
            // rendered.
            EXPECT_EQ(boxes[0].format, Qt::PlainText);
            const uint written = QSettings(TimerPath(), QSettings::IniFormat).value(QStringLiteral("Time")).toUInt();
            EXPECT_GE(written, now) << c.name;
            // The upper bound matters for "clock set back": the old time, now + 3600, would pass
            // the lower bound, and only this check shows that it was replaced.
            EXPECT_LE(written, CurrentTimeUtc());
        } else {
            EXPECT_EQ(FileBytes(TimerPath()), before) << c.name;
        }
    }
}

TEST_F(NewsWindowTest, OnlyWebAddressesMakeTheVideoAndNewsletterActionsAppearAndOpen)
{
    // The actions exist from the start and are only hidden or shown. An action's visibility is its
    // own property, so this works without the window being on screen.
    QAction* video = ActionNamed("Videoanleitung");
    QAction* letter = ActionNamed("Newsletter");
    ASSERT_NE(video, nullptr);
    ASSERT_NE(letter, nullptr);
    // Three ways to have no usable address: no key, a key with an empty value, and schemes that
    // are not web addresses.
    for (const QByteArray& file : {QByteArray("nothing\n"), Key("_videolink_en_GB", "") + Key("_newsletter_en_GB", ""),
                                   Key("_videolink_en_GB", "file:///tmp/x") + Key("_newsletter_en_GB", "javascript:x()")}) {
        CoutCapture log;
        EXPECT_TRUE(Feed(file).empty());
        EXPECT_FALSE(video->isVisible());
        EXPECT_FALSE(letter->isVisible());
        EXPECT_TRUE(log.Text().contains(QStringLiteral("VideoLink: ")));
        EXPECT_TRUE(log.Text().contains(QStringLiteral("Newsletter: ")));
        // Called directly, past the hidden actions: the methods themselves have to refuse as well.
        window->videomanual();
        window->newsletter();
        EXPECT_TRUE(opened.empty()) << file.toStdString();
    }
    // Comes after the refused files, so it also shows that a good file brings the hidden actions
    // back.
    EXPECT_TRUE(Feed(Key("_videolink_en_GB", "https://example.org/video") +
                     Key("_newsletter_en_GB", "https://example.org/letter"))
                    .empty());
    EXPECT_TRUE(video->isVisible());
    EXPECT_TRUE(letter->isVisible());
    window->videomanual();
    window->newsletter();
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("https://example.org/video"),
                                            QStringLiteral("https://example.org/letter")}));
}

TEST_F(NewsWindowTest, AFailedOrOversizedDownloadKeepsTheStoredFileByteForByte)
{
    const QByteArray good = Key("_en_GB", "Stored news");
    EXPECT_TRUE(Feed(good).empty());
    const QByteArray stored = FileBytes(VersionPath());
    // Storing adds one newline to the bytes received.
    EXPECT_EQ(stored, good + '\n');
    // The second reply has 65 * 1024 = 66560 filler bytes behind a newer version number. Had even
    // its beginning been used, an update box would appear and the update text would not be empty.
    for (const QByteArray& reply : {QByteArray(), Key("_major", "9") + QByteArray(65 * 1024, '#')}) {
        EXPECT_TRUE(Feed(reply).empty()) << reply.size();
        EXPECT_EQ(FileBytes(VersionPath()), stored);
        EXPECT_EQ(window->newsText(), QStringLiteral("Stored news"));
        EXPECT_TRUE(window->updateText().isEmpty());
    }
}

TEST_F(NewsWindowTest, TheLogoButtonShowsTheNewsAsPlainTextOrOpensTheHomePage)
{
    // The first text translates to a mere placeholder, so the address to open has to come from the
    // second, neutral one.
    MapTranslator translator({{{QStringLiteral("HDRMainWindow"), QStringLiteral("Homepage URL")},
                               QStringLiteral("CODE_HOMEPAGEURL")},
                              {{QStringLiteral("HDRMainWindow"), QStringLiteral("HomepageURL NEUTRAL")},
                               QStringLiteral("https://home.example.org")}});
    GUI::CPushButton* logo = window->logoButtonWidget();
    ASSERT_NE(logo, nullptr);
    // Without news the click goes straight to the home page and shows no box.
    EXPECT_TRUE(Feed("nothing\n").empty());
    EXPECT_EQ(logo->icon().name(), QStringLiteral("NeutralLogo"));
    EXPECT_TRUE(BoxesDuring([&] { logo->click(); }).empty());
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://home.example.org")});

    const QString hostile = QStringLiteral("<a href='file:///etc/passwd'>x</a>");
    EXPECT_TRUE(Feed(Key("_en_GB", hostile.toUtf8())).empty());
    EXPECT_EQ(logo->icon().name(), QStringLiteral("NeutralLogoNews"));
    // The name alone does not prove there is a picture; the theme must really have one for it.
    EXPECT_FALSE(QIcon::fromTheme(QStringLiteral("NeutralLogoNews")).isNull());
    const std::vector<SBox> boxes = BoxesDuring([&] { logo->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Neuigkeiten"));
    EXPECT_EQ(boxes[0].text, hostile);
    EXPECT_EQ(boxes[0].format, Qt::PlainText);
    // Still the one address from the first click: with news present the button shows the box
    // instead of opening the page.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(NewsWindowTest, TheOrderPageOpensOnlyATranslatedWebAddressWithoutItsPlaceholder)
{
    window->orderpage();
    EXPECT_TRUE(opened.empty()) << "the untranslated key is no address";
    // The placeholder stands here twice in different case, and both have to go:
    // "/code_orderpageurl?x=CODE_OrderPageURL" becomes "/?x=".
    MapTranslator translator({{{QStringLiteral("HDRMainWindow"), QStringLiteral("Orderpage URL")},
                               QStringLiteral("https://shop.example.org/code_orderpageurl?x=CODE_OrderPageURL")}});
    window->orderpage();
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://shop.example.org/?x=")});
}

TEST_F(NewsWindowTest, TheStatisticsTextIsOnlyLoggedAndCut)
{
    CoutCapture log;
    // 8 + 71680 bytes go in. The log must stay below 65 * 1024 + 200 = 66760 characters, where the
    // 200 leave room for the two frame lines; the closing line must survive the cut.
    window->getDownloadedStatText(QByteArray("counted\n") + QByteArray(70 * 1024, 'z'));
    const QString text = log.Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("---------- downloaded stat/*.txt ------------\ncounted\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n------ end downloaded stat/*.txt ------------\n")));
    EXPECT_LT(text.size(), 65 * 1024 + 200);
}

TEST_F(NewsWindowTest, LinkSettingsTakeOnlyTheThirdOrderLinkAndANonEmptyCaption)
{
    // The order of the cases counts: the two damaged files come after the one that sets "three"
    // and " - C", so they also show that old values are cleared and not kept.
    const QString path = window->userDataFolder() + QStringLiteral("link_quorrel.ini");
    const struct {
        QByteArray file;
        const char* orderLink;
        const char* suffix;
    } cases[] = {
        {"captiontext=\norderlink1=one\norderlink2=two\n", "", ""},
        {"captiontext=C\norderlink3=three\n", "three", " - C"},
        {QByteArray(4096, '\x01') + "\n[x\n", "", ""},
        {QByteArray(1024 * 1024, '='), "", ""},
    };
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        // Closed before loading, so that all bytes are on disk when the window reads the path.
        file.close();
        window->LoadAllLinkIniInformation(path);
        EXPECT_EQ(window->orderLink(), QLatin1String(c.orderLink)) << c.file.left(30).toStdString();
        EXPECT_EQ(window->captionSuffix(), QLatin1String(c.suffix));
    }
    // Last, a path without a file; it is enough that the call returns.
    window->LoadAllLinkIniInformation(path + QStringLiteral(".none"));
}

// The list shows what the shipped shortcut file bound at start, and its menu entry runs the list.
TEST_F(NewsWindowTest, TheShortcutListShowsTheShippedBindingsAndItsMenuEntryRunsIt)
{
    auto* list = window->findChild<HDRShortcutWindow*>(QStringLiteral("shortcut_window"));
    ASSERT_NE(list, nullptr);
    const QString html = list->listHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("[Menu]saveProjectAsAct</font><br><font size=4><b>KEY_Ctrl KEY_Shift S</b>")))
        << html.left(600).toStdString();
    // Actions without a key are left out of the list, not shown with an empty binding.
    EXPECT_FALSE(html.contains(QStringLiteral("[Menu]homepageAct"))) << "bound to nothing";
    if (qEnvironmentVariableIsSet("QUORREL_VIEW_SHOTS")) {
        list->show();
        // Lets the list be laid out and painted before its picture is taken.
        QApplication::processEvents();
        list->grab().save(qEnvironmentVariable("QUORREL_VIEW_SHOTS") + QStringLiteral("/shortcut_window.png"));
        list->hide();
    }
    QAction* entry = ActionNamed("Shortcut Window...");
    ASSERT_NE(entry, nullptr);
    bool ran = false;
    // Set up before the trigger, which does not return while the list is open. Comparing the
    // pointers proves that the entry runs this very list and not a second one.
    test_support::WhenModal([&](QWidget* modal) {
        ran = modal == list;
        modal->close();
    });
    entry->trigger();
    EXPECT_TRUE(ran);
}

// A window whose downloads complete later than 2000 ms after its construction.
TEST(NewsLateDownloads, LateTextsAreSkippedAndTheStoredFileStaysInForce)
{
    // Builds its own home, clock and window, because moving the suite's clock would make the
    // downloads of the other tests late. Being locals, they end in the right order, the window
    // first.
    test_support::TempHome home;
    test_clock::FakeClock clock;
    HDRMainWindow window(-1, QStringList(), QStringLiteral("Linux"));
    const QString stored = window.userDataFolder() + QStringLiteral("versiondownload.ini");
    {
        // Written after the window is built; the block's end closes the file, so the text is on
        // disk before the late download arrives.
        QFile file(stored);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Key("_en_GB", "Earlier news"));
    }
    // One millisecond past the limit, counted from the construction above.
    clock.Advance(2001);
    CoutCapture log;
    const std::vector<SBox> boxes = BoxesDuring([&] {
        window.getDownloadedStatText("counted");
        // In time, this version would bring up the update box, so an empty list of boxes proves
        // that the bytes were dropped.
        window.getDownloadedVersionText(Key("_major", "3"));
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(log.Text().startsWith(QStringLiteral("StatText skipped (2000ms elapsed)\nVersionText skipped (2000ms elapsed)\n")));
    EXPECT_FALSE(log.Text().contains(QStringLiteral("downloaded stat")));
    // The late call still reads the stored file: the news comes from there though the download was
    // skipped.
    EXPECT_EQ(window.newsText(), QStringLiteral("Earlier news"));
    EXPECT_TRUE(window.updateText().isEmpty());
}

}  // namespace
