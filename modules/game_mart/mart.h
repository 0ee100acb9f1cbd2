#pragma once

#include "game_mart/shop.h"
#include "gamelib/module.h"
#include "gamelib/two_click.h"

namespace velmo::mart {

/// The merchants' shop: the server sends each shop whole and performs every purchase and sale; this window shows the
/// last shop and sends the player's requests.
class Mart : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    /// Asks the server for the shop; the window opens when it answers.
    Q_INVOKABLE void open();
    Q_INVOKABLE void show() { open(); }
    Q_INVOKABLE void hide(bool fromServer = false);

private:
    void wire(const Widget& window);
    void receive(const Shop& shop);
    void chooseTab(const QString& tab);

    void redraw();
    void drawHeader();
    void drawTabs();
    void drawControls();
    /// Each gives the number of cards.
    int drawBuying(const QString& filter);
    int drawSelling(const QString& filter);
    int drawPokemon(const QString& filter);
    void drawHint(int cards);

    void sellAll();

    /// The last shop and the player's choices in it, which a reload keeps.
    struct Kept {
        Shop shop;
        bool received = false;
        QString tab = "FREE";
        bool onlyOwned = true;
        bool inBackpack = false;
    };

    Channel m_channel;
    FeatureWindow m_window;
    std::shared_ptr<Kept> m_kept = std::make_shared<Kept>();
    TwoClick m_pokemonSale{*this, 4s, [this] { redraw(); }};
    TwoClick m_sellAll{*this, 3s, [this] { redraw(); }};
    Timer m_scrollBack;
};

} // namespace velmo::mart
