/*
 * Measures how fast the client starts, draws, lays out and reacts and how much processor time it
 * takes, and prints each figure under a name. measureStart times whole child processes, while
 * measureGame and measureIdle run a client in this process against sandbox servers. There the
 * scheduler comes first, then the servers, then the client, which needs their configuration. Each
 * measurement lets the client settle before it counts, and most figures are medians, so that one
 * slow frame does not matter.
 */
#include "tools/bench/figures.h"

#include "engine/client/client.h"
#include "engine/core/application.h"
#include "engine/core/translator.h"
#include "engine/render/batcher.h"
#include "engine/ui/graphics.h"
#include "engine/ui/map_widget.h"
#include "gamelib/chat_console.h"
#include "gamelib/game_screen.h"
#include "init/start_up.h"
#include "tools/bench/crowd.h"
#include "tools/bench/frame_meter.h"
#include "tools/sandbox/local_client.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace velmo::bench {
namespace {

constexpr int Starts = 7;
constexpr int Lists = 9;
constexpr int ChatLines = 100;
constexpr Millis WarmUp = 2s;
constexpr Millis Sample = 3s;
constexpr Millis CpuSample = 10s;
/// The town's frames and the quad's are timed in turns.
constexpr int FrameRounds = 6;
constexpr Millis Settle = 300ms;
constexpr Millis QuadSample = 500ms;
constexpr Millis TownSample = 1s;
constexpr int KeyTurns = 20;

/// The real client with empty settings, started as `velmo` does it.
struct RunningClient {
    explicit RunningClient(Scheduler& scheduler, const Config& config = {})
        : client(scheduler, {.config = config, .modules = linkedModules(), .sound = Audio::Output::None})
    {
        if (!startUp(client, userDirectory.path()))
            throw std::runtime_error("the data package is missing");
        showWindow(client);
    }

    QQuickWindow& window() const { return static_cast<QQuickWindow&>(client.ui().window()); }

    // Declared before the client, so that the folder is removed only after the client is gone.
    QTemporaryDir userDirectory;
    Client client;
};

// Its gradient is painted into a texture once; later frames only draw that texture. The size is
// taken from the parent once and does not follow it.
class TexturedQuad : public QQuickPaintedItem {
public:
    explicit TexturedQuad(QQuickItem& parent) : QQuickPaintedItem(&parent)
    {
        setSize(parent.size());
        setOpaquePainting(true);
    }

    void paint(QPainter* painter) override { painter->fillRect(boundingRect(), QGradient::DustyGrass); }
};

// Drops what the batcher hands over, so that its own work is timed without the graphics driver's.
struct NoScreen final : Batcher::Target {
    void writeSheet(Batcher::Sheet, QPoint, const QImage&) override {}
    void draw(const Batcher::Material&, std::span<const Vertex>) override {}
};

double runTime(const QString& program, const QStringList& arguments = {})
{
    QElapsedTimer timer;
    timer.start();
    // This waits for the program to end, so the time includes its launch and its exit. A crash or
    // a failed launch also differs from EXIT_SUCCESS.
    if (QProcess::execute(program, arguments) != EXIT_SUCCESS)
        throw std::runtime_error(program.toStdString() + " failed");
    return millisSince(timer);
}

/// The modules' work before a frame, their layouts, and the making of the scene and of its vertices.
double logicTime(RunningClient& running)
{
    const Crowd crowd(running.client, 200);
    const MapWidget map(running.client.service<GameScreen>()->getMapPanel());
    runFor(WarmUp);
    const FrameMeter meter(running.window());
    NoScreen screen;
    Batcher batcher(screen);
    std::vector<double> scenes;
    // The meter is the connection's context, so the callback ends with it and does not outlive the
    // locals it refers to.
    QObject::connect(&running.window(), &QQuickWindow::afterAnimating, &meter, [&] {
        QElapsedTimer timer;
        timer.start();
        const Scene scene = map.scene();
        batcher.place(scene.world, scene.viewport);
        batcher.place(scene.overlay, scene.viewport, {}, Batcher::Sheet::Overlay);
        batcher.draw(scene.world, scene.viewport);
        batcher.draw(scene.overlay, scene.viewport, {}, Batcher::Sheet::Overlay);
        scenes.push_back(millisSince(timer));
    });
    runFor(Sample);
    // The layouts are timed by the meter and the scenes by the callback above, so the sum counts
    // neither twice.
    return meter.layoutTime() + median(scenes);
}

/// Adding a line to a full tab and laying it out.
double chatLineTime(Client& client)
{
    const Widget panel = client.service<GameScreen>()->getBottomPanel();
    const QString tab = client.translator()("Default");
    std::vector<double> times;
    // The first 100 of the 300 lines only fill the tab. The 200 after them are timed, when each
    // new line meets a full one.
    for (int line = 0; line < 3 * ChatLines; ++line) {
        const QString text = format("Marina [37]: vendo %d ultra balls e uma fire stone na praca, aceito troca", line);
        QElapsedTimer timer;
        timer.start();
        client.service<ChatConsole>()->addText(text, "yellow", tab);
        // Laying out at once keeps that work within the timing instead of leaving it to a later
        // frame.
        panel.layOut();
        if (line >= ChatLines)
            times.push_back(millisSince(timer));
    }
    return median(times);
}

/// Making a list as high as the largest window, filling it and laying it out.
double longListTime(Ui& ui)
{
    std::vector<double> times;
    for (int run = 0; run < Lists; ++run) {
        QElapsedTimer timer;
        timer.start();
        QStringList names;
        // The run's number makes the names differ from those of the run before, so their texts are
        // new each time.
        for (int row = 0; row < 1000; ++row)
            names << format("Charizard %d de Marina, lote %d", row, run);
        const Widget list = ui.root().add("ChoiceList").setSize({400, 590});
        list.setRows(names, [](const Widget& row, const QString& name) {
            row.setText(name).setImage("/images/ui/information");
        });
        list.layOut();
        times.push_back(millisSince(timer));
        // The time is already taken, so tearing the list down does not count.
        list.destroy();
    }
    return median(times);
}

/// A window-sized textured quad alone, drawn as fast as the window takes it.
double quadFrameTime(RunningClient& running)
{
    Ui& ui = running.client.ui();
    ui.root().hide();
    double time = 0;
    {
        // The block ends the meter, the pace and the quad, in that order, before the interface is
        // shown again.
        const TexturedQuad quad(*ui.overlay().item());
        const QObject pace;
        // Each finished frame asks for the next one. The update after this starts the chain, and
        // the end of `pace` breaks it.
        QObject::connect(&running.window(), &QQuickWindow::frameSwapped, &pace, [&] { running.window().update(); });
        running.window().update();
        runFor(Settle);
        // Made only after the pause, so that the frames in which the interface vanished do not
        // count.
        const FrameMeter meter(running.window());
        runFor(QuadSample);
        time = meter.frameTime();
    }
    ui.root().show();
    return time;
}

void measureFrames(RunningClient& running)
{
    const Crowd crowd(running.client, 100);
    runFor(WarmUp);
    // A frame of the quad swings by a third from one second to the next, and the machine's pace drifts: the quad and
    // the town take turns, and each turn's ratio compares frames of the same moment.
    std::vector<double> quads;
    std::vector<double> frames;
    std::vector<double> ratios;
    std::vector<double> rates;
    for (int round = 0; round < FrameRounds; ++round) {
        quads.push_back(quadFrameTime(running));
        runFor(Settle);
        const FrameMeter meter(running.window());
        runFor(TownSample);
        frames.push_back(meter.frameTime());
        rates.push_back(meter.fps());
        // The ratio is taken within a round, and the median comes later. Quads of 2, 4 and 3 ms
        // with frames of 6, 8 and 12 ms give 3, 2 and 4, so 3, whereas the medians alone would
        // give 8 / 3.
        ratios.push_back(frames.back() / quads.back());
    }
    print("quad_ms", median(quads));
    print("frame_ms", median(frames));
    print("frame_ratio", median(ratios));
    print("fps", median(rates));
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // Time in the program and time the kernel spent for it, in seconds.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// The per cent of one core that the whole process, and its main thread alone, used over `span`.
std::pair<double, double> cpuOver(Millis span)
{
    const double process = cpuSeconds(RUSAGE_SELF);
    // RUSAGE_THREAD means the calling thread, so this has to be called from the main one.
    const double main = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer timer;
    timer.start();
    runFor(span);
    // The time that really passed counts, since the wait may take longer than asked. 2.5 s of work
    // in 10 s are 25 per cent; several busy threads can bring the process above 100.
    const double seconds = millisSince(timer) / 1000;
    return {100 * (cpuSeconds(RUSAGE_SELF) - process) / seconds, 100 * (cpuSeconds(RUSAGE_THREAD) - main) / seconds};
}

/// From a key that turns the player to the end of the first frame that shows him turned.
double keyFrameTime(RunningClient& running)
{
    QQuickWindow& window = running.window();
    const std::shared_ptr<LocalPlayer> player = running.client.game().localPlayer();
    std::vector<double> times;
    // Left and right alternate, so that each key asks for a change. The waits before them run 100,
    // 107, 114, 121, 105 ms and so on.
    for (int turn = 0; turn < KeyTurns; ++turn) {
        const bool left = turn % 2 == 0;
        const Direction wanted = left ? Direction::West : Direction::East;
        const Qt::Key key = left ? Qt::Key_Left : Qt::Key_Right;
        // Keys come at every moment of a frame.
        runFor(Millis(100 + turn * 7 % 23));
        QElapsedTimer timer;
        std::optional<double> took;
        const QMetaObject::Connection shown = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
            // Frames that still show the old direction are passed over, and only the first with
            // the new one counts.
            if (!took && player->direction == wanted)
                took = millisSince(timer);
        });
        timer.start();
        // The events go through the window's queue, as real keys do, so the time includes their
        // way to the player.
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, Qt::ControlModifier));
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, key, Qt::ControlModifier));
        runFor(300ms);
        // The callback refers to this turn's locals, so it has to go before they do.
        QObject::disconnect(shown);
        if (took)
            times.push_back(*took);
    }
    // A turn without a fitting frame adds no time. Fewer than 10 out of 20 are too few for a
    // median.
    if (times.size() < KeyTurns / 2)
        throw std::runtime_error("the player did not turn");
    return median(times);
}

void logIn(RunningClient& running, const sandbox::Sandbox& servers)
{
    Game& game = running.client.game();
    game.loginWorld(sandbox::prepareLogin(game, servers));
    sandbox::exchangeMessages([&] { return !game.isOnline(); });
    // The pause keeps the work that follows a login out of the figures.
    runFor(WarmUp);
}

} // namespace

void startOnly()
{
    Scheduler scheduler;
    RunningClient running(scheduler);
    // Frames before the application runs are passed over; the first one after that ends the
    // process.
    QObject::connect(&running.window(), &QQuickWindow::frameSwapped, [&] {
        if (running.client.application().isRunning()) {
            // _Exit runs no destructors, so the folder has to be removed by hand.
            running.userDirectory.remove();
            std::_Exit(EXIT_SUCCESS);
        }
    });
    runFor(1min);
    // After a minute without such a frame the start has failed, and runTime in the parent process
    // throws.
    std::_Exit(EXIT_FAILURE);
}

void measureStart()
{
    std::vector<double> empty;
    std::vector<double> login;
    // The two programs take turns, so that a change in the machine's pace meets both alike.
    for (int run = 0; run < Starts; ++run) {
        // The empty window's program is expected beside this one, under the same name with
        // "-empty" added.
        empty.push_back(runTime(QCoreApplication::applicationFilePath() + "-empty"));
        login.push_back(runTime(QCoreApplication::applicationFilePath(), {StartOnlyOption}));
    }
    print("empty_start_ms", median(empty));
    print("start_ms", median(login));
    print("start_ratio", median(login) / median(empty));
}

void measureGame()
{
    Scheduler scheduler;
    const sandbox::Sandbox servers(scheduler, {.town = true});
    RunningClient running(scheduler, servers.clientConfig());
    Game& game = running.client.game();
    runFor(WarmUp);
    // Checked before the login, so that no figure is printed from a machine that draws in
    // software.
    if (!running.client.ui().graphics().isAccelerated())
        throw std::runtime_error("there is no OpenGL");
    game.loginWorld(sandbox::prepareLogin(game, servers));
    sandbox::exchangeMessages([&] { return !game.isOnline(); });

    print("frame_logic_ms", logicTime(running));
    measureFrames(running);
    print("chat_line_ms", chatLineTime(running.client));
    print("list_1000_ms", longListTime(running.client.ui()));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in KiB, so 204800 is printed as 200. It is the peak of the whole process
    // and is read last, to cover all the work above.
    print("peak_mib", double(usage.ru_maxrss) / 1024);
}

void measureIdle()
{
    {
        // This client and its servers end with the block, so they take no processor time while the
        // town is measured.
        Scheduler scheduler;
        const sandbox::Sandbox servers(scheduler, {});
        RunningClient running(scheduler, servers.clientConfig());
        runFor(WarmUp);
        // No one has logged in yet, so this is the cost of the login screen alone.
        print("login_cpu", cpuOver(CpuSample).first);
        logIn(running, servers);
        {
            const FrameMeter meter(running.window());
            print("still_cpu", cpuOver(CpuSample).first);
            print("still_fps", meter.fps());
        }
    }
    Scheduler scheduler;
    const sandbox::Sandbox servers(scheduler, {.town = true});
    RunningClient running(scheduler, servers.clientConfig());
    runFor(WarmUp);
    logIn(running, servers);
    const FrameMeter meter(running.window());
    const auto [process, main] = cpuOver(CpuSample);
    // Read before the key presses below, whose frames would otherwise raise the rate of the idle
    // town.
    print("town_fps", meter.fps());
    print("town_cpu", process);
    print("town_main_cpu", main);
    print("key_frame_ms", keyFrameTime(running));
}

} // namespace velmo::bench
