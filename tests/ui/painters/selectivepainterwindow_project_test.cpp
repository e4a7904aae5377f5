// The selective painter as a project participant: the round trip of masks, pictures and panel settings,
// a second save that leaves only its own files, stored versions it does not know, a painter never
// created, stored data that cannot be right (cleared with a message) and a folder that cannot be written.
#include "tests/ui/painters/selectivepainter_test_support.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "gui/base/exceptions.h"
#include "model/loading/image_files.h"
#include "model/painter/paint_data.h"

using namespace sepa_test;

namespace {

// The tests fill a prepared 400 x 300 painter, save it into a temporary project, change the
// painter or the stored files, and load the project again. Saving puts an ini and the data files
// of the occupied slots into a subfolder of the project path. A composite slot is reached in two
// ways: buffers take the plain index, while type and brush records take a description, so slot 3
// is type 1 with id 103. A paint width of 0 is the sign of an empty painter, so tests make sure
// the width is not already 0 before a load that should empty it.
CSePa_MaskDescription Composite(int slot) { return CSePa_MaskDescription(1, 100 + slot); }

// Every message box that comes up is closed; its title and text are kept.
std::shared_ptr<QStringList> CollectBoxes()
{
    // The handler runs after this function has returned, so it shares ownership of the list with
    // the caller.
    auto texts = std::make_shared<QStringList>();
    test_support::WhenModal(
        [texts](QWidget* modal) {
            // Title and text are joined by a bar, so a test can match the whole title by its
            // prefix. Modal widgets of other kinds are closed too but leave no entry.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) *texts << box->windowTitle() + "|" + box->text();
            modal->close();
        },
        50);
    return texts;
}

class SePaProject : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(400, 300, false);
    }
    QString Folder() const { return dir.filePath("SelectivePainter"); }
    QString Ini() const { return CSelectivePainter::GetSettingsPath(Folder()); }
    QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

    // Composite masks 0 and 3 painted, mask 3 with a picture of its own; brush and display settings.
    void PaintTwoMasks()
    {
        for (int slot : {0, 3}) {
            uint16_t* mask = window->Mask(slot);
            // The factor depends on the slot, 3 for slot 0 and 6 for slot 3, so exchanged masks
            // would not compare equal. Values wrap at 65536: in slot 0, pixel 21846 gives 65538
            // and is stored as 2.
            for (int i = 0; i < 400 * 300; ++i) mask[i] = uint16_t(i * (slot + 3));
            // The pixels are written straight into the buffer, so the slot has to be marked by
            // hand; a slot that is not occupied is left out of the save.
            window->MaskParam(slot)->bOccupied = window->MaskParam(slot)->bActive = true;
        }
        uint16_t* picture = window->Image(3);
        for (int i = 0; i < 400 * 300 * 3; ++i) picture[i] = uint16_t(i * 11);
        window->Images()->GetImageBuffer(3)->GetParam()->bOccupied = true;
        window->Masks()->GetMaskParam(Composite(3))->strCOM_ImagePath = "/pictures/wall.png";
        window->Masks()->GetMaskParam(Composite(3))->fCOM_LuminanceRel = 0.75f;
        window->PaintControls()->GetPaintParam(Composite(0))->m_Current.m_fBrushSizeRel = 0.25f;
        window->MaskDisplayControls()->m_fMaskOpacity = 0.8f;
        window->MaskDisplayControls()->m_iMaskColor = 5;
    }
    std::vector<uint16_t> Copy(const uint16_t* data, size_t count) const { return std::vector<uint16_t>(data, data + count); }

    QTemporaryDir dir;
    painter_test::SideFileSetup files{1, true, 3};
};

}  // namespace

TEST_F(SePaProject, RoundTripRestoresMasksPicturesAndPanelSettings)
{
    PaintTwoMasks();
    // Copies are needed because Clear empties the painter before the comparison.
    const auto mask0 = Copy(window->Mask(0), 400 * 300), mask3 = Copy(window->Mask(3), 400 * 300);
    const auto picture = Copy(window->Image(3), 400 * 300 * 3);
    window->SaveProject(nullptr, dir.path());
    {
        QSettings s(Ini(), QSettings::IniFormat);
        EXPECT_EQ(s.value("VersionMajor").toInt(), 2);
        EXPECT_EQ(s.value("VersionMinor").toInt(), 1);
    }
    window->Clear();
    // Proves the painter is really empty, so that everything found after the load must come from
    // the stored files.
    ASSERT_EQ(window->paintWidth(), 0);

    window->LoadProject(nullptr, dir.path());
    ASSERT_EQ(window->paintWidth(), 400);
    ASSERT_NE(window->Mask(0), nullptr);
    EXPECT_TRUE(Copy(window->Mask(0), 400 * 300) == mask0);
    EXPECT_TRUE(Copy(window->Mask(3), 400 * 300) == mask3);
    ASSERT_NE(window->Image(3), nullptr);
    EXPECT_TRUE(Copy(window->Image(3), 400 * 300 * 3) == picture);
    EXPECT_EQ(window->Masks()->GetMaskParam(Composite(3))->strCOM_ImagePath, "/pictures/wall.png");
    EXPECT_FLOAT_EQ(window->Masks()->GetMaskParam(Composite(3))->fCOM_LuminanceRel, 0.75f);
    EXPECT_FLOAT_EQ(window->PaintControls()->GetPaintParam(Composite(0))->m_Current.m_fBrushSizeRel, 0.25f);
    EXPECT_FLOAT_EQ(window->MaskDisplayControls()->m_fMaskOpacity, 0.8f);
    EXPECT_EQ(window->MaskDisplayControls()->m_iMaskColor, 5);
    // The block is prepared for the render at once: the masks and mask 3's own picture.
    const SSePa_PaintData& block = *window->GetPaintData();
    EXPECT_EQ(block.maskWidth, 400);
    // Pointers are compared, not pixels: the block refers to the containers' own buffers.
    EXPECT_EQ(block.compositeMask[0], window->Mask(0));
    EXPECT_EQ(block.compositeMask[3], window->Mask(3));
    EXPECT_EQ(block.compositeImage[3], window->Image(3));
}

// Every composite slot with records of their own, its type record, its mask record and its brush, every
// field a value of its own: through the project each comes back field by field.
TEST_F(SePaProject, EveryRecordOfEverySlotComesBackFieldByField)
{
    using painter_test::SRecordField;
    using P = SSePa_PaintSettings;
    // This list drives both the filling and the comparison, so a brush field that is not entered
    // here goes untested.
    const std::vector<SRecordField<P>> brushFields = {
        {"m_bRayCastEnabled", &P::m_bRayCastEnabled}, {"m_iPickMode", &P::m_iPickMode, 0, 1, 3},
        {"m_fBrushSizeRel", &P::m_fBrushSizeRel},     {"m_fOpacityRel", &P::m_fOpacityRel},
        {"m_fEdgeDetectRel", &P::m_fEdgeDetectRel},   {"m_fSoftnessRel", &P::m_fSoftnessRel},
        {"m_fToleranceRel", &P::m_fToleranceRel}};
    // The number of slots is asked from the program, so the test follows the catalogue of
    // composite masks.
    const int count = int(CSePa_MaskDescription::sGetCount(1));
    std::vector<SSePa_TypeParam> types;
    std::vector<SSePa_MaskBufferParam> masks;
    std::vector<P> brushes;
    for (int slot = 0; slot < count; ++slot) {
        SSePa_TypeParam& type = *window->Masks()->GetMaskParam(Composite(slot));
        painter_test::FillRecord(type, painter_test::TypeRecordFields(), slot, 2);
        painter_test::FillRecord(*window->MaskParam(slot), painter_test::MaskRecordFields(), slot);
        painter_test::FillRecord(window->PaintControls()->GetPaintParam(Composite(slot))->m_Current, brushFields, slot);
        // The records are kept by value, since the references into the window do not survive as a
        // reference copy once it is cleared and loaded.
        types.push_back(type);
        masks.push_back(*window->MaskParam(slot));
        brushes.push_back(window->PaintControls()->GetPaintParam(Composite(slot))->m_Current);
    }
    window->SaveProject(nullptr, dir.path());
    window->Clear();
    window->LoadProject(nullptr, dir.path());
    // Stops here if the load failed, before records of an empty painter are dereferenced below.
    ASSERT_EQ(window->paintWidth(), 400);
    for (int slot = 0; slot < count; ++slot) {
        const std::string what = "composite slot " + std::to_string(slot);
        painter_test::ExpectSameRecord(types[size_t(slot)], *window->Masks()->GetMaskParam(Composite(slot)),
                                       painter_test::TypeRecordFields(), what, 2);
        painter_test::ExpectSameRecord(masks[size_t(slot)], *window->MaskParam(slot), painter_test::MaskRecordFields(), what);
        painter_test::ExpectSameRecord(brushes[size_t(slot)], window->PaintControls()->GetPaintParam(Composite(slot))->m_Current,
                                       brushFields, what);
    }
}

TEST_F(SePaProject, ASecondSaveLeavesOnlyItsOwnFilesAndACleanedPainterSavesNoMasks)
{
    PaintTwoMasks();
    window->SaveProject(nullptr, dir.path());
    // Both files of slot 3 must exist after the first save, otherwise their absence after the
    // second would prove nothing.
    ASSERT_TRUE(Files().contains("CompositeMask03.dat"));
    ASSERT_TRUE(Files().contains("CompositeImage03.dat"));
    // Only the flags change while the pixels stay in memory, so it is the flag that decides
    // whether a slot is written.
    window->MaskParam(3)->bOccupied = false;
    window->Images()->GetImageBuffer(3)->GetParam()->bOccupied = false;
    window->SaveProject(nullptr, dir.path());
    for (const QString& name : Files())
        EXPECT_TRUE(name == "SelectivePainter.ini" || name.startsWith("CompositeMask00.dat")) << name.toStdString();

    window->Clear();
    window->SaveProject(nullptr, dir.path());
    // The ini is still written for an empty painter, and the mask file left by the previous save
    // is removed.
    EXPECT_EQ(Files(), QStringList({"SelectivePainter.ini"}));
    QSettings s(Ini(), QSettings::IniFormat);
    // The same ini held these keys and groups after the earlier saves, so the save has to drop old
    // entries as well as write new ones.
    EXPECT_FALSE(s.contains("MaskResolution"));
    EXPECT_FALSE(s.contains("CompositeImageResolution"));
    EXPECT_TRUE(s.childGroups().filter("Mask_").isEmpty());
    painter_test::StdoutCapture log;
    window->LoadProject(nullptr, dir.path());
    const std::string text = log.Text();
    // Loading such a project is not an error: it is only noted in the log and the painter stays
    // empty.
    EXPECT_NE(text.find("CSePa_MaskContainer::tLoad() -> There is nothing to load..."), std::string::npos) << text;
    EXPECT_EQ(window->paintWidth(), 0);
}

// Versions this program does not know load nothing and say nothing; the painter stays empty.
TEST_F(SePaProject, UnknownOrMissingVersionsLoadNothing)
{
    PaintTwoMasks();
    window->SaveProject(nullptr, dir.path());
    struct Case {
        QVariant major, minor;
        const char* line;
    };
    // An invalid QVariant means that the key is left out of the ini; a missing number is then
    // reported as -1.
    const Case cases[] = {{3, 1, "Found data version  V3.1"}, {QVariant(), QVariant(), "Found data version  V-1.-1"}};
    for (const Case& c : cases) {
        {
            // The scope matters: QSettings writes its pending changes at the latest when
            // destroyed, which must happen before the load reads the file.
            QSettings s(Ini(), QSettings::IniFormat);
            s.remove("VersionMajor");
            s.remove("VersionMinor");
            if (c.major.isValid()) s.setValue("VersionMajor", c.major);
            if (c.minor.isValid()) s.setValue("VersionMinor", c.minor);
        }
        // Gives the painter a size again for each case, so the width of 0 below is the work of the
        // load.
        window->SetSize(400, 300);
        const auto boxes = CollectBoxes();
        painter_test::StdoutCapture log;
        window->LoadProject(nullptr, dir.path());
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(window->paintWidth(), 0) << c.line;
        EXPECT_TRUE(boxes->isEmpty()) << c.line;
    }
}

// Project data come from other people: whatever cannot be right clears the painter and is shown.
TEST_F(SePaProject, HostileProjectDataClearsThePainterWithAMessage)
{
    PaintTwoMasks();
    window->SaveProject(nullptr, dir.path());
    const QString saved = dir.filePath("saved");
    // The intact save is moved aside as a master copy from which each case starts.
    ASSERT_TRUE(QDir().rename(Folder(), saved));
    // The division rounds down, so adding one column always passes the cap: with a cap of
    // 1,000,000 pixels the size would be 1001 x 1000, or 1,001,000.
    const QSize huge(int(kMaxImagePixels / 1000) + 1, 1000);
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> spoil;
    };
    const auto setKey = [](const char* key, QVariant value) {
        return [key, value](const QString& folder) {
            // The settings object ends with the lambda, so the changed key is on disk before the
            // project is loaded.
            QSettings s(CSelectivePainter::GetSettingsPath(folder), QSettings::IniFormat);
            s.setValue(key, value);
        };
    };
    const auto cutFile = [](const char* name, int keep) {
        return [name, keep](const QString& folder) { QFile(folder + "/" + name).resize(keep); };
    };
    const Case cases[] = {
        {"mask resolution 0", setKey("MaskResolution", QSize(0, 0))},
        {"mask resolution beyond the cap", setKey("MaskResolution", huge)},
        {"unequal resolutions", setKey("CompositeImageResolution", QSize(400, 299))},
        {"missing mask file", [](const QString& folder) { QFile::remove(folder + "/CompositeMask00.dat"); }},
        {"truncated picture file", cutFile("CompositeImage03.dat", 100)},
        {"zero-byte mask file", cutFile("CompositeMask03.dat", 0)},
        {"an ini of random bytes",
         [](const QString& folder) {
             QFile ini(CSelectivePainter::GetSettingsPath(folder));
             ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             QRandomGenerator random(7);
             QByteArray bytes(4096, '\0');
             for (char& b : bytes) b = char(random.bounded(256));
             ini.write(bytes);
         }},
    };
    for (const Case& c : cases) {
        // The folder is emptied first because QFile::copy does not overwrite: a file spoilt by the
        // previous case would otherwise stay in place.
        QDir(Folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder()));
        for (const QString& name : QDir(saved).entryList(QDir::Files)) QFile::copy(saved + "/" + name, Folder() + "/" + name);
        c.spoil(Folder());
        window->SetSize(400, 300);
        const auto boxes = CollectBoxes();
        window->LoadProject(nullptr, dir.path());
        // The empty state is checked in three places, the size, the mask buffer and the block for
        // the render, so that none keeps data from a load that broke off halfway.
        EXPECT_EQ(window->paintWidth(), 0) << c.what;
        EXPECT_EQ(window->Mask(0), nullptr) << c.what;
        EXPECT_EQ(window->GetPaintData()->maskWidth, 0) << c.what;
        // Exactly one message is expected per case; the assertion also guards front() below, which
        // needs a non-empty list.
        ASSERT_EQ(boxes->size(), 1) << c.what;
        EXPECT_TRUE(boxes->front().startsWith("Critical Error|")) << c.what << ": " << boxes->front().toStdString();
    }
}

// A painter folder that can neither be found nor created fails the save instead of leaving the painter
// out of a project that reports success.
TEST_F(SePaProject, AFolderThatCannotBeWrittenFailsTheSave)
{
    PaintTwoMasks();
    // An ordinary file stands where a folder is needed. In the first case it is a parent of the
    // data path, so nothing can be created beneath it; in the second it bears the name of the
    // painter's own folder.
    QFile blocker(dir.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile taken(dir.filePath("taken/SelectivePainter"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("taken")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    for (const QString& data : {dir.filePath("plain/data"), dir.filePath("taken")})
        EXPECT_THROW(window->SaveProject(nullptr, data), Helper::CExceptionIOFailure) << data.toStdString();
    EXPECT_EQ(window->paintWidth(), 400) << "a failed save changes nothing";
}
