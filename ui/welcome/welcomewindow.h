#pragma once
// The welcome window: the start page in a read-only browser whose links open in the system browser, and
// the switch "Fenster immer anzeigen", kept as "ShowAlways" in "welcome.ini" in the per-user folder and
// written at every click. A missing or unreadable value means checked.
#include <QString>

#include "gui/kit/dialogs.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // userDataFolder ends in a separator.
    HDRWelcomeWindow(const QString& startPageText, const QString& userDataFolder, QWidget* parent);
    ~HDRWelcomeWindow() override;

    const QString& startPageText() const { return m_strStartPageText; }
    QString settingsPath() const { return m_strUserDataFolder + QStringLiteral("welcome.ini"); }

    // Sets the switch from the file; without a readable value it is checked and nothing is written.
    void loadShowAlways();
    void saveShowAlways();
    // Checks the switch and stores it.
    void resetShowAlways();

    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QTextBrowser* browser() const { return m_pBrowser; }
    QPushButton* closeButton() const { return m_pCloseButton; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    // The plain dialog end: this window has no help column to hand back.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_strStartPageText;
    QString m_strUserDataFolder;
    QTextBrowser* m_pBrowser = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
