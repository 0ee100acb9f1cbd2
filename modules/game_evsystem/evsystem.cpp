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
    scope().channel(OPCODE).otherwise([this](const Message& message) {
        std::optional<EvPoints> points = EvPoints::read(message);
        if (!points) {
            log::warning("EV System: a message without its six EVs, points and name was ignored.");
            return;
        }
        m_points = std::move(points);
        showEvs();
    });
    scope().onGameEnd([this] { hide(); });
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
    for (int stat = 0; stat < EvPoints::Stats; ++stat)
        m_window[format("text%d", stat + 1)].setText(QString::number(m_points->shown(stat)));
    m_window["text7"].setText(QString::number(m_points->points()));
}

void EvSystem::sendEvs()
{
    if (m_question || !m_points)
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
