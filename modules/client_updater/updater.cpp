/*
 * Shows the native updater's progress over the login window by polling it. retry() starts the
 * service, builds the overlay if needed and starts a 100 ms tick; each tick reads the status and
 * either draws it or closes. close() undoes all of it and brings back the login window if it was
 * hidden here.
 */
#include "client_updater/updater.h"

#include "client_entergame/entergame.h"
#include "engine/ui/focus.h"

VELMO_MODULE(client_updater, velmo::updater::Updater)

namespace velmo::updater {
namespace {

using State = UpdaterService::State;

struct Progress {
    QString status;
    QString detail;
    double done = 0;
};

QString megabytes(qint64 bytes)
{
    return format("%.1f MB", double(bytes) / (1 << 20));
}

Progress progressOf(const UpdaterService::Status& status)
{
    switch (status.state) {
    case State::Downloading:
        // The file in progress counts as one more than those done: 0 done of 3 reads "1 de 3".
        return {format("Baixando atualizacao (%d de %d arquivos)", status.filesDone + 1, status.filesTotal),
                format("%s / %s   %s", megabytes(status.bytesDone), megabytes(status.bytesTotal),
                       status.currentFile.section(u'/', -1)),
                ratio(status.bytesDone, status.bytesTotal)};
    case State::Updated:
        return {"Atualizacao concluida! Reiniciando o jogo...", {}, 1};
    case State::Failed:
        return {status.error, "Voce pode tentar de novo ou jogar sem atualizar."};
    default:
        return {"Verificando atualizacoes..."};
    }
}

bool hasNothingToDo(State state)
{
    return state == State::Disabled || state == State::UpToDate;
}

} // namespace

// Serves the first start and the retry button alike, so an overlay that is already there is used
// again.
void Updater::retry()
{
    UpdaterService* service = client().native().updater.get();
    if (!service)
        return;
    service->start();
    if (hasNothingToDo(service->status().state))
        return close();
    if (!m_overlay)
        createOverlay();
    // Drawn without waiting for the first tick. It takes the failure view away and resets
    // m_lastState, so that a later Updated counts as new.
    draw({.state = State::Checking});
    m_tick = scope().every(100ms, [this] { tick(); });
}

void Updater::createOverlay()
{
    m_overlay = scope().create("updater", ui().root());
    m_overlay["retryButton"].onClick([this] { retry(); });
    m_overlay["continueButton"].onClick([this] { close(); });
    m_lock = scope().own(ui().focus().lockInput(m_overlay));
    coverLoginWindow();
}

// Repeated on each tick, because other code may show the login window meanwhile. m_hidLogin is set
// only when the window was really visible, so close() does not show one that was not hidden here.
void Updater::coverLoginWindow()
{
    m_overlay.raise();
    if (ui().root().find("enterGame").isVisible()) {
        module<entergame::EnterGame>().hide();
        m_hidLogin = true;
    }
}

void Updater::tick()
{
    // A shared copy, which the restart timer's callback keeps too.
    const auto service = client().native().updater;
    const UpdaterService::Status status = service->status();
    if (status.state == State::Idle || hasNothingToDo(status.state))
        return close();
    coverLoginWindow();
    // Only the change to Updated starts the timer. draw() stores the new state, so it has to come
    // after this check; otherwise no restart would be scheduled.
    if (status.state == State::Updated && m_lastState != State::Updated)
        m_restart = scope().after(1500ms, [service] { service->restart(); });
    draw(status);
}

void Updater::draw(const UpdaterService::Status& status)
{
    const Progress progress = progressOf(status);
    m_lastState = status.state;
    m_overlay.set("failed", status.state == State::Failed);
    m_overlay["status"].setText(progress.status);
    m_overlay["detail"].setText(progress.detail);
    m_overlay["barBack"].setRatio(progress.done);
}

void Updater::close()
{
    m_tick.cancel();
    m_restart.cancel();
    m_lock.cancel();
    m_overlay.destroy();
    // Clearing the flag keeps a second close(), such as the one from terminate(), from showing the
    // login window again.
    if (std::exchange(m_hidLogin, false))
        module<entergame::EnterGame>().show();
}

} // namespace velmo::updater
