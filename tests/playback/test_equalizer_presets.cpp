// The equalizer's presets: the PRESETS menu's items (load, save, delete, reset) through its
// actions, presets.ini read back by a new start, a broken presets.ini read as far as it goes,
// a save that cannot be written keeping the old file, and AUTO loading the preset of a
// starting file's ID3v1 genre.
#include "PlaybackWorld.h"

#include "playback/EqualizerAuto.h"
#include "playback/EqualizerPresets.h"
#include "playback/EqualizerPresetsMenu.h"
#include "playlist/PlaylistCursor.h"

#include <QMenu>
#include <QtTest>

namespace {
using Gains = Equalizer::Gains;

// The path is worked out on each call from the folder of the settings file, so the tests call it
// only after a World or useTemporaryXdg() has pointed that folder into the test's own directory.
QString presetsFile() {
    return QFileInfo(testsupport::settingsFile()).dir().filePath(QStringLiteral("presets.ini"));
}

// A file that cannot be opened gives the same empty result as an empty file, so a test that
// compares contents before and after first checks that something was read.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first, because opening a QFile for writing does not create missing directories.
// Old contents are replaced, and the result is true only if every byte was taken.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Compares the whole text, mnemonic ampersand included, so "&Load" matches and "Load" does not.
// The first match wins; without one the result is null.
QAction* item(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Keeps the menu's order and the ampersands. Separators are left out so that a whole menu can be
// compared with a plain list of names.
QStringList itemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

// The menu as the PRESETS button opens it, with the answers a user would give.
struct PresetsMenu {
    QMenu menu;
    // A null name plays a cancelled question; an empty or blank one is still an answer that the
    // menu's code has to judge.
    QString name;
    bool replace = false;
    int replaceAsked = 0;

    // The menu is filled once, here, so presets saved or deleted later show only in a newly built
    // PresetsMenu. Both callbacks capture this and read the fields when the item is triggered, so
    // the object has to stay alive and in place until then.
    explicit PresetsMenu(PlaybackContext& pb, QString nameToGive = {}, bool replaceAnswer = false)
        : name(std::move(nameToGive)), replace(replaceAnswer) {
        FillPresetsMenu(menu, pb,
                        {.askName = [this]() -> std::optional<QString> {
                             return name.isNull() ? std::nullopt : std::optional<QString>(name);
                         },
                         .confirmReplace =
                             [this](const QString&) {
                                 ++replaceAsked;
                                 return replace;
                             }});
    }
    // The text must name an existing item that has a sub-menu, since neither pointer is checked.
    QMenu& sub(const QString& text) { return *item(menu, text)->menu(); }
    // Triggers an item of the menu, or of its sub-menu `within`.
    bool trigger(const QString& text, const QString& within = {}) {
        // False means that the item is missing or disabled. True says only that its action ran,
        // not that a save or deletion succeeded.
        QAction* action = within.isEmpty() ? item(menu, text) : item(sub(within), text);
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
};

// Touches the preamp and the bands only; whether the equalizer is on is left to the caller.
void setCurve(Equalizer& equalizer, double preamp, const Gains& bands) {
    equalizer.setPreamp(preamp);
    equalizer.setBands(bands);
}

// All ten gains differ, with negative and half values among them, so swapped bands, lost signs or
// rounding would fail a comparison.
const Gains Mine{1, 2, 3, 4, 4.5, -6, -7.5, 8, 9, 12};

// The 128 bytes of an ID3v1 tag with a title and a genre number.
QByteArray id3v1Tag(const QByteArray& title, unsigned char genre) {
    // The sizes add up to the fixed tag length: 3 for "TAG", 30 for the title, 94 zero bytes for
    // the fields between, and 1 for the genre make 128. The title is padded with zeros or cut to
    // 30 bytes.
    QByteArray tag("TAG");
    tag += title.leftJustified(30, '\0', true);
    tag += QByteArray(30 + 30 + 4 + 30, '\0');
    tag += char(genre);
    return tag;
}

constexpr unsigned char RockGenre = 17, NoGenre = 255;
} // namespace

// Each test has its own temporary folder, so presets saved in one never reach another. The folder
// is declared before the World, which is therefore destroyed first, while its files still exist.
class EqualizerPresetsTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuHoldsItsItems() {
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        PresetsMenu presets(world.pb());
        QCOMPARE(itemTexts(presets.menu),
                 (QStringList{"&Load", "&Save preset...", "&Delete preset", "&Reset"}));
        const QStringList builtIn = itemTexts(presets.sub("&Load"));
        // Checks for presence only, so further built-in presets would not fail the test.
        for (const char* name : {"Flat", "Rock", "Pop", "Jazz", "Classical", "Dance", "Bass boost",
                                 "Treble boost", "Loudness"})
            QVERIFY2(builtIn.contains(QLatin1String(name)), name);
        // Only the user's presets can go; there are none yet.
        QVERIFY(itemTexts(presets.sub("&Delete preset")).isEmpty());
        QVERIFY(!item(presets.menu, "&Delete preset")->isEnabled());
    }

    void loadingABuiltInPresetSetsItsCurveAndLeavesOnAlone() {
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        Equalizer& eq = world.pb().equalizer;
        eq.setOn(true);
        setCurve(eq, 5, Mine);
        // The lower-case name also checks that the lookup ignores letter case.
        const EqualizerPreset* flat = world.pb().equalizerPresets.find("flat");
        QVERIFY(flat);
        QVERIFY(PresetsMenu(world.pb()).trigger("Flat", "&Load"));
        QCOMPARE(eq.bands(), flat->bands);
        QCOMPARE(eq.preamp(), flat->preamp);
        QVERIFY(eq.on());
        const EqualizerPreset* bass = world.pb().equalizerPresets.find("Bass boost");
        QVERIFY(PresetsMenu(world.pb()).trigger("Bass boost", "&Load"));
        QCOMPARE(eq.bands(), bass->bands);
        QVERIFY(eq.band(0) > 0 && eq.band(9) == 0);
    }

    void resetPutsEveryBandAndThePreampAtZero() {
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        Equalizer& eq = world.pb().equalizer;
        setCurve(eq, -7, Mine);
        eq.setOn(true);
        QVERIFY(PresetsMenu(world.pb()).trigger("&Reset"));
        QCOMPARE(eq.bands(), Gains{});
        QCOMPARE(eq.preamp(), 0.0);
        QVERIFY(eq.on());
    }

    // Saved through the menu, the preset is in presets.ini: the next start lists it and loads
    // it; deleted through the menu, it is gone from the file too.
    void aSavedPresetOutlivesTheProgramUntilDeleted() {
        QTemporaryDir root;
        {
            // The inner scope ends this World before the next one starts on the same folder, so
            // the second can know the preset only from the file.
            playbacktest::World world(root);
            QVERIFY(world.ok());
            setCurve(world.pb().equalizer, -2.5, Mine);
            // The spaces around the name must be trimmed: the next start expects exactly "Late
            // night".
            QVERIFY(PresetsMenu(world.pb(), "  Late night  ").trigger("&Save preset..."));
            QVERIFY(QFile::exists(presetsFile()));
        }
        {
            playbacktest::World world(root);
            QVERIFY(world.ok());
            PresetsMenu presets(world.pb());
            QVERIFY(itemTexts(presets.sub("&Delete preset")) == QStringList{"Late night"});
            QVERIFY(presets.trigger("Late night", "&Load"));
            QCOMPARE(world.pb().equalizer.bands(), Mine);
            QCOMPARE(world.pb().equalizer.preamp(), -2.5);
            // Both this menu and the one on the next line are built anew, the latter so that its
            // list is filled after the deletion.
            QVERIFY(PresetsMenu(world.pb()).trigger("Late night", "&Delete preset"));
            QVERIFY(!itemTexts(PresetsMenu(world.pb()).sub("&Load")).contains("Late night"));
        }
        playbacktest::World world(root);
        QVERIFY(world.ok());
        QVERIFY(world.pb().equalizerPresets.user().empty());
        QVERIFY(!fileBytes(presetsFile()).contains("Late night"));
    }

    // A name the user's presets hold already (letter case aside) asks first; a cancelled or
    // empty name saves nothing.
    void savingUnderAnExistingName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<int>("asked");
        QTest::addColumn<double>("storedPreamp"); // of the one preset "Mine" afterwards
        QTest::newRow("new name") << "Other" << false << 0 << 3.0;
        QTest::newRow("same name, replaced") << "Mine" << true << 1 << -4.0;
        QTest::newRow("same name, kept") << "Mine" << false << 1 << 3.0;
        QTest::newRow("other letter case, replaced") << "MINE" << true << 1 << -4.0;
        QTest::newRow("cancelled") << QString() << true << 0 << 3.0;
        QTest::newRow("only spaces") << "   " << true << 0 << 3.0;
    }
    void savingUnderAnExistingName() {
        QFETCH(QString, name);
        QFETCH(bool, replace);
        QFETCH(int, asked);
        QFETCH(double, storedPreamp);
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        Equalizer& eq = world.pb().equalizer;
        setCurve(eq, 3, Mine);
        QVERIFY(PresetsMenu(world.pb(), "Mine").trigger("&Save preset..."));
        // The second curve differs from the first in its preamp, -4 against 3, so the stored
        // preamp tells which of the two saves is kept under "Mine".
        setCurve(eq, -4, {});
        PresetsMenu presets(world.pb(), name, replace);
        QVERIFY(presets.trigger("&Save preset..."));
        QCOMPARE(presets.replaceAsked, asked);
        const EqualizerPresets& stored = world.pb().equalizerPresets;
        // Only a new, non-blank name adds a second preset. "Other" asks nothing and gives 2;
        // "MINE" asks once and gives 1, whatever the answer; three spaces trim to nothing and give
        // 1.
        QCOMPARE(int(stored.user().size()), name.trimmed().isEmpty() || asked ? 1 : 2);
        QVERIFY(stored.findUser("Mine"));
        QCOMPARE(stored.findUser("Mine")->preamp, storedPreamp);
        // The file says the same as the menu.
        QCOMPARE(EqualizerPresets(presetsFile()).findUser("Mine")->preamp, storedPreamp);
    }

    // A user's preset named as a built-in one is the one AUTO and the name find.
    void theUsersPresetGoesBeforeABuiltInOneOfTheSameName() {
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        setCurve(world.pb().equalizer, 0, Mine);
        QVERIFY(PresetsMenu(world.pb(), "rock").trigger("&Save preset..."));
        QCOMPARE(world.pb().equalizerPresets.find("Rock")->bands, Mine);
    }

    void aBrokenPresetsFileGivesWhatItCanRead() {
        QTemporaryDir root;
        // No player is needed here, only the redirected folders, and they must be set before
        // presetsFile() is first asked.
        testsupport::useTemporaryXdg(root);
        // One fault per section: Preset2 has nine bands, Preset3 no name, Preset4 a preamp that is
        // no number. The Name under the unclosed Preset6 header must neither make a preset nor
        // rename Preset5 above it. Preset5 also shows that the bands may stand without quotes.
        QVERIFY(writeFile(presetsFile(), "garbage line without a key\n"
                                         "[Preset1]\nName=Good\nPreamp=1.5\n"
                                         "Bands=\"0,1,2,3,4,5,6,7,8,30\"\n"
                                         "[Preset2]\nName=Nine bands\nPreamp=0\n"
                                         "Bands=\"1,2,3,4,5,6,7,8,9\"\n"
                                         "[Preset3]\nPreamp=0\nBands=\"0,0,0,0,0,0,0,0,0,0\"\n"
                                         "[Preset4]\nName=Loud preamp\nPreamp=lots\n"
                                         "Bands=\"0,0,0,0,0,0,0,0,0,0\"\n"
                                         "[Preset5]\nName=Also good\nPreamp=-3\n"
                                         "Bands=0,0,0,0,0,0,0,0,0,1\n"
                                         "[Preset6\nName=Unclosed\n"));
        const EqualizerPresets presets(presetsFile());
        QStringList names;
        for (const EqualizerPreset& preset : presets.user())
            names.append(preset.name);
        // "Also good" is expected first although "Good" comes first in the file. The gain of 30 in
        // "Good" is not refused but limited to 12.
        QCOMPARE(names, (QStringList{"Also good", "Good"}));
        QCOMPARE(presets.findUser("Good")->bands, (Gains{0, 1, 2, 3, 4, 5, 6, 7, 8, 12}));
        QCOMPARE(presets.findUser("Also good")->bands.back(), 1.0);
    }

    void aSaveThatCannotBeWrittenKeepsTheOldFileAndThePresets() {
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        setCurve(world.pb().equalizer, 1, Mine);
        QVERIFY(PresetsMenu(world.pb(), "First").trigger("&Save preset..."));
        const QByteArray before = fileBytes(presetsFile());
        QVERIFY(before.contains("First"));
        const QString folder = QFileInfo(presetsFile()).absolutePath();
        if (!testsupport::makeUnwritable(folder))
            QSKIP("cannot make a folder unwritable here");
        // The expected warning has to be registered before the action that prints it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("cannot save the preset in .*presets\\.ini"));
        // The result is only stored for now: a failing QVERIFY returns at once and would leave the
        // folder unwritable, so the checks wait until makeWritable() has run.
        const bool saved = PresetsMenu(world.pb(), "Second").trigger("&Save preset...");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("cannot delete the preset in .*presets\\.ini"));
        PresetsMenu(world.pb()).trigger("First", "&Delete preset");
        testsupport::makeWritable(folder);
        QVERIFY(saved);
        QCOMPARE(fileBytes(presetsFile()), before);
        // The list in memory must match the unchanged file: "Second" was not added and "First" was
        // not removed.
        QCOMPARE(int(world.pb().equalizerPresets.user().size()), 1);
        QVERIFY(world.pb().equalizerPresets.findUser("First"));
    }

    // AUTO loads the preset of the genre of each file that starts, played for real.
    void autoLoadsThePresetOfTheStartingFilesGenre_data() {
        QTest::addColumn<bool>("autoLoad");
        QTest::addColumn<int>("genre");
        QTest::addColumn<bool>("rockLoaded");
        QTest::newRow("AUTO on, Rock") << true << int(RockGenre) << true;
        QTest::newRow("AUTO off, Rock") << false << int(RockGenre) << false;
        QTest::newRow("AUTO on, no genre") << true << int(NoGenre) << false;
        QTest::newRow("AUTO on, a genre without preset") << true << 0 << false; // Blues
    }
    void autoLoadsThePresetOfTheStartingFilesGenre() {
        QFETCH(bool, autoLoad);
        QFETCH(int, genre);
        QFETCH(bool, rockLoaded);
        QTemporaryDir root;
        playbacktest::World world(root);
        QVERIFY(world.ok());
        const QString song = playbacktest::mp3Tone(root.path(), "song.mp3", 0.5, 128, 44100);
        QVERIFY(!song.isEmpty());
        QFile file(song);
        // An ID3v1 tag is the last 128 bytes of a file, so it is appended to the finished MP3.
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(id3v1Tag("Song", static_cast<unsigned char>(genre))) == 128);
        // Closing flushes the tag to disk before the player opens the file.
        file.close();
        Equalizer& eq = world.pb().equalizer;
        eq.setAutoLoad(autoLoad);
        // Mine serves as the marker for "nothing loaded": the rows that expect no preset must
        // still find this curve after the start.
        setCurve(eq, 0, Mine);
        world.fill({song});
        SelectTrack(world.pb().playlist, 1);
        QVERIFY(world.transport().PlaySelected(true));
        const EqualizerPreset* rock = world.pb().equalizerPresets.find("Rock");
        QVERIFY(rock);
        // Compared straight after the start, with the main timer held and no tick run, so the
        // preset has to be loaded by the start itself.
        QCOMPARE(eq.bands(), rockLoaded ? rock->bands : Mine);
        world.transport().StopPlayback();
    }
};

QTEST_MAIN(EqualizerPresetsTest)
#include "test_equalizer_presets.moc"
