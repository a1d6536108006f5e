// Start-up: binding the companion by class name, the runtime error, the second instance,
// the splash and its hand-over to the player window.
#include "TestSupport.h"
#include "app/InstanceGuard.h"
#include "app/PlayerApp.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "companion/ClassRegistry.h"
#include "settings/CompanionRegistration.h"
#include "settings/RegistrationFlag.h"
#include "windows/PlayerWindow.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
struct SeenBox {
    QString title;
    QString text;
};

// Reads and closes the next message box.
void answerMessageBox(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return answerMessageBox(seen);
        seen = {box->windowTitle(), box->text()};
        box->accept();
    });
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartRegistersAndCreatesEveryObject() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root);
        QVERIFY(app);
        QVERIFY(app->companion.complete());
        QCOMPARE(RegistrationFlag().Loaded(), QStringLiteral("True"));
        for (const QString& cls : ClassRegistry::companionClasses())
            QCOMPARE(ClassRegistry().libraryFor(cls), testsupport::pluginPath());
    }

    void aCompanionThatCannotBeBoundShowsTheErrorAndForgetsTheFlag() {
        QTemporaryDir root;
        testsupport::useTemporaryXdg(root);
        // Registered once, but no library where the program looks for it.
        RegistrationFlag().setLoaded(QStringLiteral("True"));
        QTemporaryDir elsewhere;
        PlayerApp app(elsewhere.path());
        SeenBox seen;
        answerMessageBox(seen);
        QVERIFY(!BindCompanion(app.settingsContext()));
        QCOMPARE(seen.title, QStringLiteral("Runtime Error 1"));
        QCOMPARE(seen.text, QStringLiteral("Failed to load:  \n") + elsewhere.path() +
                                QStringLiteral("/Plugins/Olvex_v1.so"));
        QVERIFY(RegistrationFlag().Loaded().isEmpty());
        QVERIFY(!QFile::exists(QDir(root.path()).filePath("config/zunovo/zunovo.ini")));

        // With the library where it belongs, the next start registers it again.
        PlayerApp again(testsupport::buildDir());
        QVERIFY(BindCompanion(again.settingsContext()));
        QCOMPARE(RegistrationFlag().Loaded(), QStringLiteral("True"));
    }

    void registrationEntryPointsOfAMissingLibraryDoNothing() {
        QTemporaryDir root;
        testsupport::useTemporaryXdg(root);
        CallRegServer(nullptr, root.filePath("nothing.so"), true);
        CallRegServer(nullptr, root.filePath("nothing.so"), false);
        CallRegServer(nullptr, testsupport::pluginPath(), true);
        QCOMPARE(ClassRegistry().libraryFor("Olvex_v1.clsReg"), testsupport::pluginPath());
        CallRegServer(nullptr, testsupport::pluginPath(), false);
        QVERIFY(ClassRegistry().libraryFor("Olvex_v1.clsReg").isEmpty());
    }

    void aSecondInstanceHandsOverItsArgument() {
        const QString name =
            QStringLiteral("zunovo-test-%1").arg(QCoreApplication::applicationPid());
        InstanceGuard first(name);
        QVERIFY(first.listen());
        QSignalSpy received(&first, &InstanceGuard::requestReceived);
        InstanceGuard second(name);
        QVERIFY(second.otherInstanceRunning());
        QVERIFY(!second.listen());
        // Every argument, in order, as a desktop passes several selected files.
        const QStringList arguments{QStringLiteral("/music/ä b.mp3"),
                                    QStringLiteral("/music/list.m3u"),
                                    QStringLiteral("/music/with\nbreak.wav"),
                                    QStringLiteral("\uFEFF starts like a byte order mark.mp3")};
        QVERIFY(second.handOver({.files = arguments}));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).value<StartRequest>(), StartRequest{.files = arguments});
        // A single argument arrives as it always did.
        QVERIFY(second.handOver({.files = {QStringLiteral("/music/one.mp3")}}));
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(1).at(0).value<StartRequest>().files, QStringList{"/music/one.mp3"});
    }

    void settingsDecideSplashAndSecondInstance_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("otherRunning");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("splashShown");
        QTest::newRow("no settings") << QByteArray() << false << true << false;
        QTest::newRow("no settings, second") << QByteArray() << true << false << false;
        QTest::newRow("splash") << QByteArray("[Sets]\nSplash=true\n") << false << true << true;
        QTest::newRow("capital True is not true")
            << QByteArray("[Sets]\nSplash=True\n") << false << true << false;
        QTest::newRow("double instances")
            << QByteArray("[Sets]\nInst=true\n") << true << true << false;
    }
    void settingsDecideSplashAndSecondInstance() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, otherRunning);
        QFETCH(bool, goesOn);
        QFETCH(bool, splashShown);
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, ini);
        QVERIFY(app);
        const QString name =
            QStringLiteral("zunovo-splash-%1").arg(QCoreApplication::applicationPid());
        InstanceGuard other(name);
        if (otherRunning)
            QVERIFY(other.listen());
        InstanceGuard guard(name);
        StartRequest request;
        QCOMPARE(LoadSplash(app->settingsContext(), app->splash, guard, request), goesOn);
        if (!goesOn)
            return;
        QCOMPARE(app->splashWindow().isVisible(), splashShown);
        if (splashShown)
            QVERIFY(!app->splashWindow().dateLabel()->text().isEmpty());
        QVERIFY(app->splashWindow().mask().contains(QPoint(152, 104)));
        QVERIFY(!app->splashWindow().mask().contains(QPoint(2, 2)));
        QVERIFY(app->splashWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void theThirdTickShowsThePlayerWindow() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nSplash=true\n");
        QVERIFY(app);
        InstanceGuard guard(
            QStringLiteral("zunovo-tick-%1").arg(QCoreApplication::applicationPid()));
        StartRequest request;
        QVERIFY(LoadSplash(app->settingsContext(), app->splash, guard, request));
        // A click hides the splash; the hand-over still comes on the third tick.
        QTest::mouseClick(app->splashWindow().splashLabel(), Qt::LeftButton);
        QVERIFY(!app->splashWindow().isVisible());
        SplashTick(app->settingsContext(), app->splash);
        SplashTick(app->settingsContext(), app->splash);
        QVERIFY(!app->playerWindow().isVisible());
        SplashTick(app->settingsContext(), app->splash);
        QVERIFY(app->playerWindow().isVisible());
        QVERIFY(!app->hasSplash());
        QCOMPARE(app->playerWindow().windowTitle(), QStringLiteral("Zunovo.Main.Window"));
        QCOMPARE(app->playerWindow().size(), QSize(275, 116));
    }

    void associationAtStartCoversEveryType() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nAssoc=true\n");
        QVERIFY(app);
        StartMainWindow(app->settingsContext());
        QFile entry(QDir(root.path()).filePath("data/applications/zunovo.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        for (const char* type : {"audio/mpeg", "audio/x-wav", "audio/x-ms-wma", "audio/midi",
                                 "audio/x-mpegurl", "audio/x-scpls"})
            QVERIFY2(text.contains(type), type);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
