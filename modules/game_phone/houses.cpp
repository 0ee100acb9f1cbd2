/*
 * Lists the houses for rent and lets the player mark, rent or leave one. The server's HOUSES
 * answer replaces m_houses, m_hasHouse and m_period together; showRows then filters that stored
 * list by the search text, and showHouse draws each row that is left. Typing in the search only
 * repeats the last two steps. The two header fields must be set before the rows are drawn, since
 * the rent text and the action button depend on them.
 */
#include "game_phone/houses.h"

#include "game_phone/phone.h"
#include "gamelib/formatting.h"

namespace velmo::phone {
namespace {

constexpr Color Own = Color::rgb(0x5fd35f);
constexpr Color Priced = Color::rgb(0xf2c400);

// Only the haystack is put in lower case here, so the caller must pass search in lower case
// already. An empty search matches everything.
bool matches(const QString& haystack, const QString& search)
{
    return search.isEmpty() || haystack.toLower().contains(search);
}

} // namespace

Houses::Houses(Phone& phone) : PhoneApp(phone)
{
    phone.channel().on("HOUSES", [this](const Message& message) { showHouses(message); });
}

void Houses::wire(const Widget& window)
{
    // The search is the list's own: it asks nothing of the server.
    window["houseSearch"].onEdit([this](const QString&) {
        // Editing the search redraws the rows, so a confirmation still waiting on one of their
        // buttons is dropped first.
        m_phone.cancelConfirm();
        showRows();
    });
}

void Houses::open()
{
    m_phone.channel().send("HOUSES");
}

void Houses::showHouses(const Message& message)
{
    const Record header = message.head();
    m_hasHouse = header.number(2) > 0;
    m_period = header.text(3, "periodo");
    m_houses.clear();
    readLines(message, {{"H", [this](const Record& record) {
                             m_houses.push_back({.id = record.number(2),
                                                 .name = record.text(3, "?"),
                                                 .town = record.text(4),
                                                 .price = record.number(5),
                                                 .sqm = record.number(6),
                                                 .beds = record.number(7),
                                                 .mine = record.flag(8),
                                                 .rent = record.number(12)});
                         }}});
    // The number of houses is that of the whole answer, not of the rows that the search leaves.
    phoneWindow()["housesInfo"].setText(
        format("Saldo no banco: %s gp\n", amountText(header.number(4)))
        + (m_hasHouse ? QString("Voce ja tem casa (em verde). Limite: 1.")
                      : format("%d casa(s) livre(s). Busque por nome ou cidade:", std::ssize(m_houses))));
    m_phone.setView("houses", "Aluguel de casas");
    showRows();
    m_phone.present();
}

void Houses::showRows()
{
    const QString search = phoneWindow()["houseSearch"].text().toLower();
    std::vector<House> shown;
    for (const House& house : m_houses) {
        // The player's own house stays listed whatever is searched. The others are matched against
        // name, town and id as one string: "Vila Azul", "Porto" and 12 give "vila azul porto 12",
        // so "porto 12" finds it but "azul 12" does not.
        if (house.mine || matches(format("%s %s %d", house.name, house.town, house.id), search))
            shown.push_back(house);
    }
    const Widget list = phoneWindow()["housesList"];
    // Two texts tell an answer without houses from a search without hits.
    list.set("emptyText", m_houses.empty() ? "Nenhuma casa livre no momento." : "Nenhuma casa encontrada.");
    list.setRows(shown, [this](const Widget& row, const House& house) { showHouse(row, house); });
}

void Houses::showHouse(const Widget& row, const House& house)
{
    row.setId(format("house%d", house.id)).set("mine", house.mine);
    row["name"].setText(house.name).setColor(house.mine ? Own : palette::white);
    row["info"].setText((house.town.isEmpty() ? QString() : house.town + "  |  ")
                        + format("%d sqm  |  %d cama(s)", house.sqm, house.beds));
    const QString rent = house.rent > 0 ? format("  +%s/%s", amountText(house.rent), m_period) : QString();
    // A price of 0 or less reads as free and takes the green of an owned house; a rent above 0 is
    // still appended to it.
    row["price"].setText((house.price > 0 ? amountText(house.price) + " gp" : QString("Gratis")) + rent);
    row["price"].setColor(house.price > 0 ? Priced : Own);
    row.setTooltip("Preco: " + (house.price > 0 ? amountText(house.price) + " gp" : QString("gratis")) + "\n"
                   + (house.rent > 0 ? format("Aluguel: %s gp por %s", amountText(house.rent), m_period)
                                     : QString("Sem aluguel")));
    const Channel& channel = m_phone.channel();
    // house belongs to a list local to showRows, so the click handlers copy the id instead of
    // keeping the reference.
    row["markButton"].onClick([&channel, id = house.id] { channel.send("HMARK", id); });
    const Widget action = row["actionButton"];
    // Each branch sets the enabled state, the tooltip and the click action, so a row widget drawn
    // again in another state keeps nothing from before.
    if (house.mine) {
        action.setEnabled(true).setTooltip({});
        // The key joins action and id: house 12 gives "L12" for leaving and "R12" for renting, so
        // the two are never taken for each other. LEAVE needs no id, as a player has one house at
        // most.
        m_phone.confirmable(action, format("L%d", house.id), "Sair", "Confirmar",
                            [this] { m_phone.channel().send("LEAVE"); });
    } else if (m_hasHouse) {
        action.setText("Alugar").setEnabled(false).setTooltip("Voce ja tem uma casa. Saia dela para alugar outra.");
        action.onClick({});
    } else {
        action.setEnabled(true).setTooltip({});
        m_phone.confirmable(action, format("R%d", house.id), "Alugar", "Confirmar",
                            [this, id = house.id] { m_phone.channel().send("RENT", id); });
    }
}

} // namespace velmo::phone
