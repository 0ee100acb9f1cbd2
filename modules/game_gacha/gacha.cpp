#include "game_gacha/gacha.h"

#include "client_topmenu/topmenu.h"
#include "engine/ui/item_widget.h"
#include "engine/ui/palette.h"
#include "gamelib/portrait.h"

#include <QRandomGenerator>

VELMO_MODULE(game_gacha, velmo::gacha::Gacha)

namespace velmo::gacha {
namespace {

constexpr int OPCODE = 96;
constexpr auto Key = "Ctrl+Shift+G";
constexpr Millis SpinTime{4800};
constexpr Millis FrameTime{16};
constexpr Color IdleCard = Color::rgb(0x1d3557);
constexpr std::array StatNames{"HP", "Ataque", "Defesa", "Atq. Esp.", "Def. Esp.", "Velocidade"};
constexpr int PerfectIv = 31;
constexpr int GoodIv = 25;

Color ivColor(int iv)
{
    return iv >= PerfectIv ? palette::success : iv >= GoodIv ? palette::text : palette::quiet;
}

} // namespace

void Gacha::init()
{
    m_channel = scope().channel(OPCODE);
    // A text that begins with "LOBBY" is a lobby, whatever follows; any other is a roll.
    const auto dispatch = [this](const Message& message) {
        if (message.text().startsWith("LOBBY"))
            return showLobby(message);
        if (std::optional<Roll> roll = Roll::read(message))
            showRoll(*roll);
    };
    m_channel.on("LOBBY", dispatch);
    m_channel.otherwise(dispatch);
    m_window = scope().window("gacha", [this](const Widget& window) { wire(window); });
    scope().reopenAfterReload(m_window, "gacha", m_channel);
    scope().key(Key, [this] { toggle(); });
    module<topmenu::TopMenu>().addGameButton(scope(),
                                             {"gachaButton", format("Gacha Pokemon.\nAtalho: %s", Key),
                                              scope().folder() + "/images/topbutton.png", [this] { toggle(); }});
    scope().onGameEnd([this] { hide(); });
}

void Gacha::wire(const Widget& window)
{
    window.onClose([this] { hide(); });
    window["okButton"].onClick([this] {
        if (m_inLobby)
            hide();
        else
            show();
    });
    const Widget frame = window["rollFrame"];
    for (Widget& card : m_cards)
        card = frame.add("GachaCard").hide();
    m_cardNames = {};
}

void Gacha::show()
{
    if (game().isOnline())
        m_channel.send("OPEN");
}

void Gacha::toggle()
{
    if (m_window.isVisible())
        hide();
    else
        show();
}

void Gacha::hide()
{
    m_rolling = false;
    m_frame.cancel();
    m_window.hide();
}

void Gacha::setAccent(Color color, const QString& title)
{
    m_window["titleLabel"].setText(title).setColor(color);
    m_window["headerBar"].setBackgroundColor(color);
    m_window.widget().setBorderColor(color);
}

void Gacha::setLobbyMode(bool lobby)
{
    m_inLobby = lobby;
    m_window.widget().set("lobbyMode", lobby);
    for (const char* id : {"lobbyPanel", "lobbyHint"})
        m_window[id].setVisible(lobby);
    for (const char* id : {"rollFrame", "markerTop", "markerLine", "markerBottom", "statusLabel"})
        m_window[id].setVisible(!lobby);
    if (lobby)
        m_window["resultPanel"].hide();
    m_window["okButton"].setText(lobby ? "FECHAR" : "VOLTAR");
    if (lobby)
        m_window["okButton"].setEnabled(true);
}

void Gacha::showLobby(const Message& message)
{
    std::vector<GachaKind> kinds;
    readLines(message, {{"G", [&](const Record& record) { kinds.push_back(GachaKind::read(record)); }}});
    const bool held = std::ranges::any_of(kinds, [](const GachaKind& kind) { return kind.count > 0; });

    m_window["lobbyPanel"].setRows(kinds, [this](const Widget& box, const GachaKind& kind) {
        box["stripe"].setBackgroundColor(kind.color);
        ItemWidget(box["icon"]).setItemId(kind.clientId);
        box["name"].setText(kind.name).setColor(kind.color);
        box["count"]
            .setText(format("Voce tem: %s", kind.count))
            .setColor(kind.count > 0 ? palette::success : palette::hint);
        box["desc"].setText(kind.description);
        const Widget button = box["rollButton"].setEnabled(kind.count > 0);
        button.onClick([this, button, itemId = kind.itemId] {
            if (m_rolling)
                return;
            m_rolling = true;
            button.setEnabled(false);
            m_channel.send("ROLL", itemId);
        });
    });
    setAccent(palette::gold, "GACHA POKEMON");
    m_window["lobbyHint"].setText(held ? "Escolha um gacha e clique em GIRAR."
                                       : "Voce nao tem itens de gacha. Consiga-os em eventos, loja ou recompensas.");
    m_rolling = false;
    m_frame.cancel();
    setLobbyMode(true);
    if (!m_window.isVisible())
        m_window.show();
}

void Gacha::showRoll(const Roll& roll)
{
    m_roll = roll;
    m_rolling = true;
    setLobbyMode(false);
    setAccent(roll.color, roll.gacha.toUpper());
    m_window["resultPanel"].hide();
    m_window["statusLabel"].setText("Girando...").setColor(palette::quiet);
    m_window["okButton"].setEnabled(false);

    const int jitter = QRandomGenerator::global()->bounded(-MostJitter, MostJitter + 1);
    m_finalOffset = finalOffset(roll.prizeAt, jitter);
    m_cardNames = {};
    placeAt(0);
    m_window.show();
    m_start = scheduler().now();
    m_frame.cancel();
    m_frame = scope().after(FrameTime, [this] { frame(); });
}

void Gacha::frame()
{
    if (!m_window.isVisible() || !m_roll)
        return;
    const double t = std::min(1.0, double((scheduler().now() - m_start).count()) / double(SpinTime.count()));
    placeAt(m_finalOffset * eased(t));
    if (t < 1)
        m_frame = scope().after(FrameTime, [this] { frame(); });
    else
        showResult();
}

void Gacha::placeAt(double offset)
{
    const std::array<CardPlace, CardCount> places = placeCards(offset);
    for (int index = 0; index < CardCount; ++index) {
        const CardPlace& place = places[index];
        const Widget& card = m_cards[index];
        const QString name = m_roll ? m_roll->nameAt(place.position) : QString();
        if (name.isEmpty() || !place.inFrame) {
            card.hide();
            continue;
        }
        if (name != m_cardNames[index]) {
            m_cardNames[index] = name;
            card["portrait"].setImage(portraitPath(resources(), name, PortraitFallback::ShinyThenMega));
            card["name"].setText(name);
        }
        card.set("x", place.x).setBorderColor(place.lit ? palette::gold : IdleCard).show();
    }
}

void Gacha::showResult()
{
    const Prize& prize = m_roll->prize;
    m_window["resultPortrait"].setImage(portraitPath(resources(), prize.name, PortraitFallback::ShinyThenMega));
    m_window["resultName"].setText(format("%s   -   Nivel %s", prize.name, prize.level));
    m_window["resultInfo"].setText(prize.info());
    m_window["resultExtra"].setText(prize.extra());
    m_window["ivGrid"].fill("GachaIv", prize.ivs, [](const Widget& row, int iv, int index) {
        row.setText(format("%s: %d/31", StatNames[index], iv)).setColor(ivColor(iv));
    });
    m_window["resultPanel"].show();
    m_window["statusLabel"].setText("Parabens!").setColor(palette::gold);
    m_window["okButton"].setEnabled(true);
    m_rolling = false;
}

} // namespace velmo::gacha
