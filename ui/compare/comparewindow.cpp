/*
 * Builds the modal compare window and links its controls, captions and image area. The top
 * controls hold the view settings; a change there is stored first and then sent as SigUpdate with
 * a set of flag bits. OnUpdate passes the bits to the image and afterwards refreshes the buttons,
 * because the image's layout decides whether the radar button is usable. The captions read the
 * display mode and the texts through pointers into the window, so they follow each new data set.
 * Show loads the data, runs the dialog and then releases the pictures.
 */
#include "ui/compare/comparewindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <iostream>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "ui/compare/compareimage.h"
#include "ui/shortcuts/shortcutsource.h"

namespace {
// Wraps the text in markup so that Qt shows it as rich text. The text is inserted unescaped, so
// "<" and "&" in a translation are read as markup.
QString ToolTipOf(const QString& translated)
{
    return QStringLiteral("<H4><p>") + translated + QStringLiteral("</p></H4><p></p>");
}

QSpacerItem* WindowSpacer() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// Only a null pointer selects the fallback; an empty text stays empty. The text must end with a
// zero, since no length is passed.
QString TextOr(const char16_t* text, const QString& fallback)
{
    return text != nullptr ? QString::fromUtf16(text) : fallback;
}

bool IsSideBySide(int mode) { return mode == 2 || mode == 3; }
// The tool-tip keys of the display modes 0..3 and the zoom modes 0..1 (context CSuRe_TopControls).
const char* const kDisplayModeTips[4] = {
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode0"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode1"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode2"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode3")};
// Only marked for translation here; the constructor calls tr with these keys, so the marked
// context must match the class name.
const char* const kZoomModeTips[2] = {
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Mode0"),
    QT_TRANSLATE_NOOP("CSuRe_TopControls", "tooltip Super Resolution Compare Window Zoom Mode1")};
}  // namespace

// ---- Top controls

CSuRe_TopControls::CSuRe_TopControls(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    layout->addItem(WindowSpacer());

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    // Screen order of the modes: the split pair 1 and 0, a gap, then the side-by-side pair 3 and
    // 2. The button id is the mode and not the place, so the third button reports 3.
    const int order[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const int mode = order[i];
        if (i == 2) layout->addSpacing(10);
        auto* b = new GUI::CPushButton(this);
        b->setFixedSize(screenScaled(50), screenScaled(34));
        b->setCheckable(true);
        b->setIcon(QIcon::fromTheme(QStringLiteral("SRCompare_DisplayType_%1").arg(mode)));
        b->setToolTip(ToolTipOf(tr(kDisplayModeTips[mode])));
        m_pDisplayGroup->addButton(b, mode);
        layout->addWidget(b);
    }
    // idPressed fires when the mouse button goes down, so the view changes before the click is
    // complete.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    layout->addSpacing(50);
    layout->addSpacing(10);

    m_pRadarButton = new GUI::CPushButton(this);
    m_pRadarButton->setFixedSize(screenScaled(34), screenScaled(34));
    m_pRadarButton->setIcon(QIcon::fromTheme(QStringLiteral("SRCompare_Radar")));
    m_pRadarButton->setCheckable(true);
    m_pRadarButton->setToolTip(ToolTipOf(tr("tooltip Super Resolution Compare Window Radar")));
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addWidget(m_pRadarButton);
    layout->addSpacing(10);

    m_pZoomButton = new GUI::CPushButton(this);
    m_pZoomButton->setFixedSize(screenScaled(34), screenScaled(34));
    m_pZoomButton->setIcon(QIcon::fromTheme(QStringLiteral("SRCompare_Zoom")));
    m_pZoomButton->setCheckable(true);
    m_pZoomButton->setToolTip(ToolTipOf(tr("tooltip Super Resolution Compare Window Zoom")));
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    layout->addWidget(m_pZoomButton);

    m_pZoomStrengthBox = new GUI::CComboBox(this);
    m_pZoomStrengthBox->setToolTip(ToolTipOf(tr("tooltip Super Resolution Compare Window Zoom Strength")));
    m_pZoomStrengthBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pZoomStrengthBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pZoomStrengthBox->setEnabled(false);
    m_pZoomStrengthBox->SetWidenOnShow(true);
    // Item i carries strength i + 2, so the list covers 2 to 10 and strength 4 is found at index
    // 2. The translation keys are put together at run time.
    for (int i = 0; i <= 8; ++i)
        m_pZoomStrengthBox->addItem(tr(QStringLiteral("Zoom Strength %1").arg(i).toLatin1().constData()), i + 2);
    // Connected after the items are added: the first item put into an empty combo box makes index
    // 0 current, and the handler would then overwrite the stored strength with 2.
    connect(m_pZoomStrengthBox, &QComboBox::currentIndexChanged, this, &CSuRe_TopControls::OnZoomStrength);
    layout->addWidget(m_pZoomStrengthBox);

    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    for (int mode = 0; mode < 2; ++mode) {
        auto* b = new GUI::CPushButton(this);
        b->setFixedSize(screenScaled(22), screenScaled(22));
        b->setCheckable(true);
        b->setIcon(QIcon::fromTheme(QStringLiteral("SRCompare_ZoomMode%1").arg(mode + 1)));
        b->setToolTip(ToolTipOf(tr(kZoomModeTips[mode])));
        m_pZoomModeGroup->addButton(b, mode);
        layout->addWidget(b);
    }
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);
    layout->addItem(WindowSpacer());
}

// Changes the stored values only; the widgets show them after the next UpdateControls.
void CSuRe_TopControls::ResetState()
{
    m_iDisplayMode = 1;
    m_iSampling = 0;
    m_iZoomMode = 0;
    m_bRadarEnabled = true;
    m_bZoomEnabled = false;
    m_iZoomStrength = 4;
}

// Copies the stored state into the widgets. Signals are blocked around setChecked, since a toggled
// signal from here would run the handlers and start another update from within this one.
void CSuRe_TopControls::UpdateControls(bool imageDoesNotFit)
{
    for (QAbstractButton* b : m_pDisplayGroup->buttons()) {
        const QSignalBlocker block(b);
        // In an exclusive group Qt ignores unchecking the current button; checking the new one
        // releases the old, so the order of the loop does not matter.
        b->setChecked(m_pDisplayGroup->id(b) == m_iDisplayMode);
    }
    {
        const QSignalBlocker block(m_pRadarButton);
        // Only the button is disabled when the image fits; the user's radar choice is kept and
        // still shown as checked.
        m_pRadarButton->setEnabled(imageDoesNotFit);
        m_pRadarButton->setChecked(m_bRadarEnabled);
    }
    {
        const QSignalBlocker block(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoomEnabled);
        m_pZoomButton->setVisible(true);
    }
    m_pZoomStrengthBox->setEnabled(m_bZoomEnabled);
    GUI::SetComboIndexSilent(m_pZoomStrengthBox, m_pZoomStrengthBox->findData(m_iZoomStrength), true);
    // Comes after setEnabled because Qt ignores setFocus on a disabled widget, so the box takes
    // the focus only while the zoom is on.
    if (!m_pZoomStrengthBox->hasFocus()) m_pZoomStrengthBox->setFocus();
    for (QAbstractButton* b : m_pZoomModeGroup->buttons()) {
        const QSignalBlocker block(b);
        b->setEnabled(m_bZoomEnabled);
        b->setChecked(m_pZoomModeGroup->id(b) == m_iZoomMode);
        b->setVisible(true);
    }
}

void CSuRe_TopControls::OnDisplayModeChanged(int mode)
{
    std::cout << "CSuRe_TopControls::OnDisplayModeChanged() -> " << mode << std::endl;
    const int old = m_iDisplayMode;
    m_iDisplayMode = mode;
    // The mode is already stored at this point, as the captions read it back in OnSetInfo when
    // this signal arrives.
    emit SigDisplayModeChanged();
    // 18 is layout (2) plus main image (16), needed when the view switches between split and side
    // by side. Going from 0 to 1 or from 2 to 3 keeps the rectangles, so 16 is enough.
    emit SigUpdate(IsSideBySide(old) != IsSideBySide(mode) ? 18 : 16);
}

void CSuRe_TopControls::OnRadarEnabled(bool enabled)
{
    std::cout << "CSuRe_TopControls::OnRadarEnabled() -> " << (enabled ? 1 : 0) << std::endl;
    m_bRadarEnabled = enabled;
    emit SigUpdate(16);
}

void CSuRe_TopControls::OnZoomEnabled(bool enabled)
{
    std::cout << "CSuRe_TopControls::OnZoomEnabled() -> " << (enabled ? 1 : 0) << std::endl;
    m_bZoomEnabled = enabled;
    // 192 is 0x40 + 0x80: the lens is taken off and placed again at the last cursor position, so
    // it need not wait for a mouse move. Switching off asks for a repaint only.
    emit SigUpdate(enabled ? 192 : 1);
}

void CSuRe_TopControls::OnZoomModeChanged(int mode)
{
    std::cout << "CSuRe_TopControls::OnZoomModeChanged() -> " << mode << std::endl;
    if (mode == 0 || mode == 1) m_iZoomMode = mode;
}

void CSuRe_TopControls::OnZoomStrength(int index)
{
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> " << index << std::endl;
    const QVariant data = m_pZoomStrengthBox->itemData(index);
    bool ok = false;
    int strength = data.toInt(&ok);
    // toInt also converts other types such as numeric strings, so the type is checked too. Missing
    // data, as for index -1, ends as 0 and is raised to 2 by the clamp.
    if (!ok || data.typeId() != QMetaType::Int) strength = 0;
    m_iZoomStrength = std::clamp(strength, 2, 10);
    std::cout << "CSuRe_TopControls::OnZoomStrength() -> Strength: " << m_iZoomStrength << std::endl;
    // 129 is 0x80 + 1: lens at the last cursor position, then repaint. Without a visible lens the
    // strength is only stored.
    if (m_bLensVisible) emit SigUpdate(129);
}

// ---- Captions

CSuRe_InfoAera::CSuRe_InfoAera(QWidget* parent, const CSuRe_TopControls* controls, const SSRCompareData* data)
    : QWidget(parent), m_pControls(controls), m_pData(data)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    for (QLabel** label : {&m_pLeft, &m_pRight}) {
        *label = new QLabel(QStringLiteral("___EMPTY___"), this);
        (*label)->setFont(QFont(QStringLiteral("Arial"), 20));
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        layout->addWidget(*label);
    }
}

QString CSuRe_InfoAera::LeftText() const { return m_pLeft->text(); }
QString CSuRe_InfoAera::RightText() const { return m_pRight->text(); }

void CSuRe_InfoAera::OnSetInfo()
{
    const QString original = TextOr(m_pData->originalCaption, tr("Compare Window Original Image FAMILY_QUORREL"));
    const QString processed = TextOr(m_pData->processedCaption, tr("Compare Window Processed Image FAMILY_QUORREL"));
    const int mode = m_pControls->m_iDisplayMode;
    // Modes 0 and 2 have the processed image on the left; mode 1 therefore puts the original
    // caption on the left.
    const bool processedLeft = mode == 0 || mode == 2;
    m_pLeft->setText(processedLeft ? processed : original);
    m_pRight->setText(processedLeft ? original : processed);
}

void CSuRe_InfoAera::showEvent(QShowEvent* event)
{
    // Removes the bottom margin so the captions sit close to the image below them, and fills in
    // the texts before the widget appears.
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    OnSetInfo();
    QWidget::showEvent(event);
}

// ---- Page controls

CSuRe_PageControls::CSuRe_PageControls(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    // The single spacer in front takes up the free width and pushes the buttons to the right.
    layout->addItem(WindowSpacer());
    const int w = int(2.5 * screenScaled(76)), h = screenScaled(34);
    m_pDiscardButton = new QPushButton(tr("Compare Window Discard"), this);
    m_pDiscardButton->setFixedSize(w, h);
    m_pDiscardButton->setToolTip(ToolTipOf(tr("tooltip Compare Window Discard")));
    // An explicit hide lasts when the parent is shown, so this button appears only after an
    // explicit show. Its click is connected in the window all the same.
    m_pDiscardButton->hide();
    layout->addWidget(m_pDiscardButton);
    m_pAcceptButton = new QPushButton(tr("Compare Window Accept"), this);
    m_pAcceptButton->setFixedSize(w, h);
    m_pAcceptButton->setToolTip(ToolTipOf(tr("tooltip Compare Window Accept")));
    layout->addWidget(m_pAcceptButton);
}

// ---- The window

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    const QRect desktop = desktopScreenGeometry();
    m_FixedSize = QSize(int(desktop.width() * 0.85f), int(desktop.height() * 0.85f));
    // CustomizeWindowHint turns off the default title bar buttons, so only the listed hints apply:
    // a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_FixedSize.isValid()) setFixedSize(m_FixedSize);

    auto* layout = new QVBoxLayout(this);
    m_pTopControls = new CSuRe_TopControls(this);
    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    layout->addWidget(m_pTopControls);
    // The captions get the address of m_Data, so the controls must exist before this line and
    // later data has to be assigned into that same member.
    m_pInfoArea = new CSuRe_InfoAera(this, m_pTopControls, &m_Data);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    layout->addWidget(m_pInfoArea);
    m_pImage = new CSuRe_Image(this);
    // Stretch 1 gives the image area the height that the other rows leave over.
    layout->addWidget(m_pImage, 1);
    m_pPageControls = new CSuRe_PageControls(this);
    connect(m_pPageControls->m_pDiscardButton, &QPushButton::clicked, this, &CSRCompareWindow::OnDiscard);
    connect(m_pPageControls->m_pAcceptButton, &QPushButton::clicked, this, &CSRCompareWindow::OnAccept);
    layout->addWidget(m_pPageControls);
    m_Data = SSRCompareData();
}

// Zoom is switched off for each showing, while the display mode, the radar choice and the strength
// carry over from the last one unless ResetControls is called. The data is stored before the image
// is reset and the dialog runs.
int CSRCompareWindow::Show(const SSRCompareData& data)
{
    m_Data = data;
    setWindowTitle(TextOr(data.title, QStringLiteral("Compare view")));
    m_pTopControls->m_bZoomEnabled = false;
    m_pImage->Reset();
    std::cout << "CSRCompareWindow::Show()-> Original: " << data.originalWidth << " / " << data.originalHeight
              << "    Zoomed: " << data.processedWidth << " / " << data.processedHeight << std::endl;
    const int result = GUI::CDialog::Show();
    // Runs after the dialog's own Show has returned, and the result is kept aside so the pictures
    // can be dropped first.
    m_pImage->ReleaseImages();
    return result;
}

void CSRCompareWindow::ResetControls() { m_pTopControls->ResetState(); }

void CSRCompareWindow::CreateShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    shortcuts->SetGroup(QStringLiteral("SRCompareWindow"));
    QShortcut* shortcut = shortcuts->CreateShortcut(m_pTopControls, QStringLiteral("toggleZoom"), 0);
    // The shortcut clicks the button instead of setting the state, so it goes through toggled and
    // OnZoomEnabled like a mouse click.
    if (shortcut != nullptr) connect(shortcut, &QShortcut::activated, m_pTopControls->m_pZoomButton, &QPushButton::click);
}

void CSRCompareWindow::OnAccept()
{
    std::cout << "CSRCompareWindow::OnAccept()" << std::endl;
    accept();
}

void CSRCompareWindow::OnDiscard()
{
    std::cout << "CSRCompareWindow::OnDiscard()" << std::endl;
    reject();
}

void CSRCompareWindow::UpdateControls() { m_pTopControls->UpdateControls(m_pImage->Layout().doesNotFit); }

void CSRCompareWindow::OnUpdate(quint32 flags)
{
    // Must come before UpdateControls, which reads doesNotFit from the layout that this call may
    // change.
    m_pImage->Update(flags);
    UpdateControls();
}

void CSRCompareWindow::showEvent(QShowEvent* event)
{
    adjustSize();
    // 62 is 2 + 4 + 8 + 16 + 32: layout, start centre, backgrounds, main image and radar image. It
    // runs after adjustSize, so the layout starts from the final window size.
    m_pImage->Update(62);
    UpdateControls();
    GUI::CDialog::showEvent(event);
}
