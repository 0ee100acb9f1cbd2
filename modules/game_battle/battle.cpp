/*
 * Keeps the rows of the battle window in step with the creatures around the player. Each game
 * start builds the window, subscribes to map and game events and fills the list from the map's
 * spectators; after that, events add, drop, repaint or move single rows. m_rows finds a row by
 * creature id, while the order of the rows lives only in the order of the panel's children. The
 * filters decide whether a creature has a row, and sight decides only whether that row is visible.
 * Sort type and order are read from the settings at each use, so their setters store the value and
 * then rebuild the list.
 */
#include "game_battle/battle.h"

#include "client_topmenu/topmenu.h"
#include "engine/world/map.h"
#include "game_interface/game_interface.h"
#include "gamelib/positions.h"
#include "gamelib/side_window.h"

VELMO_MODULE(game_battle, velmo::battle::Battle)

namespace velmo::battle {
namespace {

constexpr auto SettingsNode = "BattleList";

/// Both in the order of their box's options.
const QStringList SortTypes{"name", "distance", "age", "health"};
// drawControls() passes isSortDesc() as the index, so "asc" must stay at 0 and "desc" at 1.
const QStringList SortOrders{"asc", "desc"};

constexpr std::pair<const char*, bool Filters::*> FilterBoxes[] = {
    {"hidePlayers", &Filters::hidePlayers},   {"hideNPCs", &Filters::hideNpcs},
    {"hideMonsters", &Filters::hideMonsters}, {"hideSkulls", &Filters::hideSkulls},
    {"hideParty", &Filters::hideParty},
};

/// The server keeps the client aware of a rim of tiles beyond those that it sees.
bool hasSight(const Map& map, Position player, Position position)
{
    // Half the range less one on each axis: a range 18 wide and 14 high gives limits of 8 and 6
    // tiles.
    return player.isInRange(position, map.awareRange().width() / 2 - 1, map.awareRange().height() / 2 - 1);
}

} // namespace

void Battle::init()
{
    const Widget button = module<topmenu::TopMenu>().addGameButton(
        scope(), {"battleButton", tr("Battle") + " (Ctrl+B)", "/images/topbuttons/battle", [this] { toggle(); }});
    scope().key("Ctrl+B", [this] { toggle(); });
    scope().onGameStart([this, button] {
        createWindow(button);
        // A package without the layout has no list to fill.
        if (!m_window)
            return;
        // Rows and first-seen times belong to the creatures of one game, so both are emptied when
        // its scope ends.
        gameScope().onExit([this] { removeAllCreatures(); });
        listen();
        checkCreatures();
    });
}

void Battle::createWindow(const Widget& button)
{
    m_window = createSideWindow(*this, gameScope(), "battle", button);
    m_panel = m_window["battlePanel"];
    m_window["toggleFilterButton"].onClick([this] { toggleFilterPanel(); });
    m_window["sortTypeBox"].onChoice([this](int index) { setSortType(SortTypes[index]); });
    m_window["sortOrderBox"].onChoice([this](int index) { setSortOrder(SortOrders[index]); });
    for (const auto& [id, filter] : FilterBoxes) {
        // The box takes the stored value before its handler is attached, so setting it up here
        // does not rebuild the list. The filters are members of the module and carry over to the
        // next game's window.
        m_window[id].setChecked(m_filters.*filter).onToggle([this, filter = filter](bool checked) {
            m_filters.*filter = checked;
            checkCreatures();
        });
    }
    drawControls();
}

void Battle::listen()
{
    ModuleScope& scope = gameScope();
    Map& map = game().map();
    scope.on(map.creatureAppeared, [this](const CreaturePtr& creature) { addOrRemove(creature); });
    // An outfit change runs the filters again, so it can add or drop a row.
    scope.on(map.outfitChanged, [this](const CreaturePtr& creature) { addOrRemove(creature); });
    scope.on(map.creatureDisappeared, [this](const CreaturePtr& creature) { removeCreature(creature); });
    scope.on(map.creatureMoved,
             [this](const CreaturePtr& creature, Position from) { onCreatureMoved(creature, from); });
    // These events also come for creatures that the filters keep out; rowOf() then gives an empty
    // row.
    scope.on(map.skullChanged, [this](const CreaturePtr& creature) { rowOf(creature).updateSkull(); });
    scope.on(map.emblemChanged, [this](const CreaturePtr& creature) { rowOf(creature).updateEmblem(); });
    scope.on(map.iconsChanged, [this](const CreaturePtr& creature, int icon, int category, int count) {
        rowOf(creature).updateIcons(std::array{CreatureIcon{icon, category, count}});
    });
    scope.on(map.healthChanged, [this](const CreaturePtr& creature) {
        rowOf(creature).setLifeBarPercent(creature->healthPercent);
        // Health is part of the sort key only under this type; otherwise the row's place cannot
        // have changed.
        if (getSortType() == u"health")
            sortIn(rowOf(creature));
    });
    // The former target has to lose its mark and the new one gain it. Either may be null when a
    // target is set or dropped, which rowOf() answers with an empty row.
    const auto onTargetChange = [this](const CreaturePtr& creature, const CreaturePtr& previous) {
        updateBattleButton(rowOf(previous));
        updateBattleButton(rowOf(creature));
    };
    scope.on(game().attackedCreatureChanged, onTargetChange);
    scope.on(game().followedCreatureChanged, onTargetChange);
}

QString Battle::getSortType() const
{
    return settings().text({SettingsNode, "sortType"}, SortTypes.first());
}

void Battle::setSortType(const QString& type)
{
    settings().set({SettingsNode, "sortType"}, type);
    drawControls();
    checkCreatures();
}

QString Battle::getSortOrder() const
{
    return settings().text({SettingsNode, "sortOrder"}, SortOrders.first());
}

void Battle::setSortOrder(const QString& order)
{
    settings().set({SettingsNode, "sortOrder"}, order);
    drawControls();
    checkCreatures();
}

bool Battle::isHidingFilters() const
{
    return settings().boolean({SettingsNode, "hidingFilters"});
}

void Battle::setHidingFilters(bool hiding)
{
    // Only the panel's visibility changes: the filters go on applying while it is hidden, so the
    // list needs no rebuild.
    settings().set({SettingsNode, "hidingFilters"}, hiding);
    drawControls();
}

void Battle::drawControls()
{
    m_window.set("filtersShown", !isHidingFilters());
    // A stored type that is not among the options gives -1 and selects the first, "name". That
    // agrees with the sorting, since SortKey::of() leaves the number at 0 for an unknown type and
    // the names decide.
    m_window["sortTypeBox"].setCurrentIndex(std::max(0, int(SortTypes.indexOf(getSortType()))));
    m_window["sortOrderBox"].setCurrentIndex(isSortDesc());
}

// Ages start again here, because the removal also forgets when each creature was first seen.
// Creatures added within the same second then tie by age and stand by name.
void Battle::checkCreatures()
{
    removeAllCreatures();
    if (!m_window)
        return;
    for (const CreaturePtr& creature : game().map().spectators(playerPosition()))
        addOrRemove(creature);
}

void Battle::removeAllCreatures()
{
    // Each pass takes out the row at the front, so the loop ends only because every row is stored
    // under the id of its own creature.
    while (!m_rows.empty())
        removeCreature(m_rows.begin()->second.getCreature());
    m_firstSeen.clear();
}

bool Battle::doCreatureFitFilters(const Creature& creature) const
{
    return m_filters.admit(creature, playerPosition());
}

UICreatureButton Battle::rowOf(const CreaturePtr& creature) const
{
    // A null creature is treated like one without a row, so callers can pass a target that may be
    // absent.
    const auto found = creature ? m_rows.find(creature->id()) : m_rows.end();
    return found == m_rows.end() ? UICreatureButton() : found->second;
}

void Battle::addOrRemove(const CreaturePtr& creature)
{
    doCreatureFitFilters(*creature) ? addCreature(creature) : removeCreature(creature);
}

// Also serves creatures that already have a row; then only its visibility is refreshed.
void Battle::addCreature(const CreaturePtr& creature)
{
    // Must come before createRow(), whose sorting reads this entry with at() and would throw
    // without it. An existing time is kept, so a creature that leaves and returns keeps its age
    // until the list is rebuilt.
    m_firstSeen.try_emplace(creature->id(), scheduler().now() / 1s);
    const UICreatureButton row = hasCreature(creature) ? rowOf(creature) : createRow(creature);
    // Out of sight the row is hidden, not removed, so it keeps its place and can reappear when the
    // player comes closer.
    row.setVisible(hasSight(game().map(), playerPosition(), creature->position));
}

UICreatureButton Battle::createRow(const CreaturePtr& creature)
{
    const UICreatureButton row(m_panel.add("BattleButton"));
    if (!row)
        return row;
    // The creature must be set before the row is sorted, since sortIn() dereferences the creature
    // of every child in the panel.
    row.setup(creature);
    row.onMouseRelease(
        [this, creature](const MouseEvent& event) { return onBattleButtonMouseRelease(creature, event); });
    row.onHover([this, row](bool hovered) {
        row.setFlag(&UICreatureButton::Flags::isHovered, hovered);
        updateBattleButton(row);
    });
    m_rows[creature->id()] = row;
    updateBattleButton(row);
    sortIn(row);
    return row;
}

void Battle::removeCreature(const CreaturePtr& creature)
{
    // Taking the entry out of the map first means that rowOf() can no longer find a row that is
    // being destroyed. A creature without a row is passed over.
    if (const auto entry = m_rows.extract(creature->id())) {
        entry.mapped().destroy();
        // The creature can outlive its row, so the square kept in its decoration has to be cleared
        // separately.
        creature->decoration.staticSquare.reset();
    }
}

SortKey Battle::sortKey(const Creature& creature, const QString& type) const
{
    return SortKey::of(creature, type, playerPosition(), m_firstSeen.at(creature.id()));
}

// Moves one row to its place and relies on the others being in order already. Ascending, a row at
// distance 4 among 2, 4, 4 and 7 gets index 1, in front of its equals if its name does not come
// later than theirs.
void Battle::sortIn(const UICreatureButton& row)
{
    if (!row)
        return;
    const QString type = getSortType();
    const bool ascending = isSortAsc();
    const SortKey key = sortKey(*row.getCreature(), type);
    std::vector<Widget> others = m_panel.children();
    // The row itself is left out, so that it is not compared with itself and the index counts only
    // the other rows.
    std::erase(others, row);
    const auto next = std::ranges::find_if(others, [&](const Widget& other) {
        return key.goesBefore(sortKey(*UICreatureButton(other).getCreature(), type), ascending);
    });
    // When no other row has to follow, next is the end and the index equals their number, which
    // puts the row last.
    row.setParent(m_panel, int(next - others.begin()));
}

void Battle::updateBattleButton(const UICreatureButton& row) const
{
    if (const CreaturePtr creature = row.getCreature()) {
        row.setFlag(&UICreatureButton::Flags::isTarget, creature == game().attackedCreature());
        row.setFlag(&UICreatureButton::Flags::isFollowed, creature == game().followedCreature());
        row.update();
    }
}

void Battle::onCreatureMoved(const CreaturePtr& creature, Position from)
{
    // The player's own step shifts the distance and sight of every row. A change of floor also
    // changes whom the filters admit, so the list is built anew.
    if (creature->isLocalPlayer())
        return creature->position.z == from.z ? onPlayerStep() : checkCreatures();
    addOrRemove(creature);
    if (getSortType() == u"distance")
        sortIn(rowOf(creature));
}

void Battle::onPlayerStep()
{
    std::vector<Widget> rows = m_panel.children();
    if (getSortType() == u"distance") {
        // The sign turns the order round: descending, distances 2 and 5 rank as -2 and -5, so 5
        // comes first.
        const auto rank = [player = playerPosition(), sign = isSortAsc() ? 1 : -1](const Widget& row) {
            return sign * stepsBetween(UICreatureButton(row).getCreature()->position, player);
        };
        // A stable sort keeps rows at equal distance in their former order, so they do not swap
        // places at each step.
        std::ranges::stable_sort(rows, {}, rank);
        // Raising the rows one after another puts each behind those raised before it, which leaves
        // the children in sorted order.
        std::ranges::for_each(rows, &Widget::raise);
    }
    // Each of these creatures has a row already, so this only shows or hides it for the player's
    // new position.
    for (const Widget& row : rows)
        addCreature(UICreatureButton(row).getCreature());
}

bool Battle::onBattleButtonMouseRelease(const CreaturePtr& creature, const MouseEvent& event)
{
    const bool left = event.button == Qt::LeftButton;
    // The exchange stands first so that the next release clears the flag whichever button it is.
    // With both buttons down, the first release looks and the second one ends here.
    if (std::exchange(m_swallowNextRelease, false) || (!left && event.button != Qt::RightButton))
        return false;
    auto& screen = module<interface::GameInterface>();
    // Asks whether the opposite button is still held: the right one on a left release, the left
    // one on a right release.
    m_swallowNextRelease = event.held.testFlag(left ? Qt::RightButton : Qt::LeftButton);
    if (m_swallowNextRelease || (left && event.modifiers.testFlag(Qt::ShiftModifier)))
        game().look(creature);
    else if (!left)
        screen.createThingMenu(event.position, nullptr, nullptr, creature);
    else if (creature == game().attackedCreature())
        game().attack(nullptr);
    else if (creature->isNpc())
        screen.checkMaxDistanceToGreetingNpc(*creature);
    else
        game().attack(creature);
    return true;
}

} // namespace velmo::battle
