#pragma once

#include "engine/render/picture.h"
#include "engine/world/creature.h"

namespace velmo {

/// The type of that id or, where there is none, the one named "unknown".
const ThingType& typeOrUnknown(const Things& things, ThingCategory category, int id);
/// The type that gives an outfit its size and its phases.
const ThingType& outfitType(const Things& things, const Outfit& outfit);

/// One frame, at the sprites' own scale.
Picture framePicture(const Things& things, const ThingType& type, Frame frame);
/// An outfit with its colours and addons, on its mount, at the sprites' own scale.
Picture outfitPicture(const Things& things, const Outfit& outfit, Direction direction, int phase);

/// The phase of an animation that has been looping for `elapsed`.
int loopPhase(const ThingType& type, Millis elapsed);
/// The phase of a creature that has been walking for `elapsed`.
int walkPhase(const ThingType& type, Millis elapsed);
int standingPhase(const ThingType& type, Millis now);
/// How long the phase that `elapsed` falls in lasts yet; forever for a type without phases.
Millis phaseLeft(const ThingType& type, Millis elapsed);
/// From 0 to 1, for anything with a `start` and a `duration`.
qreal progress(const auto& timed, Millis now)
{
    return timed.duration > 0ms
               ? std::clamp(qreal((now - timed.start).count()) / qreal(timed.duration.count()), 0.0, 1.0)
               : 1.0;
}

/// The one of the four directions of a creature's pictures that it shows when it faces `direction`.
Direction facing(Direction direction);
Frame itemFrame(const ThingType& type, int countOrSubType, Position position, Millis now);

} // namespace velmo
