#pragma once
// Engine settings of projects and saving: compression, multithreaded saving, undo and the
// load-exposure flag.
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressionLevel(int level);  // clamped to 0..5
int MP_UI_GetProjectCompression();
void MP_UI_SetProjectCompression(int on);
int MP_UI_GetSaveMultithreaded();
void MP_UI_SetSaveMultithreaded(int on);
int MP_UI_GetUndoSave();
void MP_UI_SetUndoSave(int on);
int MP_UI_GetAskSaveProject();
void MP_UI_SetAskSaveProject(int on);
int MP_UI_GetLoadExposureFlag();
void MP_UI_SetLoadExposureFlag(int on);
