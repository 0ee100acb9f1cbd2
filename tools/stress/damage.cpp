#include "engine/core/files.h"
#include "engine/world/game.h"
#include "engine/world/protocol/talk.h"
#include "tools/sandbox/sandbox.h"
#include "tools/scenario/steps.h"
#include "tools/stress/field_damage.h"
#include "tools/stress/mutations.h"
#include "tools/stress/stress.h"

#include <QScopedValueRollback>

#include <ctime>

namespace velmo::stress {
namespace {

/// Of the processor's time, so that a busy machine fails nothing. The sanitizers make everything slower.
#if defined(VELMO_SANITIZE)
constexpr double SlowestSeconds = 5;
#else
constexpr double SlowestSeconds = 1;
#endif

/// Of each message damaged field by field, so that a file of many such messages stays quick under the sanitizers.
constexpr qsizetype MostFieldCopies = 120;

/// The channel texts that arrived in one step.
using Burst = std::vector<std::pair<int, QString>>;

/// What has been tried across a file's scenarios.
struct Tally {
    std::minstd_rand random{1};
    std::set<std::pair<int, QString>> shapes;
    std::set<char> codes;
    qint64 texts = 0;
    qint64 binaries = 0;
    /// Of the binary messages, those damaged field by field, by code.
    std::map<int, qint64> fields;
};

class Replay {
public:
    Replay(const script::Block& scenario, Tally& tally)
        : m_tally(tally), m_stage(scenario::Setup::read(scenario.head)),
          m_texts(m_stage.game().extendedMessage.subscribe([this](int channel, const QString& text) {
              if (!m_replaying)
                  m_burst.emplace_back(channel, text);
          }))
    {
        for (const script::Step& step : scenario.steps)
            play(step);
        replayWithWindowsClosed();
        replayBinaries();
    }

private:
    void play(const script::Step& step)
    {
        m_where = step.where();
        // A screenshot marks a page that is worth seeing with damaged contents too.
        if (step.name == u"screenshot")
            return replay(m_lastBurst, 0);

        if (m_stage.game().isOnline())
            m_frames = m_stage.world().sent.subscribe([this](const QByteArray& message) { noteBinary(message); });
        if (step.name != u"restart")
            m_faults.attempt(m_where, [&] { m_stage.run(step); });
        m_frames.cancel();

        const Burst burst = std::exchange(m_burst, {});
        if (!burst.empty())
            m_lastBurst = burst;
        if (isNew(burst)) {
            m_newBursts.push_back(burst);
            replay(burst, 1);
        }
        // With the window that the message opened still open; all of them again at the end, after a reload.
        for (const QByteArray& message : std::exchange(m_stepBinaries, {})) {
            replayFields(message);
            m_newBinaries << message;
        }
    }

    void noteBinary(const QByteArray& message)
    {
        if (quint8(message[0]) != protocol::server::Extended::code && m_tally.codes.insert(message[0]).second)
            m_stepBinaries << message;
    }

    bool isNew(const Burst& burst)
    {
        const size_t known = m_tally.shapes.size();
        for (const auto& [channel, text] : burst) {
            for (const QString& shape : shapesOf(text))
                m_tally.shapes.emplace(channel, shape);
        }
        return m_tally.shapes.size() > known;
    }

    /// The sound burst comes last, so that the scenario can go on.
    void replay(const Burst& burst, int rounds)
    {
        if (burst.empty())
            return;
        const QScopedValueRollback replaying(m_replaying, true);
        auto mutations = textMutations(m_tally.random, rounds);
        m_tally.texts += std::ssize(mutations) * std::ssize(burst);
        mutations.push_back({"no damage", std::identity()});
        for (const Mutation& mutation : mutations) {
            deliver(format("%s on channel %d", mutation.name, burst.back().first), std::ssize(burst), [&] {
                for (const auto& [channel, text] : burst)
                    m_stage.game().extendedMessage.raise(channel, mutation.apply(text));
            });
        }
    }

    void replayWithWindowsClosed()
    {
        if (m_newBursts.empty() || !m_stage.game().isOnline())
            return;
        m_where += " (after a reload)";
        m_faults.attempt(m_where, [&] { m_stage.run("reload"); });
        // Backwards, because it is mostly the first that opens the window.
        for (const Burst& burst : m_newBursts | std::views::reverse)
            replay(burst, 0);
        // Timers that the damage has started.
        deliver("the seconds after", 1, [&] { m_stage.wait(3s); });
    }

    /// The sound message comes last, so that the scenario can go on.
    void replayFields(const QByteArray& message)
    {
        QList<QByteArray> copies = fieldMutations(message, m_tally.random, MostFieldCopies);
        if (copies.isEmpty())
            return;
        const QScopedValueRollback replaying(m_replaying, true);
        m_tally.fields[quint8(message[0])] += copies.size();
        m_tally.binaries += copies.size();
        copies << message;
        for (const QByteArray& damaged : copies) {
            if (!m_stage.game().isOnline())
                m_faults.attempt(m_where, [&] { m_stage.logIn(); });
            deliver("the message " + damaged.left(60).toHex(' '), 1, [&] {
                m_stage.world().sendRaw(damaged);
                m_stage.wait(20ms);
            });
        }
    }

    void replayBinaries()
    {
        for (const QByteArray& message : m_newBinaries) {
            for (const QByteArray& damaged : binaryMutations(message, m_tally.random)) {
                ++m_tally.binaries;
                if (!m_stage.game().isOnline())
                    m_faults.attempt(m_where, [&] { m_stage.logIn(); });
                deliver("the message " + damaged.left(60).toHex(' '), 1, [&] {
                    m_stage.world().sendRaw(damaged);
                    m_stage.wait(20ms);
                });
            }
        }
    }

    void deliver(const QString& what, qsizetype messages, const Action& send)
    {
        const QString doing = m_where + "\n    with " + what;
        log::debug("%s", doing);
        const std::clock_t start = std::clock();
        m_faults.attempt(doing, [&] {
            send();
            m_stage.settle();
        });
        const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        if (seconds > SlowestSeconds * messages)
            throw std::logic_error(format("%s\n    took %.1f s", doing, seconds).toStdString());
    }

    Tally& m_tally;
    FaultWatch m_faults;
    scenario::Stage m_stage;
    Subscription m_texts;
    Subscription m_frames;
    QString m_where;
    Burst m_burst;
    Burst m_lastBurst;
    std::vector<Burst> m_newBursts;
    QList<QByteArray> m_stepBinaries;
    QList<QByteArray> m_newBinaries;
    bool m_replaying = false;
};

} // namespace

void damageMessages(const QString& scenarioFile)
{
    const auto text = files::read(scenarioFile);
    if (!text)
        scenario::fail("unable to read %s", scenarioFile);
    Tally tally;
    for (const script::Block& scenario : script::parse(QString::fromUtf8(*text), scenarioFile)) {
        if (!scenario::Setup::read(scenario.head).offline)
            Replay(scenario, tally);
    }
    std::printf("%lld damaged channel texts, %lld damaged binary messages\n", tally.texts, tally.binaries);
    for (const auto& [code, count] : tally.fields)
        std::printf("    %lld of code %d damaged field by field\n", count, code);
}

} // namespace velmo::stress
