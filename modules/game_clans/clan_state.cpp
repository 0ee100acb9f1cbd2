/*
 * Turns the tagged lines of clan messages into plain structs and answers small questions about
 * them. ClanState::read builds a whole state and leaves the castles to readCastles, which also
 * serves updates that carry castles alone. Details of castles are gathered apart, keyed by castle
 * id. Times are seconds, and the caller passes the current time in.
 */
#include "game_clans/clan_state.h"

#include "engine/core/text.h"
#include "gamelib/digits.h"
#include "gamelib/duration.h"

namespace velmo::clans {
namespace {

// Field 3 is not read, so the numbers here follow the line and not the order of the struct. The
// lists, the war and `me` are left alone, as they are filled elsewhere.
void readSummary(ClanState& state, const Record& record)
{
    state.hasClan = record.flag(2);
    state.name = record.text(4);
    state.rank = record.integer(5);
    state.leader = record.text(6);
    state.members = record.number(7);
    state.maxMembers = record.number(8);
    state.points = record.number(9);
    state.bank = record.number(10);
    state.motd = record.text(11);
    state.rankPos = record.number(12);
    state.bonus = record.text(13);
    state.createCost = record.number(14);
    state.maxAllies = record.number(15);
    state.open = record.flag(16);
}

// Invites and allies share this layout, so a change here alters both lists.
OtherClan readOtherClan(const Record& row)
{
    return {row.number(2), row.text(3, "?"), row.number(4), row.number(5)};
}

// Fields 5 and 11 are not read. The guardian list in field 12 is taken only when field 10 marks
// the castle as ours; for other castles it stays empty whatever the line holds.
ClanCastle readCastle(const Record& record)
{
    return {.id = record.number(2),
            .name = record.text(3, "?"),
            .owner = record.text(4),
            .since = record.number(6),
            .hp = record.number(7),
            .max = record.number(8),
            .inWar = record.flag(9),
            .ours = record.flag(10),
            .guardians = record.flag(10) ? record.list(12) : QStringList(),
            .hasHome = record.flag(13)};
}

} // namespace

QString rankName(int rank)
{
    // The position in the list is the Rank value, so 2 gives "Vice-lider". QStringList::value
    // returns an empty string for an index out of range, which covers negative and too large ranks
    // without a check.
    return QStringList{"", "Membro", "Vice-lider", "Lider"}.value(rank);
}

QString ClanCastle::ownerText(qint64 now) const
{
    if (owner.isEmpty())
        return "Sem dono";
    // Without a usable start time the owner is named alone, since the day count below would run
    // from 1970.
    if (since <= 0)
        return "Dono: " + owner;
    // Counts full periods of 24 hours, not calendar dates: 23 hours give 0 and read "desde hoje",
    // 50 hours give 2. A start later than `now` gives 0 or less and also reads "desde hoje".
    const qint64 days = (now - since) / SecondsPerDay;
    return days > 0 ? format("Dono: %s ha %d dia(s)", owner, days) : format("Dono: %s desde hoje", owner);
}

std::optional<ClanState> ClanState::read(const Message& message, qint64 now)
{
    ClanState state;
    // Kept apart from hasClan, because a player without a clan also gets a valid CL record, with
    // that flag off.
    bool hasSummary = false;
    readLines(message, {
                           {"CL",
                            [&](const Record& record) {
                                readSummary(state, record);
                                hasSummary = true;
                            }},
                           {"ME",
                            [&](const Record& row) {
                                // A member line without a rank counts as a plain Member.
                                state.memberList.push_back({row.text(2, "?"), row.integer(3, Member), row.number(4),
                                                            row.flag(5), row.number(6)});
                            }},
                           {"IN", [&](const Record& row) { state.invites.push_back(readOtherClan(row)); }},
                           {"AL", [&](const Record& row) { state.allies.push_back(readOtherClan(row)); }},
                           {"AR",
                            [&](const Record& row) {
                                // A missing direction counts as incoming; a word other than "in"
                                // makes the request an outgoing one.
                                state.requests.push_back({row.number(2), row.text(3, "?"), row.text(4, "in") == u"in"});
                            }},
                           {"GC",
                            [&](const Record& row) {
                                // The look is bounded before it is narrowed to 16 bits, as a bare
                                // cast would wrap 65537 to 1 and show a wrong creature.
                                state.catalog.push_back({row.number(2), row.text(3, "?"), row.number(4),
                                                         quint16(row.bounded(5, 0, 0xffff))});
                            }},
                           {"SH",
                            [&](const Record& row) {
                                state.shop.push_back({row.number(2), row.integer(3), row.text(4, "?"), row.number(5, 1),
                                                      row.number(6), row.flag(7)});
                            }},
                           {"RK",
                            [&](const Record& row) {
                                state.ranking.push_back(
                                    {row.number(2), row.text(3, "?"), row.number(4), row.number(5), row.number(6)});
                            }},
                           {"LG",
                            [&](const Record& row) {
                                state.log.push_back({row.text(2), row.text(3)});
                            }},
                       });
    // A second pass over the same message picks up the CA and WAR lines, which have no handler in
    // the pass above.
    state.readCastles(message, now);
    // The rank is negated so that the highest comes first, and `!online` sorts false before true.
    // An offline leader (-3, true) thus still stands above an online deputy (-2, false).
    std::ranges::sort(state.memberList, {},
                      [](const ClanMember& member) { return std::tuple(-member.rank, !member.online, member.name); });
    // Lists read without a summary are thrown away with the state, so callers never see half of
    // one.
    return hasSummary ? std::optional(std::move(state)) : std::nullopt;
}

void ClanState::readCastles(const Message& message, qint64 now)
{
    // Castles absent from the message vanish, so a sender must list them all each time. The war
    // fields are not cleared and keep their values until a WAR line comes.
    castles.clear();
    readLines(message, {
                           {"CA", [&](const Record& record) { castles.push_back(readCastle(record)); }},
                           {"WAR",
                            [&](const Record& record) {
                                war = record.flag(2);
                                // The line carries the seconds left, which are stored as a fixed
                                // end time: 600 seconds received at 1000 give 1600. The label can
                                // then count down without further messages.
                                warEnd = now + record.number(3);
                            }},
                       });
}

QStringList ClanState::ownedCastles() const
{
    QStringList names;
    for (const ClanCastle& castle : castles) {
        if (castle.ours)
            names << castle.name;
    }
    return names;
}

quint16 ClanState::guardianLook(const QString& monster) const
{
    // Searches from the back, so the last offer for a monster wins, but offers without a look are
    // passed over. Looks 35 then 40 give 40, while 35 then 0 give 35.
    const auto found = std::find_if(catalog.rbegin(), catalog.rend(), [&](const GuardianOffer& offer) {
        return offer.monster == monster && offer.look > 0;
    });
    return found == catalog.rend() ? 0 : found->look;
}

CastleExtras readCastleExtras(const Message& message)
{
    CastleExtras extras;
    // The second field of every line names the castle.
    const auto of = [&](const Record& record) -> CastleExtra& { return extras[record.number(2)]; };
    // `of` creates a castle's entry at its first mention, so GP, VB and VI lines may come in any
    // order and a castle may lack some of them.
    readLines(
        message,
        {
            {"GP", [&](const Record& record) { of(record).pos[record.number(3)] = record.text(4).replace(",", ", "); }},
            {"VB",
             [&](const Record& record) {
                 CastleExtra& extra = of(record);
                 extra.ready = record.flag(3);
                 extra.manage = record.flag(4);
                 // The fallback equals the field's default, so a castle without a VB line and one
                 // whose line lacks the maximum end up alike.
                 extra.max = record.number(5, 60);
             }},
            {"VI",
             [&](const Record& record) {
                 of(record).vault.push_back(
                     {record.number(3), record.integer(4), record.text(5, "?"), record.number(6, 1)});
             }},
        });
    return extras;
}

qint64 typedAmount(const QString& text)
{
    // Text that gives no number becomes 0, which Controls::bindForm treats as nothing to send. A
    // typed "1.500" gives 1500, since only the digits count.
    return parseNumber(digitsOf(text)).value_or(0);
}

} // namespace velmo::clans
