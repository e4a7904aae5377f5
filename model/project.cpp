#include "model/project.h"

#include <algorithm>

namespace project {
std::vector<IProject*>& registry()
{
    static std::vector<IProject*> list;
    return list;
}
bool loading = false;
}  // namespace project

IProject::IProject() { Register(); }

IProject::~IProject()
{
    auto& list = project::registry();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

void IProject::Register()
{
    auto& list = project::registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void IProject::SaveAll(QSettings* settings, const QString& dataFolder)
{
    for (size_t i = 0; i < project::registry().size(); ++i) project::registry()[i]->SaveProject(settings, dataFolder);
}

void IProject::LoadAll(QSettings* settings, const QString& dataFolder)
{
    project::loading = true;
    for (size_t i = 0; i < project::registry().size(); ++i) project::registry()[i]->LoadProject(settings, dataFolder);
    project::loading = false;
}

bool IProject::IsLoading() { return project::loading; }

const std::vector<IProject*>& IProject::Registry() { return project::registry(); }
