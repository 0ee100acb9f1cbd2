#pragma once

#include "engine/core/color.h"
#include "engine/core/record.h"

namespace velmo::vivoruzo {

/// The bank's own colour of a failure, a warning and money that leaves: softer than the game's usual red.
inline constexpr Color FailureColor = Color::rgb(0xe07a5f);

/// What the player types as an amount: "50000", "50.000", "10k", "1,5kk" or "2KK". With a "k" or "kk" a point or
/// a comma is a decimal one, and without it a thousands separator. Anything else, and 0 or less, gives 0.
qint64 parseAmount(const QString& text);
/// "1.000.000", and "-1.000" below zero.
QString formatNumber(qint64 number);
/// An account id with at least six digits: "000042".
QString accountNumber(qint64 id);

/// The account as the server last sent it.
struct Account {
    qint64 bank = 0;
    /// Gold carried in the bag.
    qint64 money = 0;
    qint64 tokens = 0;
    qint64 ruderevuv = 0;
    qint64 donate = 0;
    /// 0 while unknown.
    qint64 account = 0;
    qint64 sentToday = 0;
    /// 0 shows no limit.
    qint64 dailyLimit = 0;
    qint64 feePermil = 0;
    /// Empty when the server sent none.
    QString name;
    qint64 carriedRuderevuv = 0;
    qint64 carriedDonate = 0;
    qint64 carriedTokens = 0;
    /// Tokens are also items in the bag.
    bool tokenPhysical = false;

    static Account read(const Record& record);

    qint64 balanceOf(const QString& code) const;
    qint64 pocketOf(const QString& code) const;
    /// It can be deposited and withdrawn, not only transferred.
    bool hasPhysical(const QString& code) const;
    /// Only gold pays a fee, and at least 1 once there is one.
    qint64 transferFee(const QString& code, qint64 amount) const;
};

/// What a transaction's type reads as and how it is drawn.
struct TransactionType {
    QString label;
    /// "+", "-" or nothing.
    QString sign;
    Color color;
};

TransactionType transactionType(const QString& type);

struct HistoryEntry {
    QString type;
    QString currency = "GOLD";
    qint64 amount = 0;
    /// The balance of its currency after it; 0 in entries older than that.
    qint64 after = 0;
    QString target;
    /// Seconds since 1970; 0 when unknown.
    qint64 time = 0;

    static HistoryEntry read(const Record& record);
    /// The whole history: the first line names the message, and every other line that is not empty is an entry.
    static std::vector<HistoryEntry> readAll(const Message& message);

    /// Older deposits and incoming transfers were kept without their balance.
    bool hasBalance() const;
    bool passes(const QString& filter) const { return filter == u"ALL" || currency == filter; }
};

/// The entries that a filter ("ALL" or a code) lets through, in the server's order.
std::vector<HistoryEntry> filtered(const std::vector<HistoryEntry>& history, const QString& filter);

} // namespace velmo::vivoruzo
