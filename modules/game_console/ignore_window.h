#pragma once

#include "engine/ui/widget.h"
#include "game_console/ignore_lists.h"

namespace velmo {
class Module;
}

namespace velmo::console {

/// Edits a draft of the ignore list, the white list and their switches.
class IgnoreWindow {
public:
    IgnoreWindow(Module& module, IgnoreLists& lists) : m_module(module), m_lists(lists) {}

    void show();

private:
    struct Column;
    void wire(const Column& column);

    Module& m_module;
    IgnoreLists& m_lists;
    Widget m_window;
    CommunicationSettings m_draft;
};

} // namespace velmo::console
