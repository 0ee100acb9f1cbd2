#pragma once

#include "engine/ui/widget.h"
#include "game_pokemonmoves/moves.h"

namespace velmo {
struct TalkLine;
}

namespace velmo::pokemonmoves {

class PokemonMoves;

/// The floating bar with the moves of the Pokémon that is out.
class MoveBar {
public:
    explicit MoveBar(PokemonMoves& module);

    void useSpell(int position);
    void createMenu(QPoint position);
    int handleSize() const;
    void placeOnPhone(int bottom);
    void placeAtTop(int top);

private:
    struct Options {
        bool vertical = false;
        bool numbers = true;
        bool locked = false;
        std::optional<QPoint> position;
    };

    void loadOptions();
    void saveOptions();
    void onTalk(const TalkLine& line);
    void onGameEnd();

    std::vector<Move> shownMoves() const;
    void getSpells();
    void drawSlot(const Widget& slot, const Move& move);
    void drawCooldowns();
    void showTip(const Widget& slot, const Move& move);
    void place();
    QPoint centredAt(int top) const;

    /// The server sends the moves when the Pokémon comes out, so the game keeps them through a reload.
    struct Kept {
        MoveList list;
        bool out = false;
    };
    Kept& kept() const;

    PokemonMoves& m_module;
    Options m_options;
    Widget m_bar;
    Subscription m_tip;
    Timer m_tick;
};

} // namespace velmo::pokemonmoves
