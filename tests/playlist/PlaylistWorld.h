// A bound player in a temporary place, for the playlist tests: its playlist as text rows,
// files written or generated in its folder.
#pragma once

#include "TestSupport.h"

#include "app/PlayerApp.h"
#include "playlist/PlaylistModel.h"
#include "skin/Scroller.h"
#include "windows/PlaylistWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PlaylistWorld {
    QTemporaryDir root_; // first: the player's folders live in it

public:
    explicit PlaylistWorld(const QByteArray& settings = {})
        : app(testsupport::boundPlayer(root_, settings)) {}

    QString path(const QString& relative) const { return QDir(folder()).filePath(relative); }
    QString folder() const { return QDir(root_.path()).filePath(QStringLiteral("files")); }

    QString write(const QString& relative, const QByteArray& bytes) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return file;
    }

    // Writes Default.m3u where the player keeps it.
    bool writeAutomatic(const QByteArray& bytes) const {
        QDir().mkpath(app->dataFolder());
        QFile out(QDir(app->dataFolder()).filePath(QStringLiteral("Default.m3u")));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

    // A short tone of `seconds` in the format the name's extension asks for.
    QString tone(const QString& relative, int seconds = 1) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        const int status = QProcess::execute(
            QStringLiteral("ffmpeg"),
            {"-hide_banner", "-loglevel", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
             QStringLiteral("sine=frequency=440:duration=%1").arg(seconds), "-f",
             QFileInfo(file).suffix().toLower(), file});
        return status == 0 ? file : QString();
    }

    PlaylistModel& list() const { return app->playlist().entries(); }
    SkinScroller& scroller() const { return *app->playlistWindow().scroller(); }

    // "title|length|path" per entry.
    QStringList rows() const { return rowsOf(list()); }
    static QStringList rowsOf(const PlaylistView& view) {
        QStringList all;
        for (int i = 1; i <= view.count(); ++i)
            all << view.title(i) + u'|' + view.lengthText(i) + u'|' + view.path(i);
        return all;
    }
    QStringList titles() const {
        QStringList all;
        for (int i = 1; i <= list().count(); ++i)
            all << list().title(i);
        return all;
    }
    void fill(const QStringList& titles) const {
        list().clear();
        for (const QString& title : titles)
            list().append(title, QString(), QStringLiteral("/music/") + title + ".mp3");
    }

    std::unique_ptr<PlayerApp> app;
};

// A table's expected rows name the test folder as %D.
inline QStringList inFolder(QStringList rows, const QString& folder) {
    for (QString& row : rows)
        row.replace(QLatin1String("%D"), folder);
    return rows;
}
