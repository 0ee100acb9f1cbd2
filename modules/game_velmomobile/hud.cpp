#include "game_velmomobile/hud.h"

#include "client_options/options.h"
#include "client_topmenu/topmenu.h"

namespace velmo::velmomobile {
namespace {

constexpr auto AudioOption = "enableAudio";
constexpr int TeamBarTop = 64;
constexpr int MessageGap = 2;
/// From the bottom of the screen.
constexpr int MoveBarBottom = ChatBox::NormalHeight + 12;
constexpr int LowestPlayer = MoveBarBottom + 68;
constexpr Millis CheckPeriod = 400ms;
constexpr Millis TopBarDelay = 50ms;
/// The team and the moves arrive some time after the game starts.
constexpr std::array LayoutTimes{300ms, 1500ms, 4000ms, 8000ms};

} // namespace

Hud::Hud(Module& module, const Widget& overlay) : HudPart(module, overlay)
{
    wireStrip();
    const auto whileOnline = [this](void (Hud::*step)()) {
        return [this, step] {
            if (game().isOnline())
                (this->*step)();
        };
    };
    scope().own(topBar().watch("visible", scope().coalesce(whileOnline(&Hud::esconderTopo), TopBarDelay)));
    scope().own(m_overlay.watch("height", whileOnline(&Hud::keepPlayerInSight)));
    m_windows.follow(scope().coalesce(whileOnline(&Hud::placeWindows)));
    m_overlay["menuCelular"].onChange("visible", [this] { m_joystick.publicarJoystick(); });
    scope().onGameEnd([this] { onGameEnd(); });
    scope().onGameStart([this] { onGameStart(); });
}

Widget Hud::topBar() const
{
    return m_module.module<topmenu::TopMenu>().getTopMenu();
}

void Hud::wireStrip()
{
    auto& options = m_module.module<options::Options>();
    scope().on(options.changed, [this](const QString&) { atualizarSom(); });
    m_overlay["btnSair"].onClick([this] { screen().tryLogout(); });
    m_overlay["btnOpcoes"].onClick([&options] { options.toggle(); });
    m_overlay["btnSom"].onClick([&options] { options.toggleOption(AudioOption); });
    m_overlay["btnPokemon"].onClick([this] { m_module.call("game_pokemons", "toggle"); });
    m_overlay["btnFechar"].onClick([this] { closeTopmost(); });
    m_overlay["btnMochila"].onClick([this] {
        m_menu.fecharMenu();
        m_drawer.toggleBackpack();
        keepStripFree();
    });
    m_overlay["btnMenu"].onClick([this] {
        m_drawer.abrirGaveta(false);
        m_menu.abrirMenu();
    });
}

void Hud::atualizarSom()
{
    m_overlay["btnSom"].set("muted", !m_module.module<options::Options>().isOn(AudioOption));
}

void Hud::closeTopmost()
{
    m_windows.fecharJanela();
    m_menu.fecharMenu();
    m_drawer.abrirGaveta(false);
    keepStripFree();
}

void Hud::onGameStart()
{
    if (native().velmoBotaoTeclado)
        native().velmoBotaoTeclado(false);
    m_overlay.set("online", true).raise();
    m_module.call("game_velmohotbar", "setHidden", {true});
    atualizarSom();
    organizarTela();
    for (const Millis time : LayoutTimes) {
        m_module.gameScope().after(time, [this] {
            organizarTela();
            placeBars();
        });
    }
    m_module.gameScope().every(CheckPeriod, [this] { verJanelas(); });
}

void Hud::onGameEnd()
{
    if (native().velmoBotaoTeclado)
        native().velmoBotaoTeclado(true);
    m_overlay.set("online", false);
    m_menu.fecharMenu();
    // The login screen has no strip to stand in for it.
    topBar().show();
    screen().getRootPanel().set("messagesClear", 0).set("messagesRightClear", 0);
}

void Hud::organizarTela()
{
    screen().setupViewMode(interface::ViewModes::FullScreen);
    esconderTopo();
    keepPlayerInSight();
    screen().getLeftPanel().setOn(false);
    m_drawer.abrirGaveta(m_drawer.isOpen());
    m_chat.arrumarChat();
    m_overlay.raise();
    m_panels.atualizarCartao();
    m_panels.atualizarMapa();
    m_group.posicionar();
}

void Hud::placeBars()
{
    m_module.call("game_pokemonbar", "velmoModoCelularV2", {TeamBarTop});
    m_module.call("game_pokemonmoves", "velmoModoCelularV2", {m_overlay.height() - MoveBarBottom});
}

void Hud::esconderTopo()
{
    topBar().hide();
    screen().getShowTopMenuButton().hide();
    keepStripFree();
}

/// Small windows and floating bars stay below the strip, which would cover their buttons.
void Hud::keepStripFree()
{
    const Widget root = screen().getRootPanel();
    root.set("barHeight", m_windows.isHudAside() ? 0 : SideDrawer::Top);
    // Messages show below the team bar when it lies across the top of their column, where they would meet. A bar that
    // stands down one side would push them below the screen.
    const QRect bar = teamBar();
    const Widget status = root.find("messagesPanel").find("statusLabel");
    const QRect line = status ? status.rect().translated(-m_overlay.rect().topLeft()) : QRect();
    const bool across = bar.left() <= line.right() && bar.right() >= line.left();
    const bool inTopBand = !m_windows.isHudAside() && !bar.isEmpty() && bar.top() < m_overlay.height() / 3 && across;
    root.set("messagesClear", inTopBand ? bar.bottom() + 1 + MessageGap : 0);
    // The shortcuts beside the open drawer stand in that band too.
    const Widget shortcuts = m_overlay["atalhos"];
    const bool beside = m_drawer.isOpen() && !m_windows.isHudAside();
    root.set("messagesRightClear", beside ? m_overlay.width() - shortcuts.position().x() + MessageGap : 0);
}

/// On a low screen the move bar lies across the middle, so the map is drawn higher.
void Hud::keepPlayerInSight()
{
    screen().map().setMargin(Edge::Top, std::min(0, m_overlay.height() - 2 * LowestPlayer));
}

void Hud::verJanelas()
{
    // The moves come only with the first released Pokémon, which may be long after the last layout pass.
    placeBars();
    m_drawer.refresh();
    // A window is placed as it opens; this still fits one that has grown since.
    placeWindows();
    m_joystick.publicarJoystick();
}

void Hud::placeWindows()
{
    m_windows.check();
    if (m_windows.isHudAside())
        m_menu.fecharMenu();
    keepStripFree();
}

} // namespace velmo::velmomobile
