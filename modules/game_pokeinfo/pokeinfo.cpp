#include "game_pokeinfo/pokeinfo.h"

#include "client_options/options.h"
#include "engine/ui/graphics.h"
#include "game_textmessage/textmessage.h"
#include "gamelib/game_screen.h"

#include <QWindow>

VELMO_MODULE(game_pokeinfo, velmo::pokeinfo::PokeInfo)

namespace velmo::pokeinfo {
namespace {

constexpr int OPCODE = 86;

} // namespace

void PokeInfo::init()
{
    m_options = &module<options::Options>();
    m_map = MapWidget(service<GameScreen>()->getMapPanel());
    // A message is a batch of lines of any of the tags.
    scope().channel(OPCODE, MultiPart).otherwise([this](const Message& message) {
        tags().read(message);
        m_map.redraw();
    });
    scope().own(m_map.onFrame([this](const MapGeometry& geometry) { update(geometry); }));
    scope().on(module<options::Options>().changed, [this](const QString&) { m_map.redraw(); });
    scope().onGameEnd([this] {
        m_tags.reset();
        if (m_diagnostics)
            m_diagnostics->draw(*m_map.geometry(), {});
    });
    m_debugKey = scope().key("Ctrl+Alt+D", [this] { toggleDebug(); });
}

void PokeInfo::terminate()
{
    m_map.setDrawNames(m_options->isOn("displayNames"));
    m_map.setDrawHealthBars(m_options->isOn("displayHealth"));
}

NameTags& PokeInfo::tags()
{
    if (!m_tags) {
        // The lowest child, so that the map's other overlays cover it.
        const Widget layer = gameScope().create("pokeinfo", m_map).lower();
        const TagPainter painter(resources(), scope().folder(), ui().window().devicePixelRatio());
        m_tags.emplace(layer, game().map(), ui().graphics().pictures(), painter, game().keptForGame<KnownCreatures>());
    }
    return *m_tags;
}

void PokeInfo::update(const MapGeometry& geometry)
{
    const bool showNames = m_options->isOn("displayNames");
    const bool showBars = m_options->isOn("displayHealth");
    m_map.setDrawNames(false);
    m_map.setDrawHealthBars(showBars && !showNames);

    std::vector<Diagnostics::Anchor> anchors;
    const auto note = [&](const Creature& creature, QPoint point) { anchors.push_back({&creature, point}); };
    if (showNames)
        tags().update(geometry, showBars, m_diagnostics ? note : NameTags::Observer());
    else
        tags().hideAll();
    if (m_diagnostics)
        m_diagnostics->draw(geometry, anchors);
}

void PokeInfo::toggleDebug()
{
    if (m_diagnostics)
        m_diagnostics.reset();
    else
        m_diagnostics.emplace(scope().create("diagnostics", m_map));
    module<textmessage::TextMessage>().displayStatusMessage(
        format("Diagnostico dos nomes: %s", m_diagnostics ? "ligado (veja o terminal)" : "desligado"));
    m_map.redraw();
}

} // namespace velmo::pokeinfo
