/*
 * Turns a selected catalogue entry into what the three windows show. ApplySkin finds the entry's
 * folder, fills the shared sheets from it, has the windows paint themselves from those sheets,
 * sets the playlist's colours and emits applied. An archive not yet unpacked breaks this in two:
 * ApplySkin notes it in waitingFor_ and returns, and archiveUnpacked later runs the apply again.
 * AddSkinArchive rides on the same path, with adding_ holding what finishAdding needs to announce
 * or undo the addition.
 */
#include "windows/SkinEngine.h"

#include "companion/FailurePolicy.h"
#include "companion/SettingsReader.h"
#include "skin/Scroller.h"
#include "skin/SkinArchiveCopy.h"
#include "skin/SkinFiles.h"
#include "skin/SkinText.h"
#include "skin/ZipArchive.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

SkinEngine::SkinEngine(Companion& companion, QString appFolder, SkinSheets& sheets,
                       PlayerWindow& main, PlaylistWindow& list, EqualizerWindow& equalizer)
    : companion_(companion), appFolder_(std::move(appFolder)), sheets_(sheets), main_(main),
      list_(list), equalizer_(equalizer),
      unpacker_(SkinArchiveCache(SkinArchiveCache::defaultRoot())) {
    connect(&unpacker_, &SkinUnpacker::finished, this, &SkinEngine::archiveUnpacked);
}

bool SkinEngine::SetSkinsDirectory(const QString& folder, bool selectFirst) {
    // A folder that cannot be listed is as unusable as none.
    if (!folder.isEmpty() && ListSkins(folder, selectFirst))
        return true;
    ListSkins(shippedSkinsFolder(), selectFirst);
    // False is returned even when the fallback folder lists well, so the caller learns that its
    // own folder was not used.
    return false;
}

QString SkinEngine::shippedSkinsFolder() const {
    return QDir(appFolder_).filePath(QStringLiteral("Skins")) + u'/';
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

bool SkinEngine::ApplySkin() {
    const int index = catalogue_.selected() >= 0 ? catalogue_.selected() : 0;
    // An earlier wait is dropped first, so an archive that finishes later no longer matches in
    // archiveUnpacked and cannot replace the skin applied here.
    waitingFor_.clear();
    if (index >= catalogue_.count())
        return false;
    const QString folder = catalogue_.skinFolder(index, unpacker_.cache());
    // An empty folder means the archive has no unpacked copy yet. waitingFor_ is set before the
    // start, since unpacking() and archiveUnpacked both rely on it; the false returned here is
    // told from a failure only by unpacking().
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
    LoadPlaylistColours();
    emit applied();
    return true;
}

bool SkinEngine::ApplySelectedSkin() {
    SyncSkinFolder();
    catalogue_.readInfoText();
    return ApplySkin();
}

void SkinEngine::archiveUnpacked(const QString& archive, bool unpacked) {
    if (archive == waitingFor_) {
        // Cleared before the apply, so that unpacking() afterwards is true only if ApplySkin has
        // started a new wait.
        waitingFor_.clear();
        // The selection may have moved since the wait began without another apply; then the
        // entry's path differs from the archive and the result is reported as false.
        const int index = catalogue_.selected() >= 0 ? catalogue_.selected() : 0;
        const bool applied =
            unpacked && catalogue_.entryPath(index) == archive && ApplySelectedSkin();
        if (unpacking())
            return; // the archive changed meanwhile and is unpacked again
        emit deferredApplyFinished(applied);
        // Compared as text, so catalogue_.entryPath and the path built in AddSkinArchive must
        // spell the same file alike.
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
        // Kept by name because ListSkins rebuilds the entries, and the new copy can shift the
        // index of the old one.
        const QString previous = selected >= 0 ? catalogue_.entries().at(selected) : QString();
        const skinarchive::Placed placed = skinarchive::copyInto(directory, path);
        adding_ = Adding{QDir(directory).filePath(placed.name), placed.created, previous};
        ListSkins(directory, false);
        if (!SelectSkin(catalogue_.indexOf(placed.name))) {
            finishAdding(false);
            throw ArchiveRefused(path, QStringLiteral("its copy is not listed"));
        }
        // Three ends: applied now, still unpacking (adding_ stays for archiveUnpacked to settle),
        // or failed and undone at once.
        if (ApplySelectedSkin())
            finishAdding(true);
        else if (!unpacking())
            finishAdding(false);
    });
}

void SkinEngine::finishAdding(bool applied) {
    // adding_ must hold a value here. It is emptied before anything is emitted, so a slot on
    // archiveAdded that adds another archive does not have its entry wiped.
    const Adding adding = *std::exchange(adding_, std::nullopt);
    if (applied) {
        emit archiveAdded();
        return;
    }
    if (adding.created && !QFile::remove(adding.copy))
        failure::trace("step skipped", ArchiveRefused(adding.copy, QStringLiteral("left behind")),
                       failure::Site::here());
    // Only the catalogue is put back. ApplySkin returns false before it loads a sheet, so the
    // failed archive has replaced nothing on screen.
    ListSkins(catalogue_.directory(), false);
    SelectSkin(catalogue_.indexOf(adding.previous));
    SyncSkinFolder();
    catalogue_.readInfoText();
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
    failure::warn("read the skin sheet", path, image.error);
    // Drops the previous skin's image, which would otherwise stay when the fallback fails too.
    sheet = QImage();
    if (!from.fallbackFolder.isEmpty()) {
        skinfiles::Image standIn =
            skinfiles::loadImage(skinfiles::find(from.fallbackFolder, name), from.fallbackBudget);
        if (standIn.image) {
            sheet = std::move(*standIn.image);
            from.borrowed = true;
        }
    }
    // False even when the fallback filled the sheet: the result tells whose file it was, not
    // whether the sheet is usable.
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
        // loadSheet must stand left of the &&: with own first, one failed sheet would make the
        // rest be skipped.
        own = loadSheet(sheet, from, name) && own;
    };
    load(sheets_.Background, QStringLiteral("Main.bmp"));
    main.setBackground(sheets_.Background);
    const std::pair<QImage*, const char*> needed[] = {
        {&sheets_.Monoster, "Monoster.bmp"}, {&sheets_.Cbuttons, "Cbuttons.bmp"},
        {&sheets_.Shufrep, "Shufrep.bmp"},   {&sheets_.Text, "Text.bmp"},
        {&sheets_.Pledit, "Pledit.bmp"},     {&sheets_.Posbar, "Posbar.bmp"},
        {&sheets_.Titlebar, "Titlebar.bmp"}, {&sheets_.Volume, "Volume.bmp"},
        {&sheets_.Eqmain, "Eqmain.bmp"},     {&sheets_.EqEx, "Eq_ex.bmp"},
    };
    for (const auto& [sheet, name] : needed)
        load(*sheet, QString::fromLatin1(name));
    // The extended digits are preferred.
    const bool extended = exists(folder, QStringLiteral("Nums_Ex.bmp"));
    const bool plain = exists(folder, QStringLiteral("Numbers.bmp"));
    // Both files or only Nums_Ex.bmp give the extended sheet, and only Numbers.bmp the plain one.
    // With neither, the extended name is still asked for, so loadSheet fails on the skin and turns
    // to the default skin's.
    load(sheets_.Numbers, extended && plain ? QStringLiteral("Nums_ex.bmp")
                          : plain           ? QStringLiteral("Numbers.bmp")
                                            : QStringLiteral("Nums_Ex.bmp"));
    // Without a balance image the volume image serves.
    load(sheets_.Balance, exists(folder, QStringLiteral("Balance.bmp"))
                              ? QStringLiteral("Balance.bmp")
                              : QStringLiteral("Volume.bmp"));
    // Widths stay as placed while heights follow the loaded sheets. A null image has height 0, so
    // a missing sheet collapses its areas to nothing; a digit sheet taller than
    // skintext::digitHeight is cut to that.
    PictureArea& positionThumb = *main.positionThumb();
    positionThumb.resizeTo(QSize(positionThumb.place().width(), sheets_.Posbar.height()));
    const int digitHeight = std::min(sheets_.Numbers.height(), skintext::digitHeight);
    for (PictureArea* area :
         {main.firstDigit(), main.secondDigit(), main.thirdDigit(), main.fourthDigit()})
        area->resizeTo(QSize(area->place().width(), digitHeight));
    sheets_.visColours = VisColours::load(folder);
    borrowedSheets_ = from.borrowed;
    return own;
}

void SkinEngine::applyListColour(const QString& key, QRgb fallback,
                                 const std::function<void(const QColor&)>& apply) {
    const std::optional<QString> stored =
        SettingsReader(need(companion_.oIni)).colour("Text", key, catalogue_.infoFolder());
    QRgb colour = fallback;
    if (stored) {
        QString text = *stored;
        // "00FF00" becomes "#00FF00", 7 characters, and goes on to be parsed; "red" stays at 3 and
        // applies nothing.
        if (text.size() == 6)
            text.prepend(u'#');
        // A text of another form leaves the colour as it is; one that does not parse falls
        // back like a missing one.
        if (text.size() != 7)
            return;
        skipOnFailure([&] { colour = need(companion_.oGraph).GetRGB(text); });
    }
    // The three channels are passed singly because the fallbacks carry no alpha; QColor(int, int,
    // int) makes them opaque.
    apply(QColor(qRed(colour), qGreen(colour), qBlue(colour)));
}

void SkinEngine::LoadPlaylistColours() {
    PlaylistListView* list = list_.listView();
    const auto paletteRole = [list](QPalette::ColorRole role) {
        // Reads the palette when called, not when made, so each role is added to those set before
        // it. list and role are captured by value because the lambda outlives paletteRole's call.
        return [list, role](const QColor& colour) {
            QPalette palette = list->palette();
            palette.setColor(role, colour);
            list->setPalette(palette);
        };
    };
    // Each colour stands alone: one that fails leaves the others applied.
    skipOnFailure(
        [&] { applyListColour(QStringLiteral("Normal"), 0x00ff00, paletteRole(QPalette::Text)); });
    skipOnFailure(
        [&] { applyListColour(QStringLiteral("mbBG"), 0x000000, paletteRole(QPalette::Base)); });
    // Dark blue under the green fallback text, for a skin that names no selection colour.
    skipOnFailure([&] {
        applyListColour(QStringLiteral("SelectedBG"), 0x000080, paletteRole(QPalette::Highlight));
    });
    // A skin without a colour of its own for the playing entry draws it as the others.
    const QRgb normal = list->palette().color(QPalette::Text).rgb();
    // normal is read back from the palette, so it is whatever the Normal step left there: the
    // skin's colour, the green fallback, or the earlier colour when the text had another length.
    skipOnFailure([&] {
        applyListColour(QStringLiteral("Current"), normal,
                        [list](const QColor& colour) { list->setPlayingColour(colour); });
    });
}

void SkinEngine::PaintSkin() {
    list_.showSkin();
    main_.showSkin();
    equalizer_.showSkin();
}

QString SkinEngine::DrawSkinText(PictureArea& target, const QString& text) {
    return ::DrawSkinText(sheets_.Text, target, text);
}

void SkinEngine::DrawTimeDigits(const TimeText& time) {
    if (!time.digits)
        return;
    PlayerWindow& main = main_;
    PictureArea* const areas[4] = {main.firstDigit(), main.secondDigit(), main.thirdDigit(),
                                   main.fourthDigit()};
    // Made again only when a skin load replaced either sheet.
    const std::pair madeOf{sheets_.Numbers.cacheKey(), sheets_.Text.cacheKey()};
    // cacheKey changes when an image is replaced. Null sheets have key 0, which equals the
    // starting pair, so before a first load nothing is built and timeDigits_ stays null.
    if (madeOf != timeDigitsOf_) {
        timeDigits_ = DigitSheetWithMinus(sheets_.Numbers, sheets_.Text);
        timeDigitsOf_ = madeOf;
    }
    const auto& [a, b, c, d] = *time.digits;
    ::DrawTimeDigits(timeDigits_, areas, a, b, c, d);
}
