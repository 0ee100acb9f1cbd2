/*
 * Reads the bank's messages into accounts and history entries, and converts amounts between what
 * the player types, what is counted and what is shown. Typed amounts are worked out in integers
 * and stop at `MaxNumber` instead of overflowing. Currencies are told apart by their code, which
 * picks the matching balance, the carried amount and the fee rule. An unknown code yields an
 * amount of 0 rather than an error.
 */
#include "game_vivoruzo/account.h"

#include "engine/core/text.h"

#include <QRegularExpression>

namespace velmo::vivoruzo {
namespace {

qint64 saturated(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // `qAddOverflow` returns true when the sum does not fit, and then `sum` is not looked at.
    return qAddOverflow(a, b, &sum) || sum > MaxNumber ? MaxNumber : sum;
}

/// `digits` as a number; a long run saturates.
qint64 wholeOf(QStringView digits)
{
    qint64 value = 0;
    for (const QChar digit : digits) {
        value = value * 10 + digit.digitValue();
        // Checked after each digit, so a long run ends early instead of growing on. An empty run
        // gives 0.
        if (value > MaxNumber)
            return MaxNumber;
    }
    return value;
}

} // namespace

qint64 parseAmount(const QString& typed)
{
    QString text = typed.toLower();
    text.remove(QRegularExpression("\\s"));
    int decimals = 0;
    // "kk" must be tested first, since it also ends with "k".
    if (text.endsWith("kk")) {
        decimals = 6;
        text.chop(2);
    } else if (text.endsWith(u'k')) {
        decimals = 3;
        text.chop(1);
    }
    // Without a suffix every point and comma goes, so "50.000" becomes 50000 and "1.5" becomes 15.
    if (decimals == 0)
        text.remove(u'.').remove(u',');
    else
        text.replace(u',', u'.');

    // Only plain decimals: no sign, exponent, hex, inf or nan.
    static const QRegularExpression decimal("^([0-9]*)(?:\\.([0-9]*))?$");
    const QRegularExpressionMatch match = decimal.match(text);
    // The pattern lets either side of the point be empty, so ",5k" is 500, but a bare "k" has no
    // digits and gives 0.
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0))
        return 0;
    // Exact decimals, so that "4,1kk" is 4.100.000: the fraction's first digits are whole units and the rest is cut.
    const QString fraction = match.captured(2).leftJustified(decimals, u'0', true);
    // For "1,2345k" the whole part is 1 and the fraction is cut to "234". Three steps turn 1 into
    // 1000, and the sum is 1234.
    qint64 whole = wholeOf(match.capturedView(1));
    // Dividing the limit by ten first shows whether the next step would pass it, before
    // multiplying.
    for (int step = 0; step < decimals; ++step)
        whole = whole > MaxNumber / 10 ? MaxNumber : whole * 10;
    return saturated(whole, wholeOf(fraction));
}

QString formatNumber(qint64 number)
{
    // The sign is taken off the text rather than by negating the number, which the lowest `qint64`
    // would not survive.
    const QString digits = groupDigits(QString::number(number).remove(u'-'), ".");
    return number < 0 ? '-' + digits : digits;
}

QString accountNumber(qint64 id)
{
    // A negative id reads "000000", and one longer than six digits is not cut.
    return QString::number(std::max<qint64>(0, id)).rightJustified(6, u'0');
}

Account Account::read(const Record& record)
{
    // Fields are read by position, so these indexes must follow the order of the server's record.
    return {.bank = record.number(2),
            .money = record.number(3),
            .tokens = record.number(4),
            .ruderevuv = record.number(5),
            .donate = record.number(6),
            .account = record.number(7),
            .sentToday = record.number(8),
            .dailyLimit = record.number(9),
            .feePermil = record.number(10),
            .name = record.text(11),
            .carriedRuderevuv = record.number(12),
            .carriedDonate = record.number(13),
            .carriedTokens = record.number(14),
            .tokenPhysical = record.flag(15)};
}

qint64 Account::balanceOf(const QString& code) const
{
    if (code == u"GOLD")
        return bank;
    if (code == u"RUDEREVUV")
        return ruderevuv;
    if (code == u"DONATE")
        return donate;
    if (code == u"TOKENS")
        return tokens;
    return 0;
}

qint64 Account::pocketOf(const QString& code) const
{
    // Gold in the bag is `money`; the same code in `balanceOf` means `bank`.
    if (code == u"GOLD")
        return money;
    if (code == u"RUDEREVUV")
        return carriedRuderevuv;
    if (code == u"DONATE")
        return carriedDonate;
    if (code == u"TOKENS")
        return carriedTokens;
    return 0;
}

bool Account::hasPhysical(const QString& code) const
{
    // Only tokens depend on the server's flag; other codes count as physical.
    return code != u"TOKENS" || tokenPhysical;
}

qint64 Account::transferFee(const QString& code, qint64 amount) const
{
    if (code != u"GOLD" || feePermil <= 0 || amount <= 0)
        return 0;
    // Both are at most MaxNumber, so the product fits in 128 bits.
    const auto fee = static_cast<__int128>(amount) * feePermil / 1000;
    // The division rounds down and the minimum then applies: at 5 per mil, 1000 pays 5, while 100
    // would pay 0 and is raised to 1.
    return std::max<qint64>(1, fee > MaxNumber ? MaxNumber : static_cast<qint64>(fee));
}

TransactionType transactionType(const QString& type)
{
    static const std::map<QString, TransactionType> known{
        {"DEPOSIT", {"Deposito", "+", Color::rgb(0x5fd35f)}},
        {"WITHDRAW", {"Saque", "-", FailureColor}},
        {"TRANSFER_IN", {"Recebido de", "+", Color::rgb(0x5fd35f)}},
        {"TRANSFER_OUT", {"Enviado para", "-", FailureColor}},
        {"FEE", {"Taxa de transferencia", "-", Color::rgb(0xc9a227)}},
    };
    const auto found = known.find(type);
    // An unknown type is shown under its own name, without a sign.
    return found != known.end() ? found->second : TransactionType{type, {}, Color::rgb(0xdce8f5)};
}

HistoryEntry HistoryEntry::read(const Record& record)
{
    return {.type = record.text(1),
            .currency = record.filledText(2, "GOLD"),
            .amount = record.number(3),
            .after = record.number(4),
            .target = record.text(5),
            .time = record.number(6)};
}

std::vector<HistoryEntry> HistoryEntry::readAll(const Message& message)
{
    std::vector<HistoryEntry> entries;
    const QStringList lines = message.text().split(u'\n');
    for (qsizetype index = 1; index < lines.size(); ++index) {
        if (!lines[index].isEmpty())
            entries.push_back(read(Record(lines[index])));
    }
    return entries;
}

bool HistoryEntry::hasBalance() const
{
    // Incoming money can't leave a balance of 0, so a 0 there means none was recorded. After a
    // withdrawal or a fee, 0 is a real balance.
    return after != 0 || (type != u"DEPOSIT" && type != u"TRANSFER_IN");
}

std::vector<HistoryEntry> filtered(const std::vector<HistoryEntry>& history, const QString& filter)
{
    std::vector<HistoryEntry> shown;
    std::ranges::copy_if(history, std::back_inserter(shown),
                         [&](const HistoryEntry& entry) { return entry.passes(filter); });
    return shown;
}

} // namespace velmo::vivoruzo
