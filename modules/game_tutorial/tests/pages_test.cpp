#include "game_tutorial/pages.h"

#include <gtest/gtest.h>

namespace velmo::tutorial {
namespace {

TEST(GuideSearch, EveryWordStandsAsPlainTextInTitleCategoryOrText)
{
    const Page page{.title = "A Auto Ball", .category = "Captura", .text = "Ctrl+Shift+B liga (ou desliga)."};
    const struct {
        const char* search;
        bool found;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"AUTO captura", true},
        {"captura\tauto", true},
        {"ctrl+shift+b", true},
        {"(ou", true},
        {"auto loja", false},
        {"c.ptura", false},
        {"ball captura desliga", true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(matches(page, searchWords(test.search)), test.found) << test.search;
}

} // namespace
} // namespace velmo::tutorial
