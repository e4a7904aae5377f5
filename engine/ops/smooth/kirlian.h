#pragma once
// Test switch of the Kirlian glow: with it on, the streaks are walked one at a time and each sums its
// additions on a pixel in double for as long as it stays there, the arithmetic the float runs of the usual
// walk stand in for (within a small bound).
void MP_KirlianSetDoubleRuns(bool on);
// Test switch: with it off, bent streaks walked eight at a time take the regions' walk, as they do when the
// slab walk's records cannot be had.
void MP_KirlianSetSlabWalk(bool on);
