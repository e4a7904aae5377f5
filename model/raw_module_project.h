#pragma once
// The RAW adjust window's share of a project: the folder "RawModule" in the project's data folder holds
// "RawModule.ini" (version, the four areas' open states, the protect settings) and the video profile as
// a ".prf" file. Reading and writing need no widget, so hostile projects can be tried without a window.
#include <QList>
#include <QString>

#include "model/raw_module_data.h"

// The check text of a profile file name: MD5 over the name's UTF-8 bytes followed by the profile format's
// constant, as 32 lower-case hex digits.
QString CreateRawProfileHash(const QString& fileName);

struct SRawModuleProjectState {
    bool bOptionsOpen = true;
    bool bHistogramOpen = false;
    bool bInformationOpen = false;
    bool bProtectOpen = false;
    int iProtectType = 0;
    bool bProtectShow = false;
    float fProtectSoften = 1.0f;  // 1.0 when the project holds none
};

struct SRawModuleProjectProfile {
    QString strBaseName;  // file name without ".prf"
    SRawModuleData data;
};

// What a read found.
struct SRawModuleProjectRead {
    bool bFound = false;  // the ini was there and readable
    int iVersionMajor = -1;
    int iVersionMinor = -1;
    bool bLoaded = false;  // major version 1: state and profiles are filled
    SRawModuleProjectState state;
    QList<SRawModuleProjectProfile> profiles;  // the valid ".prf" files, in folder order
};

namespace RawModuleProject {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
// Files larger than this are not read: a project's files are small, other people's may not be.
constexpr qint64 kMaxFileBytes = 1 << 20;

QString Folder(const QString& dataFolder);
QString IniFileName(const QString& folder);

// Creates "RawModule" inside the data folder (never following a link of that name out of it), deletes the
// files left in it, writes the ini and, with a base name, the video profile. Throws
// Helper::CExceptionIOFailure for an empty or relative data folder or when anything cannot be written.
void Write(const QString& dataFolder, const SRawModuleProjectState& state, const SRawModuleProjectProfile& video);

// Reads what Write wrote. Only major version 1 fills state and profiles; numbers that do not read as
// such take the defaults, the softening is clamped to 0..1, and profiles that are not files, too large,
// or fail the check against their file name are skipped. Never throws.
SRawModuleProjectRead Read(const QString& dataFolder, const SRawModuleData& defaults);

// One profile file read against the defaults and checked against its file name; false when skipped.
bool ReadProfile(const QString& path, const SRawModuleData& defaults, SRawModuleProjectProfile& profile);

}  // namespace RawModuleProject
