#pragma once
// Add-on packages as files: the description (".praddon", an ini file with the group "Addon"), the
// bookkeeping file beside each installed description (the installed files with their sizes), and the two
// start-up steps that settle the add-on folder once per run: the removal of files no add-on lists any more
// and the reading and checking of the descriptions into the 128 add-on table. QtCore only.
//
// Descriptions and bookkeeping files are outside input. So the maintenance deletes only plain files and
// links lying directly in "Addons/textures/" and "Addons/settings/" (a link is removed as a link, its
// target stays), never through a folder that is itself a link; a bookkeeping path is only ever read, and
// only when it names a regular file.
#include <QString>
#include <QStringList>

#include <functional>

// One add-on as its description gives it, with the outcome of the start-up checks.
struct SAddonDescription {
    // Passed the start-up checks and takes part in this run; implies status 0.
    bool accepted = false;
    QString name;
    bool textures2d = false;
    bool textures3d = false;
    bool texturesAn = false;
    bool texturesLi = false;
    bool texturesNat = false;
    bool texturesCd0 = false;
    bool texturesCd2 = false;
    QString ppxml;     // file name of the operator catalogue in "Addons/xml/"
    QString settings;  // package sub-folders, relative to the description
    QString textures;
    QString xml;
    QString presets;   // file-name prefix of the preset files among the settings
    int addonVersion = -1;
    int family = -1;
    int majorVersion = -1;
    int minorVersion = -1;
    int buildVersion = -1;
    int hash = 0;
    // 0 no objection (also when not checked), 1 another family or a newer program needed, 2 an installed
    // file changed its size.
    int status = 0;

    // A slot that is neither accepted nor rejected counts as empty.
    bool IsKnown() const { return accepted || status != 0; }
    bool IsActive() const { return accepted && status == 0; }
};

constexpr int kAddonSlots = 128;

// Receives one log line (without its end of line).
using AddonLog = std::function<void(const QString& line)>;

// Reads the description at path into record, starting from the defaults; a missing or unreadable file
// leaves the defaults.
void ReadAddonDescription(const QString& path, SAddonDescription& record);

// (major x 100 + minor) x 100000 + build, wrapping as signed 32-bit arithmetic does.
int AddonRequiredVersion(const SAddonDescription& record);
// Made for this program's family and at most this program's version.
bool AddonFitsProgram(const SAddonDescription& record);

// The bookkeeping file of a description: folder + file name with the part from its last "." replaced by
// ".ini" (".ini" appended when the name has no ".").
QString AddonBookkeepingPath(const QString& folder, const QString& fileName);

// The preset prefixes of the accepted table, in slot order, each kept only when it is a plain name (no
// folder separators, no wildcards, not "." or "..").
QStringList AddonPresetPrefixes(const SAddonDescription* table);

// userDataFolder ends in "/". Deletes the files of "Addons/textures/" and "Addons/settings/" that no
// bookkeeping file lists (a listed ".dat" keeps its ".jpg" and ".tif" twins), then removes the empty
// sub-folders and an empty add-on folder, logging each step.
void RemoveOrphanedAddonFiles(const QString& userDataFolder, const AddonLog& log);

// Fills the 128 slots from the descriptions of the add-on folder in name order (the first 128), checking
// family, version and the sizes of the installed files.
void LoadAddons(const QString& userDataFolder, SAddonDescription* table, const AddonLog& log);
