/*
 * Draws the stages of a ranked match from the server's records and sends the player's answers
 * back. An offer stores the match id and a deadline, which the accept and decline buttons and the
 * countdown then use. Starting a match closes the offer, the score panel is created when the first
 * score arrives, and the result hides that panel again.
 */
#include "game_ranked/match_panels.h"

#include "game_ranked/season.h"
#include "gamelib/formatting.h"
#include "gamelib/game_screen.h"

#include <QQuickWindow>

namespace velmo::ranked {
namespace {

constexpr int MaxDots = 6;

void drawDots(const Widget& row, int teamSize, int standing)
{
    // The vector's values are unused; only its length matters. A team size of 3 with 2 standing
    // gives three dots, the first two on, and sizes above 6 are cut to 6.
    row.fill("RkDot", std::vector<int>(std::min(teamSize, MaxDots)),
             [=](const Widget& dot, int, int index) { dot.setOn(index < standing); });
}

QString reasonText(const QString& reason)
{
    if (reason == u"tempo")
        return "  (tempo esgotado)";
    if (reason == u"fuga")
        return "  (desistencia)";
    return reason == u"queda" ? "  (queda de conexao)" : "";
}

} // namespace

MatchPanels::MatchPanels(Module& module, Channel channel)
    : m_module(module), m_channel(channel), m_forfeit(module, 3s, [this] { drawForfeit(); })
{
    m_offer = module.scope().window("RankedFound", [this](const Widget& popup) {
        const auto decline = [this] {
            m_channel.send("DECLINE", m_matchId);
            closeOffer();
        };
        popup["acceptButton"].onClick([this] { m_channel.send("ACCEPT", m_matchId); });
        popup["declineButton"].onClick(decline);
        // Closing the popup counts as declining, so the server gets an answer in that case too.
        popup.onClose(decline);
    });
    m_result = module.scope().window("RankedEnd",
                                     [](const Widget& panel) { panel["okButton"].onClick([panel] { panel.hide(); }); });
}

void MatchPanels::showOffer(const Record& found)
{
    // Without a match id there would be nothing to accept or decline, so the record is ignored.
    if (!found.has(2))
        return;
    m_matchId = found.text(2);
    // Stored as a point in time, with 15 seconds if the record gives none. The countdown
    // recomputes the rest from the clock, so a late tick does not make it drift.
    m_acceptEnd = m_module.scheduler().unixTime() + found.number(6, 15);
    const Tier tier = Tier::of(found.text(5));
    m_offer["emblem"].setImage(tier.emblem(m_module.scope().folder()));
    m_offer["opponentLabel"].setText(
        format("contra %s  -  %s %s", found.text(3, "?"), QString(tier.name), amountText(found.number(4))));
    // Undoes the waiting text and disabled state that showAccepted leaves on this button from an
    // earlier offer.
    m_offer["acceptButton"].setText("Aceitar").setEnabled(true);
    drawCountdown();
    m_offer.show();
    m_module.ui().window().alert(0);
    m_countdown = m_module.gameScope().every(1s, [this] { drawCountdown(); });
}

void MatchPanels::drawCountdown()
{
    m_offer["timerLabel"].setText(
        format("Aceite em %ds", std::max<qint64>(0, m_acceptEnd - m_module.scheduler().unixTime())));
}

void MatchPanels::showAccepted()
{
    if (m_offer.exists())
        m_offer["acceptButton"].setText("Esperando...").setEnabled(false);
}

void MatchPanels::closeOffer()
{
    m_offer.hide();
    m_countdown.cancel();
}

void MatchPanels::start()
{
    closeOffer();
    // Drops a first click left over from earlier, so it cannot count towards forfeiting the new
    // match.
    m_forfeit.disarm();
}

void MatchPanels::createHud()
{
    m_hud = m_module.gameScope().create("RankedHud", m_module.service<GameScreen>()->getMapPanel());
    m_hud["forfeitButton"].onClick([this] {
        // FORFEIT is sent only when the two-click guard confirms; its label switches between
        // asking and offering in drawForfeit.
        if (m_forfeit.confirms())
            m_channel.send("FORFEIT");
    });
    drawForfeit();
}

void MatchPanels::drawForfeit()
{
    // May be called while no score panel exists, for instance before the first score.
    if (m_hud)
        m_hud["forfeitButton"].setText(m_forfeit.isArmed() ? "Confirmar?" : "Desistir").setOn(m_forfeit.isArmed());
}

void MatchPanels::showScore(const Record& score, int teamSize)
{
    if (!m_hud)
        createHud();
    m_hud.show().raise();
    drawDots(m_hud["myDots"], teamSize, score.integer(3));
    drawDots(m_hud["opponentDots"], teamSize, score.integer(4));
    m_hud["opponentName"].setText(score.text(6));
    const qint64 left = score.number(5);
    // Field 7 tells whether the match is running. If so, field 5 is the time left, shown in the
    // failure colour from 30 seconds down; otherwise field 8 is the count to the start.
    if (score.flag(7))
        m_hud["matchClock"].setText(minutesText(left, 1)).setColor(left <= 30 ? palette::failure : palette::gold);
    else
        m_hud["matchClock"].setText(format("Comeca em %d", score.number(8))).setColor(palette::success);
}

void MatchPanels::showResult(const Record& end)
{
    m_hud.hide();
    const Widget title = m_result["resultLabel"];
    if (end.text(3) == u"win")
        title.setText("VITORIA!").setColor(palette::success);
    else if (end.text(3) == u"loss")
        title.setText("DERROTA").setColor(palette::failure);
    else
        title.setText("EMPATE").setColor(palette::text);

    const qint64 change = end.number(4);
    const char* move = change > 0 ? "  (subiu!)" : "  (caiu)";
    m_result["changeLabel"].setText(
        format("%s%s pontos%s", change >= 0 ? "+" : "", amountText(change), reasonText(end.text(8))));
    m_result["emblem"].setImage(Tier::of(end.text(6)).emblem(m_module.scope().folder()));
    // The rise or fall is mentioned only if field 9 is set; a gain of points alone does not show
    // it.
    m_result["standingLabel"].setText(
        format("%s pontos  -  %s%s", amountText(end.number(5)), end.text(7), end.flag(9) ? move : ""));
    m_result.show();
}

} // namespace velmo::ranked
