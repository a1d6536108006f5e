// The settings store: every key round-trips, reading rules of booleans, opacity and icon,
// and a save that cannot be written leaves the previous file as it was.
#include "TestSupport.h"
#include "app/PlayerApp.h"
#include "playback/VolumeAtStart.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QSlider>
#include <QtTest>

namespace {
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QWidget* volumeKnob(PlayerApp& app) {
    return app.playerWindow().findChild<QWidget*>(QStringLiteral("picMVol"));
}

// Every boolean setting with its section, key and global.
struct BoolKey {
    const char* section;
    const char* key;
    bool Options::*global;
};
const BoolKey BoolKeys[] = {
    {"Sets", "Splash", &Options::OptSplash}, {"Sets", "Inst", &Options::OptInst},
    {"Sets", "Tray", &Options::OptTray},     {"Sets", "Graph", &Options::OptGraph},
    {"Sets", "Snap", &Options::OptSnap},     {"Sets", "Assoc", &Options::OptAssoc},
    {"Sets", "Scroll", &Options::OptScroll}, {"Sets", "Top", &Options::OptTop},
    {"List", "Dubs", &Options::OptDubs},     {"List", "Sort", &Options::OptSort},
    {"List", "Single", &Options::OptSingle}, {"List", "Show", &Options::OptShow},
    {"List", "Loop", &Options::OptLoop},     {"List", "Rand", &Options::OptRand},
    {"List", "Mute", &Options::OptMute},
};
} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyRoundTrips_data() {
        QTest::addColumn<bool>("value");
        QTest::newRow("all true") << true;
        QTest::newRow("all false") << false;
    }
    void everyKeyRoundTrips() {
        QFETCH(bool, value);
        QTemporaryDir root;
        {
            auto app = testsupport::boundPlayer(root);
            QVERIFY(app);
            for (const BoolKey& k : BoolKeys)
                app->options.*k.global = value;
            app->options.OptTrans = 200;
            app->options.OptIcon = 4;
            // The skin index saved is the catalogue's selection.
            QVERIFY(app->skin.ListSkins(
                QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins/")), false));
            QVERIFY(app->skin.SelectSkin(1));
            app->options.OptSPath = root.filePath(QStringLiteral("skins/"));
            app->playerWindow().move(150, 75);
            RestoreVolume(app->playbackContext(), 1800); // the knob at 120 pixels
            SaveSettings(app->settingsContext(), true);
        }
        auto app = testsupport::boundPlayer(root);
        QVERIFY(app);
        LoadSettings(app->settingsContext(), true, &app->playerWindow());
        for (const BoolKey& k : BoolKeys)
            QVERIFY2(app->options.*k.global == value, k.key);
        QCOMPARE(app->options.OptTrans, uint8_t{200});
        QCOMPARE(app->optionsDialog().transparencySlider->value(), 195);
        QCOMPARE(app->options.OptIcon, int16_t{4});
        QCOMPARE(app->optionsDialog().trayIconSlider->value(), 4);
        QCOMPARE(app->playerWindow().pos(), QPoint(150, 75));
        QCOMPARE(volumeKnob(*app)->x(), 120);
        QCOMPARE(app->optionsDialog().repeatBox->isChecked(), value);
        QCOMPARE(app->optionsDialog().startMinimizedBox->isChecked(), value);
        QCOMPARE(app->companion.oIni->LoadIni("Sets", "Skin"), QStringLiteral("1"));
        QCOMPARE(app->companion.oIni->LoadIni("Sets", "SPath"), root.filePath("skins/"));
    }

    void exitDoesNotWriteTheSkinIndex() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nSkin=3\n");
        QVERIFY(app);
        app->options.OptSkin = 0;
        SaveSettings(app->settingsContext(), false);
        QVERIFY(fileBytes(testsupport::settingsFile()).contains("Skin=3"));
    }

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
        const QByteArray ini = text.isEmpty()
                                   ? QByteArray("[Sets]\nX=0\n")
                                   : "[List]\nLoop=" + text + "\n[Sets]\nSnap=" + text + "\n";
        auto app = testsupport::boundPlayer(root, ini);
        QVERIFY(app);
        app->options.OptLoop = before;
        app->options.OptSnap = before;
        app->optionsDialog().repeatBox->setChecked(before);
        LoadSettings(app->settingsContext(), false, &app->optionsDialog());
        QCOMPARE(app->options.OptLoop, after);
        QCOMPARE(app->options.OptSnap, after);
        QCOMPARE(app->optionsDialog().repeatBox->isChecked(), after);
    }

    void opacityFromStoredText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("opacity"); // -1: unchanged
        QTest::newRow("300") << "300" << 255;
        QTest::newRow("0") << "0" << 255;
        QTest::newRow("200") << "200" << 200;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("not a number") << "dim" << 255;
        QTest::newRow("missing") << "Error" << 255;
        QTest::newRow("negative") << "-20" << -1;
    }
    void opacityFromStoredText() {
        QFETCH(QString, text);
        QFETCH(int, opacity);
        const auto result = opacityFromSetting(text);
        QCOMPARE(result.has_value(), opacity >= 0);
        if (result)
            QCOMPARE(int(*result), opacity);
    }

    void transparencyIsAppliedToBothWindows() {
        QTemporaryDir root;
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
        const qint64 own = app->playerWindow().windowIcon().cacheKey();
        app->options.OptIcon = 0;
        auto missing = testsupport::boundPlayer(root, "[Sets]\nTop=false\n");
        LoadSettings(missing->settingsContext(), true, &missing->playerWindow());
        QCOMPARE(missing->options.OptIcon, int16_t{0});
        QCOMPARE(missing->playerWindow().windowIcon().cacheKey(), own);

        auto stored = testsupport::boundPlayer(root, "[Sets]\nIcon=7\n");
        LoadSettings(stored->settingsContext(), true, &stored->playerWindow());
        QCOMPARE(stored->options.OptIcon, int16_t{7});
        QVERIFY(stored->playerWindow().windowIcon().cacheKey() != own);
    }

    void openingTheDialogReappliesOnlySomeKeys() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nX=1500\nY=1500\nTrans=100\nTop=true\n"
                                                  "[List]\nShow=true\n");
        QVERIFY(app);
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
        SaveSettings(app->settingsContext(), false);
        const QByteArray before = fileBytes(testsupport::settingsFile());
        QVERIFY(before.contains("Top=false"));
        const QString folder = QFileInfo(testsupport::settingsFile()).absolutePath();
        if (!testsupport::makeUnwritable(folder))
            QSKIP("cannot make a folder unwritable here");
        app->options.OptTop = true;
        app->options.OptLoop = true;
        SaveSettings(app->settingsContext(), false);
        testsupport::makeWritable(folder);
        QCOMPARE(fileBytes(testsupport::settingsFile()), before);
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
