/*
 * Shows one exposure and turns the user's actions on it into signals. A full setExposure resets
 * the controls, fills them from the exposure and stores the pointer that the slots later send
 * along. The slots that deactivate, delete or move consult the global current series for its
 * active count or length. The move slots differ from the rest: they change the series directly
 * instead of emitting a signal.
 */
#include "ui/exposure/exposuregroupbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/core/settings/image.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/exposure.h"
#include "model/series.h"
#include "ui/docks/dockwidget.h"
#include "ui/exposure/exposurelabel.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/docks/richtooltip.h"

namespace {

GUI::EScreenClass GroupBoxScreenClass() { return GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())); }

void ClearDockSelection()
{
    if (g_pMainWindow != nullptr) g_pMainWindow->clearExposureDockSelection();
}

}  // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent) : QGroupBox(parent)
{
    // clicked comes from the user only, while toggled would also fire when the code sets the check
    // mark.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    const bool large = GroupBoxScreenClass() == GUI::eSCREEN_LARGE;
    // The surplus over a dock width of 282 is added to 260: a dock of 322 allows a box of 300.
    setMaximumWidth(HDRDockWidget::FixedWidthFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()) - 282 + 260);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, large ? 10 : 5, 4, 5);
    layout->setSpacing(5);

    auto* thumbs = new QHBoxLayout();
    thumbs->setContentsMargins(0, 1, 0, 1);
    thumbs->setSpacing(2);
    m_pPictureLabel = new HDRExposureLabel(this);
    m_pPictureLabel->setToolTip(RichToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightLabel = new HDRExposureLabel(this);
    m_pWeightLabel->setToolTip(RichToolTip(tr("tooltip Gewichtungsbild")));
    thumbs->addWidget(m_pPictureLabel);
    thumbs->addWidget(m_pWeightLabel);
    connect(m_pPictureLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    layout->addLayout(thumbs);

    auto* markers = new QHBoxLayout();
    markers->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticCheck = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheck->setToolTip(RichToolTip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheck, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("ExposureDelete")), QString(), this);
    m_pDeleteButton->setMaximumSize(large ? QSize(24, 24) : QSize(18, 18));
    m_pDeleteButton->setToolTip(RichToolTip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    markers->addWidget(m_pMasterLabel);
    markers->addWidget(m_pSyntheticCheck);
    markers->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(markers);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                    100, 5, 1, true, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pWeightSlider->setToolTip(RichToolTip(tr("tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    m_pWeightSlider->setDefault(50);
    m_pWeightSlider->setMinimumWidth(246);
    layout->addWidget(m_pWeightSlider);

    m_pEVSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100,
                                10, 1, true, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    m_pEVSlider->setToolTip(RichToolTip(tr("tooltip EV slider")));
    m_pEVSlider->setDefault(0);
    connect(m_pEVSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pEVSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);
    m_pSyntheticCheck->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

// Both pictures are made at the picture label's size, as the two labels get the same fixed size. A
// null exposure leaves the old pictures in place; only the full setExposure clears them.
void HDRExposureGroupBox::setThumbnails(CExposure* exposure)
{
    if (exposure == nullptr) return;
    const QSize size = m_pPictureLabel->size();
    m_pPictureLabel->setPixmap(exposure->CreatePixmap(size.width(), size.height()));
    m_pWeightLabel->setPixmap(exposure->CreateMapPixmap(size.width(), size.height()));
}

void HDRExposureGroupBox::enableControls(bool on)
{
    m_pDeleteButton->setEnabled(on);
    m_pWeightSlider->setEnabledSilent(on);
    m_pEVSlider->setEnabledSilent(on);
}

// Visibility is first reset to a common state, because the box is reused and its last exposure may
// have left the master marker or the delete button hidden. The branches then adjust it.
void HDRExposureGroupBox::setExposure(CExposure* exposure, bool thumbnailsOnly)
{
    if (thumbnailsOnly) {
        setThumbnails(exposure);
        return;
    }
    m_pMasterLabel->show();
    m_pSyntheticCheck->hide();
    m_pSyntheticCheck->setText(tr("Synthetisch"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeleteButton, m_pPictureLabel, m_pWeightLabel,
                                                      m_pWeightSlider, m_pEVSlider})
        w->show();
    if (exposure != nullptr) {
        show();
        setCheckable(true);
        {
            // Holds back toggled, so that loading the stored active state does not look like a
            // change.
            const QSignalBlocker blocker(this);
            setChecked(exposure->m_bActive);
        }
        setEnabled(true);
        setTitle(exposure->GetFileName());
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pSyntheticCheck->setChecked(exposure->m_bSynthetic);
        m_pSyntheticCheck->hide();
        // With its button hidden, the master exposure cannot be deleted by a click.
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        const bool on = isChecked();
        m_pDeleteButton->setEnabled(on);
        m_pPictureLabel->setEnabled(on);
        m_pWeightLabel->setEnabled(on);
        setThumbnails(exposure);
        m_pWeightSlider->setEnabledSilent(on);
        m_pWeightSlider->setValueRel(exposure->m_fGlobalWeight);
        m_pEVSlider->setEnabledSilent(on);
        m_pEVSlider->setValueRel(exposure->m_fExposureValue);
    } else {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheck->show();
        m_pSyntheticCheck->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pPictureLabel->clear();
        m_pWeightLabel->clear();
    }
    // The spacer fills the box only until the first full call; nothing in this class shows it
    // again.
    m_pSpacer->hide();
    // The box keeps a plain pointer and never deletes it, so it has to be given another exposure
    // or null before this one goes away.
    m_pExposure = exposure;
}

void HDRExposureGroupBox::setLabelHighlights(bool picture, bool weightMap)
{
    m_pPictureLabel->setHighlighted(picture);
    m_pWeightLabel->setHighlighted(weightMap);
}

// Qt has already changed the check mark when clicked arrives, so refusing means setting it back.
// The series still holds the old state: with two active exposures the first deactivation sees a
// count of 2 and passes, the second sees 1 and is undone.
void HDRExposureGroupBox::activateClicked(bool checked)
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (!checked && series != nullptr && series->ActiveCount() == 1) {
        // The last active exposure stays active.
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    enableControls(checked);
}

// An empty box emits too, with a null exposure, so the receiver has to accept null.
void HDRExposureGroupBox::syntheticClicked()
{
    if (m_pExposure == nullptr) ClearDockSelection();
    emit syntheticExposure(m_pExposure);
}

// The button is disabled for an inactive exposure, so the one to delete is itself counted as
// active and a count above 1 means another remains. Nothing of the box is used after the signal.
// Without a series the message appears as well.
void HDRExposureGroupBox::deleteClicked()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series != nullptr && series->ActiveCount() > 1) {
        ClearDockSelection();
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(GroupBoxScreenClass() == GUI::eSCREEN_LARGE ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                          : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// sender() tells the thumbnails apart. The label still has its old highlight here, hence the
// negation: a plain label gives true, a highlighted one false. The flag, shared by both
// thumbnails, is set after the selection is cleared, so it is not wiped, and before the signal, so
// the receiver can read it.
void HDRExposureGroupBox::labelClicked()
{
    if (m_pExposure == nullptr) return;
    if (sender() == m_pPictureLabel) {
        ClearDockSelection();
        m_bPictureSelected = !m_pPictureLabel->m_bHighlighted;
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightLabel) {
        ClearDockSelection();
        m_bPictureSelected = !m_pWeightLabel->m_bHighlighted;
        emit displayExposureWeightmap(m_pExposure);
    }
}

// m_iIndex serves as an index into the series, which holds because the dock puts exposure i into
// box i.
void HDRExposureGroupBox::swapWith(int other)
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr) return;
    series->SwapExposures(m_iIndex, other);
    series->CalculateHDR(true, false);
}

void HDRExposureGroupBox::upButtonClicked()
{
    if (m_iIndex > 0) swapWith(m_iIndex - 1);
}

// With 3 exposures, positions 0 and 1 can move down and 2 cannot.
void HDRExposureGroupBox::downButtonClicked()
{
    const CExposureSeries* series = g_pCurrentExposureSeries;
    if (series != nullptr && m_iIndex >= 0 && m_iIndex < series->Count() - 1) swapWith(m_iIndex + 1);
}

// Does not check sender(), because the dock calls it directly after a preset change.
void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure != nullptr) emit globalWeightChanged(m_pExposure, m_pWeightSlider->valueRel());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure != nullptr && sender() == m_pEVSlider) emit synExposureValueChanged(m_pExposure, m_pEVSlider->valueRel());
}

// The style is applied once, at the first show. The flag is set first so that a nested show event
// cannot repeat it, and adjustSize follows because the bold marker can need more room.
void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    if (!m_bStyled) {
        m_bStyled = true;
        m_pMasterLabel->setStyleSheet(
            GUI::Style().applyStyleSheetPlaceholders(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
    }
    QGroupBox::showEvent(event);
}
