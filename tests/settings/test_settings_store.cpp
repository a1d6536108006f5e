// The settings store: every key round-trips, reading rules of booleans, opacity and icon,
// typed reads of the settings file, and a save that cannot be written leaves the previous
// file as it was.
#include "IniFile.h"
#include "TestSupport.h"
#include "app/PlayerApp.h"
#include "companion/SettingsReader.h"
#include "playback/VolumeAtStart.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsTable.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <QCheckBox>
#include <QFile>
#include <QSlider>
#include <QtTest>

namespace {
// A missing file and an empty one look alike here, so a test that compares two readings should
// first check that the earlier one holds something.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The knob's x stands for the volume. The settings file keeps it in twips, 15 to a pixel, so 1800
// there puts the knob at 120. The result is used without a null check, so renaming the widget
// would crash these tests rather than fail them neatly.
QWidget* volumeKnob(PlayerApp& app) {
    return app.playerWindow().findChild<QWidget*>(QStringLiteral("picMVol"));
}

// Every boolean setting with its section, key and global.
struct BoolKey {
    // Section and key are needed together: Show stands under both List and Equalizer.
    const char* section;
    const char* key;
    // A pointer to a member, so one loop can set or read the option on whichever player's Options
    // it is given.
    bool Options::*global;
};
// Serves everyKeyRoundTrips, which gives all of these one value, saves, and expects it back in a
// second player.
const BoolKey BoolKeys[] = {
    {"Sets", "Splash", &Options::showSplash},   {"Sets", "Inst", &Options::allowSecondInstance},
    {"Sets", "Tray", &Options::startMinimized}, {"Sets", "Graph", &Options::exitEffect},
    {"Sets", "Snap", &Options::snapToEdges},    {"Sets", "Assoc", &Options::associateOnStart},
    {"Sets", "Scroll", &Options::scrollTitle},  {"Sets", "Top", &Options::alwaysOnTop},
    {"Sets", "TimeLeft", &Options::timeLeft},   {"List", "Dubs", &Options::removeDuplicates},
    {"List", "Sort", &Options::sortOnLoad},     {"List", "Single", &Options::singleClickPlays},
    {"List", "Show", &Options::showPlaylist},   {"List", "Loop", &Options::repeat},
    {"List", "Rand", &Options::shuffle},        {"List", "Mute", &Options::muted},
    {"List", "TagTitles", &Options::tagTitles}, {"Equalizer", "Show", &Options::equalizerShown},
};

// The text under `key` of `section` in the settings file as it stands on disk; a null string
// when there is none.
QString storedText(const QString& section, const QString& key) {
    // The section whose header was passed last. It is empty until the first header, so lines above
    // that match no named section.
    QString current;
    // The raw lines are searched rather than asking the settings classes, so the form on disk is
    // what gets compared, including any quotes around a value.
    for (const QString& line : testsupport::settingsText().split(u'\n')) {
        // For "[Sets]", six characters long, the four after the bracket are taken, giving "Sets".
        // On other lines the key must be followed directly by "=", so a key that merely begins
        // another one does not match it.
        if (line.startsWith(u'[') && line.endsWith(u']'))
            current = line.mid(1, line.size() - 2);
        else if (current == section && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

// One key of the settings file: what a save writes for a live value, and what a load that
// finds a garbled text leaves in place of it.
struct KeyCase {
    const char* section;
    const char* key;
    // A plain function pointer. The templates below and lambdas fit it as long as they capture
    // nothing, so all state has to come from the player passed in.
    void (*setLive)(PlayerApp&);
    // Compared character by character with the file, so quotes belong in it where the file has
    // them, as for Bands.
    const char* storedText;
    // After a load of a file where every key reads "garbled", on a player just started with
    // its window at 100, 50 and the volume knob at 120 pixels.
    bool (*keptAfterGarbled)(PlayerApp&);
};

// The option is a template argument, so each use yields an ordinary function whose address can
// stand in the table.
template <bool Options::*global> void turnOn(PlayerApp& app) {
    app.options.*global = true;
}
// The partner of turnOn for options that start out off: the save must write "true", and a garbled
// text must leave the option false.
template <bool Options::*global> bool isOff(PlayerApp& app) {
    return !(app.options.*global);
}
// For an option that is on by default, turning it off is what shows that the live value was
// written. isOn then checks that a garbled text leaves the default.
template <bool Options::*global> void turnOff(PlayerApp& app) {
    app.options.*global = false;
}
template <bool Options::*global> bool isOn(PlayerApp& app) {
    return app.options.*global;
}
// The reference points into the player's playback context, so it must not outlive the player.
Equalizer& equalizerOf(PlayerApp& app) {
    return app.playbackContext().equalizer;
}
Visualizer& visualizerOf(PlayerApp& app) {
    return app.playbackContext().visualizer;
}
// Used for X and for Y. Since every key is garbled at once, neither coordinate may move the
// window.
bool playerStaysAt100And50(PlayerApp& app) {
    return app.playerWindow().pos() == QPoint(100, 50);
}

// Each live value differs from the default, so a save that wrote defaults would be noticed:
// opacity 200 against 255, icon 4 against 0, visualizer off against analyser. Window positions are
// stored in twips, so a window at 150, 75 is written as 2250 and 1125. Rows are found by section
// and key, so their order is free.
const KeyCase KeyCases[] = {
    {"Sets", "Top", turnOn<&Options::alwaysOnTop>, "true", isOff<&Options::alwaysOnTop>},
    {"List", "Show", turnOn<&Options::showPlaylist>, "true", isOff<&Options::showPlaylist>},
    {"List", "Loop", turnOn<&Options::repeat>, "true", isOff<&Options::repeat>},
    {"List", "Rand", turnOn<&Options::shuffle>, "true", isOff<&Options::shuffle>},
    {"List", "Mute", turnOn<&Options::muted>, "true", isOff<&Options::muted>},
    {"List", "Dubs", turnOn<&Options::removeDuplicates>, "true", isOff<&Options::removeDuplicates>},
    {"Sets", "Tray", turnOn<&Options::startMinimized>, "true", isOff<&Options::startMinimized>},
    {"Sets", "Inst", turnOn<&Options::allowSecondInstance>, "true",
     isOff<&Options::allowSecondInstance>},
    {"List", "Sort", turnOn<&Options::sortOnLoad>, "true", isOff<&Options::sortOnLoad>},
    {"List", "Single", turnOn<&Options::singleClickPlays>, "true",
     isOff<&Options::singleClickPlays>},
    {"Sets", "Splash", turnOn<&Options::showSplash>, "true", isOff<&Options::showSplash>},
    {"Sets", "Graph", turnOn<&Options::exitEffect>, "true", isOff<&Options::exitEffect>},
    {"Sets", "Snap", turnOn<&Options::snapToEdges>, "true", isOff<&Options::snapToEdges>},
    {"Sets", "Assoc", turnOn<&Options::associateOnStart>, "true",
     isOff<&Options::associateOnStart>},
    {"Sets", "Scroll", turnOn<&Options::scrollTitle>, "true", isOff<&Options::scrollTitle>},
    {"Sets", "TimeLeft", turnOn<&Options::timeLeft>, "true", isOff<&Options::timeLeft>},
    {"Sets", "Double", turnOn<&Options::doubleSize>, "true", isOff<&Options::doubleSize>},
    // On unless the user turned it off.
    {"List", "TagTitles", turnOff<&Options::tagTitles>, "false", isOn<&Options::tagTitles>},
    // The knob's left edge at 120 pixels, in twips; garbled, the knob stays where it was.
    {"Sets", "Vol", [](PlayerApp& app) { RestoreVolume(app.playbackContext(), 1800); }, "1800",
     [](PlayerApp& app) { return volumeKnob(app)->x() == 120; }},
    {"Sets", "X", [](PlayerApp& app) { app.playerWindow().move(150, 75); }, "2250",
     playerStaysAt100And50},
    {"Sets", "Y", [](PlayerApp& app) { app.playerWindow().move(150, 75); }, "1125",
     playerStaysAt100And50},
    {"Sets", "Trans", [](PlayerApp& app) { app.options.opacity = 200; }, "200",
     [](PlayerApp& app) { return app.options.opacity == 255; }},
    {"Sets", "Icon", [](PlayerApp& app) { app.options.trayIcon = 4; }, "4",
     [](PlayerApp& app) { return app.options.trayIcon == 0; }},
    // The skin load reads these two; its own tests hold how it takes a garbled text.
    {"Sets", "Skin",
     [](PlayerApp& app) {
         // The catalogue has to be filled before a skin can be selected from it, so this call must
         // come before SelectSkin.
         app.skin.ListSkins(QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins/")),
                            false);
         app.skin.SelectSkin(1);
     },
     "1", nullptr},
    {"Sets", "SPath", [](PlayerApp& app) { app.options.skinsFolder = QStringLiteral("/a/skins/"); },
     "/a/skins/", nullptr},
    // The equalizer: hidden, off and flat unless the file says otherwise.
    {"Equalizer", "Show", turnOn<&Options::equalizerShown>, "true",
     isOff<&Options::equalizerShown>},
    {"Equalizer", "On", [](PlayerApp& app) { equalizerOf(app).setOn(true); }, "true",
     [](PlayerApp& app) { return !equalizerOf(app).on(); }},
    {"Equalizer", "Auto", [](PlayerApp& app) { equalizerOf(app).setAutoLoad(true); }, "true",
     [](PlayerApp& app) { return !equalizerOf(app).autoLoad(); }},
    {"Equalizer", "Preamp", [](PlayerApp& app) { equalizerOf(app).setPreamp(-4.5); }, "-4.5",
     [](PlayerApp& app) { return equalizerOf(app).preamp() == 0.0; }},
    {"Equalizer", "Bands",
     [](PlayerApp& app) {
         // Ten gains, one for each band. Whole numbers are written without decimals, and the list
         // is stored as a single quoted text.
         equalizerOf(app).setBands({0, 0, 0, 0, 12, 0, 0, 0, 0, -2.5});
     },
     "\"0,0,0,0,12,0,0,0,0,-2.5\"",
     [](PlayerApp& app) { return equalizerOf(app).bands() == Equalizer::Gains{}; }},
    // The visualizer: the analyser with peaks, falling fast, unless the file says otherwise.
    {"Visualizer", "Mode", [](PlayerApp& app) { visualizerOf(app).setMode(VisualizerMode::Off); },
     "2", [](PlayerApp& app) { return visualizerOf(app).mode() == VisualizerMode::Analyser; }},
    {"Visualizer", "Peaks", [](PlayerApp& app) { visualizerOf(app).setPeaks(false); }, "false",
     [](PlayerApp& app) { return visualizerOf(app).peaks(); }},
    {"Visualizer", "Falloff", [](PlayerApp& app) { visualizerOf(app).setFalloff(Falloff::Slow); },
     "0", [](PlayerApp& app) { return visualizerOf(app).falloff() == Falloff::Fast; }},
};

// Turns each kind of typed read into text, so one column of expected strings serves them all.
// Strings get quotes, which keeps a stored empty text, shown as "", apart from a missing one,
// shown as nothing.
template <class T> QString describe(const std::optional<T>& value) {
    if (!value)
        return QStringLiteral("nothing");
    // Only the branch for T is compiled, which matters because QString::number does not accept a
    // QString. Booleans have their own branch so that they read as true and false instead of as
    // numbers.
    if constexpr (std::is_same_v<T, bool>)
        return *value ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_same_v<T, QString>)
        return u'"' + *value + u'"';
    else
        return QString::number(*value);
}
} // namespace

// The tests keep no state in the class: each makes its own temporary folder and starts players on
// it. They work in two directions, either changing live values, saving and reading the file, or
// starting from a given file text, loading and checking options, windows and dialog. Building a
// player does not by itself load the settings, so a test calls LoadSettings where it needs them.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Both values are needed: whatever an option's default is, one of the two runs differs from
    // it, so a key that is not saved or not loaded fails there.
    void everyKeyRoundTrips_data() {
        QTest::addColumn<bool>("value");
        QTest::newRow("all true") << true;
        QTest::newRow("all false") << false;
    }
    void everyKeyRoundTrips() {
        QFETCH(bool, value);
        // Declared outside the inner block so that the folder outlives the first player and the
        // second one finds the file it saved.
        QTemporaryDir root;
        {
            // This player is destroyed at the end of the block, so the values checked later can
            // have come only from the file.
            auto app = testsupport::boundPlayer(root);
            QVERIFY(app);
            for (const BoolKey& k : BoolKeys)
                app->options.*k.global = value;
            app->options.opacity = 200;
            app->options.trayIcon = 4;
            // The skin index saved is the catalogue's selection.
            QVERIFY(app->skin.ListSkins(
                QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins/")), false));
            QVERIFY(app->skin.SelectSkin(1));
            app->options.skinsFolder = root.filePath(QStringLiteral("skins/"));
            app->playerWindow().move(150, 75);
            RestoreVolume(app->playbackContext(), 1800); // the knob at 120 pixels
            // With true the skin index is written too; exitDoesNotWriteTheSkinIndex holds that
            // false leaves the stored one alone.
            SaveSettings(app->settingsContext(), true);
        }
        auto app = testsupport::boundPlayer(root);
        QVERIFY(app);
        LoadSettings(app->settingsContext(), true, &app->playerWindow());
        // The key is passed as the message, because the loop would otherwise not tell which option
        // failed.
        for (const BoolKey& k : BoolKeys)
            QVERIFY2(app->options.*k.global == value, k.key);
        QCOMPARE(app->options.opacity, uint8_t{200});
        // The slider stands 5 below the opacity: 200 - 5 = 195.
        QCOMPARE(app->optionsDialog().transparencySlider->value(), 195);
        QCOMPARE(app->options.trayIcon, int16_t{4});
        QCOMPARE(app->optionsDialog().trayIconSlider->value(), 4);
        QCOMPARE(app->playerWindow().pos(), QPoint(150, 75));
        QCOMPARE(volumeKnob(*app)->x(), 120);
        QCOMPARE(app->optionsDialog().repeatBox->isChecked(), value);
        QCOMPARE(app->optionsDialog().startMinimizedBox->isChecked(), value);
        // The skin index and folder are read straight from the file, since it is the skin load and
        // not LoadSettings that makes use of them.
        QCOMPARE(app->companion.oIni->LoadIni("Sets", "Skin"), QStringLiteral("1"));
        QCOMPARE(app->companion.oIni->LoadIni("Sets", "SPath"), root.filePath("skins/"));
    }

    void everyKeyIsWrittenInItsFormAndGarbledKeepsItsDefault_data() {
        QTest::addColumn<int>("index");
        // The rows come from the program's own table rather than from KeyCases, so a setting added
        // there without a case fails here instead of going untested.
        for (const SettingKey& row : settingsTable()) {
            const auto found =
                std::find_if(std::begin(KeyCases), std::end(KeyCases), [&](const KeyCase& c) {
                    // Comparing the key alone would give the equalizer's Show the case of the
                    // playlist's.
                    return qstrcmp(c.section, row.section) == 0 && qstrcmp(c.key, row.key) == 0;
                });
            // A key the table gains needs its case here.
            QVERIFY2(found != std::end(KeyCases), row.key);
            // The row carries an index, as a plain int needs no metatype of its own, unlike a
            // KeyCase with its function pointers.
            QTest::newRow(row.key) << int(found - std::begin(KeyCases));
        }
    }
    // Works in two halves on one folder: the first player saves a live value and the text on disk
    // is checked; then a second player loads a file in which every key is garbled and must keep
    // its default or its present state.
    void everyKeyIsWrittenInItsFormAndGarbledKeepsItsDefault() {
        QFETCH(int, index);
        const KeyCase& c = KeyCases[index];
        const QString section = QLatin1String(c.section);
        const QString key = QLatin1String(c.key);
        QTemporaryDir root;
        {
            auto app = testsupport::boundPlayer(root);
            QVERIFY(app);
            c.setLive(*app);
            SaveSettings(app->settingsContext(), true);
        }
        QCOMPARE(storedText(section, key), QLatin1String(c.storedText));
        // Skin and SPath have no check for garbled text, so their test ends after the written
        // form.
        if (!c.keptAfterGarbled)
            return;
        QByteArray garbled;
        // The keys are grouped so that each section header appears once. A setting in a section
        // outside these four would not be garbled until its name is added here.
        for (const char* s : {"Sets", "List", "Equalizer", "Visualizer"}) {
            garbled += QByteArray("[") + s + "]\n";
            for (const SettingKey& row : settingsTable())
                if (qstrcmp(row.section, s) == 0)
                    garbled += QByteArray(row.key) + "=garbled\n";
        }
        // The garbled text takes the place of the file that the first player saved.
        auto app = testsupport::boundPlayer(root, garbled);
        QVERIFY(app);
        // The window and the knob are put at known places before the load. A garbled text wrongly
        // read as 0 would move them, and the checks for X, Y and Vol would see it.
        app->playerWindow().move(100, 50);
        RestoreVolume(app->playbackContext(), 1800); // the knob at 120 pixels
        LoadSettings(app->settingsContext(), true, &app->playerWindow());
        QVERIFY(c.keptAfterGarbled(*app));
    }

    // Each typed read of a stored text: the value, or nothing for a missing key, a text of
    // another form, or a number out of range.
    void typedReadsGiveAValueOrNothing_data() {
        // Names the reader method to call; the column "read" holds what describe makes of its
        // result.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("stored"); // invalid: the key is missing
        QTest::addColumn<QString>("read");
        // A default-built QVariant is invalid, which the test takes as a sign to store nothing.
        const QVariant missing;
        QTest::newRow("boolean true") << "boolean" << QVariant("true") << "true";
        QTest::newRow("boolean false") << "boolean" << QVariant("false") << "false";
        QTest::newRow("boolean capital") << "boolean" << QVariant("True") << "nothing";
        QTest::newRow("boolean one") << "boolean" << QVariant("1") << "nothing";
        QTest::newRow("boolean missing") << "boolean" << missing << "nothing";
        // Stored as a float rather than as text. 2280.5 has an exact binary form, so it comes back
        // without stray digits.
        QTest::newRow("number") << "number" << QVariant(2280.5f) << "2280.5";
        // Spaces around a number are ignored, whereas letters after it, as in the next row, spoil
        // the whole text.
        QTest::newRow("number spaced") << "number" << QVariant(" -15 ") << "-15";
        QTest::newRow("number garbled") << "number" << QVariant("12px") << "nothing";
        QTest::newRow("number infinite") << "number" << QVariant("inf") << "nothing";
        QTest::newRow("number missing") << "number" << missing << "nothing";
        QTest::newRow("integer") << "integer" << QVariant("7") << "7";
        // The lowest 16-bit value is still accepted. The highest is 32767, so 32768 in the next
        // row is refused.
        QTest::newRow("integer lowest") << "integer" << QVariant("-32768") << "-32768";
        QTest::newRow("integer above 16 bits") << "integer" << QVariant("32768") << "nothing";
        // This is 2 to the 32nd plus 1. Cut down to 32 or 16 bits it would pass for 1, so the
        // range has to be checked before narrowing.
        QTest::newRow("integer far above") << "integer" << QVariant("4294967297") << "nothing";
        QTest::newRow("integer fraction") << "integer" << QVariant("4.5") << "nothing";
        QTest::newRow("integer garbled") << "integer" << QVariant("seven") << "nothing";
        QTest::newRow("integer missing") << "integer" << missing << "nothing";
        // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("rounded half down to even") << "rounded" << QVariant("2.5") << "2";
        QTest::newRow("rounded half up to even") << "rounded" << QVariant("3.5") << "4";
        QTest::newRow("rounded highest") << "rounded" << QVariant("32767.4") << "32767";
        // The range applies to the rounded result: 32767.4 becomes 32767 and fits, while 32767.5
        // becomes 32768 and does not.
        QTest::newRow("rounded above 16 bits") << "rounded" << QVariant("32767.5") << "nothing";
        QTest::newRow("rounded not a number") << "rounded" << QVariant("nan") << "nothing";
        QTest::newRow("rounded missing") << "rounded" << missing << "nothing";
        // A comma must not split the text into a list; the folder name comes back whole.
        QTest::newRow("text") << "text" << QVariant("/a, b/") << "\"/a, b/\"";
        QTest::newRow("text empty") << "text" << QVariant("") << "\"\"";
        QTest::newRow("text missing") << "text" << missing << "nothing";
    }
    void typedReadsGiveAValueOrNothing() {
        QFETCH(QString, kind);
        QFETCH(QVariant, stored);
        QFETCH(QString, read);
        QTemporaryDir root;
        // Comes before the IniFile is made, so that the file is looked for below the temporary
        // folder and not among the user's own settings.
        testsupport::useTemporaryXdg(root);
        IniFile ini;
        if (stored.isValid())
            ini.saveini(QStringLiteral("Sets"), QStringLiteral("Key"), stored);
        const SettingsReader reader(ini);
        const QString s = QStringLiteral("Sets");
        const QString k = QStringLiteral("Key");
        QString got;
        // Any kind not named here ends up in the text read, so a misspelt kind in a row would be
        // tested as text.
        if (kind == QLatin1String("boolean"))
            got = describe(reader.boolean(s, k));
        else if (kind == QLatin1String("number"))
            got = describe(reader.number(s, k));
        else if (kind == QLatin1String("integer"))
            got = describe(reader.integer(s, k));
        else if (kind == QLatin1String("rounded"))
            got = describe(reader.roundedInteger(s, k));
        else
            got = describe(reader.text(s, k));
        QCOMPARE(got, read);
    }

    // What a load makes of each stored text of the equalizer's keys: a readable value, held
    // within ±12 dB, or the default (off, 0 dB, flat) for anything else.
    void equalizerKeysReadOrKeepTheirDefaults_data() {
        // Lines to be placed under the [Equalizer] header; keys that are left out must come back
        // as their defaults.
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("autoLoad");
        QTest::addColumn<double>("preamp");
        QTest::addColumn<QList<double>>("bands");
        // Round brackets make ten zeros; braces would make a list of the two values 10 and 0.
        const QList<double> flat(10, 0.0);
        QTest::newRow("values as written")
            << QByteArray("On=true\nAuto=true\nPreamp=-4.5\nBands=0,0,0,0,12,0,0,0,0,0\n") << true
            << true << -4.5 << QList<double>{0, 0, 0, 0, 12, 0, 0, 0, 0, 0};
        QTest::newRow("bands quoted, spaced")
            << QByteArray("Bands=\" 1, 2,3,4,5,6,7,8,9,10 \"\n") << false << false << 0.0
            << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // Gains out of range are limited, not refused: 30 and 20 become 12, while -20 and -12.5
        // become -12.
        QTest::newRow("gains beyond 12 dB are held at 12")
            << QByteArray("Preamp=30\nBands=20,-20,0,0,0,0,0,0,0,-12.5\n") << false << false << 12.0
            << QList<double>{12, -12, 0, 0, 0, 0, 0, 0, 0, -12};
        QTest::newRow("switches other than true and false")
            << QByteArray("On=True\nAuto=1\n") << false << false << 0.0 << flat;
        // The comma does not count as a decimal point, and the 4 before it is not taken either:
        // the preamp stays at 0.
        QTest::newRow("preamp with a decimal comma")
            << QByteArray("Preamp=4,5\n") << false << false << 0.0 << flat;
        QTest::newRow("preamp not a number")
            << QByteArray("Preamp=loud\n") << false << false << 0.0 << flat;
        QTest::newRow("preamp nan") << QByteArray("Preamp=nan\n") << false << false << 0.0 << flat;
        QTest::newRow("preamp infinite")
            << QByteArray("Preamp=-inf\n") << false << false << 0.0 << flat;
        // The list must have exactly ten gains. A shorter one is not filled up, and a longer one,
        // as in the next row, is not cut.
        QTest::newRow("nine bands")
            << QByteArray("Bands=1,2,3,4,5,6,7,8,9\n") << false << false << 0.0 << flat;
        QTest::newRow("eleven bands")
            << QByteArray("Bands=1,2,3,4,5,6,7,8,9,10,11\n") << false << false << 0.0 << flat;
        // One unreadable gain discards the whole curve, so the nine good ones are not applied
        // either.
        QTest::newRow("one band garbled")
            << QByteArray("Bands=1,2,3,4,five,6,7,8,9,10\n") << false << false << 0.0 << flat;
        QTest::newRow("one band empty")
            << QByteArray("Bands=1,2,3,4,,6,7,8,9,10\n") << false << false << 0.0 << flat;
        QTest::newRow("missing keys") << QByteArray() << false << false << 0.0 << flat;
    }
    void equalizerKeysReadOrKeepTheirDefaults() {
        QFETCH(QByteArray, section);
        QFETCH(bool, on);
        QFETCH(bool, autoLoad);
        QFETCH(double, preamp);
        QFETCH(QList<double>, bands);
        QTemporaryDir root;
        // The row's text comes last, so its lines fall under [Equalizer] and not under [Sets].
        auto app = testsupport::boundPlayer(root, "[Sets]\nTop=false\n[Equalizer]\n" + section);
        QVERIFY(app);
        LoadSettings(app->settingsContext(), true, &app->playerWindow());
        const Equalizer& eq = equalizerOf(*app);
        QCOMPARE(eq.on(), on);
        QCOMPARE(eq.autoLoad(), autoLoad);
        QCOMPARE(eq.preamp(), preamp);
        QCOMPARE(QList<double>(eq.bands().begin(), eq.bands().end()), bands);
    }

    // The file keeps decimal points whatever the user's language writes numbers with.
    void equalizerGainsAreWrittenWithADecimalPoint() {
        QTemporaryDir root;
        // A default-built QLocale is a copy of the current default, kept here so that it can be
        // put back.
        const QLocale before;
        // German writes 4.5 as "4,5". In the list of bands such a comma could not be told from the
        // one between two gains.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            auto app = testsupport::boundPlayer(root);
            QVERIFY(app);
            equalizerOf(*app).setPreamp(4.5);
            // Bands count from 0, so this is the second gain in the stored list.
            equalizerOf(*app).setBand(1, -0.5);
            SaveSettings(app->settingsContext(), false);
        }
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the German locale to the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(storedText("Equalizer", "Preamp"), QStringLiteral("4.5"));
        QCOMPARE(storedText("Equalizer", "Bands"), QStringLiteral("\"0,-0.5,0,0,0,0,0,0,0,0\""));
    }

    // Read before a file of the command line plays: it is heard through the stored curve.
    void theEqualizerIsReadWithTheStartsSoundSettings() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(
            root, "[Equalizer]\nOn=true\nAuto=true\nPreamp=2\nBands=0,0,0,0,12,0,0,0,0,0\n");
        QVERIFY(app);
        // The full LoadSettings is left out on purpose of the check: this call alone must bring in
        // the switches, the preamp and the bands.
        LoadSoundSettings(app->settingsContext());
        const Equalizer& eq = equalizerOf(*app);
        QVERIFY(eq.on());
        QVERIFY(eq.autoLoad());
        QCOMPARE(eq.preamp(), 2.0);
        QCOMPARE(eq.band(4), 12.0);
    }

    void exitDoesNotWriteTheSkinIndex() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nSkin=3\n");
        QVERIFY(app);
        // Differs from the 3 in the file, so an index written by mistake would replace the text
        // looked for below.
        app->options.skinIndex = 0;
        SaveSettings(app->settingsContext(), false);
        QVERIFY(fileBytes(testsupport::settingsFile()).contains("Skin=3"));
    }

    // Only the exact texts true and false count. Anything else leaves the live value as it was,
    // rather than setting it to a default, which is why "True" is tried from both states.
    void booleanTextsAreExact_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("true") << QByteArray("true") << false << true;
        QTest::newRow("false") << QByteArray("false") << true << false;
        QTest::newRow("capital True keeps on") << QByteArray("True") << true << true;
        QTest::newRow("capital True keeps off") << QByteArray("True") << false << false;
        QTest::newRow("one") << QByteArray("1") << false << false;
        QTest::newRow("missing") << QByteArray() << true << true;
    }
    void booleanTextsAreExact() {
        QFETCH(QByteArray, text);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QTemporaryDir root;
        // The same text is given to one key in each of two sections. The empty text stands for
        // missing keys: the file then holds an unrelated key, and neither Loop nor Snap.
        const QByteArray ini = text.isEmpty()
                                   ? QByteArray("[Sets]\nX=0\n")
                                   : "[List]\nLoop=" + text + "\n[Sets]\nSnap=" + text + "\n";
        auto app = testsupport::boundPlayer(root, ini);
        QVERIFY(app);
        app->options.repeat = before;
        app->options.snapToEdges = before;
        // The box starts in step with the option, so that a text which changes nothing must leave
        // both of them alone.
        app->optionsDialog().repeatBox->setChecked(before);
        LoadSettings(app->settingsContext(), false, &app->optionsDialog());
        QCOMPARE(app->options.repeat, after);
        QCOMPARE(app->options.snapToEdges, after);
        QCOMPARE(app->optionsDialog().repeatBox->isChecked(), after);
    }

    // Values above 255 are limited to 255. Zero, which would make the windows invisible, also
    // gives 255, as do garbled and missing texts, while 1 is kept. A negative number gives no
    // value at all, so the opacity in use stays.
    void opacityFromStoredText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("opacity"); // -1: unchanged
        QTest::newRow("300") << "300" << 255;
        QTest::newRow("0") << "0" << 255;
        QTest::newRow("200") << "200" << 200;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("not a number") << "dim" << 255;
        QTest::newRow("missing") << QString() << 255;
        QTest::newRow("negative") << "-20" << -1;
    }
    void opacityFromStoredText() {
        QFETCH(QString, text);
        QFETCH(int, opacity);
        // A null string stands for a missing key and becomes an empty optional. Testing isNull
        // rather than isEmpty keeps a stored empty text distinct from that.
        const auto result =
            opacityFromSetting(text.isNull() ? std::nullopt : std::optional<QString>(text));
        // The -1 of the table means that no value is expected; the result is read only after this
        // check.
        QCOMPARE(result.has_value(), opacity >= 0);
        if (result)
            QCOMPARE(int(*result), opacity);
    }

    void transparencyIsAppliedToBothWindows() {
        QTemporaryDir root;
        // 200 must reach the player and the playlist as 200 / 255.0, about 0.78, and the slider as
        // 200 - 5 = 195.
        auto app = testsupport::boundPlayer(root, "[Sets]\nTrans=200\n");
        QVERIFY(app);
        LoadSettings(app->settingsContext(), true, &app->playerWindow());
        QCOMPARE(app->playerWindow().windowOpacity(), 200 / 255.0);
        QCOMPARE(app->playlistWindow().windowOpacity(), 200 / 255.0);
        QCOMPARE(app->optionsDialog().transparencySlider->value(), 195);
    }

    void aMissingIconKeepsThePlayersOwnIcon() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nIcon=7\n");
        QVERIFY(app);
        // Taken before any settings are loaded, so the 7 in the file has not been applied and this
        // is the icon the player starts with.
        const qint64 own = app->playerWindow().windowIcon().cacheKey();
        app->options.trayIcon = 0;
        // Starts another player on the same folder with a new file text, while the first still
        // lives. Each load therefore has to follow its own boundPlayer call, before the next one
        // replaces the file.
        auto missing = testsupport::boundPlayer(root, "[Sets]\nTop=false\n");
        LoadSettings(missing->settingsContext(), true, &missing->playerWindow());
        QCOMPARE(missing->options.trayIcon, int16_t{0});
        // Icons built separately have different cache keys, so equal keys mean that both players
        // show the very same icon.
        QCOMPARE(missing->playerWindow().windowIcon().cacheKey(), own);

        auto stored = testsupport::boundPlayer(root, "[Sets]\nIcon=7\n");
        LoadSettings(stored->settingsContext(), true, &stored->playerWindow());
        QCOMPARE(stored->options.trayIcon, int16_t{7});
        QVERIFY(stored->playerWindow().windowIcon().cacheKey() != own);
    }

    void openingTheDialogReappliesOnlySomeKeys() {
        QTemporaryDir root;
        // X and Y of 1500 twips would put the window at 100, 100, and Trans would make it partly
        // transparent. Opening the dialog must apply neither, but it does take over Top and Show.
        auto app = testsupport::boundPlayer(root, "[Sets]\nX=1500\nY=1500\nTrans=100\nTop=true\n"
                                                  "[List]\nShow=true\n");
        QVERIFY(app);
        // Unlike the stored position, so a window moved by the opening would be noticed.
        app->playerWindow().move(10, 20);
        app->playerWindow().show();
        OpenOptions(app->settingsContext());
        QCOMPARE(app->playerWindow().pos(), QPoint(10, 20));
        QCOMPARE(app->playerWindow().windowOpacity(), 1.0);
        QVERIFY(app->playerWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(app->playlistWindow().isVisible());
        QVERIFY(!app->playerWindow().isEnabled());
    }

    void aSaveThatCannotBeWrittenLeavesThePreviousFile() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nTop=true\n");
        QVERIFY(app);
        // A first save that succeeds. No settings were loaded, so the live value false replaces
        // the true in the file.
        SaveSettings(app->settingsContext(), false);
        const QByteArray before = fileBytes(testsupport::settingsFile());
        // Shows that saving works here; without it the comparison at the end would also pass if
        // nothing were ever written.
        QVERIFY(before.contains("Top=false"));
        const QString folder = QFileInfo(testsupport::settingsFile()).absolutePath();
        // Permissions may not hold everywhere, for instance for the root user, so the test is
        // skipped where the folder stays writable.
        if (!testsupport::makeUnwritable(folder))
            QSKIP("cannot make a folder unwritable here");
        // Two options are changed so that a save which did get through would alter the file.
        app->options.alwaysOnTop = true;
        app->options.repeat = true;
        SaveSettings(app->settingsContext(), false);
        // Undone before the comparison, which returns on failure; otherwise the temporary folder
        // could not be removed.
        testsupport::makeWritable(folder);
        QCOMPARE(fileBytes(testsupport::settingsFile()), before);
    }
};

// The players build real windows, so main() has to set up a QApplication, which this macro does.
QTEST_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
