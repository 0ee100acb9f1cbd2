#pragma once

#include "tools/sandbox/world.h"

namespace velmo::sandbox {

/// Modal dialogs, and the windows of texts and lists.
class Dialogs {
public:
    explicit Dialogs(World& world);

    /// Shows what is written on the item, and keeps what the player writes.
    void read(const WorldItemPtr& item);

private:
    void ask(const Step& step);

    World& m_world;
    quint32 m_lastId = 0;
    /// By the id of their window.
    std::map<quint32, Step> m_questions;
    std::map<quint32, WorldItemPtr> m_texts;
};

} // namespace velmo::sandbox
