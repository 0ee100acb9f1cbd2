#include "game_gacha/roulette.h"

#include "engine/core/format.h"
#include "engine/ui/palette.h"

#include <cmath>

namespace velmo::gacha {
namespace {

constexpr auto TagSeparator = "   |   ";

} // namespace

Color colorOf(const QString& text)
{
    return text.isEmpty() ? palette::gold : Color::parse(text).value_or(palette::gold);
}

GachaKind GachaKind::read(const Record& record)
{
    return {.itemId = record.number(2),
            .clientId = record.bounded(3, 0, 0xFFFF),
            .name = record.text(4),
            .color = colorOf(record.text(5)),
            .count = record.number(6),
            .description = record.text(7)};
}

QString Prize::info() const
{
    QStringList tags;
    if (shiny)
        tags << "SHINY";
    if (perfect)
        tags << "IVs PERFEITOS";
    if (!megaStone.isEmpty())
        tags << "Mega Stone: " + megaStone;
    if (!tags.isEmpty())
        return tags.join(TagSeparator);
    return ivPercent >= 0 ? format("IV %s%%", ivPercent) : QString();
}

QString Prize::extra() const
{
    return (ivPercent >= 0 ? format("IV %s%%", ivPercent) : QString("IV -")) + format("   |   Amizade %s", friendship)
           + (toPc ? "   |   Foi para o seu PC" : "   |   Entrou na sua equipe");
}

std::optional<Roll> Roll::read(const Message& message)
{
    Roll roll;
    bool hasGacha = false;
    bool hasPrize = false;
    std::optional<qint64> prizeAt;
    readLines(message, {{"GACHA",
                         [&](const Record& record) {
                             hasGacha = true;
                             roll.gacha = record.text(2);
                             roll.color = colorOf(record.text(3));
                             prizeAt = record.optionalNumber(4);
                         }},
                        {"S",
                         [&](const Record& record) {
                             if (const std::optional<qint64> position = record.optionalNumber(2))
                                 roll.strip[*position] = record.text(3);
                         }},
                        {"PRIZE", [&](const Record& record) {
                             hasPrize = true;
                             Prize& prize = roll.prize;
                             prize.name = record.text(2, "?");
                             prize.level = record.number(3, 1);
                             prize.ivPercent = record.number(4, -1);
                             prize.friendship = record.number(5);
                             prize.shiny = record.flag(6);
                             prize.megaStone = record.text(7);
                             prize.perfect = record.flag(8);
                             prize.toPc = record.flag(9);
                             for (int stat = 0; stat < std::ssize(prize.ivs); ++stat)
                                 prize.ivs[stat] = record.integer(10 + stat);
                         }}});
    if (!hasGacha || !hasPrize)
        return std::nullopt;
    // Without a place for the prize, the roulette stops on the strip's last card.
    roll.prizeAt = prizeAt.value_or(roll.strip.empty() ? 0 : roll.strip.rbegin()->first);
    return roll;
}

QString Roll::nameAt(qint64 position) const
{
    const auto found = strip.find(position);
    return found == strip.end() ? QString() : found->second;
}

double finalOffset(qint64 prizeAt, int jitter, int frameWidth)
{
    return double(prizeAt - 1) * Step + Inset + CardWidth / 2.0 - frameWidth / 2.0 + jitter;
}

double eased(double t)
{
    return 1 - std::pow(1 - t, 4);
}

std::array<CardPlace, CardCount> placeCards(double offset, int frameWidth)
{
    const double first = std::floor(offset / Step);
    const double shift = offset - first * Step;
    std::array<CardPlace, CardCount> cards;
    for (int index = 0; index < CardCount; ++index) {
        CardPlace& card = cards[index];
        card.position = static_cast<qint64>(first) + index + 1;
        card.x = index * Step - shift + Inset;
        card.inFrame = card.x > -CardWidth / 2.0 && card.x < frameWidth - CardWidth / 2.0;
        card.lit = std::abs(card.x + CardWidth / 2.0 - frameWidth / 2.0) < HighlightDistance;
    }
    return cards;
}

} // namespace velmo::gacha
