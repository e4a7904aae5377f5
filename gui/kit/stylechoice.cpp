/*
 * Turns a click in one of three menus into a complete set of five style settings and spreads the
 * result over the program. The constructor connects the actions of all three menus to one slot,
 * and Choose identifies the sender by pointer, changes a copy of the stored settings and writes it
 * back. Refresh then reads the shared Style() state, not the chosen values, to update menus,
 * application sheet and start page. Host calls are skipped when no host was given, and the parent
 * widget then wears the sheet. Resetting goes through the same Refresh, but runs it
 * unconditionally.
 */
#include "gui/kit/stylechoice.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

#include "engine/core/settings/style.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "gui/kit/style.h"
#include "gui/kit/stylesettings.h"

namespace GUI {

namespace stylechoice {

// The menus' texts belong to the main window's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// Colours the fixed styles store as the free colour, so that the free-colour window starts near the
// look the user had.
constexpr int kSeedColors[CStyleChoice::kStyleCount] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F,
                                                        0x6F675F, 0x6F675F, 0x6F675F, 0x6F675F, 0x6F675F, 0x6F675F};

// Steps count from 0, so step 2 is the menu entry "Fontsize 3".
constexpr int kDefaultFontSizeStep = 2;

// Relative to the program's current folder (the program folder).
constexpr char kStartPicture[] = "images/quorrelbackpro.png";

// The style actions' text keys, spelt out so that the translation files hold them.
constexpr const char* kStyleActionKeys[CStyleChoice::kStyleCount] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 1"),  QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 3"),  QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 5"),  QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 6"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 7"),  QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 8"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 9"),  QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 10"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 11"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 12"),
};

// Indexes without a range check; callers must pass 0..11. The free colour's code 99 has its own
// text and must not come here.
const char* StyleActionKey(int code) { return kStyleActionKeys[code]; }

// Indexed by the zero-based font-size step; the order must match the actions built in the
// constructor.
constexpr const char* kFontSizeActionKeys[CStyleChoice::kFontSizeCount] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 1"), QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 3"), QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 5"),
};

// One full set of the style settings. The numeric members have no initial values, so whoever
// creates one must fill them all, as ReadStored does.
struct SStyleValues {
    int code;
    int color;
    bool rounded;
    int step;
    QString family;

    // Memberwise comparison decides in Choose whether a refresh is needed, so a setting added here
    // takes part in that decision automatically.
    bool operator==(const SStyleValues&) const = default;
};

SStyleValues ReadStored()
{
    SStyleValues v;
    v.code = StyleCodeFromFolderSettings();
    v.color = StyleColorFromFolderSettings();
    v.rounded = StyleBorderFromFolderSettings();
    v.step = StyleFontSizeFromFolderSettings();
    v.family = StyleFontFamilyFromFolderSettings();
    return v;
}

}  // namespace stylechoice

// The menus belong to the parent widget, the actions to this object; adding an action to a QMenu
// does not transfer ownership. No title or check mark reflects the current style until the update
// methods have run.
CStyleChoice::CStyleChoice(IStyleChoiceHost* host, const QStringList& families, QWidget* parent)
    : QObject(parent), m_pHost(host), m_pParent(parent)
{
    using stylechoice::Tr;
    m_pStyleMenu = new QMenu(Tr("Styles..."), parent);
    for (int code = 0; code < kStyleCount; ++code) {
        // Codes count from 0 while icon names and texts count from 1: code 0 gets the icon
        // "StyleSheet1" and the text "StyleSheet 1".
        auto* action = new QAction(QIcon::fromTheme(QStringLiteral("StyleSheet%1").arg(code + 1)),
                                   Tr(stylechoice::StyleActionKey(code)), this);
        action->setCheckable(true);
        m_pStyleMenu->addAction(action);
        m_StyleActions.push_back(action);
    }
    m_pFreeStyleAction = new QAction(QIcon::fromTheme(QStringLiteral("StyleSheetFree")), Tr("StyleSheet free"), this);
    m_pFreeStyleAction->setCheckable(true);
    m_pStyleMenu->addAction(m_pFreeStyleAction);

    m_pFontSizeMenu = new QMenu(Tr("Fontsize..."), parent);
    for (int step = 0; step < kFontSizeCount; ++step) {
        auto* action = new QAction(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(step + 1)),
                                   Tr(stylechoice::kFontSizeActionKeys[step]), this);
        action->setCheckable(true);
        m_pFontSizeMenu->addAction(action);
        m_FontSizeActions.push_back(action);
    }

    m_pFontMenu = new QMenu(Tr("Font..."), parent);
    // The empty family must go in first, together with the default font's action, because Choose
    // and FontFamilyOf rely on both lists sharing one index.
    m_FontFamilies.append(QString());
    m_FontActions.push_back(new QAction(Tr("Defaultfont"), this));
    for (const QString& family : families) {
        // The default font already counts as one action, so the loop stops after 99 families.
        if (int(m_FontActions.size()) >= kMaxFontActions) break;
        m_FontFamilies.append(family);
        m_FontActions.push_back(new QAction(family, this));
    }
    for (QAction* action : m_FontActions) m_pFontMenu->addAction(action);

    // The connection uses triggered, not toggled: setChecked in the update methods does not emit
    // triggered, so refreshing the check marks cannot start another choice.
    for (QAction* action : m_StyleActions) connect(action, &QAction::triggered, this, &CStyleChoice::styleSheetActClicked);
    connect(m_pFreeStyleAction, &QAction::triggered, this, &CStyleChoice::styleSheetActClicked);
    for (QAction* action : m_FontSizeActions)
        connect(action, &QAction::triggered, this, &CStyleChoice::styleSheetActClicked);
    for (QAction* action : m_FontActions) connect(action, &QAction::triggered, this, &CStyleChoice::styleSheetActClicked);
}

QAction* CStyleChoice::StyleAction(int code) const
{
    if (code == kStyleCodeFreeColor) return m_pFreeStyleAction;
    return code >= 0 && code < kStyleCount ? m_StyleActions[std::size_t(code)] : nullptr;
}

QAction* CStyleChoice::FontSizeAction(int step) const
{
    return step >= 0 && step < kFontSizeCount ? m_FontSizeActions[std::size_t(step)] : nullptr;
}

QAction* CStyleChoice::FontAction(int index) const
{
    return index >= 0 && index < FontActionCount() ? m_FontActions[std::size_t(index)] : nullptr;
}

// An empty result is ambiguous: index 0, the default font, gives it as well as an index out of
// range.
QString CStyleChoice::FontFamilyOf(int index) const
{
    return index >= 0 && index < m_FontFamilies.size() ? m_FontFamilies[index] : QString();
}

// A code outside 0..11, the free colour's 99 included, gives the default free colour.
int CStyleChoice::SeedColor(int code)
{
    return code >= 0 && code < kStyleCount ? stylechoice::kSeedColors[code] : kDefaultFreeColor;
}

// A code that is neither 0..11 nor 99 leaves the previous title and icon in place but clears every
// check mark.
void CStyleChoice::updateStyleMenu()
{
    using stylechoice::Tr;
    const int code = Style().GetStyleCode();
    if (code >= 0 && code < kStyleCount) {
        m_pStyleMenu->setTitle(Tr("Styles...") + QStringLiteral(" (") +
                               Tr(stylechoice::StyleActionKey(code)) + QStringLiteral(")"));
        m_pStyleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleSheet%1").arg(code + 1)));
    } else if (code == kStyleCodeFreeColor) {
        m_pStyleMenu->setTitle(Tr("Styles...") + QStringLiteral(" (") + Tr("StyleSheet free") + QStringLiteral(")"));
        m_pStyleMenu->setIcon(QIcon::fromTheme(QStringLiteral("StyleSheetFree")));
    }
    // The actions are in no exclusive group and Qt toggles a checkable action on each click, so
    // every mark is set explicitly to keep at most one.
    for (int i = 0; i < kStyleCount; ++i) m_StyleActions[std::size_t(i)]->setChecked(code == i);
    m_pFreeStyleAction->setChecked(code == kStyleCodeFreeColor);
    updateFontMenuTitle();
}

void CStyleChoice::updateFontMenuTitle()
{
    using stylechoice::Tr;
    if (m_pFontMenu == nullptr) return;
    const QString& family = Style().GetStyleFontFamily();
    m_pFontMenu->setTitle(family.isEmpty() ? Tr("Font...")
                                           : Tr("Font...") + QStringLiteral(" (") + family + QStringLiteral(")"));
}

// A step outside 0..4 keeps the old icon and leaves no step checked.
void CStyleChoice::updateFontSizeMenu()
{
    const int step = Style().GetStyleFontSize();
    if (step >= 0 && step < kFontSizeCount)
        m_pFontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(step + 1)));
    for (int j = 0; j < kFontSizeCount; ++j) m_FontSizeActions[std::size_t(j)]->setChecked(step == j);
}

QString CStyleChoice::buildStartPage()
{
    // The mask limits the value to six hex digits and the padding below fills up to six, so
    // 0x00000F becomes "#00000f" and remains a valid HTML colour.
    const unsigned background = unsigned(MP_UI_GetBackgroundColor()) & 0xFFFFFFu;
    m_strStartPageHtml = QStringLiteral("<html><body bgcolor=\"#%1\"><center> <p><img src=\"%2\" ></p></center>")
                             .arg(background, 6, 16, QLatin1Char('0'))
                             .arg(QLatin1String(stylechoice::kStartPicture));
    return m_strStartPageHtml;
}

// sender() is only set while a signal is being delivered. Called directly, this passes null, which
// matches no action and leaves the settings as stored.
void CStyleChoice::styleSheetActClicked() { Choose(sender()); }

void CStyleChoice::Choose(QObject* sender)
{
    const stylechoice::SStyleValues old = stylechoice::ReadStored();
    // Every setting starts as stored, the corner flag too: choosing a font or a font size keeps the
    // free colour's corners as they were.
    stylechoice::SStyleValues chosen = old;

    // A fixed style replaces three settings at once: code 3 also stores colour 0xBFBFBF and square
    // corners, while font step and family stay. A free colour stored before is overwritten.
    for (int i = 0; i < kStyleCount; ++i) {
        if (sender != m_StyleActions[std::size_t(i)]) continue;
        chosen.code = i;
        chosen.color = SeedColor(i);
        chosen.rounded = false;
    }
    if (sender == m_pFreeStyleAction) {
        // The window edits these copies, so the old values remain available for the comparison
        // below. Without a host the copies stay equal and nothing changes.
        int color = old.color;
        bool rounded = old.rounded;
        if (m_pHost != nullptr) m_pHost->RunFreeColorWindow(color, rounded);
        chosen.color = color;
        chosen.rounded = rounded;
        // Closing the window without a change keeps a fixed style selected.
        if (color != old.color || rounded != old.rounded) chosen.code = kStyleCodeFreeColor;
    }
    for (int j = 0; j < kFontSizeCount; ++j)
        if (sender == m_FontSizeActions[std::size_t(j)]) chosen.step = j;
    // Matching is by action, not by text; k = 0 stores the empty family, which stands for the
    // default font.
    for (int k = 0; k < FontActionCount(); ++k)
        if (sender == m_FontActions[std::size_t(k)]) chosen.family = m_FontFamilies[k];

    WriteStyleSettings(chosen.code, chosen.color, chosen.rounded, chosen.step, chosen.family);
    // The settings are written even when nothing changed; only the costlier refresh depends on a
    // difference.
    if (!(chosen == old)) Refresh();
}

// The order matters: expanding the application sheet recomputes the engine colours, and the start
// page takes its background from the engine, so it is built after the sheet is set.
void CStyleChoice::Refresh()
{
    updateStyleMenu();
    updateFontSizeMenu();
    Style().setStyleSheetFromCSS(m_pHost != nullptr ? m_pHost->StyleWindow() : m_pParent);
    if (m_pHost != nullptr) m_pHost->RefreshStyledViews();
    buildStartPage();
    if (m_pHost != nullptr) {
        m_pHost->ShowStartPage(m_strStartPageHtml);
        m_pHost->ShowProcessedImage();
    }
}

void CStyleChoice::resetInterfaceSettings()
{
    using stylechoice::Tr;
    QWidget* window = m_pHost != nullptr ? m_pHost->StyleWindow() : m_pParent;
    // The question appears only with a host that asks for confirmation; without a host the reset
    // runs at once. Any outcome other than the first button, "Ja", returns before a setting has
    // been touched.
    if (m_pHost != nullptr && m_pHost->ConfirmInterfaceReset()) {
        HDRMessageBox box(window, QMessageBox::Question, Tr("Interface zurücksetzen"),
                          Tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"), Tr("Ja"),
                          Tr("Nein"));
        box.setStyleSheet(QuestionBoxSheet());
        box.exec();
        if (!box.isFirstButtonClicked()) return;
    }
    RemoveStyleSettings();
    LoadStyleSettings();
    Style().setStyleSheetFromCSS(window);
    // The defaults are stored again and the whole look refreshed; the stored corner flag stays off.
    WriteStyleSettings(kStyleCodeFreeColor, kDefaultFreeColor, false, stylechoice::kDefaultFontSizeStep, QString());
    Refresh();
    // The window layout is restored last, after the views have taken on the default look.
    if (m_pHost != nullptr) m_pHost->ResetWindowState();
}

}  // namespace GUI
