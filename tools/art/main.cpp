/*
 * Runs one job, named by the first argument, over the manifests that follow it, with one Workspace
 * for the whole run. The stamp is written after the job, so an Error leaves it untouched and ends
 * the program with 1. A missing manifest or an unknown job prints the help and ends it with 2.
 */
#include "tools/art/music/music.h"
#include "tools/art/pictures/pictures.h"
#include "tools/art/things/asset_files.h"
#include "tools/art/things/catalog.h"
#include "tools/art/workspace.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace velmo::art;

int main(int argc, char** argv)
{
    // Has to precede the application object, which chooses its platform plugin while it is
    // constructed. This one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt complains of a missing runtime folder, which no build needs.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("QStandardPaths"))
            std::cerr << "velmo-art: " << text.toStdString() << std::endl;
    });
    // Qt's fonts, which captions use, need this object to exist.
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws Velmo's pictures and asset files from manifests (docs/assets.md).");
    parser.addHelpOption();
    parser.addPositionalArgument("job", "pictures, things or music");
    parser.addPositionalArgument("manifests", "What to draw.", "manifest...");
    parser.addOptions({{"source", "The root of the source tree.", "folder"},
                       {"icons", "The icon set's SVG files.", "folder"},
                       {"output", "Where the files go.", "folder"},
                       {"stamp", "Written on success; FILE.d lists what was read.", "file"}});
    parser.process(application);
    QStringList manifests = parser.positionalArguments();
    // One argument for the job and at least one manifest. showHelp() exits, so takeFirst() below
    // has something to take.
    if (manifests.size() < 2)
        parser.showHelp(2);
    const QString job = manifests.takeFirst();

    try {
        Workspace workspace(parser.value("source"), parser.value("icons"), parser.value("output"));
        if (job == "pictures") {
            for (const QString& manifest : manifests)
                generatePictures(workspace, manifest);
        } else if (job == "things") {
            // All manifests go into one catalog, because they share a single pair of output files.
            // The other jobs take each manifest by itself.
            writeAssetFiles(workspace, Catalog(workspace, manifests));
        } else if (job == "music") {
            for (const QString& manifest : manifests)
                generateMusic(workspace, manifest);
        } else {
            parser.showHelp(2);
        }
        if (parser.isSet("stamp"))
            workspace.writeStamp(parser.value("stamp"));
    } catch (const Error& error) {
        std::cerr << "velmo-art: error: " << error.what() << '\n';
        return 1;
    }
}
