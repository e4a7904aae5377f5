// The catalogue reader: which operators a catalogue offers, where their items go, the ids that lead back
// to them, the stack list's height and the reader's timing lines.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QListWidgetItem>

#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/stacklist.h"

namespace {

using namespace ppdocktest;

// Texts come in row order, so a caller can check positions as well as presence.
QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// An operator is offered only when its visible flag reads as 1 and its version is an accepted one:
// 0 and 3 pass here, 4 and 14 do not. The last two rows pin the defaults: without a visible
// attribute the operator counts as hidden, while an empty version attribute does not exclude it.
TEST(CatalogueReader, OffersOnlyVisibleOperatorsOfKnownVersions)
{
    const struct {
        const char* kernel;
        QString visible;
        QString version;
        bool offered;
    } cases[] = {
        {"MP_calcPixelFixtureV4", QStringLiteral("visible=\"1\""), QStringLiteral("4"), false},
        {"MP_calcPixelFixtureV14", QStringLiteral("visible=\"1\""), QStringLiteral("14"), false},
        {"MP_calcPixelFixtureV0", QStringLiteral("visible=\"1\""), QStringLiteral("0"), true},
        {"MP_calcPixelFixtureV3", QStringLiteral("visible=\"1\""), QStringLiteral("3"), true},
        {"MP_calcPixelFixtureHidden", QStringLiteral("visible=\"0\""), QStringLiteral("0"), false},
        {"MP_calcPixelFixtureNoVisible", QString(), QStringLiteral("0"), false},
        {"MP_calcPixelFixtureNoVersion", QStringLiteral("visible=\"1\""), QString(), true},
    };
    QString operators;
    // The kernel name doubles as the display name, so one string serves for both the kernel lookup
    // and the search in the list.
    for (const auto& c : cases)
        operators += Operator(QLatin1String(c.kernel), QLatin1String(c.kernel), QStringLiteral("color"), {}, c.visible,
                              c.version);
    AddonFolder folder;
    folder.write(QStringLiteral("Addons/xml/rules.xml"), Catalogue(operators));
    const BuiltDock built = Build(folder.source({{0, QStringLiteral("rules.xml")}}));
    const HDRPostProcessingDockWidget& dock = *built.dock;

    const QStringList listed = ListTexts(dock.m_pPostProcessList);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        EXPECT_EQ(dock.isKernelKnown(QLatin1String(c.kernel)), c.offered);
        EXPECT_EQ(listed.contains(QLatin1String(c.kernel)), c.offered);
    }
    // One item, description, controls record and page per offered operator, index for index.
    EXPECT_EQ(dock.m_OperatorDescriptions.size(), dock.m_OperatorItems.size());
    // The dock uses one index for all these containers. A refused operator that still left an
    // entry in one of them would shift every later index, and the sizes would no longer agree.
    EXPECT_EQ(dock.operatorPageCount(), dock.m_OperatorItems.size());
    EXPECT_EQ(dock.m_pParameterPageStack->count(), int(dock.m_OperatorItems.size()));
}

// Kernel names are compared without regard to letter case, and the spelling read first stays. The
// add-on differs from MP_calcPixelMaskRemove only in case, so it must add neither an item nor a
// page.
TEST(CatalogueReader, AnAddonKernelDifferingOnlyInLetterCaseIsIgnored)
{
    AddonFolder folder;
    folder.write(QStringLiteral("Addons/xml/twin.xml"),
                 Catalogue(Operator(QStringLiteral("mp_calcpixelMASKREMOVE"), QStringLiteral("Zwilling"),
                                    QStringLiteral("mask"))));
    // The dock without add-ons gives the baseline, so the test needs no fixed number of built-in
    // operators.
    const BuiltDock plain = Build();
    const BuiltDock built = Build(folder.source({{3, QStringLiteral("twin.xml")}}));

    EXPECT_EQ(built.dock->m_OperatorItems.size(), plain.dock->m_OperatorItems.size());
    EXPECT_EQ(built.dock->m_pParameterPageStack->count(), plain.dock->m_pParameterPageStack->count());
    EXPECT_FALSE(ListTexts(built.dock->m_pPostProcessList).contains(QStringLiteral("Zwilling")));
    // A lookup in any letter case returns the spelling of the operator that was kept, not that of
    // the add-on.
    EXPECT_EQ(built.dock->knownKernelSpelling(QStringLiteral("MP_CALCPIXELMASKREMOVE")),
              QStringLiteral("MP_calcPixelMaskRemove"));
}

// The tonemapping operator stands first in the document on purpose: the tint check at the end
// depends on which operator is read just before "beta".
TEST(CatalogueReader, TypesGoToTheirListsAndNewTypesOpenGroupsAfterTheKnownOnes)
{
    AddonFolder folder;
    folder.write(QStringLiteral("Addons/xml/types.xml"),
                 Catalogue(Operator(QStringLiteral("MP_calcPixelFixtureTM"), QStringLiteral("Fixture TM"),
                                    QStringLiteral("tonemapping")) +
                           Operator(QStringLiteral("MP_calcPixelFixtureBeta"), QStringLiteral("beta"),
                                    QStringLiteral("fixturetype")) +
                           Operator(QStringLiteral("MP_calcPixelFixtureAlpha"), QStringLiteral("Alpha"),
                                    QStringLiteral("fixturetype"))));
    const BuiltDock built = Build(folder.source({{0, QStringLiteral("types.xml")}}));
    const HDRPostProcessingDockWidget& dock = *built.dock;

    EXPECT_TRUE(ListTexts(dock.m_pTonemappingList).contains(QStringLiteral("Fixture TM")));
    EXPECT_FALSE(ListTexts(dock.m_pPostProcessList).contains(QStringLiteral("Fixture TM")));
    // The new type's group closes the list, its items sorted without regard to case.
    const QStringList listed = ListTexts(dock.m_pPostProcessList);
    // The next check takes the last two entries, which needs at least two.
    ASSERT_GE(listed.size(), 2);
    // The document names "beta" before "Alpha", so this order shows that the group is sorted and
    // not just filled in reading order.
    EXPECT_EQ(listed.mid(listed.size() - 2), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(dock.m_OperatorTypeNames.last(), QStringLiteral("fixturetype"));
    // A type outside the nine names takes the tint of the operator read before it in its document.
    const int beta = int(dock.m_OperatorKernels.indexOf(QStringLiteral("MP_calcPixelFixtureBeta")));
    // indexOf gives -1 for a missing kernel. Stopping here keeps that value from being used as an
    // index below.
    ASSERT_GE(beta, 0);
    // The kernel's position also indexes the descriptions and items. "beta" follows the
    // tonemapping operator, so it carries eOP_TONEMAPPING and that type's colour although it is
    // listed under "fixturetype".
    EXPECT_EQ(dock.m_OperatorDescriptions[beta].eType, int(eOP_TONEMAPPING));
    EXPECT_EQ(dock.m_OperatorItems[beta]->background().color(), QColor(255, 127, 57, 28));
}

TEST(CatalogueReader, ADocumentWithoutOperatorsPrintsTenZeroLines)
{
    // The dock has to be complete before the capture starts: Build captures standard output
    // itself, and GoogleTest allows only one such capture at a time.
    const BuiltDock built = Build();
    ::testing::internal::CaptureStdout();
    built.dock->AddEffectsToStackedWidget(QDomDocument());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              " init    0 ms (0)\n base    0 ms (0)\n eCOMBO  0 ms (0)\n eGEO    0 ms (0)\n eSLIDER 0 ms (0)\n"
              " eSPLINE 0 ms (0)\n eLINE   0 ms (0)\n ePOS    0 ms (0)\n eCOLOR  0 ms (0)\n total   0 ms\n");
}

// The first operator brings two sliders and a colour, and the helper adds a combo and a geometry
// element to each operator. Hidden elements and the slider of version 9 still count, so eSLIDER is
// 2 and eGEO is 1. The refused operator's sliders do not count, or eSLIDER would be 4. Only the
// init line reaches 2 operators; base stays at 1.
TEST(CatalogueReader, TimingLinesCountElementsOfAcceptedOperatorsOnly)
{
    const BuiltDock built = Build();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(Catalogue(
        Operator(QStringLiteral("MP_calcPixelFixtureCounted"), QStringLiteral("a"), QStringLiteral("color"), {},
                 QStringLiteral("visible=\"1\""), QStringLiteral("0"),
                 QStringLiteral("<slider visible=\"0\" version=\"0\"/><slider visible=\"1\" version=\"9\"/>"
                                "<color visible=\"1\" version=\"0\"/>")) +
        Operator(QStringLiteral("MP_calcPixelFixtureRefused"), QStringLiteral("b"), QStringLiteral("color"), {},
                 QStringLiteral("visible=\"0\""), QStringLiteral("0"), QStringLiteral("<slider/><slider/>")))));
    ::testing::internal::CaptureStdout();
    built.dock->AddEffectsToStackedWidget(document);
    const std::string lines = ::testing::internal::GetCapturedStdout();
    // Each pattern joins the end of one line to the start of the next, because the milliseconds
    // vary between runs. " ms (2)\n eSPLINE" thus checks the count of the line before eSPLINE,
    // which is eSLIDER.
    for (const char* expected : {" ms (2)\n base", " ms (1)\n eCOMBO", " ms (1)\n eSLIDER", " ms (2)\n eSPLINE",
                                 " ms (1)\n total"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
}

// The height covers one row more than there are items, up to 30 rows, plus 2 pixels. Three items
// on the smallest desktop give 4 x 17.9 = 71.6, cut to 71, so 73. On the larger desktops the row
// is taller: 689 - 2 = 687 over 30 rows is 22.9.
TEST(CatalogueReader, StackListIsSizedForItsRows)
{
    const struct {
        QSize desktop;
        int items;
        int height;
    } cases[] = {
        {QSize(1920, 1080), 3, 73},   // int(17.9 x 4) + 2
        {QSize(1920, 1080), 0, 19},   // one row when empty
        {QSize(1920, 1080), 40, 539}, // at most 30 rows
        {QSize(2560, 1440), 40, 689},
        {QSize(3840, 2160), 40, 839},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        // The scope stands before the dock, so the size holds while the dock is built and until it
        // is destroyed.
        DesktopScope desktop(c.desktop);
        const BuiltDock built = Build();
        HDRPostProcessingDockWidget& dock = *built.dock;
        // Each row is a copy because an item can belong to one list only, and the stack list takes
        // ownership of what it is given.
        for (int i = 0; i < c.items; ++i) dock.m_pFilterStackList->addItem(new QListWidgetItem(*dock.m_OperatorItems[0]));
        dock.updateListHeader();
        EXPECT_EQ(dock.m_pFilterStackList->height(), c.height);
    }
}

TEST(CatalogueReader, AStackItemsIdFindsTheIndexOfItsOperator)
{
    const BuiltDock built = Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    // An index from the middle is needed because 0 is also the answer for an unknown id, so a
    // failed lookup could otherwise pass.
    const int index = int(dock.m_OperatorItems.size()) / 2;
    ASSERT_GT(index, 0);
    // Copying an item copies its data, including the id under Qt::UserRole, and that id is the
    // link from a stack row back to its operator.
    auto* copy = new QListWidgetItem(*dock.m_OperatorItems[index]);
    dock.m_pFilterStackList->addItem(copy);
    EXPECT_EQ(dock.findOperatorIndex(copy->data(Qt::UserRole).toUInt()), index);
    EXPECT_EQ(dock.m_OperatorDescriptions[index].id, OperatorId(dock.m_OperatorDescriptions[index].Kernel));
    // Inverting all bits gives an id that differs from this operator's. An unknown id yields 0, so
    // a caller cannot tell it from the first operator by the result alone.
    EXPECT_EQ(dock.findOperatorIndex(0xFFFFFFFFu ^ dock.m_OperatorDescriptions[index].id), 0);
}

// Malformed values fall back to zero instead of being read in part: "7x" is 0 and not 7, "-1" read
// as unsigned is 0 and does not wrap round, and nan or infinity become 0. A flag is set by "1";
// the word "true" does not set it.
TEST(CatalogueReader, AttributesReadTheirWay)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray(
        "<s visible=\"1\" v2=\"true\" n=\"-7\" bad=\"7x\" r=\"0.65\" nan=\"nan\" inf=\"-inf\" neg=\"-1\" u=\"3\"/>")));
    const QDomElement e = document.documentElement();
    EXPECT_TRUE(ppcat::ReadFlag(e, QStringLiteral("visible")));
    EXPECT_FALSE(ppcat::ReadFlag(e, QStringLiteral("v2")));
    EXPECT_FALSE(ppcat::ReadFlag(e, QStringLiteral("missing")));
    EXPECT_EQ(ppcat::ReadInt(e, QStringLiteral("n")), -7);
    EXPECT_EQ(ppcat::ReadInt(e, QStringLiteral("bad")), 0);
    EXPECT_EQ(ppcat::ReadUnsigned(e, QStringLiteral("neg")), 0u);
    EXPECT_EQ(ppcat::ReadUnsigned(e, QStringLiteral("u")), 3u);
    EXPECT_FLOAT_EQ(ppcat::ReadReal(e, QStringLiteral("r")), 0.65f);
    EXPECT_EQ(ppcat::ReadReal(e, QStringLiteral("nan")), 0.0f);
    EXPECT_EQ(ppcat::ReadReal(e, QStringLiteral("inf")), 0.0f);
}

TEST(CatalogueReader, AddonTextsNeverBecomeMarkup)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray(
        "<slider visible=\"1\" version=\"0\" tooltip=\"&lt;img src=x&gt;\" style=\"stop:0 #000000, stop:1 url(x)\"/>")));
    // The XML parser has already turned the entities into a real tag at this point. The reader
    // must escape the text again, so that a tooltip shows the characters instead of loading an
    // image.
    const SPPControlDescription addon = ReadControlDescription(document.documentElement(), eSLIDER, true);
    EXPECT_EQ(addon.strTooltip, QStringLiteral("&lt;img src=x&gt;"));
    // One stop that is not a plain colour discards the whole style, even though the first stop is
    // well formed.
    EXPECT_TRUE(addon.strStyle.isEmpty());
    // Well-formed stops come back unchanged, whether there are two or three of them.
    for (const char* stops : {"stop:0 #0f0f0f, stop:1 #efefef", "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f"})
        EXPECT_EQ(ppcat::SafeGrooveStops(QLatin1String(stops)), QLatin1String(stops));
    EXPECT_TRUE(ppcat::SafeGrooveStops(QStringLiteral(" ")).isEmpty());
}

}  // namespace
