/*
 * Turns a frame into a sprite id, with x changing fastest, then y, phase and layer.
 */
#include "engine/world/thing_type.h"

namespace velmo {

SpriteId ThingType::sprite(Frame frame) const
{
    size_t index = 0;
    for (const auto& [value, count] : {std::pair{frame.layer, layers}, std::pair{frame.phase, phases},
                                       std::pair{frame.y, patternsY}, std::pair{frame.x, patternsX}}) {
        if (count < 1)
            return 0;
        // The second remainder brings negatives into range: -1 of 4 gives 3.
        index = index * size_t(count) + size_t((value % count + count) % count);
    }
    return index < sprites.size() ? sprites[index] : 0;
}

} // namespace velmo
