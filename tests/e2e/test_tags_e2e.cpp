// The real executable on a real X display: a right click on the playlist's selected entry,
// "File &info..." opens the tag editor on that file; a title typed and saved is in the file's
// ID3 version 1 tag as ffprobe reads it, and the audio before the tag is as it was.
#include "../companion/AudioTestMedia.h"
#include "EndToEndSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {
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
    EndToEndSession e2e;
    const XSession& x = e2e.x();
    QString song;

private slots:
    void initTestCase() {
        QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure()));
        // An MP3 without any tag, so that ffprobe's title can only come from the editor.
        song =
            audiotest::generate(e2e.path(), QStringLiteral("song.mp3"), audiotest::toneSource(30),
                                {"-c:a", "libmp3lame", "-b:a", "64k", "-id3v2_version", "0"});
        QVERIFY(!song.isEmpty());
        QVERIFY(probedTitle(song).isEmpty());
        QVERIFY(e2e.writeSettings("[List]\nShow=true\n"));
    }

    void typeATitleAndSave() {
        const QByteArray audio = readAll(song);
        auto player = e2e.start({song});
        const QStringList lists = x.waitForWindows(PlaylistWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());

        // The first entry, selected by a click, then the "Playlist popup" on it.
        x.xdotool({"windowraise", lists.constFirst()});
        const QPoint list = x.origin(lists.constFirst());
        const QPoint entry = list + QPoint(12 + 60, 20 + 5);
        x.click(entry);
        x.click(entry, 3);
        x.key(QStringLiteral("i")); // File &info...
        const QStringList editors = x.waitForWindows(TagEditor, 1, 10000);
        QVERIFY(!editors.isEmpty());

        // The editor opens with the focus in its title box: type, then "&Save".
        x.xdotool({"windowactivate", "--sync", editors.constFirst()});
        x.xdotool({"type", "--delay", "20", QStringLiteral("Typed end to end")});
        x.key(QStringLiteral("alt+s"));
        e2e.keepScreenshot(QStringLiteral("e2e-tag-editor.png"));
        QVERIFY(audiotest::waitUntil(
            [&] { return probedTitle(song) == QLatin1String("Typed end to end"); }, 10000));
        const QByteArray saved = readAll(song);
        QCOMPARE(saved.size(), audio.size() + 128);
        QVERIFY(saved.startsWith(audio));

        x.key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(x.windows(TagEditor).isEmpty(), 10000);

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(TagsEndToEnd)
#include "test_tags_e2e.moc"
