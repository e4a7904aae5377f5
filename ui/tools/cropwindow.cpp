/*
 * Runs the crop dialog: the controls and the crop label report changes through OnUpdate, and
 * Update renders the image, hands its place to the selection and refreshes the controls and the
 * size text. The crop description m_Data is shared with the label by pointer, while the live frame
 * belongs to the label's selection. Show copies a changed frame into m_Data after the dialog
 * closes, and showEvent puts it back at the next opening. A new aspect must clear the selection
 * and the label's image rectangle before Update, because the selection accepts an image rectangle
 * only while it has none.
 */
#include "ui/tools/cropwindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>

#include "engine/core/services/views.h"
#include "model/series.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/shortcuts/shortcutsource.h"
#include "ui/tools/cropcontrols.h"
#include "ui/tools/croplabel.h"
#include "ui/tools/cropselection.h"
#include "ui/tools/cropsubtitle.h"

namespace {

const char* const kStatusSheet =
    "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; border-color: "
    "#STYLE_BORDERCOLOR; }";
const char* const kSeparatorSheet = "background-color: #STYLE_BORDERCOLOR;";

// Fills the placeholders from the current style at each call, so comparing the result with a
// widget's sheet reveals a style change.
QString Expanded(const char* sheet) { return GUI::Style().applyStyleSheetPlaceholders(QString::fromLatin1(sheet)); }

}  // namespace

// Scales the handle unit with the screen: 3 up to a width of 1440, 4 at 1920 and 6 at 2880. It
// never drops below 3.
int CCropWindow::UnitFor(int screenWidth)
{
    return std::max(3, Helper::RoundToInt(float(screenWidth) / 1440.0f * 3.0f));
}

CCropWindow::CCropWindow(QWidget* parent) : GUI::CDialog(parent), m_pParent(parent)
{
    const QSize desktop = GUI::Style().DesktopSize();
    m_iWindowWidth = int(0.8 * desktop.width());
    m_iWindowHeight = int(0.8 * desktop.height());
    m_iUnit = UnitFor(desktop.width());

    setWindowFlags(Qt::WindowFlags(0x0A001103));
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTopControls = new CCropTopControls(this);
    // The label gets the address of m_Data, not a copy, so later changes to the description reach
    // it without a call.
    m_pCropLabel = new CCropLabel(&m_Data, m_iUnit, this);
    m_pCropLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_pStatusLabel = new QLabel(QStringLiteral("___EMPTY___"), this);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setStyleSheet(Expanded(kStatusSheet));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    m_pStatusLabel->setToolTip(CropToolTip(tr("tooltip Crop Window Image Crop Size")));
    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubtitleControls = new CCropSubtitleControls(this);
    m_pBottomControls = new CCropBottomControls(this);

    layout->addWidget(m_pTopControls);
    auto* inner = new QVBoxLayout();
    inner->setSpacing(2);
    inner->addWidget(m_pCropLabel);
    auto* status = new QHBoxLayout();
    status->setContentsMargins(0, 0, 0, 8);
    status->addStretch(1);
    status->addWidget(m_pStatusLabel);
    status->addStretch(1);
    inner->addLayout(status);
    inner->addWidget(m_pSeparator);
    layout->addLayout(inner);
    layout->addWidget(m_pSubtitleControls);
    layout->addWidget(m_pBottomControls);

    connect(m_pTopControls, &CCropTopControls::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    // Must come after the widgets are built, since Reset works on the label and both control rows.
    // The creation flag ends it before an image is asked for.
    Reset(true, true);
}

CCropWindow::~CCropWindow() = default;

CCropSelection* CCropWindow::Selection() const { return m_pCropLabel->Selection(); }

// An installed image source takes precedence over the main window, with no fallback if it yields
// nothing. Whenever null is returned both sizes are 0, so a caller such as Reset can test the
// sizes alone.
const uint16_t* CCropWindow::CurrentImage(int& width, int& height) const
{
    width = height = 0;
    const uint16_t* image = nullptr;
    if (m_ImageSource)
        image = m_ImageSource(width, height);
    else if (g_pMainWindow != nullptr)
        image = g_pMainWindow->currentImageBuffer(width, height);
    if (image == nullptr || width <= 0 || height <= 0) {
        width = height = 0;
        return nullptr;
    }
    return image;
}

void CCropWindow::UpdateTitle()
{
    if (m_iMode == 0)
        setWindowTitle(tr("Crop Window Title"));
    else if (m_iMode == 1)
        setWindowTitle(tr("Crop Window Exposure Series Title"));
    else
        setWindowTitle(QStringLiteral("___UNKNOWN___"));
}

CCropWindow::SResult CCropWindow::Show(int mode)
{
    SResult result;
    m_iMode = mode;
    m_pCropLabel->SetMode(mode);
    UpdateTitle();
    m_pBottomControls->ShowPage(mode);
    m_pSeparator->setVisible(mode == 0);
    m_pSubtitleControls->setVisible(mode == 0);
    std::printf("CCropWindow::Show(): %d Aspect presets found.\n", int(CAspectRatio::eCOUNT));
    // The filter sits on the application, so it sees the keys of every widget, and it is removed
    // again once the dialog has closed.
    qApp->installEventFilter(this);
    const EResult outcome = GUI::CDialog::Show();
    // Done for a cancelled dialog as well: the result is withheld from the caller, but the window
    // remembers the changed frame for its next opening.
    if (Selection()->IsChanged()) {
        m_Data.bInUse = true;
        const Helper::SClampedValue3 rel = Selection()->GetRelativeRect();
        m_Data.SetRect(rel.m_X1.Get(), rel.m_Y1.Get(), rel.m_X2.Get(), rel.m_Y2.Get());
    }
    if (outcome == eACCEPTED) {
        result.bCancelled = false;
        result.data = GetData();
        if (result.data.bInUse) std::printf("CCropWindow::Show() -> Crop is used...\n");
    }
    qApp->removeEventFilter(this);
    return result;
}

// Returns true when the dialog was cancelled; the caller's description is then left as it was.
bool CCropWindow::Show(int mode, SCropData* crop)
{
    const SResult result = Show(mode);
    if (!result.bCancelled && crop != nullptr) *crop = result.data;
    return result.bCancelled;
}

// With resetData the description, frame and controls are cleared; without it only the values that
// depend on the current image are renewed, as showEvent needs for a picture that may have changed.
void CCropWindow::Reset(bool resetData, bool creation)
{
    std::printf("CCropWindow::Reset() - Window mode: %d - Reset data: %d - Creation: %d\n", m_iMode, resetData ? 1 : 0,
                creation ? 1 : 0);
    if (resetData) {
        m_Data.Reset();
        Selection()->Reset();
        m_pCropLabel->ClearImageRect();
        m_pSubtitleControls->Reset();
        m_pTopControls->ClearBuilt();
        m_pTopControls->ResetButtons();
    }
    if (creation) return;
    int w = 0, h = 0;
    CurrentImage(w, h);
    if (w > 0 && h > 0) {
        // Stores the image's proportions with the shorter side as 1: 3000 x 2000 gives 1.5 and 1,
        // 2000 x 3000 gives 1 and 1.5. Without an image both are 1.
        const float r = float(w) / float(h);
        m_Data.ratio.fValueA = r >= 1.0f ? r : 1.0f;
        m_Data.ratio.fValueB = r >= 1.0f ? 1.0f : float(h) / float(w);
    } else {
        m_Data.ratio.fValueA = m_Data.ratio.fValueB = 1.0f;
    }
    // Twice the selection's minimum frame side of 12e + 4, required of both image sides: 80 pixels
    // for a unit of 3.
    const int least = 24 * m_iUnit + 8;
    Selection()->SetEnabled(w >= least && h >= least);
    m_pTopControls->SetUpAspectRatios();
}

void CCropWindow::SetAspect(int entry)
{
    std::printf("CCropWindow::SetAspect(): %d\n", entry);
    CAspectRatio& ratio = m_Data.ratio;
    ratio.SetRatio(entry);
    // A value of -1 stands for no fixed aspect; it is used for the free entry and for an entry
    // without positive sides.
    m_Data.fAspectRatio =
        (entry != CAspectRatio::eFREE && ratio.fWidth > 0.0f && ratio.fHeight > 0.0f) ? ratio.fWidth / ratio.fHeight : -1.0f;
    // Without clearing both, the next Update would keep the old image rectangle and with it a
    // frame of the previous aspect.
    Selection()->Reset();
    m_pCropLabel->ClearImageRect();
    Update(3);
}

void CCropWindow::SetAspect(float a, float b)
{
    std::printf("CCropWindow::SetAspect(): %g / %g\n", double(a), double(b));
    CAspectRatio& ratio = m_Data.ratio;
    // Replaces the two numbers but keeps the selected list entry, so a free entry still ends up
    // with -1 below.
    ratio.Set(a, b, ratio.iEntry);
    m_Data.fAspectRatio = ratio.iEntry != CAspectRatio::eFREE ? ratio.fWidth / ratio.fHeight : -1.0f;
    Selection()->Reset();
    m_pCropLabel->ClearImageRect();
    Update(1);
}

void CCropWindow::OnUpdate(quint32 flags) { Update(flags); }

// Bit 1 of the flags refreshes the top and bottom controls, and bit 2, which counts only together
// with bit 1, is passed on to the top controls. The picture is rendered only while the window is
// visible; the status is brought up to date in either case.
void CCropWindow::Update(quint32 flags)
{
    int w = 0, h = 0;
    const uint16_t* image = isVisible() ? CurrentImage(w, h) : nullptr;
    // The view is smaller than the label by four units in each direction, 12 pixels for a unit of
    // 3.
    const int vw = m_pCropLabel->width() - 4 * m_iUnit;
    const int vh = m_pCropLabel->height() - 4 * m_iUnit;
    if (image != nullptr && vw > 0 && vh > 0) {
        unsigned int* view = nullptr;
        try {
            m_ViewBuffer.tCreate(std::uint64_t(vw) * std::uint64_t(vh), Helper::eCP_ON_CREATE);
            view = m_ViewBuffer.GetData();
        } catch (const std::exception&) {
            // A failed allocation only skips the drawing; the controls and the status are still
            // updated.
            view = nullptr;
        }
        float l = 0.0f, t = 0.0f, r = 0.0f, b = 0.0f;
        // This first pass renders the whole image to learn where it lies in the view. The
        // selection needs that place before it can give the relative frame for the second pass,
        // which overwrites the same buffer.
        if (view != nullptr && MP_RenderCropView(vw, vh, view, w, h, image, 0.0f, 0.0f, 1.0f, 1.0f, &l, &t, &r, &b) != 0) {
            Helper::SClampedValue3 fitted;
            fitted.Set(l, t, r, b);
            // Set before the image rectangle, because fitting the frame to the aspect uses the
            // picture's own pixels.
            Selection()->SetPictureSize(w, h);
            m_pCropLabel->SetImageRect(fitted);
            Selection()->UpdateHandles();
            const Helper::SClampedValue3 crop = Selection()->GetRelativeRect();
            if (MP_RenderCropView(vw, vh, view, w, h, image, crop.m_X1.Get(), crop.m_Y1.Get(), crop.m_X2.Get(),
                                  crop.m_Y2.Get(), nullptr, nullptr, nullptr, nullptr) != 0) {
                // The QImage borrows the view buffer without copying it, so the buffer must stay
                // untouched until the pixmap is built. A row is 4 * vw bytes, with no padding.
                const QImage picture(reinterpret_cast<const uchar*>(view), vw, vh, 4 * vw, QImage::Format_ARGB32);
                const CThreadSafePixmap pixmap(picture);
                m_pCropLabel->setPixmap(pixmap.m_Pixmap);
                update();
            }
        }
    }
    if ((flags & 1u) != 0) {
        m_pTopControls->Update((flags & 2u) != 0);
        m_pBottomControls->Update();
    }
    UpdateStatus();
}

void CCropWindow::UpdateSeparatorStyle()
{
    if (!m_pSeparator->isVisible()) return;
    const QString sheet = Expanded(kSeparatorSheet);
    // Setting a style sheet makes Qt restyle the widget even if the text is the same, hence the
    // comparison.
    if (m_pSeparator->styleSheet() != sheet) m_pSeparator->setStyleSheet(sheet);
}

void CCropWindow::UpdateStatus()
{
    const QString sheet = Expanded(kStatusSheet);
    if (m_pStatusLabel->styleSheet() != sheet) m_pStatusLabel->setStyleSheet(sheet);
    UpdateSeparatorStyle();
    const CCropSelection* selection = Selection();
    // For a frame that is neither at its initial place nor changed, the previous text stays.
    if (!selection->IsAtInitial() && !selection->IsChanged()) return;
    // The text gives the crop in pixels of the full picture, so the size comes from the size
    // source or the series, not from the image rendered in the view.
    QSize full;
    if (m_SizeSource)
        full = m_SizeSource();
    else if (g_pMainWindow != nullptr && g_pMainWindow->exposureSeries() != nullptr)
        full = QSize(g_pMainWindow->exposureSeries()->m_iWidth, g_pMainWindow->exposureSeries()->m_iHeight);
    if (full.width() <= 0 || full.height() <= 0) return;
    // Works on a copy, so showing a size does not mark the crop in m_Data as used.
    SCropData data = GetData();
    data.bInUse = true;
    const Helper::SClampedValue3 rel = selection->GetRelativeRect();
    data.SetRect(rel.m_X1.Get(), rel.m_Y1.Get(), rel.m_X2.Get(), rel.m_Y2.Get());
    const SCropRect r = CalcCropPixelRect(data, full.width(), full.height());
    const QString text = StatusText(r.Width(), r.Height());
    m_pStatusLabel->setText(text);
    // Leaves half the text width as room, up to 0.9 of the window. The label only ever grows: a
    // text of 240 pixels asks for 360 and widens the initial 300, and a shorter text later leaves
    // it at 360.
    const int wanted = std::min(Helper::RoundToInt(1.5f * float(QFontMetrics(font()).horizontalAdvance(text))),
                                Helper::RoundToInt(0.9f * float(m_iWindowWidth)));
    if (wanted > m_pStatusLabel->width()) m_pStatusLabel->setFixedWidth(wanted);
}

QString CCropWindow::StatusText(int width, int height)
{
    const float pixels = float(double(width) * double(height) / 1000000.0);
    // Small crops get more decimals instead of showing 0: 60 x 50 is 0.003 megapixels, which
    // vanishes at two decimals and appears at three. The 'g' format drops trailing zeros, so 6000
    // x 4000 reads 24.
    float megapixels = Helper::Round(pixels, 2);
    if (megapixels == 0.0f) megapixels = Helper::Round(pixels, 3);
    if (megapixels == 0.0f) megapixels = Helper::Round(pixels, 4);
    return tr("%1 x %2  Pixel  (%3 Megapixel)").arg(width).arg(height).arg(QString::number(double(megapixels), 'g'));
}

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    Update(3);
}

void CCropWindow::OnAccept() { accept(); }

void CCropWindow::OnReject() { reject(); }

// Qt already reports the window as visible here, so the final Update can render. The image values
// are renewed first, then the stored description goes to the controls, and the frame is restored
// before that Update draws it.
void CCropWindow::showEvent(QShowEvent* event)
{
    setFocus();
    Reset(false, false);
    // A copy taken after Reset, so it has the new image's proportions and stays fixed while the
    // controls are being filled.
    const SCropData stored = m_Data;
    m_pTopControls->SetData(stored);
    // Only a frame that was changed is put back: an unchanged one stays at the fitted rectangle, which
    // for the image's own proportions may lie a pixel inside the whole image.
    if (stored.bInUse) {
        Helper::SClampedValue3 rel;
        rel.Set(stored.fLeft, stored.fTop, stored.fRight, stored.fBottom);
        Selection()->SetRelativeRect(rel);
    }
    if (m_iMode == 0) m_pSubtitleControls->SetData(m_Data);
    m_pTopControls->SetUpAspectRatios();
    Update(3);
    GUI::CDialog::showEvent(event);
}

void CCropWindow::hideEvent(QHideEvent* event)
{
    // Frees the picture while the window is hidden; showEvent renders it anew.
    m_pCropLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(event);
}

bool CCropWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallows both Enter keys for the whole application while the dialog is open, so neither
        // can trigger a default button or reach an input field.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return GUI::CDialog::eventFilter(watched, event);
}

// Outside mode 0 the subtitle is stripped from the returned copy only; m_Data keeps it for the
// next time the window opens in mode 0.
SCropData CCropWindow::GetData() const
{
    SCropData data = m_Data;
    if (m_iMode != 0) data.ResetSubtitle();
    return data;
}

void CCropWindow::DrawSubtitle(QPainter* painter, const SCropData& crop)
{
    if (painter == nullptr || painter->device() == nullptr) return;
    PaintCropSubtitle(painter, 0, 0, painter->device()->width(), painter->device()->height(), crop, false);
}

void CCropWindow::setupShortcuts(IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr || m_pCropLabel == nullptr) return;
    shortcuts->SetGroup(QStringLiteral("CropWindow"));
    auto* mapper = new QSignalMapper(this);
    static const char* const kActions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int level = 0; level < 3; ++level)
        for (int action = 0; action < 4; ++action) {
            QShortcut* shortcut = shortcuts->CreateShortcut(m_pCropLabel, QLatin1String(kActions[action]), level);
            // A missing shortcut leaves a gap and does not shift the numbers of the others.
            if (shortcut == nullptr) continue;
            // A held key moves the frame once per press.
            shortcut->setAutoRepeat(false);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
            // Packs level and action into one number from 0 to 11: moveUp at level 2 is 4 * 2 + 2
            // = 10. The order of kActions is therefore part of what OnMoveSelection receives.
            mapper->setMapping(shortcut, 4 * level + action);
        }
    connect(mapper, &QSignalMapper::mappedInt, m_pCropLabel, &CCropLabel::OnMoveSelection);
}
