#include "game_evsystem/evsystem.h"

VELMO_MODULE(game_evsystem, velmo::evsystem::EvSystem)

namespace velmo::evsystem {
namespace {

constexpr int OPCODE = 65;
constexpr std::array StatLabels{"EV HP: ", "EV ATK: ", "EV DEF: ", "EV SP.ATK: ", "EV SP.DEF: ", "EV SPEED: "};
constexpr int RowSpacing = 22;

} // namespace

void EvSystem::init()
{
    m_window = scope().window("evsystem", [this](const Widget& window) {
        window.onClose([this] { hide(); });
        window["returnbutton"].onClick([this] { hide(); });
    });
    // The old form of this channel is a comma list, with no tag to route by.
    const Channel channel = scope().channel(OPCODE);
    channel.otherwise([this](const Message& message) {
        m_points = EvPoints::read(message);
        showEvs();
    });
    scope().onGameEnd([this] { hide(); });
    scope().reopenAfterReload(m_window, "evsystem", channel);
}

void EvSystem::hide()
{
    m_question.destroy();
    m_points.reset();
    if (m_window.isVisible())
        m_window.hide();
}

void EvSystem::showEvs()
{
    const Widget window = m_window.widget().show();
    const Widget rows = window["evRows"].clear();
    for (int stat = 0; stat < EvPoints::Stats; ++stat) {
        const int number = stat + 1;
        const Widget row = rows.add("EvStatRow").setPosition({0, stat * RowSpacing});
        row["label"].setId(format("ev%d", number)).setText(StatLabels[stat]);
        row["value"].setId(format("text%d", number));
        row["minus"].setId(format("minusbutton%d", number)).onClick([this, stat] {
            if (m_points) {
                m_points->lower(stat);
                drawValues();
            }
        });
        row["plus"].setId(format("plusbutton%d", number)).onClick([this, stat] {
            if (m_points) {
                m_points->raise(stat);
                drawValues();
            }
        });
    }
    const Widget points = rows.add("EvStatRow").setPosition({0, EvPoints::Stats * RowSpacing});
    points.set("buttons", false);
    points["label"].setId("ev7").setText("EV PTS: ");
    points["value"].setId("text7");
    rows.add("TMButton", "buybutton7")
        .setText("CONFIRM")
        .setPosition({0, (EvPoints::Stats + 1) * RowSpacing + 6})
        .onClick([this] { sendEvs(); });
    window["returnbutton"].hide();
    drawValues();
}

void EvSystem::drawValues()
{
    if (!m_points)
        return;
    const auto shown = [this](int value, int number) {
        return m_points->isGiven(value) ? QString::number(number) : QString("-");
    };
    for (int stat = 0; stat < EvPoints::Stats; ++stat) {
        m_window[format("text%d", stat + 1)].setText(shown(stat, m_points->shown(stat)));
        // A stat or points that did not come cannot be moved.
        const bool movable = m_points->isGiven(stat) && m_points->isGiven(EvPoints::Stats);
        m_window[format("minusbutton%d", stat + 1)].setEnabled(movable);
        m_window[format("plusbutton%d", stat + 1)].setEnabled(movable);
    }
    m_window["text7"].setText(shown(EvPoints::Stats, m_points->points()));
    // Without every value and the name there is nothing whole to send.
    m_window["buybutton7"].setEnabled(m_points->isComplete());
}

void EvSystem::sendEvs()
{
    if (m_question || !m_points || !m_points->isComplete())
        return;
    const EvPoints& points = *m_points;
    QStringList lines{tr("Voce deseja adicionar ao seu %s:", points.name())};
    lines << tr("%d pontos em HP", points.added(0)) << tr("%d pontos em ATK", points.added(1))
          << tr("%d pontos em DEF", points.added(2)) << tr("%d pontos em SP.ATK", points.added(3))
          << tr("%d pontos em SP.DEF", points.added(4)) << tr("%d pontos em SPEED", points.added(5))
          << tr("Voce vai gastar: %d pontos.", points.spent());
    // What the box asks is what is sent, whatever arrives before the answer.
    const QString command = "#evsystem " + points.command();
    m_question = scope().confirm(tr("Atribuir EVs"), lines.join(u'\n'), [this, command] {
        game().talk(command);
        hide();
        m_window["evRows"].clear();
    });
}

} // namespace velmo::evsystem
