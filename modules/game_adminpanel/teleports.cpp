/*
 * Sends teleport requests and edits the favourites. The settings text is the only store for these:
 * adding or removing reads or copies the list, writes it back whole and redraws from it. Positions
 * come from m_self, as the last state left it.
 */
#include "game_adminpanel/adminpanel.h"

#include <numeric>

// The teleport tab: coordinates, floors, the towns the server lists and the favourites kept in the settings.

namespace velmo::adminpanel {

void AdminPanel::wireTeleports(const Widget& window)
{
    window["posGo"].onClick([this] { m_channel.send("GOTO", txt("posX"), txt("posY"), txt("posZ")); });
    window["posFill"].onClick([this] {
        field("posX").setText(QString::number(m_self.x));
        field("posY").setText(QString::number(m_self.y));
        field("posZ").setText(QString::number(m_self.z));
    });
    window["floorUp"].onClick([this] { m_channel.send("FLOOR", "up"); });
    window["floorDown"].onClick([this] { m_channel.send("FLOOR", "down"); });
    window["favAdd"].onClick([this] { addFavourite(); });
    window["favName"].onEnter([this] { addFavourite(); });
    renderTowns();
    renderFavourites();
}

// Also run by renderState, since each state replaces the towns.
void AdminPanel::renderTowns()
{
    field("townList").fill("AdmTownButton", m_self.towns, [this](const Widget& button, const Town& town) {
        button.setText(town.name)
            .setTooltip(format("%s, %s, %s", town.x, town.y, town.z))
            .onClick([this, id = town.id] { m_channel.send("TOWN", id); });
    });
}

void AdminPanel::addFavourite()
{
    std::vector<Favourite> favourites = readFavourites(settings().text("adminFavs"));
    const QString typed = txt("favName");
    // At 100,200 an unnamed favourite is called "Ponto 100,200"; writeFavourites then stores it as
    // "Ponto 100 200".
    const QString name = typed.isEmpty() ? format("Ponto %s,%s", m_self.x, m_self.y) : typed;
    // Negative coordinates are raised to 0, because readFavourites would skip an entry with a
    // minus sign.
    favourites.push_back(
        {name, std::max<qint64>(0, m_self.x), std::max<qint64>(0, m_self.y), std::max<qint64>(0, m_self.z)});
    settings().set("adminFavs", writeFavourites(favourites));
    field("favName").setText({});
    renderFavourites();
}

void AdminPanel::renderFavourites()
{
    const std::vector<Favourite> favourites = readFavourites(settings().text("adminFavs"));
    // The rows are filled from positions rather than favourites, so that the remove button knows
    // which entry to erase even when two are equal.
    const std::vector<int> indices = [&] {
        std::vector<int> all(favourites.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    field("favList").fill("AdmFavRow", indices, [this, favourites](const Widget& row, int index) {
        const Favourite& favourite = favourites[index];
        row["name"].setText(format("%s   (%s, %s, %s)", favourite.name, favourite.x, favourite.y, favourite.z));
        row["goButton"].onClick([this, favourite] { m_channel.send("GOTO", favourite.x, favourite.y, favourite.z); });
        // The index belongs to the captured copy of the list, so the two stay in step; the redraw
        // then gives the remaining rows new indices.
        row["removeButton"].onClick([this, favourites, index] {
            std::vector<Favourite> rest = favourites;
            rest.erase(rest.begin() + index);
            settings().set("adminFavs", writeFavourites(rest));
            renderFavourites();
        });
    });
}

} // namespace velmo::adminpanel
