#include "game_lookcard/card_rules.h"

#include <QRegularExpression>

namespace velmo::lookcard {
namespace {

/// The pair of hexadecimal digits from `first`, 1-based; 0 when it is missing or is not one.
int channelAt(const QString& color, int first)
{
    bool ok = false;
    const QString pair = color.mid(first - 1, 2);
    const int value = pair.size() == 2 ? pair.toInt(&ok, 16) : 0;
    return ok ? value : 0;
}

} // namespace

bool isColor(const QString& field)
{
    static const QRegularExpression hex("^#[0-9a-fA-F]+$");
    // "#1" has the form but names no colour.
    return hex.match(field).hasMatch() && Color::parse(field).has_value();
}

Color colorOr(const QString& field, Color fallback)
{
    return isColor(field) ? Color(field) : fallback;
}

Color tagTextColor(const QString& background)
{
    const double brightness =
        0.299 * channelAt(background, 2) + 0.587 * channelAt(background, 4) + 0.114 * channelAt(background, 6);
    return brightness > 150 ? Color("#0a1320") : Color("#ffffff");
}

int valueHeight(const QString& value)
{
    const qsizetype bytes = value.toUtf8().size();
    const qsizetype lines = std::max<qsizetype>(1, (bytes + 31) / 32);
    return int(std::min<qsizetype>(lines, 1000)) * 14 + 1;
}

} // namespace velmo::lookcard
