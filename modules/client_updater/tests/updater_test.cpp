/*
 * Runs the updater's overlay against a scripted service. A test installs the service, calls retry,
 * then changes the reported status by hand and waits for the overlay's 100 ms tick to pick it up.
 */
#include "tools/scenario/stage.h"
#include "tools/testing/testing.h"

namespace velmo {
namespace {

using State = UpdaterService::State;

// Nothing happens in the background: start() puts the status at firstState at once, and it stays
// there until a test overwrites `now`.
struct StandIn : UpdaterService {
    void start() override { now = {.state = firstState}; }
    Status status() const override { return now; }
    void restart() override { ++restarts; }

    State firstState = State::Checking;
    Status now;
    int restarts = 0;
};

class UpdaterOverlay : public testing::Test {
protected:
    // The service has to be in place before retry, which reads the pointer afresh and returns when
    // it is null.
    void begin()
    {
        stage.client().native().updater = service;
        stage.run("call client_updater.retry");
    }

    std::shared_ptr<StandIn> service = std::make_shared<StandIn>();
    scenario::Stage stage{{.offline = true}};
};

TEST_F(UpdaterOverlay, NeverShowsWhenThereIsNothingToDo)
{
    service->firstState = State::UpToDate;
    begin();
    stage.run("hidden updaterOverlay\n visible enterGame");
}

TEST_F(UpdaterOverlay, FollowsADownloadAndRestartsOnce)
{
    begin();
    stage.run(R"(shows "Verificando atualizacoes..."
                 hidden enterGame)");
    // 5,242,880 bytes over 1,048,576 give "5.0 MB", half of the total, so the ratio is 0.5. The
    // path is cut to its last part.
    service->now = {State::Downloading, 5'242'880, 10'485'760, 0, 3, "things/1098/world.spr"};
    // The login window is shown again on purpose; the next tick must hide it.
    stage.run(R"steps(call client_entergame.show
                 wait 100
                 hidden enterGame
                 text status "Baixando atualizacao (1 de 3 arquivos)"
                 text detail "5.0 MB / 10.0 MB   world.spr"
                 property barBack ratio 0.5
                 property barFill width 205
                 screenshot "screenshots/client_updater.png")steps");
    service->now = {State::Updated};
    // The tick that sees Updated comes 100 ms on and starts a 1500 ms timer, so the restart is due
    // at 1600 ms. Later ticks see the same state and must not start another.
    stage.run("wait 1599");
    EXPECT_EQ(service->restarts, 0);
    stage.run("wait 5000");
    EXPECT_EQ(service->restarts, 1);
}

TEST_F(UpdaterOverlay, AFailureLetsThePlayerRetryOrGoOn)
{
    begin();
    service->now = {.state = State::Failed, .error = "Servidor fora do ar"};
    stage.run(R"(wait 100
                 shows "Servidor fora do ar"
                 screenshot "screenshots/client_updater-failed.png"
                 click retryButton
                 hidden retryButton)");
    service->now = {State::Failed};
    stage.run("wait 100\n click continueButton\n hidden updaterOverlay\n click accountNameTextEdit");
}

} // namespace
} // namespace velmo
