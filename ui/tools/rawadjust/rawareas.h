#pragma once
// Areas of the RAW adjust window's right column. The information area shows the resolution and four
// capture values of the series' master exposure; every value the exposure lacks reads "---", and so
// does every field while there is no series or no master. The histogram area shows the preview's
// histogram and the colour under the mouse; the options area the preview's zoom and display brightness;
// the protect area the protect effect, its show switch and softening, which become the first three
// fields of the parameter set. The lower controls hold "Anwenden" and "Schließen".
#include <QColor>
#include <QPixmap>
#include <QString>

#include "gui/base/buffers.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/frames.h"

#include <QLabel>
class CRawModuleImage;
struct SRawModuleBufferView;
namespace GUI {
class CColorElement;
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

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

class CRawModuleHistogramm : public QLabel {
    Q_OBJECT
public:
    explicit CRawModuleHistogramm(QWidget* parent = nullptr);
    // The view's histogram as the pixmap; an unusable view or a failed drawing leaves it as it was.
    void DrawHistogram(const SRawModuleBufferView& view);
    // The empty frame.
    void ClearHistogram();
    int HistogramWidth() const { return m_iWidth; }
    int HistogramHeight() const { return m_iHeight; }

private:
    bool Draw(const SRawModuleBufferView* view);

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    int m_iWidth;
    int m_iHeight;
};

class CRawModuleHistogrammAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(QWidget* parent = nullptr);
    CRawModuleHistogramm* Histogram() const { return m_pHistogram; }
    QLabel* Swatch() const { return m_pSwatch; }
    QColor LastColor() const { return m_LastColor; }
    GUI::CColorElement* RgbElement() const { return m_pRgb; }
    GUI::CColorElement* HslElement() const { return m_pHsl; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSetMouseColor(bool valid, QColor color);

private:
    CRawModuleHistogramm* m_pHistogram;
    QLabel* m_pSwatch;
    QPixmap m_SwatchPixmap;
    GUI::CColorElement* m_pRgb;
    GUI::CColorElement* m_pHsl;
    QColor m_LastColor;
};

class CRawModuleOptionsAera : public HDRCollapsible {
    Q_OBJECT
public:
    CRawModuleOptionsAera(QWidget* parent, CRawModuleImage* image);
    // Both sliders silently from the preview; zoom enabled only while zooming is useful.
    void SyncFromImage();
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider* BrightnessSlider() const { return m_pBrightnessSlider; }

signals:
    void SigUpdate(quint32 flags);
    void SigResetZoom();

public slots:
    void OnZoom();
    void OnBrightness();

private:
    CRawModuleImage* m_pImage;
    GUI::CSlider* m_pZoomSlider;
    GUI::CSlider* m_pBrightnessSlider;
};

// Protect settings as the parameter set carries them.
struct SRawProtectSettings {
    int iType = 0;
    bool bShow = false;
    float fSoften = 0.05f;
    bool operator==(const SRawProtectSettings& o) const
    {
        return iType == o.iType && bShow == o.bShow && fSoften == o.fSoften;
    }
};

class CRawModuleProtectAera : public HDRCollapsible {
    Q_OBJECT
public:
    explicit CRawModuleProtectAera(QWidget* parent = nullptr);
    SRawProtectSettings Settings() const { return m_Settings; }
    void SetSettings(const SRawProtectSettings& settings) { m_Settings = settings; }
    // The widgets from the settings (the effect box not silently: a changed row selects once more).
    void UpdateControls();
    // Whether the effect list offers the type.
    bool HasType(int type) const;

    GUI::CComboBox* EffectComboBox() const { return m_pEffectComboBox; }
    GUI::CPushButton* ShowButton() const { return m_pShowButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    GUI::CSlider* SoftenSlider() const { return m_pSoftenSlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEffectSelected(int index);
    void OnShowChanged(bool on);
    void OnSoften();
    void OnResetToDefaults();

private:
    SRawProtectSettings m_Settings;
    GUI::CComboBox* m_pEffectComboBox;
    GUI::CPushButton* m_pShowButton;
    GUI::CPushButton* m_pResetButton;
    GUI::CSlider* m_pSoftenSlider;
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(QWidget* parent = nullptr);
    void UpdateApplyButton(bool somethingToApply);
    GUI::CPushButton* ApplyButton() const { return m_pApplyButton; }
    GUI::CPushButton* CloseButton() const { return m_pCloseButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GUI::CPushButton* m_pApplyButton;
    GUI::CPushButton* m_pCloseButton;
};
