#include "app/Startup.h"

#include "app/CompanionFactory.h"
#include "app/InstanceGuard.h"
#include "app/PlayerApp.h"
#include "app/SplashWindow.h"
#include "companion/FailurePolicy.h"
#include "playback/Transport.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "settings/CompanionRegistration.h"
#include "settings/RegistrationFlag.h"
#include "settings/SettingsStore.h"
#include "windows/PlayerWindow.h"

#include <QDate>
#include <QLocale>
#include <QMessageBox>

namespace {
template <class T>
void create(CompanionFactory& factory, std::unique_ptr<T>& object, const char* cls) {
    object = factory.create<T>(QStringLiteral("Olvex_v1.") + QLatin1String(cls));
}

void createObjects(Companion& c) {
    CompanionFactory factory;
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

void showRuntimeError(const PlayerApp& app) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Runtime Error 1"),
                    QStringLiteral("Failed to load:  \n") + app.companionLibraryPath(),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("RuntimeError"));
    box.exec();
}
} // namespace

bool BindCompanion(PlayerApp& app) {
    const bool bound = stopOnFailure([&] {
        if (RegistrationFlag().Loaded().isEmpty())
            RegisterCompanion(&app.frmMn(), app.companionLibraryPath());
        createObjects(app.companion);
        // The engine starts at the volume its thumb shows; a stored volume moves both later.
        skipOnFailure([&] { ApplyVolume(app.playbackContext()); });
        app.skin.RestoreSkin();
    });
    if (bound)
        return true;
    UnregisterCompanion(&app.frmMn(), app.companionLibraryPath());
    showRuntimeError(app);
    return false;
}

bool LoadSplash(PlayerApp& app, InstanceGuard& guard, QStringList& arguments) {
    if (!ReadStartupSettings(app, guard, arguments))
        return false;
    stopOnFailure([&] {
        SplashWindow& splash = app.frmSp();
        app.companion.oGraph->LoadElliptic(&splash);
        app.companion.oGraph->Ontop(&splash, true);
        HandleCommandLine(app, arguments);
    });
    return true;
}

bool ReadStartupSettings(PlayerApp& app, InstanceGuard& guard, const QStringList& arguments) {
    clsIni& ini = *app.companion.oIni;
    Options& o = app.options;
    skipOnFailure([&] {
        if (const auto splash =
                readBoolSetting(ini, QStringLiteral("Sets"), QStringLiteral("Splash")))
            o.OptSplash = *splash;
        if (const auto inst = readBoolSetting(ini, QStringLiteral("Sets"), QStringLiteral("Inst")))
            o.OptInst = *inst;
    });
    if (!guard.listen() && !o.OptInst) {
        // Opening a file while the player runs must reach the running player.
        if (!arguments.isEmpty())
            guard.handOver(arguments);
        return false;
    }
    skipOnFailure([&] {
        if (const auto dubs = readBoolSetting(ini, QStringLiteral("List"), QStringLiteral("Dubs")))
            o.OptDubs = *dubs;
        if (const auto sort = readBoolSetting(ini, QStringLiteral("List"), QStringLiteral("Sort")))
            o.OptSort = *sort;
    });
    skipOnFailure([&] {
        SplashWindow& splash = app.frmSp();
        if (o.OptSplash) {
            splash.lblDate()->setText(
                QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
            splash.show();
        } else {
            splash.hide();
        }
    });
    skipOnFailure([&] { app.skin.player().ShowNoChannel(); });
    return true;
}

void HandleCommandLine(PlayerApp& app, QStringList& arguments) {
    arguments.removeAll(QString()); // an empty argument names nothing
    if (arguments.isEmpty()) {
        ReadM3U(app.playlistContext(), automaticPlaylistPath(app.playlistContext()));
        SortAndPlay(app.playlistContext(), app.options.OptSort);
        return;
    }
    // The entry to play: the first added after the last playlist; 0 for the playlist's own.
    int firstAdded = 0;
    for (QString& text : arguments) {
        skipOnFailure([&] {
            text = app.companion.oIni->GetLongPath(text);
            QString file = text;
            if (isPlaylistExtension(app.companion.oList->getext(file))) {
                LoadPlaylist(app.playlistContext(), text, false);
                if (app.options.OptSort)
                    SortAscending(app.playlistContext());
                firstAdded = 0;
                return;
            }
            const int before = app.playlist().entries().count();
            AddFile(app.playlistContext(), text, text.mid(text.lastIndexOf(QLatin1Char('/')) + 1),
                    false, false);
            if (firstAdded == 0 && app.playlist().entries().count() > before)
                firstAdded = app.playlist().entries().count();
        });
    }
    if (firstAdded > 0)
        SelectTrack(app.playlistContext(), firstAdded);
    app.transport().PlaySelected(true);
}

void SplashTick(PlayerApp& app) {
    const bool ticked = stopOnFailure([&] {
        SplashWindow& splash = app.frmSp();
        ++splash.SplashTicks;
        if (splash.SplashTicks == 3) {
            StartMainWindow(app);
            app.unloadSplash();
        }
    });
    if (!ticked) {
        StartMainWindow(app);
        app.unloadSplash();
    }
}

void StartMainWindow(PlayerApp& app) {
    stopOnFailure([&] {
        PlayerWindow& player = app.frmMn();
        LoadSettings(app.settingsContext(), true, &player);
        if (app.options.OptAssoc) {
            for (int16_t type = 1; type <= 8; ++type)
                app.companion.oReg->PublicReg(type, app.appFolder(), app.exeName());
        }
        app.companion.oTray->AddTrayIcon(player.windowIcon(), &player,
                                         QStringLiteral("Zunovo by Ostrevin"));
        app.skin.PaintSkin();
        // A player started minimised stays in the notification area: it has no taskbar button.
        if (!player.windowState().testFlag(Qt::WindowMinimized))
            player.show();
    });
}
