/*
 * Parses the two kinds of streaming data the server sends and words the panel's texts. readNames()
 * gives the table of streamers, and Panel::read() gives the player's own record, whose numbers the
 * text methods then format.
 */
#include "game_rorozorurevez/streamers.h"

#include <QRegularExpression>

namespace velmo::rorozorurevez {

QHash<QString, bool> readNames(const QString& field)
{
    // The name is everything before the last colon, line breaks included.
    static const QRegularExpression entry("\\A(.+):([0-9])\\z", QRegularExpression::DotMatchesEverythingOption);
    QHash<QString, bool> names;
    // "a:b:1" gives the name "a:b", live. An item without a single digit after the last colon,
    // such as "ana:12", is skipped, and a digit other than 1 means not live. For a repeated name
    // the last item counts.
    for (const QString& item : field.split(u';')) {
        if (const auto match = entry.match(item); match.hasMatch())
            names[match.captured(1)] = match.captured(2) == u"1";
    }
    return names;
}

std::optional<Panel> Panel::read(const Record& record)
{
    if (record.text(2) != u"1")
        return std::nullopt;
    Panel panel{.live = record.flag(3),
                .link = record.text(4),
                .minutes = record.number(5),
                .draws = record.number(6),
                .lure = record.number(7),
                .refs = record.number(8),
                .points = record.number(9),
                .towns = record.list(11, u';'),
                .emotes = record.list(12, u';'),
                .every = record.number(13, 30),
                .aexp = record.number(14, 10),
                .acatch = record.number(15, 10)};
    for (const QString& prize : record.list(10, u';')) {
        // The first colon parts key from label, so "k:x:y" gives "k" and "x:y". An item without a
        // colon or with an empty key is left out.
        const qsizetype colon = prize.indexOf(u':');
        if (colon > 0)
            panel.prizes.emplace_back(prize.left(colon), prize.mid(colon + 1));
    }
    return panel;
}

QString Panel::stats() const
{
    // 125 minutes read as "2h 05min".
    return format("No mes: %dh %02dmin ao vivo  |  Indicacoes: %d (pontos: %d)", minutes / 60, minutes % 60, refs,
                  points);
}

QString Panel::lureWait() const
{
    // 3720 seconds give "1h 2min". The last seconds give "0h 0min", which is not empty, so the
    // lure still counts as waiting.
    return lure > 0 ? format("%dh %dmin", lure / 3600, lure % 3600 / 60) : QString();
}

QString Panel::drawTitle() const
{
    return format("SORTEIO PARA O CHAT  -  livres: %d  (1 a cada %d min ao vivo)", draws, every);
}

QString Panel::tips() const
{
    return format("Ao vivo, quem fica perto de voce (ou no seu grupo) ganha +%d%% de exp e +%d%% de captura. O link "
                  "aparece para todos ao entrar ao vivo e no comando !lives.",
                  aexp, acatch);
}

} // namespace velmo::rorozorurevez
