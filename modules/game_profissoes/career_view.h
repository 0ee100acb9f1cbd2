#pragma once

#include "engine/ui/widget.h"
#include "game_profissoes/career.h"

namespace velmo::profissoes {

/// The chooser while it is open.
struct Choice {
    bool secondary = false;
    /// Empty until a card is picked.
    QString selected = {};
};

void updateHeader(const Widget& window, const Career& career);
void refreshChooser(const Widget& panel, const Career& career, const Choice& choice,
                    const std::function<void(const QString& key)>& onSelect);

} // namespace velmo::profissoes
