#pragma once
// Engine settings of the exposure alignment: the quality level and the values the alignment searches
// read directly.
// No locks: callers change settings only while no operator runs. The start values are set by
// MP_UI_InitSettings (engine/core/settings/calc.h).

int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignMTBSize(int size);  // 2, 4, 6 kept, anything else → 4; logged when verbose
// Sets the alignment settings below from a quality level 0..4 (others → 1); logs them when verbose.
void MP_UI_SetAlignQuality(int level);

// Alignment settings, read directly by the alignment searches and the series alignment.
extern int MP_align_mtb_size;               // bitmap levels: 2, 4 or 6
extern int MP_align_skip_on_no_change;
extern int MP_align_use_self_congruence;
extern int MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;        // fraction of the mean of width and height
extern int MP_align_scroll_abtastrate;      // sampling count
extern int MP_align_scroll_idlerows;
extern int MP_align_scroll_idlecolumns;
extern int MP_align_translate_idlerows;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_centered_abtastrate;
extern float MP_align_zoom_centerspan;
extern int MP_align_zoom_smooth;
extern float MP_align_zoom_passbase;
extern int MP_align_zoom_border;
extern float MP_align_rotate_maxangle;      // degrees
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_centered_abtastrate;
extern float MP_align_rotate_centerspan;
extern int MP_align_rotate_singleskip;
extern int MP_align_passes;
extern float MP_align_pass_min_improvement;
