/*
 * Lets the player view the specializations, join one, change to another or rise in rank. The
 * server's "ESP" message brings the whole content, which onContent stores in m_content before
 * redrawing and opening the window; "INFO" only updates the top menu button. The detail pane has
 * one action button, and drawDetail picks what it offers from the player's own specialization.
 * Clicks send requests, and m_content itself changes only when the next "ESP" arrives.
 */
#include "game_especializacao/especializacao.h"

#include "client_topmenu/topmenu.h"
#include "engine/core/resources.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_especializacao, velmo::especializacao::Especializacao)

namespace velmo::especializacao {
namespace {

constexpr int OPCODE = 117;
constexpr auto PictureFolder = "/images/especializacao";

// A doubled percent sign prints one, so atk 5 and def 3 give "+5% dano  +3% defesa".
QString bonusText(const Rank& rank)
{
    return format("+%d%% dano  +%d%% defesa", rank.atk, rank.def);
}

} // namespace

void Especializacao::init()
{
    m_window = scope().window("especializacao", [this](const Widget& window) { window.onClose([this] { hide(); }); });
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("ESP", [this](const Message& message) { onContent(message); });
    m_channel.on("INFO", [this](const Message& message) {
        // The line is kept with the game rather than in this module, so init can restore the
        // button without waiting for another "INFO".
        game().keptForGame<KeptInfo>()->line = message.head().rest(1);
        onInfo(message.head());
    });
    m_channel.on("OK", [this](const Message& message) { setStatus(message.head().rest(2), palette::success); });
    m_channel.on("ERR", [this](const Message& message) { setStatus(message.head().rest(2), palette::failure); });
    // The server closed the window itself, so this hides it directly; going through hide() would
    // send "CLOSE" back.
    m_channel.on("CLOSE", [this](const Message&) {
        m_window.hide();
        m_button.setOn(false);
    });
    m_button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"especButton", tr("Especializacao"), picture(1), [this] { toggle(); }, true});
    // The button stays hidden until onInfo reports a specialization. The kept line is replayed
    // after this, as onInfo needs the button to exist.
    m_button.setOn(false).hide();
    if (const std::optional<QString>& info = game().keptForGame<KeptInfo>()->line)
        onInfo(Record(*info));
    // Nothing is sent at the end of the game, and a half-given confirmation is dropped so it
    // cannot carry over into the next one.
    scope().onGameEnd([this] {
        m_window.hide();
        m_confirm.disarm();
        m_button.setOn(false).hide();
    });
    scope().reopenAfterReload(m_window, "especializacao", m_channel);
}

void Especializacao::toggle()
{
    // Opening only asks the server; the window appears when onContent receives the answer.
    // Offline, a click does nothing unless the window is still visible.
    if (m_window.isVisible())
        hide();
    else if (game().isOnline())
        m_channel.send("OPEN");
}

void Especializacao::hide()
{
    // "CLOSE" is sent only if the window was visible, so repeated calls do not repeat the message.
    if (m_window.isVisible()) {
        m_window.hide();
        m_channel.send("CLOSE");
    }
    m_button.setOn(false);
}

QString Especializacao::picture(qint64 id, const QString& suffix) const
{
    const QString path = picturePath(PictureFolder, QString::number(id) + suffix);
    // Without a picture for this id the general emblem is used with the same suffix, so the large
    // variant falls back to a large emblem.
    return resources().hasPicture(path) ? path : PictureFolder + QString("/emblem") + suffix;
}

void Especializacao::onInfo(const Record& record)
{
    // An id of 0 or less means there is no specialization to show. Otherwise a missing name or
    // rank falls back to "Especializacao" and 1.
    const qint64 id = record.number(2);
    if (id <= 0) {
        m_button.hide();
        return;
    }
    m_button.setImage(picture(id))
        .setTooltip(format("%s - rank %d", record.filledText(4, "Especializacao"), record.number(3, 1)))
        .show();
}

void Especializacao::setStatus(const QString& text, Color color)
{
    m_window["statusLabel"].setText(text).setColor(color);
}

void Especializacao::onContent(const Message& message)
{
    m_content = Content::read(message);
    // A selection that is still listed survives the update. Otherwise the player's own
    // specialization is taken, then the first in the list, and with an empty list nothing is
    // selected.
    if (!m_selected || !m_content.find(*m_selected)) {
        if (const Spec* own = m_content.own())
            m_selected = own->id;
        else if (!m_content.specs.empty())
            m_selected = m_content.specs.front().id;
        else
            m_selected.reset();
    }
    const Spec* own = m_content.own();
    m_window["currentLabel"]
        .setText(own ? format("Voce: %s - rank %d", own->name, m_content.rank) : QString("Sem especializacao"))
        .setColor(own ? palette::success : palette::quiet);
    // Must come before the drawing, since offerTwice chooses its caption by whether a confirmation
    // is armed. New content may carry other costs, so the first click has to be given again.
    m_confirm.disarm();
    drawList();
    drawDetail();
    // The greeting is set only on opening. While the window is open, a refresh leaves the last
    // "OK" or "ERR" text readable.
    if (!m_window.isVisible()) {
        setStatus(m_content.remote ? "Aberto pelo atalho: voce pode subir de rank daqui."
                                   : "Escolha uma especializacao para ver os detalhes.",
                  palette::quiet);
    }
    m_window.show();
    m_button.setOn(true);
}

void Especializacao::select(qint64 id)
{
    m_selected = id;
    // A first click on one specialization must not count after the player has looked at another.
    m_confirm.disarm();
    drawList();
    drawDetail();
}

void Especializacao::drawList()
{
    m_window["specList"].setRows(m_content.specs, [this](const Widget& row, const Spec& spec) {
        const bool own = m_content.isOwn(spec);
        row["icon"].setImage(picture(spec.id));
        row["name"]
            .setText(own ? format("%s  (rank %d)", spec.name, m_content.rank) : spec.name)
            .setColor(own ? palette::success : palette::text);
        row["types"].setText(spec.types);
        // The id is copied because spec belongs to m_content, which the next "ESP" replaces.
        row.setOn(m_selected == spec.id).onClick([this, id = spec.id] { select(id); });
    });
}

void Especializacao::drawDetail()
{
    const Spec* spec = m_selected ? m_content.find(*m_selected) : nullptr;
    m_window["detail"].setVisible(spec);
    m_window["noDetail"].setVisible(!spec);
    // With nothing selected the rank table is still drawn, but without a highlighted row.
    if (!spec)
        return drawRanks(false);
    m_window["specIcon"].setImage(picture(spec->id, "_grande"));
    m_window["specName"].setText(spec->name);
    m_window["specTypes"].setText("Tipos: " + spec->types);
    m_window["specDesc"].setText(spec->desc);
    // The branches below share these widgets and only drawOwn fills them, so they are emptied
    // first; otherwise the requirements of the last shown specialization would stay.
    m_window["rankInfo"].setText({});
    m_window["reqList"].setRows(std::vector<Requirement>{}, [](const Widget&, const Requirement&) {});
    const Widget action = m_window["actionButton"];
    // Order matters: the player's own specialization offers the next rank, and a player without
    // one may join even from the shortcut. Only a change is refused when the content is marked
    // remote.
    if (m_content.isOwn(*spec))
        drawOwn(*spec);
    else if (m_content.current <= 0)
        drawJoin(*spec);
    else if (m_content.remote) {
        m_window["reqTitle"].setText("Para trocar de especializacao, fale com o Mestre das Especializacoes.");
        action.setText("So no NPC").setEnabled(false);
    } else
        drawChange(*spec);
    // Only drawOwn writes this label, so it is hidden in the other cases.
    m_window["rankInfo"].setVisible(!m_window["rankInfo"].text().isEmpty());
    drawRanks(m_content.isOwn(*spec));
}

void Especializacao::drawOwn(const Spec&)
{
    const Content& content = m_content;
    const Rank now = content.rankAt(content.rank);
    m_window["rankInfo"].setText(
        format("Seu rank: %d - %s   (+%d%% dano, +%d%% defesa)", content.rank, now.name, now.atk, now.def));
    const Widget action = m_window["actionButton"];
    // Stops here at the top rank, so the code below can count on a next rank within maxRank.
    if (content.rank >= content.maxRank) {
        m_window["reqTitle"].setText("Voce chegou ao rank maximo!");
        action.setText("Rank maximo").setEnabled(false);
        return;
    }
    const qint64 next = content.rank + 1;
    const Rank rank = content.rankAt(next);
    m_window["reqTitle"].setText(format("PARA O RANK %d - %s (traga na mochila):", next, rank.name));
    struct Row {
        Requirement requirement;
        bool gold = false;
    };
    // Gold is turned into one more requirement row, so items and gold share the same check and
    // drawing. The flag decides whether the row shows the gold picture or an item. A rank that
    // costs no gold gets no such row.
    std::vector<Row> rows;
    for (const Requirement& requirement : content.reqs)
        rows.push_back({requirement});
    if (rank.gold > 0)
        rows.push_back({{.name = "gp no VivoRuzo", .need = rank.gold, .have = content.bank}, true});
    // Every row must be met; with no rows at all this is true, and the rank can be requested at
    // once.
    const bool ready = std::ranges::all_of(rows, [](const Row& row) { return row.requirement.met(); });
    m_window["reqList"].setRows(rows, [](const Widget& line, const Row& row) {
        const Requirement& requirement = row.requirement;
        line["item"].setVisible(!row.gold).set("itemId", requirement.clientId);
        line["gold"].setVisible(row.gold);
        line["name"].setText(requirement.name);
        line["count"]
            .setText(amountText(requirement.have) + " / " + amountText(requirement.need))
            .setColor(requirement.met() ? palette::success : palette::failure);
    });
    action.setText(ready ? format("Subir para o rank %d", next) : QString("Faltam itens"))
        .setEnabled(ready)
        .onClick([this] { m_channel.send("RANKUP"); });
}

void Especializacao::drawJoin(const Spec& spec)
{
    const Rank first = m_content.rankAt(1);
    m_window["reqTitle"].setText(
        format("Comeca no rank 1: +%d%% de dano e +%d%% de defesa nos tipos.", first.atk, first.def));
    // Reaching the minimum exactly is enough. Below it the caption names the level needed, and the
    // button is disabled.
    const bool allowed = m_content.level >= m_content.minLevel;
    offerTwice(allowed ? "Entrar para os " + spec.name : format("Precisa de level %d", m_content.minLevel),
               "Confirmar? (clique de novo)", allowed, "CHOOSE", spec.id);
}

void Especializacao::drawChange(const Spec& spec)
{
    // own may be null when the player's current specialization is not in the list; the sentence
    // then ends without naming it.
    const Spec* own = m_content.own();
    m_window["reqTitle"].setText(format("Trocar custa %s gp e voce volta ao rank 1", amountText(m_content.changeCost))
                                 + (own ? format(" (sai dos %s).", own->name) : QString(".")));
    // Only the bank balance counts here, and a balance equal to the cost is enough.
    offerTwice("Trocar para os " + spec.name, "Confirmar troca? (perde o rank)", m_content.bank >= m_content.changeCost,
               "CHANGE", spec.id);
}

void Especializacao::offerTwice(const QString& caption, const QString& confirmation, bool enabled, const QString& tag,
                                qint64 id)
{
    // Tag and id together name what is being confirmed, such as "CHOOSE3", so a click for one
    // offer cannot confirm another. The first click arms the subject, and a click on the armed one
    // sends the request.
    const QString subject = tag + QString::number(id);
    m_window["actionButton"]
        .setText(m_confirm.isArmed(subject) ? confirmation : caption)
        .setEnabled(enabled)
        .onClick([this, subject, tag, id] {
            if (m_confirm.confirms(subject))
                m_channel.send(tag, id);
        });
}

// The highlight needs both own and a matching number: the player's rank means nothing in the table
// of another specialization.
void Especializacao::drawRanks(bool own)
{
    m_window["ranksList"].setRows(m_content.table(), [this, own](const Widget& row,
                                                                 const std::pair<qint64, Rank>& entry) {
        const auto& [number, rank] = entry;
        const bool current = own && number == m_content.rank;
        row["rank"].setText(format("%d. %s", number, rank.name)).setColor(current ? palette::success : palette::text);
        row["bonus"].setText(bonusText(rank)).setColor(current ? palette::success : palette::quiet);
        // A rank without a gold price is shown as free; the others add loot to the gold.
        row["cost"].setText(rank.gold > 0 ? amountText(rank.gold) + " gp + loot" : QString("gratis"));
        row.setOn(current);
    });
}

} // namespace velmo::especializacao
