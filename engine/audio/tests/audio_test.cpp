/*
 * Runs Audio on drivers chosen through SDL's environment variables, so no sound card is needed.
 * One test waits for sound to arrive in a file, the other counts the log lines that failures
 * leave. The driver must be set before the first enqueue, which opens the device.
 */
#include "engine/audio/audio.h"
#include "engine/client/client.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "tools/testing/testing.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace velmo {
namespace {

class Music : public testing::Test {
protected:
    // Declared before the subscription that writes to it, so it is destroyed after it.
    QStringList logged;
    Subscription watch = log::written().subscribe([this](const log::Line& line) { logged << line.text; });
    Resources resources{Client::defaultWorkDirectory()};
};

TEST_F(Music, AGeneratedTrackReachesTheDevice)
{
    const QTemporaryDir folder;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", folder.filePath("out.raw").toLocal8Bit());
    Audio audio(resources, Audio::Output::Device);
    audio.enqueue("/data/sounds/startup");

    const auto heard = [&] {
        const QByteArray samples = files::read(folder.filePath("out.raw")).value_or(QByteArray());
        // One byte other than zero is enough; an empty file or pure silence is not.
        return samples.count('\0') < samples.size();
    };
    for (const QDeadlineTimer deadline(20'000); !heard() && !deadline.hasExpired();)
        QThread::msleep(20);
    EXPECT_TRUE(heard());
    EXPECT_TRUE(logged.isEmpty());
}

TEST_F(Music, NoDeviceAndNoFileAreOneLogLineEach)
{
    // The first driver cannot be opened; the second opens, but neither path has an Ogg file. Two
    // failed requests still log one line, since Audio complains once.
    for (const char* driver : {"none-such", "dummy"}) {
        qputenv("SDL_AUDIODRIVER", driver);
        Audio audio(resources, Audio::Output::Device);
        audio.enqueue("/missing");
        audio.enqueue("/data/config.json");
        audio.stop(Audio::Fade(3));
        EXPECT_EQ(std::exchange(logged, {}).size(), 1) << driver;
    }
}

} // namespace
} // namespace velmo
