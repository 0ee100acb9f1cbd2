/*
 * Holds the one roster that characters() and findCharacter() both read. readSheet() changes its
 * fields in place, so spans and pointers handed out earlier stay valid and show the new values.
 */
#include "tools/sandbox/account.h"

namespace velmo::sandbox {

namespace {

std::array<Character, 4>& roster()
{
    static std::array<Character, 4> all{{
        {"Aurora", 42, "trainer girl", {.head = 78, .body = 94, .legs = 107, .feet = 114}, 3, "Volcanic"},
        {"Bruno Mar", 8, "trainer", {.head = 116, .body = 87, .legs = 57, .feet = 95}, 2},
        {"GM Velmo", 100, "trainer", {.head = 0, .body = 79, .legs = 114, .feet = 79}, 1, "Seavell", true},
        {"Paciente", 15, "trainer girl", {.head = 97, .body = 82, .legs = 39, .feet = 76}, 0, {}, false, true},
    }};
    return all;
}

} // namespace

std::span<const Character> characters()
{
    return roster();
}

void readSheet(const QHash<QString, QString>& facts)
{
    // The type of the field decides at compile time how the fact is read. A missing fact leaves
    // the field as it is, while one that is not a number turns an int field into 0.
    const auto take = [&](const QString& name, auto& field) {
        if (const auto found = facts.constFind(name); found != facts.cend()) {
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, QString>)
                field = *found;
            else
                field = found->toInt();
        }
    };
    for (Character& character : roster()) {
        // "GM Velmo" gives "gm", so its level is looked up as "gmLevel".
        const QString prefix = character.name.section(u' ', 0, 0).toLower();
        take(prefix + "Level", character.level);
        take(prefix + "Clan", character.clan);
        take(prefix + "Profession", character.profession);
    }
}

const Character* findCharacter(const QString& name)
{
    for (const Character& character : characters()) {
        if (character.name.compare(name, Qt::CaseInsensitive) == 0)
            return &character;
    }
    return nullptr;
}

} // namespace velmo::sandbox
