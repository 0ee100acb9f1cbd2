/*
 * Builds the player, item and creature pages and keeps their lists in step with what the panel
 * holds. Each wire method attaches click, edit and enter handlers to a new page and draws it from
 * the current members. Handlers either send a request on m_channel or change a member and redraw.
 * The render methods read only those members and the text fields, so a choice such as
 * m_chosenPlayer, m_item or m_mon has to be stored before the redraw that highlights it.
 */
#include "engine/ui/creature_widget.h"
#include "engine/ui/item_widget.h"
#include "game_adminpanel/adminpanel.h"

namespace velmo::adminpanel {
namespace {

// Each id is "cur" followed by the code that is sent: wirePlayers cuts three characters, so
// "curGOLD" gives "GOLD", and chooseCurrency puts the prefix back to find the button. The sex ids
// below work the same way with "sex".
const QStringList CurrencyButtons{"curGOLD", "curRUDEREVUV", "curDONATE", "curTOKENS"};
const QStringList SexButtons{"sexR", "sexM", "sexF"};

} // namespace

// Look::read bounds the type to 0..65535 and the four colours to 0..255, so the narrowing casts
// lose nothing for a look that came from a record.
void showLook(const Widget& view, const Look& look)
{
    CreatureWidget(view).setOutfit({.type = quint16(look.type),
                                    .head = quint8(look.head),
                                    .body = quint8(look.body),
                                    .legs = quint8(look.legs),
                                    .feet = quint8(look.feet)});
}

void AdminPanel::wirePlayers(const Widget& window)
{
    window["playerRefresh"].onClick([this] {
        // Dropping the search results switches renderPlayers back to the online list. It is drawn
        // at once from the m_online already held, without waiting for an answer to the request.
        m_found.reset();
        field("playerFilter").setText({});
        m_channel.send("REFRESH");
        renderPlayers();
    });
    window["playerFilter"]
        .onEdit([this](const QString&) {
            // Editing the filter leaves the search results and filters the online list locally;
            // the server is asked only on enter or by the search button.
            m_found.reset();
            renderPlayers();
        })
        .onEnter([this] { searchPlayers(); });
    window["playerSearch"].onClick([this] { searchPlayers(); });
    window["playerName"].onEdit([this](const QString&) { drawPlayerCard(); });

    window["pGoto"].onClick([this] { playerAction("goto"); });
    window["pBring"].onClick([this] { playerAction("bring"); });
    window["pHeal"].onClick([this] { playerAction("heal"); });
    window["pTemple"].onClick([this] { playerAction("temple"); });
    window["pKick"].onClick([this] {
        if (confirm("kick", txt("playerName")))
            playerAction("kick");
    });
    window["pBan"].onClick([this] {
        if (confirm("ban", txt("playerName")))
            playerAction("ban", {txt("banDays"), txt("banReason")});
    });
    window["pUnban"].onClick([this] { playerAction("unban"); });
    // The currency is read at the click, so the action carries whichever code chooseCurrency
    // stored last.
    window["pCoins"].onClick([this] { playerAction("coins", {m_currency, txt("coinAmount")}); });
    window["pPremium"].onClick([this] { playerAction("premium", {txt("premDays")}); });
    for (const QString& id : CurrencyButtons)
        window[id].onClick([this, code = id.mid(3)] { chooseCurrency(code); });
    // The page has just been made, so the currency already held and the list have to be shown on
    // it here.
    chooseCurrency(m_currency);
    renderPlayers();
}

void AdminPanel::wireItems(const Widget& window)
{
    window["itemSearchButton"].onClick([this] { searchItems(); });
    window["itemSearch"].onEnter([this] { searchItems(); });
    window["itemToBag"].onClick([this] {
        m_itemDestination = "bag";
        setOnGroup({"itemToBag", "itemToDepot"}, "itemToBag");
    });
    window["itemToDepot"].onClick([this] {
        m_itemDestination = "depot";
        setOnGroup({"itemToBag", "itemToDepot"}, "itemToDepot");
    });
    // The destination outlives the page, so the button is lit from the member: "bag" lights the
    // first, any other value the second.
    setOnGroup({"itemToBag", "itemToDepot"}, m_itemDestination == "bag" ? "itemToBag" : "itemToDepot");
    window["itemCreate"].onClick([this] {
        if (!m_item)
            return status("Escolha um item.", false);
        m_channel.send("ITEM", m_item->serverId, txt("itemCount"), txt("itemTarget"), m_itemDestination);
    });
    renderItems();
}

void AdminPanel::wireMons(const Widget& window)
{
    const auto searchMons = [this] { m_channel.send("MONS", txt("monSearch")); };
    window["monSearchButton"].onClick(searchMons);
    window["monSearch"].onEnter(searchMons);
    // The switch is kept in m_shiny and only the label is redrawn; the stored species name stays
    // as it was, and withShiny adds the prefix on display and on sending.
    window["monShiny"].onClick([this] {
        m_shiny = !m_shiny;
        field("monShiny").setOn(m_shiny);
        drawMonName();
    });
    for (const QString& id : SexButtons)
        window[id].onClick([this, id] {
            // The letter after "sex" is what giveBall sends: "sexM" stores "M".
            m_sex = id.mid(3);
            setOnGroup(SexButtons, id);
        });
    setOnGroup(SexButtons, "sex" + m_sex);
    window["ballToTeam"].onClick([this] {
        m_ballDestination = "team";
        setOnGroup({"ballToTeam", "ballToDepot"}, "ballToTeam");
    });
    window["ballToDepot"].onClick([this] {
        m_ballDestination = "depot";
        setOnGroup({"ballToTeam", "ballToDepot"}, "ballToDepot");
    });
    setOnGroup({"ballToTeam", "ballToDepot"}, m_ballDestination == "team" ? "ballToTeam" : "ballToDepot");
    window["monShiny"].setOn(m_shiny);
    window["ballTarget"].setTooltip("Vazio = voce");
    window["ballNature"].setTooltip("Vazio = aleatoria (ex: Adamant, Modest, Jolly...)");
    window["spawnButton"].onClick([this] { spawn(); });
    window["ballButton"].onClick([this] { giveBall(); });

    const Widget rows = window["statRows"];
    // The rows are made only while there are none, so what has been typed in them is not replaced.
    // They follow the order of StatLabels, which attributes() relies on when it matches a row to a
    // stat by position.
    if (rows.children().empty())
        rows.fill("AdmStatRow", StatLabels, [](const Widget& row, const char* label) {
            row["statName"].setText(label);
            row["iv"].setTooltip("Vazio = aleatorio. Pode passar de 31.");
            row["ev"].setTooltip("Vazio = 0");
            row["bonus"].setTooltip("Soma direto no status final. Vazio = 0");
        });
    window["attrPerfect"].onClick([this] {
        // Only the iv column is filled; ev and bonus keep what was typed.
        for (const Widget& row : field("statRows").children())
            row["iv"].setText("31");
    });
    window["attrClear"].onClick([this] {
        for (const Widget& row : field("statRows").children())
            for (const char* id : {"iv", "ev", "bonus"})
                row[id].setText({});
    });
    renderMons();
}

// The list row and the card show the same text here, so info is given twice. An offline level 50
// character of group 1 that has no last visit reads "Lv 50   visto nunca".
AdminPanel::PlayerCard AdminPanel::cardOf(const FoundCharacter& found)
{
    QString info = format("Lv %s", found.level);
    if (found.online)
        info += "   online";
    else
        info +=
            "   visto "
            + (found.lastSeen <= 0 ? QString("nunca")
                                   : QDateTime::fromSecsSinceEpoch(found.lastSeen).toLocalTime().toString("dd/MM/yy"));
    // Group 1 is also what a record without a group is read as, so the role appears from group 2
    // up.
    if (found.group > 1)
        info += "   [" + found.role + "]";
    if (found.banned)
        info += "   [banido]";
    return {found.name, info, info, idsText(found.playerId, found.accountId),
            found.online ? palette::success : palette::text};
}

// Unlike a search result, an entry here is online by being in m_online; only the card's detail
// spells that out, while the list row stays shorter.
AdminPanel::PlayerCard AdminPanel::cardOf(const OnlinePlayer& player)
{
    QString info = format("Lv %s   %s, %s, %s", player.level, player.x, player.y, player.z);
    if (player.rank >= 1)
        info += "   [" + player.role + "]";
    if (player.ghost)
        info += "  [ghost]";
    return {player.name, info, info + "   online", idsText(player.playerId, player.accountId), palette::text};
}

// Looks in the list that is on display: with search results held, m_online is not consulted, even
// for a player who is online. The name must match exactly, including case, and the first match is
// used.
std::optional<AdminPanel::PlayerCard> AdminPanel::listedCard(const QString& name) const
{
    if (m_found) {
        const auto found = std::ranges::find(*m_found, name, &FoundCharacter::name);
        return found == m_found->end() ? std::nullopt : std::optional(cardOf(*found));
    }
    const auto player = std::ranges::find(m_online, name, &OnlinePlayer::name);
    return player == m_online.end() ? std::nullopt : std::optional(cardOf(*player));
}

// Draws one of two lists, the search results while m_found holds a value and the filtered online
// players otherwise. An empty result set still counts as held, so it shows no rows and "0
// encontrado(s)".
void AdminPanel::renderPlayers()
{
    const Widget list = field("playerList");
    if (m_found) {
        list.setRows(*m_found, [this](const Widget& row, const FoundCharacter& found) {
            row["name"].setText(found.name).setColor(found.online ? palette::success : palette::text);
            // A ban outranks being online for the dot, while the name's colour still tells whether
            // the character is online.
            row["dot"].setBackgroundColor(found.banned   ? palette::failure
                                          : found.online ? palette::success
                                                         : palette::hint);
            row["ids"].setText(idsText(found.playerId, found.accountId));
            row["info"].setText(cardOf(found).info);
            row.setOn(found.name == m_chosenPlayer);
            // The handler keeps its own copy of the entry, so it does not depend on m_found
            // staying unchanged until the click.
            row.onClick([this, found] { selectPlayer(found.name, found.playerId, found.accountId, found.online); });
        });
        field("playerCount").setText(format("%s encontrado(s)", m_found->size()));
    } else {
        // matches() lowers the name but not the filter, so the filter is lowered here; an empty
        // one lets everyone through.
        const QString filter = txt("playerFilter").toLower();
        std::vector<OnlinePlayer> listed;
        std::ranges::copy_if(m_online, std::back_inserter(listed),
                             [&](const OnlinePlayer& player) { return player.matches(filter); });
        list.setRows(listed, [this](const Widget& row, const OnlinePlayer& player) {
            row["name"].setText(player.name).setColor(palette::text);
            row["dot"].setBackgroundColor(palette::success);
            row["ids"].setText(idsText(player.playerId, player.accountId));
            row["info"].setText(cardOf(player).info);
            row.setOn(player.name == m_chosenPlayer);
            row.onClick([this, player] { selectPlayer(player.name, player.playerId, player.accountId, true); });
        });
        field("playerCount").setText(format("%s / %s online", listed.size(), m_online.size()));
    }
    // The card depends on which list is shown, so each redraw of the list ends by redrawing it.
    drawPlayerCard();
}

// Stores the name for the row highlight and puts it in the name field, which is where playerAction
// takes its target from. The redraw comes last so that it sees both.
void AdminPanel::selectPlayer(const QString& name, qint64 playerId, qint64 accountId, bool online)
{
    m_chosenPlayer = name;
    field("playerName").setText(name);
    // Without a positive player id there is nothing to report, but the player is still selected.
    if (playerId > 0)
        status(
            format("%s: Player ID %s | Account ID %s | %s", name, playerId, accountId, online ? "online" : "offline"),
            true);
    renderPlayers();
}

void AdminPanel::drawPlayerCard()
{
    // The buttons act on the typed name; the card shows that player as the list shows him, if it does.
    const QString typed = txt("playerName");
    // An empty field is never looked up. That leaves three cases below, tested in this order: a
    // listed player, nothing typed, and a typed name that is not in the list.
    const std::optional<PlayerCard> card = typed.isEmpty() ? std::nullopt : listedCard(typed);
    field("cardName")
        .setText(typed.isEmpty() ? QString("Nenhum jogador escolhido") : typed)
        .setColor(card              ? card->colour
                  : typed.isEmpty() ? palette::quiet
                                    : palette::text);
    field("cardDetail")
        .setText(card              ? card->detail
                 : typed.isEmpty() ? QString("Clique num jogador da lista ou digite o nome acima.")
                                   : QString("Fora da lista: as acoes vao para o nome digitado."));
    field("cardIds").setText(card ? card->ids : QString());
}

// A blank query means going back to the online list, not an error, and nothing is sent. Otherwise
// the list stays as it is here after the request.
void AdminPanel::searchPlayers()
{
    const QString query = freeText(txt("playerFilter")).trimmed();
    if (query.isEmpty()) {
        m_found.reset();
        return renderPlayers();
    }
    m_channel.send("PFIND", query);
}

// Builds the line from the action, the name and then the extra values in the order given, each
// passed through freeText. An empty extra keeps its place: a ban without a reason still ends with
// a separator, so the number of fields does not change.
void AdminPanel::playerAction(const QString& action, const QStringList& extra)
{
    const QString name = freeText(txt("playerName"));
    if (name.isEmpty())
        return status("Escolha um jogador.", false);
    QStringList fields{"PACT", action, name};
    for (const QString& value : extra)
        fields << freeText(value);
    m_channel.sendText(fields.join(u'|'));
}

// Also called by renderState, to leave a currency the rank does not allow.
void AdminPanel::chooseCurrency(const QString& code)
{
    m_currency = code;
    setOnGroup(CurrencyButtons, "cur" + code);
}

void AdminPanel::searchItems()
{
    const QString query = freeText(txt("itemSearch"));
    if (query.isEmpty())
        return status("Digite o nome ou ID.", false);
    m_channel.send("ITEMS", query);
}

// Chooses the first result. When there are none, m_item keeps the earlier choice, so the preview
// and the create button go on using it while the grid is emptied.
void AdminPanel::onItems()
{
    if (m_items.empty())
        status("Nenhum item encontrado.", false);
    else
        m_item = m_items.front();
    renderItems();
}

void AdminPanel::renderItems()
{
    if (m_item) {
        ItemWidget(field("itemPreview")).setItemId(m_item->clientId);
        field("itemName").setText(m_item->name);
        field("itemIdLabel").setText(format("ID %s%s", m_item->serverId, m_item->stackable ? "  (empilha)" : ""));
    }
    field("itemGrid").setRows(m_items, [this](const Widget& row, const Item& item) {
        ItemWidget(row["item"]).setItemId(item.clientId);
        row["name"].setText(item.name);
        row["id"].setText(format("ID %s", item.serverId));
        // Rows are compared by server id because m_item is a copy, not a reference into m_items.
        row.setOn(m_item && m_item->serverId == item.serverId);
        row.onClick([this, item] {
            m_item = item;
            renderItems();
        });
    });
}

// Works as onItems does: the first species is chosen, and an empty answer keeps the earlier m_mon.
void AdminPanel::onMons()
{
    if (m_species.empty())
        status("Nada encontrado.", false);
    else
        m_mon = m_species.front();
    renderMons();
}

void AdminPanel::renderMons()
{
    if (m_mon)
        showLook(field("monPreview"), m_mon->look);
    drawMonName();
    field("monList").setRows(m_species, [this](const Widget& row, const Species& species) {
        row["name"].setText(species.name);
        showLook(row["creature"], species.look);
        // A species carries no id, so the name decides which row is lit.
        row.setOn(m_mon && m_mon->name == species.name);
        row.onClick([this, species] {
            m_mon = species;
            renderMons();
        });
    });
}

// Kept apart from renderMons so that the shiny switch can change the label without rebuilding the
// list.
void AdminPanel::drawMonName()
{
    if (m_mon)
        field("monName").setText(withShiny(m_mon->name, m_shiny));
}

// Reads the rows by position and has attributeText check them. On a bad value it reports the stat
// and column, such as "Ataque (IV)", so callers only need to stop.
std::optional<QString> AdminPanel::attributes()
{
    AttributeRows rows;
    const std::vector<Widget> widgets = field("statRows").children();
    // Bounded by the widgets present as well as by StatCount; a row that is not there leaves empty
    // texts, which attributeText accepts.
    for (int stat = 0; stat < StatCount && stat < std::ssize(widgets); ++stat)
        rows[stat] = {widgets[stat]["iv"].text(), widgets[stat]["ev"].text(), widgets[stat]["bonus"].text()};
    StatError error;
    std::optional<QString> text = attributeText(rows, error);
    if (!text)
        status(format("%s (%s): use so numeros inteiros.", StatLabels[error.stat], error.field), false);
    return text;
}

void AdminPanel::spawn()
{
    if (!m_mon)
        return status("Escolha um monstro.", false);
    const std::optional<QString> text = attributes();
    // attributes() has already shown the message, and nothing is sent.
    if (!text)
        return;
    // The species is the server's own name; the builder still keeps it to one field.
    m_channel.send("SPAWN", withShiny(m_mon->name, m_shiny), txt("spawnCount"), txt("monLevel"), txt("monBoost"),
                   *text);
}

void AdminPanel::giveBall()
{
    if (!m_mon)
        return status("Escolha um pokemon.", false);
    const std::optional<QString> text = attributes();
    if (!text)
        return;
    const QString nature = txt("ballNature");
    // An empty nature is sent as "R", while an empty target goes out empty. The stats text comes
    // last, as in spawn.
    m_channel.send("BALL", withShiny(m_mon->name, m_shiny), txt("ballTarget"), txt("monLevel"), txt("monBoost"), m_sex,
                   "random", nature.isEmpty() ? "R" : nature, m_ballDestination, *text);
}

} // namespace velmo::adminpanel
