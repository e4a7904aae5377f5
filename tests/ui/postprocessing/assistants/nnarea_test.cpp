// The network section of the post-processing dock at the dock's fixed width.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ui/postprocessing/postprocessingdock.h"
#include "ui/postprocessing/ppdock_test_util.h"

// Side by side in the dock's fixed width the three automatic buttons cut their translated texts
// ("uto Update In", "Auto Save Im"); each must have room for its whole text.
TEST(NetworkSection, AutomaticButtonsShowTheirWholeTexts)
{
    const auto built = ppdocktest::Build();
    HDRPostProcessingDockWidget& dock = *built.dock;
    const struct {
        QPushButton* button;
        const char* text;
    } rows[] = {
        {dock.m_pNNAutoUpdateUIButton, "Auto Update Intervall"},
        {dock.m_pNNAutoUpdateImageButton, "Auto Update Bild"},
        {dock.m_pNNAutoSaveImageButton, "Auto Save Images"},
    };
    for (const auto& row : rows) row.button->setText(QLatin1String(row.text));  // as a translation reads
    dock.show();
    for (QWidget* w = rows[0].button; w != nullptr && w != &dock; w = w->parentWidget()) w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    QCoreApplication::processEvents();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_GE(row.button->width(), row.button->sizeHint().width());
    }
}
