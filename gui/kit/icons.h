#pragma once
// The program's embedded icon theme "silk" (":/icons/silk/16x16/"): icons are looked up by name with
// QIcon::fromTheme.
namespace GUI {

// Makes "silk" the Qt icon theme; the main window does this once at construction.
void InstallIconTheme();

}  // namespace GUI
