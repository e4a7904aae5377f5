#pragma once
// The chosen style survives restarts in "stylecode.ini" of the per-user folder: style code, free colour,
// rounded corners, font-size step and font family. Each reader returns its setting, or its default when
// the file does not exist, and logs what it read; a key missing from an existing file reads as 0, false
// or empty. A style code that names no style and a colour outside 0xRRGGBB give their defaults (with a log
// line); the other values are returned as stored. The writer replaces the file whole or not at all.
#include <QString>

QString StyleSettingsPath();

int StyleCodeFromFolderSettings();        // default 99 (free colour)
int StyleColorFromFolderSettings();       // default 0x5D564F
bool StyleBorderFromFolderSettings();     // default false
int StyleFontSizeFromFolderSettings();    // default 2
QString StyleFontFamilyFromFolderSettings();  // default empty (the default font)

// Stores all five settings (creating the file and the per-user folder when missing) and makes them the
// program's style state (GUI::Style()). The caller re-applies the look.
void WriteStyleSettings(int code, int color, bool rounded, int fontSizeStep, const QString& fontFamily);

// Fills the program's style state from the five readers, in the order code, colour, corners, size, family.
void LoadStyleSettings();

// Deletes the file; true when it is gone afterwards.
bool RemoveStyleSettings();
