// The add-on start-up (orphan removal, then loading into the table) on an add-on folder built from the
// input, beside a folder "outside" whose files must survive every run untouched.
//
// Input: a series of records, each an operation byte, a name length byte, the name, a content length byte
// (times 4 for up to 1020 bytes) and the content. Operations: 0 a description, 1 a bookkeeping file, 2 a
// texture, 3 a settings file, 4 a catalogue, 5 a link in "textures/" to the name inside "outside", 6 a link
// in "settings/" to the outside folder itself, 7 the "settings" folder as a link to "outside". In contents,
// "@O" stands for the outside folder and "@A" for the add-on folder, so bookkeeping files can name them.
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

#include "ui/addons/addon_files.h"

using fuzz_tree::SafeName;
using fuzz_tree::Snapshot;
using fuzz_tree::Write;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "addon_start_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QTemporaryDir root;
    const QString user = root.path() + "/user/";
    const QString addons = user + "Addons/";
    const QString outside = root.path() + "/outside/";
    for (const char* sub : {"textures", "settings", "xml"}) QDir().mkpath(addons + sub);
    QDir().mkpath(outside);
    Write(outside + "keep.dat", "precious");
    Write(outside + "keep.ini", "[General]\nAmount=1\n");

    size_t pos = 0;
    const auto take = [&](size_t n) {
        const size_t k = std::min(n, size - pos);
        QByteArray bytes(reinterpret_cast<const char*>(data + pos), qsizetype(k));
        pos += k;
        return bytes;
    };
    for (int records = 0; pos + 3 <= size && records < 64; ++records) {
        const int op = data[pos++] % 8;
        const QString file = SafeName(take(data[pos++] % 17));
        if (pos >= size) break;
        QByteArray content = take(size_t(data[pos++]) * 4);
        content.replace("@O", outside.toUtf8()).replace("@A", addons.toUtf8());
        switch (op) {
        case 0: Write(addons + file + ".praddon", content); break;
        case 1: Write(addons + file + ".ini", content); break;
        case 2: Write(addons + "textures/" + file, content); break;
        case 3: Write(addons + "settings/" + file, content); break;
        case 4: Write(addons + "xml/" + file, content); break;
        case 5: QFile::link(outside + (content.size() % 2 ? "keep.dat" : "keep.ini"), addons + "textures/" + file); break;
        case 6: QFile::link(outside.chopped(1), addons + "settings/" + file); break;
        case 7:
            QDir(addons + "settings").removeRecursively();
            QFile::link(outside.chopped(1), addons + "settings");
            break;
        }
    }

    const QMap<QString, QByteArray> before = Snapshot(outside);
    SAddonDescription table[kAddonSlots];
    RemoveOrphanedAddonFiles(user, [](const QString&) {});
    LoadAddons(user, table, [](const QString&) {});
    AddonPresetPrefixes(table);
    if (Snapshot(outside) != before) std::abort();  // something outside the add-on folder changed
    for (const SAddonDescription& s : table)
        if (s.accepted && s.status != 0) std::abort();
    return 0;
}
