// The version file's reader and the update text built from it, on a file made of the input. Whatever the
// file holds, the reader must not fail, and the update text may link only to web addresses; the prefix and
// the address that came from the file must not add mark-up of their own.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "ui/news/versionfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "version_file_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/versiondownload.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)\">"));
    for (const char* suffix : {"_en_GB", "_de_DE"}) {
        const News::SVersionInfo info = News::ReadVersionFile(path, QStringLiteral("P"), QLatin1String(suffix));
        (void)News::PackedVersion(info);
        (void)News::ForcedNewsDue(1800000000u, 0u, info.iForcedNewsHours);
        const QString text = News::UpdateText(info, QStringLiteral("P"), QStringLiteral("new"), QStringLiteral("click"));
        int links = 0;
        for (auto m = href.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (!target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
                !target.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
                std::fprintf(stderr, "link to a non-web address: %s\n", qPrintable(target));
                std::abort();
            }
            ++links;
        }
        // Our own mark-up opens the link at most once; anything more came from the file.
        if (links > 1 || text.count(QStringLiteral("<a ")) != links || text.count(QLatin1Char('<')) > 24) {
            std::fprintf(stderr, "mark-up from the file: %s\n", qPrintable(text));
            std::abort();
        }
    }
    return 0;
}
