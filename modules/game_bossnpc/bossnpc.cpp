/*
 * Shows a fixed catalogue of eggs in a grid and turns a purchase into a talk command. A message on
 * the channel leads to `showApps`, which empties the old grid and fills a new one. The callback
 * wired to a cell calls `buyItem`, which asks for confirmation and, on yes, sends the command and
 * hides the window. An egg is known by its position in `Catalogue`, which decides its currency and
 * its quantity slot, so the order of the entries matters.
 */
#include "game_bossnpc/bossnpc.h"

VELMO_MODULE(game_bossnpc, velmo::bossnpc::BossNpc)

namespace velmo::bossnpc {
namespace {

constexpr int OPCODE = 74;

struct Egg {
    const char* key;
    const char* name;
    qint64 price;
    const char* description;
};

constexpr const char* Essences = "Otherworldly Essences";
constexpr const char* Coins = "Crystal Coins";

// The server holds the same list and prices; the window only shows them.
constexpr Egg Catalogue[] = {
    {"gholdengo", "Ovo de Gholdengo", 9999,
     "Um pokemon extremamente raro.\nDizem que este pokemon ira trazer fortunas para o jogador.\nGhost/Steel."},
    {"kleavor", "Ovo de Kleavor", 100, "Uma evolucao do pokemon Scyther.\nNatural da regiao de Hisui.\nBug/Rock."},
    {"wyrdeer", "Ovo de Wyrdeer", 100,
     "Uma evolucao do pokemon Stantler.\nNatural da regiao de Hisui.\nNormal/Psychic."},
    {"ursaluna", "Ovo de Ursaluna", 100,
     "Uma evolucao do pokemon Ursaring.\nNatural da regiao de Hisui.\nGround/Normal."},
    {"basculegion", "Ovo de Basculegion", 100,
     "Uma evolucao do pokemon Basculin.\nNatural da regiao de Hisui.\nWater/Ghost."},
    {"sneasler", "Ovo de Sneasler", 100,
     "Uma evolucao do pokemon Sneasel.\nNatural da regiao de Hisui.\nPoison/Fighting."},
    {"overqwil", "Ovo de Overqwil", 100,
     "Uma evolucao do pokemon Qwilfish.\nNatural da regiao de Hisui.\nDark/Poison."},
    {"wugtrio", "Ovo de Wugtrio", 200,
     "Uma evolucao do pokemon Wiglett.\nForma regional de Dugtrio de Paldea.\nWater."},
    {"farigiraf", "Ovo de Farigiraf", 200,
     "Uma evolucao do pokemon Girafarig.\nNatural da regiao de Paldea.\nNormal/Psychic."},
    {"dudunsparce", "Ovo de Dudunsparce", 200,
     "Uma evolucao do pokemon Dunsparce.\nNatural da regiao de Paldea.\nNormal."},
    {"toedscruel", "Ovo de Toedscruel", 200,
     "Uma evolucao do pokemon Toedscool.\nForma regional de Tentacruel de Paldea.\nGround/Grass."},
    {"annihilape", "Ovo de Annihilape", 200,
     "Uma evolucao do pokemon Primeape.\nNatural da regiao de Paldea.\nFighting/Ghost."},
    {"clodsire", "Ovo de Clodsire", 200,
     "Uma evolucao do pokemon Wooper.\nNatural da regiao de Paldea.\nPoison/Ground."},
    {"iron bundle", "Ovo de Iron Bundle", 300, "Uma versao futuristica do pokemon Delibird.\nIce/Water."},
};
// The grid is filled from `GridOrder`, not from this count, so a new egg stays out of the window
// until its index is added there too.
constexpr int Count = int(std::size(Catalogue));
// Eggs 1 to 7 fill the first row; egg 14 opens the second, before eggs 8 to 13.
constexpr std::array GridOrder{0, 1, 2, 3, 4, 5, 6, 13, 7, 8, 9, 10, 11, 12};

// Only the first entry, Gholdengo, is paid in coins, so putting another egg in front would change
// the currency of both.
const char* currencyOf(int index)
{
    return index == 0 ? Coins : Essences;
}

// The match is exact, capitals and spaces included; -1 stands for a key that is not in the
// catalogue.
int findEgg(const QString& key)
{
    for (int index = 0; index < Count; ++index)
        if (key == QLatin1StringView(Catalogue[index].key))
            return index;
    return -1;
}

} // namespace

void BossNpc::init()
{
    m_window = scope().window("bossnpc", [this](const Widget& window) { window.onClose([this] { hide(); }); });
    scope().onGameEnd([this] { hide(); });
    // The shop reads nothing of the message: any of them opens it afresh.
    const Channel channel = scope().channel(OPCODE);
    channel.otherwise([this](const Message&) { showApps(); });
    scope().reopenAfterReload(m_window, "bossnpc", channel);
}

void BossNpc::hide()
{
    if (!m_window.isVisible())
        return;
    m_window.hide();
    destroyApps();
}

// The counts are wired to the cells of the grid, so both are cleared together, before a new grid
// and after hiding.
void BossNpc::destroyApps()
{
    if (m_window.exists())
        m_window["grid"].clear();
    m_counts.clear();
}

void BossNpc::showApps()
{
    m_window.widget().show();
    destroyApps();
    m_counts.reset(Count);
    m_window["grid"].fill("EggColumn", GridOrder, [this](const Widget& column, int index) {
        const Egg& egg = Catalogue[index];
        const QString number = QString::number(index + 1);
        column["app"]
            .setId("app" + number)
            .set("image", scope().folder() + "/interface/" + egg.key)
            .setTooltip(format("%s\n%s\n%d %s por ovo.", egg.name, egg.description, egg.price, currencyOf(index)));
        // Drops the 7 characters of "Ovo de ", so "Ovo de Kleavor" becomes "Kleavor"; each name in
        // the catalogue has to keep that prefix.
        column["name"].setText(QString(egg.name).mid(7));
        m_counts.wire(column, index, [this, index](qint64 count) { buyItem(count, Catalogue[index].key); });
    });
}

void BossNpc::buyItem(qint64 quantity, const QString& key)
{
    const int index = findEgg(key);
    // One question at a time. A quantity below 1 or an unknown key ends here, before `index` is
    // used to look into the catalogue.
    if (m_question || quantity <= 0 || index < 0)
        return;
    const Egg& egg = Catalogue[index];
    // Two Gholdengo eggs come to 2 * 9999 = 19998 Crystal Coins. The cost only goes into the
    // question; the command carries just the key and the quantity.
    const qint64 cost = timesNumber(quantity, egg.price);
    m_question = scope().confirm(
        tr("Egg Breeder"),
        tr("Voce deseja comprar %dx %s, isso ira custar %d %s.", quantity, key, cost, currencyOf(index)),
        [this, quantity, key] {
            game().talk(format("#bossnpcitem %s|%d", key, quantity));
            hide();
        });
}

} // namespace velmo::bossnpc
