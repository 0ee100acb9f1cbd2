#include "game_buffs/buffs.h"

#include "engine/core/resources.h"
#include "engine/ui/item_widget.h"
#include "game_interface/game_interface.h"
#include "gamelib/formatting.h"

VELMO_MODULE(game_buffs, velmo::buffs::Buffs)

namespace velmo::buffs {
namespace {

constexpr int OPCODE = 84;
constexpr int MARGIN_X = 8;
constexpr int MARGIN_Y = 50;

} // namespace

void Buffs::init()
{
    // As a child of the map it follows that, and lies under every window.
    m_panel = scope().create("buffs", module<interface::GameInterface>().getMapPanel());
    m_panel.setPosition({MARGIN_X, MARGIN_Y}).set("phone", isPhone()).hide();
    // Every message is the whole list, an empty one too.
    scope().channel(OPCODE).otherwise([this](const Message& message) { setEffects(readEffects(message, effects())); });
    scope().onGameEnd([this] { setEffects({}); });
    // After a reload the list that the server sent before is still there.
    if (!effects().empty())
        setEffects(effects());
}

void Buffs::setEffects(Effects list)
{
    effects() = std::move(list);
    m_tick = scope().every(1s, [this] { tick(); });
    draw();
}

void Buffs::tick()
{
    countDown(effects());
    draw();
}

void Buffs::draw()
{
    m_panel.fill("BuffRow", effects(), [this](const Widget& row, const Effect& effect) { drawRow(row, effect); });
    m_panel.setVisible(!effects().empty()).raise();
    if (effects().empty())
        m_tick.cancel();
}

void Buffs::drawRow(const Widget& row, const Effect& effect) const
{
    row.set("accent", effect.color).setTooltip(effect.desc.isEmpty() ? effect.name : effect.name + u'\n' + effect.desc);
    row["name"].setText(effect.name);
    row["time"].setText(clockText(effect.left)).setColor(effect.timeColor());
    row["back"].setRatio(effect.left, effect.total);

    const QString picture = picturePath(scope().folder() + "/images", effect.icon);
    const bool hasPicture = resources().hasPicture(picture);
    row["icon"].setImage(picture).setVisible(hasPicture);
    ItemWidget(row["item"]).setItemId(effect.clientId).setVisible(!hasPicture);
}

} // namespace velmo::buffs
