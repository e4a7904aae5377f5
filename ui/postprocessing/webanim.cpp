// The web animation area: title, author and JPEG quality for the main window's animation writers. The
// panel builds it hidden; the writers ask for their folder or file themselves.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"

// Builds the group box from top to bottom: two text rows, a separator line, the quality slider and
// the save button. The widgets get Qt parents, so the member pointers only refer to them. It has
// to run before the save handlers, which read both line edits without a null check.
void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    const int step = WidthStep();
    const bool large = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE;
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), this);
    // Equal minimum and maximum fix the width, so long captions cannot widen the dock.
    m_pWebAnimGroupBox->setMinimumWidth(254 + step);
    m_pWebAnimGroupBox->setMaximumWidth(254 + step);
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    m_pWebAnimGroupBox->setToolTip(ppcat::PanelToolTip(tr("tooltip Web-Animationen")));
    auto* layout = new QVBoxLayout(m_pWebAnimGroupBox);

    // Adds a caption and an edit as one row and returns the edit for the caller to keep. It
    // captures locals by reference, so it must not outlive this function.
    const auto textRow = [&](const QString& caption, const QString& tip) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        auto* label = new QLabel(caption, m_pWebAnimGroupBox);
        // Both captions get the same width, so the edits line up; a step of 30 gives 30 / 3 + 50 =
        // 60 pixels.
        label->setFixedWidth(step / 3 + 50);
        row->addWidget(label);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::kClearButton, QString(), m_pWebAnimGroupBox);
        edit->setToolTip(ppcat::PanelToolTip(tip));
        edit->setFixedHeight(large ? 32 : 22);
        row->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitleLineEdit = textRow(tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthorLineEdit = textRow(tr("Autor:"), tr("Tooltip WebAnim Autor"));

    auto* separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(
        GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;")));
    layout->addWidget(separator);

    // Red at the low end of the quality, yellow in the middle, green at the top.
    m_pWebAnimJpgQualitySlider =
        new HDRSlider(this, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
                      QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, "
                                     "stop:0.75 #3faf3f, stop:1 #3faf3f"),
                      false);
    m_pWebAnimJpgQualitySlider->setToolTip(ppcat::PanelToolTip(tr("tooltip Jpg-Qualität")));
    // A relative 0.778 comes out as quality 80 in webAnimJpgQuality: 0.778 * 90 + 10 = 80.02,
    // truncated. The same number is the fallback there, so change them together.
    m_pWebAnimJpgQualitySlider->setValueRel(0.778f);
    m_pWebAnimJpgQualitySlider->setDefaultRel(0.778f);
    layout->addWidget(m_pWebAnimJpgQualitySlider);

    m_pWebAnimSaveButton = new GUI::CPushButton(this);
    layout->addWidget(m_pWebAnimSaveButton);
    m_pWebAnimSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("AnimWeb"), QIcon()));
    m_pWebAnimSaveButton->setText(tr("Web-Animation speichern"));
    m_pWebAnimSaveButton->setToolTip(ppcat::PanelToolTip(tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setCheckable(false);
    m_pWebAnimSaveButton->setFixedHeight(large ? 40 : 32);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);

    // A child hidden explicitly stays hidden when its parent is shown, so the area needs its own
    // call to appear.
    m_pWebAnimGroupBox->setVisible(false);
}

int HDRPostProcessingDockWidget::webAnimJpgQuality() const
{
    const float fraction = m_pWebAnimJpgQualitySlider != nullptr ? m_pWebAnimJpgQualitySlider->valueRel() : 0.778f;
    // Maps the slider's 0 to 1 onto 10 to 100, so the middle gives 55. The clamp matters only for
    // a fraction outside that range: -0.2 would give -8 and becomes 1.
    return int(std::clamp(fraction * 90.0f + 10.0f, 1.0f, 100.0f));
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    if (g_pMainWindow == nullptr) return;
    // The author goes before the title, the reverse of their order in the panel; both are strings,
    // so the compiler would not notice a swap.
    g_pMainWindow->exportWebAnimation(webAnimJpgQuality(), m_pWebAnimAuthorLineEdit->text(),
                                      m_pWebAnimTitleLineEdit->text());
}

// Takes the same quality, author and title as the picture export, read at the moment of the call,
// and hands them to the video writer.
void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    if (g_pMainWindow == nullptr) return;
    g_pMainWindow->exportWebAnimationVideo(webAnimJpgQuality(), m_pWebAnimAuthorLineEdit->text(),
                                           m_pWebAnimTitleLineEdit->text());
}
