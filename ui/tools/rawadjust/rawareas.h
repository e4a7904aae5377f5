#pragma once
// Areas of the RAW adjust window's right column. The information area shows the resolution and four
// capture values of the series' master exposure; every value the exposure lacks reads "---", and so
// does every field while there is no series or no master.
#include <QString>

#include "gui/kit/collapsible.h"

class QLabel;

// What the information area shows; empty texts and values not above 0 count as missing.
struct SRawCaptureInfo {
    int iWidth = 0;
    int iHeight = 0;
    QString strFNumber;
    float fExposureTime = 0.0f;  // seconds
    QString strFocalLength;
    int iIso = 0;
};

// Megapixels of a picture, 2 decimals, or 3 and then 4 while rounding gives 0, shortest form.
QString RawMegapixelText(int width, int height);
// "2.5 sec" from 1 s on; below "1/n sec" with n = 1/t rounded and cut to two significant digits from 100 on.
QString RawExposureTimeText(float seconds);
// The focal length text without its ".0" parts ("50.0 mm" reads "50 mm").
QString RawFocalLengthText(const QString& text);

class CRawModuleInformationAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(QWidget* parent = nullptr);
    // Null: no series or no master, every field "---". Labels are written only when their text changes.
    void UpdateInfoField(const SRawCaptureInfo* info);

    QLabel* ResolutionLabel() const { return m_pResolutionLabel; }
    // F-number, exposure time, focal length, ISO.
    QLabel* ValueLabel(int index) const { return m_pValueLabels[index]; }

private:
    QLabel* m_pResolutionLabel;
    QLabel* m_pValueLabels[4];
};
