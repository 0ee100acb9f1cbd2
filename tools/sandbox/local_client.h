#pragma once

#include "engine/world/game.h"
#include "tools/sandbox/sandbox.h"

namespace velmo::sandbox {

/// For a client in the sandbox's own process: gives the game the version and the key, and returns the login
/// for a character, by default the first.
WorldLogin prepareLogin(Game& game, const Sandbox& sandbox, const QString& character = {});

/// Runs the event loop until both ends of every connection have handled all that was sent, and `busy` no longer
/// holds. Throws `StepError` when that takes too long.
void exchangeMessages(const std::function<bool()>& busy = [] { return false; });

} // namespace velmo::sandbox
