// The dock's section toolbar and its finish and expert modes: which sections each mode shows, what
// "pptoolbar.ini" keeps across restarts, the all-on and all-off buttons, the parameter pages that need a
// stack entry, a project that checks both modes, and the grabbed panel in the finish mode.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "gui/kit/collapsible.h"
#include "temp_home.h"
#include "ui/postprocessing/ppdock_test_util.h"
#include "ui/postprocessing/pptoolbar_table.h"
#include "ui/postprocessing/stacklist.h"

namespace {

using namespace ppdocktest;
using D = HDRPostProcessingDockWidget;

const D::EToolbarSection kSections[] = {
    D::eToolbarSectionRadar,       D::eToolbarSectionExpertInfo,     D::eToolbarSectionFilmtypes,
    D::eToolbarSectionHSLBlend,    D::eToolbarSectionOptimizer,      D::eToolbarSectionColortones,
    D::eToolbarSectionGrain,       D::eToolbarSectionSelectivePainter, D::eToolbarSectionColorModule,
    D::eToolbarSectionLUT,         D::eToolbarSectionNeuralNetwork,  D::eToolbarSectionFocusPeaking,
    D::eToolbarSectionEffectList,  D::eToolbarSectionChoosenEffects, D::eToolbarSectionEffectParams,
};

const D::EToolbarSection kFinishSections[] = {
    D::eToolbarSectionRadar,        D::eToolbarSectionFilmtypes,        D::eToolbarSectionHSLBlend,
    D::eToolbarSectionOptimizer,    D::eToolbarSectionColortones,       D::eToolbarSectionGrain,
    D::eToolbarSectionSelectivePainter, D::eToolbarSectionColorModule, D::eToolbarSectionLUT,
    D::eToolbarSectionNeuralNetwork, D::eToolbarSectionFocusPeaking,
};

// A dock under a fresh per-user folder, with a stand-in group box for every section the panel's frame
// does not build, registered as the sections' Initialize steps register theirs.
struct ToolbarDock {
    test_support::TempHome home;
    BuiltDock built = Build();
    D& dock = *built.dock;

    ToolbarDock()
    {
        for (const D::EToolbarSection section : kSections) {
            if (dock.toolbarSection(section) != nullptr) continue;
            auto* box = new QGroupBox(QStringLiteral("section %1").arg(int(section)), &dock);
            dock.ContentLayout()->addWidget(box);
            dock.registerToolbarSection(section, box);
        }
        dock.LoadToolBarButtonsFromIni();
    }

    // The sections shown on screen, by button key.
    QSet<QString> shown() const
    {
        QSet<QString> keys;
        for (const D::EToolbarSection section : kSections)
            if (dock.toolbarSection(section)->isVisible())
                keys.insert(QLatin1String(pptoolbar::Buttons()[size_t(section)].key));
        return keys;
    }
    void addStackEntry() { dock.m_pFilterStackList->addItem(new QListWidgetItem(*dock.m_OperatorItems[0])); }
};

QSet<QString> Keys(std::initializer_list<D::EToolbarSection> sections)
{
    QSet<QString> keys;
    for (const D::EToolbarSection s : sections) keys.insert(QLatin1String(pptoolbar::Buttons()[size_t(s)].key));
    return keys;
}

QSet<QString> FinishKeys()
{
    QSet<QString> keys;
    for (const D::EToolbarSection s : kFinishSections) keys.insert(QLatin1String(pptoolbar::Buttons()[size_t(s)].key));
    return keys;
}

TEST(SectionToolbar, FirstStartShowsEachModesSectionsAfterTheFirstShow)
{
    ToolbarDock t;
    EXPECT_FALSE(QFile::exists(D::toolbarIniPath()));
    EXPECT_TRUE(t.dock.m_pSplittedModeFinishButton->isChecked());
    EXPECT_TRUE(t.shown().isEmpty());
    t.dock.show();
    EXPECT_EQ(t.shown(), FinishKeys());
    // The sections the panel's frame builds are among them.
    EXPECT_TRUE(t.dock.m_pRadarCollapsible->isVisible());
    EXPECT_TRUE(t.dock.m_pLUTGroupBox->isVisible());
    EXPECT_FALSE(t.dock.m_pFilterStackGroupBox->isVisible());

    t.dock.m_pSplittedModeExpertButton->click();
    EXPECT_TRUE(t.dock.m_pSplittedModeExpertButton->isChecked());
    EXPECT_FALSE(t.dock.m_pSplittedModeFinishButton->isChecked());
    const QSet<QString> expert = Keys({D::eToolbarSectionRadar, D::eToolbarSectionExpertInfo,
                                       D::eToolbarSectionEffectList, D::eToolbarSectionChoosenEffects});
    EXPECT_EQ(t.shown(), expert);
    EXPECT_TRUE(t.dock.m_pPostProcessCollapsible->isVisible());
    // The pages come with the first stack entry, at the next mode set-up, and go with the last one.
    t.addStackEntry();
    t.dock.SetupDockWidgetByMode();
    EXPECT_EQ(t.shown(), expert + Keys({D::eToolbarSectionEffectParams}));
    t.dock.m_pFilterStackList->clear();
    t.dock.LoadToolBarButtonsFromIni();
    EXPECT_FALSE(t.dock.m_pParameterPageStack->isVisible());
    EXPECT_TRUE(t.dock.m_pToolbarEffectParamsButton->isChecked());

    // A click on the active mode's button keeps it active.
    t.dock.m_pSplittedModeExpertButton->click();
    EXPECT_TRUE(t.dock.m_pSplittedModeExpertButton->isChecked());
    t.dock.m_pSplittedModeFinishButton->click();
    t.dock.m_pSplittedModeFinishButton->click();
    EXPECT_TRUE(t.dock.m_pSplittedModeFinishButton->isChecked());
    EXPECT_FALSE(t.dock.m_pSplittedModeExpertButton->isChecked());
    EXPECT_EQ(t.shown(), FinishKeys());
}

TEST(SectionToolbar, CheckedLutStaysHiddenInTheExpertModeAndReturnsInTheFinishMode)
{
    ToolbarDock t;
    t.dock.show();
    t.dock.expertModeButtonClicked();
    EXPECT_TRUE(t.dock.m_pToolbarLUTButton->isChecked());
    EXPECT_FALSE(t.dock.m_pToolbarLUTButton->isVisible());
    EXPECT_FALSE(t.dock.m_pLUTGroupBox->isVisible());
    t.dock.finishModeButtonClicked();
    EXPECT_TRUE(t.dock.m_pLUTGroupBox->isVisible());
}

TEST(SectionToolbar, ClickedButtonIsStoredAndReadAtTheNextStart)
{
    ToolbarDock t;
    t.dock.show();
    t.dock.m_pToolbarLUTButton->click();
    EXPECT_FALSE(t.dock.m_pLUTGroupBox->isVisible());
    {
        QSettings file(D::toolbarIniPath(), QSettings::IniFormat);
        EXPECT_FALSE(file.value(QStringLiteral("m_pToolbarLUTButton")).toBool());
        EXPECT_TRUE(file.value(QStringLiteral("m_pToolbarGrainButton")).toBool());
        EXPECT_EQ(file.allKeys().size(), pptoolbar::kButtonCount);
    }
    // A hand-edited file: any letter case of false switches a section off.
    QFile raw(D::toolbarIniPath());
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Text));
    raw.write("[General]\nm_pToolbarGrainButton=FALSE\nm_pToolbarLUTButton=yes\n");
    raw.close();
    BuiltDock second = Build();
    second.dock->show();
    EXPECT_FALSE(second.dock->m_pToolbarGrainButton->isChecked());
    EXPECT_TRUE(second.dock->m_pToolbarLUTButton->isChecked());
    EXPECT_TRUE(second.dock->m_pLUTGroupBox->isVisible());
    EXPECT_TRUE(second.dock->m_pToolbarRadarButton->isChecked());  // missing key: its default
}

TEST(SectionToolbar, AllOffSurvivesARestartAndAllOnResetsTheButtonsWithoutSection)
{
    ToolbarDock t;
    t.dock.show();
    t.dock.m_pToolbarAllOffButton->click();
    EXPECT_TRUE(t.shown().isEmpty());
    // The restart: a new dock under the same per-user folder.
    BuiltDock second = Build();
    second.dock->show();
    for (int i = 0; i < pptoolbar::kButtonCount; ++i) EXPECT_FALSE(second.dock->toolbarButton(i)->isChecked()) << i;
    EXPECT_FALSE(second.dock->m_pRadarCollapsible->isVisible());
    EXPECT_FALSE(second.dock->m_pLUTGroupBox->isVisible());

    // Buttons without a section, switched on in the file, are reset by the all-on button, which in the
    // expert mode also checks the finish mode's buttons.
    {
        QSettings file(D::toolbarIniPath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("m_pToolbarPOIButton"), true);
        file.setValue(QStringLiteral("m_pToolbarVRMLButton"), true);
    }
    t.dock.expertModeButtonClicked();
    EXPECT_TRUE(t.dock.m_pToolbarPOIButton->isChecked());
    t.dock.m_pToolbarAllOnButton->click();
    EXPECT_EQ(t.shown(), Keys({D::eToolbarSectionRadar, D::eToolbarSectionExpertInfo, D::eToolbarSectionEffectList,
                               D::eToolbarSectionChoosenEffects}));
    QSettings file(D::toolbarIniPath(), QSettings::IniFormat);
    for (int i = 0; i < pptoolbar::kButtonCount; ++i) {
        const pptoolbar::SButton& b = pptoolbar::Buttons()[size_t(i)];
        EXPECT_EQ(t.dock.toolbarButton(i)->isChecked(), b.hasSection) << b.key;
        EXPECT_EQ(file.value(QLatin1String(b.key)).toBool(), b.hasSection) << b.key;
    }
}

TEST(SectionToolbar, ProjectCheckingBothModesAppliesTheFinishColumnLast)
{
    ToolbarDock t;
    t.dock.show();
    t.dock.expertModeButtonClicked();
    t.addStackEntry();
    // What a project load does: both buttons set, then the mode set-up.
    t.dock.m_pSplittedModeFinishButton->setChecked(true);
    t.dock.SetupDockWidgetByMode();
    EXPECT_EQ(t.shown(), FinishKeys());
    EXPECT_FALSE(t.dock.m_pToolbarExpertInfoButton->isVisible());
    // Neither checked: the buttons keep their visibility.
    t.dock.m_pSplittedModeFinishButton->setChecked(false);
    t.dock.m_pSplittedModeExpertButton->setChecked(false);
    t.dock.SetupDockWidgetByMode();
    EXPECT_EQ(t.shown(), FinishKeys());
}

TEST(SectionToolbar, ForgetsARegisteredSectionThatIsDeleted)
{
    ToolbarDock t;
    QWidget* grain = t.dock.toolbarSection(D::eToolbarSectionGrain);
    ASSERT_NE(grain, nullptr);
    delete grain;
    EXPECT_EQ(t.dock.toolbarSection(D::eToolbarSectionGrain), nullptr);
    t.dock.show();  // applies the toolbar without the section
    EXPECT_TRUE(t.dock.m_pLUTGroupBox->isVisible());
}

// The grabbed panel in the finish mode shows the toolbar's icons and each visible section at the panel's
// section width.
TEST(SectionToolbar, FinishModePanelShowsToolbarAndSectionsAtTheirWidth)
{
    const DesktopScope desktop(QSize(3840, 2160));
    ToolbarDock t;
    t.dock.resize(t.dock.width(), 1200);
    t.dock.show();
    const QImage panel = t.dock.grab().toImage();
    ASSERT_FALSE(panel.isNull());
    // The loupe button's icon: its green glyph inside the button's rectangle.
    const QRect loupe(t.dock.m_pToolbarRadarButton->mapTo(&t.dock, QPoint(0, 0)), t.dock.m_pToolbarRadarButton->size());
    ASSERT_TRUE(panel.rect().contains(loupe));
    int green = 0;
    for (int y = loupe.top(); y <= loupe.bottom(); ++y)
        for (int x = loupe.left(); x <= loupe.right(); ++x) {
            const QColor c = panel.pixelColor(x, y);
            if (c.green() > 140 && c.red() < 120 && c.blue() < 90) ++green;
        }
    EXPECT_GT(green, 4);
    EXPECT_EQ(t.dock.m_pToolbarRadarButton->height(), 40);
    const int width = D::WidthStep() + 254;
    EXPECT_EQ(width, 504);
    for (QWidget* section : {static_cast<QWidget*>(t.dock.m_pRadarCollapsible), static_cast<QWidget*>(t.dock.m_pLUTGroupBox)}) {
        ASSERT_TRUE(section->isVisible());
        EXPECT_EQ(section->width(), width);
    }
}

}  // namespace
