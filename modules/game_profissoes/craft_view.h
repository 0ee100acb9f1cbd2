#pragma once

#include "engine/ui/widget.h"
#include "game_profissoes/workshop.h"

/// Each of these draws one region of the craft window.
namespace velmo::profissoes {

void updateCraftRecipe(const Widget& window, const ProfessionRecipe& recipe);
void updateCraftMaterials(const Widget& window, const ProfessionRecipe& recipe, const Career& career,
                          const Workshop& workshop);
void updateQueueWidgets(const Widget& window, const Workshop& workshop, const Catalogue& catalogue);
/// Makes no widget and rebinds no list, so it may run at every tick.
void updateCraftProgress(const Widget& window, const Workshop& workshop, Millis now);
void updateRewardWidget(const Widget& window, const Workshop& workshop,
                        const std::function<void(qint64 slot)>& onCollect);

} // namespace velmo::profissoes
