#pragma once
// Brush settings files (".spb"): the seven brush settings of one mask in an ini file, so a favourite
// brush outlives any project. Layout:
//   VersionMajor=2, VersionMinor=1 at the top level;
//   group "PaintParam_User" with m_bRayCastEnabled, m_iPickMode, m_fBrushSizeRel, m_fOpacityRel,
//   m_fEdgeDetectRel, m_fSoftnessRel, m_fToleranceRel (floats as single precision).
// A brush whose pixel ranges were never set is written with the version keys only. Files of version 2.0
// may hold m_bPickLuminanceEnabled; when true the pick mode becomes 2 (luminance).
//
// Reading trusts nothing: a missing key keeps the value it had, a value that is not a finite number is
// ignored, fractions are clamped to 0..1 and the pick mode to 1..3. QtCore only.
#include <QString>

class QSettings;
struct SSePa_PaintSettings;

namespace sepa_brushfiles {

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 1;
inline const char* const kExtension = "spb";
inline const char* const kGroup = "PaintParam_User";

enum EResult : int {
    eLOADED = 0,
    eUNREADABLE = -1,  // missing, unreadable or not an ini file
    eUNKNOWN_VERSION = -3,  // no version keys, or a major version other than 2
};

// The seven keys into the settings' current group.
void tSave(QSettings& settings, const SSePa_PaintSettings& brush);
// The seven keys from the settings' current group into brush; version: major and minor of the data.
void tLoad(QSettings& settings, SSePa_PaintSettings& brush, int major, int minor);

// Writes the file; brush null writes the version keys only. False when the file could not be written
// (what was there before stays).
bool WriteFile(const QString& path, const SSePa_PaintSettings* brush);
// Reads the file into brush; brush changes only with eLOADED.
EResult ReadFile(const QString& path, SSePa_PaintSettings& brush);

}  // namespace sepa_brushfiles
