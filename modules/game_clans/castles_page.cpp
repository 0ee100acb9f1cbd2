/*
 * Draws a card for each castle and, in one shared list, the guardians or the vault of the selected
 * one. `buildCastles` draws the cards, picks the castle and hands over to `buildGuardians` or
 * `buildVault`; a card's buttons go through `select`, which records the choice and calls for a
 * redraw. Rows carry their requests as commands for `Controls`, while items dropped on the vault
 * go through `deposit`. The clan's state comes in with each build, but vaults and guardian places
 * are kept from `setExtras`, which has to run before the build that shows them.
 */
#include "game_clans/castles_page.h"

#include "engine/ui/item_widget.h"
#include "game_interface/game_interface.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/formatting.h"
#include "gamelib/player_market_offer.h"

namespace velmo::clans {
namespace {

// `slot` counts from 1, as the requests and `extra.pos` do, while the `guardians` list counts from
// 0: slot 1 is `guardians[0]`. The caller keeps it between 1 and the list's size.
PairRow hiredRow(const ClanState& state, const ClanCastle& castle, const CastleExtra& extra, int slot)
{
    const QString& monster = castle.guardians[slot - 1];
    const bool placed = extra.pos.contains(slot);
    PairRow row{.title = monster,
                .detail = placed ? "Fica em " + extra.pos.at(slot) : QString("Lugar automatico"),
                .detailColor = placed ? palette::success : palette::gold,
                .look = state.guardianLook(monster)};
    // Members without office, and everyone while `state.war` is set, see the guardian without
    // buttons.
    if (!state.isOfficer() || state.war)
        return row;
    row.commands.push_back({.id = "posButton",
                            .caption = "Aqui",
                            .request = request("GPOS", castle.id, slot),
                            .tooltip = "Fique em cima do lugar, dentro do castelo, e clique.\n"
                                       "O guardiao nasce ai quando a guerra comecar."});
    if (placed)
        row.commands.push_back({"autoButton", "Auto", request("GPOSCLR", castle.id, slot)});
    row.commands.push_back({.id = "dismissButton",
                            .caption = "Dispensar",
                            .request = request("GREMOVE", castle.id, slot),
                            .guarded = true});
    return row;
}

// The offer is shown whatever the rank, but only an officer gets the button. It is disabled when
// the castle has no free slot or the bank holds less than the price; exactly the price is enough.
PairRow offerRow(const ClanState& state, const ClanCastle& castle, const GuardianOffer& offer)
{
    PairRow row{.title = offer.monster, .detail = moneyText(offer.price, "GOLD"), .look = offer.look};
    if (state.isOfficer())
        row.commands.push_back(
            {.id = "hireButton",
             .caption = "Contratar",
             .request = request("GBUY", castle.id, offer.index),
             .enabled = castle.guardians.size() < ClanState::MaxGuardians && state.bank >= offer.price});
    return row;
}

} // namespace

CastlesPage::CastlesPage(Module& module, Controls& controls, Action redraw)
    : m_module(module), m_controls(controls), m_redraw(std::move(redraw))
{}

void CastlesPage::buildCastles(const Widget& page, const ClanState& state)
{
    page["castleList"].setRows(state.castles,
                               [this](const Widget& card, const ClanCastle& castle) { drawCard(card, castle); });

    // Without a selection, `value_or` compares the castle's id with itself, so the first castle
    // that is ours is taken. With one, only that castle will do, and only while it is ours.
    const auto shown = std::ranges::find_if(state.castles, [this](const ClanCastle& castle) {
        return castle.ours && m_selected.value_or(castle.id) == castle.id;
    });
    // The vault and the guardians share this list widget, so the vault's drop handler is taken off
    // first; left on, it would go on depositing into the vault shown before.
    page["guardList"].onDrop({});
    if (shown == state.castles.end()) {
        page["guardTitle"].setText("GUARDIOES");
        page["guardHint"].setText("Seu cla precisa dominar um castelo. Os guardioes nascem quando a guerra comeca.");
        m_controls.setRows(page["guardList"], {});
        return;
    }
    // Pins the default choice, so that a change in the castles' order does not switch the page to
    // another castle.
    m_selected = shown->id;
    if (m_side == Side::Vault)
        buildVault(page, *shown);
    else
        buildGuardians(page, state, *shown);
}

void CastlesPage::drawCard(const Widget& card, const ClanCastle& castle)
{
    card.set("ours", castle.ours).set("inWar", castle.inWar);
    card["name"].setText(castle.name);
    card["owner"].setText(castle.ownerText(m_module.scheduler().unixTime()));
    card["status"].setText(castle.inWar  ? "EM GUERRA - quebre o Emperium para conquistar"
                           : castle.ours ? format("Seu castelo  -  %d guardiao(es)", castle.guardians.size())
                                         : "Aguardando a proxima guerra");
    card["emperium"]
        .setVisible(castle.inWar && castle.max > 0)
        .setRatio(double(castle.hp), double(castle.max))
        .setText(format("Emperium  %s / %s", amountText(castle.hp), amountText(castle.max)));
    m_controls.bind(card["gotoButton"].setVisible(castle.hasHome),
                    {"gotoButton", "Ir ate la", request("GOTO", castle.id)});
    // The id is copied because the click comes after this call, when the `castle` reference may no
    // longer hold.
    card["chestButton"].onClick([this, id = castle.id] { select(id, Side::Vault); });
    card["guardButton"].onClick([this, id = castle.id] { select(id, Side::Guardians); });
}

// Both fields are set before the redraw, so that a rebuild started by it already shows the new
// choice.
void CastlesPage::select(qint64 castle, Side side)
{
    m_selected = castle;
    m_side = side;
    m_redraw();
}

void CastlesPage::buildGuardians(const Widget& page, const ClanState& state, const ClanCastle& castle)
{
    page["guardTitle"].setText("GUARDIOES - " + castle.name.toUpper());
    page["guardHint"].setText(format("%d / %d contratados. Pagos com o banco do cla (%s gp).", castle.guardians.size(),
                                     ClanState::MaxGuardians, amountText(state.bank)));
    std::vector<PairRow> rows;
    if (!castle.guardians.isEmpty())
        rows.push_back({.title = "Onde ficam na guerra",
                        .detail = "Fique no lugar e use Aqui",
                        .commands = {{"showButton", "Mostrar", request("GSHOW", castle.id)}}});
    for (int slot = 1; slot <= castle.guardians.size(); ++slot)
        rows.push_back(hiredRow(state, castle, m_extras[castle.id], slot));
    for (const GuardianOffer& offer : state.catalog)
        rows.push_back(offerRow(state, castle, offer));
    m_controls.setRows(page["guardList"], std::move(rows));
}

void CastlesPage::buildVault(const Widget& page, const ClanCastle& castle)
{
    const CastleExtra& extra = m_extras[castle.id];
    page["guardTitle"].setText("BAU - " + castle.name.toUpper());
    page["guardHint"].setText(format("Arraste itens da mochila para ca para guardar (%d / %d). Se o castelo for "
                                     "perdido, tudo vai para o PC do lider.",
                                     extra.vault.size(), extra.max));
    std::vector<PairRow> rows;
    // `manage` brings the daily reward and the buttons for taking out. Without it the items are
    // still listed, and the drop handler below is set all the same.
    if (extra.manage)
        rows.push_back({.title = "Recompensa do dia",
                        .detail = extra.ready ? "Pronta: cai dentro do bau" : "Ja pega hoje. Volte amanha.",
                        .golden = true,
                        .commands = {{.id = "dailyButton",
                                      .caption = "Pegar",
                                      .request = request("VDAY", castle.id),
                                      .enabled = extra.ready}}});
    for (const VaultItem& item : extra.vault) {
        rows.push_back({.title = item.name, .detail = amountText(item.count) + "x", .itemId = item.clientId});
        if (extra.manage)
            rows.back().commands = {{.id = "takeButton",
                                     .caption = "Retirar",
                                     .request = request("VWD", castle.id, item.index, 0),
                                     .guarded = true}};
    }
    if (extra.vault.empty())
        rows.push_back({.title = "Bau vazio", .detail = "Arraste um item da mochila ate aqui"});
    m_controls.setRows(page["guardList"], std::move(rows));
    page["guardList"].onDrop([this, id = castle.id](const Drag& drag) { return deposit(id, drag); });
}

bool CastlesPage::deposit(qint64 castle, const Drag& drag)
{
    // Something other than an item is refused without a word; an item from the wrong place gets a
    // message below.
    if (!ItemWidget::isItemWidget(drag.source))
        return false;
    const auto* dragged = drag.carried<interface::DraggedThing>();
    const Position from = dragged && dragged->thing ? dragged->thing->position : Position();
    // An item on the ground has a map position and is turned away, as is a drag with no valid
    // position. What passes is sent by its position alone, without an item id or a count.
    if (!from.isValid() || from.isOnMap()) {
        m_module.module<textmessage::TextMessage>().displayFailureMessage("Arraste um item da sua mochila.");
        return false;
    }
    m_controls.channel().send("VDEP", castle, from.x, from.y, from.z);
    return true;
}

} // namespace velmo::clans
