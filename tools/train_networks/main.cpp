// Trains the standard networks of networks.txt into an "ai" folder, or judges the files there on scenes
// they were not trained on. Training is deterministic (fixed seeds, fixed task counts, one worker), so a
// run reproduces the committed files byte for byte:
//   TrainNetworks <networks.txt> <ai folder> [--judge | --compare] [--only <text>] [--part k/n]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include "engine/ops/ai/network.h"
#include "engine/ops/init.h"
#include "tools/train_networks/trainer.h"
#include "ui/postprocessing/networkfile.h"

namespace {

// Held-out scenes are the training seed plus this.
constexpr uint32_t kHeldOut = 7919;

int Fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const bool judgeOnly = args.removeAll(QStringLiteral("--judge")) > 0;
    // --compare: each file's error as the trainer evaluates it and as the operators run it, on its training
    // scene and a held-out one; one line each: file, slot, scene, trainer (training samples), trainer (check
    // samples), operator on the check samples, operator over the picture.
    const bool compare = args.removeAll(QStringLiteral("--compare")) > 0;
    QString only;
    const int at = int(args.indexOf(QStringLiteral("--only")));
    if (at >= 0 && at + 1 < args.size()) {
        only = args[at + 1];
        args.remove(at, 2);
    }
    // --part k/n: every n-th network from the k-th (0-based), for runs side by side.
    int part = 0, parts = 1;
    const int partAt = int(args.indexOf(QStringLiteral("--part")));
    if (partAt >= 0 && partAt + 1 < args.size()) {
        const QStringList pieces = args[partAt + 1].split(QLatin1Char('/'));
        part = pieces.value(0).toInt();
        parts = std::max(1, pieces.value(1).toInt());
        args.remove(partAt, 2);
    }
    if (args.size() != 2) return Fail(QStringLiteral("usage: TrainNetworks <networks.txt> <ai folder> [--judge] [--only <text>] [--part k/n]"));
    std::vector<train_networks::SNetworkSpec> specs;
    QString why;
    if (!train_networks::ReadNetworkList(args[0], &specs, &why)) return Fail(why);
    MP_UI_Init("", 1, 1920, 1080);
    const QString folder = args[1] + QStringLiteral("/");
    int worse = 0;
    for (size_t index = 0; index < specs.size(); ++index) {
        const train_networks::SNetworkSpec& spec = specs[index];
        if (int(index % size_t(parts)) != part) continue;
        if (!only.isEmpty() && !spec.file.contains(only)) continue;
        const QString path = folder + spec.file;
        QElapsedTimer clock;
        clock.start();
        if (compare) {
            train_networks::SAgreement a;
            for (const uint32_t seed : {uint32_t(spec.seed), uint32_t(spec.seed) + kHeldOut}) {
                if (!train_networks::CompareNetwork(spec, path, seed, &a, &why)) return Fail(why);
                std::printf("%s\t%d\t%s\t%.6g\t%.6g\t%.6g\t%.6g\n", qPrintable(spec.file), spec.slot,
                            seed == uint32_t(spec.seed) ? "training" : "held-out", a.trainerTraining, a.trainerCheck,
                            a.operatorAtCheck, a.operatorError);
            }
            std::fflush(stdout);
            continue;
        }
        if (!judgeOnly) {
            QDir().mkpath(QFileInfo(path).path());
            if (!train_networks::TrainNetwork(spec, path, &why)) return Fail(why);
        }
        train_networks::SJudgement j;
        if (!train_networks::JudgeNetwork(spec, path, uint32_t(spec.seed) + kHeldOut, &j, &why)) return Fail(why);
        if (j.network >= j.baseline) ++worse;
        std::fprintf(stderr, "%-40s slot %3d  %6lld bytes  held-out error %.6f against %.6f%s  %.1f s\n",
                     qPrintable(spec.file), spec.slot, qint64(QFileInfo(CNetworkFile::sideFilePath(path)).size()),
                     j.network, j.baseline, j.network < j.baseline ? "" : "  NOT BETTER", clock.elapsed() / 1000.0);
    }
    return worse == 0 ? 0 : 3;
}
