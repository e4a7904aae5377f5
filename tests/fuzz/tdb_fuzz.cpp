// The texture database reader on the input as a ".tdb" file, unpacking into a texture folder that holds a
// few texture files: a refused database leaves the folder exactly as it was, an accepted one leaves only
// texture files of the set, each of full size.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_tree.h"

#include "model/textures/user_textures.h"

using fuzz_tree::SafeName;
using fuzz_tree::Snapshot;
using fuzz_tree::Write;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "tdb_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QTemporaryDir root;
    const QString folder = root.path() + "/textures/";
    QDir().mkpath(folder);
    for (const int place : {0, 9}) {
        QFile f(folder + user_textures::FileName(place));
        if (f.open(QIODevice::WriteOnly)) f.write("old texture");
    }
    const QString database = root.path() + "/set.tdb";
    {
        QFile f(database);
        if (f.open(QIODevice::WriteOnly)) f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QMap<QString, QByteArray> before = Snapshot(folder);
    if (user_textures::ReadDatabase(database, folder) != 0) {
        if (Snapshot(folder) != before) std::abort();  // a refused database changed the set
        return 0;
    }
    for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!file.startsWith("an_sp_") || QFileInfo(folder + file).size() != user_textures::kBytes16) std::abort();
    }
    return 0;
}
