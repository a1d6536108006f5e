// A skin folder as the user installs it: a generated, valid skin in which the input's first
// byte picks one file (a sprite sheet or pledit.txt) and the rest of the input replaces it.
// The real skin engine then lists the folder, loads the skin and paints the player and playlist
// windows.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "IniFile.h"
#include "WindowEffects.h"
#include "playlist/PlaylistModel.h"
#include "skin/SkinFiles.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <memory>
#include <optional>

namespace {

using fuzzing::check;

const std::array<QString, 13> replaceable{
    QStringLiteral("Main.bmp"),    QStringLiteral("Titlebar.bmp"), QStringLiteral("Cbuttons.bmp"),
    QStringLiteral("Shufrep.bmp"), QStringLiteral("Posbar.bmp"),   QStringLiteral("Volume.bmp"),
    QStringLiteral("Balance.bmp"), QStringLiteral("Monoster.bmp"), QStringLiteral("Numbers.bmp"),
    QStringLiteral("Nums_Ex.bmp"), QStringLiteral("Text.bmp"),     QStringLiteral("Pledit.bmp"),
    QStringLiteral("pledit.txt")};

QString skinsFolder() {
    return QDir(fuzzing::scratchFolder()).filePath(QStringLiteral("Skins"));
}

QString skinFolder() {
    return QDir(skinsFolder()).filePath(QStringLiteral("Fuzzed"));
}

// Copies the generated skin into the scratch folder once.
void copyGeneratedSkin() {
    const QDir generated(QStringLiteral(ZUNOVO_FUZZ_SKIN));
    const QStringList files = generated.entryList(QDir::Files);
    check(!files.isEmpty(), "the generated skin is missing: build zunovo-skins");
    check(QDir().mkpath(skinFolder()), "the skin folder cannot be made");
    for (const QString& file : files)
        check(QFile::copy(generated.filePath(file), QDir(skinFolder()).filePath(file)),
              "the generated skin cannot be copied");
}

// One file of the skin replaced by the input for as long as this lives; then the generated
// file is back (or, where the skin has none of that name, the file is gone again).
class ReplacedFile {
public:
    ReplacedFile(const QString& name, const QByteArray& bytes) {
        const QString found = skinfiles::find(skinFolder(), name);
        path_ = found.isEmpty() ? QDir(skinFolder()).filePath(name) : found;
        if (!found.isEmpty()) {
            QFile file(found);
            check(file.open(QIODevice::ReadOnly), "a skin file cannot be read");
            original_ = file.readAll();
        }
        write(bytes);
    }
    ~ReplacedFile() {
        if (original_)
            write(*original_);
        else
            QFile::remove(path_);
    }
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    const QString& path() const { return path_; }

private:
    void write(const QByteArray& bytes) const {
        QFile file(path_);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  file.write(bytes) == bytes.size(),
              "a skin file cannot be written");
    }

    QString path_;
    std::optional<QByteArray> original_;
};

// The three windows and the engine that skins them, made anew for each input so that no sheet of an
// earlier input stays behind.
struct SkinnedWindows {
    Companion companion;
    PlaylistModel entries;
    SkinSheets sheets;
    PlayerWindow player{sheets};
    PlaylistWindow playlist{entries, *entries.selectionModel(), sheets};
    EqualizerWindow equalizer{sheets};
    SkinEngine engine{companion, fuzzing::scratchFolder(), sheets, player, playlist, equalizer};

    SkinnedWindows() {
        companion.oIni = std::make_unique<IniFile>(
            QDir(fuzzing::scratchFolder()).filePath(QStringLiteral("settings.ini")));
        companion.oGraph = std::make_unique<WindowEffects>();
        entries.append(QStringLiteral("An entry"), QStringLiteral("3:07"),
                       QStringLiteral("/a.mp3"));
    }
};

} // namespace

// Qt's font stack (fontconfig, FreeType, HarfBuzz) keeps caches that it never frees, which the
// leak checker reports at exit: leak detection is off for this target alone.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const std::unique_ptr<QApplication> application =
        std::make_unique<QApplication>(*argc, *argv);
    copyGeneratedSkin();
    // The untouched skin loads and paints, or no input could show anything.
    SkinnedWindows windows;
    check(windows.engine.ListSkins(skinsFolder(), true) && windows.engine.ApplySelectedSkin(),
          "the generated skin does not load");
    windows.player.grab();
    windows.playlist.grab();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const ReplacedFile replaced(replaceable[data[0] % replaceable.size()],
                                fuzzing::inputBytes(data + 1, size - 1));
    SkinnedWindows windows;
    check(windows.engine.ListSkins(skinsFolder(), true), "the skins folder cannot be listed");
    const bool applied = windows.engine.ApplySelectedSkin();
    // Every other file of the skin is valid: a replaced file that reads leaves a whole skin.
    if (!replaced.path().endsWith(QLatin1String(".txt")) && skinfiles::loadImage(replaced.path()))
        check(applied, "a skin whose sheets all read did not load");
    check(!windows.player.grab().isNull(), "the player window cannot be painted");
    check(!windows.playlist.grab().isNull(), "the playlist window cannot be painted");
    // No event loop runs here: what the windows handed to deleteLater goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
