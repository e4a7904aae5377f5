// The job descriptions: range limits, sizes, text forms and the project keys.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "ui/video/job/moviehandling.h"

using Src = CMovieHandling::SSrcDesc;
using Dst = CMovieHandling::SDstDesc;
using Persistent = Dst::SPersistentSettings;

// Checks the source and destination descriptions as plain values, without starting a tool. Setters
// limit what they are given, Reset() spares or restores the persistent part, and the text helpers
// turn enum values into names and back. Save() and Load() work inside a settings group that the
// caller has opened, and the last two tests take them through an ini file.
TEST(VideoJobDescription, RangeKeepsTwoPercentBetweenItsEnds)
{
    // The end being set gives way, measured from the other one: a minimum of 0.99 against a
    // maximum of 1.0 becomes 0.98, and a maximum of 0.0 against a minimum of 0.5 becomes 0.52.
    // Values outside 0 to 1 are cut to that range, and 0.3 between its limits passes unchanged.
    const struct {
        float min, max;   // before
        bool setMin;      // which end is set
        float value;
        float expected;
    } cases[] = {
        {0.0f, 1.0f, true, 0.99f, 0.98f},
        {0.5f, 1.0f, false, 0.0f, 0.52f},
        {0.0f, 1.0f, true, -0.3f, 0.0f},
        {0.0f, 0.5f, false, 1.7f, 1.0f},
        {0.2f, 0.6f, true, 0.3f, 0.3f},
    };
    for (const auto& c : cases) {
        Src src;
        // Written directly, since the setters would already limit the starting values.
        src.m_fPosRangeMinRel = c.min;
        src.m_fPosRangeMaxRel = c.max;
        if (c.setMin) {
            src.SetPosRangeMinRel(c.value);
            EXPECT_FLOAT_EQ(src.m_fPosRangeMinRel, c.expected) << c.value;
        } else {
            src.SetPosRangeMaxRel(c.value);
            EXPECT_FLOAT_EQ(src.m_fPosRangeMaxRel, c.expected) << c.value;
        }
    }
}

TEST(VideoJobDescription, ResolutionRoundsDownToTheVideoModulo)
{
    Dst dst;
    dst.SetResolution(QSize(1921, 1081));
    EXPECT_EQ(dst.m_iResolution, QSize(1920, 1080));
    dst.SetResolution(QSize(1280, 720));
    EXPECT_EQ(dst.m_iResolution, QSize(1280, 720));
    // A new description holds -2 in both directions until a size is set; the default does not go
    // through the rounding.
    EXPECT_EQ(Dst().m_iResolution, QSize(-2, -2));
}

TEST(VideoJobDescription, ResetKeepsOrRestoresThePersistentPart)
{
    Dst dst;
    dst.m_strPath = "/out/clip";
    dst.m_PersistentSettings = {Dst::eCODEC7, Dst::EQuality(3), Dst::eSTRONG, false, false};
    // Copied first because Reset() works in place.
    const Persistent chosen = dst.m_PersistentSettings;
    dst.Reset(false);
    EXPECT_TRUE(dst.m_strPath.isEmpty());
    EXPECT_EQ(dst.m_PersistentSettings, chosen);
    dst.Reset(true);
    EXPECT_EQ(dst.m_PersistentSettings, Persistent());
    // Names the default outright; comparing with Persistent() alone would not notice if it
    // changed.
    EXPECT_EQ(Persistent().m_eQuality, Dst::eBETTER);
}

TEST(VideoJobDescription, StripExtensionCutsOnlyTheLastComponent)
{
    // A dot counts only after the last slash and not as the first character of the name, so
    // ".hidden" stays whole. Of several dots the last one cuts: "my.video.mp4" loses just ".mp4".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"C:/clips/my.video.mp4", "C:/clips/my.video"},
        {"/home/u/my.videos/clip", "/home/u/my.videos/clip"},  // the folder's dot is not an extension
        {"/home/u/.hidden", "/home/u/.hidden"},
        {"clip.mkv", "clip"},
        {"clip", "clip"},
    };
    for (const auto& c : cases) EXPECT_EQ(CMovieHandling::StripExtension(c.in), QString(c.out)) << c.in;
    EXPECT_EQ(CMovieHandling::FolderOf("/out/clip"), QString("/out"));
    // A bare file name has no folder part and gives an empty string, not ".".
    EXPECT_TRUE(CMovieHandling::FolderOf("clip.mp4").isEmpty());
}

TEST(VideoJobDescription, TextFormsAndTheirFallbacks)
{
    EXPECT_EQ(Persistent::StringToCodec(Persistent::CodecToString(Dst::eCODEC7)), Dst::eCODEC7);
    // A codec number without a name is written as eCODEC0, which is also what unknown text reads
    // as. Matching is case-sensitive, so "ecodec7" falls back too.
    EXPECT_EQ(Persistent::CodecToString(Dst::ECodec(9)), QString("eCODEC0"));
    EXPECT_EQ(Persistent::StringToCodec("ecodec7"), Dst::eCODEC0);
    for (int q = 0; q <= 8; ++q) EXPECT_EQ(Persistent::StringToQuality(Persistent::QualityToString(Dst::EQuality(q))), q);
    EXPECT_EQ(Persistent::QualityToString(Dst::eBEST), QString("eBEST"));
    // The fallback for unreadable text is eNORMAL, which differs from the eBETTER of a new
    // description.
    EXPECT_EQ(Persistent::StringToQuality("nonsense"), Dst::eNORMAL);
    EXPECT_EQ(Persistent::StringToArtefact("eMAXIMAL"), Dst::eMAXIMAL);
    EXPECT_EQ(Persistent::StringToArtefact("other"), Dst::eUNCHANGED);
    // 3 and 5 lie between supported numbers, so a plain range check would not do.
    for (int codec : {3, 5, 8, -1}) EXPECT_FALSE(CMovieHandling::IsCodecSupported(codec)) << codec;
    for (int codec : {0, 1, 2, 4, 6, 7}) EXPECT_TRUE(CMovieHandling::IsCodecSupported(codec)) << codec;
}

TEST(VideoJobDescription, ProjectRoundTripKeepsAnInBetweenQuality)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/project.ini";
    Src src;
    src.m_strPath = "/clips/a.mp4";
    src.m_fPosRangeMinRel = 0.25f;
    src.m_fPosRangeMaxRel = 0.75f;
    Dst dst;
    dst.m_strPath = "/out/a";
    dst.m_iResolution = QSize(640, 360);
    dst.m_bFlipY = true;
    dst.m_bSrcFPS = false;
    dst.m_fFPS = 24.5f;
    dst.m_PersistentSettings = {Dst::eCODEC2, Dst::EQuality(3), Dst::eSLIGHT, false, true};
    {
        // The inner scope destroys this object, which writes its pending changes before the file
        // is opened again.
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup("CVideoDockWidget");
        src.Save(settings);
        dst.Save(settings);
        settings.endGroup();
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup("CVideoDockWidget");
    // Fresh objects, so matching values can only have come from the file or the defaults.
    Src loadedSrc;
    Dst loadedDst;
    loadedSrc.Load(settings);
    loadedDst.Load(settings);
    EXPECT_EQ(loadedSrc.m_strPath, src.m_strPath);
    EXPECT_FLOAT_EQ(loadedSrc.m_fPosRangeMinRel, 0.25f);
    EXPECT_FLOAT_EQ(loadedSrc.m_fPosRangeMaxRel, 0.75f);
    EXPECT_EQ(loadedDst.m_strPath, dst.m_strPath);
    EXPECT_EQ(loadedDst.m_iResolution, dst.m_iResolution);
    EXPECT_TRUE(loadedDst.m_bFlipY);
    EXPECT_FALSE(loadedDst.m_bSrcFPS);
    EXPECT_FLOAT_EQ(loadedDst.m_fFPS, 24.5f);
    EXPECT_EQ(loadedDst.m_PersistentSettings, dst.m_PersistentSettings);
}

TEST(VideoJobDescription, OlderProjectLayoutLoads)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/old.ini";
    {
        QSettings settings(file, QSettings::IniFormat);
        // Here the five choices lie directly under DstDesc with an "m_" prefix, while Save() puts
        // them in a PersistentSettings subgroup without it. Load() has to find them in either
        // place.
        settings.beginGroup("CVideoDockWidget/DstDesc");
        settings.setValue("m_strPath", "/out/old");
        settings.setValue("m_eCodec", "eCODEC7");
        settings.setValue("m_eQuality", "eLOW");
        settings.setValue("m_eArtefact", "eSTRONG");
        settings.setValue("m_bCopyAudio", false);
        settings.setValue("m_bCopyMetadata", false);
        settings.endGroup();
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup("CVideoDockWidget");
    Dst dst;
    dst.Load(settings);
    EXPECT_EQ(dst.m_strPath, QString("/out/old"));
    EXPECT_EQ(dst.m_PersistentSettings, (Persistent{Dst::eCODEC7, Dst::eLOW, Dst::eSTRONG, false, false}));
    // Saving what was loaded writes the codec under its newer key.
    dst.Save(settings);
    // The group must be closed before the lookup below, which gives the full key from the root;
    // inside the group its name would be prefixed twice.
    settings.endGroup();
    settings.sync();
    EXPECT_EQ(settings.value("CVideoDockWidget/DstDesc/PersistentSettings/eCodec").toString(), QString("eCODEC7"));
}
