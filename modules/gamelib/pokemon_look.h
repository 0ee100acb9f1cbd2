#pragma once

#include "engine/world/outfit.h"

#include <optional>

namespace velmo {

class Record;

/// The five fields from `first` on: look type, head, body, legs and feet.
Outfit readLook(const Record& record, int first);
/// The same from a text that is exactly five unsigned numbers with `separator` between them.
std::optional<Outfit> parseLook(const QString& text, QChar separator);

} // namespace velmo
