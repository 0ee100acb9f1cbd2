/*
 * Exercises what the engine keeps on disk: settings, packaged resources, modules and the startup
 * script, against real files in a temporary folder. The fixtures write the files, and the tests
 * then compare file contents, logged problems and the order in which modules start and stop.
 * Module tests use probes that note their start and stop in a shared list, and a scheduler that
 * moves only when told to.
 */
#include "engine/core/files.h"
#include "engine/core/module_loader.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/script.h"
#include "engine/core/settings.h"
#include "tools/testing/testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace velmo {
namespace {

class Storage : public testing::Test {
protected:
    // Creates the folders on the way to `path` first, then returns the full path, so that a test
    // can hand it straight to the code it tries.
    QString write(const QString& path, const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(folder.filePath(path)).path());
        files::writeAtomically(folder.filePath(path), contents);
        return folder.filePath(path);
    }

    QTemporaryDir folder;
    LoggedProblems problems;
};

TEST_F(Storage, SettingsComeBackAndAreTheOwnersOnly)
{
    const QString path = folder.filePath("settings.json");
    Settings settings;
    settings.load(path);
    settings.set({"hotkeys", "host", "Ash"}, 3);
    settings.set({"hotkeys", "host", "Misty"}, "text");
    ASSERT_TRUE(settings.save());

    Settings again;
    again.load(path);
    EXPECT_EQ(again.integer({"hotkeys", "host", "Ash"}), 3);
    // A value of the wrong type counts as absent: the text stored here gives the fallback, not 0.
    EXPECT_EQ(again.integer({"hotkeys", "host", "Misty"}, -1), -1);
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(problems.lines.isEmpty());
}

TEST_F(Storage, DamagedSettingsAreSetAside)
{
    const QString path = write("settings.json", "{\"account\": ");
    Settings settings;
    settings.load(path);
    settings.set("new", true);
    settings.save();
    // The damaged bytes must survive under the new name even though a save to the old name has
    // followed.
    EXPECT_EQ(files::read(path + ".damaged"), "{\"account\": ");
    ASSERT_EQ(problems.lines.size(), 1);
    EXPECT_TRUE(problems.lines.first().contains(path));
}

TEST_F(Storage, BeingKilledDuringASaveLosesNoEarlierSettings)
{
    const QString path = write("settings.json", "{\"kept\": 1}");
    const auto dieHalfWay = [&] {
        // A write that takes a file past 1000 bytes raises SIGXFSZ, which kills the process by
        // default. The setting of 100,000 characters makes sure that the save gets that far.
        const rlimit smallFiles{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        Settings settings;
        settings.load(path);
        settings.set("long", QString(100'000, u'x'));
        settings.save();
    };
    // The lambda runs in a child process, so neither the lowered limit nor the death reaches the
    // test itself, which then reads the file the child left behind.
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(files::read(path), "{\"kept\": 1}");
}

TEST_F(Storage, NoNameLeavesThePackage)
{
    // The refused names must point at files that exist, or the checks would pass merely because
    // nothing is there: this one lies outside the package, and other.png inside it but outside
    // icons.
    write("secret.png", "x");
    write("package/icons/mr. mime.png", "x");
    write("package/icons/king's shield.png", "x");
    write("package/other.png", "x");
    const Resources resources(folder.filePath("package"));

    for (const char* name : {"mr. mime", "king's shield"})
        EXPECT_TRUE(resources.hasPicture(picturePath("/icons", name))) << name;
    // The last name ends in a null character. A path cut off there would be that of "mr.
    // mime.png", which exists.
    for (const QString& name :
         QStringList{"../other", "../../secret", "..\\other", "", QString("mr. mime.png") + QChar(0)})
        EXPECT_FALSE(resources.hasPicture(picturePath("/icons", name))) << name.toStdString();
    EXPECT_FALSE(resources.exists("/icons/../../secret.png"));
    EXPECT_TRUE(resources.list("/..").isEmpty());
}

class Loader : public Storage {
protected:
    // Stands in for a real module and notes "+name" on its start and "-name" on its end. One named
    // "throws" fails before it notes anything, so it leaves no trace in the list.
    struct Probe : ModuleBase {
        void init() override
        {
            if (objectName() == u"throws")
                throw std::runtime_error("boom");
            *seen << "+" + objectName();
        }
        void terminate() override { *seen << "-" + objectName(); }

        QStringList* seen = nullptr;
    };

    // `more` is pasted in behind the priority, so it has to begin with its own comma, as in `,
    // "needs": ["screen"]`.
    void describe(const QString& name, int priority, const QString& more = {})
    {
        write(name + "/module.json", format(R"({"name": "%s", "priority": %d %s})", name, priority, more).toUtf8());
    }

    // Empties the list as it reads it, so that the next check sees only what has happened since.
    QString takeSeen() { return std::exchange(seen, {}).join(u' '); }

    // Declared before the loader and therefore destroyed after it: the probes hold a pointer to
    // this list, and the loader is given the resources and the scheduler below.
    QStringList seen;
    Resources resources{folder.path()};
    Scheduler scheduler{Scheduler::Time::Manual};
    ModuleLoader loader{resources, scheduler, [this](const ModuleDescriptor& descriptor) {
                            auto probe = std::make_unique<Probe>();
                            // The name has to be set before the loader starts the probe, because
                            // `init` reads it.
                            probe->setObjectName(descriptor.name);
                            probe->seen = &seen;
                            return probe;
                        }};
};

TEST_F(Loader, LoadsByBandAndNeedAndReloadsATurnLater)
{
    describe("lib", 0, R"(, "reloadable": false)");
    describe("bar", 510, R"(, "needs": ["screen"])");
    describe("chat", 520);
    describe("screen", 600);
    describe("idle", 1, R"(, "autoload": false)");
    loader.discoverModules();
    loader.autoLoadModules(99);
    EXPECT_EQ(takeSeen(), "+lib");
    // bar (510) needs screen (600), so screen comes first in spite of its higher number; chat
    // (520) follows in its own place. idle stays out, since it is not to be loaded by itself.
    loader.autoLoadModules(999);
    EXPECT_EQ(takeSeen(), "+screen +bar +chat");

    loader.reloadModules();
    // Nothing may stop or start inside the call itself, only when the scheduler runs.
    EXPECT_EQ(takeSeen(), "");
    scheduler.runDue();
    // Modules stop in the reverse of the order they started in, so that bar is gone before the
    // screen it needs. lib is not reloadable and stays.
    EXPECT_EQ(takeSeen(), "-chat -bar -screen +screen +bar +chat");

    loader.reloadModule("screen");
    scheduler.runDue();
    // Reloading screen takes bar along, which needs it, but leaves chat alone.
    EXPECT_EQ(takeSeen(), "-bar -screen +screen +bar");
}

TEST_F(Loader, ABrokenModuleStopsOnlyThoseThatNeedIt)
{
    write("damaged/module.json", "{");
    describe("throws", 1);
    describe("needy", 2, R"(, "needs": ["throws"])");
    describe("circle", 3, R"(, "needs": ["circle"])");
    describe("sound", 4);
    loader.discoverModules();
    loader.autoLoadModules(99);
    EXPECT_EQ(takeSeen(), "+sound");
    // One problem each for the damaged description, the module that throws, the one that needs it
    // and the one that needs itself.
    EXPECT_EQ(problems.lines.size(), 4);
    EXPECT_TRUE(problems.lines.first().contains("damaged/module.json"));
}

TEST_F(Loader, TheStartupScriptReachesTheModulesAndReportsItsFailure)
{
    describe("chat", 1);
    write("velmorc.js", "modules.chat.objectName = 'renamed'\nmissing()");
    loader.discoverModules();
    loader.autoLoadModules(99);
    Script(loader, resources).runStartupScript();
    EXPECT_EQ(loader.find("chat")->objectName(), "renamed");
    EXPECT_EQ(problems.lines, QStringList{"/velmorc.js:2: ReferenceError: missing is not defined"});
}

} // namespace
} // namespace velmo
