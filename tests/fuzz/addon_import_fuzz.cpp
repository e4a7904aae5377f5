// The add-on installation on a package built from the input, beside a folder "outside" and a per-user
// folder with an installed add-on, then the removal of that add-on by a bookkeeping file from the input:
// nothing outside "Addons/" is written or deleted, and a refused or failed installation changes nothing at
// all.
//
// Input: first the description (a length byte times 4, then its text), then records of an operation byte,
// a name length byte, the name, a content length byte (times 4) and the content. Operations: 0 a file in
// the package folder, 1 a file in sub-folder "s", 2 a file in sub-folder "t", 3 a link in "t" to the
// outside file, 4 sub-folder "s" as a link to "outside", 5 a link in the package to the installed
// description, 6 the installed add-on's bookkeeping file "old.ini". "@O", "@A" and "@P" in texts stand for
// the outside, add-on and package folders.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_tree.h"

#include "ui/addons/addon_import.h"

using fuzz_tree::SafeName;
using fuzz_tree::Snapshot;
using fuzz_tree::Write;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "addon_import_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QTemporaryDir root;
    const QString user = root.path() + "/user/";
    const QString addons = user + "Addons/";
    const QString outside = root.path() + "/outside/";
    const QString package = root.path() + "/package/";
    for (const QString& folder : {addons + "xml", outside, package + "s", package + "t"}) QDir().mkpath(folder);
    Write(outside + "keep.dat", "precious");
    Write(addons + "old.praddon", "[Addon]\nname=old\n");

    size_t pos = 0;
    const auto take = [&](size_t n) {
        const size_t k = std::min(n, size - pos);
        QByteArray bytes(reinterpret_cast<const char*>(data + pos), qsizetype(k));
        pos += k;
        return bytes;
    };
    const auto expand = [&](QByteArray text) {
        return text.replace("@O", outside.toUtf8()).replace("@A", addons.toUtf8()).replace("@P", package.toUtf8());
    };
    if (pos < size) Write(package + "pkg.praddon", expand(take(size_t(data[pos++]) * 4)));
    for (int records = 0; pos + 3 <= size && records < 32; ++records) {
        const int op = data[pos++] % 7;
        const QString file = SafeName(take(data[pos++] % 13));
        if (pos >= size) break;
        const QByteArray content = expand(take(size_t(data[pos++]) * 4));
        switch (op) {
        case 0: Write(package + file, content); break;
        case 1: Write(package + "s/" + file, content); break;
        case 2: Write(package + "t/" + file, content); break;
        case 3: QFile::link(outside + "keep.dat", package + "t/" + file); break;
        case 4:
            QDir(package + "s").removeRecursively();
            QFile::link(outside.chopped(1), package + "s");
            break;
        case 5: QFile::link(addons + "old.praddon", package + file); break;
        case 6: Write(addons + "old.ini", content); break;
        }
    }

    const QMap<QString, QByteArray> outsideBefore = Snapshot(outside);
    const QMap<QString, QByteArray> packageBefore = Snapshot(package);
    const QMap<QString, QByteArray> addonsBefore = Snapshot(addons);
    SAddonDescription record;
    ReadAddonDescription(package + "pkg.praddon", record);
    SAddonImportPlan plan;
    bool installed = false;
    if (PlanAddonImport(package + "pkg.praddon", record, user, plan) == EAddonImportCheck::kReady) {
        for (const SAddonCopy& copy : plan.copies)
            if (!copy.destination.startsWith(addons)) std::abort();  // a destination outside the add-on folder
        installed = RunAddonImport(plan);
    }
    if (Snapshot(outside) != outsideBefore || Snapshot(package) != packageBefore) std::abort();
    if (!installed && Snapshot(addons) != addonsBefore) std::abort();  // a refused import changed something

    // The removal deletes inside "Addons/" only; a package link to the removed description may dangle.
    const auto ownFiles = [](const QString& folder) {
        QMap<QString, QByteArray> files = Snapshot(folder);
        for (auto it = files.begin(); it != files.end();) it = QFileInfo(it.key()).isSymLink() ? files.erase(it) : ++it;
        return files;
    };
    const QMap<QString, QByteArray> packageOwn = ownFiles(package);
    RemoveAddonFiles(user, QStringLiteral("old.praddon"));
    if (Snapshot(outside) != outsideBefore || ownFiles(package) != packageOwn) std::abort();
    return 0;
}
