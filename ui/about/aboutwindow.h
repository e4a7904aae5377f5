#pragma once
// The program's "about" window: the version and legal notice, the credits and the licences of the
// libraries the program ships, each in a framed read-only text area, and an OK button. The texts are
// translation keys; where a translation file has no text for a key, the window shows its own English
// text so that it never shows a bare key.
#include "gui/kit/dialogs.h"

class QGroupBox;
class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    // homepage: the main window's home-page text; every "CODE_HOMEPAGEURL" of the notice, in any case,
    // becomes this text.
    explicit HDRAboutWindow(QWidget* parent = nullptr, const QString& homepage = QString());

    QPushButton* OkButton() const { return m_pOkButton; }
    QGroupBox* Section(int index) const { return index >= 0 && index < 3 ? m_pSections[index] : nullptr; }
    QTextBrowser* Browser(int index) const { return index >= 0 && index < 3 ? m_pBrowsers[index] : nullptr; }

public slots:
    void confirmClicked();

protected:
    // The plain dialog show, without the base's centring.
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pOkButton = nullptr;
    QGroupBox* m_pSections[3] = {};
    QTextBrowser* m_pBrowsers[3] = {};
};

namespace About {

// The version heading followed by the notice, with the home-page placeholder replaced.
QString VersionHtml(const QString& homepage);
QString CreditsHtml();
QString LicenseHtml();

}  // namespace About
