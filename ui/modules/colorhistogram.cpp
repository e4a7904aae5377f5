/*
 * Draws a histogram of the window's result image at the label's size and shows it with read-outs
 * of the colour under the mouse in a collapsible section. Update() renders into m_Buffer and lets
 * m_Picture wrap that memory, while paintEvent() only copies the finished picture to the screen.
 * Update() requests no repaint itself, so its caller has to. OnSetMouseColor() feeds the swatch,
 * RGB and HSL elements and works independently of the histogram.
 */
#include "ui/modules/colorhistogram.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cstdio>

#include "engine/core/services/drawings.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/colorelement.h"
#include "gui/kit/screen.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colormodulewindow.h"

namespace ColorModule {

CHistogrammImage::CHistogrammImage(QWidget* parent, CColorModule* window) : GUI::CBaseLabel(parent), m_pWindow(window)
{
}

CHistogrammImage::~CHistogrammImage() { CleanUp(); }

bool CHistogrammImage::Update()
{
    Helper::CRGB48Buffer& result = m_pWindow->Calc().ResultImage();
    const uint16_t* image = result.GetData();
    // Leaves before m_Picture is touched, so the previous histogram stays visible when there is no
    // result image.
    if (image == nullptr || result.GetSize().width() <= 0 || result.GetSize().height() <= 0) return false;
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) throw Helper::CExceptionInvalidParameter();
    // The picture shares the buffer: it lets go before the buffer may move.
    m_Picture = QImage();
    m_Buffer.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    std::fill_n(m_Buffer.GetData(), size_t(w) * size_t(h), 0u);
    // Any non-zero return is a failure. m_Picture is already null by then, so paintEvent() draws
    // nothing until a later call succeeds.
    if (MP_DrawHistogram(image, m_Buffer.GetData(), w, result.GetSize().width(), result.GetSize().height(), w, h, 1, 1,
                         1, 1, 0, 1)
        != 0)
        return false;
    // QImage copies nothing here: it points into m_Buffer, which must stay allocated as long as
    // the picture is used. The line length is given in bytes, so a width of 300 gives 1200.
    m_Picture = QImage(reinterpret_cast<uchar*>(m_Buffer.GetData()), w, h, 4 * w, QImage::Format_RGB32);
    return true;
}

void CHistogrammImage::CleanUp()
{
    std::printf("ColorModule::CHistogrammImage::CleanUp()\n");
    // The picture goes first because it points into the buffer destroyed next.
    m_Picture = QImage();
    m_Buffer.Destroy();
}

void CHistogrammImage::paintEvent(QPaintEvent*)
{
    const QRect contents = GUI::GetContentsRect(this);
    if (contents.width() <= 0 || contents.height() <= 0) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The picture has the size of the whole widget and is scaled if the contents rectangle is
    // smaller.
    if (!m_Picture.isNull()) painter.drawImage(contents, m_Picture);
}

CHistogrammControls::CHistogrammControls(CColorModule* window) : CControlBase(window, false), m_pWindow(window)
{
    setFixedWidth(ColumnWidth(0));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pSection = new HDRCollapsible(this);
    m_pSection->setTitle(tr("Color Adjust Window Histogramm Title"));
    m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pSection->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Histogramm")));
    outer->addWidget(m_pSection);

    auto* content = new QWidget(this);
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(6);
    m_pSection->addWidget(content);

    const int w = ColumnWidth(26);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CHistogrammImage(content, window);
    // The picture is twice as wide as high: a width of 300 gives a height of 150. The size is
    // fixed, so the section's layout cannot stretch it.
    m_pImage->setFixedSize(w, Helper::RoundToInt(float(w) / 2.0f));
    pictureRow->addWidget(m_pImage, 0, Qt::AlignHCenter);
    column->addLayout(pictureRow);

    auto* colourRow = new QHBoxLayout;
    colourRow->setSpacing(0);
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->addSpacing(2);
    m_pSwatch = new GUI::CColorElement(GUI::CColorElement::eMODE_FIELD_ONLY,
                                       QSize(screenScaled(20), screenScaled(20)), content);
    colourRow->addWidget(m_pSwatch, 0, Qt::AlignLeft);
    colourRow->addStretch();
    colourRow->addWidget(new QLabel(tr("RGB:"), content), 0, Qt::AlignRight);
    colourRow->addSpacing(5);
    m_pRGB = new GUI::CColorElement(GUI::CColorElement::eMODE_RGB, false, content);
    m_pRGB->SetReadOnly(true);
    m_pRGB->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Mouse Pos Color RGB")));
    colourRow->addWidget(m_pRGB);
    colourRow->addStretch();
    colourRow->addWidget(new QLabel(tr("HSL:"), content));
    colourRow->addSpacing(5);
    m_pHSL = new GUI::CColorElement(GUI::CColorElement::eMODE_HSL, false, content);
    m_pHSL->SetReadOnly(true);
    m_pHSL->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Mouse Pos Color HSL")));
    colourRow->addWidget(m_pHSL);
    colourRow->addSpacing(2);
    column->addLayout(colourRow);

    m_pSection->setExpanded(false);
    // Puts the three elements into their "no colour" state, black and disabled, until a mouse
    // position delivers a colour.
    OnSetMouseColor(false, QColor());
}

CHistogrammControls::~CHistogrammControls()
{
    // Deleting a child widget also removes it from its parent, so the base destructor does not
    // delete it a second time.
    delete m_pImage;
    m_pImage = nullptr;
}

void CHistogrammControls::OnSetMouseColor(bool bVisible, QColor Color)
{
    // Color is ignored when bVisible is false, so callers may pass any value then.
    const QColor colour = bVisible ? Color : QColor(0, 0, 0);
    for (GUI::CColorElement* element : {m_pSwatch, m_pRGB, m_pHSL}) {
        element->setEnabled(bVisible);
        element->SetColor(colour);
    }
}

}  // namespace ColorModule
