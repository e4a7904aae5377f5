#include "ui/welcome/welcomewindow.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <iostream>
#include <optional>

#include "gui/base/program.h"
#include "ui/docks/richtooltip.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace {

const char* const kShowAlwaysKey = "ShowAlways";

// The stored switch, or nothing when the key is missing or holds no truth value (a damaged file reads
// as a missing key, so the window opens checked).
std::optional<bool> StoredShowAlways(const QString& path)
{
    const QSettings file(platform::SettingsReadPath(path), QSettings::IniFormat);
    const QVariant value = file.value(QLatin1String(kShowAlwaysKey));
    if (!value.isValid()) return std::nullopt;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    return std::nullopt;
}

}  // namespace

HDRWelcomeWindow::HDRWelcomeWindow(const QString& startPageText, const QString& userDataFolder, QWidget* parent)
    : HDRInfoDialog(parent), m_strStartPageText(startPageText), m_strUserDataFolder(userDataFolder)
{
    setWindowTitle(tr("Willkommen"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->setOpenExternalLinks(true);
    // The start page names its picture relative to the program folder.
    m_pBrowser->setSearchPaths({Program::ProgramFolder(), QDir::currentPath()});
    m_pBrowser->setHtml(m_strStartPageText);
    m_pBrowser->setFixedSize(640, 670);
    column->addWidget(m_pBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(RichToolTip(tr("tooltip Checkbox immer anzeigen")));
    row->addWidget(m_pShowAlwaysCheckBox);
    loadShowAlways();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(RichToolTip(tr("Welcome verlassen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

void HDRWelcomeWindow::loadShowAlways()
{
    const std::optional<bool> stored = StoredShowAlways(settingsPath());
    if (!stored) {
        m_pShowAlwaysCheckBox->setChecked(true);
        return;
    }
    std::cout << "WelcomeShowAlways " << (*stored ? 1 : 0) << std::endl;
    m_pShowAlwaysCheckBox->setChecked(*stored);
}

void HDRWelcomeWindow::saveShowAlways()
{
    const bool always = m_pShowAlwaysCheckBox->isChecked();
    platform::WriteSettingsFile(settingsPath(),
                                [always](QSettings& file) { file.setValue(QLatin1String(kShowAlwaysKey), always); });
}

void HDRWelcomeWindow::resetShowAlways()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    saveShowAlways();
}

void HDRWelcomeWindow::showAlwaysClicked() { saveShowAlways(); }

void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRWelcomeWindow::done(int result) { QDialog::done(result); }
