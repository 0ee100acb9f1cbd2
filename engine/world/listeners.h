#pragma once

namespace velmo {

class Session;
class Walker;

/// Each registers the messages that write one side of the model and raise its events.
void listenToMap(Session& session);
void listenToCreatures(Session& session, Walker& walker);
void listenToPlayer(Session& session);
void listenToTalk(Session& session);

} // namespace velmo
