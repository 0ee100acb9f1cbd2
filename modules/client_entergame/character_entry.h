#pragma once

#include "client_entergame/cards.h"
#include "engine/ui/widget.h"

namespace velmo::entergame {

/// Fills a `CharacterWidget`. `card` is null until the web site has sent one.
void showCharacter(const Widget& entry, const CharacterRecord& character, const Card* card);

} // namespace velmo::entergame
