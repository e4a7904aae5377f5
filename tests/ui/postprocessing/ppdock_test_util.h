#pragma once
// Shared by the post-processing dock's tests: add-on catalogues written into a temporary per-user folder,
// a dock built with them (its standard output captured), and a menu read back as its entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "gui/kit/buttons.h"
#include "gui/kit/icons.h"
#include "gui/kit/style.h"
#include "tests/modal_support.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/views/algorithmbrowser.h"

namespace ppdocktest {

// One operator element; the attributes the reader needs, with the parameter elements given as text.
inline QString Operator(const QString& kernel, const QString& name, const QString& type, const QString& extra = {},
                        const QString& visible = QStringLiteral("visible=\"1\""),
                        const QString& version = QStringLiteral("0"), const QString& body = {})
{
    return QStringLiteral("<operator %1 version=\"%2\" pano=\"0\" name=\"%3\" kernel=\"%4\" type=\"%5\" "
                          "precalcSmooth=\"0\" %6>%7<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                          "<geometry visible=\"0\" version=\"0\" tooltip=\"t\" name=\"\"/></operator>")
        .arg(visible, version, name, kernel, type, extra, body);
}

inline QByteArray Catalogue(const QString& operators)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>") + operators +
            QStringLiteral("</operators>\n"))
        .toUtf8();
}

// Sets the desktop size for the screen class while it lives.
class DesktopScope {
public:
    explicit DesktopScope(QSize size) : m_Old(GUI::Style().DesktopSize()) { GUI::Style().SetDesktopSize(size); }
    ~DesktopScope() { GUI::Style().SetDesktopSize(m_Old); }

private:
    QSize m_Old;
};

// A per-user folder with "Addons/xml/"; slots name files written there.
class AddonFolder {
public:
    AddonFolder() { QDir(m_Dir.path()).mkpath(QStringLiteral("Addons/xml")); }

    QString userFolder() const { return m_Dir.path() + QLatin1Char('/'); }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(userFolder() + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Slot number -> catalogue name; every named slot counts as loaded.
    SAddonCatalogueSource source(const std::map<int, QString>& names) const
    {
        SAddonCatalogueSource s;
        s.catalogueName = [names](int slot) {
            const auto it = names.find(slot);
            return it != names.end() ? it->second : QString();
        };
        s.isLoaded = [](int) { return true; };
        s.userDataFolder = userFolder();
        return s;
    }

private:
    QTemporaryDir m_Dir;
};

// A dock built with the add-on source; what the construction printed is kept.
struct BuiltDock {
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    std::string output;
};

inline BuiltDock Build(const SAddonCatalogueSource& addons)
{
    GUI::InstallIconTheme();
    BuiltDock built;
    ::testing::internal::CaptureStdout();
    built.dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                               Qt::WindowFlags(), addons);
    built.output = ::testing::internal::GetCapturedStdout();
    return built;
}

inline BuiltDock Build()
{
    SAddonCatalogueSource none;
    return Build(none);
}

// The menu's entries by text, a separator as "|".
inline QStringList Entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

inline int CountOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// What the variants browser was handed when it opened, and the titles of other modal windows met before it.
struct SBrowserSeen {
    bool opened = false;
    int count = -1;
    int marked = -1;
    QStringList others;
};

// Answers the variants browser with the variant (or closes it without a choice for -1); another modal
// window before it is closed and noted, and the watch goes on. The browser may come only after every
// variant's render: steps bounds the wait (10 ms each).
inline void AnswerBrowser(SBrowserSeen* seen, int choice, int steps = 2000)
{
    const QDeadlineTimer deadline(10 * steps);
    test_support::WhenModal([seen, choice, deadline](QWidget* modal) {
        auto* browser = qobject_cast<HDRAlgorithmBrowser*>(modal);
        if (browser == nullptr) {
            seen->others << modal->windowTitle();
            modal->close();
            const int left = int(deadline.remainingTime() / 10);
            if (left > 0) AnswerBrowser(seen, choice, left);
            return;
        }
        seen->opened = true;
        seen->count = browser->variantCount();
        seen->marked = browser->m_iSelectedVariant;
        if (choice >= 0) {
            browser->m_iResultVariant = choice;
            browser->accept();
        } else {
            browser->reject();
        }
    }, steps);
}

}  // namespace ppdocktest
