/*
 * Asks the web site for character cards, reads its reply, and words an account's subscription.
 * Cards are stored under the case-folded name, so whoever looks one up must fold the name the same
 * way.
 */
#include "client_entergame/cards.h"

#include "engine/core/record.h"

#include <QUrl>

#include <ranges>

namespace velmo::entergame {
namespace {

constexpr int MaxCards = 20;
constexpr int WarningDays = 7;

Card readCard(const Record& record)
{
    // The bounds match the range of `quint8`, so the cast cannot wrap.
    const auto byte = [&](int field) { return quint8(record.bounded(field, 0, 0xff)); };
    // The site counts from 1: 1 gives "Engenheiro", 4 gives "Estilista", while 0 or 5 falls
    // outside the list and gives "Sem profissao".
    const QStringList professions{"Engenheiro", "Pescador", "Aventureiro", "Estilista"};
    const QString clan = record.text(10);
    return {.level = record.number(2),
            .outfit = {.type = quint16(record.bounded(3, 0, 0xffff)),
                       .head = byte(4),
                       .body = byte(5),
                       .legs = byte(6),
                       .feet = byte(7),
                       .addons = byte(8)},
            .profession = professions.value(record.integer(9) - 1, "Sem profissao"),
            .clan = clan.isEmpty() ? "Sem cla" : "Cla: " + clan};
}

} // namespace

QString cardsUrl(const QString& site, const std::vector<CharacterRecord>& characters)
{
    QStringList names;
    for (const CharacterRecord& character : characters | std::views::take(MaxCards))
        names << character.name;
    // The comma is exempt from encoding because it separates the names: "Ana Lu" and "Bo" become
    // `Ana%20Lu,Bo`.
    return site + "velmo_api/chars.php?names=" + QUrl::toPercentEncoding(names.join(','), ",");
}

QHash<QString, Card> readCards(const QString& body)
{
    QHash<QString, Card> cards;
    // Dropping carriage returns keeps them out of the last field of a line. If a name comes twice,
    // the later record wins.
    for (const Record& record : Message(QString(body).remove('\r')).records())
        cards[record.text(1).toCaseFolded()] = readCard(record);
    return cards;
}

QString subscriptionText(const AccountRecord& account)
{
    if (account.subStatus == SubscriptionStatus::Free)
        return "Gratuita";
    // Neither 0 nor `Unlimited` is a number of days worth showing.
    if (account.premDays == 0 || account.premDays == AccountRecord::Unlimited)
        return "Premium";
    return format("Premium (%d dias)", account.premDays);
}

bool endsSoon(const AccountRecord& account)
{
    // True from 1 to 7 days; 0 is left out, as it stands for no known end here.
    return account.premDays >= 1 && account.premDays <= WarningDays;
}

} // namespace velmo::entergame
