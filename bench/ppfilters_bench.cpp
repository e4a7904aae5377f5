// One run of the post-processing list's filter over 400 items: the embedded catalogue's operators, topped
// up to 400 by an add-on catalogue, with a search text and one importance level chosen so that every
// step of the filter (name, type, importance lookup) and the list headers run. BM_PPFilterItemScan is the
// floor under it: one pass reading each item's hidden flag and tint.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QTemporaryDir>

#include <iostream>
#include <memory>
#include <sstream>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/icons.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

constexpr int kItems = 400;

// A dock whose post-processing list holds kItems items; its construction prints into nothing.
struct SFilterDock {
    QTemporaryDir folder;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;

    SFilterDock()
    {
        GUI::InstallIconTheme();
        std::ostringstream sink;
        std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
        int present = 0;
        {
            HDRPostProcessingDockWidget plain(QStringLiteral("Expertenmodus"));
            present = plain.m_pPostProcessList->count();
        }
        QDir(folder.path()).mkpath(QStringLiteral("Addons/xml"));
        QString operators;
        static const char* types[] = {"enhance", "geometry", "exposure", "color", "smooth", "artwork", "mask", "ai"};
        for (int i = 0; present + i < kItems; ++i)
            operators += QStringLiteral("<operator visible=\"1\" version=\"0\" pano=\"%1\" name=\"Filter Probe %2\" "
                                        "kernel=\"MP_calcPixelFilterProbe%2\" type=\"%3\" precalcSmooth=\"0\">"
                                        "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/></operator>")
                             .arg(i % 2)
                             .arg(i)
                             .arg(QLatin1String(types[i % 8]));
        QFile file(folder.path() + QStringLiteral("/Addons/xml/probe.xml"));
        if (file.open(QIODevice::WriteOnly))
            file.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>") + operators +
                        QStringLiteral("</operators>\n"))
                           .toUtf8());
        file.close();
        SAddonCatalogueSource addons;
        addons.catalogueName = [](int slot) { return slot == 0 ? QStringLiteral("probe.xml") : QString(); };
        addons.isLoaded = [](int) { return true; };
        addons.userDataFolder = folder.path() + QLatin1Char('/');
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags(), addons);
        std::cout.rdbuf(saved);
        dock->m_pImportance2Button->click();
    }
};

void BM_PPFilterList(benchmark::State& state)
{
    SFilterDock f;
    HDRPostProcessingDockWidget& dock = *f.dock;
    dock.m_pFilterSearchEdit->blockSignals(true);
    dock.m_pFilterSearchEdit->setText(QStringLiteral("e"));
    for (auto _ : state) dock.updateFilterList();
    state.counters["items"] = dock.m_pPostProcessList->count();
    state.SetItemsProcessed(int64_t(state.iterations()) * dock.m_pPostProcessList->count());
}
BENCHMARK(BM_PPFilterList)->Unit(benchmark::kMicrosecond);

void BM_PPFilterItemScan(benchmark::State& state)
{
    SFilterDock f;
    const QListWidget* list = f.dock->m_pPostProcessList;
    for (auto _ : state) {
        int shown = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            shown += item->isHidden() ? 0 : item->background().color().alpha();
        }
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * list->count());
}
BENCHMARK(BM_PPFilterItemScan)->Unit(benchmark::kMicrosecond);

}  // namespace
