#pragma once
// Builders the finishing assistants' sections share: a section box of the panel's width, buttons and
// sliders with the panel's rich-text tool-tips and theme icons, and sizes by screen class.
#include <QGroupBox>
#include <QIcon>
#include <QVBoxLayout>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "ui/postprocessing/ppcatalogue.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace assistants {

inline int LargeOr(int large, int other) { return GUI::IsLargeScreen() ? large : other; }

inline QString Tip(const char* key)
{
    return ppcat::PanelToolTip(HDRPostProcessingDockWidget::tr(key));
}

// A group box titled title, 254 + the width step wide, with a vertical layout, appended to the dock's
// content layout.
inline QGroupBox* NewSection(HDRPostProcessingDockWidget* dock, const char* title, const char* toolTipKey)
{
    auto* box = new QGroupBox(HDRPostProcessingDockWidget::tr(title), dock);
    const int width = 254 + HDRPostProcessingDockWidget::WidthStep();
    box->setMinimumWidth(width);
    box->setMaximumWidth(width);
    if (toolTipKey != nullptr) box->setToolTip(Tip(toolTipKey));
    new QVBoxLayout(box);
    if (dock->ContentLayout() != nullptr) dock->ContentLayout()->addWidget(box);
    return box;
}

inline QVBoxLayout* LayoutOf(QGroupBox* box) { return static_cast<QVBoxLayout*>(box->layout()); }

inline GUI::CPushButton* NewButton(QWidget* parent, const QString& text, const char* icon, const char* toolTipKey,
                                   bool checkable)
{
    auto* button = new GUI::CPushButton(parent);
    if (icon != nullptr) button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    if (!text.isEmpty()) button->setText(text);
    if (toolTipKey != nullptr) button->setToolTip(Tip(toolTipKey));
    button->setCheckable(checkable);
    return button;
}

// A slider without updates while dragging, single step 10, at its default fraction.
inline HDRSlider* NewSlider(QWidget* parent, const char* title, const char* left, const char* right, const char* unit,
                            int maximum, const char* gradient, const char* toolTipKey, float defaultRel)
{
    auto* slider = new HDRSlider(parent, HDRPostProcessingDockWidget::tr(title), HDRPostProcessingDockWidget::tr(left),
                                 HDRPostProcessingDockWidget::tr(right), QString::fromUtf8(unit), 0, maximum, 10, 1,
                                 false, QString::fromUtf8(gradient), false);
    if (toolTipKey != nullptr) slider->setToolTip(Tip(toolTipKey));
    slider->setDefaultRel(defaultRel);
    slider->resetToDefault();
    return slider;
}

// Makes the sender the only checked button of the group; true when the sender was checked after its
// own toggle, that is, when the choice changed.
inline bool CheckOnly(QObject* sender, std::initializer_list<QPushButton*> group)
{
    bool changed = false;
    for (QPushButton* button : group)
        if (button == sender) changed = button->isChecked();
    for (QPushButton* button : group) button->setChecked(button == sender);
    return changed;
}

}  // namespace assistants
