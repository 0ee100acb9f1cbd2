#pragma once

#include "engine/core/color.h"

namespace velmo::phone {

// The presence dots of the chat list and the members view, and the lookup card's online line.
inline constexpr Color Online = Color::rgb(0x5fd35f);
inline constexpr Color Offline = Color::rgb(0x6f86a8);

} // namespace velmo::phone
