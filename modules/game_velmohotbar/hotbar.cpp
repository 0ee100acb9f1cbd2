/*
 * Draws the hotkey list as a bar of slots and turns clicks, drops and menu choices into calls on
 * the hotkeys module. A changed binding is not drawn at once: the module's change signal schedules
 * a rebuild, which refills the slots from its list. The bar belongs to one game and is made
 * shortly after its start, so methods that events can reach earlier check for it. Options are the
 * bar's own state, stored on each change, and item counts are refreshed separately from the slots.
 */
#include "game_velmohotbar/hotbar.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/popup_menu.h"
#include "engine/world/containers.h"
#include "game_hotkeys/hotkeys.h"
#include "game_interface/game_interface.h"
#include "gamelib/gamelib.h"
#include "gamelib/player.h"

VELMO_MODULE(game_velmohotbar, velmo::velmohotbar::Hotbar)

namespace velmo::velmohotbar {
namespace {

constexpr int OPCODE = 110;
constexpr auto Node = "velmoHotbar";
constexpr size_t MaxSlots = 24;
/// Below its default place lie the automation panels, the move bar and the chat.
constexpr int BottomGap = 220;
/// The team bar stands down the left of the map, in a column this wide.
constexpr int TeamBarReach = 200;
/// Between the chat and rows of the bar that rise above it.
constexpr int ChatGap = 4;

struct DraggedSlot {
    QString combo;
};

// An item takes precedence over text. A value whose short form is empty, such as "#", is described
// as an empty slot.
QString tooltipOf(const QString& combo, const hotkeys::HotkeySetting& setting, const ItemPtr& item)
{
    const QString options = "\nBotao direito: opcoes";
    if (item) {
        const QString& name = item->type().name;
        return (name.isEmpty() ? name : name + '\n') + combo + "  -  " + modeOf(setting.useType).text + options;
    }
    if (shortText(setting.value).isEmpty())
        return combo + " (vazio)\nArraste um item da mochila para ca";
    return combo + ": " + setting.value + (setting.autoSend ? "" : "\n(so escreve no chat)") + options;
}

} // namespace

void Hotbar::init()
{
    m_options = BarOptions::read(settings().node({Node, "options"}), BarOptions());
    m_button =
        module<topmenu::TopMenu>().addGameButton(scope(), {"velmoHotbarButton", "Hotbar (as mesmas teclas do Hotkeys)",
                                                           "/images/topbuttons/velmo/hotbar", [this] { toggle(); }});
    // Several bindings changed in a row, as in a swap of two slots, end in one rebuild.
    scope().on(keys().onHotkeysChanged, scope().coalesce([this] { rebuild(); }, 50ms));

    // Must be assigned before the connections below, which are handed this action. Opening a
    // container can fire many of these signals, and they share one recount.
    m_scheduleCounts = scope().coalesce([this] { refreshCounts(); }, 150ms);
    // Every message is the whole list of counts.
    scope().channel(OPCODE).otherwise([this](const Message& message) {
        m_serverCounts = readCounts(message.text());
        m_scheduleCounts();
    });
    Containers& containers = game().containers();
    scope().on(containers.opened, m_scheduleCounts);
    scope().on(containers.closed, m_scheduleCounts);
    scope().on(containers.sizeChanged, m_scheduleCounts);
    scope().on(containers.itemUpdated, m_scheduleCounts);
    scope().on(game().inventoryChanged, m_scheduleCounts);
    scope().onGameStart([this] { onGameStart(); });
}

hotkeys::Hotkeys& Hotbar::keys() const
{
    return module<hotkeys::Hotkeys>();
}

Hotbar::Setting Hotbar::settingOf(const QString& combo) const
{
    const hotkeys::HotkeyList& list = keys().list();
    return list.contains(combo) ? list.at(combo) : Setting();
}

void Hotbar::onGameStart()
{
    // The counts belong to the previous character; without them countOf() goes by the items the
    // client sees until the server sends a new list.
    m_serverCounts.reset();
    // What was stored while offline counts from the next game on.
    if (const QJsonObject stored = settings().node({Node, "options"}); !stored.isEmpty())
        m_options = BarOptions::read(stored, m_options);
    // The older bindings come first so that the rebuild already finds them, and the bar must exist
    // before it can be filled or shown.
    gameScope().after(200ms, [this] {
        importOlderBar();
        createBar();
        rebuild();
        showBar();
    });
}

void Hotbar::importOlderBar()
{
    // The same character name on two hosts is migrated separately.
    const QString character = lib().loginSession().host + '|' + game().characterName();
    if (settings().has({Node, "migrated", character}))
        return;
    for (const auto& [combo, setting] : readOlderBar(settings().text({Node, "chars", character}))) {
        // A key that the player has already bound wins over the older bar's item.
        if (settingOf(combo).isEmpty())
            keys().setHotkey(combo, setting);
    }
    // Set even when there was nothing to import, so a key cleared later is not filled again at the
    // next start.
    settings().set({Node, "migrated", character}, true);
}

void Hotbar::createBar()
{
    const auto& screen = module<interface::GameInterface>();
    const Widget root = screen.getRootPanel();
    // It comes late, and must not cover the windows that are open by then.
    m_bar = gameScope().create("velmohotbar", root);
    const auto layers = root.children();
    // The bar goes in directly after the right panel among the root's children, hence the index
    // plus one.
    m_bar.setParent(root, int(std::ranges::find(layers, screen.getRightPanel()) - layers.begin()) + 1);

    m_bar.onRightClick([this](const MouseEvent& event) { openMenu(event.position); });
    m_bar.onMoved([this] {
        m_options.position = m_bar.position();
        storeOptions();
    });
    // The default place depends on the size of both the root and the bar, so a change to either
    // places it again. The watches on the root are owned by the game's scope, because the root
    // outlives the bar.
    for (const char* side : {"width", "height"})
        gameScope().own(root.watch(side, [this] { placeBar(); }));
    m_bar.onChange("width", [this] { placeBar(); }).onChange("height", [this] { placeBar(); });
}

void Hotbar::storeOptions()
{
    settings().set({Node, "options"}, m_options.write());
}

void Hotbar::setHidden(bool hidden)
{
    m_options.hidden = hidden;
    storeOptions();
    showBar();
    m_bar.raise();
}

void Hotbar::showBar()
{
    m_bar.setVisible(isShown());
    m_button.setOn(isShown());
}

bool Hotbar::liesClear() const
{
    // A vertical bar wraps into as many columns as the screen's height needs, where the player drags it.
    if (!m_bar || m_options.vertical)
        return true;
    const Widget root = m_bar.parent();
    // The wider of the inset and the team bar's column counts. In a root 1200 wide with insets of
    // 0 on the left and 190 on the right, a bar of up to 810 lies clear.
    const int left = std::max(root.get("leftInset").toInt(), TeamBarReach);
    return m_bar.width() <= root.width() - root.get("rightInset").toInt() - left;
}

// Works out the default place first, then lets a stored position replace it. The lower limit at
// the end applies to both, so a stored position above the top bar is moved down on screen.
void Hotbar::placeBar()
{
    // What remains of the parent around the bar; half of its width centres the bar, so 1000 less
    // 400 puts it at x 300.
    const QSize room = m_bar.parent().size() - m_bar.size();
    // A row too long for the room goes on in others; where not even one slot lies clear, it lies across the top of
    // the map, above the panels that stand over the chat.
    QPoint byDefault(room.width() / 2, liesClear() ? room.height() - BottomGap + m_bar.get("wrapped").toInt() : 0);
    // Rows that would go on over the chat rise above it, as far as the top bar lets them.
    const Widget root = m_bar.parent();
    // The chat's top is turned into the root's coordinates. With it at 500 and a bar 40 high, y is
    // at most 456, which leaves the gap of 4 between them.
    if (const Widget chat = module<interface::GameInterface>().getBottomPanel(); chat && chat.isVisible())
        byDefault.setY(std::min(byDefault.y(), chat.rect().top() - root.rect().top() - m_bar.height() - ChatGap));
    const QPoint place = m_options.position.value_or(byDefault);
    // Under the top bar its handle could not be reached.
    m_bar.placeInsideParent({place.x(), std::max(place.y(), m_bar.get("topInset").toInt())});
}

void Hotbar::rebuild()
{
    // The hotkeys can change while no game is running or before the delayed creation of the bar.
    if (!m_bar)
        return;
    std::vector<QString> combos;
    for (const auto& [combo, setting] : keys().list()) {
        // Empty bindings are dropped before the limit is applied, so with showAll off they take no
        // room among the 24 slots.
        if (combos.size() < MaxSlots && (m_options.showAll || !setting.isEmpty()))
            combos.push_back(combo);
    }
    m_bar.set("vertical", m_options.vertical).set("locked", m_options.locked).set("count", int(combos.size()));
    m_bar["slots"].fill("HotbarSlot", combos, [this](const Widget& slot, const QString& combo, int index) {
        slot.setId(format("slot%d", index + 1));
        drawSlot(slot, combo, settingOf(combo));
        wireSlot(slot, combo);
    });
    // Filling may have changed the bar's size, so it is placed afterwards; the slots then need
    // their counts, which the recount sets.
    placeBar();
    m_scheduleCounts();
}

void Hotbar::drawSlot(const Widget& slot, const QString& combo, const Setting& setting)
{
    const ItemPtr item = setting.makeItem(client().things());
    ItemWidget(slot).setItem(item).setTooltip(tooltipOf(combo, setting, item));
    slot["keyLabel"].setText(shortCombo(combo));
    // The mode letter means something only for an item; a slot with text shows its shortened text
    // instead.
    slot["modeLabel"].setText(item ? modeOf(setting.useType).letter : "");
    slot["textLabel"]
        .setText(item ? QString() : shortText(setting.value))
        .setColor(setting.autoSend ? palette::text : palette::quiet);
}

// The handlers keep the key combination and not its setting, so they look up the binding as it is
// when they run.
void Hotbar::wireSlot(const Widget& slot, const QString& combo)
{
    slot.onClick([this, combo] { keys().runHotkey(combo); });
    slot.onRightClick([this, combo](const MouseEvent& event) { openMenu(event.position, combo); });
    slot.onDragStart([this, combo](Drag& drag) {
        const Setting setting = settingOf(combo);
        drag.payload = DraggedSlot{combo};
        drag.cursor = "target";
        if (setting.itemId)
            drag.ghost = module<interface::GameInterface>().itemGhost(*setting.itemId);
        return !setting.isEmpty();
    });
    slot.onDragHover([slot](const Drag& drag, bool inside) {
        slot.set("highlighted", inside && ItemWidget::isItemWidget(drag.source));
    });
    slot.onDrop([this, combo](const Drag& drag) { return dropOn(combo, drag); });
}

// Handles two kinds of drop: another slot swaps its binding with this one, and an item from an
// item widget replaces this binding. Returns whether anything was taken.
bool Hotbar::dropOn(const QString& combo, const Drag& drag)
{
    if (const auto* other = drag.carried<DraggedSlot>(); other && other->combo != combo) {
        // Copied before the first setHotkey() overwrites it. With A on F1 and B on F2, dropping F1
        // on F2 puts A on F2 and then B on F1.
        const Setting replaced = settingOf(combo);
        keys().setHotkey(combo, settingOf(other->combo));
        keys().setHotkey(other->combo, replaced);
        return true;
    }
    const auto* dragged = drag.carried<interface::DraggedThing>();
    const ItemPtr item = dragged && ItemWidget::isItemWidget(drag.source) ? dragged->thing->asItem() : nullptr;
    if (item)
        keys().setHotkey(combo, Setting::forItem(*item));
    return bool(item);
}

void Hotbar::openMenu(QPoint position, const QString& combo)
{
    PopupMenu menu;
    const Setting setting = settingOf(combo);
    if (setting.itemId) {
        for (const UseMode& mode : UseModes) {
            // The copy changes the use type alone, so the item and its other settings survive the
            // choice.
            Setting chosen = setting;
            chosen.useType = mode.useType;
            menu.addOption(QString(mode.useType == setting.useType ? "> " : "   ") + mode.text,
                           [this, combo, chosen] { keys().setHotkey(combo, chosen); });
        }
    }
    if (!setting.isEmpty())
        menu.addSeparator().addOption("Limpar " + combo, [this, combo] { keys().setHotkey(combo, Setting()); });

    // The reference stays valid after this method returns because each option passed in is a
    // member of m_options. The label names what a click will do, not the present state.
    const auto addSwitch = [&](bool& option, const char* whileOn, const char* whileOff) {
        menu.addOption(option ? whileOn : whileOff, [this, &option] {
            option = !option;
            storeOptions();
            rebuild();
        });
    };
    menu.addSeparator().addOption("Abrir Hotkeys (Ctrl+K)", [this] { keys().show(); });
    addSwitch(m_options.showAll, "Mostrar so as hotkeys usadas", "Mostrar todas as hotkeys");
    addSwitch(m_options.vertical, "Hotbar na horizontal", "Hotbar na vertical");
    addSwitch(m_options.locked, "Destravar posicao", "Travar posicao");
    menu.addOption("Esconder hotbar", [this] { setHidden(true); }).display(ui(), position);
}

void Hotbar::refreshCounts()
{
    if (!m_bar)
        return;
    // Capped while still 64 bits wide, so the value fits an int: 2500 is set as 1000.
    for (const Widget& slot : m_bar["slots"].children())
        slot.set("carried", int(std::min<qint64>(countOf(ItemWidget(slot).itemId()), 1000)));
}

qint64 Hotbar::countOf(int itemId) const
{
    // Once a server list is there it decides alone: an item missing from it counts 0, even if a
    // container on screen holds some.
    if (m_serverCounts)
        return m_serverCounts->contains(itemId) ? m_serverCounts->at(itemId) : 0;
    qint64 count = 0;
    for (const ItemPtr& item : getItems(game(), itemId)) {
        // Items lying in these two extra slots are not added to the count.
        const bool isTool = item->position == Position::inventorySlot(InventorySlotExt2)
                            || item->position == Position::inventorySlot(InventorySlotExt3);
        count += isTool ? 0 : item->count();
    }
    return count;
}

} // namespace velmo::velmohotbar
