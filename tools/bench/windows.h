#pragma once

#include <QString>

namespace velmo::bench {

/// The option with which the benchmark starts itself for one scenario, so that a first opening is really the first.
inline constexpr const char* PlayOption = "--play";

/// Plays the scenario that begins at that line, and prints what a `WindowMeter` saw.
void playScenario(const QString& file, int line);

/// Prints `open_ms` and `message_ms`, from every module's `sandbox` scenarios. Throws `std::runtime_error`.
void measureWindows();

} // namespace velmo::bench
