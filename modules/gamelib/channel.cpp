#include "gamelib/channel.h"

#include "engine/world/game.h"

namespace velmo {

void Channel::sendText(const QString& text) const
{
    if (m_game)
        m_game->sendExtended(m_opcode, text);
}

} // namespace velmo
