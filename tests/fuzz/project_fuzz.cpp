// Fuzz target of the project file's reader: any bytes as a project file, checked as the opening does (a
// regular file within its limit, whole by its key count), its version compared and its header read.
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "model/project.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath("fuzz.quorrelProject");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(input), qint64(size));
    }
    if (platform::CheckOwnFile(path, ProjectFile::kMaxFileBytes) != platform::EOwnFile::kOk) return 0;
    const QSettings settings(path, QSettings::IniFormat);
    volatile int sink = int(platform::CheckKeyCount(settings));
    sink = sink + int(ProjectFile::CheckVersion(settings));
    const ProjectFile::SHeader header = ProjectFile::SHeader::Read(settings);
    sink = sink + header.saveMode + header.videoFrameNumber + int(header.videoDuration > 0.0f) +
           int(header.videoFilePath.size());
    (void)sink;
    return 0;
}
