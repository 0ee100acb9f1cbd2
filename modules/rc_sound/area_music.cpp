/*
 * Follows the player's position twice a second during a game and switches the music when the track
 * for that place changes. m_playing holds the current track, and toggleSound() compares it with
 * trackAt(), so an unchanged track plays on undisturbed.
 */
#include "rc_sound/area_music.h"

#include "gamelib/side_window.h"
#include "rc_sound/areas.h"

VELMO_MODULE(rc_sound, velmo::sound::AreaMusic)

namespace velmo::sound {

void AreaMusic::init()
{
    scope().onGameStart([this] {
        m_window = createSideWindow(*this, gameScope(), "rcsound", {});
        // The window must exist by now, since this writes its label; it also ends the start-up
        // music.
        stopSound();
        gameScope().defer([this] { toggleSound(); });
        m_checks = gameScope().every(500ms, [this] { toggleSound(); });
    });
    scope().onGameEnd([this] { stopSound(); });
}

void AreaMusic::terminate()
{
    // Offline, the channel is playing the start-up music.
    if (game().isOnline())
        stopSound();
}

void AreaMusic::toggleSound()
{
    const auto player = game().localPlayer();
    if (!player)
        return m_checks.cancel();
    const QString track = trackAt(player->position);
    // Two empty texts are equal too, so walking outside the boxes neither logs nor stops anything
    // again.
    if (track == m_playing)
        return;
    log::info("RC Sounds: New sound area detected:");
    stopSound();
    if (track.isEmpty())
        return log::info("  Left music area.");
    log::info("  Position: {x=%d, y=%d, z=%d}", player->position.x, player->position.y, player->position.z);
    log::info("  Music: %s", track);
    playSound(track);
}

void AreaMusic::playSound(const QString& track)
{
    m_playing = track;
    client().audio().enqueue(descriptor().folder + u'/' + track);
    setLabel(clearName(track));
}

void AreaMusic::stopSound()
{
    m_playing.clear();
    client().audio().stop();
    setLabel("No sound file for this area.");
}

} // namespace velmo::sound
