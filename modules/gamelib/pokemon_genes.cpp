#include "gamelib/pokemon_genes.h"

#include "engine/core/format.h"
#include "engine/ui/widget.h"

namespace velmo {

QString PokemonGenes::ivLine() const
{
    return isRated() ? format("IV %d%% (%d estrelas)", ivPct, stars) : QString();
}

void showGender(const Widget& mark, const QString& gender, OtherGender other)
{
    const char* picture = gender == u"M" ? "male" : gender == u"F" ? "female" : "none";
    mark.setImage(format("/modules/game_pokeinfo/images/%s", picture));
    mark.setVisible(other == OtherGender::Neutral || gender == u"M" || gender == u"F" || gender == u"N");
}

void showStars(const Widget& row, const PokemonGenes& genes)
{
    row.set("stars", genes.stars).set("perfect", genes.isPerfect()).setVisible(genes.isRated());
}

} // namespace velmo
