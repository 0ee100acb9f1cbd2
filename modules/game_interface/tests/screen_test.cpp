/*
 * Checks parts of the game screen against a scripted client: walk keys, side panels, creature
 * marks, creature buttons and item slots. The fixture gives each test a stage of its own, and the
 * script lines play the player and the server while the assertions look at the widgets directly.
 */
#include "engine/render/scene.h"
#include "engine/ui/item_widget.h"
#include "engine/world/map.h"
#include "game_interface/game_interface.h"
#include "gamelib/creature_button.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::interface {
namespace {

class Screen : public testing::Test {
protected:
    scenario::Stage stage;
    GameInterface& screen = *static_cast<GameInterface*>(stage.client().modules().find("game_interface"));
};

TEST_F(Screen, AnUnboundWalkKeyLeavesNoDirectionHeld)
{
    screen.walkKeys().bindWalkKey("F6", Direction::East);
    stage.run("key F6 \n wait 1000 \n player-at 1,0 \n key-down Down");
    // F6 goes down again after this and stays down. Were it still bound, its East would join the
    // held directions and take the player out of column 1.
    screen.walkKeys().unbindWalkKey("F6");
    stage.run("key-down F6 \n wait 700 \n key-up Down \n wait 1000 \n player-at 1,3");
}

TEST_F(Screen, OnlyHidingTheLeftPanelItselfMovesItsWindows)
{
    const Widget window = screen.getLeftPanel().add("Label");
    // Leaving and entering the game must not count as hiding the panel, so the window has to stay
    // where it is.
    stage.run("logout \n login");
    EXPECT_TRUE(screen.getLeftPanel().contains(window));
    screen.getLeftPanel().setOn(false);
    EXPECT_TRUE(screen.getRightPanel().contains(window));
}

TEST_F(Screen, AMarkThatIsSetBackToZeroLeavesTheMap)
{
    const auto quadsAfter = [this](const QString& step) {
        stage.run(step);
        return screen.map().scene().overlay.size();
    };
    // The count with an unmarked creature is the base. Four marks add one quad each, and zeros
    // must bring the count back to the base.
    const size_t bare = quadsAfter("creature Marina lass 2,0 kind=player");
    EXPECT_EQ(quadsAfter("change-creature Marina skull=4 shield=3 emblem=1 icon=1"), bare + 4);
    EXPECT_EQ(quadsAfter("change-creature Marina skull=0 shield=0 emblem=0 icon=0"), bare);
}

TEST_F(Screen, ACreatureButtonShowsItsStateAndIsATarget)
{
    stage.run("creature \"Wild Rattata\" 1 2,0 id=500 health=92 emblem=1");
    const CreaturePtr creature = stage.game().map().creature(500);
    const UICreatureButton button = UICreatureButton::create(screen.getLeftPanel());
    button.setup(creature);
    EXPECT_EQ(button["lifeBar"].get("fillColor").value<QColor>(), QColor(0x50a150));
    EXPECT_EQ(button["skull"].width(), 0);
    EXPECT_EQ(button["label"].margin(Edge::Left), 5);

    using Flags = UICreatureButton::Flags;
    for (const auto flag : {&Flags::isHovered, &Flags::isTarget, &Flags::isFollowed})
        button.setFlag(flag, true);
    button.update();
    // The square is kept in the creature and not in the button, so resetState() has to clear it
    // there.
    EXPECT_EQ(creature->decoration.staticSquare, QColor(0xff8888));
    button.resetState();
    EXPECT_FALSE(creature->decoration.staticSquare);

    stage.settle();
    // The last field is the id given to the creature above: a click on the button aims at that
    // creature.
    stage.run("click CreatureButton_Wild_Rattata Middle \n requested UseWith * * * * * * * 500");
}

TEST_F(Screen, EveryItemSlotGetsTheClientsItemBehaviour)
{
    const ItemWidget from(screen.getLeftPanel().add("ItemSlot", "from"));
    const ItemWidget to(screen.getLeftPanel().add("ItemSlot", "to"));
    from.setItem(stage.game().localPlayer()->inventoryItem(InventorySlotBack));
    ItemBehaviour& behaviour = stage.ui().itemBehaviour();
    Widget dropped;
    const Subscription start =
        behaviour.dragStart.wrap([&](const auto&, const ItemWidget& slot, Drag&) { return slot == from; });
    const Subscription drop =
        behaviour.drop.wrap([&](const auto&, const ItemWidget& slot, const Drag&) { return bool(dropped = slot); });
    stage.settle();
    stage.run("drag from to");
    EXPECT_EQ(dropped, to);

    const QImage window = stage.ui().screenshot();
    // One slot holds an item and the other is empty, so equal centre pixels would mean that the
    // item is not drawn.
    EXPECT_NE(window.pixel(from.rect().center()), window.pixel(to.rect().center()));
}

} // namespace
} // namespace velmo::interface
