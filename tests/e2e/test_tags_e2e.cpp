// The real executable on a real X display: a right click on the playlist's selected entry,
// "File &info..." opens the tag editor on that file; a title typed and saved is in the file's
// ID3 version 1 tag as ffprobe reads it, and the audio before the tag is as it was.
#include "../companion/AudioTestMedia.h"
#include "InstalledPlayer.h"
#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {
const QString PlaylistWindow = QStringLiteral("Zunovo.Playlist.Window");
const QString TagEditor = QStringLiteral("MPEG File Info & ID3 Tag Editor.");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString probedTitle(const QString& path) {
    QProcess probe;
    probe.start("ffprobe",
                {"-v", "error", "-show_entries", "format_tags=title", "-of", "json", path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput())
        .object()
        .value("format")
        .toObject()
        .value("tags")
        .toObject()
        .value("title")
        .toString();
}
} // namespace

class TagsEndToEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<XSession> x;
    QTemporaryDir root;
    QString install;
    QString song;

    QString xdo(const QStringList& arguments) const {
        return x->run(QStringLiteral("xdotool"), arguments);
    }
    void clickAt(QPoint p, int button = 1) const {
        xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        xdo({"click", QString::number(button)});
    }
    void key(const QString& name) const { xdo({"key", name}); }

private slots:
    void initTestCase() {
        x = std::make_unique<XSession>();
        QVERIFY2(x->ok(), "Xvfb and openbox must start");
        install = root.filePath(QStringLiteral("install"));
        QVERIFY(installPlayer(install));
        // An MP3 without any tag, so that ffprobe's title can only come from the editor.
        song =
            audiotest::generate(root.path(), QStringLiteral("song.mp3"), audiotest::toneSource(30),
                                {"-c:a", "libmp3lame", "-b:a", "64k", "-id3v2_version", "0"});
        QVERIFY(!song.isEmpty());
        QVERIFY(probedTitle(song).isEmpty());
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("config/zunovo"))));
        QVERIFY(audiotest::writeFile(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")),
                                     "[List]\nShow=true\n"));
    }
    void cleanupTestCase() { x.reset(); }

    void typeATitleAndSave() {
        const QByteArray audio = readAll(song);
        auto player = startInstalledPlayer(*x, install, root.path(), {song});
        const QStringList lists = x->waitForWindows(PlaylistWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());

        // The first entry, selected by a click, then the "Playlist popup" on it.
        xdo({"windowraise", lists.constFirst()});
        const QPoint list = x->origin(lists.constFirst());
        const QPoint entry = list + QPoint(12 + 60, 20 + 5);
        clickAt(entry);
        clickAt(entry, 3);
        key(QStringLiteral("i")); // File &info...
        const QStringList editors = x->waitForWindows(TagEditor, 1, 10000);
        QVERIFY(!editors.isEmpty());

        // The editor opens with the focus in its title box: type, then "&Save".
        xdo({"windowactivate", "--sync", editors.constFirst()});
        xdo({"type", "--delay", "20", QStringLiteral("Typed end to end")});
        key(QStringLiteral("alt+s"));
        x->screenshot(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-tag-editor.png")));
        QVERIFY(audiotest::waitUntil(
            [&] { return probedTitle(song) == QLatin1String("Typed end to end"); }, 10000));
        const QByteArray saved = readAll(song);
        QCOMPARE(saved.size(), audio.size() + 128);
        QVERIFY(saved.startsWith(audio));

        key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(x->windows(TagEditor).isEmpty(), 10000);

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(TagsEndToEnd)
#include "test_tags_e2e.moc"
