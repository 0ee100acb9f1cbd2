#pragma once

#include "engine/ui/widget.h"

#include <memory>

namespace velmo {

/// Radio buttons, tabs or chips of which one is selected, each with an optional page that shows while it is.
/// Copies share the group, and it lives as long as its widgets.
class RadioGroup {
public:
    RadioGroup();

    /// Takes over the widget's click. Returns its index.
    int add(const Widget& choice, const Widget& page = {});
    /// Adds a `Tab` to a `TabBar`.
    Widget addTab(const Widget& bar, const QString& caption, const Widget& page, const QString& icon = {});

    /// -1 is none.
    int selected() const;
    void select(int index) const;
    /// After the player's click has selected one, also when it was selected already.
    void onSelect(std::function<void(int index)> handler) const;

private:
    struct Members;
    std::shared_ptr<Members> m_members;
};

} // namespace velmo
