#include "app/PlayerApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The skinned windows place themselves, which only X11 allows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    PlayerApp app(QCoreApplication::applicationDirPath());
    return 0;
}
