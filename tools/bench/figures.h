#pragma once

#include <QString>

namespace velmo::bench {

/// The option with which the benchmark starts itself as the client whose start-up is timed.
inline constexpr const char* StartOnlyOption = "--start-only";

/// Starts a client and ends the process when its login window is on the screen.
[[noreturn]] void startOnly();

/// Each prints its figures as `name value` lines, or throws `std::runtime_error`.
void measureStart();
void measureGame();
/// The processor time of a client that only waits: at the login window, in the quiet world and in the town.
void measureIdle();

} // namespace velmo::bench
