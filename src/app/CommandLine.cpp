/*
 * Turns the argument list into either a StartRequest or an EarlyExit holding the text to print and
 * the exit code. Declaring the command options and looking them up both run over
 * AllRemoteCommands, so the two stay in step. Parse errors are settled first, then help, then
 * version, then the command.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace {

const char* commandDescription(RemoteCommand command) {
    switch (command) {
    case RemoteCommand::Play:
        return "Start playing, or resume what is paused.";
    case RemoteCommand::Pause:
        return "Pause what plays.";
    case RemoteCommand::PlayPause:
        return "Pause what plays, resume what is paused, or start playing.";
    case RemoteCommand::Stop:
        return "Stop playing.";
    case RemoteCommand::Next:
        return "Play the next entry of the playlist.";
    case RemoteCommand::Previous:
        return "Play the previous entry of the playlist.";
    }
    // Reached only by a value without a case above; a command added without one gets a blank
    // description in the help.
    return "";
}

QString helpText(const QCommandLineParser& parser) {
    // The parser names the program after a running application, which there is none of yet.
    const QString text = parser.helpText();
    // Whatever precedes the first " [options]" is replaced, and the rest of the help text is kept
    // unchanged.
    return QStringLiteral("Usage: zunovo") + text.mid(text.indexOf(QLatin1String(" [options]")));
}

} // namespace

std::variant<StartRequest, EarlyExit> parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-x.mp3" is one unknown option, not five.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Zunovo plays music files and playlists. A running player takes the files "
                       "and the command of a later start."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    for (const RemoteCommand command : AllRemoteCommands)
        parser.addOption(QCommandLineOption(remoteCommandName(command),
                                            QLatin1String(commandDescription(command))));
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Music files and m3u or pls playlists to open (a name that begins with "
                       "\"-\" after \"--\" or as ./-name)."),
        QStringLiteral("[files...]"));

    // parse() only reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments))
        return EarlyExit{
            1, QStringLiteral("zunovo: %1\nTry 'zunovo --help'.\n").arg(parser.errorText())};
    if (parser.isSet(help))
        return EarlyExit{0, helpText(parser)};
    if (parser.isSet(version))
        return EarlyExit{0, QStringLiteral("Zunovo %1\n").arg(QLatin1String(ZUNOVO_VERSION))};

    StartRequest request;
    request.files = parser.positionalArguments();
    for (const RemoteCommand command : AllRemoteCommands) {
        // Asking by name makes a repeated option count once: "--play --play" is accepted, while
        // "--play --next" finds request.command already set at the second and ends with code 1.
        if (!parser.isSet(remoteCommandName(command)))
            continue;
        if (request.command)
            return EarlyExit{1, QStringLiteral("zunovo: give one command at a time.\n")};
        request.command = command;
    }
    return request;
}

QStringList commandLineArguments(int argc, const char* const* argv) {
    QStringList arguments;
    // argv[0] is kept because parse() skips the first item as the program's name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
