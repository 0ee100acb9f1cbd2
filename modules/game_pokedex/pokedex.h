#pragma once

#include "game_pokedex/detail_pane.h"
#include "gamelib/module.h"

namespace velmo::pokedex {

/// The Pokédex window. It opens when the server has sent the list or a detail.
class Pokedex : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void toggle();

private:
    void wireWindow(const Widget& window);
    void wireFilters(const Widget& window);
    void listen();
    void onListEnd(const Record& record);
    void onDetail(const Detail& detail);
    void onGameEnd();
    void onCardClick(const Species& species);
    void requestDetail(const QString& name) { m_channel.send("DETAIL", name); }

    void refilter(int page = 1);
    void goToSpecies(const QString& name);
    void renderGrid(int page);
    void drawCard(const Widget& card, const Species& species);
    void drawFilters();
    DetailPane& pane();

    Channel m_channel;
    FeatureWindow m_window;
    std::optional<DetailPane> m_pane;
    std::vector<Species> m_receiving;
    std::vector<Species> m_species;
    std::vector<Species> m_filtered;
    Stats m_maxima{1, 1, 1, 1, 1, 1};
    Filter m_filter;
    int m_page = 1;
    QString m_selected;
};

} // namespace velmo::pokedex
