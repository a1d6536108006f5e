#include "app/ExitProgram.h"
#include "app/InstanceGuard.h"
#include "app/PlayerApp.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "app/SubstituteFonts.h"
#include "app/TerminationSignal.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // The skinned windows place themselves, which only X11 allows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(QIcon(QStringLiteral(":/zunovo.png")));
    registerSubstituteFonts();

    PlayerApp app(QCoreApplication::applicationDirPath());
    // The splash window is created first; binding runs as it initialises.
    app.splashWindow();
    if (!BindCompanion(app.settingsContext()))
        return 1;

    InstanceGuard guard;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (!LoadSplash(app.settingsContext(), app.splash, guard, arguments))
        return 0;
    QObject::connect(&guard, &InstanceGuard::argumentsReceived, &app, [&app](QStringList received) {
        HandleCommandLine(app.playbackContext(), received);
    });
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::requested, &app,
                     [&app] { ExitProgram(app.settingsContext()); });
    QObject::connect(&app.splashWindow(), &SplashWindow::ticked, &app,
                     [&app] { SplashTick(app.settingsContext(), app.splash); });
    return application.exec();
}
