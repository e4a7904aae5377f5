/*
 * Supplies the parts the mask panel's pages are put together from. The functions keep no state.
 * The widgets and spacers they create have no parent, so ownership passes to the layout or widget
 * the caller puts them into. AddSliders turns a table of rows into connected sliders, and
 * ThumbnailButton relies on ShowPlaceholder for its first picture.
 */
#include "ui/painters/sepa_pagebuilding.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "gui/base/buffers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "ui/painters/sepa_controlbase.h"

namespace sepa_pages {

QString Tr(const char* key) { return QCoreApplication::translate("CSePa_MaskControls", key); }

QSpacerItem* Expanding() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

GUI::CPushButton* IconButton(const char* icon, const QString& toolTip, const QSize& size, bool checkable)
{
    auto* button = new GUI::CPushButton;
    button->setFixedSize(screenScaled(size.width()), screenScaled(size.height()));
    const QString name = QString::fromLatin1(icon);
    GUI::SetIcons(button, QIcon::fromTheme(name), QIcon::fromTheme(name + QStringLiteral("_disabled")));
    button->setIcon(QIcon::fromTheme(name));
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    button->setChecked(false);
    return button;
}

GUI::CPushButton* ThumbnailButton(const QSize& size)
{
    auto* button = new GUI::CPushButton;
    // Set first, because ShowPlaceholder reads the icon size back to size its picture.
    button->setIconSize(size);
    // Leaves 3 pixels on every side of the picture: 100 x 60 gives a button of 106 x 66.
    button->setFixedSize(size + QSize(6, 6));
    ShowPlaceholder(button);
    return button;
}

void ShowPlaceholder(GUI::CPushButton* button)
{
    QImage picture(button->iconSize(), QImage::Format_ARGB32);
    picture.fill(QColor(92, 92, 92));
    Helper::DrawCheckerboard(picture, 8, QColor(92, 92, 92), QColor(148, 148, 148));
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
}

// rows and sliders must both hold at least count entries, and sliders[i] belongs to rows[i]. The
// row's field is not read here, so no value is taken from a record.
void AddSliders(CSePa_MaskControls* owner, QVBoxLayout* layout, const SSliderRow* rows, GUI::CSlider** sliders, int count)
{
    for (int i = 0; i < count; ++i) {
        const SSliderRow& row = rows[i];
        if (row.spacingBefore > 0) layout->addSpacing(row.spacingBefore);
        auto* slider = new GUI::CSlider(nullptr, Tr(row.title), Tr(row.minimumText), Tr(row.maximumText));
        slider->SetGrooveGradient(QString::fromLatin1(row.gradient));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setToolTip(SePa_ToolTip(Tr(row.tip)));
        slider->SetResetValueRel(row.defaultRel);
        layout->addWidget(slider);
        QObject::connect(slider, &GUI::CSlider::SigValueChanged, owner, row.slot);
        sliders[i] = slider;
    }
}

}  // namespace sepa_pages
