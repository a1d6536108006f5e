// zunovo-brokenmedia: writes a corpus of broken and odd media files into a folder.
//   zunovo-brokenmedia <folder> --xing-mp3 F --cbr-mp3 F --id3v2-mp3 F --wav F --wma F
//                      [--midi F]
// The base files are valid files the caller made (the tests make them with ffmpeg); without
// --midi the tool writes its own. It prints the manifest and writes it as manifest.tsv.
#include "Corpus.h"
#include "SmallMidi.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <stdexcept>

using namespace brokenmedia;

namespace {

// An exception here ends the run through main()'s handler, with the path in its message.
QByteArray readBase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the base file " + path.toStdString());
    return file.readAll();
}

BaseFiles readBases(const QCommandLineParser& arguments) {
    // Builds one required base file. The stem and suffix shape the case names, such as
    // xing-intact.mp3, and `what` goes into the manifest texts. A missing option throws here,
    // because the command line parser does not enforce options.
    const auto base = [&](const char* option, const char* stem, const char* suffix, Format format,
                          const char* what) {
        const QString path = arguments.value(QLatin1String(option));
        if (path.isEmpty())
            throw std::runtime_error(std::string("--") + option + " is missing");
        return BaseFile{QLatin1String(stem), QLatin1String(suffix), format, QLatin1String(what),
                        readBase(path)};
    };
    // Braced initialisers run from left to right, so with several options missing the first in
    // this list is the one reported.
    BaseFiles bases{
        base("xing-mp3", "xing", "mp3", Format::Mpeg, "MP3 with a Xing header"),
        base("cbr-mp3", "cbr", "mp3", Format::Mpeg, "constant bit rate MP3"),
        base("id3v2-mp3", "id3v2", "mp3", Format::Mpeg, "MP3 with an ID3v2 tag"),
        base("wav", "wav", "wav", Format::Wav, "WAV"),
        base("wma", "wma", "wma", Format::Wma, "WMA"),
        {QStringLiteral("midi"), QStringLiteral("mid"), Format::Midi, QStringLiteral("MIDI"), {}}};
    // MIDI is the one optional base, so its bytes are filled in afterwards: from the given file,
    // else from smallMidi().
    bases.midi.bytes =
        arguments.isSet(QStringLiteral("midi")) ? readBase(arguments.value("midi")) : smallMidi();
    return bases;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Writes a corpus of broken media files."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where to write."));
    for (const char* option : {"xing-mp3", "cbr-mp3", "id3v2-mp3", "wav", "wma", "midi"})
        arguments.addOption(
            {QLatin1String(option), QStringLiteral("A valid base file."), QStringLiteral("file")});
    // Handles --help and unknown options itself by ending the process.
    arguments.process(app);
    // showHelp() exits with status 2 and does not return, so below there is exactly one positional
    // argument for front() to take.
    if (arguments.positionalArguments().size() != 1)
        arguments.showHelp(2);

    try {
        // The bases are read before the folder is created, so a missing option or an unreadable
        // base leaves no folder behind.
        const BaseFiles bases = readBases(arguments);
        CorpusFolder folder(arguments.positionalArguments().front());
        // Pointers avoid copying the files' bytes into the list; `bases` outlives the loop.
        for (const BaseFile* base :
             {&bases.xingMp3, &bases.cbrMp3, &bases.id3Mp3, &bases.wav, &bases.wma, &bases.midi})
            writeDamagedCopies(folder, *base);
        writeEmptyFiles(folder);
        writeAbsurdSizes(folder, bases);
        writeHugeFiles(folder, bases);
        writeOddNames(folder, bases);
        // Comes after all the writers, since the manifest holds what has been recorded up to this
        // call. A failure earlier skips it and exits with status 1.
        folder.writeManifest();
        const QByteArray manifest = folder.manifest();
        // Written by length rather than as a C string, with the same bytes that went into
        // manifest.tsv.
        std::fwrite(manifest.constData(), 1, static_cast<std::size_t>(manifest.size()), stdout);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zunovo-brokenmedia: %s\n", failure.what());
        return 1;
    }
    return 0;
}
