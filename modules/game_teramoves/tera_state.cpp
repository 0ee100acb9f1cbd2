/*
 * Holds what the window knows and answers its questions without touching any widget. read()
 * rebuilds the lists from a message, shown() and named() pick a member out of them, and offered()
 * and offer() decide which moves that member sees and whether each can be learnt. The pointers
 * handed out lead into the team list, so they hold only until the next read() or forgetTeam().
 */
#include "game_teramoves/tera_state.h"

#include "gamelib/pokemon_type.h"

#include <algorithm>

namespace velmo::teramoves {

void TeraState::read(const Message& message)
{
    team.clear();
    catalogue.clear();
    readLines(message,
              {
                  {"C",
                   [this](const Record& record) {
                       // The whole struct is replaced, so a field that the record lacks takes the
                       // default given here and not its earlier value.
                       costs = {.name = record.text(2, "CD"), .count = record.number(4), .max = record.number(5, 2)};
                   }},
                  {"P",
                   [this](const Record& record) {
                       // The look is held to 0..0xFFFF because the window narrows it to a quint16.
                       team.push_back({
                           .slot = record.number(2),
                           .name = record.text(3, "?"),
                           .level = record.number(4, 1),
                           .tera = record.text(5, "none"),
                           .free = record.number(6),
                           .learned = record.list(7),
                           .inUse = record.text(8) == u"1",
                           .look = record.bounded(9, 0, 0xFFFF),
                       });
                   }},
                  {"M",
                   [this](const Record& record) {
                       catalogue.push_back({.type = record.text(2),
                                            .name = record.text(3),
                                            .level = record.number(4, 1),
                                            .cost = record.number(5)});
                   }},
              });
}

void TeraState::forgetTeam()
{
    team.clear();
    catalogue.clear();
}

// With slots 1 and 3 in the team, asking for 2 gives the member in slot 1.
const TeamMember* TeraState::shown(qint64 slot) const
{
    const auto found = std::ranges::find(team, slot, &TeamMember::slot);
    return found != team.end() ? &*found : team.empty() ? nullptr : &team.front();
}

const TeamMember* TeraState::named(const QString& name) const
{
    const TeamMember* found = nullptr;
    for (const TeamMember& member : team) {
        if (member.name.compare(name, Qt::CaseInsensitive) == 0)
            found = &member;
    }
    return found;
}

std::vector<TeraMove> TeraState::offered(const TeamMember& member) const
{
    std::vector<TeraMove> moves;
    std::ranges::copy_if(catalogue, std::back_inserter(moves),
                         [&](const TeraMove& move) { return move.type == member.tera; });
    // Names compare by their UTF-8 bytes, so "Zap" comes before "acid" at the same level. Moves
    // equal in both keep the server's order.
    std::ranges::stable_sort(moves, [](const TeraMove& a, const TeraMove& b) {
        if (a.level != b.level)
            return a.level < b.level;
        return a.name.toUtf8() < b.name.toUtf8();
    });
    return moves;
}

Offer TeraState::offer(const TeamMember& member, const TeraMove& move) const
{
    // Asked first, so that a learnt move counts as Learned even while the member is in use or the
    // currency is short.
    if (member.learned.contains(move.name, Qt::CaseSensitive))
        return Offer::Learned;
    // With max 2, one move learnt, one free slot and a count of 5, a move that costs 5 is
    // Learnable at a sufficient level, and one that costs 6 is not.
    const bool can = !member.inUse && member.level >= move.level && member.learned.size() < costs.max && member.free > 0
                     && costs.count >= move.cost;
    return can ? Offer::Learnable : Offer::Unavailable;
}

QString teraTypeName(const QString& key)
{
    return key == u"none" ? QString("-") : typeName(key);
}

} // namespace velmo::teramoves
