#pragma once
// Identity of the program and the places it keeps its files. The per-user folder and the family folder
// lie in the home folder (read afresh at every call, so a changed HOME is followed); the program folder is
// the folder of the running program file.
#include <QString>

namespace Program {

// Version 2.13.4078 of family 21, product 3 within the family.
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 13;
constexpr int kVersionBuild = 4078;
constexpr int kFamily = 21;
constexpr int kFamilyVersion = 3;

// Add-ons: the family number an add-on description must name and the identity value an add-on package
// must carry. Neither is -1 nor 0, so a description without these keys never passes.
constexpr int kAddonFamily = 0x51524C02;
constexpr int kAddonIdentity = 0x2D6A8E13;
// The version as add-ons state it, (major x 100 + minor) x 100000 + build, and packed for the version
// check, major x 100000000 + minor x 100000 + build.
constexpr int kAddonVersionNumber = (kVersionMajor * 100 + kVersionMinor) * 100000 + kVersionBuild;
constexpr int kPackedVersionNumber = kVersionMajor * 100000000 + kVersionMinor * 100000 + kVersionBuild;
static_assert(kAddonVersionNumber == 21304078 && kPackedVersionNumber == 201304078);

inline constexpr char kOrganisation[] = "Pelmarin";
inline constexpr char kProductFolder[] = "Quorrel 2 Pro";  // per-user folder and family file name
inline constexpr char kFamilyFolder[] = "BrimvaleData";
inline constexpr char kProjectExtension[] = ".quorrelProject";

// "QUORREL_BRIMVALE_2_3_CF2177DE": names the single-instance channel.
QString InstanceKey();
// "2.13.4078"
QString VersionText();
// "V2.13.04078", the form of the exception report.
QString ClientVersionText();

// The product and edition names as the user reads them: the translations of the keys
// "VERSION_NAME_NEUTRAL QUORREL" and "EDITION_KEY QUORREL" (context "Program"), or the program's own names
// while no translation file gives them, so that a key never reaches a title or a written file.
QString ProductName();
QString EditionName();
// The name line of product and edition, "Quorrel 2 Pro" and "Pro" as "Quorrel 2 Pro": the neutral product
// name of the shipped translations already ends with the edition, which is then not repeated.
QString ProductWithEdition(const QString& product, const QString& edition);

// Home folder + "/Quorrel 2 Pro/".
QString UserDataFolder();
// Home folder + "/BrimvaleData/".
QString FamilyFolder();
// The folder of the running program file, "/" separators, no trailing "/".
QString ProgramFolder();

// Name of the operating system for logs and reports: the distribution's name and version followed by
// " (x64 Client)" (or the processor architecture when it is not x86-64).
QString OperatingSystemText();
// The kernel version, logged where a version code of the system is wanted.
QString OperatingSystemVersion();

}  // namespace Program
