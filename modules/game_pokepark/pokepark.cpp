/*
 * Runs a shop window fed by one channel: a message brings the species list, showPokes() lays it
 * out as tiles, and a click on a tile leads to showOpt(), which starts an order and draws its
 * options, price and buy button. An option click changes m_order and then has drawOrder() rewrite
 * the shown values from it. buyPoke() turns the order into one talk command, which goes out only
 * once the question is confirmed. The tile view and the option view share the window, so
 * destroyApps() empties both containers before either is drawn.
 */
#include "game_pokepark/pokepark.h"

#include "engine/core/resources.h"
#include "gamelib/portrait.h"

VELMO_MODULE(game_pokepark, velmo::pokepark::PokePark)

namespace velmo::pokepark {
namespace {

constexpr int OPCODE = 64;
constexpr int Columns = 8;

QString yesNo(bool on)
{
    return on ? "YES" : "NO";
}

} // namespace

void PokePark::init()
{
    m_window = scope().window("pokepark", [this](const Widget& window) { wire(window); });
    // Every message is the list of species for sale, and opens the shop on it.
    const Channel channel = scope().channel(OPCODE);
    // The new list must be stored before showPokes(), which draws from m_species. A message that
    // comes while a species is open takes the player back to the tiles.
    channel.otherwise([this](const Message& message) {
        m_species = offeredSpecies(message.commaList());
        show();
        showPokes();
    });
    scope().onGameEnd([this] { hide(); });
    scope().reopenAfterReload(m_window, "pokepark", channel);
}

void PokePark::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["returnbutton"].onClick([this] { showPokes(); });
}

QString PokePark::picture(const QString& species)
{
    // The module's own picture, looked up by the lower-cased name, wins over the general portrait,
    // which gets the name as it came.
    const QString own = picturePath(scope().folder() + "/interface", species.toLower());
    return resources().hasPicture(own) ? own : portraitPath(resources(), species);
}

void PokePark::show()
{
    m_window.widget().show();
}

void PokePark::hide()
{
    m_species.clear();
    if (!m_window.isVisible())
        return;
    m_window.hide();
    destroyApps();
}

void PokePark::destroyApps()
{
    if (!m_window.exists())
        return;
    m_window["pokeGrid"].clear();
    m_window["optionView"].clear();
}

void PokePark::showPokes()
{
    destroyApps();
    m_window["returnbutton"].hide();
    m_window.widget().set("choosing", false);
    // One column per species up to the limit: 3 species give 3 columns and 20 give 8. An empty
    // list still gives 1, never 0.
    m_window["pokeGrid"].set("columns", std::clamp<int>(m_species.size(), 1, Columns));
    m_window["emptyLabel"].setVisible(m_species.isEmpty());
    const Widget grid = m_window["pokeGrid"];
    int number = 0;
    for (const QString& species : m_species) {
        ++number;
        const Widget tile = grid.add("ParkTile", format("bg%d", number));
        const Widget button = tile["button"].setId(format("poke%d", number)).setTooltip(species);
        button["portrait"].setImage(picture(species));
        button["name"].setText(species);
        button.onClick([this, species] { showOpt(species); });
    }
}

void PokePark::showOpt(const QString& species)
{
    destroyApps();
    m_window["returnbutton"].show();
    m_window["emptyLabel"].hide();
    m_window.widget().set("choosing", true);
    // Puts level, tera and mega back to the defaults of Order, so choices made for one species do
    // not carry over to the next. This has to precede megaOffered() and drawOrder(), which read
    // the order.
    m_order = {.species = species};

    const Widget view = m_window["optionView"];
    const Widget poke = view.add("ParkSpecies", "poke1").setTooltip(species);
    poke["portrait"].setImage(picture(species));
    poke["name"].setText(species);

    drawOption(1, "Level", "Level que deseja no pokemon.",
               [this](int by) { m_order.level = std::clamp(m_order.level + by, LowestLevel, HighestLevel); });
    drawOption(2, "Tera", "Deseja que ele venha com algum Tera Type aleatorio?",
               [this](int) { m_order.tera = !m_order.tera; });
    // drawOrder() tests the same condition before it writes to text3, so the two must change
    // together.
    if (m_order.megaOffered())
        drawOption(3, "Mega", "Deseja que seja Mega?", [this](int) { m_order.mega = !m_order.mega; });

    const Widget price = view.add("ParkPrice");
    price["caption"].setId("buyprice1").setText("PRICE");
    price["value"].setId("buyprice2");
    // The order is read at the click, not when the button is made, so later option changes count.
    // A price that is not known is passed on as 0.
    view.add("ParkBuy", "buybutton").setText("BUY").onClick([this] {
        buyPoke(m_order.species, m_order.level, yesNo(m_order.tera), yesNo(m_order.mega && m_order.megaOffered()),
                m_order.price().value_or(0));
    });
    drawOrder();
}

void PokePark::drawOption(int number, const QString& caption, const QString& tooltip, std::function<void(int)> change)
{
    const Widget row = m_window["optionView"].add("ParkOption", format("func%d", number));
    row["caption"].setText(caption);
    row["value"].setId(format("text%d", number));
    // Row 1 gets minusbutton1, plusbutton1 and text1, the ids by which drawOrder() finds the
    // values. The step is -1 or 1; the yes/no options ignore it, so either button flips them.
    for (const auto& [id, by] : {std::pair{"minusbutton", -1}, {"plusbutton", 1}}) {
        row[id].setId(format("%s%d", id, number)).setTooltip(tooltip).onClick([this, change, by] {
            change(by);
            drawOrder();
        });
    }
}

void PokePark::drawOrder()
{
    m_window["text1"].setText(QString::number(m_order.level));
    m_window["text2"].setText(yesNo(m_order.tera));
    if (m_order.megaOffered())
        m_window["text3"].setText(yesNo(m_order.mega));
    const std::optional<qint64> price = m_order.price();
    m_window["buyprice2"].setText(price ? QString::number(*price) : QString("?"));
}

void PokePark::buyPoke(const QString& species, int level, const QString& tera, const QString& mega, qint64 price)
{
    // Does nothing while an earlier question is still held, or for a species that offeredSpecies()
    // filters out.
    if (m_question || offeredSpecies({species}).isEmpty())
        return;
    // Arguments may come from callers other than the window, so they are bounded again here.
    // Milotic at level 50 with "YES", "NO" and 348 gives "#pokepark Milotic|50|1|0|348". The text
    // is fixed before the question opens, so what is sent matches what was asked.
    const QString command = format("#pokepark %s|%d|%d|%d|%s", species, std::clamp(level, LowestLevel, HighestLevel),
                                   tera == u"YES" ? 1 : 0, mega == u"YES" ? 1 : 0, std::max<qint64>(0, price));
    m_question =
        scope().confirmYesRight(tr("PokePark Shop"), tr("Deseja comprar o pokemon: %s?", species), [this, command] {
            game().talk(command);
            hide();
        });
}

} // namespace velmo::pokepark
