#pragma once

#include "gamelib/module.h"

namespace velmo::lookcard {

/// The card that the server sends when the player looks at a creature or an item. One at a time, for a few seconds.
class LookCard : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;

    Q_INVOKABLE void removeCard();

private:
    void build(const Message& message);

    Widget m_layer;
    Widget m_card;
    Timer m_hide;
};

} // namespace velmo::lookcard
