// A player with its settings file and skins folder in a temporary place, the real settings and
// graphics companion objects, and the odd skins the tests need.
#pragma once

#include "ExpectedWindows.h"
#include "SkinFixture.h"
#include "TestSupport.h"

#include "PluginObjects.h"
#include "app/PlayerApp.h"
#include "settings/SkinSettings.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QTemporaryDir>

#include <memory>

namespace fixture {

// The folders outlast the player: start() can replace it while the files under root_ stay, which
// is how a test plays a restart. The environment variables belong to the whole process, so of two
// worlds alive at once the one made last decides where archives are unpacked.
class World {
public:
    World() {
        testsupport::useTemporaryXdg(root_);
        // Unpacked skin archives go into a cache of this world's own.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path("cache")));
        QDir().mkpath(skinsFolder());
        start();
    }

    // A new player over the same folders, as at the program's next start.
    void start() {
        // The old player must be gone before the new one is built; assigning alone would destroy
        // it after the new constructor had run. References taken from skin(), main() or list() are
        // dead from here on.
        player.reset();
        player = std::make_unique<PlayerApp>(appFolder());
        player->companion.oIni = makeIni();
        player->companion.oGraph = makeGraph();
    }

    QString appFolder() const { return QDir(root_.path()).filePath("app"); }
    QString skinsFolder() const { return QDir(appFolder()).filePath("Skins"); }
    QString skinFolder(const QString& name) const { return QDir(skinsFolder()).filePath(name); }
    QString path(const QString& relative) const { return QDir(root_.path()).filePath(relative); }
    QString rootPath() const { return root_.path(); }

    void store(const QString& key, const QVariant& value) {
        player->companion.oIni->saveini("Sets", key, value);
        player->companion.oIni->flush();
    }

    SkinEngine& skin() { return player->skin; }
    PlayerWindow& main() { return player->playerWindow(); }
    PlaylistWindow& list() { return player->playlistWindow(); }

    std::unique_ptr<PlayerApp> player;

private:
    QTemporaryDir root_;
};

// The format is that of noiseSheet() and readSheet(), since images that differ in format do not
// compare as equal.
inline QImage grabbed(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline void replaceWithEncoded(Skin& skin, const QString& name, Bmp kind, int colours,
                               quint32 seed) {
    // Read before the removal, as a missing name would give a null image. `colours` must fit the
    // depth, so at most 16 for Rle4. Afterwards `sheets` lacks the picture, and a test has to read
    // it back from the written file.
    const QSize size = skin.sheets.value(name).size();
    skin.sheets.remove(name);
    skin.extraFiles.insert(
        name, encodeBmp(indexedPicture(size.width(), size.height(), colours, seed), kind));
}

// The odd skins, by name.
inline Skin variant(const QString& tag, quint32 seed) {
    Skin s = standardSkin(seed);
    // The size goes into the seed, so seed 1 at 56 by 24 gives 31 + 56024 = 56055 and the noise is
    // no mere crop of the standard sheet.
    auto resize = [&](const char* name, int w, int h) {
        s.sheets[name] = noiseSheet(w, h, seed * 31 + quint32(w * 1000 + h));
    };
    if (tag == "Monoster56")
        resize("Monoster.bmp", 56, 24);
    else if (tag == "Monoster60")
        resize("Monoster.bmp", 60, 24);
    else if (tag == "Posbar12")
        resize("Posbar.bmp", 307, 12);
    else if (tag == "Digits12")
        resize("Nums_Ex.bmp", 108, 12);
    else if (tag == "Digits20")
        resize("Nums_Ex.bmp", 108, 20);
    else if (tag == "VolumeNoThumb") {
        // Ends 13 rows short of the standard 433.
        resize("Volume.bmp", 68, 420);
        resize("Balance.bmp", 68, 420);
    } else if (tag == "NoBalance")
        s.sheets.remove("Balance.bmp");
    else if (tag == "NumbersOnly")
        s.sheets.remove("Nums_Ex.bmp");
    else if (tag == "NumsExOnly")
        s.sheets.remove("Numbers.bmp");
    else if (tag == "UpperCaseNames" || tag == "LowerCaseNames") {
        QMap<QString, QImage> renamed;
        for (auto it = s.sheets.begin(); it != s.sheets.end(); ++it)
            renamed.insert(tag == "UpperCaseNames" ? it.key().toUpper() : it.key().toLower(),
                           it.value());
        s.sheets = renamed;
    } else if (tag == "IndexedSheets") {
        replaceWithEncoded(s, "Main.bmp", Bmp::Rle8, 200, seed + 1);
        replaceWithEncoded(s, "Cbuttons.bmp", Bmp::Bits8, 256, seed + 2);
        replaceWithEncoded(s, "Pledit.bmp", Bmp::Rle4, 16, seed + 3);
        replaceWithEncoded(s, "Titlebar.bmp", Bmp::Bits4, 16, seed + 4);
        replaceWithEncoded(s, "Shufrep.bmp", Bmp::Bits1, 2, seed + 5);
        // Noise has too many colours for a palette, so this sheet keeps its pixels and goes to 32
        // bits, while the five above get new pictures.
        const QImage posbar = s.sheets.take("Posbar.bmp");
        s.extraFiles.insert("Posbar.bmp", encodeBmp(posbar, Bmp::Bits32));
    }
    return s;
}

} // namespace fixture
