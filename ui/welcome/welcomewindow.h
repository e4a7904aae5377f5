#pragma once
// The welcome window in its least form: it keeps a copy of the start page; the options and dialogs issue
// gives it its page and buttons.
#include <QDialog>
#include <QString>

class HDRWelcomeWindow : public QDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& startPageText, const QString& userDataFolder, QWidget* parent)
        : QDialog(parent), m_strStartPageText(startPageText), m_strUserDataFolder(userDataFolder)
    {
    }
    const QString& startPageText() const { return m_strStartPageText; }

private:
    QString m_strStartPageText;
    QString m_strUserDataFolder;
};
