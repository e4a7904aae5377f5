// The operator list filters: the item decision alone, then the dock's filters over the embedded catalogue
// and a small add-on catalogue of named fixture operators.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidgetItem>

#include "engine/exec/control_traits.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/edits.h"
#include "ui/postprocessing/listfilter.h"
#include "ui/postprocessing/operatorlist.h"
#include "ui/postprocessing/ppdock_test_util.h"

namespace {

using namespace ppdocktest;

// Each row of the table runs through Hidden() alone, with no dock and no list. The states are
// copies of one that lets everything through and differ from it in one filter, so a failing row
// points at that filter.
TEST(ListFilterDecision, SearchTypePanoramaAndImportance)
{
    list_filter::SState all;
    all.typeShown.fill(true);
    list_filter::SState noColour = all;
    noColour.typeShown[4] = false;
    list_filter::SState pano = all;
    pano.panoramaOnly = true;
    list_filter::SState level2 = all;
    level2.allImportance = false;
    // The array is indexed by the level itself: only index 2 is set, so level 2 stays visible
    // while levels 1 and 3 in the table are hidden.
    level2.levelShown = {false, false, true, false};
    list_filter::SState search = all;
    search.search = QStringLiteral("gLO");

    // hiddenBefore matters for tint 0, which belongs to no type button: the two "no tint" rows
    // have the same state and differ only in that flag, and each keeps it. Search and importance
    // still hide an untinted item, as the "search misses" and last rows show.
    struct Case {
        const char* what;
        const list_filter::SState* state;
        bool hiddenBefore;
        int tint;
        const char* name;
        bool pano;
        int level;
        bool hidden;
    } cases[] = {
        {"shown type", &all, true, 4, "Glow", false, 3, false},
        {"unchecked type", &noColour, false, 4, "Glow", false, 3, true},
        {"no tint keeps hidden", &noColour, true, 0, "Glow", false, 3, true},
        {"no tint keeps shown", &noColour, false, 0, "Glow", false, 3, false},
        {"search any case", &search, true, 1, "Soft glow", false, 3, false},
        {"search misses", &search, false, 0, "Bloom", false, 3, true},
        {"panorama off", &pano, false, 2, "Glow", false, 3, true},
        {"panorama on", &pano, false, 2, "Glow", true, 3, false},
        {"level shown", &level2, true, 5, "Glow", false, 2, false},
        {"level hidden", &level2, false, 5, "Glow", false, 1, true},
        {"level hides an untinted item", &level2, false, 0, "Glow", false, 3, true},
    };
    for (const Case& c : cases) {
        // The level comes through a callback that counts its calls. With all levels shown the
        // count must stay 0, so a change that fetches the level up front fails here even if the
        // decision is still right.
        int asked = 0;
        const bool hidden = list_filter::Hidden(*c.state, c.hiddenBefore, c.tint, QString::fromUtf8(c.name), c.pano,
                                                [&] { return ++asked, c.level; });
        EXPECT_EQ(hidden, c.hidden) << c.what;
        if (c.state->allImportance) {
            EXPECT_EQ(asked, 0) << c.what << ": the level is not looked up";
        }
    }
    // Round trip from the tint table back to its index. A result of 0 means "no type" and covers
    // both the tone-mapping tint and an empty brush, so no filterable type may take index 0.
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(list_filter::TintType(QBrush(g_OperatorTypeTints[t])), t);
    EXPECT_EQ(list_filter::TintType(QBrush(g_OperatorTypeTints[0])), 0) << "tone mapping has no type button";
    EXPECT_EQ(list_filter::TintType(QBrush()), 0);
}

// The expected heights fit max(rows, 4) times a row height, minus 2, with row heights of 28, 23
// and 18 for the three desktops. At 1920 x 1080, 5 rows give 5 * 18 - 2 = 88, and both 0 and 4
// rows give 70.
TEST(ListFilterDecision, ToneMappingListHeight)
{
    struct Case {
        QSize desktop;
        int rows;
        int height;
    } cases[] = {{{3840, 2160}, 5, 138}, {{1920, 1080}, 5, 88}, {{2560, 1440}, 5, 113}, {{3840, 2160}, 0, 110},
                 {{1920, 1080}, 0, 70},  {{2560, 1440}, 0, 90},  {{1920, 1080}, 4, 70}};
    for (const Case& c : cases) {
        // The scope lives for one pass of the loop, so its destructor has run before the next
        // desktop size is set.
        DesktopScope desktop(c.desktop);
        EXPECT_EQ(HDRPostProcessingDockWidget::ToneMappingListHeight(c.rows), c.height)
            << c.desktop.width() << " " << c.rows;
    }
}

QString FixtureOperator(const char* kernel, const char* name, const char* type, const char* pano)
{
    // The placeholders follow the order of the XML attributes, not of the parameters, so the arg()
    // list below is pano, name, kernel, type. Passing all four in one call replaces them in one
    // pass; a percent sign inside a name is not expanded again.
    return QStringLiteral("<operator visible=\"1\" version=\"0\" pano=\"%1\" name=\"%2\" kernel=\"%3\" type=\"%4\" "
                          "precalcSmooth=\"0\"><combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                          "<geometry visible=\"0\" version=\"0\" tooltip=\"t\" name=\"\"/></operator>")
        .arg(QLatin1String(pano), QLatin1String(name), QLatin1String(kernel), QLatin1String(type));
}

// Every test gets a fresh dock built from the same catalogue: two enhance operators, one color
// operator and six tone mappers. The searched text stands in different places and in different
// case within the three names.
class OperatorListFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue must be on disk before Build() gets the folder as its source. Only the
        // first operator has pano set, which the panorama test relies on.
        m_Folder.write(QStringLiteral("Addons/xml/filters.xml"),
                       Catalogue(FixtureOperator("MP_calcPixelZqxOne", "Zqx Eins", "enhance", "1") +
                                 FixtureOperator("MP_calcPixelZqxTwo", "zQX Zwei", "color", "0") +
                                 FixtureOperator("MP_calcPixelZqxThree", "Drei zqx", "enhance", "0") +
                                 toneMappers()));
        m_Built = Build(m_Folder.source({{0, QStringLiteral("filters.xml")}}));
    }
    HDRPostProcessingDockWidget& dock() { return *m_Built.dock; }
    // Six tone mappers of importance level 3 (kernels no trait lists).
    static QString toneMappers()
    {
        QString text;
        for (int i = 0; i < 6; ++i) {
            // The kernel is a named variable because constData() points into it and must stay
            // valid during the call. The six kernels end in 0 to 5 and are distinct, while the
            // display name is the same for all.
            const QByteArray kernel = "MP_calcPixelZqxTone" + QByteArray::number(i);
            text += FixtureOperator(kernel.constData(), "Zqx Ton", "tonemapping", "0");
        }
        return text;
    }
    // Kernels of the visible post-processing items.
    QStringList visibleKernels()
    {
        QStringList kernels;
        for (int i = 0; i < dock().m_pPostProcessList->count(); ++i) {
            // An item carries an operator id in its user role, not a position. findOperatorIndex()
            // turns the id into the index shared by the operator arrays, so the lookup does not
            // depend on the order of the list.
            const QListWidgetItem* item = dock().m_pPostProcessList->item(i);
            if (!item->isHidden())
                kernels << dock().m_OperatorKernels[dock().findOperatorIndex(item->data(Qt::UserRole).toUInt())];
        }
        // Sorted, so that the tests can compare with a fixed list whatever order the dock shows
        // its items in.
        kernels.sort();
        return kernels;
    }

    // Members are destroyed in reverse order: the dock goes first, then the folder it was built
    // from, then the desktop size. Keep this order when adding members.
    DesktopScope m_Desktop{QSize(1920, 1080)};
    AddonFolder m_Folder;
    BuiltDock m_Built;
};

TEST_F(OperatorListFilters, SearchKeepsMatchingNamesAmongCheckedTypes)
{
    const int all = int(visibleKernels().size());
    ASSERT_EQ(all, dock().m_pPostProcessList->count()) << "the construction shows every type";
    dock().m_pFilterSearchEdit->setText(QStringLiteral("zqx"));
    // The six tone mappers contain the searched text as well, but visibleKernels() reads only the
    // post-processing list, so three names remain.
    EXPECT_EQ(visibleKernels(), (QStringList{"MP_calcPixelZqxOne", "MP_calcPixelZqxThree", "MP_calcPixelZqxTwo"}));
    dock().m_pFilterColorizeButton->click();
    EXPECT_EQ(visibleKernels(), (QStringList{"MP_calcPixelZqxOne", "MP_calcPixelZqxThree"}));
    // The header gives visible and total items. With the search still set and color off, 2 remain,
    // and the second number is the full count, not the number of search hits.
    const QString header = dock().m_pPostProcessCollapsible->titleLabel()->text();
    EXPECT_TRUE(header.endsWith(QStringLiteral("(2/%1)").arg(all))) << header.toStdString();
    // Clearing the search must leave the type filter in force: the color operator stays hidden,
    // while more than the two enhance fixtures come back.
    dock().m_pFilterSearchEdit->setText(QString());
    const QStringList shown = visibleKernels();
    EXPECT_FALSE(shown.contains(QStringLiteral("MP_calcPixelZqxTwo")));
    EXPECT_GT(shown.size(), 2);
    for (const QString& kernel : shown)
        EXPECT_NE(dock().m_OperatorDescriptions[int(dock().m_OperatorKernels.indexOf(kernel))].eType, int(eOP_COLOR));
}

TEST_F(OperatorListFilters, AllOffHidesEveryTintedItemAndAllOnShowsThemAgain)
{
    dock().m_pFilterNoneButton->click();
    // An untinted item would keep its visibility when the types are switched off, so an empty
    // result also shows that no item of this list lacks a tint.
    EXPECT_TRUE(visibleKernels().isEmpty());
    for (QPushButton* b : {dock().m_pFilterEnhanceButton, dock().m_pFilterAIButton, dock().m_pFilterMaskButton})
        EXPECT_FALSE(b->isChecked());
    dock().m_pFilterAllButton->click();
    EXPECT_EQ(visibleKernels().size(), dock().m_pPostProcessList->count());
}

TEST_F(OperatorListFilters, PanoramaKeepsOnlyPanoramaOperators)
{
    dock().m_pFilterPanoramaButton->click();
    const QStringList shown = visibleKernels();
    EXPECT_TRUE(shown.contains(QStringLiteral("MP_calcPixelZqxOne")));
    EXPECT_FALSE(shown.contains(QStringLiteral("MP_calcPixelZqxThree")));
    for (const QString& kernel : shown)
        EXPECT_TRUE(dock().m_OperatorDescriptions[int(dock().m_OperatorKernels.indexOf(kernel))].bPano)
            << kernel.toStdString();
    // The button toggles: the second click lifts the filter and the full count must return.
    dock().m_pFilterPanoramaButton->click();
    EXPECT_EQ(visibleKernels().size(), dock().m_pPostProcessList->count());
}

TEST_F(OperatorListFilters, ImportanceButtonsAreExclusiveAndKeepOneLevel)
{
    dock().m_pImportance2Button->click();
    for (int pass = 0; pass < 2; ++pass) {  // a second click keeps the button checked and changes nothing
        EXPECT_TRUE(dock().m_pImportance2Button->isChecked()) << pass;
        EXPECT_FALSE(dock().m_pImportanceAllButton->isChecked());
        EXPECT_FALSE(dock().m_pImportance1Button->isChecked());
        EXPECT_FALSE(dock().m_pImportance3Button->isChecked());
        int levelTwo = 0;
        for (int i = 0; i < dock().m_pPostProcessList->count(); ++i) {
            const QListWidgetItem* item = dock().m_pPostProcessList->item(i);
            const QString kernel =
                dock().m_OperatorKernels[dock().findOperatorIndex(item->data(Qt::UserRole).toUInt())];
            const bool two = MP_getKernelCategory(kernel.toLatin1().constData()) == 2;
            levelTwo += two ? 1 : 0;
            // Checks both directions for each item, hidden ones included: level 2 is shown and any
            // other level is hidden. The count after the loop makes sure that at least one item
            // was of level 2.
            EXPECT_EQ(item->isHidden(), !two) << kernel.toStdString();
        }
        EXPECT_GT(levelTwo, 0);
        dock().m_pImportance2Button->click();
    }

    // The tone-mapping list: one level, then all, with the list's height following its visible rows.
    HDRTonemappingListWidget* tm = dock().m_pTonemappingList;
    ASSERT_EQ(tm->count(), 6);
    auto visibleTM = [tm] {
        int n = 0;
        for (int i = 0; i < tm->count(); ++i) n += tm->item(i)->isHidden() ? 0 : 1;
        return n;
    };
    // All six tone mappers have level 3, so the buttons give 0, 6, 0 and 6 rows and the list has
    // to shrink and grow again. At this desktop size 6 rows need 6 * 18 - 2 = 106, and an empty
    // list keeps the 70 of four rows.
    struct Step {
        GUI::CPushButton* button;
        int visible;
        int height;
    } steps[] = {{dock().m_pTMImportance1Button, 0, 70},
                 {dock().m_pTMImportance3Button, 6, 106},
                 {dock().m_pTMImportance2Button, 0, 70},
                 {dock().m_pTMImportanceAllButton, 6, 106}};
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(visibleTM(), s.visible);
        EXPECT_EQ(tm->height(), s.height);
        for (GUI::CPushButton* b : {dock().m_pTMImportanceAllButton, dock().m_pTMImportance1Button,
                                    dock().m_pTMImportance2Button, dock().m_pTMImportance3Button})
            EXPECT_EQ(b->isChecked(), b == s.button);
    }
}

TEST_F(OperatorListFilters, HoverGivesTheOperatorsToolTipKeyOnTheList)
{
    const int index = int(dock().m_OperatorKernels.indexOf(QStringLiteral("MP_calcPixelZqxTwo")));
    ASSERT_GE(index, 0);
    // Emitting the list's signal directly runs the connected slot without a mouse. m_OperatorItems
    // runs parallel to m_OperatorKernels, so the same index serves both.
    emit dock().m_pPostProcessList->itemEntered(dock().m_OperatorItems[index]);
    EXPECT_EQ(dock().m_pPostProcessList->toolTip(),
              QStringLiteral("<H4><p>tooltip MP_calcPixelZqxTwo</p></H4><p></p>"));
    EXPECT_TRUE(dock().m_OperatorItems[index]->toolTip().isEmpty()) << "the tool-tip is the list's, not the item's";
}

TEST_F(OperatorListFilters, CollapsingTheSectionRemovesTheFilterRowMargins)
{
    // Sets values other than zero first; otherwise the zeros expected after collapsing could have
    // been there from the start.
    dock().m_pFilterRowLayout->setContentsMargins(4, 4, 4, 4);
    dock().m_pFilterRowLayout->setSpacing(6);
    emit dock().m_pPostProcessCollapsible->collapse();
    EXPECT_EQ(dock().m_pFilterRowLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(dock().m_pFilterRowLayout->spacing(), 0);
}

}  // namespace
