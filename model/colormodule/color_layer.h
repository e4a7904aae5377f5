#pragma once
// One colour layer of the colour adjust module: a source range in hue, saturation and value with soft edges, and a
// destination the selected colours move towards. All colour quantities are HSV fractions 0..1; hue is circular (1 is
// the hue 0, red). Layer sets are stored in ".cml" files (Qt ini settings): "VersionMajor", "VersionMinor" and "Layer"
// (the count) at top level, then one group "Layer<i>" per layer with the member-name keys of the record.
#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

class QSettings;

namespace ColorModule {

// The list never holds more layers than the engine applies.
constexpr int kMaxLayers = 10;

// Brings a hue into 0..1 by whole turns (exactly 1 becomes 0), then clamps it to 0..1.
float WrapHue(float x);
float Clamp01(float x);

struct SColorLayerData {
    bool m_bActive = false;
    bool m_bSrcFirstSet = true;  // no source colour picked yet
    bool m_bDstFirstSet = true;  // no destination set yet
    bool m_bShowModifiedMask = false;
    bool m_bShowSrcBaseCtrls = false;
    QPointF m_pntSrcImagePosRel{-1.0, -1.0};  // fractions of the image; (-1, -1): none
    QPointF m_pntDstImagePosRel{-1.0, -1.0};
    // ---- The parameter part: m_bInverted .. m_fDstValContrast
    bool m_bInverted = false;
    float m_fSrcHue = 0.0f;     // centre of m_fSrcHueMin .. m_fSrcHueMax
    float m_fSrcHueMin = 0.0f;  // above m_fSrcHueMax for a range through red
    float m_fSrcHueMax = 0.0f;
    float m_fSrcHueReset = 0.0f;
    float m_fSrcSat = 0.0f;  // centre of m_fSrcSatMin .. m_fSrcSatMax
    float m_fSrcSatMin = 0.0f;
    float m_fSrcSatMax = 0.0f;
    float m_fSrcSatReset = 0.0f;
    float m_fSrcVal = 0.0f;  // value threshold
    float m_fSrcValReset = 0.0f;
    float m_fSrcSoftness = 0.5f;
    float m_fDstHue = 0.0f;
    float m_fDstHueReset = 0.0f;
    float m_fDstSat = 0.0f;
    float m_fDstSatReset = 0.0f;
    float m_fDstVal = 0.0f;
    float m_fDstValReset = 0.0f;
    float m_fDstSatContrast = 0.5f;  // 0.5 neutral
    float m_fDstValContrast = 0.5f;

    // The source taken from pure red, the destination equal to it.
    SColorLayerData();

    // Source from a colour: its hue with -0.05 / +0.05, its saturation with -0.2 / +0.2, its value.
    void SetSrcColor(const QColor& color, const QPointF& posRel);
    // Stores hue, saturation and value clamped to 0..1, the hue bounds wrapped around the hue, the saturation bounds
    // clamped to 0.1..1, then re-centres.
    void SetSrcRange(float hue, float sat, float val, float dHueMin, float dHueMax, float dSatMin, float dSatMax);
    // m_fSrcHue and m_fSrcSat become the centres of their ranges.
    void UpdateSrcCentre();
    // Circular distances m_fSrcHueMin .. m_fSrcHue and m_fSrcHue .. m_fSrcHueMax, 0..1.
    float GetSrcHueSpanBelow() const;
    float GetSrcHueSpanAbove() const;
    // Destination hue and saturation from a colour (the value stays).
    void SetDstColor(const QColor& color, const QPointF& posRel);
    // The inversion flag and the nineteen floats compare equal (a NaN never does).
    bool EqualsParams(const SColorLayerData& other) const;
    // Replaces the parameter part with a default record's; flags and positions stay.
    void ResetParams();

    // Reset values from the current source or destination, each clamped to 0..1.
    void TakeSrcResetValues();
    void TakeDstResetValues();
    // A colour picked from the image for the source or the destination of this layer: the first source pick activates
    // the layer and, while no destination has been set, makes the destination equal to the source; later picks keep the
    // previous colour as the reset value.
    void ApplySrcPick(const QColor& color, const QPointF& posRel);
    void ApplyDstPick(const QColor& color, const QPointF& posRel);

    // The 27 member keys in the settings' current group. Reading keeps a member whose key is missing; a value that is
    // not a finite number takes the default record's value, and the floats are clamped to 0..1.
    void tSave(QSettings& settings) const;
    void tLoad(QSettings& settings);
};

// ---- Layer sets

// "Layer" = count, then group "Layer<i>" of each layer.
void SaveLayers(QSettings& settings, const std::vector<SColorLayerData>& layers);
// Reads "Layer" (clamped to 0..kMaxLayers) and as many groups; each layer starts from a default record.
std::vector<SColorLayerData> LoadLayers(QSettings& settings);

enum class ELayerFileResult : int {
    eLOADED = 0,   // the layers were replaced
    eIGNORED = 1,  // not version 1: nothing changed, nothing to report
    eFAILED = 2,   // the file cannot be read: nothing changed, error says why
};

// Writes "VersionMajor" 1, "VersionMinor" 0 and the layers into the file (other groups of an existing file stay). False
// with a reason when the file cannot be written.
bool SaveLayerFile(const QString& path, const std::vector<SColorLayerData>& layers, QString* error);
// Whether a layer or project file may go to the ini reader: it opens, is not empty, not beyond the size limit, and
// is UTF-8 text without NUL bytes. False with a reason otherwise.
bool CheckSettingsFile(const QString& path, QString* error);
// Reads a layer file into layers. An empty or unreadable file, or one the ini reader refuses, fails.
ELayerFileResult LoadLayerFile(const QString& path, std::vector<SColorLayerData>& layers, QString* error);

}  // namespace ColorModule
