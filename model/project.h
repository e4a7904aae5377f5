#pragma once
// Participants of a project: every object that stores state in a project derives from IProject, which
// keeps it in one global registry, in construction order, for as long as it lives. Saving and opening
// walk the registry and ask each participant to write or read its keys and files. GUI thread only.
#include <QString>
#include <vector>

class QSettings;

class IProject {
public:
    // Appends this object to the registry unless it is there already.
    IProject();
    // Removes the object's first occurrence; an object not registered leaves the registry as it is.
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings* settings, const QString& dataFolder) = 0;
    virtual void LoadProject(QSettings* settings, const QString& dataFolder) = 0;

    // Both walks read the registry's length before every step, so an object a participant creates
    // during the walk is visited at its end and one it destroys shifts the later ones down.
    static void SaveAll(QSettings* settings, const QString& dataFolder);
    // Sets the loading flag for the walk.
    static void LoadAll(QSettings* settings, const QString& dataFolder);
    static bool IsLoading();
    static const std::vector<IProject*>& Registry();

protected:
    // Registers again (a no-op when registered).
    void Register();
};
