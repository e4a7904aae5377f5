#pragma once
// The user's choice of look: the style menu (twelve fixed colour styles and one free colour), the
// font-size menu (five steps) and the font menu (the default font and up to 99 installed families).
// Every action of the three menus ends in styleSheetActClicked, which works out the five new style
// settings from the action, stores them in "stylecode.ini" and, when anything changed, re-applies the
// look everywhere. resetInterfaceSettings returns everything to the defaults.
//
// The main window owns a CStyleChoice, puts its three menus into its menu bar and implements
// IStyleChoiceHost for the parts of the refresh that belong to it and its docks.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace GUI {

// What the style choice needs of the main window.
class IStyleChoiceHost {
public:
    virtual ~IStyleChoiceHost() = default;
    // The window that wears the application style sheet and parents the questions.
    virtual QWidget* StyleWindow() = 0;
    // Runs the free-colour window modally, starting from colour (0xRRGGBB) and rounded; afterwards both
    // hold the confirmed values, unchanged when the user did not confirm.
    virtual void RunFreeColorWindow(int& color, bool& rounded) = 0;
    // The options window's confirmation setting: false resets without asking.
    virtual bool ConfirmInterfaceReset() const = 0;
    // After the application sheet has been set: the preview recolours its frame, the HDR operator,
    // presets and post-processing docks re-apply their styles, the compare dock refreshes.
    virtual void RefreshStyledViews() = 0;
    // The information dock shows the rebuilt start page.
    virtual void ShowStartPage(const QString& html) = 0;
    // Last step of a refresh: with a series loaded, the preview shows the processed image again.
    virtual void ShowProcessedImage() = 0;
    // Restores the default window and dock layout.
    virtual void ResetWindowState() = 0;
};

class CStyleChoice : public QObject {
    Q_OBJECT
public:
    static constexpr int kStyleCount = 12;
    static constexpr int kFontSizeCount = 5;
    static constexpr int kMaxFontActions = 100;  // the default font and up to 99 families

    // families: the installed font families offered after the default font (the first 99 are used);
    // the program passes QFontDatabase::families().
    CStyleChoice(IStyleChoiceHost* host, const QStringList& families, QWidget* parent);

    QMenu* StyleMenu() const { return m_pStyleMenu; }
    QMenu* FontSizeMenu() const { return m_pFontSizeMenu; }
    QMenu* FontMenu() const { return m_pFontMenu; }
    // Code 0..11 or 99 (free colour); null otherwise.
    QAction* StyleAction(int code) const;
    QAction* FontSizeAction(int step) const;
    QAction* FontAction(int index) const;
    int FontActionCount() const { return int(m_FontActions.size()); }
    QString FontFamilyOf(int index) const;

    // Colour that fixed style code (0..11) stores as the free colour.
    static int SeedColor(int code);

    // Titles, icons and check marks from the program's style state.
    void updateStyleMenu();
    void updateFontMenuTitle();
    void updateFontSizeMenu();
    // The start page: the style's background colour behind the start picture.
    QString buildStartPage();
    const QString& StartPageHtml() const { return m_strStartPageHtml; }

public slots:
    void styleSheetActClicked();
    void resetInterfaceSettings();

private:
    void Choose(QObject* sender);
    void Refresh();

    IStyleChoiceHost* m_pHost;
    QWidget* m_pParent;
    QMenu* m_pStyleMenu;
    QMenu* m_pFontSizeMenu;
    QMenu* m_pFontMenu;
    std::vector<QAction*> m_StyleActions;  // codes 0..11
    QAction* m_pFreeStyleAction;
    std::vector<QAction*> m_FontSizeActions;
    std::vector<QAction*> m_FontActions;
    QStringList m_FontFamilies;  // paired with m_FontActions; entry 0 is empty
    QString m_strStartPageHtml;
};

}  // namespace GUI
