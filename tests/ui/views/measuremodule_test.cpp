// The measure module: zoom limits under wheel steps, the control indices that do not exist, a
// reference image that does not load, and the profile files: a round trip with elements, damaged files
// refused with the view unchanged, and typed names that stay inside the profiles' folder; the radar's
// marked area and its clicks, the zoom slider's scale and the grid drawn over the view.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <vector>

#include "gui/base/helpers.h"
#include "tests/file_tree_support.h"
#include "tests/temp_home.h"
#include "tests/ui/compare/mouse_support.h"
#include "ui/views/measuremodule.h"

using namespace MeasureModule;

namespace {

// Shows the module at 500 x 400 over a flat grey 800 x 600 picture.
void ShowOverGreyPicture(CMeasureModule& module)
{
    // The source hands out a bare pointer into this vector. Being static, it outlives every module
    // that uses it, and it is filled only once for all tests. There are three 16-bit samples to a
    // pixel.
    static const std::vector<uint16_t> picture(800 * 600 * 3, 30000);
    module.Image()->SetSource([] { return SSource{picture.data(), 800, 600}; });
    module.resize(500, 400);
    module.show();
    // The module fetches the picture in its update, so this comes after the source and the size
    // are set; the tests rely on a display image being there on return.
    module.OnUpdate(15);
}

}  // namespace

TEST(CMeasureModule, WheelStepsStayWithinTheZoomLimits)
{
    CMeasureModule module(nullptr);
    ShowOverGreyPicture(module);
    CImage* image = module.Image();
    ASSERT_FALSE(image->DisplayImage().isNull());
    const float largest = image->MaxZoom();
    // If the largest zoom were no more than the fitted view, the wheel checks below would hold
    // without any zooming.
    ASSERT_GT(largest, 1.0f);
    image->OnWheel(-120);
    EXPECT_FLOAT_EQ(image->ZoomFactor(), Helper::MinZoomFactor());
    // One step multiplies the zoom by about 1.1, so two hundred steps go far past the largest
    // value and the result can only come from the limit.
    for (int i = 0; i < 200; ++i) image->OnWheel(120);
    EXPECT_FLOAT_EQ(image->ZoomFactor(), largest);
    // The zoom area is in fractions of the picture. It must stay within 0 to 1 even at the limit;
    // the small allowance on the right is for rounding.
    EXPECT_GE(image->ZoomArea().left(), 0.0);
    EXPECT_LE(image->ZoomArea().right(), 1.0 + 1e-6);
}

TEST(CMeasureModule, IndicesThatDoNotExistChangeNothing)
{
    CMeasureModule module(nullptr);
    QSignalSpy radar(module.RadarControls(), &CRadarControls::SigUpdate);
    QSignalSpy measure(module.MeasureControls(), &CMeasureControls::SigUpdate);
    // Neither index exists: the grid type has to stay 0, no element may appear, and no update
    // signal may be sent. The valid calls further down show that the same handlers do work.
    module.RadarControls()->OnGridSelected(3);
    module.MeasureControls()->OnElement(5);
    EXPECT_EQ(module.RadarControls()->GridType(), 0);
    EXPECT_TRUE(module.Image()->Elements().empty());
    EXPECT_EQ(radar.count() + measure.count(), 0);
    module.RadarControls()->OnGridSelected(2);
    module.MeasureControls()->OnElement(0);
    EXPECT_EQ(module.RadarControls()->GridType(), 2);
    ASSERT_EQ(module.Image()->Elements().size(), 1u);
    // A new element runs from (0.25, 0.25) to (0.75, 0.75), so its length is the root of 0.5² +
    // 0.5², about 0.7071 in picture fractions.
    EXPECT_NEAR(module.Image()->Elements().front().Length(), 0.70710678f, 1e-6f);
}

TEST(CMeasureModule, ReferenceImageThatDoesNotLoadKeepsTheLastPicture)
{
    QTemporaryDir dir;
    CMeasureModule module(nullptr);
    std::vector<uint16_t> picture(64 * 48 * 3, 30000);
    module.Image()->SetSource([&] { return SSource{picture.data(), 64, 48}; });
    module.OnUpdate(15);
    // copy() detaches the pixels, so later drawing in the module cannot change the picture it is
    // compared with.
    const QImage before = module.Image()->DisplayImage().copy();
    ASSERT_FALSE(before.isNull());
    // The folder was just created and is empty, so the load has to report failure and leave the
    // reference without a picture.
    EXPECT_FALSE(module.Image()->LoadReferenceImageOfProfile(dir.filePath(QStringLiteral("ReferenceImage.jpg"))));
    module.ShowReferenceBox()->setChecked(true);  // shows the (empty) reference: no source
    EXPECT_EQ(module.Image()->DisplayImage(), before);
}

namespace {

// The index serves only to name the line in a failure message; callers pass -1 for the reference
// line. Elements can be passed too, but fields that belong to them alone, such as the kind and the
// owner, have to be checked separately.
void ExpectSameLine(const CLine& a, const CLine& b, int index)
{
    EXPECT_EQ(a.m_bFlag1, b.m_bFlag1) << index;
    // Pairs of pointers let one body check both end points without copying them.
    for (const auto& [p, q] : {std::pair{&a.m_A, &b.m_A}, std::pair{&a.m_B, &b.m_B}}) {
        EXPECT_EQ(p->m_bFlag1, q->m_bFlag1) << index;
        EXPECT_EQ(p->m_bFlag2, q->m_bFlag2) << index;
        EXPECT_EQ(p->m_Position, q->m_Position) << index;  // written with every digit a double holds
    }
    EXPECT_EQ(a.m_iValueA1, b.m_iValueA1) << index;
    EXPECT_EQ(a.m_iValueB2, b.m_iValueB2) << index;
}

// A module with one stored profile "Brücke" holding two elements, the second one moved and selected.
void MakeProfileWithElements(CMeasureModule& module)
{
    QString error;
    // The profile has to exist before the rest is entered, since SaveProfile stores into the
    // current one. An ASSERT leaves only this function, which must therefore return void; the
    // calling test carries on after a failure.
    ASSERT_TRUE(module.NewProfile(QStringLiteral("Brücke"), &error)) << error.toStdString();
    module.TopControls()->ReferenceLengthBox()->setValue(12.5);
    module.MeasureControls()->OnElement(0);
    module.MeasureControls()->OnElement(1);
    // This is a copy, so the changes reach the module only through SetElements below.
    std::vector<CElement> elements = module.Image()->Elements();
    // A third has no finite decimal form, so a file written with too few digits would bring back a
    // different position.
    elements[1].m_A.m_Position = QPointF(0.1, 1.0 / 3.0);
    elements[1].m_B.m_Position = QPointF(0.9, 0.7);
    elements[1].m_B.m_bFlag1 = true;
    // A negative number and one of six digits show that the sign and the full value survive being
    // written as text.
    elements[1].m_iValueA1 = -7;
    elements[1].m_iValueB2 = 123456;
    module.Image()->SetElements(elements);
    ASSERT_TRUE(module.SaveProfile(&error)) << error.toStdString();
}

}  // namespace

TEST(CMeasureModule, ProfileWithElementsSurvivesARoundTrip)
{
    // Declared before any module, so the profiles are read and written under the temporary home,
    // and the home is removed only after the modules are gone.
    test_support::TempHome home;
    std::vector<CElement> saved;
    SProfile before;
    {
        // The first module ends with this block. What the second one shows can then come only from
        // the file, and the two copies taken here are all that is left to compare with.
        CMeasureModule module(nullptr);
        MakeProfileWithElements(module);
        saved = module.Image()->Elements();
        before = module.TopControls()->CurrentProfile();
    }
    const QString path = ProfileFilePath(QStringLiteral("Brücke"));
    // The name contains a letter outside ASCII, so this also checks that it reaches the file name
    // unchanged.
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(home.UserFolder() + QStringLiteral("/Measure Profiles")).absolutePath());

    CMeasureModule module(nullptr);  // reads the folder
    // Nothing was opened by hand: the constructor found the stored profile and made it the current
    // one.
    ASSERT_EQ(module.TopControls()->Profiles().size(), 1u);
    const SProfile after = module.TopControls()->CurrentProfile();
    EXPECT_EQ(after.m_iNumber, before.m_iNumber);
    EXPECT_EQ(after.m_iUsable, 1);
    EXPECT_EQ(after.m_strName, QStringLiteral("Brücke"));
    EXPECT_EQ(after.m_strUnit, before.m_strUnit);
    EXPECT_FLOAT_EQ(after.m_fReferenceLength, 12.5f);
    ExpectSameLine(after.m_ReferenceLine, before.m_ReferenceLine, -1);
    const std::vector<CElement>& shown = module.Image()->Elements();
    ASSERT_EQ(shown.size(), saved.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ExpectSameLine(shown[i], saved[i], int(i));
        EXPECT_EQ(shown[i].m_iKind, 1);
        // Owners are pointers and cannot come from a file. Each loaded element must point to the
        // new module's image, as the earlier one has been destroyed.
        EXPECT_EQ(shown[i].m_pOwner, module.Image());
    }
    // The selected element's length in image fractions shows in the measured-length box.
    module.OnUpdate(0);
    // The length is the root of 0.8² + 0.3667², about 0.88. The box rounds to its own number of
    // decimals, hence the wider tolerance.
    EXPECT_NEAR(module.TopControls()->MeasuredLengthBox()->value(), std::hypot(0.8, 0.7 - 1.0 / 3.0), 1e-4);
}

TEST(CMeasureModule, DamagedProfileFilesAreRefusedAndTheViewKeepsItsElements)
{
    test_support::TempHome home;
    CMeasureModule module(nullptr);
    MakeProfileWithElements(module);
    QFile good(ProfileFilePath(QStringLiteral("Brücke")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray text = good.readAll();
    good.close();
    // Every replacement starts from a fresh copy of the good text, so each case carries one kind
    // of damage only. If the text searched for were no longer in the file, the bytes would stay
    // intact, the profile would open and the case would fail, which shows that the table must
    // follow the format.
    const auto replaced = [&](const char* from, const char* to) { return QByteArray(text).replace(from, to); };

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Among the counts, 3 promises one line more than there is, and 2^62 fits a 64-bit integer but
    // must be refused before memory is set aside for it. The last case appends 5 MiB to an
    // otherwise good file to pass the size limit.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut in half", text.left(text.size() / 2)},
        {"last line missing", text.left(text.lastIndexOf("End"))},
        {"count beyond the lines", replaced("Elements=2", "Elements=3")},
        {"count of 2^62", replaced("Elements=2", "Elements=4611686018427387904")},
        {"negative count", replaced("Elements=2", "Elements=-1")},
        {"count that is no number", replaced("Elements=2", "Elements=zwei")},
        {"newer major version", replaced("VersionMajor=1", "VersionMajor=2")},
        {"no version", replaced("VersionMajor=1\n", "")},
        {"other heading", replaced("[MeasureModule]", "[Something]")},
        {"coordinate that is no number", replaced("Element=1 0 0", "Element=1 0 x")},
        {"infinite coordinate", replaced("ReferenceLength=12.5", "ReferenceLength=inf")},
        {"larger than any profile", text + QByteArray(5 << 20, '#')},
    };
    // A copy and not a reference: if a refused file did change the image's elements, a reference
    // would change with them and the comparison would still hold.
    const std::vector<CElement> elements = module.Image()->Elements();
    const int selected = module.TopControls()->SelectedIndex();
    for (const Case& c : cases) {
        const QString path = QDir(home.Path()).filePath(QStringLiteral("damaged.mmp"));
        QFile file(path);
        // All cases reuse one path, so the file is emptied first; remains of a longer earlier case
        // would otherwise follow a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        QString error;
        EXPECT_FALSE(module.OpenProfile(path, &error)) << c.what;
        // A refusal must come with a message, as the caller has nothing else to tell the user.
        EXPECT_FALSE(error.isEmpty()) << c.what;
        // The sizes have to match before the loop below indexes both vectors, so a difference
        // stops the test here.
        ASSERT_EQ(module.Image()->Elements().size(), elements.size()) << c.what;
        for (std::size_t i = 0; i < elements.size(); ++i) ExpectSameLine(module.Image()->Elements()[i], elements[i], int(i));
        EXPECT_EQ(module.TopControls()->Profiles().size(), 1u) << c.what;
        EXPECT_EQ(module.TopControls()->SelectedIndex(), selected) << c.what;
    }
    // The untouched file still opens.
    QString error;
    // This shows that the refusals above are due to the damage, and that the module can still open
    // profiles after them.
    EXPECT_TRUE(module.OpenProfile(ProfileFilePath(QStringLiteral("Brücke")), &error)) << error.toStdString();
}

TEST(CMeasureModule, TypedProfileNamesStayInsideTheProfilesFolder)
{
    test_support::TempHome home;
    CMeasureModule module(nullptr);
    struct Case {
        const char* typed;
        const char* plain;
    };
    // Separators, colons and line breaks are dropped, and so are the dots around them: "a/../../b"
    // becomes "ab" and "C:/Temp/p" becomes "CTempp". When nothing is left, as with "..", the name
    // "Profile" stands in, so the result is not empty.
    const Case cases[] = {
        {"../../evil", "evil"},         {"/etc/passwd", "etcpasswd"}, {"a/../../b", "ab"},
        {"..\\..\\windows", "windows"}, {".hidden", "hidden"},        {" ... .x", "x"},
        {"..", "Profile"},              {"C:/Temp/p", "CTempp"},      {"x\n../y", "xy"},
    };
    const QString folder = QDir(profilesFolder()).absolutePath();
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString plain = PlainFileName(typed);
        EXPECT_EQ(plain, QString::fromUtf8(c.plain)) << c.typed;
        EXPECT_FALSE(plain.contains(QLatin1Char('/')) || plain.contains(QLatin1Char('\\')) || plain.startsWith(QLatin1Char('.')))
            << c.typed;
        QString error;
        // The module may turn a name down, so the file is looked for only when it reports success.
        // The folder of the resulting path is checked either way.
        const bool made = module.NewProfile(typed, &error);
        const QString path = ProfileFilePath(plain);
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << c.typed;
        if (made) {
            EXPECT_TRUE(QFile::exists(path)) << c.typed;
        }
    }
    // Every file the module wrote lies in the profiles' folder.
    const QMap<QString, QByteArray> files = test_support::FileTree(home.Path());
    // With no files the loop below would check nothing and still pass.
    EXPECT_FALSE(files.isEmpty());
    for (const QString& relative : files.keys())
        EXPECT_EQ(QFileInfo(QDir(home.Path()).filePath(relative)).absolutePath(), folder) << relative.toStdString();
}

TEST(CMeasureModule, DoubleClickTogglesOneToOneAndDraggingMeasuresTheNewLength)
{
    CMeasureModule module(nullptr);
    ShowOverGreyPicture(module);
    CImage* image = module.Image();
    // The picture is larger than the view, so 1:1 lies above the fitted zoom. Were the two equal,
    // the toggle below would show no difference.
    ASSERT_GT(image->ZoomForPixelRatio(1.0f), 1.0f);

    image->OnDoubleClick(QPointF(-3, -3));  // off the view: nothing
    EXPECT_FLOAT_EQ(image->ZoomFactor(), Helper::MinZoomFactor());
    // ViewPosition turns picture fractions into view coordinates at the current zoom, so it is
    // called afresh for each click.
    image->OnDoubleClick(image->ViewPosition(QPointF(0.5, 0.5)));
    EXPECT_FLOAT_EQ(image->ZoomFactor(), image->ZoomForPixelRatio(1.0f));
    EXPECT_NEAR(image->ZoomCentre().x(), 0.5, 1e-3);
    image->OnDoubleClick(image->ViewPosition(QPointF(0.5, 0.5)));
    EXPECT_FLOAT_EQ(image->ZoomFactor(), Helper::MinZoomFactor());

    module.MeasureControls()->OnElement(0);  // from (0.25, 0.25) to (0.75, 0.75)
    struct Step {
        const char* what;
        QPointF press, drag;  // image fractions
        QPointF a, b;         // end points afterwards
        double measured;
    };
    // The steps build on each other. First B is dragged to x = 1.2 and stops at 1.0. Then the line
    // is gripped at its middle and moved by (0.1, 0.5): B already touches the right edge, so x
    // stays, and only 0.25 is left below it, so both ends move down by 0.25 and the length is
    // kept. The last press hits no line, and the length reads 0.
    const Step steps[] = {
        {"end point B past the right edge", {0.75, 0.75}, {1.2, 0.75}, {0.25, 0.25}, {1.0, 0.75}, std::hypot(0.75, 0.5)},
        {"whole line down, stopped at the bottom", {0.625, 0.5}, {0.725, 1.0}, {0.25, 0.5}, {1.0, 1.0}, std::hypot(0.75, 0.5)},
        {"press on nothing clears the selection", {0.9, 0.1}, {0.5, 0.5}, {0.25, 0.5}, {1.0, 1.0}, 0.0},
    };
    for (const Step& s : steps) {
        image->PressAt(image->ViewPosition(s.press));
        image->DragTo(image->ViewPosition(s.drag));
        // The measured length reaches the box in an update, so one has to run before it is read.
        module.OnUpdate(0);
        const CElement& e = image->Elements().front();
        EXPECT_NEAR(e.m_A.m_Position.x(), s.a.x(), 2e-3) << s.what;
        EXPECT_NEAR(e.m_A.m_Position.y(), s.a.y(), 2e-3) << s.what;
        EXPECT_NEAR(e.m_B.m_Position.x(), s.b.x(), 2e-3) << s.what;
        EXPECT_NEAR(e.m_B.m_Position.y(), s.b.y(), 2e-3) << s.what;
        EXPECT_NEAR(module.TopControls()->MeasuredLengthBox()->value(), s.measured, 2e-3) << s.what;
    }
}

TEST(CMeasureModule, RadarGeometryTable)
{
    struct Case {
        const char* what;
        QRectF inner;
        QSize picture;
        QRectF zoomArea;
        QRectF pictureRect, marked;
        QPointF click, centre;
    };
    // In the first case the picture is 50 lower than the rectangle, so it starts at y = 25. The
    // marked area begins at x = 0.25 x 200 = 50 and y = 25 + 0.5 x 100 = 75, and the click at
    // (150, 50) gives 150 / 200 = 0.75 and (50 - 25) / 100 = 0.25. The third adds the rectangle's
    // own offset: x = 10 + (180 - 90) / 2 = 55.
    const Case cases[] = {
        {"wide picture centred vertically", {0, 0, 200, 150}, {200, 100}, {0.25, 0.5, 0.5, 0.25}, {0, 25, 200, 100},
         {50, 75, 100, 25}, {150, 50}, {0.75, 0.25}},
        {"click off the picture clamps to its corner", {0, 0, 200, 150}, {200, 100}, {0, 0, 1, 1}, {0, 25, 200, 100},
         {0, 25, 200, 100}, {-10, 200}, {0, 1}},
        {"tall picture in an inset rectangle", {10, 20, 180, 100}, {90, 100}, {0.5, 0, 0.5, 1}, {55, 20, 90, 100},
         {100, 20, 45, 100}, {100, 70}, {0.5, 0.5}},
    };
    for (const Case& c : cases) {
        const QRectF picture = RadarPictureRect(c.inner, c.picture);
        EXPECT_EQ(picture, c.pictureRect) << c.what;
        EXPECT_EQ(RadarMarkedArea(picture, c.zoomArea), c.marked) << c.what;
        EXPECT_EQ(RadarZoomCentre(picture, c.click), c.centre) << c.what;
    }
}

TEST(CMeasureModule, ZoomSliderScaleTable)
{
    // The scale is logarithmic, so equal slider distances multiply the zoom by equal amounts. With
    // a largest zoom of 1.1^10, about 2.59, the factor 1.1^5 sits exactly halfway.
    const float top = std::pow(1.1f, 10.0f);
    struct Case {
        float factor, maxZoom, position;
    };
    const Case positions[] = {
        {1.0f, top, 0.0f}, {std::pow(1.1f, 5.0f), top, 0.5f}, {top, top, 1.0f}, {top * 4, top, 1.0f},
        {0.5f, top, 0.0f}, {2.0f, 1.0f, 0.0f},  // a largest zoom not above the fitted view has no scale
        {2.0f, 0.0f, 0.0f},
    };
    for (const Case& c : positions)
        EXPECT_NEAR(ZoomSliderPosition(c.factor, c.maxZoom), c.position, 1e-5f) << c.factor << " of " << c.maxZoom;
    // The other way: the factor at a slider fraction, clamped to the scale.
    const Case factors[] = {{1.0f, top, 0.0f}, {std::pow(1.1f, 5.0f), top, 0.5f}, {top, top, 1.0f},
                            {top, top, 1.5f},  {1.0f, top, -1.0f},                 {1.0f, 0.0f, 0.7f}};
    // Here position is the input and factor the expected result. Fractions of 1.5 and -1 give the
    // ends of the scale, and a largest zoom of 0 gives 1, the fitted view.
    for (const Case& c : factors)
        EXPECT_NEAR(ZoomFromSliderFraction(c.position, c.maxZoom), c.factor, 1e-4f) << c.position;
}

TEST(CMeasureModule, GridCellSizeTable)
{
    struct Case {
        float gridSize;
        QSizeF contents;
        float meanScale, cell;
    };
    // The upper end is a fifth of the shorter side: 400 / 5 = 80, halved by the scale 0.5 to 40,
    // and 100 / 5 = 20, doubled by the scale 2 to 40. A grid size of -1 gives the same cell as 0.
    // For 100 x 100 the first step is 3 + (20 - 3) x 0.25 = 7.25, rounded to 7.
    const Case cases[] = {
        {0.0f, {600, 400}, 1.0f, 25.0f},  // 6 + (80 - 6) x 0.25, rounded
        {1.0f, {600, 400}, 0.5f, 40.0f},  {-1.0f, {600, 400}, 1.0f, 25.0f}, {1.0f, {100, 100}, 2.0f, 40.0f},
        {0.0f, {100, 100}, 1.0f, 7.0f},   // the sixtieth is raised to 3
        {0.7f, {10, 10}, 1.0f, 3.0f},     // both ends raised to 3
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GridCellSize(c.gridSize, c.contents, c.meanScale), c.cell)
            << c.gridSize << " in " << c.contents.width() << " x " << c.contents.height();
}

TEST(CMeasureModule, RadarMarksTheVisiblePartAndSteersTheView)
{
    CMeasureModule module(nullptr);
    ShowOverGreyPicture(module);
    CImage* image = module.Image();
    CRadarImage* radar = module.RadarControls()->Radar();
    ASSERT_FALSE(radar->Picture().isNull());
    const QRectF inner = radar->GetInnerRect();
    const QRectF picture = radar->PictureRect();
    // The half unit on each side allows for rounding of the picture's position.
    EXPECT_TRUE(inner.adjusted(-0.5, -0.5, 0.5, 0.5).contains(picture));
    EXPECT_NEAR(picture.width() / picture.height(), 800.0 / 600.0, 0.02);
    // The picture keeps its shape and is as large as fits, so at least one of its sides fills the
    // inner rectangle to within a unit.
    EXPECT_TRUE(std::abs(picture.width() - inner.width()) < 1 || std::abs(picture.height() - inner.height()) < 1);

    // Zooming in by the slider marks a smaller part, the same the view shows.
    QSlider* slider = module.RadarControls()->ZoomSlider();
    // Setting the slider in code goes the same way as moving it by hand: the image takes the new
    // zoom, and the radar's marked area follows from it.
    slider->setValue(slider->maximum());
    EXPECT_FLOAT_EQ(image->ZoomFactor(), image->MaxZoom());
    EXPECT_EQ(radar->MarkedArea(), image->ZoomArea());
    EXPECT_LT(radar->MarkedArea().width(), 1.0);

    // A click on the radar centres the view there, as far as the zoom allows.
    compare_test::Press(radar, RadarMarkedArea(picture, QRectF(0.6, 0.4, 0, 0)).topLeft().toPoint());
    // The click position came from marking an area of no size at (0.6, 0.4), which gives that
    // point in radar coordinates. It was rounded to a whole pixel, hence the tolerance of 0.01.
    EXPECT_NEAR(image->ZoomCentre().x(), 0.6, 0.01);
    EXPECT_NEAR(image->ZoomCentre().y(), 0.4, 0.01);
    EXPECT_NEAR(radar->MarkedArea().center().x(), 0.6, 0.01);

    // Wheel steps on the radar zoom the view, and the slider follows; at 1:1 the 1:1 button is off.
    compare_test::Wheel(radar, picture.center().toPoint(), -120);
    compare_test::Wheel(radar, picture.center().toPoint(), -120);
    // Two steps back from the largest zoom each divide by 1.1, together by 1.21.
    EXPECT_NEAR(image->ZoomFactor(), image->MaxZoom() / 1.21f, 1e-3f);
    // The slider holds whole numbers, so the expected value is computed with the same integer
    // interpolation and not compared as a fraction.
    EXPECT_EQ(slider->value(), Helper::LerpInt(slider->minimum(), slider->maximum(), image->ZoomSliderPosition()));
    EXPECT_LT(slider->value(), slider->maximum());
    // Created only now, so signals from the earlier clicks and wheel steps are not recorded.
    QSignalSpy mouseColour(image, &CImage::SigMouseColor);
    image->OnZoom1To1();
    EXPECT_FALSE(module.RadarControls()->OneToOneButton()->isEnabled());
    ASSERT_FALSE(mouseColour.isEmpty());  // every update pass resets the colour read-out to opaque black
    EXPECT_TRUE(mouseColour.back().at(0).toBool());
    EXPECT_EQ(mouseColour.back().at(1).value<QColor>(), QColor(0, 0, 0));
    image->OnZoomOut();
    EXPECT_TRUE(module.RadarControls()->OneToOneButton()->isEnabled());
}

TEST(CMeasureModule, GridLinesFollowTheCellAndGridOnlyHidesThePicture)
{
    CMeasureModule module(nullptr);
    ShowOverGreyPicture(module);
    CImage* image = module.Image();
    const QPoint middle = image->ViewPosition(QPointF(0.5, 0.5)).toPoint();
    // The reference colour is taken before any grid is drawn; the pixel checks below rely on the
    // flat picture having this one colour across the row.
    const QRgb grey = image->grab().toImage().pixel(middle);

    module.RadarControls()->OnGridSelected(1);
    // Rounding inwards on both sides keeps the scan within the picture, so its border and the
    // background are not taken for grid lines.
    const int left = int(std::ceil(image->ViewPosition(QPointF(0, 0)).x()));
    const int right = int(image->ViewPosition(QPointF(1, 1)).x()) - 1;
    const QImage withGrid = image->grab().toImage();
    std::vector<int> lines;
    // Only a change from grey to another colour counts, so a line several pixels wide is recorded
    // once, at its left edge. The scan starts one pixel in because it looks at the pixel before.
    for (int x = left + 1; x < right; ++x)
        if (withGrid.pixel(x, middle.y()) != grey && withGrid.pixel(x - 1, middle.y()) == grey) lines.push_back(x);
    // Three lines give two distances to compare. This also catches the middle row falling on a
    // horizontal grid line, where no grey would be left to change from.
    ASSERT_GE(lines.size(), 3u);
    // Lines are drawn at whole pixels while the cell size may be fractional, so a distance can be
    // off by about one pixel.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NEAR(lines[i] - lines[i - 1], image->GridCell(), 1.01);

    module.RadarControls()->OnGridOnly(true);
    const QImage gridOnly = image->grab().toImage();
    int greyPixels = 0;
    // Each comparison adds 1 for a pixel that still has the picture's grey; with the picture
    // hidden the whole row must come to 0.
    for (int x = left; x < right; ++x) greyPixels += gridOnly.pixel(x, middle.y()) == grey;
    EXPECT_EQ(greyPixels, 0);
}
