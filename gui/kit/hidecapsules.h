#pragma once
// Hide capsules show one of several controls in the same place, or none, without the surrounding layout
// moving: a stack whose page 0 is an empty placeholder the size of the first member and whose page
// i + 1 shows member i. The shown member is enabled, the others disabled. The crop window and the
// selective painter exchange sliders and buttons with them.
#include <QPushButton>
#include <QStackedWidget>
#include <cstdio>
#include <vector>

#include "gui/kit/sliders.h"

namespace GUI {

template <class T>
class CHideCapsuleBase : public QStackedWidget {
public:
    explicit CHideCapsuleBase(QWidget* parent = nullptr) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    // Both trust the index.
    virtual void SetObjectEnabled(int index, bool enabled) = 0;
    virtual bool IsObjectEnabled(int index) const = 0;

    // Adds the widget as the next member and returns its index; a widget added twice keeps its first
    // index, a null widget gives -1. The first member lends the capsule its size constraints.
    int AddObject(T* widget)
    {
        if (widget == nullptr) return -1;
        for (std::size_t i = 0; i < m_Members.size(); ++i)
            if (m_Members[i] == widget) return int(i);
        const QSizePolicy policy = widget->sizePolicy();
        const QSize minimum = widget->minimumSize();
        const QSize maximum = widget->maximumSize();
        if (count() == 0) {
            setSizePolicy(policy);
            setMinimumSize(minimum);
            setMaximumSize(maximum);
            auto* placeholder = new QWidget(this);
            placeholder->setAttribute(Qt::WA_NoSystemBackground);
            placeholder->setAttribute(Qt::WA_TranslucentBackground);
            placeholder->setSizePolicy(policy);
            placeholder->setMinimumSize(minimum);
            placeholder->setMaximumSize(maximum);
            placeholder->setVisible(true);
            addWidget(placeholder);
        }
        m_Members.push_back(widget);
        widget->setVisible(true);
        addWidget(widget);
        return int(m_Members.size()) - 1;
    }

    T* GetObject(int index) const
    {
        if (index < 0 || index >= int(m_Members.size())) {
            std::printf("GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
            return nullptr;
        }
        return m_Members[std::size_t(index)];
    }

    // Shows member index, or the placeholder for an index that is not a member's (such as -1).
    void SetVisibleIndex(int index)
    {
        for (int i = 0; i < int(m_Members.size()); ++i)
            if ((i == index) != IsObjectEnabled(i)) SetObjectEnabled(i, i == index);
        const int page = index >= 0 && index < int(m_Members.size()) ? index + 1 : 0;
        if (page != currentIndex() && page < count()) setCurrentIndex(page);
    }

    int MemberCount() const { return int(m_Members.size()); }

protected:
    std::vector<T*> m_Members;  // children of the stack
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
public:
    using CHideCapsuleBase<CSlider>::CHideCapsuleBase;

    void SetObjectEnabled(int index, bool enabled) override { m_Members[std::size_t(index)]->SetControlsEnabled(enabled); }
    // Enabled while the inner slider or the spin box (those that exist) is.
    bool IsObjectEnabled(int index) const override;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
public:
    using CHideCapsuleBase<QPushButton>::CHideCapsuleBase;

    void SetObjectEnabled(int index, bool enabled) override { m_Members[std::size_t(index)]->setEnabled(enabled); }
    bool IsObjectEnabled(int index) const override { return m_Members[std::size_t(index)]->isEnabled(); }
};

}  // namespace GUI
