// The post-processing dock's construction: its timed steps, which add-on catalogues it reads and what it
// prints about them, the collapsible sections it restores, its help text and the sections that wait for
// the first show.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>

#include "engine/exec/control_traits.h"
#include "engine/exec/dispatcher.h"
#include "gui/kit/collapsible.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/stacklist.h"
#include "temp_home.h"

namespace {

using namespace ppdocktest;

// The whole list is compared at once, so a step that is missing, doubled, renamed or moved fails
// here. A step added to the dock's construction has to be added to this list at the same position.
TEST(PanelConstruction, LogsEveryTimedStepInOrder)
{
    const BuiltDock built = Build();
    const QStringList steps = {"Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeToolbarArea",
                               "InitializeExportArea", "InitializeVideoSplitArea", "InitializeRadarLabel",
                               "InitializeExpertInfoArea", "InitializeTonemappingPostprocessList",
                               "InitializeGreyConversion", "InitializeFilmtypes", "InitializeMultipleTonemapping",
                               "InitializeStructureDetection", "InitializeHSLBlendArea", "InitializeOptimizerArea",
                               "InitializeColorTones", "InitializeGrainEngine", "InitializeSelectivePainter",
                               "InitializeColorModule", "InitializeLUTArea", "InitializeNNArea",
                               "InitializeStencilPainter", "InitializeFocusPeakingArea", "InitializeWebAnimArea",
                               "InitializeFilterStack", "AddEffectsToStackedWidget", "Addons AddEffectsToStackedWidget",
                               "AddEffectsToListWidgets", "RecalcExpertInfoArea", "updateListHeader",
                               "SetDynamicStyleSheets", "ResetAllFilterButtons", "SetupDockWidgetByMode"};
    QStringList logged;
    // A timing line starts with one space, then digits and " ms - "; what follows is captured as
    // the step name. " 12 ms - Clear Data" gives "Clear Data", and output of another shape is
    // passed over.
    static const QRegularExpression line(QStringLiteral("^ \\d+ ms - (.+)$"));
    for (const QString& text : QString::fromStdString(built.output).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch()) logged << m.captured(1);
    }
    EXPECT_EQ(logged, steps);
    // The embedded catalogue's ten timing lines, and none for add-ons.
    EXPECT_EQ(CountOf(built.output, " total   "), 1);
}

// The four named slots stand for the four outcomes: a good file, a name that leaves the folder, a
// name with no file behind it, and a file that breaks off. The counts of output lines tell them
// apart.
TEST(PanelConstruction, ReadsOnlyTheAddonCataloguesItMay)
{
    AddonFolder folder;
    const QByteArray good = Catalogue(Operator(QStringLiteral("MP_calcPixelFixtureGood"), QStringLiteral("Gut"),
                                               QStringLiteral("color")));
    folder.write(QStringLiteral("Addons/xml/good.xml"), good);
    // Outside the add-on folder, named through its parent folders.
    folder.write(QStringLiteral("x.xml"), Catalogue(Operator(QStringLiteral("MP_calcPixelFixtureOutside"),
                                                             QStringLiteral("Draussen"), QStringLiteral("color"))));
    // The appended tag is never closed, so the file as a whole is not well-formed XML although a
    // complete operator comes before the break.
    folder.write(QStringLiteral("Addons/xml/broken.xml"),
                 Catalogue(Operator(QStringLiteral("MP_calcPixelFixtureBroken"), QStringLiteral("Halb"),
                                    QStringLiteral("color"))) +
                     "<operator unclosed");
    // Each pair is a slot number and a file name. Slots 3 and 4 stay without a name, so the jump
    // from 2 to 5 shows that unnamed slots are passed over.
    SAddonCatalogueSource source = folder.source({{0, QStringLiteral("good.xml")},
                                                  {1, QStringLiteral("../../x.xml")},
                                                  {2, QStringLiteral("missing.xml")},
                                                  {5, QStringLiteral("broken.xml")}});
    QList<int> asked;
    // Every slot that asks is told it is loaded, so the loaded state is never the reason a
    // catalogue is left out. The list also records the order of the questions.
    source.isLoaded = [&asked](int slot) {
        asked << slot;
        return true;
    };
    const BuiltDock built = Build(source);

    // Slots without a name are skipped without asking whether the add-on is loaded.
    EXPECT_EQ(asked, (QList<int>{0, 1, 2, 5}));
    EXPECT_TRUE(built.dock->isKernelKnown(QStringLiteral("MP_calcPixelFixtureGood")));
    // The file does exist and holds a valid operator, so an unknown kernel means the name was
    // refused, not that reading failed.
    EXPECT_FALSE(built.dock->isKernelKnown(QStringLiteral("MP_calcPixelFixtureOutside")));
    EXPECT_EQ(CountOf(built.output, "Addon XML "), 1);
    EXPECT_EQ(CountOf(built.output, "x.xml"), 0);
    EXPECT_EQ(CountOf(built.output, "missing.xml"), 0);
    // The broken catalogue: one error line, and its document still reached the reader.
    EXPECT_EQ(CountOf(built.output, "ERROR in "), 1);
    EXPECT_NE(built.output.find("broken.xml: "), std::string::npos);
    // One block comes from the embedded catalogue, as in the test without add-ons, and one each
    // from good.xml and broken.xml: 1 + 2 = 3. The refused and the missing file add none.
    EXPECT_EQ(CountOf(built.output, " total   "), 3);
}

// A name is accepted as a bare file name or answered with an empty path; nothing is trimmed or
// repaired.
TEST(PanelConstruction, AddonCataloguePathsStayInsideTheAddonFolder)
{
    const QString user = QStringLiteral("/tmp/user/");
    EXPECT_EQ(AddonCataloguePath(user, QStringLiteral("a.xml")), QStringLiteral("/tmp/user/Addons/xml/a.xml"));
    // "sub/a.xml" would still lie below the add-on folder and is refused all the same, because
    // separators of either kind are not accepted. "C:x.xml" has no separator but carries a drive
    // prefix.
    for (const char* refused : {"", ".", "..", "../../x.xml", "sub/a.xml", "..\\x.xml", "C:x.xml", "/etc/passwd"})
        EXPECT_TRUE(AddonCataloguePath(user, QLatin1String(refused)).isEmpty()) << refused;
}

TEST(PanelConstruction, CollapsibleSectionsKeepTheirBuiltStateWithoutStoredKeys)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        bool store;
        bool postProcessOpen;
        bool radarOpen;
    } cases[] = {{"no file", false, true, true}, {"post-processing closed", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name doubles as the file name, so each case has its own ini file and sees no
        // keys of the other.
        const QString path = dir.filePath(QString::fromLatin1(c.what) + ".ini");
        QSettings file(path, QSettings::IniFormat);
        // The radar key is stored in neither case. The second case therefore shows that one stored
        // section does not disturb the built state of another.
        if (c.store) file.setValue(QStringLiteral("PostProcessingDock/PostProcess"), false);
        file.sync();
        const BuiltDock built = Build();
        // Presence and value are asked through separate callbacks, so a section without a key can
        // be told from one stored as open. With "PostProcess" stored as false, the first callback
        // answers true and the second false, and the section closes.
        built.dock->applyCollapsibleStates([&file](const QString& key) { return file.contains(key); },
                                           [&file](const QString& key) { return file.value(key, true).toBool(); });
        EXPECT_EQ(built.dock->m_pPostProcessCollapsible->isExpanded(), c.postProcessOpen);
        EXPECT_EQ(built.dock->m_pRadarCollapsible->isExpanded(), c.radarOpen);
    }
}

// Each call fills its own empty string, so a difference between the two could only come from text
// the dock carried over from the first call.
TEST(PanelConstruction, DescriptionIsRebuiltNotAppended)
{
    const BuiltDock built = Build();
    QString first;
    QString second;
    built.dock->getDescription(first);
    built.dock->getDescription(second);
    // Without this check two empty strings would pass the comparison below.
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.endsWith(QStringLiteral("</br>")));
}

TEST(PanelConstruction, ToolbarSectionsWaitForTheFirstShow)
{
    // Declared before the dock, so it is destroyed after it.
    const test_support::TempHome home;
    const BuiltDock built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    // The expert mode offers the operator list, the stack and its pages.
    dock.m_pSplittedModeExpertButton->click();
    const QList<QWidget*> sections = {dock.m_pPostProcessCollapsible, dock.m_pFilterStackGroupBox,
                                      dock.m_pRadarCollapsible, dock.m_pParameterPageStack};
    // isVisible() is false for any child of a dock that is not shown and would prove nothing.
    // isVisibleTo() asks whether the section would appear if the dock were shown, so false means
    // it is hidden in its own right.
    for (QWidget* section : sections) EXPECT_FALSE(section->isVisibleTo(&dock));
    dock.show();
    EXPECT_TRUE(dock.m_pPostProcessCollapsible->isVisible());
    EXPECT_TRUE(dock.m_pFilterStackGroupBox->isVisible());
    // The pages only with an entry on the stack.
    EXPECT_FALSE(dock.m_pParameterPageStack->isVisible());
    // A list item belongs to one list at a time, so the stack gets a copy and the dock's own item
    // stays where it is.
    dock.m_pFilterStackList->addItem(new QListWidgetItem(*dock.m_OperatorItems[0]));
    dock.updateListHeader();
    EXPECT_TRUE(dock.m_pParameterPageStack->isVisible());
}

TEST(PanelConstruction, ProjectResetSwitchesEveryTypeOnAndCentresTheLoupe)
{
    const BuiltDock built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    // The two buttons start in opposite states, so a reset that toggled them or left them alone
    // would fail on one of the two.
    dock.m_pFilterMaskButton->setChecked(false);
    dock.m_pFilterPanoramaButton->setChecked(true);
    dock.m_fRadarActualX = 0.1f;
    dock.m_bRadarLocked = true;
    dock.ResetAllFilterButtons();
    // The loupe has its own reset; each of the two calls covers one half of the checks below.
    dock.resetRadarValues();
    EXPECT_TRUE(dock.m_pFilterMaskButton->isChecked());
    EXPECT_TRUE(dock.m_pFilterPanoramaButton->isChecked());
    EXPECT_FLOAT_EQ(dock.m_fRadarActualX, 0.5f);
    EXPECT_FALSE(dock.m_bRadarLocked);
}

// Every operator the embedded catalogue offers has its item, description and page, names a kernel with
// a driver, and takes its geometry control in the block the engine reads it from.
TEST(PanelConstruction, EmbeddedCatalogueCensus)
{
    const BuiltDock built = Build();
    const HDRPostProcessingDockWidget& dock = *built.dock;
    // The catalogue is read a second time, straight from the Qt resources, so the dock is compared
    // with the XML and not with its own data.
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    EXPECT_EQ(built.output.find("ERROR"), std::string::npos);
    const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
    int offered = 0;
    for (int i = 0; i < operators.size(); ++i) {
        const QDomElement element = operators.at(i).toElement();
        // Hidden operators are not counted, so the totals at the end also fail if the dock takes
        // one of them in.
        if (!ppcat::IsShown(element)) continue;
        const QString kernel = element.attribute(QStringLiteral("kernel"));
        SCOPED_TRACE(kernel.toStdString());
        const int index = dock.findOperatorIndex(OperatorId(kernel));
        // The kernel name is read back from the description at the found index, so a lookup that
        // lands on another operator ends the test here.
        ASSERT_EQ(dock.m_OperatorDescriptions[index].Kernel, kernel);
        ++offered;
        EXPECT_NE(MP_FindKernelDriver(kernel.toLatin1().constData()), nullptr);
        const QList<EPPParameterType> kinds = SlotKinds(element);
        EXPECT_LE(kinds.size(), 11);
        const int geometry = MP_getGeometryIndex(kernel.toLatin1().constData());
        // A negative index means the kernel has no geometry control. Otherwise the bound is
        // asserted before the list is indexed: index 3 needs at least four slots.
        if (geometry >= 0) {
            ASSERT_LT(geometry, kinds.size());
            EXPECT_EQ(kinds[geometry], eGEO);
        }
    }
    // The loop proves that each offered operator is found; the equal totals prove that the dock
    // holds no extra ones. The operators are divided between two lists, so those counts are added.
    EXPECT_EQ(offered, dock.m_OperatorItems.size());
    EXPECT_EQ(dock.m_pParameterPageStack->count(), offered);
    EXPECT_EQ(dock.m_pTonemappingList->count() + dock.m_pPostProcessList->count(), offered);
}

}  // namespace
