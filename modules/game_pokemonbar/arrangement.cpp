/*
 * Reads and writes the bar's arrangement as text settings. Unknown text falls back on loading: an
 * unfamiliar mode becomes "full", and a flag is set only by its exact word.
 */
#include "game_pokemonbar/arrangement.h"

#include "engine/core/settings.h"
#include "gamelib/floater.h"

namespace velmo::pokemonbar {

Arrangement Arrangement::load(const Settings& settings)
{
    const QString mode = settings.text("pokebarMode");
    return {.horizontal = settings.text("pokebarSide") == u"horizontal",
            .mode = mode == u"compact" || mode == u"photo" ? mode : "full",
            .locked = settings.text("pokebarLocked") == u"true",
            .hidden = settings.text("pokebarHidden") == u"true",
            .position = parsePlace(settings.text("pokebarX") + u',' + settings.text("pokebarY"))};
}

void Arrangement::save(Settings& settings) const
{
    settings.set("pokebarSide", horizontal ? "horizontal" : "vertical");
    settings.set("pokebarMode", mode);
    settings.set("pokebarLocked", locked ? "true" : "false");
    settings.set("pokebarHidden", hidden ? "true" : "false");
    // Without a position, empty text overwrites the old coordinates, which would otherwise come
    // back on the next load.
    settings.set("pokebarX", position ? QString::number(position->x()) : QString(""));
    settings.set("pokebarY", position ? QString::number(position->y()) : QString(""));
}

} // namespace velmo::pokemonbar
