/*
 * Passes the server's outfit offer on to listeners and sends the player's request and choice;
 * neither the offer nor the chosen outfit is kept here.
 */
#include "engine/world/wardrobe.h"

#include "engine/world/protocol/character.h"
#include "engine/world/session.h"

namespace velmo {

using namespace protocol;

Wardrobe::Wardrobe(Session& session) : m_session(session)
{
    session.on<server::OutfitWindow>([this](const auto& message) { offered.raise(message.offer); });
}

void Wardrobe::requestOutfit()
{
    m_session.send(client::RequestOutfit{});
}

void Wardrobe::changeOutfit(const Outfit& outfit)
{
    m_session.send(client::ChangeOutfit{outfit});
}

} // namespace velmo
