#pragma once

#include "engine/ui/widget.h"
#include "game_profissoes/catalogue.h"

namespace velmo::profissoes {

/// Is given the id of what was clicked.
using Pick = std::function<void(const QString&)>;

void refreshCategories(const Widget& window, const Catalogue& catalogue, const Pick& onPick);
void refreshRecipes(const Widget& window, const Catalogue& catalogue, const Career& career, const Pick& onPick);

} // namespace velmo::profissoes
