/*
 * Loads the item types and sprites whenever the client version changes. A failure shows an error
 * box and sets the version back to 0, so that choosing a version again starts a new load.
 */
#include "game_things/game_things.h"

#include "engine/core/resources.h"
#include "engine/world/features.h"
#include "engine/world/things.h"

VELMO_MODULE(game_things, velmo::things::GameThings)

namespace velmo::things {

void GameThings::init()
{
    followVersion();
}

void GameThings::followVersion()
{
    m_versionChange = scope().on(game().features().clientVersionChanged, [this] { load(); });
}

void GameThings::load()
{
    // Version 1098 gives "/things/1098/Ormund"; a set file name "custom" gives "/things/custom"
    // for any version.
    const QString base =
        m_filename.isEmpty() ? format("/things/%d/Ormund", game().features().clientVersion()) : "/things/" + m_filename;
    QString errors;
    if (!client().things().loadTypes(resources().resolve(base + ".dat")))
        errors += tr("Unable to load dat file, please place a valid dat in '%s'", base) + '\n';
    // Tried even if the first file failed, so that one box can name both.
    if (!client().things().loadSprites(resources().resolve(base + ".spr")))
        errors += tr("Unable to load spr file, please place a valid spr in '%s'", base);

    m_loaded = errors.isEmpty();
    if (!m_loaded)
        reportFailure(errors.trimmed());
    game().features().set(GameSpritesAlphaChannel);
}

void GameThings::reportFailure(const QString& text)
{
    // The login window comes back after this, and would cover the box.
    scope().defer([box = scope().errorBox(tr("Error"), text)] { box.present(); });

    // The handler is off while the version is reset, or that change would call load() again from
    // within its own failure.
    m_versionChange.cancel();
    game().features().setClientVersion(0);
    game().features().protocolVersion = 0;
    followVersion();
}

} // namespace velmo::things
