#include "game_storage/refresh.h"

#include "gamelib/formatting.h"

namespace velmo::storage {
namespace {

constexpr int MaxSlots = 1000;
constexpr size_t MaxTabs = 100;

void readHeader(Refresh& refresh, const Record& record)
{
    refresh.hasHeader = true;
    refresh.summary = format("Pokemons %d / %d   -   Itens %s", record.number(2), record.number(3, 600),
                             amountText(record.number(4)));
    if (const qint64 homeless = record.number(11); homeless > 0)
        refresh.summary += format("   -   %d sem vaga", homeless);
    refresh.tab = record.integer(5);
    refresh.page = record.integer(6, 1);
    refresh.pages = record.integer(7, 1);
    refresh.box = record.integer(8, 1);
    refresh.boxes = record.integer(9, 30);
    refresh.slots = record.bounded(10, 0, MaxSlots, 20);
}

int wrapped(int number, int last)
{
    return number < 1 ? std::max(1, last) : number > last ? 1 : number;
}

} // namespace

Section sectionOf(int tab)
{
    if (tab >= PokemonTab)
        return tab == PokemonTab ? Section::Pokemon : Section::Items;
    return tab == ForgeTab ? Section::Forge : Section::Market;
}

StoredPokemon StoredPokemon::read(const Record& record)
{
    return {.name = record.text(3, "?"),
            .level = record.number(4, 1),
            .ball = record.integer(5),
            .health = record.number(6),
            .maxHealth = record.number(7),
            .genes = {.gender = record.text(9),
                      .stars = record.integer(10),
                      .ivPct = record.integer(8, -1),
                      .boost = record.integer(12),
                      .tags = record.list(13)},
            .hasStars = record.has(9),
            .locked = record.flag(14)};
}

int StoredPokemon::healthPercent() const
{
    return maxHealth <= 0 ? 100 : static_cast<int>(std::clamp<qint64>(health * 100 / maxHealth, 0, 100));
}

QString StoredPokemon::tooltip() const
{
    QStringList lines{name, format("Nivel %d", level), format("HP %s / %s", amountText(health), amountText(maxHealth))};
    if (genes.isRated())
        lines << genes.ivLine();
    if (genes.boost > 0)
        lines << format("Boost +%d", genes.boost);
    if (!genes.tags.isEmpty())
        lines << genes.tags.join(" / ");
    if (locked)
        lines << "[Cadeado] nao vende, nao libera, nao forja";
    return lines.join('\n');
}

QString StoredPokemon::tag() const
{
    QStringList words;
    if (!genes.tags.filter("Tera").isEmpty())
        words << "Tera";
    if (genes.boost > 0)
        words << format("+%d", genes.boost);
    return words.join(' ');
}

Refresh Refresh::read(const Message& message)
{
    Refresh refresh;
    ForgeState& forge = refresh.forge;
    const auto offer = [&](const Record& record) { refresh.offers.push_back(PlayerMarketOffer::read(record, {})); };
    readLines(
        message,
        {
            {"PC", [&](const Record& record) { readHeader(refresh, record); }},
            {"T",
             [&](const Record& record) {
                 if (refresh.tabs.size() < MaxTabs)
                     refresh.tabs.push_back({record.integer(2), record.text(3), record.integer(4), record.number(5)});
             }},
            {"F",
             [&](const Record& record) {
                 if (refresh.filters.size() < MaxTabs)
                     refresh.filters.push_back({record.integer(2), record.text(3), 0, record.number(4)});
             }},
            {"P",
             [&](const Record& record) {
                 if (record.optionalNumber(2))
                     refresh.pokemon[record.integer(2)] = StoredPokemon::read(record);
             }},
            {"I",
             [&](const Record& record) {
                 refresh.items.push_back({record.number(2), record.integer(3), record.number(4), record.text(5)});
             }},
            {"M", offer},
            {"O", offer},
            {"B",
             [&](const Record& record) {
                 refresh.balances = {record.number(2), record.number(3), record.number(4), record.number(5)};
             }},
            {"FS", [&](const Record& record) { forge.readSpecies(record); }},
            {"FP", [&](const Record& record) { forge.readCandidate(record); }},
            {"FA", [&](const Record& record) { forge.readAttribute(record); }},
            {"FC", [&](const Record& record) { forge.readCost(record); }},
            {"FX", [&](const Record& record) { forge.readCurrent(record); }},
        });
    return refresh;
}

bool Refresh::isActive(int index) const
{
    return index == tab || (index == MarketTab && tab < OwnOffersTab && tab != ForgeTab);
}

bool Refresh::tabIsOthers() const
{
    return std::ranges::any_of(tabs, [this](const Tab& each) { return each.index == tab && each.name == u"Outros"; });
}

const StoredPokemon* Refresh::pokemonAt(int slot) const
{
    const auto found = pokemon.find(slot);
    return found == pokemon.end() ? nullptr : &found->second;
}

const StoredItem* Refresh::item(qint64 id) const
{
    const auto found = std::ranges::find(items.rbegin(), items.rend(), id, &StoredItem::id);
    return found == items.rend() ? nullptr : &*found;
}

int Refresh::boxBeside(int step) const
{
    return wrapped(box + step, boxes);
}

int Refresh::pageBeside(int step) const
{
    return wrapped(page + step, pages);
}

} // namespace velmo::storage
