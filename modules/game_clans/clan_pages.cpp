/*
 * Draws the pages of the clan's interface, each from the same `ClanState` through a function of
 * its own. Nothing is kept between calls except the quantities typed in the shop, which are
 * attached to the shop's page. Most buttons and forms are described as requests and bound through
 * `Controls`, while buying sends on the channel directly. The player's rank decides which forms
 * and commands appear, partly in the helpers that build the rows and partly in the pages
 * themselves.
 */
#include "game_clans/clan_pages.h"

#include "engine/ui/item_widget.h"
#include "gamelib/formatting.h"
#include "gamelib/player_market_offer.h"

#include <QHash>

namespace velmo::clans {
namespace {

using Field = Controls::Field;

/// What the player typed in the shop, by entry; the rows themselves are reused as the list scrolls.
using Quantities = QHash<qint64, QString>;

// The player's own row gets no buttons. A leader gets promote or demote by the member's rank, and
// the transfer in either case. Kicking needs a strictly lower rank, so one deputy gets no kick
// button for another.
std::vector<Command> memberCommands(const ClanState& state, const ClanMember& member)
{
    std::vector<Command> commands;
    if (member.name == state.me)
        return commands;
    if (state.isLeader()) {
        if (member.rank == Member)
            commands.push_back({.id = "promoteButton",
                                .caption = "Promover",
                                .request = request("PROMOTE", member.name),
                                .tooltip = "Promover a Vice-lider"});
        if (member.rank == Deputy)
            commands.push_back({.id = "demoteButton",
                                .caption = "Rebaixar",
                                .request = request("DEMOTE", member.name),
                                .tooltip = "Rebaixar a Membro"});
        commands.push_back({.id = "transferButton",
                            .caption = "Lideranca",
                            .request = request("TRANSFER", member.name),
                            .guarded = true,
                            .tooltip = "Passar a lideranca para " + member.name});
    }
    if (state.isOfficer() && member.rank < state.rank)
        commands.push_back(
            {.id = "kickButton", .caption = "Expulsar", .request = request("KICK", member.name), .guarded = true});
    return commands;
}

std::vector<PairRow> allianceRows(const ClanState& state)
{
    std::vector<PairRow> rows;
    for (const OtherClan& ally : state.allies) {
        rows.push_back({.title = ally.name,
                        .detail = format("%d membros  -  %s pts", ally.members, amountText(ally.points)),
                        .titleColor = palette::success,
                        .commands = {{.id = "breakButton",
                                      .caption = "Romper",
                                      .request = request("ALLYBREAK", ally.id),
                                      .guarded = true}}});
    }
    // The requests are gone through twice so that incoming ones, which wait for an answer, come
    // before those sent, whatever the order of the list.
    for (const AllianceRequest& offer : state.requests) {
        if (offer.incoming)
            rows.push_back({.title = offer.name,
                            .detail = "quer ser seu aliado",
                            .titleColor = palette::gold,
                            .commands = {{"acceptButton", "Aceitar", request("ALLYACCEPT", offer.id)},
                                         {"declineButton", "Recusar", request("ALLYDECLINE", offer.id)}}});
    }
    for (const AllianceRequest& offer : state.requests) {
        // Cancelling our own request sends ALLYDECLINE, the same as refusing another clan's, with
        // the id of the request.
        if (!offer.incoming)
            rows.push_back({.title = offer.name,
                            .detail = "pedido enviado",
                            .titleColor = palette::quiet,
                            .commands = {{"cancelButton", "Cancelar", request("ALLYDECLINE", offer.id)}}});
    }
    return rows;
}

void drawShopRow(const Widget& row, const ShopEntry& entry, bool locked)
{
    // A negative client id is passed on as 0.
    ItemWidget(row["item"]).setItemId(std::max(entry.clientId, 0));
    row["title"].setText(entry.name).setColor(entry.castle ? palette::gold : palette::white);
    // A count of 1 or less reads as a single unit; 5 reads as a pack with 5.
    row["detail"].setText((entry.count > 1 ? "Pacote com " + amountText(entry.count) : QString("Unidade"))
                          + (entry.castle ? "  -  exige castelo" : ""));
    row["price"].setText(moneyText(entry.price, "GOLD"));
    row["buyButton"].setText(locked ? "Bloqueado" : "Comprar").setEnabled(!locked);
}

} // namespace

void drawNone(const Widget& page, const ClanState& state, Controls& controls)
{
    page["createHint"].setText(
        format("Escolha um nome (so letras, 3 a 20). Custa %s gp do VivoRuzo.", amountText(state.createCost)));
    controls.bindForm(page, "create", "CREATE", Field::KeptText);
    std::vector<PairRow> rows;
    for (const OtherClan& clan : state.invites) {
        rows.push_back({.title = clan.name,
                        .detail = format("%d membros", clan.members),
                        .commands = {{"acceptButton", "Aceitar", request("ACCEPT", clan.id)},
                                     {"declineButton", "Recusar", request("DECLINE", clan.id)}}});
    }
    if (rows.empty())
        rows.push_back({.title = "Nenhum convite.", .titleColor = palette::quiet});
    controls.setRows(page["invitesList"], std::move(rows));
}

void drawOverview(const Widget& page, const ClanState& state, Controls& controls)
{
    const QStringList castles = state.ownedCastles();
    page["clanName"].setText(state.name);
    page["rankLabel"].setText(rankName(state.rank));
    page["leaderLabel"].setText("Lider: " + state.leader);
    page["membersLabel"].setText(format("Membros: %d / %d", state.members, state.maxMembers));
    // A ranking position of 0 or below is left out: at position 3 the line ends in "#3 no
    // ranking", at 0 it stops after the points.
    page["pointsLabel"].setText("Pontos: " + amountText(state.points)
                                + (state.rankPos > 0 ? format("   -   #%d no ranking", state.rankPos) : QString()));
    page["castlesLabel"].setText("Castelos: " + (castles.isEmpty() ? QString("nenhum") : castles.join(", ")));
    if (state.bonus.isEmpty())
        page["bonusLabel"].setText("Domine um castelo para ganhar bonus de exp e loot.").setColor(palette::quiet);
    else
        page["bonusLabel"].setText("Bonus ativo para todos os membros: " + state.bonus).setColor(palette::success);

    page["motdLabel"].setText(state.motd.isEmpty() ? "Sem aviso." : state.motd);
    // Only the visibility depends on the rank; the form is bound either way, as are those for
    // inviting, allying and withdrawing.
    page["motdForm"].setVisible(state.isOfficer());
    controls.bindForm(page, "motd", "MOTD", Field::AnyText);
    controls.bind(page["leaveButton"],
                  {.id = "leaveButton", .caption = "Sair do cla", .request = "LEAVE", .guarded = true});
    controls.bind(page["disbandButton"].setVisible(state.isLeader()),
                  {.id = "disbandButton", .caption = "Desfazer cla", .request = "DISBAND", .guarded = true});
    page["dangerHint"].setText(
        state.isLeader() ? "O lider so sai passando a lideranca (aba Membros) ou desfazendo o cla." : "");
}

void drawMembers(const Widget& page, const ClanState& state, Controls& controls)
{
    page["inviteHint"].setText(state.isOfficer() ? "Digite o nome de um jogador online." : "So lider e vice convidam.");
    page["inviteForm"].setVisible(state.isOfficer());
    controls.bindForm(page, "invite", "INVITE", Field::Name);

    // Each member travels with the commands worked out for it, so the row callback needs no
    // `state`. It does hold `controls` by reference, which therefore has to outlive the list's
    // rows.
    std::vector<std::pair<ClanMember, std::vector<Command>>> rows;
    for (const ClanMember& member : state.memberList)
        rows.emplace_back(member, memberCommands(state, member));
    page["memberList"].setRows(std::move(rows), [&controls](const Widget& row, const auto& entry) {
        const auto& [member, commands] = entry;
        row.set("online", member.online);
        row["name"].setText(member.name);
        row["rank"].setText(rankName(member.rank));
        row["level"].setText(format("Nv %d", member.level));
        row["donated"].setText("Doou " + amountText(member.donated));
        controls.fill(row["actions"], commands);
    });
}

void drawAllies(const Widget& page, const ClanState& state, Controls& controls)
{
    page["allyHint"].setText(format("Aliados nao tomam dano um do outro na guerra e nao quebram o Emperium do aliado. "
                                    "Maximo %d aliancas.%s",
                                    state.maxAllies, state.isLeader() ? "" : " So o lider negocia aliancas."));
    page["allyForm"].setVisible(state.isLeader());
    controls.bindForm(page, "ally", "ALLYREQ", Field::Name);

    std::vector<PairRow> rows = allianceRows(state);
    // `allianceRows` gives its rows their buttons without looking at the rank, so they are taken
    // off here for all but the leader. The rows stay, so that members can still see allies and
    // pending requests.
    if (!state.isLeader()) {
        for (PairRow& row : rows)
            row.commands.clear();
    }
    if (rows.empty())
        rows.push_back({.title = "Nenhuma alianca.", .titleColor = palette::quiet});
    controls.setRows(page["allyList"], std::move(rows));
}

void drawBank(const Widget& page, const ClanState& state, Controls& controls)
{
    page["bankLabel"].setText("Banco do cla: " + moneyText(state.bank, "GOLD"));
    // Withdrawing is offered to the leader alone, while the donation form stays as it is for every
    // rank.
    page["withdrawForm"].setVisible(state.isLeader());
    controls.bindForm(page, "donate", "DONATE", Field::Amount);
    controls.bindForm(page, "withdraw", "WITHDRAW", Field::Amount);
    page["logList"].setRows(state.log, [](const Widget& row, const LogLine& line) {
        row["when"].setText(line.when);
        row["what"].setText(line.text);
    });
}

void drawShop(const Widget& page, const ClanState& state, Controls& controls)
{
    // Attached only when absent, so that a redraw keeps the quantities typed so far.
    if (!page.attached<Quantities>())
        page.attach(Quantities());
    // Only an entry that asks for a castle can be locked, and owning a single castle unlocks all
    // of those.
    const bool ownsCastle = !state.ownedCastles().isEmpty();
    // The callback runs again for rows reused while scrolling, after this call is over, so it
    // holds copies: the page handle, the flag and the channel.
    page.setRows(state.shop,
                 [page, ownsCastle, channel = controls.channel()](const Widget& row, const ShopEntry& entry) {
                     drawShopRow(row, entry, entry.castle && !ownsCastle);
                     const qint64 index = entry.index;
                     // With "5" typed for entry 3, a row reused for an untouched entry 7 shows
                     // "1", and entry 3 gets its "5" back when it scrolls into view again.
                     const Widget quantity = row["quantity"].setText(page.attached<Quantities>()->value(index, "1"));
                     quantity.onEdit([=](const QString& text) { page.attached<Quantities>()->insert(index, text); });
                     row["buyButton"].onClick([=] {
                         // The amount is read at the click, not when the row is drawn, and zero or
                         // less sends nothing.
                         if (const qint64 amount = typedAmount(quantity.text()); amount > 0)
                             channel.send("BUY", index, amount);
                     });
                 });
}

// The controls go unused; the parameter gives this function the same signature as the other pages.
void drawRanking(const Widget& page, const ClanState& state, Controls&)
{
    // The clan's name is copied, so the callback does not depend on `state` later; the row with
    // that name is switched on to stand out.
    page.setRows(state.ranking, [own = state.name](const Widget& row, const RankingRow& clan) {
        row.setOn(clan.name == own);
        row["place"].setText(format("#%d", clan.pos));
        row["name"].setText(clan.name);
        row["points"].setText(amountText(clan.points) + " pts");
        row["castles"].setText(format("%d castelo(s)", clan.castles));
        row["members"].setText(format("%d membros", clan.members));
    });
}

} // namespace velmo::clans
