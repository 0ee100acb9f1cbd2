#pragma once

#include "engine/core/subscription.h"

#include <QString>

#include <vector>

namespace velmo::topmenu {

class ButtonPool;

struct MenuItem {
    QString label;
    QString icon;
    Action run;
};

struct MenuGroup {
    QString nome;
    QString icon;
    std::vector<MenuItem> itens;
};

/// The placed buttons, grouped for the phone's menu. `terminal` may be empty.
std::vector<MenuGroup> phoneGroups(const ButtonPool& pool, Action terminal);

} // namespace velmo::topmenu
