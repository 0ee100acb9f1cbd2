#pragma once

#include "engine/ui/map_widget.h"
#include "game_pokeinfo/diagnostics.h"
#include "game_pokeinfo/name_tags.h"
#include "gamelib/module.h"

namespace velmo::options {
class Options;
}

namespace velmo::pokeinfo {

/// Draws name tags in place of the map's own names and health bars.
class PokeInfo : public Module {
    Q_OBJECT

public:
    using Module::Module;

    void init() override;
    void terminate() override;

    Q_INVOKABLE void toggleDebug();
    /// Takes the diagnostics' key away, until the module is loaded again.
    Q_INVOKABLE void unbindDebugKey() { m_debugKey.cancel(); }

private:
    /// Made when first needed, and gone with all its records when the game ends.
    NameTags& tags();
    void update(const MapGeometry& geometry);

    const options::Options* m_options = nullptr;
    MapWidget m_map;
    std::optional<NameTags> m_tags;
    std::optional<Diagnostics> m_diagnostics;
    Subscription m_debugKey;
};

} // namespace velmo::pokeinfo
