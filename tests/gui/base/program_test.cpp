// The program's name line: the edition follows the product name unless the name already ends with it.
#include <gtest/gtest.h>

#include "gui/base/program.h"

TEST(Program, ProductWithEditionNamesTheEditionOnce)
{
    const struct {
        const char* product;
        const char* edition;
        const char* line;
    } cases[] = {
        {"Quorrel 2 Pro", "Pro", "Quorrel 2 Pro"},
        {"Quorrel 2", "Pro", "Quorrel 2 Pro"},
        {"Quorrel 2 pro", "Pro", "Quorrel 2 pro"},
        {"Quorrel 2 Professional", "Pro", "Quorrel 2 Professional Pro"},
        {"Quorrel 2 Pro", "", "Quorrel 2 Pro"},
        {"Pro", "Pro", "Pro"},
        {"VERSION_NAME_NEUTRAL QUORREL", "QUORREL VERSION_PRO", "VERSION_NAME_NEUTRAL QUORREL QUORREL VERSION_PRO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Program::ProductWithEdition(QString::fromUtf8(c.product), QString::fromUtf8(c.edition)),
                  QString::fromUtf8(c.line))
            << c.product << " / " << c.edition;
}
