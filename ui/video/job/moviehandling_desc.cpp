// The job descriptions: source range, destination settings, their text forms and project keys.
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <iostream>

#include "ui/mainwindow/mainwindow.h"
#include "ui/video/job/joblog.h"
#include "ui/video/job/moviehandling.h"

using namespace movie_job;

namespace {

// The least span of a source range, as a fraction of the clip.
constexpr float kMinRangeSpan = 0.02f;

// The position in this table is the codec's enum value, and both conversion directions rely on
// that. The texts are also what projects store, so changing one makes projects that hold it load
// as eCODEC0.
const char* const kCodecTexts[] = {"eCODEC0", "eCODEC1", "eCODEC2", "eCODEC3",
                                   "eCODEC4", "eCODEC5", "eCODEC6", "eCODEC7"};
// Ordered by enum value from 0 to 4, like the codec texts, and used as stored project text as
// well.
const char* const kArtefactTexts[] = {"eUNCHANGED", "eSLIGHT", "eSTRONG", "eINTENSIVE", "eMAXIMAL"};
// Named quality steps 0, 2, 4, 6, 8.
const char* const kQualityTexts[] = {"eLOWEST", "eLOW", "eNORMAL", "eBETTER", "eBEST"};

}  // namespace

// ---- Source ----

bool CMovieHandling::SSrcDesc::IsValid() const
{
    // The path must name an existing regular file at the time of the call; a folder or a file
    // deleted since fails. The result is not cached, so each call asks the file system again.
    if (!m_strPath.isEmpty() && QFileInfo(m_strPath).isFile()) return true;
    Log(QStringLiteral("CMovieHandling::SSrcDesc::IsValid() -> Failed."));
    return false;
}

// Moves the start of the range but leaves the end alone. The start is held at least kMinRangeSpan
// below the end: with the end at 0.5, a value of 0.7 is stored as 0.48.
void CMovieHandling::SSrcDesc::SetPosRangeMinRel(float value)
{
    // Clamping the limit itself keeps it from going negative when the end lies below 0.02, because
    // std::clamp needs a lower bound that is not above the upper one.
    const float limit = std::clamp(m_fPosRangeMaxRel - kMinRangeSpan, 0.0f, 1.0f);
    m_fPosRangeMinRel = std::clamp(value, 0.0f, limit);
    Log(QStringLiteral("CMovieHandling::SSrcDesc::SetPosRangeMinRel(): %1").arg(m_fPosRangeMinRel));
}

// Counterpart of SetPosRangeMinRel: the end is held at least kMinRangeSpan above the current
// start. With the start at 0.5, a value of 0.3 is stored as 0.52. Since each setter is limited by
// the other field's present value, setting both ends can give different results depending on the
// order of the calls.
void CMovieHandling::SSrcDesc::SetPosRangeMaxRel(float value)
{
    const float limit = std::clamp(m_fPosRangeMinRel + kMinRangeSpan, 0.0f, 1.0f);
    m_fPosRangeMaxRel = std::clamp(value, limit, 1.0f);
    Log(QStringLiteral("CMovieHandling::SSrcDesc::SetPosRangeMaxRel(): %1").arg(m_fPosRangeMaxRel));
}

// Returns the selected share of the clip, for example 0.5 for a range from 0.25 to 0.75.
// IsConversionNecessary treats a result below 1 as a partial clip.
float CMovieHandling::SSrcDesc::GetPosRangeLengthRel() const
{
    // The ends are clamped again here because Load writes the fields directly, without the limits
    // of the setters. A start behind the end yields 0, not a negative length.
    const float start = std::clamp(m_fPosRangeMinRel, 0.0f, 1.0f);
    const float end = std::clamp(m_fPosRangeMaxRel, 0.0f, 1.0f);
    return std::clamp(end - start, 0.0f, 1.0f);
}

// Writes into a SrcDesc group below whatever group the caller has open. The key names must stay
// the same as those in Load.
void CMovieHandling::SSrcDesc::Save(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("SrcDesc"));
    settings.setValue(QStringLiteral("m_strPath"), m_strPath);
    settings.setValue(QStringLiteral("m_fPosRangeMinRel"), QVariant::fromValue(m_fPosRangeMinRel));
    settings.setValue(QStringLiteral("m_fPosRangeMaxRel"), QVariant::fromValue(m_fPosRangeMaxRel));
    settings.endGroup();
}

void CMovieHandling::SSrcDesc::Load(QSettings& settings)
{
    // Resetting first means that a key missing from the project takes the value Reset gives, not
    // one left from a previously loaded project.
    Reset();
    settings.beginGroup(QStringLiteral("SrcDesc"));
    m_strPath = settings.value(QStringLiteral("m_strPath"), m_strPath).toString();
    m_fPosRangeMinRel = settings.value(QStringLiteral("m_fPosRangeMinRel"), m_fPosRangeMinRel).toFloat();
    m_fPosRangeMaxRel = settings.value(QStringLiteral("m_fPosRangeMaxRel"), m_fPosRangeMaxRel).toFloat();
    settings.endGroup();
}

// ---- Persistent destination settings ----

bool CMovieHandling::SDstDesc::SPersistentSettings::operator!=(const SPersistentSettings& other) const
{
    // A new persistent field has to be added to this comparison, and also to Save and Load, or a
    // change to it goes unnoticed here.
    return m_eCodec != other.m_eCodec || m_eQuality != other.m_eQuality || m_eArtefact != other.m_eArtefact ||
           m_bCopyAudio != other.m_bCopyAudio || m_bCopyMetadata != other.m_bCopyMetadata;
}

// Gives the stored text of a codec. A value outside 0 to 7 falls back to the first text, which
// keeps the table access in bounds.
QString CMovieHandling::SDstDesc::SPersistentSettings::CodecToString(ECodec codec)
{
    const int index = (codec >= 0 && codec <= 7) ? int(codec) : 0;
    return QLatin1String(kCodecTexts[index]);
}

// Inverse of CodecToString. The comparison is exact and case-sensitive, and an unknown or empty
// text gives eCODEC0 without reporting an error.
CMovieHandling::SDstDesc::ECodec CMovieHandling::SDstDesc::SPersistentSettings::StringToCodec(const QString& text)
{
    for (int i = 0; i < 8; ++i) {
        if (text == QLatin1String(kCodecTexts[i])) return ECodec(i);
    }
    return eCODEC0;
}

// Even steps get a name and odd ones a number: 6 becomes \"eBETTER\" and 5 becomes \"5\".
// StringToQuality reads both forms back to the same step.
QString CMovieHandling::SDstDesc::SPersistentSettings::QualityToString(EQuality quality)
{
    const int value = int(quality);
    if (value >= 0 && value <= 8 && value % 2 == 0) return QLatin1String(kQualityTexts[value / 2]);
    // The steps between the named ones are stored as their number, so a project keeps them.
    if (value >= 0 && value <= 8) return QString::number(value);
    // A step outside 0 to 8 is written as eNORMAL, the same fallback that StringToQuality uses.
    return QLatin1String(kQualityTexts[2]);
}

// Tries the names first and then a plain number. \"eBETTER\" is found at index 3 and gives 6,
// \"5\" gives 5, while \"9\" and unreadable text give eNORMAL.
CMovieHandling::SDstDesc::EQuality CMovieHandling::SDstDesc::SPersistentSettings::StringToQuality(const QString& text)
{
    for (int i = 0; i < 5; ++i) {
        if (text == QLatin1String(kQualityTexts[i])) return EQuality(i * 2);
    }
    // The flag is needed because toInt returns 0 on failure, which would otherwise pass as the
    // valid lowest step.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value >= 0 && value <= 8) return EQuality(value);
    return eNORMAL;
}

// Follows the codec conversion: a value outside 0 to 4 is written as eUNCHANGED.
QString CMovieHandling::SDstDesc::SPersistentSettings::ArtefactToString(EArtefact artefact)
{
    const int index = (artefact >= 0 && artefact <= 4) ? int(artefact) : 0;
    return QLatin1String(kArtefactTexts[index]);
}

CMovieHandling::SDstDesc::EArtefact CMovieHandling::SDstDesc::SPersistentSettings::StringToArtefact(const QString& text)
{
    for (int i = 0; i < 5; ++i) {
        if (text == QLatin1String(kArtefactTexts[i])) return EArtefact(i);
    }
    return eUNCHANGED;
}

// Stores the enums as text, not as numbers. SDstDesc::Save calls this while its own group is open,
// so the keys end up under DstDesc/PersistentSettings.
void CMovieHandling::SDstDesc::SPersistentSettings::Save(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("PersistentSettings"));
    settings.setValue(QStringLiteral("eCodec"), CodecToString(m_eCodec));
    settings.setValue(QStringLiteral("eQuality"), QualityToString(m_eQuality));
    settings.setValue(QStringLiteral("eArtefact"), ArtefactToString(m_eArtefact));
    settings.setValue(QStringLiteral("bCopyAudio"), m_bCopyAudio);
    settings.setValue(QStringLiteral("bCopyMetadata"), m_bCopyMetadata);
    settings.endGroup();
}

// Looks at the direct child groups of the currently open group, so the destination's group must be
// open and PersistentSettings must not have been entered yet.
bool CMovieHandling::SDstDesc::SPersistentSettings::IsStored(QSettings& settings)
{
    return settings.childGroups().contains(QStringLiteral("PersistentSettings"), Qt::CaseSensitive);
}

// Reads either layout, chosen by whether the PersistentSettings group exists. Keys that are absent
// keep the value the object already has, since that value is handed over as the default.
void CMovieHandling::SDstDesc::SPersistentSettings::Load(QSettings& settings)
{
    const bool current = IsStored(settings);
    // The older layout kept the same settings under member names directly in the destination's group.
    const QString codecKey = current ? QStringLiteral("eCodec") : QStringLiteral("m_eCodec");
    const QString qualityKey = current ? QStringLiteral("eQuality") : QStringLiteral("m_eQuality");
    const QString artefactKey = current ? QStringLiteral("eArtefact") : QStringLiteral("m_eArtefact");
    const QString audioKey = current ? QStringLiteral("bCopyAudio") : QStringLiteral("m_bCopyAudio");
    const QString metadataKey = current ? QStringLiteral("bCopyMetadata") : QStringLiteral("m_bCopyMetadata");
    if (current) settings.beginGroup(QStringLiteral("PersistentSettings"));
    m_eCodec = StringToCodec(settings.value(codecKey, CodecToString(m_eCodec)).toString());
    m_eQuality = StringToQuality(settings.value(qualityKey, QualityToString(m_eQuality)).toString());
    m_eArtefact = StringToArtefact(settings.value(artefactKey, ArtefactToString(m_eArtefact)).toString());
    m_bCopyAudio = settings.value(audioKey, m_bCopyAudio).toBool();
    m_bCopyMetadata = settings.value(metadataKey, m_bCopyMetadata).toBool();
    // Closed under the same condition as it was opened; an unmatched endGroup would leave the
    // caller in the wrong group.
    if (current) settings.endGroup();
}

// ---- Destination ----

void CMovieHandling::SDstDesc::Reset(bool withPersistent)
{
    // The copy must be taken before the assignment below, which replaces the whole object,
    // persistent settings included. With withPersistent false they are put back afterwards.
    const SPersistentSettings kept = m_PersistentSettings;
    *this = SDstDesc();
    if (!withPersistent) m_PersistentSettings = kept;
}

// Stores the size as adjusted by videoAlignedSize, so the field can differ from the argument;
// callers that need the effective size must read it back.
void CMovieHandling::SDstDesc::SetResolution(const QSize& size)
{
    m_iResolution = HDRMainWindow::videoAlignedSize(size);
    if (m_iResolution != size) {
        Log(QStringLiteral("CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised (%1/%2 -> %3/%4).")
                .arg(size.width())
                .arg(size.height())
                .arg(m_iResolution.width())
                .arg(m_iResolution.height()));
    }
}

// These three values map to the nvenc encoders in kCodecs. The answer decides on hardware decoding
// in ReadPipeArguments and on the preset in SetWriteParam.
bool CMovieHandling::SDstDesc::IsGPUCodec() const
{
    const int codec = m_PersistentSettings.m_eCodec;
    return codec == eCODEC4 || codec == eCODEC5 || codec == eCODEC6;
}

// Returns 1 to 4 for the active levels. eUNCHANGED and values out of range both give 0.
int CMovieHandling::SDstDesc::GetArtefactLevel() const
{
    const int level = m_PersistentSettings.m_eArtefact;
    return (level >= 1 && level <= 4) ? level : 0;
}

// Negative results are codes, not rates: -1 for a codec or quality out of range, -2 for the
// uncompressed codec. Otherwise the step selects the table entry, so eNORMAL (4) gives 60.
int CMovieHandling::SDstDesc::GetQualityParameter() const
{
    // Bits per 2^25 pixels and second, in kbit/s, per quality step; the uncompressed codec has none.
    static const int kQualityParameters[9] = {4, 8, 15, 30, 60, 120, 240, 360, 480};
    const int codec = m_PersistentSettings.m_eCodec;
    const int quality = m_PersistentSettings.m_eQuality;
    if (codec < 0 || codec > 7 || quality < 0 || quality > 8) return -1;
    if (codec == eCODEC1) return -2;
    return kQualityParameters[quality];
}

void CMovieHandling::SDstDesc::Save(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("DstDesc"));
    settings.setValue(QStringLiteral("m_strPath"), m_strPath);
    settings.setValue(QStringLiteral("m_iResolution"), m_iResolution);
    settings.setValue(QStringLiteral("m_bFlipX"), m_bFlipX);
    settings.setValue(QStringLiteral("m_bFlipY"), m_bFlipY);
    settings.setValue(QStringLiteral("m_bSrcFPS"), m_bSrcFPS);
    settings.setValue(QStringLiteral("m_fFPS"), QVariant::fromValue(m_fFPS));
    // Must run before endGroup, because the nested group is created inside DstDesc.
    m_PersistentSettings.Save(settings);
    settings.endGroup();
}

void CMovieHandling::SDstDesc::Load(QSettings& settings)
{
    // Passing true resets the persistent settings too, so nothing from the previous job survives
    // where the project lacks a key.
    Reset(true);
    settings.beginGroup(QStringLiteral("DstDesc"));
    m_strPath = settings.value(QStringLiteral("m_strPath"), m_strPath).toString();
    m_iResolution = settings.value(QStringLiteral("m_iResolution"), m_iResolution).toSize();
    m_bFlipX = settings.value(QStringLiteral("m_bFlipX"), m_bFlipX).toBool();
    m_bFlipY = settings.value(QStringLiteral("m_bFlipY"), m_bFlipY).toBool();
    m_bSrcFPS = settings.value(QStringLiteral("m_bSrcFPS"), m_bSrcFPS).toBool();
    m_fFPS = settings.value(QStringLiteral("m_fFPS"), m_fFPS).toFloat();
    m_PersistentSettings.Load(settings);
    settings.endGroup();
}

// ---- Job record ----

bool CMovieHandling::SJob::IsValid(bool checkSrc, bool checkDst) const
{
    // Each side is checked just when its flag is set, so with both false the result is true. The
    // destination needs a non-empty path; the file itself need not exist yet.
    if (checkSrc && !m_SrcDesc.IsValid()) return false;
    if (checkDst && m_DstDesc.m_strPath.isEmpty()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return false;
    }
    return true;
}

// ---- Handler-level description helpers ----

bool CMovieHandling::IsCodecSupported(int codec)
{
    // Within the range, the two codecs turned down are the ones kCodecs maps to H265 encoders.
    // They still have names and table rows, so a stored project with one of them can be read.
    return codec >= 0 && codec <= 7 && codec != SDstDesc::eCODEC3 && codec != SDstDesc::eCODEC5;
}

// Uncompressed output has no bitrate to adjust, which matches the -2 from GetQualityParameter.
bool CMovieHandling::IsQualityAdjustable(const SJob& job)
{
    const int codec = job.m_DstDesc.m_PersistentSettings.m_eCodec;
    return codec >= 0 && codec <= 7 && codec != SDstDesc::eCODEC1;
}

// Cuts at the last dot of the last component: \"/a/b.c.mov\" becomes \"/a/b.c\". \"/a.b/clip\" and
// \"/a/.cfg\" come back unchanged, and so does a path without a dot.
QString CMovieHandling::StripExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // Only a dot inside the last component, and not its first character, starts an extension.
    if (dot <= slash + 1) return path;
    return path.left(dot);
}

// Returns the part before the last slash without the slash itself. \"/a/b\" gives \"/a\", while
// \"b\" and \"/b\" both give an empty string, so the root folder is not reported.
QString CMovieHandling::FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 1 ? path.left(slash) : QString();
}
