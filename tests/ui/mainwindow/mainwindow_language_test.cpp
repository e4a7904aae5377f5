// The main window, its docks in every view and every window it builds, seen in English: every text a
// user reads (window titles, labels, buttons, actions, tool tips, group boxes, tabs, list and combo
// items) must be English. The walk fails on German left on screen, on a German source text shown
// without its translation, and on a translation key shown raw, naming the widget's object path.
//
// A new window joins the walk by adding its class to kWindows; a window the main window builds that is
// not on the list fails the walk too, so none is left out.
//
// With QUORREL_SCREENSHOT_DIR set, the presets dock in the main window and the painter's texture selector
// are also shown in English at 1920 x 1080 and saved there (english_presets_dock.png,
// english_texture_selector.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/core/settings/calc.h"
#include "tests/desktop_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "ui/mainwindow/mainwindow.h"
#include "gui/kit/buttons.h"
#include "ui/options/optionswindow.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/painters/sepa_selector.h"
#include "ui/painters/sepa_texturedatabasecontrols.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/progress/progress_window.h"

namespace {

// Every window and dialog the walk opens, by class. The main window builds them; a window built on its
// own (the progress window) is made by the walk.
const char* const kWindows[] = {
    "HDRMainWindow",          "HDROptionsWindow",      "HDRWelcomeWindow",     "HDRRAWDevelopmentWindow",
    "HDRAboutWindow",         "HDRShortcutWindow",     "HDRTMStyleWindow",     "HDRGrainDefaultWindow",
    "HDRGradientWindow",      "HDRStyleSelectWindow",  "HDRPanoramaView",      "HDRAlgorithmBrowser",
    "CGeometryPainter",       "CStencilPainter",       "CSequencePlayer",      "CSRCompareWindow",
    "HDRStatisticWindow",     "HDRBenchmarkWindow",    "CCropWindow",          "HDRBatchWindow",
    "HDRPresetCombineWindow", "CSelectivePainter",     "CColorModule",         "CTextureSelector",
    "CRawModule",             "HDRProgressWindow",     "CCompareDockWidget",   "HDRExifDockwidget",
    "HDRHistogramDockWidget", "ColorModule::CImage::CNestedCursorZoomLabel", "CGradientDialog",
};

// Whole words that mark a text as German (compared without regard to case).
const char* const kGermanWords[] = {
    "und",        "der",         "die",        "das",      "den",        "dem",      "des",
    "nicht",      "ein",         "eine",       "einen",    "ist",        "sind",     "wird",
    "werden",     "kein",        "keine",      "oder",     "mit",        "für",      "auf",
    "aus",        "bei",         "nach",       "von",      "zum",        "zur",      "bitte",
    "alle",       "Bild",        "Bilder",     "laden",    "einladen",   "speichern", "Fehler",
    "Datei",      "Dateien",     "Ordner",     "öffnen",   "schließen",  "Ansicht",  "Bearbeiten",
    "Hilfe",      "Abbrechen",   "Übernehmen", "zurücksetzen", "entfernen", "hinzufügen", "Einstellungen",
    "Voreinstellung", "Voreinstellungen", "Belichtung", "Belichtungsreihe", "Helligkeit", "Kontrast",
    "Sättigung",  "Farbe",       "Schärfe",    "Glättung", "Stärke",     "Maske",    "Lichter",
    "Schatten",   "niedrig",     "hoch",       "Minuten",  "Sekunden",   "Weichzeichnung", "Entrauschen",
    "Datenbank",  "Qualität",    "Qualitaet",
};

// Working names of the sources that are no English words; on screen they are keys shown raw.
const char* const kWorkingNames[] = {"X Color", "XColor", "StyleSheet", "Fontsize"};

QString TypeName(const QObject* object)
{
    int status = 0;
    const char* mangled = typeid(*object).name();
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
}

QString ObjectPath(const QObject* object)
{
    QStringList parts;
    for (; object != nullptr; object = object->parent())
        parts.prepend(object->objectName().isEmpty() ? TypeName(object) : TypeName(object) + "#" + object->objectName());
    return parts.join(QLatin1Char('/'));
}

// A text as the user reads it: rich text as plain text, accelerator marks gone.
QString Readable(const QString& text)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain.simplified();
}

// The sources of a translation file: those whose translation differs from the source (German texts that
// need their English) and those the file marks as keys (finished in de_DE); or, with `translations`, the
// finished translations themselves.
QSet<QString> Sources(const QString& path, bool onlyTranslated, bool translations = false)
{
    QSet<QString> sources;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString kind = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (kind.isEmpty() && !text.isEmpty() && (!onlyTranslated || text != source))
                sources.insert(translations ? text : source);
        }
    }
    return sources;
}

QString TranslationsFolder()
{
    return QFileInfo(QStringLiteral(QUORREL_PROGRAM)).absolutePath() + QStringLiteral("/translations/");
}

class Walk {
public:
    Walk()
    {
        const QString source = QStringLiteral(QUORREL_SOURCE_DIR "/translations/translation_");
        m_German = Sources(source + QStringLiteral("en_GB.ts"), true);
        m_Keys = Sources(source + QStringLiteral("de_DE.ts"), false);
        for (const QString& english : Sources(source + QStringLiteral("en_GB.ts"), false, true))
            m_English.insert(Readable(english));
        QStringList names;
        for (const char* n : kWorkingNames) names << QRegularExpression::escape(QLatin1String(n));
        m_WorkingNames.setPattern(QStringLiteral("(?<![\\w])(") + names.join(QLatin1Char('|')) + QStringLiteral(")(?![\\w])"));
        QStringList words;
        for (const char* w : kGermanWords) words << QRegularExpression::escape(QString::fromUtf8(w));
        m_Words.setPattern(QStringLiteral("(?<![\\w])(") + words.join(QLatin1Char('|')) + QStringLiteral(")(?![\\w])"));
        m_Words.setPatternOptions(QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    }

    // The reason a text may not be on screen, or an empty text when it may.
    QString Judge(const QString& raw) const
    {
        const QString text = Readable(raw);
        if (text.isEmpty()) return QString();
        const bool english = m_English.contains(text);  // a source may equal its English text ("Font...")
        static const QRegularExpression keyEnd(QStringLiteral("( Title| Button| headline| message)$"));
        static const QRegularExpression keyStart(QStringLiteral("^tooltip "), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression keyCaps(QStringLiteral("\\b[A-Z]{2,}(_[A-Z]{2,})+\\b"));
        if ((!english && (m_Keys.contains(raw) || m_Keys.contains(text) || keyEnd.match(text).hasMatch())) ||
            keyStart.match(text).hasMatch() || keyCaps.match(text).hasMatch() || m_WorkingNames.match(text).hasMatch())
            return QStringLiteral("key");
        if (!english && (m_German.contains(raw) || m_German.contains(text))) return QStringLiteral("untranslated");
        static const QRegularExpression umlauts(QStringLiteral("[äöüÄÖÜß]"));
        if (umlauts.match(text).hasMatch()) return QStringLiteral("German letters");
        const QRegularExpressionMatch word = m_Words.match(text);
        if (word.hasMatch()) return QStringLiteral("German word \"") + word.captured(1) + QLatin1Char('"');
        return QString();
    }

    void Check(const QObject* owner, const QString& what, const QString& text)
    {
        const QString reason = Judge(text);
        if (reason.isEmpty()) return;
        const QString line = ObjectPath(owner) + QStringLiteral(" [") + what + QStringLiteral("] \"") + Readable(text) +
                             QStringLiteral("\": ") + reason;
        if (!m_Seen.contains(line)) {
            m_Seen.insert(line);
            m_Failures << line;
        }
    }

    void Actions(const QObject* owner, const QList<QAction*>& actions)
    {
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            Check(owner, QStringLiteral("action"), action->text());
            if (action->toolTip() != Readable(action->text())) Check(owner, QStringLiteral("action tool tip"), action->toolTip());
            if (action->menu() != nullptr && !m_Menus.contains(action->menu())) {
                m_Menus.insert(action->menu());
                Check(action->menu(), QStringLiteral("menu title"), action->menu()->title());
                Actions(action->menu(), action->menu()->actions());
            }
        }
    }

    void Widget(const QWidget* w)
    {
        if (w->isWindow() || qobject_cast<const QDockWidget*>(w) != nullptr) Check(w, QStringLiteral("title"), w->windowTitle());
        Check(w, QStringLiteral("tool tip"), w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w)) Check(w, QStringLiteral("label"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) Check(w, QStringLiteral("button"), button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) Check(w, QStringLiteral("group box"), box->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) Check(w, QStringLiteral("placeholder"), edit->placeholderText());
        if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Check(w, QStringLiteral("tab"), tabs->tabText(i));
                Check(w, QStringLiteral("tab tool tip"), tabs->tabToolTip(i));
            }
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) Check(w, QStringLiteral("combo item"), combo->itemText(i));
        }
        if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                Check(w, QStringLiteral("list item"), list->item(i)->text());
                Check(w, QStringLiteral("list item tool tip"), list->item(i)->toolTip());
            }
        }
        Actions(w, w->actions());
    }

    // Every widget of the window that the user can see.
    void Window(QWidget* window)
    {
        Widget(window);
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisibleTo(window)) Widget(w);
        }
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            if (main->menuBar() != nullptr) Actions(main->menuBar(), main->menuBar()->actions());
        }
    }

    QStringList m_Failures;

private:
    QSet<QString> m_German;
    QSet<QString> m_Keys;
    QSet<QString> m_English;
    QRegularExpression m_Words;
    QRegularExpression m_WorkingNames;
    QSet<QString> m_Seen;
    QSet<const QMenu*> m_Menus;
};

void ShowAndWalk(Walk& walk, QWidget* window)
{
    const bool wasVisible = window->isVisible();
    window->show();
    QApplication::processEvents();
    walk.Window(window);
    if (!wasVisible) window->hide();
}

}  // namespace

// The texts a key check and the German check find: the judge itself, on a table of texts.
TEST(EnglishWalk, JudgeTellsKeysGermanAndEnglishApart)
{
    const Walk walk;
    const struct {
        const char* text;
        bool refused;
    } cases[] = {
        {"Preset Title", true},        {"EDITION_KEY QUORREL", true}, {"tooltip MP_calcPixelSepia", true},
        {"Datei", true},               {"Time elapsed: 0 Minuten", true}, {"Größe", true},
        {"LUT not loadable headline", true}, {"&File", false},           {"Exposure bracket", false},
        {"<b>Tone</b> mapping", false}, {"Quorrel 2 Pro Brimvale Edition (64-bit)", false},
        {"IMG_1.tif", false},          {"Font...", false},            {"Blendmode Normal", true},
        {"AI-Filter Datenbank", true}, {"Qualitaet", true},           {"StyleSheet 12", true},
        {"Fontsize 3", true},          {"X Color active", true},      {"Show or hide: X Color", true},
        {"Style 12", false},           {"Luminosity blending active", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!walk.Judge(QString::fromUtf8(c.text)).isEmpty(), c.refused) << c.text;
}

TEST(EnglishWalk, EveryWindowAndDockShowsEnglishOnly)
{
    test_support::TempHome home;
    QTranslator translator;
    ASSERT_TRUE(translator.load(TranslationsFolder() + QStringLiteral("translation_en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    SetRealTimeMode(true);
    SetPreviewMode(true);
    Walk walk;
    {
        auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        window->show();
        QApplication::processEvents();
        walk.Window(window.get());  // the start page

        model_test::ScopedRawSettings off(model_test::AllOff());
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), model_test::MakeBitmap24(800, 600));
        window->setupAfterLoad(false, false);
        for (const int mode : {int(eEXPOSURESERIES), int(eHDROPERATOR), int(ePRESETS), int(ePOSTPROCESSING)}) {
            window->updateDockWidgets(mode);
            QApplication::processEvents();
            walk.Window(window.get());
        }
        window->postProcessingDock()->expertModeButtonClicked();
        QApplication::processEvents();
        walk.Window(window.get());
        window->postProcessingDock()->finishModeButtonClicked();
        QApplication::processEvents();
        walk.Window(window.get());

        HDRProgressWindow progress;
        QSet<QString> listed;
        for (const char* name : kWindows) listed.insert(QLatin1String(name));
        QSet<QString> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const QString type = TypeName(top);
            if (type.startsWith(QLatin1Char('Q'))) continue;  // Qt's own popups, menus and tips
            // A kit control made without a parent and not (yet) placed is no window anybody opens.
            if (type.startsWith(QLatin1String("GUI::"))) continue;
            found.insert(type);
            if (!listed.contains(type)) {
                walk.m_Failures << type + QStringLiteral(": a window the walk does not list");
                continue;
            }
            if (top != window.get()) ShowAndWalk(walk, top);
        }
        for (const QString& name : listed)
            if (!found.contains(name)) walk.m_Failures << name + QStringLiteral(": listed, but no such window was built");
    }
    QCoreApplication::removeTranslator(&translator);
    SetRealTimeMode(true);
    SetPreviewMode(true);
    EXPECT_TRUE(walk.m_Failures.isEmpty()) << walk.m_Failures.size() << " texts:\n"
                                           << walk.m_Failures.join(QLatin1Char('\n')).toStdString();
}

// The two places whose English is looked at on screen: the walk finds nothing but English on them, and
// their shots are saved for a person to read.
TEST(EnglishWalk, ShotsOfThePresetsDockAndThePaintersTextureSelector)
{
    const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "QUORREL_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    test_support::TempHome home;
    test_support::DesktopSize desktop(QSize(1920, 1080));
    QTranslator translator;
    ASSERT_TRUE(translator.load(TranslationsFolder() + QStringLiteral("translation_en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    SetRealTimeMode(true);
    SetPreviewMode(true);
    Walk walk;
    {
        auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        model_test::ScopedRawSettings off(model_test::AllOff());
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), model_test::MakeBitmap24(800, 600));
        window->setupAfterLoad(false, false);
        window->updateDockWidgets(int(ePRESETS));
        QTest::qWait(3000);  // the presets' previews render in the background
        walk.Window(window.get());
        EXPECT_TRUE(window->grab().toImage().save(folder + QStringLiteral("/english_presets_dock.png")));

        CSelectivePainter* painter = window->findChild<CSelectivePainter*>();
        ASSERT_NE(painter, nullptr);
        painter->setGeometry(0, 0, 1920, 1080);
        painter->show();
        painter->CentralControls()->OnOpenSelector(CSePa_Selector::kFirstSlot);
        QApplication::processEvents();
        painter->CentralControls()->Selector()->DatabaseControls()->OnShowSetControls();
        QApplication::processEvents();
        walk.Window(painter);
        EXPECT_TRUE(painter->grab().toImage().save(folder + QStringLiteral("/english_texture_selector.png")));
        painter->hide();
    }
    QCoreApplication::removeTranslator(&translator);
    SetRealTimeMode(true);
    SetPreviewMode(true);
    EXPECT_TRUE(walk.m_Failures.isEmpty()) << walk.m_Failures.size() << " texts:\n"
                                           << walk.m_Failures.join(QLatin1Char('\n')).toStdString();
}

// Places where German or key-like texts were left in English mode: the AI filter section of the finish
// mode, the WebP quality of the file formats page, the style and font size menus, the luminosity blending
// section's tool bar tip and the information assistant's row for it. Each place is looked up (so a place
// that disappears fails too) and its texts go through the judge.
TEST(EnglishWalk, PlacesOfTheLastGermanAndKeyTextsShowEnglish)
{
    test_support::TempHome home;
    QTranslator translator;
    ASSERT_TRUE(translator.load(TranslationsFolder() + QStringLiteral("translation_en_GB.qm")));
    QCoreApplication::installTranslator(&translator);
    SetRealTimeMode(true);
    SetPreviewMode(true);
    Walk walk;
    {
        auto window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        model_test::ScopedRawSettings off(model_test::AllOff());
        mainwindow_test::GiveOneImageSeries(*window, QStringLiteral("/photos/IMG_1.tif"), model_test::MakeBitmap24(800, 600));
        window->setupAfterLoad(false, false);
        HDRPostProcessingDockWidget* dock = window->postProcessingDock();
        ASSERT_NE(dock, nullptr);
        std::vector<std::pair<QString, QString>> places;  // where, text

        ASSERT_NE(dock->m_pNNDatabaseLabel, nullptr);
        places.emplace_back(QStringLiteral("AI filter section"), dock->m_pNNDatabaseLabel->text());
        EXPECT_EQ(dock->m_pNNDatabaseLabel->text(), QStringLiteral("AI filter database"));

        auto* options = window->findChild<HDROptionsWindow*>();
        ASSERT_NE(options, nullptr);
        ASSERT_NE(options->m_pFFwebpQualitySlider, nullptr);
        places.emplace_back(QStringLiteral("WebP quality"), options->m_pFFwebpQualitySlider->getTitle());
        EXPECT_EQ(options->m_pFFwebpQualitySlider->getTitle(), QStringLiteral("Quality"));

        int menuActions = 0;
        for (const QMenu* menu : window->findChildren<QMenu*>()) {
            const QString title = Readable(menu->title());
            if (!title.startsWith(QLatin1String("Styles...")) && !title.startsWith(QLatin1String("Font size..."))) continue;
            places.emplace_back(QStringLiteral("menu title"), menu->title());
            for (const QAction* action : menu->actions()) {
                places.emplace_back(title, action->text());
                ++menuActions;
            }
        }
        EXPECT_EQ(menuActions, 12 + 1 + 5) << "twelve styles, the custom colour and five font sizes";

        ASSERT_NE(dock->m_pToolbarHSLBlendButton, nullptr);
        places.emplace_back(QStringLiteral("luminosity blending tool bar button"), dock->m_pToolbarHSLBlendButton->toolTip());
        ASSERT_NE(dock->m_pHSLBlendSlider, nullptr);
        dock->m_pHSLBlendSlider->setValueRel(0.5f);
        dock->RecalcExpertInfoArea();
        ASSERT_TRUE(dock->expertInfoRowShown(HDRPostProcessingDockWidget::eINFO_HSLBLEND));
        const auto& row = dock->m_ExpertInfoRows[size_t(HDRPostProcessingDockWidget::eINFO_HSLBLEND)];
        places.emplace_back(QStringLiteral("information assistant"), row.label->text());
        places.emplace_back(QStringLiteral("information assistant button"), row.assistant->toolTip());
        places.emplace_back(QStringLiteral("information assistant clear button"), row.clear->toolTip());
        EXPECT_EQ(row.label->text(), QStringLiteral("Luminosity blending active"));

        for (const auto& [where, text] : places) {
            const QString reason = walk.Judge(text);
            EXPECT_TRUE(reason.isEmpty()) << where.toStdString() << ": \"" << Readable(text).toStdString() << "\" " << reason.toStdString();
        }
    }
    QCoreApplication::removeTranslator(&translator);
    SetRealTimeMode(true);
    SetPreviewMode(true);
}
