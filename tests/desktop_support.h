#pragma once
// A desktop size for the widget kit's style for one scope (screen class, windows sized from the desktop),
// put back afterwards.
#include <QSize>

#include "gui/kit/style.h"

namespace test_support {

class DesktopSize {
public:
    explicit DesktopSize(QSize size) : m_Old(GUI::Style().DesktopSize()) { GUI::Style().SetDesktopSize(size); }
    ~DesktopSize() { GUI::Style().SetDesktopSize(m_Old); }
    DesktopSize(const DesktopSize&) = delete;
    DesktopSize& operator=(const DesktopSize&) = delete;

private:
    QSize m_Old;
};

}  // namespace test_support
