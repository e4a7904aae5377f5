#pragma once
// One post-processing preset and, at the same time, the operator stack the render runs over the working
// buffer: an ordered list of operator records (kernel name, flags, parameter slots) plus the preset's
// identity (display name, category, search tag, time stamp, file path) and the few settings the docks hand
// in before a render. Preset files store it (model/postprocessing/preset_file.cpp); the render routine
// runs it (render.cpp) together with the fixed finishing chains (chains.cpp). GUI thread.
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/core/params.h"
#include "model/lut/lut_stage.h"

class CExposureSeries;
struct SRenderSettings;

// Kinds of a parameter slot; the numbers are those preset files store.
enum EPPParameterType : int32_t {
    eSLIDER = 0,  // value 0: position 0..1
    ePOS = 1,     // values 0, 1: x, y
    eCOLOR = 2,   // values 2, 3, 4: red, green, blue 0..1
    eSPLINE = 3,  // values 0..11: six knots as x, y pairs
    eLINE = 4,    // values 0..3: x1, y1, x2, y2
    eCOMBO = 5,   // value 0: blend mode (an integer held as a float), value 1: opacity 0..100
    eGEO = 6,     // all 256: 32 local shapes of 8 values
};

// One parameter slot: its kind and the 256 values that become one control block of the operator's record.
struct SPPParameter {
    int32_t eType = eSLIDER;
    float pfValues[MP_MAX_PARAMETERSETS] = {};
};

// One operator of the stack. Slot j becomes control block j of the operator's record; the slots follow the
// operator's controls in the order sliders, positions, lines, curves, colours, layer control, geometry.
struct SPPOperator {
    QString Kernel;          // "MP_calcPixel" + operator
    uint32_t id = 0;         // qHash(Kernel) with seed 0, truncated to 32 bits
    QString strName;         // translated name; filled by the post-processing dock, empty from a file
    int32_t eType = 0;       // 0 tone mapping, 1 enhance, 2 geometry, 3 exposure, 4 colour, 5 smooth,
                             // 6 artwork, 7 mask, 8 ai
    bool bActive = false;
    int32_t iprecalcSmooth = 0;  // above 0: a local-contrast smoothing pass runs before the operator
    bool bReadBWPoint = false;   // the image's luminance range is measured and handed to the operator
    bool bCalcBW = false;        // a black-and-white point pass runs after the operator
    bool bCalcGradation = false; // stored with the preset, read by nothing else
    bool bPano = false;          // offered on panoramas; read from the catalogue's descriptions only
    std::vector<SPPParameter> Parameters;  // at most 256
};

// The operator id of a kernel name.
uint32_t OperatorId(const QString& kernel);

// The user's pictures and movies folders as the platform reports them, or the home folder where the
// reported one does not exist.
QString UserPicturesFolder();
QString UserMoviesFolder();
// The current UTC time as whole seconds since 1970; the unit of a preset's time stamp.
uint32_t CurrentTimeUtc();

// The preset reader's catalogue check: true when the post-processing dock's catalogue holds the kernel,
// compared without regard to letter case; it then sets the name to the catalogue's spelling. The dock
// installs it; without one no kernel is checked. Null removes it.
using PresetKernelCheck = bool (*)(QString& kernel);
void SetPresetKernelCheck(PresetKernelCheck check);

class CPostProcessing {
public:
    // The most operators a preset file may hold; a file with more is read up to it and refused (every
    // operator costs render time, and a crafted file with thousands stalls every thumbnail).
    static constexpr int kMaxOperators = 256;
    // A preset of the largest operator count stays far below this; a larger file is no preset.
    static constexpr int64_t kMaxFileBytes = int64_t(16) << 20;

    CPostProcessing();
    virtual ~CPostProcessing();

    // ---- Identity

    void SetDisplayName(const QString& name) { m_strDisplayName = name; }
    void SetCategory(const QString& category) { m_strCategory = category; }
    void SetFilePath(const QString& path) { m_strFilePath = path; }
    QString GetCategory() const { return m_strCategory; }
    QString GetFilePath() const { return m_strFilePath; }
    // The stored name for a "user" preset, else the stored name translated in the context "PPPreset".
    QString GetDisplayName() const;
    // "<translated category> <display name>", or the display name alone without a category.
    QString GetTitle() const;
    QString GetSearchTag() const { return m_strSearchTagShown; }

    // ---- Settings handed in by the docks (stored only)

    void SetGreyScaleValue1(float value) { m_fGreyScale1 = value; }
    void SetGreyScaleValue2(float value) { m_fGreyScale2 = value; }
    void SetFilmType(int index) { m_iFilmType = index; }
    void SetStructureValues(int type, float f1, float f2, float f3, float f4, float f5, bool show, int c1, int c2,
                            int c3, int c4);

    // Attaches the series (not owned) and makes it the program's current series.
    void SetExposureSeries(CExposureSeries* series);
    CExposureSeries* ExposureSeries() const { return m_pSeries; }

    // 16-bit state of operator `index` for the stack list: 0xFFFF outside the list or without slots;
    // otherwise the last layer control's blend mode (37 -> 2, 38 -> 3, 39 -> 4, 0 -> 0, others 1), with 0x80
    // when a geometry slot holds a shape.
    uint16_t GetLayerState(int index) const;

    // ---- Preset file (preset_file.cpp)

    // Reads the file at the preset's path; false when it names an operator the catalogue lacks (the others
    // load). A missing or empty file reads as an empty preset and gives true.
    bool Load();
    // Appends the operators of the file; header and file path stay.
    void AppendFromFile(const QString& path);
    // Rewrites the preset's file. A user copy of a preset that is not "user" is stored as "user" with the
    // current time; the preset in memory is not changed. False, with the previous file left as it was,
    // when the file cannot be written.
    bool Save(bool userCopy);
    bool SaveAs(const QString& path, bool userCopy);

    // ---- Render (render.cpp)

    // Renders the stack into the selected working buffer (see render.h).
    void Process(int fullWidth, int fullHeight, bool secondBuffer);
    // True when the operator's controls are not neutral.
    static bool IsOperatorActive(const SPPOperator& op);
    // Whether the kernel run before / after operator `index` must run on the processor (OpenCL hand-over).
    bool IsPreviousKernelOnCPU(int index) const;
    bool IsNextKernelOnCPU(int index) const;

    // ---- Finishing chains (chains.cpp), each on the working buffer K of W x H

    // Film type index, intensity and grain amount from the render settings.
    void ReadFilmTypeSettings(const SRenderSettings& settings);
    void ApplyFilmType(int fullWidth, int fullHeight, int width, int height, uint16_t* image,
                       const SRenderSettings& settings);
    void OptimizeDeNoise(int fullWidth, int fullHeight, bool thumbnail, uint16_t* image, int width, int height,
                         const SRenderSettings& settings);
    void OptimizeTone(int fullWidth, int fullHeight, bool thumbnail, uint16_t* image, int width, int height,
                      const SRenderSettings& settings);
    void ApplyColorTones(int fullWidth, int fullHeight, uint16_t* image, int width, int height, int type,
                         float opacity, float saturation, const SRenderSettings& settings);
    void ApplyFilmGrain(int fullWidth, int fullHeight, uint16_t* image, int width, int height,
                        const SRenderSettings& settings);
    // Finishing stages of subsystems that hand in no data yet: each runs nothing.
    void ApplySelectivePainter(int width, int height, uint16_t* image, const SRenderSettings& settings);
    void ApplyColorModule(int width, int height, uint16_t* image, const SRenderSettings& settings);
    // The LUT stage: the render settings' LUT snapshot through the stack's own working lattice.
    void ApplyLUT(int width, int height, uint16_t* image, const SRenderSettings& settings);
    void ApplyNetwork(int width, int height, uint16_t* image, int fullWidth, int fullHeight,
                      const SRenderSettings& settings);

    // The stack; index 0 runs first. The post-processing dock edits it in place.
    QList<SPPOperator> m_Operators;

    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strFilePath;
    bool m_bAppendOnly = false;
    bool m_bForceUpdate = false;
    bool m_bChanged = false;
    bool m_bOutsideChange = false;
    // Render even when nothing changed: set by the refresh commands around one render, cleared after it.
    bool m_bForceRecalc = false;
    // The change came from an edit in the post-processing dock; cleared at the end of every render.
    bool m_bDockEdit = false;
    int32_t TimeStamp = 0;
    float m_fGreyScale1 = 0.0f;
    float m_fGreyScale2 = 0.0f;
    int32_t m_iStructureType = 0;
    float m_fStructure[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t m_uiStructureColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bShowStructure = false;
    int32_t m_iFilmType = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGrain = 0.0f;
    QString m_strSearchTagShown;
    QString SearchTag;

private:
    // Builds protect mask `number` on the image when a series is attached (mask_stage of chains.cpp).
    void BeginProtect(uint16_t* image, int width, int height, int fullWidth, int fullHeight, int number);
    // Confines the change since BeginProtect to the mask when number > 0; frees the mask work set.
    void EndProtect(uint16_t* image, int width, int height, int number);
    // Reads one file's operators into the stack (the reader of Load and AppendFromFile).
    bool ReadFile();

    CExposureSeries* m_pSeries = nullptr;
    CLUTStage m_LUTStage;
};
