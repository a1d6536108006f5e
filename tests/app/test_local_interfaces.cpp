// What the program lets in from other local programs: the single-instance socket (this
// user only, complete and bounded messages, no stalled senders) and the companion library
// (only the program's own, whatever the class registry names).
#include "TestSupport.h"
#include "app/InstanceGuard.h"
#include "app/PlayerApp.h"
#include "app/Startup.h"
#include "companion/ClassRegistry.h"
#include "settings/RegistrationFlag.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <vector>

namespace {

// Whether a file of that path is mapped into this process (a loaded library is).
bool mapped(const QString& path) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QFile::encodeName(QFileInfo(path).canonicalFilePath()));
}

std::unique_ptr<QLocalSocket> connected(const QString& name) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(name);
    return socket->waitForConnected(1000) ? std::move(socket) : nullptr;
}

// Writes raw bytes as a sender would, then goes.
void send(const QString& name, const QByteArray& bytes) {
    auto socket = connected(name);
    QVERIFY(socket);
    socket->write(bytes);
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(2000)) {
    }
    socket->disconnectFromServer();
}

} // namespace

class LocalInterfacesTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;
    QString name_;
    std::unique_ptr<InstanceGuard> guard_;

private slots:
    void init() {
        QVERIFY(runtime_.isValid());
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        name_ = InstanceGuard::defaultServerName();
        guard_ = std::make_unique<InstanceGuard>(name_);
        QVERIFY(guard_->listen());
    }
    void cleanup() { guard_.reset(); }

    void theSocketIsThisUsersAlone() {
        QCOMPARE(QFileInfo(name_).absolutePath(), runtime_.path());
        struct stat socketStat {};
        QCOMPARE(stat(QFile::encodeName(name_).constData(), &socketStat), 0);
        QVERIFY(S_ISSOCK(socketStat.st_mode));
        QCOMPARE(socketStat.st_uid, getuid());
        QCOMPARE(socketStat.st_mode & 0077, 0u); // nobody else may connect
        // A second start of the same user still finds it and hands over.
        QSignalSpy received(guard_.get(), &InstanceGuard::requestReceived);
        InstanceGuard second(InstanceGuard::defaultServerName());
        QVERIFY(!second.listen());
        QVERIFY(second.handOver({.files = {QStringLiteral("/music/a.mp3")}}));
        QTRY_COMPARE(received.count(), 1);
    }

    void badMessagesAreIgnored_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray text("/music/a.mp3");
        const auto length = [](quint32 n) {
            QByteArray bytes(4, '\0');
            qToBigEndian(n, bytes.data());
            return bytes;
        };
        const QByteArray file = 'F' + text;
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("shorter than a length") << QByteArray("\0\0", 2);
        QTest::newRow("a bare path, no length") << file;
        QTest::newRow("cut short") << length(file.size() + 10) + file;
        QTest::newRow("longer than it says") << length(3) + file;
        QTest::newRow("claims four gigabytes") << length(0xffffffffu) + file;
        QTest::newRow("only separators") << length(3) + QByteArray("\0\0\0", 3);
        QTest::newRow("a part of no kind") << length(text.size()) + text;
        QTest::newRow("an unknown command") << length(7) + QByteArray("Crewind");
        QTest::newRow("two commands") << length(11) + QByteArray("Cplay\0Cstop", 11);
        QTest::newRow("oversized") << length(5 * 1024 * 1024) + QByteArray(5 * 1024 * 1024, 'x');
    }
    void badMessagesAreIgnored() {
        QFETCH(QByteArray, bytes);
        QSignalSpy received(guard_.get(), &InstanceGuard::requestReceived);
        send(name_, bytes);
        // The guard keeps answering; the next good message is the only one that arrives.
        QVERIFY(InstanceGuard(name_).handOver({.files = {QStringLiteral("/music/good.mp3")}}));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).value<StartRequest>().files, QStringList{"/music/good.mp3"});
        QTest::qWait(50);
        QCOMPARE(received.count(), 1);
    }

    void decodingTakesOnlyWholeMessages_data() {
        QTest::addColumn<StartRequest>("request");
        QTest::newRow("one") << StartRequest{.files = {"/music/one.mp3"}};
        QTest::newRow("several, unicode, a line break")
            << StartRequest{.files = {"/music/ä b.mp3", "list.m3u", "with\nbreak.wav"}};
        QTest::newRow("a command") << StartRequest{.command = RemoteCommand::PlayPause};
        QTest::newRow("files named like commands stay files")
            << StartRequest{.files = {"--play", "Cplay", "/music/--next"}};
        QTest::newRow("a command and files")
            << StartRequest{.files = {"/music/play"}, .command = RemoteCommand::Stop};
    }
    void decodingTakesOnlyWholeMessages() {
        QFETCH(StartRequest, request);
        const QByteArray bytes = InstanceGuard::encode(request);
        QCOMPARE(InstanceGuard::decode(bytes), request);
        for (qsizetype cut = 0; cut < bytes.size(); ++cut)
            QVERIFY2(InstanceGuard::decode(bytes.left(cut)).isEmpty(),
                     qPrintable(QStringLiteral("cut after %1 bytes").arg(cut)));
        QVERIFY(InstanceGuard::decode(bytes + 'x').isEmpty());
    }

    // An empty argument names nothing; the rest of the message still counts.
    void anEmptyFileNameIsDroppedNotTheMessage() {
        const StartRequest request{.files = {"", "/music/a.mp3"}, .command = RemoteCommand::Play};
        QCOMPARE(InstanceGuard::decode(InstanceGuard::encode(request)),
                 (StartRequest{.files = {"/music/a.mp3"}, .command = RemoteCommand::Play}));
    }

    void stalledSendersAreDroppedAndCannotCrowdOut() {
        QSignalSpy received(guard_.get(), &InstanceGuard::requestReceived);
        // Senders that connect, write half a message and never finish.
        std::vector<std::unique_ptr<QLocalSocket>> stalled;
        for (int i = 0; i < 20; ++i) {
            auto socket = connected(name_);
            if (!socket)
                continue; // refused at once: the guard takes only a few at a time
            socket->write(QByteArray("\0\0\0\x20/music/half", 15));
            socket->flush();
            stalled.push_back(std::move(socket));
        }
        QVERIFY(!stalled.empty());
        // Within its deadline the guard drops every one of them; then it answers again.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(stalled.begin(), stalled.end(),
                        [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; }),
            10000);
        QCOMPARE(received.count(), 0);
        QVERIFY(InstanceGuard(name_).handOver({.files = {QStringLiteral("/music/after.mp3")}}));
        QTRY_COMPARE(received.count(), 1);
    }
};

class CompanionOriginTest : public QObject {
    Q_OBJECT

private slots:
    // A registry that names another copy of the library: the copy is never loaded, the
    // entries are registered again to the program's own library, and the player binds.
    void aRegistryEntryElsewhereIsReplacedNotFollowed() {
        QTemporaryDir root;
        testsupport::useTemporaryXdg(root);
        const QString copy = root.filePath(QStringLiteral("elsewhere/Olvex_v1.so"));
        QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
        QVERIFY(QFile::copy(testsupport::pluginPath(), copy));
        RegistrationFlag().setLoaded(QStringLiteral("True"));
        ClassRegistry registry;
        for (const QString& cls : ClassRegistry::companionClasses())
            QVERIFY(registry.registerClass(cls, copy));
        registry.registerClass(QStringLiteral("Olvex_v1.clsMCI"), testsupport::pluginPath());

        PlayerApp app(testsupport::buildDir());
        QVERIFY(BindCompanion(app.settingsContext()));
        QVERIFY(app.companion.complete());
        QVERIFY(!mapped(copy));
        for (const QString& cls : ClassRegistry::companionClasses())
            QVERIFY(ClassRegistry::sameFile(registry.libraryFor(cls), testsupport::pluginPath()));
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    LocalInterfacesTest local;
    CompanionOriginTest origin;
    return QTest::qExec(&local, argc, argv) | QTest::qExec(&origin, argc, argv);
}

#include "test_local_interfaces.moc"
