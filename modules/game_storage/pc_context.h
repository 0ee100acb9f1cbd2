#pragma once

#include "game_storage/cart.h"
#include "game_storage/search.h"
#include "gamelib/module.h"
#include "gamelib/two_click.h"

namespace velmo::storage {

/// What the parts of the PC window share.
struct PcContext {
    Module& module;
    /// Draws the footer and the mark on the selected cell anew.
    Action redrawFooter;
    Channel channel;
    FeatureWindow window;

    Refresh state;
    Balances balances{};
    /// A slot of the shown box, or the id of an item of the shown tab.
    std::optional<qint64> selected;
    NameFilter pkSearch;
    Cart cart;

    /// Each is null unless one of its kind is selected.
    const StoredPokemon* selectedPokemon() const;
    const StoredItem* selectedItem() const;
    int selectedSlot() const { return static_cast<int>(selected.value_or(0)); }
    void selectEntry(std::optional<qint64> key);

    /// For every command that empties a slot or puts another Pokémon there.
    void vacate(int box, int slot);
    void withdrawPokemon(int slot);
    /// The number in the amount field; 1 when it is empty.
    qint64 amount() const;

    /// Shows that page of the content area alone; it is built when first shown.
    Widget showPage(const QString& style) const;
    /// A panel over the content, built when first needed.
    Widget overlay(const QString& style, const QString& id) const;
    QString portrait(const QString& species) const;
    void displayFailure(const QString& text) const;
    qint64 now() const { return module.scheduler().unixTime(); }
};

} // namespace velmo::storage
