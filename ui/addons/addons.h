#pragma once
// Add-ons and the standard networks in their least forms: the 128 add-on slots of the main window and
// the start-up steps that fill them. The add-on issue reads the installed add-ons and models.
#include <QString>
#include <QStringList>

struct SAddonDescription {
    QString name;
    QString path;
    bool loaded = false;
    // Whether the start-up accepted the add-on, and its state: 0 active, 1 needs a newer program,
    // 2 its files were changed.
    bool accepted = false;
    int status = 0;
    bool IsKnown() const { return accepted || status != 0; }
    bool IsActive() const { return loaded && accepted && status == 0; }
};

constexpr int kAddonSlots = 128;

// Maintenance and loading of the installed add-ons into the slots; the two lists receive their names
// and paths. Nothing is installed yet: the slots stay empty.
inline void AddonLoadAllInformation(SAddonDescription* table, QStringList& names, QStringList& paths)
{
    (void)table;
    (void)names;
    (void)paths;
}

// Loads the standard AI models into their network slots; none are installed yet.
inline void LoadStandardNetworks() {}

// Loads the system texture library of the program folder into the engine's texture slots; the texture
// library's issue reads it. Until then the slots stay as the engine started them.
inline void LoadSystemTextureLibrary(const QString& programFolder) { (void)programFolder; }
