// The mask panel's operations bar: three rows of icon buttons that change the selected mask as a whole
// (undo and redo, smoothing, invert, clear, erode, dilate, gamma, copy and paste, gradient, mask files),
// and the slots of the activate and remove buttons. The slots work on the mask container's selection,
// record undo state first, have the painter recompute and report flags 1 when the mask changed, 0 when
// only the clipboard or a file did.
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/painter/mask_container.h"
#include "ui/painters/gradientdialog.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"

namespace sepa_operationsbar {

// One button of the second row. The button's index selects the row here, and the row supplies the
// two arguments for the container, so several buttons can share an operation at different
// strengths.
struct SOperation {
    const char* icon;
    const char* tip;
    int operation;  // of CSePa_MaskContainer::PerformOnSelectedMask: 0 erode, 1 dilate, 2 gamma
    int strength;   // passes, or the gamma exponent in thousandths
};
// The order is also the order on screen, and BuildOperationBar() places its gaps by index, so the
// pairs must stay together. For the gamma rows, 1160 means an exponent of 1.16, which on a scale
// of 0 to 1 takes 0.5 down to about 0.45; 840 means 0.84 and takes it up to about 0.56. The two do
// not cancel exactly, because 1.16 times 0.84 is 0.9744.
const SOperation kOperations[CSePa_MaskControls::kOperations] = {
    {"SP_ErodeSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light"), 0, 1},
    {"SP_ErodeLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong"), 0, 5},
    {"SP_DilateSmall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light"), 1, 1},
    {"SP_DilateLarge", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong"), 1, 5},
    {"SP_IntensityDecrease", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Decrease"), 2, 1160},
    {"SP_IntensityIncrease", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Increase"), 2, 840},
};

struct SPaste {
    const char* icon;
    const char* tip;
};
// The index is the mode handed to PasteToSelectedMask(), so rows cannot be reordered without
// changing what the buttons do. QT_TRANSLATE_NOOP only marks the text for translation and returns
// it unchanged; the lookup happens in NewBarButton().
const SPaste kPastes[CSePa_MaskControls::kPasteModes] = {
    {"SP_MaskPaste", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask")},
    {"SP_MaskPaste_Max", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Max")},
    {"SP_MaskPaste_Min", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Min")},
    {"SP_MaskPaste_MaxSubMin", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask MaxSubMin")},
};

// Returns a new item on each call because a layout takes ownership of what addItem() receives; one
// spacer cannot be shared between places.
QSpacerItem* Expanding() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

}  // namespace sepa_operationsbar

// The tip has to be a literal marked with QT_TRANSLATE_NOOP in the context CSePa_MaskControls,
// since tr() with a variable is invisible to the translation tools. The icon for the disabled
// state is found by suffix: SP_Undo needs a theme icon SP_Undo_disabled beside it.
GUI::CPushButton* CSePa_MaskControls::NewBarButton(const char* icon, const char* tip)
{
    auto* button = new GUI::CPushButton(this);
    const int side = screenScaled(26);
    button->setFixedSize(side, side);
    const QString name = QString::fromLatin1(icon);
    GUI::SetIcons(button, QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setIcon(QIcon::fromTheme(name));
    button->setToolTip(SePa_ToolTip(tr(tip)));
    return button;
}

void CSePa_MaskControls::BuildOperationBar(QVBoxLayout* box)
{
    using sepa_operationsbar::Expanding;
    box->addSpacing(10);
    auto* bar = new QVBoxLayout;
    box->addLayout(bar);

    auto* first = new QHBoxLayout;
    bar->addLayout(first);
    m_pUndo = NewBarButton("SP_Undo", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Undo"));
    m_pRedo = NewBarButton("SP_Redo", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Redo"));
    m_Smooth[0] = NewBarButton("SP_SmoothLight", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light"));
    m_Smooth[1] = NewBarButton("SP_SmoothStrong", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong"));
    m_Smooth[2] = NewBarButton("SP_SmoothVeryStrong",
                               QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Very Strong"));
    m_pInvert = NewBarButton("SP_MaskInvert", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Invert Mask"));
    m_pClear = NewBarButton("SP_MaskClear", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Clear Mask"));
    first->addWidget(m_pUndo, 0, Qt::AlignLeft);
    first->addWidget(m_pRedo, 0, Qt::AlignLeft);
    first->addItem(Expanding());
    for (GUI::CPushButton* button : m_Smooth) first->addWidget(button, 0, Qt::AlignLeft);
    first->addItem(Expanding());
    first->addWidget(m_pInvert, 0, Qt::AlignRight);
    first->addWidget(m_pClear, 0, Qt::AlignRight);

    auto* second = new QHBoxLayout;
    bar->addLayout(second);
    for (int i = 0; i < kOperations; ++i) {
        m_Operations[size_t(i)] = NewBarButton(sepa_operationsbar::kOperations[i].icon, sepa_operationsbar::kOperations[i].tip);
        // Stretches before index 2 and index 4 split the six buttons into erode, dilate and gamma
        // pairs.
        if (i == 2 || i == 4) second->addItem(Expanding());
        second->addWidget(m_Operations[size_t(i)]);
        // The index is captured by value, as the loop variable is gone by the time the button is
        // clicked.
        connect(m_Operations[size_t(i)], &QPushButton::clicked, this, [this, i] { OnOperation(i); });
    }

    auto* third = new QHBoxLayout;
    bar->addLayout(third);
    m_pCopy = NewBarButton("SP_MaskCopy", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Copy Mask"));
    third->addWidget(m_pCopy, 0, Qt::AlignLeft);
    for (int mode = 0; mode < kPasteModes; ++mode) {
        m_Paste[size_t(mode)] = NewBarButton(sepa_operationsbar::kPastes[mode].icon, sepa_operationsbar::kPastes[mode].tip);
        third->addWidget(m_Paste[size_t(mode)], 0, Qt::AlignLeft);
        // Half a button's width sets the plain paste, mode 0, apart from modes 1 to 3.
        if (mode == 0) third->addSpacing(screenScaled(26) / 2);
        connect(m_Paste[size_t(mode)], &QPushButton::clicked, this, [this, mode] { OnPaste(mode); });
    }
    third->addItem(Expanding());
    m_pAddGradient = NewBarButton("SP_AddGradient", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Add Gradient"));
    third->addWidget(m_pAddGradient);
    third->addItem(Expanding());
    m_pSave = NewBarButton("SP_save_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Save Mask"));
    m_pLoad = NewBarButton("SP_load_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Load Mask"));
    third->addWidget(m_pSave, 0, Qt::AlignRight);
    third->addWidget(m_pLoad, 0, Qt::AlignRight);

    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pRedo, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_Smooth[0], &QPushButton::clicked, this, &CSePa_MaskControls::OnSmoothLight);
    connect(m_Smooth[1], &QPushButton::clicked, this, &CSePa_MaskControls::OnSmoothStrong);
    connect(m_Smooth[2], &QPushButton::clicked, this, &CSePa_MaskControls::OnSmoothVeryStrong);
    connect(m_pInvert, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClear, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_pCopy, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    connect(m_pAddGradient, &QPushButton::clicked, this, &CSePa_MaskControls::OnAddGradient);
    connect(m_pSave, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoad, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

// ---- Slots

void CSePa_MaskControls::RunMaskOperation(bool saveUndo, bool alwaysRecalculate, bool silentFailure,
                                          const std::function<bool()>& operation)
{
    // Common path of the slots that alter the mask. It ends in one of three ways: a recalculation
    // if the operation reports a change or alwaysRecalculate is set, otherwise SigUpdate(0), or no
    // signal at all if silentFailure is set. The operation runs before this method returns, so
    // callers may pass lambdas that capture their locals by reference.
    CSePa_MaskContainer* masks = Window()->Masks();
    // Must come before the operation, which overwrites the mask. The state is recorded even if the
    // operation then reports no change.
    if (saveUndo) masks->SaveUndoState(true);
    const bool changed = operation();
    if (changed || alwaysRecalculate)
        Recalculate();
    else if (!silentFailure)
        Q_EMIT SigUpdate(0);
}

void CSePa_MaskControls::OnOperation(int operation)
{
    // The argument is an index into kOperations, not the container's operation number. Button 3,
    // for example, reads the row with operation 1 and strength 5, so it dilates in five passes.
    if (operation < 0 || operation >= kOperations) return;
    const sepa_operationsbar::SOperation& o = sepa_operationsbar::kOperations[operation];
    // With silentFailure set, an operation that returns false ends without a recalculation and
    // without a signal, unlike a failed paste or load.
    RunMaskOperation(true, false, true, [&] { return Window()->Masks()->PerformOnSelectedMask(o.operation, o.strength); });
}

void CSePa_MaskControls::OnInvert()
{
    // alwaysRecalculate makes the returned value irrelevant here; the painter recomputes in either
    // case.
    RunMaskOperation(true, true, false, [this] { return Window()->Masks()->InvertSelectedMask(); });
}

void CSePa_MaskControls::OnClear()
{
    // Clearing can be undone from here because the state is saved first. OnRemove() calls the same
    // ClearSelectedMask() without that step.
    RunMaskOperation(true, true, false, [this] { return Window()->Masks()->ClearSelectedMask(); });
}

void CSePa_MaskControls::OnSmoothLight()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnSmoothLight()"));
    // The argument is the smoothing level, 0 to 2, and matches the button's position in m_Smooth.
    RunMaskOperation(true, true, false, [this] { return Window()->Masks()->SmoothSelectedMask(0); });
}

void CSePa_MaskControls::OnSmoothStrong()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnSmoothStrong()"));
    RunMaskOperation(true, true, false, [this] { return Window()->Masks()->SmoothSelectedMask(1); });
}

void CSePa_MaskControls::OnSmoothVeryStrong()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnSmoothVeryStrong()"));
    RunMaskOperation(true, true, false, [this] { return Window()->Masks()->SmoothSelectedMask(2); });
}

void CSePa_MaskControls::OnPaste(int mode)
{
    RunMaskOperation(true, false, false, [this, mode] {
        // The range check sits inside the operation, so a bad mode takes the same way as a refused
        // paste and ends in SigUpdate(0). The && keeps PasteToSelectedMask() from being called
        // with such a mode.
        return mode >= 0 && mode < kPasteModes && Window()->Masks()->PasteToSelectedMask(mode);
    });
}

void CSePa_MaskControls::OnLoad()
{
    // Recalculates only if the load reports success; a false result leads to SigUpdate(0).
    RunMaskOperation(true, false, false, [this] { return Window()->Masks()->LoadToSelectedMask(); });
}

void CSePa_MaskControls::OnUndo()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnUndo()"));
    // No undo state is saved for undo and redo, since stepping through the history must not add an
    // entry to it. The argument gives the direction: 0 for undo, 1 for redo.
    RunMaskOperation(false, false, false, [this] { return Window()->Masks()->UndoRedo(0); });
}

void CSePa_MaskControls::OnRedo()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnRedo()"));
    RunMaskOperation(false, false, false, [this] { return Window()->Masks()->UndoRedo(1); });
}

void CSePa_MaskControls::OnCopy()
{
    // The mask is only read, so there is neither an undo state nor a recalculation; OnSave()
    // follows the same pattern.
    Window()->Masks()->CopySelectedMask();
    Q_EMIT SigUpdate(0);
}

void CSePa_MaskControls::OnSave()
{
    Window()->Masks()->SaveSelectedMask();
    Q_EMIT SigUpdate(0);
}

void CSePa_MaskControls::OnAddGradient()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::OnAddGradient()"));
    // -1 stands for no choice and remains if the dialog is missing or not accepted.
    int gradient = -1;
    // A chooser function, when set, takes the place of the dialog, which is then not shown.
    if (m_GradientChooser)
        gradient = m_GradientChooser(this);
    else if (m_pGradientDialog != nullptr && m_pGradientDialog->Show() == GUI::CDialog::eACCEPTED)
        gradient = m_pGradientDialog->GetGradient();
    // Tested before RunMaskOperation(), so cancelling leaves no undo state behind. Valid gradients
    // start at 1; 0 counts as no choice as well.
    if (gradient < 1) return;
    RunMaskOperation(true, true, false, [this, gradient] { return Window()->Masks()->AddGradientToSelectedMask(gradient); });
}

void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer* masks = Window()->Masks();
    // Takes the state from the button instead of flipping the flag, so the mask ends up matching
    // what the button shows. The flag is set before the update and the recalculation so that both
    // run with the new value.
    masks->GetMaskBuffer(masks->Selected())->GetParam()->bActive = m_pActivate->isChecked();
    masks->UpdateSelectedMask();
    Recalculate();
}

// Deletes the selected mask after a confirmation. Up to the answer nothing is changed, so an
// invalid selection, a view that is not ready or a No leaves the mask as it was.
void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer* masks = Window()->Masks();
    const CSePa_MaskDescription selected = SelectedIfValid();
    if (!masks->IsViewReady() || !selected.IsValid()) return;
    CSePa_MaskBuffer* mask = masks->GetMaskBuffer(selected);
    // Read once, up front: it picks the question and later decides whether the mask's settings go
    // too, and Reset() is called on this same parameter object in between.
    const bool ownSettings = mask->GetParam()->m_bInUse;
    const QString question = ownSettings ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                         : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), question, tr("Ja"), tr("Nein"), true, true)) return;
    RemoveImage();
    ResetThumbnailParams();
    masks->ClearUndoRedo(2);
    masks->ClearSelectedMask();
    mask->GetParam()->Reset();
    // Only a mask with settings of its own has them cleared. For a subordinate mask they stay, in
    // line with the question the user confirmed.
    if (ownSettings) masks->GetMaskParam(selected)->Clear();
    Recalculate();
}
