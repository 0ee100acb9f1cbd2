#include "gamelib/player_market_offer.h"

#include "engine/core/record.h"
#include "gamelib/currency.h"
#include "gamelib/formatting.h"

namespace velmo {

QString currencyLabel(const QString& code)
{
    const CurrencyCode* currency = findCurrency(code);
    return currency ? QString(currency->unit) : code;
}

QString moneyText(qint64 amount, const QString& code)
{
    return amountText(amount) + ' ' + currencyLabel(code);
}

PlayerMarketOffer PlayerMarketOffer::read(const Record& record, const Defaults& defaults)
{
    return {.id = record.number(2),
            .isPokemon = record.text(3) == u"P",
            .clientId = record.integer(4),
            .name = record.text(5, defaults.name),
            .count = record.number(6, 1),
            .level = record.number(7, defaults.level),
            .price = record.number(8),
            .currency = record.text(9, "GOLD"),
            .seller = record.text(10, defaults.seller),
            .extra = record.text(11),
            .isOwn = record.flag(12),
            .status = record.text(10),
            .buyer = record.text(11),
            .endsAt = record.number(12)};
}

} // namespace velmo
