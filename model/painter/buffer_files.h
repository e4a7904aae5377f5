#pragma once
// Where the painter's records and buffers are stored. Settings groups: "Type", "PaintParam" or "Mask"
// (kinds 1..6, 7..12, 13..18) or "Image" (kind 19), the mask type's name and the index as two digits
// ("Mask_Standard_07", "Image_Composite_05"); "Type_3D" for the record of the whole 3D type (index -1).
// Buffer files: "%1/%2%3.dat" in the painter's data folder, the family prefix ("StandardMask",
// "CompositeMask", ..., "CompositeImage") and the index as two digits; a file holds the samples as they
// lie in memory (little-endian 16-bit, rows top to bottom), split and compressed by the side-file rules
// (model/side_files.h).
//
// Floats are written as single-precision variants; readers also take plain decimal text.
#include <QSize>
#include <QString>

class QSettings;

// "%1_%2" for index -1, else "%1_%2_%3" with at least two digits.
QString SePa_GroupName(const QString& prefix, const QString& typeName, int index);
// File prefix of the masks of a mask type ("StandardMask", ..., "3DMask").
QString SePa_MaskFilePrefix(int maskType);
inline QString SePa_ImageFilePrefix() { return QStringLiteral("CompositeImage"); }

// Value readers for the painter's keys: the default when the key is missing or does not convert.
bool SePa_ReadBool(QSettings* settings, const QString& key, bool fallback);
int SePa_ReadInt(QSettings* settings, const QString& key, int fallback);
float SePa_ReadFloat(QSettings* settings, const QString& key, float fallback);
void SePa_WriteFloat(QSettings* settings, const QString& key, float value);

// A stored buffer size ("MaskResolution"): 0 x 0 when the key is missing. Projects come from outside, so a
// stored size that is not positive or beyond the loaders' pixel limit throws
// Helper::CExceptionInvalidImageMetric instead of being allocated.
QSize SePa_ReadStoredSize(QSettings* settings, const QString& key);
