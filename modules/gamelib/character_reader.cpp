/*
 * Turns a login server's character list into character records and an account record. The binary
 * form has two layouts, chosen by client version: worlds first with characters pointing to them,
 * or each character with its world written out. The extended form carries tables instead. Fields
 * are taken from the message in sequence, so each read must stay in its place even when its value
 * is not used.
 */
#include "gamelib/character_reader.h"

#include "engine/net/message.h"
#include "engine/world/features.h"
#include "gamelib/duration.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

namespace velmo {
namespace {

constexpr int LastClientWithoutWorlds = 1010;
constexpr int LastProtocolWithoutStatus = 1077;
/// As many as the plain list can count.
constexpr size_t MaxCharacters = 255;

std::vector<CharacterRecord> readByWorld(MessageReader& message)
{
    // Worlds are kept by the id the server gives them; a repeated id overwrites the earlier entry.
    std::map<quint8, CharacterRecord> worlds;
    for (int count = message.u8(); count > 0; --count) {
        CharacterRecord& world = worlds[message.u8()];
        world.worldName = message.string();
        world.worldIp = message.string();
        world.worldPort = message.u16();
        world.previewState = message.u8();
    }
    std::vector<CharacterRecord> characters;
    for (int count = message.u8(); count > 0; --count) {
        const auto world = worlds.find(message.u8());
        // The name is read before the world is checked, because skipping it for an unknown world
        // would shift every later read.
        const QString name = message.string();
        if (world != worlds.end())
            characters.emplace_back(world->second).name = name;
    }
    return characters;
}

std::vector<CharacterRecord> readOneByOne(MessageReader& message, bool withPreviewState)
{
    std::vector<CharacterRecord> characters(message.u8());
    for (CharacterRecord& character : characters) {
        character.name = message.string();
        character.worldName = message.string();
        // The address travels with its first number first.
        character.worldIp = QHostAddress(qbswap(message.u32())).toString();
        character.worldPort = message.u16();
        // The byte is in the message only with this feature; reading it without would misplace the
        // next character.
        if (withPreviewState)
            character.previewState = message.u8();
    }
    return characters;
}

int premiumDays(quint32 end, qint64 unixTime)
{
    // Zero and Unlimited are markers, not times, and pass through unchanged.
    if (end == 0 || end == AccountRecord::Unlimited)
        return int(end);
    // Whole days are counted and the rest is cut off: an end 200000 seconds ahead gives 2 days,
    // one 80000 ahead gives 0. The subtraction is done in 64 bits, so an end in the past becomes
    // negative and is raised to 0 instead of wrapping round.
    return int(std::max<qint64>(end - unixTime, 0) / SecondsPerDay);
}

AccountRecord readAccount(MessageReader& message, int protocolVersion, qint64 unixTime)
{
    if (protocolVersion > LastProtocolWithoutStatus)
        return {AccountStatus(message.u8()), SubscriptionStatus(message.u8()), premiumDays(message.u32(), unixTime)};
    // Older protocols send only a number of days, so the subscription is derived from it: 0 is
    // Free, 1 or more Premium.
    const int days = message.u16();
    return {AccountStatus::Ok, days > 0 ? SubscriptionStatus::Premium : SubscriptionStatus::Free, days};
}

CharacterRecord readCharacter(QJsonObject fields)
{
    CharacterRecord character{.name = fields.take("name").toString(),
                              .worldName = fields.take("worldName").toString(),
                              .worldIp = fields.take("worldIp").toString(),
                              .worldPort = fields.take("worldPort").toInt()};
    // Taking each known field out of the object leaves only the unknown ones for extras. A
    // previewState that is not a number is removed too, but leaves the default in place.
    if (const QJsonValue state = fields.take("previewState"); state.isDouble())
        character.previewState = state.toInt();
    character.extras = fields;
    return character;
}

} // namespace

CharacterListReply parseCharacterList(MessageReader& message, const Features& features, qint64 unixTime)
{
    return {features.clientVersion() > LastClientWithoutWorlds ? readByWorld(message)
                                                               : readOneByOne(message, features.has(GamePreviewState)),
            readAccount(message, features.protocolVersion, unixTime)};
}

CharacterListReply parseExtendedCharacterList(MessageReader& message)
{
    CharacterListReply reply;
    // The message holds the table of characters, then the table of the account, then the layout.
    // Entries that are not objects, and those beyond MaxCharacters, are passed over.
    for (const QJsonValue entry : message.table().array()) {
        if (entry.isObject() && reply.characters.size() < MaxCharacters)
            reply.characters.push_back(readCharacter(entry.toObject()));
    }
    const QJsonObject account = message.table().object();
    reply.account = {AccountStatus(account["status"].toInt()), SubscriptionStatus(account["subStatus"].toInt()),
                     std::max(account["premDays"].toInt(), 0)};
    reply.layout = message.string();
    return reply;
}

} // namespace velmo
