#pragma once
// The image model's exposures. IExposure is every image the model holds: a full-size and a preview-size
// picture (interleaved 16-bit RGB, rows top to bottom without gaps, width x height x 6 bytes) with their
// sizes. CExposure is one loaded image of a series with its file, flags, weights, two weight maps and two
// de-ghost maps (one 16-bit value per pixel), and the operations that load, develop, reload, re-expose,
// crop, mirror, flip and rotate it. CExposureBatch is the batch window's variant, which keeps only the
// pictures it needs. The series (model/series.h) is the third IExposure.
//
// The preview size is always MP_FitSizeToMegapixels of the full size under the engine's preview
// megapixels, truncated. Sizes are ints (the loaders' cap keeps every picture below 2^29 pixels); byte
// counts are 64-bit. The objects are not locked: the series works on them from the GUI thread, worker
// jobs one exposure per thread.
#include <FreeImage.h>

#include <QMap>
#include <QPixmap>
#include <QString>
#include <cstdint>

struct SRawDevelopmentSettings;
class CDecodedPicture;

class IExposure {
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Allocates the full and preview pictures for the current sizes where there is none (an existing one
    // is kept: it has those sizes) and, when there is none, the shared scratch buffer (full width x full
    // height x 4 bytes); then AfterAllocate. False, with the out-of-memory message, when a block cannot be had.
    virtual bool Allocate();
    virtual void AfterAllocate() {}

    // Posts "Es steht nicht genügend Arbeitsspeicher zur Verfügung." as an error.
    static void ReportOutOfMemory();

    // The current picture: preview in preview mode, else full.
    uint16_t* CurrentPicture(int& width, int& height) const;

    // Pictures for the user interface (model/pictures.cpp).
    QPixmap CreatePixmap(int width, int height);
    QPixmap CreateHistogramPixmap(int width, int height, int luminance, int red, int green, int blue,
                                  int cumulative);

    // The exposures alive now (all three classes); the scratch buffer goes when it returns to zero.
    static int InstanceCount();
    // The shared ARGB scratch buffer and its size in bytes (0 when there is none).
    static uint8_t* ScratchBuffer();
    static uint64_t ScratchBytes();
    // Replaces the scratch buffer by one of bytes (the series' resize); false when it cannot be had.
    static bool ReplaceScratchBuffer(uint64_t bytes);
    // Colour of the picture's border (red, green, blue) for the view's frame.
    static uint8_t s_BorderColor[3];

    int m_iWidth = -1;
    int m_iHeight = -1;
    uint16_t* m_pImage = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    uint16_t* m_pPreview = nullptr;

protected:
    void ReleasePictures();
};

class CExposure : public IExposure {
public:
    CExposure() = default;
    ~CExposure() override;

    bool Allocate() override;
    // Records path, file name and sizes of the bitmap; allocates nothing, keeps the bitmap with the
    // caller. Without a bitmap: posts "Datei konnte nicht geladen werden." and returns false.
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Develops (which allocates) and measures; takes the bitmap over.
    virtual bool Prepare(FIBITMAP* bitmap, float targetLuminance);
    // Develops the bitmap into the pictures as the RAW development settings say (model/development.cpp);
    // releases the bitmap.
    virtual bool Develop(FIBITMAP*& bitmap, float targetLuminance);
    // The same for a decoded picture: Describe records its sizes, and the exposure takes its block over
    // as the full picture.
    void Describe(const QString& path, int width, int height);
    bool PreparePicture(CDecodedPicture&& picture, float targetLuminance);
    bool DevelopPicture(CDecodedPicture&& picture, float targetLuminance);

    // Reads the file again, rescaled as at load, and develops it.
    bool Reload();
    // Re-exposes both pictures from the stored exposure value to value; returns the new average luminance.
    float ReExpose(float value);
    // With a master: the pictures of the current mode computed from it (a negative value stores 0.5);
    // without: back to a loaded exposure through Reload (false without a file path).
    bool MakeSynthetic(CExposure* master, float value);
    // Crops to [x0, x1) x [y0, y1), which lies inside the picture. A larger preview gets new buffers,
    // taken before anything moves: when one cannot be had the exposure stays as it was and the result
    // is false.
    bool Crop(int x0, int y0, int x1, int y1, bool rebuildPreviews);
    // Transform both pictures and both de-ghost maps (the weight maps stay); nothing without the
    // temporary block of full width x full height x 6 bytes.
    void Mirror();
    void Flip();
    // Resamples the whole full picture into the preview picture and the full de-ghost map into the
    // preview one, at the preview size, on the calling thread; a missing buffer skips its pair.
    void RebuildPreviews();
    void RotateLeft();
    void RotateRight();
    // Brightness match of a developed RAW file to the target luminance of its embedded preview
    // (model/development.cpp); nothing for a negative target or with the match switched off.
    void MatchRAWLuminance(float targetLuminance, const SRawDevelopmentSettings& settings);

    // ---- EXIF information (model/exif.cpp)

    // The titles and HTML tables by FreeImage metadata model; the file is read on the first request only.
    void GetExifMaps(QMap<int, QString>& titles, QMap<int, QString>& tables);
    // Reads the metadata of the exposure's file without pixels (a RAW file's embedded preview); a file
    // that cannot be read leaves the maps empty. Sets the loaded flag either way.
    void LoadExif();
    // Resolution and every metadata model of the bitmap.
    void LoadExifFromBitmap(FIBITMAP* bitmap);
    // One model's fields and table (both maps get an empty entry when the model has no tag).
    void ReadExifModel(FIBITMAP* bitmap, const QString& title, int model);
    // Stores the non-empty texts; the references are upper-cased when given as n, s, w or e.
    void SetGPS(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                const QString& longitude);
    QString GetGPSLatitudeDegrees() const;
    QString GetGPSLongitudeDegrees() const;
    // Seconds since 1980-01-01 of the bitmap's "DateTime" tag; -1 without it or outside 1980..2054.
    void ReadCaptureTime(FIBITMAP* bitmap);

    QString GetFilePath() const { return m_strFilePath; }
    QString GetFileName() const { return m_strFileName; }
    QString GetMake() const { return m_strMake; }
    QString GetModel() const { return m_strModel; }

    // Weight and de-ghost maps of the current mode as a grey picture (model/pictures.cpp).
    QPixmap CreateMapPixmap(int width, int height);

    // The current map pair: preview maps in preview mode, else full.
    uint16_t* CurrentWeightMap(int& width, int& height) const;
    int16_t* CurrentDeGhostMap() const;

    QString m_strFilePath;
    QString m_strFileName;
    QMap<int, QString> m_ExifTitles;
    QMap<int, QString> m_ExifTables;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int m_iCaptureTime = -1;
    int m_iISO = -1;
    int m_iResolutionX = 0;
    int m_iResolutionY = 0;
    QString m_strMake;
    QString m_strModel;
    QString m_strFNumber;
    float m_fExposureTime = 0.0f;
    QString m_strExposureTime;
    QString m_strGPSLatitudeRef;
    QString m_strGPSLongitudeRef;
    QString m_strGPSLatitude;
    QString m_strGPSLongitude;
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    QString m_strFocalLength;
    uint16_t* m_pWeightMap = nullptr;
    int16_t* m_pDeGhostMap = nullptr;
    uint16_t* m_pPreviewWeightMap = nullptr;
    int16_t* m_pPreviewDeGhostMap = nullptr;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticPreview = false;

protected:
    // The preview size of a full size: MP_FitSizeToMegapixels under megapixels, truncated.
    static void FitPreviewSize(int width, int height, float megapixels, int& previewWidth, int& previewHeight);
    void ReleaseWeightMaps();

private:
    // Develop's steps after the full picture holds the file's pixels.
    bool DevelopFullPicture(const SRawDevelopmentSettings& s, float targetLuminance);
};

class CExposureBatch : public CExposure {
public:
    // The batch takes pictures of at least this many pixels a side.
    static constexpr int kLeastSide = 500;
    bool Allocate() override;
    void AfterAllocate() override;
    // As CExposure::Load, silent without a bitmap, preview fitted to 0.1 megapixels.
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    // Develops without allocating first; the bitmap stays with the caller.
    bool Prepare(FIBITMAP* bitmap, float targetLuminance) override;
    bool Develop(FIBITMAP*& bitmap, float targetLuminance) override;
    // Releases the full picture in preview mode.
    void ReleaseFullImage();
};
