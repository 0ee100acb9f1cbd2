#pragma once

#include "game_pokemonmoves/move_icons.h"
#include "gamelib/module.h"

namespace velmo::moves {

/// The icons of moves, for every window that lists some.
class PokemonMoves : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override {}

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
};

} // namespace velmo::moves
