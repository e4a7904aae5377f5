/*
 * Builds a dialog of three fixed-width group boxes, each holding a read-only HTML view, with an OK
 * button below that closes it. The HTML comes from the functions of namespace About, which look up
 * translation keys through TextOf and fall back to the English constants kept here. The
 * constructor does the whole job once: it fetches the texts, creates the widgets and stores their
 * pointers for the index accessors. The window therefore keeps the language that was active when
 * it was constructed.
 */
#include "ui/about/aboutwindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/base/program.h"
#include "gui/kit/screen.h"

namespace About {

namespace texts {

// The translation of key, or fallback while no translation file has a text for it.
QString TextOf(const char* context, const char* key, const char* fallback)
{
    // translate() hands back the key itself when it finds no translation, so equality with the key
    // means there is no text. A translation worded exactly like its key counts as missing too.
    const QString text = QCoreApplication::translate(context, key);
    return text == QLatin1String(key) ? QString::fromUtf8(fallback) : text;
}

// Context for the notice, credits and licence lookups; the product name is looked up under
// "Program" instead. If the context or a key stops matching the translation files, the lookup
// misses and the English text appears.
constexpr char kContext[] = "HDRAboutWindow";

constexpr char kProductName[] = "Quorrel 2 Pro";

// Continues the heading that ends with the version and a dash.
constexpr char kNotice[] =
    "All rights reserved</H4>"
    "<p>Quorrel gives photographs and video clips a finished look: exposure series merged into HDR images, "
    "tone mapping, and a stack of post-processing operators.</p>"
    "<p>Home page: <a href=\"CODE_HOMEPAGEURL\">CODE_HOMEPAGEURL</a></p>"
    "<p>This program is provided as is, without warranty of any kind. The libraries it ships are listed "
    "below with their licences.</p>";

constexpr char kCredits[] =
    "<p>Quorrel is built on the work of these open projects:</p><ul>"
    "<li><b>Qt 6</b> (<a href=\"https://www.qt.io\">www.qt.io</a>): the user interface, network, XML and "
    "D-Bus libraries.</li>"
    "<li><b>FreeImage</b> (<a href=\"https://freeimage.sourceforge.io\">freeimage.sourceforge.io</a>): "
    "reading and writing image files, camera RAW files included.</li>"
    "<li><b>FFmpeg</b> (<a href=\"https://ffmpeg.org\">ffmpeg.org</a>): the ffmpeg and ffprobe programs that "
    "decode and encode video.</li>"
    "<li><b>PoCL</b>, Portable Computing Language (<a href=\"https://portablecl.org\">portablecl.org</a>): "
    "OpenCL on the processor where no graphics device offers it.</li>"
    "</ul><p>Thanks to everyone who builds and maintains them.</p>";

// Made of whole paragraphs, so LicenseHtml can put it in front of kLicense with no markup between
// them. The two parts have separate keys: one can be translated while the other falls back to
// English.
constexpr char kLicenseVideo[] =
    "<p><b>FFmpeg</b>: the programs ffmpeg and ffprobe are shipped unchanged as separate programs and run as "
    "child processes. They are licensed under the GNU Lesser General Public License version 2.1 or later; "
    "builds that include GPL parts are licensed under the GNU General Public License version 2 or later. "
    "Their source code is available from <a href=\"https://ffmpeg.org\">ffmpeg.org</a>.</p>";

constexpr char kLicense[] =
    "<p><b>Qt 6</b>: used under the GNU Lesser General Public License version 3 (LGPL-3.0), linked "
    "dynamically; you may replace the Qt libraries with your own build. Source code: "
    "<a href=\"https://download.qt.io\">download.qt.io</a>.</p>"
    "<p><b>FreeImage</b>: used under the FreeImage Public License, version 1.0 (FIPL). FreeImage is "
    "provided as is, without warranty of any kind.</p>"
    "<p><b>PoCL</b>: licensed under the MIT License, which allows use, copying and distribution provided "
    "its copyright and permission notice are kept with every copy. Source code and licence text: "
    "<a href=\"https://github.com/pocl/pocl\">github.com/pocl/pocl</a>.</p>";

}  // namespace texts

QString VersionHtml(const QString& homepage)
{
    // The heading is opened here but closed by the notice, so a translated notice has to begin
    // with the rest of the heading and "</H4>" as kNotice does. With the fallbacks the result
    // starts "<H4>Quorrel 2 Pro - ", then the version, then " - All rights reserved</H4>".
    QString html = QStringLiteral("<H4>") + texts::TextOf("Program", "VERSION_NAME_NEUTRAL QUORREL", texts::kProductName) +
                   QStringLiteral(" - ") + Program::ClientVersionText() + QStringLiteral(" - ") +
                   texts::TextOf(texts::kContext, "NEUTRAL About copyright text & links", texts::kNotice);
    // Runs on the joined text, so translated notices are covered as well. In kNotice it fills both
    // the link target and the visible link text.
    html.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepage, Qt::CaseInsensitive);
    return html;
}

QString CreditsHtml() { return texts::TextOf(texts::kContext, "About credits Liste NEUTRAL", texts::kCredits); }

QString LicenseHtml()
{
    return texts::TextOf(texts::kContext, "About License Liste + Video", texts::kLicenseVideo) +
           texts::TextOf(texts::kContext, "About License Liste", texts::kLicense);
}

}  // namespace About

namespace aboutwindow {

// Gives 1130 pixels for a large screen, 830 for a medium one and 760 otherwise. The small class
// leaves the switch and shares the final return, which also serves as the result for an unexpected
// value.
int SectionWidth()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 680 + 250 + 200;
    case GUI::eSCREEN_MEDIUM: return 680 + 150;
    case GUI::eSCREEN_SMALL: break;
    }
    return 680 + 80;
}

}  // namespace aboutwindow

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepage) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Über dieses Programm"));
    const bool large = GUI::IsLargeScreen();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    const QString titles[3] = {tr("About Groupbox Version"), tr("About Groupbox Credits"), tr("About Groupbox License")};
    // Runs parallel to titles: index 0 is the version, 1 the credits, 2 the licences. Section()
    // and Browser() hand out the widgets by the same index, so reordering changes what their
    // callers get. Another section also needs larger member arrays and new bounds in both
    // accessors.
    const QString contents[3] = {About::VersionHtml(homepage), About::CreditsHtml(), About::LicenseHtml()};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(titles[i], this);
        box->setFixedWidth(aboutwindow::SectionWidth());
        auto* boxLayout = new QVBoxLayout(box);
        // Adding the browser to the box's layout makes the box its parent. Qt's parent chain then
        // deletes the widgets, and the member pointers own nothing.
        auto* browser = new QTextBrowser(this);
        browser->setReadOnly(true);
        browser->setFixedHeight(large ? 200 : 150);
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        // Hands web links to the system's browser; otherwise QTextBrowser would try to load them
        // as documents in this small view.
        browser->setOpenExternalLinks(true);
        browser->setHtml(contents[i]);
        boxLayout->addWidget(browser);
        column->addWidget(box);
        m_pSections[i] = box;
        m_pBrowsers[i] = browser;
    }

    auto* row = new QHBoxLayout();
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(large ? QSize(126, 42) : QSize(76, 34));
    m_pOkButton->setToolTip(QStringLiteral("<H4><p>") + tr("About verlassen") + QStringLiteral("</p></H4><p></p>"));
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::confirmClicked() { close(); }

// Names QDialog on purpose: going through HDRInfoDialog::showEvent would bring the base's centring
// back.
void HDRAboutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
