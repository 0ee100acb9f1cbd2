/*
 * Fills one row of the character list from the server's record and, once it has come, the web
 * site's card. The same row may be filled first without a card and later with one, so each call
 * sets every label and both visibilities anew.
 */
#include "client_entergame/character_entry.h"

#include "engine/core/format.h"
#include "engine/ui/creature_widget.h"

namespace velmo::entergame {
namespace {

// A missing field reads as 0, so an empty object gives an outfit of type 0, which means no look.
Outfit readOutfit(const QJsonObject& fields)
{
    const auto byte = [&](const char* name) { return quint8(fields[name].toInt()); };
    return {.type = quint16(fields["type"].toInt()),
            .head = byte("head"),
            .body = byte("body"),
            .legs = byte("legs"),
            .feet = byte("feet"),
            .addons = byte("addons")};
}

QString initialOf(const QString& name)
{
    // A character outside the basic plane takes two UTF-16 units; cutting after one would leave
    // half a pair.
    return name.isEmpty() ? "?" : name.left(name.front().isHighSurrogate() ? 2 : 1).toUpper();
}

} // namespace

void showCharacter(const Widget& entry, const CharacterRecord& character, const Card* card)
{
    // A label that the card does not fill may still be named by a field of an extended list.
    const auto fill = [&](const char* id, const QString& fromCard) {
        entry[id].setText(card ? fromCard : character.extras[id].toVariant().toString());
    };
    // Stands in for a missing card, so that the arguments below can be evaluated; `fill` then
    // ignores them.
    const Card shown = card ? *card : Card();
    fill("levelLabel", format("Level %d", shown.level));
    fill("profLabel", shown.profession);
    fill("clanLabel", shown.clan);
    entry["name"].setText(character.name);
    entry["worldName"].setText(character.worldName);

    // A card without a look falls back to the record's own outfit, just as a missing card does.
    const Outfit outfit = shown.outfit.type > 0 ? shown.outfit : readOutfit(character.extras["outfit"].toObject());
    // Either the initial or the creature is visible, never both.
    entry["initial"].setText(initialOf(character.name)).setVisible(outfit.type == 0);
    CreatureWidget(entry["outfitView"]).setOutfit(outfit).setVisible(outfit.type > 0);
}

} // namespace velmo::entergame
