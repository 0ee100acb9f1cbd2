/*
 * Offers the starters as cards and asks for confirmation before a choice is sent. A click on a
 * card calls firstpoke, and only a confirmed question sends the #firstpoke command as talk and
 * hides the window.
 */
#include "game_newpoke/newpoke.h"

#include "gamelib/pokemon_type.h"
#include "gamelib/portrait.h"

VELMO_MODULE(game_newpoke, velmo::newpoke::NewPoke)

namespace velmo::newpoke {
namespace {

constexpr int OPCODE = 69;

// The type picks both the card's accent colour and the type name written on it.
struct Starter {
    const char* name;
    const char* type;
};

constexpr Starter Starters[] = {{"Bulbasaur", "grass"}, {"Charmander", "fire"}, {"Squirtle", "water"},
                                {"Chikorita", "grass"}, {"Cyndaquil", "fire"},  {"Totodile", "water"}};

} // namespace

void NewPoke::init()
{
    m_window = scope().window("newPokemon", [this](const Widget& window) { wireWindow(window); });
    // Whatever the server sends opens the window.
    scope().channel(OPCODE).otherwise([this](const Message&) { m_window.widget().show(); });
}

void NewPoke::wireWindow(const Widget& window)
{
    window["starters"].fill("StarterCard", Starters, [this](const Widget& card, const Starter& starter) {
        card.setId(starter.name).set("accent", typeColor(starter.type));
        card.onClick([this, starter] { firstpoke(starter.name); });
        card["portrait"].setImage(portraitPath(resources(), starter.name));
        card["name"].setText(starter.name);
        card["type"].setText(typeName(starter.type));
    });
}

bool NewPoke::firstpoke(const QString& name)
{
    // A click on another card does not change the name in an open question.
    if (m_question)
        return true;
    const QString text = tr("Voce deseja escolher %s, como seu inicial? Essa decisao e irreversivel.", name);
    // The name is copied, as the confirmation comes after this call has returned. For Charmander
    // it sends "#firstpoke Charmander".
    m_question = scope().confirm(tr("Escolher pokemon"), text, [this, name] {
        game().talk("#firstpoke " + name);
        hide();
    });
    return true;
}

} // namespace velmo::newpoke
