#pragma once

#include "game_storage/click_hook.h"
#include "game_storage/footer.h"
#include "game_storage/forge_page.h"
#include "game_storage/grids.h"
#include "game_storage/market_page.h"
#include "game_storage/search_page.h"
#include "game_storage/sell_panel.h"

namespace velmo::storage {

/// The PC. The server owns all that it shows: a refresh opens the window, and every change is a command that the
/// server answers with another.
class Storage : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void hide(bool fromServer = false);

private:
    void wire(const Widget& window);
    void wireArrow(const Widget& arrow, int step);
    void listen(const Channel& channel);
    void onRefresh(Refresh refresh);
    void drawContent();
    void drawFooter();
    void openTab(int tab);
    void changePage(int step);
    void openBox(int box);

    PcContext m_pc{.module = *this, .redrawFooter = [this] { drawFooter(); }};
    ClickHook m_clickHook;
    Grids m_grids{m_pc};
    SearchPage m_search{m_pc};
    MarketPage m_market{m_pc, [this](int tab) { openTab(tab); }};
    ForgePage m_forge{m_pc};
    SellPanel m_sell{m_pc};
    Footer m_footer{m_pc};
};

} // namespace velmo::storage
