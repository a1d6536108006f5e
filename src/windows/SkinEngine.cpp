#include "windows/SkinEngine.h"

#include "companion/FailurePolicy.h"
#include "companion/PlayState.h"
#include "companion/SettingsReader.h"
#include "skin/Scroller.h"
#include "skin/SkinArchiveCopy.h"
#include "skin/SkinFiles.h"
#include "skin/SkinText.h"
#include "skin/StreamInfo.h"
#include "skin/ZipArchive.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <utility>

SkinEngine::SkinEngine(Companion& companion, Options& options, QString appFolder,
                       PlayerWindow& main, PlaylistWindow& list)
    : companion_(companion), options_(options), appFolder_(std::move(appFolder)), main_(main),
      list_(list), unpacker_(SkinArchiveCache(SkinArchiveCache::defaultRoot())) {
    connect(&unpacker_, &SkinUnpacker::finished, this, &SkinEngine::archiveUnpacked);
}

void SkinEngine::RestoreSkin() {
    QString path;
    skipOnFailure([&] {
        path = SettingsReader(need(companion_.oIni)).text("Sets", "SPath").value_or(QString());
    });
    SetSkinsDirectory(path, false);
    // A missing index, or one that is no number in range, selects the first skin.
    std::optional<int16_t> n;
    skipOnFailure(
        [&] { n = SettingsReader(need(companion_.oIni)).roundedInteger("Sets", "Skin"); });
    if (!n || !SelectSkin(*n))
        SelectSkin(0);
    ApplySelectedSkin();
}

void SkinEngine::SetSkinsDirectory(const QString& path, bool selectFirst) {
    if (!path.isEmpty()) {
        bool listed = false;
        skipOnFailure([&] {
            clsIni& ini = need(companion_.oIni);
            QString given = path;
            // A folder that cannot be listed is as unusable as a path the companion rejects.
            if (ListSkins(ini.GetLongPath(given), selectFirst)) {
                given = path;
                options_.OptSPath = ini.GetShortPath(given);
                listed = true;
            }
        });
        if (listed)
            return;
    }
    QString folder = QDir(appFolder_).filePath(QStringLiteral("Skins")) + u'/';
    ListSkins(folder, selectFirst);
    skipOnFailure([&] { options_.OptSPath = need(companion_.oIni).GetShortPath(folder); });
}

bool SkinEngine::ListSkins(const QString& folder, bool selectFirst) {
    if (!catalogue_.list(folder))
        return false;
    SyncSkinFolder();
    if (selectFirst)
        SelectSkin(0);
    return true;
}

bool SkinEngine::SelectSkin(int index) {
    return catalogue_.select(index);
}

void SkinEngine::SyncSkinFolder() {
    catalogue_.SyncSkinFolder(unpacker_.cache());
}

void SkinEngine::ShowSkinInfo() {
    catalogue_.ShowSkinInfo();
}

bool SkinEngine::ApplySkin() {
    const int index = catalogue_.selected() >= 0 ? catalogue_.selected() : 0;
    waitingFor_.clear();
    if (index >= catalogue_.count())
        return false;
    const QString folder = catalogue_.skinFolder(index, unpacker_.cache());
    if (folder.isEmpty()) {
        waitingFor_ = catalogue_.entryPath(index);
        unpacker_.start(waitingFor_);
        return false;
    }
    LoadSkinBitmaps(folder);
    catalogue_.noteLoad(borrowedSheets_
                            ? QStringLiteral("Some bitmaps of this skin could not be read; the "
                                             "default skin's are shown in their place.")
                            : QString());
    PaintSkin();
    SkinScroller& scroller = *list_.scroller();
    scroller.setSheet(&sheets_.Pledit);
    scroller.Update();
    refreshStreamInformation();
    LoadPlaylistColours();
    emit applied();
    return true;
}

bool SkinEngine::ApplySelectedSkin() {
    SyncSkinFolder();
    ShowSkinInfo();
    return ApplySkin();
}

void SkinEngine::archiveUnpacked(const QString& archive, bool unpacked) {
    if (archive == waitingFor_) {
        waitingFor_.clear();
        const int index = catalogue_.selected() >= 0 ? catalogue_.selected() : 0;
        const bool applied =
            unpacked && catalogue_.entryPath(index) == archive && ApplySelectedSkin();
        if (unpacking())
            return; // the archive changed meanwhile and is unpacked again
        emit deferredApplyFinished(applied);
        if (adding_ && adding_->copy == archive)
            finishAdding(applied);
    } else if (adding_ && adding_->copy == archive) {
        // Another skin was applied meanwhile; a broken copy still goes.
        if (unpacked)
            adding_.reset();
        else
            finishAdding(false);
    }
}

void SkinEngine::AddSkinArchive(const QString& path) {
    stopOnFailure([&] {
        const QString directory = catalogue_.directory();
        if (directory.isEmpty())
            throw ArchiveRefused(path, QStringLiteral("no skins directory is listed"));
        const int selected = catalogue_.selected();
        const QString previous = selected >= 0 ? catalogue_.entries().at(selected) : QString();
        const skinarchive::Placed placed = skinarchive::copyInto(directory, path);
        adding_ = Adding{QDir(directory).filePath(placed.name), placed.created, previous};
        ListSkins(directory, false);
        if (!SelectSkin(catalogue_.indexOf(placed.name))) {
            finishAdding(false);
            throw ArchiveRefused(path, QStringLiteral("its copy is not listed"));
        }
        if (ApplySelectedSkin())
            finishAdding(true);
        else if (!unpacking())
            finishAdding(false);
    });
}

void SkinEngine::finishAdding(bool applied) {
    const Adding adding = *std::exchange(adding_, std::nullopt);
    if (applied) {
        emit archiveAdded();
        return;
    }
    if (adding.created && !QFile::remove(adding.copy))
        failure::trace("step skipped", ArchiveRefused(adding.copy, QStringLiteral("left behind")),
                       failure::Site::here());
    ListSkins(catalogue_.directory(), false);
    SelectSkin(catalogue_.indexOf(adding.previous));
    SyncSkinFolder();
    ShowSkinInfo();
}

QString SkinEngine::defaultSkinFolder() const {
    return QDir(appFolder_).filePath(QStringLiteral("Skins/Zunovo"));
}

bool SkinEngine::loadSheet(QImage& sheet, SheetSources& from, const QString& name) {
    const QString found = skinfiles::find(from.folder, name);
    const QString path = found.isEmpty() ? QDir(from.folder).filePath(name) : found;
    skinfiles::Image image = skinfiles::loadImage(found, from.budget);
    if (image.image) {
        sheet = std::move(*image.image);
        return true;
    }
    qCWarning(lcFailure).noquote() << "cannot read the skin sheet" << path << "-" << image.error;
    sheet = QImage();
    if (!from.fallbackFolder.isEmpty()) {
        skinfiles::Image standIn =
            skinfiles::loadImage(skinfiles::find(from.fallbackFolder, name), from.fallbackBudget);
        if (standIn.image) {
            sheet = std::move(*standIn.image);
            from.borrowed = true;
        }
    }
    return false;
}

bool SkinEngine::LoadSkinBitmaps(const QString& folder) {
    using skinfiles::exists;
    PlayerWindow& main = main_;
    const QString fallback = defaultSkinFolder();
    const bool isDefault =
        QFileInfo(folder).canonicalFilePath() == QFileInfo(fallback).canonicalFilePath();
    SheetSources from{folder, isDefault ? QString() : fallback,
                      PixelBudget(skinfiles::skinPixelLimit),
                      PixelBudget(skinfiles::skinPixelLimit)};
    // Each sheet stands alone: one that cannot be read takes the default skin's in its place,
    // or stays empty, and the others still load.
    bool own = true;
    auto load = [&](QImage& sheet, const QString& name) {
        own = loadSheet(sheet, from, name) && own;
    };
    load(sheets_.Background, QStringLiteral("Main.bmp"));
    main.setBackground(sheets_.Background);
    const std::pair<QImage*, const char*> needed[] = {
        {&sheets_.Monoster, "Monoster.bmp"}, {&sheets_.Cbuttons, "Cbuttons.bmp"},
        {&sheets_.Shufrep, "Shufrep.bmp"},   {&sheets_.Text, "Text.bmp"},
        {&sheets_.Pledit, "Pledit.bmp"},     {&sheets_.Posbar, "Posbar.bmp"},
        {&sheets_.Titlebar, "Titlebar.bmp"}, {&sheets_.Volume, "Volume.bmp"},
    };
    for (const auto& [sheet, name] : needed)
        load(*sheet, QString::fromLatin1(name));
    // The extended digits are preferred.
    const bool extended = exists(folder, QStringLiteral("Nums_Ex.bmp"));
    const bool plain = exists(folder, QStringLiteral("Numbers.bmp"));
    load(sheets_.Numbers, extended && plain ? QStringLiteral("Nums_ex.bmp")
                          : plain           ? QStringLiteral("Numbers.bmp")
                                            : QStringLiteral("Nums_Ex.bmp"));
    // Without a balance image the volume image serves.
    load(sheets_.Balance, exists(folder, QStringLiteral("Balance.bmp"))
                              ? QStringLiteral("Balance.bmp")
                              : QStringLiteral("Volume.bmp"));
    main.positionThumb()->resize(main.positionThumb()->width(), sheets_.Posbar.height());
    const int digitHeight = std::min(sheets_.Numbers.height(), skintext::digitHeight);
    for (PictureArea* area :
         {main.firstDigit(), main.secondDigit(), main.thirdDigit(), main.fourthDigit()})
        area->resize(area->width(), digitHeight);
    borrowedSheets_ = from.borrowed;
    return own;
}

void SkinEngine::applyListColour(const QString& key, QPalette::ColorRole role, QRgb fallback) {
    const std::optional<QString> stored =
        SettingsReader(need(companion_.oIni)).colour("Text", key, catalogue_.infoFolder());
    QRgb colour = fallback;
    if (stored) {
        QString text = *stored;
        if (text.size() == 6)
            text.prepend(u'#');
        // A text of another form leaves the colour as it is; one that does not parse falls
        // back like a missing one.
        if (text.size() != 7)
            return;
        skipOnFailure([&] { colour = need(companion_.oGraph).GetRGB(text); });
    }
    QTreeView* list = list_.listView();
    QPalette palette = list->palette();
    palette.setColor(role, QColor(qRed(colour), qGreen(colour), qBlue(colour)));
    list->setPalette(palette);
}

void SkinEngine::LoadPlaylistColours() {
    // Each colour stands alone: one that fails leaves the other applied.
    skipOnFailure([&] { applyListColour(QStringLiteral("Normal"), QPalette::Text, 0x00ff00); });
    skipOnFailure([&] { applyListColour(QStringLiteral("mbBG"), QPalette::Base, 0x000000); });
}

void SkinEngine::refreshStreamInformation() {
    bool shown = false;
    skipOnFailure([&] {
        const clsMCI& engine = need(companion_.oMCI);
        // Stopped, the engine still names the last file, but the face stays as Stop left it.
        if (playStateOf(engine) == PlayState::Stopped)
            return;
        ShowStreamInfo(readStreamInfo(need(companion_.oMP3Info), engine, engine.FileName()));
        shown = true;
    });
    // Nothing playing or paused, or no readable stream (nothing opened yet, as at start-up):
    // both lamps off, so that no lamp of the previous skin stays.
    if (!shown)
        player().ShowNoChannel();
}

void SkinEngine::ShowStreamInfo(const StreamInfo& info) {
    PlayerWindow& main = main_;
    DrawSkinText(*main.bitrateText(), info.bitrate);
    DrawSkinText(*main.frequencyText(), info.frequency);
    switch (info.channels) {
    case StreamInfo::Channels::Stereo:
        player().ShowStereo();
        break;
    case StreamInfo::Channels::Mono:
        player().ShowMono();
        break;
    case StreamInfo::Channels::Unknown:
        player().ShowNoChannel();
        break;
    }
}

void SkinEngine::PaintSkin() {
    PlayerPainter main = player();
    PlaylistPainter list = playlist();
    list.PaintPlaylistFrame();
    main.PaintTitlebar();
    main.PaintOptionsNormal();
    main.PaintMinimizeNormal();
    main.PaintShadeNormal();
    main.PaintCloseNormal();
    main.PaintPosThumb();
    main.PaintEqNormal();
    main.PaintVolThumb();
    main.PaintBalThumb();
    main.PaintBalanceBar();
    main.PaintVolumeBar();
    main.PaintPosbarGroove();
    main.PaintPlaylistButtonNormal();
    main.PaintShuffleNormal();
    main.PaintRepeatNormal();
    main.PaintPrevNormal();
    main.PaintPlayNormal();
    main.PaintStopNormal();
    main.PaintPauseNormal();
    main.PaintNextNormal();
    main.PaintOpenNormal();
    list.PaintPlCloseNormal();
    list.PaintPlShadeNormal();
    list.PaintAddNormal();
    list.PaintMisNormal();
    list.PaintListNormal();
    list.PaintSelNormal();
    list.PaintRemNormal();
}

PlayerPainter SkinEngine::player() {
    return PlayerPainter(sheets_, main_);
}

PlaylistPainter SkinEngine::playlist() {
    return PlaylistPainter(sheets_, list_);
}

QString SkinEngine::DrawSkinText(PictureArea& target, const QString& text) {
    return ::DrawSkinText(sheets_.Text, target, text);
}

void SkinEngine::DrawTimeDigits(int16_t a, int16_t b, int16_t c, int16_t d) {
    PlayerWindow& main = main_;
    PictureArea* const areas[4] = {main.firstDigit(), main.secondDigit(), main.thirdDigit(),
                                   main.fourthDigit()};
    ::DrawTimeDigits(sheets_.Numbers, areas, a, b, c, d);
}

QString SkinEngine::FormatTime(const QString& seconds, bool draw) {
    PlayerWindow& main = main_;
    PictureArea* const areas[4] = {main.firstDigit(), main.secondDigit(), main.thirdDigit(),
                                   main.fourthDigit()};
    return ::FormatTime(sheets_.Numbers, areas, seconds, draw);
}
