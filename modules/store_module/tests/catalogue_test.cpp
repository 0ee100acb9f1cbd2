/*
 * Pins down what the catalogue parser must yield: the addresses that siteAddress() keeps, and the
 * balances, categories and products that StoreContent::read() makes of a message.
 */
#include "store_module/catalogue.h"
#include "tools/testing/testing.h"

namespace velmo::store {
namespace {

TEST(StoreSite, OnlyWebAddressesCount)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"https://loja.velmo.invalid/donate", "https://loja.velmo.invalid/donate"},
        {"  http://loja.velmo.invalid  ", "http://loja.velmo.invalid"},
        {"HTTPS://loja.velmo.invalid", "https://loja.velmo.invalid"},
        {"", ""},
        {"ftp://loja.velmo.invalid", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://", ""},
        {"loja.velmo.invalid", ""},
    };
    for (const auto& [sent, address] : cases)
        EXPECT_EQ(siteAddress(sent), address) << sent.toStdString();
}

TEST(StoreCatalogue, ReadsTheStoreAndItsLines)
{
    // The doubled backslash puts a literal \n inside a field, where it must not split the line,
    // yet it comes out as a real break.
    const StoreContent content = StoreContent::read(Message(
        "STORE|30|20|10|javascript:x\nC|2|Itens|Um\\nDois|b|i\nP|5|2|Bola|7|p|Dica\\nmais|1\nP|6|2\nX|ignored"));
    EXPECT_EQ(content.balance.balance, 30);
    EXPECT_EQ(content.balance.pocket, 10);
    EXPECT_EQ(content.url, "");
    EXPECT_TRUE(content.transfer);
    ASSERT_EQ(content.categories.size(), 1U);
    EXPECT_EQ(content.categories[0].desc, "Um\nDois");
    ASSERT_EQ(content.products.size(), 2U);
    EXPECT_EQ(content.products[0].tip, "Dica\nmais");
    EXPECT_TRUE(content.products[0].owned);
    // `P|6|2` ends before its name, so the placeholder is expected.
    EXPECT_EQ(content.products[1].name, "?");
    // A 0 after the empty address switches transfers off; the first message leaves that field out
    // and keeps them on.
    EXPECT_FALSE(StoreContent::read(Message("STORE|1|1|1||0")).transfer);
}

} // namespace
} // namespace velmo::store
