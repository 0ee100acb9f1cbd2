/*
 * Fills the season card, the ranking and the rewards page from values the server sent. The card is
 * drawn from a RankedInfo already read, while the two lists are cut from their messages with
 * rowsOf() and read row by row. In each case the tier key decides the emblem and the colour, so a
 * key missing from the tier table still draws, with the first tier's picture.
 */
#include "game_ranked/season_pages.h"

#include "engine/ui/palette.h"
#include "engine/ui/widget.h"
#include "gamelib/formatting.h"

namespace velmo::ranked {

void drawSeasonCard(const Widget& card, const RankedInfo& info, const QString& folder)
{
    card["seasonLabel"].setText(format("Temporada %d  -  termina em %s", info.season, info.remainingText()));
    card["emblem"].setImage(info.tier.emblem(folder));
    card["tierLabel"].setText(info.tierName.toUpper()).setColor(info.tier.color);
    card["pointsLabel"].setText(amountText(info.points) + " pontos");
    // An unknown tier carries the colour of plain text, so the bar takes gold instead.
    card["tierBar"].setRatio(info.progress()).set("fillColor", info.tier.isKnown() ? info.tier.color : palette::gold);
    // The gap is counted from the points, not from the tier's start: 1200 points with the next
    // tier at 1500 leaves 300.
    card["nextLabel"].setText(info.nextMin > 0
                                  ? format("faltam %s para o proximo rank", amountText(info.nextMin - info.points))
                                  : "rank maximo!");

    // Draws count as matches and so lower the win rate. With 2 wins and 1 loss it is 200 / 3, cut
    // to 66%. Without a match the rate would divide by zero, and the position stays blank.
    const qint64 matches = info.wins + info.losses + info.draws;
    card["recordLabel"].setText(format("%d V   %d D   %d E", info.wins, info.losses, info.draws));
    card["rateLabel"].setText(matches > 0 ? format("%d%% de vitorias", info.wins * 100 / matches)
                                          : "nenhuma partida ainda");
    card["positionLabel"].setText(matches > 0 ? format("#%d no ranking", info.position) : QString());
    card["rulesLabel"].setText(format("%d contra %d  -  nivel real\nsem pocao e revive  -  %d min", info.teamSize,
                                      info.teamSize, info.minutes));
}

void drawTop(const Widget& page, const Message& top, const QString& player, const QString& folder)
{
    const std::vector<Record> rows = rowsOf(top, "R", 3);
    page["topEmpty"].setVisible(rows.empty());
    // The row callback holds its own copies of the player's name and the folder, so it does not
    // depend on the caller's references.
    page["topList"].setRows(rows, [player, folder](const Widget& row, const Record& record) {
        const Tier tier = Tier::of(record.text(5));
        // Marks the player's own row, by exact name.
        row.setOn(record.text(3) == player);
        row["place"].setText("#" + record.text(2));
        row["emblem"].setImage(tier.emblem(folder));
        row["name"].setText(record.text(3));
        row["points"].setText(amountText(record.number(4))).setColor(tier.color);
        row["record"].setText(format("%d V  /  %d D", record.number(6), record.number(7)));
    });
}

void drawRewards(const Widget& page, const Message& rewards, const QString& folder)
{
    page["rewardList"].setRows(rowsOf(rewards, "W"), [folder](const Widget& row, const Record& record) {
        const Tier tier = Tier::of(record.text(2));
        row["emblem"].setImage(tier.emblem(folder));
        row["name"].setText(record.text(3)).setColor(tier.color);
        row["minimum"].setText("a partir de " + amountText(record.number(4)));
        row["reward"].setText(record.filledText(5, "-"));
    });

    // The prizes for the top places come as "T" records in the same message as the "W" rows. Three
    // fields are required, since both the place and the prize are printed.
    QStringList prizes;
    for (const Record& record : rowsOf(rewards, "T", 3))
        prizes << format("%so lugar: %s", record.text(2), record.text(3));
    page["topRewards"].setText(prizes.isEmpty() ? "-" : prizes.join("     "));
    page["rewardNote"].setText(format("Vale o rank em que voce TERMINAR a temporada. Precisa jogar pelo menos %d "
                                      "partidas. Na virada os pontos baixam (ex.: Diamante comeca a proxima no Ouro).",
                                      rewards.head().number(2, 10)));
}

} // namespace velmo::ranked
