// Two steps of every program start. BM_BuildShortcutList builds the shortcut list from the shipped
// "shortcuts.ini" after every listed action's keys were handed out, as the main window's shortcut set-up
// leaves the reader; BM_VersionCheck reads a 64 KiB version file for this product and builds the update
// text. BM_MemcpyShortcutList and BM_MemcpyVersionFile copy the bytes of the list and of the file, for
// reading the two against.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include "app/shortcuts/shortcuts.h"
#include "gui/base/program.h"
#include "ui/news/versionfile.h"
#include "ui/shortcuts/shortcutwindow.h"

namespace {

const QString kPrefix = QStringLiteral("Quorrel 2 Pro Brimvale Edition");

// The shipped file's reader with every listed action's sequence handed out once.
std::unique_ptr<CShortcutSettings> BoundShortcuts()
{
    auto shortcuts = std::make_unique<CShortcutSettings>(Program::ProgramFolder() + QStringLiteral("/settings/shortcuts.ini"));
    for (const auto& [group, action] : HDRShortcutWindow::Catalogue()) {
        shortcuts->SetGroup(group);
        (void)shortcuts->KeySequence(action);
    }
    return shortcuts;
}

void BM_BuildShortcutList(benchmark::State& state)
{
    const std::unique_ptr<CShortcutSettings> shortcuts = BoundShortcuts();
    HDRShortcutWindow window(nullptr);
    for (auto _ : state) window.buildShortcutList(shortcuts.get());
    state.SetBytesProcessed(int64_t(state.iterations()) * window.listHtml().size() * 2);
}
BENCHMARK(BM_BuildShortcutList)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyShortcutList(benchmark::State& state)
{
    const std::unique_ptr<CShortcutSettings> shortcuts = BoundShortcuts();
    HDRShortcutWindow window(nullptr);
    window.buildShortcutList(shortcuts.get());
    const size_t bytes = size_t(window.listHtml().size()) * 2;
    std::vector<char> target(bytes + 1);
    for (auto _ : state) {
        std::memcpy(target.data(), window.listHtml().constData(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpyShortcutList)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A version file of 64 KiB serving many products, ours among them.
class VersionFile {
public:
    VersionFile()
    {
        QByteArray text;
        for (int product = 0; text.size() < 60 * 1024; ++product) {
            const QByteArray name = "Product " + QByteArray::number(product);
            for (const char* key : {"_major=2", "_minor=14", "_build=4100", "_win_url=https://example.org/get",
                                    "_en_GB=Some news of this product, with a comma", "_forced_hours=24"})
                text += name + key + '\n';
        }
        for (const char* key : {"_major=2", "_minor=14", "_build=4100", "_win_url=https://example.org/get",
                                "_en_GB=News", "_videolink_en_GB=https://example.org/v"})
            text += kPrefix.toUtf8() + key + '\n';
        text += QByteArray(64 * 1024 - text.size() - 1, ';') + '\n';
        m_Bytes = text;
        QFile file(path());
        if (file.open(QIODevice::WriteOnly)) file.write(m_Bytes);
    }
    QString path() const { return m_Dir.path() + QStringLiteral("/versiondownload.ini"); }
    const QByteArray& bytes() const { return m_Bytes; }

private:
    QTemporaryDir m_Dir;
    QByteArray m_Bytes;
};

void BM_VersionCheck(benchmark::State& state)
{
    const VersionFile file;
    for (auto _ : state) {
        const News::SVersionInfo info = News::ReadVersionFile(file.path(), kPrefix, QStringLiteral("_en_GB"));
        QString text = News::UpdateText(info, kPrefix, QStringLiteral("new"), QStringLiteral("click"));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes().size());
}
BENCHMARK(BM_VersionCheck)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemcpyVersionFile(benchmark::State& state)
{
    const VersionFile file;
    std::vector<char> target(size_t(file.bytes().size()) + 1);
    for (auto _ : state) {
        std::memcpy(target.data(), file.bytes().constData(), size_t(file.bytes().size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes().size());
}
BENCHMARK(BM_MemcpyVersionFile)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
