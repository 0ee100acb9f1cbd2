/*
 * Shows the held items that can be fused and sends the player's requests. An "HF" message is
 * parsed into m_list, render draws a row for each kind, and the row's buttons send "FUSE" with the
 * held's id and a number of fusions. A click changes no count or balance here: the rows change
 * when the next list arrives.
 */
#include "game_heldfusion/heldfusion.h"

#include "gamelib/formatting.h"

VELMO_MODULE(game_heldfusion, velmo::heldfusion::HeldFusion)

namespace velmo::heldfusion {
namespace {

constexpr int OPCODE = 125;

} // namespace

void HeldFusion::init()
{
    m_window = scope().window("heldfusion", [this](const Widget& window) { window.onClose([this] { hide(); }); });
    m_channel = scope().channel(OPCODE, MultiPart);
    m_channel.on("HF", [this](const Message& message) {
        // A message that does not parse leaves the last list and the window as they are.
        if (std::optional<FusionList> list = FusionList::read(message)) {
            m_list = std::move(*list);
            render();
            m_window.show();
        }
    });
    // The game's end hides the window through the scope, and the server needs no word of it.
}

void HeldFusion::hide()
{
    if (!m_window.isVisible())
        return;
    m_window.hide();
    m_channel.send("CLOSE");
}

void HeldFusion::render()
{
    const FusionList& list = m_list;
    m_window["list"].setRows(list.kinds, [this](const Widget& row, const HeldKind& kind) { drawRow(row, kind); });
    QString info = format("Junte %d helds iguais (mesmo tipo e tier) para criar 1 do tier seguinte. 100%% de sucesso. "
                          "Pago do banco: %s gp.",
                          list.needed, amountText(list.balance));
    if (list.kinds.empty())
        info += "   Voce nao tem helds na mochila.";
    m_window["infoLabel"].setText(info);
}

void HeldFusion::drawRow(const Widget& row, const HeldKind& kind)
{
    const FusionList& list = m_list;
    row["fromItem"].set("itemId", kind.itemId);
    row["fromName"].setText(format("%s  [%s]", kind.name, kind.category));
    row["fromCount"].setText(format("Voce tem %d  (tier %d)", kind.count, kind.tier));
    row.set("atTop", kind.atTop);
    row["arrow"].setVisible(!kind.atTop);
    const Widget one = row["fuseOne"];
    const Widget all = row["fuseAll"];
    if (kind.atTop) {
        row["cost"].setText("").setColor(palette::text);
        row["toItem"].set("itemId", 0);
        row["toName"].setText("Tier maximo");
        one.setEnabled(false);
        all.setEnabled(false).setText("Todos");
        return;
    }
    // With 10 helds, 3 needed, a price of 500 and a balance of 1200, min(10 / 3, 1200 / 500) gives
    // 2: both buttons work and the second reads "x2".
    const qint64 times = list.times(kind);
    row["toItem"].set("itemId", kind.nextItemId);
    row["toName"].setText(kind.nextName);
    QString cost = format("%dx  =  1x", list.needed);
    if (kind.price > 0)
        cost += format("   |   %s gp", amountText(kind.price));
    // Quiet means too few helds; alarm means enough helds but too little money, such as 3 of 3 at
    // a price of 500 with a balance of 400.
    const Color costColor = times >= 1 ? palette::text : kind.count < list.needed ? palette::quiet : palette::alarm;
    row["cost"].setText(cost).setColor(costColor);
    // The id is copied because `kind` lies in m_list, which the next message replaces, and the
    // click may come later.
    one.setEnabled(times >= 1).onClick([this, id = kind.id] { m_channel.send("FUSE", id, 1); });
    all.setEnabled(times >= 2).setText(times >= 2 ? format("x%d", times) : QString("Todos"));
    all.onClick([this, id = kind.id, times] { m_channel.send("FUSE", id, times); });
}

} // namespace velmo::heldfusion
