#pragma once
// The family registration file: every installed application of the product family writes one ini file of
// its own into the shared folder "BrimvaleData" in the home folder, so that its siblings can offer it as
// a send-to target. This program writes "Quorrel 2 Pro.ini" at every start.
#include <QString>

// Writes the file for the running program (the folder is made when it is missing).
void writeFamilyRegistration();

// Writes the eight keys into the ini file at iniPath for the program file programFile (a path with "/"
// separators). Keys the file holds besides these stay as they are. False when the file cannot be written.
bool writeFamilyRegistrationFile(const QString& iniPath, const QString& programFile);
