#pragma once
// Helpers of the fuzz targets that build folder trees from their input and check what changed in them.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstdint>

namespace fuzz_tree {

// A file name made of harmless characters only, never empty, "." or "..".
inline QString SafeName(const QByteArray& raw)
{
    static const char kChars[] = "abcdefghij0123456789._-";
    QString name;
    for (const char c : raw) name += QLatin1Char(kChars[uint8_t(c) % (sizeof(kChars) - 1)]);
    if (name.isEmpty() || name == "." || name == "..") name = "x";
    return name;
}

inline void Write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

// Path and content of every file below folder.
inline QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files[path] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return files;
}

}  // namespace fuzz_tree
