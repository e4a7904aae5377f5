#pragma once
// The exposure series: the loaded exposures, the master among them, the HDR operator's kernel name and
// parameter block, the fusion settings of the HDR operator dock, and the merged image (the series' own
// IExposure pictures) that every render starts from. A series holds a bracket: loaded images of one size
// (at most kMaxExposures, fewer when memory runs short), synthetic exposures computed from the master,
// and in a batch series the batch exposures. GUI thread, or the batch run's thread for a series of its
// own; jobs it hands to worker threads touch one exposure each while it waits.
#include <FreeImage.h>

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/exposure.h"
#include "model/project.h"

struct MP_Params;
struct SRawModuleData;
struct SRawDevelopmentSettings;

// One image load request: the file, the bitmap the loader filled (or none) and the target luminance of
// the development (-1 when nothing set it).
struct SExp {
    QString path;
    FIBITMAP* bitmap = nullptr;
    float targetLuminance = -1.0f;
};
using VecSExp = std::vector<SExp>;

// The fusion settings of the HDR operator dock that the merge reads. They travel with the series so that
// a copy merges the same way on another thread (the batch run) and a project reopens with the same picture.
struct SFusionSettings {
    enum EFusion { eDISCRETE = 0, eINTEGRAL = 1 };
    int fusion = eDISCRETE;  // "Diskrete Fusion (standard)": pyramid blend; "Integrale Fusion (Ultra HDR)": radiance
    int metric = 0;          // scenario 0..6 of the integral fusion
    int fusionSum = 0;       // 0 none, 1..3 the sum buttons
    bool sharp = false;      // the sharp sum button
    float dynamics = 0.5f;   // HDR dynamics, fraction 0..1 of the slider's range; 0.5 the middle
    bool operator==(const SFusionSettings&) const = default;
};

// One exposure's merge inputs as recorded before a change.
struct SMergeSnapshotEntry {
    CExposure* exposure = nullptr;
    float avgLuminance = 0.0f;
    float globalWeight = 0.0f;
    bool active = false;
    bool master = false;
    bool synthetic = false;
    float exposureValue = 0.0f;
};

// The merge inputs recorded before a change: one entry per exposure in list order.
struct SMergeSnapshot {
    std::vector<SMergeSnapshotEntry> entries;
    QString kernelName;
    float params[11][256] = {};
    SFusionSettings fusion;
};

class CExposureSeries : public IExposure, public IProject {
public:
    // Empty; registers as a project participant and becomes g_pCurrentExposureSeries.
    CExposureSeries();
    // Deletes every exposure and releases the merged image; clears g_pCurrentExposureSeries when it names
    // this series (in batch mode as well).
    ~CExposureSeries() override;

    // Project keys and side files of the series (model/series_persistence.cpp). SaveProject throws
    // Helper::CExceptionIOFailure when a side file could not be written.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;
    // The exposure count LoadProject would take from these keys, decided from the keys alone and changing
    // nothing: -1 when it would refuse them (a count that is no number, names exposures that are not
    // stored or more than the series holds, or sizes the size check refuses). Side files are only read
    // while loading, so a damaged one is found there.
    static int64_t StoredProjectCount(const QSettings& settings);

    // ---- List

    // Loaded exposures a series takes at most (the slots of the 32-bit merge record).
    static constexpr int kMaxExposures = 64;
    // Loads and prepares one image as a new exposure; true when it joined the series. A refused image is
    // named in the progress log: below 500 x 500 as the first image, of another size than the series, or
    // one too many (Full). The bitmap stays with the request when refused before the exposure took it.
    bool AddImage(SExp& request);
    // The same for a decoded picture of the file at path; the picture stays with the caller when refused
    // before the exposure took it.
    bool AddImage(const QString& path, CDecodedPicture& picture, float targetLuminance);
    // True when the series takes no further loaded image of its size: kMaxExposures reached, or the
    // memory an exposure needs (its pictures and maps) is not available; the refusal names the limit,
    // and the refused file when one is given.
    bool Full(bool post, const QString& refused = QString()) const;
    // Loaded (not synthetic) exposures.
    int LoadedCount() const;
    // Appends a batch exposure (at most kMaxExposures; one more is named and refused, false), the first
    // one setting the sizes; sorted by luminance.
    bool AddBatchExposure(CExposureBatch* exposure);
    void RemoveExposure(CExposure* exposure, bool deleteIt, bool force);
    void RemoveExposureNoMerge(CExposure* exposure, bool deleteIt, bool force);
    void SwapExposures(int a, int b);
    void SortByLuminance();
    void UpdateMaster();
    bool SyntheticExposure(CExposure* exposure, float exposureValue, bool append, bool recalculate);
    void UpdateSyntheticExposures();
    void UpdatePreviews();
    void ClearDeGhostMaps();
    int ActiveCount() const;
    int Count() const { return int(m_Exposures.size()); }
    CExposure* Exposure(int index) const { return m_Exposures[size_t(index)]; }
    CExposure* Master() const { return m_pMaster; }

    // Accessors by index (clamped into the list), preview or full as the preview mode says.
    uint16_t* ExposureBuffer(int index) const;
    uint16_t* ExposureWeightMap(int index) const;
    int16_t* ExposureDeGhostMap(int index) const;
    QString ExposureFileName(int index) const;

    QString CommonFileName(int maxLength) const;
    QString CameraDescription(bool withISO) const;
    // The camera text of the current series (empty in batch mode) for file and profile names; "Unknown"
    // when empty; with sanitise every character outside letters, digits and "-+()_ " becomes "_".
    static QString CameraMakerText(bool sanitise);

    QString GetHDRKernelName() const { return m_strHDRKernelName; }
    // The merge settings: the operator, its parameter block and the fusion settings (the dock's copy).
    void SetMergeSettings(const QString& kernelName, const float* parameters, const SFusionSettings& fusion);

    // ---- Load reserve: 168,000,000 bytes held while images load or a synthetic exposure is built.

    // Adds one user; false when the block is not held (not enough memory).
    bool AcquireLoadReserve();
    int ReleaseLoadReserve();
    int LoadReserveUsers() const { return m_iLoadReserveUsers; }
    bool HoldsLoadReserve() const { return m_pLoadReserve != nullptr; }

    // ---- Merge (model/merge.cpp)

    // Merges the active exposures into the merged image of each pass (preview, and full in full-size
    // mode): with one active exposure a copy of it; with several, the weight map of the HDR operator per
    // exposure, normalised with the global weights and the de-ghost maps, then the pyramid fusion or the
    // radiance merge through the HDR dynamics (the fusion settings). Then the RAW adjustment while a video
    // is loaded and the sharpening of the preview pass. Without force, merges only when the inputs differ
    // from the snapshot (emptied by every such call). False when nothing was computed: inputs unchanged, or
    // the merged buffers could not be allocated (the out-of-memory message is posted and the series keeps
    // its old image).
    bool CalculateHDR(bool force, bool skipPreviewPassDuringVideo);
    // The radiance merge of the active exposures at the current mode's size into a FIT_RGBF bitmap of that
    // size (scan lines bottom-up, linear radiance up to one global scale): the 32-bit results. False when
    // there is nothing to merge or memory is short.
    bool MergeRadiance(FIBITMAP* output);
    // The merge's reference among the active exposures: the last master, else the last exposure of
    // average luminance below 0.5, else the middle one; -1 for none. The copy of a lone exposure, the
    // de-ghost fallback of the fusion and the radiance scale all use it.
    static int MergeReference(const std::vector<CExposure*>& active);
    std::vector<CExposure*> ActiveExposures() const;
    // Files a load refused: named in the final merge message ("n of m pictures").
    int DroppedCount() const { return m_iDroppedCount; }
    void ResetMergeData();
    bool PrepareMergeData(bool clear);
    void StoreMergeInputs();
    bool MergeInputsEqual() const;
    void ResetMergeSnapshot();
    // ---- RAW adjustment (model/raw_adjust.cpp)

    // The RAW adjustment of a buffer with the record (source and destination may be the same). Progress
    // slot -1 reports nothing; runs report inside start .. start + scale of the slot.
    static void CalcRAWAdjustOnBuffer(SRawModuleData data, uint16_t* source, uint16_t* destination, int width,
                                      int height, int progressSlot, float progressStart, float progressScale,
                                      float progressDivisor);
    // Develops every exposure that is not synthetic, dark or flat with the record, rebuilds its preview,
    // corrects the selective painter's masks and images for the geometry and derives the synthetic
    // exposures again.
    void CalcRAWAdjust(SRawModuleData data);
    // The record's geometry on the selective painter's twelve masks and images (nothing when the geometry
    // is neutral).
    void CalcRAWAdjustSelectivePainterMasks(SRawModuleData data);

    // ---- Protect masks (model/protect_mask.cpp)

    // Builds protect mask `number` for the RGB48 image of `size` into the engine's mask work set (the
    // image as it enters in the mask image, the mask in the combined plane); with show the mask operators
    // draw the mask into the image instead. The reference size scales the smoothing. Reads nothing of the
    // series.
    void CalcProtectMask(uint16_t* image, QSize size, int referenceWidth, int referenceHeight, int show, int number,
                         float soften);

    // ---- RAW geometry (model/raw_geometry.cpp)

    // True when a geometry value of the record is away from neutral.
    static bool IsRAWGeometryActive(const SRawModuleData& data);
    // Runs the record's geometry on the RGB48 picture, or with mode 1 on the grey mask through the picture.
    void ApplyRAWGeometry(const SRawModuleData& data, int width, int height, uint16_t* mask, uint16_t* picture,
                          int mode);
    // Reduced size of a picture for thumbnails; writes the given out arguments, returns the height.
    static float ShrinkToThumbnailSize(int width, int height, int* outWidth, int* outHeight);

    // ---- Loading (model/series_load.cpp)

    // Reads the files with the load threads, fixes sizes to the first image, adds the images, chooses
    // the master, runs the merge-options step and merges. Each request's target luminance is overwritten.
    // In batch mode (MP_UI_GetBatchMode) the requests go to LoadBatch instead.
    void Load(VecSExp& requests);
    // The batch run's load: every listed file of the series' size becomes a batch exposure (at most three,
    // the first file setting the size) at the size the preview mode chooses, and the exposures are merged.
    // A request's bitmap, when set, is used and released instead of reading its file. Files that cannot be
    // read or prepared are left out; without any the series stays empty and nothing is merged.
    void LoadBatch(VecSExp& requests);
    // Frees the merged full-size image in preview mode (batch series keep only their previews).
    void FreeFullBuffer();
    void PostLoadProcessing(CExposure* single);

    // ---- Weights and latitude (model/series_weights.cpp)

    // Every exposure's global weight from the exposure dock's weight preset: 1 equal (0.5), 2 from the
    // preview's mean luminance L, 3 from the congruence D of its threshold bitmap with the master's, 4 from
    // both; 0 and other indices keep the weights.
    void CalcGlobalHDRWeights(int preset);
    // Spreads the preview luminances of the loaded exposures between the darkest and the brightest (the
    // range widened when narrower than 0.1) along the engine's latitude exponent. Nothing with two or fewer.
    void OptimizeLatitude();
    // How well a new exposure fits the series: 0 for another size or file extension, else the mean
    // threshold-bitmap match of sampled exposures scaled by the square root of the capture-time factor.
    float MatchScore(CExposure* exposure);
    // The widening of a latitude range narrower than 0.1: min^(5/3) and max^0.6.
    static void WidenLatitudeRange(float& minimum, float& maximum);

    // ---- Geometry (model/series_geometry.cpp); each exposure in a job of its own

    // Crops every exposure to [x0, x1) x [y0, y1) and follows with the series' sizes. Merged buffers the
    // series held are allocated again at the new sizes; one that cannot be had leaves the series without
    // merged buffers (the next merge allocates them) and posts the out-of-memory message.
    int Resize(int x0, int y0, int x1, int y1, bool previews);
    int Mirror();
    int Flip();
    int RotateLeft();
    int RotateRight();

    // ---- Alignment (model/series_align.cpp)

    struct SAlignmentOptions {
        int firstDetailPass = 2;
        bool shift = false;
        bool rotate = false;
        bool zoom = false;
        bool detail = false;
        bool microDetail = false;
        float radius = 0.5f;    // search radius factor (the slider fraction mapped)
        float accuracy = 0.5f;  // accuracy (mapped the same way)
        bool autoCrop = false;
        int interpolation = 0;  // 0..6
        bool multiPass = false;
        int quality = 1;        // 0..4
    };
    // The options the RAW development settings ask for; sliders v map to v < 0.5 ? 0.2 + 0.6 v : v.
    static SAlignmentOptions AlignmentOptionsFrom(const SRawDevelopmentSettings& settings);
    // Aligns the loaded exposures (or only single) to the master in passes of rotation, shift, zoom,
    // detail and micro-detail searches, crops to their common area when asked, and derives the synthetic
    // exposures and every preview again. Returns the number of passes run.
    int AlignExposures(const SAlignmentOptions& options, CExposure* single);
    // The target luminance of the temporary re-exposure of a very dark (<= 0.02) or very bright (>= 0.98)
    // exposure, (1 - a)^2; -1 for the others.
    static float AlignmentReExposureTarget(float averageLuminance);
    // Widens a rectangle narrower or lower than 500 pixels by one pixel at each end per round, at most
    // 1000 rounds, clamped into the picture. Returns the rounds taken.
    static int WidenCropRectangle(int& x0, int& y0, int& x1, int& y1, int width, int height);
    // What an alignment job's status does: its message, level, and whether the exposure counts as aligned
    // or drops out of later passes. Steps: 0 rotation, 1 shift, 2 zoom, 3 detail, 4 micro-detail.
    struct SAlignStatusEffect {
        const char* message = nullptr;
        int level = 0;
        bool aligned = false;
        bool excluded = false;
    };
    static SAlignStatusEffect AlignStatusEffect(int step, int status);

    // ---- De-ghosting (model/series_deghost.cpp)

    // Marks the areas of every loaded exposure that differ from the reference's prediction of it (the
    // master, else the first) in its de-ghost maps, with edges feathered over a few pixels; strength sets
    // how small a difference counts. The gradient arguments are not read.
    void AutomaticDeGhosting(float strength, float gradient, float gradientMinimum, int gradientFlags);
    // The blur radius of the maps of a picture: max(width, height) x (0.5 - 0.48 strength) x 0.48 - 1.
    static float DeGhostBlurRadius(int width, int height, float strength);

    std::vector<CExposure*> m_Exposures;
    CExposure* m_pMaster = nullptr;
    QString m_strHDRKernelName;
    float m_HDRParameters[11][256] = {};
    SFusionSettings m_Fusion;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    uint16_t* m_pDepthMap = nullptr;
    SMergeSnapshot m_Snapshot;

private:
    // AddImage's checks of a new exposure whose Describe has run: it joins when its size fits and
    // prepare() develops it; else it is deleted.
    template <typename Prepare>
    bool JoinExposure(CExposure* exposure, Prepare&& prepare);
    bool DetachExposure(CExposure* exposure, bool deleteIt, bool force);
    // The series' merged buffers of the current sizes, allocated before the old ones go.
    bool AllocateMergedImage();

    // The weight maps of the pass's frames from the HDR operator; false when the operator failed.
    bool WeightMaps(const std::vector<CExposure*>& frames, bool previewPass, MP_Params& params);
    // The multi-frame merge of one pass into destination; false when memory was short.
    bool MergeFrames(const std::vector<CExposure*>& frames, int reference, bool previewPass, uint16_t* destination);

    int m_iDroppedCount = 0;
    void* m_pLoadReserve = nullptr;
    int32_t m_iLoadReserveUsers = 0;
};

extern CExposureSeries* g_pCurrentExposureSeries;

// The size fixing of a series load: a bitmap of w x h is scaled to the fixed W x H when both are set, the
// pixel counts' quotient (W H) / (w h) lies in 0.5..2 and the aspects W / H and w / h differ by less than
// 0.25.
bool LoadSizeMatches(int W, int H, int w, int h);
