#pragma once
// Test switch of the smoke: while on, each wisp gathers the additions of a run of steps on one pixel in
// double and turns the sum into fixed point, walked one wisp at a time, instead of turning every step's
// addition into fixed point by itself.
void MP_SmokeSetRunSumsForTests(bool on);
