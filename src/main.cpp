#include "app/CommandLine.h"
#include "app/ExitProgram.h"
#include "app/InstanceGuard.h"
#include "app/MediaPlayerService.h"
#include "app/MprisPlayer.h"
#include "app/PlayerApp.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "app/SubstituteFonts.h"
#include "app/TerminationSignal.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

// Loading the companion library maps some hundred media libraries. On a thread of its own it
// runs beside the building of the windows instead of after it, and a file on the command line
// is heard that much sooner; binding the library later finds it loaded. The dynamic loader
// holds its lock all the while: a library loaded or a thread started meanwhile on another
// thread waits for the whole load.
std::jthread preloadCompanion() {
    return std::jthread([] {
        std::error_code error;
        const std::filesystem::path executable =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            return; // binding loads it, or says why not
        const std::filesystem::path library = executable.parent_path() / "Plugins" / "Olvex_v1.so";
        // Never closed, as binding keeps it open too.
        dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    });
}

// Read by the toolkit's own PNG reader: left to find a reader itself, the toolkit loads every
// image format plugin there is to ask each whether it knows the file.
QIcon applicationIcon() {
    QFile file(QStringLiteral(":/zunovo.png"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImageReader(&reader));
}

} // namespace

int main(int argc, char* argv[]) {
    // Before anything that has an effect: --help, --version and a mistyped option only print.
    auto parsed = parseCommandLine(commandLineArguments(argc, argv));
    if (const auto* end = std::get_if<EarlyExit>(&parsed)) {
        std::fputs(end->text.toLocal8Bit().constData(), end->code == 0 ? stdout : stderr);
        return end->code;
    }
    StartRequest request = std::get<StartRequest>(std::move(parsed));

    // The skinned windows place themselves, which only X11 allows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Pictures go to the X server over the socket, not through shared memory: the windows are
    // small, and the visualizer repaints the same few pixels many times a second, where shared
    // memory makes each paint wait for the server to have read the last (a round trip a frame).
    qputenv("QT_XCB_NO_MITSHM", "1");
    // The command line has been read: Qt is given none of it, so that a file named like one
    // of Qt's options stays a file.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    application.setQuitOnLastWindowClosed(false);
    // The icon lives in the program's static core library, whose resource object the linker
    // leaves out unless it is named: the windows and the tray had no icon.
    Q_INIT_RESOURCE(resources);
    application.setWindowIcon(applicationIcon());
    // The toolkit's start has loaded its plugins and started its thread; the accessibility
    // bridge starts its own as the first widget asks for it, so it is asked for here. What
    // follows until the binding needs the loader's lock no more.
    QAccessible::isActive();
    const std::jthread preload = preloadCompanion();
    registerSubstituteFonts();

    PlayerApp app(QCoreApplication::applicationDirPath());
    // The splash window is created first; binding runs as it initialises.
    app.splashWindow();
    if (!BindCompanion(app.settingsContext()))
        return 1;

    InstanceGuard guard;
    if (!LoadSplash(app.settingsContext(), app.splash, guard, request))
        return 0;
    QObject::connect(
        &guard, &InstanceGuard::requestReceived, &app,
        [&app](const StartRequest& received) { HandleHandOver(app.playbackContext(), received); });
    // The desktop's media controls reach the one player that takes hand-overs.
    MediaPlayerService mediaControls(app.settingsContext());
    if (guard.listening())
        mediaControls.publish();
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::requested, &app,
                     [&app] { ExitProgram(app.settingsContext()); });
    QObject::connect(&app.splashWindow(), &SplashWindow::ticked, &app,
                     [&app] { SplashTick(app.settingsContext(), app.splash); });
    // The hand-over tick restores the stored volume.
    QObject::connect(&app.splashWindow(), &SplashWindow::ticked, &mediaControls,
                     [&mediaControls] { mediaControls.player().refresh(); });
    return application.exec();
}
