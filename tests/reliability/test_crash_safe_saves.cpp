// Saves survive a kill at any moment: the program and its writers are killed with SIGKILL
// at random moments while they write, many times, and every file is afterwards either the
// complete old version or the complete new one; a tag write never touches the audio.
// ZUNOVO_KILL_ROUNDS sets the number of kills per file (200 by default).
#include "../companion/AudioTestMedia.h"
#include "TestSupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {

int rounds() {
    const int asked = qEnvironmentVariableIntValue("ZUNOVO_KILL_ROUNDS");
    return asked > 0 ? asked : 200;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Waits up to `micros` (a random share of it), then kills the process.
void killWithin(QProcess& process, QRandomGenerator& random, qint64 micros) {
    QThread::usleep(random.bounded(quint64(micros) + 1));
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(10000);
}

// Left behind by writes that were cut off (not the user's files).
QString leftovers(const QDir& folder, const QStringList& keep) {
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    names.removeIf([&](const QString& name) { return keep.contains(name); });
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

// "group/key" of every line of an INI file; a group's keys follow its [group] line.
QSet<QString> iniKeys(const QByteArray& text) {
    QSet<QString> keys;
    QString group;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0)
            keys.insert(group + QLatin1Char('/') + line.left(equals).trimmed());
    }
    return keys;
}

// Whether the SIGTERM handler is in place: the program then saves as it exits.
bool catchesTerm(qint64 pid) {
    for (const QByteArray& line :
         contents(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

} // namespace

class CrashSafeSavesTest : public QObject {
    Q_OBJECT

    QRandomGenerator random_{QRandomGenerator::global()->generate()};

private slots:
    void initTestCase() {
        const quint32 seed = QRandomGenerator::global()->generate();
        random_.seed(seed);
        qInfo("random seed %u, %d kills per file", seed, rounds());
    }

    void playlistsAreOldOrNew_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("automatic playlist") << "automatic"
                                            << "Default.m3u";
        QTest::newRow("saved M3U playlist") << "m3u"
                                            << "saved.m3u";
        QTest::newRow("saved PLS playlist") << "pls"
                                            << "saved.pls";
    }
    void playlistsAreOldOrNew() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString target = folder.filePath(name);
        int versions[2] = {0, 0};
        for (int round = 0; round < rounds(); ++round) {
            QProcess loop;
            const qint64 saveMicros = startLoop(loop, kind, target);
            QVERIFY2(saveMicros >= 0, qPrintable(loop.readAllStandardError()));
            killWithin(loop, random_, 3 * saveMicros);
            const QByteArray now = contents(target);
            const int version = now == contents(target + ".0")   ? 0
                                : now == contents(target + ".1") ? 1
                                                                 : -1;
            QVERIFY2(version >= 0, qPrintable(QStringLiteral("round %1: %2 is torn (%3 bytes)")
                                                  .arg(round)
                                                  .arg(name)
                                                  .arg(now.size())));
            ++versions[version];
        }
        qInfo("%s: version 0 found %d times, version 1 %d times; other files left: %s",
              qPrintable(name), versions[0], versions[1],
              qPrintable(leftovers(QDir(folder.path()), {name, name + ".0", name + ".1"})));
    }

    void aTagWriteNeverTouchesTheAudio() {
        QTemporaryDir folder;
        const QString song = audiotest::generate(
            folder.path(), QStringLiteral("song.mp3"), audiotest::toneSource(1.0),
            {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
             QStringLiteral("128k"), QStringLiteral("-id3v2_version"), QStringLiteral("0"),
             QStringLiteral("-write_xing"), QStringLiteral("0")});
        QVERIFY(!song.isEmpty());
        const QByteArray audio = contents(song);
        QVERIFY(!audio.endsWith(QByteArray("TAG")) && audio.size() > 1000);
        int titles[2] = {0, 0};
        for (int round = 0; round < rounds(); ++round) {
            QProcess loop;
            const qint64 saveMicros = startLoop(loop, QStringLiteral("tag"), song);
            QVERIFY2(saveMicros >= 0, qPrintable(loop.readAllStandardError()));
            killWithin(loop, random_, 3 * saveMicros);
            const QByteArray now = contents(song);
            QCOMPARE(now.size(), audio.size() + 128);
            QVERIFY2(now.startsWith(audio), qPrintable(QStringLiteral("round %1").arg(round)));
            const QByteArray tag = now.mid(audio.size());
            QVERIFY(tag.startsWith("TAG"));
            const QByteArray title = tag.mid(3, 30);
            const int version = title.startsWith("Version 0 of the title")   ? 0
                                : title.startsWith("Version 1 of the title") ? 1
                                                                             : -1;
            QVERIFY2(version >= 0, title.constData());
            ++titles[version];
        }
        qInfo("tag: title 0 found %d times, title 1 %d times", titles[0], titles[1]);
    }

    // The program itself, killed while it saves its settings on the way out (SIGTERM, as a
    // session that logs out sends it).
    void settingsAreOldOrNew() {
        QTemporaryDir root;
        QDir dirs(root.path());
        for (const char* sub : {"config/zunovo", "data", "runtime"})
            QVERIFY(dirs.mkpath(QLatin1String(sub)));
        QFile::setPermissions(dirs.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString settings = dirs.filePath("config/zunovo/zunovo.ini");
        // Written by hand (spaces, CR LF), so that any save by the program differs from it;
        // the many keys it has to keep make each save take a while.
        QByteArray old = "[Sets]\r\nGraph = false\r\nSplash = false\r\n[Kept]\r\n";
        for (int i = 0; i < 5000; ++i)
            old += QStringLiteral("key%1 = the user's value %1\r\n").arg(i).toUtf8();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", dirs.filePath("config"));
        environment.insert("XDG_DATA_HOME", dirs.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", dirs.filePath("runtime"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");

        // One undisturbed exit: what a complete save holds, and how long the exit takes.
        QVERIFY(writeContents(settings, old));
        QProcess calm;
        QVERIFY(startProgram(calm, environment));
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(calm.processId()), SIGTERM);
        QVERIFY(calm.waitForFinished(20000));
        const qint64 exitMicros = clock.nsecsElapsed() / 1000;
        const QByteArray saved = contents(settings);
        QVERIFY(saved != old);
        const QSet<QString> complete = iniKeys(saved);
        QVERIFY(complete.contains("Kept/key4999") && complete.contains("Sets/Vol"));

        int outcomes[2] = {0, 0}; // old, new
        for (int round = 0; round < rounds(); ++round) {
            QVERIFY(writeContents(settings, old));
            QProcess program;
            QVERIFY(startProgram(program, environment));
            ::kill(pid_t(program.processId()), SIGTERM);
            killWithin(program, random_, exitMicros);
            const QByteArray now = contents(settings);
            const bool isOld = now == old;
            const bool isNew = now.endsWith('\n') && iniKeys(now).contains(complete);
            QVERIFY2(
                isOld || isNew,
                qPrintable(QStringLiteral("round %1: torn, %2 bytes").arg(round).arg(now.size())));
            ++outcomes[isOld ? 0 : 1];
        }
        qInfo("settings: old file found %d times, new %d times; exit took %lld us; other "
              "files left: %s",
              outcomes[0], outcomes[1], exitMicros,
              qPrintable(leftovers(QDir(dirs.filePath("config/zunovo")),
                                   {"zunovo.ini", "classes.ini", "registry.ini"})));
    }

private:
    // Starts the save loop; returns the duration of its first save, or -1.
    static qint64 startLoop(QProcess& loop, const QString& kind, const QString& target) {
        loop.start(testsupport::buildDir() + QStringLiteral("/reliability_save_loop"),
                   {kind, target});
        if (!loop.waitForStarted(10000))
            return -1;
        QByteArray line;
        while (!line.endsWith('\n') && loop.waitForReadyRead(10000))
            line += loop.readAllStandardOutput();
        if (!line.startsWith("ready "))
            return -1;
        return line.mid(6).trimmed().toLongLong();
    }

    // Starts the program and waits until it would save on SIGTERM.
    static bool startProgram(QProcess& program, const QProcessEnvironment& environment) {
        program.setProcessEnvironment(environment);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(testsupport::buildDir() + QStringLiteral("/zunovo"), {});
        if (!program.waitForStarted(10000))
            return false;
        QDeadlineTimer deadline(20000);
        while (!catchesTerm(program.processId())) {
            if (deadline.hasExpired() || program.state() != QProcess::Running)
                return false;
            QThread::msleep(2);
        }
        return true;
    }
};

QTEST_GUILESS_MAIN(CrashSafeSavesTest)

#include "test_crash_safe_saves.moc"
