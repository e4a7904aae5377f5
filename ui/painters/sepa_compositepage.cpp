// The composite image page of the mask panel: where a composite mask is painted, the result shows its
// own picture, chosen from a collection folder or any image file, placed, distorted and toned by fifteen
// sliders. Every change goes at once into the current mask's type record (or, for a new picture, into
// the image container), the painter recomputes and the panel sends flags 1, or 17 when the picture
// itself changed so the thumbnail record is rebuilt too.
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <vector>

#include "engine/core/services/views.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/kit_helpers.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_maskcontrols.h"
#include "ui/painters/sepa_pagebuilding.h"
#include "ui/painters/sepa_radar.h"

namespace sepa_compositepage {

// The mask type this page works on. It selects the image slot in COM_CurrentIndex, and added to
// eSEPA_KIND_TYPE_FIRST it gives the record kind that UpdateImageParam expects.
constexpr int kCompositeType = 1;

// The sliders in page order. Positions are fractions of the slider's 0..100; the painter maps them to
// the ranges noted beside each field.
const sepa_pages::SSliderRow kRows[CSePa_MaskControls::kCOM_Sliders] = {
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "-"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "+"), &SSePa_TypeParam::fCOM_AspectRel, 0.5f,  // 0.1..1.9
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf", 0, &CSePa_MaskControls::COM_OnAspect},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"), "-", "+", &SSePa_TypeParam::fCOM_ZoomRel, 0.5f,  // 0.5..1.5
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf", 0, &CSePa_MaskControls::COM_OnZoom},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"), "-", "+", &SSePa_TypeParam::fCOM_ScrollHRel, 0.5f,  // -1..1
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf", 10, &CSePa_MaskControls::COM_OnScrollH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"), "-", "+", &SSePa_TypeParam::fCOM_ScrollVRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Vertical"),
     "stop:0 #3f3f3f, stop:1 #bfbfbf", 0, &CSePa_MaskControls::COM_OnScrollV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distort horizontal"), "-", "+", &SSePa_TypeParam::fCOM_DistortHRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Distort Horizontal"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", 10, &CSePa_MaskControls::COM_OnDistortH},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distort vertical"), "-", "+", &SSePa_TypeParam::fCOM_DistortVRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Distort Vertical"),
     "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", 0, &CSePa_MaskControls::COM_OnDistortV},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkel"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hell"), &SSePa_TypeParam::fCOM_LuminanceRel, 0.5f,  // 0.1..1.9
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"),
     "stop:0 #2f2f2f, stop:1 #cfcfcf", 20, &CSePa_MaskControls::COM_OnLuminance},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Contrast"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "gering"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "hoch"), &SSePa_TypeParam::fCOM_ContrastRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Contrast"),
     "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, "
     "stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf",
     0, &CSePa_MaskControls::COM_OnContrast},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Saturation"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "grau"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "bunt"), &SSePa_TypeParam::fCOM_SaturationRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Saturation"),
     "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", 0, &CSePa_MaskControls::COM_OnSaturation},
    // The neutral colour temperature lies at 0.35, not in the middle.
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Temperatur"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "kuehl"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "warm"), &SSePa_TypeParam::fCOM_TemperaturRel, 0.35f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Color Temperatur"),
     "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", 0,
     &CSePa_MaskControls::COM_OnTemperatur},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Spitzlichter"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "dunkler"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "heller"), &SSePa_TypeParam::fCOM_BalanceLightRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceLight"),
     "stop:0 #afafaf, stop:1 #ffffff", 20, &CSePa_MaskControls::COM_OnBalanceLight},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Schatten"), "dunkler", "heller", &SSePa_TypeParam::fCOM_BalanceShadowRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceShadow"),
     "stop:0 #00000f, stop:1 #5f5f5f", 0, &CSePa_MaskControls::COM_OnBalanceShadow},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Cyan/Rot"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Cyan"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Rot"), &SSePa_TypeParam::fCOM_BalanceRedRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceRed"),
     "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", 0, &CSePa_MaskControls::COM_OnBalanceRed},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Magenta/Gruen"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Magenta"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gruen"), &SSePa_TypeParam::fCOM_BalanceGrnRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceGrn"),
     "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", 0, &CSePa_MaskControls::COM_OnBalanceGrn},
    {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gelb/Blau"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "Gelb"),
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "Blau"), &SSePa_TypeParam::fCOM_BalanceBluRel, 0.5f,
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image BalanceBlu"),
     "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", 0, &CSePa_MaskControls::COM_OnBalanceBlu},
};

// One icon button as data: theme icon name, tooltip key and click handler. The tips are only
// marked for translation here; COM_BuildPage passes them through tr() when it creates the button.
struct SButton {
    const char* icon;
    const char* tip;
    void (CSePa_MaskControls::*slot)();
};

// The position in this table is the button's index in m_COM_Collections and has to agree with the
// eCOM_ collection constants and with kCollectionFolders. Reordering one alone would make a button
// open another folder or hide the wrong button.
const SButton kCollections[4] = {
    {"SP_ComposingCollection_Sky", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Collection Sky"),
     &CSePa_MaskControls::COM_OnImageCollectionSkyClicked},
    {"SP_ComposingCollection_Wall", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Collection Wall"),
     &CSePa_MaskControls::COM_OnImageCollectionWallClicked},
    {"SP_ComposingCollection_Paint", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Collection Paint"),
     &CSePa_MaskControls::COM_OnImageCollectionPaintClicked},
    {"SP_ComposingCollection_Light", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Collection Light"),
     &CSePa_MaskControls::COM_OnImageCollectionLightClicked},
};
// These names are used as they stand as folder names on disk, so they are neither translated nor
// changed in case.
const char* const kCollectionFolders[4] = {"Sky", "Wall", "Paint", "Light"};

// The order has to match the eCOM_ button constants: the page reads the toggles through them, and
// COM_BuildPage derives the checkable buttons and the gaps between groups from them.
const SButton kButtons[5] = {
    {"SP_Tiling", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Tiling"),
     &CSePa_MaskControls::COM_OnTiling},
    {"SP_AspectLock", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Auto Aspect"),
     &CSePa_MaskControls::COM_OnAutoAspect},
    {"SP_ComposingMirror", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Horizontally"),
     &CSePa_MaskControls::COM_OnImageFlipX},
    {"SP_ComposingFlip", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Vertically"),
     &CSePa_MaskControls::COM_OnImageFlipY},
    {"SP_texture_Save", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Save"),
     &CSePa_MaskControls::COM_OnImageSave},
};

// The trace name of a loader result.
QString ResultText(int code, int width, int height, const QString& path)
{
    // Used for the trace alone. LoadImage treats each code other than 0 alike and shows the user
    // the same message.
    switch (code) {
    case 0: return QStringLiteral("Size: %1 / %2   File: %3").arg(width).arg(height).arg(path);
    case -8: return QStringLiteral("MP_NOPATH");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    default: return QStringLiteral("___UNKNOWN___");
    }
}

// The picture drawn to the selector's size by nearest pixel.
QPixmap Thumbnail(const Helper::SImageRef& image, const QSize& size)
{
    // A QImage created from a size starts with undefined pixels, so the preview call has to fill
    // the whole target. With 32 bit pixels its rows carry no padding, and the width in pixels is
    // also the row length.
    QImage picture(size, QImage::Format_ARGB32);
    MP_RenderScaledPreview(float(size.width()), float(size.height()), float(size.width()), float(image.m_Size.width()), 0.0f,
                           0.0f, float(image.m_Size.width()), float(image.m_Size.height()), image.m_pData,
                           reinterpret_cast<uint32_t*>(picture.bits()), 0);
    // The pixmap holds its own picture, so neither the local image nor the mask's buffer has to
    // outlive this call.
    return QPixmap::fromImage(picture);
}

}  // namespace sepa_compositepage

QString CSePa_MaskControls::COM_CollectionFolder(int collection)
{
    // The index is not checked and has to lie within 0 to 3. Index 1 gives backgrounds/Wall/ below
    // the program folder, with the closing slash that marks it as a folder.
    return Program::ProgramFolder() + QStringLiteral("/backgrounds/") +
           QString::fromLatin1(sepa_compositepage::kCollectionFolders[collection]) + QStringLiteral("/");
}

void CSePa_MaskControls::COM_BuildPage(QVBoxLayout* layout)
{
    // Collection buttons, centred; the sky collection stays hidden.
    auto* collections = new QHBoxLayout;
    // Stretching items on both sides keep the row centred whatever the panel's width.
    collections->addItem(sepa_pages::Expanding());
    for (int i = 0; i < 4; ++i) {
        const sepa_compositepage::SButton& spec = sepa_compositepage::kCollections[i];
        auto* button = sepa_pages::IconButton(spec.icon, SePa_ToolTip(tr(spec.tip)), QSize(42, 34), false);
        connect(button, &QPushButton::clicked, this, spec.slot);
        collections->addWidget(button, 0, Qt::AlignCenter);
        m_COM_Collections[size_t(i)] = button;
    }
    collections->addItem(sepa_pages::Expanding());
    layout->addLayout(collections);
    // The button is still created, so that the array has no gap and the other indices keep
    // matching the folder table.
    m_COM_Collections[eCOM_SKY]->hide();

    // The picture's thumbnail opens the file dialog in the last used folder.
    const int width = (CSePa_MainControls::GetPanelInnerWidth() - screenScaled(10)) * 3 / 4;
    // The selector has a 4:3 shape. With an inner width of 330 and a scaled margin of 10, the
    // width is 320 * 3 / 4 = 240 and the height 180. COM_UpdateControls later draws the thumbnail
    // to this button's icon size.
    m_pCOM_ImageSelector = sepa_pages::ThumbnailButton(QSize(width, width * 3 / 4));
    m_pCOM_ImageSelector->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Composite Image Selector")));
    connect(m_pCOM_ImageSelector, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    layout->addWidget(m_pCOM_ImageSelector, 0, Qt::AlignHCenter);

    auto* buttons = new QHBoxLayout;
    buttons->addItem(sepa_pages::Expanding());
    for (int i = 0; i < 5; ++i) {
        const sepa_compositepage::SButton& spec = sepa_compositepage::kButtons[i];
        // The last argument is true just for tiling and aspect lock, the two buttons whose
        // handlers read isChecked(). The others act once per click.
        auto* button = sepa_pages::IconButton(spec.icon, SePa_ToolTip(tr(spec.tip)), QSize(26, 26), i <= eCOM_AUTOASPECT);
        connect(button, &QPushButton::clicked, this, spec.slot);
        // Half a button's width before the first flip and before save splits the row into toggles,
        // flips and save.
        if (i == eCOM_FLIPX || i == eCOM_SAVE) buttons->addSpacing(screenScaled(26) / 2);
        buttons->addWidget(button);
        m_COM_Buttons[size_t(i)] = button;
    }
    buttons->addItem(sepa_pages::Expanding());
    layout->addLayout(buttons);

    // Fills m_COM_Sliders in table order. From here on a slider is known by its row number alone,
    // in the handlers as well as in the refresh.
    sepa_pages::AddSliders(this, layout, sepa_compositepage::kRows, m_COM_Sliders.data(), kCOM_Sliders);
}

// ---- The current composite mask

SSePa_TypeParam* CSePa_MaskControls::CurrentTypeParam() const
{
    // Callers write through this pointer straight into the selected mask's record. It belongs to
    // the selection of the moment, so it is fetched anew for each use and not stored.
    return Window()->Masks()->GetMaskParam(Window()->Masks()->Selected());
}

int CSePa_MaskControls::COM_CurrentIndex() const
{
    // Gives the image slot of the selected mask, or -1 when the selection is not a composite mask,
    // has no subtype, or maps outside the slots of this type. Whoever touches the image container
    // asks here first.
    const CSePa_MaskDescription& selected = Window()->Masks()->Selected();
    if (selected.m_iType != sepa_compositepage::kCompositeType || selected.m_iSubType < 0) return -1;
    const int index = CSePa_MaskDescription::sGetIndex(sepa_compositepage::kCompositeType, selected.m_iSubType);
    // The count is cast to int so that the comparison with the index stays signed.
    return index >= 0 && index < int(CSePa_MaskDescription::sGetCount(sepa_compositepage::kCompositeType)) ? index : -1;
}

void CSePa_MaskControls::RecalculateAndSend(quint32 flags)
{
    // The result is computed before the signal goes out, so receivers already find the new
    // picture. A default brush cursor is passed because no brush stroke is involved.
    Window()->Painter()->CalcResult(SSePa_BrushCursor());
    Q_EMIT SigUpdate(flags);
}

void CSePa_MaskControls::COM_StoreSlider(int row)
{
    // The row's member pointer names the record field, so one function serves all fifteen sliders.
    // Row 9, for example, writes the temperature field, and that slider at its neutral 35 of 100
    // stores 0.35.
    CurrentTypeParam()->*(sepa_compositepage::kRows[row].field) = Helper::ValueRel(*m_COM_Sliders[size_t(row)]);
    RecalculateAndSend(1);
}

// The numbers are row positions in kRows, and each row there names its handler in turn. Inserting
// or moving a row means renumbering here too, or a slider would store into its neighbour's field.
void CSePa_MaskControls::COM_OnAspect() { COM_StoreSlider(0); }
void CSePa_MaskControls::COM_OnZoom() { COM_StoreSlider(1); }
void CSePa_MaskControls::COM_OnScrollH() { COM_StoreSlider(2); }
void CSePa_MaskControls::COM_OnScrollV() { COM_StoreSlider(3); }
void CSePa_MaskControls::COM_OnDistortH() { COM_StoreSlider(4); }
void CSePa_MaskControls::COM_OnDistortV() { COM_StoreSlider(5); }
void CSePa_MaskControls::COM_OnLuminance() { COM_StoreSlider(6); }
void CSePa_MaskControls::COM_OnContrast() { COM_StoreSlider(7); }
void CSePa_MaskControls::COM_OnSaturation() { COM_StoreSlider(8); }
void CSePa_MaskControls::COM_OnTemperatur() { COM_StoreSlider(9); }
void CSePa_MaskControls::COM_OnBalanceLight() { COM_StoreSlider(10); }
void CSePa_MaskControls::COM_OnBalanceShadow() { COM_StoreSlider(11); }
void CSePa_MaskControls::COM_OnBalanceRed() { COM_StoreSlider(12); }
void CSePa_MaskControls::COM_OnBalanceGrn() { COM_StoreSlider(13); }
void CSePa_MaskControls::COM_OnBalanceBlu() { COM_StoreSlider(14); }

void CSePa_MaskControls::COM_OnTiling()
{
    // clicked arrives after the button has toggled, so isChecked() is already the new state.
    CurrentTypeParam()->bCOM_Tiling = m_COM_Buttons[eCOM_TILING]->isChecked();
    RecalculateAndSend(1);
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    // Only the record changes here; the aspect slider is locked or released by COM_UpdateControls
    // on the next refresh.
    CurrentTypeParam()->bCOM_AutoAspect = m_COM_Buttons[eCOM_AUTOASPECT]->isChecked();
    RecalculateAndSend(1);
}

// ---- Choosing a picture

void CSePa_MaskControls::COM_OnCollection(int collection)
{
    // Nothing is recalculated when the dialog is cancelled or the file cannot be read, since
    // LoadImage then reports false and has changed neither record nor path. The false argument
    // keeps the visit to a collection from becoming the last used folder.
    if (LoadImage(COM_CollectionFolder(collection), false)) RecalculateAndSend(17);
}

void CSePa_MaskControls::COM_OnImageCollectionSkyClicked() { COM_OnCollection(eCOM_SKY); }
void CSePa_MaskControls::COM_OnImageCollectionWallClicked() { COM_OnCollection(eCOM_WALL); }
void CSePa_MaskControls::COM_OnImageCollectionPaintClicked() { COM_OnCollection(eCOM_PAINT); }
void CSePa_MaskControls::COM_OnImageCollectionLightClicked() { COM_OnCollection(eCOM_LIGHT); }

void CSePa_MaskControls::COM_OnImageClicked()
{
    // The empty path leaves the starting folder to the host, and the folder chosen this time is
    // remembered.
    if (LoadImage(QString(), true)) RecalculateAndSend(17);
}

bool CSePa_MaskControls::LoadImage(QString path, bool rememberFolder)
{
    // Checked before the dialog opens, so the user is not asked for a file that has no slot to go
    // into.
    const int index = COM_CurrentIndex();
    if (index < 0) return false;
    // The variable goes in as the starting folder and comes back as the chosen file, empty when
    // nothing was chosen.
    path = PainterHost().getOpenImageFileNameInFolder(path, rememberFolder);
    if (path.isEmpty()) return false;
    CSePa_ImageBuffer* image = Window()->Images()->GetImageBuffer(index);
    // The slot's buffer has to exist already: its size is the size the loader is asked for, and
    // this function does not create one.
    if (!image->HasData()) return false;
    // The record changes only with the picture: a file that cannot be read leaves picture, path and
    // size as they were, so what the project stores still describes the picture shown.
    int fileWidth = 0, fileHeight = 0;
    // The loader gets the buffer's dimensions as its target and hands back the file's own
    // dimensions separately. A file of 6000 by 4000 is recorded with these numbers even when the
    // buffer is smaller.
    const int result = PainterHost().loadImageToBuffer(path, image->GetSize().width(), image->GetSize().height(),
                                                       image->GetData(), &fileWidth, &fileHeight, true);
    SePa_Trace(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") +
               sepa_compositepage::ResultText(result, fileWidth, fileHeight, path));
    if (result != 0) {
        GUI::Warning(this, tr("Bild einladen"), tr("Das Bild konnte nicht gelesen werden:\n%1").arg(path), tr("OK"));
        return false;
    }
    // The record is looked up after dialog and loading rather than held across them.
    SSePa_TypeParam* record = CurrentTypeParam();
    record->strCOM_ImagePath = path;
    record->iCOM_OriginalWidth = fileWidth;
    record->iCOM_OriginalHeight = fileHeight;
    // Marks the slot as holding a picture, which is true only from this point on.
    image->GetParam()->bOccupied = true;
    return true;
}

// ---- Flips and save of the picture itself (the record is not changed: loading the file undoes them)

void CSePa_MaskControls::COM_OnFlip(bool vertical)
{
    SePa_Trace(vertical ? QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()") : QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()"));
    // Shared by both flips. The pixels in the mask's slot are turned in place with the help of a
    // second buffer, and the thumbnail is renewed through flag 17.
    const int index = COM_CurrentIndex();
    if (index < 0) return;
    // Creating the work buffer can fail for lack of memory. The error is shown here because this
    // runs as a button's slot, and Qt does not let exceptions pass through signal delivery.
    try {
        CSePa_ImageContainer* images = Window()->Images();
        if (images->IsCreated()) {
            // Scratch space of the container's image size. It lives only in this block, so it is
            // gone before the recalculation starts.
            CSePa_ImageBuffer work;
            work.Create(images->GetSize(), Helper::eCP_NO_CLEAR);
            work.GetParam()->Reset();
            if (vertical)
                images->tPerformFlip(&index, work);
            else
                images->tPerformMirror(&index, work);
        }
        RecalculateAndSend(17);
    } catch (const std::exception& error) {
        Helper::ShowCriticalError(error);
    }
}

// A horizontal flip swaps left and right and goes to tPerformMirror, a vertical one swaps top and
// bottom and goes to tPerformFlip.
void CSePa_MaskControls::COM_OnImageFlipX() { COM_OnFlip(false); }
void CSePa_MaskControls::COM_OnImageFlipY() { COM_OnFlip(true); }

void CSePa_MaskControls::COM_OnImageSave()
{
    SePa_Trace(QStringLiteral("CSePa_MaskControls::COM_OnImageSave()"));
    const int index = COM_CurrentIndex();
    if (index < 0) return;
    CSePa_ImageBuffer* image = Window()->Images()->GetImageBuffer(index);
    // Writes the pixels of the slot, not the file they came from, so flips are included and the
    // size is that of the buffer. The placement and tone sliders are not, as they live in the
    // record.
    if (image->HasData()) PainterHost().saveComposingImage(QString(), image->GetData(), image->GetSize().width(), image->GetSize().height());
}

// ---- Refresh

void CSePa_MaskControls::UpdateImageParam()
{
    // Cleared first: each early return then leaves an invalid reference, for which
    // COM_UpdateControls shows the placeholder. This function therefore has to run before
    // COM_UpdateControls when picture or selection changes.
    m_COM_ImageParam.Clear();
    const int index = COM_CurrentIndex();
    if (!Window()->Masks()->IsCreated() || index < 0) return;
    const SSePa_TypeParam* record = CurrentTypeParam();
    // A record of another kind does not describe a composite picture, so its path is not looked
    // at.
    if (record->m_iKind != eSEPA_KIND_TYPE_FIRST + sepa_compositepage::kCompositeType) return;
    SePa_Trace(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    // An empty path means that no picture was chosen yet, even if the slot's buffer already
    // exists.
    if (record->strCOM_ImagePath.isEmpty()) return;
    CSePa_ImageBuffer* image = Window()->Images()->GetImageBuffer(index);
    // A slot without data passes a null pointer, which the validity test below turns into a
    // cleared reference.
    m_COM_ImageParam.Set(image->HasData() ? image->GetData() : nullptr, image->GetSize());
    if (!Helper::IsValidImageRef(m_COM_ImageParam)) m_COM_ImageParam.Clear();
    // Makes the next COM_UpdateControls draw the thumbnail again. The returns above can skip this,
    // because the placeholder branch resets the flag itself.
    m_bCOM_ThumbnailShown = false;
}

void CSePa_MaskControls::COM_UpdateControls()
{
    // The selector is null until COM_BuildPage has run, and the sliders and buttons used below are
    // created there as well.
    if (m_pCOM_ImageSelector == nullptr) return;
    if (!Helper::IsValidImageRef(m_COM_ImageParam)) {
        sepa_pages::ShowPlaceholder(m_pCOM_ImageSelector);
        // Reset so that the next valid picture replaces the placeholder.
        m_bCOM_ThumbnailShown = false;
    } else if (!m_bCOM_ThumbnailShown) {
        // Scaling the picture is done once per UpdateImageParam; further refreshes keep the icon.
        m_pCOM_ImageSelector->setIcon(sepa_compositepage::Thumbnail(m_COM_ImageParam, m_pCOM_ImageSelector->iconSize()));
        m_bCOM_ThumbnailShown = true;
    }
    const SSePa_TypeParam& record = *CurrentTypeParam();
    // The inverse of COM_StoreSlider, through the same member pointers. The values are set
    // silently, since a change signal would store them again and start a recalculation for a mere
    // refresh.
    for (int row = 0; row < kCOM_Sliders; ++row)
        m_COM_Sliders[size_t(row)]->SetValueRelSilent(record.*(sepa_compositepage::kRows[row].field), true);
    for (auto [button, checked] : {std::pair{eCOM_TILING, record.bCOM_Tiling}, std::pair{eCOM_AUTOASPECT, record.bCOM_AutoAspect}}) {
        // Blocks the button's signals for this one pass of the loop, so showing the record's state
        // does not count as a change by the user.
        const QSignalBlocker blocker(m_COM_Buttons[size_t(button)]);
        m_COM_Buttons[size_t(button)]->setChecked(checked);
    }
    // The index is tested first, so the mask buffer is only asked for when a composite mask is
    // selected.
    const bool active = COM_CurrentIndex() >= 0 && Window()->Masks()->GetMaskBuffer(Window()->Masks()->Selected())->GetParam()->bActive;
    // Placement and tone need a picture to act on. The selector below needs only an active mask,
    // otherwise the first picture could never be chosen through it.
    const bool usable = active && !record.strCOM_ImagePath.isEmpty();
    m_pCOM_ImageSelector->setEnabled(active);
    for (GUI::CSlider* slider : m_COM_Sliders) slider->setEnabled(usable);
    for (GUI::CPushButton* button : m_COM_Buttons) button->setEnabled(usable);
    // Has to follow the loop over all sliders, which would enable the aspect slider again. With
    // aspect lock on, row 0 stays disabled while the other fourteen remain usable.
    m_COM_Sliders[0]->setEnabled(usable && !record.bCOM_AutoAspect);
}
