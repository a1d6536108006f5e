// The command line as the program reads it before anything else: files, one command, and
// what ends the program at once.
#include "app/CommandLine.h"

#include <QtTest>

// Feeds argument lists to parseCommandLine and checks which alternative of the returned variant
// comes back, a StartRequest to go on with or an EarlyExit with a code and a text. Qt Test runs
// each test once per row of the function with the same name plus _data. Rows leave out the program
// name; the tests put "zunovo" in front.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void filesAndACommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartRequest>("request");
        QTest::newRow("nothing") << QStringList{} << StartRequest{};
        QTest::newRow("files in order") << QStringList{"a.mp3", "/music/list.m3u"}
                                        << StartRequest{.files = {"a.mp3", "/music/list.m3u"}};
        QTest::newRow("a command")
            << QStringList{"--play-pause"} << StartRequest{.command = RemoteCommand::PlayPause};
        // A command may stand between files, which keep their order.
        QTest::newRow("a command with files")
            << QStringList{"b.wav", "--next", "c.wav"}
            << StartRequest{.files = {"b.wav", "c.wav"}, .command = RemoteCommand::Next};
        QTest::newRow("a file named like a command, as a path")
            << QStringList{"./--play"} << StartRequest{.files = {"./--play"}};
        // The "--" ends the options and is not kept itself: "--stop" before it is the command,
        // "-v" after it is a file.
        QTest::newRow("files named like commands, after --")
            << QStringList{"--stop", "--", "--play", "-v"}
            << StartRequest{.files = {"--play", "-v"}, .command = RemoteCommand::Stop};
        QTest::newRow("an empty argument is kept for the start to drop")
            << QStringList{""} << StartRequest{.files = {""}};
    }
    void filesAndACommand() {
        QFETCH(QStringList, arguments);
        QFETCH(StartRequest, request);
        const auto parsed = parseCommandLine(QStringList{"zunovo"} + arguments);
        // Checked first, because std::get throws when the variant holds the other alternative.
        QVERIFY(std::holds_alternative<StartRequest>(parsed));
        QCOMPARE(std::get<StartRequest>(parsed), request);
    }

    void endsAtOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Help wins over the file beside it. The last column is a fragment of the text, not all of
        // it.
        QTest::newRow("help") << QStringList{"--help", "a.mp3"} << 0 << "--previous";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "Usage: zunovo";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Zunovo " ZUNOVO_VERSION;
        QTest::newRow("unknown option") << QStringList{"--shuffle"} << 1 << "'shuffle'";
        // The leading dash makes it an option, so the message names 'x.mp3' without the dash.
        QTest::newRow("a dash file without ./") << QStringList{"-x.mp3"} << 1 << "'x.mp3'";
        QTest::newRow("two commands")
            << QStringList{"--next", "--previous"} << 1 << "one command at a time";
    }
    void endsAtOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, text);
        const auto parsed = parseCommandLine(QStringList{"zunovo"} + arguments);
        QVERIFY(std::holds_alternative<EarlyExit>(parsed));
        QCOMPARE(std::get<EarlyExit>(parsed).code, code);
        // On failure the whole text is printed, since the fragment alone would not show what came
        // instead.
        QVERIFY2(std::get<EarlyExit>(parsed).text.contains(text),
                 qPrintable(std::get<EarlyExit>(parsed).text));
    }
};

// Parsing needs no windows, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
