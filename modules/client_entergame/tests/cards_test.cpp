#include "client_entergame/cards.h"
#include "tools/testing/testing.h"

namespace velmo::entergame {
namespace {

TEST(CharacterCards, TheRequestNamesTheFirstTwentyEncoded)
{
    std::vector<CharacterRecord> characters(25, {"a"});
    characters[0].name = "Zé &=~";
    EXPECT_EQ(cardsUrl("/", characters), "/velmo_api/chars.php?names=Z%C3%A9%20%26%3D~" + QString(",a").repeated(19));
}

TEST(CharacterCards, MissingAndOddFieldsTakeTheirDefaults)
{
    const auto cards = readCards("ZÉ|12|3|1|2|3|4|1|4|Ironhard\r\nAsh|x|-5||||||5|\nMisty");
    EXPECT_EQ(cards["zé"].outfit, (Outfit{.type = 3, .head = 1, .body = 2, .legs = 3, .feet = 4, .addons = 1}));
    EXPECT_EQ(cards["zé"].profession + '/' + cards["zé"].clan, "Estilista/Cla: Ironhard");
    for (const Card& card : {cards["ash"], cards["misty"]}) {
        EXPECT_EQ(card.level, 0);
        EXPECT_EQ(card.outfit.type, 0);
        EXPECT_EQ(card.profession + '/' + card.clan, "Sem profissao/Sem cla");
    }
}

TEST(CharacterCards, PremiumWarnsInItsLastWeek)
{
    for (const auto& [days, text, warns] : {std::tuple(7, "Premium (7 dias)", true),
                                            {8, "Premium (8 dias)", false},
                                            {0, "Premium", false},
                                            {65535, "Premium", false}}) {
        const AccountRecord account{.subStatus = SubscriptionStatus::Premium, .premDays = days};
        EXPECT_EQ(subscriptionText(account), text);
        EXPECT_EQ(endsSoon(account), warns);
    }
}

} // namespace
} // namespace velmo::entergame
