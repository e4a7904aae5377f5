#pragma once
// Hands the project's side-file format to the layers below: the tool windows' data buffers are written
// and read piece by piece like the series' side files (compressed, in parallel when the options say so),
// and the side-file writer asks the options window's "alle Prozessorkerne nutzen" box.

// Installs WriteSideFile and ReadSideFile as the data-buffer file routines and the options' check box as
// the writer's multi-thread switch. Called once at start, after the engine is initialised.
void InstallSideFileRoutines();
// Puts the defaults back (raw pieces, multi-threaded on).
void RemoveSideFileRoutines();
