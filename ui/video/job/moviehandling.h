#pragma once
// The video job handler: opens a job from a source and a destination description, answers questions
// about clips through ffprobe, extracts single frames, converts sources that need it, runs a clip frame
// by frame through a frame routine between an ffmpeg decoder and an ffmpeg encoder, adds the source's
// audio, subtitles and metadata and closes the job. The main window creates the one handler and keeps it
// until it goes. Everything runs on the GUI thread; waits for the tools poll every 100 ms and process
// pending events in between, which is when the abort button is handled.
//
// Files: probe reports and extracted frames lie in a private folder of the handler (mode 0700); a job's
// intermediate movies and its result lie in a private folder inside the destination's folder, and the
// result replaces the destination file only when the whole job succeeded. Both folders go when the job
// closes and when the handler is destroyed.
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QFileInfo;
class QProcess;
class QSettings;
class QTemporaryDir;
class CFFprobeBin;
class CFFmpegBin;
class HDRProgressThread;

class CMovieHandling : public QObject {
    Q_OBJECT
public:
    struct SSrcDesc {
        QString m_strPath;
        float m_fPosRangeMinRel = 0.0f;
        float m_fPosRangeMaxRel = 1.0f;

        void Reset() { *this = SSrcDesc(); }
        // The path is not empty and names an existing file.
        bool IsValid() const;
        // Keep 0 <= min <= max - 0.02 and max <= 1: a range spans at least 2 % of the clip.
        void SetPosRangeMinRel(float value);
        void SetPosRangeMaxRel(float value);
        // Both ends clamped to 0..1, end minus start, clamped to 0..1.
        float GetPosRangeLengthRel() const;
        // Relative to the open group: subgroup "SrcDesc". Loading takes values as stored.
        void Save(QSettings& settings) const;
        void Load(QSettings& settings);
    };

    struct SDstDesc {
        enum ECodec : int {
            eCODEC0 = 0,  // libx264, mp4
            eCODEC1 = 1,  // rawvideo, avi
            eCODEC2 = 2,  // libsvtav1, mkv
            eCODEC3 = 3,  // libx265, mp4
            eCODEC4 = 4,  // h264_nvenc, mp4
            eCODEC5 = 5,  // hevc_nvenc, mp4
            eCODEC6 = 6,  // av1_nvenc, mkv
            eCODEC7 = 7,  // libvpx-vp9, mkv
        };
        // Steps 0..8; the odd ones lie between their named neighbours.
        enum EQuality : int { eLOWEST = 0, eLOW = 2, eNORMAL = 4, eBETTER = 6, eBEST = 8 };
        enum EArtefact : int { eUNCHANGED = 0, eSLIGHT = 1, eSTRONG = 2, eINTENSIVE = 3, eMAXIMAL = 4 };

        struct SPersistentSettings {
            ECodec m_eCodec = eCODEC0;
            EQuality m_eQuality = eBETTER;
            EArtefact m_eArtefact = eUNCHANGED;
            bool m_bCopyAudio = true;
            bool m_bCopyMetadata = true;

            void Reset() { *this = SPersistentSettings(); }
            bool operator!=(const SPersistentSettings& other) const;
            bool operator==(const SPersistentSettings& other) const { return !(*this != other); }

            static QString CodecToString(ECodec codec);
            static ECodec StringToCodec(const QString& text);
            // The named steps as their names; the steps between them as their number, so they survive.
            static QString QualityToString(EQuality quality);
            static EQuality StringToQuality(const QString& text);
            static QString ArtefactToString(EArtefact artefact);
            static EArtefact StringToArtefact(const QString& text);

            // Subgroup "PersistentSettings" of the open group; Load also reads the older layout of the
            // same five settings directly in the open group.
            void Save(QSettings& settings) const;
            void Load(QSettings& settings);
            static bool IsStored(QSettings& settings);
        };

        QString m_strPath;              // destination without extension; the codec gives the extension
        QSize m_iResolution{-2, -2};    // -2 x -2: no size set
        bool m_bFlipX = false;
        bool m_bFlipY = false;
        bool m_bSrcFPS = true;
        float m_fFPS = -2.0f;           // -2: no rate set
        SPersistentSettings m_PersistentSettings;

        // withPersistent false keeps codec, quality, artefact and the copy flags.
        void Reset(bool withPersistent);
        // Width and height rounded down to the engine's video size modulo; logs when that changed them.
        void SetResolution(const QSize& size);
        bool IsGPUCodec() const;
        int GetArtefactLevel() const;
        // 4, 8, 15, 30, 60, 120, 240, 360 or 480 for quality 0..8; -2 for the uncompressed codec; -1 for
        // a codec or quality outside the tables.
        int GetQualityParameter() const;
        void Save(QSettings& settings) const;
        void Load(QSettings& settings);
    };

    // One job: copies of the two descriptions. A record that OpenJob refused is not valid; closing it
    // does nothing.
    struct SJob {
        SSrcDesc m_SrcDesc;
        SDstDesc m_DstDesc;
        int m_iJobId = 0;  // 0: refused or default record

        SJob() = default;
        SJob(const SSrcDesc& src, const SDstDesc& dst) : m_SrcDesc(src), m_DstDesc(dst) {}
        void Reset() { *this = SJob(); }
        bool IsOpened() const { return m_iJobId != 0; }
        bool IsValid(bool checkSrc, bool checkDst) const;
    };

    enum EStreamType : int { eVIDEO = 0, eMAINVIDEO = 1, eAUDIO = 2, eSUBTITLE = 3 };

    // The per-frame work: source and destination frames are packed 8-bit RGB; the routine must write the
    // whole destination frame.
    using FrameRoutine = std::function<void(const unsigned char* source, int sourceWidth, int sourceHeight,
                                            unsigned char* destination, int destinationWidth,
                                            int destinationHeight)>;
    // Shows a numbered error code ("0030", "0101", ...); the default opens a critical message box.
    using ErrorRoutine = std::function<void(const QString& code)>;
    // Services of a long job that live above this layer (log file, keep-awake); the application installs
    // them. Without them the job logs to standard output and keeps nothing awake.
    struct SJobServices {
        std::function<void(const QString& name)> startLogging;
        std::function<void()> stopLogging;
        std::function<void()> disableSleep;
        std::function<void()> restoreSleep;
    };
    // Points a test can reach into: the conversion has started (its ffmpeg process), a frame was read
    // (the decoder), a frame was written (the encoder). Returning false at eHOOK_FRAME_READ ends the
    // source there, as a clip that runs out.
    enum EHookPoint : int { eHOOK_CONVERT_STARTED = 0, eHOOK_FRAME_READ = 1, eHOOK_FRAME_WRITTEN = 2 };
    using TestHook = std::function<bool(EHookPoint point, int frame, QProcess* process)>;

    explicit CMovieHandling(QObject* parent = nullptr);
    ~CMovieHandling() override;

    void SetFrameRoutine(FrameRoutine routine) { m_FrameRoutine = std::move(routine); }
    void SetErrorRoutine(ErrorRoutine routine) { m_ErrorRoutine = std::move(routine); }
    void SetTestHook(TestHook hook) { m_TestHook = std::move(hook); }
    static void SetJobServices(const SJobServices& services);
    static SJobServices Services();

    CFFprobeBin* FFprobe() const { return m_pFFprobe; }
    CFFmpegBin* FFmpeg() const { return m_pFFmpeg; }
    QString ProgramID() const { return m_strProgramID; }
    bool IsJobOpen() const { return m_bJobOpen; }

    // ---- Descriptions ----
    static bool IsCodecSupported(int codec);
    static bool IsQualityAdjustable(const SJob& job);
    // Cuts the extension of the last path component only; a dot in a folder name is never cut.
    static QString StripExtension(const QString& path);
    // The text before the last "/"; empty without one or when it is the first character.
    static QString FolderOf(const QString& path);

    // ---- Tool processes ----
    bool IsWorking() const;
    bool IsWorking2();

    // ---- Job bracket and files ----
    SJob OpenJob(const SSrcDesc& src, const SDstDesc& dst);
    void CloseJob(const SJob& job);
    QString TempFolder();
    QString WorkFolder() const;
    QString NameSrcFormat() const;
    QString NameSrcVideo() const;
    QString NameSrcVideoExt() const;
    QString NameSrcAudio() const;
    QString NameTmpMovieImage() const;
    QString NameTmpConvertedMovie() const;
    QString NameTmpVideoStream() const;
    QString NameTmpAudioStream() const;
    QString NameTmpRawMovie() const;
    QString NameTmpResult() const;
    QString SrcFormatFile();
    QString SrcVideoFile(int stream);
    QString SrcVideoExtFile(int stream);
    QString SrcAudioFile(int stream);
    QString ConvertedMovieFile() const;
    bool HasConvertedMovie() const;
    QString SrcMovieFile(const SSrcDesc& src, bool useConverted) const;
    QString DstMovieFile(const SJob& job) const;
    QString VideoStreamFile(const SJob& job) const;
    QString RawMovieFile(const SJob& job) const;
    QString ResultMovieFile(const SJob& job) const;
    bool DstExists(const SJob& job) const;
    // Only an existing regular file in which ffprobe finds a video stream is handed to the desktop.
    bool OpenSrc(const SSrcDesc& src);
    bool OpenDst(const SJob& job);
    // Removes the probe reports and forgets the last probe, so the next question runs ffprobe again.
    void RemoveTmpIniFiles();
    void RemoveTmpMovieFiles();

    // ---- Probing ----
    int GetMetric(const QStringList& arguments, const QString& probeFile);
    int GetSrcFormatMetric(const QString& path);
    int GetSrcVideoMetric(const QString& path, int video);
    int GetSrcVideoExtMetric(const QString& path, int video);
    int GetSrcAudioMetrics(const QString& path);
    bool IsVideoStream(const QString& path, int stream);
    bool IsMainVideoStream(const QString& path, int stream);
    int CountStreams(const QString& path, EStreamType type);
    int MainVideoStream(const QString& path);
    float GetDuration(const QString& path);
    QString GetFrameRate(const QString& path, bool limit);
    int GetNumFrames(const QString& path);
    int CountFramesFFmpeg(const QString& path, int video);
    int CountFramesFFprobe(const QString& path, int video);
    QSize GetResolution(const QString& path);
    QString GetDisplayAspectRatio(const QString& path);
    int GetRotation(const QString& path);
    QString GetAudioCodec(const QString& path, int audio);
    float GetSrcDuration(const SSrcDesc& src);
    QString SrcFrameRate(const SSrcDesc& src, bool limit);
    float SrcFPS(const SSrcDesc& src, bool limit = true);
    QSize GetSrcResolution(const SSrcDesc& src);
    static float FractionToFloat(const QString& fraction);
    static QString InvertFraction(const QString& fraction);
    // The rate limits of the frame loop: above 480 fps the default 30, from 121 to 480 the maximum 120.
    static QString LimitFrameRate(const QString& rate);

    // ---- Extraction and conversion ----
    QString ExtractFrame(const QString& path, const QString& extension, int positionMs, int maxStepBackMs,
                         bool accurate, const QSize& size);
    QString ExtractSrcFrame(const SSrcDesc& src, const QString& extension, int positionMs, int maxStepBackMs,
                            bool accurate, const QSize& size);
    // Starts the first try of ExtractSrcFrame for the open job without waiting for it; the next
    // ExtractSrcFrame of the same frame takes the running ffmpeg over instead of starting another. Any
    // other use of ffmpeg in between drops it. False when nothing could be started.
    bool StartSrcFrame(const SSrcDesc& src, const QString& extension, int positionMs, bool accurate, const QSize& size);
    // Starts ffprobe on the open job's source without waiting, when no report or kept probe answers for
    // it yet; the first question about the clip takes the run over instead of starting another. False
    // when nothing was started.
    bool StartSrcProbe(const SSrcDesc& src);
    bool IsConversionNecessary(const SSrcDesc& src) const;
    int ConvertVideo(const SJob& job);
    QStringList ConvertArguments(const SJob& job, float durationS, const QString& rate) const;
    static void SetConvertParam(QStringList& arguments, const SJob& job);
    // Positions ExtractFrame tried in its last call, in ms; for tests and logs.
    const std::vector<int>& ExtractPositions() const { return m_ExtractPositions; }

    // ---- Pipes and encoder arguments ----
    QStringList ReadPipeArguments(const SJob& job, const QString& rate) const;
    QStringList WritePipeArguments(const SJob& job, const QString& rate);
    static bool SetWriteParam(QStringList& arguments, const SJob& job);
    static unsigned long long Bitrate(const SJob& job);
    QSize GetDstResolution(const SJob& job);
    static QString IntToText(int value);
    static QString SizeToText(const QSize& size);
    static QString GetFormatName(const SJob& job);
    static QString FormatToExtension(const QString& format);
    static QString GetContainerExtension(const SJob& job);
    static QString AppendFormatExtension(const QString& base, const QString& format);
    static QString AudioCodecToExtension(const QString& codec);
    static QString AppendAudioExtension(const QString& base, const QString& codec);
    static QString EncoderName(int codec);

    // ---- Audio, subtitles and metadata ----
    int ProcessAudio(const SJob& job);
    bool ExtractAudio(const SJob& job);
    bool CombineVideoAudio(const SJob& job);
    int ProcessMetadata(const SJob& job);
    QString GetDstAudioCodec(const SJob& job, int audio);
    QString AudioStreamFile(const SJob& job, int audio);
    QStringList ExtractAudioArguments(const SJob& job, int audio);
    QStringList CombineArguments(const SJob& job) const;
    QStringList MetadataArguments(const SJob& job);
    // The subtitle codec the container holds: "mov_text" for mp4, "srt" for Matroska, none for AVI.
    static QString SubtitleCodec(const SJob& job);

    // ---- Job processing ----
    // 0 done, 2 failed, 3 aborted.
    int ProcessJob(const SJob& job);
    int ProcessVideo(const SJob& job);
    void ShowErrorCode(const QString& code);
    static QString FrameRateToText(float fps);

    // Ends the running job at once without asking: for aborts the program decides itself, such as a
    // frame that cannot be stored.
    void Abort();

public slots:
    void OnAbort();

private:
    void SetWorkFolder(const SJob& job);
    void ReleaseWorkFolder();
    void ReleaseTempFolder();
    QString MainVideoReport(const QString& path);
    bool HoldsVideo(const QString& path);
    bool RunTool(CFFmpegBin* tool, const QStringList& arguments);
    // The ffmpeg arguments of one try of ExtractFrame, and its start (the image removed first).
    static QStringList ExtractArguments(const QString& input, int positionMs, bool accurate, const QSize& size,
                                        const QString& image);
    bool StartExtraction(const QStringList& arguments, const QString& image);
    // True when ffmpeg is still the run StartSrcFrame began with these arguments; forgets that run.
    bool TakePendingExtraction(const QStringList& arguments);
    // Removes the probe reports and keeps the last probe: a job bracket on the same unchanged clip then
    // writes its reports from memory instead of starting ffprobe again.
    void RemoveReportFiles();
    // The stream report of the count-th stream of a type ("video", "audio") written from the format
    // report, which lists every stream; 0 when written, 2 when the format report does not describe it.
    int WriteStreamReport(const QString& path, const QString& type, int count, const QString& file);
    static QStringList FormatProbeArguments(const QString& clip);
    bool ProbeMemoFits(const QFileInfo& clip, qint64 modified) const;

    bool m_bAbort = false;
    bool m_bJobOpen = false;
    int m_iOpenJobId = 0;
    int m_iNextJobId = 1;
    QString m_strWorkFolder;
    QString m_strProgramID;
    CFFprobeBin* m_pFFprobe = nullptr;
    CFFmpegBin* m_pFFmpeg = nullptr;
    HDRProgressThread* m_pProgress = nullptr;
    std::unique_ptr<QTemporaryDir> m_pTempDir;
    std::unique_ptr<QTemporaryDir> m_pWorkDir;
    FrameRoutine m_FrameRoutine;
    ErrorRoutine m_ErrorRoutine;
    TestHook m_TestHook;
    std::vector<int> m_ExtractPositions;
    QStringList m_PendingExtraction;  // the arguments of a try StartSrcFrame began
    int m_iPendingExtractionStart = 0;
    // The text of the last format report ffprobe wrote and the clip it describes (absolute path, size and
    // modification time); a clip changed since then is probed again.
    struct SProbeMemo {
        QString clip;
        qint64 size = -1;
        qint64 modified = 0;
        QByteArray report;
    };
    SProbeMemo m_ProbeMemo;
};

Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::ECodec)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EQuality)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EArtefact)
