/*
 * Offers the looks sent by the server as a grid of creature previews. A message is filtered to
 * valid numbers, the window is shown and the tiles are rebuilt from scratch; a click on a tile
 * leads through a question to a spoken command that carries the number.
 */
#include "game_addonsystem/addonsystem.h"

#include "engine/ui/creature_widget.h"

#include <QRegularExpression>

VELMO_MODULE(game_addonsystem, velmo::addonsystem::AddonSystem)

namespace velmo::addonsystem {
namespace {

constexpr int OPCODE = 63;
constexpr int Columns = 4;
constexpr int Tile = 64;
// Rows stand as far apart as columns, so that no tile lies over another.
constexpr int Step = 68;
constexpr int RowsInView = 6;

/// Only a decimal number is a look; anything else the server might put between two commas is dropped.
QStringList looksOf(const QStringList& items)
{
    // Five digits at most keep toInt() from overflowing. The second limit is that of the quint16
    // outfit type: 70000 passes the pattern, but the cast would turn it into 4464.
    static const QRegularExpression digits("^[0-9]{1,5}$");
    QStringList looks;
    for (const QString& item : items)
        if (digits.match(item).hasMatch() && item.toInt() <= 65535)
            looks << item;
    return looks;
}

} // namespace

void AddonSystem::init()
{
    m_window = scope().window("addonsystem", [this](const Widget& window) { window.onClose([this] { hide(); }); });
    scope().onGameEnd([this] { hide(); });
    // A comma list, every item followed by its comma.
    scope().channel(OPCODE).otherwise([this](const Message& message) { parse(message.text()); });
}

void AddonSystem::parse(const QString& text)
{
    // A list without a valid look still opens the window, which then gets its "empty" state.
    m_addons = looksOf(Message(text).commaList());
    m_window.widget().show();
    showAddons(m_addons);
}

void AddonSystem::destroyApps()
{
    if (m_window.exists())
        m_window["tiles"].clear();
}

void AddonSystem::showAddons(const QStringList& list)
{
    // The old tiles go first, since the new ones use the same ids, from addon1 up.
    destroyApps();
    const Widget tiles = m_window["tiles"];
    const int count = int(list.size());
    for (int index = 0; index < count; ++index) {
        const QString item = list[index];
        const Widget tile = tiles.add("Addon", format("addon%d", index + 1));
        // Filled row by row: index 5 lands in column 1 of row 1, at (68, 68).
        tile.setPosition({Step * (index % Columns), Step * (index / Columns)});
        CreatureWidget(tile["creature"]).setOutfit({.type = quint16(item.toInt())});
        tile.setTooltip(format("Addon %d", index + 1));
        tile.onClick([this, item] { changeAddon(item); });
    }
    const int columns = std::min(count, Columns);
    // Rounded up: 5 tiles need (5 + 3) / 4 = 2 rows.
    const int rows = (count + Columns - 1) / Columns;
    // The last tile adds no gap behind it, so 4 columns take 64 + 68 * 3 = 268. Without the check,
    // zero columns would give -4.
    const int width = columns == 0 ? 0 : Tile + Step * (columns - 1);
    const int height = rows == 0 ? 0 : Tile + Step * (rows - 1);
    tiles.setSize({width, height});
    m_window.widget().set("rowsInView", std::min(rows, RowsInView)).set("empty", count == 0);
}

void AddonSystem::changeAddon(const QString& item)
{
    if (m_question)
        return;
    // The item is captured by value, as the list may be replaced while the question is open.
    // Nothing is sent unless the player agrees.
    m_question = scope().confirm(tr("Addons"), tr("Deseja mudar o Addon do seu pokemon?"), [this, item] {
        game().talk("#addonsystem " + item);
        destroyApps();
        hide();
    });
}

void AddonSystem::hide()
{
    m_addons.clear();
    if (m_window.isVisible())
        m_window.hide();
}

} // namespace velmo::addonsystem
