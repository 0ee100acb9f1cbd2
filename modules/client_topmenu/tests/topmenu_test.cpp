/*
 * Drives the real bar inside an offline stage: tests add buttons as a module would, let the
 * delayed refresh run, then check what is pinned, listed or run. Clicks leave their button's id in
 * a shared list, which shows both that a callback ran and in what order.
 */
#include "client_topmenu/topmenu.h"
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo::topmenu {
namespace {

using testing::ElementsAre;

/// The bar alone, without the buttons that the game's modules bring.
class TopBar : public testing::Test {
protected:
    TopBar()
    {
        for (const Widget& button : bar.getTopMenu()["storagePanel"].children())
            button.destroy();
        // Buttons given a picture through the bar's image hook carry "raw". Separators and
        // category buttons have no owner folder, so the hook leaves them alone and they stay.
        for (const Widget& button : bar.getTopMenu()["pinnedPanel"].children()) {
            if (button.has("raw"))
                button.destroy();
        }
        // No game starts offline, so the panel is shown and arranged by hand.
        bar.showGameButtons();
    }

    // The wait lets the refresh run, which addGameButton() only schedules, 1 ms ahead.
    Widget add(const QString& id, const QString& description = {}, const QString& icon = {}, bool front = false)
    {
        const Widget button = bar.addGameButton(bar.scope(), {id, description, icon, [this, id] { ran << id; }, front});
        stage.run("wait 1");
        return button;
    }

    QStringList pinned() const
    {
        QStringList ids;
        for (const Widget& child : bar.getTopMenu()["pinnedPanel"].children()) {
            if (child.isVisible())
                ids << child.id();
        }
        return ids;
    }

    // Declared before the stage, and so destroyed after it, because the button callbacks held
    // there write to it.
    QStringList ran;
    scenario::Stage stage{{.offline = true}};
    TopMenu& bar = static_cast<TopMenu&>(*stage.client().modules().find("client_topmenu"));
};

// Pinned order follows the layout, not the order of adding: "second" came after healthInfo_pokedex
// yet stands before it. Of the two "mochila" buttons the front one gets the slot.
TEST_F(TopBar, ButtonsFindTheirSlotsByIdAndThenByWords)
{
    add("storeButton");
    add("pokedexButton", "Pokedex: informacoes");
    add("healthInfo_pokedex", {}, "/x/pokedex.png");
    add("first", "Minha mochila", "/x/a");
    add("second", "Outra mochila", "/x/b", true);
    add("autolootOnly", "Bolsa do autoloot", "/x/c");
    add("skillsButton");
    EXPECT_THAT(pinned(),
                ElementsAre("second", "healthInfo_pokedex", "favSep", "cat_atalhos", "rightSep", "storeButton"));
    stage.run(R"(logged "[Topo Velmo] escondido (repetido ou sem lugar): id=pokedexButton")");
}

TEST_F(TopBar, GuidesNeverShowExceptTheServersOwn)
{
    // Even its owner's show() does not bring it back. The next add() waits long enough for a
    // refresh that this call schedules.
    add("storeButton", "Manual da loja").show();
    add("velmoGuideButton", "Guia do servidor");
    EXPECT_THAT(pinned(), ElementsAre("rightSep", "velmoGuideButton"));
}

TEST_F(TopBar, TheBarsOwnPictureWinsOverTheOwners)
{
    // A later setImage() goes through the same hook, so it cannot replace the bar's picture
    // either.
    EXPECT_EQ(add("battleButton", {}, "/other").setImage("/later").get("image"), "/images/topbuttons/velmo/battle");
    // Without a picture of the bar's own, a relative path is put behind the owner's folder, here
    // that of the bar's module.
    EXPECT_EQ(add("unknown", {}, "images/mine").get("image"), "/client_topmenu/images/mine");
}

TEST_F(TopBar, TheDrawerListsSearchesAndFollowsItsButtons)
{
    const Widget battle = add("battleButton", "Batalha");
    add("rankedButton");
    add("storeButton", "Compre aqui");
    // The search reaches beyond the open category: the shop button is found from "combate". Enter
    // runs the match and closes the drawer, hence the next click opens it again; with no match,
    // Enter runs nothing.
    stage.run(R"(click cat_combate
                 text grid/#1/label "Ranked 1v1"
                 property menuDrawer width 300
                 click tile_battleButton
                 hidden menuDrawer
                 click cat_combate
                 type search "LOJA"
                 shows "Busca: LOJA"
                 key Enter
                 click cat_combate
                 type search "zzz"
                 key Enter
                 visible menuDrawer/empty
                 type search "")");
    EXPECT_THAT(ran, ElementsAre("battleButton", "storeButton"));

    // Hiding a button changes "shown", which schedules a refresh that also redraws the open
    // drawer. Toggling the bar twice brings it back but leaves the drawer closed.
    battle.hide();
    stage.run("wait 1\n hidden tile_battleButton\n key Ctrl+Shift+T\n key Ctrl+Shift+T\n hidden menuDrawer");
    // With both of its buttons hidden, the category has no entries and its own button goes too.
    bar.getButton("rankedButton").hide();
    stage.run("wait 1\n hidden cat_combate");
}

TEST_F(TopBar, ThePhoneMenuRegroupsTheButtons)
{
    for (const char* id : {"autolootButton", "velmoJornadaButton", "hotkeysButton", "phoneButton", "battleButton"})
        add(id);
    QStringList items;
    for (const MenuGroup& group : bar.velmoGruposMenu()) {
        for (const MenuItem& item : group.itens)
            items << group.nome + u':' + item.label;
    }
    // The terminal entry depends on whether that module is loaded; removeOne() does nothing when
    // it is absent.
    items.removeOne("Servidor:Terminal");
    EXPECT_THAT(items, ElementsAre("Pokemon:Celular", "Pokemon:Jornada", "Pokemon:Autoloot", "Combate:Batalha"));
}

TEST_F(TopBar, ThePingTakesItsColour)
{
    // Must come first, since updatePing() only stores the value while the label is switched off.
    bar.setPingVisible(true);
    // Both sides of the limits: 249 is still good, 250 turns gold, 500 turns to alarm, and a
    // negative ping counts as unknown, in gold.
    const std::pair<int, Color> cases[] = {{-1, "#f2c400"}, {249, "#5fd35f"}, {250, "#f2c400"}, {500, "#ff6b6b"}};
    for (const auto& [ping, color] : cases) {
        bar.updatePing(ping);
        EXPECT_EQ(bar.getButton("pingLabel").get("color"), color.toQColor()) << ping;
    }
    // Hidden, the label waits; shown again, it tells the newest ping.
    bar.setPingVisible(false);
    bar.updatePing(249);
    EXPECT_EQ(bar.getButton("pingLabel").text(), "Ping: 500 ms");
    bar.setPingVisible(true);
    EXPECT_EQ(bar.getButton("pingLabel").text(), "Ping: 249 ms");
}

} // namespace
} // namespace velmo::topmenu
