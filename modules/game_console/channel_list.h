#pragma once

#include "engine/ui/widget.h"
#include "engine/world/chat.h"

namespace velmo {
class Module;
}

namespace velmo::console {

/// The window in which the player picks a channel or names a partner for a private chat.
class ChannelList {
public:
    explicit ChannelList(Module& module) : m_module(module) {}

    void init();
    void doChannelListSubmit();

private:
    void show(std::vector<ChatChannel> channels);

    Module& m_module;
    Widget m_window;
    std::vector<ChatChannel> m_channels;
};

} // namespace velmo::console
