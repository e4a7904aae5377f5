#pragma once
// The shortcut list: every keyboard shortcut of the program on one read-only page, grouped by the window in
// which it works, built once at start from the shortcut file's reader that bound the keys. The page can be
// exported to "shortcuts.html" in the per-user folder and opened in the browser.
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>

#include "gui/kit/dialogs.h"

class IShortcutSource;
class QPushButton;
class QTextBrowser;
class QUrl;

class HDRShortcutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
    ~HDRShortcutWindow() override;

    // Rebuilds the page from the sequences the source handed out. Without a source the page is emptied
    // and the browser keeps what it shows.
    void buildShortcutList(IShortcutSource* shortcuts);
    // Appends the entry of one action: its label and its sequences on one line; nothing when it has none.
    void appendShortcutEntry(const QString& group, const QString& action, const QString& label,
                             IShortcutSource* shortcuts);
    // A sequence as the list shows it: blanks between modifiers and key, key names translated.
    QString displayText(const QKeySequence& sequence) const;

    // The browser's size for a screen: 70 % of its width and half of that, less in steps of 5 % while the
    // height would not fit.
    static QSize BrowserSize(const QSize& screen);
    // Every (settings group, action key) of the list, in list order.
    static QList<QPair<QString, QString>> Catalogue();
    // Per-user folder + "shortcuts.html".
    static QString ExportPath();

    const QString& listHtml() const { return m_sListHtml; }
    QTextBrowser* browser() const { return m_pBrowser; }
    QPushButton* exportButton() const { return m_pExportButton; }
    QPushButton* closeButton() const { return m_pCloseButton; }

public slots:
    // Writes the page to the export path (replacing an older file) and opens it through the main window's
    // address opener; nothing is opened when it could not be written.
    void browserClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_sListHtml;
    QSize m_BrowserSize;
    QTextBrowser* m_pBrowser = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
