#pragma once

#include "game_pokemonmoves/move_bar.h"
#include "game_pokemonmoves/move_icons.h"
#include "gamelib/module.h"

namespace velmo::pokemonmoves {

/// The move bar, and the icons of moves for every window that lists some.
class PokemonMoves : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override { m_bar.emplace(*this); }

    /// As a click on the slot of the move at that position, from 1.
    Q_INVOKABLE void useSpell(int position) { m_bar->useSpell(position); }
    Q_INVOKABLE void createMenu();
    Q_INVOKABLE int handleSize() const { return m_bar->handleSize(); }
    /// Puts the bar just above `y`, once for each device.
    Q_INVOKABLE void velmoModoCelularV2(int y) { m_bar->placeOnPhone(y); }
    Q_INVOKABLE void velmoModoCelular(int y = 6) { m_bar->placeAtTop(y); }

    /// Type keys by the move's name in lower case.
    const QHash<QString, QString>& MOVE_TYPES() { return icons().types(); }
    const MoveIcon& getMoveIcon(const QString& moveName) { return icons().icon(moveName); }
    Q_INVOKABLE QString getMoveIconPath(const QString& moveName) { return getMoveIcon(moveName).path(); }
    /// Draws the move on a `MoveIcon`, or on any picture. Without a size, the widget keeps its own.
    /// False when there is no widget.
    bool applyMoveIcon(const Widget& widget, const QString& moveName, int size = 0);

private:
    MoveIcons& icons();

    std::optional<MoveIcons> m_icons;
    std::optional<MoveBar> m_bar;
};

} // namespace velmo::pokemonmoves
