#pragma once
// Test support of the colour adjust window: confirmations answer yes without a box, and information boxes stay
// away unless a test asks to see them.
#include "gui/kit/messages.h"

namespace colormodule_test {

class NoQuestions : public GUI::IMessageOptions {
public:
    explicit NoQuestions(bool showInformation = false) : m_bInfo(showInformation) { GUI::SetMessageOptions(this); }
    ~NoQuestions() override { GUI::SetMessageOptions(nullptr); }
    bool AlwaysShowSecurityQueries() const override { return false; }
    bool AlwaysShowInformation() const override { return m_bInfo; }

private:
    bool m_bInfo;
};

}  // namespace colormodule_test
