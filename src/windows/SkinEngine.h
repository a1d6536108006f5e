// The skin engine: the catalogue of skins, the loading of a skin's sprite sheets and the
// procedures that make the skinned windows show it. It reads no settings (whoever restores
// the skin gives it the stored folder and index) and knows nothing of what plays. A skin
// archive is unpacked into the archive cache off the user-interface thread the first time it
// is applied; its skin is applied when that is done.
#pragma once

#include "companion/CompanionObjects.h"
#include "skin/ClockText.h"
#include "skin/PixelBudget.h"
#include "skin/SkinCatalogue.h"
#include "skin/SkinSheets.h"
#include "skin/SkinUnpacker.h"

#include <QObject>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class EqualizerWindow;
class PictureArea;
class PlayerWindow;
class PlaylistWindow;

class SkinEngine : public QObject {
    Q_OBJECT
public:
    // appFolder: where the Skins folder ships, the fallback skins directory. A load fills
    // `sheets`, which the windows paint from.
    SkinEngine(Companion& companion, QString appFolder, SkinSheets& sheets, PlayerWindow& main,
               PlaylistWindow& list, EqualizerWindow& equalizer);
    SkinEngine(const SkinEngine&) = delete;
    SkinEngine& operator=(const SkinEngine&) = delete;

    const SkinCatalogue& catalogue() const { return catalogue_; }
    const SkinSheets& sheets() const { return sheets_; }

    // Makes `folder` the skins directory and lists it; when it is empty or cannot be listed,
    // the Skins folder beside the executable instead. True when `folder` is listed.
    bool SetSkinsDirectory(const QString& folder, bool selectFirst);
    // The Skins folder beside the executable, with a trailing separator.
    QString shippedSkinsFolder() const;
    // Rebuilds the entries from `folder`; a folder that cannot be opened changes nothing and
    // gives false.
    bool ListSkins(const QString& folder, bool selectFirst);
    // Selects entry `index` by program (the browser's list follows); false when out of range.
    bool SelectSkin(int index);
    void SyncSkinFolder();
    // Loads and shows the skin of the current selection, even when some of its sheets cannot be
    // read (the info text then says so); false when there is no skin to load, and when the
    // selection is an archive still to be unpacked (unpacking() then tells).
    bool ApplySkin();
    // Whether the selected archive is being unpacked; deferredApplyFinished follows.
    bool unpacking() const { return !waitingFor_.isEmpty(); }
    // The selected skin's folders and info text, then ApplySkin; false when that failed.
    bool ApplySelectedSkin();
    // Fills the sheets from a skin folder in their fixed order. Each sheet stands alone: one
    // whose file is missing or cannot be read is logged and takes the default skin's sheet
    // (Skins/Zunovo beside the executable) in its place, or stays empty when that cannot be
    // read either. True when every sheet came from the skin's own files. The visualizer's
    // colours come from the skin's viscolor.txt, the program's own standing in for what it
    // lacks.
    bool LoadSkinBitmaps(const QString& folder);
    // The playlist's colours from the skin's colour file: text, background, the selected
    // entry's background and the playing entry's text.
    void LoadPlaylistColours();

    // Copies the skin archive `path` into the skins directory (under a free name) and applies
    // it; archiveAdded follows when it is applied. An archive that fails leaves no copy and
    // the catalogue as it was; the failure is traced.
    void AddSkinArchive(const QString& path);

    // The full repaint of the three windows after a skin load and when the player window is first
    // shown.
    void PaintSkin();

    // Bitmap font and time digits.
    QString DrawSkinText(PictureArea& target, const QString& text);
    // The four time digits of `time`; a time without digits draws nothing. A minus comes from
    // the digit sheet, or from the font where the sheet has none.
    void DrawTimeDigits(const TimeText& time);

signals:
    // A skin has been loaded and painted; what the windows show in its font and digits is
    // drawn anew by whoever draws it.
    void applied();
    // The archive ApplySkin waited for is unpacked and its skin applied, or that failed.
    void deferredApplyFinished(bool applied);
    // An archive given to AddSkinArchive is in the skins directory, selected and applied.
    void archiveAdded();

private:
    // Where the sheets of one load come from, and the pixels each source may still take.
    struct SheetSources {
        QString folder;
        QString fallbackFolder; // empty when the skin is the default skin itself
        PixelBudget budget;
        PixelBudget fallbackBudget;
        bool borrowed = false; // a sheet came from the fallback folder
    };
    // The shipped default skin, whose sheets stand in for those a skin lacks.
    QString defaultSkinFolder() const;
    // Loads one sheet; false when the skin's own file is missing or unreadable.
    bool loadSheet(QImage& sheet, SheetSources& from, const QString& name);
    // Gives `apply` the colour `key` of the skin's colour file names, or `fallback` when the
    // key is missing or does not parse; a text of another length gives nothing.
    void applyListColour(const QString& key, QRgb fallback,
                         const std::function<void(const QColor&)>& apply);
    void archiveUnpacked(const QString& archive, bool unpacked);
    // The end of AddSkinArchive: announced when applied, else undone.
    void finishAdding(bool applied);

    // The skin's colour file and colour parsing.
    Companion& companion_;
    const QString appFolder_;
    SkinSheets& sheets_;
    PlayerWindow& main_;
    PlaylistWindow& list_;
    EqualizerWindow& equalizer_;
    SkinCatalogue catalogue_;
    // The digit sheet the time is drawn from, and the digit and font sheets it was made of.
    QImage timeDigits_;
    std::pair<qint64, qint64> timeDigitsOf_;
    // Whether the last load took sheets of the default skin.
    bool borrowedSheets_ = false;
    SkinUnpacker unpacker_;
    // The archive the last ApplySkin waits for; empty when it waits for none.
    QString waitingFor_;
    // An archive AddSkinArchive copied in, and the entry selected before it.
    struct Adding {
        QString copy;
        bool created = false;
        QString previous;
    };
    std::optional<Adding> adding_;
};
