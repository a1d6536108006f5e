// The companion's shell objects: settings file, time texts, dialogs, colours, desktop entries.
#include "DesktopEntry.h"
#include "FileAssociation.h"
#include "FileDialogs.h"
#include "IniFile.h"
#include "ShellFiles.h"
#include "TestSupport.h"
#include "TrayIcon.h"
#include "WindowEffects.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace {
// QVERIFY returns from this helper only: a failed open marks the test as failed, but the calling
// test runs on. An existing file is emptied before the bytes are written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns the raw bytes, or an empty array when the file cannot be opened; a missing file
// therefore looks like an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// desktop-file-validate's verdict: empty when the file is valid.
QString validationErrors(const QString& path) {
    // The validator is a separate program that must be found on the PATH. If it is missing, hangs
    // or crashes, the text returned below is not empty, so the test fails instead of passing
    // unchecked.
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {path});
    if (!validate.waitForFinished() || validate.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("desktop-file-validate did not run");
    // Both output streams are joined so that a failed comparison shows the complaint wherever it
    // was printed.
    const QString out =
        QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
    return validate.exitCode() == 0 ? QString() : out;
}

// Answers the next file dialog by choosing `file` (or cancelling when empty).
void answerFileDialog(const QString& file, const QString& filter = {}) {
    // A modal dialog blocks its caller, so the answer must be queued before the dialog is opened.
    // The timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [file, filter] {
        // If the dialog is not up yet, the function queues itself again with the same arguments,
        // and goes on doing so until one appears.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return answerFileDialog(file, filter);
        if (file.isEmpty())
            return dialog->reject();
        // The filter is set before the file is selected, so that the file is picked under the
        // filter the test expects to be reported.
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(file);
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
} // namespace

class ShellObjectsTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;

private slots:
    // QtTest calls this before each test and also before each data row. Removing the settings file
    // keeps values saved by one test from being found by the next.
    void init() {
        testsupport::useTemporaryXdg(root);
        QFile::remove(IniFile::defaultFile());
    }

    void iniValuesRoundTripAndMissingIsError() {
        {
            // The first object is flushed and destroyed before the second one is made, so the
            // values checked later must come from the file and not from memory. A key that was not
            // saved reads as the text "Error", not as an empty one.
            IniFile ini;
            QCOMPARE(ini.LoadIni(QStringLiteral("Sets"), QStringLiteral("Top")),
                     QStringLiteral("Error"));
            ini.saveini(QStringLiteral("Sets"), QStringLiteral("Top"), QStringLiteral("true"));
            ini.saveini(QStringLiteral("Sets"), QStringLiteral("Vol"), 2280.5f);
            ini.saveini(QStringLiteral("Sets"), QStringLiteral("X"), 0.1f);
            // The comma and the blank must come back as part of one text and not split the value
            // into a list.
            ini.saveini(QStringLiteral("Sets"), QStringLiteral("SPath"), QStringLiteral("/a, b/"));
            ini.flush();
        }
        IniFile again;
        QCOMPARE(again.LoadIni(QStringLiteral("Sets"), QStringLiteral("Top")),
                 QStringLiteral("true"));
        // Numbers come back as text. It needs enough digits to give the same float, which QCOMPARE
        // checks with a small tolerance.
        QCOMPARE(again.LoadIni(QStringLiteral("Sets"), QStringLiteral("Vol")).toFloat(), 2280.5f);
        QCOMPARE(again.LoadIni(QStringLiteral("Sets"), QStringLiteral("X")).toFloat(), 0.1f);
        QCOMPARE(again.LoadIni(QStringLiteral("Sets"), QStringLiteral("SPath")),
                 QStringLiteral("/a, b/"));
        // "Top" exists under "Sets" only, so a key must be looked up in its own section.
        QCOMPARE(again.LoadIni(QStringLiteral("List"), QStringLiteral("Top")),
                 QStringLiteral("Error"));
    }

    void iniFlushFailureKeepsThePreviousFile() {
        {
            IniFile ini;
            ini.saveini(QStringLiteral("Sets"), QStringLiteral("Top"), QStringLiteral("true"));
            ini.flush();
        }
        // The bytes of the good file are kept for the comparison after the failed flush; a file
        // cut short or half written would differ.
        const QByteArray before = readFile(IniFile::defaultFile());
        const QString folder = QFileInfo(IniFile::defaultFile()).absolutePath();
        // Permissions may not stop the user running the tests, root for example. The failure
        // cannot be provoked then, so the test is skipped.
        if (!testsupport::makeUnwritable(folder))
            QSKIP("cannot make a folder unwritable here");
        IniFile ini;
        ini.saveini(QStringLiteral("Sets"), QStringLiteral("Top"), QStringLiteral("false"));
        QVERIFY_THROWS_EXCEPTION(CompanionError, ini.flush());
        // Write access is given back before the comparison, because the tests that follow save
        // their settings too.
        testsupport::makeWritable(folder);
        QCOMPARE(readFile(IniFile::defaultFile()), before);
    }

    void longPathRemovesQuotesAndCleans_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quoted") << "\"/music/a b.mp3\""
                                << "/music/a b.mp3";
        QTest::newRow("dots") << "/music/x/../a.mp3"
                              << "/music/a.mp3";
        // A relative path is completed from the current folder, so the expected text is worked out
        // when the test runs.
        QTest::newRow("relative") << "a.mp3" << QDir::current().filePath(QStringLiteral("a.mp3"));
        // Empty input must stay empty and not turn into the current folder.
        QTest::newRow("empty") << ""
                               << "";
    }
    void longPathRemovesQuotesAndCleans() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        IniFile ini;
        QCOMPARE(ini.GetLongPath(given), expected);
        // The short form is the given text unchanged, quotes and dots included.
        QCOMPARE(ini.GetShortPath(given), given);
    }

    void skinColoursIgnoreLetterCase() {
        const QString skin = root.filePath(QStringLiteral("skin"));
        QDir().mkpath(skin);
        // The file has lower and upper case names, blanks around the equals sign and after the
        // value, and CRLF line ends. The colour must come back without the blanks, as "#00FF00".
        writeFile(QDir(skin).filePath(QStringLiteral("PLEDIT.TXT")),
                  "[text]\r\nnormal = #00FF00 \r\nMBBG=000000\r\n[Other]\r\nCurrent=#FFFFFF\r\n");
        IniFile ini;
        QCOMPARE(ini.loadcolor(QStringLiteral("Text"), QStringLiteral("Normal"), skin),
                 QStringLiteral("#00FF00"));
        // A value written without # is returned without it; loadcolor does not bring colours into
        // one form.
        QCOMPARE(ini.loadcolor(QStringLiteral("TEXT"), QStringLiteral("MbBG"), skin),
                 QStringLiteral("000000"));
        // "Current" stands under [Other], so asking for it under "Text" gives "Error", just like a
        // folder without the skin file below.
        QCOMPARE(ini.loadcolor(QStringLiteral("Text"), QStringLiteral("Current"), skin),
                 QStringLiteral("Error"));
        QCOMPARE(ini.loadcolor(QStringLiteral("Text"), QStringLiteral("Normal"), root.path()),
                 QStringLiteral("Error"));
    }

    void timeTexts_data() {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0"
                              << "0:00";
        QTest::newRow("minute") << "67"
                                << "1:07";
        // 3599 is the last value without an hour part. From 3600 on the minutes are padded to two
        // digits, so 36061 = 10 * 3600 + 60 + 1 gives 10:01:01.
        QTest::newRow("just under an hour") << "3599"
                                            << "59:59";
        QTest::newRow("an hour") << "3600"
                                 << "1:00:00";
        QTest::newRow("long") << "36061"
                              << "10:01:01";
        // -1 stands for an unknown length and gives an empty text, which keeps it apart from 0:00.
        QTest::newRow("unknown") << "-1"
                                 << "";
        QTest::newRow("blanks") << " 5 "
                                << "0:05";
    }
    void timeTexts() {
        QFETCH(QString, seconds);
        QFETCH(QString, text);
        QCOMPARE(ShellFiles().gettime(seconds), text);
    }

    // A text that is already formatted must throw; reading just its leading 3 would quietly give a
    // wrong time.
    void timeTextThatIsNotANumberFails() {
        QVERIFY_THROWS_EXCEPTION(CompanionError, ShellFiles().gettime(QStringLiteral("3:00")));
    }

    void minutesAndSeconds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long>("seconds"); // -1: throws
        // 3 * 60 + 25 = 205, with or without the leading zero. Minutes may go beyond 59, as in 99
        // * 60 + 59 = 5999, but seconds after a colon need two digits and a value up to 59.
        QTest::newRow("mm:ss") << "03:25" << 205L;
        QTest::newRow("m:ss") << "3:25" << 205L;
        QTest::newRow("ss") << "42" << 42L;
        QTest::newRow("zero") << "00:00" << 0L;
        QTest::newRow("99 minutes") << "99:59" << 5999L;
        QTest::newRow("seconds over 59") << "03:75" << -1L;
        QTest::newRow("one second digit") << "3:5" << -1L;
        QTest::newRow("colon only") << ":" << -1L;
        QTest::newRow("empty") << "" << -1L;
        QTest::newRow("letters") << "ab:cd" << -1L;
        // An hour part is refused here, although gettime writes one for long times.
        QTest::newRow("three parts") << "1:02:03" << -1L;
    }
    void minutesAndSeconds() {
        QFETCH(QString, text);
        QFETCH(long, seconds);
        ShellFiles files;
        // A negative number in the table stands for a text that must be refused; it is not a value
        // the function returns.
        if (seconds < 0)
            QVERIFY_THROWS_EXCEPTION(CompanionError, files.ConvertMinSec(text));
        else
            QCOMPARE(files.ConvertMinSec(text), seconds);
    }

    void shortPathKeepsEnds() {
        ShellFiles files;
        QCOMPARE(files.MakeShort(QStringLiteral("/m/a.mp3")), QStringLiteral("/m/a.mp3"));
        // These 60 characters shrink to 27: the first two folders and the file name stay, and one
        // "..." replaces all the folders between them. The short path above comes back unchanged.
        const QString longPath =
            QStringLiteral("/home/someone/Music/Collections/Albums/1999/Disc 2/track.mp3");
        QCOMPARE(files.MakeShort(longPath), QStringLiteral("/home/someone/.../track.mp3"));
    }

    void startupEntryIsCreatedValidAndRemoved() {
        ShellFiles files;
        const QString folder = files.SpecialFolder(ShellFiles::StartupFolder, nullptr);
        // The slash at the end is part of the contract, since the file name is appended directly.
        QVERIFY(folder.endsWith(QLatin1Char('/')));
        const QString entry = folder + QStringLiteral("zunovo.desktop");
        // The quotes, the blank and the dollar sign in the folder name all need care in an Exec
        // line. The second argument is the program's name, which also names the entry file.
        files.CreateShortcut(QStringLiteral("/opt/My \"Music\" $Player"), QStringLiteral("zunovo"),
                             nullptr);
        QVERIFY(QFile::exists(entry));
        QCOMPARE(validationErrors(entry), QString());
        // In the file two backslashes stand before each quote and the dollar sign: Exec quoting
        // adds one, and the escaping of desktop entry strings doubles it. %F lets the launcher
        // pass several files.
        QVERIFY(readFile(entry).contains(R"(Exec="/opt/My \\"Music\\" \\$Player/zunovo" %F)"));
        files.CheckCut(nullptr);
        QVERIFY(!QFile::exists(entry));
        files.CheckCut(nullptr); // nothing to remove is fine
    }

    void execArgumentQuoting_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/usr/bin/zunovo"
                               << "\"/usr/bin/zunovo\"";
        // One backslash in the path becomes four in the file: quoting the argument makes it two,
        // and escaping the string value doubles these again.
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
        // A percent sign starts a field code in an Exec line, so a literal one is doubled and
        // takes no backslash.
        QTest::newRow("percent") << "/100%/z"
                                 << "\"/100%%/z\"";
        QTest::newRow("backtick") << "/a`b"
                                  << "\"/a\\\\`b\"";
    }
    void execArgumentQuoting() {
        QFETCH(QString, path);
        QFETCH(QString, quoted);
        QCOMPARE(quotedExecArgument(path), quoted);
        // A line break would end the Exec line in the middle of the path, so it is refused and not
        // escaped.
        QVERIFY_THROWS_EXCEPTION(CompanionError, quotedExecArgument(QStringLiteral("/a\nb")));
    }

    void associationWritesAValidEntryAndDefaults() {
        const QString mimeApps = FileAssociation::mimeAppsPath();
        // The file starts with a default for a type that is not registered here and with another
        // program as default and as added association for audio/mpeg. This shows what is kept and
        // what is replaced.
        writeFile(mimeApps, "[Default Applications]\ntext/plain=editor.desktop;\n"
                            "audio/mpeg=other.desktop;\n\n[Added Associations]\n"
                            "audio/mpeg=other.desktop;\n");
        FileAssociation reg;
        reg.PublicReg(1, QStringLiteral("/opt/zunovo"), QStringLiteral("zunovo"));
        reg.PublicReg(7, QStringLiteral("/opt/zunovo"), QStringLiteral("zunovo"));
        const QString entry = FileAssociation::desktopEntryPath();
        QCOMPARE(validationErrors(entry), QString());
        // The second call must add its type to the one from the first call and not write the entry
        // anew with a single type.
        QVERIFY(readFile(entry).contains("MimeType=audio/mpeg;audio/x-scpls;\n"));

        const QByteArray text = readFile(mimeApps);
        QVERIFY(text.contains("\ntext/plain=editor.desktop;\n"));
        // As default the other program is replaced, but among the added associations it stays on
        // the list behind the new entry, so the user can still choose it.
        QVERIFY(text.contains("\naudio/mpeg=zunovo.desktop;\n"));
        QVERIFY(text.contains("audio/mpeg=zunovo.desktop;other.desktop;"));
        QVERIFY(text.contains("audio/x-scpls=zunovo.desktop;"));
        QVERIFY(!text.contains("audio/midi"));

        // Number 8 registers many types at once. Each of them must be in the entry's MimeType list
        // and also be a default of its own in the mimeapps file.
        reg.PublicReg(8, QStringLiteral("/opt/zunovo"), QStringLiteral("zunovo"));
        for (const char* type : {"audio/x-wav", "audio/x-ms-wma", "audio/midi", "audio/x-mpegurl",
                                 "audio/flac", "audio/x-vorbis+ogg", "audio/ogg",
                                 "audio/x-opus+ogg", "audio/mp4", "audio/aac", "audio/x-aiff"}) {
            QVERIFY2(readFile(entry).contains(QByteArray(type) + ';'), type);
            QVERIFY2(readFile(mimeApps).contains('\n' + QByteArray(type) + "=zunovo.desktop;\n"),
                     type);
        }
        QCOMPARE(validationErrors(entry), QString());
        // Numbers on either side of the known ones must throw and not be taken for some type.
        for (const int16_t unknown : {0, 17, -1}) {
            QVERIFY_THROWS_EXCEPTION(
                CompanionError,
                reg.PublicReg(unknown, QStringLiteral("/opt/zunovo"), QStringLiteral("zunovo")));
        }
    }

    // An entry an older version wrote (one file a start, fewer types) keeps its types and
    // takes the new ones and the Exec line that opens several files.
    void associationTakesOverAnOlderEntry() {
        const QString entry = FileAssociation::desktopEntryPath();
        QVERIFY(QDir().mkpath(QFileInfo(entry).absolutePath()));
        // The old entry uses %f, which passes one file for each start, while %F passes the whole
        // list to a single start.
        writeFile(entry, "[Desktop Entry]\nType=Application\nName=Zunovo\n"
                         "Exec=\"/opt/zunovo/zunovo\" %f\nMimeType=audio/mpeg;audio/x-wav;\n");
        FileAssociation reg;
        reg.PublicReg(9, QStringLiteral("/opt/zunovo"), QStringLiteral("zunovo"));
        const QByteArray text = readFile(entry);
        // Number 9 adds two types, audio/flac and audio/x-flac. They go behind the old ones, whose
        // order stays as it was.
        QVERIFY(text.contains("\nMimeType=audio/mpeg;audio/x-wav;audio/flac;audio/x-flac;\n"));
        QVERIFY(text.contains("\nExec=\"/opt/zunovo/zunovo\" %F\n"));
        QCOMPARE(validationErrors(entry), QString());
    }

    void colourTexts() {
        WindowEffects graph;
        QCOMPARE(graph.GetRGB(QStringLiteral("#1020FF")), qRgb(0x10, 0x20, 0xff));
        QVERIFY_THROWS_EXCEPTION(CompanionError, graph.GetRGB(QStringLiteral("1020FF")));
        // "Error" is what loadcolor answers for a missing colour; even with a # in front it must
        // be refused and not read as some colour.
        QVERIFY_THROWS_EXCEPTION(CompanionError, graph.GetRGB(QStringLiteral("#Error")));
    }

    void windowEffects() {
        WindowEffects graph;
        QWidget window;
        window.resize(305, 209);
        graph.LoadElliptic(&window);
        // The mask keeps the middle of the 305 by 209 window and cuts off the corner, where (1, 1)
        // lies.
        QVERIFY(window.mask().contains(QPoint(152, 104)));
        QVERIFY(!window.mask().contains(QPoint(1, 1)));
        graph.Ontop(&window, true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        graph.Ontop(&window, false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The level runs from 0 to 255, so 51 / 255 gives an opacity of 0.2.
        graph.SetLayered(&window, 51);
        QCOMPARE(window.windowOpacity(), 0.2);
        QVERIFY_THROWS_EXCEPTION(CompanionError, graph.Ontop(nullptr, true));
    }

    void exitFadeEndsInvisibleOnlyWhenAsked() {
        WindowEffects graph;
        QWidget player;
        QWidget playlist;
        bool effect = false;
        uint8_t opacity = 200;
        // Without the effect the window keeps its full opacity, and the 200 passed in is not
        // applied to it.
        graph.GraphExit(effect, opacity, &player, &playlist);
        QCOMPARE(player.windowOpacity(), 1.0);
        effect = true;
        // With the effect on, the fade has ended at 0 when the call returns. The second window may
        // be null.
        graph.GraphExit(effect, opacity, &player, nullptr);
        QCOMPARE(player.windowOpacity(), 0.0);
    }

    void trayMessagesReachTheWindowAsMouseMoves() {
        // The window only records the move position times 15, the scale on which TrayEvent expects
        // it. The start value -1 means that no move has arrived yet.
        struct Window : QWidget {
            float lastX = -1;
            void mouseMoveEvent(QMouseEvent* event) override {
                lastX = static_cast<float>(event->position().x() * 15);
            }
        } window;
        // A window hidden into the notification area still hears the icon.
        window.hide();
        TrayIcon tray;
        tray.AddTrayIcon(QIcon(), &window, QStringLiteral("Zunovo by Ostrevin"));
        QCOMPARE(tray.icon()->toolTip(), QStringLiteral("Zunovo by Ostrevin"));
        tray.deliver(TrayIcon::RightButtonUp);
        // The move may arrive through the event loop, so the check is repeated until lastX is set
        // or the wait runs out.
        QTRY_VERIFY(window.lastX >= 0);
        // The message is recognised once: the first call gives 517 for the right button, and a
        // second call with the same position gives 512 like any other move.
        QCOMPARE(tray.TrayEvent(window.lastX), 517L);
        // The same place again is an ordinary move.
        QCOMPARE(tray.TrayEvent(window.lastX), 512L);
        // This position is on the right scale, but no message was delivered for it, so it too must
        // count as an ordinary move.
        float ordinary = 514 * 15;
        QCOMPARE(tray.TrayEvent(ordinary), 512L);
        tray.RemoveTrayIcon();
        QVERIFY(!tray.icon());
    }

    // A label shows its filter's patterns once: patterns the label shows of its own give
    // way to the filter's, which Qt reads from the last parentheses.
    void fileDialogFiltersBecomeNameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::addColumn<QStringList>("suffixes"); // what a name without extension gets
        // Labels and patterns alternate between the bars. "*.*" turns into "*", and as that names
        // no extension its default suffix is empty.
        QTest::newRow("labels without patterns")
            << "M3U playlist|*.m3u|All files|*.*"
            << QStringList{"M3U playlist (*.m3u)", "All files (*)"} << QStringList{"m3u", ""};
        QTest::newRow("a label that shows its pattern")
            << "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*"
            << QStringList{"MP3 Files (*.mp3)", "All Files (*)"} << QStringList{"mp3", ""};
        // The filter's patterns win over those in the label, and the first of them, m3u, gives the
        // default suffix.
        QTest::newRow("a label showing other patterns than the filter's")
            << "Playlists (*.m3u)|*.m3u;*.pls" << QStringList{"Playlists (*.m3u *.pls)"}
            << QStringList{"m3u"};
        // The semicolon at the end must not add an empty pattern.
        QTest::newRow("a label showing each pattern in its own parentheses")
            << "All Media Files (*.mp3)(*.wav)(*.mid)|*.mp3;*.wav;*.mid;"
            << QStringList{"All Media Files (*.mp3 *.wav *.mid)"} << QStringList{"mp3"};
        QTest::newRow("parentheses without patterns stay")
            << "Lists (old)|*.lst" << QStringList{"Lists (old) (*.lst)"} << QStringList{"lst"};
    }
    void fileDialogFiltersBecomeNameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, nameFilters);
        QFETCH(QStringList, suffixes);
        // The suffixes are taken from the names made here and not from the raw filter, so
        // nameFilters and defaultSuffix have to agree on the form of the text.
        const QStringList made = FileDialogs::nameFilters(filter);
        QCOMPARE(made, nameFilters);
        QStringList madeSuffixes;
        for (const QString& nameFilter : made)
            madeSuffixes << FileDialogs::defaultSuffix(nameFilter);
        QCOMPARE(madeSuffixes, suffixes);
    }

    void openDialogReportsTheChoice() {
        const QString file = root.filePath(QStringLiteral("list.pls"));
        writeFile(file, "[playlist]\n");
        FileDialogs dialogs;
        // This setting decides what cancelling does: when it is on ShowOpen and ShowSave throw,
        // and when it is off they just return.
        dialogs.setCancelError(true);
        dialogs.setDialogTitle(QStringLiteral("Load playlist"));
        dialogs.setFilter(QStringLiteral("M3U playlist|*.m3u|PLS playlist|*.pls"));
        dialogs.setFileName(QString());
        answerFileDialog(file, QStringLiteral("PLS playlist (*.pls)"));
        bool top = false;
        dialogs.ShowOpen(top);
        QCOMPARE(dialogs.FileName(), file);
        QCOMPARE(dialogs.FileTitle(), QStringLiteral("list.pls"));
        // Filters count from 1, so the PLS filter, second in the list, gives 2.
        QCOMPARE(dialogs.FilterIndex(), 2L);

        answerFileDialog({});
        QVERIFY_THROWS_EXCEPTION(CompanionError, dialogs.ShowSave(top));
        dialogs.setCancelError(false);
        answerFileDialog({});
        // The test passes if this call returns without an exception.
        dialogs.ShowSave(top);
    }
};

// The widgets and dialogs need a QApplication, which this main creates.
QTEST_MAIN(ShellObjectsTest)
#include "test_shell_objects.moc"
