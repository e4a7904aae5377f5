#pragma once
// The value rules of an exposure's EXIF information, as pure functions on the tag texts FreeImage gives
// (CExposure's reading in model/exif.cpp applies them).
#include <QString>

// The exposure-time text of the table and the time in seconds. "1/250 sec" stays, "10/2500 sec" becomes
// "1/250 sec", fractions are snapped to the usual camera steps ("1/125 sec" reads "1/120 sec"), times of
// a second or more become whole seconds ("30/10 sec" reads "3 sec"). A text without a usable fraction
// comes back unchanged.
QString ExifExposureTimeText(const QString& value, float* seconds);

// Seconds since 1980-01-01 00:00:00 of a "YYYY:MM:DD hh:mm:ss" text; -1 for years outside 1980..2054.
int ExifCaptureTimeOf(const QString& dateTime);

// "d:m:s.hh" as decimal degrees with eight decimals (single precision); empty for an empty text.
QString ExifGPSDegrees(const QString& text);

// Dots per inch of a dots-per-metre value, rounded.
int ExifDpiOf(unsigned dotsPerMetre);
