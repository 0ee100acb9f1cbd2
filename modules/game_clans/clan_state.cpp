#include "game_clans/clan_state.h"

#include "engine/core/text.h"
#include "gamelib/digits.h"
#include "gamelib/duration.h"

namespace velmo::clans {
namespace {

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

void readRow(ClanState& state, const Record& row)
{
    const QString tag = row.tag();
    if (tag == u"ME")
        state.memberList.push_back(
            {row.text(2, "?"), row.integer(3, Member), row.number(4), row.flag(5), row.number(6)});
    else if (tag == u"IN" || tag == u"AL")
        (tag == u"IN" ? state.invites : state.allies)
            .push_back({row.number(2), row.text(3, "?"), row.number(4), row.number(5)});
    else if (tag == u"AR")
        state.requests.push_back({row.number(2), row.text(3, "?"), row.text(4, "in") == u"in"});
    else if (tag == u"GC")
        state.catalog.push_back({row.number(2), row.text(3, "?"), row.number(4), quint16(row.bounded(5, 0, 0xffff))});
    else if (tag == u"SH")
        state.shop.push_back(
            {row.number(2), row.integer(3), row.text(4, "?"), row.number(5, 1), row.number(6), row.flag(7)});
    else if (tag == u"RK")
        state.ranking.push_back({row.number(2), row.text(3, "?"), row.number(4), row.number(5), row.number(6)});
    else if (tag == u"LG")
        state.log.push_back({row.text(2), row.text(3)});
}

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
    return QStringList{"", "Membro", "Vice-lider", "Lider"}.value(rank);
}

QString ClanCastle::ownerText(qint64 now) const
{
    if (owner.isEmpty())
        return "Sem dono";
    if (since <= 0)
        return "Dono: " + owner;
    const qint64 days = (now - since) / SecondsPerDay;
    return days > 0 ? format("Dono: %s ha %d dia(s)", owner, days) : format("Dono: %s desde hoje", owner);
}

std::optional<ClanState> ClanState::read(const std::vector<Record>& records, qint64 now)
{
    ClanState state;
    bool hasSummary = false;
    for (const Record& record : records) {
        if (record.tag() == u"CL") {
            readSummary(state, record);
            hasSummary = true;
        } else {
            readRow(state, record);
        }
    }
    if (!hasSummary)
        return {};
    state.readCastles(records, now);
    std::ranges::sort(state.memberList, {},
                      [](const ClanMember& member) { return std::tuple(-member.rank, !member.online, member.name); });
    return state;
}

void ClanState::readCastles(const std::vector<Record>& records, qint64 now)
{
    castles.clear();
    for (const Record& record : records) {
        if (record.tag() == u"CA") {
            castles.push_back(readCastle(record));
        } else if (record.tag() == u"WAR") {
            war = record.flag(2);
            warEnd = now + record.number(3);
        }
    }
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
    const auto found = std::find_if(catalog.rbegin(), catalog.rend(), [&](const GuardianOffer& offer) {
        return offer.monster == monster && offer.look > 0;
    });
    return found == catalog.rend() ? 0 : found->look;
}

CastleExtras readCastleExtras(const std::vector<Record>& records)
{
    CastleExtras extras;
    for (const Record& record : records) {
        const qint64 castle = record.number(2);
        if (record.tag() == u"GP") {
            extras[castle].pos[record.number(3)] = record.text(4).replace(",", ", ");
        } else if (record.tag() == u"VB") {
            extras[castle].ready = record.flag(3);
            extras[castle].manage = record.flag(4);
            extras[castle].max = record.number(5, 60);
        } else if (record.tag() == u"VI") {
            extras[castle].vault.push_back(
                {record.number(3), record.integer(4), record.text(5, "?"), record.number(6, 1)});
        }
    }
    return extras;
}

qint64 typedAmount(const QString& text)
{
    return parseNumber(digitsOf(text)).value_or(0);
}

} // namespace velmo::clans
