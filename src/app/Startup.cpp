/*
 * Carries a start from binding the companion to showing the player window. BindCompanion comes
 * first, since the later steps use the objects it creates. LoadSplash then settles whether this
 * start may go on and loads the requested files, and SplashTick brings up the player window. Files
 * named by this start or handed over by a later one both pass through LoadCommandLine. Many steps
 * run inside stopOnFailure, which gives up the rest of its block and reports false, or
 * skipOnFailure, after which the following code still runs.
 */
#include "app/Startup.h"

#include "app/CompanionFactory.h"
#include "app/InstanceGuard.h"
#include "app/RemoteCommand.h"
#include "app/Splash.h"
#include "companion/AssociationAdapter.h"
#include "companion/ClassRegistry.h"
#include "companion/FailurePolicy.h"
#include "companion/ListAdapter.h"
#include "companion/PathAdapter.h"
#include "playback/PlaybackContext.h"
#include "playback/Transport.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "settings/CompanionRegistration.h"
#include "settings/RegistrationFlag.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "settings/SkinSettings.h"
#include "windows/PlayerWindow.h"
#include "windows/SkinEngine.h"

#include <QDate>
#include <QLocale>
#include <QMessageBox>

namespace {
template <class T>
void create(CompanionFactory& factory, std::unique_ptr<T>& object, const char* cls) {
    // Classes are registered under their full names, so "clsIni" is requested as
    // "Olvex_v1.clsIni".
    object = factory.create<T>(QStringLiteral("Olvex_v1.") + QLatin1String(cls));
}

// A class added here must also be listed in ClassRegistry::companionClasses, or BindCompanion
// cannot notice that its entry names another library.
void createObjects(Companion& c, const QString& library) {
    CompanionFactory factory(library);
    create(factory, c.oIni, "clsIni");
    create(factory, c.oList, "clsList");
    create(factory, c.oTray, "clsTray");
    create(factory, c.oMCI, "clsMCI");
    create(factory, c.oVol, "clsVol");
    create(factory, c.oFiles, "clsFiles");
    create(factory, c.oCDex, "clsCDex");
    create(factory, c.oID3, "clsID3");
    create(factory, c.oGraph, "clsGraph");
    create(factory, c.oMP3Info, "clsMP3info");
    create(factory, c.oReg, "clsReg");
}

void showRuntimeError(const QString& libraryPath) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Runtime Error 1"),
                    QStringLiteral("Failed to load:  \n") + libraryPath, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("RuntimeError"));
    box.exec();
}
} // namespace

bool BindCompanion(SettingsContext& st) {
    const bool bound = stopOnFailure([&] {
        // Entries that name any other library are replaced, never followed.
        if (RegistrationFlag().Loaded().isEmpty() ||
            !ClassRegistry().allRegisteredTo(st.companionLibraryPath))
            RegisterCompanion(&st.playback.window, st.companionLibraryPath);
        createObjects(st.playback.companion, st.companionLibraryPath);
        // The engine starts at the volume its thumb shows; a stored volume moves both before
        // anything plays (ReadStartupSettings).
        skipOnFailure([&] { ApplyVolume(st.playback); });
        RestoreSkin(st);
    });
    if (bound)
        return true;
    // The box below blocks until it is dismissed, so the registration is undone before it opens.
    UnregisterCompanion(&st.playback.window, st.companionLibraryPath);
    showRuntimeError(st.companionLibraryPath);
    return false;
}

bool LoadSplash(SettingsContext& st, Splash& splash, InstanceGuard& guard, StartRequest& request) {
    if (!ReadStartupSettings(st, splash, guard, request))
        return false;
    st.handOverPending = true;
    // The result is not used: LoadSplash still returns true when one of these steps fails, so the
    // program goes on.
    stopOnFailure([&] {
        SplashWindow& window = splash.window();
        need(st.playback.companion.oGraph).LoadElliptic(&window);
        need(st.playback.companion.oGraph).Ontop(&window, true);
        StartWith(st.playback, request);
    });
    return true;
}

bool ReadStartupSettings(SettingsContext& st, Splash& splash, InstanceGuard& guard,
                         StartRequest& request) {
    const Options& o = st.playback.options;
    // This read comes first because the condition below needs allowSecondInstance, which it sees
    // through the reference o.
    LoadStartSettings(st, StartRead::BeforeInstanceCheck);
    // listen() is called before the option is looked at, so a permitted second instance tries it
    // too and simply carries on when it fails.
    if (!guard.listen() && !o.allowSecondInstance) {
        // Opening a file while the player runs must reach the running player, which runs in
        // another folder: a relative path is made whole here.
        request.files.removeAll(QString()); // an empty argument names nothing
        // Each path is converted in its own skipOnFailure, so one that fails does not keep the
        // others from being converted and handed over.
        for (QString& file : request.files)
            skipOnFailure(
                [&] { file = PathAdapter(need(st.playback.companion.oIni)).longPath(file); });
        if (!request.isEmpty())
            guard.handOver(request);
        return false;
    }
    LoadStartSettings(st, StartRead::AfterInstanceCheck);
    // The command line plays before the hand-over loads the other settings.
    LoadSoundSettings(st);
    skipOnFailure([&] {
        SplashWindow& window = splash.window();
        if (o.showSplash) {
            window.dateLabel()->setText(
                QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
            window.show();
        } else {
            window.hide();
        }
    });
    skipOnFailure([&] { st.playback.window.showChannels(false, false); });
    return true;
}

void HandleCommandLine(PlaybackContext& pb, QStringList& arguments) {
    if (LoadCommandLine(pb, arguments))
        pb.transport.PlayFirstPlayable();
}

// The caller's list is changed in place: empty arguments are dropped and the rest become long
// paths.
bool LoadCommandLine(PlaybackContext& pb, QStringList& arguments) {
    arguments.removeAll(QString()); // an empty argument names nothing
    if (arguments.isEmpty()) {
        ReadM3U(pb.playlist, automaticPlaylistPath(pb.playlist));
        // If sorting fails this returns false, and HandleCommandLine then starts nothing.
        return stopOnFailure([&] {
            if (pb.options.sortOnLoad)
                SortAscending(pb.playlist);
        });
    }
    // The entry to play: the first added after the last playlist; 0 for the playlist's own.
    int firstAdded = 0;
    for (QString& text : arguments) {
        // A failing argument is skipped and the loop goes on with the next one.
        skipOnFailure([&] {
            text = PathAdapter(need(pb.companion.oIni)).longPath(text);
            if (isPlaylistExtension(ListAdapter(need(pb.companion.oList)).extension(text))) {
                LoadPlaylist(pb.playlist, text, false);
                if (pb.options.sortOnLoad)
                    SortAscending(pb.playlist);
                firstAdded = 0;
                return;
            }
            // Positions are 1-based and a new entry goes to the end, so the count after adding is
            // its position. With a playlist of 5 entries followed by two media files, the first
            // file raises the count from 5 to 6 and firstAdded becomes 6; the second finds it set
            // and leaves it. A file that adds no entry leaves the count, and so firstAdded, alone.
            const int before = pb.playlist.playlist.entries().count();
            AddFile(pb.playlist, text, text.mid(text.lastIndexOf(QLatin1Char('/')) + 1), false,
                    false);
            if (firstAdded == 0 && pb.playlist.playlist.entries().count() > before)
                firstAdded = pb.playlist.playlist.entries().count();
        });
    }
    if (firstAdded > 0)
        SelectTrack(pb.playlist, firstAdded);
    return true;
}

// Play and PlayPause need no step of their own, because HandleCommandLine already starts playback;
// carrying out PlayPause after it would pause again. Next and Previous come last because they move
// on from the entry that has just begun.
void StartWith(PlaybackContext& pb, StartRequest& request) {
    const std::optional<RemoteCommand> command = request.command;
    if (command == RemoteCommand::Stop || command == RemoteCommand::Pause) {
        LoadCommandLine(pb, request.files);
        return;
    }
    HandleCommandLine(pb, request.files);
    if (command == RemoteCommand::Next || command == RemoteCommand::Previous)
        CarryOut(pb.actions, *command);
}

void HandleHandOver(PlaybackContext& pb, StartRequest request) {
    // Without this test a hand-over that holds only a command would reach the branch for no
    // arguments and replace the running player's list with the automatic playlist.
    if (!request.files.isEmpty())
        HandleCommandLine(pb, request.files);
    if (request.command)
        CarryOut(pb.actions, *request.command);
}

void SplashTick(SettingsContext& st, Splash& splash) {
    const bool ticked = stopOnFailure([&] {
        SplashWindow& window = splash.window();
        ++window.ticks;
        // With the timer's interval of 1000 ms, the third tick falls about three seconds after the
        // splash window was made.
        if (window.ticks == 3) {
            StartMainWindow(st);
            splash.unload();
        }
    });
    // When the tick itself fails, the player window is brought up at once instead of waiting for a
    // later tick.
    if (!ticked) {
        StartMainWindow(st);
        splash.unload();
    }
}

void StartMainWindow(SettingsContext& st) {
    stopOnFailure([&] {
        PlayerWindow& player = st.playback.window;
        // The settings are loaded first, since associateOnStart, the skin and the window state are
        // used after it.
        LoadSettings(st, true, &player);
        if (st.playback.options.associateOnStart)
            AssociationAdapter(need(st.playback.companion.oReg), st.appFolder, st.exeName)
                .associateEveryType();
        need(st.playback.companion.oTray)
            .AddTrayIcon(player.windowIcon(), &player, QStringLiteral("Zunovo by Ostrevin"));
        st.playback.skin.PaintSkin();
        // A player started minimised stays in the notification area: it has no taskbar button.
        if (!player.windowState().testFlag(Qt::WindowMinimized))
            player.show();
    });
}
