#pragma once

#include <QString>

#include <array>

namespace velmo {

class Record;

/// The currencies that an offer can ask for, in the PC's order of the balances and of the currency button.
inline constexpr std::array MarketCurrencies{"GOLD", "RUDEREVUV", "TOKENS", "DONATE"};

/// The unit of `CurrencyCodes`: "gp" for "GOLD"; an unknown code stands for itself.
QString currencyLabel(const QString& code);
/// "1.500 gp"
QString moneyText(qint64 amount, const QString& code);

/// A row of the player market: an offer ("M"), or one of the player's own with its fate ("O").
struct PlayerMarketOffer {
    /// What a missing field reads as; each window has its own.
    struct Defaults {
        QString name;
        qint64 level = 0;
        QString seller;
    };

    qint64 id = 0;
    bool isPokemon = false;
    int clientId = 0;
    QString name;
    qint64 count = 1;
    qint64 level = 0;
    /// Of all its pieces together.
    qint64 price = 0;
    QString currency;

    // The last three fields are read both ways, since the list that is shown decides which holds.
    QString seller;
    QString extra;
    bool isOwn = false;

    QString status;
    QString buyer;
    qint64 endsAt = 0;

    static PlayerMarketOffer read(const Record& record, const Defaults& defaults);

    bool isActive() const { return status == u"ATIVO"; }
    bool isSold() const { return status == u"VENDIDO"; }
};

} // namespace velmo
