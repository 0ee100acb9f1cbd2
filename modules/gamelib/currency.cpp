/*
 * Looks up a currency by its code in the fixed table, and derives colour and picture from the
 * entry found.
 */
#include "gamelib/currency.h"

#include <algorithm>

namespace velmo {

const CurrencyCode* findCurrency(const QString& code)
{
    // The match is exact, case included: "gold" does not find "GOLD". The pointer leads into the
    // constant table, so nobody has to free it.
    const auto found =
        std::ranges::find_if(CurrencyCodes, [&](const CurrencyCode& known) { return code == known.code; });
    return found == CurrencyCodes.end() ? nullptr : &*found;
}

Color currencyColor(const QString& code)
{
    const CurrencyCode* currency = findCurrency(code);
    return currency ? currency->color : UnknownCurrencyColor;
}

QString currencyIcon(const QString& code)
{
    const CurrencyCode* currency = findCurrency(code);
    return currency ? QString("/modules/game_pokemonmanager/images/") + currency->icon : QString();
}

} // namespace velmo
