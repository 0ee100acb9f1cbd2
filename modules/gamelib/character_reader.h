#pragma once

#include "gamelib/login_session.h"

namespace velmo {

class Features;
class MessageReader;

struct CharacterListReply {
    std::vector<CharacterRecord> characters;
    AccountRecord account;
    /// The server's wish, unchecked; empty when it has none.
    QString layout;
};

/// Both throw `ProtocolError` for a list that is cut short. A character of an unknown world is left out.
CharacterListReply parseCharacterList(MessageReader& message, const Features& features, qint64 unixTime);
CharacterListReply parseExtendedCharacterList(MessageReader& message);

} // namespace velmo
